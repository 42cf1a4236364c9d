// Node timers of active blocks. A timer is taken off before its handler runs: true from
// the handler starts it again with the same timeout, false leaves whatever timer the
// handler itself started.
#include <algorithm>

#include "engine/map/world_map.h"

namespace wh::engine {

const std::vector<map_block*>& world_map::active_blocks_at_hand() {
    if (active_at_hand_version_ != block_set_version_) {
        active_blocks_at_hand_.clear();
        for (node_pos bp : active_list_)
            if (map_block* b = peek_block(bp)) active_blocks_at_hand_.push_back(b);
        active_at_hand_version_ = block_set_version_;
        ++active_at_hand_made_;
    }
    return active_blocks_at_hand_;
}

// The block's time goes back into it.
void world_map::stop_ticking(map_block& b) {
    if (!b.ticking) return;
    b.timestamp = ticked_until_;
    b.ticking = b.ticking_with_timers = false;
}

// From now on the step ticks the blocks at hand: the ones it ticked before keep the time it
// ticked them up to.
void world_map::tick_blocks_at_hand(const std::vector<map_block*>& at_hand) {
    for (node_pos bp : ticking_)
        if (map_block* b = peek_block(bp)) stop_ticking(*b);
    ticking_.clear();
    ticking_with_timers_.clear();
    for (std::size_t n = 0; n < at_hand.size(); ++n) {
        map_block* b = at_hand[n];
        b->ticking = true;
        b->ticking_index = std::uint32_t(n);
        b->ticking_with_timers = !b->timers.empty();
        if (b->ticking_with_timers) ticking_with_timers_.push_back(b);
        ticking_.push_back(b->pos);
    }
    ticking_made_ = active_at_hand_made_;
}

void world_map::step_timers(double dtime) {
    now_ = clock_.game_time();
    struct due {
        node_pos pos;
        double timeout, elapsed;
    };
    if (content_stale_ || !content_.built()) refresh_content();
    std::vector<due> fire;
    const std::vector<map_block*>& at_hand = active_blocks_at_hand();
    if (ticking_made_ != active_at_hand_made_) tick_blocks_at_hand(at_hand);
    // Ticking marks nothing changed: a block saved later holds its elapsed times with its
    // timestamp, and the time since that timestamp is added when it loads again.
    ticked_until_ = now_;
    // The blocks lie wherever they were made: their lines are asked for a few blocks ahead.
    constexpr std::size_t ahead = 8;
    const std::vector<map_block*>& active = ticking_with_timers_;
    for (std::size_t n = 0; n < active.size(); ++n) {
        if (n + ahead < active.size()) __builtin_prefetch(active[n + ahead], 1);
        map_block* b = active[n];
        if (b->timers.empty()) continue;
        b->timers_pending += dtime;
        if (b->timers_pending < b->timers_least_left) continue;
        // Bring every timer up to date and take the due ones in the same pass; those start
        // again, or end, through timer_set, so the least time left counts only the others.
        double least = 1e300;
        for (auto& [i, t] : b->timers) {
            t.elapsed += b->timers_pending;
            if (t.elapsed >= t.timeout)
                fire.push_back({b->origin() + cell_offset(i), t.timeout, t.elapsed});
            else
                least = std::min(least, t.timeout - t.elapsed);
        }
        b->timers_pending = 0;
        b->timers_least_left = least;
    }
    for (const due& d : fire) {
        map_block* b = block_at(d.pos);
        if (!b) continue;
        int i = cell_index(d.pos);
        auto it = b->timers.find(i);
        // An earlier handler may have stopped or restarted this one.
        if (it == b->timers.end() || it->second.elapsed + b->timers_pending < it->second.timeout) continue;
        double elapsed = it->second.elapsed + b->timers_pending;
        b->timers.erase(it);
        const item_def& def = items_.def(b->nodes[size_t(i)].id);
        if (!def.on_timer) continue;
        if (def.on_timer(d.pos, elapsed)) timer_set(d.pos, d.timeout, 0);
    }
}

}  // namespace wh::engine
