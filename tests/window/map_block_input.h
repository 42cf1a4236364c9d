#pragma once
// The window's look of the game's real nodes: the asset maker over the project's assets, and a
// block of a running world copied out as the window copies it before meshing.

#include <cstdint>
#include <memory>
#include <optional>

#include "app/window/mesher.h"
#include "assets/images/image_maker.h"
#include "engine/map/world_map.h"
#include "support/test_support.h"

namespace wh::window {

inline assets::image_maker& game_maker() {
    static assets::image_maker maker(wh::test::source_dir() / "assets");
    return maker;
}

// The block at `origin` and one node of each neighbour, with the light the map holds, or with
// `light` in every cell where one is given.
inline std::unique_ptr<mesh_input> block_input(const engine::world_map& map, node_pos origin,
                                               std::optional<std::uint8_t> light = {}) {
    auto in = std::make_unique<mesh_input>();
    in->origin = origin;
    for (int z = -1; z <= block_size; ++z)
        for (int y = -1; y <= block_size; ++y)
            for (int x = -1; x <= block_size; ++x) {
                const std::size_t i = std::size_t(mesh_input::index(x, y, z));
                in->nodes[i] = map.get_node(origin + node_pos{x, y, z});
                in->light[i] = light.value_or(in->nodes[i].param1);
            }
    return in;
}

}  // namespace wh::window
