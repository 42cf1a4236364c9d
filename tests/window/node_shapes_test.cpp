// Nodes are drawn in the shapes they have in the world: node boxes as the engine makes them
// (on a wall, joined to their neighbours, levelled), so that what is drawn is what a body bumps
// into; rails that join their neighbours; plants rooted in a block of their own; and models
// in slots as their boxes.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <set>
#include <tuple>

#include "app/window/item_look.h"
#include "app/window/mesher.h"
#include "app/window/tile_textures.h"
#include "engine/map/node_shape.h"
#include "engine/map/world_map.h"
#include "support/world_fixture.h"
#include "window/map_block_input.h"

namespace wh::window {
namespace {

// A face as drawn: its axis (0 x, 1 y, 2 z), the plane it lies in and its extent on the
// other two axes, in sixty-fourths of a node (the boxes of the game lie on that grid).
using face_key = std::tuple<int, long, long, long, long, long>;

long grid(double v) { return std::lround(v * 64); }

// The six faces of a box, about the world's origin.
void add_faces(const aabb& b, std::multiset<face_key>& out) {
    const double lo[3] = {b.min.x, b.min.y, b.min.z}, hi[3] = {b.max.x, b.max.y, b.max.z};
    for (int axis = 0; axis < 3; ++axis) {
        const int u = (axis + 1) % 3, v = (axis + 2) % 3;
        for (double plane : {lo[axis], hi[axis]})
            out.insert({axis, grid(plane), grid(lo[u]), grid(hi[u]), grid(lo[v]), grid(hi[v])});
    }
}

class node_shapes : public engine::test::world_fixture {
protected:
    // The block at the origin; the tests build on the ground there.
    static constexpr node_pos origin{0, 0, 0};

    void put(node_pos p, const char* name, std::uint8_t param2 = 0) {
        world->api().map.set_node(p, name, param2);
        ASSERT_EQ(world->api().map.node_name(p), name);
    }

    // The quads of the node at `p`, in the mesh's coordinates (its cells span a node from their
    // lowest corner): those of the block at the origin whose middle lies in that cell. Unless
    // `everything`, only nodes of its kind and rails are drawn: the rest keep their kinds, so it
    // joins them, but draw nothing.
    std::vector<std::array<vertex, 4>> drawn(node_pos p, bool everything = false) {
        tile_textures tiles(game_maker());
        look_table looks = tiles.looks(world->items());
        const content_id id = world->map().get_node(p).id;
        for (content_id other = 0; other < looks.size() && !everything; ++other)
            if (other != id && looks[other].draw != drawtype::raillike) looks[other].draw = drawtype::airlike;
        const auto in = block_input(world->map(), origin, 0xF0);
        block_mesh out;
        build_mesh(*in, looks, out);
        auto inside = [p](const std::array<vertex, 4>& q) {
            const double c[3] = {(q[0].x + q[2].x) / 2.0 - p.x, (q[0].y + q[2].y) / 2.0 - p.y,
                                 (q[0].z + q[2].z) / 2.0 - p.z};
            return std::ranges::all_of(c, [](double v) { return v > -1e-3 && v < 1 + 1e-3; });
        };
        std::vector<std::array<vertex, 4>> quads;
        for (const auto* part : {&out.opaque, &out.transparent})
            for (std::size_t q = 0; q + 4 <= part->size(); q += 4) {
                const std::array<vertex, 4> quad{(*part)[q], (*part)[q + 1], (*part)[q + 2], (*part)[q + 3]};
                if (everything || inside(quad)) quads.push_back(quad);
            }
        return quads;
    }

    // The faces of the quads about the world's origin (the mesh's cells span a node from their
    // corner, the world's nodes are centred on whole numbers), each once.
    static std::multiset<face_key> faces_of(const std::vector<std::array<vertex, 4>>& quads) {
        std::set<face_key> seen;
        for (const auto& q : quads) {
            double lo[3] = {1e9, 1e9, 1e9}, hi[3] = {-1e9, -1e9, -1e9};
            for (const vertex& v : q) {
                const double c[3] = {v.x - 0.5, v.y - 0.5, v.z - 0.5};
                for (int a = 0; a < 3; ++a) lo[a] = std::min(lo[a], c[a]), hi[a] = std::max(hi[a], c[a]);
            }
            const int axis = lo[0] == hi[0] ? 0 : (lo[1] == hi[1] ? 1 : 2);
            const int u = (axis + 1) % 3, v = (axis + 2) % 3;
            seen.insert({axis, grid(lo[axis]), grid(lo[u]), grid(hi[u]), grid(lo[v]), grid(hi[v])});
        }
        return {seen.begin(), seen.end()};
    }

