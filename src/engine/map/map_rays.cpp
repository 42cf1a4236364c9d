// Rays through the map: what they point at, whether two points see each other, and
// paths that a walker could take.
#include <algorithm>
#include <cmath>
#include <set>

#include "engine/map/node_shape.h"
#include "engine/map/world_map.h"

namespace wh::engine {

namespace {

// Rays longer than this are cut: nothing points that far, and the walk must stay bounded.
constexpr double max_ray_length = 1000;
// The largest object box is 6 by 4 by 6, so objects this far from the ray can still be hit.
constexpr double object_reach = 6;
// A path search gives up after visiting this many positions.
constexpr int max_path_visits = 40000;

// Walks the cells a segment passes, in order (cells are centred on whole numbers).
template <class F>
void walk_cells(vec3 from, vec3 to, F&& visit) {
    node_pos cell = round_node(from), last = round_node(to);
    vec3 d = to - from;
    int step[3];
    double t_max[3], t_delta[3];
    const double o[3] = {from.x + 0.5, from.y + 0.5, from.z + 0.5};
    const double dir[3] = {d.x, d.y, d.z};
    const int c[3] = {cell.x, cell.y, cell.z};
    for (int a = 0; a < 3; ++a) {
        step[a] = dir[a] > 0 ? 1 : dir[a] < 0 ? -1 : 0;
        if (step[a] == 0) {
            t_max[a] = t_delta[a] = INFINITY;
            continue;
        }
        // A start on a face belongs to the cell above it (cells take their lower face), so a
        // segment that runs down from there leaves that cell at once.
        double boundary = step[a] > 0 ? std::floor(o[a]) + 1 : std::floor(o[a]);
        t_max[a] = (boundary - o[a]) / dir[a];
        t_delta[a] = std::abs(1.0 / dir[a]);
        (void)c;
    }
    int cap = int(std::abs(last.x - cell.x) + std::abs(last.y - cell.y) + std::abs(last.z - cell.z)) + 1;
    for (int i = 0; i <= cap; ++i) {
        if (!visit(cell)) return;
        if (cell == last) return;
        int a = t_max[0] < t_max[1] ? (t_max[0] < t_max[2] ? 0 : 2) : (t_max[1] < t_max[2] ? 1 : 2);
        if (t_max[a] > 1.0) return;
        if (a == 0) cell.x += step[0];
        if (a == 1) cell.y += step[1];
        if (a == 2) cell.z += step[2];
        t_max[a] += t_delta[a];
    }
}

struct box_hit {
    double t;
    node_pos normal;
};

// Where a segment from + t * d (t in 0..1) enters a box, and through which face.
std::optional<box_hit> enter_box(vec3 from, vec3 d, const aabb& b) {
    double t0 = 0, t1 = 1;
    node_pos normal{};
    const double o[3] = {from.x, from.y, from.z}, v[3] = {d.x, d.y, d.z};
    const double lo[3] = {b.min.x, b.min.y, b.min.z}, hi[3] = {b.max.x, b.max.y, b.max.z};
    for (int a = 0; a < 3; ++a) {
        if (v[a] == 0) {
            if (o[a] < lo[a] || o[a] > hi[a]) return std::nullopt;
            continue;
        }
        double ta = (lo[a] - o[a]) / v[a], tb = (hi[a] - o[a]) / v[a];
        int sign = -1;
        if (ta > tb) {
            std::swap(ta, tb);
            sign = 1;
        }
        if (ta > t0) {
            t0 = ta;
            normal = {};
            (a == 0 ? normal.x : a == 1 ? normal.y : normal.z) = sign;
        }
        t1 = std::min(t1, tb);
        if (t0 > t1) return std::nullopt;
    }
    return box_hit{t0, normal};
}

}  // namespace

std::vector<pointed_thing> world_map::raycast(vec3 from, vec3 to, bool objects, bool liquids) {
    std::vector<pointed_thing> hits;
    if (!from.finite() || !to.finite()) return hits;
    vec3 d = to - from;
    if (d.length() > max_ray_length) {
        to = from + d.normalized() * max_ray_length;
        d = to - from;
    }
    struct found {
        double t;
        pointed_thing thing;
    };
    std::vector<found> all;
    std::set<node_pos> seen;
    int reach = content_.max_box_reach();
    if (reach > 0) {
        const node_pos a = round_node(from), b = round_node(to);
        const node_pos lo{std::min(a.x, b.x) - reach, std::min(a.y, b.y) - reach, std::min(a.z, b.z) - reach};
        const node_pos hi{std::max(a.x, b.x) + reach, std::max(a.y, b.y) + reach, std::max(a.z, b.z) + reach};
        if (!boxes_reach_out_near(lo, hi)) reach = 0;
    }

    auto try_node = [&](node_pos q, bool far) {
        node n = get_node(q);
        if (n.id == content_ignore || n.id == content_air) return;
        const auto& props = content_[n.id];
        if (far && props.box_reach == 0) return;  // the ray itself will pass it, or not
        // Only boxes reaching out of their cells can be met twice; the walk passes a cell once.
        if (reach > 0 && !seen.insert(q).second) return;
        // Liquids are pointed at only on request, whatever their definition says.
        if (props.liquid != liquid_kind::none ? !liquids : !props.pointable) return;
        const item_def& def = items_.def(n.id);
        connects_fn connects;
        if (def.node_box.type == node_box::kind::connected || def.selection_box) {
            const content_set& to_ids = content_.connects_to(n.id);
            connects = [this, q, &to_ids](node_pos dir) {
                const node m = get_node(q + dir);
                return to_ids.contains(m.id) && joinable_from(items_.def(m.id), m, dir);
            };
        }
        std::optional<box_hit> best;
        for (const aabb& b : selection_boxes(def, n, connects)) {
            auto h = enter_box(from, d, b.offset(q.center()));
            if (h && (!best || h->t < best->t)) best = h;
        }
        if (!best) return;
        pointed_thing p = pointed_thing::at_node(q, q + best->normal);
        p.intersection_point = from + d * best->t;
        p.intersection_normal = best->normal;
        all.push_back({best->t, p});
    };

    walk_cells(from, to, [&](node_pos cell) {
        try_node(cell, false);
        // Boxes that reach out of their cell are looked for around the cells passed.
        for (int z = -reach; z <= reach; ++z)
            for (int y = -reach; y <= reach; ++y)
                for (int x = -reach; x <= reach; ++x)
                    if (x || y || z) try_node(cell + node_pos{x, y, z}, true);
        return true;
    });

    if (objects && objects_) {
        vec3 lo{std::min(from.x, to.x), std::min(from.y, to.y), std::min(from.z, to.z)};
        vec3 hi{std::max(from.x, to.x), std::max(from.y, to.y), std::max(from.z, to.z)};
        vec3 pad{object_reach, object_reach, object_reach};
        for (const object_ref& o : objects_->objects_in_area(lo - pad, hi + pad)) {
            auto pos = o.pos();
            if (!pos) continue;
            object_properties props = objects_->properties(o.id());
            if (!props.pointable) continue;
            aabb box = props.selectionbox.value_or(props.collisionbox).offset(*pos);
            auto h = enter_box(from, d, box);
            if (!h) continue;
            pointed_thing p = pointed_thing::at_object(o);
            p.intersection_point = from + d * h->t;
            p.intersection_normal = h->normal;
            all.push_back({h->t, p});
        }
    }
    std::stable_sort(all.begin(), all.end(), [](const found& a, const found& b) { return a.t < b.t; });
    hits.reserve(all.size());
    for (auto& f : all) hits.push_back(std::move(f.thing));
    return hits;
}

bool world_map::boxes_reach_out_near(node_pos lo, node_pos hi) const {
    constexpr long most_blocks = 64;  // a longer ray just looks everywhere
    const node_pos blo = block_of(lo), bhi = block_of(hi);
    if (long(bhi.x - blo.x + 1) * (bhi.y - blo.y + 1) * (bhi.z - blo.z + 1) > most_blocks) return true;
    for (int z = blo.z; z <= bhi.z; ++z)
        for (int y = blo.y; y <= bhi.y; ++y)
            for (int x = blo.x; x <= bhi.x; ++x) {
                map_block* b = peek_block({x, y, z});
                if (!b) continue;
                if (b->reach_version != b->version) {
                    b->reach_version = b->version;
                    b->boxes_reach_out = std::any_of(b->nodes.begin(), b->nodes.end(),
                                                     [&](const node& n) { return content_[n.id].box_reach > 0; });
                }
                if (b->boxes_reach_out) return true;
            }
    return false;
}

line_of_sight_result world_map::line_of_sight(vec3 a, vec3 b) {
    line_of_sight_result r;
    if (!a.finite() || !b.finite()) return {.clear = false};
    if ((b - a).length() > max_ray_length) b = a + (b - a).normalized() * max_ray_length;
    if (a.x == b.x && a.z == b.z) {
        // Straight up or down (a creature looking for the ground in front of it): the cells
        // of one column, the same ones the walk below would pass.
        const node_pos from = round_node(a), to = round_node(b);
        const int dy = to.y < from.y ? -1 : 1;
        for (node_pos cell = from;; cell.y += dy) {
            if (get_node(cell).id != content_air) return {.clear = false, .blocker = cell};
            if (cell.y == to.y) return r;
        }
    }
    walk_cells(a, b, [&](node_pos cell) {
        if (get_node(cell).id == content_air) return true;
        r.clear = false;
        r.blocker = cell;
        return false;
    });
    return r;
}

std::optional<std::vector<node_pos>> world_map::find_path(const path_request& r) {
    auto passable = [this](node_pos p) {
        node n = get_node(p);
        return n.id != content_ignore && !content_[n.id].walkable;
    };
    auto ground = [this](node_pos p) {
        node n = get_node(p.below());
        return n.id != content_ignore && content_[n.id].walkable;
    };
    const int reach = std::clamp(r.searchdistance, 1, 128);
    // A start or goal in the air is taken down to the ground beneath it.
    auto settle = [&](node_pos p) -> std::optional<node_pos> {
        if (!passable(p)) return std::nullopt;
        for (int i = 0; i < reach && !ground(p); ++i) {
            if (!passable(p.below())) return std::nullopt;
            p = p.below();
        }
        return ground(p) ? std::optional(p) : std::nullopt;
    };
    auto start = settle(r.from), goal = settle(r.to);
    if (!start || !goal) return std::nullopt;
    const node_pos lo{std::min(start->x, goal->x) - reach, std::min(start->y, goal->y) - reach,
                      std::min(start->z, goal->z) - reach};
    const node_pos hi{std::max(start->x, goal->x) + reach, std::max(start->y, goal->y) + reach,
                      std::max(start->z, goal->z) + reach};
    auto in_bounds = [&](node_pos p) {
        return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
    };
    auto estimate = [&](node_pos p) {
        return std::abs(p.x - goal->x) + std::abs(p.y - goal->y) + std::abs(p.z - goal->z);
    };

    path_scratch& reached = path_scratch_;
    reached.start();
    std::vector<path_scratch::open_entry>& open = reached.open;
    std::uint64_t order = 0;
    reached.at(*start).cost = 0;
    open.push_back({estimate(*start), order++, *start});
    constexpr node_pos dirs[4] = {{1, 0, 0}, {0, 0, 1}, {-1, 0, 0}, {0, 0, -1}};
    int visits = 0;
    while (!open.empty() && visits++ < max_path_visits) {
        std::pop_heap(open.begin(), open.end());
        const auto [f, ord, c] = open.back();
        open.pop_back();
        const int g = reached.at(c).cost;
        if (f > g + estimate(c)) continue;  // a better way here was found after this entry
        if (c == *goal) {
            std::vector<node_pos> path{c};
            while (path.back() != *start) path.push_back(reached.at(path.back()).parent);
            std::reverse(path.begin(), path.end());
            return path;
        }
        for (node_pos d : dirs) {
            node_pos n = c + d;
            std::optional<node_pos> next;
            int extra = 0;
            if (passable(n)) {
                // Walk on, or drop as far as allowed.
                node_pos m = n;
                int drop = 0;
                while (!ground(m) && drop < r.max_drop && passable(m.below())) {
                    m = m.below();
                    ++drop;
                }
                if (ground(m)) next = m, extra = drop;
            } else {
                for (int h = 1; h <= r.max_jump; ++h) {
                    if (!passable(c.above(h))) break;
                    node_pos up = n.above(h);
                    if (passable(up) && ground(up)) {
                        next = up, extra = h;
                        break;
                    }
                }
            }
            if (!next || !in_bounds(*next)) continue;
            const int ng = g + 1 + extra;
            path_scratch::reached& to = reached.at(*next);
            if (to.cost <= ng) continue;
            to.cost = ng;
            to.parent = c;
            open.push_back({ng + estimate(*next), order++, *next});
            std::push_heap(open.begin(), open.end());
        }
    }
    return std::nullopt;
}

}  // namespace wh::engine
