#pragma once
// Coloured glass panes that glow faintly. Each is the base game's pair of pane nodes: a flat
// pane that players place and a connected form that the base game's panes switch to as
// their neighbours change; without those, panes stay flat.

#include <string_view>
#include <vector>

#include "platform/platform.h"

namespace wh::mods {

struct glazed_pane {
    std::string description;
    std::vector<std::string> textures;  // sides, unused, top and bottom
    group_map groups;
    std::string inventory_image, wield_image;
    node_sounds sounds;
    std::vector<std::vector<std::string>> recipe;  // makes sixteen flat panes
};

class glazeline final : public package {
public:
    static constexpr std::string_view package_name = "glazeline";
    glazeline(platform& p, const package_set& loaded);

    // Registers "xpanes:<name>_flat" and "xpanes:<name>", the fifteen old numbered names of
    // the pane, and its recipe.
    void register_pane(std::string_view name, const glazed_pane& def);

private:
    platform& p_;
};

}  // namespace wh::mods
