/*
 * Builds box models as triangles appended to a vertex list the caller owns, so several bodies can
 * share one list. add_body fits the plan's parts to the box, turns each about its own joint and
 * passes it to box_faces, which sends every face through quad. The remaining functions work out
 * what a caller needs around that: the box, the placement, the scale, the pace and the texture.
 */
#include "app/window/body_model.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace wh::window {

// Red sits in the lowest byte and alpha in the highest. A shade of 0.55 gives 140 (0x8C) in each
// channel, so 0xFF8C8C8C when opaque.
std::uint32_t rgba_of(float shade, std::uint8_t alpha) {
    auto c = std::uint32_t(std::clamp(shade, 0.0f, 1.0f) * 255);
    return c | (c << 8) | (c << 16) | (std::uint32_t(alpha) << 24);
}

void quad(std::vector<object_vertex>& out, const std::array<glm::vec3, 4>& p, const assets::uv_rect& uv, float light,
          std::uint32_t color) {
    // Corners come bottom-left first and go round, so the lower two take v1. The triangles 0-1-2
    // and 0-2-3 share a diagonal and wind the same way.
    const float us[4] = {uv.u0, uv.u1, uv.u1, uv.u0}, vs[4] = {uv.v1, uv.v1, uv.v0, uv.v0};
    for (int i : {0, 1, 2, 0, 2, 3}) out.push_back({p[i].x, p[i].y, p[i].z, us[i], vs[i], light, color});
}

void box_faces(std::vector<object_vertex>& out, const assets::box3& b, const glm::mat4& m,
               const std::array<assets::uv_rect, 6>& faces, float light, float v_scale,
               std::optional<std::uint32_t> solid) {
    const float xs[2] = {b.x0, b.x1}, ys[2] = {b.y0, b.y1}, zs[2] = {b.z0, b.z1};
    for (int f = 0; f < 6; ++f) {
        std::array<glm::vec3, 4> p;
        for (int c = 0; c < 4; ++c) {
            const auto& k = face_corners[std::size_t(f)][std::size_t(c)];
            p[std::size_t(c)] = glm::vec3(m * glm::vec4(xs[k[0]], ys[k[1]], zs[k[2]], 1));
        }
        assets::uv_rect uv = faces[std::size_t(f)];
        uv.v0 *= v_scale;
        uv.v1 *= v_scale;
        if (!solid) {
            quad(out, p, uv, light, rgba_of(face_shade[f]));
            continue;
        }
        auto channel = [&](int shift) {
            // Moves a channel from 0xRRGGBB to the vertex order with red lowest: shift 16 lands at
            // 0, 8 stays, 0 lands at 16. On the fully lit top face 0xFF8000 becomes 0xFF0080FF.
            return std::uint32_t(float((*solid >> shift) & 255) * face_shade[f]) << (16 - shift);
        };
        quad(out, p, {-1, -1, -1, -1}, light, channel(16) | channel(8) | channel(0) | 0xff000000u);
    }
}

void add_body(std::vector<object_vertex>& out, const body_look& look, double t, const glm::mat4& world_in,
              float light) {
    const assets::box3& box = look.box;
    const assets::whole_pose whole = assets::pose_of_body(look.plan, look.pose, box);
    glm::mat4 world = glm::translate(world_in, glm::vec3(0, whole.lift - whole.drop, 0));
    if (whole.pitch != 0 || whole.roll != 0) {
        // The whole body tips about the middle of its floor, so the floor is moved to the origin
        // and back around the turns.
        world = glm::translate(world, glm::vec3(0, box.y0, 0));
        world = glm::rotate(world, whole.pitch, glm::vec3(1, 0, 0));
        world = glm::rotate(world, whole.roll, glm::vec3(0, 0, 1));
        world = glm::translate(world, glm::vec3(0, -box.y0, 0));
    }
    const float v_scale = look.skin_layout && look.square_skin ? 0.5f : 1.0f;
    for (const auto& part : assets::fit_body(look.plan, box, look.skin_layout, look.build)) {
        const assets::part_turn turn = assets::turn_of(part, look.plan, look.pose, t);
        // Each part turns about its joint (px, py, pz). The calls multiply on the right, so a
        // point meets them in reverse: joint to origin, roll, pitch, yaw, then back.
        glm::mat4 m = glm::translate(world, glm::vec3(part.px, part.py, part.pz));
        m = glm::rotate(m, turn.yaw, glm::vec3(0, 1, 0));
        m = glm::rotate(m, turn.pitch, glm::vec3(1, 0, 0));
        m = glm::rotate(m, turn.roll, glm::vec3(0, 0, 1));
        m = glm::translate(m, glm::vec3(-part.px, -part.py, -part.pz));
        box_faces(out, part.box, m, part.faces, light, v_scale, part.solid);
    }
}

