// The fields a creature saves, listed once: its saved text, a tamed egg's metadata and the
// console's view of it all come from this table. A field absent from a saved text keeps the
// creature's value (the type's, for a new one); a value of the wrong kind is ignored.
#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

#include "mods/mobs/byte_runs.h"
#include "mods/mobs/mobs.h"

namespace wh::mods {

namespace {

value to_value(double d) { return d; }
value to_value(bool b) { return b; }
value to_value(int n) { return n; }
value to_value(const std::string& s) { return s.empty() ? value{} : value(s); }
value to_value(const vec3& v) { return value(v); }
value to_value(const scale2& s) { return value_map{{"x", s.x}, {"y", s.y}}; }
value to_value(const aabb& b) { return value_list{b.min.x, b.min.y, b.min.z, b.max.x, b.max.y, b.max.z}; }
value to_value(const std::vector<std::string>& l) {
    value_list out;
    for (const auto& s : l) out.emplace_back(s);
    return out;
}
value to_value(mob_state s) { return s == mob_state::none ? value("") : value(std::string(state_name(s))); }
value to_value(mob_kind k) {
    switch (k) {
        case mob_kind::animal:
            return "animal";
        case mob_kind::monster:
            return "monster";
        case mob_kind::npc:
            return "npc";
        case mob_kind::none:
            break;
    }
    return "";
}
value to_value(attack_kind k) {
    switch (k) {
        case attack_kind::dogfight:
            return "dogfight";
        case attack_kind::shoot:
            return "shoot";
        case attack_kind::dogshoot:
            return "dogshoot";
        case attack_kind::explode:
            return "explode";
        case attack_kind::none:
            break;
    }
    return "";
}
value to_value(const std::vector<drop_row>& drops) {
    value_list out;
    for (const drop_row& d : drops) {
        value_map e{{"name", d.name}, {"chance", d.chance}};
        if (d.min) e["min"] = *d.min;
        if (d.max) e["max"] = *d.max;
        out.emplace_back(std::move(e));
    }
    return out;
}
template <class T>
value to_value(const std::optional<T>& o) {
    return o ? to_value(*o) : value{};
}
template <class T>
value to_value(const assigned_field<T>& f) {
    return f.assigned ? to_value(f.value) : value{};
}

// The same values written straight into a saved text, as serialize(to_value(x)) writes them;
// false, with nothing written, where to_value gives nothing.
bool write_text(std::string& out, double d) {
    serialize_number_to(out, d);
    return true;
}
bool write_text(std::string& out, bool b) {
    out += b ? "true" : "false";
    return true;
}
bool write_text(std::string& out, int n) { return write_text(out, double(n)); }
bool write_text(std::string& out, const std::string& s) {
    if (s.empty()) return false;
    serialize_text_to(out, s);
    return true;
}
bool write_text(std::string& out, const vec3& v) {
    out += "{[\"x\"] = ";
    serialize_number_to(out, v.x);
    out += ", [\"y\"] = ";
    serialize_number_to(out, v.y);
    out += ", [\"z\"] = ";
    serialize_number_to(out, v.z);
    out += '}';
    return true;
}
bool write_text(std::string& out, const scale2& s) {
    out += "{[\"x\"] = ";
    serialize_number_to(out, s.x);
    out += ", [\"y\"] = ";
    serialize_number_to(out, s.y);
    out += '}';
    return true;
}
bool write_text(std::string& out, const aabb& b) {
    const double n[6] = {b.min.x, b.min.y, b.min.z, b.max.x, b.max.y, b.max.z};
    out += '{';
    for (int i = 0; i < 6; ++i) {
        if (i > 0) out += ", ";
        serialize_number_to(out, n[i]);
    }
    out += '}';
    return true;
}
bool write_text(std::string& out, const std::vector<std::string>& l) {
    out += '{';
    for (size_t i = 0; i < l.size(); ++i) {
        if (i > 0) out += ", ";
        serialize_text_to(out, l[i]);
    }
    out += '}';
    return true;
}
// The words below are texts even when empty, as to_value gives them.
bool write_word(std::string& out, std::string_view word) {
    serialize_text_to(out, word);
    return true;
}
bool write_text(std::string& out, mob_state s) {
    return write_word(out, s == mob_state::none ? std::string_view() : state_name(s));
}
bool write_text(std::string& out, mob_kind k) { return write_word(out, to_value(k).as_string()); }
bool write_text(std::string& out, attack_kind k) { return write_word(out, to_value(k).as_string()); }
bool write_text(std::string& out, const std::vector<drop_row>& drops) {
    out += '{';
    for (size_t i = 0; i < drops.size(); ++i) {
        const drop_row& d = drops[i];
        if (i > 0) out += ", ";
        // A map's keys in their order: chance, max, min, name.
        out += "{[\"chance\"] = ";
        serialize_number_to(out, d.chance);
        if (d.max) {
            out += ", [\"max\"] = ";
            serialize_number_to(out, double(*d.max));
        }
        if (d.min) {
            out += ", [\"min\"] = ";
            serialize_number_to(out, double(*d.min));
        }
        out += ", [\"name\"] = ";
        serialize_text_to(out, d.name);
        out += '}';
    }
    out += '}';
    return true;
}
template <class T>
bool write_text(std::string& out, const std::optional<T>& o) {
    return o && write_text(out, *o);
}
template <class T>
bool write_text(std::string& out, const assigned_field<T>& f) {
    return f.assigned && write_text(out, f.value);
}

bool from_value(const value& v, double& d) {
    if (!v.is_number() || !std::isfinite(v.as_number())) return false;
    d = v.as_number();
    return true;
}
bool from_value(const value& v, bool& b) {
    if (!v.is_bool()) return false;
    b = v.as_bool();
    return true;
}
bool from_value(const value& v, int& n) {
    if (!v.is_number() || !std::isfinite(v.as_number())) return false;
    n = v.as_int();
    return true;
}
bool from_value(const value& v, std::string& s) {
    if (!v.is_string()) return false;
    s = v.as_string();
    return true;
}
bool from_value(const value& v, vec3& p) {
    auto r = v.as_vec3();
    if (!r || !r->finite()) return false;
    p = *r;
    return true;
}
bool from_value(const value& v, scale2& s) {
    if (!v.is_map()) return false;
    double x = 1, y = 1;
    if (!from_value(v["x"], x) || !from_value(v["y"], y)) return false;
    s = {x, y};
    return true;
}
bool from_value(const value& v, aabb& b) {
    if (!v.is_list() || v.list().size() != 6) return false;
    double n[6];
    for (size_t i = 0; i < 6; ++i)
        if (!from_value(v.list()[i], n[i])) return false;
    b = box6(n[0], n[1], n[2], n[3], n[4], n[5]);
    return true;
}
bool from_value(const value& v, std::vector<std::string>& l) {
    if (!v.is_list()) return false;
    std::vector<std::string> out;
    for (const value& e : v.list())
        if (e.is_string()) out.push_back(e.as_string());
    l = std::move(out);
    return true;
}
bool from_value(const value& v, mob_state& s) {
    if (!v.is_string()) return false;
    if (auto r = state_from_name(v.as_string())) s = *r;
    return true;
}
bool from_value(const value& v, mob_kind& k) {
    std::string_view t = v.as_string_or("?");
    if (t == "animal")
        k = mob_kind::animal;
    else if (t == "monster")
        k = mob_kind::monster;
    else if (t == "npc")
        k = mob_kind::npc;
    else
        return false;
    return true;
}
bool from_value(const value& v, attack_kind& k) {
    std::string_view t = v.as_string_or("?");
    if (t == "dogfight")
        k = attack_kind::dogfight;
    else if (t == "shoot")
        k = attack_kind::shoot;
    else if (t == "dogshoot")
        k = attack_kind::dogshoot;
    else if (t == "explode")
        k = attack_kind::explode;
    else if (t.empty())
        k = attack_kind::none;
    else
        return false;
    return true;
}
bool from_value(const value& v, std::vector<drop_row>& drops) {
    if (!v.is_list()) return false;
    std::vector<drop_row> out;
    for (const value& e : v.list()) {
        if (!e.is_map() || !e["name"].is_string()) continue;
        drop_row d{.name = e["name"].as_string()};
        from_value(e["chance"], d.chance);
        if (e["min"].is_number()) d.min = e["min"].as_int();
        if (e["max"].is_number()) d.max = e["max"].as_int();
        out.push_back(std::move(d));
    }
    drops = std::move(out);
    return true;
}
template <class T>
bool from_value(const value& v, std::optional<T>& o) {
    T t{};
    if (!from_value(v, t)) return false;
    o = std::move(t);
    return true;
}
template <class T>
bool from_value(const value& v, assigned_field<T>& f) {
    T t{};
    if (!from_value(v, t)) return false;
    f = t;
    return true;
}

// One saved field: its name and where it lives on the creature.
struct saved_field {
    std::string_view name;
    value (*save)(const mob&, const registry&);
    void (*load)(mob&, const value&, const registry&);
    // Appends what serialize(save(...)) gives; false, writing nothing, where save gives nothing.
    bool (*write)(const mob&, const registry&, std::string&);
    // A field kept in a member goes into a saved copy as it is: `copy` makes a copy of its
    // value at `to` (copy_size bytes; a plain value goes with the creature's bytes around it
    // instead, see `offset`), `write_copy` writes its entry from there on any thread, and
    // `destroy` ends it where that takes more than dropping the bytes. The others (node names,
    // which need the registry) have their entries written as the copy is taken.
    std::size_t copy_size = 0, copy_align = 1;
    void (*copy)(const mob&, unsigned char* to) = nullptr;
    bool (*write_copy)(const unsigned char* from, std::string&) = nullptr;
    void (*destroy)(unsigned char* at) = nullptr;
    // A value whose copy takes memory of its own (a text, a list) is kept from one saved copy
    // to the next while `same` finds the creature's value unchanged.
    bool kept = false;
    bool (*same)(const mob&, const unsigned char* at) = nullptr;
    // A plain value (one that is its bytes) is copied with the creature's bytes around it:
    // where it lies in the creature. Its copy may then lie anywhere, aligned or not.
    std::size_t (*offset)(const mob&) = nullptr;
};

// A field kept in a member of the creature, found by an accessor.
template <auto Access>
constexpr saved_field plain(std::string_view name) {
    using type = std::remove_cvref_t<decltype(Access(std::declval<mob&>()))>;
    saved_field f{
        name, [](const mob& m, const registry&) { return to_value(Access(const_cast<mob&>(m))); },
        [](mob& m, const value& v, const registry&) { from_value(v, Access(m)); },
        [](const mob& m, const registry&, std::string& out) { return write_text(out, Access(const_cast<mob&>(m))); }};
    f.copy_size = sizeof(type);
    f.copy_align = alignof(type);
    f.copy = [](const mob& m, unsigned char* to) { new (to) type(Access(const_cast<mob&>(m))); };
    if constexpr (!std::is_trivially_destructible_v<type>)
        f.destroy = [](unsigned char* at) { std::launder(reinterpret_cast<type*>(at))->~type(); };
    if constexpr (std::is_trivially_copyable_v<type>) {
        f.offset = [](const mob& m) {
            return std::size_t(reinterpret_cast<const unsigned char*>(&Access(const_cast<mob&>(m))) -
                               reinterpret_cast<const unsigned char*>(&m));
        };
        f.write_copy = [](const unsigned char* from, std::string& out) {
            type v;
            std::memcpy(&v, from, sizeof v);
            return write_text(out, v);
        };
    } else {
        f.kept = true;
        f.same = [](const mob& m, const unsigned char* at) {
            return Access(const_cast<mob&>(m)) == *std::launder(reinterpret_cast<const type*>(at));
        };
        f.write_copy = [](const unsigned char* from, std::string& out) {
            return write_text(out, *std::launder(reinterpret_cast<const type*>(from)));
        };
    }
    return f;
}

// Node names as a saved text writes them, made once a name: creatures stand in few kinds of
// node. The names are written again once the registry's definitions change (an item
// unregistered while running names its id no more). One set a world, kept by its framework.
struct written_names {
    std::uint64_t version = 0;  // none a registry gives
    std::vector<std::string> texts;
};
written_names& written_names_of(const mob& m);

const std::string& written_node_name(const mob& m, const registry& r, content_id id) {
    written_names& written = written_names_of(m);
    if (const std::uint64_t now = r.definitions_version(); written.version != now) {
        written.version = now;
        written.texts.clear();
    }
    if (id >= written.texts.size()) written.texts.resize(std::size_t(id) + 1);
    std::string& text = written.texts[id];
    if (text.empty()) serialize_text_to(text, r.name(id));
    return text;
}

// A node name kept as an id.
template <auto Access>
constexpr saved_field node_name(std::string_view name) {
    return {name, [](const mob& m, const registry& r) { return value(r.name(Access(const_cast<mob&>(m)))); },
            [](mob& m, const value& v, const registry& r) {
                if (v.is_string()) Access(m) = r.id(v.as_string());
            },
            [](const mob& m, const registry& r, std::string& out) {
                out += written_node_name(m, r, Access(const_cast<mob&>(m)));
                return true;
            }};
}

// clang-format off
constexpr saved_field saved_fields_table[] = {
    plain<[](mob& m) -> auto& { return m.health; }>("health"),
    plain<[](mob& m) -> auto& { return m.state; }>("state"),
    plain<[](mob& m) -> auto& { return m.owner; }>("owner"),
    plain<[](mob& m) -> auto& { return m.order; }>("order"),
    plain<[](mob& m) -> auto& { return m.nametag; }>("nametag"),
    plain<[](mob& m) -> auto& { return m.tamed; }>("tamed"),
    plain<[](mob& m) -> auto& { return m.child; }>("child"),
    plain<[](mob& m) -> auto& { return m.gotten; }>("gotten"),
    plain<[](mob& m) -> auto& { return m.horny; }>("horny"),
    plain<[](mob& m) -> auto& { return m.hornytimer; }>("hornytimer"),
    plain<[](mob& m) -> auto& { return m.food; }>("food"),
    plain<[](mob& m) -> auto& { return m.breed_countdown; }>("_breed_countdown"),
    plain<[](mob& m) -> auto& { return m.protection; }>("protected"),
    plain<[](mob& m) -> auto& { return m.texture_mods; }>("texture_mods"),
    plain<[](mob& m) -> auto& { return m.base_texture; }>("base_texture"),
    plain<[](mob& m) -> auto& { return m.base_mesh; }>("base_mesh"),
    plain<[](mob& m) -> auto& { return m.base_size; }>("base_size"),
    plain<[](mob& m) -> auto& { return m.base_colbox; }>("base_colbox"),
    plain<[](mob& m) -> auto& { return m.base_selbox; }>("base_selbox"),
    plain<[](mob& m) -> auto& { return m.textures; }>("textures"),
    plain<[](mob& m) -> auto& { return m.mesh; }>("mesh"),
    plain<[](mob& m) -> auto& { return m.visual_size; }>("visual_size"),
    plain<[](mob& m) -> auto& { return m.collisionbox; }>("collisionbox"),
    plain<[](mob& m) -> auto& { return m.selectionbox; }>("selectionbox"),
    plain<[](mob& m) -> auto& { return m.old_y; }>("old_y"),
    plain<[](mob& m) -> auto& { return m.old_health; }>("old_health"),
    plain<[](mob& m) -> auto& { return m.lifetimer; }>("lifetimer"),
    plain<[](mob& m) -> auto& { return m.timer; }>("timer"),
    plain<[](mob& m) -> auto& { return m.env_damage_timer; }>("env_damage_timer"),
    plain<[](mob& m) -> auto& { return m.pause_timer; }>("pause_timer"),
    plain<[](mob& m) -> auto& { return m.runaway_timer; }>("runaway_timer"),
    plain<[](mob& m) -> auto& { return m.node_timer; }>("node_timer"),
    plain<[](mob& m) -> auto& { return m.dogshoot_count; }>("dogshoot_count"),
    plain<[](mob& m) -> auto& { return m.time_of_day; }>("time_of_day"),
    plain<[](mob& m) -> auto& { return m.remove_ok; }>("remove_ok"),
    plain<[](mob& m) -> auto& { return m.on_spawn_run; }>("on_spawn_run"),
    plain<[](mob& m) -> auto& { return m.facing_fence; }>("facing_fence"),
    plain<[](mob& m) -> auto& { return m.at_cliff; }>("at_cliff"),
    plain<[](mob& m) -> auto& { return m.active_toggle; }>("active_toggle"),
    plain<[](mob& m) -> auto& { return m.static_save; }>("static_save"),
    plain<[](mob& m) -> auto& { return m.jump_count; }>("jump_count"),
    plain<[](mob& m) -> auto& { return m.egg_timer; }>("egg_timer"),
    plain<[](mob& m) -> auto& { return m.follow_stop; }>("follow_stop"),
    plain<[](mob& m) -> auto& { return m.v_start; }>("v_start"),
    plain<[](mob& m) -> auto& { return m.blinktimer; }>("blinktimer"),
    plain<[](mob& m) -> auto& { return m.blinkstatus; }>("blinkstatus"),
    plain<[](mob& m) -> auto& { return m.reach_ext; }>("reach_ext"),
    node_name<[](mob& m) -> auto& { return m.standing_in; }>("standing_in"),
    node_name<[](mob& m) -> auto& { return m.standing_on; }>("standing_on"),
    // What a pack changed on this creature instead of its type's value.
    plain<[](mob& m) -> auto& { return m.own.type; }>("type"),
    plain<[](mob& m) -> auto& { return m.own.passive; }>("passive"),
    plain<[](mob& m) -> auto& { return m.own.runaway; }>("runaway"),
    plain<[](mob& m) -> auto& { return m.own.jump; }>("jump"),
    plain<[](mob& m) -> auto& { return m.own.fly; }>("fly"),
    plain<[](mob& m) -> auto& { return m.own.drops; }>("drops"),
    plain<[](mob& m) -> auto& { return m.own.walk_velocity; }>("walk_velocity"),
    plain<[](mob& m) -> auto& { return m.own.run_velocity; }>("run_velocity"),
    plain<[](mob& m) -> auto& { return m.own.jump_height; }>("jump_height"),
    plain<[](mob& m) -> auto& { return m.own.stepheight; }>("stepheight"),
    plain<[](mob& m) -> auto& { return m.own.hp_max; }>("hp_max"),
    plain<[](mob& m) -> auto& { return m.own.damage; }>("damage"),
    plain<[](mob& m) -> auto& { return m.own.reach; }>("reach"),
    plain<[](mob& m) -> auto& { return m.own.view_range; }>("view_range"),
    plain<[](mob& m) -> auto& { return m.own.fear_height; }>("fear_height"),
    plain<[](mob& m) -> auto& { return m.own.fall_speed; }>("fall_speed"),
    plain<[](mob& m) -> auto& { return m.own.water_damage; }>("water_damage"),
    plain<[](mob& m) -> auto& { return m.own.lava_damage; }>("lava_damage"),
    plain<[](mob& m) -> auto& { return m.own.fire_damage; }>("fire_damage"),
    plain<[](mob& m) -> auto& { return m.own.air_damage; }>("air_damage"),
    plain<[](mob& m) -> auto& { return m.own.light_damage; }>("light_damage"),
    plain<[](mob& m) -> auto& { return m.own.fall_damage; }>("fall_damage"),
    plain<[](mob& m) -> auto& { return m.own.floats; }>("floats"),
    plain<[](mob& m) -> auto& { return m.own.dogshoot_switch; }>("dogshoot_switch"),
    plain<[](mob& m) -> auto& { return m.own.rotate; }>("rotate"),
    plain<[](mob& m) -> auto& { return m.own.attack_type; }>("attack_type"),
    // The rider fields; the driver is a player and never saved.
    plain<[](mob& m) -> auto& { return m.rider.driver_attach_at; }>("driver_attach_at"),
    plain<[](mob& m) -> auto& { return m.rider.driver_eye_offset; }>("driver_eye_offset"),
    plain<[](mob& m) -> auto& { return m.rider.player_rotation; }>("player_rotation"),
    plain<[](mob& m) -> auto& { return m.rider.driver_scale; }>("driver_scale"),
    plain<[](mob& m) -> auto& { return m.rider.accel; }>("accel"),
    plain<[](mob& m) -> auto& { return m.rider.max_speed_forward; }>("max_speed_forward"),
    plain<[](mob& m) -> auto& { return m.rider.max_speed_reverse; }>("max_speed_reverse"),
    plain<[](mob& m) -> auto& { return m.rider.alt_turn; }>("alt_turn"),
    plain<[](mob& m) -> auto& { return m.rider.terrain_type; }>("terrain_type"),
    plain<[](mob& m) -> auto& { return m.rider.v; }>("v"),
    plain<[](mob& m) -> auto& { return m.rider.v2; }>("v2"),
    plain<[](mob& m) -> auto& { return m.rider.lava_counter; }>("lava_counter"),
};
// clang-format on

constexpr std::size_t field_count = std::size(saved_fields_table);

// Where a saved copy keeps each member's value, by the table's order: the plain values in the
// copy itself, the kept ones (texts and lists) apart.
struct copy_layout {
    std::array<std::size_t, field_count> offset{};
    std::size_t bytes = 0;
};
constexpr copy_layout layout_of(bool kept) {
    copy_layout out;
    for (std::size_t i = 0; i < field_count; ++i) {
        const saved_field& f = saved_fields_table[i];
        if (f.copy_size == 0 || f.kept != kept) continue;
        out.offset[i] = (out.bytes + f.copy_align - 1) / f.copy_align * f.copy_align;
        out.bytes = out.offset[i] + f.copy_size;
    }
    if (out.bytes == 0) out.bytes = 1;
    return out;
}
constexpr copy_layout kept_layout = layout_of(true);

// Some of the table's fields, numbered among themselves in the table's order: how many, and
// each one's number (that of a field left out means nothing).
struct field_numbers {
    std::size_t count = 0;
    std::array<std::size_t, field_count> of{};
};
constexpr field_numbers number_fields(bool (*picked)(const saved_field&)) {
    field_numbers out;
    for (std::size_t i = 0; i < field_count; ++i)
        if (picked(saved_fields_table[i])) out.of[i] = out.count++;
    return out;
}

// The plain values: the places of a creature's byte runs.
constexpr field_numbers plain_numbers = number_fields([](const saved_field& f) { return f.offset != nullptr; });
constexpr std::size_t plain_count = plain_numbers.count;
constexpr const std::array<std::size_t, field_count>& plain_index = plain_numbers.of;

// Where a creature keeps its plain values, found from the first creature copied: every
// creature lays out its members alike.
byte_runs plain_runs_of(const mob& m) {
    std::array<byte_runs::place, plain_count> places{};
    for (std::size_t i = 0; i < field_count; ++i)
        if (const saved_field& f = saved_fields_table[i]; f.offset) places[plain_index[i]] = {f.offset(m), f.copy_size};
    return byte_runs(places);
}

// The table in the order of its names, as a saved text lists its keys, with each key already
// written as the text writes it.
struct ordered_field {
    const saved_field* field;
    std::string key;  // `, ["name"] = `
    std::size_t table_index = 0;
};

std::string key_text(std::string_view name) {
    std::string out = ", [";
    serialize_to(out, value(name));
    out += "] = ";
    return out;
}

std::vector<ordered_field> fields_in_key_order() {
    std::vector<ordered_field> out;
    for (std::size_t i = 0; i < field_count; ++i) {
        const saved_field& f = saved_fields_table[i];
        out.push_back({&f, key_text(f.name), i});
    }
    std::sort(out.begin(), out.end(),
              [](const ordered_field& a, const ordered_field& b) { return a.field->name < b.field->name; });
    return out;
}

bool is_framework_field(std::string_view key) {
    for (const saved_field& f : saved_fields_table)
        if (f.name == key) return true;
    return false;
}

// A field a pack added, as a saved copy holds it: its value as it was (a list shares the
// creature's until either writes it) and its text, written as the copy was taken.
struct pack_entry {
    std::string key;
    value was;
    bool taken = false;  // `was` holds the value of `key`
    // A list or a map may share its parts with the creature's own, so its text is written as
    // the copy is taken; a flag, a number or a text is the copy's own and is written with the
    // rest of the text.
    std::string text;
    bool written_at_once() const { return was.is_list() || was.is_map(); }
};

// A pack field's key and its value, or its text written before.
const std::string& key_of(const value_map::value_type& field) { return field.first; }
const std::string& key_of(const pack_entry& entry) { return entry.key; }
void write_pack_value(std::string& out, const value_map::value_type& field) { serialize_to(out, field.second); }
void write_pack_value(std::string& out, const pack_entry& entry) {
    if (entry.written_at_once())
        out += entry.text;
    else
        serialize_to(out, entry.was);
}

// The text of value(saved_fields()), written entry by entry, so that it builds no values.
// `write_field(i, out)` appends the value of the i-th framework field in key order, or nothing
// (returning false) where it holds nothing; `pack_fields` are the pack's fields (or their
// entries in a copy), by key. The pack's fields and the framework's merge in key order; a
// framework field that holds something wins over a pack field of its name.
template <class Pack, class WriteField>
std::string write_saved_text(const std::vector<ordered_field>& order, const Pack& pack_fields,
                             WriteField&& write_field) {
    std::string out;
    out.reserve(2048);
    // Every key is written with the separator before it, and the first loses it at the end.
    out += '{';
    auto write_pack_field = [&](const auto& field) {
        out += key_text(key_of(field));
        write_pack_value(out, field);
    };
    auto pack = pack_fields.begin();
    for (std::size_t i = 0; i < field_count; ++i) {
        const ordered_field& f = order[i];
        for (; pack != pack_fields.end() && key_of(*pack) < f.field->name; ++pack) write_pack_field(*pack);
        const bool shadowed = pack != pack_fields.end() && key_of(*pack) == f.field->name;
        const size_t before = out.size();
        out += f.key;
        if (!write_field(i, out)) {
            out.resize(before);
            if (shadowed) write_pack_field(*pack);
        }
        if (shadowed) ++pack;
    }
    for (; pack != pack_fields.end(); ++pack) write_pack_field(*pack);
    if (out.size() > 1) out.erase(1, 2);
    out += '}';
    return out;
}

// A saved copy drops its plain values with its bytes.
static_assert([] {
    for (const saved_field& f : saved_fields_table)
        if (f.destroy && !f.kept) return false;
    return true;
}());

// The fields written at once.
constexpr field_numbers written_numbers = number_fields([](const saved_field& f) { return f.copy == nullptr; });
constexpr std::size_t written_count = written_numbers.count;
constexpr const std::array<std::size_t, field_count>& written_index = written_numbers.of;
constexpr std::array<std::size_t, written_count> written_fields = [] {
    std::array<std::size_t, written_count> out{};
    for (std::size_t i = 0; i < field_count; ++i)
        if (!saved_fields_table[i].copy) out[written_index[i]] = i;
    return out;
}();

// Whether two values of a pack's field write the same text: of one kind, numbers to the bit
// (-0 is written apart from 0), and lists and maps the very same or alike.
bool same_fields(const value_map& a, const value_map& b);
bool same_value(const value& a, const value& b) {
    if (a.is_number())
        return b.is_number() &&
               std::bit_cast<std::uint64_t>(a.as_number()) == std::bit_cast<std::uint64_t>(b.as_number());
    if (a.is_list()) {
        if (!b.is_list()) return false;
        const value_list &x = a.list(), &y = b.list();
        return &x == &y || std::equal(x.begin(), x.end(), y.begin(), y.end(), same_value);
    }
    if (a.is_map()) return b.is_map() && (&a.map() == &b.map() || same_fields(a.map(), b.map()));
    return a == b;  // nothing, flags and texts
}
bool same_fields(const value_map& a, const value_map& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const auto& x, const auto& y) {
        return x.first == y.first && same_value(x.second, y.second);
    });
}

