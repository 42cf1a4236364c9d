#pragma once
// Spawning records: natural rules run by timed (or load-time) node actions, the rules of the
// player-centred and map-generation passes, spawn items.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/item.h"
#include "platform/math.h"
#include "platform/object_ref.h"

namespace wh::beastcore {

struct abm_spawn_rule {
    int chance = 3000;
    double interval = 30;
    int min_height = 0, max_height = 128;
    double min_time = 0, max_time = 24000;
    int min_light = 1, max_light = 15;
    int min_group = 1, max_group = 4;
    bool block_protected_spawn = false;
    std::vector<std::string> biomes;  // empty: every biome
    std::vector<std::string> nodes{"group:soil", "group:stone"};
    std::vector<std::string> neighbors{"air"};
    bool spawn_on_load = false;
    bool spawn_in_nodes = false;
    int spawn_cap = 5;
};

struct mob_spawn_rule {
    int chance = 5;
    int min_height = 0, max_height = 128;
    double min_time = 0, max_time = 24000;
    int min_light = 6, max_light = 15;
    int min_group = 1, max_group = 4;
    std::vector<std::string> nodes;  // empty: any walkable node
    std::vector<std::string> biomes;
    bool spawn_cluster = false;
    bool spawn_on_gen = false;
    bool spawn_in_nodes = false;
    int spawn_cap = 5;
    bool send_debug = false;
};

// A spawn item: an item definition and the library's extra keys.
struct spawn_item_def {
    item_def item;
    std::string col1, col2;  // the crystal's colours, when the item has no image
    bool antispam = false;
    bool consume_in_creative = false;
};

using on_spawn_fn = std::function<void(object_ref creature, vec3 pos)>;

}  // namespace wh::beastcore
