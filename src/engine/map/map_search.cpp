// Searches for nodes by name or group. Every search visits positions in a fixed order, so
// the same map gives the same answer.
#include <algorithm>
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
};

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
    loading_reader read(*this);
    const bool wants_ignore = wanted.contains(content_ignore);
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
                    if (p.x >= area.min.x && p.x <= area.max.x && p.y >= area.min.y && p.y <= area.max.y &&
                        p.z >= area.min.z && p.z <= area.max.z)
                        found.push_back(p);
                }
            }
    std::sort(found.begin(), found.end(),
              [](node_pos a, node_pos b) { return std::tie(a.z, a.y, a.x) < std::tie(b.z, b.y, b.x); });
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
