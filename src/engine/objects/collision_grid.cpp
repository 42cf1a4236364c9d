#include "engine/objects/collision_grid.h"

namespace wh::engine {

void collision_grid::add_directory() {
    directory_.resize(directory_.size() + group_cells, no_slot);
    directory_.resize(directory_.size() + (group_stride - group_cells), 0);  // no cell holds members
}

std::uint32_t collision_grid::find_or_add(int x, int y, int z) {
    // Mostly a cell of a group that a search looked at just now, made before.
    if (const std::uint32_t* group = directory_of(x >> group_shift, y >> group_height_shift, z >> group_shift)) {
        const size_t listed = size_t(group - directory_.data()) + in_group(x, y, z);
        if (std::uint32_t& e = directory_[listed]; e != no_slot) {
            e &= ~vacant;
            return e;
        }
    }
    auto [group, fresh] = groups_.try_emplace(group_key(x, y, z), std::uint32_t(directory_.size() / group_stride));
    if (fresh) {
        add_directory();
        forget_groups();  // it may be remembered as missing, and the directories moved
    }
    const size_t listed = size_t(group->second) * group_stride + in_group(x, y, z);
    std::uint32_t& e = directory_[listed];
    if (e == no_slot) {
        e = std::uint32_t(cells_.size());
        cells_.push_back({.listed = std::uint32_t(listed)});
        keys_.push_back(key(x, y, z));
    }
    e &= ~vacant;
    return e;
}

void collision_grid::rebuild() {
    struct kept_cell {
        std::int64_t group, key;  // the group's order key, and the cell's
        size_t inside;            // the cell's place in its group
        std::uint32_t from;
    };
    std::vector<kept_cell> kept;
    kept.reserve(occupied_);
    for (std::uint32_t e = 0; e < cells_.size(); ++e) {
        if (cells_[e].count == 0) continue;
        int x, y, z;
        unpack(keys_[e], x, y, z);
        kept.push_back(
            {group_order(x >> group_shift, y >> group_height_shift, z >> group_shift), keys_[e], in_group(x, y, z), e});
    }
    std::sort(kept.begin(), kept.end(), [](const kept_cell& a, const kept_cell& b) {
        return a.group != b.group ? a.group < b.group : a.inside < b.inside;
    });
    big_vector<cell> cells(kept.size());
    big_vector<std::int64_t> keys(kept.size());
    more_lists more;
    for (std::uint32_t c = 0; c < kept.size(); ++c) {
        cell& to = cells[c];
        to = cells_[kept[c].from];
        keys[c] = kept[c].key;
        if (to.count > kept_inside) {
            more.push_back(std::move(more_[to.more]));
            to.more = std::uint32_t(more.size() - 1);
        } else {
            to.more = no_slot;
        }
    }
    cells_ = std::move(cells);
    keys_ = std::move(keys);
    more_ = std::move(more);
    set_span({1, 1, 1}, {0, 0, 0});
    groups_.clear();
    directory_.clear();
    forget_groups();
    for (std::uint32_t c = 0; c < cells_.size(); ++c) {
        int x, y, z;
        unpack(keys_[c], x, y, z);
        widen_span(x, y, z);
        auto [group, fresh] = groups_.try_emplace(group_key(x, y, z), std::uint32_t(directory_.size() / group_stride));
        if (fresh) add_directory();
        const size_t listed = size_t(group->second) * group_stride + in_group(x, y, z);
        directory_[listed] = c;
        cells_[c].listed = std::uint32_t(listed);
        set_filled(cells_[c].listed, true);
        cells_[c].for_each(more_, [&](const member& m) { place_of_(m.slot).entry = c; });
    }
}

void collision_grid::sort_cells() { rebuild(); }

void collision_grid::insert(const member& m, vec3 origin, place& where) {
    // Emptied cells are dropped now and then, however seldom the cells are sorted.
    if (cells_.size() > 2 * occupied_ + 1024) rebuild();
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
    c.push(m, more_);
}

void collision_grid::erase(place& where) {
    if (where.index == no_slot || where.entry >= cells_.size()) return;
    cell& c = cells_[where.entry];
    const std::uint32_t gone = c.at(where.index, more_).slot;
    const member last = c.at(c.count - 1, more_);
    c.at(where.index, more_) = last;
    if (last.slot != gone) place_of_(last.slot).index = where.index;
    c.pop(more_);
    if (c.count == 0) {
        --occupied_;
        directory_[c.listed] |= vacant;
        set_filled(c.listed, false);
    }
    where.index = no_slot;
}

}  // namespace wh::engine
