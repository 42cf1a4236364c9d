#pragma once
// The decor family's lights. Thirteen dimmable kinds stand in fifteen brightness levels, one
// node a level named by the kind and the level ("hearthware:desk_lamp_7"); four lights are
// only on or off; candles, oil lamps, chandeliers and the wall torch always shine. A
// right-click darkens a light at level 4 or more and brings a darker one to full light.
// Lights of earlier worlds whose colour was part of their name become palette-coloured
// lights once, when their block is first loaded.

#include <string>
#include <string_view>
#include <unordered_map>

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

    // What a switchable node is: its level (-1 for a two-state light) and the node a
    // right-click turns it into. Made once loading is over.
    struct light_state {
        int level = -1;
        content_id toggled = content_unknown;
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

    platform& p_;
    hearthware& hw_;
    translator S_;
    bool has_darkage_ = false;
    bool has_wool_ = false;
    tintwheel* tw_ = nullptr;
    base::default_package* default_ = nullptr;
    std::unordered_map<content_id, light_state> switches_;
};

}  // namespace wh::mods
