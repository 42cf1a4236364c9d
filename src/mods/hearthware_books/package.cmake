# Builds on hearthware_common.
target_link_libraries(mods_hearthware_books PUBLIC mods_hearthware_common)
