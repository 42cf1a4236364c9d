// Cobwebs take their shape once from the walls beside them, and slow whoever falls in.
#include "engine/map/world_map.h"
#include "support/world_fixture.h"

namespace wh::mods::test {
namespace {

// Places the same corner web item among different arrangements of stone and compares the node that
// results, then times two falls of equal length, one through webs and one through open air.
class cobweb : public engine::test::world_fixture {
protected:
    platform& p() { return world->api(); }
};

TEST_F(cobweb, a_web_takes_its_shape_from_the_walls_beside_it) {
    struct row {
        std::vector<node_pos> walls;  // from the web's cell
        const char* shape;
        int param2;
    };
    const node_pos mx{-1, 0, 0}, px{1, 0, 0}, mz{0, 0, -1}, pz{0, 0, 1};
    // No walls or three walls give the plantlike form, two meeting walls a corner, two opposite
    // walls the centered form and a single wall the flat one. The param2 then tells which sides
    // are meant.
    const row rows[] = {
        {{}, "hearthware:cobweb_plantlike", 0},
        {{mx, px, pz}, "hearthware:cobweb_plantlike", 0},
        {{mx, pz}, "hearthware:cobweb_corner", 1},
        {{px, pz}, "hearthware:cobweb_corner", 0},
        {{mx, px}, "hearthware:cobweb_centered", 0},
        {{mz, pz}, "hearthware:cobweb_centered", 1},
        {{mx}, "hearthware:cobweb_flat", 3},
        {{pz}, "hearthware:cobweb_flat", 0},
        {{node_pos{0, 1, 0}}, "hearthware:cobweb_plantlike", 0},  // a ceiling is no wall
    };
    int x = 0;
    for (const row& r : rows) {
        // The webs stand four cells apart so that one row's walls never touch the next row's web.
        // A failure prints x, and x / 4 is the row counted from one: 8 is the second row.
        const node_pos at{x += 4, 1, 0};
        for (node_pos w : r.walls) p().map.set_node(at + w, "default:stone");
        p().actions.item_place(item_stack("hearthware:cobweb_corner"), me(), pointed_thing::at_node(at.below(), at));
        EXPECT_EQ(p().map.node_name(at), r.shape) << x;
        EXPECT_EQ(p().map.get_node(at).param2, r.param2) << x;
    }
    // A neighbouring web is no wall.
    const node_pos at{0, 1, 6};
    // If this web counted as a wall, the result would be a corner, as in the row with walls at +x
    // and +z.
    p().map.set_node(at + px, "hearthware:cobweb_flat");
    p().map.set_node(at + pz, "default:stone");
    p().actions.item_place(item_stack("hearthware:cobweb_corner"), me(), pointed_thing::at_node(at.below(), at));
    EXPECT_EQ(p().map.node_name(at), "hearthware:cobweb_flat");
    EXPECT_EQ(p().map.get_node(at).param2, 0);
    ASSERT_TRUE(p().actions.node_dig(at, p().map.get_node(at), me()));
    // The flat web comes back as the corner item, the form that is placed.
    EXPECT_EQ(me().inventory().stack("main", 0).name, "hearthware:cobweb_corner");
}

TEST_F(cobweb, a_player_falls_slowly_through_a_web_that_never_spreads) {
    for (int y = 1; y <= 6; ++y) p().map.set_node({0, y, 0}, "hearthware:cobweb_plantlike");
    me().set_pos({0, 7.5, 0});
    // Both falls last 40 steps from the same height. That must be short enough for the webbed
    // player to be still more than one unit higher when the free fall ends.
    steps(40);
    const double webbed = me().pos_or({}).y;
    me().set_pos({3, 7.5, 0});
    steps(40);
    EXPECT_GT(webbed, me().pos_or({}).y + 1) << "slowed by the web";
    EXPECT_EQ(p().map.node_name({1, 1, 0}), "air");
}

}  // namespace
}  // namespace wh::mods::test
