/*
 * Holds a block of nodes that terrain passes and callbacks read and write, either a generated
 * chunk with its shell or an area of a map. Node writes meet in put, which sets an overhang bit,
 * and after record_changes the old contents of a row are kept before its first write. Writes
 * through data() bypass put, so the whole buffer is kept instead and mark_changed_shell finds
 * shell changes by comparison. Only a buffer made over a map area writes back through
 * write_to_map.
 */
#include "engine/terrain/chunk_buffer.h"

#include <algorithm>

#include "engine/terrain/terrain_gen.h"

namespace wh::engine {

chunk_buffer::chunk_buffer(const terrain_gen& gen, node_pos chunk_min, std::uint64_t seed) : gen_(&gen) {
    reuse_for(chunk_min, seed);
}

// With chunk_min at 0 on an axis, the chunk ends at 79 and the area runs from -16 to 95, 112 nodes
// a side. Every per-chunk field must be reset here, since the constructor relies on this too.
void chunk_buffer::reuse_for(node_pos chunk_min, std::uint64_t seed) {
    chunk_min_ = chunk_min;
    chunk_max_ = chunk_min + node_pos{chunk_size - 1, chunk_size - 1, chunk_size - 1};
    seed_ = seed;
    map_ = nullptr;
    area_.min = chunk_min_ - node_pos{shell, shell, shell};
    area_.max = chunk_max_ + node_pos{shell, shell, shell};
    constexpr size_t side = chunk_size + 2 * shell;
    area_.nodes.assign(side * side * side, node{.id = content_air});
    overhang_.assign((area_.nodes.size() + 63) / 64, 0);
    original_.clear();
    recording_ = whole_ = false;
    row_copy_.clear();
    kept_rows_.clear();
    whole_before_.clear();
    rooms_.clear();
    liquids_requested_ = false;
    relit_ = false;
}

chunk_buffer::chunk_buffer(const terrain_gen& gen, voxel_area area, node_map* map, std::uint64_t seed)
    : gen_(&gen), area_(std::move(area)), chunk_min_(area_.min), chunk_max_(area_.max), seed_(seed), map_(map) {
    // The chunk bounds equal the area here, so no cell counts as shell and is_overhang is false
    // everywhere.
    original_ = area_.nodes;
    overhang_.assign((area_.nodes.size() + 63) / 64, 0);
}

node chunk_buffer::get(node_pos p) const {
    if (!contains(p)) return node{.id = content_ignore};
    return area_.nodes[size_t(area_.index(p))];
}

void chunk_buffer::set(node_pos p, node n) {
    if (!contains(p)) return;
    relit_ = false;
    put(area_.index(p), n);
}

std::vector<node_pos> chunk_buffer::find_nodes_in_area(node_pos min, node_pos max,
                                                       const std::vector<content_id>& ids) const {
    std::vector<node_pos> found;
    if (ids.empty()) return found;
    // The corners may come in either order: they are sorted for each axis, then clipped to the
    // area. Results run by z, then y, then x.
    const node_pos lo{std::max(std::min(min.x, max.x), area_.min.x), std::max(std::min(min.y, max.y), area_.min.y),
                      std::max(std::min(min.z, max.z), area_.min.z)};
    const node_pos hi{std::min(std::max(min.x, max.x), area_.max.x), std::min(std::max(min.y, max.y), area_.max.y),
                      std::min(std::max(min.z, max.z), area_.max.z)};
    if (lo.x > hi.x || lo.y > hi.y || lo.z > hi.z) return found;
    // One id is compared; more are looked up in a set of bits.
    std::vector<bool> wanted;
    if (ids.size() > 1) {
        // Sized by the largest id asked for, so node ids beyond it need the bounds check below.
        // Left empty for a single id, which selects the plain comparison.
        wanted.assign(size_t(*std::max_element(ids.begin(), ids.end())) + 1, false);
        for (content_id id : ids) wanted[id] = true;
    }
    const content_id only = ids.front();
    const int sx = hi.x - lo.x + 1;
    for (int z = lo.z; z <= hi.z; ++z)
        for (int y = lo.y; y <= hi.y; ++y) {
            const node* row = &area_.nodes[size_t(area_.index({lo.x, y, z}))];
            if (wanted.empty()) {
                // Most rows hold none: a pass that the compiler can vectorise finds those.
                bool any = false;
                for (int x = 0; x < sx; ++x) any |= row[x].id == only;
                if (!any) continue;
                for (int x = 0; x < sx; ++x)
                    if (row[x].id == only) found.push_back({lo.x + x, y, z});
            } else {
                for (int x = 0; x < sx; ++x)
                    if (row[x].id < wanted.size() && wanted[row[x].id]) found.push_back({lo.x + x, y, z});
            }
        }
    return found;
}

void chunk_buffer::generate_ores() {
    relit_ = false;
    gen_->place_ores(*this);
}
void chunk_buffer::generate_decorations() {
    relit_ = false;
    gen_->place_decorations(*this);
}

void chunk_buffer::set_light(node_pos min, node_pos max, int light) {
    auto l = std::uint8_t(light & 0x0F);
    // The level goes into both halves of param1: 13 becomes 0xDD. Only the low four bits count, so
    // 16 gives 0.
    auto both = std::uint8_t(l | (l << 4));
    const int sy = area_.max.y - area_.min.y + 1;
    for (int z = std::max(min.z, area_.min.z); z <= std::min(max.z, area_.max.z); ++z)
        for (int y = std::max(min.y, area_.min.y); y <= std::min(max.y, area_.max.y); ++y) {
            // The row is kept before its first write, and only if the clipped x range holds a
            // node.
            if (recording_ && std::max(min.x, area_.min.x) <= std::min(max.x, area_.max.x))
                note_row((z - area_.min.z) * sy + (y - area_.min.y));
            for (int x = std::max(min.x, area_.min.x); x <= std::min(max.x, area_.max.x); ++x)
                area_.nodes[size_t(area_.index({x, y, z}))].param1 = both;
        }
}

void chunk_buffer::calc_lighting() {
    // Light may change anywhere in the chunk.
    keep_whole();
    gen_->light(*this, chunk_min_, chunk_max_);
    // Stays false when nothing is being recorded; a later set, data() or generate call clears it
    // again.
    relit_ = recording_;
}

void chunk_buffer::write_to_map() {
    // A generated chunk goes into the map once its callbacks are done.
    if (!map_) return;
    for (int z = area_.min.z; z <= area_.max.z; ++z)
        for (int y = area_.min.y; y <= area_.max.y; ++y)
            for (int x = area_.min.x; x <= area_.max.x; ++x) {
                size_t i = size_t(area_.index({x, y, z}));
                const node& n = area_.nodes[i];
                const node& o = original_[i];
                // param1 is not compared, so a node whose light alone differs is not written.
                if (n.id == o.id && n.param2 == o.param2) continue;
                if (n.id == content_ignore) continue;
                map_->swap_node({x, y, z}, n);
                // A second call then writes only what changed since this one.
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
    // Writes inside the chunk set bits too, hence the in_chunk test above. Cell 130 is bit 2 of
    // word 2.
    const auto i = size_t(area_.index(p));
    return (overhang_[i / 64] >> (i % 64)) & 1;
}

void chunk_buffer::record_changes() {
    recording_ = true;
    relit_ = false;
    whole_ = false;
    const int rows = (area_.max.y - area_.min.y + 1) * (area_.max.z - area_.min.z + 1);
    row_copy_.assign(size_t(rows), -1);
    kept_rows_.clear();
    whole_before_.clear();
}

void chunk_buffer::keep_row(int row) {
    const auto sx = size_t(row_length());
    // The place is counted in rows and must be taken before the append: with 224 nodes kept and
    // rows of 112, it is 2.
    row_copy_[size_t(row)] = int(kept_rows_.size() / sx);
    const auto first = area_.nodes.begin() + std::ptrdiff_t(size_t(row) * sx);
    kept_rows_.insert(kept_rows_.end(), first, first + std::ptrdiff_t(sx));
}

void chunk_buffer::keep_whole() {
    if (!recording_ || whole_) return;
    whole_before_ = area_.nodes;
    // Rows written before this were kept as they were then.
    const auto sx = std::ptrdiff_t(row_length());
    // The copy above already contains earlier recorded writes, so those rows are put back from
    // kept_rows_.
    for (size_t row = 0; row < row_copy_.size(); ++row)
        if (row_copy_[row] >= 0)
            std::copy_n(kept_rows_.begin() + row_copy_[row] * sx, sx, whole_before_.begin() + std::ptrdiff_t(row) * sx);
    whole_ = true;
}

void chunk_buffer::mark_changed_shell() {
    const int sx = row_length(), sy = area_.max.y - area_.min.y + 1;
    for_each_changed_row([&](size_t first, const node* before) {
        // Rows run by y within z: with 112 a side, row 115 is y offset 3, z offset 1.
        const int row = int(first / size_t(sx));
        const int y = area_.min.y + row % sy, z = area_.min.z + row / sy;
        const bool row_in_chunk = z >= chunk_min_.z && z <= chunk_max_.z && y >= chunk_min_.y && y <= chunk_max_.y;
        for (int x = 0; x < sx; ++x) {
            // Rows that cross the chunk still have shell cells at both ends, so the test is made
            // for each cell.
            if (row_in_chunk && area_.min.x + x >= chunk_min_.x && area_.min.x + x <= chunk_max_.x) continue;
            const size_t i = first + size_t(x);
            if (!(area_.nodes[i] == before[x])) overhang_[i / 64] |= std::uint64_t(1) << (i % 64);
        }
    });
}

}  // namespace wh::engine
