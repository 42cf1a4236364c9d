// The plasma TV: the five cells of its screen checked once at placement, the switch that
// keeps its facing, and the names of the earlier TV package.
#include "engine/items/interaction.h"
#include "engine/map/world_map.h"
#include "support/world_fixture.h"

namespace wh::mods::test {
namespace {

class tv : public engine::test::world_fixture {
protected:
    std::string name_at(node_pos pos) { return api().map.node_name(pos); }
    // Hangs a TV on the -z face of a stone at `wall`, from in front of it (facedir 0).
    std::optional<item_stack> hang(node_pos wall) {
        api().map.set_node(wall, "default:stone");
        me().set_pos({double(wall.x), 0.5, double(wall.z - 4)});
        return api().actions.item_place(item_stack("hearthware:tv", 2), me(),
                                        pointed_thing::at_node(wall, wall + node_pos{0, 0, -1}));
    }
};

TEST_F(tv, a_tv_stays_only_where_the_five_cells_of_its_screen_are_free) {
    struct row {
        std::optional<node_pos> blocker;  // from the TV's cell
        bool stays;
    };
    const row rows[] = {
        {std::nullopt, true},        {node_pos{1, 1, 0}, false},  // above and to its right
        {node_pos{-1, 0, 0}, false},                              // beside it, on the left
        {node_pos{0, 2, 0}, true},                                // above the screen
        {node_pos{1, 0, -1}, true},                               // in front of it
    };
    int x = -2;
    for (const row& r : rows) {
        const node_pos wall{x += 3, 1, 6}, at = wall + node_pos{0, 0, -1};
        if (r.blocker) api().map.set_node(at + *r.blocker, "default:stone");
        const std::optional<item_stack> left = hang(wall);
        EXPECT_EQ(name_at(at), r.stays ? "hearthware:tv" : "air") << x;
        EXPECT_EQ(left->count, r.stays ? 1 : 2) << x;
    }
    // Protection of the cells beside it is no concern of the check.
    const node_pos wall{7, 1, 12};
    world->map().add_protected_area({5, 1, 11}, {6, 2, 11}, "someone");
    world->map().add_protected_area({8, 1, 11}, {9, 2, 11}, "someone");
    hang(wall);
    EXPECT_EQ(name_at(wall + node_pos{0, 0, -1}), "hearthware:tv");
}

TEST_F(tv, switching_keeps_the_facing_and_the_dark_tv_digs_as_the_tv) {
    const node_pos at{0, 1, 0};
    api().map.set_node(at, "hearthware:tv", 3);
    auto click = [&] {
        const node n = api().map.get_node(at);
        api().registry.def(n.id).on_rightclick(at, n, me(), item_stack{}, pointed_thing::at_node(at, at.above()));
    };
    click();
    EXPECT_EQ(name_at(at), "hearthware:tv_off");
    EXPECT_EQ(api().map.get_node(at).param2, 3);
    EXPECT_EQ(api().registry.find("hearthware:tv_off")->light_source, 10);
    // Something built into the screen's cells afterwards does not take the TV away.
    api().map.set_node({1, 1, 0}, "default:stone");
    click();
    EXPECT_EQ(name_at(at), "hearthware:tv");
    click();
    ASSERT_TRUE(api().actions.node_dig(at, api().map.get_node(at), me()));
    EXPECT_EQ(me().inventory().stack("main", 0).to_string(), "hearthware:tv");

    for (const auto& [old, now] :
         {std::pair{"vidirirovudi:screen5", "hearthware:tv"}, std::pair{"vidirirovudi:screen2", "air"},
          std::pair{"vidirirovudi:stand", "hearthware:tv_stand"}}) {
        api().map.set_node(at, old);
        EXPECT_EQ(name_at(at), now);
    }
}

}  // namespace
}  // namespace wh::mods::test
