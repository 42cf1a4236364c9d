/*
 * Checks the lists of an inventory through inventory_ref, a handle that looks up its inventory in
 * the store. The fixture registers a few items, freezes the registry and creates a detached
 * inventory with one list of three slots. The tests then add, remove and resize, mostly comparing
 * the whole list as text, and check that a handle to an inventory that does not exist is harmless.
 */
#include "engine/items/inventory_store.h"

#include <gtest/gtest.h>

namespace wh::engine {

class inventories : public ::testing::Test {
protected:
    item_registry items;
    // The store is built from items, and members are constructed in the order they are declared,
    // so items has to stay above it.
    inventory_store store{items};
    inventory_ref inv;

    void SetUp() override {
        // A limit of 10 keeps the sums small and differs from the usual 99.
        items.register_craftitem("test:coin", {.stack_max = 10});
        items.register_tool("test:pick", {});
        items.register_alias("test:penny", "test:coin");
        items.register_alias("test:lost", "");
        items.freeze();
        inv = store.create_detached("bag", {});
        inv.set_size("main", 3);
    }
    // An empty slot gives an empty string, and a count of 1 is left out of the text.
    std::vector<std::string> texts() {
        std::vector<std::string> out;
        for (auto& s : inv.list("main")) out.push_back(s.to_string());
        return out;
    }
};

TEST_F(inventories, AddingFillsMatchingStacksThenEmptySlotsUpToTheLimit) {
    inv.set_stack("main", 1, item_stack("test:coin", 7));
    // Slot 1 has 7 and takes 3 to reach its limit of 10; the other 2 go to slot 0, the first empty
    // one.
    EXPECT_TRUE(inv.add_item("main", item_stack("test:coin", 5)).empty());
    EXPECT_EQ(texts(), (std::vector<std::string>{"test:coin 2", "test:coin 10", ""}));
    item_stack marked("test:coin", 25);
    marked.meta.set_string("mint", "old");
    // Room means room for the whole stack. Just slot 2 is free, for 10 of the 25, so this is
    // false, yet add_item puts those 10 in and returns 15.
    EXPECT_FALSE(inv.room_for_item("main", marked));
    item_stack left = inv.add_item("main", marked);  // metadata keeps it apart
    EXPECT_EQ(left.count, 15);
    EXPECT_EQ(inv.stack("main", 2).meta.get_string("mint"), "old");
    EXPECT_EQ(inv.add_item("main", item_stack("test:pick", 2)).count, 2);  // tools do not stack, and no room
    // Adding to a list that does not exist returns the whole stack.
    EXPECT_EQ(inv.add_item("nothere", item_stack("test:coin")).count, 1);
}

TEST_F(inventories, RemovalByNameIgnoresMetadataAndSpendsTheBackFirst) {
    item_stack marked("test:coin", 4);
    marked.meta.set_string("mint", "old");
    inv.set_list("main", {item_stack("test:coin", 3), item_stack(), marked});
    EXPECT_TRUE(inv.contains_item("main", item_stack("test:coin", 7)));
    // With metadata compared, just the 3 plain coins count, and 5 are too many; by name there are
    // 3 + 4 = 7.
    EXPECT_FALSE(inv.contains_item("main", item_stack("test:coin", 5), true));
    // Slot 2 gives its 4 marked coins first, then slot 0 gives 1 and keeps 2.
    item_stack got = inv.remove_item("main", item_stack("test:coin", 5));
    EXPECT_EQ(got.count, 5);
    EXPECT_EQ(texts(), (std::vector<std::string>{"test:coin 2", "", ""}));
}

TEST_F(inventories, AStackNamedByAnAliasIsTheItemItStandsFor) {
    // The slot holds test:coin from here on, so coins and pennies stack together: 4 + 3 + 2 = 9.
    inv.set_stack("main", 0, item_stack("test:penny", 4));
    EXPECT_TRUE(inv.add_item("main", item_stack("test:coin", 3)).empty());
    EXPECT_TRUE(inv.add_item("main", item_stack("test:penny", 2)).empty());
    EXPECT_EQ(texts(), (std::vector<std::string>{"test:coin 9", "", ""}));
    EXPECT_TRUE(inv.contains_item("main", item_stack("test:penny", 9)));
    EXPECT_EQ(inv.remove_item("main", item_stack("test:penny", 5)).to_string(), "test:coin 5");
    // An alias that leads nowhere leaves the stack as it is rather than empty its slot.
    inv.set_list("main", {item_stack("test:penny"), item_stack("nobody:knows"), item_stack("test:lost")});
    EXPECT_EQ(texts(), (std::vector<std::string>{"test:coin", "nobody:knows", "test:lost"}));
}

TEST_F(inventories, ListsKeepTheirSizeAndSizeZeroRemoves) {
    inv.set_list("main",
                 {item_stack("test:coin"), item_stack("test:coin"), item_stack("test:coin"), item_stack("test:coin")});
    // The list was given four stacks and has three slots; the fourth is dropped and the list does
    // not grow.
    EXPECT_EQ(inv.size("main"), 3);
    inv.set_size("main", 5);
    EXPECT_EQ(inv.size("main"), 5);
    EXPECT_EQ(inv.stack("main", 2).count, 1);
    EXPECT_TRUE(inv.stack("main", 99).empty());
    inv.set_stack("main", -1, item_stack("test:coin"));  // out of range does nothing
    inv.set_size("main", 0);
    // Size 0 removes the list itself, so not even an empty one is listed.
    EXPECT_TRUE(inv.lists().empty());
    inv.set_size("huge", 1 << 30);
    // Larger sizes are cut to this limit.
    EXPECT_EQ(inv.size("huge"), 65535);
}

TEST_F(inventories, GoneLocationsReadEmptyAndIgnoreWrites) {
    inventory_ref node = store.ref({.type = inventory_location::kind::node, .pos = {1, 2, 3}});
    EXPECT_FALSE(node.valid());
    // Writing through an invalid handle creates nothing, and an added stack comes back whole.
    node.set_size("main", 4);
    EXPECT_EQ(node.size("main"), 0);
    EXPECT_EQ(node.add_item("main", item_stack("test:coin")).count, 1);
    EXPECT_TRUE(store.detached("bag").valid());
    EXPECT_EQ(store.create_detached("bag", {}).size("main"), 3);  // made again, its lists stay
    EXPECT_FALSE(store.detached("nobag").valid());
    EXPECT_EQ(store.detached_names(), std::vector<std::string>{"bag"});
}

}  // namespace wh::engine
