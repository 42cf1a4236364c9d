# Builds on the base game's default and screwdriver, and on hearthware_common and tintwheel.
target_link_libraries(mods_hearthware_lighting PUBLIC base_default base_screwdriver mods_hearthware_common mods_tintwheel)