// Each field's part of taking a copy, spelt out for that field: the table's functions are
// constants here, so the compiler writes each copy in place of a call through the table.
template <std::size_t I>
bool kept_value_same(const mob& m, const unsigned char* kept) {
    constexpr saved_field f = saved_fields_table[I];
    if constexpr (f.kept)
        return f.same(m, kept + kept_layout.offset[I]);
    else
        return true;
}
template <std::size_t I>
void copy_kept_value(const mob& m, unsigned char* kept) {
    constexpr saved_field f = saved_fields_table[I];
    if constexpr (f.kept) f.copy(m, kept + kept_layout.offset[I]);
}

template <std::size_t... I>
bool kept_values_same(const mob& m, const unsigned char* kept, std::index_sequence<I...>) {
    return (kept_value_same<I>(m, kept) && ...);
}
template <std::size_t... I>
void copy_kept_values(const mob& m, unsigned char* kept, std::index_sequence<I...>) {
    (copy_kept_value<I>(m, kept), ...);
}
constexpr auto every_field = std::make_index_sequence<field_count>{};

}  // namespace

// What the saved texts of one world's creatures share, made once: the table in key order,
// the byte runs of a creature's plain values (learnt from the first one copied), and the node
// names as written. A saved copy holds it, so that the save worker may write its text after
// the framework is gone.
struct mob_save_layout {
    std::vector<ordered_field> order = fields_in_key_order();
    std::optional<byte_runs> plain;
    written_names names;
};

