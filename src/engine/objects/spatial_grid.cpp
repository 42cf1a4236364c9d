#include "engine/objects/spatial_grid.h"

#include <algorithm>
#include <cmath>

namespace wh::engine {

namespace {
constexpr std::int64_t coord_bias = 1 << 20;  // cell coordinates packed in 21 bits each
constexpr int coord_limit = (1 << 20) - 1;

void unpack(std::int64_t k, int& x, int& y, int& z) {
    x = int((k >> 42) & 0x1FFFFF) - int(coord_bias);
    y = int((k >> 21) & 0x1FFFFF) - int(coord_bias);
    z = int(k & 0x1FFFFF) - int(coord_bias);
}
}  // namespace

std::int64_t spatial_grid::key(int cx, int cy, int cz) {
    return ((std::int64_t(cx) + coord_bias) << 42) | ((std::int64_t(cy) + coord_bias) << 21) |
           (std::int64_t(cz) + coord_bias);
}

int spatial_grid::cell_coord(double v) {
    double c = std::floor(v / cell_size);
    if (!(c == c)) return 0;
    return int(std::clamp(c, -double(coord_limit), double(coord_limit)));
}

void spatial_grid::add_type(cell& c, std::uint16_t type, int n) {
    for (auto it = c.type_counts.begin(); it != c.type_counts.end(); ++it) {
        if (it->first != type) continue;
        it->second += n;
        if (it->second <= 0) c.type_counts.erase(it);
        return;
    }
    if (n > 0) c.type_counts.emplace_back(type, n);
}

void spatial_grid::insert(std::uint32_t slot, std::uint16_t type, vec3 pos, place& where) {
    where.cell = key(cell_coord(pos.x), cell_coord(pos.y), cell_coord(pos.z));
    cell& c = cells_[where.cell];
    where.index = std::uint32_t(c.members.size());
    c.members.push_back(slot);
    add_type(c, type, 1);
}

void spatial_grid::erase(std::uint32_t slot, std::uint16_t type, place& where) {
    if (where.index == no_slot) return;
    auto it = cells_.find(where.cell);
    if (it == cells_.end()) return;
    cell& c = it->second;
    std::uint32_t last = c.members.back();
    c.members[where.index] = last;
    if (last != slot) place_of(last).index = where.index;
    c.members.pop_back();
    add_type(c, type, -1);
    if (c.members.empty()) cells_.erase(it);
    where.index = no_slot;
}

void spatial_grid::update(std::uint32_t slot, std::uint16_t type, vec3 pos, place& where) {
    std::int64_t k = key(cell_coord(pos.x), cell_coord(pos.y), cell_coord(pos.z));
    if (k == where.cell && where.index != no_slot) return;
    erase(slot, type, where);
    insert(slot, type, pos, where);
}

template <class F>
void spatial_grid::visit_cells(vec3 center, double radius, F&& f) const {
    int x0 = cell_coord(center.x - radius), x1 = cell_coord(center.x + radius);
    int y0 = cell_coord(center.y - radius), y1 = cell_coord(center.y + radius);
    int z0 = cell_coord(center.z - radius), z1 = cell_coord(center.z + radius);
    double span = double(x1 - x0 + 1) * double(y1 - y0 + 1) * double(z1 - z0 + 1);
    // A wide query over a sparse world walks the occupied cells instead of the empty ones.
    if (span > double(cells_.size())) {
        for (const auto& [k, c] : cells_) {
            int x, y, z;
            unpack(k, x, y, z);
            if (x >= x0 && x <= x1 && y >= y0 && y <= y1 && z >= z0 && z <= z1) f(x, y, z, c);
        }
        return;
    }
    for (int z = z0; z <= z1; ++z)
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                auto it = cells_.find(key(x, y, z));
                if (it != cells_.end()) f(x, y, z, it->second);
            }
}

void spatial_grid::for_each_near(vec3 center, double radius, const std::function<void(std::uint32_t)>& f) const {
    visit_cells(center, radius, [&](int, int, int, const cell& c) {
        for (std::uint32_t s : c.members) f(s);
    });
}

int spatial_grid::count_near(vec3 center, double radius, std::uint16_t type,
                             const std::function<bool(std::uint32_t)>& check) const {
    int n = 0;
    double r2 = radius * radius;
    visit_cells(center, radius, [&](int x, int y, int z, const cell& c) {
        // The corner of the cell farthest from the centre decides whether all of it is inside.
        auto far = [](double lo, double v) { return std::max(std::abs(lo - v), std::abs(lo + cell_size - v)); };
        double dx = far(x * cell_size, center.x), dy = far(y * cell_size, center.y), dz = far(z * cell_size, center.z);
        if (dx * dx + dy * dy + dz * dz <= r2) {
            for (const auto& [t, count] : c.type_counts)
                if (t == type || (type == any_entity && t != player_type)) n += count;
            return;
        }
        for (std::uint32_t s : c.members)
            if (check(s)) ++n;
    });
    return n;
}

}  // namespace wh::engine
