#include "engine/objects/collision_grid.h"

namespace wh::engine {

std::uint32_t collision_grid::find_or_add(std::int64_t k) {
    if (!table_.empty())
        for (size_t i = slot_of(k);; i = (i + 1) & (table_.size() - 1)) {
            if (table_[i].key == k) return std::uint32_t(i);
            if (table_[i].key == free_key) break;
        }
    if ((used_ + 1) * 2 > table_.size()) {
        // Grow, or stay and drop the emptied cells, so that the table is at most a quarter full.
        int bits = std::max(table_bits_, 4);
        while ((size_t(1) << bits) < (occupied_ + 1) * 4) ++bits;
        rebuild(bits);
    }
    size_t i = slot_of(k);
    while (table_[i].key != free_key) i = (i + 1) & (table_.size() - 1);
    table_[i].key = k;
    ++used_;
    return std::uint32_t(i);
}

void collision_grid::rebuild(int bits) {
    std::vector<entry> old = std::move(table_);
    table_.assign(size_t(1) << bits, entry{});
    table_bits_ = bits;
    used_ = 0;
    for (entry& e : old) {
        if (e.key == free_key || e.members.empty()) continue;
        size_t i = slot_of(e.key);
        while (table_[i].key != free_key) i = (i + 1) & (table_.size() - 1);
        for (const member& m : e.members) place_of_(m.slot).entry = std::uint32_t(i);
        table_[i] = std::move(e);
        ++used_;
    }
}

void collision_grid::insert(const member& m, vec3 origin, place& where) {
    const std::int64_t k = key_of(origin);
    const std::uint32_t e = find_or_add(k);
    std::vector<member>& members = table_[e].members;
    if (members.empty()) ++occupied_;
    where = {e, std::uint32_t(members.size()), k};
    members.push_back(m);
}

void collision_grid::erase(place& where) {
    if (where.index == no_slot || where.entry >= table_.size()) return;
    std::vector<member>& members = table_[where.entry].members;
    const std::uint32_t gone = members[where.index].slot;
    const member last = members.back();
    members[where.index] = last;
    if (last.slot != gone) place_of_(last.slot).index = where.index;
    members.pop_back();
    if (members.empty()) --occupied_;
    where.index = no_slot;
}

}  // namespace wh::engine
