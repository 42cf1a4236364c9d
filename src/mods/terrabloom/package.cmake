# Builds on the base game's default, doors, stairs and walls.
target_link_libraries(mods_terrabloom PUBLIC base_default base_doors base_stairs base_walls)
