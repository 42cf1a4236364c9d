# Builds on hearthware_common and the base game's screwdriver.
target_link_libraries(mods_vuvaruvevi PUBLIC base_screwdriver mods_hearthware_common)
