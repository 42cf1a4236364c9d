// A first day in survival, through the same actions a player's clicks take: fell a tree,
// craft a pick, mine stone, build a furnace, smelt, store the ingot in a chest, leave, come
// back and find it.
#include <gtest/gtest.h>

#include "engine/items/interaction.h"
#include "support/world_fixture.h"

namespace wh::base {
namespace {

class first_day : public engine::test::world_fixture {
protected:
    platform& p() { return world->api(); }
    inventory_location mine() { return {.type = inventory_location::kind::player, .name = "singleplayer"}; }
    static inventory_location at(node_pos pos) { return {.type = inventory_location::kind::node, .pos = pos}; }
    int move(const inventory_location& from, const char* from_list, int from_index, const inventory_location& to,
             const char* to_list, int to_index, int count) {
        engine::item_move m;
        m.from = from;
        m.from_list = from_list;
        m.from_index = from_index;
        m.to = to;
        m.to_list = to_list;
        m.to_index = to_index;
        m.count = count;
        return world->actions().move_items(me(), m);
    }

    // Lays out a grid in the craft list and takes what it makes into the main list.
    item_stack craft(const std::vector<std::string>& grid) {
        const inventory_ref inv = me().inventory();
        for (int i = 0; i < 9; ++i) {
            const std::string cell = i < int(grid.size()) ? grid[size_t(i)] : "";
            if (!cell.empty() && !inv.remove_item("main", item_stack(cell)).count) ADD_FAILURE() << "no " << cell;
            inv.set_stack("craft", i, cell.empty() ? item_stack{} : item_stack(cell));
        }
        world->actions().update_craft_preview(me());
        const item_stack made = inv.stack("craftpreview", 0);
        move(mine(), "craftpreview", 0, mine(), "main", first_free(), made.count);
        return made;
    }
    int first_free() {
        const std::vector<item_stack> main = me().inventory().list("main");
        for (size_t i = 0; i < main.size(); ++i)
            if (main[i].empty()) return int(i);
        return 0;
    }
    int count(const char* item) {
        int n = 0;
        for (const item_stack& s : me().inventory().list("main"))
            if (s.name == item) n += s.count;
        return n;
    }
    // Takes a stack of the item into the hand; what the hand held goes back into the list.
    void wield(const char* item) {
        const item_stack tool = me().inventory().remove_item("main", item_stack(item));
        const item_stack held = me().wielded_item();
        me().set_wielded_item(tool);
        if (!held.empty()) me().inventory().add_item("main", held);
    }
    // Moves one stack of the player's into a list of a node.
    void put(const char* item, int n, node_pos where, const char* list) {
        const std::vector<item_stack> main = me().inventory().list("main");
        for (size_t i = 0; i < main.size(); ++i) {
            if (main[i].name != item) continue;
            move(mine(), "main", int(i), at(where), list, 0, n);
            return;
        }
        ADD_FAILURE() << "no " << item << " to put";
    }
};

TEST_F(first_day, from_bare_hands_to_an_ingot_in_a_chest_that_is_still_there_the_next_day) {
    // A tree of four trunks, and some iron in the stone below.
    for (int y = 1; y <= 4; ++y) p().map.set_node({2, y, 2}, "default:tree");
    const node_pos iron{0, -4, 1};
    p().map.set_node(iron, "default:stone_with_iron");

    // Fell it by hand.
    for (int y = 4; y >= 1; --y) ASSERT_TRUE(p().actions.dig({2, y, 2}, me()));
    EXPECT_EQ(count("default:tree"), 4);

    // Planks, sticks and a wooden pick.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(craft({"default:tree"}).to_string(), "default:wood 4");
    EXPECT_EQ(craft({"default:wood"}).to_string(), "default:stick 4");
    const std::string w = "default:wood", s = "default:stick";
    EXPECT_EQ(craft({w, w, w, "", s, "", "", s, ""}).name, "default:pick_wood");

    // Mine cobble with it, and make a stone pick for the iron.
    wield("default:pick_wood");
    for (int x = -3; x <= 3; ++x)
        for (int z = -1; z <= 0; ++z) p().actions.dig({x, -4, z}, me());
    EXPECT_GE(count("default:cobble"), 11);
    EXPECT_FALSE(p().actions.dig(iron, me()) && count("default:iron_lump") > 0) << "wood is too soft for iron";
    const std::string c = "default:cobble";
    EXPECT_EQ(craft({c, c, c, "", s, "", "", s, ""}).name, "default:pick_stone");
    wield("default:pick_stone");
    p().map.set_node(iron, "default:stone_with_iron");
    ASSERT_TRUE(p().actions.dig(iron, me()));
    EXPECT_EQ(count("default:iron_lump"), 1);

    // A furnace, fed a trunk, smelts the lump.
    EXPECT_EQ(craft({c, c, c, c, "", c, c, c, c}).name, "default:furnace");
    const node_pos furnace{4, 1, 4};
    wield("default:furnace");
    world->actions().place_wielded(me(), pointed_thing::at_node(furnace.below(), furnace));
    ASSERT_EQ(p().map.node_name(furnace), "default:furnace");
    put("default:iron_lump", 1, furnace, "src");
    put("default:tree", 1, furnace, "fuel");
    world->run_for(5);
    const inventory_ref oven = p().map.meta(furnace).inventory();
    EXPECT_EQ(oven.stack("dst", 0).to_string(), "default:steel_ingot");
    move(at(furnace), "dst", 0, mine(), "main", first_free(), 1);
    EXPECT_EQ(count("default:steel_ingot"), 1);

    // A chest for it.
    EXPECT_EQ(craft({w, w, w, w, "", w, w, w, w}).name, "default:chest");
    const node_pos chest{5, 1, 4};
    wield("default:chest");
    world->actions().place_wielded(me(), pointed_thing::at_node(chest.below(), chest));
    ASSERT_EQ(p().map.node_name(chest), "default:chest");
    put("default:steel_ingot", 1, chest, "main");
    EXPECT_EQ(count("default:steel_ingot"), 0);

    // Leave, and come back.
    reopen();
    EXPECT_EQ(p().map.meta(chest).inventory().stack("main", 0).to_string(), "default:steel_ingot");
}

}  // namespace
}  // namespace wh::base
