# The village dwellers build on the creature framework, the villagers' gear and the base game's
# default.
target_link_libraries(mods_settlerkin PUBLIC base_default mods_mobs mods_people)