std::shared_ptr<mob_save_layout> make_save_layout() { return std::make_shared<mob_save_layout>(); }

namespace {

written_names& written_names_of(const mob& m) { return m.framework().save_layout().names; }

}  // namespace

// The kept values of one saved copy, shared by the copies after it while they stay the same.
// Never changed once made, so the save worker may read them while the creature lives on.
struct mob_kept_values {
    mob_kept_values() = default;
    mob_kept_values(const mob_kept_values&) = delete;
    mob_kept_values& operator=(const mob_kept_values&) = delete;
    // Every kept value is made as the copy is taken.
    ~mob_kept_values() {
        for (std::size_t i = 0; i < field_count; ++i)
            if (saved_fields_table[i].kept && saved_fields_table[i].destroy)
                saved_fields_table[i].destroy(values + kept_layout.offset[i]);
    }
    bool same_as(const mob& m) const { return kept_values_same(m, values, every_field); }

    alignas(std::max_align_t) unsigned char values[kept_layout.bytes];
};

// A creature's saved fields as of one moment: the members' values as they are, and the node
// names and the pack's fields already written. It refers to nothing of the world, so its text
// can be written on any thread.
struct mob_saved_copy final : saved_text_copy {
    // The plain values, as their byte runs lay them out (layout->plain).
    std::shared_ptr<const mob_save_layout> layout;
    unsigned char values[sizeof(mob)];
    std::shared_ptr<const mob_kept_values> kept;
    std::string written;  // the entries written at once, back to back
    // Where each of them starts, by their own numbers (written_index), and where the last ends.
    std::array<std::uint32_t, written_count + 1> written_at{};
    std::vector<pack_entry> pack;  // by key

