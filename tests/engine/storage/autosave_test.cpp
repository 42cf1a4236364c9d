// A save is taken on the game thread and written by the save worker while the game runs on.
// What the worker writes is the world as the save took it, creatures included; a save that
// fails (a full disk) is never reported as done, the game says so and goes on, nothing on disk
// is lost or overwritten, and the next save writes the lot.

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <random>
#include <string>

#include "engine/core/event_log.h"
#include "engine/core/world_values.h"
#include "engine/map/block_codec.h"
#include "engine/map/world_map.h"
#include "engine/objects/object_world.h"
#include "engine/storage/package_store.h"
#include "engine/storage/world_db.h"
#include "mods/mobs/mob.h"
#include "support/world_fixture.h"

namespace wh::engine::test {
namespace {

class Autosave : public world_fixture {
protected:
    std::vector<std::string> log_lines() { return world->events().take().log; }
};

// No file of the process may grow past this while it lives: writes beyond fail as on a full disk.
class full_disk {
public:
    explicit full_disk(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &old_);
        old_handler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = old_;
        small.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &small);
    }
    ~full_disk() {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, old_handler_);
    }
    full_disk(const full_disk&) = delete;
    full_disk& operator=(const full_disk&) = delete;

private:
    rlimit old_{};
    void (*old_handler_)(int) = nullptr;
};

// Text that does not compress, so that a block holding it needs that much room on disk.
std::string noise(std::size_t n) {
    std::mt19937 gen(5);
    std::string s(n, ' ');
    for (char& c : s) c = char('a' + gen() % 26);
    return s;
}

TEST_F(Autosave, CreaturesAreWrittenAsTheSaveTookThem) {
    const vec3 where{2, 1, 2};
    auto cow = world->api().objects.add_entity(where, "mobs_animal:cow");
    ASSERT_TRUE(cow);
    mods::mob* m = mods::as_mob(*cow);
    ASSERT_NE(m, nullptr);
    m->nametag = "Daisy";

    // The game thread takes the save; the creature lives on before the worker writes it.
    save_batch batch;
    map_changes taken = world->map().collect_changes(batch);
    const std::string as_taken = m->peek_staticdata();
    m->nametag = "Buttercup";
    m->health = 1;
    m->textures = {"other.png"};
    block_compressor compressor;
    finish_block_encoding(taken.to_encode, batch, compressor);

    const node_pos block = block_of(round_node(where));
    ASSERT_TRUE(batch.blocks.contains(block));
    map_block stored;
    std::string error;
    ASSERT_TRUE(decode_block(batch.blocks[block], world->items(), stored, error)) << error;
    auto it = std::find_if(stored.objects.begin(), stored.objects.end(),
                           [](const stored_object& o) { return o.name == "mobs_animal:cow"; });
    ASSERT_NE(it, stored.objects.end());
    EXPECT_EQ(it->staticdata, as_taken);
    EXPECT_NE(m->peek_staticdata(), as_taken);
}

// A save takes the blocks' nodes as they stand and the save worker encodes them later: what
// the game writes meanwhile (a node, the light it spreads into the blocks around, a whole
// area) stays out of what the worker writes, and the map keeps it.
TEST_F(Autosave, NodesAreWrittenAsTheSaveTookThem) {
    platform& api = world->api();
    const node_pos lamp{15, 2, 4}, across{16, 2, 4}, stone{3, 1, 3};
    api.map.set_node(stone, "default:stone");
    ASSERT_TRUE(world->save());
    api.map.set_node({17, 1, 4}, "default:dirt");  // the block across is in the next save too
    api.map.set_node(stone, "default:cobble");
    save_batch batch;
    map_changes taken = world->map().collect_changes(batch);
    const node before_lamp = api.map.get_node(lamp), before_across = api.map.get_node(across);

    api.map.set_node(stone, "air");
    api.map.set_node(lamp, "default:meselamp");
    voxel_area area = api.map.read_area({20, 3, 0}, {24, 5, 4});
    for (node& n : area.nodes) n = node{.id = api.registry.id("default:stone")};
    world->map().write_voxels(area.min, area.max, area.nodes, false);
    ASSERT_NE(api.map.get_node(across).param1, before_across.param1) << "the lamp lights the block across";
    block_compressor compressor;
    finish_block_encoding(taken.to_encode, batch, compressor);

    auto stored = [&](node_pos p) {
        map_block b;
        std::string error;
        const auto it = batch.blocks.find(block_of(p));
        if (it == batch.blocks.end() || !decode_block(it->second, world->items(), b, error)) {
            ADD_FAILURE() << "block of " << p.x << "," << p.y << "," << p.z << " not saved " << error;
            return node{.id = content_ignore};
        }
        return b.nodes[size_t(cell_index(p))];
    };
    EXPECT_EQ(api.registry.name(stored(stone).id), "default:cobble");
    EXPECT_EQ(stored(lamp), before_lamp);
    EXPECT_EQ(stored(across), before_across);
    EXPECT_EQ(stored({22, 4, 2}).id, content_air);
    EXPECT_EQ(api.map.get_node(stone).id, content_air);
    EXPECT_EQ(api.registry.name(api.map.get_node(lamp).id), "default:meselamp");
    EXPECT_EQ(api.registry.name(api.map.get_node({22, 4, 2}).id), "default:stone");
}

