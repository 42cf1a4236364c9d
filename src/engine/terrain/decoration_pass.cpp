// Decorations, in registration order over the live buffer, so that each sees what the ones
// before it placed.
//
// The chunk is cut into squares of the decoration's side. A square gets density times its
// area picks, the density read from the noise at the square's centre (or the fill ratio);
// the fraction of a pick is the chance of one more. Each pick is a random column of the
// square, decorated on its ground (or on every floor or ceiling), when the ground node is
// one the decoration is placed on, lies within its heights, and the column's biome is one
// of its biomes.
#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/terrain/chunk_passes.h"
#include "engine/terrain/chunk_random.h"
#include "engine/terrain/terrain_gen.h"

namespace wh::engine {

namespace {

constexpr int no_ground = std::numeric_limits<int>::min();
constexpr int spawn_by_neighbours = 8;

struct pass_state {
    const terrain_gen& gen;
    const terrain_content& c;
    chunk_buffer& b;
    node_pos lo, hi;
    int side_x;
    std::vector<int> ground;      // the column's top ground node, under water too
    std::vector<int> liquid_top;  // the column's top liquid node
    std::vector<biome_id> biome;  // the column's biome, looked up once when first asked
    std::vector<bool> biome_known;
    std::vector<double> heat, humidity;
    // Each column's floors and ceilings (y, ceiling?), from the top down, listed when first
    // asked for and again once a placement changed what is solid in the column.
    std::vector<std::vector<std::pair<int, bool>>> boundaries;
    std::vector<bool> boundaries_known;
    // The highest and lowest of each known list, so that a pick can pass over a column with
    // nothing within a decoration's heights without reading the list.
    std::vector<std::pair<int, int>> boundary_span;
    std::vector<bool> present;  // by content id: the chunk holds (or has held) the node

