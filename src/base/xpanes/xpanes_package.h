#pragma once
// The base game's `xpanes`: thin panes of glass or bars. Each pane is two nodes, the flat one
// players place ("xpanes:<name>_flat") and the connected one ("xpanes:<name>"); every node of
// the group `pane` switches between its two forms as its neighbours change.

#include <string>
#include <string_view>
#include <vector>

#include "platform/package.h"
#include "platform/platform.h"

namespace wh::base {

struct pane_def {
    std::string description;
    std::vector<std::string> textures;  // sides; the third (else the first) on top and bottom
    std::string inventory_image, wield_image;
    group_map groups;
    node_sounds sounds;
    std::vector<std::vector<std::string>> recipe;  // gives 16
    int light_source = 0;
};

class xpanes_package : public package {
public:
    xpanes_package(platform& p, const package_set& loaded);

    void register_pane(std::string_view name, pane_def def);
    // Turns the pane at pos into the form its neighbours call for; nothing if it is no pane.
    void update_pane(node_pos pos);

private:
    bool joins(node_pos pos) const;

    platform& p_;
    translator S_;
};

}  // namespace wh::base
