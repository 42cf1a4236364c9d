// A turned node wears its tiles turned: the front of a furnace, a chest or a cabinet faces the
// way its param2 says, on cubes and node boxes alike, with the colour bits left out of the turn.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>

#include "app/window/mesher.h"

namespace wh::window {
namespace {

// Faces in the order of node_look::tile.
enum face { up, down, east, west, north, south };  // +y, -y, +x, -x, +z, -z
const char* const face_names[6] = {"+y", "-y", "+x", "-x", "+z", "-z"};

constexpr content_id turned_id = 200;
constexpr int tile_base = 10;  // own face f wears layer tile_base + f

look_table looks_with(drawtype draw, paramtype2 kind) {
    look_table looks(turned_id + 1);
    node_look& l = looks[turned_id];
    l.draw = draw;
    l.param2_kind = kind;
    for (int f = 0; f < 6; ++f) l.tile[std::size_t(f)] = tile_base + f;
    if (draw == drawtype::nodebox) l.shape = node_box::boxes({box6(-0.5, -0.5, -0.5, 0.5, 0.5, 0.5)});
    return looks;
}

struct drawn_face {
    int own = -1;      // the node's own face whose tile it wears
    vertex corner[4];  // as drawn, counter-clockwise from outside
};

// Meshes one node in the middle of an empty block and reads, for each face of the world, which
// of the node's own tiles it shows.
std::map<int, drawn_face> faces_of(const look_table& looks, std::uint8_t param2) {
    auto in = std::make_unique<mesh_input>();
    in->nodes.fill(node{});
    in->light.fill(0xF0);
    in->nodes[std::size_t(mesh_input::index(8, 8, 8))] = node{turned_id, 0, param2};
    block_mesh out;
    build_mesh(*in, looks, out);
    std::map<int, drawn_face> faces;
    EXPECT_EQ(out.opaque.size(), 24u);
    for (std::size_t q = 0; q + 4 <= out.opaque.size(); q += 4) {
        const vertex* v = &out.opaque[q];
        // Triangles 0 1 2, 0 2 3: the outward normal follows from the first.
        const float ax = v[1].x - v[0].x, ay = v[1].y - v[0].y, az = v[1].z - v[0].z;
        const float bx = v[2].x - v[0].x, by = v[2].y - v[0].y, bz = v[2].z - v[0].z;
        const float nx = ay * bz - az * by, ny = az * bx - ax * bz, nz = ax * by - ay * bx;
        const int world = std::fabs(ny) > 0.5f   ? (ny > 0 ? up : down)
                          : std::fabs(nx) > 0.5f ? (nx > 0 ? east : west)
                                                 : (nz > 0 ? north : south);
        drawn_face& d = faces[world];
        d.own = int(v[0].layer) - tile_base;
        d.corner[0] = v[0], d.corner[1] = v[1], d.corner[2] = v[2], d.corner[3] = v[3];
    }
    return faces;
}

struct turn_case {
    const char* what;
    drawtype draw;
    paramtype2 kind;
    std::uint8_t param2;
    int shows[6];  // own face seen on +y, -y, +x, -x, +z, -z of the world
};

const turn_case turn_cases[] = {
    {"cube as defined", drawtype::normal, paramtype2::facedir, 0, {up, down, east, west, north, south}},
    {"cube a quarter turn", drawtype::normal, paramtype2::facedir, 1, {up, down, north, south, west, east}},
    {"cube half a turn", drawtype::normal, paramtype2::facedir, 2, {up, down, west, east, south, north}},
    {"cube three quarters", drawtype::normal, paramtype2::facedir, 3, {up, down, south, north, east, west}},
    {"cube top toward +z", drawtype::normal, paramtype2::facedir, 4, {south, north, east, west, up, down}},
    {"cube upside down", drawtype::normal, paramtype2::facedir, 20, {down, up, west, east, north, south}},
    {"coloured cube keeps its colour out of the turn",
     drawtype::normal,
     paramtype2::colorfacedir,
     (5 << 5) | 1,
     {up, down, north, south, west, east}},
    {"no facing stands as defined", drawtype::normal, paramtype2::facedir, 27, {up, down, east, west, north, south}},
    {"box a quarter turn", drawtype::nodebox, paramtype2::facedir, 1, {up, down, north, south, west, east}},
    {"box three quarters", drawtype::nodebox, paramtype2::facedir, 3, {up, down, south, north, east, west}},
    {"box on its side", drawtype::nodebox, paramtype2::facedir, 12, {west, east, up, down, north, south}},
    {"four-way box", drawtype::nodebox, paramtype2::four_dir, 2, {up, down, west, east, south, north}},
    {"box on the floor", drawtype::nodebox, paramtype2::wallmounted, 1, {up, down, east, west, north, south}},
    {"box on the ceiling", drawtype::nodebox, paramtype2::wallmounted, 0, {down, up, west, east, north, south}},
    {"box on the +x wall", drawtype::nodebox, paramtype2::wallmounted, 2, {north, south, down, up, west, east}},
    {"box on the -z wall", drawtype::nodebox, paramtype2::wallmounted, 5, {north, south, west, east, up, down}},
    {"coloured box on the +x wall",
     drawtype::nodebox,
     paramtype2::colorwallmounted,
     (3 << 3) | 2,
     {north, south, down, up, west, east}},
    {"cube on the +z wall", drawtype::normal, paramtype2::wallmounted, 4, {north, south, east, west, down, up}},
};

TEST(TurnedTiles, EachWorldFaceWearsTheTileThatTheTurnBringsThere) {
    for (const turn_case& c : turn_cases) {
        SCOPED_TRACE(c.what);
        const auto faces = faces_of(looks_with(c.draw, c.kind), c.param2);
        ASSERT_EQ(faces.size(), 6u);
        for (int w = 0; w < 6; ++w)
            EXPECT_EQ(faces.at(w).own, c.shows[w])
                << "world face " << face_names[w] << " wears own face " << face_names[std::max(0, faces.at(w).own)];
    }
}

// The image turns with its face: a front turned a quarter toward -x stands upright and reads
// as the front of an unturned node would from there, not mirrored nor on its side; tipped
// forward onto its back, the front looks up with its top edge toward +z.
TEST(TurnedTiles, ATurnedFaceShowsItsImageTheRightWayRound) {
    const struct {
        std::uint8_t param2;
        int world;
        // the texture coordinates at the face's corner of lowest x, y and z and at its corner
        // of highest x, y and z
        float low_u, low_v, high_u, high_v;
    } cases[] = {
        {0, south, 0, 1, 1, 0},  // as defined: left to right along +x, top up
        {1, west, 1, 1, 0, 0},   // a quarter turn: left to right along -z, top up
        {4, up, 0, 1, 1, 0},     // tipped: left to right along +x, top toward +z
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.param2));
        for (drawtype draw : {drawtype::normal, drawtype::nodebox}) {
            const auto faces = faces_of(looks_with(draw, paramtype2::facedir), c.param2);
            const drawn_face& d = faces.at(c.world);
            EXPECT_EQ(d.own, south);
            const vertex *low = &d.corner[0], *high = &d.corner[0];
            for (const vertex& v : d.corner) {
                if (v.x + v.y + v.z < low->x + low->y + low->z) low = &v;
                if (v.x + v.y + v.z > high->x + high->y + high->z) high = &v;
            }
            EXPECT_EQ(low->u, c.low_u);
            EXPECT_EQ(low->v, c.low_v);
            EXPECT_EQ(high->u, c.high_u);
            EXPECT_EQ(high->v, c.high_v);
        }
    }
}

// The colour bits pick the palette entry while the low bits turn the node.
TEST(TurnedTiles, ColourAndTurnShareParam2) {
    look_table looks = looks_with(drawtype::normal, paramtype2::colorfacedir);
    looks[turned_id].has_palette = true;
    looks[turned_id].palette = {0xFF000000, 0xFF111111, 0xFF222222, 0xFF333333, 0xFF444444, 0xFF555555};
    const auto faces = faces_of(looks, (5 << 5) | 3);
    EXPECT_EQ(faces.at(east).own, south);
    for (const auto& [world, d] : faces) EXPECT_EQ(d.corner[0].color, 0xFF555555u) << face_names[world];
}

}  // namespace
}  // namespace wh::window
