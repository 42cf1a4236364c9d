// Spawning: eggs, natural rules and their checks, group placement and the marker node.

#include <algorithm>
#include <cmath>

#include "beastcore_fixture.h"

namespace wh::beastcore::test {
namespace {

// Exercises the ways creatures enter the world: timed rules on ground nodes, marker nodes, and
// eggs or spawn items placed by a player. For a timed rule, a case edits `rule`, calls
// start_with_rule() and fires the action by hand on a chosen grass node, then counts walkers and
// reads the log. Registration happens during start(), so `rule` and `extra` must be complete
// before it. The player stands at the origin by default, which puts a node at x = 40 inside the
// band of distances where spawning is allowed.
class spawning : public beastcore_fixture {
protected:
    // Fired by hand only: its interval is longer than any test.
    abm_spawn_rule rule{
        .chance = 1, .interval = 1e6, .min_group = 1, .max_group = 1, .nodes = {"default:dirt_with_grass"}};
    // Filled by the spawn callback, one position for each call, in the order of the calls.
    std::vector<vec3> spawned_at;

    void start_with_rule() {
        // A copy of the earlier registrations: calling `extra` itself from the new function would
        // make it call itself without end.
        auto previous = extra;
        extra = [this, previous](library& l) {
            if (previous) previous(l);
            // The rule is read when the registrations run, so a case sets its fields before
            // calling start_with_rule().
            l.register_abm_spawn("test:walker", rule);
            l.register_on_spawn("test:walker", [this](object_ref, vec3 pos) { spawned_at.push_back(pos); });
        };
        start();
        me().set_pos({0, 0.5, 0});
    }
    const abm_def& action(std::string_view label) {
        for (const abm_def& a : api().node_actions.abms())
            if (a.label == label) return a;
        ADD_FAILURE() << "no timed action " << label;
        // The failure is already recorded; this only gives the reference something to refer to,
        // and it relies on at least one action being registered.
        return api().node_actions.abms().front();
    }
    // The rule's timed action on the grass node at (x, 0, z).
    void fire(int x, int z, int objects_around = 0) {
        const abm_def& a = action("test:walker spawning");
        // The engine passes the count of objects in the block and the count including neighbouring
        // blocks; the cases give both the same number.
        a.action({x, 0, z}, api().map.get_node({x, 0, z}), objects_around, objects_around);
    }
    int walkers() {
        int n = 0;
        for (const object_ref& o : api().objects.all_entities()) n += o.entity_name() == "test:walker";
        return n;
    }
    // Taking the events also empties them, so a bare call discards what was logged earlier.
    std::vector<std::string> log_lines() { return world->events().take().log; }
    static bool has_line(const std::vector<std::string>& lines, std::string_view text) {
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& l) { return l.find(text) != std::string::npos; });
    }
};

TEST_F(spawning, the_time_window_may_wrap_past_midnight) {
    // The start is later than the end, so the window runs through midnight: 20000 lies after 19500
    // and 3000 before 4500, while 12000 lies in neither part.
    rule.min_time = 19500;
    rule.max_time = 4500;
    start_with_rule();
    struct row {
        double tod;
        bool spawns;
    };
    for (const row& r : {row{20000, true}, row{3000, true}, row{12000, false}}) {
        // The clock takes a fraction of the day, so 12000 becomes 0.5.
        api().clock.set_time_of_day(r.tod / 24000);
        // Creatures from earlier rows remain, so each row compares counts before and after.
        const int before = walkers();
        fire(40, 0);
        EXPECT_EQ(walkers() - before, r.spawns ? 1 : 0) << "at " << r.tod;
    }
    // A window whose two ends are equal counts as open at that moment.
    EXPECT_TRUE(lib().time_window_open(100, 100));
}

