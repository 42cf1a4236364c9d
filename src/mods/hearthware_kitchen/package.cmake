#Builds on the base game 's default (the pans' rotate - and-place), and on hearthware_common and tintwheel.
target_link_libraries(mods_hearthware_kitchen PUBLIC base_default mods_hearthware_common mods_tintwheel)
