#pragma once
// A world on disk over the base game's terrain, with the map lighting the chunks it takes in.
#include <cstdint>
#include <memory>
#include <string>

#include "base_terrain.h"
#include "engine/core/clock_impl.h"
#include "engine/core/event_log.h"
#include "engine/core/log_sink.h"
#include "engine/items/inventory_store.h"
#include "engine/map/world_map.h"
#include "engine/storage/world_db.h"
#include "support/test_support.h"

namespace wh::engine::test {

struct terrain_map_world {
    wh::test::temp_dir home;
    base_terrain terrain;
    std::unique_ptr<world_db> db;
    clock_impl clock{72, true};
    event_log events;
    log_sink log{&events, log_level::none};
    inventory_store inventories{terrain.items};
    std::unique_ptr<world_map> map;

    explicit terrain_map_world(std::uint64_t seed) : terrain(seed) {
        std::string error;
        db = world_db::open(home.path() / "world", error);
        map = std::make_unique<world_map>(terrain.items, inventories, clock, log, *db, terrain.gen.get());
        map->refresh_content();
    }
};

}  // namespace wh::engine::test
