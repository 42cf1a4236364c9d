#include "engine/map/node_action_runner.h"

#include "engine/map/block_codec.h"
#include "map_fixture.h"

namespace wh::engine::test {

struct NodeActions : map_world {
    std::vector<node_pos> hits;
    void begin(const std::function<void()>& register_actions) {
        register_actions();
        start();
        emerge({0, 0, 0}, {31, 15, 15});
    }
    abm_def counting(std::vector<std::string> nodes, int chance = 1, double interval = 1) {
        return {.label = "count",
                .nodenames = std::move(nodes),
                .interval = interval,
                .chance = chance,
                .action = [this](node_pos p, node, int, int) { hits.push_back(p); }};
    }
};

TEST_F(NodeActions, RunEachIntervalOnEveryMatchingNodeOfActiveBlocksOnly) {
    begin([&] { actions->register_abm(counting({"test:dirt"})); });
    fill({0, 0, 0}, {3, 0, 0}, "test:dirt");
    fill({20, 0, 0}, {21, 0, 0}, "test:dirt");
    players = {{0, 0, 0}};
    run(1);
    // Every matching node once an interval, the far block (out of range) included here.
    std::sort(hits.begin(), hits.end());
    EXPECT_EQ(hits.size(), 6u);
    hits.clear();
    players = {{-200, 0, 0}};
    run(2);
    EXPECT_TRUE(hits.empty());
}

// A group names its nodes; of those, about one in `chance` is hit each round, and no other node.
TEST_F(NodeActions, ChanceIsOneInChanceOfTheNodes) {
    begin([&] {
        items.register_node("test:soil", {.groups = {{"soil", 1}}});
        actions->register_abm(counting({"group:soil"}, 8));
    });
    items.register_node("unused:x", {});  // after freeze: ignored
    fill({0, 0, 0}, {15, 15, 15}, "test:stone");
    players = {{0, 0, 0}};
    run(1);
    EXPECT_TRUE(hits.empty());  // no soil anywhere
    fill({0, 0, 0}, {15, 7, 15}, "test:soil");
    run(10);
    // 2048 soil nodes, ten rounds, one in 8: about 2560.
    EXPECT_GT(hits.size(), 2300u);
    EXPECT_LT(hits.size(), 2820u);
    EXPECT_TRUE(std::all_of(hits.begin(), hits.end(), [](node_pos p) { return p.y <= 7; }));
}

TEST_F(NodeActions, DrawnHitsFollowTheChance) {
    begin([&] { actions->register_abm(counting({"test:stone"}, 16)); });
    fill({0, 0, 0}, {15, 15, 15}, "test:stone");
    players = {{0, 0, 0}};
    run(10);
    // 4096 nodes, ten rounds, one in 16: about 2560.
    EXPECT_GT(hits.size(), 2300u);
    EXPECT_LT(hits.size(), 2820u);
}

// A block of one node throughout, and the same block once a node of it changed: every cell
// of each node, each once a round.
TEST_F(NodeActions, EveryCellOfAUniformBlockAndOfOneChangedInIt) {
    std::vector<node_pos> dirt;
    begin([&] {
        actions->register_abm(counting({"test:stone"}));
        actions->register_abm({.label = "dirt",
                               .nodenames = {"test:dirt"},
                               .interval = 1,
                               .chance = 1,
                               .action = [&](node_pos p, node, int, int) { dirt.push_back(p); }});
    });
    fill({0, 0, 0}, {15, 15, 15}, "test:stone");
    players = {{0, 0, 0}};
    run(1);
    std::sort(hits.begin(), hits.end());
    EXPECT_EQ(hits.size(), 4096u);
    EXPECT_EQ(std::unique(hits.begin(), hits.end()), hits.end());
    hits.clear();
    map->set_node({3, 4, 5}, "test:dirt");
    run(3);
    // A round visits the block in one step: all its stone at once; another round the dirt.
    EXPECT_GT(hits.size(), 0u);
    EXPECT_EQ(hits.size() % 4095, 0u);
    EXPECT_EQ(std::count(hits.begin(), hits.end(), node_pos{3, 4, 5}), 0);
    EXPECT_FALSE(dirt.empty());
    EXPECT_EQ(std::count(dirt.begin(), dirt.end(), node_pos{3, 4, 5}), std::ptrdiff_t(dirt.size()));
}

TEST_F(NodeActions, NeighboursAndHeightBoundsNarrowTheMatch) {
    begin([&] {
        auto a = counting({"test:dirt"});
        a.neighbors = {"test:water_source"};
        a.min_y = 1;
        a.max_y = 5;
        actions->register_abm(a);
    });
    fill({0, 0, 0}, {0, 8, 0}, "test:dirt");
    map->swap_node({1, 3, 1}, "test:water_source");  // diagonal neighbour of (0,2..4,0)
    map->swap_node({1, 8, 0}, "test:water_source");  // beside (0,8,0), above max_y
    players = {{0, 0, 0}};
    run(1);
    std::sort(hits.begin(), hits.end());
    EXPECT_EQ(hits, (std::vector<node_pos>{{0, 2, 0}, {0, 3, 0}, {0, 4, 0}}));
}

TEST_F(NodeActions, ObjectCountsComeWithEachCall) {
    int counted = -1;
    begin([&] {
        actions->register_abm({.nodenames = {"test:dirt"},
                               .interval = 1,
                               .chance = 1,
                               .action = [&](node_pos, node, int block, int wider) { counted = block + wider; }});
    });
    map->swap_node({1, 1, 1}, "test:dirt");
    players = {{0, 0, 0}};
    run(1);
    EXPECT_EQ(counted, 0);  // no objects room here: nobody around
}

TEST_F(NodeActions, ABlockBackFromAnAbsenceCatchesUp) {
    begin([&] { actions->register_abm(counting({"test:dirt"}, 100, 10)); });
    fill({0, 0, 0}, {15, 15, 15}, "test:dirt");
    players = {{0, 0, 0}};
    run(0.1);
    players.clear();
    step();
    clock.advance(1000);
    run(1.1);
    EXPECT_EQ(map->state_of_block({0, 0, 0}), block_state::stored);
    hits.clear();
    players = {{0, 0, 0}};
    run(0.1);
    // A hundred missed rounds at one in a hundred: every node once.
    EXPECT_GT(hits.size(), 4000u);
}

TEST_F(NodeActions, LoadActionsRunOnceForBlocksStoredBeforeThem) {
    int every = 0;
    std::vector<std::string> converted;
    start();
    emerge({0, 0, 0}, {15, 15, 15});
    map->set_node({1, 1, 1}, "test:dirt");
    map->set_node({3, 3, 3}, "test:glass");
    save();

    auto with_actions = [&](node_action_runner& r) {
        r.register_lbm(
            {.name = "test:convert", .nodenames = {"test:dirt", "gone:node"}, .action = [&](node_pos p, node, double) {
                 converted.push_back(name_at(p));
                 map->swap_node(p, "test:stone");
             }});
        r.register_lbm({.name = "test:every",
                        .nodenames = {"test:glass"},
                        .run_at_every_load = true,
                        .action = [&](node_pos, node, double) { ++every; }});
    };
    reopen(with_actions);
    map->get_node_load({1, 1, 1});
    run(0.05);
    EXPECT_EQ(converted, (std::vector<std::string>{"test:dirt"}));
    EXPECT_EQ(every, 1);
    EXPECT_EQ(name_at({1, 1, 1}), "test:stone");

    map->swap_node({2, 2, 2}, "test:dirt");
    run(40);  // unloads
    reopen(with_actions);
    map->get_node_load({1, 1, 1});
    run(0.05);
    EXPECT_EQ(converted.size(), 1u);  // already done for this block, new dirt or not
    EXPECT_EQ(every, 2);
}

TEST_F(NodeActions, AWriteThatLoadsAnOldBlockLeavesItsLoadActionsToRun) {
    std::vector<node_pos> converted;
    start();
    emerge({0, 0, 0}, {15, 15, 15});
    map->set_node({1, 1, 1}, "test:dirt");
    save();
    reopen([&](node_action_runner& r) {
        r.register_lbm({.name = "test:convert", .nodenames = {"test:dirt"}, .action = [&](node_pos p, node, double) {
                            converted.push_back(p);
                        }});
    });
    // The first touch of the block is a write elsewhere in it: the block was still stored
    // before the action existed, and its old dirt is converted all the same.
    map->set_node({5, 5, 5}, "test:stone");
    run(0.05);
    EXPECT_EQ(converted, (std::vector<node_pos>{{1, 1, 1}}));
}

TEST_F(NodeActions, LoadActionsMatchNamesNobodyRegistered) {
    // A block written by a game that still had the old node.
    item_registry older;
    older.register_node("gone:node", {});
    older.freeze();
    map_block block;
    std::fill_n(block.nodes.overwrite(), block_volume, node{.id = content_air});
    block.nodes.edit(size_t(cell_index({1, 2, 3}))) = node{.id = older.id("gone:node"), .param2 = 7};
    save_batch batch;
    batch.blocks[{0, 0, 0}] = encode_block(block, older, {});
    ASSERT_TRUE(db->save(batch));

    std::vector<std::string> seen;
    actions->register_lbm(
        {.name = "test:replace_gone", .nodenames = {"gone:node"}, .action = [&](node_pos p, node n, double) {
             seen.push_back(name_at(p) + " " + std::to_string(n.param2));
             map->swap_node(p, "test:stone");
         }});
    start();
    map->get_node_load({1, 2, 3});
    run(0.05);
    EXPECT_EQ(seen, (std::vector<std::string>{"gone:node 7"}));
    EXPECT_EQ(name_at({1, 2, 3}), "test:stone");
}

}  // namespace wh::engine::test
