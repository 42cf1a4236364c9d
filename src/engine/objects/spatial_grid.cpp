/*
 * Keeps the grid's cells in one array and finds them by packed key through a hash table. Inserting
 * finds or makes the cell for a position, appends the slot there and records cell, index and key
 * in the caller's place. Erasing goes straight through that place and fills the gap with the
 * cell's last member. Emptied cells stay in the array and the table until a rebuild drops them and
 * renumbers the rest.
 */
#include "engine/objects/spatial_grid.h"

namespace wh::engine {

void spatial_grid::unpack(std::int64_t k, int& x, int& y, int& z) {
    // Each coordinate was stored with 2^20 added, so that negatives pack as positives: -3 is held
    // as 1048573.
    x = int((k >> 42) & 0x1FFFFF) - int(coord_bias);
    y = int((k >> 21) & 0x1FFFFF) - int(coord_bias);
    z = int(k & 0x1FFFFF) - int(coord_bias);
}

void spatial_grid::add_type(cell& c, std::uint16_t type, int n) {
    for (auto it = c.type_counts.begin(); it != c.type_counts.end(); ++it) {
        if (it->first != type) continue;
        it->second += n;
        if (it->second <= 0) c.type_counts.erase(it);
        return;
    }
    if (n > 0) c.type_counts.emplace_back(type, n);
}

// The table is at most half full, so probes stay short.
std::uint32_t spatial_grid::find_or_add(std::int64_t k) {
    if (std::uint32_t c = find(k); c != no_slot) return c;
    if ((cells_.size() + 1) * 2 > table_.size()) {
        // Many emptied cells: drop them while the table grows (or stays) instead.
        size_t live = occupied_ + 1;
        // Only occupied cells count: 8 of them and the new one need 36 slots, so 64 are made. The
        // table never shrinks.
        size_t bits = std::max(table_bits_, 4);
        while ((size_t(1) << bits) < live * 4) ++bits;
        rebuild(bits);
    }
    auto c = std::uint32_t(cells_.size());
    cells_.push_back(cell{.key = k});
    size_t i = slot_of(k);
    while (table_[i].cell != no_slot) i = (i + 1) & (table_.size() - 1);
    table_[i] = {k, c};
    return c;
}

void spatial_grid::rebuild(size_t bits) {
    std::vector<cell> kept;
    kept.reserve(occupied_ + 1);
    for (cell& c : cells_) {
        if (c.members.empty()) continue;
        auto index = std::uint32_t(kept.size());
        // The cell's number changes here, so its members' places must follow.
        for (std::uint32_t s : c.members) place_of_(s).cell = index;
        kept.push_back(std::move(c));
    }
    cells_ = std::move(kept);
    table_bits_ = int(bits);
    table_.assign(size_t(1) << bits, table_entry{});
    for (std::uint32_t c = 0; c < cells_.size(); ++c) {
        size_t i = slot_of(cells_[c].key);
        while (table_[i].cell != no_slot) i = (i + 1) & (table_.size() - 1);
        table_[i] = {cells_[c].key, c};
    }
}

void spatial_grid::insert(std::uint32_t slot, std::uint16_t type, vec3 pos, place& where) {
    const std::int64_t k = key_of(pos);
    std::uint32_t index = find_or_add(k);
    // Taken only now, since find_or_add() may move the cells.
    cell& c = cells_[index];
    if (c.members.empty()) ++occupied_;
    where.cell = index;
    where.index = std::uint32_t(c.members.size());
    where.key = k;
    c.members.push_back(slot);
    add_type(c, type, 1);
}

void spatial_grid::erase(std::uint32_t slot, std::uint16_t type, place& where) {
    if (where.index == no_slot || where.cell >= cells_.size()) return;
    cell& c = cells_[where.cell];
    std::uint32_t last = c.members.back();
    c.members[where.index] = last;
    // When the slot is itself the last member, nothing else moved.
    if (last != slot) place_of_(last).index = where.index;
    c.members.pop_back();
    add_type(c, type, -1);
    if (c.members.empty()) --occupied_;
    where.index = no_slot;
}

}  // namespace wh::engine