TEST_F(spawning, crowding_counts_kin_and_players_in_the_active_radius) {
    rule.spawn_cap = 1;
    start_with_rule();
    api().clock.set_time_of_day(0.5);
    // About 14 nodes from the firing spot, so it counts toward the cap of 1.
    add("test:walker", {50, 0.5, 10});
    fire(40, 0);
    EXPECT_EQ(walkers(), 2);  // one of its kind: equal to the cap still spawns
    fire(40, 0);
    EXPECT_EQ(walkers(), 2);  // two: refused

    // The walkers so far would make the cap refuse the rows below, which are about the player's
    // distance alone.
    for (const object_ref& o : api().objects.all_entities()) o.remove();
    steps(1);
    struct row {
        double player_x;
        bool spawns;
    };
    // A player 31 away is too near and one 33 away is right; at 70 no player is within the active
    // radius, and nothing spawns either.
    for (const row& r : {row{40 - 31, false}, row{40 - 33, true}, row{40 - 70, false}}) {
        me().set_pos({r.player_x, 0.5, 0});
        const int before = walkers();
        fire(40, 0);
        EXPECT_EQ(walkers() - before, r.spawns ? 1 : 0) << "player at x = " << r.player_x;
        // Clearing after each row keeps the cap from deciding the next one.
        for (const object_ref& o : api().objects.all_entities()) o.remove();
        steps(1);
    }
}

TEST_F(spawning, light_and_protection_refuse_where_the_rule_says) {
    rule.min_light = 10;
    rule.block_protected_spawn = true;
    start_with_rule();
    api().clock.set_time_of_day(0);  // midnight: too dark
    fire(40, 0);
    EXPECT_EQ(walkers(), 0);
    api().clock.set_time_of_day(0.5);
    world->map().add_protected_area({38, -1, -2}, {42, 3, 2}, "someone");
    fire(40, 0);
    EXPECT_EQ(walkers(), 0);  // protected, and the rule blocks protected ground
    // The control: z = 6 lies outside the area's -2 to 2, under the same light and rule, so the
    // refusal before it was due to protection.
    fire(40, 6);
    EXPECT_EQ(walkers(), 1);
}

TEST_F(spawning, protected_ground_still_spawns_while_the_setting_allows_it) {
    // The rule leaves block_protected_spawn at its default; the spot and the hour are those
    // refused in the case above.
    start_with_rule();
    api().clock.set_time_of_day(0.5);
    world->map().add_protected_area({38, -1, -2}, {42, 3, 2}, "someone");
    fire(40, 0);
    EXPECT_EQ(walkers(), 1);
}

TEST_F(spawning, a_rule_that_lists_biomes_refuses_where_there_is_no_biome) {
    rule.biomes = {"nowhere"};
    start_with_rule();
    fire(40, 0);
    EXPECT_EQ(walkers(), 0);  // a flat world has no biome here
}

TEST_F(spawning, a_group_whose_spots_are_blocked_stands_on_the_rule_s_own_position) {
    rule.min_group = rule.max_group = 3;
    start_with_rule();
    api().clock.set_time_of_day(0.5);
    // Pillars five high on the eight columns around leave the centre as the one place to stand.
    for (int dx = -1; dx <= 1; ++dx)
        for (int dz = -1; dz <= 1; ++dz)
            if (dx || dz) wall({40 + dx, 1, dz}, {40 + dx, 5, dz});
    // Empties the log, so the line found below belongs to this spawn.
    log_lines();
    fire(40, 0);
    EXPECT_EQ(walkers(), 3);
    for (const object_ref& o : api().objects.all_entities())
        if (o.entity_name() == "test:walker") { EXPECT_EQ(o.pos_or({}), (vec3{40, 1, 0})); }
    // With a timed rule the callback runs once for each member of the group, here three times at
    // the same spot.
    EXPECT_EQ(spawned_at, (std::vector<vec3>(3, vec3{40, 1, 0})));
    EXPECT_TRUE(has_line(log_lines(), "[Beastcore] [ABM Spawning] Spawned 3 test:walker at (40,1,0)"));

    fire(40, 0, 12);  // the engine's count around the block at the limit
    EXPECT_EQ(walkers(), 3);
}

