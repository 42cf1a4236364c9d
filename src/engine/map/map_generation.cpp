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

bool world_map::generate_block(node_pos bp, bool only_if_ready) {
    if (!terrain_) {
        map_block& b = create_block(bp);
        std::vector<node> nodes(block_volume, node{.id = content_air});
        light_voxels(b.origin(), b.origin() + node_pos{15, 15, 15}, nodes, block_origin(bp).y + 15 >= 0);
        std::copy(nodes.begin(), nodes.end(), b.nodes.overwrite());
        apply_pending_overhang(bp);
        return true;
    }
    node_pos chunk_min = terrain_->chunk_origin(block_origin(bp));
    const bool started = chunk_jobs_.has(chunk_min);
    if (!started) start_chunk_job(chunk_min);
    if (only_if_ready && (!started || !chunk_jobs_.ready(chunk_min))) return false;
    generated_chunk chunk = chunk_jobs_.take(chunk_min);
    if (!chunk.buffer) return true;
    write_chunk(chunk);
    // The callbacks see the chunk in the map; what they change in the buffer goes in after.
    const chunk_buffer& buffer = *chunk.buffer;
    if (terrain_->run_generated_callbacks(*chunk.buffer)) write_callback_changes(buffer);
    if (buffer.liquids_requested()) queue_chunk_liquids(buffer);
    chunk_jobs_.give_back(std::move(chunk.buffer));
    freed_since_trim_ += chunk.blocks.size();
    return true;
}

// Generation, and cutting the chunk into its blocks, are pure: a worker thread runs them,
// with blocks that unloaded to be made new again.
world_map::generated_chunk world_map::make_chunk(const terrain_gen& terrain, node_pos chunk_min,
                                                 std::vector<std::unique_ptr<map_block>> spares,
                                                 terrain_gen::workspace& keep) {
    generated_chunk out{.buffer = terrain.generate_chunk(chunk_min, keep)};
    if (!out.buffer) return out;
    const voxel_area& area = out.buffer->area();
    const node_pos bmin = block_of(out.buffer->chunk_min()), bmax = block_of(out.buffer->chunk_max());
    for (int z = bmin.z; z <= bmax.z; ++z)
        for (int y = bmin.y; y <= bmax.y; ++y)
            for (int x = bmin.x; x <= bmax.x; ++x) {
                std::unique_ptr<map_block> b;
                if (spares.empty()) {
                    // Every member has its own initialiser: nothing needs zeroing first.
                    b.reset(new map_block);
                    b->pos = {x, y, z};
                } else {
                    b = std::move(spares.back());
                    spares.pop_back();
                    b->reuse_for({x, y, z});
                }
                const node_pos o = b->origin();
                node* const cells = b->nodes.overwrite();
                for (int cz = 0; cz < block_size; ++cz)
                    for (int cy = 0; cy < block_size; ++cy) {
                        const node* row = &area.nodes[size_t(area.index({o.x, o.y + cy, o.z + cz}))];
                        node* into = cells + cy * block_size + cz * block_size * block_size;
                        std::copy(row, row + block_size, into);
                        // Generation leaves no cell unset; should one be, it is air.
                        for (int cx = 0; cx < block_size; ++cx)
                            if (row[cx].id == content_ignore) into[cx] = node{};
                    }
                out.blocks.push_back(std::move(b));
            }
    return out;
}

std::vector<std::unique_ptr<map_block>> world_map::take_spare_blocks() {
    constexpr size_t blocks_a_chunk = size_t(terrain_gen::chunk_size / block_size) *
                                      size_t(terrain_gen::chunk_size / block_size) *
                                      size_t(terrain_gen::chunk_size / block_size);
    std::vector<std::unique_ptr<map_block>> out;
    while (!spare_blocks_.empty() && out.size() < blocks_a_chunk) {
        out.push_back(std::move(spare_blocks_.back()));
        spare_blocks_.pop_back();
    }
    return out;
}