    // The pack's fields of `m` as they are now. A copy written over keeps each field that
    // holds what it held, text and all, and writes the others again into the room they had.
    void take_pack_fields(const mob& m) {
        std::size_t n = 0;
        bool same_keys = true;
        m.for_each_pack_field([&](const std::string& key, const value&) {
            same_keys = same_keys && n < pack.size() && pack[n].key == key;
            ++n;
        });
        if (!same_keys || n != pack.size()) {
            pack.resize(n);
            auto e = pack.begin();
            m.for_each_pack_field([&](const std::string& key, const value&) { (e++)->key = key; });
            for (pack_entry& entry : pack) entry.taken = false;
        }
        auto e = pack.begin();
        m.for_each_pack_field([&](const std::string&, const value& v) {
            pack_entry& entry = *e++;
            if (entry.taken && same_value(entry.was, v)) return;
            entry.was = v;
            entry.taken = true;
            entry.text.clear();
            if (entry.written_at_once()) serialize_to(entry.text, v);
        });
    }

    std::string text() const override {
        const std::vector<ordered_field>& order = layout->order;
        const byte_runs& plain = *layout->plain;
        return write_saved_text(order, pack, [&](std::size_t i, std::string& out) {
            const std::size_t t = order[i].table_index;
            const saved_field& f = saved_fields_table[t];
            if (f.kept) return f.write_copy(kept->values + kept_layout.offset[t], out);
            if (f.copy) return f.write_copy(values + plain.at(plain_index[t]), out);
            const std::size_t k = written_index[t];
            out.append(written, written_at[k], written_at[k + 1] - written_at[k]);
            return written_at[k + 1] > written_at[k];
        });
    }
};

