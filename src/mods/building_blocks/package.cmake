# Builds on hearthware_common (its materials and the other game's digging groups).
target_link_libraries(mods_building_blocks PUBLIC mods_hearthware_common)
