// The bat, the song bird, the owl and the tropical fish: roosts and nests, the scores that send
// them off or home, guano, songs, and a fish out of water.

#include "animals_fixture.h"

namespace wh::wildmoot::test {
namespace {

// Tests flying and swimming animals in two ways: by asking for one behaviour's score directly, and
// by stepping the world until a home, a node, a sound or lost health shows the effect. SetUp()
// leaves a guano node in extra before any test calls start(), so that it is registered with the
// rest. Several tests write the pack's day flag or a mob's state by hand, then score at once, with
// no step in between that could change it.
class fliers_swimmers : public animals_fixture {
protected:
    // extra is assigned after the base SetUp() has run, so nothing the base does there can replace
    // it.
    void SetUp() override {
        animals_fixture::SetUp();
        // The pack's guano, as its items would register it, so that a colony has something to drop.
        extra = [](beastcore::library& l) {
            // Registered with a leading colon, yet the node is looked up below as plain
            // wildmoot:guano.
            l.p.registry.register_node(":wildmoot:guano", {.description = "Guano",
                                                           .drawtype = drawtype::nodebox,
                                                           .tiles = {"default_dirt.png"},
                                                           .walkable = false,
                                                           .buildable_to = true});
        };
    }
    void fill(node_pos a, node_pos b, std::string_view node) { wall(a, b, node); }
    // Both corners are included, and a must not exceed b on any axis, or the result is 0. From
    // {-2, 1, -2} to {8, 1, 2} it visits 11 * 1 * 5 = 55 nodes.
    int count(std::string_view node, node_pos a, node_pos b) {
        int n = 0;
        for (int x = a.x; x <= b.x; ++x)
            for (int y = a.y; y <= b.y; ++y)
                for (int z = a.z; z <= b.z; ++z) n += node_at({x, y, z}) == node;
        return n;
    }
};

TEST_F(fliers_swimmers, a_bat_roosts_under_the_nearest_ceiling_and_a_player_near_sends_it_off_unless_he_sneaks) {
    start();
    // Two ceilings stand over the bat, at heights 6 and 12. The home must be at 5, just under the
    // lower one.
    wall({2, 6, -1}, {4, 6, 1});
    wall({3, 12, 0}, {3, 12, 0});
    mob& bat = animal("wildmoot:bat", {3, 4, 0});
    ASSERT_TRUE(state_of(bat).home_position);
    EXPECT_EQ(round_node(*state_of(bat).home_position), (node_pos{3, 5, 0}));
    me().set_pos({3, 2, 0});
    steps(1);
    // Measured after the step, since the bat may have moved. The score rises as the player comes
    // closer: at 2 nodes it would be (8 - 2) / 8 = 0.75.
    const double d = distance(*bat.self.pos(), *me().pos());
    EXPECT_NEAR(score_of(bat, "wildmoot:aerial_wander").value, (8 - d) / 8, 1e-9);
    controls({.sneak = true});
    EXPECT_EQ(score_of(bat, "wildmoot:aerial_wander").value, 0.1);
    pack().is_day = true;
    EXPECT_EQ(score_of(bat, "wildmoot:fly_to_roost").value, 0.6);
    pack().is_day = false;
    EXPECT_EQ(score_of(bat, "wildmoot:fly_to_roost").value, 0);
}

TEST_F(fliers_swimmers, a_clinging_colony_drops_guano_into_air_but_never_over_a_torch) {
    start();
    // The round without torches shows that these bats do drop guano, so the zero in the torch
    // round means something.
    for (const bool torch : {true, false}) {
        wall({-2, 4, -2}, {8, 4, 2});
        if (torch)
            for (int x = -2; x <= 8; ++x)
                for (int z = -2; z <= 2; ++z)
                    api().map.set_node({x, 1, z}, {.id = api().registry.id("default:torch"), .param2 = 1});
        for (double x : {3.0, 3.4}) animal("wildmoot:bat", {x, 3, 0});
        // Far outside the 8 nodes within which a player raises the bats' wish to fly off.
        me().set_pos({40, 0.5, 0});
        // By day, when bats hang under their roosts.
        for (int i = 0; i < 20 * 400 && count("wildmoot:guano", {-2, 1, -2}, {8, 1, 2}) == 0; ++i) {
            // Noon is set again every 1200 steps, or 60 seconds, the first step included. The
            // torch round runs through all 8000 steps, as its count stays 0.
            if (i % (20 * 60) == 0) api().clock.set_time_of_day(0.5);
            steps(1);
        }
        if (torch) {
            EXPECT_EQ(count("wildmoot:guano", {-2, 1, -2}, {8, 1, 2}), 0);
            EXPECT_EQ(count("default:torch", {-2, 1, -2}, {8, 1, 2}), 11 * 5);
        } else {
            EXPECT_GT(count("wildmoot:guano", {-2, 1, -2}, {8, 1, 2}), 0);
        }
        // Clears bats and torches so that the second round starts from an empty layer.
        for (const object_ref& o : api().objects.all_entities()) o.remove();
        fill({-2, 1, -2}, {8, 1, 2}, "air");
    }
}

TEST_F(fliers_swimmers, a_bird_whose_nest_went_takes_one_in_the_same_column_only) {
    start();
    pack().is_day = true;
    mob& bird = animal("wildmoot:bird", {3, 0.5, 0});
    // No nest stands at this height, so the bird has to look for another.
    state_of(bird).home_position = vec3{3, 8, 0};
    // The look decides the song: this number goes with the eastern blue sound, and the cardinal's
    // must not be heard.
    bird.texture_no = 2;
    // A nest in another column, which must be passed over; the next one shares x and z with the
    // old home.
    api().map.set_node({6, 1, 0}, "wildmoot:nest_song_bird");
    api().map.set_node({3, 1, 0}, "wildmoot:nest_song_bird");
    heard();
    steps(20 * 40);
    EXPECT_EQ(*state_of(bird).home_position, (vec3{3, 1, 0}));
    const auto sounds = heard().sounds;
    EXPECT_TRUE(std::count(sounds.begin(), sounds.end(), "wildmoot_eastern_blue") > 0);
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "wildmoot_cardinal"), 0);
}

