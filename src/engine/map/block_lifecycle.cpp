// How blocks come and go: active blocks around players, loads finished in the blocks
// phase, unloading after a spell unused, and what a save takes.

#include <algorithm>
#include <iterator>

#include "engine/map/block_codec.h"
#include "engine/map/world_map.h"

namespace wh::engine {

namespace {
// Unused blocks are looked for this often, not every step.
constexpr double unload_check_seconds = 1.0;
// Active blocks are counted again at least this often, to take in blocks loaded meanwhile.
constexpr double active_recount_seconds = 1.0;
// The memory of this many blocks (some 4 MB) is worth giving back; a chunk made counts as
// its blocks.
constexpr size_t blocks_freed_before_trim = 256;

node_pos block_min(node_pos a, node_pos b) {
    return block_of({std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)});
}
node_pos block_max(node_pos a, node_pos b) {
    return block_of({std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)});
}
bool inside(node_pos b, node_pos min, node_pos max) {
    return b.x >= min.x && b.x <= max.x && b.y >= min.y && b.y <= max.y && b.z >= min.z && b.z <= max.z;
}
}  // namespace

void world_map::update_active_blocks() {
    // Nothing to count again while the players stay in their blocks and no block came or went
    // since the last count found every block loaded: the same blocks stay active, and the
    // count would only mark them used (which nothing reads while they are active; a block
    // that stops being active is marked used as of the last count it was in, below).
    const double counted_before = active_counted_at_;
    active_counted_at_ = now_;
    if (active_counted_whole_ && active_counted_blocks_ == player_blocks_ &&
        active_counted_version_ == block_set_version_) {
        newly_active_.clear();
        return;
    }
    std::vector<node_pos> now;
    {
        for (node_pos c : player_blocks_) {
            for (int z = -active_block_range; z <= active_block_range; ++z)
                for (int y = -active_block_range; y <= active_block_range; ++y)
                    for (int x = -active_block_range; x <= active_block_range; ++x) {
                        node_pos b = c + node_pos{x, y, z};
                        if (block_origin(b).in_world()) now.push_back(b);
                    }
        }
    }
    std::sort(now.begin(), now.end());
    now.erase(std::unique(now.begin(), now.end()), now.end());

    std::unordered_set<node_pos> next(now.begin(), now.end());
    newly_active_.clear();
    std::vector<node_pos> missing;
    for (node_pos b : now) {
        map_block* block = block_for(b);
        if (!block) {
            if (!damaged_.contains(b)) missing.push_back(b);
            continue;
        }
        touch(*block);
        if (!active_.contains(b)) activate_block(*block);
    }
    for (node_pos b : active_) {
        if (next.contains(b)) continue;
        if (map_block* block = find_block(b)) block->last_used = std::max(block->last_used, counted_before);
    }
    active_ = std::move(next);
    active_at_hand_version_ = ~std::uint64_t(0);
    active_list_.clear();
    for (node_pos b : now)
        if (find_block(b)) active_list_.push_back(b);
    active_counted_whole_ = missing.empty() && active_list_.size() == now.size();
    active_counted_blocks_ = player_blocks_;
    active_counted_version_ = block_set_version_;
    if (!missing.empty()) {
        // Ungenerated blocks near players are generated, nearest request first.
        for (node_pos b : missing) {
            bool queued = std::any_of(emerges_.begin(), emerges_.end(),
                                      [&](const emerge_request& r) { return inside(b, r.min, r.max); });
            if (!queued) emerges_.push_back({.min = b, .max = b, .near_player = true});
        }
    }
}

// A block that turns active catches up on the time it was away: its timers get all of it at
// once, and its `timestamp` moves to now.
void world_map::activate_block(map_block& b) {
    double now = clock_.game_time();
    double away = std::max(0.0, now - timers_time(b));
    newly_active_.emplace_back(b.pos, away);
    if (away > 0) b.timers_pending += away;
    b.timestamp = now;
}

void world_map::finish_loads() {
    // Handlers may load more blocks; those finish in the next round.
    for (size_t round = 0; round < 4 && !loaded_queue_.empty(); ++round) {
        auto queue = std::move(loaded_queue_);
        loaded_queue_.clear();
        for (node_pos bp : queue) {
            map_block* b = find_block(bp);
            if (!b) continue;
            double away = std::max(0.0, clock_.game_time() - b->timestamp);
            queue_loaded_liquids(*b);
            if (!b->objects.empty() && block_objects_) {
                auto objects = std::move(b->objects);
                b->objects.clear();
                b->had_objects = true;
                block_objects_->activate_block_objects(bp, std::move(objects), away);
            }
            for (auto& hook : loaded_hooks_) {
                if (map_block* again = find_block(bp)) hook(*again, away);
            }
        }
    }
}

bool world_map::is_kept(node_pos block) const {
    double now = clock_.game_time();
    return std::any_of(kept_.begin(), kept_.end(),
                       [&](const kept_area& k) { return k.until >= now && inside(block, k.min, k.max); });
}

