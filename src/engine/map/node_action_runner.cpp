#include "engine/map/node_action_runner.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <sstream>

namespace wh::engine {

namespace {
constexpr double step_seconds = game_clock::step_seconds;
// Which ids lie around a block is looked at again after this long; a new kind of neighbour
// is noticed within it (the check at each node is exact).
constexpr double near_ids_seconds = 1.0;
constexpr std::string_view introduced_key = "lbm_introduced";

bool is_group(std::string_view name) { return name.starts_with("group:"); }
}  // namespace

node_action_runner::id_table::id_table(const content_set& ids) {
    for (content_id id : ids.ids()) {
        if (id >= has.size()) has.resize(size_t(id) + 1, 0);
        has[id] = 1;
        any = true;
    }
}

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
        timed_action a{
            .def = &d, .nodes = id_table(items_.ids(d.nodenames)), .neighbors = id_table(items_.ids(d.neighbors))};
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

const cell_index_by_id* node_action_runner::index_of(map_block& b) { return &map_.cells_by_id(b); }

// The ids in a block and the 26 around it: a block where none of an action's neighbours
// lies near cannot have a node with such a neighbour.
const std::vector<content_id>& node_action_runner::ids_near(map_block& b) {
    cell_index_by_id& index = b.by_id;
    if (now_ - index.near_time < near_ids_seconds) return index.near_ids;
    index.near_time = now_;
    index.near_ids.clear();
    if (++near_stamp_ == 0) {
        std::fill(near_seen_.begin(), near_seen_.end(), 0);
        near_stamp_ = 1;
    }
    for (map_block* other : around(b)) {
        if (!other) continue;
        for (const auto& [id, cells] : index_of(*other)->cells) {
            if (id >= near_seen_.size()) near_seen_.resize(std::size_t(id) + 1, 0);
            if (near_seen_[id] == near_stamp_) continue;
            near_seen_[id] = near_stamp_;
            index.near_ids.push_back(id);
        }
    }
    return index.near_ids;
}

void node_action_runner::gather_around(node_pos block, std::array<map_block*, 27>& around) const {
    for (int z = -1; z <= 1; ++z)
        for (int y = -1; y <= 1; ++y)
            for (int x = -1; x <= 1; ++x)
                around[size_t((z + 1) * 9 + (y + 1) * 3 + (x + 1))] = map_.loaded_block(block + node_pos{x, y, z});
}

const std::array<map_block*, 27>& node_action_runner::around(map_block& b) {
    cell_index_by_id& index = b.by_id;
    if (index.around_version != map_.block_set_version()) {
        gather_around(b.pos, index.around);
        index.around_version = map_.block_set_version();
    }
    return index.around;
}

// Whether any of the 26 cells around a cell of the middle block holds one of the ids; the
// blocks around are given, so that no cell is looked up by position.
bool node_action_runner::neighbor_at(const std::array<map_block*, 27>& around, int cell, const id_table& ids) const {
    const node_pos local = cell_offset(cell);
    const bool inside = local.x > 0 && local.x < block_size - 1 && local.y > 0 && local.y < block_size - 1 &&
                        local.z > 0 && local.z < block_size - 1;
    if (inside) {
        // Away from the block's faces the neighbours are in its own array.
        constexpr int sy = block_size, sz = block_size * block_size;
        constexpr int offsets[26] = {-sz - sy - 1, -sz - sy,    -sz - sy + 1, -sz - 1, -sz,    -sz + 1,
                                     -sz + sy - 1, -sz + sy,    -sz + sy + 1, -sy - 1, -sy,    -sy + 1,
                                     -1,           1,           sy - 1,       sy,      sy + 1, sz - sy - 1,
                                     sz - sy,      sz - sy + 1, sz - 1,       sz,      sz + 1, sz + sy - 1,
                                     sz + sy,      sz + sy + 1};
        const node* nodes = around[13]->nodes.data() + cell;
        for (int o : offsets)
            if (ids.contains(nodes[o].id)) return true;
        return false;
    }
    for (int dz = -1; dz <= 1; ++dz)
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                if (!dx && !dy && !dz) continue;
                node_pos q{local.x + dx, local.y + dy, local.z + dz};
                int bx = q.x < 0 ? 0 : q.x >= block_size ? 2 : 1;
                int by = q.y < 0 ? 0 : q.y >= block_size ? 2 : 1;
                int bz = q.z < 0 ? 0 : q.z >= block_size ? 2 : 1;
                const map_block* b = around[size_t(bz * 9 + by * 3 + bx)];
                if (b && ids.contains(b->nodes[size_t(cell_index(q))].id)) return true;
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
    c.block = objects_->count_in_area(lo, lo + vec3{16, 16, 16});
    c.wider = objects_->count_in_area(lo - vec3{16, 16, 16}, lo + vec3{32, 32, 32});
    return c;
}

void node_action_runner::run_on_block(timed_action& a, map_block& in, double chance) {
    const abm_def& d = *a.def;
    const node_pos block = in.pos;
    const int y0 = block_origin(block).y;
    if ((d.min_y && y0 + block_size - 1 < *d.min_y) || (d.max_y && y0 > *d.max_y)) return;
    map_block* b = &in;
    const cell_index_by_id* index = index_of(*b);

    size_t matching = 0;
    for (const auto& [id, list] : index->cells)
        if (a.nodes.contains(id)) matching += list.size();
    if (matching == 0) return;
    bool need_neighbor = !d.neighbors.empty();
    if (need_neighbor) {
        // Looking around loads nothing, so the block and its index stay as they are.
        const auto& near = ids_near(*b);
        if (std::none_of(near.begin(), near.end(), [&](content_id id) { return a.neighbors.contains(id); })) return;
    }

    // Each cell is hit with probability 1/chance: draw the gap to the next hit rather than
    // rolling for every cell. The hits are picked first, since the actions may change the block.
    std::vector<std::uint16_t>& hits = hits_;
    hits.clear();
    if (chance <= 1) {
        hits.reserve(matching);
        for (const auto& [id, list] : index->cells) {
            if (!a.nodes.contains(id)) continue;
            if (list.every)
                for (std::size_t k = 0; k < list.size(); ++k) hits.push_back(std::uint16_t(k));
            else
                hits.insert(hits.end(), list.listed.begin(), list.listed.end());
        }
    } else {
        if (a.chance_of_log != chance) {
            a.chance_of_log = chance;
            a.log_miss = std::log(1.0 - 1.0 / chance);
        }
        const double log_miss = a.log_miss;
        std::vector<size_t>& picks = picks_;
        picks.clear();
        for (size_t k = 0;;) {
            double u = 1.0 - random_.uniform();  // in (0, 1]
            double gap = std::floor(std::log(u) / log_miss);
            if (gap >= double(matching - k)) break;
            k += size_t(gap);
            picks.push_back(k++);
        }
        if (picks.empty()) return;
        size_t base = 0, next = 0;
        for (const auto& [id, list] : index->cells) {
            if (!a.nodes.contains(id)) continue;
            while (next < picks.size() && picks[next] < base + list.size()) hits.push_back(list[picks[next++] - base]);
            base += list.size();
        }
    }

    const node_pos origin = block_origin(block);
    object_counts* counts = nullptr;  // the same for every hit of this step
    for (std::uint16_t cell : hits) {
        node_pos p = origin + cell_offset(cell);
        if ((d.min_y && p.y < *d.min_y) || (d.max_y && p.y > *d.max_y)) continue;
        node n = b->nodes[cell];
        if (!a.nodes.contains(n.id)) continue;  // an earlier action changed it
        if (need_neighbor && !neighbor_at(around(*b), cell, a.neighbors)) continue;
        if (!counts) counts = &counts_for(block);
        const std::uint64_t blocks_before = map_.block_set_version();
        d.action(p, n, counts->block, counts->wider);
        // The action may have done anything, even load or unload blocks.
        if (map_.block_set_version() != blocks_before) {
            b = map_.loaded_block(block);
            if (!b) return;
        }
    }
}

// Blocks back after an absence get each action that would have run meanwhile once, with
// the chance raised by the rounds they missed.
void node_action_runner::catch_up() {
    for (auto [block, away] : map_.newly_active()) {
        for (auto& a : timed_) {
            if (!a.def->catch_up || away <= a.def->interval) continue;
            double rounds = away / a.def->interval;
            if (map_block* b = map_.loaded_block(block)) run_on_block(a, *b, std::max(1.0, a.def->chance / rounds));
        }
    }
}

void node_action_runner::step(double dtime) {
    if (!started_) return;
    if (stale_) build();
    now_ += dtime;
    counts_.clear();
    catch_up();
    // A copy: actions may load blocks, which changes the list at hand (not the blocks in it).
    active_.assign(map_.active_blocks_at_hand().begin(), map_.active_blocks_at_hand().end());
    const long long n = (long long)active_.size();
    for (auto& a : timed_) {
        // A round visits every active block once, a slice each step.
        long long s = a.steps_per_round;
        long long from = n * a.phase / s, to = n * (a.phase + 1) / s;
        a.phase = (a.phase + 1) % a.steps_per_round;
        for (long long i = from; i < to; ++i) run_on_block(a, *active_[size_t(i)], a.def->chance);
    }
}

void node_action_runner::collect_block_ids(const map_block& b) {
    block_ids_.clear();
    if (++stamp_ == 0) {
        std::ranges::fill(id_stamp_, 0);
        stamp_ = 1;
    }
    for (const node& n : b.nodes) {
        const content_id id = n.id;
        if (id >= id_stamp_.size()) id_stamp_.resize(std::size_t(id) + 1, 0);
        if (id_stamp_[id] == stamp_) continue;
        id_stamp_[id] = stamp_;
        block_ids_.push_back(id);
    }
}

bool node_action_runner::block_may_hold(const load_action& l, const map_block& b) const {
    for (const content_id id : block_ids_) {
        if (l.nodes.contains(id)) return true;
        if (id != content_unknown || l.names.empty()) continue;
        for (const auto& [cell, name] : b.unknown_names)
            if (l.names.contains(name)) return true;
    }
    return false;
}

void node_action_runner::run_load_actions(map_block& b, double dtime_s) {
    if (!started_ || load_.empty()) return;
    const node_pos block = b.pos;
    // A write since the load (the one that loaded it, say) does not count: the block was
    // stored as it was.
    const std::uint32_t written = b.session_when_loaded;
    bool ran_once = false;
    // Most blocks hold none of the actions' nodes: the block's few distinct ids, read once,
    // tell which actions need to look at its cells. An action that changed cells may have
    // made nodes that a later one converts, so the ids are read again after it.
    bool ids_known = false;
    for (auto& l : load_) {
        if (!l.def->run_at_every_load && written >= l.introduced) continue;
        map_block* now = map_.loaded_block(block);
        if (!now) return;
        if (!l.def->run_at_every_load) ran_once = true;
        if (!ids_known) {
            collect_block_ids(*now);
            ids_known = true;
        }
        if (!block_may_hold(l, *now)) continue;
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
        for (int i : cells) {
            node_pos p = block_origin(block) + cell_offset(i);
            l.def->action(p, map_.get_node(p), dtime_s);
        }
        if (!cells.empty()) ids_known = false;
    }
    // The block now counts as written in this session, so the once-only actions stay done.
    if (ran_once) {
        if (map_block* now = map_.loaded_block(block)) {
            now->session = map_.session();
            map_.mark_unsaved(*now);
        }
    }
}

}  // namespace wh::engine
