// Meshing one surface block: ground with a grass top, some plants and a pond.
#include <benchmark/benchmark.h>

#include "app/window/mesher.h"

namespace {

using namespace wh;
using namespace wh::window;

constexpr content_id stone = 1, dirt = 2, grass = 3, water = 4, plant = 5;

look_table surface_looks() {
    look_table t(256);
    t[stone] = {.draw = drawtype::normal, .tile = {1, 1, 1, 1, 1, 1}};
    t[dirt] = {.draw = drawtype::normal, .tile = {2, 2, 2, 2, 2, 2}};
    t[grass] = {.draw = drawtype::normal, .tile = {3, 2, 4, 4, 4, 4}};
    t[water] = {.draw = drawtype::liquid, .tile = {5, 5, 5, 5, 5, 5}};
    t[plant] = {.draw = drawtype::plantlike, .tile = {6, 6, 6, 6, 6, 6}, .waving = 1};
    return t;
}

mesh_input surface_block() {
    mesh_input in{};
    for (int z = -1; z <= block_size; ++z)
        for (int y = -1; y <= block_size; ++y)
            for (int x = -1; x <= block_size; ++x) {
                int ground = 6 + ((x * 7 + z * 3) / 5) % 3;
                content_id id = content_air;
                if (y < ground - 3)
                    id = stone;
                else if (y < ground)
                    id = dirt;
                else if (y == ground)
                    id = (x > 10 && z > 10) ? water : grass;
                else if (y == ground + 1 && (x * 31 + z * 17) % 11 == 0)
                    id = plant;
                std::size_t i = std::size_t(mesh_input::index(x, y, z));
                in.nodes[i] = node{id, 0, 0};
                in.light[i] = y > ground ? 0xF0 : 0x00;
            }
    return in;
}

void BM_mesh_surface_block(benchmark::State& state) {
    const look_table looks = surface_looks();
    const mesh_input in = surface_block();
    block_mesh out;
    for (auto _ : state) {
        build_mesh(in, looks, out);
        benchmark::DoNotOptimize(out.opaque.data());
    }
    state.counters["vertices"] = double(out.opaque.size() + out.transparent.size());
}
BENCHMARK(BM_mesh_surface_block)->Unit(benchmark::kMicrosecond);

}  // namespace
