# Builds on the base game's default.
target_link_libraries(base_walls PUBLIC base_default)
