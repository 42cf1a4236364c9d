# The non-player characters build on the creature framework.
target_link_libraries(mods_mobs_npc PUBLIC base_screwdriver mods_mobs)
