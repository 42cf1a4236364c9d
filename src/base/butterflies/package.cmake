# Builds on the base game's default.
target_link_libraries(base_butterflies PUBLIC base_default)
