/*
 * Keeps entities and player objects in reusable slots, addressed by an index and a generation, and
 * answers queries about them. Making an object takes a slot in allocate, fills in its position and
 * properties, files it in two grids (a coarse one for queries, a fine one for collisions) and, for
 * an entity, then runs its script. Removal has two stages: the object leaves the grids at once,
 * while its script and slot last until destroy_removed. Scripts may change the world while they
 * run, so code that calls them looks its slot up again afterwards.
 */
#include "engine/objects/object_world.h"

#include <algorithm>
#include <cmath>

#include "engine/objects/dropped_item.h"
#include "engine/objects/falling_node.h"
#include "engine/objects/fast_floor.h"

namespace wh::engine {

namespace {

// Entity names are numbered from here in the order they are first met: the first gets 1, the
// second 2.
constexpr std::uint16_t first_type_index = 1;
// One map block a cell for queries: a query of the 27 blocks around a node touches 27 to 64.
constexpr double query_cell_size = 16.0;
// A couple of nodes a cell for collisions: a moving box looks at a handful of cells.
constexpr double collision_cell_size = 2.0;
// With 16 and 2 this gives 8 whole cells and 8 * 2 == 16. A collision cell of 3 would give
// int(5.33) = 5 and 5 * 3 = 15, and the build would stop.
static_assert(int(query_cell_size / collision_cell_size) * collision_cell_size == query_cell_size,
              "a cell for queries is made of whole cells for collisions");

bool finite(double v) { return std::isfinite(v); }

}  // namespace

// The grids keep no record of their own of where an object is filed: they ask for it through these
// lambdas, which read slots_ anew at each call. They hold this, so the world must stay at one
// address while its grids are in use.
object_world::object_world(registry& items, world_map& map, random_source& random, log_service& log, settings& config)
    : items_(items),
      map_(map),
      random_(random),
      log_(log),
      config_(config),
      grid_(query_cell_size, [this](std::uint32_t s) -> spatial_grid::place& { return slots_[s].place; }),
      near_(collision_cell_size, [this](std::uint32_t s) -> collision_grid::place& { return slots_[s].near_place; }) {
    fallback_hand_.full_punch_interval = 0.9;
    fallback_hand_.damage_groups = {{"fleshy", 1}};
}

object_world::~object_world() {
    // Entities may touch the world while they go; give them a world that still stands.
    for (size_t i = 0; i < slots_.size(); ++i) slots_[i].script.reset();
}

// Must run before add_item or add_falling_node is used: both go through activate, which adds
// nothing for a name that items_ does not know.
void object_world::register_builtin_entities() {
    items_.register_entity(dropped_item::entity_name, dropped_item::type(*this));
    items_.register_entity(falling_node::entity_name, falling_node::type(*this));
}

void object_world::note_box(const aabb& b) {
    aabb& e = object_extent_;
    e.min = {std::min({e.min.x, b.min.x, b.max.x}), std::min({e.min.y, b.min.y, b.max.y}),
             std::min({e.min.z, b.min.z, b.max.z})};
    e.max = {std::max({e.max.x, b.min.x, b.max.x}), std::max({e.max.y, b.min.y, b.max.y}),
             std::max({e.max.z, b.min.z, b.max.z})};
}

// Reads the position, type index and properties from the slot, so these must be set first. The box
// is noted here because the extent has to cover whatever the collision grid holds.
void object_world::index(std::uint32_t i) {
    slot& s = slots_[i];
    grid_.insert(i, s.type_index, s.pos, s.place);
    note_box(s.tail->props.collisionbox);
    near_.insert(obstacle_of(i), s.pos, s.near_place);
}

// For changes that alter the obstacle but not the position. The query grid files by type and
// position alone and needs no update.
void object_world::refresh_obstacle(std::uint32_t i) {
    near_.update(obstacle_of(i), slots_[i].pos, slots_[i].near_place);
}

// Needs the type index and both places as index left them, so it runs before the slot is wiped for
// its next holder.
void object_world::unindex(std::uint32_t i) {
    slot& s = slots_[i];
    grid_.erase(i, s.type_index, s.place);
    near_.erase(s.near_place);
}

// Joins the blocks noted since the last call as left by an object with those that hold a saved
// entity now. Taking empties the first set, so a second call in a row gives the occupied blocks
// alone.
std::vector<node_pos> object_world::take_changed_blocks() {
    std::unordered_set<node_pos> blocks = std::move(left_blocks_);
    // A set that was moved from is valid, but its content is unspecified, so it is emptied by
    // hand.
    left_blocks_.clear();
    for (size_t i = 0; i < slots_.size(); ++i)
        if (const slot& s = slots_[i]; s.live && !s.removed && !s.player && s.tail->props.static_save)
            blocks.insert(s.block);
    std::vector<node_pos> out(blocks.begin(), blocks.end());
    // The set has no order of its own; sorting makes the result the same for the same blocks.
    std::sort(out.begin(), out.end());
    return out;
}

void object_world::refresh_content() {
    boxes_.build(items_);
    // The version is stored with the boxes built from it, so refresh_content_if_edited can tell by
    // one comparison whether they are out of date.
    boxes_definitions_ = items_.definitions_version();
    ++content_version_;
}

void object_world::refresh_content_if_edited() {
    if (boxes_definitions_ != items_.definitions_version()) refresh_content();
}

// Gives a name its index on first use and the same one ever after. The name need not belong to a
// registered entity. The index is worked out before the name goes in: with two names known, the
// third gets 1 + 2 = 3.
std::uint16_t object_world::type_index_of(std::string_view name) {
    auto it = type_indices_.find(std::string(name));
    if (it != type_indices_.end()) return it->second;
    auto index = std::uint16_t(first_type_index + type_indices_.size());
    type_indices_.emplace(std::string(name), index);
    return index;
}

// Copies into body and turn what they need from the properties, so a change made to the tail's
// properties alone does not reach them. A stepheight of 5 stays 5 in the properties but is 3 in
// body. The grids are not touched: a caller that changes the box of a filed object has to refresh
// those as well.
void object_world::set_props(slot& s, const object_properties& p) {
    s.tail->props = p;
    s.body = {.physical = p.physical,
              .collide_with_objects = p.collide_with_objects,
              .faces_movement = p.automatic_face_movement_dir.has_value(),
              .turns = p.automatic_rotate != 0,
              .stepheight = std::clamp(p.stepheight, 0.0, 3.0),
              .box = p.collisionbox};
    s.turn = {.face_offset = p.automatic_face_movement_dir.value_or(0), .automatic_rotate = p.automatic_rotate};
}

// Returns a live slot that is in no grid yet; the caller sets position and properties and then
// calls index.
object_id object_world::allocate(std::string_view name, bool player) {
    std::uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = std::uint32_t(slots_.size());
        // A tail that is there already was made for a slot that then failed to be made.
        if (tails_.size() == index) tails_.emplace_back();
        // The slot keeps a pointer to its tail, so tails_ has to be a container that leaves its
        // elements in place as it grows.
        slots_.emplace_back().tail = &tails_[index];
    }
    slot& s = slots_[index];
    // The generation and the tail's address are saved because the next lines wipe the slot. Were
    // the generation lost, an id kept from the slot's former holder could match the new one.
    const std::uint32_t generation = s.generation;
    slot_tail& tail = *s.tail;
    s = slot{};
    tail = slot_tail{};
    s.generation = generation;
    s.tail = &tail;
    s.live = true;
    s.player = player;
    tail.name = std::string(name);
    s.type_index = player ? spatial_grid::player_type : type_index_of(name);
    // Slots are reused but numbers only go up, so sorting by number gives the order of making.
    s.number = next_number_++;
    by_number_[s.number] = index;
    return {index, generation};
}

