# Builds on the base game's default (its hidden marker node).
target_link_libraries(mods_beastcore PUBLIC base_default)
