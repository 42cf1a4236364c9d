// The spiral staircase: what is built on its base goes above its top as it was placed, its
// contents, owner and colour too; with the top taken it stays in hand; a piece that took
// itself away again is not made twice.
#include "mods/hearthware_misc/misc.h"
#include "mods/hearthware_seating/room_fixture.h"

namespace wh::mods::test {
namespace {

using staircase = room;

// Tests what becomes of a piece put on the base of a spiral staircase, and the staircase itself as
// something to place and to climb. The fixture sets the staircase straight into the map, so its
// own placement check plays no part until the last test. Most tests then place an item on the cell
// above the base and compare three things: the cell clicked, the cell above the staircase, and the
// stack left in hand. The last test runs on the bare room, because it needs the ground without a
// staircase.
class on_a_staircase : public room {
protected:
    void SetUp() override {
        room::SetUp();
        look(0, me());
        p().map.set_node(base, "hearthware:spiral_staircase");
    }
    // The staircase rises three cells from base, y 1 to 3, so top at y 4 is the first cell above
    // it. Clicking on_base means clicking the upper face of base, since place() points at the cell
    // below its target.
    const node_pos base{5, 1, 5}, on_base{5, 2, 5}, top{5, 4, 5};
};

TEST_F(on_a_staircase, a_locked_chest_goes_above_the_top_with_its_owner) {
    EXPECT_TRUE(place(me(), item_stack("default:chest_locked"), on_base).empty());
    EXPECT_EQ(name_at(on_base), "air");
    ASSERT_EQ(name_at(top), "default:chest_locked");
    EXPECT_EQ(p().map.meta(top).get_string("owner"), "singleplayer");
    EXPECT_EQ(p().map.meta(top).inventory().size("main"), 32);
}

TEST_F(on_a_staircase, a_coloured_piece_keeps_its_colour) {
    item_stack red("hearthware:kitchen_chair_padded");
    red.meta.set_int("palette_index", 64);
    place(me(), red, on_base);
    ASSERT_EQ(name_at(top), "hearthware:kitchen_chair_padded");
    // Taking off the remainder by 8 leaves the colour part of param2 and drops the facing: 67
    // would give 67 - 3 = 64.
    EXPECT_EQ(param2_at(top) - param2_at(top) % 8, 64);
}

TEST_F(on_a_staircase, with_the_top_taken_the_node_goes_and_the_item_stays) {
    p().map.set_node(top, "default:stone");
    // place() gives back the stack it was handed when the handler returns nothing, so a count of 1
    // means that the chest was not used up.
    EXPECT_EQ(place(me(), item_stack("default:chest"), on_base).count, 1);
    EXPECT_EQ(name_at(on_base), "air");
    EXPECT_EQ(name_at(top), "default:stone");
}

TEST_F(on_a_staircase, a_sofa_without_room_is_not_made_above) {
    // This is the cell to the right of on_base, where the sofa's second seat would go. The top
    // stays free, so only the sofa's own refusal can keep it from appearing up there.
    p().map.set_node({6, 2, 5}, "default:stone");
    EXPECT_EQ(place(me(), item_stack("loungekit:sofa"), on_base).count, 1);
    EXPECT_EQ(name_at(on_base), "air");
    EXPECT_EQ(name_at(top), "air");
}

TEST_F(on_a_staircase, a_sofa_with_room_stays_in_hand_when_the_top_is_taken) {
    p().map.set_node(top, "default:stone");
    EXPECT_EQ(place(me(), item_stack("loungekit:sofa"), on_base).count, 1);
    EXPECT_EQ(name_at(on_base), "air");
    EXPECT_EQ(name_at(top), "default:stone");
}

TEST_F(on_a_staircase, a_staircase_on_a_staircase_goes_on_from_its_top) {
    // The player still looks along facedir 0, so the 2 expected on the upper staircase has to come
    // from the lower one.
    p().map.set_node(base, "hearthware:spiral_staircase", 2);
    EXPECT_TRUE(place(me(), item_stack("hearthware:spiral_staircase"), on_base).empty());
    EXPECT_EQ(name_at(on_base), "air");
    EXPECT_EQ(name_at(top), "hearthware:spiral_staircase");
    EXPECT_EQ(param2_at(top), 2);
}

TEST_F(on_a_staircase, a_player_walks_up_it_round_to_its_top) {
    // In from its right, then toward the back, then across the back: each leg ends standing
    // on the highest step it reached.
    const struct {
        double yaw_degrees;
        bool (*far_enough)(vec3);
        double height;
    } legs[] = {
        {90, [](vec3 at) { return at.x < 3.85; }, 2.0},
        {180, [](vec3 at) { return at.z < 3.85; }, 2.75},
        {270, [](vec3 at) { return at.x > 5.2; }, 3.5},
    };
    // Yaw 90 heads toward -x, 180 toward -z and 270 toward +x. The last height, 3.5, is the upper
    // face of the cell at y 3, the floor of top.
    me().set_pos({6.2, 0.5, 5});
    for (const auto& leg : legs) {
        me().set_look_horizontal(leg.yaw_degrees * pi / 180);
        world->players().set_controls("singleplayer", {.up = true});
        // The limit of 100 steps lets a walker who gets stuck fail on the height below instead of
        // looping for good.
        for (int i = 0; i < 100 && !leg.far_enough(me().pos_or({})); ++i) world->step();
        world->players().set_controls("singleplayer", {});
        world->run_for(0.5);
        EXPECT_NEAR(me().pos_or({}).y, leg.height, 0.01) << "after turning to " << leg.yaw_degrees;
    }
}

TEST_F(staircase, a_staircase_with_a_block_in_its_twelve_cells_is_not_placed) {
    look(0, me());
    p().map.set_node({4, 2, 4}, "default:glass");
    // Reading the chat also empties it, so the last line checked below comes from this placement.
    chat();
    EXPECT_EQ(place(me(), item_stack("hearthware:spiral_staircase"), {5, 1, 5}).count, 1);
    EXPECT_EQ(name_at({5, 1, 5}), "air");
    EXPECT_EQ(chat().back(), "not enough space");
}

}  // namespace
}  // namespace wh::mods::test
