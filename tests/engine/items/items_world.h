/*
 * The fixture's constructor wires the engine parts to one another, and start() turns them into a
 * playable world. Between the two a test registers its nodes in `items`; afterwards it acts
 * through `actions` and checks the outcome with the short helpers, which read the same map,
 * objects and player. The helpers that use sam need start() to have run, since sam is filled in
 * there.
 */
#pragma once
// A small world for the standard actions: the real registry, inventory store, map, objects
// and players over a world file of the test's own, with one player standing at the origin
// on a floor of stone.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/clock_impl.h"
#include "engine/core/effect_host.h"
#include "engine/core/event_log.h"
#include "engine/core/log_sink.h"
#include "engine/core/rng.h"
#include "engine/items/interaction.h"
#include "engine/items/inventory_store.h"
#include "engine/items/item_registry.h"
#include "engine/map/world_map.h"
#include "engine/objects/object_world.h"
#include "engine/players/player_world.h"
#include "engine/storage/settings_file.h"
#include "engine/storage/world_db.h"
#include "support/test_support.h"

namespace wh::engine::test {

class items_world : public ::testing::Test {
protected:
    // Members are built top to bottom and destroyed the other way round. Later ones are built from
    // earlier ones (config takes its path from home), so their order matters.
    item_registry items;
    wh::test::temp_dir home;
    clock_impl clock{72, true};
    event_log events;
    log_sink log{&events, log_level::none};
    rng random{7};
    effect_host effects{&events};
    settings_file config{home.path() / "wildhearth.conf"};
    inventory_store inventories{items};
    std::unique_ptr<world_db> db;
    std::unique_ptr<world_map> map;
    std::unique_ptr<object_world> objects;
    std::unique_ptr<player_world> players;
    std::unique_ptr<interaction> actions;
    // Both pairs of callbacks look up map or players when called, so they can be built while those
    // pointers are still null but must not run before the constructor has filled them.
    inventory_owner_fns node_owner{
        [this](const inventory_location& loc, bool create) { return map->inventory_lists(loc.pos, create); },
        [this](const inventory_location& loc) { map->inventory_changed(loc.pos); }};
    inventory_owner_fns player_owner{
        [this](const inventory_location& loc, bool create) { return players->lists(loc, create); },
        [this](const inventory_location& loc) { players->changed(loc); }};
    player_ref sam;

    items_world() {
        std::string error;
        db = world_db::open(home.path() / "world", error);
        EXPECT_TRUE(db) << error;
        map = std::make_unique<world_map>(items, inventories, clock, log, *db, nullptr);
        objects = std::make_unique<object_world>(items, *map, random, log, config);
        objects->register_builtin_entities();
        players = std::make_unique<player_world>(*objects, items, inventories, *map, config, log);
        // Objects come first because player_world takes them, so they can learn of the players
        // only now.
        objects->set_player_side(players.get());
        actions = std::make_unique<interaction>(items, inventories, *map, *objects, *players, config, random);
        actions->set_effects(&effects);
        map->connect(objects.get(), objects.get(), actions.get());
        inventories.set_owner(inventory_location::kind::node, &node_owner);
        inventories.set_owner(inventory_location::kind::player, &player_owner);
        items.register_node("test:stone", {.description = "Stone", .groups = {{"cracky", 3}}});
        items.register_node("test:dirt", {.groups = {{"crumbly", 3}}});
    }

    // Loading ends; the player joins at the origin above a stone floor.
    void start() {
        items.freeze();
        items.run_mods_loaded();
        map->refresh_content();
        objects->refresh_content();
        bool done = false;
        map->emerge_area({-20, -20, -20}, {20, 20, 20}, [&] { done = true; });
        // Loading reports through the callback, so blocks are stepped until it fires. The cap of
        // 1000 rounds makes a load that never ends fail the check below instead of hanging.
        for (int i = 0; i < 1000 && !done; ++i) map->step_blocks(0.05);
        ASSERT_TRUE(done);
        for (int x = -5; x <= 5; ++x)
            for (int z = -5; z <= 5; ++z) map->swap_node({x, -1, z}, "test:stone");
        // This is the top face of the stone at y -1, set before the join so that sam appears on
        // it.
        players->set_spawn_point({0, -0.5, 0});
        auto p = players->join("sam");
        ASSERT_TRUE(p);
        sam = *p;
    }

    void wield(std::string_view text) { sam.set_wielded_item(*item_stack::parse(text)); }
    std::string wielded() { return sam.wielded_item().to_string(); }
    std::string name_at(node_pos p) { return map->node_name(p); }
    int count_in_main(std::string_view name) {
        int n = 0;
        for (const auto& s : sam.inventory().list("main"))
            if (s.name == name) n += s.count;
        return n;
    }
    // Counts all entities, so it gives the number of dropped stacks only while a test has spawned
    // nothing else.
    int dropped_items() { return int(objects->all_entities().size()); }
    void sneak(bool on) { players->set_controls("sam", {.sneak = on}); }
};

}  // namespace wh::engine::test