void object_world::load_blocks_around(vec3 pos) {
    node_pos b = block_of(pos);
    for (int dz = -1; dz <= 1; ++dz)
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                // The lowest node of each neighbouring block stands for the whole block. Around x
                // = 20, in block 1, these are the nodes at x = 0, 16 and 32. Blocks beyond the
                // world's edge are passed over.
                node_pos n{(b.x + dx) * 16, (b.y + dy) * 16, (b.z + dz) * 16};
                if (n.in_world()) map_.get_node_load(n);
            }
}

std::optional<object_ref> object_world::add_entity(vec3 pos, std::string_view name, std::string_view staticdata) {
    return activate(pos, name, staticdata, 0);
}

// Gives nothing for a position that is not finite or lies outside the world, for an unknown name,
// and for an entity that removes itself while it is being activated.
std::optional<object_ref> object_world::activate(vec3 pos, std::string_view name, std::string_view staticdata,
                                                 double dtime_s, double yaw) {
    if (!pos.finite() || !round_node(pos).in_world()) return std::nullopt;
    const entity_type* t = items_.entity(name);
    if (!t) {
        log_.warning("Unknown entity \"" + std::string(name) + "\" was not added");
        return std::nullopt;
    }
    // Done before the script runs, so that on_activate finds the nodes around it loaded.
    load_blocks_around(pos);
    object_id id = allocate(name, false);
    {
        slot& s = slots_[id.index];
        s.pos = pos;
        set_props(s, t->initial_properties);
        s.tail->hp = s.tail->props.hp_max;
        // A yaw that is not finite leaves the rotation as allocate set it.
        if (std::isfinite(yaw)) s.rotation.y = yaw;
        s.block = block_of(pos);
        // The reference s is used only inside this block, before the script's handlers run; after
        // that the slot is reached through id.
        index(id.index);
        ++live_entities_;
        // The entity takes its room from this world's, beside those made before it; its step
        // reads its head first.
        std::size_t lines = 0;
        if (t->make) {
            const entity_rooms::making in(entity_rooms_);
            s.script = t->make();
            lines = in.lines_of(s.script.get());
        }
        entity* e = s.script.get();
        // The entry holds bare pointers, and remove does not take it out. The generation beside
        // them tells this entity from a later one in the same slot.
        step_order_.push_back({&s, e, s.tail, id.index, id.generation, std::uint8_t(e ? lines : 0), false, false});
    }
    object_ref self = ref(id);
    // A type without make has no script; its object is live, filed and counted all the same, and
    // is returned without activation.
    if (entity* e = slots_[id.index].script.get()) {
        e->self = self;
        e->on_activate(staticdata, dtime_s);
        if (!valid(id)) return std::nullopt;
        // Asked once after activation; an entity that removes itself here was never added.
        (void)e->get_staticdata();
        if (!valid(id)) return std::nullopt;
    }
    return self;
}

