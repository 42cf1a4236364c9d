# The nether creatures build on the creature framework.
target_link_libraries(mods_emberreach PUBLIC mods_mobs)
