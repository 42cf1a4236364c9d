#pragma once
// The boxes of the objects, by small cells of their origins, for the few neighbours a moving
// box can touch in one step. The table holds only keys and cell numbers, small enough to stay
// in the cache; a cell keeps its first members' boxes in itself, so a look-up reads a line of
// the table and then one cell. The cells lie in the order z, y, x of their keys since they
// were last sorted, so the cells around one box lie near each other.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

#include "engine/objects/fast_floor.h"
#include "platform/math.h"

namespace wh::engine {

class collision_grid {
public:
    static constexpr std::uint32_t no_slot = 0xFFFFFFFF;

    struct member {
        aabb box;  // in the world
        std::uint32_t slot = no_slot;
        std::uint32_t generation = 0;
        bool blocks = false;  // whether it stops other boxes
    };
    // Where a member sits, kept by the caller beside the object so that removal is O(1).
    struct place {
        std::uint32_t entry = no_slot;  // the cell's number
        std::uint32_t index = no_slot;  // index among the cell's members; no_slot when not placed
        std::int64_t key = 0;
    };

    // cell_size in nodes; place_of tells where a member's place is kept, since members move
    // within their cell and the cells among themselves.
    collision_grid(double cell_size, std::function<place&(std::uint32_t slot)> place_of)
        : per_cell_(1.0 / cell_size), place_of_(std::move(place_of)) {}

    void insert(const member& m, vec3 origin, place& where);
    void erase(place& where);
    // After the member moved or changed: into another cell when it crossed one, else in place.
    // Answers whether it may have left its cell: false when it surely stayed (most moves), so
    // that the caller's coarser cells made of these need no look either.
    bool update(const member& m, vec3 origin, place& where) {
        if (where.index == no_slot) return true;
        if (key_of(origin) != where.key) {
            erase(where);
            insert(m, origin, where);
            return true;
        }
        cells_[where.entry].at(where.index) = m;
        return false;
    }
    // Lays the cells out again in the order of their keys, leaving the empty ones out.
    void sort_cells();

    // Calls f(member) for every member whose origin's cell touches the box, cells in the order
    // z, y, x and members in their cell's order, however many cells are occupied elsewhere.
    template <class F>
    void for_each_in_box(vec3 min, vec3 max, F&& f) const {
        // Cells outside the span of the occupied ones hold nobody: a herd on flat ground fills
        // one layer of cells, whatever the height of the box.
        const int x0 = std::max(cell_coord(min.x), lo_.x), x1 = std::min(cell_coord(max.x), hi_.x);
        const int y0 = std::max(cell_coord(min.y), lo_.y), y1 = std::min(cell_coord(max.y), hi_.y);
        const int z0 = std::max(cell_coord(min.z), lo_.z), z1 = std::min(cell_coord(max.z), hi_.z);
        if (x0 > x1 || y0 > y1 || z0 > z1) return;
        const double span = double(x1 - x0 + 1) * double(y1 - y0 + 1) * double(z1 - z0 + 1);
        if (span > double(occupied_)) {
            // A wide box over few objects: the occupied cells inside it, sorted.
            std::vector<std::pair<std::int64_t, std::uint32_t>>& found = scratch_;
            found.clear();
            for (std::uint32_t e = 0; e < cells_.size(); ++e) {
                const cell& c = cells_[e];
                if (c.count == 0) continue;
                int x, y, z;
                unpack(c.key, x, y, z);
                if (x >= x0 && x <= x1 && y >= y0 && y <= y1 && z >= z0 && z <= z1)
                    found.push_back({order_key(x, y, z), e});
            }
            std::sort(found.begin(), found.end());
            for (const auto& [order, e] : found) cells_[e].for_each(f);
            return;
        }
        if (table_.empty()) return;
        // A row of cells along x shares the hash of its y and z.
        for (int z = z0; z <= z1; ++z)
            for (int y = y0; y <= y1; ++y) {
                const std::int64_t row = key(-int(coord_bias), y, z);
                const size_t first = row_hash(row);
                for (int x = x0; x <= x1; ++x) {
                    const auto biased = std::uint64_t(std::int64_t(x) + coord_bias);
                    const std::int64_t k = row | std::int64_t(biased << 42);
                    if (const cell* c = find_at((first + biased) & (table_.size() - 1), k)) c->for_each(f);
                }
            }
    }

private:
    static constexpr std::int64_t free_key = -1;
    // Set in a place's key where the cell lies at the edge of the coordinates, where all beyond
    // is clamped into it: such a member is taken out and put back at every move.
    static constexpr std::int64_t clamped_key = std::numeric_limits<std::int64_t>::min();
    static constexpr std::int64_t coord_bias = 1 << 20;  // cell coordinates packed in 21 bits each
    static constexpr int coord_limit = (1 << 20) - 1;
    // A cell's members in their order: the first few in the cell itself, the rest beside it.
    // Removing one moves the last into its place.
    static constexpr std::uint32_t kept_inside = 2;
    struct cell {
        std::int64_t key = 0;
        std::uint32_t count = 0;
        member first[kept_inside];
        std::vector<member> more;

