# Builds on the base game's default.
target_link_libraries(base_bucket PUBLIC base_default)
