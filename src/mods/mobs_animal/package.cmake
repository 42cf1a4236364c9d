# The farm animals build on the creature framework.
target_link_libraries(mods_mobs_animal PUBLIC base_default mods_mobs)
