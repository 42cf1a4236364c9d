#pragma once
// Turns one block of nodes into triangles: cubes with hidden faces left out, see-through
// nodes, liquids, plants, boxes, torches, signs, rails, fences and fire; cubes and boxes turned
// by param2 wear their tiles turned with them.
// Pure work over a copy of the block and its neighbours, so it may run on a worker thread.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/item.h"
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
    std::vector<aabb> boxes;  // node boxes, in node units around the centre
    std::uint32_t color = 0xFFFFFFFF;
    bool has_palette = false;
    std::vector<std::uint32_t> palette;  // the palette image's pixels, row after row (0xAARRGGBB)
    int light_source = 0;
    int waving = 0;
    bool solid() const { return draw == drawtype::normal; }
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
    float x, y, z;     // block-relative position
    float u, v;        // texture coordinates within the tile
    float layer;       // texture layer
    std::uint8_t sun;  // 0..255 (light times 17)
    std::uint8_t lamp;
    std::uint8_t shade;  // face direction shading, 0..255
    std::uint8_t wave;   // waving kind
    std::uint32_t color;
};

struct block_mesh {
    std::vector<vertex> opaque;       // drawn first
    std::vector<vertex> transparent;  // liquids and glass, drawn after, sorted by block
    bool empty() const { return opaque.empty() && transparent.empty(); }
};

// The looks of every content id, index = content id.
using look_table = std::vector<node_look>;

// The palette entry a node's param2 picks: all of it for `color`, the bits above the
// rotation for the turning colour kinds.
int palette_index(paramtype2 kind, std::uint8_t param2);

void build_mesh(const mesh_input& in, const look_table& looks, block_mesh& out);

}  // namespace wh::window
