# Builds on the base game's default and stairs.
target_link_libraries(mods_farming PUBLIC base_default base_stairs)