value_map mob::saved_fields() const {
    const registry& r = fw_.api().registry;
    value_map out = fields;
    if (clock_taken_) out.insert_or_assign(def().step_clock, value(clock_));
    for (const saved_field& f : saved_fields_table) {
        value v = f.save(*this, r);
        if (!v.is_nil()) out.insert_or_assign(std::string(f.name), std::move(v));
    }
    return out;
}

void mob::restore_fields(const value_map& saved) {
    const registry& r = fw_.api().registry;
    for (const saved_field& f : saved_fields_table) {
        auto it = saved.find(f.name);
        if (it != saved.end()) f.load(*this, it->second, r);
    }
    for (const auto& [key, v] : saved)
        if (!is_framework_field(key)) fields.insert_or_assign(key, v);
    // A clock read back is taken out of `fields` again at its next count.
    if (clock_taken_ && saved.contains(def().step_clock)) clock_taken_ = false;
}

// Written at once: for eggs, the console and blocks that unload.
std::string mob::peek_staticdata() const {
    const registry& r = fw_.api().registry;
    const std::vector<ordered_field>& order = fw_.save_layout().order;
    auto write_field = [&](std::size_t i, std::string& out) { return order[i].field->write(*this, r, out); };
    if (!clock_taken_) return write_saved_text(order, fields, write_field);
    value_map with_clock = fields;
    with_clock.insert_or_assign(def().step_clock, value(clock_));
    return write_saved_text(order, with_clock, write_field);
}

