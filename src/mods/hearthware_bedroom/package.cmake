# Builds on hearthware_common and tintwheel, and on the screwdriver's rules when it is there.
target_link_libraries(mods_hearthware_bedroom PUBLIC base_screwdriver mods_hearthware_common mods_tintwheel)
