// The tundra shrubs: five low plants on the permafrost, each in patches of its own. The fox and
// the musk ox spawn only beside the first two.
#include <string>

#include "base/default/node_sounds.h"
#include "mods/faunaverse/fauna.h"

namespace wh::mods::fauna {

namespace {

// One noise for all five; only its seed sets each shrub's patches apart. Its second octave
// weighs three times the first.
constexpr int shrub_seeds[] = {444, 42, 999, 4385, 6072};

}  // namespace

void register_tundra_shrubs(faunaverse& pack) {
    platform& p = pack.api();
    int number = 0;
    for (int seed : shrub_seeds) {
        const std::string word = "faunaverse_tundrashrub" + std::to_string(++number);
        const std::string name = "faunaverse:" + word, image = word + ".png";
        // Its decoration first, under the shrub's own name.
        p.terrain.register_decoration({.name = name,
                                       .place_on = {"default:permafrost", "default:permafrost_with_stones"},
                                       .sidelen = 16,
                                       .noise = noise_params{.offset = -0.03,
                                                             .scale = 0.1,
                                                             .spread = {500, 500, 500},
                                                             .seed = seed,
                                                             .octaves = 2,
                                                             .persistence = 3},
                                       .y_min = 4,
                                       .y_max = 31000,
                                       .decoration = {name}});
        p.registry.register_node(
            name, {.description = "Tundra Shrub",
                   .groups = {{"snappy", 3},
                              {"flower", 1},
                              {"flora", 1},
                              {"attached_node", 1},
                              {"flammable", 1},
                              {"beautiflowers", 1}},
                   .inventory_image = image,
                   .wield_image = image,
                   .drawtype = drawtype::plantlike,
                   .visual_scale = 1.5,
                   .tiles = {tile{image}},
                   .paramtype_light = true,
                   .sunlight_propagates = true,
                   .walkable = false,
                   .buildable_to = true,
                   .waving = 1,
                   .selection_box = node_box::boxes({box6(-4.0 / 16, -0.5, -4.0 / 16, 4.0 / 16, 0, 4.0 / 16)}),
                   .sounds = base::sounds::leaves()});
    }
}

}  // namespace wh::mods::fauna
