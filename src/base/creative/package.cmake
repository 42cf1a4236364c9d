# Builds on the base game's tabbed_inventory.
target_link_libraries(base_creative PUBLIC base_tabbed_inventory)
