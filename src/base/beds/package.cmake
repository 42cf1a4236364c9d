# Builds on the base game's default.
target_link_libraries(base_beds PUBLIC base_default)
