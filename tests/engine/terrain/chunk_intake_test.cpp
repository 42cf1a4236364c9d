// Taking generated chunks into the map: a map that never waits for its workers ends with the
// same blocks as one that does, and light runs on across the faces between chunks.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "engine/map/world_map.h"
#include "terrain_map_world.h"

namespace wh::engine::test {
namespace {

constexpr std::uint64_t seed = 20261228;

// The world, stepped as the server steps it.
struct intake_world : terrain_map_world {
    intake_world() : terrain_map_world(seed) {}
    void step() {
        clock.advance(0.05);
        map->step_blocks(0.05);
    }
    bool loaded(node_pos min_block, node_pos max_block) const {
        for (int z = min_block.z; z <= max_block.z; ++z)
            for (int y = min_block.y; y <= max_block.y; ++y)
                for (int x = min_block.x; x <= max_block.x; ++x)
                    if (!map->loaded_block({x, y, z})) return false;
        return true;
    }
};

TEST(ChunkIntake, AMapThatDoesNotWaitForItsWorkersTakesInTheSameChunks) {
    intake_world waiting, ready_only;
    ready_only.map->set_waits_for_chunks(false);
    const node_pos start = *waiting.terrain.gen->spawn_point();
    const vec3 player = start.center();
    for (intake_world* w : {&waiting, &ready_only})
        w->map->set_player_positions([player] { return std::vector<vec3>{player}; });
    const node_pos at = block_of(start);
    const node_pos reach{active_block_range, active_block_range, active_block_range};

    // A step does not hold for a chunk that a worker has only just started.
    ready_only.step();
    EXPECT_EQ(ready_only.map->state_of_block(start), block_state::ungenerated);
    // The workers take as long as the machine lets them; the deadline only ends a hang.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    while (!ready_only.loaded(at - reach, at + reach) && std::chrono::steady_clock::now() < deadline) {
        ready_only.step();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    for (int i = 0; i < 2000 && !waiting.loaded(at - reach, at + reach); ++i) waiting.step();
    ASSERT_TRUE(ready_only.loaded(at - reach, at + reach));
    ASSERT_TRUE(waiting.loaded(at - reach, at + reach));

    // Taken in the order they were asked for, the chunks hold the same nodes and light.
    int differing = 0;
    for (int z = -reach.z; z <= reach.z; ++z)
        for (int y = -reach.y; y <= reach.y; ++y)
            for (int x = -reach.x; x <= reach.x; ++x) {
                const node_pos bp = at + node_pos{x, y, z};
                if (waiting.map->loaded_block(bp)->nodes != ready_only.map->loaded_block(bp)->nodes) ++differing;
            }
    EXPECT_EQ(differing, 0);
}

// Light that one cell would pass to the other and that the other lacks.
int unpassed(const world_map& map, node_pos from, node_pos to) {
    const node a = map.get_node(from), b = map.get_node(to);
    const auto& into = map.content()[b.id];
    if (!into.light_propagates) return 0;
    const bool down = to.y < from.y;
    const int sun = down && sun_of(a) == 15 && into.sunlight_propagates ? 15 : sun_of(a) - 1;
    return std::max(0, lamp_of(a) - 1 - lamp_of(b)) + std::max(0, sun - sun_of(b));
}

TEST(ChunkIntake, LightRunsOnAcrossTheFacesBetweenChunks) {
    intake_world w;
    const node_pos start = *w.terrain.gen->spawn_point();
    const node_pos c = w.terrain.gen->chunk_origin(start);
    constexpr int size = terrain_gen::chunk_size;
    // The chunk at the start, then the one beside it, then the one above: each face is
    // settled only by relighting it when the second chunk comes in.
    bool done = false;
    for (node_pos next : {c, c + node_pos{size, 0, 0}, c + node_pos{0, size, 0}, c + node_pos{0, -size, 0}}) {
        done = false;
        w.map->emerge_area(next, next, [&] { done = true; });
        for (int i = 0; i < 100 && !done; ++i) w.step();
        ASSERT_TRUE(done);
    }
    int lit_across = 0, unsettled = 0;
    for (int i = 0; i < size; ++i)
        for (int j = 0; j < size; ++j) {
            const node_pos pairs[3][2] = {{c + node_pos{size - 1, i, j}, c + node_pos{size, i, j}},
                                          {c + node_pos{i, size - 1, j}, c + node_pos{i, size, j}},
                                          {c + node_pos{i, 0, j}, c + node_pos{i, -1, j}}};
            for (const auto& pair : pairs) {
                unsettled += unpassed(*w.map, pair[0], pair[1]) + unpassed(*w.map, pair[1], pair[0]);
                if (w.map->get_node(pair[0]).param1 != w.map->get_node(pair[1]).param1) ++lit_across;
            }
        }
    EXPECT_EQ(unsettled, 0);
    EXPECT_GT(lit_across, 0) << "the faces hold light that differs from one side to the other";
}

}  // namespace
}  // namespace wh::engine::test