// A callback asked for the chunk's liquids to start: its flowing nodes, and every open node
// that a liquid beside or above it can run into. A source itself never changes, so a sea
// with nothing open beside it asks for nothing.
void world_map::queue_chunk_liquids(const chunk_buffer& chunk) {
    const voxel_area& a = chunk.area();
    const node_pos lo = chunk.chunk_min(), hi = chunk.chunk_max();
    const node_pos sides[] = {{1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, -1}, {0, -1, 0}};
    for (int z = lo.z; z <= hi.z; ++z)
        for (int y = lo.y; y <= hi.y; ++y)
            for (int x = lo.x; x <= hi.x; ++x) {
                node_pos p{x, y, z};
                const liquid_kind kind = content_[a.nodes[size_t(a.index(p))].id].liquid;
                if (kind == liquid_kind::none) continue;
                if (kind == liquid_kind::flowing) queue_liquid(p);
                for (node_pos d : sides) {
                    const node next = a.nodes[size_t(a.index(p + d))];
                    const auto& c = content_[next.id];
                    if (c.liquid == liquid_kind::none && (next.id == content_air || c.floodable)) queue_liquid(p + d);
                }
            }
}

void world_map::start_chunk_jobs() {
    if (!terrain_ || chunk_jobs_.size() >= chunk_workers_count) return;
    // Looks a little way ahead in the requests for chunks still to generate.
    constexpr long long look_ahead_blocks = 1024;
    long long looked = 0;
    for (const emerge_request& r : emerges_) {
        const long long sx = r.max.x - r.min.x + 1, sy = r.max.y - r.min.y + 1, sz = r.max.z - r.min.z + 1;
        for (long long i = r.cursor; i < sx * sy * sz; ++i) {
            if (++looked > look_ahead_blocks || chunk_jobs_.size() >= chunk_workers_count) return;
            node_pos bp{r.min.x + int(i % sx), r.min.y + int((i / sx) % sy), r.min.z + int(i / (sx * sy))};
            if (find_block(bp) || damaged_.contains(bp)) continue;
            if (state_of_block(block_origin(bp)) != block_state::ungenerated) continue;
            node_pos chunk_min = terrain_->chunk_origin(block_origin(bp));
            if (chunk_jobs_.has(chunk_min)) continue;
            start_chunk_job(chunk_min);
        }
    }
}

void world_map::start_chunk_job(node_pos chunk_min) {
    const terrain_gen* t = terrain_;
    // A job is copyable; the blocks it is made from go with it once.
    auto spares = std::make_shared<std::vector<std::unique_ptr<map_block>>>(take_spare_blocks());
    chunk_jobs_.start(chunk_min, [t, chunk_min, spares](terrain_gen::workspace& keep) {
        return make_chunk(*t, chunk_min, std::move(*spares), keep);
    });
}

void world_map::finish_chunk_jobs() { chunk_jobs_.finish(); }

void world_map::write_chunk(generated_chunk& made) {
    const chunk_buffer& chunk = *made.buffer;
    const voxel_area& area = chunk.area();
    const node_pos cmin = chunk.chunk_min(), cmax = chunk.chunk_max();
    const node_pos bmin = block_of(cmin), bmax = block_of(cmax);
    // The blocks this chunk makes come in as the worker made them; blocks that were there
    // already keep what they hold. A chunk's faces lie on block faces, so its blocks are all
    // inside it.
    std::vector<node_pos> fresh;
    size_t k = 0;
    for (int z = bmin.z; z <= bmax.z; ++z)
        for (int y = bmin.y; y <= bmax.y; ++y)
            for (int x = bmin.x; x <= bmax.x; ++x) {
                node_pos bp{x, y, z};
                std::unique_ptr<map_block>& b = made.blocks[k++];
                if (find_block(bp) || damaged_.contains(bp) ||
                    state_of_block(block_origin(bp)) != block_state::ungenerated) {
                    if (spare_blocks_.size() < max_spare_blocks) spare_blocks_.push_back(std::move(b));
                    continue;
                }
                install_block(std::move(b));
                fresh.push_back(bp);
            }
    // What generation wrote into the shell goes to the neighbours, in the buffer's order.
    const int sx = area.max.x - area.min.x + 1, sy = area.max.y - area.min.y + 1;
    chunk.for_each_overhang([&](size_t i) {
        if (area.nodes[i].id == content_ignore) return;
        const int row = int(i / size_t(sx));
        write_overhang({area.min.x + int(i % size_t(sx)), area.min.y + row % sy, area.min.z + row / sy}, area.nodes[i]);
    });
    std::sort(fresh.begin(), fresh.end());
    for (node_pos bp : fresh) apply_pending_overhang(bp);
    if (!fresh.empty()) relight_chunk_faces(cmin, cmax);
}

