/*
 * Runs the map together with the objects room: a falling node becomes an entity and then a node
 * again, an item is stored and restored with its block, and a ray reports objects only on request.
 * The tests share begin(), which leaves loaded air above a stone floor.
 */
#include "map_fixture.h"

namespace wh::engine::test {

struct MapObjects : map_world {
    void begin() {
        // Must come before start(), which refreshes the objects' content only if they exist by
        // then.
        use_objects();
        start();
        emerge({-32, -16, -32}, {31, 15, 31});
        fill({-20, -1, -20}, {20, -1, 20}, "test:stone");
    }
    std::vector<std::string> entity_names() {
        std::vector<std::string> names;
        for (const auto& o : objects->all_entities()) names.push_back(o.entity_name());
        return names;
    }
};

TEST_F(MapObjects, FallingNodesFallAsEntitiesAndLand) {
    begin();
    map->set_node({2, 1, 2}, "test:stone");
    map->set_node({2, 2, 2}, "test:sand");
    map->meta({2, 2, 2}).set_string("mark", "kept");
    map->remove_node({2, 1, 2});
    EXPECT_EQ(name_at({2, 2, 2}), "air");
    EXPECT_EQ(entity_names(), (std::vector<std::string>{"__builtin:falling_node"}));
    run(3);
    EXPECT_TRUE(entity_names().empty());
    // The floor fills y = -1, so the sand drops from y = 2 and rests at 0.
    EXPECT_EQ(name_at({2, 0, 2}), "test:sand");
    EXPECT_EQ(map->meta({2, 0, 2}).get_string("mark"), "kept");
}

TEST_F(MapObjects, ObjectsSleepInTheirBlockAndWakeWithIt) {
    begin();
    auto item = objects->add_item({3, 0, 3}, item_stack("test:dirt", 4));
    ASSERT_TRUE(item);
    run(1);
    players.clear();
    run(40);
    EXPECT_EQ(map->state_of_block({3, 0, 3}), block_state::stored);
    EXPECT_TRUE(entity_names().empty());
    map->get_node_load({3, 0, 3});
    // Exactly one step: run() loops while t < 0.05 - 1e-9, so only t = 0 passes.
    run(0.05);
    auto back = objects->all_entities();
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0].entity_name(), "__builtin:item");
    EXPECT_EQ(objects->item(back[0].id()), item_stack("test:dirt", 4));
}

TEST_F(MapObjects, RaysMeetObjectsOnlyWhenAsked) {
    begin();
    auto item = objects->add_item({4, 0, 0}, item_stack("test:dirt", 1));
    ASSERT_TRUE(item);
    map->swap_node({8, 0, 0}, "test:stone");
    EXPECT_EQ(map->raycast({0, 0, 0}, {10, 0, 0}, false, false).size(), 1u);
    auto hits = map->raycast({0, 0, 0}, {10, 0, 0}, true, false);
    ASSERT_EQ(hits.size(), 2u);
    // Hits come in order along the ray: the item around x = 4, then the stone at x = 8.
    EXPECT_TRUE(hits[0].is_object());
    EXPECT_EQ(hits[0].object, *item);
    EXPECT_TRUE(hits[1].is_node());
}

}  // namespace wh::engine::test
