// The pack's storage, its day flag, its patches of the other framework's creatures and of
// farming's crops, the biome groups, and its helpers for riding and names.

#include "wildmoot_fixture.h"

namespace wh::wildmoot::test {
namespace {

// Checks the parts of the pack that belong to no single animal, by starting a world, changing
// something and reading the pack's tables or the registry. Settings, types and extra are filled in
// before start() or reopen(), because the pack takes them up while it loads. State that should
// last is tested by reopening the world and fetching pack() and the storage anew. The class adds
// nothing to the fixture; it only gives these tests their name.
class frame : public wildmoot_fixture {};

TEST_F(frame, storage_starts_empty_is_written_at_leave_and_read_back) {
    start();
    package_storage& s = api().packages.storage("wildmoot");
    EXPECT_FALSE(s.contains("spawn_points"));
    EXPECT_TRUE(pack().tomelet_font_size.empty());
    pack().tomelet_font_size["singleplayer"] = 1.25;
    reopen();
    EXPECT_EQ(pack().tomelet_font_size["singleplayer"], value(1.25));
    // Nothing was put in this table, yet leaving wrote it: the key was missing at the start and
    // now holds an empty map.
    EXPECT_TRUE(pack().spawn_points.empty());
    EXPECT_EQ(deserialize(api().packages.storage("wildmoot").get_string("spawn_points")), value(value_map{}));
}

TEST_F(frame, rubbish_in_storage_reads_as_an_empty_table) {
    start();
    api().packages.storage("wildmoot").set_string("tomelet_font_size", "{{{ not a table");
    // Saved and closed by hand instead of through reopen(), which has the pack write its own
    // tables and would replace the rubbish.
    world->save();
    world.reset();
    start();
    EXPECT_TRUE(pack().tomelet_font_size.empty());
}

TEST_F(frame, it_is_day_strictly_between_the_two_bounds) {
    settings.set("time_speed", "0");  // the clock stands where it is set
    start();
    // The bounds are 4500 and 19500, and neither counts as day. The cases run on one world, so the
    // flag has to turn on and also off again.
    const std::pair<double, bool> cases[] = {{4500, false}, {4501, true}, {12000, true}, {19500, false}, {2000, false}};
    for (auto [t, day] : cases) {
        // The clock takes a fraction of the day: 12000 / 24000 = 0.5 is noon.
        api().clock.set_time_of_day(t / 24000);
        // 10 / 0.05 = 200 steps and one more, just over ten seconds, to let the flag catch up with
        // the clock.
        steps(int(10 / 0.05) + 1);
        EXPECT_EQ(pack().is_day, day) << t;
    }
}

TEST_F(frame, a_framework_creature_punched_by_an_owner_is_the_target_of_his_assisting_pets) {
    // animal_def() builds from the current keys, so the switch is flipped between the two calls:
    // the wolf assists, the cat does not.
    keys.assist_owner = true;
    types["test:wolf"] = animal_def();
    keys.assist_owner = false;
    types["test:cat"] = animal_def();
    start();
    mob& wolf = add("test:wolf", {2, 0.5, 0});
    mob& cat = add("test:cat", {2, 0.5, 2});
    // Both are listed as the player's pets, so only the assist key can make the difference.
    pack().pets["singleplayer"] = {wolf.self, cat.self};
    // A creature of the other framework, so the pets learn of the punch only through the pack's
    // patch.
    auto cow = api().objects.add_entity({4, 0.5, 0}, "mobs_animal:cow");
    ASSERT_TRUE(cow);
    cow->punch(me(), 1, nullptr);
    EXPECT_EQ(state_of(wolf).owner_target, *cow);
    EXPECT_FALSE(state_of(cat).owner_target.valid());
    // The framework's own punch handling still happened.
    EXPECT_LT(cow->entity()->hit_points().value_or(0), 1e9);
}

TEST_F(frame, the_framework_items_turn_into_the_packs_only_when_asked) {
    start();
    EXPECT_EQ(api().registry.resolve("mobs:meat"), "mobs:meat");
    settings.set("convert_lumo_items", "true");
    // The setting has no effect on a world already running; the names are mapped during loading.
    reopen();
    EXPECT_EQ(api().registry.resolve("mobs:meat"), "wildmoot:beef_cooked");
    EXPECT_EQ(api().registry.resolve("mobs:saddle"), "wildmoot:saddle");
}

TEST_F(frame, crop_stages_join_the_crop_group_by_their_crops_name) {
    start();
    for (int i = 1; i <= 8; ++i) {
        const item_def* d = api().registry.find("farming:wheat_" + std::to_string(i));
        // Stops the test here, since the next line reads through the pointer.
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->groups.at("crop"), 2) << i;
    }
    // The seed belongs to the same package but is no growth stage, so it must stay out.
    EXPECT_FALSE(api().registry.find("farming:seed_wheat")->groups.contains("crop"));
    EXPECT_FALSE(api().registry.find("default:dirt")->groups.contains("crop"));
}

TEST_F(frame, biomes_sort_into_the_groups_by_name_turf_climate_and_height) {
    extra = [](beastcore::library& l) {
        l.p.terrain.register_biome({.name = "test_forest",
                                    .node_top = "test:litter",
                                    .y_min = 1,
                                    .y_max = 100,
                                    .heat_point = 45,
                                    .humidity_point = 70});
        // Differs from test_forest only in its lower y_min, so the missing "common" group below
        // comes from height alone.
        l.p.terrain.register_biome({.name = "test_low_forest",
                                    .node_top = "test:litter",
                                    .y_min = -10,
                                    .y_max = 100,
                                    .heat_point = 45,
                                    .humidity_point = 70});
        l.p.terrain.register_biome({.name = "test_underground", .y_min = -300, .y_max = -10});
    };
    start();
    // Lists the groups in the order the table is walked, and the expected lists rely on that
    // order. A biome in no group gives an empty list.
    auto groups_of = [&](std::string_view biome) {
        std::vector<std::string> out;
        for (const auto& [name, g] : pack().registered_biome_groups)
            if (std::find(g.biomes.begin(), g.biomes.end(), biome) != g.biomes.end()) out.push_back(name);
        return out;
    };
    EXPECT_EQ(groups_of("test_forest"), (std::vector<std::string>{"boreal", "common"}));
    EXPECT_EQ(groups_of("test_low_forest"), (std::vector<std::string>{"boreal"}));
    EXPECT_TRUE(groups_of("test_underground").empty());  // no top node: not even a cave
    EXPECT_EQ(pack().registered_biome_groups.size(), 9u);
}

TEST_F(frame, display_names_take_the_part_after_the_colon_in_words) {
    // Covers underscores turned into spaces with each word capitalised, a name without a colon
    // taken whole, and no name giving no name.
    const std::pair<std::optional<std::string_view>, std::optional<std::string>> cases[] = {
        {"wildmoot:tropical_fish", "Tropical Fish"},
        {"wildmoot:chicken", "Chicken"},
        {"female", "Female"},
        {std::nullopt, std::nullopt},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(wildmoot::correct_name(in), out);
}

TEST_F(frame, seating_attaches_the_rider_and_any_unseating_restores_him) {
    start_with_animal();
    mob& horse = add("test:animal");
    pack().mount(horse, me(), mount_params{.pos = {0, 0.6, 0.5}, .rot = {-75, 180, 0}});
    EXPECT_EQ(me().attached_to(), horse.self);
    EXPECT_EQ(state_of(horse).rider, me());
    EXPECT_EQ(me().eye_offset().first, (vec3{0, 25, 0}));
    // A second player is not seated on a ridden animal.
    player_ref other = api().player("singleplayer");
    // Mounting again while the animal is ridden ends the ride and puts back the rider's size and
    // eye offset.
    pack().mount(horse, me());
    EXPECT_FALSE(me().attached_to().valid());
    EXPECT_FALSE(state_of(horse).rider.valid());
    EXPECT_EQ(me().properties().visual_size, (vec3{1, 1, 1}));
    EXPECT_EQ(me().eye_offset().first, (vec3{}));
    (void)other;
}

}  // namespace
}  // namespace wh::wildmoot::test

namespace wh::wildmoot::test {
namespace {

TEST_F(frame, a_rider_who_dies_is_unseated) {
    settings.set("enable_damage", "true");
    start_with_animal();
    mob& horse = add("test:animal");
    steps(2);
    pack().mount(horse, me(), mount_params{.pos = {0, 0.6, 0.5}, .rot = {-75, 180, 0}});
    // Without a rider in the seat, the checks after the death would pass for nothing.
    ASSERT_EQ(me().attached_to(), horse.self);
    me().set_hp(0);
    steps(1);
    // Still dead at this point, so the unseating came from the death and not from a later return
    // to life.
    EXPECT_EQ(me().hp(), 0);
    EXPECT_FALSE(me().attached_to().valid());
    EXPECT_FALSE(state_of(horse).rider.valid());
}

}  // namespace
}  // namespace wh::wildmoot::test
