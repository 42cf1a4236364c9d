#pragma once
// A map over the real registry, with the world file, clock and log of a test: a world
// that starts empty, time that moves only when the test says so, and a log it can read.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/core/clock_impl.h"
#include "engine/core/event_log.h"
#include "engine/core/log_sink.h"
#include "engine/core/rng.h"
#include "engine/items/item_registry.h"
#include "engine/map/block_codec.h"
#include "engine/map/node_action_runner.h"
#include "engine/map/world_map.h"
#include "engine/objects/object_world.h"
#include "engine/storage/settings_file.h"
#include "engine/storage/world_db.h"
#include "engine/terrain/terrain_gen.h"
#include "support/test_support.h"

namespace wh::engine::test {

// What the map logged, read through the real log.
struct logged {
    event_log events;
    std::vector<std::string> lines;
    bool mentions(std::string_view word) {
        for (auto& l : events.take().log) lines.push_back(std::move(l));
        for (const auto& l : lines)
            if (l.find(word) != std::string::npos) return true;
        return false;
    }
};

// The nodes most tests use; a test may register more before start().
inline void register_test_nodes(item_registry& items) {
    items.register_node("test:stone", {.description = "Stone"});
    items.register_node("test:dirt", {.description = "Dirt"});
    items.register_node("test:glass",
                        {.drawtype = drawtype::glasslike, .paramtype_light = true, .sunlight_propagates = true});
    items.register_node("test:lamp", {.light_source = 14});
    items.register_node("test:torch", {.groups = {{"attached_node", 1}},
                                       .drawtype = drawtype::torchlike,
                                       .paramtype_light = true,
                                       .paramtype2 = paramtype2::wallmounted,
                                       .light_source = 12,
                                       .sunlight_propagates = true,
                                       .walkable = false});
    items.register_node("test:sand", {.groups = {{"falling_node", 1}}});
    items.register_node("test:plant", {.drawtype = drawtype::plantlike,
                                       .paramtype_light = true,
                                       .sunlight_propagates = true,
                                       .walkable = false,
                                       .buildable_to = true,
                                       .floodable = true});
    items.register_node("test:water_source", {.drawtype = drawtype::liquid,
                                              .paramtype_light = true,
                                              .walkable = false,
                                              .pointable = false,
                                              .buildable_to = true,
                                              .liquidtype = liquid_kind::source,
                                              .liquid_alternative_flowing = "test:water_flowing",
                                              .liquid_alternative_source = "test:water_source"});
    items.register_node("test:water_flowing", {.drawtype = drawtype::flowingliquid,
                                               .paramtype_light = true,
                                               .paramtype2 = paramtype2::flowingliquid,
                                               .walkable = false,
                                               .pointable = false,
                                               .buildable_to = true,
                                               .liquidtype = liquid_kind::flowing,
                                               .liquid_alternative_flowing = "test:water_flowing",
                                               .liquid_alternative_source = "test:water_source"});
    items.register_alias("test:old_stone", "test:stone");
}

class map_world : public ::testing::Test {
protected:
    item_registry items;
    wh::test::temp_dir home;
    std::unique_ptr<world_db> db;
    clock_impl clock{72, true};
    logged logs;
    log_sink log{&logs.events, log_level::none};
    rng random{42};
    inventory_store inventories{items};
    std::unique_ptr<world_map> map;
    std::unique_ptr<node_action_runner> actions;
    std::vector<vec3> players;
    // The flat world's generator, when a test asks for terrain.
    std::unique_ptr<settings_file> terrain_settings;
    std::unique_ptr<terrain_gen> terrain;
    // The objects room, when a test asks for falling entities and stored objects.
    std::unique_ptr<settings_file> object_settings;
    std::unique_ptr<object_world> objects;

    map_world() {
        register_test_nodes(items);
        clock.set_time_of_day(0.5);
        open();
    }

    // Loading ends: ids are given and the map and its actions build their tables.
    void start() {
        items.freeze();
        items.run_mods_loaded();
        map->refresh_content();
        if (objects) objects->refresh_content();
        actions->start();
    }
    // Falling nodes become entities, and blocks store their objects.
    void use_objects() {
        object_settings = std::make_unique<settings_file>(home.path() / "objects-never-written.conf");
        objects = std::make_unique<object_world>(items, *map, random, log, *object_settings);
        objects->register_builtin_entities();
        connect_objects();
    }
    void connect_objects() {
        if (!objects) return;
        map->connect(objects.get(), objects.get(), nullptr);
        actions->connect(objects.get());
    }
    // Opens the world (again) over what the world file holds.
    void open() {
        actions.reset();
        objects.reset();
        map.reset();
        db.reset();
        std::string error;
        db = world_db::open(home.path() / "world", error);
        ASSERT_TRUE(db) << error;
        map = std::make_unique<world_map>(items, inventories, clock, log, *db, terrain.get());
        actions = std::make_unique<node_action_runner>(*map, items, random, log);
        map->set_player_positions([this] { return players; });
    }
    // Generates new blocks as the console's flat world: grass at 0, dirt to -3, stone below.
    void use_flat_terrain() {
        for (const char* name : {"default:stone", "default:dirt", "default:dirt_with_grass"})
            items.register_node(name, {});
        terrain_settings = std::make_unique<settings_file>(home.path() / "never-written.conf");
        terrain_settings->override_for_run("mg_name", "flat");
        terrain = std::make_unique<terrain_gen>(items, *terrain_settings, 1);
        open();
    }
    // Saves, closes and opens the world again, with the node actions of the new run.
    void reopen(const std::function<void(node_action_runner&)>& register_actions = {}) {
        save();
        open();
        if (register_actions) register_actions(*actions);
        map->refresh_content();
        actions->start();
    }
    // Generates the blocks of an area as air, lit from above.
    void emerge(node_pos min, node_pos max) {
        bool done = false;
        map->emerge_area(min, max, [&] { done = true; });
        for (int i = 0; i < 1000 && !done; ++i) map->step_blocks(0.05);
        ASSERT_TRUE(done);
    }
    void save() {
        save_batch batch;
        auto changes = map->collect_changes(batch);
        block_compressor compressor;
        finish_block_encoding(changes.to_encode, batch, compressor);
        ASSERT_TRUE(db->save(batch)) << db->last_error();
        map->changes_saved(changes);
    }
    // One step of the world, in the server's order.
    void step(double dtime = 0.05) {
        clock.advance(dtime);
        map->step_timers(dtime);
        actions->step(dtime);
        map->step_liquids(dtime);
        if (objects) objects->step(dtime);
        map->step_blocks(dtime);
        if (objects) objects->destroy_removed();
    }
    void run(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 0.05) step();
    }
    content_id id(std::string_view name) const { return items.id(name); }
    node n(std::string_view name, int param2 = 0) const {
        return node{.id = items.id(name), .param2 = std::uint8_t(param2)};
    }
    std::string name_at(node_pos p) const { return map->node_name(p); }
    // Fills a box with a node, without handlers.
    void fill(node_pos a, node_pos b, std::string_view name) {
        for (int z = a.z; z <= b.z; ++z)
            for (int y = a.y; y <= b.y; ++y)
                for (int x = a.x; x <= b.x; ++x) map->swap_node({x, y, z}, name);
    }
};

}  // namespace wh::engine::test
