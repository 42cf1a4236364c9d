// Fences: a post that reaches toward its neighbours, and the rail that joins posts
// without one of its own.
#include "base/default/default_package.h"

namespace wh::base {

namespace {

// Half the post's width: it spans -1/8 to 1/8, a quarter of a node.
constexpr double post_half = 1.0 / 8;   // node units
constexpr double rail_half = 1.0 / 16;  // node units
constexpr int fences_a_craft = 4;
constexpr int rails_a_craft = 16;

// The two bars toward one side; the boxes turn with the side.
struct bars {
    std::vector<aabb> north, east, south, west;
};

// `from` is the distance from the node's centre at which the bars begin; they end at the node's
// edge, 0.5. Each side gets an upper and a lower bar.
bars two_bars(double half_width, double upper_y0, double upper_y1, double lower_y0, double lower_y1, double from) {
    auto toward_z = [&](double z0, double z1) {
        return std::vector<aabb>{box6(-half_width, upper_y0, z0, half_width, upper_y1, z1),
                                 box6(-half_width, lower_y0, z0, half_width, lower_y1, z1)};
    };
    auto toward_x = [&](double x0, double x1) {
        return std::vector<aabb>{box6(x0, upper_y0, -half_width, x1, upper_y1, half_width),
                                 box6(x0, lower_y0, -half_width, x1, lower_y1, half_width)};
    };
    // North is +z and east +x; the opposite sides mirror them. With from = 1/8 the north bars run
    // from 0.125 to 0.5 and the south bars from -0.5 to -0.125.
    return {.north = toward_z(from, 0.5),
            .east = toward_x(from, 0.5),
            .south = toward_z(-0.5, -from),
            .west = toward_x(-0.5, -from)};
}

// The overlay is laid under and over the texture, then its key colour 255,126,126 is made
// transparent, which cuts the fence's outline out of the material.
std::string drawn_image(const fence_def& def, const char* overlay) {
    return std::string(overlay) + "^" + def.texture + "^" + overlay + "^[makealpha:255,126,126";
}

// `joins` lists the nodes the bars reach toward. In the node box the front is south and the back
// north.
item_def fence_node(fence_def def, const std::vector<aabb>& post, const bars& b, std::vector<std::string> joins,
                    const char* overlay) {
    item_def d{
        .description = std::move(def.description),
        .groups = def.groups,
        .inventory_image = def.inventory_image.empty() ? drawn_image(def, overlay) : def.inventory_image,
        .wield_image = def.wield_image.empty() ? drawn_image(def, overlay) : def.wield_image,
        .drawtype = drawtype::nodebox,
        .tiles = {def.texture},
        .paramtype_light = true,
        .sunlight_propagates = true,
        .is_ground_content = false,
        .node_box = {.type = node_box::kind::connected,
                     .fixed = post,
                     .connect_front = b.south,
                     .connect_left = b.west,
                     .connect_back = b.north,
                     .connect_right = b.east},
        .connects_to = std::move(joins),
        .sounds = def.sounds,
    };
    // Set after the caller's groups are copied, so it holds whatever they say; other fences and
    // rails find this node through "group:fence".
    d.groups["fence"] = 1;
    return d;
}

}  // namespace

void default_package::register_fence(std::string_view name, fence_def def) {
    // Copied out because `def` is moved into fence_node before the recipe is made.
    const std::string material = def.material;
    const std::vector<aabb> post = {box6(-post_half, -0.5, -post_half, post_half, 0.5, post_half)};
    // The bars start at the post's face, so they do not run inside it.
    const bars b = two_bars(1.0 / 16, 3.0 / 16, 5.0 / 16, -5.0 / 16, -3.0 / 16, post_half);
    p_.registry.register_node(
        name, fence_node(std::move(def), post, b, {"group:fence", "group:wood", "group:tree", "group:wall"},
                         "default_fence_overlay.png"));
    // Without a material the node exists but has no recipe.
    if (material.empty()) return;
    // Four of the material and two sticks make four fences.
    p_.registry.register_craft(shaped_recipe{
        .output = std::string(name) + " " + std::to_string(fences_a_craft),
        .recipe = {{material, "group:stick", material}, {material, "group:stick", material}},
    });
}

void default_package::register_fence_rail(std::string_view name, fence_def def) {
    const std::string material = def.material;
    // Two short pieces at the same heights as the bars, so they run on without a step.
    const std::vector<aabb> rail_stub = {box6(-rail_half, 3.0 / 16, -rail_half, rail_half, 5.0 / 16, rail_half),
                                         box6(-rail_half, -5.0 / 16, -rail_half, rail_half, -3.0 / 16, rail_half)};
    // Starts at the centre, as there is no post to begin from.
    const bars b = two_bars(rail_half, 3.0 / 16, 5.0 / 16, -5.0 / 16, -3.0 / 16, 0);
    // Unlike a fence, a rail does not reach toward wood or trees.
    p_.registry.register_node(name, fence_node(std::move(def), rail_stub, b, {"group:fence", "group:wall"},
                                               "default_fence_rail_overlay.png"));
    if (material.empty()) return;
    // Two rows of material with an empty row between: four pieces make 16 rails.
    p_.registry.register_craft(shaped_recipe{
        .output = std::string(name) + " " + std::to_string(rails_a_craft),
        .recipe = {{material, material}, {"", ""}, {material, material}},
    });
}

}  // namespace wh::base
