# Builds on the base game's doors and default, on hearthware_common, and on the screwdriver's
# rules when it is there.
target_link_libraries(mods_hearthware_doors_and_gates PUBLIC base_default base_doors base_screwdriver
  mods_hearthware_common)