std::optional<object_ref> object_world::add_item(vec3 pos, const item_stack& stack) {
    if (stack.empty()) return std::nullopt;
    // A stack named by an alias drops as the item that the alias stands for, as inventories
    // hold it: no item has the alias's name.
    item_stack named = stack;
    named.name = items_.resolve(stack.name);
    return add_entity(pos, dropped_item::entity_name, dropped_item::staticdata_for(named));
}

// The node travels inside the static data by name, not by id, together with its param2 and
// metadata, and the entity starts at the node's centre.
std::optional<object_ref> object_world::add_falling_node(node_pos p, node n, const metadata& meta) {
    const std::string& name = items_.name(n.id);
    return add_entity(p.center(), falling_node::entity_name, falling_node::staticdata_for(name, n.param2, meta));
}

// Unlike activate, this never refuses: a position that is not finite is replaced by the default
// one. No blocks are loaded, and the object gets no script, no entry in step_order_ and no place
// in live_entities_.
object_ref object_world::add_player_object(std::string_view name, vec3 pos, const object_properties& props) {
    object_id id = allocate(name, true);
    slot& s = slots_[id.index];
    s.pos = pos.finite() ? pos : vec3{};
    set_props(s, props);
    s.tail->hp = props.hp_max;
    index(id.index);
    player_objects_.push_back(id);
    return ref(id);
}

