// Drawing the cave shapes. Each is drawn standing, its rock layers at the bottom; a hanging
// shape is then turned upside down, so its rock layers end up on top, in the ceiling.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "assets/schematics/cave_schematic_row.h"

namespace wh::assets {

namespace {

constexpr std::uint8_t always = 255;
constexpr std::uint8_t often = 170;
constexpr std::uint8_t now_and_then = 100;

class cave_canvas {
public:
    explicit cave_canvas(node_pos size) : s_(std::make_shared<schematic>()) {
        s_->size = size;
        // Cells left alone place nothing: the world keeps its node.
        s_->data.assign(size_t(size.x) * size_t(size.y) * size_t(size.z), {.name = "air", .prob = 0});
    }
    void put(int x, int y, int z, std::string_view name, std::uint8_t prob = always) {
        if (name.empty() || x < 0 || y < 0 || z < 0 || x >= s_->size.x || y >= s_->size.y || z >= s_->size.z) return;
        s_->data[size_t(s_->index(x, y, z))] = {.name = std::string(name), .prob = prob};
    }
    std::shared_ptr<const schematic> done(bool upside_down) {
        if (upside_down) {
            const node_pos n = s_->size;
            for (int z = 0; z < n.z; ++z)
                for (int y = 0; y < n.y / 2; ++y)
                    for (int x = 0; x < n.x; ++x)
                        std::swap(s_->data[size_t(s_->index(x, y, z))], s_->data[size_t(s_->index(x, n.y - 1 - y, z))]);
        }
        return std::move(s_);
    }

private:
    std::shared_ptr<schematic> s_;
};

// A round disc: the cells whose distance from the centre is at most r, a little generous so
// that a small disc is not a cross. Every cell of the disc of r - 1 has its four neighbours
// in the disc of r, so a rim of the one around the other holds a liquid.
bool in_disc(int dx, int dz, int r) { return r >= 0 && dx * dx + dz * dz <= r * r + r; }

// A fixed scatter, so a shape looks the same each time it is drawn.
bool scatter(int x, int y, int z, int one_in) {
    unsigned h = unsigned(x * 73856093) ^ unsigned(y * 19349663) ^ unsigned(z * 83492791);
    h = (h ^ (h >> 13)) * 0x5bd1e995u;
    return (h ^ (h >> 15)) % unsigned(one_in) == 0;
}

// One column at (x, z): rock at the floor's level, then its body pieces, then the end
// piece. The layers deeper in the rock keep what is there, so a column at the edge of its
// zone lays no zone rock beyond it.
void column_at(cave_canvas& c, const cave_schematic_row& row, int x, int z, int height) {
    c.put(x, row.sunk - 1, z, row.rock);
    for (int k = 0; k < height; ++k) c.put(x, row.sunk + k, z, k + 1 == height ? row.end : row.body);
}

std::shared_ptr<const schematic> column(const cave_schematic_row& row) {
    cave_canvas c({1, row.sunk + row.height, 1});
    column_at(c, row, 0, 0, row.height);
    return c.done(row.hanging);
}

// A tall column in the middle and shorter ones around it, each on rock of its own.
std::shared_ptr<const schematic> column_group(const cave_schematic_row& row) {
    const int r = std::max(row.radius, 1), side = 2 * r + 1;
    cave_canvas c({side, row.sunk + row.height, side});
    column_at(c, row, r, r, row.height);
    struct satellite {
        int dx, dz, shorter;
    };
    constexpr satellite around[] = {{1, 0, 2}, {-1, 1, 3}, {0, -1, 1}, {2, 1, 3}, {-2, -1, 2}, {1, -2, 4}, {-1, 2, 4}};
    for (const satellite& s : around) {
        if (std::abs(s.dx) > r || std::abs(s.dz) > r) continue;
        column_at(c, row, r + s.dx, r + s.dz, std::max(row.height - s.shorter - (r - 1), 1));
    }
    return c.done(row.hanging);
}

// Rock under rock: the patch's own rock at the floor, the second rock here and there, and
// plants on top.
std::shared_ptr<const schematic> patch(const cave_schematic_row& row) {
    const int r = row.radius, side = 2 * r + 1;
    cave_canvas c({side, row.sunk + 1, side});
    for (int z = 0; z < side; ++z)
        for (int x = 0; x < side; ++x) {
            const int dx = x - r, dz = z - r;
            if (!in_disc(dx, dz, r)) continue;
            for (int y = 0; y + 1 < row.sunk; ++y)
                if (in_disc(dx, dz, r - 1)) c.put(x, y, z, row.rock);
            const bool accent = !row.accent.empty() && scatter(x, 0, z, 4);
            c.put(x, row.sunk - 1, z, accent ? row.accent : row.body, in_disc(dx, dz, r - 1) ? always : often);
            if (in_disc(dx, dz, r - 1)) c.put(x, row.sunk, z, row.end, now_and_then);
        }
    return c.done(row.hanging);
}

// A bottom, then a rim around the liquid up to the floor's level.
std::shared_ptr<const schematic> pool(const cave_schematic_row& row) {
    const int r = row.radius, side = 2 * r + 1;
    cave_canvas c({side, row.sunk, side});
    for (int z = 0; z < side; ++z)
        for (int x = 0; x < side; ++x) {
            const int dx = x - r, dz = z - r;
            if (!in_disc(dx, dz, r)) continue;
            const bool inside = in_disc(dx, dz, r - 1);
            c.put(x, 0, z, row.body);
            for (int y = 1; y < row.sunk; ++y) c.put(x, y, z, inside ? row.end : row.body);
        }
    return c.done(row.hanging);
}

// A hollow walled in the pit's stone, under a cover level with the floor and ringed by the
// floor's own rock.
std::shared_ptr<const schematic> pit_trap(const cave_schematic_row& row) {
    const int r = row.radius, side = 2 * r + 1;
    cave_canvas c({side, row.sunk, side});
    for (int z = 0; z < side; ++z)
        for (int x = 0; x < side; ++x) {
            const int dx = x - r, dz = z - r;
            if (!in_disc(dx, dz, r)) continue;
            const bool inside = in_disc(dx, dz, r - 1);
            c.put(x, 0, z, row.body);
            for (int y = 1; y + 1 < row.sunk; ++y) c.put(x, y, z, inside ? "air" : row.body);
            c.put(x, row.sunk - 1, z, inside ? row.end : row.accent);
        }
    return c.done(row.hanging);
}

// Roots of the foot in the rock, the foot round the core at the floor, the core above.
std::shared_ptr<const schematic> nest(const cave_schematic_row& row) {
    const int r = std::max(row.radius, 1), side = 2 * r + 1;
    cave_canvas c({side, row.sunk + row.height, side});
    for (int z = 0; z < side; ++z)
        for (int x = 0; x < side; ++x) {
            const int dx = x - r, dz = z - r;
            const bool centre = dx == 0 && dz == 0, cross = std::abs(dx) + std::abs(dz) <= 1;
            for (int y = 0; y + 1 < row.sunk; ++y)
                if (cross) c.put(x, y, z, row.body, centre ? always : often);
            c.put(x, row.sunk - 1, z, row.body, cross ? always : often);
            for (int k = 0; k < row.height; ++k) {
                const int y = row.sunk + k;
                if (centre)
                    c.put(x, y, z, row.end);
                else if (cross && k == 0)
                    c.put(x, y, z, row.body, often);
            }
        }
    return c.done(row.hanging);
}

std::shared_ptr<const schematic> draw(const cave_schematic_row& row) {
    switch (row.shape) {
        case cave_shape::column:
            return column(row);
        case cave_shape::column_group:
            return column_group(row);
        case cave_shape::patch:
            return patch(row);
        case cave_shape::pool:
            return pool(row);
        case cave_shape::pit_trap:
            return pit_trap(row);
        case cave_shape::nest:
            return nest(row);
    }
    return nullptr;
}

}  // namespace

std::shared_ptr<const schematic> draw_cave_schematic(const cave_schematic_row& row) { return draw(row); }

}  // namespace wh::assets
