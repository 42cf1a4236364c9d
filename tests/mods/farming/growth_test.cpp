#include <gtest/gtest.h>

#include "mods/farming/crop_growth.h"
#include "mods/farming/farming_fixture.h"

namespace wh::mods::test {
namespace {

TEST(DayOrNightTime, CountsTheDayAndTheNightShareOfThePast) {
    struct row {
        double now, dt;
        double day, night;
    };
    constexpr double cycle = 1200;
    for (auto [now, dt, day, night] : {row{0.5, 1200, 600, 600}, row{0.3, 120, 60, 60}, row{0.5, 12000, 6000, 6000},
                                       row{0.5, 300, 300, 0}, row{0.1, 60, 0, 60}, row{0.8, 600, 540, 60}}) {
        EXPECT_NEAR(day_or_night_time(dt, true, now, cycle), day, 1e-6) << now << " " << dt;
        EXPECT_NEAR(day_or_night_time(dt, false, now, cycle), night, 1e-6) << now << " " << dt;
    }
    // With the time of day standing still, the whole time counts for the half it is in.
    EXPECT_EQ(day_or_night_time(500, true, 0.5, 0), 500);
    EXPECT_EQ(day_or_night_time(500, false, 0.5, 0), 0);
}

TEST(StageNames, SplitIntoPlantAndNumber) {
    struct row {
        const char* name;
        const char* plant;
        int stage;
    };
    for (auto [name, plant, stage] :
         {row{"farming:wheat_3", "farming:wheat", 3}, row{"farming:seed_wheat", "farming:seed_wheat", 0},
          row{"farming:chili_8", "farming:chili", 8}, row{"farming:wheat_", "farming:wheat_", 0}, row{"_4", "_4", 0},
          row{"farming:x_-1", "farming:x_-1", 0}}) {
        EXPECT_EQ(split_stage_name(name).plant, plant) << name;
        EXPECT_EQ(split_stage_name(name).stage, stage) << name;
    }
}

TEST(GrowthDraws, PoissonStaysWithinItsCap) {
    struct fixed : random_source {
        std::uint64_t n = 12345;
        std::uint64_t next_u64() override { return n = n * 6364136223846793005ULL + 1442695040888963407ULL; }
    } random;
    double sum = 0;
    for (int i = 0; i < 4000; ++i) {
        const int k = poisson_draw(random, 5, 7);
        ASSERT_GE(k, 0);
        ASSERT_LE(k, 7);
        sum += k;
    }
    EXPECT_NEAR(sum / 4000, 4.87, 0.15);  // the mean of a Poisson of 5 capped at 7
    EXPECT_EQ(poisson_draw(random, 1e6, 7), 7);
    EXPECT_EQ(poisson_draw(random, 0, 7), 0);
}

// Stages of 20 s on average, so that a test sees a crop through in minutes of game time.
class Growth : public farming_world {
protected:
    void before_start() override { settings.set("farming_stage_length", "20"); }
    // A tilled, wet spot two nodes from water.
    node_pos wet_spot(int x, int z) {
        set({x - 2, 0, z}, "default:water_source");
        set({x, 0, z}, "farming:soil_wet");
        return {x, 1, z};
    }
    bool has_timer(node_pos p) { return map().timer(p).is_started(); }
};

TEST_F(Growth, ASeedBecomesItsFirstStageAtTheTimerStartActionAndTheStageStartsItsTimer) {
    const node_pos p = wet_spot(10, 10);
    set(p, "farmtest:seed_rye");
    EXPECT_FALSE(has_timer(p));
    run(301);
    EXPECT_NE(at(p), "farmtest:seed_rye");
    EXPECT_TRUE(farming().plant_stages().contains(at(p)));
    // The one-stage crop's seed turns straight into its ripe stage, which has no timer.
    const node_pos q = wet_spot(14, 10);
    set(q, "farmtest:seed_onestep");
    run(301);
    EXPECT_EQ(at(q), "farmtest:onestep_1");
    EXPECT_FALSE(has_timer(q));
}

TEST_F(Growth, ACropGrowsOnWetSoilToItsRipeStageAndItsTimerEnds) {
    const node_pos wet = wet_spot(10, 10);
    set(wet, "farmtest:rye_1");
    ASSERT_TRUE(has_timer(wet));
    const double length = map().timer(wet).timeout();
    EXPECT_GE(length, 10);
    EXPECT_LE(length, 60);
    // Dry tilled soil never lets it grow: the timer goes on trying.
    set({14, 0, 10}, "farming:soil");
    set({14, 1, 10}, "farmtest:rye_1");
    while (at(wet) == "farmtest:rye_1") run(1);
    EXPECT_NE(at(wet), "farmtest:rye_8");
    EXPECT_EQ(map().timer(wet).timeout(), length);  // growth keeps the length drawn at planting
    run(1200);
    EXPECT_EQ(at(wet), "farmtest:rye_8");
    EXPECT_FALSE(has_timer(wet));
    EXPECT_EQ(at({14, 1, 10}), "farmtest:rye_1");
    EXPECT_TRUE(has_timer({14, 1, 10}));
}

TEST_F(Growth, ACropInTheDarkDoesNotGrowAndDiggingItEndsItsTimer) {
    const node_pos p = wet_spot(10, 10);
    for (int dx = -6; dx <= 6; ++dx)
        for (int dz = -6; dz <= 6; ++dz) set({10 + dx, 3, 10 + dz}, "default:stone");
    set(p, "farmtest:rye_1");
    ASSERT_LT(map().light(p, 0.5).value_or(0), 12);
    run(600);
    EXPECT_EQ(at(p), "farmtest:rye_1");
    EXPECT_TRUE(has_timer(p));
    set(p, "air");
    EXPECT_FALSE(has_timer(p));
}

TEST_F(Growth, ACropAwayFromEveryPlayerCatchesUpInOneFiringWhenItsLandComesBack) {
    const node_pos p = wet_spot(10, 10);
    set(p, "farmtest:rye_1");
    me().set_pos({1200, 0.5, 0});
    run(60);
    ASSERT_NE(map().state_of_block(p), block_state::loaded);
    run(1200);  // sixty average stages, half of them by day
    me().set_pos({0, 0.5, 0});
    world->step();
    world->step();
    EXPECT_EQ(at(p), "farmtest:rye_8");
    EXPECT_FALSE(has_timer(p));
}

TEST_F(Growth, RegisterPlantDefinesTheWholeCrop) {
    const registry& r = world->api().registry;
    farmtest_package& t = farmtest();
    ASSERT_TRUE(t.rye_names);
    EXPECT_EQ(t.rye_names->seed, "farmtest:seed_rye");
    EXPECT_EQ(t.rye_names->harvest, "farmtest:rye");
    EXPECT_FALSE(t.nothing);
    EXPECT_FALSE(r.is_registered("farmtest:seed_none"));
    // The defaults are filled into the caller's definition.
    EXPECT_EQ(t.rye.minlight, 12);
    EXPECT_EQ(t.rye.groups, (group_map{{"flammable", 2}}));

    EXPECT_EQ(r.find("farmtest:rye")->description, "Rye");
    EXPECT_EQ(r.find("farmtest:seed_rye")->description, "Test rye seed");
    EXPECT_EQ(r.find("farmtest:seed_rye")->fields.at("next_plant").as_string(), "farmtest:rye_1");
    struct row {
        const char* stage;
        int growing;
        double rarity;
    };
    for (auto [stage, growing, rarity] : {row{"farmtest:rye_1", 1, 8}, row{"farmtest:rye_4", 1, 5},
                                          row{"farmtest:rye_8", 0, 1}, row{"farmtest:onestep_1", 0, 1}}) {
        const item_def* def = r.find(stage);
        ASSERT_NE(def, nullptr) << stage;
        EXPECT_EQ(def->group("growing"), growing) << stage;
        const auto& drops = std::get<drop_table>(def->drop).items;
        ASSERT_EQ(drops.size(), 4u);
        EXPECT_EQ(drops[0].rarity, rarity) << stage;
        EXPECT_EQ(drops[1].rarity, 2 * rarity) << stage;
        EXPECT_EQ(drops[3].items, std::vector<std::string>{std::string(r.find(stage)->name.starts_with("farmtest:rye")
                                                                           ? "farmtest:seed_rye"
                                                                           : "farmtest:seed_onestep")});
    }
    const plant_entry& entry = farming().registered_plants().at("farmtest:rye");
    EXPECT_EQ(entry.crop, "farmtest:rye");
    EXPECT_EQ(entry.seed, "farmtest:seed_rye");
    EXPECT_EQ(entry.steps, 8);
    // The ripe stage is in the registry with nothing left; the seed is no stage.
    EXPECT_TRUE(farming().plant_stages().at("farmtest:rye_8").stages_left.empty());
    EXPECT_EQ(farming().plant_stages().at("farmtest:rye_6").stages_left,
              (std::vector<std::string>{"farmtest:rye_7", "farmtest:rye_8"}));
    EXPECT_FALSE(farming().plant_stages().contains("farmtest:seed_rye"));
}

class DayGrowth : public farming_world {};

// Away for a day and a night: only the daylight counts for a crop that the night leaves too
// dark, so forty crops grow by a Poisson of mean about 2.75 (550 of their 1100 to 1200 seconds
// of timer), where the whole time would give them more than five stages each.
TEST_F(DayGrowth, ACropLitOnlyByDayCatchesUpOnlyTheDaylightOfItsAbsence) {
    world->api().clock.set_time_of_day(0.5);
    ASSERT_LT(map().light({0, 1, 0}, 0.0).value_or(0), 12);
    constexpr int crops = 40;
    for (int i = 0; i < crops; ++i) {
        const node_pos soil{2 * (i % 8), 0, 2 * (i / 8)};
        set(soil + node_pos{0, 0, 1}, "default:water_source");
        set(soil, "farming:soil_wet");
        set(soil.above(), "farmtest:rye_1");
    }
    me().set_pos({1200, 0.5, 0});
    run(1200);
    me().set_pos({0, 0.5, 0});
    world->step();
    world->step();
    int grown = 0;
    for (int i = 0; i < crops; ++i) {
        const std::string stage = at({2 * (i % 8), 1, 2 * (i / 8)});
        ASSERT_TRUE(stage.starts_with("farmtest:rye_")) << stage;
        grown += std::stoi(stage.substr(13)) - 1;
    }
    const double mean = double(grown) / crops;
    EXPECT_GT(mean, 1.9);
    EXPECT_LT(mean, 3.8);
}

}  // namespace
}  // namespace wh::mods::test