// A save gathers the objects of all its blocks in one pass: each block gets what storing it
// alone would give, in the same order, whatever side of a block's edge an object stands on.
TEST_F(Autosave, ObjectsGatheredForManyBlocksAreThoseOfEachBlock) {
    auto& objects = world->api().objects;
    const vec3 places[] = {{2, 1, 2},       {15.49, 1, 3}, {15.5, 1, 3}, {-0.5, 1, -0.5}, {-0.51, 1, 0},
                           {31.4, 1, 31.4}, {2, 1, 2},     {7, 17.2, 7}, {40, 1, -20}};
    std::vector<object_ref> added;
    for (size_t i = 0; i < std::size(places); ++i) {
        auto o = objects.add_entity(places[i], i % 3 == 2 ? "mobs_animal:sheep_white" : "mobs_animal:cow");
        ASSERT_TRUE(o);
        added.push_back(*o);
    }
    // One made later in the room of one removed: an order of slots is not the order of making.
    added.front().remove();
    world->step();
    ASSERT_TRUE(objects.add_entity(places[0], "mobs_animal:sheep_white"));
    ASSERT_TRUE(objects.add_item({15.5, 1.2, 14}, item_stack::parse("default:dirt 3").value()));
    me().set_pos({3, 1, 3});  // players are never stored with a block

    std::vector<node_pos> blocks;
    for (int x = -1; x <= 2; ++x)
        for (int z = -2; z <= 1; ++z)
            for (int y = 0; y <= 1; ++y) blocks.push_back({x, y, z});
    std::reverse(blocks.begin(), blocks.end());
    auto written = [](std::vector<stored_object> list) {
        for (stored_object& o : list) o.write_staticdata();
        return list;
    };
    const auto gathered = world->objects().snapshot_block_objects(blocks);
    ASSERT_EQ(gathered.size(), blocks.size());
    size_t found = 0;
    for (size_t k = 0; k < blocks.size(); ++k) {
        EXPECT_EQ(written(gathered[k]), written(world->objects().store_block_objects(blocks[k], false)))
            << blocks[k].x << "," << blocks[k].y << "," << blocks[k].z;
        found += gathered[k].size();
    }
    EXPECT_EQ(found, std::size(places) + 1);
}

TEST_F(Autosave, AFailedSaveIsNeverDoneAndTheNextOneWritesTheLot) {
    const node_pos chest{3, 1, 3};
    world->api().map.set_node(chest, "default:chest");
    ASSERT_TRUE(world->save());
    const auto saved_time = world->db().load_value(world_keys::game_time_us);
    ASSERT_TRUE(saved_time);

    // More than the disk has room for, in one block, and a few small changes beside it.
    const std::string big = noise(600 * 1024);
    world->api().map.meta(chest).set_string("text", big);
    world->api().map.set_node({6, 1, 6}, "default:stone");
    world->package_data().storage("farming").set_string("stage", "3");
    world->run_for(1);
    log_lines();
    {
        full_disk disk(256 * 1024);
        EXPECT_FALSE(world->save()) << "a save that did not commit is not done";
        // The autosave fails on the save worker alike; the game runs on meanwhile.
        world->run_for(server::autosave_interval_s);
        EXPECT_FALSE(world->save());
    }
    const auto failures = log_lines();
    const auto said = std::count_if(failures.begin(), failures.end(), [](const std::string& line) {
        return line.find("Saving the world \"flatworld\" failed") != std::string::npos;
    });
    EXPECT_GE(said, 3) << "each failed save is told, the autosave's too";
    EXPECT_TRUE(world->ok());
    // Nothing of the failed saves reached the file: it holds the last save that committed.
    EXPECT_EQ(world->db().load_value(world_keys::game_time_us), saved_time);
    EXPECT_EQ(world->db().load_package_storage("farming").count("stage"), 0u);

    // With room again, the next save writes everything that the failed ones held.
    ASSERT_TRUE(world->save()) << world->db().last_error();
    reopen();
    platform& api = world->api();
    EXPECT_EQ(api.registry.name(api.map.get_node_load(chest).id), "default:chest");
    EXPECT_EQ(api.map.meta(chest).get_string("text"), big);
    EXPECT_EQ(api.registry.name(api.map.get_node_load({6, 1, 6}).id), "default:stone");
    EXPECT_EQ(world->package_data().storage("farming").get_string("stage"), "3");
}

}  // namespace
}  // namespace wh::engine::test
