#include "engine/terrain/chunk_buffer.h"

#include <algorithm>

#include "engine/terrain/terrain_gen.h"

namespace wh::engine {

chunk_buffer::chunk_buffer(const terrain_gen& gen, node_pos chunk_min, std::uint64_t seed)
    : gen_(&gen),
      chunk_min_(chunk_min),
      chunk_max_(chunk_min + node_pos{chunk_size - 1, chunk_size - 1, chunk_size - 1}),
      seed_(seed) {
    area_.min = chunk_min_ - node_pos{shell, shell, shell};
    area_.max = chunk_max_ + node_pos{shell, shell, shell};
    constexpr size_t side = chunk_size + 2 * shell;
    area_.nodes.assign(side * side * side, node{.id = content_air});
    overhang_.assign(area_.nodes.size(), false);
}

chunk_buffer::chunk_buffer(const terrain_gen& gen, voxel_area area, node_map* map, std::uint64_t seed)
    : gen_(&gen), area_(std::move(area)), chunk_min_(area_.min), chunk_max_(area_.max), seed_(seed), map_(map) {
    original_ = area_.nodes;
    overhang_.assign(area_.nodes.size(), false);
}

node chunk_buffer::get(node_pos p) const {
    if (!contains(p)) return node{.id = content_ignore};
    return area_.nodes[size_t(area_.index(p))];
}

void chunk_buffer::set(node_pos p, node n) {
    if (!contains(p)) return;
    put(area_.index(p), n);
}

void chunk_buffer::generate_ores() { gen_->place_ores(*this); }
void chunk_buffer::generate_decorations() { gen_->place_decorations(*this); }

void chunk_buffer::set_light(node_pos min, node_pos max, int light) {
    auto l = std::uint8_t(light & 0x0F);
    auto both = std::uint8_t(l | (l << 4));
    for (int z = std::max(min.z, area_.min.z); z <= std::min(max.z, area_.max.z); ++z)
        for (int y = std::max(min.y, area_.min.y); y <= std::min(max.y, area_.max.y); ++y)
            for (int x = std::max(min.x, area_.min.x); x <= std::min(max.x, area_.max.x); ++x)
                area_.nodes[size_t(area_.index({x, y, z}))].param1 = both;
}

void chunk_buffer::calc_lighting() { gen_->light(*this, chunk_min_, chunk_max_); }

void chunk_buffer::write_to_map() {
    // A generated chunk goes into the map once its callbacks are done.
    if (!map_) return;
    for (int z = area_.min.z; z <= area_.max.z; ++z)
        for (int y = area_.min.y; y <= area_.max.y; ++y)
            for (int x = area_.min.x; x <= area_.max.x; ++x) {
                size_t i = size_t(area_.index({x, y, z}));
                const node& n = area_.nodes[i];
                const node& o = original_[i];
                if (n.id == o.id && n.param2 == o.param2) continue;
                if (n.id == content_ignore) continue;
                map_->swap_node({x, y, z}, n);
                original_[i] = n;
            }
}

std::optional<std::string> chunk_buffer::biome_at(node_pos p) const {
    auto b = gen_->biome_at(p);
    if (!b) return std::nullopt;
    return b->biome;
}

bool chunk_buffer::is_overhang(node_pos p) const {
    if (!contains(p) || in_chunk(p)) return false;
    return overhang_[size_t(area_.index(p))];
}

void chunk_buffer::mark_changed_shell(const std::vector<node>& before) {
    if (before.size() != area_.nodes.size()) return;
    const std::ptrdiff_t sx = area_.max.x - area_.min.x + 1;
    for (int z = area_.min.z; z <= area_.max.z; ++z)
        for (int y = area_.min.y; y <= area_.max.y; ++y) {
            const auto row = std::ptrdiff_t(area_.index({area_.min.x, y, z}));
            if (std::equal(area_.nodes.begin() + row, area_.nodes.begin() + row + sx, before.begin() + row)) continue;
            bool row_in_chunk = z >= chunk_min_.z && z <= chunk_max_.z && y >= chunk_min_.y && y <= chunk_max_.y;
            for (int x = area_.min.x; x <= area_.max.x; ++x) {
                if (row_in_chunk && x >= chunk_min_.x && x <= chunk_max_.x) continue;
                size_t i = size_t(area_.index({x, y, z}));
                if (!(area_.nodes[i] == before[i])) overhang_[i] = true;
            }
        }
}

}  // namespace wh::engine
