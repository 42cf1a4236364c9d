# The realm builds on the base game's default, bucket, stairs and walls.
target_link_libraries(mods_nether PUBLIC base_default base_bucket base_stairs base_walls)
