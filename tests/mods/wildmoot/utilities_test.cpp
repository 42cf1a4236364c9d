// The pack's movement methods, actions and utilities on test animals in a flat world.

#include "wildmoot_fixture.h"

namespace wh::wildmoot::test {
namespace {

// Runs the pack's movement methods, actions and utilities on plain test animals, so each is seen
// without a species' own rules. A test begins a utility or sets an action, steps the world at 20
// steps a second, and checks whether it still runs and what it left behind. Changes to types and
// keys come before the world is started, because the start makes use of them. State and memory are
// checked side by side where the pack keeps a value in both.
class utilities : public wildmoot_fixture {
protected:
    // Starts the world itself, after the type is filled in, so a test that calls it must not start
    // again. Gravity is set to 0 on activation, which is the value the flight must leave in place.
    mob& flyer() {
        types["test:bird"] = animal_def();
        types["test:bird"].max_fall = 0;
        types["test:bird"].activate_func = [](mob& m, std::string_view, double) { m.set_gravity(0); };
        start_with_animal();
        return add("test:bird", {0, 0.5, 4});
    }
};

TEST_F(utilities, a_landed_flyer_is_lifted_off_and_stays_weightless) {
    mob& bird = flyer();
    steps(2);
    begin(bird, "test:hold");
    bird.set_action([](mob& c) { return c.move_to(vec3{0, 6, 10}, "wildmoot:fly_simple", 1).value_or(false); });
    steps(10);
    // The bird began at 0.5, resting on the ground, so any height above 0.6 means it truly left
    // it.
    EXPECT_GT(bird.self.pos()->y, 0.6);
    EXPECT_EQ(bird._movement_data.gravity, 0);
}

TEST_F(utilities, a_float_or_cling_of_no_time_ends_at_once_and_a_cling_under_air_forgets_home) {
    start_with_animal();
    mob& bat = add("test:animal");
    begin(bat, "test:hold");
    // A time of 0 still installs the action; it is the first step that ends it. The cling below,
    // with nothing overhead, is refused at once and needs no step.
    pack().action_float(bat, 0, "float");
    steps(1);
    EXPECT_EQ(bat.get_action(), nullptr);
    // Home is set in memory and in the live state, since the failed cling has to clear both.
    bat.memorize("home_position", vec3{3, 1, 0});
    state_of(bat).home_position = vec3{3, 1, 0};
    pack().action_cling(bat, 5);
    EXPECT_EQ(bat.get_action(), nullptr);
    EXPECT_TRUE(bat.recall("home_position").is_nil());
    EXPECT_FALSE(state_of(bat).home_position);
    // A node overhead gives the bat something to hang from, and the same call now installs its
    // action.
    wall({3, 2, 0}, {3, 2, 0});
    pack().action_cling(bat, 5);
    EXPECT_NE(bat.get_action(), nullptr);
}

TEST_F(utilities, a_kick_punches_only_its_target_and_only_once) {
    types["test:animal"] = animal_def();
    // Twenty frames at speed 20 make a kick of one second. The 30 steps below last 1.5 seconds, so
    // a second blow within the same kick would show in the player's health.
    types["test:animal"].animations["punch_aoe"] = {{.from = 0, .to = 20, .speed = 20}};
    start();
    mob& horse = add("test:animal", {3, 0.5, 0});
    // Stands right beside the player, so it would be hurt too if the kick struck everything within
    // reach.
    mob& other = add("test:animal", {3.5, 0.5, 0.3});
    me().set_pos({3.5, 0.5, 0});
    steps(2);
    const int hp = me().hp();
    begin(horse, "test:hold");
    pack().action_punch_aoe(horse, me());
    const double other_hp = *other.hp;
    steps(30);
    EXPECT_EQ(me().hp(), hp - 2);
    EXPECT_EQ(*other.hp, other_hp);
}

TEST_F(utilities, a_grazing_animal_eats_the_turf_in_front_and_can_be_milked_again) {
    keys.consumable_nodes = {{"default:dirt_with_grass", "default:dirt"}};
    start_with_animal();
    mob& cow = add("test:animal", {3, 0.5, 0});
    cow.memorize("collected", true);
    steps(2);
    cow.self.set_yaw(0);  // facing +z
    begin(cow, "wildmoot:eat_turf");
    steps(2);
    // Half a node down from the feet, at y 0.5, is the ground layer at y 0; one body width along
    // +z is the turf the animal faces.
    const node_pos front = round_node(*cow.self.pos() + vec3{0, -0.5, cow.width});
    EXPECT_EQ(api().registry.name(api().map.get_node(front).id), "default:dirt");
    // Eating clears the mark set above, which is what lets the cow be milked again.
    EXPECT_EQ(cow.recall("collected"), value(false));
    steps(25);
    EXPECT_NE(cow.get_utility(), "wildmoot:eat_turf");
    // Nothing edible in front: the utility ends at its first step and eats nothing.
    begin(cow, "wildmoot:eat_turf");
    steps(2);
    EXPECT_NE(cow.get_utility(), "wildmoot:eat_turf");
}

TEST_F(utilities, a_pair_in_breeding_mode_bears_children_at_growth_0_7_and_rests_300_s) {
    keys.birth_count = 2;
    start_with_animal();
    mob& a = add("test:animal", {3, 0.5, 0});
    mob& b = add("test:animal", {3.3, 0.5, 0});
    state_of(a).gender = "male";
    state_of(b).gender = "female";
    for (mob* m : {&a, &b}) {
        state_of(*m).breeding = true;
        state_of(*m).breeding_cooldown = 60;
    }
    // Only one of the pair runs the utility; it has to settle the mate's state as well, so the
    // mate's cooldown is checked below.
    begin(a, "wildmoot:breed");
    // Stops at the first step that ends breeding mode, so that the mate's cooldown has hardly
    // begun to run down from 300. The tolerance of 0.2 covers four steps.
    for (int i = 0; i < 20 * 4 && state_of(a).breeding; ++i) steps(1);
    EXPECT_FALSE(state_of(a).breeding);
    EXPECT_NEAR(state_of(b).breeding_cooldown, 300, 0.2);
    int children = 0;
    for (const object_ref& o : api().objects.all_entities())
        if (mob* m = beastcore::as_mob(o); m && m != &a && m != &b && m->name == "test:animal") {
            ++children;
            EXPECT_EQ(state_of(*m).growth_scale, 0.7);
            // A remembered false, as opposed to no entry at all, is what a newborn must carry.
            EXPECT_EQ(m->recall("despawn_after"), value(false));
        }
    EXPECT_EQ(children, 2);
}

TEST_F(utilities, breeding_without_a_mate_ends_breeding_mode_and_installs_nothing) {
    start_with_animal();
    mob& a = add("test:animal");
    state_of(a).breeding = true;
    // No step follows: the utility gives up while it is being started, so no function may be left
    // behind to run.
    begin(a, "wildmoot:breed");
    EXPECT_FALSE(state_of(a).breeding);
    EXPECT_FALSE(a._utility_data->func);
}

TEST_F(utilities, following_stops_when_the_food_is_put_away_unless_forced) {
    start_with_animal();
    mob& cow = add("test:animal", {6, 0.5, 0});
    hold("farming:wheat");
    begin(cow, "wildmoot:follow_player", {object_ref(me()), false});
    steps(5);
    EXPECT_EQ(cow.get_utility(), "wildmoot:follow_player");
    hold("default:dirt");
    steps(2);
    EXPECT_NE(cow.get_utility(), "wildmoot:follow_player");
    // The last argument forces the following: dirt is still in hand, yet the cow keeps on.
    begin(cow, "wildmoot:follow_player", {object_ref(me()), true});
    steps(5);
    EXPECT_EQ(cow.get_utility(), "wildmoot:follow_player");
}

TEST_F(utilities, a_leader_is_followed_empty_handed_and_a_post_falls_back_to_the_nearest_player) {
    start_with_animal();
    mob& cow = add("test:animal", {3, 0.5, 0});
    EXPECT_EQ(pack().basic_follow.get_score(cow).value, 0);
    state_of(cow).lassod_to = std::string("singleplayer");
    auto s = pack().basic_follow.get_score(cow);
    EXPECT_EQ(s.value, 0.4);
    // The third argument is the force flag. It must be true for a leader, or the following would
    // stop at once for want of food in his hand.
    EXPECT_TRUE(std::get<bool>((*s.args)[2]));
    // A position instead of a name means a tie to a post, which nobody can be followed by; the
    // score then rests on a nearby player's food again, and the flag is false.
    state_of(cow).lassod_to = vec3{0, 1, 0};
    EXPECT_EQ(pack().basic_follow.get_score(cow).value, 0);
    hold("farming:wheat");
    s = pack().basic_follow.get_score(cow);
    EXPECT_EQ(s.value, 0.4);
    EXPECT_FALSE(std::get<bool>((*s.args)[2]));
}

TEST_F(utilities, a_flee_ends_beyond_the_tracking_range_and_forgets_the_puncher) {
    start_with_animal();
    mob& cow = add("test:animal", {3, 0.5, 0});
    // Makes the player the remembered puncher, from which the flee score of 0.6 comes.
    pack().punch(cow, me(), {.dir = {1, 0, 0}});
    EXPECT_EQ(pack().basic_flee.get_score(cow).value, 0.6);
    begin(cow, "wildmoot:flee_from_target", {object_ref(me())});
    steps(3);
    EXPECT_EQ(cow.get_utility(), "wildmoot:flee_from_target");
    me().set_pos({40, 0.5, 0});
    steps(2);
    EXPECT_NE(cow.get_utility(), "wildmoot:flee_from_target");
    EXPECT_FALSE(state_of(cow).puncher.valid());
}

TEST_F(utilities, a_dying_animal_falls_over_and_is_gone_with_its_drops_after_1_5_s) {
    types["test:animal"] = animal_def();
    types["test:animal"].drops = {{.name = "default:dirt", .min = 1, .max = 1}};
    start();
    mob& cow = add("test:animal");
    // Copied out because the animal is destroyed during the test; the reference cow must not be
    // used after that, while the handle can still say it is no longer valid.
    const object_ref self = cow.self;
    begin(cow, "wildmoot:die");
    // The 1.5 seconds are 30 steps: after 25 the body is still there, after 35 it is gone.
    steps(25);
    EXPECT_TRUE(self.valid());
    steps(10);
    EXPECT_FALSE(self.valid());
    bool dropped = false;
    for (const object_ref& o : api().objects.all_entities())
        if (auto it = o.item()) dropped = dropped || it->name == "default:dirt";
    EXPECT_TRUE(dropped);
}

TEST_F(utilities, running_to_a_place_keeps_on_for_the_whole_time_out) {
    start_with_animal();
    mob& cow = add("test:animal", {3, 0.5, 0});
    // The goal is 0.2 nodes away and reached almost at once, yet the run lasts its full 3 seconds,
    // or 60 steps: still on after 40, over after 65.
    begin(cow, "wildmoot:run_to_pos", {beastcore::found(vec3{3.2, 0.5, 0}), 3.0});
    steps(40);
    EXPECT_EQ(cow.get_utility(), "wildmoot:run_to_pos");
    steps(25);
    EXPECT_NE(cow.get_utility(), "wildmoot:run_to_pos");
}

TEST_F(utilities, a_rider_looking_the_horses_way_tames_it_and_keeps_his_size_through_restarts) {
    types["test:animal"] = animal_def();
    // A rider is scaled along with what he sits on, so on a horse of size 2 he is set to 1 / 2 =
    // 0.5 to look unchanged. Halving again on the second start would give 0.25.
    types["test:animal"].properties.visual_size = {2, 2, 2};
    start();
    mob& horse = add("test:animal", {3, 0.5, 0});
    steps(2);
    pack().mount(horse, me(), mount_params{.pos = {0, 0.6, 0.5}, .rot = {-75, 180, 0}});
    begin(horse, "wildmoot:tame_horse");
    begin(horse, "wildmoot:tame_horse");  // started again: the rider does not shrink again
    EXPECT_EQ(me().properties().visual_size.x, 0.5);
    for (int i = 0; i < 20 * 8 && state_of(horse).owner.empty(); ++i) {
        // The horse may turn in any step, so the look is matched to it before each one. The loop
        // allows eight seconds and ends as soon as there is an owner.
        me().set_look_horizontal(horse.self.yaw());
        steps(1);
    }
    EXPECT_EQ(state_of(horse).owner, "singleplayer");
    // Taming also ends the ride: the rider is let off and gets back the size he had before
    // mounting.
    EXPECT_FALSE(me().attached_to().valid());
    EXPECT_EQ(me().properties().visual_size, (vec3{1, 1, 1}));
}

}  // namespace
}  // namespace wh::wildmoot::test
