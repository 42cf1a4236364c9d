# Builds on hearthware_common, and on the base game's default for the log's position text.
target_link_libraries(mods_hearthware_books PUBLIC base_default mods_hearthware_common)
