/*
 * Drives a world map through node changes, unloads, saves and reopenings, and checks what nodes,
 * metadata, timers and stored bytes hold afterwards. Tests that need nodes of their own register
 * them before start(), and those that change generated terrain call emerge() first, since a block
 * that was never made reads as ignore. Time passes in run(), which is how unloading is reached,
 * while reopen() leaves only what was stored. The codec tests go around the map: they take bytes
 * from the database or from encode_block() and decode them, some with a second registry that
 * stands for a changed game.
 */
#include "engine/map/world_map.h"

#include <zstd.h>

#include <cstring>

#include "engine/map/block_codec.h"
#include "map_fixture.h"

namespace wh::engine::test {

namespace {
// Lies well inside block (0,0,0), so the cell above it and its neighbour at -x are in the same
// block, and adding 16 to z lands in the next one.
const node_pos here{3, 2, 5};
}

using WorldMap = map_world;

// Every handler appends to one list, so a single comparison checks both the order and what each
// could read. on_destruct still sees the owner; after_destruct runs once the metadata is gone,
// which is why it is handed the old node.
TEST_F(WorldMap, SetRunsHandlersInOrderWithOldMetadataReadable) {
    std::vector<std::string> calls;
    items.register_node(
        "test:chest",
        {.on_construct = [&](node_pos) { calls.push_back("construct chest"); },
         .on_destruct =
             [&](node_pos p) { calls.push_back("destruct chest, owner " + map->meta(p).get_string("owner")); },
         .after_destruct =
             [&](node_pos p, node old) {
                 calls.push_back("after destruct " + items.name(old.id) + ", meta " +
                                 (map->meta(p).contains("owner") ? "kept" : "cleared"));
             }});
    start();
    emerge({0, 0, 0}, {15, 15, 15});
    map->set_node(here, "test:chest");
    map->meta(here).set_string("owner", "sam");
    map->timer(here).start(5);
    map->set_node(here, "test:stone");
    EXPECT_EQ(calls, (std::vector<std::string>{"construct chest", "destruct chest, owner sam",
                                               "after destruct test:chest, meta cleared"}));
    EXPECT_EQ(name_at(here), "test:stone");
    EXPECT_FALSE(map->timer(here).is_started());
}

TEST_F(WorldMap, HandlersMaySetNodesThemselves) {
    // A two-node door: building the bottom builds the top, removing either removes both.
    items.register_node("test:door_bottom",
                        {.on_construct = [&](node_pos p) { map->set_node(p.above(), "test:door_top"); },
                         .after_destruct =
                             [&](node_pos p, node) {
                                 // The look at the name ends the mutual recursion: after_destruct
                                 // runs when the cell already holds the new node, so the half that
                                 // started the removal is no longer found and is not removed
                                 // again.
                                 if (name_at(p.above()) == "test:door_top") map->remove_node(p.above());
                             }});
    items.register_node("test:door_top", {.after_destruct = [&](node_pos p, node) {
                            if (name_at(p.below()) == "test:door_bottom") map->remove_node(p.below());
                        }});
    start();
    emerge({0, 0, 0}, {15, 15, 15});
    map->set_node(here, "test:door_bottom");
    EXPECT_EQ(name_at(here.above()), "test:door_top");
    // Removing the top runs its handler, which finds the bottom and removes it; the bottom's
    // handler then sees air above and stops.
    map->remove_node(here.above());
    EXPECT_EQ(name_at(here), "air");
    EXPECT_EQ(name_at(here.above()), "air");
}

TEST_F(WorldMap, SwapKeepsMetadataAndTimerAndRunsNothing) {
    int constructed = 0;
    items.register_node("test:furnace",
                        {.paramtype2 = paramtype2::facedir, .on_construct = [&](node_pos) { ++constructed; }});
    items.register_node("test:furnace_active",
                        {.paramtype2 = paramtype2::facedir, .on_construct = [&](node_pos) { ++constructed; }});
    start();
    emerge({0, 0, 0}, {15, 15, 15});
    map->set_node(here, "test:furnace", 2);
    map->meta(here).set_int("fuel", 7);
    map->timer(here).start(1);
    map->swap_node(here, "test:furnace_active", 2);
    // The one call comes from set_node(). The swap brings in a node with an on_construct of its
    // own, and still the count stays at 1.
    EXPECT_EQ(constructed, 1);
    EXPECT_EQ(map->meta(here).get_int("fuel"), 7);
    EXPECT_TRUE(map->timer(here).is_started());
    EXPECT_EQ(map->get_node(here).param2, 2);
}

TEST_F(WorldMap, NamesPassThroughAliasesAndUnregisteredNamesSetNothing) {
    start();
    emerge({0, 0, 0}, {15, 15, 15});
    map->set_node(here, "test:old_stone");
    EXPECT_EQ(name_at(here), "test:stone");
    // The cell already holds stone, so the check below shows that a name nobody registered leaves
    // the old node standing instead of clearing it.
    map->set_node(here, "nobody:knows");
    EXPECT_EQ(name_at(here), "test:stone");
    EXPECT_TRUE(logs.mentions("nobody:knows"));
}

TEST_F(WorldMap, PlainReadsOfUnloadedBlocksGiveIgnoreAndLoadNothing) {
    start();
    EXPECT_EQ(map->get_node(here).id, content_ignore);
    EXPECT_FALSE(map->get_node_or_null(here));
    EXPECT_EQ(map->state_of_block(here), block_state::ungenerated);
    emerge({0, 0, 0}, {15, 15, 15});
    // Read as missing before, it is found once made.
    EXPECT_NE(map->get_node(here).id, content_ignore);
    map->set_node(here, "test:stone");
    EXPECT_EQ(map->state_of_block(here), block_state::loaded);

    reopen();
    EXPECT_EQ(map->state_of_block(here), block_state::stored);
    EXPECT_EQ(map->get_node(here).id, content_ignore);
    // Checked after the plain read, so it shows that get_node() did not bring the stored block in.
    EXPECT_EQ(map->loaded_block_count(), 0u);
    // A voxel read loads, never generates.
    auto area = map->read_area(here, here + node_pos{0, 0, 16});
    // The area runs from z 5 to z 21 and so touches two blocks: the first is stored and gets
    // loaded, the second was never made and stays ignore.
    EXPECT_EQ(area.nodes[size_t(area.index(here))].id, id("test:stone"));
    EXPECT_EQ(area.nodes[size_t(area.index(here + node_pos{0, 0, 16}))].id, content_ignore);
    EXPECT_EQ(map->state_of_block(here + node_pos{0, 0, 16}), block_state::ungenerated);
    // The same plain read that gave ignore above now finds the stone, because read_area() left the
    // block loaded.
    EXPECT_EQ(map->get_node(here).id, id("test:stone"));
}

TEST_F(WorldMap, BlocksUnloadThirtySecondsAfterLastUseAndComeBackWhole) {
    start();
    emerge({0, 0, 0}, {15, 15, 15});
    map->set_node(here, "test:dirt");
    map->meta(here).set_string("text", "hello");
    map->meta(here).mark_private("text");
    // 29 s and then 3 more put the checks on both sides of the thirty second limit, with a little
    // room for the length of a step.
    run(29);
    EXPECT_EQ(map->state_of_block(here), block_state::loaded);
    run(3);
    EXPECT_EQ(map->state_of_block(here), block_state::stored);
    // Unloaded before any save: the next save still takes it, and a load in between finds it.
    EXPECT_EQ(map->get_node_load(here).id, id("test:dirt"));
    EXPECT_EQ(map->meta(here).get_string("text"), "hello");
    EXPECT_TRUE(map->is_private(here, "text"));
    // Loading and reading the block counted as use, so the full wait has to pass again before it
    // unloads.
    run(32);
    EXPECT_EQ(map->state_of_block(here), block_state::stored);
    reopen();
    EXPECT_EQ(map->get_node_load(here).id, id("test:dirt"));
    EXPECT_EQ(map->meta(here).get_string("text"), "hello");

    // Back from an unload that no save took yet, changed and saved: the newest counts.
    map->meta(here).set_string("text", "first");
    run(32);
    map->get_node_load(here);
    map->meta(here).set_string("text", "second");
    save();
    // The earlier unload left a copy holding "first" for the next save. If that copy outlived the
    // save of "second", this unload and load would bring the old text back.
    run(32);
    EXPECT_EQ(map->state_of_block(here), block_state::stored);
    map->get_node_load(here);
    EXPECT_EQ(map->meta(here).get_string("text"), "second");
    reopen();
    map->get_node_load(here);
    EXPECT_EQ(map->meta(here).get_string("text"), "second");
}

TEST_F(WorldMap, ActiveAndKeptBlocksStayLoaded) {
    start();
    emerge({0, 0, 0}, {15, 15, 15});
    emerge({160, 0, 0}, {175, 15, 15});
    players = {{5, 5, 5}};
    // This block is far outside the player's active area, so only the hold keeps it through the 40
    // s; the block at the origin stays because the player is there.
    map->keep_loaded({160, 0, 0}, {160, 0, 0}, 100);
    run(40);
    EXPECT_EQ(map->state_of_block({0, 0, 0}), block_state::loaded);
    EXPECT_EQ(map->state_of_block({160, 0, 0}), block_state::loaded);
    // Zero ends the hold. With the player gone as well, nothing keeps either block past its thirty
    // seconds.
    map->keep_loaded({160, 0, 0}, {160, 0, 0}, 0);
    players.clear();
    run(32);
    EXPECT_EQ(map->state_of_block({0, 0, 0}), block_state::stored);
    EXPECT_EQ(map->state_of_block({160, 0, 0}), block_state::stored);
}

// A block that stops being active counts as used until the player left it, however long
// the player stayed: it unloads thirty seconds after that, not at once.
TEST_F(WorldMap, ABlockThePlayerLeftStaysLoadedThirtySecondsMore) {
    start();
    // The player's whole active area, so that no block comes in meanwhile.
    emerge({-64, -64, -64}, {79, 79, 79});
    players = {{5, 5, 5}};
    // Longer than the unload limit on purpose: if use were counted from when the block became
    // active, it would be gone in the first step after the player left.
    run(40);
    players = {{5000, 5, 5}};
    run(29);
    EXPECT_EQ(map->state_of_block({0, 0, 0}), block_state::loaded);
    run(3);
    EXPECT_EQ(map->state_of_block({0, 0, 0}), block_state::stored);
}

TEST_F(WorldMap, StoredBlocksKeepEverythingAndUnregisteredNames) {
    start();
    emerge({0, 0, 0}, {15, 15, 15});
    map->set_node(here, "test:stone");
    map->set_node(here.above() + node_pos{-1, 0, 0}, "test:stone");
    map->set_node(here.above(), "test:torch", 3);  // on the wall at -x
    auto inv = map->meta(here).inventory();
    inv.set_size("main", 4);
    inv.set_stack("main", 2, item_stack("test:dirt", 5));
    // An elapsed time below zero has to survive storage as it is. No time is run before it is read
    // back, so the last check can ask for exactly -4.
    map->timer(here).set(10, -4);

    // The same world opened by a game that no longer has the torch.
    save();
    item_registry fewer;
    fewer.register_node("test:stone", {});
    fewer.register_node("test:dirt", {});
    fewer.freeze();
    map_block block;
    std::string error;
    ASSERT_TRUE(decode_block(*db->load_block({0, 0, 0}), fewer, block, error)) << error;
    // A name the registry lacks becomes the unknown node, but its param2 stays, so the torch keeps
    // its wall.
    EXPECT_EQ(block.nodes[size_t(cell_index(here.above()))].id, content_unknown);
    EXPECT_EQ(block.nodes[size_t(cell_index(here.above()))].param2, 3);
    // Written with the smaller registry, the block must still carry the torch's own name and not
    // that of the unknown node; only then does the full registry find the torch again.
    std::string again = encode_block(block, fewer, {});
    map_block back;
    ASSERT_TRUE(decode_block(again, items, back, error)) << error;
    EXPECT_EQ(back.nodes[size_t(cell_index(here.above()))].id, id("test:torch"));
    EXPECT_EQ(back.nodes[size_t(cell_index(here.above()))].param2, 3);

    reopen();
    EXPECT_EQ(map->get_node_load(here.above()).id, id("test:torch"));
    EXPECT_EQ(map->get_node(here.above()).param2, 3);
    EXPECT_EQ(map->meta(here).inventory().stack("main", 2), item_stack("test:dirt", 5));
    EXPECT_EQ(map->meta(here).inventory().size("main"), 4);
    ASSERT_TRUE(map->timer(here).is_started());
    EXPECT_EQ(map->timer(here).timeout(), 10);
    EXPECT_EQ(map->timer(here).elapsed(), -4);
}

TEST_F(WorldMap, AliasesApplyAtBlockLoad) {
    start();
    emerge({0, 0, 0}, {15, 15, 15});
    map->set_node(here, "test:stone");
    inventory_ref inv = map->node_inventory(here);
    inv.set_size("main", 1);
    inv.set_stack("main", 0, item_stack("test:stone", 5));
    save();
    // A later version renamed the stone and left an alias behind.
    item_registry renamed;
    renamed.register_node("test:rock", {});
    renamed.register_alias("test:stone", "test:rock");
    renamed.freeze();
    map_block block;
    std::string error;
    // Decoded with the second registry directly, which knows the old name only as an alias, so the
    // renaming must happen in decode_block() itself.
    ASSERT_TRUE(decode_block(*db->load_block({0, 0, 0}), renamed, block, error));
    EXPECT_EQ(renamed.name(block.nodes[size_t(cell_index(here))].id), "test:rock");
    // Stacks in the node's inventory follow the alias too.
    const auto& lists = block.extras[cell_index(here)].inventory;
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_EQ(lists[0].stacks[0].to_string(), "test:rock 5");
}

TEST_F(WorldMap, DamagedBlocksAreReportedAndKept) {
    start();
    const std::string junk = "\x01not a block at all";
    const std::string future(1, '\x07');
    save_batch batch;
    // The keys are block positions, not node positions: (1,0,0) covers the nodes from x 16 to 31.
    // The bytes go straight to the database, past the map and its encoder.
    batch.blocks[{0, 0, 0}] = junk;
    batch.blocks[{1, 0, 0}] = future;
    ASSERT_TRUE(db->save(batch));
    EXPECT_EQ(map->get_node_load(here).id, content_ignore);
    EXPECT_TRUE(logs.mentions("Damaged block (0,0,0)"));
    // Neither setting a node in the damaged block nor emerging over both may replace them. The
    // state stays stored, and the save that follows must leave the bytes as they were.
    map->set_node(here, "test:stone");
    emerge({0, 0, 0}, {31, 15, 15});
    EXPECT_EQ(map->state_of_block(here), block_state::stored);
    save();
    EXPECT_EQ(*db->load_block({0, 0, 0}), junk);
    EXPECT_EQ(*db->load_block({1, 0, 0}), future);
}

TEST_F(WorldMap, StoredObjectsKeepTheirFacingAndOldBlocksStillLoadTheirs) {
    start();
    emerge({0, 0, 0}, {15, 15, 15});
    map_block block;
    block.pos = {0, 0, 0};
    // 1.25 is exact in binary, so comparing it with == is sound, and "moo" is a text that can be
    // found again in the raw bytes below.
    const stored_object cow{.name = "test:cow", .pos = {1, 2, 3}, .staticdata = "moo", .yaw = 1.25};
    const std::string bytes = encode_block(block, items, {cow});
    map_block back;
    std::string error;
    ASSERT_TRUE(decode_block(bytes, items, back, error)) << error;
    ASSERT_EQ(back.objects.size(), 1u);
    EXPECT_EQ(back.objects[0], cow);

    // A block written before objects kept a facing: the same without the yaw, under the
    // first format's mark. Its objects come back facing no way in particular.
    std::string raw(ZSTD_getFrameContentSize(bytes.data() + 1, bytes.size() - 1), '\0');
    // The first byte is the format's mark and is not compressed; the zstd frame starts after it,
    // hence the + 1 on the data and the - 1 on the size.
    ASSERT_EQ(ZSTD_decompress(raw.data(), raw.size(), bytes.data() + 1, bytes.size() - 1), raw.size());
    const size_t text_at = raw.rfind("moo");
    // The object's text must be the very end of the block, because the yaw is located by counting
    // back from it.
    ASSERT_EQ(text_at, raw.size() - 3);
    double yaw = 0;
    std::memcpy(&yaw, raw.data() + text_at - 4 - sizeof yaw, sizeof yaw);
    // Pins the offset before anything is cut: four bytes lie between the yaw and the text, so it
    // starts 12 bytes before "moo". A changed layout stops the test here instead of erasing other
    // bytes.
    ASSERT_EQ(yaw, 1.25);
    raw.erase(text_at - 4 - sizeof yaw, sizeof yaw);
    // Filling the buffer with \x01 sets the mark in byte 0; the compressed frame then overwrites
    // the rest, and the resize drops what it did not use.
    std::string old(1 + ZSTD_compressBound(raw.size()), '\x01');
    old.resize(1 + ZSTD_compress(old.data() + 1, old.size() - 1, raw.data(), raw.size(), 1));
    map_block old_back;
    ASSERT_TRUE(decode_block(old, items, old_back, error)) << error;
    ASSERT_EQ(old_back.objects.size(), 1u);
    EXPECT_EQ(old_back.objects[0].staticdata, "moo");
    EXPECT_EQ(old_back.objects[0].pos, cow.pos);
    EXPECT_EQ(old_back.objects[0].yaw, 0);
}

TEST_F(WorldMap, CodecRejectsEveryCutOfAGoodBlock) {
    start();
    emerge({0, 0, 0}, {15, 15, 15});
    map->set_node(here, "test:stone");
    map->meta(here).set_string("k", "v");
    save();
    const std::string good = *db->load_block({0, 0, 0});
    // Runs from the empty string to one byte short of the whole. Each cut gets a fresh block, so
    // nothing half decoded carries over to the next.
    for (size_t cut = 0; cut < good.size(); ++cut) {
        map_block b;
        std::string error;
        EXPECT_FALSE(decode_block(good.substr(0, cut), items, b, error)) << cut;
    }
}

TEST_F(WorldMap, ProtectionAsksChecksThenAreas) {
    start();
    map->add_protected_area({0, 0, 0}, {10, 10, 10}, "sam");
    EXPECT_TRUE(map->is_protected({5, 5, 5}, "kim"));
    EXPECT_FALSE(map->is_protected({5, 5, 5}, "sam"));
    EXPECT_FALSE(map->is_protected({11, 5, 5}, "kim"));
    // An answer of false settles the matter before the areas are asked, while nullopt passes the
    // question on. So kim may build at x 5 inside sam's area, but at x 6 the area still refuses
    // her.
    map->register_protection_check([](node_pos p, std::string_view who) -> std::optional<bool> {
        if (who == "kim" && p.x == 5) return false;
        return std::nullopt;
    });
    EXPECT_FALSE(map->is_protected({5, 5, 5}, "kim"));
    EXPECT_TRUE(map->is_protected({6, 5, 5}, "kim"));
}

}  // namespace wh::engine::test
