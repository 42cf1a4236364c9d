// Corpses and the furnishings worked from them: which grid gives which, what burns, how they
// are named and drawn, and that a wall piece turns to the wall its placer faces.
#include <gtest/gtest.h>

#include "mods/faunaverse/fauna_fixture.h"

namespace wh::mods {
namespace {

// Checks the corpses and furnishings against tables of expected values: recipes, burn times,
// groups, names and images. Grids go through craft() and definitions come straight from the
// registry, so most of this needs no world steps. furnishings() picks the pack's pieces by filter
// and feeds the test that counts them. The last test places one piece in the world, reads how it
// was turned, and digs it up again.
class Trophies : public test::fauna_fixture {
protected:
    // The pack's furnishings: its wood-sounding choppy nodes drawn as meshes.
    std::vector<const item_def*> furnishings() {
        // A mesh node of the pack counts as a furnishing unless it is one of the four nests named
        // here, so a new mesh node that is no furnishing must be added to the exclusions or the
        // total of 89 breaks. Groups are not looked at here; the counting test asserts them on the
        // result. The pointers belong to the registry.
        std::vector<const item_def*> out;
        for (const item_def* d : api().registry.all_items())
            if (d->name.starts_with("faunaverse:") && d->is_node() && d->drawtype == drawtype::mesh &&
                d->name != "faunaverse:waspnest" && d->name != "faunaverse:anthill" &&
                d->name != "faunaverse:termitemould" && d->name != "faunaverse:beaver_nest")
                out.push_back(d);
        return out;
    }
};

// The tool chooses the piece: an elephant corpse gives a table with the axe, a chair with the
// sword and a vase with the shovel. Grids match as a whole, so adding wood to the axe grid gives
// the trophy and no longer the table.
TEST_F(Trophies, EachGridGivesOneFurnishingOrNothing) {
    start();
    struct row {
        std::vector<std::string> grid;
        std::string gives;  // empty: nothing
    };
    const std::string axe = "default:axe_stone", sword = "default:sword_stone", wood = "default:wood";
    // Rows with an empty result are near misses. Anteater and sword give nothing until white wool
    // joins them, and a steel axe does not stand in for the stone one. For the kangaroo, axe or
    // pick decides between the left and the right pillow.
    const row rows[] = {
        {{"faunaverse:elephantcorpse", axe}, "faunaverse:ivorytable"},
        {{"faunaverse:elephantcorpse", sword}, "faunaverse:ivorychair"},
        {{"faunaverse:elephantcorpse", "default:shovel_stone"}, "faunaverse:ivoryvase"},
        {{"faunaverse:elephantcorpse", axe, wood}, "faunaverse:elephanttrophy"},
        {{wood, "default:stick", "faunaverse:elephantcorpse", axe}, "faunaverse:elephantstool"},
        {{"faunaverse:bearcorpse", sword}, "faunaverse:bearpelt"},
        {{"faunaverse:bearcorpse", sword, "default:sign_wall_wood"}, "faunaverse:bearpelthanging"},
        {{"faunaverse:anteatercorpse", sword}, ""},
        {{"faunaverse:anteatercorpse", sword, "wool:white"}, "faunaverse:anteaterpillow"},
        {{"faunaverse:kangaroocorpse", axe, "wool:red"}, "faunaverse:kangaroopillowleft"},
        {{"faunaverse:kangaroocorpse", "default:pick_stone", "wool:red"}, "faunaverse:kangaroopillowright"},
        {{"faunaverse:vulturecorpse", axe, "wool:white"}, ""},
        {{"faunaverse:bearcorpse", "default:axe_steel", wood}, ""},
        {{"faunaverse:owlcorpse", axe, "default:pine_wood"}, "faunaverse:owltrophy"},
        {{"faunaverse:crocodilecorpse", sword}, ""},
        {{"faunaverse:tigercorpse", sword, wood, "wool:white", "farming:string", "default:stick"},
         "faunaverse:tigercurtain"},
    };
    for (const row& r : rows) {
        const craft_result c = craft(craft_method::normal, r.grid);
        // The message reads grid[1], so every row needs at least two items. An empty output has an
        // empty name, which lets the same comparison serve the rows that give nothing.
        EXPECT_EQ(c.output.name, r.gives) << r.grid.front() << " + " << r.grid[1];
        if (!r.gives.empty()) {
            EXPECT_EQ(c.output.count, 1);
            EXPECT_TRUE(c.replacements.empty()) << "the stone tool is used up";
        }
    }
    // A curtain takes all six: any one left out gives nothing.
    const std::vector<std::string> curtain = {"faunaverse:yakcorpse", sword,          wood, "wool:white",
                                              "farming:string",       "default:stick"};
    // Each pass works on a fresh copy, so exactly one item is missing: pass 0 lacks the corpse,
    // pass 1 the sword, and the other five stay in their order.
    for (size_t i = 0; i < curtain.size(); ++i) {
        std::vector<std::string> grid = curtain;
        grid.erase(grid.begin() + long(i));
        EXPECT_TRUE(craft(craft_method::normal, grid).output.empty()) << "without " << curtain[i];
    }
}

// Eighty-nine furnishings from twenty-four corpses; each burns, ivory longer or shorter, and no
// corpse burns.
TEST_F(Trophies, EightyNineFurnishingsThatBurnAndCorpsesThatDoNot) {
    start();
    const auto all = furnishings();
    // The totals are fixed on purpose: adding or dropping a furnishing or a corpse means changing
    // the number here too.
    EXPECT_EQ(all.size(), 89u);
    int corpses = 0;
    for (const item_def* d : api().registry.all_items())
        if (d->name.starts_with("faunaverse:") && d->name.ends_with("corpse")) {
            ++corpses;
            EXPECT_EQ(d->type, item_type::craft) << d->name;
            EXPECT_TRUE(d->groups.empty()) << d->name;
            // A burn time of zero is how a craft without a fuel recipe shows itself.
            EXPECT_EQ(craft(craft_method::fuel, {d->name}).time, 0) << d->name;
        }
    EXPECT_EQ(corpses, 24);
    for (const item_def* d : all) {
        const double burns = craft(craft_method::fuel, {d->name}).time;
        // The vase must be tested first, since its name also contains ":ivory" and would otherwise
        // be expected to burn for 3. The colon ties the match to the start of the name proper:
        // ivorytable gives 3, bearpelt gives 2.
        const double expected =
            d->name == "faunaverse:ivoryvase" ? 1 : (d->name.find(":ivory") != std::string::npos ? 3 : 2);
        EXPECT_EQ(burns, expected) << d->name;
        // The whole map is compared, so an additional group fails as surely as a missing one.
        EXPECT_EQ(d->groups, (group_map{{"choppy", 3}})) << d->name;
        EXPECT_EQ(d->paramtype2, paramtype2::facedir) << d->name;
    }
}

// Strings are compared to the letter, capitals included, so a changed definition must be matched
// here. Pieces may share a mesh and differ by tile: the hyena and snow leopard pillows both use
// Pillowleft.b3d.
TEST_F(Trophies, NamesAndLooksAsWritten) {
    start();
    struct row {
        const char *name, *description, *mesh, *tile, *image;
    };
    const row rows[] = {
        {"faunaverse:bearpelthanging", "Bear Pelt hanging", "Bearpelthanging.b3d", "texturebearpelt.png",
         "abearpelt.png"},
        {"faunaverse:reindeerpelt", "Reindeer Pelt", "Boarpelt.b3d", "texturereindeerpelt.png", "areindeerpelt.png"},
        {"faunaverse:hyenapillowleft", "Hyea Pillow Left", "Pillowleft.b3d", "texturehyenapillow.png",
         "ahyenapillow.png"},
        {"faunaverse:snowleopardpillowleft", "Snow Leopard Pillow Left", "Pillowleft.b3d",
         "texturesnowleopardpillow.png", "asnowleopardpillow.png"},
        {"faunaverse:monitorcurtain", "Monitor Curtain", "Curtain.b3d", "texturemonitorcurtain.png",
         "amonitorcurtain.png"},
        {"faunaverse:crocodileskinhanging", "Crocodile Skin hanging", "Reptileskinhanging.b3d",
         "texturecrocodileskin.png", "acrocodileskin.png"},
        {"faunaverse:polarbeartrophy", "Polar Bear Trophy", "Polarbeartrophy.b3d", "texturepolarbeartrophy.png",
         "apolarbeartrophy.png"},
        {"faunaverse:ivorytable", "Ivory Table", "Ivorytable.b3d", "textureivorytable.png", "aivorytable.png"},
    };
    for (const row& r : rows) {
        const item_def* d = api().registry.find(r.name);
        // Stops the test on a missing name, because the lines below dereference the pointer; the
        // size check on tiles guards tiles[0] in the same way.
        ASSERT_NE(d, nullptr) << r.name;
        EXPECT_EQ(d->description, r.description);
        EXPECT_EQ(d->mesh, r.mesh) << r.name;
        ASSERT_EQ(d->tiles.size(), 1u);
        EXPECT_EQ(d->tiles[0].name, r.tile);
        EXPECT_EQ(d->inventory_image, r.image);
    }
    // Corpses carry their own spelling and image pattern, apart from the furnishings:
    // "Snowleopard" is one word here but two on the pillow, and the image name has the pack's
    // prefix.
    EXPECT_EQ(api().registry.find("faunaverse:snowleopardcorpse")->description, "Snowleopard Corpse");
    EXPECT_EQ(api().registry.find("faunaverse:monitorcorpse")->inventory_image, "faunaverse_monitorcorpse.png");
}

// Placed by a player who faces a wall along +z, a hanging pelt lies against that wall: its box
// spans the last tenth of the node on the far side. Dug, it comes back as itself.
TEST_F(Trophies, AHangingPeltLeansOnTheWallItsPlacerFaces) {
    start();
    const node_pos wall{0, 2, 3}, at{0, 2, 2};
    api().map.set_node(wall, "default:stone");
    // The pelt's cell stays open, with stone under it to be clicked and the wall right behind it
    // at z = 3.
    api().map.set_node(at.below(), "default:stone");
    me().set_pos({0, 1.5, 0});
    me().set_look_horizontal(0);  // along +z
    // The player points at the top of the floor stone, not at the wall, so the turn has to come
    // from the look direction and not from the clicked face.
    const pointed_thing pointed = pointed_thing::at_node(at.below(), at);
    const auto [left, placed] = api().actions.item_place_node(item_stack("faunaverse:bearpelthanging"), me(), pointed);
    // placed is empty when nothing was put down, so this must hold before it is dereferenced.
    ASSERT_TRUE(placed);
    EXPECT_EQ(*placed, at);
    const node n = api().map.get_node(at);
    EXPECT_EQ(n.param2, 0);  // facing +z: the box's back is the wall's side
    // With param2 at 0 the box applies unturned. Around the node's centre at z = 2 it spans 2.4 to
    // 2.5, and the wall's face begins at 2.5, so the two touch.
    const aabb box = api().registry.find("faunaverse:bearpelthanging")->collision_box->fixed.front();
    EXPECT_DOUBLE_EQ(box.min.z, 0.4);
    EXPECT_DOUBLE_EQ(box.max.z, 0.5);
    // Cleared first, so the pelt found afterwards can only have come from the dig.
    me().inventory().set_list("main", {});
    me().set_wielded_item(item_stack("default:axe_steel"));
    EXPECT_TRUE(api().actions.node_dig(at, n, me()));
    EXPECT_TRUE(me().inventory().contains_item("main", item_stack("faunaverse:bearpelthanging")));
}

}  // namespace
}  // namespace wh::mods
