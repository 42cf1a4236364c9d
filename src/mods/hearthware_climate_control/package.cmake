# Builds on the base game's screwdriver and on hearthware_common.
target_link_libraries(mods_hearthware_climate_control PUBLIC base_screwdriver mods_hearthware_common)
