// The cat, the fox and the wolf: trust, orders, grudges, whom they hunt and flee, and their
// owners' lists of pets.

#include "animals_fixture.h"

namespace wh::wildmoot::test {
namespace {

// Puts the pack's own cats, foxes and wolves through clicks, punches and steps, and asks their
// utilities for scores without running them. What a pet knows sits in two places, the live state
// that state_of() gives and the memory read with recall(), and several tests check that a change
// reached both. Trust is kept per player name, and orders, grudges and prey all turn on who the
// owner is. The tests often set state directly instead of waiting for it to build up.
class pets : public animals_fixture {
protected:
    // The owner goes into the live state and into memory, because only what is remembered can come
    // back through a reload. Trust is set in the live state alone.
    mob& owned(std::string_view type, double trust = 0) {
        mob& m = animal(type);
        state_of(m).owner = "singleplayer";
        m.memorize("owner", "singleplayer");
        state_of(m).trust = value_map{{"singleplayer", value(trust)}};
        return m;
    }
    double trust(mob& m) { return state_of(m).trust->at("singleplayer").as_number(-99); }
    // Reading heard() also empties it, so this drops the sounds gathered up to now; read both from
    // one heard() where both matter.
    std::vector<std::string> chat() { return heard().chat; }
};

TEST_F(pets, a_cat_fed_gains_trust_once_a_minute_and_a_punch_takes_it_from_nothing_to_nought) {
    start();
    mob& cat = animal("wildmoot:cat");
    hold("wildmoot:poultry_raw 5");
    click(cat);
    click(cat);
    EXPECT_EQ(trust(cat), 1);  // the second feed came within the minute
    // Stands in for a minute of steps: with the cooldown at 0 the next feed counts again.
    state_of(cat).trust_cooldown = 0;
    click(cat);
    EXPECT_EQ(trust(cat), 2);
    player_ref other = *world->join("other");
    cat.self.punch(other, 1, nullptr);
    EXPECT_EQ(state_of(cat).trust->at("other"), value(0));  // no entry yet: 0, not -1
    EXPECT_EQ(cat.get_utility(), "wildmoot:flee_from_target");
    EXPECT_EQ(cat.get_utility_score(), 1);
    cat.self.punch(other, 1, nullptr);
    EXPECT_EQ(state_of(cat).trust->at("other"), value(-1));
    // The memory must follow the live state, or the grudge would be lost when the cat is unloaded.
    EXPECT_EQ(cat.recall("trust").map().at("other"), value(-1));
}

TEST_F(pets, a_cat_trusting_its_owner_five_only_purrs_and_at_six_takes_orders) {
    start();
    mob& cat = owned("wildmoot:cat", 5);
    // Empties what has been heard so far, so the first count below holds only what the click
    // caused.
    heard();
    // Sneaking is what turns a click into an order.
    controls({.sneak = true});
    click(cat);
    EXPECT_EQ(state_of(cat).order, "wander");
    auto h = heard();
    EXPECT_EQ(std::count(h.sounds.begin(), h.sounds.end(), "wildmoot_cat_purr"), 1);
    click(cat);  // within the three seconds: silent
    h = heard();
    EXPECT_EQ(std::count(h.sounds.begin(), h.sounds.end(), "wildmoot_cat_purr"), 0);
    state_of(cat).trust->insert_or_assign("singleplayer", value(6));
    // Four seconds, longer than the three in which a further click stays silent.
    steps(20 * 4);
    click(cat);
    EXPECT_EQ(state_of(cat).order, "follow");
    EXPECT_EQ(cat.recall("order").as_string(), "follow");
    EXPECT_EQ(cat.get_utility(), "wildmoot:follow_player");
    EXPECT_EQ(chat(), std::vector<std::string>{"Cat is following"});
    // A cat that distrusts a player purrs at him in silence.
    state_of(cat).trust->insert_or_assign("singleplayer", value(-2));
    // The wait rules out the three-second pause, so only the distrust can explain the missing
    // purr.
    steps(20 * 4);
    controls({.sneak = true});
    click(cat);
    // Only the purr is silenced: a cat may still mew idly of its own accord meanwhile.
    h = heard();
    EXPECT_EQ(std::count(h.sounds.begin(), h.sounds.end(), "wildmoot_cat_purr"), 0);
}

TEST_F(pets, a_wolf_answers_its_owner_at_once_and_cycles_its_orders) {
    start();
    mob& wolf = owned("wildmoot:wolf");
    heard();
    controls({.sneak = true});
    // The cycle starts from "wander", so three clicks lead through the other two orders and back.
    // Trust is 0 throughout and no step passes between clicks: unlike the cat, the wolf asks for
    // neither trust nor a pause.
    for (std::string_view order : {"follow", "sit", "wander"}) {
        click(wolf);
        EXPECT_EQ(state_of(wolf).order, order);
    }
    EXPECT_EQ(chat(), (std::vector<std::string>{"Wolf is following", "Wolf is sitting", "Wolf is wandering"}));
}

TEST_F(pets, a_wolf_keeps_fifteen_grudges_spares_its_owner_and_will_not_be_tamed_by_an_enemy) {
    start();
    mob& wolf = owned("wildmoot:wolf");
    wolf.self.punch(me(), 1, nullptr);
    EXPECT_TRUE(wolf.recall("enemies").is_nil());
    EXPECT_FALSE(state_of(wolf).target.valid());
    // One more enemy than the list holds: the sixteenth pushes out p1, which leaves p2 to p16. The
    // health is put back after each punch so that the wolf outlives them all.
    for (int i = 1; i <= 16; ++i) {
        player_ref p = *world->join("p" + std::to_string(i));
        wolf.self.punch(p, 1, nullptr);
        wolf.hp = 25;
    }
    value_list enemies = wolf.recall("enemies").list();
    ASSERT_EQ(enemies.size(), 15u);
    EXPECT_EQ(enemies.front().as_string(), "p2");
    EXPECT_EQ(state_of(wolf).target, api().player("p16"));
    // An enemy punching again: the oldest goes, and he stands twice.
    wolf.self.punch(api().player("p5"), 1, nullptr);
    enemies = wolf.recall("enemies").list();
    EXPECT_EQ(enemies.size(), 15u);
    EXPECT_EQ(enemies.front().as_string(), "p3");
    EXPECT_EQ(enemies.back().as_string(), "p5");
    // An enemy's meat heals but tames nothing.
    state_of(wolf).owner.clear();
    player_ref enemy = api().player("p6");
    enemy.set_wielded_item(item_stack("wildmoot:beef_raw", 5));
    wolf.hp = 10;
    for (int i = 0; i < 5; ++i) wolf.self.right_click(enemy);
    EXPECT_GT(*wolf.hp, 10);
    EXPECT_TRUE(state_of(wolf).owner.empty());
    EXPECT_FALSE(state_of(wolf).breeding);
}

TEST_F(pets, a_wolf_hunts_sheep_but_not_its_owners_and_nothing_when_told_to_sit) {
    start();
    mob& wolf = owned("wildmoot:wolf");
    mob& sheep = animal("wildmoot:sheep", {6, 0.5, 0});
    EXPECT_EQ(score_of(wolf, "wildmoot:attack_target").value, 0.4);
    state_of(sheep).owner = "singleplayer";
    EXPECT_EQ(score_of(wolf, "wildmoot:attack_target").value, 0);
    // Only a shared owner protects the sheep; one that belongs to another player is prey like a
    // wild one.
    state_of(sheep).owner = "someone else";
    EXPECT_EQ(score_of(wolf, "wildmoot:attack_target").value, 0.4);
    state_of(wolf).order = "sit";
    EXPECT_EQ(score_of(wolf, "wildmoot:attack_target").value, 0);
}

TEST_F(pets, pets_join_their_online_owners_list_and_leave_it_when_put_away) {
    start();
    mob& wolf = owned("wildmoot:wolf");
    mob& again = reload(wolf, {4, 0.5, 0});
    const auto& list = pack().pets.at("singleplayer");
    // One entry, not two: the wolf from before the reload must have left the list when the new one
    // joined.
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list.front(), again.self);
    again.self.remove();
    steps(1);
    EXPECT_TRUE(pack().pets.at("singleplayer").empty());
}

TEST_F(pets, a_fox_flees_a_player_who_does_not_sneak_before_it_hunts) {
    start();
    mob& fox = animal("wildmoot:fox", {4, 0.5, 0});
    animal("wildmoot:chicken", {6, 0.5, 0});
    me().set_pos({0, 0.5, 0});
    steps(1);
    // Measured after the step, since the fox may have moved. At 4 nodes the score is (24 - 4) / 24
    // * 0.5, about 0.417, just above the hunt's 0.4; from 4.8 nodes on the hunt would no longer
    // lose.
    const double d = distance(*fox.self.pos(), *me().pos());
    EXPECT_NEAR(score_of(fox, "wildmoot:flee_from_target").value, (24 - d) / 24 * 0.5, 1e-9);
    EXPECT_GT(score_of(fox, "wildmoot:flee_from_target").value, 0.4);
    EXPECT_EQ(score_of(fox, "wildmoot:attack_target").value, 0.4);
    controls({.sneak = true});
    EXPECT_EQ(score_of(fox, "wildmoot:flee_from_target").value, 0);
    EXPECT_FALSE(state_of(fox).puncher.valid());
}

}  // namespace
}  // namespace wh::wildmoot::test