    size_t col(int x, int z) const { return size_t((z - lo.z) * side_x + (x - lo.x)); }
    content_id at(node_pos p) const {
        return b.contains(p) ? b.area().nodes[size_t(b.area().index(p))].id : content_ignore;
    }
    bool solid(node_pos p) const { return c.traits.is_ground(at(p)); }
    void mark_present(content_id id) {
        if (id >= present.size()) present.resize(size_t(id) + 1, false);
        present[id] = true;
    }
    bool holds_any(const content_set& ids) const {
        for (content_id id = 0; id < present.size(); ++id)
            if (present[id] && ids.contains(id)) return true;
        return false;
    }
    // After a write that may have changed what is solid in these columns.
    void columns_changed(int x0, int z0, int x1, int z1) {
        for (int z = std::max(z0, lo.z); z <= std::min(z1, hi.z); ++z)
            for (int x = std::max(x0, lo.x); x <= std::min(x1, hi.x); ++x) boundaries_known[col(x, z)] = false;
    }
};

void survey_columns(pass_state& s) {
    const voxel_area& a = s.b.area();
    size_t columns = size_t(s.side_x) * size_t(s.hi.z - s.lo.z + 1);
    s.ground.assign(columns, no_ground);
    s.liquid_top.assign(columns, no_ground);
    s.biome.assign(columns, no_biome);
    s.biome_known.assign(columns, false);
    s.boundaries.assign(columns, {});
    s.boundaries_known.assign(columns, false);
    s.boundary_span.assign(columns, {no_ground, no_ground});
    s.gen.land().climate_map(s.lo.x, s.lo.z, s.side_x, s.hi.z - s.lo.z + 1, s.heat, s.humidity);
    // Each column from the top down, a whole row of them at a time, as the buffer lies.
    content_id last = 0;
    bool marked_any = false;
    for (int z = s.lo.z; z <= s.hi.z; ++z)
        for (int y = s.hi.y; y >= s.lo.y; --y) {
            const node* row = &a.nodes[size_t(a.index({s.lo.x, y, z}))];
            const size_t first = s.col(s.lo.x, z);
            for (int i = 0; i < s.side_x; ++i) {
                const content_id id = row[i].id;
                if (id != last || !marked_any) {
                    s.mark_present(id);
                    last = id;
                    marked_any = true;
                }
                const size_t c = first + size_t(i);
                if (s.ground[c] != no_ground || id == content_air || id == content_ignore) continue;
                if (s.c.traits.is_liquid(id)) {
                    if (s.liquid_top[c] == no_ground) s.liquid_top[c] = y;
                    continue;
                }
                s.ground[c] = y;
            }
        }
}

// The column's biome: at its highest ground in the chunk, or at the chunk's top where that
// is solid.
biome_id column_biome(pass_state& s, int x, int z) {
    size_t c = s.col(x, z);
    if (!s.biome_known[c]) {
        int y = s.solid({x, s.hi.y, z}) || s.ground[c] == no_ground ? s.hi.y : s.ground[c];
        s.biome[c] = pick_biome(s.c, s.heat[c], s.humidity[c], y);
        s.biome_known[c] = true;
    }
    return s.biome[c];
}

int count_around(const pass_state& s, const content_set& nodes, node_pos p) {
    int n = 0;
    for (int dz = -1; dz <= 1; ++dz)
        for (int dx = -1; dx <= 1; ++dx)
            if ((dx || dz) && nodes.contains(s.at(p + node_pos{dx, 0, dz}))) ++n;
    return n;
}

// spawn_by looks at the 8 neighbours of the decoration's first node and, check_offset
// away from them, at 8 more (by default the ground's neighbours).
bool spawn_by_ok(const pass_state& s, const decoration_entry& d, node_pos p, bool ceiling) {
    if (d.num_spawn_by < 0) return true;
    int count = count_around(s, d.spawn_by, p);
    if (d.check_offset != 0)
        count += count_around(s, d.spawn_by, p + node_pos{0, ceiling ? -d.check_offset : d.check_offset, 0});
    return count >= std::min(d.num_spawn_by, 2 * spawn_by_neighbours);
}

void place_simple(pass_state& s, const decoration_entry& d, node_pos ground, bool ceiling, chunk_random& rnd) {
    int dir = ceiling ? -1 : 1;
    node_pos start = ground + node_pos{0, dir * (1 + d.offset), 0};
    int height = d.height_max > d.height ? rnd.range(d.height, d.height_max) : d.height;
    content_id id = d.nodes[size_t(rnd.range(0, int(d.nodes.size()) - 1))];
    int param2 = d.param2_max > d.param2 ? rnd.range(d.param2, d.param2_max) : d.param2;
    voxel_area& a = s.b.area();
    for (int k = 0; k < height; ++k) {
        node_pos p = start + node_pos{0, dir * k, 0};
        if (!s.b.contains(p)) return;
        int i = a.index(p);
        content_id here = a.nodes[size_t(i)].id;
        if (here == content_ignore || (!d.force && here != content_air)) return;
        s.b.put(i, node{.id = id, .param1 = 0, .param2 = std::uint8_t(param2)});
        s.mark_present(id);
        if (s.c.traits.is_ground(here) != s.c.traits.is_ground(id)) s.columns_changed(p.x, p.z, p.x, p.z);
    }
}

void place_schematic_deco(pass_state& s, const decoration_entry& d, node_pos ground, bool ceiling, chunk_random& rnd) {
    const resolved_schematic& sch = *d.schematic;
    int turns = d.rotation < 0 ? rnd.range(0, 3) : d.rotation;
    node_pos size = turns % 2 ? node_pos{sch.size.z, sch.size.y, sch.size.x} : sch.size;
    // The lowest layer is level with the floor node plus the offset; hanging from a
    // ceiling, the top layer is level with the ceiling node minus the offset.
    node_pos p = ground + node_pos{0, ceiling ? -d.offset : d.offset, 0};
    node_pos at = schematic_corner(p, size, d.flags, ceiling);
    place_schematic_into(s.c, s.b, sch, at, turns, d.force, rnd.next());
    for (const auto& cell : sch.cells) s.mark_present(cell.id);
    s.columns_changed(at.x, at.z, at.x + size.x - 1, at.z + size.z - 1);
}

void decorate_at(pass_state& s, const decoration_entry& d, node_pos ground, bool ceiling, chunk_random& rnd) {
    if (ground.y < d.y_min || ground.y > d.y_max) return;
    if (!d.place_on.contains(s.at(ground))) return;
    node_pos first = ground + node_pos{0, ceiling ? -1 : 1, 0};
    if (!spawn_by_ok(s, d, first, ceiling)) return;
    if (d.kind == decoration_def::kind::simple)
        place_simple(s, d, ground, ceiling, rnd);
    else
        place_schematic_deco(s, d, ground, ceiling, rnd);
}

// Every boundary between ground and open space in the column, from the top down.
const std::vector<std::pair<int, bool>>& column_boundaries(pass_state& s, int x, int z) {
    const size_t c = s.col(x, z);
    auto& list = s.boundaries[c];
    if (s.boundaries_known[c]) return list;
    list.clear();
    // Down the column through the buffer itself, a node above and below the chunk included.
    const voxel_area& a = s.b.area();
    const int stride = a.max.x - a.min.x + 1;
    const node* column = &a.nodes[size_t(a.index({x, a.min.y, z}))];
    auto id_at = [&](int y) { return y < a.min.y || y > a.max.y ? content_ignore : column[(y - a.min.y) * stride].id; };
    content_id above = id_at(s.hi.y + 1), here = id_at(s.hi.y);
    for (int y = s.hi.y; y >= s.lo.y; --y) {
        const content_id below = id_at(y - 1);
        if (s.c.traits.is_ground(here)) {
            if (!s.c.traits.is_ground(above) && above != content_ignore) list.push_back({y, false});
            if (!s.c.traits.is_ground(below) && below != content_ignore) list.push_back({y, true});
        }
        above = here;
        here = below;
    }
    s.boundaries_known[c] = true;
    s.boundary_span[c] =
        list.empty() ? std::pair{no_ground, no_ground} : std::pair{list.front().first, list.back().first};
    return list;
}

void decorate_column(pass_state& s, const decoration_entry& d, int x, int z, chunk_random& rnd) {
    if (!d.biomes.any && !d.biomes.accepts(column_biome(s, x, z))) return;
    if (d.all_floors || d.all_ceilings) {
        // A placement only marks the list stale; it is listed again at the next pick here.
        // The list runs from the top down, so only a stretch of it lies within the heights.
        const size_t c = s.col(x, z);
        if (s.boundaries_known[c]) {
            auto [top, bottom] = s.boundary_span[c];
            if (top == no_ground || bottom > d.y_max || top < d.y_min) return;
        }
        const auto& list = column_boundaries(s, x, z);
        auto it = std::partition_point(list.begin(), list.end(), [&](const auto& b) { return b.first > d.y_max; });
        for (; it != list.end() && it->first >= d.y_min; ++it) {
            auto [y, ceiling] = *it;
            if (ceiling ? d.all_ceilings : d.all_floors) decorate_at(s, d, {x, y, z}, ceiling, rnd);
        }
        return;
    }
    size_t c = s.col(x, z);
    int y = d.liquid_surface ? s.liquid_top[c] : s.ground[c];
    if (y == no_ground) return;
    decorate_at(s, d, {x, y, z}, false, rnd);
}

void decorate(pass_state& s, const decoration_entry& d, chunk_random& rnd) {
    for (int z0 = s.lo.z; z0 <= s.hi.z; z0 += d.sidelen)
        for (int x0 = s.lo.x; x0 <= s.hi.x; x0 += d.sidelen) {
            int w = std::min(d.sidelen, s.hi.x - x0 + 1), h = std::min(d.sidelen, s.hi.z - z0 + 1);
            double density = d.noise ? d.noise->at(double(x0 + w / 2), double(z0 + h / 2)) : d.fill_ratio;
            double picks = density * w * h;
            if (!(picks > 0)) continue;
            int count = int(picks);
            if (rnd.uniform() < picks - count) ++count;
            for (int n = 0; n < count; ++n) {
                int x = rnd.range(x0, x0 + w - 1), z = rnd.range(z0, z0 + h - 1);
                decorate_column(s, d, x, z, rnd);
            }
        }
}

}  // namespace

void decoration_pass(const terrain_gen& gen, const terrain_content& c, chunk_buffer& b) {
    if (c.decorations.empty()) return;
    pass_state s{.gen = gen,
                 .c = c,
                 .b = b,
                 .lo = b.chunk_min(),
                 .hi = b.chunk_max(),
                 .side_x = b.chunk_max().x - b.chunk_min().x + 1,
                 .ground = {},
                 .liquid_top = {},
                 .biome = {},
                 .biome_known = {},
                 .heat = {},
                 .humidity = {},
                 .boundaries = {},
                 .boundaries_known = {},
                 .boundary_span = {},
                 .present = {}};
    survey_columns(s);
    for (size_t k = 0; k < c.decorations.size(); ++k) {
        const decoration_entry& d = c.decorations[k];
        if (d.y_max < s.lo.y - 1 || d.y_min > s.hi.y) continue;
        if (!s.holds_any(d.place_on)) continue;
        chunk_random rnd(b.seed(), 0xDEC0000 + k);
        decorate(s, d, rnd);
    }
}

}  // namespace wh::engine