        member& at(std::uint32_t i) { return i < kept_inside ? first[i] : more[i - kept_inside]; }
        void push(const member& m) {
            if (count < kept_inside)
                first[count] = m;
            else
                more.push_back(m);
            ++count;
        }
        void pop() {
            if (--count >= kept_inside) more.pop_back();
        }
        template <class F>
        void for_each(F&& f) const {
            const std::uint32_t inside = std::min(count, kept_inside);
            for (std::uint32_t i = 0; i < inside; ++i) f(first[i]);
            for (std::uint32_t i = kept_inside; i < count; ++i) f(more[i - kept_inside]);
        }
    };
    struct table_entry {
        std::int64_t key = free_key;
        std::uint32_t cell = no_slot;
    };

    static std::int64_t key(int x, int y, int z) {
        return ((std::int64_t(x) + coord_bias) << 42) | ((std::int64_t(y) + coord_bias) << 21) |
               (std::int64_t(z) + coord_bias);
    }
    // The same packing with z first, so that keys sort as z, y, x.
    static std::int64_t order_key(int x, int y, int z) { return key(z, y, x); }
    static void unpack(std::int64_t k, int& x, int& y, int& z) {
        x = int((k >> 42) & 0x1FFFFF) - int(coord_bias);
        y = int((k >> 21) & 0x1FFFFF) - int(coord_bias);
        z = int(k & 0x1FFFFF) - int(coord_bias);
    }
    [[gnu::always_inline]] int cell_coord(double v) const {
        const double scaled = v * per_cell_;
        if (std::abs(scaled) < double(coord_limit)) return floor_int(scaled);
        double c = std::floor(scaled);
        if (!(c == c)) return 0;
        return int(std::clamp(c, -double(coord_limit), double(coord_limit)));
    }
    std::int64_t key_of(vec3 p) const { return key(cell_coord(p.x), cell_coord(p.y), cell_coord(p.z)); }

    // Open addressing, probed linearly, at most half full. Emptied cells stay until the cells
    // are sorted or the table grows.
    // Cells side by side along x take neighbouring entries, so that a row of cells is one or
    // two lines of the table: y and z are hashed, and x is added.
    size_t row_hash(std::int64_t k) const {
        const std::uint64_t yz = std::uint64_t(k) & ((std::uint64_t(1) << 42) - 1);
        return size_t((yz * 0x9E3779B97F4A7C15ull) >> (64 - table_bits_));
    }
    size_t slot_of(std::int64_t k) const {
        return (row_hash(k) + size_t(std::uint64_t(k) >> 42)) & (table_.size() - 1);
    }
    // The cell of key k, probing from entry i on, which must be k's own entry.
    const cell* find_at(size_t i, std::int64_t k) const {
        for (;; i = (i + 1) & (table_.size() - 1)) {
            const table_entry& e = table_[i];
            if (e.key == k) {
                const cell& c = cells_[e.cell];
                return c.count == 0 ? nullptr : &c;
            }
            if (e.key == free_key) return nullptr;
        }
    }
    std::uint32_t find_or_add(std::int64_t k);
    // Keeps the occupied cells in their order, or sorted by key, and makes the table anew.
    void rebuild(int bits, bool sorted);

    double per_cell_;  // 1 / cell size: a multiply where a divide would be
    std::function<place&(std::uint32_t slot)> place_of_;
    std::vector<table_entry> table_;
    std::vector<cell> cells_;
    int table_bits_ = 0;
    size_t occupied_ = 0;  // cells with members
    // The cell coordinates that the occupied cells span, or more: a cell that empties leaves
    // them as they are until the cells are laid out again. Empty: lo_ above hi_.
    struct cell_span {
        int x, y, z;
    };
    cell_span lo_{1, 1, 1}, hi_{0, 0, 0};
    void widen_span(int x, int y, int z) {
        if (lo_.x > hi_.x) {
            lo_ = hi_ = {x, y, z};
            return;
        }
        lo_ = {std::min(lo_.x, x), std::min(lo_.y, y), std::min(lo_.z, z)};
        hi_ = {std::max(hi_.x, x), std::max(hi_.y, y), std::max(hi_.z, z)};
    }
    mutable std::vector<std::pair<std::int64_t, std::uint32_t>> scratch_;
};

}  // namespace wh::engine
