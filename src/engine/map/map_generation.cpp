// Blocks that have never existed come from the terrain generator.
#include "engine/map/world_map.h"

namespace wh::engine {

void world_map::generate_block(node_pos bp) {
    map_block& b = create_block(bp);
    for (auto& n : b.nodes) n = node{.id = content_air};
    std::vector<node> nodes(b.nodes.begin(), b.nodes.end());
    light_voxels(b.origin(), b.origin() + node_pos{15, 15, 15}, nodes, block_origin(bp).y + 15 >= 0);
    std::copy(nodes.begin(), nodes.end(), b.nodes.begin());
}

}  // namespace wh::engine
