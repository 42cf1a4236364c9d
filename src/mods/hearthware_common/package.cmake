# Builds on the base game's default and screwdriver, and on tintwheel's colours.
target_link_libraries(mods_hearthware_common PUBLIC base_default base_screwdriver mods_tintwheel)
