/*
 * Holds the state of the joined players, while their position, velocity, rotation and health live
 * in the object world under the player's object id. join() builds a state, fills it from saved
 * text through decode(), makes the object and then runs the handlers; encode() gathers both halves
 * into JSON again. Accessors find the player by object id with of() and give a default, or do
 * nothing, when there is none. Privileges are kept by name apart from the joined players, so they
 * outlast leave(), and changed names wait until take_changed_privileges() collects them.
 */
#include "engine/players/player_world.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/value.h"

namespace wh::engine {

namespace {

// This and the breath limit below also cap what decode() accepts from saved data.
constexpr int player_hp_max = 20;
constexpr int player_breath_max = 10;
constexpr size_t max_name_length = 64;
// The size of the main list is also the most slots a hotbar can show and the highest wield index
// that is loaded.
constexpr int main_list_size = 32, main_list_width = 8;
constexpr int craft_list_size = 9, craft_list_width = 3;
constexpr int saved_format = 1;

object_properties player_properties() {
    object_properties p;
    p.hp_max = player_hp_max;
    p.breath_max = player_breath_max;
    p.physical = true;
    p.collide_with_objects = true;
    // The box starts at height 0, so a player's position is the middle of the soles of their feet.
    // The eyes, at 1.47, lie inside the box, which is 1.77 high.
    p.collisionbox = box6(-0.3, 0.0, -0.3, 0.3, 1.77, 0.3);
    p.selectionbox = box6(-0.3, 0.0, -0.3, 0.3, 1.77, 0.3);
    p.visual = visual_kind::upright_sprite;
    p.visual_size = {1, 2, 1};
    p.textures = {"player.png", "player_back.png"};
    p.makes_footstep_sound = true;
    p.stepheight = 0.6;
    p.eye_height = 1.47;
    return p;
}

std::vector<inventory_list> new_inventory() {
    // All lists start at full length with empty stacks. decode() replaces them by name, so a list
    // absent from the saved text stays as made here.
    return {{"main", main_list_width, std::vector<item_stack>(main_list_size)},
            {"craft", craft_list_width, std::vector<item_stack>(craft_list_size)},
            {"craftpreview", 1, std::vector<item_stack>(1)},
            {"craftresult", 1, std::vector<item_stack>(1)}};
}

struct builtin_privilege {
    const char* name;
    const char* description;
    bool give_to_singleplayer = true;
};
// A new player holds neither creative nor protection_bypass, not even the single player.
const builtin_privilege builtin_privileges[] = {
    {"interact", "Can interact with things and modify the world"},
    {"shout", "Can speak in chat"},
    {"basic_privs", "Can modify basic privileges"},
    {"privs", "Can modify privileges"},
    {"server", "Can do server maintenance stuff"},
    {"settime", "Can set the time of day"},
    {"teleport", "Can teleport self"},
    {"bring", "Can teleport other players"},
    {"give", "Can use /give and /giveme"},
    {"fly", "Can use fly mode"},
    {"fast", "Can use fast mode"},
    {"noclip", "Can fly through solid nodes"},
    {"kick", "Can kick players"},
    {"ban", "Can ban and unban players"},
    {"password", "Can use /setpassword and /clearpassword"},
    {"rollback", "Can use the rollback functionality"},
    {"debug", "Can enable wireframe"},
    {"creative", "Can use creative mode", false},
    {"protection_bypass", "Can bypass node protection in the world", false},
};

value vec_value(vec3 v) { return value(value_list{value(v.x), value(v.y), value(v.z)}); }
std::optional<vec3> vec_of(const value& v) {
    if (!v.is_list() || v.list().size() != 3) return std::nullopt;
    // An element that is not a number becomes NaN, which the check below rejects, so a damaged
    // vector is refused as a whole instead of being partly used.
    vec3 out{v.list()[0].as_number(NAN), v.list()[1].as_number(NAN), v.list()[2].as_number(NAN)};
    return out.finite() ? std::optional<vec3>(out) : std::nullopt;
}

}  // namespace

player_world::player_world(object_world& objects, registry& items, inventory_host& inventories, node_map& map,
                           settings& config, log_service& log)
    : objects_(objects), items_(items), inventories_(inventories), map_(map), config_(config), log_(log) {
    // The object world holds this pointer until the destructor clears it, so it has to outlive the
    // player world.
    objects_.set_player_side(this);
    for (const builtin_privilege& p : builtin_privileges)
        privilege_defs_[p.name] = {.description = p.description, .give_to_singleplayer = p.give_to_singleplayer};
}

player_world::~player_world() { objects_.set_player_side(nullptr); }

// A plain walk over the joined players. Each state is allocated on its own, so the pointer stays
// good while others join, until this player leaves.
player_state* player_world::find(std::string_view name) {
    for (auto& p : players_)
        if (p->name == name) return p.get();
    return nullptr;
}
const player_state* player_world::find(std::string_view name) const {
    // The cast only shares the search above, which changes nothing.
    return const_cast<player_world*>(this)->find(name);
}
player_state* player_world::of(object_id id) {
    for (auto& p : players_)
        if (p->object == id) return p.get();
    return nullptr;
}
const player_state* player_world::of(object_id id) const { return const_cast<player_world*>(this)->of(id); }

player_ref player_world::handle(const player_state& p) { return player_ref(objects_.ref(p.object), this); }
player_ref player_world::player_handle(object_id id) {
    const player_state* p = of(id);
    return p ? handle(*p) : player_ref{};
}

// The configured point wins over the stored one, but only if all three numbers parse, are finite
// and lie in the world; "10, 20, 30" is accepted, with or without the blanks.
vec3 player_world::spawn_point() const {
    if (auto text = config_.get("static_spawnpoint")) {
        vec3 v;
        if (std::sscanf(text->c_str(), "%lf , %lf , %lf", &v.x, &v.y, &v.z) == 3 && v.finite() &&
            round_node(v).in_world())
            return v;
    }
    return spawn_point_;
}

std::optional<player_ref> player_world::join(std::string_view name, std::optional<std::string_view> saved,
                                             std::optional<std::vector<std::string>> saved_privileges) {
    // The length is counted in bytes, not in characters.
    if (name.empty() || name.size() > max_name_length) return std::nullopt;
    // Joining again under a name already present gives the existing player: the saved data is
    // ignored and no handler runs.
    if (player_state* p = find(name)) return handle(*p);

    auto p = std::make_unique<player_state>();
    p->name = std::string(name);
    p->inventory = new_inventory();
    p->breath = player_breath_max;
    vec3 pos = spawn_point();
    int hp = player_hp_max;
    bool first_time = !saved.has_value();
    // Has to come before the object is made, since it may replace the position and health the
    // object starts with.
    if (saved) decode(*p, *saved, pos, hp);
    // Privileges passed in replace those held in memory; without them a name already known keeps
    // its own, and only an unknown one gets the defaults.
    if (saved_privileges)
        privileges_[p->name] = privilege_set(saved_privileges->begin(), saved_privileges->end());
    else if (!privileges_.contains(name))
        give_new_player_privileges(name);

    p->object = objects_.add_player_object(name, pos, player_properties()).id();
    // Stored directly, so neither the health change nor the death handlers run for a player who is
    // just loading.
    objects_.store_player_hp(p->object, std::clamp(hp, 0, player_hp_max));
    objects_.set_rotation(p->object, {0, p->yaw, 0});
    // Someone saved at zero health comes back dead, so step() neither moves nor hurts them until
    // they respawn.
    p->dead = hp <= 0;
    // Needs the privileges settled above.
    refresh_fly(*p);
    // The reference stays good after the next line, which moves the owning pointer and not the
    // state.
    player_state& joined = *p;
    players_.push_back(std::move(p));

    // Made once the player is in the list, because handlers reach the state through look-ups in
    // it.
    player_ref ref = handle(joined);
    if (first_time)
        for (auto& f : on_new_) f(ref);
    for (auto& f : on_join_) f(ref, first_time);
    return ref;
}

void player_world::leave(std::string_view name, bool timed_out) {
    player_state* p = find(name);
    if (!p) return;
    player_ref ref = handle(*p);
    // Handlers run while the player is still whole, so they can read the inventory, position and
    // the rest one last time.
    for (auto& f : on_leave_) f(ref, timed_out);
    objects_.remove_player_object(p->object);
    std::erase_if(players_, [&](const auto& q) { return q->name == name; });
}

std::vector<std::string> player_world::names() const {
    std::vector<std::string> out;
    for (auto& p : players_) out.push_back(p->name);
    return out;
}

bool player_world::is_dead(std::string_view name) const {
    const player_state* p = find(name);
    return p && p->dead;
}

std::optional<player_ref> player_world::by_name(std::string_view name) {
    player_state* p = find(name);
    if (!p) return std::nullopt;
    return handle(*p);
}

std::vector<player_ref> player_world::connected() {
    std::vector<player_ref> out;
    for (auto& p : players_) out.push_back(handle(*p));
    return out;
}

void player_world::set_controls(std::string_view name, player_controls c) {
    if (player_state* p = find(name)) p->controls = c;
}

// Privileges.

void player_world::register_privilege(std::string_view name, privilege_def def) {
    privilege_defs_[std::string(name)] = std::move(def);
}

void player_world::give_new_player_privileges(std::string_view name) {
    privilege_set privs;
    std::string defaults = config_.get_or("default_privs", "interact, shout");
    size_t start = 0;
    // The `<=` lets the loop see the end of the text as well. A trailing comma, or an empty
    // setting, then yields an empty word, which is skipped.
    while (start <= defaults.size()) {
        size_t end = defaults.find(',', start);
        if (end == std::string::npos) end = defaults.size();
        std::string word = defaults.substr(start, end - start);
        word.erase(0, word.find_first_not_of(" \t"));
        // For a word of blanks the line above has already removed everything. The search then
        // finds nothing, npos + 1 wraps to 0, and erasing from 0 in an empty string is harmless.
        word.erase(word.find_last_not_of(" \t") + 1);
        if (!word.empty()) privs.insert(word);
        start = end + 1;
    }
    // The single player gets these on top of the defaults, including privileges registered by then
    // through register_privilege().
    if (name == "singleplayer")
        for (const auto& [priv, def] : privilege_defs_)
            if (def.give_to_singleplayer) privs.insert(priv);
    privileges_[std::string(name)] = std::move(privs);
    privileges_changed_.insert(std::string(name));
}

std::map<std::string, std::vector<std::string>> player_world::take_changed_privileges() {
    std::map<std::string, std::vector<std::string>> out;
    for (const std::string& name : privileges_changed_) {
        // Read now, not when the change was noted, so several changes to one name come out as a
        // single entry with the latest set. Clearing the names below means each change is handed
        // over once.
        privilege_set privs = privileges(name);
        out[name] = std::vector<std::string>(privs.begin(), privs.end());
    }
    privileges_changed_.clear();
    return out;
}

std::vector<std::string> player_world::registered_privileges() const {
    std::vector<std::string> out;
    for (const auto& [name, def] : privilege_defs_) out.push_back(name);
    return out;
}

privilege_set player_world::privileges(std::string_view player) const {
    // An unknown name has no privileges; asking does not create an entry.
    auto it = privileges_.find(player);
    return it == privileges_.end() ? privilege_set{} : it->second;
}

void player_world::set_privileges(std::string_view player, privilege_set privs) {
    privileges_[std::string(player)] = std::move(privs);
    privileges_changed_.insert(std::string(player));
    // can_fly is a stored answer, so it has to be worked out again whenever the privileges change.
    if (player_state* p = find(player)) refresh_fly(*p);
}

void player_world::refresh_fly(player_state& p) {
    // Flying takes both the setting and the privilege. The result is kept because move() reads it
    // in every step; a later change of the setting shows only once this runs again.
    p.can_fly = config_.get_bool("free_move", false) && has_privilege(p.name, "fly");
}

// The inventory store's view of players.

std::vector<inventory_list>* player_world::lists(const inventory_location& loc, bool) {
    if (loc.type != inventory_location::kind::player) return nullptr;
    player_state* p = find(loc.name);
    // Points at the player's own lists, not a copy, so it must not be used after the player has
    // left.
    return p ? &p->inventory : nullptr;
}

// Nothing to do: edits through lists() are made in the player's own state.
void player_world::changed(const inventory_location&) {}

// Behind player_ref.

inventory_ref player_world::inventory(object_id id) {
    const player_state* p = of(id);
    if (!p || !objects_.valid(id)) return {};
    // The inventory is addressed by player name, and lists() above finds it again by that name on
    // use.
    return inventory_ref(&inventories_, {.type = inventory_location::kind::player, .name = p->name});
}

int player_world::wield_index(object_id id) const {
    const player_state* p = of(id);
    // Wield indices count from 1, so 1 is also the answer for a player who is gone.
    return p ? p->wield_index : 1;
}

void player_world::set_wield_index(object_id id, int i) {
    player_state* p = of(id);
    if (!p) return;
    // Bounded by the hotbar, not by the main list; the inner max keeps the range valid if the
    // count were below 1.
    p->wield_index = std::clamp(i, 1, std::max(1, p->hotbar_itemcount));
}

player_controls player_world::controls(object_id id) const {
    const player_state* p = of(id);
    return p ? p->controls : player_controls{};
}

vec3 player_world::look_dir(object_id id) const {
    const player_state* p = of(id);
    if (!p) return {0, 0, 1};
    double c = std::cos(p->pitch);
    // A positive pitch looks down, hence the minus on the height. Yaw 0 with pitch 0 gives +z, the
    // same as the answer for a gone player.
    return {-std::sin(p->yaw) * c, -std::sin(p->pitch), std::cos(p->yaw) * c};
}

double player_world::look_horizontal(object_id id) const {
    const player_state* p = of(id);
    return p ? p->yaw : 0;
}
double player_world::look_vertical(object_id id) const {
    const player_state* p = of(id);
    return p ? p->pitch : 0;
}

void player_world::set_look_horizontal(object_id id, double r) {
    player_state* p = of(id);
    if (!p || !std::isfinite(r)) return;
    // remainder() brings the angle to between -π and π, and the next line lifts negatives by a
    // full turn: -π/2 is stored as 3π/2.
    p->yaw = std::remainder(r, 2 * pi);
    if (p->yaw < 0) p->yaw += 2 * pi;
    // Only the turn about the vertical axis is replaced; the object's other two angles stay as
    // they are.
    vec3 rot = objects_.rotation(id);
    rot.y = p->yaw;
    objects_.set_rotation(id, rot);
}

void player_world::set_look_vertical(object_id id, double r) {
    player_state* p = of(id);
    if (!p || !std::isfinite(r)) return;
    // Stops at straight up and straight down, so the view cannot tip over backwards.
    p->pitch = std::clamp(r, -pi / 2, pi / 2);
}

int player_world::breath(object_id id) const {
    const player_state* p = of(id);
    return p ? p->breath : 0;
}

void player_world::set_breath(object_id id, int b) {
    player_state* p = of(id);
    if (!p) return;
    // The upper limit comes from the object's current properties, so raising breath_max there
    // allows more than the usual 10.
    p->breath = std::clamp(b, 0, std::max(0, objects_.properties(id).breath_max));
}

metadata& player_world::meta(object_id id) {
    static thread_local metadata nowhere;  // a gone player's writes land nowhere
    player_state* p = of(id);
    if (!p) {
        // Emptied on each such call, so what was written for one gone player is not read back for
        // another.
        nowhere.clear();
        return nowhere;
    }
    return p->meta;
}

void player_world::set_physics_override(object_id id, physics_override o) {
    if (player_state* p = of(id)) p->physics = o;
}
physics_override player_world::get_physics_override(object_id id) const {
    const player_state* p = of(id);
    return p ? p->physics : physics_override{};
}

void player_world::set_eye_offset(object_id id, vec3 first, vec3 third) {
    player_state* p = of(id);
    // Both offsets are taken or neither: one value that is not finite leaves the old pair in
    // place.
    if (!p || !first.finite() || !third.finite()) return;
    p->eye_first = first;
    p->eye_third = third;
}
std::pair<vec3, vec3> player_world::eye_offset(object_id id) const {
    const player_state* p = of(id);
    return p ? std::pair{p->eye_first, p->eye_third} : std::pair<vec3, vec3>{};
}

void player_world::set_sky(object_id id, const sky_params& s) {
    if (player_state* p = of(id)) p->sky = s;
}
sky_params player_world::sky(object_id id) const {
    const player_state* p = of(id);
    return p ? p->sky : sky_params{};
}

void player_world::set_hotbar_image(object_id id, std::string_view i) {
    if (player_state* p = of(id)) p->hotbar_image = std::string(i);
}
void player_world::set_hotbar_selected_image(object_id id, std::string_view i) {
    if (player_state* p = of(id)) p->hotbar_selected_image = std::string(i);
}
void player_world::set_hotbar_itemcount(object_id id, int n) {
    player_state* p = of(id);
    if (!p) return;
    p->hotbar_itemcount = std::clamp(n, 1, main_list_size);
    // A shorter hotbar pulls the selection back into it: with slot 8 held, a count of 4 selects
    // slot 4.
    p->wield_index = std::min(p->wield_index, p->hotbar_itemcount);
}

void player_world::set_inventory_screen(object_id id, const screen& s) {
    if (player_state* p = of(id)) p->inventory_screen = s;
}

void player_world::set_local_animation(object_id id, animation stand, animation walk, animation dig, animation walk_dig,
                                       double speed) {
    if (player_state* p = of(id)) p->local_anim = {{stand, walk, dig, walk_dig}, speed};
}

// The world file.

std::optional<std::string> player_world::encode(std::string_view name) const {
    const player_state* p = find(name);
    // Only a joined player can be encoded, so the text has to be taken before leave() drops the
    // state.
    if (!p) return std::nullopt;
    value_map m;
    m.emplace("format", value(saved_format));
    m.emplace("pos", vec_value(objects_.pos(p->object).value_or(spawn_point())));
    m.emplace("yaw", value(p->yaw));
    m.emplace("pitch", value(p->pitch));
    m.emplace("hp", value(objects_.hp(p->object)));
    m.emplace("breath", value(p->breath));
    m.emplace("wield_index", value(p->wield_index));
    value_map meta;
    for (const auto& [k, v] : p->meta.fields()) meta.emplace(k, value(v));
    m.emplace("meta", value(std::move(meta)));
    value_list lists;
    for (const inventory_list& l : p->inventory) {
        value_list stacks;
        // Empty stacks are written too, because a stack's place in the list is its slot number.
        for (const item_stack& s : l.stacks) stacks.push_back(value(s.to_string()));
        value_map entry;
        entry.emplace("name", value(l.name));
        entry.emplace("width", value(l.width));
        entry.emplace("stacks", value(std::move(stacks)));
        lists.push_back(value(std::move(entry)));
    }
    m.emplace("inventory", value(std::move(lists)));
    return to_json(value(std::move(m)));
}

// Whatever part of the saved text is malformed keeps its default; the rest is used.
void player_world::decode(player_state& p, std::string_view bytes, vec3& pos, int& hp) {
    auto v = from_json(bytes);
    // Returning here leaves the defaults set by join(): the spawn point, full health and a new
    // inventory.
    if (!v || !v->is_map()) {
        log_.error("The saved data of player " + p.name + " is damaged; the player starts afresh");
        return;
    }
    const value& m = *v;
    // A position outside the world is not used; the spawn point passed in by join() stays.
    if (auto saved_pos = vec_of(m["pos"]); saved_pos && round_node(*saved_pos).in_world()) pos = *saved_pos;
    double yaw = m["yaw"].as_number(0), pitch = m["pitch"].as_number(0);
    if (std::isfinite(yaw)) p.yaw = yaw;
    if (std::isfinite(pitch)) p.pitch = std::clamp(pitch, -pi / 2, pi / 2);
    // Zero is kept, not raised, and is what makes join() mark the player dead.
    hp = std::clamp(m["hp"].as_int(player_hp_max), 0, player_hp_max);
    p.breath = std::clamp(m["breath"].as_int(player_breath_max), 0, player_breath_max);
    p.wield_index = std::clamp(m["wield_index"].as_int(1), 1, main_list_size);
    if (m["meta"].is_map())
        for (const auto& [k, val] : m["meta"].map())
            if (val.is_string()) p.meta.set_string(k, val.as_string());
    if (m["inventory"].is_list()) {
        std::vector<inventory_list> lists;
        for (const value& entry : m["inventory"].list()) {
            // An entry without a name or stacks is passed over, and the other lists still load.
            if (!entry.is_map() || !entry["name"].is_string() || !entry["stacks"].is_list()) continue;
            inventory_list l{entry["name"].as_string(), std::max(0, entry["width"].as_int(0)), {}};
            for (const value& s : entry["stacks"].list()) {
                // A stack that cannot be read becomes an empty one instead of being dropped, so
                // those after it keep their slots.
                item_stack stack = item_stack::parse(s.as_string_or("")).value_or(item_stack{});
                if (!stack.empty()) stack.name = items_.resolve(stack.name);  // old names load as the new item
                l.stacks.push_back(std::move(stack));
            }
            lists.push_back(std::move(l));
        }
        for (inventory_list& l : lists) {
            // A saved list takes the place of the default with its name, length included, and one
            // with a new name is added. If a name occurs twice in the text, the later list wins.
            auto it = std::find_if(p.inventory.begin(), p.inventory.end(), [&](auto& d) { return d.name == l.name; });
            if (it != p.inventory.end())
                *it = std::move(l);
            else
                p.inventory.push_back(std::move(l));
        }
    }
}

}  // namespace wh::engine
