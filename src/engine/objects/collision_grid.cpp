#include "engine/objects/collision_grid.h"

#include <bit>

namespace wh::engine {

void collision_grid::add_directory() {
    directory_.resize(directory_.size() + group_cells, no_slot);
    directory_.resize(directory_.size() + (group_stride - group_cells), 0);  // no cell holds members or is vacant
}

std::uint32_t collision_grid::take_vacant(size_t group) {
    const auto* bits = reinterpret_cast<std::uint8_t*>(&directory_[group + group_cells + bitmap_words]);
    for (size_t byte = 0; byte < group_cells / 8; ++byte) {
        if (bits[byte] == 0) continue;
        const size_t listed = group + byte * 8 + size_t(__builtin_ctz(bits[byte]));
        set_vacant(std::uint32_t(listed), false);
        const std::uint32_t e = directory_[listed] & ~vacant;
        directory_[listed] = no_slot;
        return e;
    }
    return no_slot;
}

std::uint32_t collision_grid::find_or_add(int x, int y, int z) {
    // Mostly a cell of a group that a search looked at just now, made before.
    if (const std::uint32_t* group = directory_of(x >> group_shift, y >> group_height_shift, z >> group_shift)) {
        const size_t listed = size_t(group - directory_.data()) + in_group(x, y, z);
        if (std::uint32_t& e = directory_[listed]; e != no_slot) {
            if (e & vacant) {
                e &= ~vacant;
                set_vacant(std::uint32_t(listed), false);
            }
            return e;
        }
    }
    auto [group, fresh] = groups_.try_emplace(group_key(x, y, z), std::uint32_t(directory_.size() / group_stride));
    if (fresh) {
        add_directory();
        forget_groups();  // it may be remembered as missing, and the directories moved
        if (std::uint32_t* boxed = boxed_at(x >> group_shift, y >> group_height_shift, z >> group_shift))
            *boxed = group->second;
    }
    const size_t first = size_t(group->second) * group_stride;
    const size_t listed = first + in_group(x, y, z);
    if (std::uint32_t e = directory_[listed]; e != no_slot) {
        if (e & vacant) set_vacant(std::uint32_t(listed), false);
        return directory_[listed] = e & ~vacant;
    }
    // A cell made afresh takes over a vacant cell of its group where there is one, which lies
    // among the group's cells since they were last sorted, rather than one at the end of them
    // all, far from its neighbours.
    std::uint32_t e = take_vacant(first);
    if (e != no_slot) {
        cells_[e].listed = std::uint32_t(listed);
        keys_[e] = key(x, y, z);
    } else {
        e = std::uint32_t(cells_.size());
        cells_.push_back({.listed = std::uint32_t(listed)});
        keys_.push_back(key(x, y, z));
    }
    directory_[listed] = e;
    return e;
}

void collision_grid::rebuild() {
    // The groups in their order, and within each its occupied cells in the order of their
    // places in it, which the bits of its filled cells give without a sort of the cells.
    std::vector<kept_group>& order = scratch_groups_;
    order.clear();
    order.reserve(groups_.size());
    for (auto it = groups_.begin(); it != groups_.end(); ++it) {
        int gx, gy, gz;
        unpack(it->first, gx, gy, gz);
        order.push_back({group_order(gx, gy, gz), it});
    }
    std::sort(order.begin(), order.end(), [](const kept_group& a, const kept_group& b) { return a.order < b.order; });
    // Into the spare arrays, which then swap with the ones in use: laying the cells out makes
    // no new memory.
    big_vector<cell>& cells = spare_cells_;
    big_vector<std::int64_t>& keys = spare_keys_;
    big_vector<std::uint32_t>& directory = spare_directory_;
    cells.clear();
    keys.clear();
    directory.clear();
    cells.reserve(occupied_);
    keys.reserve(occupied_);
    directory.reserve(directory_.size());
    spilled_members& spilled = spare_spilled_;
    spilled.clear();
    spilled.reserve(2 * spilled_count_);
    std::vector<renumbered_member>& renumbered = scratch_renumbered_;
    renumbered.clear();
    set_span({1, 1, 1}, {0, 0, 0});
    for (const kept_group& g : order) {
        const size_t from = size_t(g.at->second) * group_stride;
        const std::uint8_t* filled = reinterpret_cast<const std::uint8_t*>(&directory_[from + group_cells]);
        const size_t to = directory.size();
        bool any = false;
        for (size_t byte = 0; byte < group_cells / 8; ++byte) {
            if (filled[byte] == 0) continue;
            if (!any) {
                directory.resize(to + group_cells, no_slot);
                directory.resize(to + group_stride, 0);  // no cell holds members or is vacant
                any = true;
            }
            std::uint8_t* filled_now = reinterpret_cast<std::uint8_t*>(&directory[to + group_cells]);
            filled_now[byte] = filled[byte];
            for (unsigned bits = filled[byte]; bits != 0; bits &= bits - 1) {
                const size_t inside = byte * 8 + size_t(__builtin_ctz(bits));
                const std::uint32_t e = directory_[from + inside] & ~vacant, c = std::uint32_t(cells.size());
                cell& moved = cells.emplace_back(cells_[e]);
                keys.push_back(keys_[e]);
                moved.listed = std::uint32_t(to + inside);
                // Its run after those before it: its members past the first few, and room for
                // more, so that a crowd that grows by one does not leave it at once.
                const std::uint32_t past = moved.count > kept_inside ? moved.count - kept_inside : 0;
                const std::uint32_t room = past == 0 ? 0 : std::bit_ceil(past + 1);
                const auto run = std::uint32_t(spilled.size());
                if (past > 0) {
                    const auto from_run = spilled_.begin() + std::ptrdiff_t(moved.more);
                    spilled.insert(spilled.end(), from_run, from_run + past);
                    spilled.resize(run + room);
                }
                moved.more = run;
                moved.room = room;
                directory[to + inside] = c;
                int x, y, z;
                unpack(keys_[e], x, y, z);
                widen_span(x, y, z);
                moved.for_each(spilled, [&](const member& m) { renumbered.push_back({m.slot, c}); });
            }
        }
        if (any)
            g.at->second = std::uint32_t(to / group_stride);
        else
            groups_.erase(g.at);  // wholly empty: dropped, as its cells are
    }
    cells_.swap(cells);
    keys_.swap(keys);
    directory_.swap(directory);
    spilled_.swap(spilled);
    dropped_ = 0;
    forget_groups();
    box_groups();
    // The members' places learn their cells' new numbers last, in a pass of their own: the
    // places lie with their objects, strewn wherever those are, and in a short loop the places
    // a few members on are asked for while one is written.
    constexpr std::size_t ahead = 8;
    for (std::size_t k = 0; k < renumbered.size(); ++k) {
        if (k + ahead < renumbered.size()) __builtin_prefetch(&place_of_(renumbered[k + ahead].slot), 1);
        place_of_(renumbered[k].slot).entry = renumbered[k].entry;
    }
}

void collision_grid::sort_cells() { rebuild(); }

void collision_grid::box_groups() {
    box_ = {};
    boxed_.clear();
    if (groups_.empty()) return;
    int lo[3] = {coord_limit, coord_limit, coord_limit}, hi[3] = {-coord_limit, -coord_limit, -coord_limit};
    for (const auto& [k, group] : groups_) {
        int g[3];
        unpack(k, g[0], g[1], g[2]);
        for (int a = 0; a < 3; ++a) lo[a] = std::min(lo[a], g[a]), hi[a] = std::max(hi[a], g[a]);
    }
    const auto across = [&](int a) { return std::uint64_t(hi[a] - lo[a] + 1); };
    // Groups far apart would make a table of mostly nothing: those are looked up by key.
    if (across(0) * across(1) * across(2) > 4 * groups_.size() + 4096) return;
    box_ = {lo[0], lo[1], lo[2], unsigned(across(0)), unsigned(across(1)), unsigned(across(2))};
    boxed_.assign(size_t(box_.width) * box_.height * box_.depth, no_slot);
    for (const auto& [k, group] : groups_) {
        int x, y, z;
        unpack(k, x, y, z);
        *boxed_at(x, y, z) = group;
    }
}

void collision_grid::insert(const member& m, vec3 origin, place& where) {
    // Emptied cells and the runs that cells left are dropped now and then, however seldom the
    // cells are sorted.
    if (cells_.size() > 2 * occupied_ + 1024 || 2 * dropped_ > spilled_.size() + 1024) rebuild();
    const int x = cell_coord(origin.x), y = cell_coord(origin.y), z = cell_coord(origin.z);
    const std::uint32_t e = find_or_add(x, y, z);
    cell& c = cells_[e];
    if (c.count == 0) {
        ++occupied_;
        set_filled(c.listed, true);
    }
    widen_span(x, y, z);
    const std::int64_t k = key(x, y, z);
    const bool clamped = std::max({std::abs(x), std::abs(y), std::abs(z)}) >= coord_limit;
    where = {e, c.count, clamped ? k | clamped_key : k};
    if (c.count >= kept_inside) ++spilled_count_;
    dropped_ += c.push(m, spilled_);
}

void collision_grid::erase(place& where) {
    if (where.index == no_slot || where.entry >= cells_.size()) return;
    cell& c = cells_[where.entry];
    const std::uint32_t gone = c.at(where.index, spilled_).slot;
    const member last = c.at(c.count - 1, spilled_);
    c.at(where.index, spilled_) = last;
    if (last.slot != gone) place_of_(last.slot).index = where.index;
    if (c.count > kept_inside) --spilled_count_;
    c.pop();
    if (c.count == 0) {
        --occupied_;
        dropped_ += c.room;  // a cell that fills again takes a run afresh
        c.room = 0;
        directory_[c.listed] |= vacant;
        set_filled(c.listed, false);
        set_vacant(c.listed, true);
    }
    where.index = no_slot;
}

}  // namespace wh::engine
