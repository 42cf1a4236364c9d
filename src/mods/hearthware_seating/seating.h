#pragma once
// Seating: sofas of two and three seats, armchairs, chairs, benches and deck chairs, most of
// them in any colour of the wall-mounted palette. A right-click puts the player onto a free
// seat cell of the piece; nothing keeps them there. The single-colour seats of older worlds
// become the coloured ones once, when their block is first loaded.

#include <array>
#include <string_view>
#include <vector>

#include "platform/platform.h"

namespace wh::mods {

class hearthware;
class tintwheel;

class loungekit final : public package {
public:
    static constexpr std::string_view package_name = "hearthware_seating";
    loungekit(platform& p, const package_set& loaded);

    // The colour words of the old single-colour seats, in the order their names were made.
    static constexpr std::array<std::string_view, 15> colors{"black",      "brown", "blue",   "cyan",    "dark_grey",
                                                             "dark_green", "green", "grey",   "magenta", "orange",
                                                             "pink",       "red",   "violet", "white",   "yellow"};

    // Puts the clicker onto the first free one of a seat's `seats` cells, at floor level.
    item_stack sit(node_pos pos, node n, player_ref clicker, item_stack stack, int seats);
    // The facing of a placed sofa from the placer's look, a little past the look itself.
    void fix_sofa_rotation_nsew(node_pos pos, player_ref placer);
    // A sofa's after-place: true (keep the item) when it went again because its other cells
    // are not free, false (take it) when they are.
    bool place_sofa(node_pos pos, player_ref placer, bool long_sofa);

    std::vector<std::string> old_static_sofas, old_static_longsofas, old_static_armchairs;

private:
    void register_sofas();
    void register_armchairs();
    void register_seats();
    void convert_old_seats();
    void log_loaded(std::string_view file) const;

    platform& p_;
    hearthware& hw_;
    tintwheel* tw_;
    translator S_;
    bool log_mods_ = false;
};

}  // namespace wh::mods
