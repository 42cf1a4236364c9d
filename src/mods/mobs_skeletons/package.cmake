# The skeletons build on the creature framework.
target_link_libraries(mods_mobs_skeletons PUBLIC mods_mobs)
