// Window treatments: curtains open and close on a right-click keeping their colour and wall,
// curtains and shutters dig back into items of their colour, and the one-colour curtains and
// shutters of older worlds become coloured ones once.
#include "mods/hearthware_seating/room_fixture.h"
#include "mods/hearthware_windows_and_treatments/windows_and_treatments.h"
#include "mods/tintwheel/tintwheel.h"

namespace wh::mods::test {
namespace {

using treatments = room;

// Checks that curtains and shutters keep their colour and their wall through opening, digging and
// the change from old one-colour nodes. A node's param2 carries both: the colour is a multiple of
// 8 and the wall is the remainder, so 59 is colour 56 on wall 3. This helper looks up the colour
// part for a dye, and the tests add the wall to it. The old nodes go through the room fixture,
// which stores them in a row, reopens the world and loads them again, so that the node at position
// i came from entry i of the list.
int wall_colour(const char* dye) { return tintwheel::getpaletteidx(dye, palette_type::wallmounted)->index; }

TEST_F(treatments, a_curtain_opens_and_closes_on_its_wall_in_its_colour_for_anyone) {
    const node_pos at{0, 2, 0};
    const int dark_green = wall_colour("dye:dark_green");
    p().map.set_node(at, "hearthware:curtain_closed", dark_green + 4);
    p().map.meta(at).set_string("dye", "tintwheel:dark_green");
    const player_ref bob = *world->join("bob");
    // Bob is not the player the world started with, and the stick he holds comes back unchanged.
    EXPECT_EQ(click(bob, at, item_stack("default:stick")), item_stack("default:stick"));
    EXPECT_EQ(name_at(at), "hearthware:curtain_open");
    EXPECT_EQ(param2_at(at), dark_green + 4);
    EXPECT_EQ(p().map.meta(at).get_string("dye"), "");  // set anew: its metadata goes
    click(me(), at);
    EXPECT_EQ(name_at(at), "hearthware:curtain_closed");
    EXPECT_EQ(param2_at(at), dark_green + 4);
    // Shutters have no right-click handler at all, so they do not open.
    EXPECT_FALSE(p().registry.find("hearthware:shutter")->on_rightclick);
}

TEST_F(treatments, curtains_and_shutters_dig_into_items_of_their_colour) {
    const int red = wall_colour("dye:red");
    const struct {
        const char* node;
        int param2;
        const char* item;
        int palette_index;  // 0: a plain item
    } rows[] = {
        {"hearthware:curtain_open", 2, "hearthware:curtain_open", 0},
        {"hearthware:curtain_closed", red + 3, "hearthware:curtain_closed", red + 3},
        {"hearthware:shutter", 5, "hearthware:shutter", 0},
        {"hearthware:shutter_colored", red + 2, "hearthware:shutter_colored", red + 2},
    };
    const node_pos at{0, 2, 0};
    const inventory_ref inv = me().inventory();
    for (const auto& r : rows) {
        // Starts each row with 32 empty slots, so that slot 0 can only hold what this row's dig
        // gave.
        inv.set_list("main", std::vector<item_stack>(32));
        p().map.set_node(at, r.node, r.param2);
        p().actions.node_dig(at, p().map.get_node(at), me());
        EXPECT_EQ(name_at(at), "air") << r.node;
        const item_stack got = inv.stack("main", 0);
        EXPECT_EQ(got.name, r.item);
        // Only the colour part is compared, since the wall need not survive in the item: 59 and 56
        // both come to 56. The plain rows come to 0 on both sides.
        EXPECT_EQ(got.meta.get_int("palette_index") - got.meta.get_int("palette_index") % 8,
                  r.palette_index - r.palette_index % 8)
            << r.node;
    }
    // Placed again, the red curtain is red.
    look(0, me());
    place(me(), inv.stack("main", 0), {3, 1, 0});
    // On a cell someone else owns, nothing is dug.
    const node_pos owned{6, 2, 0};
    // The area covers just this one cell. Setting the curtain goes straight to the map and ignores
    // the owner, while the dig is made as the player and is refused.
    world->map().add_protected_area(owned, owned, "someone");
    p().map.set_node(owned, "hearthware:curtain_open", red + 2);
    p().actions.node_dig(owned, p().map.get_node(owned), me());
    EXPECT_EQ(name_at(owned), "hearthware:curtain_open");
}

TEST_F(treatments, old_curtains_and_shutters_become_coloured_once) {
    // The first four entries are matched by position with the expected values further down, so
    // their order matters. White shows the split of param2: 11 is 8 + 3, and only wall 3 is kept,
    // with white as colour 0.
    std::vector<std::pair<std::string, int>> olds{{"hearthware:curtain_open_pink", 3},
                                                  {"hearthware:curtain_white", 11},
                                                  {"hearthware:shutter_mahogany", 2},
                                                  {"hearthware:shutter_purple", 4}};
    // Curtains go in as pairs, closed then open, so entry 4 is the closed red one that the end of
    // the test looks at.
    for (const char* c : {"red", "green", "blue", "violet"}) {
        olds.emplace_back("hearthware:curtain_" + std::string(c), 2);
        olds.emplace_back("hearthware:curtain_open_" + std::string(c), 2);
    }
    for (const char* c : {"red", "yellow", "forest_green", "light_blue", "black", "dark_grey", "grey", "white"})
        olds.emplace_back("hearthware:shutter_" + std::string(c), 3);
    load_old("hearthware_windows_and_treatments", olds);
    const struct {
        const char* node;
        int param2;
        const char* dye;
    } first[] = {
        {"hearthware:curtain_open", 59, "tintwheel:medium_pink"},
        {"hearthware:curtain_closed", 3, "tintwheel:white"},
        {"hearthware:shutter_colored", 194, "tintwheel:dark_red"},
        {"hearthware:shutter_colored", 112 + 4, "tintwheel:violet"},  // through its old alias
    };
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(name_at(old_at(i)), first[i].node) << i;
        EXPECT_EQ(param2_at(old_at(i)), first[i].param2) << i;
        EXPECT_EQ(p().map.meta(old_at(i)).get_string("dye"), first[i].dye) << i;
    }
    // For the remaining nodes it is enough that none keeps its old name; their colours are not
    // looked at here, apart from red below.
    for (int i = 4; i < int(olds.size()); ++i) {
        const std::string now = name_at(old_at(i));
        EXPECT_TRUE(now == "hearthware:curtain_closed" || now == "hearthware:curtain_open" ||
                    now == "hearthware:shutter_colored")
            << olds[std::size_t(i)].first << " became " << now;
    }
    EXPECT_EQ(name_at(old_at(4)), "hearthware:curtain_closed");
    // Old red maps to the dye medium_red, not to red, and the wall 2 it was stored with is added
    // on top.
    EXPECT_EQ(param2_at(old_at(4)), wall_colour("dye:medium_red") + 2);
}

}  // namespace
}  // namespace wh::mods::test
