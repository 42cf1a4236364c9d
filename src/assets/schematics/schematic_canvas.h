#pragma once
// What the shape makers draw with: a schematic being drawn, and the trunk, leaf and crown
// strokes that every shape shares.

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "assets/schematics/schematic_row.h"
#include "platform/terrain.h"

namespace wh::assets::shapes {

inline constexpr std::uint8_t always = 255;
inline constexpr std::uint8_t ragged = 150;  // the corners and rims of a crown
inline constexpr std::uint8_t sparse = 90;

// A schematic being drawn, with everything else left as air that places nothing.
class canvas {
public:
    explicit canvas(node_pos size) {
        s_ = std::make_shared<schematic>();
        s_->size = size;
        s_->data.assign(size_t(size.x) * size_t(size.y) * size_t(size.z), {.name = "air", .prob = 0});
    }
    node_pos size() const { return s_->size; }
    void put(int x, int y, int z, std::string_view name, std::uint8_t prob = always, bool force = false,
             int param2 = 0) {
        if (name.empty() || x < 0 || y < 0 || z < 0 || x >= s_->size.x || y >= s_->size.y || z >= s_->size.z) return;
        auto& c = s_->data[size_t(s_->index(x, y, z))];
        c = {.name = std::string(name), .prob = prob, .param2 = std::uint8_t(param2), .force = force};
    }
    bool empty(int x, int y, int z) const {
        if (x < 0 || y < 0 || z < 0 || x >= s_->size.x || y >= s_->size.y || z >= s_->size.z) return false;
        return s_->data[size_t(s_->index(x, y, z))].prob == 0;
    }
    std::shared_ptr<const schematic> done() { return std::move(s_); }

private:
    std::shared_ptr<schematic> s_;
};

// A fixed scatter from a cell's place, so a shape looks the same each time it is drawn.
inline unsigned scatter(int x, int y, int z) {
    unsigned h = unsigned(x * 73856093) ^ unsigned(y * 19349663) ^ unsigned(z * 83492791);
    h = (h ^ (h >> 13)) * 0x5bd1e995u;
    return h ^ (h >> 15);
}

// Which leaf nodes carry fruit.
inline bool fruit_here(const schematic_row& row, int x, int y, int z) {
    if (row.fruit.empty() || row.fruit_chance <= 0) return false;
    return int(scatter(x, y, z) % 255u) < row.fruit_chance;
}

// Forced, so the foot goes into the ground and the trunk through other trees' leaves.
inline void trunk(canvas& c, const schematic_row& row, int x, int z, int height) {
    for (int y = 0; y < height; ++y) c.put(x, y, z, row.trunk, always, true, row.trunk_param2);
}

inline void leaf(canvas& c, const schematic_row& row, int x, int y, int z, std::uint8_t prob) {
    if (!c.empty(x, y, z)) return;
    if (fruit_here(row, x, y, z))
        c.put(x, y, z, row.fruit);
    else
        c.put(x, y, z, row.leaves, prob);
}

// A square layer of leaves of this radius around a centre, its corners ragged.
inline void leaf_layer(canvas& c, const schematic_row& row, int cx, int cz, int y, int radius,
                       std::uint8_t edge = ragged) {
    for (int dz = -radius; dz <= radius; ++dz)
        for (int dx = -radius; dx <= radius; ++dx) {
            bool corner = radius > 0 && std::abs(dx) == radius && std::abs(dz) == radius;
            leaf(c, row, cx + dx, y, cz + dz, corner ? edge : always);
        }
}

// The shapes that stand beside the base game's: palms, weeping and banana crowns, bamboo,
// grass clumps, pools, tall stones, colonnades and spire bushes.
std::shared_ptr<const schematic> draw_wide_shape(const schematic_row& row);

}  // namespace wh::assets::shapes
