#include <gtest/gtest.h>

#include "mods/farming/farming_fixture.h"

namespace wh::mods::test {
namespace {

class Soil : public farming_world {};

TEST_F(Soil, WetsBesideWaterDriesAwayFromItAndRevertsWhenBare) {
    // Water at x = 8; soil 2, 3, 4 and 5 nodes from it, and one more at 5 with a seed on it.
    set({8, 0, 10}, "default:water_source");
    for (int x = 10; x <= 13; ++x) set({x, 0, 10}, "farming:soil");
    set({13, 0, 12}, "farming:soil");
    set({13, 1, 12}, "farmtest:seed_rye");
    set({20, 0, 10}, "farming:soil_wet");
    set({22, 0, 10}, "farming:soil_wet");
    set({22, 1, 10}, "default:stone");
    run(300);
    EXPECT_EQ(at({10, 0, 10}), "farming:soil_wet");
    EXPECT_EQ(at({11, 0, 10}), "farming:soil_wet");
    EXPECT_TRUE(reverted({12, 0, 10}));  // four away: dry, then bare dirt again
    EXPECT_TRUE(reverted({13, 0, 10}));
    EXPECT_EQ(at({13, 0, 12}), "farming:soil");  // a planted spot stays tilled
    EXPECT_TRUE(reverted({20, 0, 10}));          // wet soil away from water dries, then reverts
    EXPECT_EQ(at({22, 0, 10}), "default:dirt");  // covered: straight back to dirt, and dark
}

TEST_F(Soil, WetSoilUnderACropDriesWhenTheWaterGoesAndStaysDry) {
    set({8, 0, 10}, "default:water_source");
    set({10, 0, 10}, "farming:soil_wet");
    set({10, 1, 10}, "farmtest:rye_3");
    run(120);
    EXPECT_EQ(at({10, 0, 10}), "farming:soil_wet");
    set({8, 0, 10}, "default:dirt");
    run(300);
    EXPECT_EQ(at({10, 0, 10}), "farming:soil");
}

TEST_F(Soil, EachFamilyRevertsToItsOwnDirt) {
    set({10, 0, 10}, "farming:dry_soil");
    set({12, 0, 10}, "farming:soil");
    run(300);
    EXPECT_EQ(at({10, 0, 10}), "default:dry_dirt");
    EXPECT_TRUE(reverted({12, 0, 10}));
    EXPECT_EQ(at({11, 0, 10}), "default:dirt_with_grass");
}

TEST_F(Soil, SoilBesideUnloadedLandNeitherDriesNorReverts) {
    // The world ends at 31000: beyond it every node reads as not loaded.
    constexpr int edge = 31000;
    me().set_pos({edge - 4, 0.5, 0});
    run(5);
    ASSERT_EQ(map().get_node({edge + 2, 0, 0}).id, content_ignore);
    set({edge - 1, 0, 0}, "farming:soil_wet");
    set({edge - 10, 0, 0}, "farming:soil_wet");
    run(300);
    EXPECT_EQ(at({edge - 1, 0, 0}), "farming:soil_wet");
    EXPECT_TRUE(reverted({edge - 10, 0, 0}));
}

TEST_F(Soil, DirtCarriesItsSoilTable) {
    const auto& r = world->api().registry;
    struct row {
        const char* dirt;
        const char* dry;
    };
    for (auto [dirt, dry] :
         {row{"default:dirt", "farming:soil"}, row{"default:dirt_with_grass", "farming:soil"},
          row{"default:dirt_with_dry_grass", "farming:soil"},
          row{"default:dirt_with_rainforest_litter", "farming:soil"},
          row{"default:dirt_with_coniferous_litter", "farming:soil"}, row{"default:dry_dirt", "farming:dry_soil"},
          row{"default:dry_dirt_with_dry_grass", "farming:dry_soil"}}) {
        const value& t = r.find(dirt)->fields.at("soil");
        EXPECT_EQ(t["base"].as_string(), dirt);
        EXPECT_EQ(t["dry"].as_string(), dry);
        EXPECT_EQ(r.find(dirt)->group("soil"), 1) << dirt;
    }
    EXPECT_EQ(r.resolve("farming:desert_sand_soil_wet"), "farming:dry_soil_wet");
    EXPECT_EQ(r.find("farming:soil_wet")->group("soil"), 3);
}

}  // namespace
}  // namespace wh::mods::test
