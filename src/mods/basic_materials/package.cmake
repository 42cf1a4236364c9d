# Builds on the base game's default.
target_link_libraries(mods_basic_materials PUBLIC base_default)
