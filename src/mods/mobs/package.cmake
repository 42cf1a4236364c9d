# Builds on the base game's default and tnt, and on the game's own default (the player model).
target_link_libraries(mods_mobs PUBLIC base_default base_tnt mods_default)
