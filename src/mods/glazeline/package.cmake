# Builds on the base game's default (glass sounds).
target_link_libraries(mods_glazeline PUBLIC base_default)