void world_map::keep_loaded(node_pos min, node_pos max, double seconds) {
    node_pos bmin = block_min(min, max), bmax = block_max(min, max);
    std::erase_if(kept_, [&](const kept_area& k) { return k.min == bmin && k.max == bmax; });
    if (seconds > 0) kept_.push_back({.min = bmin, .max = bmax, .until = clock_.game_time() + seconds});
}

void world_map::unload_block(node_pos bp) {
    auto it = blocks_.find(bp);
    if (it == blocks_.end()) return;
    map_block& b = *it->second;
    // Objects still waiting to activate stay with the block; the live ones leave the world.
    std::vector<stored_object> objects = std::move(b.objects);
    if (block_objects_) {
        auto live = block_objects_->store_block_objects(bp, true);
        objects.insert(objects.end(), live.begin(), live.end());
    }
    // A block whose objects came out since it loaded is written again, even if they all left;
    // so is one that an object left since the last save took it, or that save's copy of the
    // block would bring the object back beside itself when the block loads again.
    stop_ticking(b);
    if (!objects.empty() || b.had_objects || (block_objects_ && block_objects_->objects_left(bp))) mark_unsaved(b);
    if (b.dirty) unsaved_[bp] = encode_block(b, items_, objects, unload_compressor_);
    at_hand_.forget(bp);
    spare_blocks_.push_back(std::move(it->second));
    blocks_.erase(it);
    ++block_set_version_;
}

void world_map::store_all_objects() {
    if (!block_objects_) return;
    std::vector<node_pos> loaded;
    for (const auto& [bp, b] : blocks_) loaded.push_back(bp);
    std::sort(loaded.begin(), loaded.end());
    for (node_pos bp : loaded) {
        auto live = block_objects_->store_block_objects(bp, true);
        map_block* b = find_block(bp);
        if (!b) continue;
        if (live.empty() && !block_objects_->objects_left(bp)) continue;
        b->objects.insert(b->objects.end(), std::make_move_iterator(live.begin()), std::make_move_iterator(live.end()));
        mark_unsaved(*b);
    }
}

void world_map::step_blocks(double dtime) {
    now_ = clock_.game_time();

    // The active blocks are counted again when a player changes block, and every second.
    std::vector<node_pos> where;
    if (player_positions_) {
        for (vec3 pos : player_positions_())
            if (pos.finite()) where.push_back(block_of(round_node(pos)));
    }
    active_recount_timer_ += dtime;
    if (where != player_blocks_ || active_recount_timer_ >= active_recount_seconds) {
        player_blocks_ = std::move(where);
        active_recount_timer_ = 0;
        update_active_blocks();
    } else {
        newly_active_.clear();
    }
    run_emerges();
    finish_loads();
    for (size_t n = 0; n < spares_freed_per_step && spare_blocks_.size() > max_spare_blocks; ++n) {
        spare_blocks_.pop_back();
        ++freed_since_trim_;
    }

    unload_check_timer_ += dtime;
    if (unload_check_timer_ < unload_check_seconds) return;
    unload_check_timer_ = 0;
    // Blocks are small allocations, made on the chunk workers and freed here, and each chunk
    // leaves the workers' passes some megabytes of scratch freed in between: what they held
    // stays with the allocator, scattered among blocks still loaded, until it is told to give
    // the free pages back.
    if (freed_since_trim_ >= blocks_freed_before_trim) {
        freed_since_trim_ = 0;
        page_returner_.request();
    }
    double now = clock_.game_time();
    std::erase_if(kept_, [&](const kept_area& k) { return k.until < now; });
    std::vector<node_pos> idle;
    for (const auto& [bp, b] : blocks_) {
        if (!active_.contains(bp) && now - b->last_used > block_unload_seconds && !is_kept(bp)) idle.push_back(bp);
    }
    std::sort(idle.begin(), idle.end());
    for (node_pos bp : idle) unload_block(bp);
}

