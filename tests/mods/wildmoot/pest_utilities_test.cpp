// Raids on crops, chests and glass, eating dropped food, attacks and play, on a test animal.

#include "wildmoot_fixture.h"

namespace wh::wildmoot::test {
namespace {

// Starts one utility at a time by name with begin(), lets the world step, and then reads the
// result from the map, the chests, the dropped items or the animal's state. Rat, fox, wolf and cat
// are only variable names here: each is the same "test:animal", so nothing depends on a species'
// own choice of what to do. The world must be started before nodes are set or animals added.
class pests : public wildmoot_fixture {
protected:
    std::string node_at(node_pos p) { return api().registry.name(api().map.get_node(p).id); }
    // Adds up the sizes of the dropped stacks, so two heaps of one and one heap of two both give
    // 2. What lies in inventories is not counted.
    int count_items(std::string_view name) {
        int n = 0;
        for (const object_ref& o : api().objects.all_entities())
            if (auto s = o.item(); s && s->name == name) n += s->count;
        return n;
    }
};

TEST_F(pests, a_rat_sets_a_crop_back_one_stage_and_leaves_a_first_stage_alone) {
    const std::pair<std::string, std::string> cases[] = {{"farming:wheat_2", "farming:wheat_1"},
                                                         {"farming:wheat_1", "farming:wheat_1"}};
    start_with_animal();
    for (const auto& [before, after] : cases) {
        // Set anew in each pass, because the rat of the pass before may have changed it.
        api().map.set_node({3, 1, 2}, before);
        mob& rat = add("test:animal", {3, 0.5, 1.6});
        steps(2);
        begin(rat, "wildmoot:eat_crop");
        steps(20 * 4);
        EXPECT_EQ(node_at({3, 1, 2}), after) << before;
        rat.self.remove();
        steps(1);
    }
}

TEST_F(pests, a_rat_raids_the_last_unowned_chest_and_takes_one_food) {
    start_with_animal();
    api().map.set_node({4, 1, 0}, "default:chest");
    api().map.set_node({2, 1, 0}, "default:chest");
    api().map.set_node({3, 1, 2}, "default:chest");
    // Position (3,1,2) has the highest z and would come last in the search, so without an owner
    // this chest would be the one raided.
    api().map.meta({3, 1, 2}).set_string("owner", "someone");
    // Each chest gets the same single bread in the same slot; only position and owner can decide
    // between them.
    for (node_pos c : {node_pos{4, 1, 0}, node_pos{2, 1, 0}, node_pos{3, 1, 2}})
        api().map.node_inventory(c).set_stack("main", 1, item_stack("farming:bread", 1));
    mob& rat = add("test:animal", {3, 0.5, 1});
    steps(2);
    begin(rat, "wildmoot:steal_from_chest");
    steps(20 * 4);
    // The search goes x fastest, then y, then z: (4,1,0) comes after (2,1,0).
    EXPECT_TRUE(api().map.node_inventory({4, 1, 0}).stack("main", 1).empty());
    EXPECT_EQ(api().map.node_inventory({2, 1, 0}).stack("main", 1).count, 1);
    EXPECT_EQ(api().map.node_inventory({3, 1, 2}).stack("main", 1).count, 1);
}

TEST_F(pests, a_smashed_vessel_leaves_exactly_one_heap_of_fragments) {
    start_with_animal();
    api().map.set_node({3, 1, 2}, "vessels:glass_bottle");
    mob& rat = add("test:animal", {3, 0.5, 1});
    steps(2);
    begin(rat, "wildmoot:destroy_nearby_vessel");
    // Six seconds at 20 steps a second, so a second heap dropped late would still be counted.
    steps(20 * 6);
    EXPECT_EQ(node_at({3, 1, 2}), "air");
    EXPECT_EQ(count_items("vessels:glass_fragments"), 1);
}

TEST_F(pests, food_eaten_off_a_dropped_stack_takes_one_and_a_single_item_goes) {
    start_with_animal();
    mob& fox = add("test:animal", {3, 0.5, 0});
    for (int count : {5, 1}) {
        auto item = api().objects.add_item({3.3, 0.5, 0}, item_stack("farming:wheat", count));
        ASSERT_TRUE(item);
        steps(2);
        // The same fox eats in both passes. begin() starts the utility directly, so the
        // eat_cooldown of 60 left by the first meal does not hold up the second.
        begin(fox, "wildmoot:walk_to_food", {*item});
        steps(30);
        // From 5 the stack goes to 4 and the item stays, so it is removed by hand before the next
        // pass; from 1 nothing is left and the entity itself must be gone.
        if (count > 1) {
            EXPECT_EQ(item->item()->count, count - 1);
            item->remove();
        } else {
            EXPECT_FALSE(item->valid());
        }
        EXPECT_EQ(state_of(fox).eat_cooldown, 60);
    }
}

TEST_F(pests, an_attack_on_a_target_beyond_tracking_range_ends_at_once_and_forgets_it) {
    start_with_animal();
    mob& wolf = add("test:animal", {3, 0.5, 0});
    me().set_pos({40, 0.5, 0});
    // Set by hand, so that finding it empty afterwards shows the utility cleared it. The player is
    // 37 nodes away.
    state_of(wolf).target = me();
    begin(wolf, "wildmoot:attack_target", {object_ref(me())});
    steps(2);
    EXPECT_NE(wolf.get_utility(), "wildmoot:attack_target");
    EXPECT_FALSE(state_of(wolf).target.valid());
}

TEST_F(pests, a_play_raises_trust_once_and_the_cooldown_stops_the_next) {
    start_with_animal();
    mob& cat = add("test:animal", {0.3, 0.5, 0});
    steps(2);
    begin(cat, "wildmoot:play_with_player", {object_ref(me())});
    steps(20);
    EXPECT_EQ(state_of(cat).trust->at("singleplayer"), value(1.0));
    // Started again with the cooldown of the first play still running: it must end within two
    // steps and leave trust at 1.
    begin(cat, "wildmoot:play_with_player", {object_ref(me())});
    steps(2);
    EXPECT_NE(cat.get_utility(), "wildmoot:play_with_player");
    EXPECT_EQ(state_of(cat).trust->at("singleplayer"), value(1.0));
}

}  // namespace
}  // namespace wh::wildmoot::test
