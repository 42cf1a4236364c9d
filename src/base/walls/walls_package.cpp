/*
 * Builds walls that join up with their neighbours: a post in the middle of the node and an arm
 * towards each side that connects. The constructor passes a small table of cobblestone kinds
 * through register_wall, which registers the node first and then the recipe. Other packages can
 * call register_wall with their own material.
 */
#include "base/walls/walls_package.h"

#include <string>
#include <vector>

#include "base/default/node_sounds.h"

namespace wh::base {

namespace {

// One built-in wall; the material is the item it is crafted from.
struct wall_row {
    const char* name;
    const char* label;
    const char* texture;
    const char* material;
};

// clang-format off
const std::vector<wall_row> wall_rows = {
    {"walls:cobble", "Cobblestone Wall", "default_cobble.png", "default:cobble"},
    {"walls:mossycobble", "Mossy Cobblestone Wall", "default_mossycobble.png", "default:mossycobble"},
    {"walls:desertcobble", "Desert Cobblestone Wall", "default_desert_cobble.png", "default:desert_cobble"},
};
// clang-format on

constexpr double post_half = 1.0 / 4;  // node units
// Arms are slimmer and lower than the post: 0.1875 against 0.25 to each side, with their top at
// 0.375 against 0.5.
constexpr double arm_half = 3.0 / 16;
constexpr double arm_top = 3.0 / 8;
constexpr int walls_a_craft = 6;

}  // namespace

walls_package::walls_package(platform& p, const package_set&) : p_(p) {
    const translator S = p.translator_for("walls");
    for (const wall_row& row : wall_rows)
        register_wall(row.name, S(row.label), row.texture, row.material, sounds::stone());
}

void walls_package::register_wall(std::string_view raw_name, std::string_view description, std::string_view texture,
                                  std::string_view material, node_sounds sounds) {
    std::string name(raw_name);
    // A leading colon is dropped, so ":walls:cobble" registers as "walls:cobble". The material
    // gets the same treatment further down, or the comparison of the two could miss a match.
    if (name.starts_with(':')) name.erase(0, 1);
    const double a = arm_half;
    // Boxes are measured from the node's middle, so each arm runs from the post's face at 0.25 to
    // the node's edge at 0.5 and meets the neighbour's arm there. Front is -z, left -x, back +z
    // and right +x. The collision boxes have the same footprint but reach up to 1.0, half a node
    // above the cell, which makes the wall a taller obstacle than it looks. Keep the two sets in
    // step when changing a width.
    p_.registry.register_node(
        name, {
                  .description = std::string(description),
                  .groups = {{"cracky", 3}, {"wall", 1}, {"stone", 2}},
                  .drawtype = drawtype::nodebox,
                  .tiles = {std::string(texture)},
                  .paramtype_light = true,
                  .is_ground_content = false,
                  .node_box = node_box{.type = node_box::kind::connected,
                                       .fixed = {box6(-post_half, -0.5, -post_half, post_half, 0.5, post_half)},
                                       .connect_front = {box6(-a, -0.5, -0.5, a, arm_top, -post_half)},
                                       .connect_left = {box6(-0.5, -0.5, -a, -post_half, arm_top, a)},
                                       .connect_back = {box6(-a, -0.5, post_half, a, arm_top, 0.5)},
                                       .connect_right = {box6(post_half, -0.5, -a, 0.5, arm_top, a)}},
                  .collision_box = node_box{.type = node_box::kind::connected,
                                            .fixed = {box6(-post_half, -0.5, -post_half, post_half, 1.0, post_half)},
                                            .connect_front = {box6(-a, -0.5, -0.5, a, 1.0, -post_half)},
                                            .connect_left = {box6(-0.5, -0.5, -a, -post_half, 1.0, a)},
                                            .connect_back = {box6(-a, -0.5, post_half, a, 1.0, 0.5)},
                                            .connect_right = {box6(post_half, -0.5, -a, 0.5, 1.0, a)}},
                  .connects_to = {"group:wall", "group:stone", "group:fence"},
                  .sounds = std::move(sounds),
              });
    // A wall made of itself would turn six walls into six walls: such a wall gets no recipe
    // here, and its package gives its own.
    std::string m(material);
    if (m.starts_with(':')) m.erase(0, 1);
    if (m == name) return;
    // Two full rows of three, so six of the material give six walls, one for one.
    p_.registry.register_craft(
        shaped_recipe{.output = name + " " + std::to_string(walls_a_craft), .recipe = {{m, m, m}, {m, m, m}}});
}

}  // namespace wh::base