    // The boxes that a ray points at in the node at `p`, with its neighbours as they stand in
    // the map, as their faces.
    std::multiset<face_key> engine_faces(node_pos p) {
        const node n = world->map().get_node(p);
        const content_set& joins = world->map().content().connects_to(n.id);
        const engine::connects_fn connects = [&](node_pos d) {
            return joins.contains(world->map().get_node(p + d).id);
        };
        std::multiset<face_key> faces;
        for (const aabb& b : engine::selection_boxes(world->items().def(n.id), n, connects))
            add_faces(b.offset(p.center()), faces);
        return faces;
    }
};

// Wall-mounted, joined and levelled boxes: every face drawn is a face of the engine's boxes and
// the other way round, so the wall sign lies flat on its wall and a fence reaches exactly the
// neighbours it joins.
TEST_F(node_shapes, BoxesAreDrawnAsTheEngineShapesThem) {
    put({0, 2, 0}, "default:stone");
    put({4, 1, 0}, "default:stone");
    put({8, 1, 0}, "default:wood");
    put({10, 1, 0}, "default:stone");
    const struct {
        const char* what;
        node_pos at;
        const char* name;
        std::uint8_t param2;
        // Where the drawn boxes reach, in node units about the cell's centre.
        double min_x, max_x, min_y, max_y, min_z, max_z;
    } cases[] = {
        {"sign on the ceiling", {0, 1, 0}, "default:sign_wall_wood", 0, -0.4375, 0.4375, 0.4375, 0.5, -0.3125, 0.3125},
        {"sign on the +x wall", {3, 1, 0}, "default:sign_wall_wood", 2, 0.4375, 0.5, -0.3125, 0.3125, -0.4375, 0.4375},
        {"sign on the -x wall",
         {5, 1, 0},
         "default:sign_wall_steel",
         3,
         -0.5,
         -0.4375,
         -0.3125,
         0.3125,
         -0.4375,
         0.4375},
        {"lone fence post", {1, 1, 6}, "default:fence_wood", 0, -0.125, 0.125, -0.5, 0.5, -0.125, 0.125},
        {"fence joining wood on +x", {7, 1, 0}, "default:fence_wood", 0, -0.125, 0.5, -0.5, 0.5, -0.125, 0.125},
        {"wall joining stone on -x", {11, 1, 0}, "walls:cobble", 0, -0.5, 0.25, -0.5, 0.5, -0.25, 0.25},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        put(c.at, c.name, c.param2);
        const auto quads = drawn(c.at);
        ASSERT_FALSE(quads.empty());
        EXPECT_EQ(faces_of(quads), engine_faces(c.at));
        double lo[3] = {1e9, 1e9, 1e9}, hi[3] = {-1e9, -1e9, -1e9};
        for (const auto& q : quads)
            for (const vertex& v : q) {
                const double at[3] = {v.x - c.at.x, v.y - c.at.y, v.z - c.at.z};
                for (int a = 0; a < 3; ++a) lo[a] = std::min(lo[a], at[a] - 0.5), hi[a] = std::max(hi[a], at[a] - 0.5);
            }
        EXPECT_DOUBLE_EQ(lo[0], c.min_x);
        EXPECT_DOUBLE_EQ(hi[0], c.max_x);
        EXPECT_DOUBLE_EQ(lo[1], c.min_y);
        EXPECT_DOUBLE_EQ(hi[1], c.max_y);
        EXPECT_DOUBLE_EQ(lo[2], c.min_z);
        EXPECT_DOUBLE_EQ(hi[2], c.max_z);
    }
}

// Panes between two others join them into one sheet, and a pane placed in the open stays flat.
TEST_F(node_shapes, PanesJoinTheirNeighbours) {
    put({2, 1, 3}, "default:stone");
    put({3, 1, 3}, "xpanes:pane_flat");
    put({4, 1, 3}, "xpanes:pane_flat");
    put({5, 1, 3}, "default:stone");
    for (const node_pos at : {node_pos{3, 1, 3}, node_pos{4, 1, 3}}) {
        const auto quads = drawn(at);
        ASSERT_FALSE(quads.empty());
        EXPECT_EQ(faces_of(quads), engine_faces(at));
        float lo = 1e9f, hi = -1e9f;
        for (const auto& q : quads)
            for (const vertex& v : q) lo = std::min(lo, v.x), hi = std::max(hi, v.x);
        EXPECT_FLOAT_EQ(lo, float(at.x)) << "reaches the -x neighbour";
        EXPECT_FLOAT_EQ(hi, float(at.x + 1)) << "reaches the +x neighbour";
    }
}

// A rail's image has rails reaching these sides of it (bits: top, right, bottom, left), tile by
// tile: straight, curved, a junction and a crossing.
constexpr int image_sides[4] = {0b0101, 0b0110, 0b1110, 0b1111};

// The world sides (bits: +z, +x, -z, -x) that the rails of a drawn rail reach, read from where
// its image's edges lie.
int reached_sides(const std::array<vertex, 4>& q, const look_table& looks, content_id rail, node_pos at) {
    const node_look& l = looks[rail];
    int kind = 0;
    while (kind < 4 && l.tile[std::size_t(kind)] != q[0].layer) ++kind;
    EXPECT_LT(kind, 4) << "a rail wears one of its four tiles";
    // The image's sides in order top, right, bottom, left: the corners whose v is 0, u is 1 ...
    int reached = 0;
    for (int side = 0; side < 4; ++side) {
        if (!(image_sides[std::min(kind, 3)] & (1 << side))) continue;
        double x = 0, z = 0;
        for (const vertex& v : q) {
            const bool on = side == 0 ? v.v == 0 : side == 1 ? v.u == 1 : side == 2 ? v.v == 1 : v.u == 0;
            if (on) x += (v.x - at.x - 0.5) / 2, z += (v.z - at.z - 0.5) / 2;
        }
        // The middle of that edge of the image lies on one side of the cell.
        const int world = z > 0.25 ? 0 : x > 0.25 ? 1 : z < -0.25 ? 2 : 3;
        reached |= 1 << world;
    }
    return reached;
}

// A rail takes its shape from the rails beside it: alone or at an end it runs straight on,
// between two it runs straight or curves, three make a junction and four a crossing, each
// turned so that its rails reach the rails it joins.
TEST_F(node_shapes, RailsJoinTheRailsBesideThem) {
    const node_pos at{8, 1, 8};
    const node_pos sides[4] = {{0, 0, 1}, {1, 0, 0}, {0, 0, -1}, {-1, 0, 0}};  // +z, +x, -z, -x
    const struct {
        const char* what;
        int neighbours;  // bits as the sides above
        int reached;     // the sides its rails reach
    } cases[] = {
        {"alone", 0, 0b0101},
        {"an end toward +x", 0b0010, 0b1010},
        {"straight along z", 0b0101, 0b0101},
        {"curve +z to +x", 0b0011, 0b0011},
        {"curve +x to -z", 0b0110, 0b0110},
        {"curve -z to -x", 0b1100, 0b1100},
        {"curve -x to +z", 0b1001, 0b1001},
        {"junction without -z", 0b1011, 0b1011},
        {"junction without +x", 0b1101, 0b1101},
        {"crossing", 0b1111, 0b1111},
    };
    tile_textures tiles(game_maker());
    const look_table looks = tiles.looks(world->items());
    const content_id rail = world->items().id("carts:rail");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (int s = 0; s < 4; ++s)
            put(at + sides[s], (c.neighbours & (1 << s)) ? (s == 1 ? "carts:powerrail" : "carts:rail") : "air");
        put(at, "carts:rail");
        const auto quads = drawn(at);
        ASSERT_EQ(quads.size(), 1u) << "one flat quad, which is drawn from both sides";
        EXPECT_EQ(reached_sides(quads[0], looks, rail, at), c.reached);
        for (const vertex& v : quads[0]) EXPECT_NEAR(v.y, at.y, 0.05) << "lies on the floor";
    }
}

// A straight rail beside a rail a node up rises to it.
TEST_F(node_shapes, RailsClimbToTheRailAbove) {
    const node_pos at{8, 1, 8};
    put(at + node_pos{0, 0, -1}, "carts:rail");
    put(at + node_pos{0, 0, 1}, "default:stone");
    put(at + node_pos{0, 1, 1}, "carts:rail");
    put(at, "carts:rail");
    const auto quads = drawn(at);
    ASSERT_EQ(quads.size(), 1u);
    for (const vertex& v : quads[0]) {
        SCOPED_TRACE(v.z);
        EXPECT_NEAR(v.y, v.z > at.z + 0.5 ? at.y + 1 : at.y, 0.05);
    }
}

// A plant rooted in a block of its own (coral on its skeleton, kelp in sand) stands on that
// block, which is drawn as a cube of its tiles flush with the floor around it: the floor has no
// hole, and the kelp rises as many nodes as its param2 gives in sixteenths.
TEST_F(node_shapes, RootedPlantsRiseFromABlockOfTheirOwn) {
    const struct {
        const char* name;
        std::uint8_t param2;
        double plant_top;  // above the block's top
    } cases[] = {
        {"default:coral_green", 0, 1.0}, {"default:sand_with_kelp", 48, 3.0}, {"default:sand_with_kelp", 24, 1.5}};
    tile_textures tiles(game_maker());
    const look_table looks = tiles.looks(world->items());
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.param2));
        // In the ground, whose top is y = 0.5; each in a place of its own, since the block a
        // rooted plant leaves behind when it goes replaces whatever took its place.
        const node_pos at{6 + 2 * int(&c - cases), 0, 6};
        put(at, c.name, c.param2);
        const node_look& l = looks[world->items().id(c.name)];
        ASSERT_GE(l.special, 0);
        int cube_faces = 0;
        double top = -1e9;
        for (const auto& q : drawn(at, true)) {
            const double mid_x = (q[0].x + q[2].x) / 2.0 - at.x, mid_y = (q[0].y + q[2].y) / 2.0 - at.y,
                         mid_z = (q[0].z + q[2].z) / 2.0 - at.z;
            if (mid_x < -1e-3 || mid_x > 1 + 1e-3 || mid_z < -1e-3 || mid_z > 1 + 1e-3) continue;
            if (q[0].layer == l.special) {
                for (const vertex& v : q) top = std::max(top, double(v.y));
                continue;
            }
            if (mid_y < -1e-3 || mid_y > 1 + 1e-3) continue;
            ++cube_faces;
            EXPECT_NE(q[0].wave & opaque_face, 0) << "the block hides what lies behind it";
            EXPECT_EQ(q[0].wave & ~opaque_face, 0) << "the block stays still while its plant waves";
        }
        EXPECT_EQ(cube_faces, 1) << "only the top shows among the ground around it";
        EXPECT_DOUBLE_EQ(top, at.y + 1 + c.plant_top);
    }
}

// A model that has no inventory image shows in slots and the hand as its boxes, wearing the
// tiles its faces wear in the world.
TEST_F(node_shapes, ModelsWithoutAnImageAreLittleBlocksOfTheirBoxes) {
    int models = 0;
    for (const item_def* d : world->items().all_items()) {
        if (!d->is_node() || d->drawtype != drawtype::mesh || !d->inventory_image.empty() || d->tiles.empty()) continue;
        SCOPED_TRACE(d->name);
        ++models;
        const item_picture pic = picture_of(*d);
        ASSERT_TRUE(pic.block);
        const node_box* box = drawn_box(*d);
        if (box && box->type == node_box::kind::fixed && !box->fixed.empty()) {
            EXPECT_EQ(pic.block->boxes.size(), box->fixed.size());
            EXPECT_DOUBLE_EQ(pic.block->boxes.front().max.y, box->fixed.front().max.y);
        }
    }
    EXPECT_GT(models, 0);
}

}  // namespace
}  // namespace wh::window
