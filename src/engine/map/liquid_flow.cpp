// Flowing liquids. Each pair of a source and its flowing node spreads on its own: down
// first, then sideways by one level less a node, as far as its range; two sources beside
// a cell on firm ground renew it (when the liquid is renewable); viscosity slows it.
// Floodable nodes ask their on_flood whether they stay.
#include <algorithm>

#include "engine/map/world_map.h"

namespace wh::engine {

namespace {
constexpr double liquid_tick_seconds = 1.0;
// A tick handles at most this many cells; the rest wait for the next.
constexpr size_t max_liquid_cells_per_tick = 20000;
constexpr int max_level = 7;
constexpr std::uint8_t falling_bit = 0x08;
constexpr node_pos sideways[4] = {{1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, -1}};
constexpr node_pos around[6] = {{0, 1, 0}, {0, -1, 0}, {1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, -1}};
}  // namespace

void world_map::queue_liquid(node_pos p, int delay_ticks) {
    if (!liquid_queued_.insert(p).second) return;
    ++liquid_cells_queued_;
    liquid_queue_.push_back({p, liquid_tick_ + 1 + std::uint64_t(delay_ticks)});
}

void world_map::queue_liquid_around(node_pos p) {
    queue_liquid(p);
    for (node_pos d : around) queue_liquid(p + d);
}

// The cells still to flow are known only while the game runs: a block that loads takes up
// its liquids where they stood. Its flowing nodes are looked at again (what fed them may be
// gone), and so are the open cells a liquid of its own could flow into. At each face where a
// loaded block lies, the cells on both sides are looked at when either holds liquid, since
// each waited for the other to load. A source never changes by itself, so it is never queued.
void world_map::queue_loaded_liquids(const map_block& b) {
    const node_pos origin = b.origin();
    auto liquid_at = [&](node n) { return content_[n.id].liquid; };
    auto open = [&](node n) {
        const auto& c = content_[n.id];
        return c.liquid == liquid_kind::none && (n.id == content_air || c.floodable);
    };
    constexpr node_pos flows_to[5] = {{0, -1, 0}, {1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, -1}};
    for (int i = 0; i < block_volume; ++i) {
        liquid_kind kind = liquid_at(b.nodes[size_t(i)]);
        if (kind == liquid_kind::none) continue;
        node_pos p = origin + cell_offset(i);
        if (kind == liquid_kind::flowing) queue_liquid(p);
        for (node_pos d : flows_to) {
            node_pos q = p + d;
            if (block_of(q) != b.pos) continue;  // the faces come below
            if (open(b.nodes[size_t(cell_index(q))])) queue_liquid(q);
        }
    }
    for (node_pos d : around) {
        const map_block* next = peek_block(b.pos + d);
        if (!next) continue;
        for (int u = 0; u < block_size; ++u)
            for (int v = 0; v < block_size; ++v) {
                // The cell of this block on the face toward `next`, and its neighbour there.
                auto on_face = [&](int step, int free) { return step > 0 ? block_size - 1 : step < 0 ? 0 : free; };
                node_pos in = origin + node_pos{on_face(d.x, u), on_face(d.y, d.x != 0 ? u : v), on_face(d.z, v)};
                node_pos out = in + d;
                node a = b.nodes[size_t(cell_index(in))], c = next->nodes[size_t(cell_index(out))];
                const bool a_liquid = liquid_at(a) != liquid_kind::none, c_liquid = liquid_at(c) != liquid_kind::none;
                if (!a_liquid && !c_liquid) continue;
                // Only a flowing cell, or an open one that a liquid beside it can run into (never
                // upward), can change: a settled sea that loads asks for nothing.
                if (liquid_at(a) == liquid_kind::flowing || (open(a) && c_liquid && d.y >= 0)) queue_liquid(in);
                if (liquid_at(c) == liquid_kind::flowing || (open(c) && a_liquid && d.y <= 0)) queue_liquid(out);
            }
    }
}

void world_map::step_liquids(double dtime) {
    now_ = clock_.game_time();
    liquid_timer_ += dtime;
    if (liquid_timer_ < liquid_tick_seconds) return;
    liquid_timer_ -= liquid_tick_seconds;
    ++liquid_tick_;
    size_t n = std::min(liquid_queue_.size(), max_liquid_cells_per_tick);
    for (size_t i = 0; i < n; ++i) {
        liquid_cell c = liquid_queue_.front();
        liquid_queue_.pop_front();
        if (c.due_tick > liquid_tick_) {
            liquid_queue_.push_back(c);  // still waiting out its viscosity
            continue;
        }
        liquid_queued_.erase(c.pos);
        flow_liquid(c.pos);
    }
}

void world_map::flow_liquid(node_pos p) {
    node here = get_node(p);
    if (here.id == content_ignore) return;

    const auto& props = content_[here.id];
    if (props.liquid == liquid_kind::source) return;
    bool can_hold = here.id == content_air || props.floodable || props.liquid == liquid_kind::flowing;
    if (!can_hold) return;

    // The liquid this cell belongs to: its own, or the first that reaches it.
    content_id source = props.liquid == liquid_kind::flowing ? props.liquid_source : content_ignore;
    content_id flowing = props.liquid == liquid_kind::flowing ? here.id : content_ignore;
    auto same_liquid = [&](const content_props& c) {
        if (c.liquid == liquid_kind::none) return false;
        return flowing == content_ignore || c.liquid_flowing == flowing;
    };
    auto adopt = [&](const content_props& c, content_id id) {
        if (flowing != content_ignore) return;
        flowing = c.liquid == liquid_kind::flowing ? id : c.liquid_flowing;
        source = c.liquid == liquid_kind::source ? id : c.liquid_source;
    };
    auto holds_liquid = [&](node n) {
        const auto& c = content_[n.id];
        return n.id == content_air || c.floodable || c.liquid != liquid_kind::none;
    };

    int level = -1;
    bool from_above = false;
    node up = get_node(p.above());
    const auto& up_props = content_[up.id];
    if (same_liquid(up_props)) {
        adopt(up_props, up.id);
        level = max_level;
        from_above = true;
    }
    int sources = 0;
    for (node_pos d : sideways) {
        node nb = get_node(p + d);
        const auto& c = content_[nb.id];
        if (!same_liquid(c)) continue;
        adopt(c, nb.id);
        if (c.liquid == liquid_kind::source) {
            ++sources;
            level = std::max(level, max_level);
            continue;
        }
        // Liquid spreads sideways only from firm ground or a source of its own: a falling
        // column stays a column.
        node under = get_node(p + d + node_pos{0, -1, 0});
        const auto& u = content_[under.id];
        bool firm =
            under.id == content_ignore || !holds_liquid(under) || (u.liquid == liquid_kind::source && same_liquid(u));
        if (!firm) continue;
        level = std::max(level, (nb.param2 & max_level) - 1);
    }
    if (flowing == content_ignore || content_[flowing].liquid != liquid_kind::flowing) return;
    const auto& liquid = content_[flowing];

    node next = here;
    node below = get_node(p.below());
    bool firm_below =
        below.id != content_ignore &&
        (!holds_liquid(below) || (content_[below.id].liquid == liquid_kind::source && same_liquid(content_[below.id])));
    if (liquid.liquid_renewable && sources >= 2 && firm_below && source != content_ignore) {
        next = node{.id = source};
    } else if (level >= 0 && level >= max_level + 1 - liquid.liquid_range) {
        next = node{.id = flowing, .param2 = std::uint8_t(level | (from_above ? falling_bit : 0))};
    } else if (props.liquid == liquid_kind::flowing) {
        next = node{.id = content_air};
    } else {
        return;
    }
    if (next.id == here.id && next.param2 == here.param2) return;
    // A liquid beside a block that is not loaded does not drain: what feeds it may lie there.
    // It is looked at again when that block loads.
    bool drains =
        props.liquid == liquid_kind::flowing &&
        (next.id == content_air || (next.id == here.id && (next.param2 & max_level) < (here.param2 & max_level)));
    if (drains) {
        auto unloaded = [&](node_pos q) { return q.in_world() && get_node(q).id == content_ignore; };
        if (unloaded(p.above())) return;
        for (node_pos d : sideways)
            if (unloaded(p + d)) return;
    }

    if (props.floodable && props.liquid == liquid_kind::none && here.id != content_air) {
        const item_def& def = items_.def(here.id);
        if (def.on_flood && def.on_flood(p, here, next)) return;
    }
    map_block* b = block_for_write(p);
    if (!b) return;
    // Queued before the change, so that the neighbours wait out the viscosity.
    for (node_pos d : around) queue_liquid(p + d, liquid.liquid_viscosity);
    put_node(*b, p, next);
    clear_node_state(*b, cell_index(p));
    check_for_falling(p);
}

}  // namespace wh::engine
