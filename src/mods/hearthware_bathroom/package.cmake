# Builds on the base game's screwdriver and on hearthware_common and tintwheel.
target_link_libraries(mods_hearthware_bathroom PUBLIC base_screwdriver mods_hearthware_common mods_tintwheel)
