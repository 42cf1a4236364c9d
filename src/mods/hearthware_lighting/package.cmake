# Builds on the base game's default package and on hearthware_common and tintwheel.
target_link_libraries(mods_hearthware_lighting PUBLIC base_default mods_hearthware_common mods_tintwheel)
