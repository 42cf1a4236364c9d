#include "engine/map/node_action_runner.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace wh::engine {

namespace {
constexpr double step_seconds = game_clock::step_seconds;
// Indexes of blocks that unloaded are dropped this often.
constexpr double index_sweep_seconds = 10;
constexpr std::string_view introduced_key = "lbm_introduced";

bool is_group(std::string_view name) { return name.starts_with("group:"); }
}  // namespace

node_action_runner::node_action_runner(world_map& map, item_registry& items, random_source& random, log_service& log)
    : map_(map), items_(items), random_(random), log_(log) {
    map_.on_block_loaded([this](map_block& b, double dtime_s) { run_load_actions(b, dtime_s); });
    items_.on_edit([this](content_id) { stale_ = true; });
}

node_action_runner::~node_action_runner() = default;

void node_action_runner::register_abm(abm_def def) {
    if (started_) {
        log_.warning("register_abm after loading: \"" + def.label + "\" is ignored");
        return;
    }
    abm_defs_.push_back(std::move(def));
}

void node_action_runner::register_lbm(lbm_def def) {
    if (started_) {
        log_.warning("register_lbm after loading: \"" + def.name + "\" is ignored");
        return;
    }
    if (!def.name.empty() && def.name[0] == ':') def.name.erase(0, 1);
    std::erase_if(lbm_defs_, [&](const lbm_def& d) { return d.name == def.name; });
    lbm_defs_.push_back(std::move(def));
}

void node_action_runner::start() {
    started_ = true;
    for (const auto& d : abm_defs_)
        for (const auto& n : d.nodenames)
            if (!is_group(n)) items_.note_reference(n);
    build();

    // Which load-time actions this world has seen, and since which session.
    std::map<std::string, std::uint32_t, std::less<>> seen;
    if (auto text = map_.world_value(std::string(introduced_key))) {
        std::istringstream in(*text);
        std::string name;
        std::uint32_t session = 0;
        while (in >> name >> session) seen[name] = session;
    }
    bool added = false;
    for (auto& l : load_) {
        auto it = seen.find(l.def->name);
        if (it == seen.end()) {
            it = seen.emplace(l.def->name, map_.session()).first;
            added = true;
        }
        l.introduced = it->second;
    }
    if (added) {
        std::string text;
        for (const auto& [name, session] : seen) text += name + " " + std::to_string(session) + "\n";
        map_.set_world_value(std::string(introduced_key), text);
    }
}

void node_action_runner::build() {
    stale_ = false;
    std::vector<timed_action> old = std::move(timed_);
    timed_.clear();
    for (size_t i = 0; i < abm_defs_.size(); ++i) {
        const abm_def& d = abm_defs_[i];
        if (!d.action || d.interval <= 0) continue;
        timed_action a{.def = &d, .nodes = items_.ids(d.nodenames), .neighbors = items_.ids(d.neighbors)};
        a.steps_per_round = std::max(1, int(std::lround(d.interval / step_seconds)));
        // Rounds of different actions start at different steps, so the work spreads evenly.
        a.phase = int((i * 7919) % size_t(a.steps_per_round));
        if (i < old.size() && old[i].def == &d) {
            a.timer = old[i].timer;
            a.phase = old[i].phase;
        }
        timed_.push_back(std::move(a));
    }
    std::vector<load_action> old_load = std::move(load_);
    load_.clear();
    for (const auto& d : lbm_defs_) {
        if (!d.action) continue;
        load_action l{.def = &d, .nodes = items_.ids(d.nodenames)};
        for (const auto& n : d.nodenames)
            if (!is_group(n)) l.names.insert(items_.resolve(n)), l.names.insert(n);
        for (const auto& o : old_load)
            if (o.def == &d) l.introduced = o.introduced;
        load_.push_back(std::move(l));
    }
}

const node_action_runner::block_index* node_action_runner::index_of(map_block& b) {
    block_index& index = indexes_[b.pos];
    if (index.version == b.version) return &index;
    index.version = b.version;
    index.cells.clear();
    std::vector<std::uint16_t> count(size_t(items_.id_count()) + 1, 0);
    for (const node& n : b.nodes) {
        if (n.id < count.size()) ++count[n.id];
    }
    std::vector<int> slot(count.size(), -1);
    for (size_t id = 0; id < count.size(); ++id) {
        if (count[id] == 0) continue;
        slot[id] = int(index.cells.size());
        index.cells.emplace_back(content_id(id), std::vector<std::uint16_t>{});
        index.cells.back().second.reserve(count[id]);
    }
    for (int i = 0; i < block_volume; ++i) {
        content_id id = b.nodes[size_t(i)].id;
        if (id < slot.size() && slot[id] >= 0) index.cells[size_t(slot[id])].second.push_back(std::uint16_t(i));
    }
    return &index;
}

bool node_action_runner::has_any(node_pos block, const content_set& ids) {
    map_block* b = map_.loaded_block(block);
    if (!b) return false;
    const block_index* index = index_of(*b);
    return std::any_of(index->cells.begin(), index->cells.end(), [&](const auto& c) { return ids.contains(c.first); });
}

// Whether any of the ids is in the block or the 26 around it: if not, no node of the block
// can have such a neighbour.
bool node_action_runner::neighbors_near(node_pos block, const content_set& ids) {
    for (int z = -1; z <= 1; ++z)
        for (int y = -1; y <= 1; ++y)
            for (int x = -1; x <= 1; ++x)
                if (has_any(block + node_pos{x, y, z}, ids)) return true;
    return false;
}

