// Light: sunlight and lamplight kept apart in param1, spread by one pass of removal and one
// of refilling whenever a node changes how light passes or glows.
#include <algorithm>

#include "engine/map/world_map.h"

namespace wh::engine {

namespace {

constexpr int full_sun = 15;
// Daylight as thousandths of full sun: night keeps a little, as moonlight.
constexpr int night_ratio = 175;
constexpr int day_ratio = 1000;
constexpr double dawn_start_h = 4.75, dawn_end_h = 6.5, dusk_start_h = 17.5, dusk_end_h = 19.25;
// Where the block above a cell is not loaded, open sky is assumed at and above this height.
constexpr int sky_min_y = 0;

enum class bank { lamp, sun };

constexpr node_pos steps[6] = {{0, 1, 0}, {0, -1, 0}, {1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, -1}};

int read(node n, bank b) { return b == bank::sun ? sun_of(n) : lamp_of(n); }
std::uint8_t with(node n, bank b, int v) {
    return b == bank::sun ? pack_light(v, lamp_of(n)) : pack_light(sun_of(n), v);
}

}  // namespace

double world_map::daylight_ratio(double time_of_day) const {
    double h = (time_of_day - std::floor(time_of_day)) * 24.0;
    auto blend = [](double f) { return night_ratio + (day_ratio - night_ratio) * std::clamp(f, 0.0, 1.0); };
    if (h >= dawn_end_h && h <= dusk_start_h) return day_ratio;
    if (h > dawn_start_h && h < dawn_end_h) return blend((h - dawn_start_h) / (dawn_end_h - dawn_start_h));
    if (h > dusk_start_h && h < dusk_end_h) return blend((dusk_end_h - h) / (dusk_end_h - dusk_start_h));
    return night_ratio;
}

std::optional<int> world_map::light(node_pos p, std::optional<double> time_of_day) const {
    auto n = get_node_or_null(p);
    if (!n) return std::nullopt;
    double ratio = daylight_ratio(time_of_day.value_or(clock_.time_of_day()));
    int day = std::max(sun_of(*n), lamp_of(*n));
    int night = lamp_of(*n);
    return int((day * ratio + night * (day_ratio - ratio)) / day_ratio);
}

std::optional<int> world_map::natural_light(node_pos p, std::optional<double> time_of_day) const {
    auto n = get_node_or_null(p);
    if (!n) return std::nullopt;
    double ratio = daylight_ratio(time_of_day.value_or(clock_.time_of_day()));
    return int(sun_of(*n) * ratio / day_ratio);
}

std::optional<int> world_map::artificial_light(node_pos p) const {
    auto n = get_node_or_null(p);
    if (!n) return std::nullopt;
    return lamp_of(*n);
}

// The sun a cell gets on its own: only the top of what is loaded sees the sky directly;
// below that, sunlight arrives by spreading down.
int world_map::sky_sun(node_pos p) const {
    node_pos up = p.above();
    if (block_at(up)) return 0;
    node n = get_node(p);
    return content_[n.id].sunlight_propagates && p.y >= sky_min_y ? full_sun : 0;
}

void world_map::update_light(node_pos p, node old) {
    std::vector<node_pos> lamp, sun;
    if (lamp_of(old) > 0) lamp.push_back(p);
    if (sun_of(old) > 0) sun.push_back(p);
    relight(std::move(lamp), std::move(sun), {p});
}

void world_map::relight(std::vector<node_pos> removed_lamp, std::vector<node_pos> removed_sun,
                        std::vector<node_pos> seeds) {
    auto cell = [this](node_pos q) -> const node* {
        map_block* b = block_at(q);
        return b ? &b->nodes[size_t(cell_index(q))] : nullptr;
    };
    auto set = [this](node_pos q, bank k, int v) {
        if (map_block* b = block_at(q)) {
            node& n = b->nodes.edit(size_t(cell_index(q)));
            n.param1 = with(n, k, v);
            mark_relit(*b);
        }
    };
    auto own = [this](node_pos q, node n, bank k) {
        return k == bank::lamp ? int(content_[n.id].light_source) : sky_sun(q);
    };

    for (bank k : {bank::lamp, bank::sun}) {
        std::vector<std::pair<node_pos, int>> dark;
        std::vector<node_pos> fill;
        for (node_pos q : k == bank::lamp ? removed_lamp : removed_sun) {
            const node* n = cell(q);
            if (!n) continue;
            dark.emplace_back(q, read(*n, k));
            set(q, k, 0);
        }
        // Removal: every cell lit only through a removed one goes dark; brighter cells
        // beside the dark region refill it afterwards.
        for (size_t i = 0; i < dark.size(); ++i) {
            auto [q, v] = dark[i];
            for (node_pos d : steps) {
                node_pos r = q + d;
                const node* n = cell(r);
                if (!n) continue;
                int w = read(*n, k);
                if (w == 0) continue;
                bool through_q = w < v || (k == bank::sun && v == full_sun && w == full_sun && d.y == -1);
                if (through_q) {
                    int mine = own(r, *n, k);
                    set(r, k, mine);
                    dark.emplace_back(r, w);
                    if (mine > 0) fill.push_back(r);
                } else {
                    fill.push_back(r);
                }
            }
        }
        for (node_pos q : seeds) {
            const node* n = cell(q);
            if (!n) continue;
            // A cell that stops light keeps only its own glow; one that passes it keeps the best.
            bool passes = content_[n->id].light_propagates;
            int mine = k == bank::sun && !passes ? 0 : own(q, *n, k);
            set(q, k, passes ? std::max(mine, read(*n, k)) : mine);
            fill.push_back(q);
            for (node_pos d : steps) fill.push_back(q + d);
        }
        spread_light(k == bank::sun, std::move(fill));
    }
}

// Spreads light from the given cells to every cell it reaches brighter than it is.
void world_map::spread_light(bool sun, std::vector<node_pos> fill) {
    const bank k = sun ? bank::sun : bank::lamp;
    for (size_t i = 0; i < fill.size(); ++i) {
        node_pos q = fill[i];
        map_block* qb = block_at(q);
        if (!qb) continue;
        int v = read(qb->nodes[size_t(cell_index(q))], k);
        if (v <= 1) continue;
        for (node_pos d : steps) {
            node_pos r = q + d;
            map_block* rb = block_at(r);
            if (!rb) continue;
            const node& m = rb->nodes[size_t(cell_index(r))];
            const auto& props = content_[m.id];
            if (!props.light_propagates) continue;
            int next = k == bank::sun && v == full_sun && d.y == -1 && props.sunlight_propagates ? full_sun : v - 1;
            if (next > read(m, k)) {
                const std::uint8_t lit = with(m, k, next);
                rb->nodes.edit(size_t(cell_index(r))).param1 = lit;
                mark_relit(*rb);
                fill.push_back(r);
            }
        }
    }
}

void world_map::light_voxels(node_pos emin, node_pos emax, std::vector<node>& nodes, bool sky_above) const {
    const int sx = emax.x - emin.x + 1, sy = emax.y - emin.y + 1, sz = emax.z - emin.z + 1;
    if (sx <= 0 || sy <= 0 || sz <= 0 || nodes.size() != size_t(sx) * sy * sz) return;
    const int stride[3] = {1, sx, sx * sy};
    auto index = [&](int x, int y, int z) { return x + y * sx + z * sx * sy; };

    for (auto& n : nodes) n.param1 = 0;
    std::vector<int> queue;
    queue.reserve(nodes.size() / 8);

    auto spread = [&](bank k) {
        for (size_t qi = 0; qi < queue.size(); ++qi) {
            int i = queue[qi];
            int v = read(nodes[size_t(i)], k);
            if (v <= 1) continue;
            int x = i % sx, y = (i / sx) % sy, z = i / (sx * sy);
            const int coord[3] = {x, y, z};
            const int size[3] = {sx, sy, sz};
            for (int axis = 0; axis < 3; ++axis) {
                for (int dir : {-1, 1}) {
                    int c = coord[axis] + dir;
                    if (c < 0 || c >= size[axis]) continue;
                    int j = i + dir * stride[axis];
                    node& m = nodes[size_t(j)];
                    const auto& props = content_[m.id];
                    if (!props.light_propagates) continue;
                    int next = k == bank::sun && v == full_sun && axis == 1 && dir == -1 && props.sunlight_propagates
                                   ? full_sun
                                   : v - 1;
                    if (next > read(m, k)) {
                        m.param1 = with(m, k, next);
                        queue.push_back(j);
                    }
                }
            }
        }
        queue.clear();
    };

    for (int i = 0; i < int(nodes.size()); ++i) {
        int src = content_[nodes[size_t(i)].id].light_source;
        if (src > 0) {
            nodes[size_t(i)].param1 = pack_light(0, src);
            queue.push_back(i);
        }
    }
    spread(bank::lamp);

    if (!sky_above) return;
    // Each column lit from the top down to its first node that stops the sun, a whole row of
    // columns at a time, as the nodes lie.
    std::vector<char> lit(static_cast<size_t>(sx), char(1));
    for (int z = 0; z < sz; ++z) {
        std::fill(lit.begin(), lit.end(), char(1));
        int columns_lit = sx;
        for (int y = sy - 1; y >= 0 && columns_lit > 0; --y) {
            node* row = &nodes[size_t(index(0, y, z))];
            for (int x = 0; x < sx; ++x) {
                if (!lit[size_t(x)]) continue;
                node& n = row[x];
                if (!content_[n.id].sunlight_propagates) {
                    lit[size_t(x)] = 0;
                    --columns_lit;
                    continue;
                }
                n.param1 = pack_light(full_sun, lamp_of(n));
            }
        }
    }
    // Only the edges of the sunlit region spread further.
    // Walked by coordinates rather than decoding each index, since most of a surface
    // chunk's air is in full sun.
    for (int z = 0, i = 0; z < sz; ++z)
        for (int y = 0; y < sy; ++y)
            for (int x = 0; x < sx; ++x, ++i) {
                if (sun_of(nodes[size_t(i)]) != full_sun) continue;
                bool edge = (x > 0 && sun_of(nodes[size_t(i - 1)]) < full_sun) ||
                            (x < sx - 1 && sun_of(nodes[size_t(i + 1)]) < full_sun) ||
                            (z > 0 && sun_of(nodes[size_t(i - sx * sy)]) < full_sun) ||
                            (z < sz - 1 && sun_of(nodes[size_t(i + sx * sy)]) < full_sun) ||
                            (y > 0 && sun_of(nodes[size_t(i - sx)]) < full_sun);
                if (edge) queue.push_back(i);
            }
    spread(bank::sun);
}

}  // namespace wh::engine
