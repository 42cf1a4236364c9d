# Builds on the base game's default.
target_link_libraries(base_flowers PUBLIC base_default)
