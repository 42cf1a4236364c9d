/*
 * Item stacks are moved between a player, a chest node and a detached inventory, and the tests
 * check how many items go, what stays behind and which callbacks hear of it. Most tests fill sam's
 * lists directly, describe a move with an item_move and pass it to move_items, whose result is the
 * number of items moved, 0 for a refusal. Taking a crafted item goes through the same call, while
 * eating and dropping have calls of their own. SetUp prepares a chest whose callbacks share their
 * limit and their log with the test body.
 */
#include "items_world.h"

namespace wh::engine::test {

namespace {
inventory_location node_at(node_pos p) { return {.type = inventory_location::kind::node, .pos = p}; }
inventory_location player(std::string name) {
    return {.type = inventory_location::kind::player, .name = std::move(name)};
}
}  // namespace

class moves : public items_world {
protected:
    // The chest's on_ callbacks write here after a move, with list name and slot run together: 5
    // dirt put into slot 1 of main reads "put main1 test:dirt 5".
    std::vector<std::string> heard;
    // Read afresh at each put, so a test can change it between moves. The starting value is high
    // enough to let the stacks used here through whole.
    int put_limit = 99;

    void SetUp() override {
        items.register_node(
            "test:chest",
            {.allow_metadata_inventory_put = [this](node_pos, std::string_view, int, const item_stack& s,
                                                    player_ref) { return std::min(s.count, put_limit); },
             .allow_metadata_inventory_take = [this](node_pos, std::string_view, int, const item_stack& s,
                                                     player_ref p) { return p.name() == "sam" ? s.count : 0; },
             .on_metadata_inventory_put =
                 [this](node_pos, std::string_view l, int i, const item_stack& s, player_ref) {
                     heard.push_back("put " + std::string(l) + std::to_string(i) + " " + s.to_string());
                 },
             .on_metadata_inventory_take =
                 [this](node_pos, std::string_view l, int i, const item_stack& s, player_ref) {
                     heard.push_back("take " + std::string(l) + std::to_string(i) + " " + s.to_string());
                 }});
        items.register_craftitem("test:lump", {.stack_max = 10});
        // Stands between registering the chest and placing it: the node must be known before the
        // registry is frozen, and set_node needs the loaded blocks.
        start();
        map->set_node({2, 0, 0}, "test:chest");
        map->meta({2, 0, 0}).inventory().set_size("main", 4);
    }
    // A count of 0 names no amount, so the stack is offered whole and the limits decide: of 20
    // dirt with put_limit 5, five go.
    item_move to_chest(int from, int slot, int count = 0) {
        return {.from = player("sam"),
                .from_list = "main",
                .from_index = from,
                .to = node_at({2, 0, 0}),
                .to_list = "main",
                .to_index = slot,
                .count = count};
    }
    std::string chest(int slot) { return map->meta({2, 0, 0}).inventory().stack("main", slot).to_string(); }
    std::string mine(int slot) { return sam.inventory().stack("main", slot).to_string(); }
};

TEST_F(moves, AllowCallbacksDecideHowManyMove) {
    sam.inventory().set_stack("main", 0, item_stack("test:dirt", 20));
    put_limit = 5;
    EXPECT_EQ(actions->move_items(sam, to_chest(0, 1)), 5);
    EXPECT_EQ(chest(1), "test:dirt 5");
    EXPECT_EQ(mine(0), "test:dirt 15");
    EXPECT_EQ(heard, (std::vector<std::string>{"put main1 test:dirt 5"}));
    put_limit = 0;
    EXPECT_EQ(actions->move_items(sam, to_chest(0, 1)), 0);
    EXPECT_EQ(mine(0), "test:dirt 15");
    // Taking back out asks the chest; only its owner may.
    item_move back{.from = node_at({2, 0, 0}),
                   .from_list = "main",
                   .from_index = 1,
                   .to = player("sam"),
                   .to_list = "main",
                   .to_index = 0,
                   .count = 2};
    // The chest held 5 and sam 15; taking 2 leaves 3 in the chest and gives sam 17.
    EXPECT_EQ(actions->move_items(sam, back), 2);
    EXPECT_EQ(mine(0), "test:dirt 17");
    auto alex = players->join("alex");
    ASSERT_TRUE(alex);
    back.to = player("alex");
    // The take callback judges the player who moves: for alex it answers 0, so the chest keeps its
    // 3.
    EXPECT_EQ(actions->move_items(*alex, back), 0);
    EXPECT_EQ(chest(1), "test:dirt 3");
}

TEST_F(moves, StacksRespectTheirLimitAndSwapWhole) {
    sam.inventory().set_stack("main", 0, item_stack("test:lump", 8));
    sam.inventory().set_stack("main", 1, item_stack("test:lump", 8));
    sam.inventory().set_stack("main", 2, item_stack("test:stone", 3));
    item_move merge{.from = player("sam"),
                    .from_list = "main",
                    .from_index = 0,
                    .to = player("sam"),
                    .to_list = "main",
                    .to_index = 1};
    // Slot 1 holds 8 and has room for 2 more, so only 2 of the 8 lumps move and 6 stay.
    EXPECT_EQ(actions->move_items(sam, merge), 2);  // stack_max 10
    EXPECT_EQ(mine(0), "test:lump 6");
    EXPECT_EQ(mine(1), "test:lump 10");
    item_move swap{.from = player("sam"),
                   .from_list = "main",
                   .from_index = 2,
                   .to = player("sam"),
                   .to_list = "main",
                   .to_index = 0};
    // Stone cannot merge with lumps, so the two stacks trade places. The result counts the 3
    // stones that left the source slot, not the 6 lumps that came back.
    EXPECT_EQ(actions->move_items(sam, swap), 3);
    EXPECT_EQ(mine(0), "test:stone 3");
    EXPECT_EQ(mine(2), "test:lump 6");
    // Slot 2 now holds 6 lumps and slot 0 the stones. Moving one lump would leave 5 behind, with
    // no free slot for the stones to return to.
    swap.count = 1;  // part of a stack does not swap
    EXPECT_EQ(actions->move_items(sam, swap), 0);
    // A slot outside the list is a refused move, not an error.
    item_move bad{.from = player("sam"), .from_list = "main", .from_index = 99, .to = player("sam"), .to_list = "main"};
    EXPECT_EQ(actions->move_items(sam, bad), 0);
}

TEST_F(moves, DetachedInventoryBinTakesAndKeepsNothing) {
    int binned = 0;
    // With -1 from allow_put the source gives up its whole stack and on_put still hears of it, but
    // the bin stores nothing: 7 dirt leave sam, binned becomes 7 and the list stays empty.
    auto bin = inventories.create_detached(
        "trash",
        {.allow_put = [](inventory_ref, std::string_view, int, const item_stack&, player_ref) { return -1; },
         .on_put = [&](inventory_ref, std::string_view, int, const item_stack& s, player_ref) { binned += s.count; }});
    bin.set_size("main", 1);
    sam.inventory().set_stack("main", 0, item_stack("test:dirt", 7));
    item_move m{.from = player("sam"),
                .from_list = "main",
                .from_index = 0,
                .to = {.type = inventory_location::kind::detached, .name = "trash"},
                .to_list = "main"};
    EXPECT_EQ(actions->move_items(sam, m), 7);
    EXPECT_EQ(mine(0), "");
    EXPECT_TRUE(bin.is_empty("main"));
    EXPECT_EQ(binned, 7);
    EXPECT_TRUE(inventories.remove_detached("trash"));
    // The handle outlives the inventory it refers to and must report that it is gone.
    EXPECT_FALSE(bin.valid());
}

TEST_F(moves, TakingTheOutputCraftsWithHooksAndReplacements) {
    items.register_craftitem("test:bucket_water", {});
    items.register_craftitem("test:bucket_empty", {});
    items.register_craftitem("test:mud", {});
    items.register_craft(shapeless_recipe{.output = "test:mud 2",
                                          .recipe = {"test:dirt", "test:bucket_water"},
                                          .replacements = {{"test:bucket_water", "test:bucket_empty"}}});
    std::vector<std::string> old_grid;
    // The hook receives the finished result and the grid as it was before ingredients were used,
    // hence 3 dirt in old_grid. The stack it returns takes the place of the result, which is how
    // the maker mark reaches the main list.
    actions->on_craft([&](item_stack result, player_ref, const std::vector<item_stack>& grid, inventory_ref) {
        for (auto& s : grid) old_grid.push_back(s.to_string());
        result.meta.set_string("maker", "sam");
        return std::optional<item_stack>(result);
    });
    auto inv = sam.inventory();
    inv.set_stack("craft", 0, item_stack("test:dirt", 3));
    inv.set_stack("craft", 4, item_stack("test:bucket_water", 1));
    // The grid was filled directly rather than by a player's move, so the preview is asked for
    // explicitly.
    actions->update_craft_preview(sam);
    // The output may be in either of two lists; a size of 0 means craft_output is not there and
    // craftpreview is used.
    std::string preview =
        inv.size("craft_output") ? inv.stack("craft_output", 0).to_string() : inv.stack("craftpreview", 0).to_string();
    EXPECT_EQ(preview, "test:mud 2");
    std::string output_list = inv.size("craft_output") ? "craft_output" : "craftpreview";
    item_move take{
        .from = player("sam"), .from_list = output_list, .to = player("sam"), .to_list = "main", .to_index = 5};
    // One craft yields 2 mud and uses one item from each filled cell: the dirt goes from 3 to 2,
    // and the water bucket is swapped for its replacement.
    EXPECT_EQ(actions->move_items(sam, take), 2);
    auto made = inv.stack("main", 5);
    EXPECT_EQ(made.name, "test:mud");
    EXPECT_EQ(made.count, 2);
    EXPECT_EQ(made.meta.get_string("maker"), "sam");
    EXPECT_EQ(old_grid[0], "test:dirt 3");
    EXPECT_EQ(old_grid[4], "test:bucket_water");
    EXPECT_EQ(inv.stack("craft", 0).to_string(), "test:dirt 2");
    EXPECT_EQ(inv.stack("craft", 4).to_string(), "test:bucket_empty");  // the emptied cell keeps it
    // The grid makes nothing now: the empty bucket is no water.
    EXPECT_EQ(actions->move_items(sam, take), 0);
    EXPECT_TRUE(inv.stack(output_list, 0).empty());
}

TEST_F(moves, EatingGiveOrDropAndDropping) {
    items.register_craftitem("test:soup", {});
    items.register_craftitem("test:bowl", {});
    sam.set_hp(10);
    // The last soup leaves the hand empty, so the bowl takes its place in the returned stack.
    // Health goes from 10 to 14.
    auto left = actions->item_eat(4, "test:bowl", item_stack("test:soup", 1), sam, {});
    ASSERT_TRUE(left);
    EXPECT_EQ(left->to_string(), "test:bowl");
    EXPECT_EQ(sam.hp(), 14);
    left = actions->item_eat(2, "test:bowl", item_stack("test:soup", 3), sam, {});
    EXPECT_EQ(left->to_string(), "test:soup 2");
    // Two soups still fill the hand, so this bowl went into the inventory. The first one was only
    // returned, never stored, and is not counted.
    EXPECT_EQ(count_in_main("test:bowl"), 1);
    // A stack returned by this hook replaces the usual eating: the caller gets the dirt, and
    // health stays at the 16 reached by the second meal.
    actions->on_item_eat([](int, std::string_view, item_stack s, player_ref, const pointed_thing&) {
        return std::optional<item_stack>(item_stack("test:dirt"));
    });
    EXPECT_EQ(actions->item_eat(2, "", item_stack("test:soup"), sam, {})->to_string(), "test:dirt");
    EXPECT_EQ(sam.hp(), 16);

    wield("test:stone 5");
    actions->drop_wielded(sam, 2);
    EXPECT_EQ(wielded(), "test:stone 3");
    // The two dropped stones make one entity holding a stack of 2, not two entities.
    ASSERT_EQ(dropped_items(), 1);
    EXPECT_EQ(objects->all_entities()[0].item()->to_string(), "test:stone 2");
}

}  // namespace wh::engine::test
