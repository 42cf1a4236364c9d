#pragma once
// A registry holding the nodes that the base game's terrain names, with the properties that
// generation reads, and a generator with the base game's biomes, ores and decorations.
#include <memory>
#include <string>

#include "assets/schematics/schematic_maker.h"
#include "engine/items/item_registry.h"
#include "engine/storage/settings_file.h"
#include "engine/terrain/terrain_gen.h"

namespace wh::engine::test {

struct base_terrain {
    explicit base_terrain(std::uint64_t seed, std::string mg_name = "v7");
    item_registry items;
    // Settings of this run only: the file is never there, and never written.
    settings_file settings{"terrain-test-settings-that-are-never-written.conf"};
    // The shipped schematic rows, as the server hands them to terrain.
    assets::schematic_maker schematics;
    std::unique_ptr<terrain_gen> gen;

    std::string name_at(const chunk_buffer& b, node_pos p) const { return items.name(b.get(p).id); }
};

// Registers the base terrain's nodes (not frozen).
void register_base_nodes(item_registry& items);

}  // namespace wh::engine::test
