# Builds on the base game's default.
target_link_libraries(base_fire PUBLIC base_default)
