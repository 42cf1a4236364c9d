#pragma once
// Turns one block of nodes into triangles: cubes with hidden faces left out, see-through
// nodes, liquids, plants (also rooted in a block of their own), boxes, torches, signs, rails,
// fences and fire; cubes and boxes turned by param2 wear their tiles turned with them. Node
// boxes are the engine's own, so what is drawn is what a body bumps into and a ray points at:
// turned, on a wall, joined to their neighbours or as high as their level.
// Pure work over a copy of the block and its neighbours, so it may run on a worker thread.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/content_set.h"
#include "platform/item.h"
#include "platform/math.h"
#include "platform/node.h"

namespace wh::window {

inline constexpr int block_size = 16;
inline constexpr int padded = block_size + 2;  // the block and one node of each neighbour

// How one content id is drawn, resolved once from its definition.
struct node_look {
    drawtype draw = drawtype::airlike;
    paramtype2 param2_kind = paramtype2::none;
    std::array<int, 6> tile{};  // texture layer of each face: +y, -y, +x, -x, +z, -z
    std::array<int, 6> overlay{-1, -1, -1, -1, -1, -1};
    // A tile's own colour, where its definition gives one, multiplies that face in place of the
    // node's colour or its palette's.
    std::array<std::optional<std::uint32_t>, 6> tile_color{};
    std::array<std::optional<std::uint32_t>, 6> overlay_color{};
    // The boxes a node box or a mesh is drawn as (a mesh's selection box, else its collision
    // box), in node units around the centre, before param2 turns or levels them.
    node_box shape;
    content_set connects_to;         // what connected boxes join
    std::uint8_t join_sides = 0x3F;  // where connected boxes may join it, in its own frame
    // The plant rising from a rooted node's top.
    int special = -1;
    std::optional<std::uint32_t> special_color;
    // Rails join the rails of their own group (a rating of connect_to_raillike), or without
    // one, rails of their own kind.
    int rail_group = 0;
    std::uint32_t color = 0xFFFFFFFF;
    bool has_palette = false;
    std::vector<std::uint32_t> palette;  // the palette image's pixels, row after row (0xAARRGGBB)
    int light_source = 0;
    int waving = 0;
    // A solid cube hides what lies behind its faces, holes in its tiles or not (unless its
    // definition asks for their alpha).
    bool opaque_tiles = false;
    bool solid() const { return draw == drawtype::normal; }
    // Whether this node hides the face of a neighbour that lies against it: a cube does, and
    // so does the block a plant is rooted in.
    bool hides_neighbour_face(const node_look& other) const;
};

struct mesh_input {
    node_pos origin;  // the block's lowest corner
    // x fastest, then y, then z, over origin - 1 .. origin + 16
    std::array<node, padded * padded * padded> nodes;
    // light of each cell: high nibble sun, low nibble lamps
    std::array<std::uint8_t, padded * padded * padded> light;
    static constexpr int index(int x, int y, int z) { return ((z + 1) * padded + (y + 1)) * padded + (x + 1); }
};

struct vertex {
    float x, y, z;        // block-relative position
    std::uint8_t u, v;    // texture coordinates within the tile: 0 or 1
    std::uint16_t layer;  // texture layer
    std::uint8_t sun;     // 0..255 (light times 17)
    std::uint8_t lamp;
    std::uint8_t shade;  // face direction shading, 0..255
    std::uint8_t wave;   // waving kind, with `opaque_face` where the tile's own alpha counts for nothing
                         // and `leafy_face` on leaves
    std::uint32_t color;
};

// A face that is opaque whatever its tile's alpha says: the tiles of a solid cube.
inline constexpr std::uint8_t opaque_face = 0x80;
// A face of leaves, whose gaps close up in the distance.
inline constexpr std::uint8_t leafy_face = 0x40;

// Opaque quads come in groups, so that the window can pass over whole groups: the faces that
// look one way, where the eye lies behind all of them, and the faces between two leaves of one
// kind (seen only through the holes of the leaves in front, so worth drawing only near the eye).
// Everything else (plants, boxes, fences) is in the first group, which is drawn from both sides:
// a plant's or a rail's quad shows from behind too, and a box's faces hide their own backs.
inline constexpr int any_facing_group = 0;
inline constexpr int direction_count = 6;
inline constexpr int quad_group_count = 1 + 2 * direction_count;
// The group of the faces along one direction (in the order of node_look::tile), between
// leaves or not.
constexpr int facing_group(int direction, bool between_leaves) { return 1 + 2 * direction + (between_leaves ? 1 : 0); }

// The planes that the faces of one block lie on, by the cell they lie in along their axis, with
// room for boxes that reach out of the block: cell c is plane c + sorted_planes_below.
inline constexpr int sorted_planes_below = 3;
inline constexpr int sorted_planes = block_size + 2 * sorted_planes_below;

// Where the groups of a mesh's opaque quads start, in quads.
struct quad_layout {
    // The start of each group; the last entry is the end. The faces of one direction come
    // plane after plane along it, from low to high.
    std::array<std::uint32_t, quad_group_count + 1> group_start{};
    // Where each plane of the groups that face one way starts (group 1 first); the last entry
    // is the group's end.
    std::array<std::array<std::uint32_t, sorted_planes + 1>, quad_group_count - 1> plane_start{};
};

// Merges the faces of one direction that lie side by side and are drawn alike into larger
// quads, keeping its room from one block to the next.
class face_merger {
public:
    face_merger();
    // The quads of one direction's group (in the order of node_look::tile), merged in place.
    void run(std::vector<vertex>& quads, int direction);

private:
    struct placed {
        std::uint32_t quad;  // its first vertex
        std::uint8_t a, b;   // its cell along the two in-plane axes
        std::uint8_t plane;  // and along the plane's own axis
    };
    static constexpr std::uint32_t none = ~std::uint32_t(0);
    bool whole_face(const vertex* v, int cell[3]) const;
    void merge_plane(std::uint32_t from, std::uint32_t to, std::vector<vertex>& out);
    void merge_round(std::vector<vertex>& out);
    void emit(const vertex* v, int wide, int high, std::vector<vertex>& out) const;
    int uv_axis(int k) const;
    std::uint32_t& at(int a, int b) { return grid_[std::size_t(b) * block_size + std::size_t(a)]; }

