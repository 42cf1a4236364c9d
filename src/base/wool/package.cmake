# Builds on the base game's default and dye.
target_link_libraries(base_wool PUBLIC base_default base_dye)
