# Builds on the base game's default.
target_link_libraries(base_xpanes PUBLIC base_default)
