# The non-player characters build on the creature framework.
target_link_libraries(mods_mobs_npc PUBLIC base_screwdriver mods_mobs)
# Each creature file names its creature; the build lists them for the pack.
wh_creature_files(mods_mobs_npc npc_pack mods/mobs_npc/npc_pack.h)