void object_world::remove_player_object(object_id id) {
    slot* s = live_slot(id);
    if (!s || !s->player) return;
    set_detach(id);
    detach_children(id);
    // Looked up again because the detaching above may have changed the world.
    s = live_slot(id);
    if (!s) return;
    unindex(id.index);
    s->removed = true;
    pending_destroy_.push_back(id.index);
    // std::remove keeps the others in order, which players_inside_radius relies on.
    player_objects_.erase(std::remove(player_objects_.begin(), player_objects_.end(), id), player_objects_.end());
}

// Takes the object out of the grids and marks it, but leaves the script standing until
// destroy_removed. An entity can therefore remove itself from within its own handler without being
// destroyed under the running code.
void object_world::remove(object_id id) {
    slot* s = live_slot(id);
    if (!s || s->player) return;  // players leave through their own room
    unindex(id.index);
    s->removed = true;
    --live_entities_;
    // The block no longer holds the entity, so a scan of the live ones would miss it; noting it
    // here lets take_changed_blocks report it.
    left_blocks_.insert(s->block);
    pending_destroy_.push_back(id.index);
    // Riders drop off, and the object lets go of what it rides.
    detach_children(id);
    if (slots_[id.index].attached) {
        object_id parent = slots_[id.index].attached->parent;
        // The parent is reached by index without a check of its generation. This rests on every
        // parent shedding its riders when it goes, as detach_children does above.
        auto& siblings = slots_[parent.index].tail->children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), id), siblings.end());
        slots_[id.index].attached.reset();
        --attachments_;
    }
}

void object_world::destroy_removed() {
    // Goes by index and rereads the size each time, since on_deactivate may remove more objects.
    // Those are appended to the list and destroyed in the same pass.
    for (size_t i = 0; i < pending_destroy_.size(); ++i) {
        slot& s = slots_[pending_destroy_[i]];
        // An index queued twice is finished the first time, when removed is cleared, and skipped
        // here the second.
        if (!s.removed) continue;
        if (s.script && !s.deactivated) {
            // Set before the call, so the handler cannot be entered again for the same entity.
            s.deactivated = true;
            s.script->on_deactivate(true);
        }
        slot& again = slots_[pending_destroy_[i]];  // the handler may have added objects
        again.script.reset();
        by_number_.erase(again.number);
        again.live = false;
        again.removed = false;
        // The new generation makes ids of the old object stale. If the counter wraps round to 0 it
        // moves on to 1, so a reused slot never has generation 0.
        if (++again.generation == 0) again.generation = 1;
        free_.push_back(pending_destroy_[i]);
    }
    pending_destroy_.clear();
}

bool object_world::valid(object_id id) const { return live_slot(id) != nullptr; }
bool object_world::is_player(object_id id) const {
    auto* s = live_slot(id);
    return s && s->player;
}
std::string object_world::player_name(object_id id) const {
    auto* s = live_slot(id);
    return s && s->player ? s->tail->name : std::string{};
}
std::string object_world::entity_name(object_id id) const {
    auto* s = live_slot(id);
    return s && !s->player ? s->tail->name : std::string{};
}

std::uint64_t object_world::number_of(object_id id) const {
    auto* s = live_slot(id);
    return s ? s->number : 0;
}

object_ref object_world::by_number(std::uint64_t number) const {
    auto it = by_number_.find(number);
    if (it == by_number_.end()) return {};
    const slot& s = slots_[it->second];
    // The number stays in by_number_ until destroy_removed, so an object that is removed but not
    // yet destroyed has to be filtered out here.
    if (!s.live || s.removed) return {};
    return ref({it->second, s.generation});
}

const entity_type* object_world::type(std::string_view name) const { return items_.entity(name); }

// The grid offers candidates from the cells in reach; the exact distance decides, and an object
// exactly at the radius counts. f runs while the grid is being walked, so it must not add, move or
// remove objects.
template <class F>
void object_world::for_each_in_radius(vec3 pos, double radius, F&& f) const {
    grid_.for_each_near(pos, radius, [&](std::uint32_t i) {
        const slot& s = slots_[i];
        if (distance(s.pos, pos) <= radius) f(i, s);
    });
}

