// The shapes beside the base game's trees: palms, weeping and banana crowns, bamboo clumps,
// grass clumps, pools, standing stones, colonnades and spire bushes. Each keeps its trunk
// or stem on the middle of its lowest layer, and every leaf within a few nodes of it.
#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "assets/schematics/schematic_canvas.h"

namespace wh::assets::shapes {

namespace {

using offset = std::pair<int, int>;

constexpr std::array<offset, 4> straight = {offset{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
constexpr std::array<offset, 4> diagonal = {offset{1, 1}, {1, -1}, {-1, 1}, {-1, -1}};

int middle_x(const schematic_row& row, int own) { return std::max(row.half_x, own); }
int middle_z(const schematic_row& row, int own) { return std::max(row.half_z, own); }

// A frond or blade from the top of a trunk: level for its first half, then drooping.
void frond(canvas& c, const schematic_row& row, int x, int top, int z, offset dir, int length) {
    for (int k = 1; k <= length; ++k) {
        int droop = (2 * k > length + 1 ? 1 : 0) + (k == length && length >= 3 ? 1 : 0);
        c.put(x + dir.first * k, top - droop, z + dir.second * k, row.leaves, k == length ? ragged : always);
    }
}

std::shared_ptr<const schematic> palm_tree(const schematic_row& row) {
    int r = row.radius, h = row.height;
    int cx = middle_x(row, r), cz = middle_z(row, r);
    canvas c({2 * cx + 1, h + 2, 2 * cz + 1});
    trunk(c, row, cx, cz, h);
    c.put(cx, h, cz, row.leaves);
    c.put(cx, h + 1, cz, row.leaves, ragged);
    for (offset d : straight) frond(c, row, cx, h, cz, d, r);
    for (offset d : diagonal) frond(c, row, cx, h, cz, d, std::max(1, 2 * r / 3));
    // The fruit hangs against the trunk, just under the fronds.
    for (offset d : straight)
        if (c.empty(cx + d.first, h - 1, cz + d.second))
            c.put(cx + d.first, h - 1, cz + d.second, row.fruit, std::uint8_t(std::clamp(row.fruit_chance, 1, 255)));
    return c.done();
}

std::shared_ptr<const schematic> weeping_tree(const schematic_row& row) {
    int r = row.radius, h = row.height;
    int cx = middle_x(row, r), cz = middle_z(row, r);
    canvas c({2 * cx + 1, h + 3, 2 * cz + 1});
    trunk(c, row, cx, cz, h);
    leaf_layer(c, row, cx, cz, h - 1, r);
    leaf_layer(c, row, cx, cz, h, r);
    leaf_layer(c, row, cx, cz, h + 1, r - 1);
    leaf_layer(c, row, cx, cz, h + 2, std::max(r - 2, 0), sparse);
    // Strands hang from every other cell of the lowest rim, two or three nodes long.
    for (int dz = -r; dz <= r; ++dz)
        for (int dx = -r; dx <= r; ++dx) {
            if (std::max(std::abs(dx), std::abs(dz)) != r || (dx + dz) % 2 != 0) continue;
            int length = 2 + int(scatter(dx, h, dz) % 2);
            for (int k = 1; k <= length && h - 1 - k >= 1; ++k) c.put(cx + dx, h - 1 - k, cz + dz, row.hanging);
        }
    return c.done();
}

std::shared_ptr<const schematic> banana_plant(const schematic_row& row) {
    int h = row.height;
    int cx = middle_x(row, row.radius), cz = middle_z(row, row.radius);
    canvas c({2 * cx + 1, h + 1, 2 * cz + 1});
    trunk(c, row, cx, cz, h);
    c.put(cx, h, cz, row.leaves);
    // Broad blades along x, narrower ones along z.
    for (offset d : {offset{1, 0}, offset{-1, 0}}) {
        frond(c, row, cx, h, cz, d, cx);
        for (int k = 2; k < cx; ++k) {
            int droop = 2 * k > cx + 1 ? 1 : 0;
            c.put(cx + d.first * k, h - droop, cz + 1, row.leaves, ragged);
            c.put(cx + d.first * k, h - droop, cz - 1, row.leaves, ragged);
        }
    }
    for (offset d : {offset{0, 1}, offset{0, -1}}) frond(c, row, cx, h, cz, d, cz);
    // The bunch hangs under the first blade, single fruit beside the stem.
    c.put(cx + 1, h - 1, cz, row.fruit);
    c.put(cx - 1, h - 1, cz, row.hanging, ragged);
    c.put(cx, h - 1, cz + 1, row.hanging, ragged);
    return c.done();
}

std::shared_ptr<const schematic> bamboo_clump(const schematic_row& row) {
    int r = row.radius, h = row.height;
    int cx = middle_x(row, r), cz = middle_z(row, r);
    canvas c({2 * cx + 1, h + 2, 2 * cz + 1});
    constexpr std::array<offset, 8> stalks = {offset{0, 0}, {1, 1}, {-1, -1}, {2, -1},
                                              {-2, 1},      {0, 2}, {1, -2},  {-2, -2}};
    for (offset s : stalks) {
        if (std::max(std::abs(s.first), std::abs(s.second)) > r) continue;
        int x = cx + s.first, z = cz + s.second;
        int top = s == offset{0, 0} ? h : h - 2 - int(scatter(s.first, 0, s.second) % 3);
        trunk(c, row, x, z, top);
        for (int y = top - 3; y < top; ++y)
            for (offset d : straight) c.put(x + d.first, y, z + d.second, row.leaves, y == top - 3 ? sparse : ragged);
        c.put(x, top, z, row.leaves);
    }
    return c.done();
}

std::shared_ptr<const schematic> grass_clump(const schematic_row& row) {
    int r = row.radius, tallest = std::max(row.height, 1);
    canvas c({2 * r + 1, tallest + 1, 2 * r + 1});
    // The lowest layer stays empty: it lies level with the ground node.
    for (int dz = -r; dz <= r; ++dz)
        for (int dx = -r; dx <= r; ++dx) {
            unsigned h = scatter(dx, 1, dz);
            if (std::abs(dx) + std::abs(dz) > r && h % 3 == 0) continue;
            int stack = 1 + int(h % unsigned(tallest));
            for (int y = 1; y <= stack; ++y) c.put(r + dx, y, r + dz, row.trunk);
        }
    return c.done();
}

std::shared_ptr<const schematic> pool(const schematic_row& row) {
    int r = std::max(row.radius, 2);
    canvas c({2 * r + 1, 3, 2 * r + 1});
    for (int dz = -r; dz <= r; ++dz)
        for (int dx = -r; dx <= r; ++dx) {
            bool rim = std::max(std::abs(dx), std::abs(dz)) == r;
            // The rim keeps the liquid in on both layers; the layer above is cleared.
            for (int y = 0; y < 2; ++y) c.put(r + dx, y, r + dz, rim ? row.trunk : row.leaves, always, true);
            if (!rim) c.put(r + dx, 2, r + dz, "air", always, true);
        }
    return c.done();
}

// Unforced: the part sunk into the ground stays ground, so the stone looks half buried and
// whatever grows beside it keeps the ground it stands on.
std::shared_ptr<const schematic> standing_stone(const schematic_row& row) {
    int r = row.radius, h = std::max(row.height, 2);
    canvas c({2 * r + 1, h, 2 * r + 1});
    for (int y = 0; y < h; ++y) {
        int ry = r - (y * r) / h;
        for (int dz = -ry; dz <= ry; ++dz)
            for (int dx = -ry; dx <= ry; ++dx) {
                if (dx * dx + dz * dz > ry * ry + ry) continue;
                bool second = !row.leaves.empty() && scatter(dx, y, dz) % 3 == 0;
                c.put(r + dx, y, r + dz, second ? row.leaves : row.trunk, y == h - 1 ? ragged : always);
            }
    }
    return c.done();
}

std::shared_ptr<const schematic> colonnade(const schematic_row& row) {
    int r = row.radius, h = row.height;
    canvas c({2 * r + 1, h + 2, 3});
    for (int z = 0; z < 3; ++z)
        for (int x = 0; x <= 2 * r; ++x) c.put(x, 0, z, row.trunk, x == 0 || x == 2 * r ? ragged : always, true);
    // The columns of the first half still carry their lintel; the rest stand broken.
    for (int x = 0; x <= 2 * r; x += 2) {
        bool whole = x <= r;
        int height = whole ? h : h - 1 - int(scatter(x, 0, 1) % unsigned(std::max(h - 1, 1)));
        for (int y = 1; y <= height; ++y) c.put(x, y, 1, row.leaves);
    }
    for (int x = 0; x <= r; ++x) c.put(x, h + 1, 1, row.trunk);
    return c.done();
}

std::shared_ptr<const schematic> spire_bush(const schematic_row& row) {
    int r = std::max(row.radius, 1), h = std::max(row.height, 3);
    canvas c({2 * r + 1, h + 1, 2 * r + 1});
    c.put(r, 0, r, row.trunk, always, true);
    leaf_layer(c, row, r, r, 0, 1, sparse);
    for (int y = 1; y < h - 1; ++y) leaf_layer(c, row, r, r, y, 1);
    c.put(r, h - 1, r, row.leaves);
    c.put(r, h, r, row.leaves, ragged);
    return c.done();
}

// The layer of a village building that stands level with the ground node.
constexpr int ground_layer = 29;

std::shared_ptr<const schematic> hut(const schematic_row& row) {
    const int r = std::clamp(row.radius, 2, 7), w = 2 * r + 1;
    const bool walled = !row.trunk.empty();
    const int h = walled ? row.height : 2;
    canvas c({w, ground_layer + h + 2, w});
    const std::string& footing = walled ? row.trunk : row.leaves;
    for (int z = 0; z < w; ++z)
        for (int x = 0; x < w; ++x) {
            // Below the foundation the ground stays as it is.
            for (int y = ground_layer - 3; y < ground_layer; ++y) c.put(x, y, z, footing, always, true);
            c.put(x, ground_layer, z, row.leaves, always, true);
            const bool edge = x == 0 || z == 0 || x == w - 1 || z == w - 1;
            const bool door = z == 0 && x == r && h >= 2;
            for (int y = ground_layer + 1; y <= ground_layer + h; ++y) {
                const bool wall = walled && edge && !(door && y <= ground_layer + 2);
                c.put(x, y, z, wall ? std::string_view(row.trunk) : "air", always, true);
            }
            if (walled) c.put(x, ground_layer + h + 1, z, row.trunk, always, true);
        }
    // On the floor in the middle, each with floor beside it and two free nodes above that.
    c.put(r, ground_layer + 1, r, row.fruit, always, true, 0);
    c.put(r - 2, ground_layer + 1, r, row.hanging, always, true, 0);
    return c.done();
}

std::shared_ptr<const schematic> stilt_house(const schematic_row& row) {
    const int r = std::clamp(row.radius, 2, 6), w = 2 * r + 1;
    const int deck = std::max(row.height, 1);
    // One more column off the deck's +x edge for the anchor over the water.
    canvas c({w + 1, deck + 4, w});
    for (int z = 0; z < w; ++z)
        for (int x = 0; x < w; ++x) {
            const bool corner = (x == 0 || x == w - 1) && (z == 0 || z == w - 1);
            if (corner)
                for (int y = 0; y <= deck + 3; ++y) c.put(x, y, z, row.trunk, always, true);
            else
                c.put(x, deck, z, row.leaves, always, true);
            // The roof over the corner posts, clear of the deck by three nodes.
            c.put(x, deck + 3, z, corner ? std::string_view(row.trunk) : std::string_view(row.leaves), always, true);
        }
    // Water and bed between the posts are left as they are.
    c.put(r, deck + 1, r, row.fruit, always, true, 0);
    c.put(w, deck, r, row.hanging, always, true, 0);
    return c.done();
}

}  // namespace

std::shared_ptr<const schematic> draw_wide_shape(const schematic_row& row) {
    switch (row.shape) {
        case plant_shape::palm_tree:
            return palm_tree(row);
        case plant_shape::weeping_tree:
            return weeping_tree(row);
        case plant_shape::banana_plant:
            return banana_plant(row);
        case plant_shape::bamboo_clump:
            return bamboo_clump(row);
        case plant_shape::grass_clump:
            return grass_clump(row);
        case plant_shape::pool:
            return pool(row);
        case plant_shape::standing_stone:
            return standing_stone(row);
        case plant_shape::colonnade:
            return colonnade(row);
        case plant_shape::spire_bush:
            return spire_bush(row);
        case plant_shape::hut:
            return hut(row);
        case plant_shape::stilt_house:
            return stilt_house(row);
        default:
            return nullptr;
    }
}

}  // namespace wh::assets::shapes
