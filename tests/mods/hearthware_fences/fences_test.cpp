// Fences: every panel crafts into its corner and back, and neighbours never turn one into the
// other.
#include "engine/map/world_map.h"
#include "platform/optional_packages.h"
#include "support/stand_in_fixture.h"
#include "support/world_fixture.h"

namespace wh::mods::test {
namespace {

// Checks the fence recipes, that panels keep their form beside neighbours, and how old railings
// with signs are handed over. The tests share one fixture, whose helpers go through the running
// world's platform, so recipes and nodes are those the loaded packages registered. The plain
// fixture runs without a sign package; the last test runs the same fixture with fake_signs
// standing in for one and compares what it collected.
class fences : public engine::test::world_fixture {
protected:
    platform& p() { return world->api(); }
    // The grid is one flat list that the width cuts into rows: six stacks at width 3 are two full
    // rows. Only the output is returned.
    item_stack craft(std::vector<item_stack> grid, int width) {
        return p().registry.craft(craft_method::normal, width, grid).output;
    }
};

TEST_F(fences, every_panel_crafts_into_its_corner_and_back) {
    const std::pair<const char*, const char*> pairs[] = {
        {"hearthware:fence_picket", "hearthware:fence_picket_corner"},
        {"hearthware:fence_picket_white", "hearthware:fence_picket_corner_white"},
        {"hearthware:fence_privacy", "hearthware:fence_privacy_corner"},
        {"hearthware:fence_barbed_wire", "hearthware:fence_barbed_wire_corner"},
        {"hearthware:fence_chainlink", "hearthware:fence_chainlink_corner"},
        {"hearthware:fence_wrought_iron_2", "hearthware:fence_wrought_iron_2_corner"}};
    for (const auto& [panel, corner] : pairs) {
        ASSERT_TRUE(p().registry.is_registered(corner)) << corner;
        // Two panels side by side yield one corner. A count of one is left out of the text form,
        // so the bare name matches.
        EXPECT_EQ(craft({item_stack(panel), item_stack(panel)}, 2).to_string(), corner);
        // The way back must return both panels, so a round trip neither gains nor loses material.
        EXPECT_EQ(craft({item_stack(corner)}, 1).to_string(), std::string(panel) + " 2");
    }
    const item_stack iron("default:iron_lump");
    EXPECT_EQ(craft({iron, iron, iron, iron, iron, iron}, 3).to_string(), "hearthware:fence_wrought_iron 6");
    EXPECT_EQ(p().registry.find("hearthware:fence_wrought_iron")->description, "Fence/railing (wrought iron)");
    EXPECT_EQ(p().registry.find("hearthware:fence_brass")->drawtype, drawtype::fencelike);
}

TEST_F(fences, a_panel_beside_another_stays_straight) {
    p().map.set_node({0, 1, 0}, "hearthware:fence_picket", 0);
    // The two panels have different param2 values, 0 and 1, and the first also has a corner beside
    // it along z, so it has neighbours on two axes at once.
    p().map.set_node({1, 1, 0}, "hearthware:fence_picket", 1);
    p().map.set_node({0, 1, 1}, "hearthware:fence_picket_corner", 0);
    // Gives the world a step to react to the neighbours before the names are read back.
    world->step();
    EXPECT_EQ(p().map.node_name({0, 1, 0}), "hearthware:fence_picket");
    EXPECT_EQ(p().map.node_name({1, 1, 0}), "hearthware:fence_picket");
    EXPECT_EQ(p().map.node_name({0, 1, 1}), "hearthware:fence_picket_corner");
    // Without a sign package the old railings with signs stay unknown.
    EXPECT_FALSE(p().registry.is_registered("hearthware:fence_brass_with_sign"));
}

// A sign package that only remembers the old railings it was handed.
struct fake_signs final : package, sign_api {
    std::vector<std::vector<std::string>> posts;
    void convert_old_fence_post(std::string_view old_name, std::string_view railing, std::string_view sign) override {
        // The views are copied into strings because the record is read long after this call has
        // returned.
        posts.push_back({std::string(old_name), std::string(railing), std::string(sign)});
    }
};

using fences_with_signs = wh::test::with_stand_in<fences, fake_signs, "hearthware_fences", "signs_lib">;

TEST_F(fences_with_signs, old_railings_with_signs_go_to_the_sign_package) {
    ASSERT_TRUE(stand_in);
    const std::vector<std::vector<std::string>> handed = {
        {"hearthware:fence_brass_with_sign", "hearthware:fence_brass", "default:sign_wall_wood_onpole"},
        {"hearthware:fence_wrought_iron_with_sign", "hearthware:fence_wrought_iron", "default:sign_wall_wood_onpole"}};
    // Comparing the whole list pins the order and number of calls as well as the three arguments
    // of each.
    EXPECT_EQ(stand_in->posts, handed);
}

}  // namespace
}  // namespace wh::mods::test
