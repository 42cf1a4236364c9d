/*
 * Builds a working engine world in a temporary directory and lets a test drive its time by hand.
 * The constructor registers the shared content; a test adds its own and then calls start(), which
 * closes the registry, connects the map to the objects and loads the ground. After that, step()
 * and run() move the clock and the worlds forward together.
 */
#pragma once
// A small world for the objects and players rooms: the real registry, inventories, map and
// world file, a few test nodes, and a floor of stone at y = -1 over x, z in -24..23.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/clock_impl.h"
#include "engine/core/event_log.h"
#include "engine/core/log_sink.h"
#include "engine/core/rng.h"
#include "engine/items/inventory_store.h"
#include "engine/items/item_registry.h"
#include "engine/map/world_map.h"
#include "engine/objects/object_world.h"
#include "engine/players/player_world.h"
#include "engine/storage/settings_file.h"
#include "engine/storage/world_db.h"
#include "support/test_support.h"

namespace wh::test {

inline constexpr double dt = 0.05;
inline constexpr int floor_half = 24;  // the floor spans -24..23

// The order of the members matters: they are built from top to bottom and later ones take
// references to earlier ones. Destruction runs the other way, so the players go before the
// objects, the map before the database, and the directory last of all.
struct world_fixture {
    temp_dir dir;
    std::string error;
    std::unique_ptr<engine::world_db> db = engine::world_db::open(dir.path() / "world", error);
    engine::event_log events;
    engine::log_sink log{&events, log_level::none};
    engine::settings_file config{dir.path() / "wildhearth.conf"};
    engine::clock_impl clock{72, true};
    engine::rng random{7};
    engine::item_registry items;
    engine::inventory_store inventories{items};
    engine::world_map map{items, inventories, clock, log, *db, nullptr};
    engine::object_world objects{items, map, random, log, config};
    engine::player_world players{objects, items, inventories, map, config, log};
    // The inventory store is built before the players, so it reaches their lists through these
    // functions, which are handed over in the constructor. They capture this, so the fixture must
    // stay at its address.
    engine::inventory_owner_fns player_lists{
        [this](const inventory_location& loc, bool create) { return players.lists(loc, create); },
        [this](const inventory_location& loc) { players.changed(loc); }};

    world_fixture() {
        inventories.set_owner(inventory_location::kind::player, &player_lists);
        items.register_node("test:stone", {.description = "Stone"});
        items.register_node("test:slab", {.drawtype = drawtype::nodebox,
                                          .paramtype2 = paramtype2::facedir,
                                          .node_box = node_box::boxes({box6(-0.5, -0.5, -0.5, 0.5, 0, 0.5)})});
        // A shelf that juts a node out of its cell towards +x.
        items.register_node("test:shelf", {.drawtype = drawtype::nodebox,
                                           .node_box = node_box::boxes({box6(-0.5, 0.25, -0.5, 1.5, 0.5, 0.5)})});
        // A box with no height, and a node box with no boxes at all.
        items.register_node("test:flat", {.drawtype = drawtype::nodebox,
                                          .node_box = node_box::boxes({box6(-0.5, 0, -0.5, 0.5, 0, 0.5)})});
        items.register_node("test:empty", {.drawtype = drawtype::nodebox, .node_box = node_box::boxes({})});
        items.register_node("test:water", {.drawtype = drawtype::liquid,
                                           .walkable = false,
                                           .buildable_to = true,
                                           .liquidtype = liquid_kind::source,
                                           .liquid_viscosity = 1,
                                           .drowning = 1});
        items.register_node("test:lava", {.walkable = false, .damage_per_second = 4});
        items.register_node("test:ladder", {.drawtype = drawtype::signlike, .walkable = false, .climbable = true});
        items.register_node("test:sand", {.groups = {{"falling_node", 1}}});
        items.register_node("test:grass", {.drawtype = drawtype::plantlike, .walkable = false, .buildable_to = true});
        items.register_craftitem("test:apple", {.stack_max = 10});
        objects.register_builtin_entities();
    }

    // Loading ends; the area around the origin is loaded and floored.
    void start(bool floor = true) {
        // Content has to be registered before this point. The map and the objects refresh only
        // once the registry is final, and both are connected before the first block is loaded.
        items.freeze();
        map.refresh_content();
        objects.refresh_content();
        map.connect(&objects, &objects, nullptr);
        // This is 96 nodes along each axis, which leaves 24 loaded nodes beyond each edge of the
        // 48 by 48 floor.
        load({-48, -48, -48}, {47, 47, 47});
        if (floor) fill({-floor_half, -1, -floor_half}, {floor_half - 1, -1, floor_half - 1}, "test:stone");
    }

    void load(node_pos min, node_pos max) {
        bool done = false;
        map.emerge_area(min, max, [&] { done = true; });
        // Loading moves on only through step_blocks, so the map is stepped until the callback
        // reports the end. The limit of 1000 steps, or 50 seconds of map time, turns a load that
        // never finishes into a failed test instead of a hang. The clock itself does not advance
        // here.
        for (int i = 0; i < 1000 && !done; ++i) map.step_blocks(dt);
        ASSERT_TRUE(done);
        map.keep_loaded(min, max, 1e9);
    }

    void fill(node_pos a, node_pos b, std::string_view name) {
        // Both corners are included, and a must not exceed b on any axis, or nothing is set.
        for (int z = a.z; z <= b.z; ++z)
            for (int y = a.y; y <= b.y; ++y)
                for (int x = a.x; x <= b.x; ++x) map.set_node({x, y, z}, name);
    }

    // Steps in the server's order: players, entities, the map, then destruction.
    void step(int n = 1) {
        for (int i = 0; i < n; ++i) {
            clock.advance(dt);
            players.step(dt);
            objects.step(dt);
            map.step_blocks(dt);
            // Comes last, so an object removed earlier in the step is destroyed only after the
            // players, entities and map have had their turn.
            objects.destroy_removed();
        }
    }
    // Adding a half rounds to the nearest whole step, so a quotient that falls just under a whole
    // number doesn't lose one. One second gives 20 + 0.5, cut to 20 steps.
    void run(double seconds) { step(int(seconds / dt + 0.5)); }
};

}  // namespace wh::test