TEST_F(fliers_swimmers, an_owl_roosts_on_top_of_leaves_and_leaves_dropped_rat_alone_for_sixty_rounds) {
    start();
    wall({3, 1, 0}, {3, 3, 0}, "default:leaves");
    mob& owl = animal("wildmoot:owl", {6, 2, 0});
    ASSERT_TRUE(state_of(owl).home_position);
    EXPECT_EQ(round_node(*state_of(owl).home_position), (node_pos{3, 4, 0}));
    const auto& at_home = keys_of(owl).is_home;
    // The reach is wider upwards than sideways: 0.6 above the home still counts, 0.6 to the side
    // does not.
    EXPECT_TRUE(at_home({3.2, 4.6, 0}, {3, 4, 0}));
    EXPECT_FALSE(at_home({3.6, 4, 0}, {3, 4, 0}));
    EXPECT_TRUE(at_home({3, 3.2, 0}, {3, 3, 0}));  // a home in the leaves themselves
    api().objects.add_item({7, 0.5, 0}, item_stack("wildmoot:rat_raw"));
    EXPECT_EQ(score_of(owl, "wildmoot:fly_to_food").value, 0.7);
    state_of(owl).eat_cooldown = 60;
    // Each scoring takes one off the cooldown, so 60 calls give 0 and the next gives 0.7 again.
    for (int i = 0; i < 60; ++i) EXPECT_EQ(score_of(owl, "wildmoot:fly_to_food").value, 0);
    EXPECT_EQ(score_of(owl, "wildmoot:fly_to_food").value, 0.7);
}

TEST_F(fliers_swimmers, a_fish_on_land_loses_a_point_a_scoring_and_old_names_become_tropical_fish) {
    start();
    mob& fish = animal("wildmoot:tropical_fish");
    // A handle of its own, because the mob behind the reference is gone by the time validity is
    // checked.
    const object_ref self = fish.self;
    steps(20 * 2 + 10);
    EXPECT_LE(*fish.hp, 3);
    steps(20 * 6);
    EXPECT_FALSE(self.valid());
    for (std::string_view old : {"wildmoot:clownfish", "wildmoot:blue_tang", "wildmoot:angelfish"}) {
        // The call hands back no object for an old name, so the new fish has to be found among all
        // entities. It is removed there, so that it cannot count for the next name.
        EXPECT_FALSE(api().objects.add_entity({3, 0.5, 3}, old));
        bool turned = false;
        for (const object_ref& o : api().objects.all_entities())
            if (mob* m = beastcore::as_mob(o); m && m->name == "wildmoot:tropical_fish") turned = true, o.remove();
        EXPECT_TRUE(turned) << old;
        steps(1);
    }
    mob& angel = animal("wildmoot:tropical_fish", {3, 0.5, 0});
    // Set before the reload, which must pick the mesh from the kept number.
    angel.texture_no = 3;
    EXPECT_EQ(reload(angel, {3, 0.5, 0}).self.properties().mesh, "wildmoot_angelfish.b3d");
}

}  // namespace
}  // namespace wh::wildmoot::test
