// Queries that work on a live creature, the default punch handler, wander positions and the
// one-step move finders.

#include <cmath>

#include "beastcore_fixture.h"

namespace wh::beastcore::test {
namespace {

// The tests call the library's queries on creatures placed by hand, and punch creatures whose
// handler passes the hit on to basic_punch_func. SetUp only fills in the type table and the
// loading hook, so each test must still call start() before it adds anything. Most results are
// read straight after the call, without stepping the world.
class creature_queries : public beastcore_fixture {
protected:
    void register_sword(platform& p) {
        p.registry.register_tool("test:sword", {.description = "Sword",
                                                .tool_capabilities = tool_capabilities{
                                                    .full_punch_interval = 1.4, .damage_groups = {{"fleshy", 4}}}});
    }
    void SetUp() override {
        beastcore_fixture::SetUp();
        // The library is looked up when a punch lands, because no world exists yet while SetUp
        // runs.
        types["test:walker"].on_punch = [this](mob& m, object_ref puncher, const punch& pu) {
            lib().basic_punch_func(m, puncher, pu.time_from_last, pu.caps, pu.dir);
        };
        types["test:walker"].immune_to = {"default:stick"};
        types["test:armoured"] = {.armor_groups = {{"fleshy", 200}}};
        // Copies the walker's handler, so it has to come after that one is assigned.
        types["test:armoured"].on_punch = types["test:walker"].on_punch;
        // Tools must be registered while the packs load, which is when this hook runs.
        extra = [this](library& l) { register_sword(l.p); };
    }
};

TEST_F(creature_queries, nearby_entities_are_the_first_live_match_in_the_engine_s_order) {
    start();
    mob& m = add("test:walker", {0, 0.5, 0});
    mob& far = add("test:flyer", {0, 0.5, 7});
    mob& ignored = add("test:swimmer", {0, 0.5, 2});
    ignored._ignore = true;
    const std::vector<std::string> names{"test:flyer", "test:swimmer", "test:walker"};
    // The list names the walker's own type too, yet the walker is not returned; the swimmer at 2
    // is passed over for its _ignore flag.
    EXPECT_EQ(lib().get_nearby_object(m, names), far.self);
    EXPECT_FALSE(lib().get_nearby_object(m, names, 6));
    EXPECT_EQ(lib().get_nearby_objects(m, names), std::vector<object_ref>{far.self});
    mob& near = add("test:swimmer", {0, 0.5, 1});
    EXPECT_EQ(lib().get_nearby_object(m, names), far.self);  // not the nearest: the first by id
    EXPECT_EQ(lib().get_nearby_objects(m, names).size(), 2u);
    // Kinds resolved once give the same answers.
    const entity_kinds kinds = api().objects.kinds_of(names, false);
    EXPECT_EQ(lib().get_nearby_objects(m, kinds), lib().get_nearby_objects(m, names));
    // With a range of 6 the flyer at 7 drops out, which leaves the swimmer at 1.
    EXPECT_EQ(lib().get_nearby_object(m, kinds, 6), near.self);
    // At zero hit points a creature no longer counts as live, although its object is still in the
    // world.
    near.hp = 0;
    EXPECT_EQ(lib().get_nearby_objects(m, names).size(), 1u);
    EXPECT_EQ(lib().get_nearby_objects(m, kinds).size(), 1u);
    me().set_pos({3, 0.5, 0});
    EXPECT_EQ(lib().get_nearby_player(m), me());
    me().set_pos({30, 0.5, 0});
    EXPECT_FALSE(lib().get_nearby_player(m));
    EXPECT_TRUE(lib().get_nearby_players(m).empty());
}

TEST_F(creature_queries, a_punch_hurts_by_the_tool_the_interval_and_the_armour) {
    start();
    mob& m = add("test:walker", {3, 0.5, 0});
    mob& tough = add("test:armoured", {6, 0.5, 0});
    const tool_capabilities* sword = &*api().registry.find("test:sword")->tool_capabilities;
    me().set_wielded_item(item_stack("test:sword"));
    // A full interval deals the whole 4, from 20 down to 16.
    m.self.punch(me(), 1.4, sword);
    EXPECT_EQ(m.hp, 16);
    m.self.punch(me(), 0.35, sword);  // a quarter of the interval: 1
    EXPECT_EQ(m.hp, 15);
    EXPECT_EQ(me().wielded_item().wear, 2 * 167);
    // A fleshy rating of 200 doubles the damage: 4 becomes 8, and 20 goes down to 12.
    tough.self.punch(me(), 1.4, sword);
    EXPECT_EQ(tough.hp, 12);

    // A listed tool does nothing at all, and a creative player's tool takes no wear.
    me().set_wielded_item(item_stack("default:stick"));
    // Empties the event log, so that the sounds read below can only come from the next punch.
    world->events().take();
    // The capabilities passed are still the sword's, so it is the wielded stick that stops the
    // damage.
    m.self.punch(me(), 1.4, sword);
    EXPECT_EQ(m.hp, 15);
    EXPECT_TRUE(world->events().take().sounds.empty());
    api().players.set_privileges("singleplayer", privilege_set{"creative"});
    me().set_wielded_item(item_stack("test:sword"));
    m.self.punch(me(), 1.4, sword);
    EXPECT_EQ(m.hp, 11);
    EXPECT_EQ(me().wielded_item().wear, 0);
    EXPECT_NE(m.self.texture_mod().find("^[colorize:#FF000040"), std::string::npos);
    steps(5);
    EXPECT_EQ(m.self.texture_mod().find("colorize"), std::string::npos);
}

TEST_F(creature_queries, a_wander_position_adds_up_its_accepted_steps) {
    start();
    mob& m = add("test:walker", {0, 0.5, 0});
    // The steps are drawn at random, so one call would show only one of the possible distances.
    for (int i = 0; i < 20; ++i) {
        const vec3 p = m.get_wander_pos(2, 3);
        const double d = std::hypot(p.x, p.z);
        // 0.6 to the start point, then 1 + 2 (3.6) or 1 + 2 + 3 (6.6) beyond it.
        EXPECT_TRUE(std::abs(d - 3.6) < 1e-6 || std::abs(d - 6.6) < 1e-6) << d;
        EXPECT_EQ(p.y, 1);
    }
    // A given direction takes the steps along it from the start point.
    const vec3 given = m.get_wander_pos(2, 2, vec3{1, 0, 0});
    // The steps 1 and 2 add 3 along x. The start point lies 0.6 from the creature in a direction
    // of its own, so x may be off by that much either way.
    EXPECT_GE(given.x, 3 - 0.6 - 1e-9);
    EXPECT_LE(given.x, 3 + 0.6 + 1e-9);
    EXPECT_EQ(given.y, 1);
}

TEST_F(creature_queries, the_next_move_steps_toward_the_goal_and_is_remembered) {
    start();
    mob& m = add("test:walker", {0.2, 0.5, 0.2});
    const auto move = lib().get_next_move(m, {5, 1, 0});
    ASSERT_TRUE(move);
    EXPECT_EQ(move->x, 1);
    EXPECT_EQ(move->z, 0);
    // Puts stone on the spot just returned, so that a fresh search could not give it again.
    wall({1, 1, -1}, {1, 3, 1});
    EXPECT_EQ(lib().get_next_move(m, {5, 1, 0}), move);  // same node: the answer stays
    // Halting drops the remembered move, which makes the next call search anew and find the wall.
    m.halt();
    const auto around = lib().get_next_move(m, {5, 1, 0});
    ASSERT_TRUE(around);
    EXPECT_NE(around->x, 1);
    mob& bird = add("test:flyer", {10, 3, 10});
    const auto up = lib().get_next_move_3d(bird, {20, 8, 10});
    ASSERT_TRUE(up);
    // From {10, 3, 10} the flyer moves 0.6 toward the goal along x and 1.5 upward.
    EXPECT_NEAR(up->x, 10.6, 1e-9);
    EXPECT_NEAR(up->y, 4.5, 1e-9);
}

}  // namespace
}  // namespace wh::beastcore::test
