# Builds on hearthware_common (two-cell placement), the base game's default (wood sounds) and screwdriver,
# the game's player model in default, and guisebook.
target_link_libraries(mods_hearthware_wardrobe PUBLIC base_default base_screwdriver mods_hearthware_common mods_default mods_guisebook)
