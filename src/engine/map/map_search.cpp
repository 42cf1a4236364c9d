// Searches for nodes by name or group. Every search visits positions in a fixed order, so
// the same map gives the same answer.
#include <algorithm>
#include <optional>
#include <tuple>

#include "engine/map/world_map.h"

namespace wh::engine {

namespace {
// A search over more nodes than this is refused rather than taking seconds and gigabytes.
constexpr long long max_search_volume = 8ll << 20;
// "Find near" looks this far at most.
constexpr int max_near_radius = 256;

struct box {
    node_pos min, max;
    long long volume() const { return (long long)(max.x - min.x + 1) * (max.y - min.y + 1) * (max.z - min.z + 1); }
    bool contains(node_pos p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y && p.z >= min.z && p.z <= max.z;
    }
};

// Positions gathered block by block, put in the order of a search: z, then y, then x.
void sort_as_searched(std::vector<node_pos>& found) {
    std::sort(found.begin(), found.end(),
              [](node_pos a, node_pos b) { return std::tie(a.z, a.y, a.x) < std::tie(b.z, b.y, b.x); });
}

box clamped(node_pos a, node_pos b) {
    auto c = [](int v) { return std::clamp(v, -world_limit, world_limit); };
    return {{c(std::min(a.x, b.x)), c(std::min(a.y, b.y)), c(std::min(a.z, b.z))},
            {c(std::max(a.x, b.x)), c(std::max(a.y, b.y)), c(std::max(a.z, b.z))}};
}

// Reads nodes as get_node_load does (a stored block loads, nothing generates, and what is
// not there reads as ignore), keeping the block of the last read at hand: searches go x
// fastest, so nearly every read falls in the block before, and a block is looked up once a
// run of reads rather than at each node.
class loading_reader {
public:
    explicit loading_reader(world_map& map) : map_(map) {}
    content_id id(node_pos p) {
        if (!p.in_world()) return content_ignore;
        const node* nodes = block_nodes(p);
        return nodes ? nodes[cell_index(p)].id : content_ignore;
    }
    // The nodes of the block that holds p (in the world), null when it cannot be loaded.
    const node* block_nodes(node_pos p) {
        const node_pos b = block_of(p);
        if (b != block_ || !looked_) {
            block_ = b;
            looked_ = true;
            nodes_ = nullptr;
            if (map_block* found = map_.block_for(b)) nodes_ = found->nodes.data();
        }
        return nodes_;
    }

private:
    world_map& map_;
    node_pos block_;
    bool looked_ = false;
    const node* nodes_ = nullptr;
};

// The wanted cells of an area whose blocks are all loaded and hold their cells listed by id
// (the timed node actions keep the lists of the active blocks, and a search lists a block that
// it finds unchanged since the last search read it): those few cells are taken from the lists
// and put in the search's order, z, then y, then x, rather than every cell of the area read.
// Nothing where a block is not so, or the cells of the wanted ids are many: the caller reads
// the area then.
std::optional<std::vector<node_pos>> find_listed(world_map& map, const box& area, const content_set& wanted) {
    constexpr int most_blocks = 27;
    constexpr std::size_t most_cells = 4096;
    const node_pos b0 = block_of(area.min), b1 = block_of(area.max);
    if ((long long)(b1.x - b0.x + 1) * (b1.y - b0.y + 1) * (b1.z - b0.z + 1) > most_blocks) return std::nullopt;
    map_block* blocks[most_blocks];
    int count = 0;
    std::size_t cells = 0;
    bool stale = false;
    for (int bz = b0.z; bz <= b1.z; ++bz)
        for (int by = b0.y; by <= b1.y; ++by)
            for (int bx = b0.x; bx <= b1.x; ++bx) {
                map_block* b = map.loaded_block({bx, by, bz});
                if (!b) return std::nullopt;
                if (b->by_id.version != b->version) {
                    // Read one by one the first time; listed once a search finds it unchanged.
                    if (b->searched_version != b->version) {
                        stale = true;
                        b->searched_version = b->version;
                        continue;
                    }
                    map.cells_by_id(*b);
                }
                for (const auto& [id, list] : b->by_id.cells)
                    if (wanted.contains(id)) {
                        if (list.every) return std::nullopt;
                        cells += list.size();
                    }
                if (cells > most_cells) return std::nullopt;
                blocks[count++] = b;
            }
    if (stale) return std::nullopt;
    std::vector<node_pos> found;
    for (int i = 0; i < count; ++i) {
        map_block* b = map.block_for(blocks[i]->pos);  // a use, as the read would count it
        const node_pos origin = b->origin();
        for (const auto& [id, list] : b->by_id.cells) {
            if (!wanted.contains(id)) continue;
            for (const std::uint16_t cell : list.listed) {
                const node_pos p = origin + cell_offset(cell);
                if (area.contains(p)) found.push_back(p);
            }
        }
    }
    sort_as_searched(found);
    return found;
}

}  // namespace

std::optional<node_pos> world_map::find_node_near(node_pos center, int radius, const std::vector<std::string>& names,
                                                  bool search_center) {
    return find_node_near(center, radius, items_.ids(names), search_center);
}

std::optional<node_pos> world_map::find_node_near(node_pos center, int radius, const content_set& wanted,
                                                  bool search_center) {
    if (wanted.empty() || radius < 0) return std::nullopt;
    radius = std::min(radius, max_near_radius);
    // Shell by shell outward; within a shell the nearest first, ties by z, y, x.
    while (int(near_shells_.size()) <= radius) {
        const int d = int(near_shells_.size());
        std::vector<node_pos> shell;
        for (int z = -d; z <= d; ++z)
            for (int y = -d; y <= d; ++y)
                for (int x = -d; x <= d; ++x) {
                    if (std::max({std::abs(x), std::abs(y), std::abs(z)}) != d) continue;
                    shell.push_back({x, y, z});
                }
        std::stable_sort(shell.begin(), shell.end(), [](node_pos a, node_pos b) {
            return a.x * a.x + a.y * a.y + a.z * a.z < b.x * b.x + b.y * b.y + b.z * b.z;
        });
        near_shells_.push_back(std::move(shell));
    }
    loading_reader read(*this);
    for (int d = search_center ? 0 : 1; d <= radius; ++d)
        for (node_pos o : near_shells_[size_t(d)]) {
            const node_pos p = center + o;
            if (p.in_world() && wanted.contains(read.id(p))) return p;
        }
    return std::nullopt;
}

std::vector<node_pos> world_map::find_nodes_in_area(node_pos min, node_pos max, const std::vector<std::string>& names) {
    return find_nodes_in_area(min, max, items_.ids(names));
}

std::vector<node_pos> world_map::find_nodes_in_area(node_pos min, node_pos max, const content_set& wanted) {
    std::vector<node_pos> found;
    box area = clamped(min, max);
    if (wanted.empty()) return found;
    if (area.volume() > max_search_volume) {
        log_.warning("find_nodes_in_area: area too large, nothing searched");
        return found;
    }
    const bool wants_ignore = wanted.contains(content_ignore);
    if (!wants_ignore)
        if (auto listed = find_listed(*this, area, wanted)) return std::move(*listed);
    loading_reader read(*this);
    for (int z = area.min.z; z <= area.max.z; ++z)
        for (int y = area.min.y; y <= area.max.y; ++y)
            // A row a block at a time: one look-up, then plain reads.
            for (int x = area.min.x; x <= area.max.x;) {
                const int run_end = std::min(area.max.x, x | (block_size - 1));
                const node* nodes = read.block_nodes({x, y, z});
                if (!nodes) {
                    if (wants_ignore)
                        for (; x <= run_end; ++x) found.push_back({x, y, z});
                    x = run_end + 1;
                    continue;
                }
                const node* row = nodes + cell_index({0, y, z});
                for (; x <= run_end; ++x)
                    if (wanted.contains(row[x & (block_size - 1)].id)) found.push_back({x, y, z});
            }
    return found;
}

const cell_index_by_id& world_map::cells_by_id(map_block& b) {
    cell_index_by_id& index = b.by_id;
    if (index.version == b.version) return index;
    index.version = b.version;
    index.cells.clear();
    // Many blocks are all air or all stone: one id, every cell.
    const content_id first = b.nodes[0].id;
    if (std::all_of(b.nodes.begin(), b.nodes.end(), [first](const node& n) { return n.id == first; })) {
        if (first <= items_.id_count()) index.cells.emplace_back(first, id_cells{.every = true});
        return index;
    }
    // A block holds a handful of the thousands of ids: count those it holds, and touch only
    // them afterwards (the counts are left at zero for the next block).
    id_counts_.resize(size_t(items_.id_count()) + 1, 0);
    id_slots_.resize(id_counts_.size(), -1);
    ids_seen_.clear();
    for (const node& n : b.nodes) {
        if (n.id >= id_counts_.size()) continue;
        if (id_counts_[n.id]++ == 0) ids_seen_.push_back(n.id);
    }
    std::sort(ids_seen_.begin(), ids_seen_.end());
    for (const content_id id : ids_seen_) {
        id_slots_[id] = int(index.cells.size());
        index.cells.emplace_back(id, id_cells{});
        index.cells.back().second.listed.reserve(id_counts_[id]);
    }
    for (int i = 0; i < block_volume; ++i) {
        const content_id id = b.nodes[size_t(i)].id;
        if (id < id_slots_.size() && id_slots_[id] >= 0)
            index.cells[size_t(id_slots_[id])].second.listed.push_back(std::uint16_t(i));
    }
    for (const content_id id : ids_seen_) {
        id_counts_[id] = 0;
        id_slots_[id] = -1;
    }
    return index;
}

std::vector<node_pos> world_map::find_nodes_with_meta(node_pos min, node_pos max) {
    std::vector<node_pos> found;
    const box area = clamped(min, max);
    if (area.volume() > max_search_volume) {
        log_.warning("find_nodes_with_meta: area too large, nothing searched");
        return found;
    }
    const node_pos lo = block_of(area.min), hi = block_of(area.max);
    for (int bz = lo.z; bz <= hi.z; ++bz)
        for (int by = lo.y; by <= hi.y; ++by)
            for (int bx = lo.x; bx <= hi.x; ++bx) {
                const map_block* b = find_block({bx, by, bz});
                if (!b) continue;
                for (const auto& [index, extra] : b->extras) {
                    if (extra.meta.empty() && extra.inventory.empty()) continue;
                    const node_pos p = block_origin({bx, by, bz}) + cell_offset(index);
                    if (area.contains(p)) found.push_back(p);
                }
            }
    sort_as_searched(found);
    return found;
}

std::vector<node_pos> world_map::find_nodes_in_area_under_air(node_pos min, node_pos max,
                                                              const std::vector<std::string>& names) {
    return find_nodes_in_area_under_air(min, max, items_.ids(names));
}

std::vector<node_pos> world_map::find_nodes_in_area_under_air(node_pos min, node_pos max, const content_set& wanted) {
    std::vector<node_pos> found;
    box area = clamped(min, max);
    if (wanted.empty()) return found;
    if (area.volume() > max_search_volume) {
        log_.warning("find_nodes_in_area_under_air: area too large, nothing searched");
        return found;
    }
    // The node above is read only under a match, as it always was, so that no block loads
    // that the search had no need of; it has a reader of its own to keep the row's block.
    loading_reader read(*this), above(*this);
    for (int z = area.min.z; z <= area.max.z; ++z)
        for (int y = area.min.y; y <= area.max.y; ++y)
            for (int x = area.min.x; x <= area.max.x; ++x) {
                const node_pos p{x, y, z};
                if (wanted.contains(read.id(p)) && above.id(p.above()) == content_air) found.push_back(p);
            }
    return found;
}

}  // namespace wh::engine
