#include <algorithm>
#include <cmath>

#include "mods/beastcore/beastcore.h"

namespace wh::beastcore {

namespace {

// Thin walkable nodes (carpets, snow layers) are no floor to the library's creatures.
constexpr double thin_node_height = 0.26;

double setting_number(const settings& s, std::string_view key, double fallback) { return s.get_number(key, fallback); }

}  // namespace

// ---- Node table ---------------------------------------------------------------------------

node_info node_table::info_of(const item_def& d) {
    node_info n;
    n.air = d.name == "air";
    double height = 1;
    if (d.walkable && d.drawtype == drawtype::nodebox && d.node_box.type == node_box::kind::fixed &&
        !d.node_box.fixed.empty())
        height = 0.5 + d.node_box.fixed.front().max.y;  // several boxes: the first one speaks
    n.height = height;
    n.walkable = d.walkable && !(height < thin_node_height);
    n.liquid = d.group("liquid") > 0;
    n.igniter = d.group("igniter") > 0;
    n.drawtype_liquid = d.drawtype == drawtype::liquid;
    n.damage_per_second = d.damage_per_second;
    return n;
}

void node_table::rebuild(const registry& r) {
    version_ = r.definitions_version();
    rows_.assign(std::size_t(content_ignore) + 1, fallback_);
    for (content_id id : {content_unknown, content_air, content_ignore}) rows_[id] = info_of(r.def(id));
    for (const item_def* d : r.all_items()) {
        if (!d->is_node()) continue;
        const content_id id = r.id(d->name);
        if (id == content_unknown) continue;
        if (id >= rows_.size()) rows_.resize(std::size_t(id) + 1, fallback_);
        rows_[id] = info_of(*d);
    }
}

// ---- Frame --------------------------------------------------------------------------------

library::library(platform& platform_, const package_set&) : p(platform_) {
    a_star_alloted_time = setting_number(p.settings, "beastcore_a_star_alloted_time", 500);
    theta_star_alloted_time = setting_number(p.settings, "beastcore_theta_star_alloted_time", 700);
    register_methods();
    setup_spawning();
    // The tables by content id, once names have become ids; an edit after that rebuilds them.
    p.registry.on_mods_loaded([this] { nodes(); });
}

library::~library() = default;

void library::register_movement_method(std::string_view name, movement_method ctor) {
    registered_movement_methods.insert_or_assign(std::string(name), std::move(ctor));
}

void library::register_utility(std::string_view name, utility_ctor ctor) {
    registered_utilities.insert_or_assign(std::string(name), std::move(ctor));
}

void library::register_mob(std::string_view raw_name, mob_def def) {
    std::string name(raw_name);
    if (!name.empty() && name.front() == ':') name.erase(0, 1);
    const double w = def.hitbox.width, h = def.hitbox.height;
    object_properties& props = def.properties;
    props.collisionbox = box6(-w, 0, -w, w, h, w);
    props.physical = true;
    props.visual = visual_kind::mesh;
    props.stepheight = def.stepheight;
    props.hp_max = int(std::ceil(def.max_health));
    if (!def.textures.empty() && props.textures.empty()) props.textures = def.textures.front();
    if (!def.sounds.contains("hit"))
        def.sounds["hit"] = {.name = "beastcore_hit", .gain = 0.5, .distance = 16, .variations = 3};
    auto shared = std::make_shared<mob_def>(std::move(def));
    mob_defs_.insert_or_assign(name, shared);
    p.registry.register_entity(name, {.initial_properties = shared->properties, .make = [this, name, shared] {
                                          return std::make_unique<mob>(*this, name, shared);
                                      }});
}

const mob_def* library::mob_definition(std::string_view name) const {
    auto it = mob_defs_.find(name);
    return it == mob_defs_.end() ? nullptr : it->second.get();
}

bool library::creative_for(std::string_view player) const {
    return spawning.creative_mode || p.players.has_privilege(player, "creative");
}

// ---- Liveness -----------------------------------------------------------------------------

std::optional<object_ref> library::is_valid(const object_ref& o) const {
    if (!o.valid()) return std::nullopt;
    return o;
}

bool library::is_alive(const object_ref& o) const {
    if (!o.valid()) return false;
    if (o.is_player()) return o.hp() > 0;
    const entity* e = o.entity();
    if (!e) return false;
    return e->hit_points().value_or(0) > 0;
}

bool library::is_alive(const mob& m) const { return m.self.valid() && m.hp.value_or(0) > 0; }

// ---- Nodes --------------------------------------------------------------------------------

double library::get_node_height_from_def(std::string_view name) { return nodes()[p.registry.id(name)].height; }

const node_info& library::get_node_def(std::string_view name) { return nodes()[p.registry.id(name)]; }

const node_info& library::get_node_def(node_pos pos) {
    node_table& t = nodes();
    return t[p.map.get_node(pos).id];
}

vec3 library::get_ground_level(vec3 pos, int range) {
    node_table& t = nodes();
    auto walkable = [&](node_pos q) { return t[p.map.get_node(q).id].walkable; };
    node_pos a = round_node(pos), u = a.below();
    if (!walkable(a) && walkable(u)) return a.center();
    if (walkable(a)) {
        for (int i = 0; i < range; ++i) {
            u = a;
            a = a.above();
            if (!walkable(a) && walkable(u)) return a.center();
        }
    }
    if (!walkable(u)) {
        for (int i = 0; i < range; ++i) {
            a = u;
            u = u.below();
            if (!walkable(a) && walkable(u)) return a.center();
        }
    }
    return a.center();
}

ray_sight library::fast_ray_sight(vec3 a, vec3 b, bool water) {
    node_table& t = nodes();
    for (const pointed_thing& hit : p.map.raycast(a, b, false, water)) {
        if (!hit.is_node()) continue;
        const node_info& n = t[p.map.get_node(hit.under).id];
        if (n.walkable || (water && n.liquid))
            return {false, distance(a, hit.intersection_point), hit.intersection_point};
    }
    return {true, distance(a, b), b};
}

bool library::is_pos_moveable(vec3 pos, double width, double height) {
    node_table& t = nodes();
    const double e = width + 0.2;
    for (double z = pos.z - e; z <= pos.z + e; z += 1)
        for (double x = pos.x - e; x <= pos.x + e; x += 1)
            for (const pointed_thing& hit : p.map.raycast({x, pos.y, z}, {x, pos.y + height, z}, false, false))
                if (hit.is_node() && t[p.map.get_node(hit.under).id].walkable) return false;
    return true;
}

double library::sensor_floor(const mob& m, double range, bool water) {
    auto pos = m.self.pos();
    if (!pos) return range;
    return fast_ray_sight(*pos, *pos - vec3{0, range, 0}, water).distance;
}

double library::sensor_ceil(const mob& m, double range, bool water) {
    auto pos = m.self.pos();
    if (!pos) return range;
    const vec3 top = *pos + vec3{0, m.height, 0};
    return fast_ray_sight(top, top + vec3{0, range, 0}, water).distance;
}

void library::drop_items(mob& m) {
    auto pos = m.self.pos();
    if (!pos) return;
    for (const drop_def& d : m.drops) {
        if (d.name.empty()) break;
        const int amount = p.random.range(d.min, d.max);
        if (p.random.range(1, std::max(1, d.chance)) != 1) continue;
        if (auto item = p.objects.add_item(*pos, item_stack(d.name, amount)))
            item->set_velocity({double(p.random.range(-2, 2)), 1.5, double(p.random.range(-2, 2))});
    }
}

// ---- Creature queries ---------------------------------------------------------------------

// The players among the creature's nearby objects, in the same order, asked of the players
// alone: a creature in a herd does not list the herd to find the one player.
std::optional<player_ref> library::get_nearby_player(const mob& m, std::optional<double> range) {
    auto pos = m.self.pos();
    if (!pos) return std::nullopt;
    for (const object_ref& o : p.objects.players_inside_radius(*pos, m.nearby_radius(range)))
        if (is_alive(o)) return player_ref(o, &p.players);
    return std::nullopt;
}

std::vector<player_ref> library::get_nearby_players(const mob& m, std::optional<double> range) {
    std::vector<player_ref> out;
    auto pos = m.self.pos();
    if (!pos) return out;
    for (const object_ref& o : p.objects.players_inside_radius(*pos, m.nearby_radius(range)))
        if (is_alive(o)) out.emplace_back(o, &p.players);
    return out;
}

namespace {

bool matches_entity(const object_ref& o, const mob& self, const std::vector<std::string>& names) {
    if (o.is_player() || o == self.self) return false;
    const entity* e = o.entity();
    if (!e) return false;
    const mob* other = dynamic_cast<const mob*>(e);
    if (other && other->_ignore) return false;
    // A creature of the library knows its type's name; others are asked for theirs.
    const std::string asked = other ? std::string() : o.entity_name();
    const std::string& name = other ? other->name : asked;
    return std::find(names.begin(), names.end(), name) != names.end();
}

bool kept_kin(const library& lib, const object_ref& o, const mob& self) {
    if (o == self.self || !lib.is_alive(o)) return false;
    const mob* other = as_mob(o);
    return !(other && other->_ignore);
}

}  // namespace

std::optional<object_ref> library::get_nearby_object(const mob& m, const std::vector<std::string>& names,
                                                     std::optional<double> range) {
    if (!m.self.pos()) return std::nullopt;
    for (const object_ref& o : m.store_nearby_objects(range))
        if (is_alive(o) && matches_entity(o, m, names)) return o;
    return std::nullopt;
}

std::vector<object_ref> library::get_nearby_objects(const mob& m, const std::vector<std::string>& names,
                                                    std::optional<double> range) {
    std::vector<object_ref> out;
    if (!m.self.pos()) return out;
    for (const object_ref& o : m.store_nearby_objects(range))
        if (is_alive(o) && matches_entity(o, m, names)) out.push_back(o);
    return out;
}

std::optional<object_ref> library::get_nearby_object(const mob& m, const entity_kinds& kinds,
                                                     std::optional<double> range) {
    auto pos = m.self.pos();
    if (!pos) return std::nullopt;
    for (const object_ref& o : p.objects.kinds_inside_radius(*pos, m.nearby_radius(range), kinds))
        if (kept_kin(*this, o, m)) return o;
    return std::nullopt;
}

std::vector<object_ref> library::get_nearby_objects(const mob& m, const entity_kinds& kinds,
                                                    std::optional<double> range) {
    std::vector<object_ref> out;
    auto pos = m.self.pos();
    if (!pos) return out;
    for (const object_ref& o : p.objects.kinds_inside_radius(*pos, m.nearby_radius(range), kinds))
        if (kept_kin(*this, o, m)) out.push_back(o);
    return out;
}

void library::basic_punch_func(mob& m, object_ref puncher, double time_from_last, const tool_capabilities* caps,
                               vec3 dir) {
    if (!puncher.valid()) return;
    item_stack tool;
    bool wear = false;
    std::string tool_name;
    const bool by_player = puncher.is_player();
    if (by_player) {
        tool = player_ref(puncher, &p.players).wielded_item();
        tool_name = tool.name;
        wear = !creative_for(puncher.player_name());
    }
    const auto& immune = m.def().immune_to;
    if (std::find(immune.begin(), immune.end(), tool_name) != immune.end()) return;

    const tool_capabilities hand{};
    const tool_capabilities& c = caps ? *caps : hand;
    const double interval = c.full_punch_interval > 0 ? c.full_punch_interval : 1.4;
    std::vector<armor_group> armor = m.self.armor_groups();
    if (armor.empty()) armor = m.def().armor_groups;
    double damage = 0;
    for (const auto& [group, v] : c.damage_groups) {
        double rating = 0;
        for (const armor_group& a : armor)
            if (a.name == group) rating = a.rating;
        damage += v * std::clamp(time_from_last / interval, 0.0, 1.0) * (rating / 100);
    }
    if (damage > 0) {
        dir.y = 0.2;
        if (m.touching_ground) {
            const double d = distance(m.self.pos_or({}), puncher.pos_or({}));
            m.apply_knockback(dir, std::clamp(d > 0 ? damage / d * 8 : 8.0, 0.0, 8.0));
        }
        m.hurt(damage);
    }
    // Wear is taken on tools only, as the other creature framework does: 167 at the hand's
    // interval of 1.4 s, the division first, in doubles.
    if (wear && !tool.empty()) {
        const item_def* d = p.registry.find(tool.name);
        if (d && d->type == item_type::tool) {
            tool.wear += int(std::floor(interval / 75 * 9000));
            if (tool.wear > max_wear) tool.clear();
            player_ref(puncher, &p.players).set_wielded_item(tool);
        }
    }
    if (p.random.range(1, 2) == 1) m.play_sound("hurt");
    if (time_from_last > 0.5) m.play_sound("hit");
    m.indicate_damage();
}

std::optional<vec3> library::get_next_move(mob& m, vec3 goal) {
    auto pos = m.self.pos();
    if (!pos) return std::nullopt;
    const vec3 at{std::floor(pos->x), pos->y + 0.02, std::floor(pos->z)};
    if (m._movement_data.last_move && round_node(m._movement_data.last_move->from) == round_node(at))
        return m._movement_data.last_move->move;
    static constexpr int offsets[8][2] = {{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}};
    std::vector<vec3> around;
    for (const auto& o : offsets) around.push_back(at + vec3{double(o[0]), 0, double(o[1])});
    std::stable_sort(around.begin(), around.end(),
                     [&](vec3 a, vec3 b) { return distance(a, goal) < distance(b, goal); });
    for (vec3 n : around) {
        const bool is_goal = n == goal;
        bool passable = is_goal || fast_ray_sight(at, n).clear;
        if (passable && !is_pos_moveable(n, m.width, m.height))
            passable = is_pos_moveable(n + vec3{0, 0.5, 0}, m.width, m.height);
        if (passable && !m.is_pos_safe(n).value_or(false)) passable = false;
        if (!passable) continue;
        const vec3 move = n + vec3{0, 0.1, 0};
        m._movement_data.last_move = movement_data::remembered_move{at, move};
        return vec3{std::floor(move.x), move.y, std::floor(move.z)};
    }
    return std::nullopt;
}

std::optional<vec3> library::get_next_move_3d(mob& m, vec3 goal) {
    auto pos = m.self.pos();
    if (!pos) return std::nullopt;
    const vec3 at = *pos + vec3{0, 0.5, 0};
    const double s = m.width * 2;
    static constexpr int offsets[8][2] = {{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}};
    std::vector<vec3> around;
    for (const auto& o : offsets) around.push_back(at + vec3{o[0] * s, 0, o[1] * s});
    std::stable_sort(around.begin(), around.end(),
                     [&](vec3 a, vec3 b) { return distance(a, goal) < distance(b, goal); });
    for (vec3 n : around) {
        const bool passable = n == goal || (fast_ray_sight({at.x, n.y, at.z}, n).clear &&
                                            is_pos_moveable(n + vec3{0, 0.6, 0}, m.width, m.height));
        if (passable) return n + vec3{0, std::clamp(goal.y - at.y - 0.6, -1.0, 1.0), 0};
    }
    return std::nullopt;
}

}  // namespace wh::beastcore