// The game thread's share of a save: the changed blocks are copied as they stand now, with
// the texts of their objects; encoding and compressing them is left to whoever writes the batch.
map_changes world_map::collect_changes(save_batch& batch) {
    map_changes out;
    const size_t id_count = std::max<size_t>(items_.id_count(), size_t(content_ignore) + 1);
    if (save_names_stale_ || !save_names_ || save_names_->size() != id_count) {
        auto names = std::make_shared<content_names>(id_count);
        for (size_t id = 0; id < id_count; ++id) (*names)[id] = items_.name(content_id(id));
        save_names_ = std::move(names);
        save_names_stale_ = false;
    }
    out.to_encode.names = save_names_;
    if (block_objects_) {
        for (node_pos bp : block_objects_->take_changed_blocks()) mark_block_dirty(bp);
    }
    std::sort(unsaved_blocks_.begin(), unsaved_blocks_.end());
    unsaved_blocks_.erase(std::unique(unsaved_blocks_.begin(), unsaved_blocks_.end()), unsaved_blocks_.end());
    std::erase_if(unsaved_blocks_, [&](node_pos bp) {
        const map_block* b = find_block(bp);
        return !b || !b->dirty;
    });
    const std::vector<node_pos> dirty = unsaved_blocks_;
    std::vector<std::vector<stored_object>> live;
    if (block_objects_) live = block_objects_->snapshot_block_objects(dirty);
    out.to_encode.blocks.reserve(dirty.size());
    for (size_t k = 0; k < dirty.size(); ++k) {
        map_block& b = *blocks_[dirty[k]];
        // Objects still waiting to activate go first, as storing the block would write them.
        std::vector<stored_object> objects;
        if (k < live.size()) objects = std::move(live[k]);
        if (!b.objects.empty()) objects.insert(objects.begin(), b.objects.begin(), b.objects.end());
        if (b.ticking) b.timestamp = ticked_until_;
        out.to_encode.blocks.push_back(snapshot_block(b, std::move(objects)));
        out.stamps.emplace_back(dirty[k], b.change_stamp);
    }
    for (const auto& [bp, bytes] : unsaved_) {
        if (blocks_.contains(bp)) continue;
        out.blocks.emplace_back(bp, bytes);
        batch.blocks[bp] = bytes;
    }
    if (overhang_changed_) {
        set_world_value(std::string(overhang_key), encode_pending_overhang());
        overhang_changed_ = false;
    }
    for (const auto& [k, v] : world_values_changed_) out.world_values.emplace_back(k, v);
    for (const auto& [k, v] : out.world_values) batch.world_values[k] = v;
    return out;
}

// The save may have committed some steps after it was taken: what changed meanwhile stays
// for the next one. A block may even have unloaded and loaded again since; its stamp tells.
void world_map::changes_saved(const map_changes& saved) {
    for (auto [bp, stamp] : saved.stamps) {
        stored_[bp] = true;
        auto it = blocks_.find(bp);
        if (it != blocks_.end() && it->second->change_stamp == stamp) it->second->dirty = false;
    }
    for (const auto& [bp, bytes] : saved.blocks) {
        auto it = unsaved_.find(bp);
        if (it != unsaved_.end() && it->second == bytes) unsaved_.erase(it);
        stored_[bp] = true;
    }
    for (const auto& [k, v] : saved.world_values) {
        auto it = world_values_changed_.find(k);
        if (it != world_values_changed_.end() && it->second == v) world_values_changed_.erase(it);
    }
}

// Emerging: stored blocks load, ungenerated ones generate. Each request finishes within a
// bounded number of steps: a fixed share of work a step, oldest request first.

void world_map::emerge_area(node_pos min, node_pos max, std::function<void()> done) {
    node_pos lo{std::clamp(std::min(min.x, max.x), -world_limit, world_limit),
                std::clamp(std::min(min.y, max.y), -world_limit, world_limit),
                std::clamp(std::min(min.z, max.z), -world_limit, world_limit)};
    node_pos hi{std::clamp(std::max(min.x, max.x), -world_limit, world_limit),
                std::clamp(std::max(min.y, max.y), -world_limit, world_limit),
                std::clamp(std::max(min.z, max.z), -world_limit, world_limit)};
    emerges_.push_back({.min = block_of(lo), .max = block_of(hi), .done = std::move(done)});
}

void world_map::run_emerges() {
    start_chunk_jobs();
    int budget = emerge_blocks_per_step;
    // A step that does not wait takes in one chunk, so that it holds the frame for one at most.
    int chunks = waits_for_chunks_ ? emerge_chunks_per_step : 1;
    while (!emerges_.empty() && budget > 0) {
        emerge_request& r = emerges_.front();
        const long long sx = r.max.x - r.min.x + 1, sy = r.max.y - r.min.y + 1, sz = r.max.z - r.min.z + 1;
        const long long total = sx * sy * sz;
        bool waiting = false;  // for a worker, on a chunk a player nears
        while (r.cursor < total && budget > 0) {
            long long i = r.cursor;
            node_pos bp{r.min.x + int(i % sx), r.min.y + int((i / sx) % sy), r.min.z + int(i / (sx * sy))};
            if (!find_block(bp)) {
                --budget;
                if (!block_for(bp) && !damaged_.contains(bp)) {
                    if (chunks == 0) break;
                    if (!generate_block(bp, r.near_player && !waits_for_chunks_)) {
                        waiting = true;
                        break;
                    }
                    --chunks;
                }
            }
            if (find_block(bp) || damaged_.contains(bp)) ++r.cursor;
        }
        // Chunks are taken in the order they were asked for: what comes after waits too.
        if (waiting || r.cursor < total) break;
        start_chunk_jobs();
        auto done = std::move(r.done);
        emerges_.pop_front();
        if (done) done();
    }
}

}  // namespace wh::engine