// Uses the fitted parts before any pose, so the seat does not follow the animation. A plan without
// a body part gives the top of the whole box.
glm::vec3 back_of(const body_look& look) {
    for (const auto& part : assets::fit_body(look.plan, look.box, look.skin_layout, look.build))
        if (part.role == assets::part_role::body)
            return {(part.box.x0 + part.box.x1) / 2, part.box.y1, (part.box.z0 + part.box.z1) / 2};
    return {(look.box.x0 + look.box.x1) / 2, look.box.y1, (look.box.z0 + look.box.z1) / 2};
}

glm::mat4 model_placement(glm::vec3 at, float yaw, float pitch, float roll, glm::vec3 scale) {
    glm::mat4 m = glm::translate(glm::mat4(1), at);
    // glm's positive turn about x lowers the +z end, so pitch is negated to lift it. Points are
    // scaled first, then rolled, pitched, yawed and moved.
    m = glm::rotate(m, -yaw, glm::vec3(0, 1, 0));
    m = glm::rotate(m, -pitch, glm::vec3(1, 0, 0));
    m = glm::rotate(m, roll, glm::vec3(0, 0, 1));
    return glm::scale(m, scale);
}

glm::vec3 size_ratio(vec3 now, vec3 registered) {
    // A size of 0 now gives scale 0, while a negative or non-finite one leaves the axis at 1.
    auto axis = [](double n, double r) { return r > 0 && n >= 0 && std::isfinite(n) ? float(n / r) : 1.0f; };
    return {axis(now.x, registered.x), axis(now.y, registered.y), axis(now.z, registered.z)};
}

assets::box3 drawn_box(const assets::model_row* row, const assets::box3& collision, const glm::vec3& visual_size,
                       const glm::vec3& type_visual_size) {
    if (!row || !row->box) return collision;
    // Unlike size_ratio, a current size of 0 keeps the row's extent here. At 0.5 over 1, an edge
    // at -0.4 moves to -0.2.
    auto ratio = [](float now, float base) { return base > 0 && now > 0 ? now / base : 1.0f; };
    const float sx = ratio(visual_size.x, type_visual_size.x), sy = ratio(visual_size.y, type_visual_size.y),
                sz = ratio(visual_size.z, type_visual_size.z);
    const assets::box3& b = *row->box;
    return {b.x0 * sx, b.y0 * sy, b.z0 * sz, b.x1 * sx, b.y1 * sy, b.z1 * sz};
}

// 15 frames give 0.5; 3 would give 0.1 and is held at 0.3, and 120 would give 4 and is held at 3.
double animation_pace(double frames_per_s) { return std::clamp(frames_per_s / 30.0, 0.3, 3.0); }

std::string worn_texture(const std::vector<std::string>& textures, const assets::model_row* row) {
    auto blank = [](const std::string& t) { return t.empty() || t == "blank.png"; };
    if (row && !row->wears.empty()) {
        std::string worn;
        for (int layer : row->wears) {
            // Layers count from 1, so layer 2 is textures[1]. Those past the end or blank are
            // passed over: layers 1 and 3 of a.png, b.png, blank.png give just a.png. If none
            // remain, the first texture that is not blank is used.
            if (std::size_t(layer) > textures.size() || blank(textures[std::size_t(layer) - 1])) continue;
            worn += (worn.empty() ? "" : "^") + textures[std::size_t(layer) - 1];
        }
        if (!worn.empty()) return worn;
    }
    for (const auto& t : textures)
        if (!t.empty() && t != "blank.png") return t;
    return "unknown_object.png";
}

}  // namespace wh::window
