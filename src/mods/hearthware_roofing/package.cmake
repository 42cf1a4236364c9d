# Builds on hearthware_common and the base game's default (rotate-and-place of the roof pieces).
target_link_libraries(mods_hearthware_roofing PUBLIC base_default mods_hearthware_common)
