# Builds on the base game's default.
target_link_libraries(base_vessels PUBLIC base_default)
