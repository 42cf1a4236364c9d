// Building blocks: the recipes' counts, the sticks' round trip, tar as fuel and from the
// furnace, the granite this game's stone package would give, and the names kept for old worlds.
#include "engine/map/world_map.h"
#include "support/world_fixture.h"

namespace wh::mods::test {
namespace {

class building_blocks : public engine::test::world_fixture {
protected:
    platform& p() { return world->api(); }
    item_stack craft(std::vector<item_stack> grid, int width, craft_method m = craft_method::normal) {
        return p().registry.craft(m, width, grid).output;
    }
};

TEST_F(building_blocks, recipes_give_their_counts_and_sticks_come_back_whole) {
    const item_stack stick("default:stick"), tar("building_blocks:Tar"), clay("default:clay_lump");
    const item_stack bundle = craft({stick, stick, stick, stick}, 2);
    EXPECT_EQ(bundle.to_string(), "building_blocks:sticks");
    EXPECT_EQ(craft({bundle}, 1).to_string(), "default:stick 4");
    EXPECT_EQ(craft({clay, tar, clay, tar, clay, tar, clay, tar, clay}, 3).to_string(), "building_blocks:Marble 9");
    const item_stack marble("building_blocks:Marble");
    EXPECT_EQ(craft({marble, tar, tar, marble}, 2).to_string(), "building_blocks:BWtile 10");
    EXPECT_EQ(craft({tar, marble, tar, marble, tar, marble, tar, marble, tar}, 3).to_string(), "technic:granite 9");
    EXPECT_EQ(craft({item_stack("building_blocks:tar_base")}, 1, craft_method::cooking).name, "building_blocks:Tar");
    EXPECT_EQ(p().registry.craft(craft_method::fuel, 1, {tar}).time, 40);
    EXPECT_EQ(p().registry.find("building_blocks:Marble")->groups.at("pickaxey"), 5);
    EXPECT_EQ(p().registry.find("building_blocks:Adobe")->groups.at("handy"), 1);
    EXPECT_EQ(p().registry.find("building_blocks:knife")->tool_capabilities->groupcaps.at("choppy").times.at(2), 7.5);
}

TEST_F(building_blocks, old_names_load_as_the_blocks) {
    for (const auto& [old, now] : {std::pair{"tar", "building_blocks:Tar"}, std::pair{"adobe", "building_blocks:Adobe"},
                                   std::pair{"building_blocks:faggot", "building_blocks:sticks"}})
        EXPECT_EQ(p().registry.resolve(old), now);
    EXPECT_EQ(p().registry.resolve("building_blocks:slab_marble"), "stairs:slab_Marble");
    EXPECT_FALSE(p().registry.is_registered("building_blocks:slab_marble")) << "no stair package makes it";
}

}  // namespace
}  // namespace wh::mods::test
