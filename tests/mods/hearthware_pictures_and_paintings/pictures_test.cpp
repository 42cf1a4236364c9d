// Pictures, foyer and medieval pieces: each painting only from its own six dyes, the coat tree
// that needs the cell above, and the old names of the chains.
#include "engine/map/world_map.h"
#include "platform/optional_packages.h"
#include "support/stand_in_fixture.h"
#include "support/world_fixture.h"

namespace wh::mods::test {
namespace {

class pictures : public engine::test::world_fixture {
protected:
    platform& p() { return world->api(); }
    item_stack paint(std::vector<const char*> dyes) {
        std::vector<item_stack> grid;
        for (const char* d : dyes) grid.emplace_back(std::string("dye:") + d);
        // The grid is three wide, so six dyes fill the first two rows and the canvas lands in the
        // middle of the third. With another number of dyes the canvas would move to a different
        // cell.
        grid.insert(grid.end(), {item_stack{}, item_stack("hearthware:blank_canvas"), item_stack{}});
        return p().registry.craft(craft_method::normal, 3, grid).output;
    }
};

TEST_F(pictures, each_painting_comes_only_from_its_own_pattern) {
    EXPECT_EQ(paint({"blue", "blue", "blue", "green", "green", "green"}).name, "hearthware:painting_8");
    // Same upper row of blue as painting_8, so the second row alone tells the two apart.
    EXPECT_EQ(paint({"blue", "blue", "blue", "red", "brown", "grey"}).name, "hearthware:painting_20");
    EXPECT_EQ(paint({"brown", "red", "brown", "dark_green", "red", "green"}).name, "hearthware:painting_1");
    // An upper row known from two paintings is not enough: with three reds below it nothing
    // matches, and craft gives an empty stack.
    EXPECT_TRUE(paint({"blue", "blue", "blue", "red", "red", "red"}).empty());
    EXPECT_EQ(p().registry.find("hearthware:painting_14")->description, "Decorative painting #14");
}

TEST_F(pictures, a_coat_tree_needs_a_free_cell_above_and_old_bars_load) {
    const node_pos free_spot{0, 1, 0}, roofed{3, 1, 0};
    // The stone is at y 2, right above the cell where the second tree is tried; the first has air
    // there.
    p().map.set_node(roofed.above(), "default:stone");
    const item_def& tree = *p().registry.find("hearthware:coat_tree");
    for (const node_pos at : {free_spot, roofed})
        tree.on_place(item_stack("hearthware:coat_tree"), me(), pointed_thing::at_node(at.below(), at));
    EXPECT_EQ(p().map.node_name(free_spot), "hearthware:coat_tree");
    EXPECT_EQ(p().map.node_name(roofed), "air");
    for (const char* old : {"3radarerezo:chains", "chains"}) {
        // The node is set under the old name and read back under the new one, so the name is
        // resolved on the way into the map.
        p().map.set_node({6, 1, 0}, old);
        EXPECT_EQ(p().map.node_name({6, 1, 0}), "hearthware:chains");
    }
}

// An inventory package that only remembers what it was asked to fold.
struct fake_item_list final : package, item_list_api {
    std::map<std::string, std::vector<std::string>> folds;
    void compress(std::string_view item, const std::vector<std::string>& folded) override {
        // A second request for the same item would replace the first, so the size of the map
        // counts distinct leading items, not calls.
        folds[std::string(item)] = folded;
    }
};

using pictures_with_an_item_list =
    wh::test::with_stand_in<pictures, fake_item_list, "hearthware_pictures_and_paintings", "i3">;

TEST_F(pictures_with_an_item_list, the_paintings_fold_under_the_first) {
    ASSERT_TRUE(stand_in);
    ASSERT_EQ(stand_in->folds.size(), 1u);
    const std::vector<std::string>& folded = stand_in->folds.at("hearthware:painting_1");
    // Twenty paintings less the first, which is the key and not in its own list, leaves painting_2
    // to painting_20.
    ASSERT_EQ(folded.size(), 19u);
    EXPECT_EQ(folded.front(), "hearthware:painting_2");
    EXPECT_EQ(folded.back(), "hearthware:painting_20");
}

}  // namespace
}  // namespace wh::mods::test
