#include "engine/objects/collision_grid.h"

namespace wh::engine {

std::uint32_t collision_grid::find_or_add(std::int64_t k) {
    if (!table_.empty())
        for (size_t i = slot_of(k);; i = (i + 1) & (table_.size() - 1)) {
            if (table_[i].key == k) return table_[i].cell;
            if (table_[i].key == free_key) break;
        }
    if ((cells_.size() + 1) * 2 > table_.size()) {
        // Grow, or stay and drop the emptied cells, so that the table is at most a quarter full.
        int bits = std::max(table_bits_, 4);
        while ((size_t(1) << bits) < (occupied_ + 1) * 4) ++bits;
        rebuild(bits, false);
    }
    const auto c = std::uint32_t(cells_.size());
    cells_.push_back(cell{.key = k});
    size_t i = slot_of(k);
    while (table_[i].key != free_key) i = (i + 1) & (table_.size() - 1);
    table_[i] = {k, c};
    return c;
}

void collision_grid::rebuild(int bits, bool sorted) {
    std::vector<cell> kept;
    kept.reserve(occupied_ + 1);
    for (cell& c : cells_)
        if (c.count > 0) kept.push_back(std::move(c));
    if (sorted) {
        std::sort(kept.begin(), kept.end(), [](const cell& a, const cell& b) {
            int ax, ay, az, bx, by, bz;
            unpack(a.key, ax, ay, az);
            unpack(b.key, bx, by, bz);
            return order_key(ax, ay, az) < order_key(bx, by, bz);
        });
    }
    cells_ = std::move(kept);
    lo_ = {1, 1, 1};
    hi_ = {0, 0, 0};
    for (const cell& c : cells_) {
        int x, y, z;
        unpack(c.key, x, y, z);
        widen_span(x, y, z);
    }
    for (std::uint32_t c = 0; c < cells_.size(); ++c)
        cells_[c].for_each([&](const member& m) { place_of_(m.slot).entry = c; });
    table_bits_ = bits;
    table_.assign(size_t(1) << bits, table_entry{});
    for (std::uint32_t c = 0; c < cells_.size(); ++c) {
        size_t i = slot_of(cells_[c].key);
        while (table_[i].key != free_key) i = (i + 1) & (table_.size() - 1);
        table_[i] = {cells_[c].key, c};
    }
}

void collision_grid::sort_cells() {
    if (table_.empty()) return;
    rebuild(table_bits_, true);
}

void collision_grid::insert(const member& m, vec3 origin, place& where) {
    const std::int64_t k = key_of(origin);
    const std::uint32_t e = find_or_add(k);
    cell& c = cells_[e];
    if (c.count == 0) ++occupied_;
    int x, y, z;
    unpack(k, x, y, z);
    widen_span(x, y, z);
    const bool clamped = std::max({std::abs(x), std::abs(y), std::abs(z)}) >= coord_limit;
    where = {e, c.count, clamped ? k | clamped_key : k};
    c.push(m);
}

void collision_grid::erase(place& where) {
    if (where.index == no_slot || where.entry >= cells_.size()) return;
    cell& c = cells_[where.entry];
    const std::uint32_t gone = c.at(where.index).slot;
    const member last = c.at(c.count - 1);
    c.at(where.index) = last;
    if (last.slot != gone) place_of_(last.slot).index = where.index;
    c.pop();
    if (c.count == 0) --occupied_;
    where.index = no_slot;
}

}  // namespace wh::engine
