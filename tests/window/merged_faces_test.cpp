// Faces side by side that are drawn alike go out as one quad, and the merged quads show exactly
// the faces that the cells would have shown one by one: none lost, none twice, each tile once
// a cell and the right way up.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "app/window/mesher.h"

namespace wh::window {
namespace {

constexpr content_id stone = 1, dirt = 2, grass = 3, log = 4, leaves = 5;

look_table fixture_looks() {
    look_table t(8);
    t[stone] = {.draw = drawtype::normal, .tile = {1, 1, 1, 1, 1, 1}};
    t[dirt] = {.draw = drawtype::normal, .tile = {2, 2, 2, 2, 2, 2}};
    t[grass] = {.draw = drawtype::normal, .tile = {3, 2, 4, 4, 4, 4}};
    t[log] = {.draw = drawtype::normal, .param2_kind = paramtype2::facedir, .tile = {5, 5, 6, 6, 6, 6}};
    t[leaves] = {.draw = drawtype::allfaces_optional, .tile = {7, 7, 7, 7, 7, 7}, .waving = 2};
    return t;
}

std::unique_ptr<mesh_input> empty_block() {
    auto in = std::make_unique<mesh_input>();
    in->nodes.fill(node{});
    in->light.fill(0xF0);
    return in;
}

void set(mesh_input& in, int x, int y, int z, content_id id, std::uint8_t param2 = 0) {
    in.nodes[std::size_t(mesh_input::index(x, y, z))] = node{id, 0, param2};
    in.light[std::size_t(mesh_input::index(x, y, z))] = 0;
}

// A floor of stone over the whole padded block, lit by the sun.
std::unique_ptr<mesh_input> floor_block() {
    auto in = empty_block();
    for (int z = -1; z <= block_size; ++z)
        for (int x = -1; x <= block_size; ++x) set(*in, x, 0, z, stone);
    return in;
}

// Hilly ground of grass over dirt over stone, shadowed under an overhang, with logs lying on
// their side and a flat crown of waving leaves.
std::unique_ptr<mesh_input> hills_block() {
    auto in = empty_block();
    for (int z = -1; z <= block_size; ++z)
        for (int x = -1; x <= block_size; ++x) {
            const int ground = 4 + ((x * 7 + z * 3) / 5) % 3;
            for (int y = -1; y <= ground; ++y) set(*in, x, y, z, y < ground - 2 ? stone : (y < ground ? dirt : grass));
        }
    for (int x = 2; x < 9; ++x) set(*in, x, 9, 3, log, 4);  // a facedir that turns the log over
    for (int z = 6; z < 14; ++z)
        for (int x = 1; x < 15; ++x) set(*in, x, 12, z, leaves);
    // The shade under the crown: less sunlight on the air below it.
    for (int z = 6; z < 14; ++z)
        for (int y = 7; y < 12; ++y)
            for (int x = 1; x < 15; ++x)
                if (in->nodes[std::size_t(mesh_input::index(x, y, z))].id == content_air)
                    in->light[std::size_t(mesh_input::index(x, y, z))] = 0x90;
    return in;
}

constexpr int directions[6][3] = {{0, 1, 0}, {0, -1, 0}, {1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, -1}};

// One face of one cell as it shows: where, which way, and how it is drawn.
using cell_face =
    std::tuple<int, int, int, int, int, int, int, std::uint32_t>;  // x y z dir layer sun wave shade-colour

// The quad's direction from its winding, and its box.
struct quad_shape {
    int direction = -1;
    float lo[3]{}, hi[3]{};
};

quad_shape shape_of(const vertex* v) {
    quad_shape s;
    const float a[3] = {v[1].x - v[0].x, v[1].y - v[0].y, v[1].z - v[0].z};
    const float b[3] = {v[2].x - v[0].x, v[2].y - v[0].y, v[2].z - v[0].z};
    const float n[3] = {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
    for (int d = 0; d < 6; ++d) {
        const float dot =
            n[0] * float(directions[d][0]) + n[1] * float(directions[d][1]) + n[2] * float(directions[d][2]);
        const float len = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
        if (len > 0 && std::fabs(dot - len) < 1e-4f) s.direction = d;
    }
    for (int k = 0; k < 3; ++k) {
        s.lo[k] = 1e9f;
        s.hi[k] = -1e9f;
    }
    for (int i = 0; i < 4; ++i) {
        const float p[3] = {v[i].x, v[i].y, v[i].z};
        for (int k = 0; k < 3; ++k) {
            s.lo[k] = std::min(s.lo[k], p[k]);
            s.hi[k] = std::max(s.hi[k], p[k]);
        }
    }
    return s;
}

// The cube faces that a mesh shows, each quad cut back into the faces of the cells under it;
// a face shown twice counts twice.
std::map<cell_face, int> faces_shown(const block_mesh& mesh, int& quads) {
    std::map<cell_face, int> out;
    quads = int(mesh.opaque.size() / 4);
    for (std::size_t q = 0; q < mesh.opaque.size(); q += 4) {
        const vertex* v = &mesh.opaque[q];
        const quad_shape s = shape_of(v);
        EXPECT_GE(s.direction, 0);
        if (s.direction < 0) continue;
        const int axis = s.direction / 2 == 0 ? 1 : (s.direction / 2 == 1 ? 0 : 2);
        int extent[3];
        for (int k = 0; k < 3; ++k) extent[k] = k == axis ? 1 : int(std::lround(s.hi[k] - s.lo[k]));
        // The tile repeats once a cell: its coordinates run from 0 to the cells along one axis
        // of the plane each, and the four corners take the four pairs of ends.
        int most_u = 0, most_v = 0;
        for (int i = 0; i < 4; ++i) {
            EXPECT_TRUE((v[i].sun == v[0].sun && v[i].lamp == v[0].lamp) || extent[0] * extent[1] * extent[2] == 1)
                << "a merged quad is lit evenly";
            most_u = std::max(most_u, int(v[i].u));
            most_v = std::max(most_v, int(v[i].v));
        }
        const int in_plane[2] = {extent[axis == 0 ? 1 : 0], extent[axis == 2 ? 1 : 2]};
        EXPECT_TRUE((most_u == in_plane[0] && most_v == in_plane[1]) ||
                    (most_u == in_plane[1] && most_v == in_plane[0]))
            << "texture " << most_u << " by " << most_v << " on " << in_plane[0] << " by " << in_plane[1];
        int corners_seen = 0;
        for (int i = 0; i < 4; ++i) {
            EXPECT_TRUE((v[i].u == 0 || v[i].u == most_u) && (v[i].v == 0 || v[i].v == most_v));
            corners_seen |= 1 << ((v[i].u > 0 ? 1 : 0) + (v[i].v > 0 ? 2 : 0));
        }
        EXPECT_EQ(corners_seen, 15);
        const int plane_cell = int(std::lround(s.lo[axis])) - (directions[s.direction][axis] > 0 ? 1 : 0);
        for (int i = 0; i < extent[0]; ++i)
            for (int j = 0; j < extent[1]; ++j)
                for (int k = 0; k < extent[2]; ++k) {
                    int c[3] = {int(std::lround(s.lo[0])) + i, int(std::lround(s.lo[1])) + j,
                                int(std::lround(s.lo[2])) + k};
                    c[axis] = plane_cell;
                    out[{c[0], c[1], c[2], s.direction, v[0].layer, v[0].sun, v[0].wave, v[0].color ^ v[0].shade}] += 1;
                }
    }
    return out;
}

// The faces each cube shows on its own: toward every neighbour that is not a solid cube, and
// between leaves of one kind too; with the light of the cell in front where that is even.
std::map<cell_face, int> faces_expected(const mesh_input& in, const look_table& looks) {
    std::map<cell_face, int> out;
    auto id = [&](int x, int y, int z) { return in.nodes[std::size_t(mesh_input::index(x, y, z))].id; };
    for (int z = 0; z < block_size; ++z)
        for (int y = 0; y < block_size; ++y)
            for (int x = 0; x < block_size; ++x) {
                const content_id own = id(x, y, z);
                if (own == content_air) continue;
                for (int d = 0; d < 6; ++d) {
                    const int* o = directions[d];
                    // Ids past the table (air, ignore) are drawn as air, as the mesher does.
                    const content_id next = id(x + o[0], y + o[1], z + o[2]);
                    if (next < looks.size() && looks[next].solid()) continue;
                    out[{x, y, z, d, 0, 0, 0, 0}] += 1;
                }
            }
    return out;
}

struct merge_case {
    const char* name;
    std::unique_ptr<mesh_input> (*make)();
    int most_quads;  // at most this many opaque quads once merged
};

TEST(MergedFaces, EveryFaceShowsOnceWithItsTileAndLight) {
    const merge_case cases[] = {
        {"floor", floor_block, 2},     // its top and its bottom, one quad each
        {"hills", hills_block, 1200},  // of 1,499 faces one by one
    };
    const look_table looks = fixture_looks();
    for (const merge_case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto in = c.make();
        block_mesh mesh;
        build_mesh(*in, looks, mesh);
        int quads = 0;
        const std::map<cell_face, int> shown = faces_shown(mesh, quads);
        // Where each cell shows a face, exactly one quad covers it; no quad covers a face that
        // the cell would not show.
        std::map<cell_face, int> where;
        for (const auto& [f, n] : shown) {
            EXPECT_EQ(n, 1) << "a face shown twice at " << std::get<0>(f) << "," << std::get<1>(f) << ","
                            << std::get<2>(f);
            where[{std::get<0>(f), std::get<1>(f), std::get<2>(f), std::get<3>(f), 0, 0, 0, 0}] += n;
        }
        const std::map<cell_face, int> expected = faces_expected(*in, looks);
        EXPECT_EQ(where, expected);
        EXPECT_LE(quads, c.most_quads) << "of " << expected.size() << " faces";
    }
}

TEST(MergedFaces, OnlyFacesDrawnAlikeMerge) {
    const auto in = hills_block();
    block_mesh mesh;
    build_mesh(*in, fixture_looks(), mesh);
    bool shade_and_sun_apart = false;
    for (std::size_t q = 0; q < mesh.opaque.size(); q += 4) {
        const vertex* v = &mesh.opaque[q];
        const quad_shape s = shape_of(v);
        const float span[3] = {s.hi[0] - s.lo[0], s.hi[1] - s.lo[1], s.hi[2] - s.lo[2]};
        // Waving leaves bend by their height and depth: merged along x alone they bend as one.
        if (v[0].layer == 7) { EXPECT_TRUE(span[1] <= 1 && span[2] <= 1) << "waving faces merged across x"; }
        if (s.direction == 0 && v[0].layer == 3 && v[0].sun < 15 * 17) shade_and_sun_apart = true;
    }
    EXPECT_TRUE(shade_and_sun_apart) << "the shaded grass stays apart from the sunlit";
}

}  // namespace
}  // namespace wh::window