// The anim, item and attached pointers lead into the slot and its tail, so f must not keep them
// beyond the call.
void object_world::for_each_sight(vec3 center, double radius, const std::function<void(const sight&)>& f) const {
    if (!center.finite() || !finite(radius) || radius < 0) return;
    for_each_in_radius(center, radius, [&](std::uint32_t i, const slot& s) {
        if (!s.live || s.removed) return;
        const slot_tail& t = *s.tail;
        f(sight{.id = {i, s.generation},
                .player = s.player,
                .name = t.name,
                .pos = s.pos,
                .velocity = s.velocity,
                .rotation = s.rotation,
                .props = t.props,
                .anim = t.anim ? &*t.anim : nullptr,
                .texture_mod = t.texture_mod,
                .item = t.item ? &*t.item : nullptr,
                .attached = s.attached ? &*s.attached : nullptr,
                .sprite_x = t.sprite.x,
                .sprite_y = t.sprite.y,
                .sprite_frames = t.sprite.frames,
                .sprite_frame_length = t.sprite.frame_length,
                .sprite_by_angle = t.sprite.select_by_angle});
    });
}

std::vector<object_ref> object_world::objects_inside_radius(vec3 pos, double radius) const {
    std::vector<std::pair<std::uint64_t, object_id>> found;
    if (!pos.finite() || !finite(radius) || radius < 0) return {};
    for_each_in_radius(pos, radius, [&](std::uint32_t i, const slot& s) {
        found.push_back({s.number, {i, s.generation}});
    });
    // The grid yields objects cell by cell; sorting by number puts them in the order of making.
    std::sort(found.begin(), found.end(), [](auto& a, auto& b) { return a.first < b.first; });
    std::vector<object_ref> out;
    out.reserve(found.size());
    for (auto& [n, id] : found) out.push_back(ref(id));
    return out;
}

// A name not met before gets its index now, so objects of that name made later match the kinds as
// well.
entity_kinds object_world::kinds_of(const std::vector<std::string>& entity_names, bool players) {
    entity_kinds kinds{.players = players};
    for (const std::string& name : entity_names) kinds.types.push_back(type_index_of(name));
    return kinds;
}

std::vector<object_ref> object_world::kinds_inside_radius(vec3 pos, double radius, const entity_kinds& kinds) const {
    std::vector<std::pair<std::uint64_t, object_id>> found;
    if (!pos.finite() || !finite(radius) || radius < 0) return {};
    // Most cells around hold none of the kinds looked for, and their members are passed by unread.
    auto wanted_type = [&](std::uint16_t t) {
        return t == spatial_grid::player_type
                   ? kinds.players
                   : std::find(kinds.types.begin(), kinds.types.end(), t) != kinds.types.end();
    };
    const vec3 r{radius, radius, radius};
    grid_.for_each_in_box_of(pos - r, pos + r, wanted_type, [&](std::uint32_t i) {
        const slot& s = slots_[i];
        // Each object is tested again by its own type, so the result does not depend on how finely
        // the grid filters.
        const bool wanted = s.player
                                ? kinds.players
                                : std::find(kinds.types.begin(), kinds.types.end(), s.type_index) != kinds.types.end();
        // The box reaches further than the sphere. With radius 5, an object offset by (4, 4, 0) is
        // inside the box but about 5.66 away, and is left out.
        if (wanted && distance(s.pos, pos) <= radius) found.push_back({s.number, {i, s.generation}});
    });
    std::sort(found.begin(), found.end(), [](auto& a, auto& b) { return a.first < b.first; });
    std::vector<object_ref> out;
    out.reserve(found.size());
    for (auto& [n, id] : found) out.push_back(ref(id));
    return out;
}

std::vector<object_ref> object_world::players_inside_radius(vec3 pos, double radius) const {
    // The list is in the order of making, which is the order of the numbers.
    std::vector<object_ref> out;
    if (!pos.finite() || !finite(radius) || radius < 0) return out;
    for (object_id id : player_objects_)
        if (const slot* s = live_slot(id); s && distance(s->pos, pos) <= radius) out.push_back(ref(id));
    return out;
}

