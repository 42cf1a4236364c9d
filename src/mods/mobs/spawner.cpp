// The spawner node: a one-line command typed into its screen says which creature appears near
// it, in what light, how many at most, whether a player must be near, and at which height.
#include <charconv>
#include <cmath>

#include "mods/mobs/mobs.h"

namespace wh::mods {

namespace {

constexpr std::string_view spawner_screen = "mobs:spawner";
constexpr std::string_view default_command = "mobs_animal:pumba 10 15 0 0 0";
constexpr double count_range = 9;
constexpr int layer_half = 5;

std::vector<std::string_view> words_of(std::string_view text) {
    std::vector<std::string_view> out;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && text[i] == ' ') ++i;
        size_t j = i;
        while (j < text.size() && text[j] != ' ') ++j;
        if (j > i) out.push_back(text.substr(i, j - i));
        i = j;
    }
    return out;
}

std::optional<double> number_of(std::string_view text) {
    double v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (text.empty() || ec != std::errc{} || end != text.data() + text.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

struct spawner_command {
    std::string name;
    double min_light = 0, max_light = 0, amount = 0, player_distance = 0, y_offset = 0;
};

// The command as typed, or nothing when a field is missing or out of its range.
std::optional<spawner_command> parse_command(std::string_view text, bool strict) {
    auto w = words_of(text);
    if (w.size() < 5 && strict) return std::nullopt;
    spawner_command c;
    if (!w.empty()) c.name = std::string(w[0]);
    auto field = [&](size_t i) { return i < w.size() ? number_of(w[i]) : std::nullopt; };
    auto mn = field(1), mx = field(2), amount = field(3), dist = field(4), y = field(5);
    if (strict) {
        if (!mn || !mx || !amount || !dist) return std::nullopt;
        auto in = [](double v, double lo, double hi) { return v >= lo && v <= hi; };
        if (!in(*mn, 0, 15) || !in(*mx, 0, 15) || !in(*amount, 0, 10) || !in(*dist, 0, 20)) return std::nullopt;
        if (y && !(*y > -10 && *y < 10)) return std::nullopt;
    }
    c.min_light = mn.value_or(0);
    c.max_light = mx.value_or(0);
    c.amount = amount.value_or(0);
    c.player_distance = dist.value_or(0);
    c.y_offset = y.value_or(0);
    return c;
}

}  // namespace

void mobs::register_spawner() {
    p_.screens.register_node_screen(spawner_screen, [this](node_pos pos, player_ref) {
        screen s{.size = {10, 3.5}};
        s.add(ui::label{.pos = {0.5, 0.5},
                        .text = S_("(mob name) (min light) (max light) (amount) (player distance) (Y offset)")});
        s.add(ui::field{.pos = {0.8, 2.2},
                        .size = {8.5, 0.8},
                        .name = "text",
                        .label = S_("Command:"),
                        .text = p_.map.meta(pos).get_string("command")});
        return s;
    });
    p_.registry.register_node(
        "mobs:spawner", {.description = S_("Mob Spawner"),
                         .groups = {{"cracky", 1}},
                         .drawtype = drawtype::glasslike,
                         .tiles = {"mob_spawner.png"},
                         .paramtype_light = true,
                         .walkable = true,
                         .on_construct =
                             [this](node_pos pos) {
                                 node_meta_ref m = p_.map.meta(pos);
                                 m.set_string("command", default_command);
                                 m.set_string("infotext", S_("Spawner Not Active (enter settings)"));
                                 m.set_string("formspec", spawner_screen);
                             },
                         .on_receive_fields =
                             [this](node_pos pos, std::string_view, const field_map& fields, player_ref sender) {
                                 auto text = fields.find("text");
                                 if (text == fields.end() || text->second.empty()) return;
                                 const std::string pname = sender.name();
                                 if (p_.map.is_protected(pos, pname)) {
                                     p_.map.record_protection_violation(pos, pname);
                                     return;
                                 }
                                 auto c = parse_command(text->second, true);
                                 if (c && spawning_mobs.contains(c->name)) {
                                     node_meta_ref m = p_.map.meta(pos);
                                     m.set_string("command", text->second);
                                     m.set_string("infotext", S_("Spawner Active (@1)", {c->name}));
                                     return;
                                 }
                                 p_.chat.send_player(pname, S_("Mob Spawner settings failed!"));
                                 p_.chat.send_player(pname, S_("Syntax: “name min_light[0-14] max_light[0-14] "
                                                               "max_mobs_in_area[0 to disable] player_distance[1-20] "
                                                               "y_offset[-10 to 10]”"));
                             }});

    p_.node_actions.register_abm(
        {.label = "Mob spawner node",
         .nodenames = {"mobs:spawner"},
         .interval = 10,
         .chance = 4,
         .catch_up = false,
         .action = [this](node_pos pos, node, int, int wider) {
             if (wider >= settings_.max_objects_per_block) return;
             auto c = parse_command(p_.map.meta(pos).get_string("command"), false);
             if (!c || c->amount == 0) return;
             const mob_type* t = type_of(c->name);
             if (!t || !spawning_mobs.contains(c->name)) return;
             const vec3 centre = pos.center();
             if (p_.objects.count_inside_radius(centre, count_range, t->own_kinds) >= c->amount) return;
             if (c->player_distance > 0) {
                 bool near = false;
                 for (const player_ref& pl : p_.players.connected())
                     if (distance(pl.pos_or(centre), centre) <= c->player_distance) near = true;
                 if (!near) return;
             }
             const int y = round_coord(pos.y + c->y_offset);
             auto found = p_.map.find_nodes_in_area({pos.x - layer_half, y, pos.z - layer_half},
                                                    {pos.x + layer_half, y, pos.z + layer_half}, t->def.fly_in);
             if (found.empty()) return;
             const node_pos at = found[size_t(p_.random.range(0, int(found.size()) - 1))];
             const int light = p_.map.light(at).value_or(0);
             if (light < c->min_light || light > c->max_light) return;
             p_.objects.add_entity(at.center() + vec3{0, 0.5, 0}, c->name);
         }});
}

}  // namespace wh::mods
