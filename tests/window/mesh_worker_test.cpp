// Blocks meshed on the worker thread come back as the mesher builds them, in the order they
// were handed over, each with its input to fill again; a worker left with jobs stops at once.

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

#include "app/window/mesh_worker.h"

namespace wh::window {
namespace {

constexpr content_id stone = 1, leaves = 2;

look_table fixture_looks() {
    look_table t(4);
    t[stone] = {.draw = drawtype::normal, .tile = {1, 1, 1, 1, 1, 1}};
    t[leaves] = {.draw = drawtype::allfaces_optional, .tile = {2, 2, 2, 2, 2, 2}, .waving = 2};
    return t;
}

// Ground `height` nodes deep under a few leaves, different for each height.
std::unique_ptr<mesh_input> ground(int height) {
    auto in = std::make_unique<mesh_input>();
    for (int z = -1; z <= block_size; ++z)
        for (int y = -1; y <= block_size; ++y)
            for (int x = -1; x <= block_size; ++x) {
                const std::size_t i = std::size_t(mesh_input::index(x, y, z));
                const bool leaf = y == height + 2 && (x + z) % 3 == 0;
                in->nodes[i] = node{y < height ? stone : (leaf ? leaves : content_air), 0, 0};
                in->light[i] = y < height ? 0 : 0xF0;
            }
    return in;
}

bool same_vertices(const std::vector<vertex>& a, const std::vector<vertex>& b) {
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(vertex)) == 0);
}

TEST(MeshWorker, MeshesComeBackInOrderAsTheMesherBuildsThem) {
    const look_table looks = fixture_looks();
    mesh_worker worker(looks);
    constexpr int jobs = 12;
    for (int k = 0; k < jobs; ++k)
        worker.submit({.block = node_pos{k, 0, 0}, .versions = std::uint64_t(100 + k), .input = ground(k + 1)});
    std::vector<mesh_worker::result> back;
    for (int tries = 0; tries < 2000 && back.size() < std::size_t(jobs); ++tries) {
        worker.take_finished(back);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(back.size(), std::size_t(jobs));
    block_mesh expected;
    for (int k = 0; k < jobs; ++k) {
        SCOPED_TRACE(k);
        const mesh_worker::result& r = back[std::size_t(k)];
        EXPECT_EQ(r.block, (node_pos{k, 0, 0}));
        EXPECT_EQ(r.versions, std::uint64_t(100 + k));
        ASSERT_TRUE(r.input);
        build_mesh(*ground(k + 1), looks, expected);
        EXPECT_FALSE(expected.opaque.empty());
        EXPECT_TRUE(same_vertices(r.opaque, expected.opaque));
        EXPECT_TRUE(same_vertices(r.transparent, expected.transparent));
        EXPECT_EQ(r.layout.group_start, expected.layout.group_start);
        EXPECT_EQ(r.layout.plane_start, expected.layout.plane_start);
    }
}

// Leaving a world with blocks still out for meshing: the worker ends without waiting for them.
TEST(MeshWorker, StopsWithJobsLeft) {
    const look_table looks = fixture_looks();
    std::vector<mesh_worker::result> back;
    {
        mesh_worker worker(looks);
        for (int k = 0; k < 50; ++k) worker.submit({.block = node_pos{k, 0, 0}, .input = ground(5)});
        worker.take_finished(back);
    }
    for (std::size_t k = 0; k < back.size(); ++k) { EXPECT_EQ(back[k].block.x, int(k)); }
}

}  // namespace
}  // namespace wh::window