TEST_F(spawning, a_load_time_rule_spawns_once_in_blocks_stored_before_it) {
    // Started without the rule, so the area is generated and stored before a load-time rule
    // exists.
    start();
    bool done = false;
    world->map().emerge_area({-80, -16, -80}, {80, 16, 80}, [&] { done = true; });
    for (int i = 0; i < 1000000 && !done; ++i) world->map().step_blocks(0);
    rule.spawn_on_load = true;
    rule.neighbors = {"air"};
    // Set after the first start and applied by reopen(), which brings back the stored blocks with
    // the rule registered.
    extra = [this](library& l) { l.register_abm_spawn("test:walker", rule); };
    reopen();
    me().set_pos({0, 0.5, 0});
    bool loaded = false;
    world->map().emerge_area({-80, -16, -80}, {80, 16, 80}, [&] { loaded = true; });
    for (int i = 0; i < 1000000 && !loaded; ++i) world->map().step_blocks(0);
    steps(2);
    const int first = walkers();
    EXPECT_GT(first, 0);
    for (const object_ref& o : api().objects.all_entities())
        if (o.entity_name() == "test:walker") {
            const double d = std::hypot(o.pos_or({}).x, o.pos_or({}).z);
            EXPECT_GE(d, 32);  // no player nearer than 32, one within the active radius
            // One node of slack on the active radius of 64.
            EXPECT_LE(d, 64 + 1);
        }
    // Loaded again, the blocks bring back their creatures and no new ones.
    reopen();
    me().set_pos({0, 0.5, 0});
    loaded = false;
    world->map().emerge_area({-80, -16, -80}, {80, 16, 80}, [&] { loaded = true; });
    for (int i = 0; i < 1000000 && !loaded; ++i) world->map().step_blocks(0);
    steps(2);
    // Equality rules out both a second spawning and the loss of stored creatures.
    EXPECT_EQ(walkers(), first);
}

TEST_F(spawning, a_marker_turns_into_its_cluster_and_an_empty_one_vanishes) {
    std::vector<object_ref> called;
    extra = [&](library& l) { l.register_on_spawn("test:walker", [&](object_ref o, vec3) { called.push_back(o); }); };
    start();
    api().map.set_node({5, 1, 5}, "beastcore:spawn_node");
    api().map.meta({5, 1, 5}).set_string("mob", "test:walker");
    api().map.meta({5, 1, 5}).set_int("cluster", 3);
    // This marker gets no metadata, so it names no creature.
    api().map.set_node({8, 1, 8}, "beastcore:spawn_node");
    log_lines();
    const abm_def& marker = action("Beastcore Spawning");
    EXPECT_EQ(marker.chance, 1);
    EXPECT_DOUBLE_EQ(marker.interval, 10);
    marker.action({5, 1, 5}, api().map.get_node({5, 1, 5}), 0, 0);
    marker.action({8, 1, 8}, api().map.get_node({8, 1, 8}), 0, 0);
    EXPECT_EQ(walkers(), 3);
    const auto lines = log_lines();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.find("[Beastcore] Spawned") != std::string::npos; }),
              1);
    EXPECT_TRUE(has_line(lines, "[Beastcore] Spawned 3 test:walker at (5,1,5)"));
    // Unlike a timed rule's group, a cluster of three calls back once, with the creature added
    // last.
    ASSERT_EQ(called.size(), 1u);
    EXPECT_EQ(called.front(), api().objects.all_entities().back());
    EXPECT_EQ(api().map.node_name({5, 1, 5}), "air");
    EXPECT_EQ(api().map.node_name({8, 1, 8}), "air");

    // A marker's look exists for lists of items, and it stands in no one's way.
    EXPECT_FALSE(api().registry.find("beastcore:spawn_node")->walkable);
}

