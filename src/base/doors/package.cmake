# Builds on the base game's default.
target_link_libraries(base_doors PUBLIC base_default)
