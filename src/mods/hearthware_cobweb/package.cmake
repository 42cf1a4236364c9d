# Builds on hearthware_common.
target_link_libraries(mods_hearthware_cobweb PUBLIC mods_hearthware_common)
