// The crops that need code of their own: cocoa on jungle trunks, the climbers' supports, the
// jack-o'-lantern, the raw potato, shade-loving rhubarb and the gourds that ripen into blocks;
// and wild crops in generated terrain.
#include <gtest/gtest.h>

#include <set>

#include "engine/map/world_map.h"
#include "mods/farming/farming_package.h"
#include "support/world_fixture.h"

namespace wh::mods {
namespace {

// Exercises the crops that carry their own code by calling item, punch and growth entry points in
// a running world, then reading the nodes back from the map. The shared setup fixes the clock at
// midday and steps the world once before a test touches a crop. Placement goes straight to an
// item's on_place, and growth is driven by handing plant_growth_timer a large elapsed time, so
// nothing waits for real growth. A second fixture builds its own server with a fixed seed,
// generates a stretch of terrain and checks where wild crops and cocoa pods ended up.
class CropHandlers : public engine::test::world_fixture {
protected:
    void SetUp() override {
        world_fixture::SetUp();
        // 0.5 is noon. Growth depends on light, and the rhubarb test needs full sun to be too
        // bright for its band.
        world->api().clock.set_time_of_day(0.5);
        // The growth engine finds the crop stages during a step, so this must come before a test
        // calls plant_growth_timer.
        world->step();
    }
    farming_package& farming() { return *world->packages().find_as<farming_package>(); }
    node_map& map() { return world->api().map; }
    registry& items() { return world->api().registry; }
    std::string at(node_pos p) { return map().node_name(p); }
    // Uses an item on a face of a node, as a right-click does.
    std::optional<item_stack> place(const item_stack& stack, node_pos under, node_pos above,
                                    player_ref who = player_ref{}) {
        // The stack must name a registered item, because the result of find is used at once. An
        // empty optional means that the item was not placed; otherwise the returned stack is what
        // remains.
        return items().find(stack.name)->on_place(stack, who ? who : me(), pointed_thing::at_node(under, above));
    }
};

TEST_F(CropHandlers, RawCocoaBeansGoOnAnyFaceOfAJungleTrunkWithAirInFront) {
    map().set_node({0, 1, 0}, "default:jungletree");
    map().set_node({0, 2, 0}, "default:jungletree");
    const item_stack beans("farming:cocoa_beans_raw", 5);
    // The beans stack is const and passed by reference, so each call starts from five; the one
    // bean used shows in the returned stack as 5 - 1 = 4.
    auto left = place(beans, {0, 1, 0}, {1, 1, 0});
    ASSERT_TRUE(left);
    EXPECT_EQ(left->count, 4);
    EXPECT_EQ(at({1, 1, 0}), "farming:cocoa_1");
    EXPECT_TRUE(place(beans, {0, 2, 0}, {0, 3, 0}));
    EXPECT_EQ(at({0, 3, 0}), "farming:cocoa_1") << "the top of a trunk counts";

    map().set_node({5, 1, 5}, "default:tree");
    map().set_node({6, 1, 5}, "default:jungletree");
    for (auto [under, above] : std::vector<std::pair<node_pos, node_pos>>{{{3, 0, 3}, {3, 1, 3}},     // soil
                                                                          {{5, 1, 5}, {5, 1, 4}},     // another tree
                                                                          {{6, 1, 5}, {5, 1, 5}}}) {  // no air in front
        // The old node is remembered instead of expecting air, since in the third case the target
        // cell holds the default:tree set above.
        const std::string before = at(above);
        EXPECT_FALSE(place(beans, under, above));
        EXPECT_EQ(at(above), before);
    }
    // The area covers just the cell the pod would fill, not the trunk at {0, 1, 0}, so protection
    // of the target alone must be enough to refuse.
    world->map().add_protected_area({-1, 1, 0}, {-1, 1, 0}, "someone");
    EXPECT_FALSE(place(beans, {0, 1, 0}, {-1, 1, 0}));
    EXPECT_EQ(at({-1, 1, 0}), "air");
}

TEST_F(CropHandlers, APodGrowsBesideATrunkWhateverIsBelowKeepingItsParam2AndStopsWithoutOne) {
    map().set_node({0, 1, 0}, "default:jungletree");
    map().set_node({1, 1, 0}, "farming:cocoa_1", 0);  // as the beans set it
    // The test asks for a change of stage and leaves open which stage 5000 reaches.
    farming().plant_growth_timer({1, 1, 0}, 5000, "farming:cocoa_1");
    const std::string grown = at({1, 1, 0});
    EXPECT_NE(grown, "farming:cocoa_1") << "grass is below it, no soil";
    EXPECT_EQ(map().get_node({1, 1, 0}).param2, 0);

    map().set_node({1, 1, 3}, "farming:cocoa_2");
    map().set_node({0, 1, 3}, "default:jungletree");
    // Removing a trunk that stood beside the pod gives the pod the chance to fall off; only after
    // that is growth without a trunk tried.
    map().remove_node({0, 1, 3});
    EXPECT_EQ(at({1, 1, 3}), "farming:cocoa_2") << "a pod is not attached to its trunk";
    farming().plant_growth_timer({1, 1, 3}, 5000, "farming:cocoa_2");
    EXPECT_EQ(at({1, 1, 3}), "farming:cocoa_2");
}

TEST_F(CropHandlers, TheLanternSwitchesOnAPunchKeepingItsFacingUnlessProtected) {
    // A param2 other than 0 is used so that a swap which resets the facing would show.
    map().set_node({2, 1, 2}, "farming:jackolantern", 3);
    world->api().actions.punch_node({2, 1, 2}, me());
    EXPECT_EQ(at({2, 1, 2}), "farming:jackolantern_on");
    EXPECT_EQ(map().get_node({2, 1, 2}).param2, 3);
    EXPECT_EQ(items().find("farming:jackolantern_on")->light_source, 13);
    world->api().actions.punch_node({2, 1, 2}, me());
    EXPECT_EQ(at({2, 1, 2}), "farming:jackolantern");

    // The two punches above left the lantern off, so a punch that ignored the protection would
    // turn up as jackolantern_on.
    world->map().add_protected_area({2, 1, 2}, {2, 1, 2}, "someone");
    world->api().actions.punch_node({2, 1, 2}, me());
    EXPECT_EQ(at({2, 1, 2}), "farming:jackolantern");
}

TEST_F(CropHandlers, ARawPotatoHarmsOrFeedsAndIsAlwaysEaten) {
    const item_def* potato = items().find("farming:potato");
    std::set<int> changes;
    // The outcome is random, so thirty uses are collected in a set that must hold both results.
    // Health goes back to 10 each time: 9 gives -1 and 11 gives 1.
    for (int i = 0; i < 30; ++i) {
        me().set_hp(10);
        auto left = potato->on_use(item_stack("farming:potato", 3), me(), pointed_thing{});
        ASSERT_TRUE(left);
        EXPECT_EQ(left->count, 2);
        changes.insert(me().hp() - 10);
    }
    EXPECT_EQ(changes, (std::set<int>{-1, 1}));
    EXPECT_FALSE(potato->on_use(item_stack("farming:potato", 3), player_ref{}, pointed_thing{}));
}

TEST_F(CropHandlers, RhubarbCarriesItsOwnShadyLightBand) {
    for (int i = 1; i <= 4; ++i) {
        const item_def* stage = items().find("farming:rhubarb_" + std::to_string(i));
        EXPECT_EQ(stage->fields.at("minlight").as_number(), 10);
        EXPECT_EQ(stage->fields.at("maxlight").as_number(), 12);
    }
    // Wet soil rules out the ground as the reason for not growing, which leaves the light above
    // maxlight 12.
    map().set_node({4, 0, 4}, "farming:soil_wet");
    map().set_node({4, 1, 4}, "farming:rhubarb_1");
    farming().plant_growth_timer({4, 1, 4}, 5000, "farming:rhubarb_1");
    EXPECT_EQ(at({4, 1, 4}), "farming:rhubarb_1") << "full sun is too bright";
}

TEST_F(CropHandlers, SupportsGoOnTilledSoilOnlyIntoFreeSpaceAndCropsOnlyOntoTheirOwn) {
    map().set_node({0, 0, 0}, "farming:soil");
    map().set_node({2, 0, 0}, "farming:soil");
    map().set_node({2, 1, 0}, "default:glass");
    const item_stack pole("farming:beanpole", 2), trellis("farming:trellis", 2);
    auto left = place(pole, {0, 0, 0}, {0, 1, 0});
    ASSERT_TRUE(left);
    EXPECT_EQ(left->count, 1);
    EXPECT_EQ(at({0, 1, 0}), "farming:beanpole");
    // A support never clears what stands in its space.
    EXPECT_FALSE(place(trellis, {2, 0, 0}, {2, 1, 0}));
    EXPECT_EQ(at({2, 1, 0}), "default:glass");
    EXPECT_FALSE(place(pole, {4, 0, 0}, {4, 1, 0})) << "untilled ground";

    const item_stack grapes("farming:grapes", 3), beans("farming:beans", 3);
    EXPECT_FALSE(place(grapes, {0, 1, 0}, {0, 2, 0})) << "grapes want a trellis";
    left = place(beans, {0, 1, 0}, {0, 2, 0});
    ASSERT_TRUE(left);
    EXPECT_EQ(left->count, 2);
    // Planting rewrites the pole's own node, the one under the click, and not the cell above it.
    // That is why the next attempt on the same node meets a growing plant.
    EXPECT_EQ(at({0, 1, 0}), "farming:beanpole_1");
    EXPECT_FALSE(place(beans, {0, 1, 0}, {0, 2, 0})) << "not onto a growing plant";
    EXPECT_FALSE(place(beans, {2, 0, 0}, {2, 1, 0})) << "not onto soil";
}

TEST_F(CropHandlers, AMelonRipensIntoABlockThatStaysWhenTheSoilGoes) {
    map().set_node({6, 0, 6}, "farming:soil_wet");
    map().set_node({6, 1, 6}, "farming:melon_7");
    farming().plant_growth_timer({6, 1, 6}, 5000, "farming:melon_7");
    EXPECT_EQ(at({6, 1, 6}), "farming:melon_8");
    // Ripening sets param2 to 1 on the block, unlike a cocoa pod, which keeps its 0.
    EXPECT_EQ(map().get_node({6, 1, 6}).param2, 1);
    map().remove_node({6, 0, 6});
    // A step after the soil is gone lets a delayed drop of unsupported nodes happen before the
    // check.
    world->step();
    EXPECT_EQ(at({6, 1, 6}), "farming:melon_8");
}

// Wild crops and cocoa pods in the terrain of the game's own generator.
// Seed 3 has jungle in this stretch, with fields and meadows around it.
class WildCrops : public engine::test::world_fixture {
protected:
    void SetUp() override {
        // The base SetUp is not called: the seed has to be in the options before the server is
        // built, or the terrain would come from another one.
        engine::server_options o = options();
        o.seed = 3;
        world = std::make_unique<engine::server>(o, settings);
        ASSERT_TRUE(world->ok()) << world->error();
    }
};

TEST_F(WildCrops, GrowInGeneratedTerrain) {
    // Both corners are inclusive, so the box is 160 by 51 by 320 nodes.
    const node_pos lo{240, -5, -400}, hi{399, 45, -81};
    // The flag is shared and captured by value, so the callback can still write to it if the test
    // has already returned from a failed assertion.
    auto done = std::make_shared<bool>(false);
    world->map().emerge_area(lo, hi, [done] { *done = true; });
    // The loop is bounded so that an emerge that does not finish fails the assertion below instead
    // of hanging.
    for (int i = 0; i < 200000 && !*done; ++i) world->map().step_blocks(0);
    ASSERT_TRUE(*done);
    node_map& map = world->api().map;
    const registry& items = world->api().registry;
    std::set<std::string> wild;
    int pods = 0;
    std::vector<node_pos> plants;
    constexpr int tile = 80;  // searches go a piece at a time
    for (int z = lo.z; z <= hi.z; z += tile)
        for (int x = lo.x; x <= hi.x; x += tile) {
            // The - 1 keeps neighbouring tiles from overlapping, which would count plants twice: x
            // runs 240 to 319, then 320 to 399. The box is a whole number of tiles, 2 by 4, so no
            // search reaches outside it.
            auto found = map.find_nodes_in_area({x, lo.y, z}, {x + tile - 1, hi.y, z + tile - 1}, {"group:plant"});
            plants.insert(plants.end(), found.begin(), found.end());
        }
    for (const node_pos p : plants) {
        const std::string& name = map.node_name(p);
        // Pods are sorted out first because they hang on trunks and would fail the soil check
        // below. The search covers the 3 by 3 cells at the pod's own height.
        if (name.starts_with("farming:cocoa_")) {
            ++pods;
            EXPECT_FALSE(
                map.find_nodes_in_area(p - node_pos{1, 0, 1}, p + node_pos{1, 0, 1}, {"default:jungletree"}).empty())
                << "a pod hangs on a trunk";
            continue;
        }
        // Plants from other packages are skipped, as they follow their own ground rules.
        if (!name.starts_with("farming:") && !name.starts_with("ethereal:")) continue;
        wild.insert(name);
        EXPECT_EQ(items.find(map.node_name(p.below()))->group("soil"), 1) << name << " stands on untilled ground";
    }
    // The set counts different node names, so a large patch of one crop adds one.
    EXPECT_GE(wild.size(), 5u);
    EXPECT_GT(pods, 0);
    for (const char* rare : {"farming:asparagus_5", "farming:eggplant_4", "farming:spinach_4"})
        EXPECT_FALSE(wild.contains(rare)) << rare << " is too rare to grow wild by default";
}

}  // namespace
}  // namespace wh::mods