TEST_F(spawning, eggs_are_named_for_their_creature_and_used_up_outside_creative) {
    extra = [](library& l) {
        l.register_spawn_egg("test:walker", "ff0000", "00ff00");
        l.register_spawn_egg("test:tropical_fish", "", "", "fish.png");
    };
    start();
    const item_def* egg = api().registry.find("test:spawn_walker");
    ASSERT_NE(egg, nullptr);
    // The name after the colon gets the prefix `spawn_` in the item's name, while the description
    // splits it at underscores and capitalises each word: tropical_fish gives Spawn Tropical Fish.
    EXPECT_EQ(egg->description, "Spawn Walker");
    EXPECT_EQ(egg->stack_max, 99);
    EXPECT_EQ(egg->inventory_image,
              "(beastcore_spawning_crystal_primary.png^[multiply:#ff0000)^"
              "(beastcore_spawning_crystal_secondary.png^[multiply:#00ff00)");
    const item_def* fish = api().registry.find("test:spawn_tropical_fish");
    ASSERT_NE(fish, nullptr);
    EXPECT_EQ(fish->description, "Spawn Tropical Fish");
    EXPECT_EQ(fish->inventory_image, "fish.png");

    auto left = egg->on_place(item_stack("test:spawn_walker", 2), me(), pointed_thing::at_node({5, 0, 5}, {5, 1, 5}));
    ASSERT_TRUE(left);
    EXPECT_EQ(left->count, 1);
    ASSERT_EQ(walkers(), 1);
    const object_ref w = api().objects.all_entities().front();
    // The node above the pointed one is centred at y = 1 and begins at 0.5; the creature appears
    // 0.1 over that edge.
    EXPECT_NEAR(w.pos_or({}).y, 0.6, 1e-9);
    const double yaw = w.yaw();
    // The egg gives a whole number of radians, and the creature's last_yaw starts out equal to it,
    // so the two agree from the beginning.
    EXPECT_NEAR(yaw, std::round(yaw), 1e-9);
    EXPECT_EQ(as_mob(w)->last_yaw, yaw);
    // Nothing appears for a type nobody registered, and the egg is used up all the same.
    left =
        fish->on_place(item_stack("test:spawn_tropical_fish", 2), me(), pointed_thing::at_node({5, 0, 5}, {5, 1, 5}));
    ASSERT_TRUE(left);
    EXPECT_EQ(left->count, 1);
}

TEST_F(spawning, an_egg_respects_the_placer_s_protection) {
    extra = [](library& l) { l.register_spawn_egg("test:walker", "ff0000", "00ff00"); };
    start();
    world->map().add_protected_area({0, -1, 0}, {10, 5, 10}, "someone");
    const item_def* egg = api().registry.find("test:spawn_walker");
    auto left = egg->on_place(item_stack("test:spawn_walker", 2), me(), pointed_thing::at_node({5, 0, 5}, {5, 1, 5}));
    EXPECT_FALSE(left.has_value());  // the hand keeps both eggs
    EXPECT_EQ(walkers(), 0);
}

TEST_F(spawning, eggs_stay_in_creative_mode) {
    settings.set("creative_mode", "true");
    extra = [](library& l) { l.register_spawn_egg("test:walker", "ff0000", "00ff00"); };
    start();
    const item_def* egg = api().registry.find("test:spawn_walker");
    auto left = egg->on_place(item_stack("test:spawn_walker", 2), me(), pointed_thing::at_node({5, 0, 5}, {5, 1, 5}));
    ASSERT_TRUE(left);
    // A stack is still returned, unlike a refusal, which returns none; it simply has both eggs
    // left.
    EXPECT_EQ(left->count, 2);
    EXPECT_EQ(walkers(), 1);
}

TEST_F(spawning, spawn_items_refuse_protected_ground_and_crowded_spots) {
    extra = [](library& l) {
        l.register_spawn_item("test:walker", {.col1 = "112233", .col2 = "445566", .antispam = true});
    };
    start();
    const item_def* item = api().registry.find("test:spawn_walker");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->description, "Spawn Walker");
    auto left = item->on_place(item_stack("test:spawn_walker", 3), me(), pointed_thing::at_node({5, 0, 5}, {5, 1, 5}));
    ASSERT_TRUE(left);
    EXPECT_EQ(left->count, 2);
    EXPECT_EQ(walkers(), 1);
    // The same spot with the same count, so the walker now standing there is the one difference
    // from the placing that worked.
    left = item->on_place(item_stack("test:spawn_walker", 3), me(), pointed_thing::at_node({5, 0, 5}, {5, 1, 5}));
    EXPECT_FALSE(left.has_value());  // one stands there already
    // Far from the first walker, so protection and not crowding has to cause this refusal.
    world->map().add_protected_area({20, -1, 20}, {30, 5, 30}, "someone");
    left = item->on_place(item_stack("test:spawn_walker", 3), me(), pointed_thing::at_node({25, 0, 25}, {25, 1, 25}));
    EXPECT_FALSE(left.has_value());
    EXPECT_EQ(walkers(), 1);
}

}  // namespace
}  // namespace wh::beastcore::test
