# Builds on the base game's default.
target_link_libraries(base_stairs PUBLIC base_default)
