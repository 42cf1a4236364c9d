/*
 * Turns inventories, animations, boxes and texts into the JSON values that replies carry.
 */
#include "app/console/world_replies.h"

namespace wh::app {

json json_inventory(const inventory_ref& inv) {
    // Starting from an object makes an inventory without lists `{}`, not null.
    json out = json::object();
    for (const auto& list : inv.lists()) {
        json stacks = json::array();
        // Empty slots are kept, so an index in the array is the slot's place.
        for (const auto& s : inv.list(list)) stacks.push_back(json_stack(s));
        out[list] = std::move(stacks);
    }
    return out;
}

json json_animation(const std::optional<animation>& a) {
    if (!a) return nullptr;
    return {{"from", a->from}, {"to", a->to}, {"speed", a->speed}};
}

// Low corner first, then high.
json json_box(const aabb& b) { return json::array({b.min.x, b.min.y, b.min.z, b.max.x, b.max.y, b.max.z}); }

json json_texts(const std::vector<std::string>& texts) {
    json out = json::array();
    for (const auto& t : texts) out.push_back(plain_text(t));
    return out;
}

}  // namespace wh::app
