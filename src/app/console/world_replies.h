#pragma once
// How the world's values look in replies: inventories, objects' looks, animations.

#include "app/console/reply.h"
#include "platform/inventory.h"
#include "platform/objects.h"

namespace wh::app {

class world_session;

// List name to stacks (null for an empty slot).
json json_inventory(const inventory_ref& inv);
// {"from","to","speed"}, or null when none plays.
json json_animation(const std::optional<animation>& a);
json json_box(const aabb& b);  // six numbers
json json_texts(const std::vector<std::string>& texts);

}  // namespace wh::app
