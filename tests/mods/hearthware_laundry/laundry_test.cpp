// The ironing board claims the cell on the placer's right, clearing grass and refusing stone.
#include "engine/items/interaction.h"
#include "support/world_fixture.h"

namespace wh::mods::test {
namespace {

class laundry : public engine::test::world_fixture {};

TEST_F(laundry, the_ironing_board_needs_the_cell_on_the_placers_right) {
    struct row {
        const char* right;  // what stands at x + 1
        bool placed;
    };
    const row rows[] = {{"default:stone", false}, {"default:grass_3", true}, {"air", true}};
    me().set_look_vertical(0);
    me().set_look_horizontal(0);  // facedir 0: the right is +x
    int z = 0;
    for (const row& r : rows) {
        const node_pos at{0, 1, z += 3};
        api().map.set_node({1, 1, at.z}, r.right);
        const item_def& board = *api().registry.find("hearthware:ironing_board");
        const std::optional<item_stack> left =
            board.on_place(item_stack("hearthware:ironing_board"), me(), pointed_thing::at_node(at.below(), at));
        EXPECT_EQ(api().map.node_name(at), r.placed ? "hearthware:ironing_board" : "air") << r.right;
        EXPECT_EQ(left->count, r.placed ? 0 : 1) << r.right;
        EXPECT_EQ(api().map.node_name({1, 1, at.z}), r.placed ? "air" : r.right);
    }
}

}  // namespace
}  // namespace wh::mods::test
