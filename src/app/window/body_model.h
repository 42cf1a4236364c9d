#pragma once
// Box models as the window draws them: the parts of a body plan fitted to a box and posed by
// the animation that plays, as textured triangles. Creatures in the world and models on
// screens are both drawn from here, with the box helpers that objects share.

#include <array>
#include <cstdint>
#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <vector>

#include "assets/models/body_plan.h"
#include "assets/models/model_row.h"
#include "platform/math.h"

namespace wh::window {

struct object_vertex {
    float x, y, z;  // relative to the eye
    float u, v;
    float light;
    std::uint32_t color;
};

// Corners of each face as seen from outside: bottom-left, bottom-right, top-right, top-left.
// Face order +y, -y, +x, -x, +z, -z; a corner is (x, y, z) picked from the box's low (0) or high (1) ends.
inline constexpr std::array<std::array<std::array<int, 3>, 4>, 6> face_corners = {{
    {{{0, 1, 1}, {1, 1, 1}, {1, 1, 0}, {0, 1, 0}}},
    {{{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}}},
    {{{1, 0, 1}, {1, 0, 0}, {1, 1, 0}, {1, 1, 1}}},
    {{{0, 0, 0}, {0, 0, 1}, {0, 1, 1}, {0, 1, 0}}},
    {{{0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}}},
    {{{1, 0, 0}, {0, 0, 0}, {0, 1, 0}, {1, 1, 0}}},
}};
// How much light each face keeps, so that a box reads as solid.
inline constexpr float face_shade[6] = {1.0f, 0.55f, 0.8f, 0.8f, 0.9f, 0.7f};

std::uint32_t rgba_of(float shade, std::uint8_t alpha = 255);
void quad(std::vector<object_vertex>& out, const std::array<glm::vec3, 4>& p, const assets::uv_rect& uv, float light,
          std::uint32_t color);
// The six faces of a box through a transform; a solid box (0xRRGGBB) wears that colour,
// shaded face by face, instead of the texture.
void box_faces(std::vector<object_vertex>& out, const assets::box3& b, const glm::mat4& m,
               const std::array<assets::uv_rect, 6>& faces, float light, float v_scale = 1,
               std::optional<std::uint32_t> solid = std::nullopt);

struct body_look {
    assets::body_plan plan = assets::body_plan::four_legged;
    assets::box3 box;
    assets::pose pose = assets::pose::stand;
    bool skin_layout = false;
    bool square_skin = false;  // a 64 by 64 skin: the layout takes its upper half
    assets::body_build build;
};

// The box a model is drawn in. A row's own extent is the model as its type draws it, and an
// object resized since (a child at half its parent's size, a rope stretched to its length)
// scales it by its visual size over its type's. Without one, the object's collision box, which
// already follows the object's size.
assets::box3 drawn_box(const assets::model_row* row, const assets::box3& collision, const glm::vec3& visual_size,
                       const glm::vec3& type_visual_size);

// The posed body at animation time `t` (seconds), through `world`, whose origin is the
// middle of the box's floor.
void add_body(std::vector<object_vertex>& out, const body_look& look, double t, const glm::mat4& world, float light);

// The middle of the top of a body's trunk, in the model's own frame: where a rider sits on a
// model that has no bones.
glm::vec3 back_of(const body_look& look);

// Where a model stands: at `at` (relative to the eye), turned by the object's rotation (yaw
// about the upright axis, 0 facing +z; then pitch, positive lifting its +z end; then roll) and
// scaled per axis. The model's box is its look at the size its entity was registered with, so
// `scale` is the size it asks for now over that one: a young animal is drawn small, a rope
// stretched along its z axis reaches as far as it says.
glm::mat4 model_placement(glm::vec3 at, float yaw, float pitch, float roll, glm::vec3 scale);
// The scale of a model that asks for visual size `now` and was registered at `registered`;
// an axis registered at no size keeps its box.
glm::vec3 size_ratio(vec3 now, vec3 registered);

// How fast a pose moves for an animation of `frames_per_s`: 30 is the usual pace.
double animation_pace(double frames_per_s);

// What a model's body wears of its texture layers: those its row names, laid over each other,
// else the first that is not blank.
std::string worn_texture(const std::vector<std::string>& textures, const assets::model_row* row = nullptr);

}  // namespace wh::window
