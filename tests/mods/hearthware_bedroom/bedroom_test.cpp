// The bedroom: a king-size bed traded back for two beds only when one is there to trade, a
// coloured bunk undone by digging its upper bed, and the old one-colour beds turned coloured.
#include "mods/hearthware_bedroom/bedroom.h"
#include "mods/hearthware_seating/room_fixture.h"

namespace wh::mods::test {
namespace {

using bedroom = room;

TEST_F(bedroom, a_king_size_bed_gives_two_beds_only_for_one_taken_from_the_inventory) {
    const inventory_ref inv = me().inventory();
    world->players().set_controls("singleplayer", {.sneak = true});
    const node_pos at{0, 1, 0};
    auto dig_king = [&] {
        p().map.set_node(at, "hearthware:bed_kingsize", 64 + 3);  // coloured: dug the ordinary way
        p().actions.node_dig(at, p().map.get_node(at), me());
    };
    inv.set_list("main", std::vector<item_stack>(32));
    dig_king();
    EXPECT_EQ(inv.stack("main", 0), item_stack("hearthware:bed_regular", 2));
    EXPECT_FALSE(inv.contains_item("main", item_stack("hearthware:bed_kingsize")));

    // No slot for the king-size bed, which falls to the ground, but room for two beds on a
    // stack of them: no beds for it.
    std::vector<item_stack> full(32, item_stack("default:dirt", 99));
    full[0] = item_stack("hearthware:bed_regular", 97);
    inv.set_list("main", full);
    dig_king();
    EXPECT_EQ(inv.stack("main", 0).count, 97);
}

TEST_F(bedroom, a_coloured_bunk_comes_apart_when_its_upper_bed_is_dug) {
    look(0, me());
    const node_pos at{0, 1, 3};
    item_stack red("hearthware:bed_regular");
    red.meta.set_int("palette_index", 64);
    place(me(), red, at);
    ASSERT_EQ(name_at(at), "hearthware:bed_regular");
    const int param2 = param2_at(at);
    EXPECT_EQ(param2 - param2 % 8, 64);
    // The upper bed takes the lower one's colour, not the held one's.
    const item_stack left = click(me(), at, item_stack("hearthware:bed_regular", 2));
    EXPECT_EQ(left.count, 1);
    EXPECT_EQ(name_at(at), "hearthware:bed_extended");
    EXPECT_EQ(name_at(at.above()), "hearthware:bed_regular");
    EXPECT_EQ(param2_at(at.above()), param2);
    p().actions.node_dig(at.above(), p().map.get_node(at.above()), me());
    EXPECT_EQ(name_at(at), "hearthware:bed_regular");
    EXPECT_EQ(param2_at(at), param2);
}

TEST_F(bedroom, old_beds_become_coloured_beds_facing_their_old_way) {
    std::vector<std::pair<std::string, int>> olds{{"hearthware:bed_darkgrey_kingsize", 1},
                                                  {"hearthware:bed_red_regular", 7},
                                                  {"hearthware:bed_white_extended", 2}};
    for (const char* colour : {"black", "brown", "blue", "cyan", "darkgrey", "dark_green", "green", "grey", "magenta",
                               "orange", "pink", "red", "violet", "white", "yellow"})
        for (const char* form : {"regular", "extended", "kingsize"})
            olds.emplace_back("hearthware:bed_" + std::string(colour) + "_" + form, 3);
    load_old("hearthware_bedroom", olds);
    EXPECT_EQ(name_at(old_at(0)), "hearthware:bed_kingsize");
    EXPECT_EQ(param2_at(old_at(0)), 28);
    EXPECT_EQ(p().map.meta(old_at(0)).get_string("dye"), "tintwheel:dark_grey");
    EXPECT_EQ(name_at(old_at(1)), "hearthware:bed_regular");
    EXPECT_EQ(param2_at(old_at(1)) % 8, 3);
    EXPECT_EQ(name_at(old_at(2)), "hearthware:bed_extended");
    EXPECT_EQ(param2_at(old_at(2)), 2);
    // Every old bed, of every colour and form, becomes the coloured bed of its form.
    for (int i = 3; i < int(olds.size()); ++i) {
        const std::string& old = olds[std::size_t(i)].first;
        EXPECT_EQ(name_at(old_at(i)), "hearthware:bed_" + old.substr(old.rfind('_') + 1)) << old;
        EXPECT_EQ(param2_at(old_at(i)) % 8, 5) << old;
        EXPECT_TRUE(p().map.meta(old_at(i)).get_string("dye").starts_with("tintwheel:")) << old;
    }
}

}  // namespace
}  // namespace wh::mods::test
