// A save is written off the game thread and commits some steps after it took the map's
// changes. Whatever happened to a block meanwhile (changed again, unloaded, loaded again and
// changed) must stay for the next save, or the world file keeps an older chest forever.

#include "../map/map_fixture.h"

namespace wh::engine::test {

namespace {
const node_pos chest{3, 2, 5};
}

class LateCommit : public map_world {
protected:
    // The game thread's share of a save, and the worker's, apart: the changes are taken, and
    // the transaction commits; the map hears of it only when the test says so.
    map_changes write_save() {
        save_batch batch;
        auto changes = map->collect_changes(batch);
        block_compressor compressor;
        finish_block_encoding(changes.to_encode, batch, compressor);
        EXPECT_TRUE(db->save(batch)) << db->last_error();
        return changes;
    }
    std::string text_after_reopen() {
        reopen();
        map->get_node_load(chest);
        return map->meta(chest).get_string("text");
    }
};

TEST_F(LateCommit, ChangesMadeWhileASaveIsWrittenStayForTheNext) {
    start();
    emerge({0, 0, 0}, {15, 15, 15});
    map->set_node(chest, "test:dirt");
    map->meta(chest).set_string("text", "stored");
    reopen();

    // The block, loaded from the file, changes once; a save takes it; it changes again
    // before that save commits.
    map->get_node_load(chest);
    map->meta(chest).set_string("text", "taken");
    auto taken = write_save();
    map->meta(chest).set_string("text", "after");
    map->changes_saved(taken);
    EXPECT_EQ(text_after_reopen(), "after");

    // The same, but meanwhile the block unloads, loads again and changes as often as before
    // the save took it: it is another block now, however its changes are counted.
    map->get_node_load(chest);
    map->meta(chest).set_string("text", "taken");
    taken = write_save();
    run(32);
    ASSERT_EQ(map->state_of_block(chest), block_state::stored);
    map->get_node_load(chest);
    map->meta(chest).set_string("text", "after the reload");
    map->changes_saved(taken);
    // Unloading now must write it, not drop it as saved.
    run(32);
    ASSERT_EQ(map->state_of_block(chest), block_state::stored);
    map->get_node_load(chest);
    EXPECT_EQ(map->meta(chest).get_string("text"), "after the reload");
    EXPECT_EQ(text_after_reopen(), "after the reload");

    // Unloaded before the save took it, then loaded and changed before it committed.
    map->meta(chest).set_string("text", "unloaded");
    run(32);
    ASSERT_EQ(map->state_of_block(chest), block_state::stored);
    taken = write_save();
    map->get_node_load(chest);
    map->meta(chest).set_string("text", "loaded again");
    map->changes_saved(taken);
    run(32);
    map->get_node_load(chest);
    EXPECT_EQ(map->meta(chest).get_string("text"), "loaded again");
    EXPECT_EQ(text_after_reopen(), "loaded again");
}

// The worker encodes the blocks after the game thread went on: what it writes is the world as
// the save took it, so that a chest and the player it traded with are saved as of one step.
TEST_F(LateCommit, ASaveHoldsTheBlocksAsItTookThem) {
    start();
    emerge({0, 0, 0}, {15, 15, 15});
    // A node registered once loading is over gets a new id, and the save still knows its name.
    items.register_node("test:late", {});
    map->set_node(chest, "test:late");
    map->meta(chest).set_string("text", "taken");
    map->timer_set(chest, 10, 0);

    save_batch batch;
    auto changes = map->collect_changes(batch);
    map->set_node(chest + node_pos{1, 0, 0}, "test:stone");
    map->meta(chest).set_string("text", "after");
    map->timer_set(chest, 99, 0);
    block_compressor compressor;
    finish_block_encoding(changes.to_encode, batch, compressor);
    ASSERT_TRUE(db->save(batch)) << db->last_error();

    auto bytes = db->load_block(block_of(chest));
    ASSERT_TRUE(bytes);
    map_block stored;
    std::string error;
    ASSERT_TRUE(decode_block(*bytes, items, stored, error)) << error;
    EXPECT_EQ(items.name(stored.nodes[size_t(cell_index(chest))].id), "test:late");
    EXPECT_EQ(items.name(stored.nodes[size_t(cell_index(chest + node_pos{1, 0, 0}))].id), "air");
    EXPECT_EQ(stored.extras[cell_index(chest)].meta.get_string("text"), "taken");
    ASSERT_TRUE(stored.timers.contains(cell_index(chest)));
    EXPECT_EQ(stored.timers[cell_index(chest)].timeout, 10);
}

}  // namespace wh::engine::test
