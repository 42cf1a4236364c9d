# The wild animals build on the creature framework.
target_link_libraries(mods_faunaverse PUBLIC mods_mobs)
