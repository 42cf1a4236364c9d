#pragma once
// Box models for creatures and players: a body plan laid out in the object's collision box,
// and the turn of each part for the pose that its animation plays. Plain numbers only, so
// that the window draws it and tests can hold it to the box.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "assets/models/model_row.h"

namespace wh::assets {

// A rectangle of the texture in fractions of its size: u rightwards, v downwards.
struct uv_rect {
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
};

enum class part_role { body, head, leg, arm, wing, tail, fin, segment, blade };

// Face order: +y, -y, +x, -x, +z, -z. The model looks along +z; its right hand is at -x.
struct model_part {
    part_role role = part_role::body;
    int side = 0;   // -1 right, +1 left, 0 the middle
    int index = 0;  // legs from the front, segments from the head
    box3 box;
    float px = 0, py = 0, pz = 0;  // the joint it turns about
    std::array<uv_rect, 6> faces{};
    std::optional<std::uint32_t> solid;  // a feature drawn in this colour (0xRRGGBB), not the texture
};

// Radians about the part's joint: pitch about x (a leg swinging forward is negative), yaw
// about y, roll about z.
struct part_turn {
    float pitch = 0, yaw = 0, roll = 0;
};

// How the whole model lies: lowered by `drop` and turned about its base.
struct whole_pose {
    float drop = 0;
    float pitch = 0, roll = 0;
    float lift = 0;  // raised after turning, so a lying body rests on the ground
};

// The parts of a plan inside `box`. With `skin_layout` the textures follow the player skin
// layout (64 by 32; a 64 by 64 skin halves every v).
// A four-legged plan follows `build`, as a sledge's dog does, and a bird takes its features; the
// others leave it aside.
std::vector<model_part> fit_body(body_plan plan, const box3& box, bool skin_layout = false,
                                 const body_build& build = {});

// A plan for a model without a row, from the shape of its box.
body_plan guess_plan(const box3& box);

// `t` is the animation's time in seconds.
part_turn turn_of(const model_part& part, body_plan plan, pose p, double t);
whole_pose pose_of_body(body_plan plan, pose p, const box3& box);

}  // namespace wh::assets