std::vector<object_ref> object_world::objects_in_area(vec3 min, vec3 max) const {
    if (!min.finite() || !max.finite()) return {};
    // The corners may come in any order; each axis is sorted on its own.
    aabb box{{std::min(min.x, max.x), std::min(min.y, max.y), std::min(min.z, max.z)},
             {std::max(min.x, max.x), std::max(min.y, max.y), std::max(min.z, max.z)}};
    std::vector<std::pair<std::uint64_t, object_id>> found;
    grid_.for_each_in_box(box.min, box.max, [&](std::uint32_t i) {
        const slot& s = slots_[i];
        if (box.contains(s.pos)) found.push_back({s.number, {i, s.generation}});
    });
    std::sort(found.begin(), found.end(), [](auto& a, auto& b) { return a.first < b.first; });
    std::vector<object_ref> out;
    for (auto& [n, id] : found) out.push_back(ref(id));
    return out;
}

// Picks the same objects as objects_in_area, but only counts them, so nothing is gathered or
// sorted.
int object_world::count_in_area(vec3 min, vec3 max) const {
    if (!min.finite() || !max.finite()) return 0;
    const aabb box{{std::min(min.x, max.x), std::min(min.y, max.y), std::min(min.z, max.z)},
                   {std::max(min.x, max.x), std::max(min.y, max.y), std::max(min.z, max.z)}};
    return grid_.count_in_box(box.min, box.max, [&](std::uint32_t i) { return box.contains(slots_[i].pos); });
}

// Without a name it counts entities of every type, but no players.
int object_world::count_inside_radius(vec3 pos, double radius, std::string_view entity_name) const {
    if (!pos.finite() || !finite(radius) || radius < 0) return 0;
    std::uint16_t type = spatial_grid::any_entity;
    if (!entity_name.empty()) {
        auto it = type_indices_.find(std::string(entity_name));
        // A name without an index has never been given to an entity here, so there is nothing to
        // count. It is only looked up, not added, as the method is const.
        if (it == type_indices_.end()) return 0;
        type = it->second;
    }
    return grid_.count_near(pos, radius, type, [&](std::uint32_t i) {
        const slot& s = slots_[i];
        bool kind = type == spatial_grid::any_entity ? !s.player : s.type_index == type;
        return kind && distance(s.pos, pos) <= radius;
    });
}

int object_world::count_inside_radius(vec3 pos, double radius, const entity_kinds& kinds) const {
    if (!pos.finite() || !finite(radius) || radius < 0) return 0;
    int n = kinds.players ? int(players_inside_radius(pos, radius).size()) : 0;
    // Each entry adds its own count, so a type listed twice is counted twice.
    for (std::uint16_t type : kinds.types)
        n += grid_.count_near(pos, radius, type, [&](std::uint32_t i) {
            const slot& s = slots_[i];
            return !s.player && s.type_index == type && distance(s.pos, pos) <= radius;
        });
    return n;
}

std::vector<object_ref> object_world::all_entities() const {
    std::vector<std::pair<std::uint64_t, object_id>> found;
    for (std::uint32_t i = 0; i < slots_.size(); ++i) {
        const slot& s = slots_[i];
        if (s.live && !s.removed && !s.player) found.push_back({s.number, {i, s.generation}});
    }
    // Slot order is not the order of making: if slot 0 is freed and reused for number 9 while slot
    // 1 holds number 2, the scan meets 9 first.
    std::sort(found.begin(), found.end(), [](auto& a, auto& b) { return a.first < b.first; });
    std::vector<object_ref> out;
    for (auto& [n, id] : found) out.push_back(ref(id));
    return out;
}

std::optional<vec3> object_world::pos(object_id id) const {
    auto* s = live_slot(id);
    return s ? std::optional<vec3>(s->pos) : std::nullopt;
}