// What the callbacks changed goes in through the map's own writes, in the buffer's order.
void world_map::write_callback_changes(const chunk_buffer& chunk) {
    const voxel_area& area = chunk.area();
    // A callback that relit its chunk hands over the light with the nodes; what passes its
    // faces is then exchanged with the neighbours, as for a chunk just taken in.
    const bool relit = chunk.relit();
    const int sx = area.max.x - area.min.x + 1, sy = area.max.y - area.min.y + 1;
    chunk.for_each_changed_row([&](size_t first, const node* before) {
        const node* now = &area.nodes[first];
        if (std::equal(now, now + sx, before)) return;
        const int row = int(first / size_t(sx));
        const int y = area.min.y + row % sy, z = area.min.z + row / sy;
        for (int x = 0; x < sx; ++x) {
            const node n = now[x];
            if (n.id == content_ignore || before[x] == n) continue;
            const node_pos p{area.min.x + x, y, z};
            if (chunk.in_chunk(p)) {
                if (map_block* b = find_block(block_of(p))) put_node(*b, p, n, false, relit);
            } else {
                write_overhang(p, n);
            }
        }
    });
    if (relit) relight_chunk_faces(chunk.chunk_min(), chunk.chunk_max());
}

// Light across the faces of a chunk just taken in: the worker lit the chunk alone, so light
// runs on from each side of a face into the other where that side is brighter. Faces whose
// far side is not loaded have nothing to exchange.
void world_map::relight_chunk_faces(node_pos cmin, node_pos cmax) {
    std::vector<node_pos> lamp_fill, sun_fill;
    // Light that passes from cell a to its neighbour b, `down` when b lies under a.
    auto pass = [&](node_pos bp, node& a, node& b, bool down) {
        const auto& into = content_[b.id];
        if (!into.light_propagates) return;
        const int lamp = lamp_of(a) - 1;
        if (lamp > lamp_of(b)) {
            b.param1 = pack_light(sun_of(b), lamp);
            lamp_fill.push_back(bp);
        }
        const int sun = down && sun_of(a) == 15 && into.sunlight_propagates ? 15 : sun_of(a) - 1;
        if (sun > sun_of(b)) {
            b.param1 = pack_light(sun, lamp_of(b));
            sun_fill.push_back(bp);
        }
    };
    const node_pos bmin = block_of(cmin), bmax = block_of(cmax);
    for (int axis = 0; axis < 3; ++axis)
        for (int side : {-1, 1}) {
            node_pos step{};
            (axis == 0 ? step.x : axis == 1 ? step.y : step.z) = side;
            const int face_block = side < 0 ? (axis == 0   ? bmin.x
                                               : axis == 1 ? bmin.y
                                                           : bmin.z)
                                            : (axis == 0   ? bmax.x
                                               : axis == 1 ? bmax.y
                                                           : bmax.z);
            // The blocks of the chunk along this face, and the loaded ones across it.
            for (int u = (axis == 0 ? bmin.y : bmin.x); u <= (axis == 0 ? bmax.y : bmax.x); ++u)
                for (int v = (axis == 2 ? bmin.y : bmin.z); v <= (axis == 2 ? bmax.y : bmax.z); ++v) {
                    node_pos inside_bp = axis == 0   ? node_pos{face_block, u, v}
                                         : axis == 1 ? node_pos{u, face_block, v}
                                                     : node_pos{u, v, face_block};
                    map_block* in = find_block(inside_bp);
                    map_block* out = find_block(inside_bp + step);
                    if (!in || !out) continue;
                    for (int i = 0; i < block_size; ++i)
                        for (int j = 0; j < block_size; ++j) {
                            // The cell on the face, and its neighbour across it.
                            const int edge = side < 0 ? 0 : block_size - 1;
                            node_pos c = axis == 0   ? node_pos{edge, i, j}
                                         : axis == 1 ? node_pos{i, edge, j}
                                                     : node_pos{i, j, edge};
                            node_pos across = c;
                            (axis == 0 ? across.x : axis == 1 ? across.y : across.z) = block_size - 1 - edge;
                            const node_pos at = in->origin() + c, beyond = out->origin() + across;
                            node& a = in->nodes.edit(size_t(cell_index(at)));
                            node& b = out->nodes.edit(size_t(cell_index(beyond)));
                            const std::uint8_t a_was = a.param1, b_was = b.param1;
                            pass(beyond, a, b, axis == 1 && side < 0);
                            pass(at, b, a, axis == 1 && side > 0);
                            if (a.param1 != a_was) mark_relit(*in);
                            if (b.param1 != b_was) mark_relit(*out);
                        }
                }
        }
    spread_light(false, std::move(lamp_fill));
    spread_light(true, std::move(sun_fill));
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
    put_node(*b, p, n, false);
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
