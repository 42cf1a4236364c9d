#include "engine/map/world_map.h"

#include <algorithm>

#include "engine/items/item_registry.h"
#include "engine/map/block_codec.h"
#include "engine/storage/world_db.h"
#include "engine/terrain/terrain_gen.h"

namespace wh::engine {

namespace {
const std::string ignore_name = "ignore";
}

world_map::world_map(item_registry& items, inventory_store& inventories, game_clock& clock, log_service& log,
                     world_db& db, terrain_gen* terrain)
    : items_(items), inventories_(inventories), clock_(clock), log_(log), db_(db), terrain_(terrain) {
    now_ = clock_.game_time();
    // Each run of the world is a session; blocks remember the one they were written in,
    // so load-time actions know which blocks were stored before they existed.
    auto last = db_.load_value("map_session");
    session_ = last ? std::uint32_t(std::strtoul(last->c_str(), nullptr, 10)) + 1 : 1;
    set_world_value("map_session", std::to_string(session_));
    // An edit after loading (a wrapped handler, a re-registered node) rebuilds the table
    // at the start of the next step, so a thousand edits pay once.
    items_.on_edit([this](content_id) {
        content_stale_ = true;
        save_names_stale_ = true;
    });
    // Terrain lights the chunks it generates with the map's own light, on its workers.
    if (terrain_)
        terrain_->attach_map(this, [this](node_pos emin, node_pos emax, std::vector<node>& nodes, bool sky_above) {
            light_voxels(emin, emax, nodes, sky_above);
        });
    inventories_.set_owner(inventory_location::kind::node, this);
}

world_map::~world_map() {
    finish_chunk_jobs();  // workers light with the content table, which goes with the map
    inventories_.set_owner(inventory_location::kind::node, nullptr);
}

void world_map::connect(object_host* objects, block_object_store* block_objects, game_actions* actions) {
    objects_ = objects;
    block_objects_ = block_objects;
    actions_ = actions;
}

void world_map::set_player_positions(std::function<std::vector<vec3>()> positions) {
    player_positions_ = std::move(positions);
}

void world_map::refresh_content() {
    finish_chunk_jobs();  // workers read the table while they light
    bool first = !content_.built();
    content_.build(items_);
    content_stale_ = false;
    // Names are ids from here on; what waits for ungenerated blocks can be read now.
    if (first) load_pending_overhang();
}

std::optional<std::string> world_map::world_value(std::string_view key) {
    if (auto it = world_values_.find(key); it != world_values_.end()) return it->second;
    auto v = db_.load_value(key);
    if (v) world_values_.emplace(std::string(key), *v);
    return v;
}

void world_map::set_world_value(std::string key, std::string value) {
    world_values_[key] = value;
    world_values_changed_[std::move(key)] = std::move(value);
}

// Blocks.

// The last block found is kept at hand: most reads are of neighbouring nodes. A plain read
// does not count as a use: it loads nothing and keeps nothing loaded, so that objects in
// blocks far from players go to sleep with their blocks. Loads, writes, voxel reads and
// active blocks count.
map_block* world_map::find_block(node_pos block) const {
    map_block* b = nullptr;
    if (at_hand_.known(block, b)) return b;
    auto it = blocks_.find(block);
    b = it == blocks_.end() ? nullptr : it->second.get();
    at_hand_.remember(block, b);
    return b;
}

map_block* world_map::peek_block(node_pos block) const {
    if (map_block* b = nullptr; at_hand_.known(block, b)) return b;
    auto it = blocks_.find(block);
    return it == blocks_.end() ? nullptr : it->second.get();
}

map_block* world_map::loaded_block(node_pos block) const { return find_block(block); }

void world_map::touch(map_block& b) const {
    if (uses_counted_) b.last_used = now_;
}

void world_map::mark_unsaved(map_block& b) {
    if (!b.dirty) unsaved_blocks_.push_back(b.pos);
    b.dirty = true;
    b.change_stamp = ++last_change_stamp_;
}

// Inline, so that a writer of many nodes pays for no call a node.
[[gnu::always_inline]] inline void world_map::mark_changed(map_block& b, int cell) {
    // The physics' collision shapes of the block follow the change.
    const bool noted = b.shapes_version == b.version;
    mark_unsaved(b);
    ++b.version;
    ++nodes_version_;
    b.session = session_;
    if (!noted) return;
    b.shapes_version = b.version;
    if (cell >= 0) b.changed_layers = std::uint16_t(b.changed_layers | 1 << (cell >> 4 & (block_size - 1)));
}

void world_map::mark_relit(map_block& b) {
    mark_unsaved(b);
    ++b.light_version;
}

// The nodes, and what the timed actions know of them, stay as they were.
void world_map::mark_timers_changed(map_block& b) {
    mark_unsaved(b);
    b.session = session_;
}

map_block& world_map::create_block(node_pos block) {
    std::unique_ptr<map_block> b;
    if (!spare_blocks_.empty()) {
        b = std::move(spare_blocks_.back());
        spare_blocks_.pop_back();
        b->reuse_for(block);
    } else {
        // Every member has its own initialiser: nothing needs zeroing first.
        b.reset(new map_block);
        b->pos = block;
    }
    return install_block(std::move(b));
}

map_block& world_map::install_block(std::unique_ptr<map_block> b) {
    const node_pos block = b->pos;
    b->timestamp = clock_.game_time();
    b->last_used = b->timestamp;
    b->session = session_;
    mark_unsaved(*b);
    map_block& ref = *b;
    blocks_[block] = std::move(b);
    ++block_set_version_;
    stored_[block] = true;
    at_hand_.remember(block, &ref);
    return ref;
}

map_block* world_map::block_for(node_pos block) {
    if (auto* b = find_block(block)) {
        touch(*b);
        return b;
    }
    if (damaged_.contains(block)) return nullptr;
    std::optional<std::string> bytes;
    if (auto it = unsaved_.find(block); it != unsaved_.end()) {
        bytes = it->second;
    } else {
        if (auto known = stored_.find(block); known != stored_.end() && !known->second) return nullptr;
        std::string error;
        bytes = db_.load_block(block, &error);
        if (!error.empty()) {
            damaged_.insert(block);
            log_.error("Damaged block (" + std::to_string(block.x) + "," + std::to_string(block.y) + "," +
                       std::to_string(block.z) + ") in world " + db_.world_name() + ": " + error +
                       "; it is kept as it is");
            return nullptr;
        }
        stored_[block] = bytes.has_value();
    }
    if (!bytes) return nullptr;

    auto b = std::make_unique<map_block>();
    b->pos = block;
    std::string error;
    if (!decode_block(*bytes, items_, *b, error)) {
        // Its bytes stay as they are on disk: the block is never loaded, generated over or saved.
        damaged_.insert(block);
        log_.error("Damaged block (" + std::to_string(block.x) + "," + std::to_string(block.y) + "," +
                   std::to_string(block.z) + ") in world " + db_.world_name() + ": " + error + "; it is kept as it is");
        return nullptr;
    }
    // A block that unloaded before a save comes back still to be saved; its bytes now live
    // in the block again.
    if (unsaved_.erase(block) > 0) mark_unsaved(*b);
    b->session_when_loaded = b->session;
    b->last_used = clock_.game_time();
    map_block& ref = *b;
    blocks_[block] = std::move(b);
    ++block_set_version_;
    at_hand_.remember(block, &ref);
    loaded_queue_.push_back(block);
    return &ref;
}

map_block* world_map::block_for_write(node_pos p) {
    if (!p.in_world()) return nullptr;
    map_block* b = block_for(block_of(p));
    if (b) touch(*b);
    return b;
}

block_state world_map::state_of_block(node_pos node_in_block) const {
    node_pos block = block_of(node_in_block);
    if (!node_in_block.in_world()) return block_state::ungenerated;
    if (peek_block(block)) return block_state::loaded;
    if (damaged_.contains(block) || unsaved_.contains(block)) return block_state::stored;
    auto it = stored_.find(block);
    if (it == stored_.end()) it = stored_.emplace(block, db_.has_block(block)).first;
    return it->second ? block_state::stored : block_state::ungenerated;
}

void world_map::mark_block_dirty(node_pos block) {
    if (auto* b = find_block(block)) mark_unsaved(*b);
}

// Reads.

node world_map::get_node_slow(node_pos p) const {
    map_block* b = block_at(p);
    return b ? b->nodes[size_t(cell_index(p))] : node{.id = content_ignore};
}

void world_map::peek_nodes(node_pos min, node_pos max, std::vector<node>& out) const {
    out.clear();
    if (min.x > max.x || min.y > max.y || min.z > max.z) return;
    const int sx = max.x - min.x + 1, sy = max.y - min.y + 1, sz = max.z - min.z + 1;
    out.resize(size_t(sx) * size_t(sy) * size_t(sz));
    node* const to = out.data();
    node_pos b0 = block_of(min), b1 = block_of(max);
    // An object's surroundings: a few nodes inside the world, over at most two blocks along
    // each axis. The blocks are found once, then each node is one read.
    if (min.in_world() && max.in_world() && b1.x - b0.x <= 1 && b1.y - b0.y <= 1 && b1.z - b0.z <= 1) {
        const map_block* near[2][2][2] = {};  // [z][y][x] from b0
        for (int bz = b0.z; bz <= b1.z; ++bz)
            for (int by = b0.y; by <= b1.y; ++by)
                for (int bx = b0.x; bx <= b1.x; ++bx) near[bz - b0.z][by - b0.y][bx - b0.x] = find_block({bx, by, bz});
        node* o = to;
        for (int z = min.z; z <= max.z; ++z) {
            const int iz = (z >> 4) - b0.z, cz = (z & (block_size - 1)) * block_size * block_size;
            for (int y = min.y; y <= max.y; ++y) {
                const map_block* const* row = near[iz][(y >> 4) - b0.y];
                const int cy = cz + (y & (block_size - 1)) * block_size;
                for (int x = min.x; x <= max.x; ++x) {
                    const map_block* b = row[(x >> 4) - b0.x];
                    *o++ = b ? b->nodes[size_t(cy + (x & (block_size - 1)))] : node{.id = content_ignore};
                }
            }
        }
        return;
    }
    // Otherwise a block at a time: one look-up for each block the box touches, then copies.
    for (int bz = b0.z; bz <= b1.z; ++bz)
        for (int by = b0.y; by <= b1.y; ++by)
            for (int bx = b0.x; bx <= b1.x; ++bx) {
                node_pos o = block_origin({bx, by, bz});
                node_pos lo{std::max(min.x, o.x), std::max(min.y, o.y), std::max(min.z, o.z)};
                node_pos hi{std::min(max.x, o.x + block_size - 1), std::min(max.y, o.y + block_size - 1),
                            std::min(max.z, o.z + block_size - 1)};
                const int run = hi.x - lo.x + 1;
                if (!lo.in_world() || !hi.in_world()) {
                    for (int z = lo.z; z <= hi.z; ++z)
                        for (int y = lo.y; y <= hi.y; ++y)
                            for (int x = lo.x; x <= hi.x; ++x)
                                to[size_t(((z - min.z) * sy + (y - min.y)) * sx + (x - min.x))] = get_node({x, y, z});
                    continue;
                }
                const map_block* b = find_block({bx, by, bz});
                for (int z = lo.z; z <= hi.z; ++z)
                    for (int y = lo.y; y <= hi.y; ++y) {
                        node* row = to + size_t(((z - min.z) * sy + (y - min.y)) * sx + (lo.x - min.x));
                        if (!b) {
                            std::fill(row, row + run, node{.id = content_ignore});
                            continue;
                        }
                        const node* from = &b->nodes[size_t(cell_index({lo.x, y, z}))];
                        std::copy(from, from + run, row);
                    }
            }
}

std::optional<node> world_map::get_node_or_null(node_pos p) const {
    map_block* b = block_at(p);
    if (!b) return std::nullopt;
    return b->nodes[size_t(cell_index(p))];
}

node world_map::get_node_load(node_pos p) {
    map_block* b = block_for_write(p);
    return b ? b->nodes[size_t(cell_index(p))] : node{.id = content_ignore};
}

const std::string& world_map::node_name(node_pos p) const {
    map_block* b = block_at(p);
    if (!b) return ignore_name;
    int i = cell_index(p);
    node n = b->nodes[size_t(i)];
    if (n.id == content_unknown) {
        if (auto it = b->unknown_names.find(i); it != b->unknown_names.end()) return it->second;
    }
    return items_.name(n.id);
}

voxel_area world_map::read_area(node_pos min, node_pos max) {
    voxel_area area;
    area.min = {std::min(min.x, max.x), std::min(min.y, max.y), std::min(min.z, max.z)};
    area.max = {std::max(min.x, max.x), std::max(min.y, max.y), std::max(min.z, max.z)};
    long long volume =
        (long long)(area.max.x - area.min.x + 1) * (area.max.y - area.min.y + 1) * (area.max.z - area.min.z + 1);
    // Reads past this size are a mistake, not a request: they would take gigabytes.
    constexpr long long max_volume = 64ll << 20;
    if (volume <= 0 || volume > max_volume) {
        log_.warning("read_area: area too large, nothing read");
        area.max = area.min;
        area.nodes.assign(1, node{.id = content_ignore});
        return area;
    }
    area.nodes.assign(size_t(volume), node{.id = content_ignore});
    // A block at a time: each block the box touches is loaded once, then its rows are copied.
    const node_pos lo_all = area.min, hi_all = area.max;
    const node_pos b0 = block_of(lo_all), b1 = block_of(hi_all);
    for (int bz = b0.z; bz <= b1.z; ++bz)
        for (int by = b0.y; by <= b1.y; ++by)
            for (int bx = b0.x; bx <= b1.x; ++bx) {
                const node_pos o = block_origin({bx, by, bz});
                const node_pos lo{std::max(lo_all.x, o.x), std::max(lo_all.y, o.y), std::max(lo_all.z, o.z)};
                const node_pos hi{std::min(hi_all.x, o.x + block_size - 1), std::min(hi_all.y, o.y + block_size - 1),
                                  std::min(hi_all.z, o.z + block_size - 1)};
                if (!lo.in_world() || !hi.in_world()) {
                    for (int z = lo.z; z <= hi.z; ++z)
                        for (int y = lo.y; y <= hi.y; ++y)
                            for (int x = lo.x; x <= hi.x; ++x)
                                area.nodes[size_t(area.index({x, y, z}))] = get_node_load({x, y, z});
                    continue;
                }
                const map_block* b = block_for_write(lo);
                if (!b) continue;
                const int run = hi.x - lo.x + 1;
                for (int z = lo.z; z <= hi.z; ++z)
                    for (int y = lo.y; y <= hi.y; ++y) {
                        const node* from = &b->nodes[size_t(cell_index({lo.x, y, z}))];
                        std::copy(from, from + run, area.nodes.begin() + area.index({lo.x, y, z}));
                    }
            }
    return area;
}

// Writes.

content_id world_map::id_for(std::string_view name) const {
    std::string resolved = items_.resolve(name);
    if (resolved.empty()) return content_ignore;
    const item_def* def = items_.find(resolved);
    if (!def || !def->is_node()) return content_ignore;
    return items_.id(resolved);
}

void world_map::clear_node_state(map_block& b, int index) {
    b.extras.erase(index);
    b.timers.erase(index);
}

namespace {

// Moves one cell from the list of its old id to that of its new one, keeping both in cell
// order and the lists in id order, as a rebuild would leave them.
void move_cell(cell_index_by_id& index, int cell, content_id from, content_id to) {
    auto by_id = [](const std::pair<content_id, id_cells>& e, content_id id) { return e.first < id; };
    auto& cells = index.cells;
    if (auto it = std::lower_bound(cells.begin(), cells.end(), from, by_id); it != cells.end() && it->first == from) {
        auto& list = it->second.edit();
        if (auto c = std::lower_bound(list.begin(), list.end(), std::uint16_t(cell)); c != list.end() && *c == cell)
            list.erase(c);
        if (list.empty()) cells.erase(it);
    }
    auto it = std::lower_bound(cells.begin(), cells.end(), to, by_id);
    if (it == cells.end() || it->first != to) it = cells.insert(it, {to, {}});
    auto& list = it->second.edit();
    list.insert(std::lower_bound(list.begin(), list.end(), std::uint16_t(cell)), std::uint16_t(cell));
}

}  // namespace

void world_map::put_node(map_block& b, node_pos p, node n, bool wakes_liquids, bool lit) {
    int i = cell_index(p);
    node old = b.nodes[size_t(i)];
    if (!lit) n.param1 = old.param1;
    b.nodes.edit(size_t(i)) = n;
    b.unknown_names.erase(i);
    // The timed actions' index of the block follows a single change rather than being built
    // again from all its cells.
    const bool index_fresh = b.by_id.version == b.version;
    const bool reach_fresh = b.reach_version == b.version;
    const bool collision_reach_fresh = b.collision_reach_version == b.version;
    mark_changed(b, i);
    if (index_fresh) {
        if (old.id != n.id) move_cell(b.by_id, i, old.id, n.id);
        b.by_id.version = b.version;
    }
    touch(b);
    if (!content_.built()) return;
    const auto& was = content_[old.id];
    const auto& now = content_[n.id];
    // Whether a box reaches out of its cell somewhere in the block (what rays ask) follows a
    // single change too, unless the one such node may have gone.
    if (reach_fresh) {
        if (now.box_reach > 0) {
            b.boxes_reach_out = true;
            b.reach_version = b.version;
        } else if (!b.boxes_reach_out || was.box_reach == 0) {
            b.reach_version = b.version;
        }
    }
    // So does the same answer for collision boxes, which the physics keeps in the block: a
    // grazed or trodden block is not read whole again for every change.
    if (collision_reach_fresh && !content_stale_) {
        if (now.collision_reach > 0) {
            b.collision_boxes_reach_out = true;
            b.collision_reach_version = b.version;
        } else if (!b.collision_boxes_reach_out || was.collision_reach == 0) {
            b.collision_reach_version = b.version;
        }
    }
    if (!lit && (was.light_propagates != now.light_propagates || was.sunlight_propagates != now.sunlight_propagates ||
                 was.light_source != now.light_source))
        update_light(p, old);
    if (wakes_liquids && (was.liquid != liquid_kind::none || now.liquid != liquid_kind::none ||
                          was.walkable != now.walkable || was.floodable != now.floodable))
        queue_liquid_around(p);
}

void world_map::set_node(node_pos p, node n) {
    map_block* b = block_for_write(p);
    if (!b || n.id == content_ignore) return;
    int i = cell_index(p);
    node old = b->nodes[size_t(i)];
    const item_def& old_def = items_.def(old.id);
    if (old_def.on_destruct) {
        old_def.on_destruct(p);
        b = block_for_write(p);  // the handler may have done anything
        if (!b) return;
    }
    put_node(*b, p, n);
    clear_node_state(*b, i);
    if (old_def.after_destruct) old_def.after_destruct(p, old);
    const item_def& new_def = items_.def(n.id);
    if (new_def.on_construct) new_def.on_construct(p);
    check_for_falling(p);
}

void world_map::set_node(node_pos p, std::string_view name, int param2) {
    content_id id = id_for(name);
    if (id == content_ignore) {
        log_.warning("set_node: \"" + std::string(name) + "\" is not a registered node; nothing set");
        return;
    }
    set_node(p, node{.id = id, .param2 = std::uint8_t(param2)});
}

void world_map::remove_node(node_pos p) { set_node(p, node{.id = content_air}); }

void world_map::swap_node(node_pos p, node n) {
    map_block* b = block_for_write(p);
    if (!b || n.id == content_ignore) return;
    put_node(*b, p, n);
}

void world_map::swap_node(node_pos p, std::string_view name, int param2) {
    content_id id = id_for(name);
    if (id == content_ignore) {
        log_.warning("swap_node: \"" + std::string(name) + "\" is not a registered node; nothing set");
        return;
    }
    swap_node(p, node{.id = id, .param2 = std::uint8_t(param2)});
}

void world_map::bulk_set_node(const std::vector<node_pos>& ps, node n) {
    for (node_pos p : ps) set_node(p, n);
}

void world_map::write_voxels(node_pos emin, node_pos emax, const std::vector<node>& nodes, bool keep_light) {
    const int sx = emax.x - emin.x + 1, sy = emax.y - emin.y + 1;
    for (int z = emin.z; z <= emax.z; ++z)
        for (int y = emin.y; y <= emax.y; ++y)
            for (int x = emin.x; x <= emax.x; ++x) {
                node_pos p{x, y, z};
                map_block* b = block_at(p);
                if (!b) continue;
                node n = nodes[size_t((z - emin.z) * sx * sy + (y - emin.y) * sx + (x - emin.x))];
                int i = cell_index(p);
                if (b->nodes[size_t(i)] == n) continue;
                if (!keep_light) n.param1 = b->nodes[size_t(i)].param1;
                b->nodes.edit(size_t(i)) = n;
                b->unknown_names.erase(i);
                mark_changed(*b, i);
            }
}

// Metadata, inventories and timers.

void world_map::mark_meta_changed(map_block& b) {
    const bool index_fresh = b.by_id.version == b.version;
    const bool reach_fresh = b.reach_version == b.version;
    const bool collision_reach_fresh = b.collision_reach_version == b.version;
    mark_changed(b, metadata_only);
    if (index_fresh) b.by_id.version = b.version;
    if (reach_fresh) b.reach_version = b.version;
    if (collision_reach_fresh) b.collision_reach_version = b.version;
}

const metadata* world_map::meta_read(node_pos p) const {
    map_block* b = block_at(p);
    if (!b) return nullptr;
    auto it = b->extras.find(cell_index(p));
    static const metadata empty;
    return it == b->extras.end() ? &empty : &it->second.meta;
}

metadata* world_map::meta_write(node_pos p) {
    map_block* b = block_for_write(p);
    if (!b) return nullptr;
    mark_meta_changed(*b);
    return &b->extras[cell_index(p)].meta;
}

void world_map::meta_set_private(node_pos p, std::string_view key, bool hidden) {
    map_block* b = block_for_write(p);
    if (!b) return;
    auto& keys = b->extras[cell_index(p)].private_keys;
    if (hidden)
        keys.emplace(key);
    else if (auto it = keys.find(key); it != keys.end())
        keys.erase(it);
    mark_changed(*b, metadata_only);
}

bool world_map::is_private(node_pos p, std::string_view key) const {
    map_block* b = block_at(p);
    if (!b) return false;
    auto it = b->extras.find(cell_index(p));
    return it != b->extras.end() && it->second.private_keys.contains(key);
}

inventory_ref world_map::node_inventory(node_pos p) {
    return inventory_ref(&inventories_, inventory_location{.type = inventory_location::kind::node, .pos = p});
}

std::vector<inventory_list>* world_map::inventory_lists(node_pos p, bool create) {
    map_block* b = block_for_write(p);
    if (!b) return nullptr;
    int i = cell_index(p);
    auto it = b->extras.find(i);
    if (it == b->extras.end()) {
        if (!create) return nullptr;
        it = b->extras.emplace(i, node_extra{}).first;
    }
    return &it->second.inventory;
}

std::vector<inventory_list>* world_map::lists(const inventory_location& loc, bool create) {
    return loc.type == inventory_location::kind::node ? inventory_lists(loc.pos, create) : nullptr;
}

void world_map::changed(const inventory_location& loc) {
    if (loc.type != inventory_location::kind::node) return;
    if (map_block* b = block_at(loc.pos)) mark_changed(*b, metadata_only);
}

void world_map::settle_timers(map_block& b) {
    double least = 1e300;
    for (auto& [i, t] : b.timers) {
        t.elapsed += b.timers_pending;
        least = std::min(least, t.timeout - t.elapsed);
    }
    b.timers_pending = 0;
    b.timers_least_left = least;
}

void world_map::timer_set(node_pos p, double timeout, double elapsed) {
    map_block* b = block_for_write(p);
    if (!b) return;
    // With nothing pending the least time left stays a bound: removing a timer only raises it.
    if (b->timers_pending != 0) settle_timers(*b);
    if (timeout <= 0) {
        b->timers.erase(cell_index(p));
    } else {
        b->timers[cell_index(p)] = {timeout, elapsed};
        b->timers_least_left = std::min(b->timers_least_left, timeout - elapsed);
        // A ticked block that had no timers joins the step's blocks with timers in its place.
        // (Once a block loaded or unloaded, the next step makes that list again anyway.)
        if (b->ticking && !b->ticking_with_timers && ticking_made_ == active_at_hand_made_ &&
            active_at_hand_version_ == block_set_version_) {
            b->ticking_with_timers = true;
            auto at = std::lower_bound(ticking_with_timers_.begin(), ticking_with_timers_.end(), b->ticking_index,
                                       [](const map_block* x, std::uint32_t n) { return x->ticking_index < n; });
            ticking_with_timers_.insert(at, b);
        }
    }
    mark_timers_changed(*b);
}

void world_map::timer_stop(node_pos p) {
    map_block* b = block_for_write(p);
    if (!b) return;
    if (b->timers.erase(cell_index(p))) mark_timers_changed(*b);
}

std::optional<std::pair<double, double>> world_map::timer_get(node_pos p) const {
    map_block* b = block_at(p);
    if (!b) return std::nullopt;
    auto it = b->timers.find(cell_index(p));
    if (it == b->timers.end()) return std::nullopt;
    return std::pair{it->second.timeout, it->second.elapsed + b->timers_pending};
}

// Protection.

bool world_map::is_protected(node_pos p, std::string_view player_name) const {
    for (const auto& check : protection_checks_) {
        if (auto answer = check(p, player_name)) return *answer;
    }
    for (const auto& a : protected_areas_) {
        bool inside =
            p.x >= a.min.x && p.x <= a.max.x && p.y >= a.min.y && p.y <= a.max.y && p.z >= a.min.z && p.z <= a.max.z;
        if (inside && a.owner != player_name) return true;
    }
    return false;
}

void world_map::register_protection_check(std::function<std::optional<bool>(node_pos, std::string_view)> check) {
    protection_checks_.push_back(std::move(check));
}

void world_map::record_protection_violation(node_pos p, std::string_view player_name) {
    log_.action(std::string(player_name) + " tried to change protected node at (" + std::to_string(p.x) + "," +
                std::to_string(p.y) + "," + std::to_string(p.z) + ")");
}

void world_map::add_protected_area(node_pos min, node_pos max, std::string owner) {
    protected_area a{.min = {std::min(min.x, max.x), std::min(min.y, max.y), std::min(min.z, max.z)},
                     .max = {std::max(min.x, max.x), std::max(min.y, max.y), std::max(min.z, max.z)},
                     .owner = std::move(owner)};
    protected_areas_.push_back(std::move(a));
}

}  // namespace wh::engine
