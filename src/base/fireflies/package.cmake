# Builds on the base game's default.
target_link_libraries(base_fireflies PUBLIC base_default)
