# The farm animals build on the creature framework.
target_link_libraries(mods_mobs_animal PUBLIC base_default mods_mobs)
# Each creature file names its creature; the build lists them for the pack.
wh_creature_files(mods_mobs_animal animal_pack mods/mobs_animal/animal_pack.h)