    int direction_ = 0, axis_a_ = 0, axis_b_ = 0;
    int uv_axis_[2] = {0, 0};
    const std::vector<vertex>* whole_ = nullptr;  // the quads as they came
    std::vector<vertex> out_;
    std::vector<placed> faces_, sorted_, left_, later_, round_;
    // The face on each cell of the plane being merged; `none` between planes.
    std::array<std::uint32_t, block_size * block_size> grid_{};
};

struct block_mesh {
    // Four vertices a quad, counter-clockwise seen from the side that shows (or from its front,
    // in the group drawn from both sides); two triangles, 0 1 2 and 0 2 3.
    std::vector<vertex> opaque;       // drawn first, group after group
    std::vector<vertex> transparent;  // liquids and glass, drawn after, sorted by block
    quad_layout layout;
    // The quads of each group while meshing, kept for their room.
    std::array<std::vector<vertex>, quad_group_count> groups;
    face_merger merger;
    bool empty() const { return opaque.empty() && transparent.empty(); }
};

// The faces between two leaves of one kind are drawn only this near the eye along their own
// axis, in nodes: through the holes of that many leaves little else shows.
inline constexpr double leaf_detail_range = 3;

// A run of quads to draw; from the last to the first where `last_first`, nearest first.
struct quad_run {
    std::uint32_t first = 0, count = 0;
    bool last_first = false;
};

// The runs of a mesh's opaque quads that can show to an eye at `eye` (in the mesh's own
// coordinates, where its block spans 0 to 16), nearest first within each direction: the planes
// of faces that look away from it are left out, and so are the faces between leaves beyond
// `leaf_detail_range`.
void visible_runs(const quad_layout& layout, vec3 eye, std::vector<quad_run>& out);

// The looks of every content id, index = content id.
using look_table = std::vector<node_look>;

// The palette entry a node's param2 picks: all of it for `color`, the bits above the
// rotation for the turning colour kinds.
int palette_index(paramtype2 kind, std::uint8_t param2);

void build_mesh(const mesh_input& in, const look_table& looks, block_mesh& out);

}  // namespace wh::window
