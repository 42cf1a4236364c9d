# Builds on the base game's tabbed_inventory, and on the game's own default (the player model).
target_link_libraries(mods_guisebook PUBLIC base_tabbed_inventory mods_default)
