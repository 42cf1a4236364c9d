# The realm builds on the base game alone.
target_link_libraries(mods_nether PUBLIC wh_base)
