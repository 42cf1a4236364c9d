# Builds on hearthware_common (the tables need no seating) and on the base game's rotate-and-place.
target_link_libraries(mods_hearthware_tables PUBLIC base_default mods_hearthware_common)
