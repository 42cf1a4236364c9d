// Placing a schematic into a buffer: per-slice and per-node chances, quarter turns about
// the vertical that turn facing nodes with it, and force flags.
#include "engine/terrain/chunk_passes.h"
#include "engine/terrain/chunk_random.h"

namespace wh::engine {

namespace {

// Facedir is an axis (param2 / 4: +y, +z, -z, +x, -x, -y) and a turn about it (param2 % 4).
int turn_facedir(int param2, int turns) {
    static constexpr int axis_after_quarter[6] = {0, 3, 4, 2, 1, 5};
    int axis = (param2 & 31) / 4, rot = param2 & 3;
    if (axis > 5) return param2;
    for (int t = 0; t < turns; ++t) {
        if (axis == 0)
            rot = (rot + 1) & 3;
        else if (axis == 5)
            rot = (rot + 3) & 3;
        else
            axis = axis_after_quarter[axis];
    }
    return (param2 & ~31) | (axis * 4 + rot);
}

// Wallmounted: 2 +x, 3 -x, 4 +z, 5 -z; a quarter turn takes +z to +x.
int turn_wallmounted(int param2, int turns) {
    static constexpr int after_quarter[6] = {0, 1, 5, 4, 2, 3};
    int dir = param2 & 7;
    if (dir > 5) return param2;
    for (int t = 0; t < turns; ++t) dir = after_quarter[dir];
    return (param2 & ~7) | dir;
}

}  // namespace

node_pos schematic_corner(node_pos p, node_pos size, unsigned flags, bool from_top) {
    node_pos at = p;
    if (flags & unsigned(schematic_flag::place_center_x)) at.x -= size.x / 2;
    if (flags & unsigned(schematic_flag::place_center_z)) at.z -= size.z / 2;
    if (flags & unsigned(schematic_flag::place_center_y))
        at.y -= size.y / 2;
    else if (from_top)
        at.y -= size.y - 1;
    return at;
}

void place_schematic_into(const terrain_content& c, chunk_buffer& b, const resolved_schematic& s, node_pos at,
                          int turns, bool force_all, std::uint64_t seed) {
    chunk_random rnd(seed, 0x5C);
    turns &= 3;
    voxel_area& a = b.area();
    // A skipped layer takes no room: the layers above it are placed one node lower.
    int level = 0;
    for (int y = 0; y < s.size.y; ++y) {
        if (size_t(y) < s.yslice_prob.size() && !rnd.chance255(s.yslice_prob[size_t(y)])) continue;
        const int placed_at = level++;
        for (int z = 0; z < s.size.z; ++z)
            for (int x = 0; x < s.size.x; ++x) {
                const auto& cell = s.cells[size_t((z * s.size.y + y) * s.size.x + x)];
                if (!rnd.chance255(cell.prob)) continue;
                // A quarter turn takes +z to +x: (x, z) goes to (z, size.x - 1 - x).
                int dx = x, dz = z;
                int sx = s.size.x, sz = s.size.z;
                for (int t = 0; t < turns; ++t) {
                    int nx = dz, nz = sx - 1 - dx;
                    dx = nx;
                    dz = nz;
                    std::swap(sx, sz);
                }
                node_pos p = at + node_pos{dx, placed_at, dz};
                if (!b.contains(p)) continue;
                int i = a.index(p);
                content_id here = a.nodes[size_t(i)].id;
                if (here == content_ignore) continue;
                if (!force_all && !cell.force && here != content_air) continue;
                int param2 = cell.param2;
                if (c.traits.has(cell.id, content_traits::facedir))
                    param2 = turn_facedir(param2, turns);
                else if (c.traits.has(cell.id, content_traits::wallmounted))
                    param2 = turn_wallmounted(param2, turns);
                b.put(i, node{.id = cell.id, .param1 = 0, .param2 = std::uint8_t(param2)});
            }
    }
}

}  // namespace wh::engine
