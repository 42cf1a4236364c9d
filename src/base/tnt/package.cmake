# Builds on the base game's default.
target_link_libraries(base_tnt PUBLIC base_default)
