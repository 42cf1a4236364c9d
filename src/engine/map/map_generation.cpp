// Blocks that have never existed come from the terrain generator, a chunk (5³ blocks) at
// a time. What a chunk's generation wrote into its shell (trees, dungeon walls) goes into
// the neighbours, over air only: at once into generated ones, and into ungenerated ones
// once they generate.
#include <algorithm>
#include <sstream>

#include "engine/map/world_map.h"
#include "engine/storage/world_db.h"
#include "engine/terrain/terrain_gen.h"

namespace wh::engine {

void world_map::generate_block(node_pos bp) {
    if (!terrain_) {
        map_block& b = create_block(bp);
        for (auto& n : b.nodes) n = node{.id = content_air};
        std::vector<node> nodes(b.nodes.begin(), b.nodes.end());
        light_voxels(b.origin(), b.origin() + node_pos{15, 15, 15}, nodes, block_origin(bp).y + 15 >= 0);
        std::copy(nodes.begin(), nodes.end(), b.nodes.begin());
        apply_pending_overhang(bp);
        return;
    }
    node_pos chunk_min = terrain_->chunk_origin(block_origin(bp));
    std::unique_ptr<chunk_buffer> chunk;
    if (auto it = chunk_jobs_.find(chunk_min); it != chunk_jobs_.end()) {
        chunk = it->second.get();
        chunk_jobs_.erase(it);
    } else {
        chunk = terrain_->generate_chunk(chunk_min);
    }
    if (!chunk) return;
    write_chunk(*chunk, nullptr);
    // The callbacks see the chunk in the map; what they change in the buffer goes in after.
    std::vector<node> before = chunk->data();
    terrain_->run_generated_callbacks(*chunk);
    write_chunk(*chunk, &before);
    if (chunk->liquids_requested()) queue_chunk_liquids(*chunk);
}

// A callback asked for the chunk's liquids to start: every liquid node beside an open one.
void world_map::queue_chunk_liquids(const chunk_buffer& chunk) {
    const voxel_area& a = chunk.area();
    const node_pos lo = chunk.chunk_min(), hi = chunk.chunk_max();
    const node_pos sides[] = {{1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, -1}, {0, -1, 0}};
    for (int z = lo.z; z <= hi.z; ++z)
        for (int y = lo.y; y <= hi.y; ++y)
            for (int x = lo.x; x <= hi.x; ++x) {
                node_pos p{x, y, z};
                if (content_[a.nodes[size_t(a.index(p))].id].liquid == liquid_kind::none) continue;
                for (node_pos d : sides) {
                    const auto& next = content_[a.nodes[size_t(a.index(p + d))].id];
                    if (next.liquid == liquid_kind::none && (next.floodable || !next.walkable)) {
                        queue_liquid(p);
                        break;
                    }
                }
            }
}

void world_map::start_chunk_jobs() {
    if (!terrain_ || chunk_jobs_.size() >= chunk_workers) return;
    // Looks a little way ahead in the requests for chunks still to generate.
    constexpr long long look_ahead_blocks = 1024;
    long long looked = 0;
    for (const emerge_request& r : emerges_) {
        const long long sx = r.max.x - r.min.x + 1, sy = r.max.y - r.min.y + 1, sz = r.max.z - r.min.z + 1;
        for (long long i = r.cursor; i < sx * sy * sz; ++i) {
            if (++looked > look_ahead_blocks || chunk_jobs_.size() >= chunk_workers) return;
            node_pos bp{r.min.x + int(i % sx), r.min.y + int((i / sx) % sy), r.min.z + int(i / (sx * sy))};
            if (find_block(bp) || damaged_.contains(bp)) continue;
            if (state_of_block(block_origin(bp)) != block_state::ungenerated) continue;
            node_pos chunk_min = terrain_->chunk_origin(block_origin(bp));
            if (chunk_jobs_.contains(chunk_min)) continue;
            const terrain_gen* t = terrain_;
            chunk_jobs_.emplace(
                chunk_min, std::async(std::launch::async, [t, chunk_min] { return t->generate_chunk(chunk_min); }));
        }
    }
}

void world_map::finish_chunk_jobs() {
    for (auto& [chunk_min, job] : chunk_jobs_) job.wait();
}

void world_map::write_chunk(chunk_buffer& chunk, const std::vector<node>* only_changed_from) {
    const voxel_area& area = chunk.area();
    const node_pos cmin = chunk.chunk_min(), cmax = chunk.chunk_max();
    const node_pos bmin = block_of(cmin), bmax = block_of(cmax);
    std::vector<node_pos> fresh;
    if (!only_changed_from) {
        for (int z = bmin.z; z <= bmax.z; ++z)
            for (int y = bmin.y; y <= bmax.y; ++y)
                for (int x = bmin.x; x <= bmax.x; ++x) {
                    node_pos bp{x, y, z};
                    if (find_block(bp) || damaged_.contains(bp) ||
                        state_of_block(block_origin(bp)) != block_state::ungenerated)
                        continue;
                    create_block(bp);
                    fresh.push_back(bp);
                }
        std::sort(fresh.begin(), fresh.end());  // pushed z-first, searched in node_pos order
    }
    for (int z = area.min.z; z <= area.max.z; ++z)
        for (int y = area.min.y; y <= area.max.y; ++y)
            for (int x = area.min.x; x <= area.max.x; ++x) {
                node_pos p{x, y, z};
                size_t i = size_t(area.index(p));
                node n = area.nodes[i];
                if (n.id == content_ignore) continue;
                if (only_changed_from && (*only_changed_from)[i] == n) continue;
                if (chunk.in_chunk(p)) {
                    map_block* b = find_block(block_of(p));
                    if (!b) continue;
                    // The first pass writes only the blocks this chunk made.
                    if (!only_changed_from && !std::binary_search(fresh.begin(), fresh.end(), b->pos)) continue;
                    if (only_changed_from) {
                        put_node(*b, p, n);
                        continue;
                    }
                    b->nodes[size_t(cell_index(p))] = n;
                } else if (only_changed_from || chunk.is_overhang(p)) {
                    write_overhang(p, n);
                }
            }
    for (node_pos bp : fresh) apply_pending_overhang(bp);
    if (!fresh.empty()) {
        // Light runs on across the chunk's faces into what was there before.
        std::vector<node_pos> seeds;
        for (int z = cmin.z - 1; z <= cmax.z + 1; ++z)
            for (int y = cmin.y - 1; y <= cmax.y + 1; ++y)
                for (int x = cmin.x - 1; x <= cmax.x + 1; ++x) {
                    bool face = x <= cmin.x || x >= cmax.x || y <= cmin.y || y >= cmax.y || z <= cmin.z || z >= cmax.z;
                    if (!face) {
                        x = cmax.x - 1;  // skip the inside of this row
                        continue;
                    }
                    if (block_at({x, y, z})) seeds.push_back({x, y, z});
                }
        relight({}, {}, std::move(seeds));
    }
}

void world_map::write_overhang(node_pos p, node n) {
    node_pos bp = block_of(p);
    if (damaged_.contains(bp)) return;
    if (state_of_block(p) == block_state::ungenerated) {
        pending_overhang_[bp].emplace_back(p, n);
        overhang_changed_ = true;
        return;
    }
    map_block* b = block_for(bp);
    if (!b) return;
    if (b->nodes[size_t(cell_index(p))].id != content_air) return;
    put_node(*b, p, n);
}

void world_map::apply_pending_overhang(node_pos bp) {
    auto it = pending_overhang_.find(bp);
    if (it == pending_overhang_.end()) return;
    auto cells = std::move(it->second);
    pending_overhang_.erase(it);
    overhang_changed_ = true;
    map_block* b = find_block(bp);
    if (!b) return;
    for (auto [p, n] : cells) {
        if (b->nodes[size_t(cell_index(p))].id == content_air) put_node(*b, p, n);
    }
}

// What waits for ungenerated blocks is kept in the world as text, a cell a line:
// "x y z name param2", so that it survives until those blocks generate.
std::string world_map::encode_pending_overhang() const {
    std::ostringstream out;
    for (const auto& [bp, cells] : pending_overhang_)
        for (auto [p, n] : cells)
            out << p.x << ' ' << p.y << ' ' << p.z << ' ' << items_.name(n.id) << ' ' << int(n.param2) << '\n';
    return out.str();
}

void world_map::load_pending_overhang() {
    auto text = db_.load_value(std::string(overhang_key));
    if (!text) return;
    std::istringstream in(*text);
    node_pos p;
    std::string name;
    int param2 = 0;
    while (in >> p.x >> p.y >> p.z >> name >> param2) {
        if (!p.in_world()) continue;
        content_id id = items_.id(items_.resolve(name));
        if (id == content_unknown || id == content_ignore) continue;
        pending_overhang_[block_of(p)].emplace_back(p, node{.id = id, .param2 = std::uint8_t(param2 & 0xFF)});
    }
}

}  // namespace wh::engine
