#pragma once
// Item frames and pedestals: an owned board on a wall and an owned stone column, each showing
// one item. The item lives in the node's metadata; a small display entity is only its
// picture, put back whenever the block loads without it.

#include <string_view>

#include "platform/platform.h"

namespace wh::mods {

class vuvaruvevi final : public package {
public:
    static constexpr std::string_view package_name = "vuvaruvevi";
    vuvaruvevi(platform& p, const package_set& loaded);

    // Where the display of the node at pos floats.
    static vec3 display_pos(node_pos pos, node n, bool pedestal);

private:
    bool is_pedestal(node n) const { return n.id == pedestal_id_; }
    vec3 anchor(node_pos pos, node n) const;
    bool may_change(node_pos pos, player_ref player) const;
    std::string owned_text(node_pos pos, node n) const;
    void remove_display(node_pos pos, node n);
    void update_display(node_pos pos, node n);
    void drop_item(node_pos pos, node n);
    void register_display();
    void register_holder(std::string_view name, item_def def, std::string_view label);

    platform& p_;
    translator S_;
    content_id pedestal_id_ = content_unknown;
};

}  // namespace wh::mods