void object_world::set_pos(object_id id, vec3 p, bool) {
    slot* s = live_slot(id);
    // Like an entity added there, an object is never put outside the world.
    if (!s || !p.finite() || !round_node(p).in_world() || s->attached) return;
    s->pos = p;
    // The grids file objects by position, so each change of pos has to be followed by this.
    moved(id.index);
}

vec3 object_world::velocity(object_id id) const {
    auto* s = live_slot(id);
    return s ? s->velocity : vec3{};
}
// A value that is not finite is dropped and the old velocity stays.
void object_world::set_velocity(object_id id, vec3 v) {
    if (slot* s = live_slot(id); s && v.finite()) s->velocity = v;
}
vec3 object_world::acceleration(object_id id) const {
    auto* s = live_slot(id);
    return s ? s->acceleration : vec3{};
}
void object_world::set_acceleration(object_id id, vec3 a) {
    if (slot* s = live_slot(id); s && a.finite()) s->acceleration = a;
}
std::optional<object_motion> object_world::motion(object_id id) const {
    auto* s = live_slot(id);
    if (!s) return std::nullopt;
    return object_motion{.pos = s->pos, .velocity = s->velocity, .acceleration = s->acceleration};
}
vec3 object_world::rotation(object_id id) const {
    auto* s = live_slot(id);
    if (!s) return {};
    // Asking for the rotation marks the slot just as setting it does, even though this method is
    // const. The mark lasts until allocate wipes the slot.
    if (!s->faced) s->faced = true;
    return s->rotation;
}
void object_world::set_rotation(object_id id, vec3 r) {
    slot* s = live_slot(id);
    if (!s) return;
    // Set even when r is not finite and the rotation itself stays as it was.
    if (!s->faced) s->faced = true;
    if (r.finite()) s->rotation = r;
}

int object_world::hp(object_id id) const {
    auto* s = live_slot(id);
    return s ? s->tail->hp : 0;
}

// A player's change goes through players_ when there is one; otherwise it is held to 0 and hp_max,
// so 25 with a maximum of 20 becomes 20. An entity has only the lower limit: 25 stays 25, while -3
// becomes 0 and kills it.
void object_world::set_hp(object_id id, int hp, std::string_view reason) {
    slot* s = live_slot(id);
    if (!s) return;
    if (s->player) {
        if (players_)
            players_->change_player_hp(id, hp, reason);
        else
            s->tail->hp = std::clamp(hp, 0, s->tail->props.hp_max);
        return;
    }
    s->tail->hp = std::max(hp, 0);
    if (s->tail->hp == 0) kill_entity(id, {});
}

// Writes the value as given, without limits and without a call to players_. Using set_hp from
// within change_player_hp would lead straight back there.
void object_world::store_player_hp(object_id id, int hp) {
    if (slot* s = live_slot(id); s && s->player) s->tail->hp = hp;
}

std::vector<armor_group> object_world::armor_groups(object_id id) const {
    auto* s = live_slot(id);
    return s ? s->tail->armor : std::vector<armor_group>{};
}
void object_world::set_armor_groups(object_id id, std::vector<armor_group> g) {
    if (slot* s = live_slot(id)) s->tail->armor = std::move(g);
}

// The slot owns the script and the pointer is only lent: it is good until destroy_removed resets
// the script. It is null for a player and for an entity whose type has no make.
entity* object_world::entity_of(object_id id) const {
    auto* s = live_slot(id);
    return s ? s->script.get() : nullptr;
}

std::optional<item_stack> object_world::item(object_id id) const {
    auto* s = live_slot(id);
    return s ? s->tail->item : std::nullopt;
}

void object_world::set_item(object_id id, const item_stack& stack) {
    slot* s = live_slot(id);
    if (!s || s->player) return;
    s->tail->item = stack;
    // For these two visuals the item shown follows the stack. Writing to the tail's properties
    // directly is enough, because set_props copies no part of wield_item into body or turn.
    if (s->tail->props.visual == visual_kind::wielditem || s->tail->props.visual == visual_kind::item)
        s->tail->props.wield_item = stack.name;
}

}  // namespace wh::engine
