# Builds on the base game's default.
target_link_libraries(base_carts PUBLIC base_default)
