// Searches for nodes by name or group. Every search visits positions in a fixed order, so
// the same map gives the same answer.
#include <algorithm>

#include "engine/map/world_map.h"

namespace wh::engine {

namespace {
// A search over more nodes than this is refused rather than taking seconds and gigabytes.
constexpr long long max_search_volume = 8ll << 20;

struct box {
    node_pos min, max;
    long long volume() const { return (long long)(max.x - min.x + 1) * (max.y - min.y + 1) * (max.z - min.z + 1); }
};

box clamped(node_pos a, node_pos b) {
    auto c = [](int v) { return std::clamp(v, -world_limit, world_limit); };
    return {{c(std::min(a.x, b.x)), c(std::min(a.y, b.y)), c(std::min(a.z, b.z))},
            {c(std::max(a.x, b.x)), c(std::max(a.y, b.y)), c(std::max(a.z, b.z))}};
}
}  // namespace

std::optional<node_pos> world_map::find_node_near(node_pos center, int radius, const std::vector<std::string>& names,
                                                  bool search_center) {
    content_set wanted = items_.ids(names);
    if (wanted.empty() || radius < 0) return std::nullopt;
    radius = std::min(radius, 256);
    // Shell by shell outward; within a shell the nearest first, ties by z, y, x.
    std::vector<node_pos> shell;
    for (int d = search_center ? 0 : 1; d <= radius; ++d) {
        shell.clear();
        for (int z = -d; z <= d; ++z)
            for (int y = -d; y <= d; ++y)
                for (int x = -d; x <= d; ++x) {
                    if (std::max({std::abs(x), std::abs(y), std::abs(z)}) != d) continue;
                    shell.push_back({x, y, z});
                }
        std::stable_sort(shell.begin(), shell.end(), [](node_pos a, node_pos b) {
            return a.x * a.x + a.y * a.y + a.z * a.z < b.x * b.x + b.y * b.y + b.z * b.z;
        });
        for (node_pos o : shell) {
            node_pos p = center + o;
            if (!p.in_world()) continue;
            if (wanted.contains(get_node_load(p).id)) return p;
        }
    }
    return std::nullopt;
}

std::vector<node_pos> world_map::find_nodes_in_area(node_pos min, node_pos max, const std::vector<std::string>& names) {
    std::vector<node_pos> found;
    content_set wanted = items_.ids(names);
    box area = clamped(min, max);
    if (wanted.empty()) return found;
    if (area.volume() > max_search_volume) {
        log_.warning("find_nodes_in_area: area too large, nothing searched");
        return found;
    }
    for (int z = area.min.z; z <= area.max.z; ++z)
        for (int y = area.min.y; y <= area.max.y; ++y)
            for (int x = area.min.x; x <= area.max.x; ++x) {
                node_pos p{x, y, z};
                if (wanted.contains(get_node_load(p).id)) found.push_back(p);
            }
    return found;
}

std::vector<node_pos> world_map::find_nodes_in_area_under_air(node_pos min, node_pos max,
                                                              const std::vector<std::string>& names) {
    std::vector<node_pos> found;
    content_set wanted = items_.ids(names);
    box area = clamped(min, max);
    if (wanted.empty()) return found;
    if (area.volume() > max_search_volume) {
        log_.warning("find_nodes_in_area_under_air: area too large, nothing searched");
        return found;
    }
    for (int z = area.min.z; z <= area.max.z; ++z)
        for (int y = area.min.y; y <= area.max.y; ++y)
            for (int x = area.min.x; x <= area.max.x; ++x) {
                node_pos p{x, y, z};
                if (wanted.contains(get_node_load(p).id) && get_node_load(p.above()).id == content_air)
                    found.push_back(p);
            }
    return found;
}

}  // namespace wh::engine
