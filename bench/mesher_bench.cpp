// Meshing one surface block: ground with a grass top, some plants and a pond; the same ground
// under two trees, whose leaves show every face; the same ground built on, with fences that
// join, a loop of rails, signs on a wall and kelp rooted in the pond's floor; and the built block
// furnished with 50 kitchen pieces, drawn as the window draws them: cabinets as palette-coloured
// boxes turned onto a wall, dishwashers of four boxes, microwaves, toasters and TVs whose
// screen reaches into the cells beside them; and the built block furnished with 50 pieces of a
// house and its garden: sofas and beds as palette-coloured wall boxes two cells deep, tables on
// legs (a cube of clear-cut tiles), banisters, roof slopes of four steps, picket panels a hair
// thick, glass panes that join, and curtains flat on the wall. The figure to keep: each
// furnished block at most 1.5 times the cost a vertex of the built one.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "app/window/mesher.h"

namespace {

using namespace wh;
using namespace wh::window;

constexpr content_id stone = 1, dirt = 2, grass = 3, water = 4, plant = 5, trunk = 6, leaves = 7, fence = 8, rail = 9,
                     sign = 10, kelp = 11, cabinet = 12, dishwasher = 13, microwave = 14, toaster = 15, tv = 16,
                     sofa = 17, bed = 18, table = 19, banister = 20, slope = 21, picket = 22, pane = 23, curtain = 24;

look_table surface_looks() {
    look_table t(256);
    t[stone] = {.draw = drawtype::normal, .tile = {1, 1, 1, 1, 1, 1}};
    t[dirt] = {.draw = drawtype::normal, .tile = {2, 2, 2, 2, 2, 2}};
    t[grass] = {.draw = drawtype::normal, .tile = {3, 2, 4, 4, 4, 4}};
    t[water] = {.draw = drawtype::liquid, .tile = {5, 5, 5, 5, 5, 5}};
    t[plant] = {.draw = drawtype::plantlike, .tile = {6, 6, 6, 6, 6, 6}, .waving = 1};
    t[trunk] = {.draw = drawtype::normal, .tile = {7, 7, 8, 8, 8, 8}};
    t[leaves] = {.draw = drawtype::allfaces_optional, .tile = {9, 9, 9, 9, 9, 9}, .waving = 2};
    t[fence] = {.draw = drawtype::nodebox,
                .tile = {10, 10, 10, 10, 10, 10},
                .shape = {.type = node_box::kind::connected,
                          .fixed = {box6(-0.125, -0.5, -0.125, 0.125, 0.5, 0.125)},
                          .connect_front = {box6(-0.0625, 0.2, -0.5, 0.0625, 0.3, -0.125)},
                          .connect_left = {box6(-0.5, 0.2, -0.0625, -0.125, 0.3, 0.0625)},
                          .connect_back = {box6(-0.0625, 0.2, 0.125, 0.0625, 0.3, 0.5)},
                          .connect_right = {box6(0.125, 0.2, -0.0625, 0.5, 0.3, 0.0625)}}};
    t[fence].connects_to.add(fence);
    t[fence].connects_to.add(stone);
    t[rail] = {.draw = drawtype::raillike, .tile = {11, 12, 13, 14, 14, 14}, .rail_group = 1};
    t[sign] = {.draw = drawtype::nodebox,
               .param2_kind = paramtype2::wallmounted,
               .tile = {15, 15, 15, 15, 15, 15},
               .shape = {.type = node_box::kind::wallmounted,
                         .wall_top = {box6(-0.4, 0.45, -0.3, 0.4, 0.5, 0.3)},
                         .wall_bottom = {box6(-0.4, -0.5, -0.3, 0.4, -0.45, 0.3)},
                         .wall_side = {box6(-0.5, -0.3, -0.4, -0.45, 0.3, 0.4)}}};
    t[kelp] = {.draw = drawtype::plantlike_rooted,
               .param2_kind = paramtype2::leveled,
               .tile = {16, 16, 16, 16, 16, 16},
               .special = 17,
               .waving = 1,
               .opaque_tiles = true};
    auto boxes16 = [](std::initializer_list<std::array<double, 6>> bs) {
        std::vector<aabb> out;
        for (const auto& b : bs) out.push_back(box6(b[0] / 16, b[1] / 16, b[2] / 16, b[3] / 16, b[4] / 16, b[5] / 16));
        return node_box::boxes(std::move(out));
    };
    t[cabinet] = {.draw = drawtype::mesh,
                  .param2_kind = paramtype2::colorwallmounted,
                  .tile = {18, 18, 18, 19, 20, 21},
                  .tile_color = {std::nullopt, std::nullopt, std::nullopt, std::nullopt, 0xFFFFFFFF, 0xFFFFFFFF},
                  .shape = boxes16({{-8, -8, -8, 8, 8, 8}}),
                  .has_palette = true};
    for (int i = 0; i < 32; ++i) t[cabinet].palette.push_back(0xFF000000u | std::uint32_t(i * 0x070503));
    t[dishwasher] = {
        .draw = drawtype::nodebox,
        .param2_kind = paramtype2::facedir,
        .tile = {22, 23, 24, 24, 25, 26},
        .shape =
            boxes16({{-8, -8, -7, 8, 6, 8}, {-8, 6, -8, 8, 8, 8}, {-8, -6, -8, 8, 5, -7}, {-7, -8, -8, 7, -6, -7}})};
    t[microwave] = {.draw = drawtype::nodebox,
                    .param2_kind = paramtype2::facedir,
                    .tile = {27, 27, 27, 27, 27, 28},
                    .shape = boxes16({{-8, -8, -3, 8, 1, 8}})};
    t[toaster] = {.draw = drawtype::nodebox,
                  .param2_kind = paramtype2::facedir,
                  .tile = {29, 30, 30, 30, 30, 30},
                  .shape = boxes16({{-4, -8, -2, 4, -3, 2}})};
    t[tv] = {.draw = drawtype::mesh,
             .param2_kind = paramtype2::facedir,
             .tile = {31, 31, 31, 31, 31, 32},
             .shape = boxes16({{-24.08, -5, 5.92, 24.08, 24.08, 8.08}}),
             .light_source = 10};
    // A seat's or a bed's cells as a wall box on the -x wall, turned with its direction.
    auto wall_cells = [](double deep) {
        node_box b{.type = node_box::kind::wallmounted};
        b.wall_top = b.wall_bottom = {box6(-0.5, -0.5, -0.5, 0.5, 0.5, 0.5)};
        b.wall_side = {box6(-0.5, -0.5, -0.5, 0.5, 0.5, deep - 0.5)};
        return b;
    };
    t[sofa] = {.draw = drawtype::mesh,
               .param2_kind = paramtype2::colorwallmounted,
               .tile = {33, 33, 33, 33, 33, 34},
               .shape = wall_cells(2),
               .has_palette = true};
    t[bed] = {.draw = drawtype::mesh,
              .param2_kind = paramtype2::colorwallmounted,
              .tile = {35, 35, 36, 35, 37, 38},
              .tile_color = {0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, std::nullopt, 0xFFFFFFFF},
              .shape = wall_cells(2),
              .has_palette = true};
    for (int i = 0; i < 32; ++i) {
        t[sofa].palette.push_back(0xFF000000u | std::uint32_t(i * 0x050307));
        t[bed].palette.push_back(0xFF000000u | std::uint32_t(i * 0x030705));
    }
    // Boxes of none: the whole cell, its sides clear between the legs.
    t[table] = {.draw = drawtype::mesh, .param2_kind = paramtype2::facedir, .tile = {39, 40, 41, 41, 41, 41}};
    t[banister] = {.draw = drawtype::mesh,
                   .param2_kind = paramtype2::facedir,
                   .tile = {42, 43, 43, 43, 43, 43},
                   .shape = boxes16({{-8, -8, 5, 8, 8, 8}})};
    t[slope] = {
        .draw = drawtype::mesh,
        .param2_kind = paramtype2::facedir,
        .tile = {44, 45, 44, 44, 44, 44},
        .shape = boxes16({{-8, -8, -8, 8, -4, 8}, {-8, -4, -4, 8, 0, 8}, {-8, 0, 0, 8, 4, 8}, {-8, 4, 4, 8, 8, 8}})};
    t[picket] = {.draw = drawtype::nodebox,
                 .param2_kind = paramtype2::facedir,
                 .tile = {46, 46, 47, 47, 48, 47},
                 .shape = boxes16({{-8, -8, 7.968, 8, 8, 8}})};
    t[pane] = {.draw = drawtype::nodebox,
               .tile = {49, 49, 49, 49, 49, 49},
               .shape = {.type = node_box::kind::connected,
                         .fixed = {box6(-1.0 / 32, -0.5, -1.0 / 32, 1.0 / 32, 0.5, 1.0 / 32)},
                         .connect_front = {box6(-1.0 / 32, -0.5, -0.5, 1.0 / 32, 0.5, -1.0 / 32)},
                         .connect_left = {box6(-0.5, -0.5, -1.0 / 32, -1.0 / 32, 0.5, 1.0 / 32)},
                         .connect_back = {box6(-1.0 / 32, -0.5, 1.0 / 32, 1.0 / 32, 0.5, 0.5)},
                         .connect_right = {box6(1.0 / 32, -0.5, -1.0 / 32, 0.5, 0.5, 1.0 / 32)}}};
    t[pane].connects_to.add(pane);
    t[pane].connects_to.add(stone);
    t[curtain] = {.draw = drawtype::signlike,
                  .param2_kind = paramtype2::colorwallmounted,
                  .tile = {50, 50, 50, 50, 50, 50},
                  .has_palette = true};
    for (int i = 0; i < 32; ++i) t[curtain].palette.push_back(0xFF000000u | std::uint32_t(i * 0x070305));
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

// Two trees on the ground: trunks five high under crowns of leaves five across and four deep.
mesh_input forest_block() {
    mesh_input in = surface_block();
    for (const int cx : {4, 11}) {
        const int cz = cx == 4 ? 5 : 10, ground = 6 + ((cx * 7 + cz * 3) / 5) % 3;
        for (int y = ground + 1; y <= ground + 5; ++y)
            in.nodes[std::size_t(mesh_input::index(cx, y, cz))] = {trunk, 0, 0};
        for (int y = ground + 4; y <= std::min(ground + 7, block_size); ++y)
            for (int z = cz - 2; z <= cz + 2; ++z)
                for (int x = cx - 2; x <= cx + 2; ++x) {
                    node& n = in.nodes[std::size_t(mesh_input::index(x, y, z))];
                    if (n.id == content_air) n = {leaves, 0, 0};
                }
    }
    return in;
}

// The surface built on: a fence round two sides, a loop of rails with a branch, signs on a
// stone wall and kelp in the pond's floor.
mesh_input built_block() {
    mesh_input in = surface_block();
    auto ground = [](int x, int z) { return 6 + ((x * 7 + z * 3) / 5) % 3; };
    auto put = [&](int x, int y, int z, content_id id, std::uint8_t param2 = 0) {
        in.nodes[std::size_t(mesh_input::index(x, y, z))] = {id, 0, param2};
    };
    for (int i = 0; i < block_size; ++i) {
        put(i, ground(i, 0) + 1, 0, fence);
        put(0, ground(0, i) + 1, i, fence);
    }
    for (int i = 3; i <= 8; ++i)
        for (const int z : {3, 8}) put(i, ground(i, z) + 1, z, rail);
    for (int z = 4; z <= 7; ++z)
        for (const int x : {3, 8}) put(x, ground(x, z) + 1, z, rail);
    for (int x = 9; x <= 10; ++x) put(x, ground(x, 5) + 1, 5, rail);
    for (int y = 9; y <= 11; ++y) {
        put(14, y, 4, stone);
        put(13, y, 4, sign, 2);
    }
    for (int x = 12; x < block_size; x += 2) put(x, ground(x, 13) - 1, 13, kelp, 32);
    return in;
}

// The built block and the pieces put into it, counted up to 50.
struct furnishing {
    static constexpr int pieces = 50;
    mesh_input in = built_block();
    int placed = 0;

    static int ground(int x, int z) { return 6 + ((x * 7 + z * 3) / 5) % 3; }
    void put(int x, int y, int z, content_id id, std::uint8_t param2) {
        if (placed == pieces) return;
        in.nodes[std::size_t(mesh_input::index(x, y, z))] = {id, 0, param2};
        ++placed;
    }
};

// The built block with a kitchen along two rows: counters of cabinets with dishwashers, and
// microwaves and toasters on them, and TVs on the wall behind.
mesh_input furnished_block() {
    furnishing f;
    for (int x = 2; x < 14; ++x)
        for (const int z : {10, 11, 12}) {
            const int y = furnishing::ground(x, z) + 1;
            if (x % 4 == 1) {
                f.put(x, y, z, dishwasher, std::uint8_t(z % 4));
            } else {
                f.put(x, y, z, cabinet, std::uint8_t(2 + (x + z) % 4 + 8 * (x % 8)));
                f.put(x, y + 1, z, x % 2 ? microwave : toaster, std::uint8_t(x % 4));
            }
            if (z == 12 && x % 3 == 0) f.put(x, y + 3, z, tv, 0);
        }
    return f.in;
}

// The built block with a house in it: a stone wall with glass panes and curtains, sofas and
// beds along it, tables on their legs, banisters up to a landing, a roof of slopes over the
// wall, and a picket fence across the garden.
mesh_input house_block() {
    furnishing f;
    auto ground = furnishing::ground;
    // The wall the house is built against, which is not counted among the pieces.
    for (int x = 2; x < 14; ++x)
        for (int y = 9; y <= 11; ++y) f.in.nodes[std::size_t(mesh_input::index(x, y, 14))] = {stone, 0, 0};
    for (int x = 2; x < 14; x += 3) {
        f.put(x, 10, 14, pane, 0);
        f.put(x + 1, 10, 14, pane, 0);
        f.put(x, 10, 13, curtain, std::uint8_t(4 + 8 * (x % 16)));
        f.put(x, 12, 14, slope, 2);
        f.put(x + 1, 12, 14, slope, 2);
        f.put(x + 2, 12, 14, slope, 2);
    }
    for (int x = 2; x < 14; x += 4) {
        f.put(x, ground(x, 11) + 1, 11, sofa, std::uint8_t(4 + 8 * x));
        f.put(x + 2, ground(x + 2, 11) + 1, 11, bed, std::uint8_t(5 + 8 * x));
        f.put(x + 1, ground(x + 1, 9) + 1, 9, table, std::uint8_t(x % 4));
        f.put(x + 1, ground(x + 1, 8) + 1, 8, banister, 1);
    }
    for (int x = 1; x < block_size; ++x) f.put(x, ground(x, 6) + 1, 6, picket, 0);
    return f.in;
}

void mesh(benchmark::State& state, const mesh_input& in) {
    const look_table looks = surface_looks();
    block_mesh out;
    for (auto _ : state) {
        build_mesh(in, looks, out);
        benchmark::DoNotOptimize(out.opaque.data());
    }
    state.counters["vertices"] = double(out.opaque.size() + out.transparent.size());
}
void BM_mesh_surface_block(benchmark::State& state) { mesh(state, surface_block()); }
void BM_mesh_forest_block(benchmark::State& state) { mesh(state, forest_block()); }
BENCHMARK(BM_mesh_surface_block)->Unit(benchmark::kMicrosecond);
void BM_mesh_built_block(benchmark::State& state) { mesh(state, built_block()); }
BENCHMARK(BM_mesh_forest_block)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_mesh_built_block)->Unit(benchmark::kMicrosecond);
void BM_mesh_furnished_block(benchmark::State& state) { mesh(state, furnished_block()); }
BENCHMARK(BM_mesh_furnished_block)->Unit(benchmark::kMicrosecond);
void BM_mesh_house_block(benchmark::State& state) { mesh(state, house_block()); }
BENCHMARK(BM_mesh_house_block)->Unit(benchmark::kMicrosecond);

}  // namespace
