# Builds on the platform alone: it changes the looks of other packages' items.
target_link_libraries(mods_hearthware_3d_extras PUBLIC wh_platform)
