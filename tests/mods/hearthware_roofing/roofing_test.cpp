// Roofing: shingles, slopes and corners crafted into each other, no recipe making an item
// nobody registers, the registrars marking the caller's groups, and a roof walked up as stairs.
#include "mods/hearthware_roofing/roofing.h"
#include "engine/map/world_map.h"
#include "engine/players/player_world.h"
#include "support/world_fixture.h"

namespace wh::mods::test {
namespace {

// Checks roofing from three sides: the recipes that turn shingles, slopes and corners into one
// another, the registrar that other packages call to add a roof of their own, and the shapes as a
// walking or falling player meets them. Recipes are tried by laying out a grid and comparing the
// output as text, where a count of 1 is left out. The registrar is called on the running package,
// and the items it made are then looked up in the registry.
class roofing : public engine::test::world_fixture {
protected:
    platform& p() { return world->api(); }
    item_stack craft(std::vector<item_stack> grid, int width) {
        return p().registry.craft(craft_method::normal, width, grid).output;
    }
};

TEST_F(roofing, shingles_slopes_and_corners_craft_into_each_other) {
    const item_stack flat("hearthware:shingles_wood"), slope("hearthware:shingle_side_wood");
    // Three flat shingles give three slopes and the next line turns three slopes back into three
    // shingles, so going round gains nothing.
    EXPECT_EQ(craft({flat, flat, flat}, 3).to_string(), "hearthware:shingle_side_wood 3");
    EXPECT_EQ(craft({slope, slope, slope}, 3).to_string(), "hearthware:shingles_wood 3");
    // The empty stacks hold the shape: one slope in the middle of the upper row, one at each end
    // of the lower.
    EXPECT_EQ(craft({{}, slope, {}, slope, {}, slope}, 3).to_string(), "hearthware:shingle_outer_corner_wood 3");
    EXPECT_EQ(craft({item_stack("hearthware:shingle_outer_corner_wood")}, 1).to_string(), "hearthware:shingles_wood");
    const item_stack tile("hearthware:shingle_side_terracotta");
    EXPECT_EQ(craft({tile, tile}, 2).to_string(), "hearthware:roof_tile_terracotta 8");
    EXPECT_EQ(craft({tile, tile, tile}, 3).to_string(), "hearthware:shingles_terracotta 3");
    // The same row of three that works for wood and terracotta gives nothing in glass.
    const item_stack glass("hearthware:shingle_side_glass");
    EXPECT_TRUE(craft({glass, glass, glass}, 3).empty());
    EXPECT_FALSE(p().registry.is_registered("hearthware:shingle_outer_corner_glass"));
    // Every output names a registered item, aliases aside.
    for (const item_def* d : p().registry.all_items()) {
        if (d->name.rfind("hearthware:shingle", 0) != 0) continue;
        // An item without a recipe passes. The output is text that may carry a count, as in
        // "hearthware:shingles_wood 3", so it is parsed down to the name before the lookup.
        const std::optional<shaped_recipe> r = p().registry.recipe_for(d->name);
        if (r) { EXPECT_TRUE(p().registry.is_registered(item_stack::parse(r->output)->name)) << d->name; }
    }
    EXPECT_EQ(p().registry.find("hearthware:shingle_inner_corner_asphalt")->description,
              "Asphalt Shingles (inner corner)");
}

TEST_F(roofing, a_registrar_leaves_axey_in_the_callers_groups) {
    auto* roof = world->packages().find_as<hearthware_roofing>();
    ASSERT_TRUE(roof);
    group_map groups{{"snappy", 3}};
    roof->register_roof("roofing_test", "slate", groups, std::string("slate"), "Slate");
    // The registrar writes into the map it is given, so a caller who uses the same groups again
    // passes axey on as well.
    EXPECT_EQ(groups.at("axey"), 5);
    const item_def* corner = p().registry.find("roofing_test:shingle_outer_corner_slate");
    ASSERT_TRUE(corner);
    EXPECT_EQ(corner->tiles.front().name, "hearthware_slope_outer_corner_slate.png");
    EXPECT_EQ(corner->groups.at("axey"), 5);
}

TEST_F(roofing, a_player_walks_up_a_row_of_slopes_and_stands_on_a_skylight) {
    // Each slope is one cell further and one higher: (0,1,1), (0,2,2), (0,3,3). The third cell
    // spans y 2.5 to 3.5, so a player above 3.0 has got past its middle height.
    for (int z = 1; z <= 3; ++z) p().map.set_node({0, z, z}, "hearthware:shingle_side_wood", 0);
    p().map.set_node({0, 4, 4}, "default:stone");
    p().map.set_node({2, 1, 0}, "hearthware:skylight");
    p().map.set_node({4, 1, 0}, "hearthware:shingles_wood");
    me().set_pos({0, 0.5, -1});
    world->players().set_controls("singleplayer", {.up = true});
    me().set_look_horizontal(0);
    for (int i = 0; i < 60 && me().pos_or({}).z < 3.2; ++i) world->step();
    EXPECT_GT(me().pos_or({}).y, 3.0) << "climbed the steps";
    me().set_pos({2, 2, 0});
    // The forward key has to be let go before the drop, or the player would walk off the skylight.
    world->players().set_controls("singleplayer", {});
    steps(20);
    // The ground is at 0.5 and the skylight carries the player 0.1 above it; the flat shingles
    // further on let the player sink to the ground.
    EXPECT_NEAR(me().pos_or({}).y, 0.5 + 0.1, 0.05);
    me().set_pos({4, 2, 0});
    steps(20);
    EXPECT_NEAR(me().pos_or({}).y, 0.5, 0.05) << "flat shingles stop nobody";
}

}  // namespace
}  // namespace wh::mods::test
