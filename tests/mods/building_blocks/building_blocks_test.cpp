// Building blocks: the recipes' counts, the sticks' round trip, tar as fuel and from the
// furnace, the granite this game's stone package would give, the names kept for old worlds, and
// what a package of extra shapes is asked for where one is loaded.
#include <map>
#include <string>
#include <vector>

#include "engine/map/world_map.h"
#include "platform/optional_packages.h"
#include "support/stand_in_fixture.h"
#include "support/world_fixture.h"

namespace wh::mods::test {
namespace {

class building_blocks : public engine::test::world_fixture {
protected:
    platform& p() { return world->api(); }
    // Lays the list out row by row at the given width, so four stacks at width 2 are a 2x2 grid.
    // Only the output is handed back: a grid that matches no recipe shows as an empty stack, and a
    // fuel's burning time is lost, which is why the fuel check calls the registry itself.
    item_stack craft(std::vector<item_stack> grid, int width, craft_method m = craft_method::normal) {
        return p().registry.craft(m, width, grid).output;
    }
};

TEST_F(building_blocks, recipes_give_their_counts_and_sticks_come_back_whole) {
    const item_stack stick("default:stick"), tar("building_blocks:Tar"), clay("default:clay_lump");
    const item_stack bundle = craft({stick, stick, stick, stick}, 2);
    EXPECT_EQ(bundle.to_string(), "building_blocks:sticks");
    EXPECT_EQ(craft({bundle}, 1).to_string(), "default:stick 4");
    // Clay takes the corners and the centre and tar the four edges, so five clay and four tar give
    // nine marble, one block for each item put in.
    EXPECT_EQ(craft({clay, tar, clay, tar, clay, tar, clay, tar, clay}, 3).to_string(), "building_blocks:Marble 9");
    const item_stack marble("building_blocks:Marble");
    EXPECT_EQ(craft({marble, tar, tar, marble}, 2).to_string(), "building_blocks:BWtile 10");
    EXPECT_EQ(craft({tar, marble, tar, marble, tar, marble, tar, marble, tar}, 3).to_string(), "technic:granite 9");
    EXPECT_EQ(craft({item_stack("building_blocks:tar_base")}, 1, craft_method::cooking).name, "building_blocks:Tar");
    EXPECT_EQ(p().registry.craft(craft_method::fuel, 1, {tar}).time, 40);
    // at() throws when the group is missing, so a block that lost it fails here instead of
    // comparing as zero.
    EXPECT_EQ(p().registry.find("building_blocks:Marble")->groups.at("pickaxey"), 5);
    EXPECT_EQ(p().registry.find("building_blocks:Adobe")->groups.at("handy"), 1);
    EXPECT_EQ(p().registry.find("building_blocks:knife")->tool_capabilities->groupcaps.at("choppy").times.at(2), 7.5);
}

TEST_F(building_blocks, old_names_load_as_the_blocks) {
    for (const auto& [old, now] : {std::pair{"tar", "building_blocks:Tar"}, std::pair{"adobe", "building_blocks:Adobe"},
                                   std::pair{"building_blocks:faggot", "building_blocks:sticks"}})
        EXPECT_EQ(p().registry.resolve(old), now);
    // An alias is followed by name alone: resolve gives the stairs name even though nothing is
    // registered under it, as the next line shows.
    EXPECT_EQ(p().registry.resolve("building_blocks:slab_marble"), "stairs:slab_Marble");
    EXPECT_FALSE(p().registry.is_registered("building_blocks:slab_marble")) << "no stair package makes it";
    // Without a shapes package the blocks have no shapes, and nothing leads to any.
    EXPECT_EQ(p().registry.resolve("stairs:slab_Marble"), "stairs:slab_Marble");
    // A name without an alias comes back unchanged, so equality with itself means that none was
    // made. With a shapes package loaded the same name leads to building_blocks:Tar.
    EXPECT_EQ(p().registry.resolve("moreblocks:tar"), "moreblocks:tar");
}

// A shapes package that only remembers what it was asked for.
struct fake_shapes final : package, moreblocks {
    // Both lists keep the order of the calls, since the test compares them whole; the map is for
    // looking up one material by its full name.
    std::vector<std::string> made, renamed;
    std::map<std::string, moreblocks_material> materials;
    // Writes each request as one line, such as "building_blocks:Adobe of building_blocks:Adobe:
    // Adobe; crumbly 3, dig_stone 2, handy 1", so that one comparison covers name, recipe item,
    // description and groups.
    void register_all(std::string_view modname, std::string_view subname, std::string_view recipeitem,
                      const moreblocks_material& m) override {
        std::string groups;
        // The text follows the iteration order of m.groups, and the expected lines list the groups
        // alphabetically.
        for (const auto& [g, rating] : m.groups)
            groups += (groups.empty() ? "" : ", ") + g + " " + std::to_string(rating);
        const std::string name = std::string(modname) + ":" + std::string(subname);
        made.push_back(name + " of " + std::string(recipeitem) + ": " + m.description + "; " + groups);
        // A second request for the same name would replace the material here but still add a line
        // to made, where the comparison would catch it.
        materials[name] = m;
    }
    // Only notes the pair down and registers no alias, so the names resolved in the case below
    // cannot owe their result to this call.
    void register_alias_all(std::string_view modname, std::string_view subname, std::string_view to_modname,
                            std::string_view to_subname) override {
        renamed.push_back(std::string(modname) + ":" + std::string(subname) + " -> " + std::string(to_modname) + ":" +
                          std::string(to_subname));
    }
};

using building_blocks_with_shapes =
    wh::test::with_stand_in<building_blocks, fake_shapes, "building_blocks", "moreblocks">;

TEST_F(building_blocks_with_shapes, the_nine_blocks_and_the_granite_get_their_shapes_and_the_old_names_follow) {
    ASSERT_TRUE(stand_in);
    // The granite comes with the aliases, before the blocks; each block with its digging groups.
    const std::vector<std::string> made = {
        "technic:granite of technic:granite: Granite; cracky 1, not_in_creative_inventory 1",
        "building_blocks:grate of building_blocks:grate: Grate; cracky 1, dig_generic 3, pickaxey 5",
        "building_blocks:smoothglass of building_blocks:smoothglass: Streak Free Glass; cracky 3, handy 1, "
        "oddly_breakable_by_hand 3, snappy 3",
        "building_blocks:woodglass of building_blocks:woodglass: Wood Framed Glass; cracky 3, handy 1, "
        "oddly_breakable_by_hand 3, snappy 3",
        "building_blocks:Adobe of building_blocks:Adobe: Adobe; crumbly 3, dig_stone 2, handy 1",
        "building_blocks:fakegrass of building_blocks:fakegrass: Fake Grass; crumbly 3, dig_sand 3, handy 1",
        "building_blocks:hardwood of building_blocks:hardwood: Hardwood; axey 5, choppy 1, dig_tree 1, flammable 1",
        "building_blocks:Roofing of building_blocks:Roofing: Roof block; axey 5, dig_generic 4, snappy 3",
        "building_blocks:Tar of building_blocks:Tar: Tar; crumbly 1, dig_generic 4, handy 1, tar_block 1",
        "building_blocks:Marble of building_blocks:Marble: Marble; cracky 3, dig_stone 2, marble 1, pickaxey 5",
    };
    // One comparison fixes the order, the number and the text of the requests: a block left out,
    // asked for twice or given another group fails.
    EXPECT_EQ(stand_in->made, made);
    EXPECT_EQ(stand_in->materials.at("technic:granite").tiles.at(0).name, "technic_granite.png");
    EXPECT_EQ(stand_in->materials.at("building_blocks:Tar").tiles.at(0).name, "building_blocks_tar.png");
    // The expected tile is read from the grass block's own definition, so the check holds whatever
    // that texture is called.
    EXPECT_EQ(stand_in->materials.at("building_blocks:fakegrass").tiles.at(0).name,
              p().registry.find("default:dirt_with_grass")->tiles.at(0).name);
    const std::vector<std::string> renamed = {"building_blocks:tar -> building_blocks:Tar",
                                              "building_blocks:marble -> building_blocks:Marble",
                                              "moreblocks:tar -> building_blocks:Tar"};
    EXPECT_EQ(stand_in->renamed, renamed);

    // The base game's stair names lead to the shapes, and the old tar and marble ones through them.
    for (const auto& [from, to] : {std::pair{"stairs:slab_Adobe", "building_blocks:slab_Adobe"},
                                   std::pair{"stairs:stair_grate", "building_blocks:stair_grate"},
                                   std::pair{"stairs:stair_inner_Marble", "building_blocks:stair_Marble_inner"},
                                   std::pair{"stairs:stair_outer_hardwood", "building_blocks:stair_hardwood_outer"},
                                   std::pair{"building_blocks:slab_tar", "building_blocks:slab_Tar"},
                                   std::pair{"building_blocks:stair_marble", "building_blocks:stair_Marble"},
                                   std::pair{"moreblocks:tar", "building_blocks:Tar"}})
        EXPECT_EQ(p().registry.resolve(from), to) << from;

    // Eight sticks make two bundles here; one bundle still gives four sticks back.
    const item_stack stick("default:stick");
    // The empty stack leaves a gap in the middle of the top row; without it the later sticks would
    // shift and make another shape. Eight sticks for two bundles is still four a bundle, so
    // unpacking both gives back eight.
    EXPECT_EQ(craft({stick, {}, stick, stick, stick, stick, stick, stick, stick}, 3).to_string(),
              "building_blocks:sticks 2");
    // The 2x2 recipe of the first case must be gone here, not merely joined by the larger one.
    EXPECT_TRUE(craft({stick, stick, stick, stick}, 2).empty());
    EXPECT_EQ(craft({item_stack("building_blocks:sticks")}, 1).to_string(), "default:stick 4");
}

}  // namespace
}  // namespace wh::mods::test
