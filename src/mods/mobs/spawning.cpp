// Natural spawning: a spawn rule becomes a timed node action (or a load-time one), and each
// time it fires on a node a fixed sequence of checks decides whether the creature appears.
// Also `add_mob` for herds and spawners, the footprint test, and the packs' spawn files.
#include <charconv>
#include <cmath>
#include <type_traits>

#include "mods/mobs/mobs.h"
#include "platform/keyvalue.h"

namespace wh::mods {

namespace {

constexpr int day_start = 4500, day_end = 19500;  // thousandths of an hour
constexpr double spawn_lift = 0.4;                // the box's bottom 0.1 above the ground
constexpr int nametag_bytes = 64;

std::optional<double> number_of(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    double v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (text.empty() || ec != std::errc{} || end != text.data() + text.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

// A whole number from a number a user wrote, held within the range of int.
int whole_of(double v) { return value(v).as_int(); }

std::vector<std::string> split_list(std::string_view text) {
    std::vector<std::string> out;
    size_t start = 0;
    while (start <= text.size()) {
        size_t comma = text.find(',', start);
        if (comma == std::string_view::npos) comma = text.size();
        std::string_view part = text.substr(start, comma - start);
        while (!part.empty() && part.front() == ' ') part.remove_prefix(1);
        while (!part.empty() && part.back() == ' ') part.remove_suffix(1);
        if (!part.empty()) out.emplace_back(part);
        start = comma + 1;
    }
    return out;
}

}  // namespace

// Cuts a text to at most `bytes` bytes without splitting a character.
std::string cut_utf8(std::string_view text, size_t bytes) {
    if (text.size() <= bytes) return std::string(text);
    size_t end = bytes;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return std::string(text.substr(0, end));
}

void mobs::spawn(spawn_def def) {
    spawn_specific(def.name, def.nodes, def.neighbors, def.min_light, def.max_light, def.interval, def.chance,
                   def.active_object_count, def.min_height, def.max_height, def.day_toggle, def.on_spawn,
                   def.on_map_load);
}

void mobs::register_spawn(std::string_view name, std::vector<std::string> nodes, int max_light, int min_light,
                          double chance, int aoc, int max_height, std::optional<bool> day_toggle) {
    spawn_specific(name, std::move(nodes), {"air"}, min_light, max_light, 30, chance, aoc, -31000, max_height,
                   day_toggle);
}

void mobs::spawn_specific(std::string_view name, std::vector<std::string> nodes, std::vector<std::string> neighbors,
                          int min_light, int max_light, double interval, double chance, int aoc, int min_height,
                          int max_height, std::optional<bool> day_toggle, std::function<void(mob&, vec3)> on_spawn,
                          bool on_map_load) {
    auto entry = spawning_mobs.find(name);
    if (!settings_.spawn || entry == spawning_mobs.end()) return;
    if (auto setting = p_.settings.get(name)) {
        const auto comma = setting->find(',');
        if (auto c = number_of(std::string_view(*setting).substr(0, comma))) chance = *c;
        if (comma != std::string::npos)
            if (auto n = number_of(std::string_view(*setting).substr(comma + 1))) aoc = whole_of(*n);
        if (chance == 0) {
            p_.log.warning("[mobs] " + std::string(name) + " has spawning disabled");
            return;
        }
        char line[256];
        std::snprintf(line, sizeof line, "[mobs] Chance setting for %s changed to %.14g (total: %d)",
                      std::string(name).c_str(), chance, aoc);
        p_.log.action(line);
    }
    entry->second.aoc = aoc;

    auto rule = std::make_shared<spawn_def>(spawn_def{.name = std::string(name),
                                                      .nodes = std::move(nodes),
                                                      .neighbors = std::move(neighbors),
                                                      .min_light = min_light,
                                                      .max_light = max_light,
                                                      .interval = interval,
                                                      .chance = chance,
                                                      .active_object_count = aoc,
                                                      .min_height = min_height,
                                                      .max_height = max_height,
                                                      .day_toggle = day_toggle,
                                                      .on_spawn = std::move(on_spawn),
                                                      .on_map_load = on_map_load});
    const int engine_chance = std::max(1, whole_of(std::round(chance * settings_.chance_multiplier)));
    const entity_kinds kinds = p_.objects.kinds_of({std::string(name)}, false);
    const std::string label = std::string(name) + " spawning";
    if (on_map_load) {
        p_.node_actions.register_lbm(
            {.label = label,
             .name = std::string(name) + "_spawning",
             .nodenames = rule->nodes,
             .run_at_every_load = false,
             .action = [this, rule, kinds, engine_chance](node_pos pos, node n, double) {
                 if (p_.random.range(1, engine_chance) != 1) return;
                 node_pos lo{pos.x - 1, pos.y - 1, pos.z - 1}, hi{pos.x + 1, pos.y + 1, pos.z + 1};
                 if (p_.map.find_nodes_in_area(lo, hi, rule->neighbors).empty()) return;
                 spawn_attempt(*rule, kinds, pos, n, std::nullopt);
             }});
        return;
    }
    p_.node_actions.register_abm({.label = label,
                                  .nodenames = rule->nodes,
                                  .neighbors = rule->neighbors,
                                  .interval = interval,
                                  .chance = engine_chance,
                                  // The creature stands on the node hit: the rule's heights, one lower.
                                  .min_y = min_height - 1,
                                  .max_y = max_height - 1,
                                  .catch_up = false,
                                  .action = [this, rule, kinds](node_pos pos, node n, int, int wider) {
                                      spawn_attempt(*rule, kinds, pos, n, wider);
                                  }});
}

void mobs::spawn_attempt(const spawn_def& rule, const entity_kinds& kinds, node_pos at, node n,
                         std::optional<int> wider_count) {
    const int aoc = rule.active_object_count;
    const mob_type* t = type_of(rule.name);
    if (!t || !spawning_mobs.contains(rule.name)) return;
    if (settings_.active_limit > 0 && active_mobs_ >= settings_.active_limit) return;
    if (spawn_abm_check && spawn_abm_check(at, n, rule.name)) return;
    if (wider_count && *wider_count >= settings_.max_objects_per_block) return;

    const vec3 centre = at.center();
    const double count_radius = aoc_range() * 2;
    bool player_near = false;
    for (const player_ref& pl : p_.players.connected())
        if (distance(pl.pos_or(centre), centre) <= count_radius) {
            player_near = true;
            break;
        }
    if (!player_near) return;
    if (p_.objects.count_inside_radius(centre, count_radius, kinds) >= aoc) return;

    if (rule.day_toggle) {
        const double tod = p_.clock.time_of_day() * 24000;
        const bool day = tod > day_start && tod < day_end;
        if (day != *rule.day_toggle) return;
    }
    node_pos pos = at.above();
    if (pos.y < rule.min_height || pos.y > rule.max_height) return;
    const auto light = p_.map.light(pos);
    if (!light || *light < rule.min_light || *light > rule.max_light) return;
    if ((!settings_.spawn_protected || (!settings_.spawn_monster_protected && t->def.type == mob_kind::monster)) &&
        p_.map.is_protected(pos, ""))
        return;
    vec3 spot = pos.center();
    for (const player_ref& pl : p_.players.connected())
        if (distance(pl.pos_or(spot), spot) <= settings_.nospawn_range) return;

    if (!settings_.area_spawn) {
        const int height = int(std::max(0.0, std::floor(t->collisionbox.max.y - t->collisionbox.min.y)));
        for (int dy = 0; dy <= height; ++dy) {
            const node c = p_.map.get_node(pos.above(dy));
            const content_id id = c.id == content_ignore || c.id == content_unknown ? fallback_id_ : c.id;
            if (traits(id).walkable) return;
        }
    } else {
        auto free = can_spawn(spot, rule.name);
        if (!free) return;
        spot = *free;
    }
    spot.y += -t->collisionbox.min.y - spawn_lift;
    auto added = p_.objects.add_entity(spot, rule.name);
    if (!added || !rule.on_spawn) return;
    if (mob* m = as_mob(*added)) rule.on_spawn(*m, spot);
}

std::optional<vec3> mobs::can_spawn(vec3 pos, std::string_view name) const {
    const mob_type* t = type_of(name);
    if (!t) return std::nullopt;
    const aabb& box = t->collisionbox;
    auto offsets = [](double extent, int& lo, int& hi) {
        const int width = std::max(1, int(std::ceil(extent)));
        if (width % 2 == 0) {
            lo = -(width / 2 - 1);
            hi = width / 2;
        } else {
            lo = -(width / 2);
            hi = width / 2;
        }
        return width % 2 == 0;
    };
    int x0 = 0, x1 = 0, z0 = 0, z1 = 0;
    const bool even_x = offsets(box.max.x - box.min.x, x0, x1);
    const bool even_z = offsets(box.max.z - box.min.z, z0, z1);
    const int top = std::max(0, int(std::ceil(box.max.y - box.min.y)) - 1);
    const node_pos base = round_node(pos);
    for (int dx = x0; dx <= x1; ++dx)
        for (int dz = z0; dz <= z1; ++dz)
            for (int dy = 0; dy <= top; ++dy) {
                const node c = p_.map.get_node({base.x + dx, base.y + dy, base.z + dz});
                const content_id id = c.id == content_ignore || c.id == content_unknown ? fallback_id_ : c.id;
                if (traits(id).walkable) return std::nullopt;
            }
    if (even_x) pos.x += 0.5;
    if (even_z) pos.z += 0.5;
    return pos;
}

add_mob_result mobs::add_mob(vec3 pos, const add_mob_def& def) {
    const mob_type* t = type_of(def.name);
    if (!t) return {};
    if (settings_.active_limit > 0 && active_mobs_ >= settings_.active_limit) return {};
    const double count_radius = aoc_range() * 2;
    bool player_near = false;
    for (const player_ref& pl : p_.players.connected())
        if (distance(pl.pos_or(pos), pos) <= count_radius) {
            player_near = true;
            break;
        }
    if (!player_near) return {};
    if (!def.ignore_count) {
        auto entry = spawning_mobs.find(def.name);
        const int aoc = entry == spawning_mobs.end() ? 1 : entry->second.aoc;
        if (p_.objects.count_inside_radius(pos, count_radius, t->own_kinds) >= aoc) return {};
    }
    auto added = p_.objects.add_entity(pos, def.name);
    if (!added) return {.result = add_mob_result::kind::failed};
    mob* m = as_mob(*added);
    if (!m) return {.result = add_mob_result::kind::failed};
    if (def.child) {
        object_properties props = added->properties();
        props.textures = t->def.child_texture.empty() ? m->base_texture : t->def.child_texture.front();
        props.visual_size = {m->base_size.x / 2, m->base_size.y / 2, m->base_size.x / 2};
        props.collisionbox = {m->base_colbox.min * 0.5, m->base_colbox.max * 0.5};
        props.selectionbox = aabb{m->base_selbox.min * 0.5, m->base_selbox.max * 0.5};
        added->set_properties(props);
        m->child = true;
    }
    if (!def.owner.empty()) {
        m->owner = def.owner;
        m->tame(def.owner);
    }
    if (!def.nametag.empty()) {
        m->nametag = cut_utf8(def.nametag, nametag_bytes);
        m->update_tag();
    }
    return {.result = add_mob_result::kind::added, .creature = m};
}

spawn_file read_spawn_file(std::string_view text, std::string_view file_name) {
    spawn_file out;
    keyvalue_file kv = parse_keyvalue(text, file_name);
    out.problems = kv.problem_lines();
    auto problem = [&](int line, const std::string& what) {
        out.problems.push_back(std::string(file_name) + ":" + std::to_string(line) + ": " + what);
    };
    std::string current_section;
    int current_line = -1;
    bool skipping = false;
    for (const keyvalue_entry& e : kv.entries) {
        if (e.section.empty()) {
            problem(e.line, "a rule starts with [creature name]");
            continue;
        }
        if (e.section != current_section || out.rules.empty()) {
            current_section = e.section;
            std::string_view name = e.section;
            if (auto dot = name.find('.'); dot != std::string_view::npos) name = name.substr(0, dot);
            out.rules.push_back(spawn_def{.name = std::string(name)});
            skipping = false;
        }
        (void)current_line;
        if (skipping) continue;
        spawn_def& r = out.rules.back();
        const std::string& k = e.key;
        auto num = number_of(e.value);
        auto need_number = [&](auto& field) {
            if (!num) {
                problem(e.line, "'" + k + "' needs a number");
                return;
            }
            using field_type = std::remove_reference_t<decltype(field)>;
            if constexpr (std::is_same_v<field_type, int>)
                field = whole_of(*num);
            else
                field = *num;
        };
        if (k == "nodes")
            r.nodes = split_list(e.value);
        else if (k == "neighbors")
            r.neighbors = split_list(e.value);
        else if (k == "min_light")
            need_number(r.min_light);
        else if (k == "max_light")
            need_number(r.max_light);
        else if (k == "interval")
            need_number(r.interval);
        else if (k == "chance")
            need_number(r.chance);
        else if (k == "active_object_count")
            need_number(r.active_object_count);
        else if (k == "min_height")
            need_number(r.min_height);
        else if (k == "max_height")
            need_number(r.max_height);
        else if (k == "day_toggle") {
            if (e.value == "true" || e.value == "day")
                r.day_toggle = true;
            else if (e.value == "false" || e.value == "night")
                r.day_toggle = false;
            else if (e.value == "any")
                r.day_toggle.reset();
            else
                problem(e.line, "'day_toggle' is day, night or any");
        } else if (k == "on_map_load") {
            if (e.value == "true")
                r.on_map_load = true;
            else if (e.value == "false")
                r.on_map_load = false;
            else
                problem(e.line, "'on_map_load' is true or false");
        } else {
            problem(e.line, "unknown key '" + k + "'");
        }
    }
    return out;
}

bool mobs::spawn_from_file(std::string_view package) {
    auto text = p_.packages.files(package).read("", "spawn");
    if (!text) return false;
    spawn_file f = read_spawn_file(*text, std::string(package) + "/spawn");
    for (const std::string& line : f.problems) p_.log.warning(line);
    for (spawn_def& r : f.rules) spawn(std::move(r));
    return true;
}

}  // namespace wh::mods
