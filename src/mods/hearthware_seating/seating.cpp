// The seat helper, the sofas' facing and their placement, which tests the cells a sofa reaches
// over and takes its own item.
#include "mods/hearthware_seating/seating.h"

#include <cmath>
#include <optional>

#include "mods/hearthware_common/hearthware.h"
#include "mods/tintwheel/tintwheel.h"

namespace wh::mods {

namespace {

// From one seat cell to the next, by the seat's wall direction (param2 modulo 8); the floor,
// the ceiling and the unused values have a seat of one cell.
std::optional<cell_step> next_seat(int wall) {
    switch (wall) {
        case 2:
            return cell_step{0, -1};
        case 3:
            return cell_step{0, 1};
        case 4:
            return cell_step{1, 0};
        case 5:
            return cell_step{-1, 0};
        default:
            return std::nullopt;
    }
}

// A player within this much of a seat cell's centre sits there.
constexpr double seat_taken_within = 0.5;
// The sofa faces a little past the look: its seat cells may differ from the cells tested
// for a look just short of a diagonal. Worlds have sofas placed so.
constexpr double sofa_turn = pi / 2 - 1.5;

int dominant_wall(vec3 d) {
    if (std::abs(d.x) > std::abs(d.z)) return d.x < 0 ? 3 : 2;
    return d.z < 0 ? 5 : 4;
}

int dominant_facedir(vec3 d) {
    if (std::abs(d.x) > std::abs(d.z)) return d.x < 0 ? 3 : 1;
    return d.z < 0 ? 2 : 0;
}

}  // namespace

loungekit::loungekit(platform& p, const package_set& loaded)
    : p_(p),
      hw_(*loaded.find_as<hearthware>()),
      tw_(loaded.find_as<tintwheel>()),
      S_(p.translator_for("hearthware_seating")),
      log_mods_(p.settings.get("log_mods").has_value()) {
    for (std::string_view c : colors) {
        old_static_sofas.push_back("loungekit:sofa_" + std::string(c));
        old_static_longsofas.push_back("loungekit:longsofa_" + std::string(c));
        old_static_armchairs.push_back("loungekit:armchair_" + std::string(c));
    }
    register_sofas();
    register_armchairs();
    register_seats();
    convert_old_seats();
}

item_stack loungekit::sit(node_pos pos, node n, player_ref clicker, item_stack stack, int seats) {
    if (!clicker.valid() || !clicker.is_player()) return stack;
    std::vector<node_pos> cells{pos};
    if (const std::optional<cell_step> step = next_seat(n.param2 % 8))
        for (int i = 1; i < seats; ++i) cells.push_back(step->from(cells.back()));
    for (node_pos cell : cells) {
        if (!p_.objects.players_inside_radius(cell.center(), seat_taken_within).empty()) continue;
        clicker.set_pos(cell.center() - vec3{0, 0.5, 0});
        return stack;
    }
    // A fixed text of the game, not translated.
    p_.chat.send_player(clicker.name(), "sorry, this seat is currently occupied");
    return stack;
}

void loungekit::fix_sofa_rotation_nsew(node_pos pos, player_ref placer) {
    const node n = p_.map.get_node(pos);
    const int colour = n.param2 - n.param2 % 8;
    const double h = placer.look_horizontal() + sofa_turn;
    p_.map.swap_node(pos, p_.map.node_name(pos), colour + dominant_wall({-std::sin(h), 0, std::cos(h)}));
}

bool loungekit::place_sofa(node_pos pos, player_ref placer, bool long_sofa) {
    if (!placer.valid()) return true;
    fix_sofa_rotation_nsew(pos, placer);
    const std::string who = placer.name();
    // The engine never places onto a protected cell; a sofa found on one is left alone.
    if (p_.map.is_protected(pos, who)) return true;
    const int fdir = dominant_facedir(placer.look_dir());
    // With room, the engine takes the item as for any placement (and a hook may yet keep it).
    if (hw_.check_right(pos, fdir, long_sofa, placer, S_)) return false;
    p_.chat.send_player(who, S_("No room to place the sofa!"));
    p_.map.set_node(pos, "air");
    return true;
}

void loungekit::log_loaded(std::string_view file) const {
    // Only the setting's presence counts: "false" logs too.
    if (log_mods_) p_.log.action("[loungekit/" + std::string(file) + "] Loaded!");
}

}  // namespace wh::mods
