#pragma once
// The decor family's lights. Thirteen dimmable kinds stand in fifteen brightness levels, one
// node a level named by the kind and the level ("hearthware:desk_lamp_7"); four lights are
// only on or off; candles, oil lamps, chandeliers and the wall torch always shine. A
// right-click darkens a light at level 4 or more and brings a darker one to full light.
// Lights of earlier worlds whose colour was part of their name become palette-coloured
// lights once, when their block is first loaded.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/optional_packages.h"
#include "platform/package.h"
#include "platform/platform.h"

namespace wh::base {
class default_package;
}

namespace wh::mods {

class hearthware;
class tintwheel;

class hearthware_lighting final : public package {
public:
    static constexpr std::string_view package_name = "hearthware_lighting";
    hearthware_lighting(platform& p, const package_set& loaded);

    // The right-click of every switchable light: a dimmable light at level 4 to 14 goes dark,
    // one at 0 to 3 goes to full light, a two-state light flips; param2 and metadata stay.
    // Nothing where the clicker may not build there.
    void toggle_light(node_pos pos, node n, player_ref clicker);

    // A circuit signal: on turns a light to full light and arms it; off darkens an armed
    // light and leaves one that never had a signal alone.
    void circuit_on(node_pos pos, node n);
    void circuit_off(node_pos pos, node n);
    // A wire message on the light's channel: a level number or word for a dimmable light,
    // on or off (or what reads as bright or dim) for a two-state one; anything else is ignored.
    void receive_message(node_pos pos, node n, const std::optional<std::string>& channel, const wire_api::message& msg);
    // A sneaking punch opens the form that sets the light's channel.
    void punch_light(node_pos pos, node n, player_ref puncher);

    // What a switchable node is: its level (-1 for a two-state light), the node a right-click
    // turns it into, and its kind. Made once loading is over.
    struct light_state {
        int level = -1;
        content_id toggled = content_unknown;
        std::size_t kind = 0;
    };
    const light_state* state_of(content_id id) const;

private:
    void register_dimmable();
    void register_two_state();
    void register_fixed();
    void register_recipes();
    void register_aliases();
    void register_conversions();
    void index_switches();
    bool may_change(node_pos pos, player_ref player);
    void declare_controls(const std::string& node_name, bool wall_signal, bool wall_wire);
    bool on_channel_form(player_ref player, std::string_view form, const screen_fields& fields);

    platform& p_;
    hearthware& hw_;
    translator S_;
    bool has_darkage_ = false;
    bool has_wool_ = false;
    tintwheel* tw_ = nullptr;
    base::default_package* default_ = nullptr;
    circuit_api* circuits_ = nullptr;
    wire_api* wire_ = nullptr;
    // A kind's forms by the word after its last underscore ("0" to "14", or "on" and "off"),
    // and what a circuit signal turns it into.
    struct light_kind {
        std::map<std::string, content_id, std::less<>> forms;
        content_id on = content_unknown, off = content_unknown;
    };
    std::vector<light_kind> kinds_;
    std::unordered_map<content_id, light_state> switches_;
    // The light whose channel form each player opened last; kept after the player leaves.
    std::unordered_map<std::string, node_pos> player_last_clicked_;
};

}  // namespace wh::mods
