// The rat and the frog: what a rat runs from and how its raids hold their score, a frog's trust,
// its fear and its run for the water.

#include "animals_fixture.h"

namespace wh::wildmoot::test {
namespace {

class small_animals : public animals_fixture {};

TEST_F(small_animals, a_rat_runs_from_a_cat_before_a_player_and_only_within_twelve_nodes) {
    start();
    mob& rat = animal("wildmoot:rat", {3, 0.5, 0});
    me().set_pos({30, 0.5, 0});
    steps(1);
    EXPECT_EQ(score_of(rat, "wildmoot:flee_from_target").value, 0);
    me().set_pos({10, 0.5, 0});
    steps(1);
    auto s = score_of(rat, "wildmoot:flee_from_target");
    EXPECT_EQ(s.value, 0.6);
    EXPECT_EQ(std::get<object_ref>((*s.args)[1]), me());
    mob& cat = animal("wildmoot:cat", {-3, 0.5, 0});
    s = score_of(rat, "wildmoot:flee_from_target");
    EXPECT_EQ(std::get<object_ref>((*s.args)[1]), cat.self);
    // Food in hand is nothing to a rat: a click only names it.
    hold("farming:wheat");
    click(rat);
    EXPECT_EQ(me().wielded_item().count, 1);
}

TEST_F(small_animals, a_running_raid_holds_its_score_so_a_crop_draw_never_breaks_off_a_theft) {
    start();
    mob& rat = animal("wildmoot:rat");
    me().set_pos({40, 0.5, 0});
    begin(rat, "wildmoot:steal_from_chest");
    int crop_wins = 0;
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(score_of(rat, "wildmoot:steal_from_chest").value, 0.2);
        // The later entry wins a tie: eating crops never outscores the running theft.
        crop_wins += score_of(rat, "wildmoot:eat_crop").value > 0.2;
    }
    EXPECT_EQ(crop_wins, 0);
}

TEST_F(small_animals, a_frog_trusts_its_feeder_up_to_five_and_a_punch_resets_it) {
    start();
    mob& frog = animal("wildmoot:frog");
    hold("butterflies:butterfly_red 7");
    for (int i = 0; i < 6; ++i) click(frog);
    EXPECT_EQ(state_of(frog).trust->at("singleplayer"), value(5));
    EXPECT_TRUE(state_of(frog).owner.empty());  // never tamed
    frog.self.punch(me(), 1, nullptr);
    EXPECT_EQ(frog.recall("trust").map().at("singleplayer"), value(0));
    EXPECT_FALSE(state_of(frog).puncher.valid());
}

TEST_F(small_animals, a_frog_fears_the_near_and_untrusted_and_near_water_runs_into_it) {
    start();
    mob& frog = animal("wildmoot:frog", {3, 0.5, 0});
    me().set_pos({3, 0.5, 3});
    steps(1);
    const double d = distance(*frog.self.pos(), *me().pos());
    EXPECT_NEAR(score_of(frog, "wildmoot:flee_from_target").value, (10 - d) * 0.1, 1e-9);
    EXPECT_EQ(score_of(frog, "wildmoot:run_to_pos").value, 0);  // no water near
    state_of(frog).trust = value_map{{"singleplayer", value(5)}};
    EXPECT_NEAR(score_of(frog, "wildmoot:flee_from_target").value, (10 - d - 5) * 0.1, 1e-9);
    state_of(frog).trust = value_map{};
    api().map.set_node(round_node(*frog.self.pos()) + node_pos{1, -1, 0}, "default:water_source");
    const auto flee = score_of(frog, "wildmoot:flee_from_target");
    const auto run = score_of(frog, "wildmoot:run_to_pos");
    EXPECT_EQ(run.value, flee.value);  // equal: the later entry, the run for the water, wins
    EXPECT_GT(run.value, 0);
    // In the water it neither flees nor runs.
    frog.in_liquid = "default:water_source";
    EXPECT_EQ(score_of(frog, "wildmoot:flee_from_target").value, 0);
    EXPECT_EQ(score_of(frog, "wildmoot:run_to_pos").value, 0);
}

}  // namespace
}  // namespace wh::wildmoot::test
