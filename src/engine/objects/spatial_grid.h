#pragma once
// A uniform grid over object origins, so that radius queries and counts by type cost what the
// occupied cells near the query cost, not what every loaded object costs.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/objects/fast_floor.h"
#include "platform/math.h"

namespace wh::engine {

class spatial_grid {
public:
    static constexpr std::uint32_t no_slot = 0xFFFFFFFF;
    // Type numbers with a meaning of their own: players, and "every entity" in a count.
    static constexpr std::uint16_t player_type = 0xFFFF;
    static constexpr std::uint16_t any_entity = 0xFFFE;

    // Where a member sits, kept by the caller beside the object so removal is O(1).
    struct place {
        std::uint32_t cell = no_slot;   // the cell's index
        std::uint32_t index = no_slot;  // index in the cell's member list; no_slot when not placed
        std::int64_t key = 0;           // the cell's key, so that a member that stays is told without it
    };

    // cell_size in nodes; place_of tells where a member's place is kept, since a member that
    // leaves a cell moves another one within it.
    spatial_grid(double cell_size, std::function<place&(std::uint32_t slot)> place_of)
        : cell_size_(cell_size), per_cell_(1.0 / cell_size), place_of_(std::move(place_of)) {}

    void insert(std::uint32_t slot, std::uint16_t type, vec3 pos, place& where);
    void erase(std::uint32_t slot, std::uint16_t type, place& where);
    // Moves a member when it crossed into another cell; cheap when it did not.
    void update(std::uint32_t slot, std::uint16_t type, vec3 pos, place& where) {
        if (where.index != no_slot && key_of(pos) == where.key) return;
        erase(slot, type, where);
        insert(slot, type, pos, where);
    }

    // Calls f(slot) for every member whose cell touches the box; the caller checks exactly.
    template <class F>
    void for_each_in_box(vec3 min, vec3 max, F&& f) const {
        visit_cells(min, max, [&](int, int, int, const cell& c) {
            for (std::uint32_t s : c.members) f(s);
        });
    }
    template <class F>
    void for_each_near(vec3 center, double radius, F&& f) const {
        vec3 r{radius, radius, radius};
        for_each_in_box(center - r, center + r, f);
    }
    // for_each_in_box over the cells that hold a member of a type for which wanted(type) holds:
    // f still checks each member of those.
    template <class W, class F>
    void for_each_in_box_of(vec3 min, vec3 max, W&& wanted, F&& f) const {
        visit_cells(min, max, [&](int, int, int, const cell& c) {
            if (std::none_of(c.type_counts.begin(), c.type_counts.end(),
                             [&](const std::pair<std::uint16_t, int>& t) { return wanted(t.first); }))
                return;
            for (std::uint32_t s : c.members) f(s);
        });
    }
    // Members in the box, its faces included: those of cells that lie wholly inside it are
    // counted without looking at them; the rest go to `inside`, which answers whether that one
    // lies inside.
    template <class F>
    int count_in_box(vec3 min, vec3 max, F&& inside) const {
        int n = 0;
        visit_cells(min, max, [&](int x, int y, int z, const cell& c) {
            if (cell_within(x, min.x, max.x) && cell_within(y, min.y, max.y) && cell_within(z, min.z, max.z)) {
                n += int(c.members.size());
                return;
            }
            for (std::uint32_t s : c.members) n += inside(s) ? 1 : 0;
        });
        return n;
    }
    // Members of a type in cells that lie wholly inside the sphere are counted without looking
    // at them; the rest go to `check`, which answers whether that one counts.
    template <class F>
    int count_near(vec3 center, double radius, std::uint16_t type, F&& check) const {
        int n = 0;
        double r2 = radius * radius;
        vec3 r{radius, radius, radius};
        visit_cells(center - r, center + r, [&](int x, int y, int z, const cell& c) {
            // The corner of the cell farthest from the centre decides whether all of it is inside.
            auto far = [&](double lo, double v) { return std::max(std::abs(lo - v), std::abs(lo + cell_size_ - v)); };
            double dx = far(x * cell_size_, center.x), dy = far(y * cell_size_, center.y),
                   dz = far(z * cell_size_, center.z);
            if (dx * dx + dy * dy + dz * dz <= r2) {
                for (const auto& [t, count] : c.type_counts)
                    if (t == type || (type == any_entity && t != player_type)) n += count;
                return;
            }
            for (std::uint32_t s : c.members)
                if (check(s)) ++n;
        });
        return n;
    }

private:
    struct cell {
        std::int64_t key = 0;
        std::vector<std::uint32_t> members;
        std::vector<std::pair<std::uint16_t, int>> type_counts;  // few types a cell: a short list
    };
    static constexpr std::int64_t coord_bias = 1 << 20;  // cell coordinates packed in 21 bits each
    static constexpr int coord_limit = (1 << 20) - 1;
    static std::int64_t key(int cx, int cy, int cz) {
        return ((std::int64_t(cx) + coord_bias) << 42) | ((std::int64_t(cy) + coord_bias) << 21) |
               (std::int64_t(cz) + coord_bias);
    }
    static void unpack(std::int64_t k, int& x, int& y, int& z);
    [[gnu::always_inline]] int cell_coord(double v) const {
        const double scaled = v * per_cell_;
        if (std::abs(scaled) < double(coord_limit)) return floor_int(scaled);
        double c = std::floor(scaled);
        if (!(c == c)) return 0;
        return int(std::clamp(c, -double(coord_limit), double(coord_limit)));
    }
    std::int64_t key_of(vec3 p) const { return key(cell_coord(p.x), cell_coord(p.y), cell_coord(p.z)); }
    // Whether every coordinate that rounds to cell c lies within [lo, hi], with room to spare
    // for the rounding of the scaling: a cell on the edge is looked into instead.
    bool cell_within(int c, double lo, double hi) const {
        const double from = c * cell_size_, to = from + cell_size_;
        const double spare = 1e-9 * (1 + std::abs(from) + std::abs(to));
        return from - spare >= lo && to + spare <= hi;
    }
    void add_type(cell& c, std::uint16_t type, int n);

