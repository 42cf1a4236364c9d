# Builds on hearthware_common and tintwheel, on the base game's default (the skateboard's
# rotate-and-place) and on the screwdriver's rules when it is there.
target_link_libraries(mods_hearthware_misc PUBLIC base_default base_screwdriver mods_hearthware_common mods_tintwheel)
