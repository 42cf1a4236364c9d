# Builds on hearthware_common (its textures table).
target_link_libraries(mods_ziri_duvo PUBLIC mods_hearthware_common)
