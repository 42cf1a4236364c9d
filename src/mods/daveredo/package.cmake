# Builds on hearthware_common (its colour conversions) and tintwheel (the palette, its dig and colour crafts).
target_link_libraries(mods_daveredo PUBLIC mods_hearthware_common mods_tintwheel)
