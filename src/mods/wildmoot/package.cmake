# The animal pack builds on the utility-AI creature library, the other creature framework
# (whose creatures it patches) and farming (whose crops it sorts and feeds on).
target_link_libraries(mods_wildmoot PUBLIC mods_beastcore mods_mobs mods_farming)
