// The player-centred and map-generation spawning passes, on real terrain with biomes.

#include <algorithm>

#include "beastcore_fixture.h"

namespace wh::beastcore::test {
namespace {

// Runs the library's player-centred pass and its map-generation pass on v7 terrain, and checks the
// marker nodes they leave. A case writes its settings and puts its rule registrations in `extra`
// before start(), then loads the land round the player and scans that area for markers. Each
// marker carries the creature's name and its cluster size as node metadata, which is what the
// checks read. Generation markers appear while the area loads, so those rules have to be in place
// by then, whereas the player pass is called by hand afterwards.
class passes : public beastcore_fixture {
protected:
    void SetUp() override {
        beastcore_fixture::SetUp();
        mg_name = "v7";
    }
    // The player starts where the land is; the area round it is generated and kept.
    void load_around_player(int reach) {
        bool done = false;
        const node_pos at = round_node(me().pos_or({}));
        const node_pos lo = at + node_pos{-reach, -60, -reach}, hi = at + node_pos{reach, 80, reach};
        // The request completes through its callback, so the blocks are stepped until `done`
        // flips; the count in the loop keeps it from hanging.
        world->map().emerge_area(lo, hi, [&] { done = true; });
        for (int i = 0; i < 1000000 && !done; ++i) world->map().step_blocks(0);
        world->map().keep_loaded(lo, hi, 1e9);
    }
    // Markers stand on ground from height 0 up (the rules' default band); the search stays
    // within the engine's bound on a search's volume.
    std::vector<node_pos> markers(int reach) {
        const node_pos at = round_node(me().pos_or({}));
        return api().map.find_nodes_in_area({at.x - reach, 0, at.z - reach}, {at.x + reach, 60, at.z + reach},
                                            std::vector<std::string>{"beastcore:spawn_node"});
    }
    static mob_spawn_rule ground_rule() {
        return {.chance = 1, .min_light = 0, .nodes = {"group:soil", "group:sand", "group:stone"}};
    }
};

TEST_F(passes, the_player_pass_leaves_markers_at_a_distance_that_become_creatures) {
    // With generation spawning off, whatever markers turn up come from the player pass.
    settings.set("beastcore_mapgen_spawning", "false");
    extra = [](library& l) {
        mob_spawn_rule one_each = ground_rule();
        l.register_mob_spawn("test:walker", one_each);
        mob_spawn_rule cluster = ground_rule();
        cluster.spawn_cluster = true;
        // Equal bounds fix the group size, so the marker's metadata can be compared with exactly
        // 3.
        cluster.min_group = cluster.max_group = 3;
        l.register_mob_spawn("test:tall", cluster);
    };
    start();
    load_around_player(144);
    api().clock.set_time_of_day(0.5);
    const vec3 q = me().pos_or({});
    // One pass need not place anything, and the case wants at least one marker of the clustered
    // kind, hence many passes.
    for (int i = 0; i < 60; ++i) lib().player_spawn_pass(me());
    const std::vector<node_pos> placed = markers(144);
    ASSERT_FALSE(placed.empty());
    bool cluster_seen = false;
    for (node_pos m : placed) {
        const std::string type = api().map.meta(m).get_string("mob");
        EXPECT_TRUE(type == "test:walker" || type == "test:tall") << type;
        if (type == "test:tall") {
            cluster_seen = true;
            EXPECT_EQ(api().map.meta(m).get_int("cluster"), 3);
        }
        const double d = distance(m.center(), q);
        EXPECT_GE(d, 31);  // the ground node lies 32 to 128 away, the marker one above
        EXPECT_LE(d, 130);
    }
    EXPECT_TRUE(cluster_seen);

    // Their timed action turns them into creatures.
    const abm_def* marker_action = nullptr;
    for (const abm_def& a : api().node_actions.abms())
        if (a.label == "Beastcore Spawning") marker_action = &a;
    ASSERT_NE(marker_action, nullptr);
    // Called directly on the node, so the case does not wait for the action's interval.
    for (node_pos m : placed) marker_action->action(m, api().map.get_node(m), 0, 0);
    EXPECT_TRUE(markers(144).empty());
    int spawned = 0;
    for (const object_ref& o : api().objects.all_entities())
        spawned += o.entity_name() == "test:walker" || o.entity_name() == "test:tall";
    // At least, not exactly: a marker with a cluster of 3 counts once in `placed` but can yield
    // three creatures.
    EXPECT_GE(spawned, int(placed.size()));
}

TEST_F(passes, a_full_cap_near_the_player_stops_the_pass) {
    settings.set("beastcore_mapgen_spawning", "false");
    extra = [](library& l) {
        mob_spawn_rule capped = ground_rule();
        capped.spawn_cap = 1;
        l.register_mob_spawn("test:walker", capped);
    };
    start();
    load_around_player(144);
    // This one creature, 2 nodes from the player, already fills the cap of 1 before the first
    // pass.
    add("test:walker", me().pos_or({}) + vec3{2, 0, 0});
    for (int i = 0; i < 40; ++i) lib().player_spawn_pass(me());
    EXPECT_TRUE(markers(144).empty());
}

TEST_F(passes, generation_leaves_at_most_one_marker_a_chunk_with_its_group) {
    extra = [](library& l) {
        mob_spawn_rule on_gen = ground_rule();
        on_gen.spawn_on_gen = true;
        on_gen.min_group = 2;
        on_gen.max_group = 3;
        l.register_mob_spawn("test:walker", on_gen);
    };
    start();
    load_around_player(160);
    const std::vector<node_pos> placed = markers(160);
    ASSERT_FALSE(placed.empty());
    for (node_pos m : placed) {
        EXPECT_EQ(api().map.meta(m).get_string("mob"), "test:walker");
        const int n = api().map.meta(m).get_int("cluster");
        EXPECT_GE(n, 2);
        EXPECT_LE(n, 3);
        EXPECT_TRUE(lib().get_node_def(m.below()).walkable);
    }
    // One in every few chunks: never two in one chunk.
    std::vector<node_pos> chunks;
    for (node_pos m : placed) {
        // Chunks are 80 nodes wide and one starts at -32, so adding 32 lines the edges up with
        // multiples of 80. The 80 * 1000 keeps the dividend positive, because integer division
        // rounds toward zero: -33 gives 79999 / 80 = 999 and -32 gives 1000, whereas without it
        // both would land in chunk 0.
        auto chunk_of = [](int v) { return (v + 32 + 80 * 1000) / 80; };
        chunks.push_back({chunk_of(m.x), chunk_of(m.y), chunk_of(m.z)});
    }
    // adjacent_find compares neighbours only, so equal chunks must first be brought together.
    std::sort(chunks.begin(), chunks.end());
    EXPECT_EQ(std::adjacent_find(chunks.begin(), chunks.end()), chunks.end());
}

TEST_F(passes, without_rules_the_step_pass_does_nothing) {
    settings.set("beastcore_spawn_step", "1");
    start();
    steps(40);
    EXPECT_TRUE(markers(60).empty());
}

}  // namespace
}  // namespace wh::beastcore::test
