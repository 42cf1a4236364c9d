/*
 * Finds the open inside of dungeon rooms, clears netherrack back out of them and furnishes the
 * larger ones. The room list has to be built while the buffer still holds the engine's air,
 * because a room is measured by running through air until something stops the run. The resulting
 * boxes link the steps: clearing works inside them, and decorating takes the nodes just outside
 * them as floor, ceiling and walls. Decorating comes last, since pillars and slabs are set only
 * into air.
 */
#include "mods/nether/realm_dungeons.h"

#include <algorithm>
#include <cmath>

namespace wh::mods {

namespace {

constexpr int largest_room = 18;
constexpr int search_radius = (largest_room + 1) / 2;
// Compared with the diagonal between the box's corner nodes: spans of 6, 4 and 7 pass, as the root
// of 101 is about 10.05.
constexpr double least_decorated_room = 10;

// Seeds can be negative and % keeps the sign: -7 % 3 is -1, while this gives 2.
long long floor_mod(long long a, long long m) { return ((a % m) + m) % m; }

// Reads and writes held to the buffer: outside it a test fails and a write does nothing.
struct cells {
    const voxel_buffer& vb;
    std::vector<node>& data;
    content_id get(node_pos q) const { return vb.contains(q) ? data[vb.index(q)].id : content_ignore; }
    void set(node_pos q, content_id id) const {
        if (vb.contains(q)) data[vb.index(q)].id = id;
    }
};

bool is_brick(content_id id, const dungeon_ids& ids) { return id == ids.brick || id == ids.brick_cracked; }

}  // namespace

std::vector<realm_room> build_dungeon_room_list(const voxel_buffer& vb, const std::vector<node>& data,
                                                const std::vector<dungeon_room>& reported, const dungeon_ids& ids) {
    std::vector<realm_room> rooms;
    const node_pos lo = vb.emin(), hi = vb.emax();
    auto air = [&](node_pos q) { return vb.contains(q) && data[vb.index(q)].id == ids.air; };
    for (const dungeon_room& r : reported) {
        const node_pos p = r.centre;
        if (!vb.contains(p)) continue;
        // One node above the floor, clear of chests standing on it.
        const node_pos start = p.y < hi.y && air(p.above()) ? p.above() : p;
        const node_pos box_min{std::max(lo.x, p.x - search_radius), std::max(lo.y, p.y - 1),
                               std::max(lo.z, p.z - search_radius)};
        const node_pos box_max{std::min(hi.x, p.x + search_radius), std::min(hi.y, p.y + largest_room),
                               std::min(hi.z, p.z + search_radius)};
        // Walks from start along one axis while the next node is air and returns the last
        // coordinate reached; face bounds the walk. With air up to x = 104 and a wall at 105 the
        // result is 104, so the wall lies one node outside the box, where decorate_dungeons looks
        // for it.
        auto run = [&](node_pos step, int face, int node_pos::*axis) {
            node_pos at = start;
            while ((step.*axis > 0 ? at.*axis < face : at.*axis > face) && air(at + step)) at = at + step;
            return at.*axis;
        };
        const int up = run({0, 1, 0}, box_max.y, &node_pos::y), down = run({0, -1, 0}, box_min.y, &node_pos::y);
        const int pz = run({0, 0, 1}, box_max.z, &node_pos::z), mz = run({0, 0, -1}, box_min.z, &node_pos::z);
        const int px = run({1, 0, 0}, box_max.x, &node_pos::x), mx = run({-1, 0, 0}, box_min.x, &node_pos::x);
        rooms.push_back({p, {mx, down, mz}, {px, up, pz}});
    }
    return rooms;
}

void excavate_dungeons(const voxel_buffer& vb, std::vector<node>& data, const std::vector<realm_room>& rooms,
                       const std::vector<node_pos>& stairs, const dungeon_ids& ids) {
    if (rooms.empty()) return;
    const cells c{vb, data};
    auto rack = [&](content_id id) { return id == ids.rack || id == ids.rack_deep; };
    for (const realm_room& r : rooms)
        for (int z = r.minp.z; z <= r.maxp.z; ++z)
            for (int y = r.minp.y; y <= r.maxp.y; ++y)
                for (int x = r.minp.x; x <= r.maxp.x; ++x)
                    if (rack(c.get({x, y, z}))) c.set({x, y, z}, ids.air);
    // Stairways stay climbable; nothing is cleared in front of them.
    for (const node_pos& s : stairs)
        for (int up = 1; up <= 4 && s.y + up <= vb.emax().y; ++up)
            if (rack(c.get(s + node_pos{0, up, 0}))) c.set(s + node_pos{0, up, 0}, ids.air);
}

void decorate_dungeons(const voxel_buffer& vb, std::vector<node>& data, const std::vector<realm_room>& rooms,
                       const dungeon_ids& ids) {
    const cells c{vb, data};
    const node_pos lo = vb.emin(), hi = vb.emax();
    auto brick = [&](node_pos q) { return is_brick(c.get(q), ids); };
    for (const realm_room& r : rooms) {
        const node_pos d = r.maxp - r.minp;
        if (!(vec3{double(d.x), double(d.y), double(d.z)}.length() > least_decorated_room)) continue;
        const node_pos p = r.p, minp = r.minp, maxp = r.maxp;
        // Depends on the position alone, so the same room gets the same choices. For p = (10, -20,
        // 5) it is 10 + 15 - 260 = -235. The remainders for 3, 4, 7, 19 and 43 are 2, 1, 3, 12 and
        // 23: no light, no well, but windows with pane 12 lit, and pillars, if the room is big
        // enough.
        const long long seed = p.x + 3LL * p.z + 13LL * p.y;
        // Two nodes above p, or less under a low ceiling, so that the upper window row at wy + 1
        // does not pass maxp.y.
        const int wy = p.y + std::min(2, maxp.y - p.y - 1);
        const int width = maxp.x - minp.x + 1, length = maxp.z - minp.z + 1;
        const bool inside = minp.x > lo.x && minp.z > lo.z && maxp.x < hi.x && maxp.z < hi.z;

        if (floor_mod(seed, 3) == 0 && maxp.y < hi.y) {
            const node_pos light{p.x, maxp.y + 1, p.z};
            if (brick(light)) c.set(light, ids.glowstone);
        } else if (floor_mod(seed, 4) == 0 && minp.y > lo.y && inside) {
            const node_pos q{p.x, minp.y, p.z};
            if (brick(q.below())) {
                c.set(q.below(), ids.lava);
                for (node_pos side : {node_pos{0, 0, -1}, node_pos{0, 0, 1}, node_pos{-1, 0, 0}, node_pos{1, 0, 0}})
                    if (c.get(q + side) == ids.air) c.set(q + side, ids.slab);
            }
        }

        if (floor_mod(seed, 7) < 5 && width >= 5 && length >= 5 && wy >= lo.y && wy + 1 <= hi.y && inside) {
            // Panes are numbered 1 to 16, so 0, 17 and 18 light none of them.
            const long long lit = floor_mod(seed, 19);
            auto pane = [&](node_pos v, node_pos out, int k) {
                if (!(brick(v) && brick(v.above()))) return;
                c.set(v, ids.fence);
                if (lit != k) return;
                const content_id behind = c.get(v + out);
                if (behind == ids.rack) c.set(v + out, ids.glowstone);
                if (behind == ids.rack_deep) c.set(v + out, ids.glowstone_deep);
            };
            int k = 0;
            // The lower row has to come first: a pane needs brick above it too, and bars already
            // set in the upper row would make the lower one fail.
            for (int level : {wy, wy + 1})
                for (int col : {-1, 1}) {
                    ++k;
                    pane({minp.x - 1, level, p.z + col}, {-1, 0, 0}, k);
                    pane({maxp.x + 1, level, p.z + col}, {1, 0, 0}, k + 4);
                }
            k = 8;
            for (int level : {wy, wy + 1})
                for (int col : {-1, 1}) {
                    ++k;
                    pane({p.x + col, level, minp.z - 1}, {0, 0, -1}, k);
                    pane({p.x + col, level, maxp.z + 1}, {0, 0, 1}, k + 4);
                }
        }

        if (floor_mod(seed, 43) > 10 && width >= 6 && length >= 6) {
            const int w = 1 + (width + length) / 14;
            const int h = maxp.y - minp.y;
            std::vector<node_pos> pillars;
            int ph = 0;
            if (h >= 7) {
                const int mx = minp.x + width * 4 / 7, my = minp.y + h * 3 / 5;
                pillars = {{mx, minp.y, minp.z + w}, {mx, minp.y, maxp.z - w}};
                // With h = 10 the platform lies 6 above minp.y and ph is 5, so the pillars end
                // right under it.
                ph = my - minp.y - 1;
                if (brick(pillars[0].below()) && brick(pillars[1].below()))
                    for (int z = minp.z; z <= maxp.z; ++z)
                        for (int x = minp.x; x <= mx; ++x)
                            if (c.get({x, my, z}) == ids.air) c.set({x, my, z}, ids.brick);
            } else if (h >= 4) {
                pillars = {{minp.x + w, minp.y, minp.z + w},
                           {minp.x + w, minp.y, maxp.z - w},
                           {maxp.x - w, minp.y, minp.z + w},
                           {maxp.x - w, minp.y, maxp.z - w}};
                ph = h;
            }
            // Pillars without brick beneath are dropped one by one, so a room may get fewer than
            // four. With h under 4 the list is already empty.
            std::erase_if(pillars, [&](node_pos base) { return !brick(base.below()); });
            for (int level = 0; level <= ph; ++level)
                for (const node_pos& base : pillars) {
                    const node_pos q = base + node_pos{0, level, 0};
                    if (c.get(q) == ids.air) c.set(q, ids.brick);
                }
        }
    }
}

}  // namespace wh::mods
