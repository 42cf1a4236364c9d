// Gender, growth, feeding into taming and breeding, trust and names, on a test animal that
// carries the pack's keys and state.

#include "wildmoot_fixture.h"

namespace wh::wildmoot::test {
namespace {

// Adds nothing to the base fixture; it gives these tests their own suite name.
class creature_api : public wildmoot_fixture {};

TEST_F(creature_api, five_feeds_tame_and_start_breeding_and_a_sixth_series_is_refused_in_it) {
    start_with_animal();
    mob& cow = add("test:animal");
    animal_state& st = state_of(cow);
    cow.hp = 5;
    hold("farming:wheat 20");
    // feed() has three outcomes: true when the food is eaten, false when it is refused, and
    // nullopt when the animal does not follow that food. Comparing with true keeps the last two
    // apart.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(pack().feed(cow, me(), true, true), true);
    EXPECT_EQ(st.feed_no, 4);
    EXPECT_DOUBLE_EQ(*cow.hp, 20);  // four fifths of 20 healed, capped
    EXPECT_TRUE(st.owner.empty());
    EXPECT_EQ(pack().feed(cow, me(), true, true), true);
    // The fifth feed closes the series: the counter returns to zero, and the feeder becomes the
    // owner.
    EXPECT_EQ(st.feed_no, 0);
    EXPECT_EQ(st.owner, "singleplayer");
    // The owner is kept twice, in the live state and in the creature's remembered data, and both
    // have to agree.
    EXPECT_EQ(cow.recall("owner").as_string(), "singleplayer");
    EXPECT_TRUE(st.breeding);
    EXPECT_DOUBLE_EQ(st.breeding_cooldown, 60);
    EXPECT_EQ(cow.recall("despawn_after"), value(false));
    // Five of the twenty wheat are used, one for each accepted feed.
    EXPECT_EQ(me().wielded_item().count, 15);
    // In breeding mode the fifth feed is refused and keeps the item; the count stays at four.
    for (int i = 0; i < 4; ++i) pack().feed(cow, me(), true, true);
    EXPECT_EQ(pack().feed(cow, me(), true, true), false);
    EXPECT_EQ(st.feed_no, 4);
    // Four more are eaten, 15 - 4 = 11, and the refused fifth costs nothing.
    EXPECT_EQ(me().wielded_item().count, 11);
    // Breeding mode ends when the cooldown falls to 30.
    for (int i = 0; i < 30 / 0.05 + 2; ++i) steps(1);
    // The cooldown starts at 60 and falls by one a second, so 600 steps of 0.05 s bring it to 30.
    // The two extra steps absorb rounding in the repeated subtraction.
    EXPECT_FALSE(st.breeding);
    EXPECT_LE(st.breeding_cooldown, 30);
}

TEST_F(creature_api, food_it_does_not_follow_changes_nothing_and_creative_uses_nothing) {
    start_with_animal();
    mob& cow = add("test:animal");
    hold("default:dirt 3");
    // nullopt, not false: the dirt is no food to this animal, so the stack stays at three.
    EXPECT_EQ(pack().feed(cow, me(), true, true), std::nullopt);
    EXPECT_EQ(me().wielded_item().count, 3);
    api().players.set_privileges("singleplayer", {"creative", "server"});
    hold("farming:wheat 3");
    // The feed counts as eaten although a creative player keeps the wheat.
    EXPECT_EQ(pack().feed(cow, me(), false, false), true);
    EXPECT_EQ(me().wielded_item().count, 3);
}

TEST_F(creature_api, a_fifth_feed_within_the_cooldown_protects_but_starts_no_breeding) {
    start_with_animal();
    mob& cow = add("test:animal");
    // A cooldown still running is what blocks breeding here; the fifth feed resets the counter all
    // the same.
    state_of(cow).breeding_cooldown = 100;
    hold("farming:wheat 10");
    for (int i = 0; i < 5; ++i) pack().feed(cow, me(), false, true);
    EXPECT_FALSE(state_of(cow).breeding);
    EXPECT_EQ(state_of(cow).feed_no, 0);
    // The third argument is false here, where the first test passes true, and the animal stays
    // without an owner after five feeds.
    EXPECT_TRUE(state_of(cow).owner.empty());
}

TEST_F(creature_api, a_first_activation_draws_a_gender_and_texture_that_a_reload_keeps) {
    // The texture lists have to be filled in before start_with_animal(), as the animal is
    // registered from these keys.
    keys.male_textures = {{"bull.png"}};
    keys.female_textures = {{"cow_a.png"}, {"cow_b.png"}};
    start_with_animal();
    const object_id id = add("test:animal").self.id();
    mob& cow = *beastcore::as_mob(object_ref(&api().objects, id));
    const std::string gender = state_of(cow).gender;
    // The gender is drawn at random, so either is accepted. What the test pins down is that the
    // reload repeats the same draw.
    ASSERT_TRUE(gender == "male" || gender == "female");
    const auto textures = cow.self.properties().textures;
    if (gender == "male") { EXPECT_EQ(textures, std::vector<std::string>{"bull.png"}); }
    // The data is copied out before the removal, since cow must not be used after it.
    const std::string saved = cow.staticdata();
    cow.self.remove();
    mob& again = add("test:animal", {3, 0.5, 0}, saved);
    EXPECT_EQ(state_of(again).gender, gender);
    EXPECT_EQ(again.self.properties().textures, textures);
}

TEST_F(creature_api, a_child_grows_by_tenths_at_each_minute_and_switches_to_adult_looks_at_0_8) {
    keys.child_textures = {{"calf.png"}};
    start_with_animal();
    auto o = api().objects.add_entity({3, 0.5, 0}, "test:animal");
    mob& calf = *beastcore::as_mob(*o);
    // The scale is set by hand and the setup run again, so that the animal takes up its life as a
    // child at 0.7 with the calf's texture.
    state_of(calf).growth_scale = 0.7;
    pack().initialize_api(calf);
    EXPECT_EQ(calf.recall("growth_scale"), value(0.7));
    EXPECT_EQ(calf.self.properties().textures, std::vector<std::string>{"calf.png"});
    std::vector<double> seen;
    // Three growths a minute apart take about 180 s; the bound of 4000 steps, 200 s, ends the loop
    // if growth stalls.
    for (int i = 0; i < 20 * 200 && seen.size() < 3; ++i) {
        const double before = *state_of(calf).growth_scale;
        steps(1);
        // Only changes are recorded. Adding 0.1 to 0.7 in binary floating point gives slightly
        // less than 0.8, so the exact comparison below holds only if the growth step yields clean
        // tenths.
        if (*state_of(calf).growth_scale != before) seen.push_back(*state_of(calf).growth_scale);
        if (seen.size() == 1 && *state_of(calf).growth_scale == 0.8) {
            EXPECT_NE(calf.self.properties().textures, std::vector<std::string>{"calf.png"});
        }
    }
    // Exactly the tenths, compared as equal values.
    EXPECT_EQ(seen, (std::vector<double>{0.8, 0.9, 1.0}));
    // Another 61 s covers one more growth interval and shows that the scale stops at 1.0.
    steps(20 * 61);
    EXPECT_EQ(*state_of(calf).growth_scale, 1.0);
}

TEST_F(creature_api, trust_climbs_to_five_and_no_further_yet_restarts_its_cooldown) {
    start_with_animal();
    mob& cat = add("test:animal");
    // Seven calls against a limit of five, so the last ones meet the cap. The value is checked in
    // the live state and in the remembered data.
    for (int i = 0; i < 7; ++i) pack().add_trust(cat, me());
    EXPECT_EQ(state_of(cat).trust->at("singleplayer"), value(5.0));
    EXPECT_EQ(cat.recall("trust")["singleplayer"], value(5.0));
    // Clearing the cooldown first makes it visible that a call at the cap still sets it back to
    // 60.
    state_of(cat).trust_cooldown = 0;
    pack().add_trust(cat, me());
    EXPECT_EQ(*state_of(cat).trust_cooldown, 60);
}

TEST_F(creature_api, a_name_tag_with_a_name_names_the_animal_and_is_used_up) {
    start_with_animal();
    mob& cow = add("test:animal");
    hold("wildmoot:nametag 2");
    EXPECT_FALSE(pack().set_nametag(cow, me()));  // no name on the tag
    item_stack tag("wildmoot:nametag", 2);
    // The name travels in the metadata of the tag's stack, which is why the plain tag above is
    // refused.
    tag.meta.set_string("name", "Daisy");
    me().set_wielded_item(tag);
    EXPECT_TRUE(pack().set_nametag(cow, me()));
    EXPECT_EQ(cow.self.properties().nametag, "Daisy");
    EXPECT_EQ(cow.recall("nametag").as_string(), "Daisy");
    // One tag of the two is used up.
    EXPECT_EQ(me().wielded_item().count, 1);
    const std::string saved = cow.staticdata();
    cow.self.remove();
    mob& again = add("test:animal", {3, 0.5, 0}, saved);
    EXPECT_EQ(again.self.properties().nametag, "Daisy");
}

TEST_F(creature_api, a_punch_stops_the_running_utility_of_an_animal_that_flees_its_puncher) {
    keys.flee_puncher = true;
    start_with_animal();
    mob& cow = add("test:animal");
    // A new creature runs no utility until its first step: give it one.
    cow._utility_data.emplace();
    // The function returns false, meaning not finished, so the utility counts as running until the
    // punch ends it.
    cow.set_utility([](mob&) { return false; });
    cow._utility_data->utility = "test:graze";
    pack().punch(cow, me(), {.dir = {1, 0, 0}});
    EXPECT_EQ(cow.get_utility(), std::nullopt);
    EXPECT_EQ(state_of(cow).puncher, me());
}

TEST_F(creature_api, a_mate_is_the_first_near_one_of_the_other_gender_in_breeding_mode) {
    start_with_animal();
    mob& a = add("test:animal", {3, 0.5, 0});
    mob& b = add("test:animal", {4, 0.5, 0});
    mob& c = add("test:animal", {5, 0.5, 0});
    state_of(a).gender = "male";
    state_of(b).gender = "male";
    state_of(c).gender = "female";
    state_of(b).breeding = true;
    // The nearer animal is ready to breed but has the same gender, and the female is not in
    // breeding mode yet, so neither qualifies.
    EXPECT_EQ(pack().get_nearby_mate(a), std::nullopt);
    state_of(c).breeding = true;
    // The searching animal was never put into breeding mode itself, so the search looks only at
    // the state of the candidate.
    EXPECT_EQ(pack().get_nearby_mate(a), c.self);
}

}  // namespace
}  // namespace wh::wildmoot::test