    template <class F>
    void visit_cells(vec3 min, vec3 max, F&& f) const {
        int x0 = cell_coord(min.x), x1 = cell_coord(max.x);
        int y0 = cell_coord(min.y), y1 = cell_coord(max.y);
        int z0 = cell_coord(min.z), z1 = cell_coord(max.z);
        double span = double(x1 - x0 + 1) * double(y1 - y0 + 1) * double(z1 - z0 + 1);
        // A wide query over a sparse world walks the occupied cells instead of the empty ones.
        if (span > double(occupied_)) {
            for (const cell& c : cells_) {
                if (c.members.empty()) continue;
                int x, y, z;
                unpack(c.key, x, y, z);
                if (x >= x0 && x <= x1 && y >= y0 && y <= y1 && z >= z0 && z <= z1) f(x, y, z, c);
            }
            return;
        }
        for (int z = z0; z <= z1; ++z)
            for (int y = y0; y <= y1; ++y)
                for (int x = x0; x <= x1; ++x) {
                    std::uint32_t c = find(key(x, y, z));
                    if (c != no_slot && !cells_[c].members.empty()) f(x, y, z, cells_[c]);
                }
    }

    // Cells by key in an open-addressed table (a power of two, probed linearly): a look-up is
    // a multiply, a shift and usually one compare. Emptied cells stay until there are many.
    std::uint32_t find(std::int64_t k) const {
        if (table_.empty()) return no_slot;
        for (size_t i = slot_of(k);; i = (i + 1) & (table_.size() - 1)) {
            const table_entry& e = table_[i];
            if (e.cell == no_slot) return no_slot;
            if (e.key == k) return e.cell;
        }
    }
    size_t slot_of(std::int64_t k) const {
        return size_t((std::uint64_t(k) * 0x9E3779B97F4A7C15ull) >> (64 - table_bits_));
    }
    std::uint32_t find_or_add(std::int64_t k);
    void rebuild(size_t bits);

    double cell_size_;
    double per_cell_;  // 1 / cell_size_: a multiply where a divide would be
    std::function<place&(std::uint32_t slot)> place_of_;
    std::vector<cell> cells_;
    struct table_entry {
        std::int64_t key = 0;
        std::uint32_t cell = no_slot;  // no_slot where free
    };
    std::vector<table_entry> table_;  // the key beside the cell's index, so a probe reads one line
    int table_bits_ = 0;
    size_t occupied_ = 0;  // cells with members
};

}  // namespace wh::engine
