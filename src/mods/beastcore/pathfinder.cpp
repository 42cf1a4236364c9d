// Path searches on node positions: A* over a copy of the map read once a search, the same A*
// with rays on the live map, and Theta*. Each call works until its budget of microseconds is
// spent, keeps its search in the creature and goes on at the next call.

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "mods/beastcore/beastcore.h"

namespace wh::beastcore {

namespace {

// Whole units of 10 a node, octile on the ground.
int get_distance(node_pos a, node_pos b) {
    // Height plays no part here. With dx = 3 and dz = 1 the result is 14 * 1 + 10 * 2 = 34: one
    // diagonal step and two straight ones.
    const int dx = std::abs(a.x - b.x), dz = std::abs(a.z - b.z);
    return 14 * std::min(dx, dz) + 10 * (std::max(dx, dz) - std::min(dx, dz));
}
// The height difference multiplies the ground distance instead of adding to it: a flat diagonal
// step costs 14, one that also climbs a node costs 14 * 2 = 28. The searches use it both for the
// cost of a step and for the estimate to the goal.
int get_distance_to_neighbor(node_pos a, node_pos b) { return get_distance(a, b) * (std::abs(a.y - b.y) + 1); }

// All eight lie at the walker's own height; climbing and dropping come later, when a_star_step
// shifts the neighbour.
constexpr node_pos walk_offsets[] = {{1, 0, 0},  {1, 0, 1},   {0, 0, 1},  {-1, 0, 1},
                                     {-1, 0, 0}, {-1, 0, -1}, {0, 0, -1}, {1, 0, -1}};
// No diagonals: Theta* cuts corners by linking a node straight to its parent's parent when the two
// see each other.
constexpr node_pos theta_offsets[] = {{1, 0, 0}, {0, 0, 1}, {-1, 0, 0}, {0, 0, -1}};
constexpr node_pos free_offsets[] = {{1, 0, 0}, {0, 0, 1}, {-1, 0, 0}, {0, 0, -1}, {0, 1, 0}, {0, -1, 0}};

// Flying and swimming win over climbing, since their six directions already include up and down.
std::vector<node_pos> offsets_for(path_flags f, bool theta) {
    if (f.fly || f.swim) return {std::begin(free_offsets), std::end(free_offsets)};
    std::vector<node_pos> out = theta ? std::vector<node_pos>(std::begin(theta_offsets), std::end(theta_offsets))
                                      : std::vector<node_pos>(std::begin(walk_offsets), std::end(walk_offsets));
    if (f.climb) out.push_back({0, 1, 0});
    return out;
}

// The open record with the lowest fScore; among equals the lowest position, so that the same
// search takes the same road whatever order the set holds its records in.
node_pos lowest_open(const std::unordered_map<node_pos, path_record>& open) {
    // The set must not be empty, as `begin()` is dereferenced. The callers ensure it by looping
    // while `count`, which equals the size of the open set at the top of each pass, is above 0.
    auto best = open.begin();
    for (auto it = open.begin(); it != open.end(); ++it)
        if (it->second.f < best->second.f || (it->second.f == best->second.f && it->first < best->first)) best = it;
    return best->first;
}

// `at` must be open. The record is copied before the erase, which invalidates the iterator. This
// has to run before rebuild(), which looks for the reached node among the closed ones.
void expand_into_closed(path_search& s, node_pos at) {
    auto it = s.open.find(at);
    s.closed.insert_or_assign(at, it->second);
    s.open.erase(it);
}

// Where an A* step from one node to its neighbour `n` ends, or nothing where it can't go. A
// walker climbs one node onto what blocks it, or drops to the ground under an open neighbour;
// the goal is always reached; a swimmer stays in liquid.
template <class Moveable, class Ground, class Liquid>
std::optional<node_pos> a_star_step(node_pos n, node_pos goal, path_flags flags, Moveable moveable, Ground ground,
                                    Liquid liquid) {
    bool pass = moveable(n);
    if (!flags.fly && !flags.swim) {
        if (!pass) {
            if (moveable(n.above())) {
                n = n.above();
                pass = true;
            }
        } else if (const node_pos g = ground(n); g.y < n.y && moveable(g)) {
            // The drop is taken only where the body fits at the lower spot too; otherwise the
            // walker stays level.
            n = g;
        }
    }
    // The comparison comes after the climb or drop, so it is the shifted position that must equal
    // the goal. The liquid test follows it and can still refuse a swimmer's goal that lies outside
    // liquid.
    if (n == goal) pass = true;
    if (pass && flags.swim && !liquid(n)) pass = false;
    if (!pass) return std::nullopt;
    return n;
}

// Opens `n` as reached from `cur`, or gives it the cheaper road where it is open already.
void open_from(path_search& s, node_pos cur, int g, node_pos n, node_pos goal) {
    const int cost = g + get_distance_to_neighbor(cur, n);
    // A closed node is never opened again, even by a cheaper road.
    if (s.closed.contains(n)) return;
    auto it = s.open.find(n);
    // On equal cost the older parent stays. `count` grows only for a new node, because replacing a
    // record leaves the size of the open set unchanged.
    if (it != s.open.end() && it->second.g <= cost) return;
    if (it == s.open.end()) ++s.count;
    // With g = 20, a flat diagonal step makes the cost 34; if the goal is then 3 and 1 nodes away
    // at the same height, f is 34 + 34 = 68.
    s.open.insert_or_assign(n, path_record{n, cur, cost, cost + get_distance_to_neighbor(n, goal)});
}

// Follows the parents back from `reached` through the closed records, then reverses, so the path
// begins with the centre of the start node. A parent that isn't closed gives nothing.
std::optional<std::vector<vec3>> rebuild(const path_search& s, node_pos reached) {
    std::vector<vec3> out;
    node_pos at = reached;
    for (;;) {
        auto it = s.closed.find(at);
        if (it == s.closed.end()) return std::nullopt;
        out.push_back(at.center());
        // The size test bounds the walk by the number of closed nodes, so a loop among the parents
        // could not run forever.
        if (at == s.start || out.size() >= s.closed.size() || !it->second.parent) break;
        at = *it->second.parent;
    }
    std::reverse(out.begin(), out.end());
    return out;
}

path_search fresh_search(search_kind kind, node_pos start, node_pos goal) {
    path_search s{.kind = kind, .start = start};
    // The one open record matches the initial `count` of 1. It has no parent, which is how the
    // walk back and Theta* recognise the start.
    s.open.emplace(start, path_record{.pos = start, .g = 0, .f = get_distance(start, goal)});
    return s;
}

// The creature's suspended search of this kind, or a new one from `start`; the creature holds
// none while the call runs.
path_search take_search(mob& m, search_kind kind, node_pos start, node_pos goal, bool& resumed) {
    // A suspended search of another kind is thrown away by the reset below. A resumed one keeps
    // its own start and ignores the one passed in; the goal isn't stored, so the caller's goal
    // applies from here on.
    resumed = m._path_data && m._path_data->kind == kind;
    path_search s = resumed ? std::move(*m._path_data) : fresh_search(kind, start, goal);
    m._path_data.reset();
    return s;
}

}  // namespace

// ---- A* over a copy of the map -------------------------------------------------------------

path_answer library::find_lvm_path(mob& m, vec3 start_in, vec3 goal_in, double width, double height, int max_open,
                                   path_flags flags) {
    const std::uint64_t t0 = p.clock.budget_micros();
    const node_pos goal = round_node(goal_in);
    node_pos start = round_node(start_in);
    // This returns before the search is taken, so a suspended one stays in the creature untouched.
    if (distance(start.center(), goal.center()) > m.def().tracking_range) return {path_answer::kind::pending, {}};

    bool resumed = false;
    path_search s = take_search(m, search_kind::voxel, start, goal, resumed);
    // A resumed search began where the creature stood then, so the checks and the box below must
    // use that start.
    start = s.start;
    // Moves the search out, so each use is followed at once by a return.
    auto keep = [&] { m._path_data = std::move(s); };
    // Start and goal in one column need no search. A resumed search is put back; a fresh one holds
    // nothing worth keeping.
    if (goal.x == start.x && goal.z == start.z) {
        if (resumed) keep();
        return {};
    }
    // A resumed search already has its copy and goes on seeing the map as it was at the first
    // read.
    if (s.vm_data.empty()) {
        const vec3 centre = start.center() + (goal.center() - start.center()) / 2;
        // The box reaches at least 24 nodes from the midpoint each way. For ends 10 apart, each
        // lies 5 from the midpoint, which leaves about 19 nodes of room for a detour beyond it.
        const double half = std::max(distance(start.center(), goal.center()), 24.0);
        voxel_area area =
            p.map.read_area(round_node(centre - vec3{half, half, half}), round_node(centre + vec3{half, half, half}));
        // The bounds reported by the read are stored, not those asked for, because the indexing
        // below has to match the buffer.
        s.vm_min = area.min;
        s.vm_max = area.max;
        s.vm_data = std::move(area.nodes);
    }
    node_table& t = nodes();
    const int sx = s.vm_max.x - s.vm_min.x + 1, sy = s.vm_max.y - s.vm_min.y + 1;
    auto inside = [&](node_pos q) {
        return q.x >= s.vm_min.x && q.x <= s.vm_max.x && q.y >= s.vm_min.y && q.y <= s.vm_max.y && q.z >= s.vm_min.z &&
               q.z <= s.vm_max.z;
    };
    auto id_at = [&](node_pos q) {
        // x runs fastest, then y, then z: in a box 49 wide and 49 high, one step along z moves
        // 2401 entries. Nothing is checked here, so callers test `inside` first.
        return s.vm_data[std::size_t((q.z - s.vm_min.z) * sy * sx + (q.y - s.vm_min.y) * sx + (q.x - s.vm_min.x))].id;
    };
    // Clearance is counted in whole nodes: width 0.5 and height 1 both round up to 1, so 3 by 3
    // columns of 2 nodes are tested, 18 in all.
    const int cw = int(std::ceil(width)), ch = int(std::ceil(height));
    auto is_pos_moveable_vm = [&](node_pos q) {
        for (int z = q.z - cw; z <= q.z + cw; ++z)
            for (int x = q.x - cw; x <= q.x + cw; ++x)
                for (int y = q.y; y <= q.y + ch; ++y) {
                    const node_pos c{x, y, z};
                    // Anything beyond the copy counts as blocked, so a body can't pass close along
                    // the edge of the box.
                    if (!inside(c)) return false;
                    const content_id id = id_at(c);
                    if (id != content_air && t[id].walkable) return false;
                }
        return true;
    };
    // Unlike the clearance test, this asks the live map for a node outside the copy.
    auto walkable = [&](node_pos q) { return t[inside(q) ? id_at(q) : p.map.get_node(q).id].walkable; };
    // The standable spot up to one node up or down, as get_ground_level answers it.
    auto ground_below = [&](node_pos q) -> node_pos {
        // Tries the spot itself, then one up if it is solid, or one down if nothing is under it.
        // When none of these is standable, the last spot tried is returned, so callers still have
        // to test it for clearance.
        node_pos a = q, u = a.below();
        if (!walkable(a) && walkable(u)) return a;
        if (walkable(a)) {
            u = a;
            a = a.above();
            if (!walkable(a) && walkable(u)) return a;
        }
        if (!walkable(u)) {
            a = u;
            u = u.below();
            if (!walkable(a) && walkable(u)) return a;
        }
        return a;
    };
    // Decides how strictly arrival is judged: a goal with ground under it must be met exactly,
    // while one in the air may be out of a walker's reach.
    const bool goal_on_ground = get_node_def(goal.below()).walkable;
    const std::vector<node_pos> offsets = offsets_for(flags, false);
    // Clamped first, because converting a negative double to an unsigned integer is undefined.
    const auto budget = std::uint64_t(std::max(0.0, a_star_alloted_time));

    while (s.count > 0) {
        const node_pos cur = lowest_open(s.open);
        expand_into_closed(s, cur);
        // Positions are whole numbers, so 1.1 admits a difference of 0 or 1: the goal's column and
        // the eight around it count, at whatever height.
        const bool reached = goal_on_ground || flags.fly
                                 ? cur == goal
                                 : std::abs(cur.x - goal.x) < 1.1 && std::abs(cur.z - goal.z) < 1.1;
        if (reached) {
            auto path = rebuild(s, cur);
            if (!path) return {};
            return {path_answer::kind::found, std::move(*path)};
        }
        --s.count;
        std::vector<node_pos> neighbours;
        for (node_pos off : offsets) {
            node_pos n = cur + off;
            // The search is dropped, not kept, so the next call reads a new box around the
            // creature's position at that time.
            if (!inside(n)) return {path_answer::kind::pending, {}};
            // The goal is let through although recorded, so that open_from can give it a cheaper
            // road while it is still open.
            if (s.open.contains(n) || s.closed.contains(n)) {
                if (n == goal) neighbours.push_back(n);
                continue;
            }
            if (auto to = a_star_step(n, goal, flags, is_pos_moveable_vm, ground_below,
                                      [&](node_pos q) { return inside(q) && t[id_at(q)].drawtype_liquid; }))
                neighbours.push_back(*to);
        }
        // A dead end (every neighbour blocked or already recorded) abandons the whole search:
        // the caller walks on and asks afresh.
        if (neighbours.empty()) return {path_answer::kind::pending, {}};
        const path_record here = s.closed.at(cur);
        for (node_pos n : neighbours) open_from(s, cur, here.g, n, goal);
        // Tested after the expansion, so each call that gets this far closes at least one node,
        // however small the budget.
        if (p.clock.budget_micros() - t0 > budget) {
            keep();
            return {path_answer::kind::pending, {}};
        }
        // Too many open nodes ends the search for good: nothing is kept, and the next call starts
        // over.
        if (s.count > max_open) return {};
    }
    return {};
}

// ---- A* on the live map --------------------------------------------------------------------

path_answer library::find_path(mob& m, vec3 start_in, vec3 goal_in, double width, double height, int max_open,
                               path_flags flags) {
    const std::uint64_t t0 = p.clock.budget_micros();
    const node_pos goal = round_node(goal_in);
    bool resumed = false;
    path_search s = take_search(m, search_kind::live, round_node(start_in), goal, resumed);
    // Nodes are read from the live map as they are needed, so a resumed search sees changes made
    // since the last call, though not for nodes it has already recorded.
    auto keep = [&] { m._path_data = std::move(s); };
    if (goal.x == s.start.x && goal.z == s.start.z) {
        if (resumed) keep();
        return {};
    }
    const bool goal_on_ground = get_node_def(goal.below()).walkable;
    const std::vector<node_pos> offsets = offsets_for(flags, false);
    const auto budget = std::uint64_t(std::max(0.0, a_star_alloted_time));
    auto moveable = [&](node_pos q) { return is_pos_moveable(q.center(), width, height); };
    auto ground = [&](node_pos q) { return round_node(get_ground_level(q.center(), 1)); };
    auto liquid = [&](node_pos q) { return get_node_def(q).drawtype_liquid; };
    while (s.count > 0) {
        // A pause gives the same default answer as a failure here; the difference is that it
        // leaves the search in the creature.
        if (p.clock.budget_micros() - t0 > budget) {
            keep();
            return {};
        }
        const node_pos cur = lowest_open(s.open);
        expand_into_closed(s, cur);
        // Stricter than the search over the copy: for a goal without ground a walker must reach
        // its very column, not one beside it.
        const bool reached = goal_on_ground || flags.fly ? cur == goal : cur.x == goal.x && cur.z == goal.z;
        if (reached) {
            auto path = rebuild(s, cur);
            if (!path) return {};
            return {path_answer::kind::found, std::move(*path)};
        }
        --s.count;
        const path_record here = s.closed.at(cur);
        for (node_pos off : offsets) {
            node_pos n = cur + off;
            if (s.open.contains(n) || s.closed.contains(n)) {
                if (n != goal) continue;
            } else if (auto to = a_star_step(n, goal, flags, moveable, ground, liquid)) {
                n = *to;
            } else {
                // A node with no usable neighbour adds nothing and the loop goes on with the other
                // open nodes; the search over the copy gives up at that point.
                continue;
            }
            open_from(s, cur, here.g, n, goal);
        }
        if (s.count > max_open) return {};
    }
    return {};
}

// ---- Theta* --------------------------------------------------------------------------------

namespace {

bool get_line_of_sight(library& lib, vec3 a, vec3 b) {
    // Samples lie at least 1 and less than 2 nodes apart: a distance of 3.6 gives n = 3 and points
    // at 0, 1.2, 2.4 and 3.6. Below a distance of 1, n is 0 and only `a` is tested, which also
    // avoids dividing by zero.
    const int n = int(std::floor(distance(a, b)));
    for (int i = 0; i <= n; ++i) {
        const vec3 at = n == 0 ? a : a + (b - a) * (double(i) / n);
        if (lib.get_node_def(round_node(at)).walkable) return false;
    }
    return true;
}

}  // namespace

path_answer library::find_theta_path(mob& m, vec3 start_in, vec3 goal_in, double width, double height, int max_open,
                                     path_flags flags) {
    const std::uint64_t t0 = p.clock.budget_micros();
    const node_pos goal = round_node(goal_in);
    bool resumed = false;
    path_search s = take_search(m, search_kind::theta, round_node(start_in), goal, resumed);
    auto keep = [&] { m._path_data = std::move(s); };
    if (goal.x == s.start.x && goal.z == s.start.z) {
        if (resumed) keep();
        return {};
    }
    const bool goal_on_ground = get_node_def(goal.below()).walkable;
    const std::vector<node_pos> offsets = offsets_for(flags, true);
    const auto budget = std::uint64_t(std::max(0.0, theta_star_alloted_time));
    while (s.count > 0) {
        if (p.clock.budget_micros() - t0 > budget) {
            keep();
            return {};
        }
        const node_pos cur = lowest_open(s.open);
        expand_into_closed(s, cur);
        // Flying makes no difference here: a goal without ground under it is reached anywhere in
        // its column.
        const bool reached = goal_on_ground ? cur == goal : cur.x == goal.x && cur.z == goal.z;
        if (reached) {
            auto path = rebuild(s, cur);
            if (!path) return {};
            return {path_answer::kind::found, std::move(*path)};
        }
        --s.count;
        const path_record here = s.closed.at(cur);
        for (node_pos off : offsets) {
            node_pos n = cur + off;
            // The walker's neighbour is moved to its ground level before any test. The climbing
            // offset, straight up, is left as it is.
            if (!flags.fly && !flags.swim && off.y == 0) n = round_node(get_ground_level(n.center(), 1));
            // The ray starts in the current column but at the neighbour's height, so a step up
            // also needs the node over the current one to be open.
            bool passable =
                flags.swim || get_line_of_sight(*this, {double(cur.x), double(n.y), double(cur.z)}, n.center());
            // 0.49 below the centre is just above the node's bottom face, where the feet stand;
            // 0.51 above it is the same spot one node higher.
            if (!is_pos_moveable(n.center() - vec3{0, 0.49, 0}, width, height)) {
                // Only a neighbour still level with the current node may be raised, so one step
                // never climbs more than one node, even after the ground level has lifted it.
                if (n.y == cur.y && is_pos_moveable(n.center() + vec3{0, 0.51, 0}, width, height)) {
                    n = n.above();
                    passable = true;
                } else {
                    passable = false;
                }
            }
            if (n == goal) passable = true;
            // Looked up after the shifts, since it is the final position that gets recorded. An
            // open node keeps its first road here; no cheaper one replaces it.
            if (s.open.contains(n) || s.closed.contains(n)) continue;
            // The goal needs footing as well. A climber is excused only while moving within its
            // own column.
            const bool standing = get_node_def(n.below()).walkable || flags.fly || flags.swim ||
                                  (flags.climb && n.x == cur.x && n.z == cur.z);
            if (!passable || !standing) continue;
            if (flags.swim && !get_node_def(n).drawtype_liquid) continue;
            // The start has no parent and stands in for itself. The parent is sure to be closed,
            // since `via` below is always a closed node, and the reference stays valid because
            // this loop adds nothing to the closed set.
            const path_record& parent = s.closed.at(here.parent.value_or(cur));
            int cost;
            node_pos via;
            // With the parent at (0, 0), the current node at (3, 0) and the neighbour at (3, 1),
            // all level, the direct link adds 34 to the parent's cost, while going through the
            // current node adds 30 + 10 = 40.
            if (get_line_of_sight(*this, parent.pos.center(), n.center())) {
                cost = parent.g + get_distance_to_neighbor(parent.pos, n);
                via = parent.pos;
            } else {
                cost = here.g + get_distance_to_neighbor(cur, n);
                via = cur;
            }
            // A node whose cost from the start reaches 999 is never opened.
            if (cost >= 999) continue;
            s.open.emplace(n, path_record{n, via, cost, cost + get_distance_to_neighbor(n, goal)});
            ++s.count;
        }
        if (s.count > max_open) return {};
    }
    return {};
}

}  // namespace wh::beastcore