// An autosave takes this copy of every creature in the changed blocks, and the save worker
// writes their texts: copying the fields costs the game thread a fraction of writing them.
std::shared_ptr<const saved_text_copy> mob::peek_staticdata_copy() const {
    const registry& r = fw_.api().registry;
    // Once nobody holds the last copy (the save worker lets go of it as it writes the text),
    // it is written over: a creature then allocates no copy of its own at every save. Seeing
    // itself the last holder, the creature writes only after the worker's reads (the acquire
    // fence pairs with the release of the worker's hold).
    std::shared_ptr<mob_saved_copy> copy;
    if (last_copy_ && last_copy_.use_count() == 1) {
        std::atomic_thread_fence(std::memory_order_acquire);
        copy = last_copy_;
        copy->written.clear();
    } else {
        copy = std::make_shared_for_overwrite<mob_saved_copy>();
        copy->written.reserve(64);
        last_copy_ = copy;
    }
    // Texts and lists seldom change between two saves: the last copy's are shared where they
    // still hold, which spares allocating them anew for every creature.
    if (!kept_values_ || !kept_values_->same_as(*this)) {
        auto kept = std::make_shared_for_overwrite<mob_kept_values>();
        copy_kept_values(*this, kept->values, every_field);
        kept_values_ = std::move(kept);
    }
    copy->kept = kept_values_;
    // The plain values go as the runs of bytes they lie in, a few copies in all.
    mob_save_layout& layout = fw_.save_layout();
    if (!layout.plain) layout.plain = plain_runs_of(*this);
    if (copy->layout.get() != &layout) copy->layout = fw_.save_layout_;
    layout.plain->copy(this, copy->values);
    for (std::size_t k = 0; k < written_count; ++k) {
        copy->written_at[k] = std::uint32_t(copy->written.size());
        if (!saved_fields_table[written_fields[k]].write(*this, r, copy->written))
            copy->written.resize(copy->written_at[k]);
    }
    copy->written_at[written_count] = std::uint32_t(copy->written.size());
    // Pack values may share their lists with the creature's own, so they are written now.
    copy->take_pack_fields(*this);
    return copy;
}

std::string mob::fields_json() const { return to_json(value(saved_fields())); }

}  // namespace wh::mods