bool node_action_runner::neighbor_at(node_pos p, const content_set& ids) {
    for (int z = -1; z <= 1; ++z)
        for (int y = -1; y <= 1; ++y)
            for (int x = -1; x <= 1; ++x) {
                if (x == 0 && y == 0 && z == 0) continue;
                if (ids.contains(map_.get_node(p + node_pos{x, y, z}).id)) return true;
            }
    return false;
}

node_action_runner::object_counts& node_action_runner::counts_for(node_pos block) {
    object_counts& c = counts_[block];
    if (c.block >= 0) return c;
    if (!objects_) {
        c.block = c.wider = 0;
        return c;
    }
    vec3 lo = block_origin(block).center() - vec3{0.5, 0.5, 0.5};
    c.block = int(objects_->objects_in_area(lo, lo + vec3{16, 16, 16}).size());
    c.wider = int(objects_->objects_in_area(lo - vec3{16, 16, 16}, lo + vec3{32, 32, 32}).size());
    return c;
}

void node_action_runner::run_on_block(timed_action& a, node_pos block, double chance) {
    const abm_def& d = *a.def;
    const int y0 = block_origin(block).y;
    if ((d.min_y && y0 + block_size - 1 < *d.min_y) || (d.max_y && y0 > *d.max_y)) return;
    map_block* b = map_.loaded_block(block);
    if (!b) return;
    const block_index* index = index_of(*b);

    // The matching cells, copied: the actions may change the block under us.
    std::vector<std::uint16_t> cells;
    for (const auto& [id, list] : index->cells)
        if (a.nodes.contains(id)) cells.insert(cells.end(), list.begin(), list.end());
    if (cells.empty()) return;
    bool need_neighbor = !a.neighbors.empty();
    if (need_neighbor && !neighbors_near(block, a.neighbors)) return;

    // Each cell is hit with probability 1/chance: draw the gap to the next hit.
    const double miss = chance <= 1 ? 0 : 1.0 - 1.0 / chance;
    const double log_miss = miss > 0 ? std::log(miss) : 0;
    const node_pos origin = block_origin(block);
    size_t k = 0;
    for (;;) {
        if (miss > 0) {
            double u = 1.0 - random_.uniform();  // in (0, 1]
            double gap = std::floor(std::log(u) / log_miss);
            if (gap >= double(cells.size() - k)) break;
            k += size_t(gap);
        }
        if (k >= cells.size()) break;
        node_pos p = origin + cell_offset(cells[k]);
        ++k;
        if ((d.min_y && p.y < *d.min_y) || (d.max_y && p.y > *d.max_y)) continue;
        node n = map_.get_node(p);
        if (!a.nodes.contains(n.id)) continue;  // an earlier action changed it
        if (need_neighbor && !neighbor_at(p, a.neighbors)) continue;
        object_counts& c = counts_for(block);
        d.action(p, n, c.block, c.wider);
    }
}

// Blocks back after an absence get each action that would have run meanwhile once, with
// the chance raised by the rounds they missed.
void node_action_runner::catch_up() {
    for (auto [block, away] : map_.newly_active()) {
        for (auto& a : timed_) {
            if (!a.def->catch_up || away <= a.def->interval) continue;
            double rounds = away / a.def->interval;
            run_on_block(a, block, std::max(1.0, a.def->chance / rounds));
        }
    }
}

void node_action_runner::step(double dtime) {
    if (!started_) return;
    if (stale_) build();
    counts_.clear();
    catch_up();
    const auto& active = map_.active_blocks();
    const long long n = (long long)active.size();
    for (auto& a : timed_) {
        // A round visits every active block once, a slice each step.
        long long s = a.steps_per_round;
        long long from = n * a.phase / s, to = n * (a.phase + 1) / s;
        a.phase = (a.phase + 1) % a.steps_per_round;
        if (from >= to) continue;
        std::vector<node_pos> slice(active.begin() + from, active.begin() + to);
        for (node_pos block : slice) run_on_block(a, block, a.def->chance);
    }
    index_sweep_timer_ += dtime;
    if (index_sweep_timer_ >= index_sweep_seconds) {
        index_sweep_timer_ = 0;
        std::erase_if(indexes_, [&](const auto& e) { return !map_.loaded_block(e.first); });
    }
}

void node_action_runner::run_load_actions(map_block& b, double dtime_s) {
    if (!started_ || load_.empty()) return;
    const node_pos block = b.pos;
    const std::uint32_t written = b.session;
    bool ran_once = false;
    for (auto& l : load_) {
        if (!l.def->run_at_every_load && written >= l.introduced) continue;
        map_block* now = map_.loaded_block(block);
        if (!now) return;
        std::vector<int> cells;
        for (int i = 0; i < block_volume; ++i) {
            content_id id = now->nodes[size_t(i)].id;
            if (l.nodes.contains(id)) {
                cells.push_back(i);
            } else if (id == content_unknown) {
                auto it = now->unknown_names.find(i);
                if (it != now->unknown_names.end() && l.names.contains(it->second)) cells.push_back(i);
            }
        }
        if (!l.def->run_at_every_load) ran_once = true;
        for (int i : cells) {
            node_pos p = block_origin(block) + cell_offset(i);
            l.def->action(p, map_.get_node(p), dtime_s);
        }
    }
    // The block now counts as written in this session, so the once-only actions stay done.
    if (ran_once) {
        if (map_block* now = map_.loaded_block(block)) {
            now->session = map_.session();
            now->dirty = true;
        }
    }
}

}  // namespace wh::engine
