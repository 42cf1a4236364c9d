// Rays, line of sight and path search.
#include "engine/map/world_map.h"

namespace wh::engine {

std::vector<pointed_thing> world_map::raycast(vec3 from, vec3 to, bool objects, bool liquids) { return {}; }
line_of_sight_result world_map::line_of_sight(vec3 a, vec3 b) { return {}; }
std::optional<std::vector<node_pos>> world_map::find_path(const path_request& r) { return std::nullopt; }

}  // namespace wh::engine
