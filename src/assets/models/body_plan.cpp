#include "assets/models/body_plan.h"

#include <algorithm>
#include <cmath>

namespace wh::assets {
namespace {

constexpr float half_pi = 1.5707963f;

box3 span(float x0, float y0, float z0, float x1, float y1, float z1) { return {x0, y0, z0, x1, y1, z1}; }

model_part part(part_role role, box3 b, float px, float py, float pz, int side = 0, int index = 0) {
    model_part p{.role = role, .side = side, .index = index, .box = b, .px = px, .py = py, .pz = pz};
    return p;
}

// Every face of a part shows a band of the texture: the whole of it for the body, its top
// for a head, its bottom for legs, so that a creature's colours fall where they belong.
void band(model_part& p, float v0, float v1) {
    for (auto& f : p.faces) f = {0, v0, 1, v1};
}

// The standard unwrap of a skin box at pixel (u, v) of w by h by d pixels, on a 64 by 32 sheet.
void skin_box(model_part& p, int u, int v, int w, int h, int d) {
    auto r = [](int x0, int y0, int x1, int y1) {
        return uv_rect{float(x0) / 64, float(y0) / 32, float(x1) / 64, float(y1) / 32};
    };
    p.faces[0] = r(u + d, v, u + d + w, v + d);                          // top
    p.faces[1] = r(u + d + w, v, u + d + 2 * w, v + d);                  // bottom
    p.faces[2] = r(u + d + w, v + d, u + 2 * d + w, v + d + h);          // +x, the left side
    p.faces[3] = r(u, v + d, u + d, v + d + h);                          // -x, the right side
    p.faces[4] = r(u + d, v + d, u + d + w, v + d + h);                  // front
    p.faces[5] = r(u + 2 * d + w, v + d, u + 2 * d + 2 * w, v + d + h);  // back
}

// A wing hinged at x on its side of the body, reaching `reach` outward; it flaps about the
// joint at height `hinge_y`, and shows the band v0..v1 of the texture.
model_part wing(float x, int side, float reach, float y0, float y1, float hinge_y, float z0, float z1, float hinge_z,
                float v0, float v1) {
    auto w = part(part_role::wing, span(std::min(x, x + side * reach), y0, z0, std::max(x, x + side * reach), y1, z1),
                  x, hinge_y, hinge_z, side);
    band(w, v0, v1);
    return w;
}

// A feature that moves with `on` (turning about its joint), in a colour of its own.
model_part feature(const model_part& on, box3 b, std::uint32_t colour) {
    model_part f = on;
    f.box = b;
    f.index = 2;  // apart from the part itself (0) and horns (1)
    f.solid = colour;
    return f;
}

constexpr std::uint32_t eye_white = 0xf4f0e6;

// The features of a face whose front is the head box's +z side, `s` its side. Eyes stand at
// `eye_y` (of the head's height) on the front, or on the sides for a bird.
void add_face(std::vector<model_part>& out, const model_part& head, const body_features& f, bool eyes_on_sides) {
    const box3& h = head.box;
    const float s = std::min(h.width(), h.height()), cx = (h.x0 + h.x1) / 2, front = h.z1, d = 0.03f * s;
    auto at_height = [&](float a, float b) { return std::pair{h.y0 + a * h.height(), h.y0 + b * h.height()}; };
    if (f.face) {
        const auto [y0, y1] = at_height(0.04f, 0.8f);
        out.push_back(feature(head, {cx - 0.38f * s, y0, front, cx + 0.38f * s, y1, front + d}, *f.face));
    }
    if (f.snout) {
        const auto [y0, y1] = at_height(0.06f, 0.46f);
        out.push_back(feature(head, {cx - 0.26f * s, y0, front, cx + 0.26f * s, y1, front + 0.3f * s}, *f.snout));
        if (f.tusks)
            for (int side : {-1, 1}) {
                const float x = cx + side * 0.3f * s;
                out.push_back(feature(
                    head,
                    {x - 0.05f * s, y1 - 0.1f * s, front + 0.16f * s, x + 0.05f * s, y1 + 0.16f * s, front + 0.24f * s},
                    *f.tusks));
            }
    }
    for (int side : {-1, 1}) {
        if (f.ears) {
            const float x = cx + side * 0.36f * h.width();
            out.push_back(feature(head,
                                  {x - 0.13f * s, h.y1, h.z0 + 0.45f * h.length(), x + 0.13f * s, h.y1 + 0.2f * s,
                                   h.z0 + 0.62f * h.length()},
                                  *f.ears));
        }
        if (eyes_on_sides && f.eyes) {
            // A bird's eyes look out of the sides of its head.
            const float x = side < 0 ? h.x0 : h.x1, z = h.z0 + 0.6f * h.length();
            const auto [y0, y1] = at_height(0.5f, 0.78f);
            const float e = 0.14f * s;
            out.push_back(
                feature(head, {std::min(x, x + side * d), y0, z - e, std::max(x, x + side * d), y1, z + e}, eye_white));
            out.push_back(feature(head,
                                  {std::min(x, x + side * 2 * d), y0 + 0.3f * (y1 - y0), z - 0.5f * e,
                                   std::max(x, x + side * 2 * d), y1 - 0.2f * (y1 - y0), z + 0.5f * e},
                                  *f.eyes));
            continue;
        }
        const float ex = cx + side * 0.2f * s;
        if (f.eye_patches) {
            const auto [y0, y1] = at_height(0.4f, 0.82f);
            out.push_back(
                feature(head, {ex - 0.16f * s, y0, front, ex + 0.16f * s, y1, front + 1.5f * d}, *f.eye_patches));
        }
        if (f.eyes) {
            // A pale eye with the pupil towards the middle, so that the face reads on any hide.
            const auto [y0, y1] = at_height(0.52f, 0.7f);
            out.push_back(feature(head, {ex - 0.09f * s, y0, front, ex + 0.09f * s, y1, front + 2 * d}, eye_white));
            const float px = ex - side * 0.035f * s;
            out.push_back(
                feature(head, {px - 0.05f * s, y0, front, px + 0.05f * s, y1 - 0.03f * s, front + 2.5f * d}, *f.eyes));
        }
    }
}

std::vector<model_part> four_legged(const box3& b, const body_build& build) {
    const float width = b.width(), height = b.height(), length = std::max(b.length(), width);
    const float cx = (b.x0 + b.x1) / 2, cz = (b.z0 + b.z1) / 2, y0 = b.y0;
    const float leg_h = build.leg_height * height, leg_t = build.leg_thickness * std::min(width, length);
    const float head = std::min(0.42f * height, 0.45f * width);
    // Sturdier legs carry a broader body.
    const float half_w = std::clamp(0.32f + 0.5f * (build.leg_thickness - 0.2f), 0.25f, 0.45f) * width;
    std::vector<model_part> out;
    auto body = part(part_role::body,
                     span(cx - half_w, y0 + leg_h, cz - 0.48f * length, cx + half_w, y0 + 0.8f * height,
                          cz + 0.48f * length - 0.5f * head),
                     cx, y0 + leg_h, cz);
    band(body, 0, 1);
    out.push_back(body);
    auto h = part(part_role::head,
                  span(cx - head / 2, y0 + height - head, cz + 0.48f * length - head, cx + head / 2, y0 + height,
                       cz + 0.48f * length),
                  cx, y0 + height - head, cz + 0.48f * length - head);
    band(h, 0, 0.5f);
    out.push_back(h);
    add_face(out, h, build.features, false);
    if (build.features.mane) {
        const box3& top = body.box;
        out.push_back(feature(
            body,
            {cx - 0.09f * width, top.y1, top.z0 + 0.15f * length, cx + 0.09f * width, top.y1 + 0.07f * height, top.z1},
            *build.features.mane));
    }
    if (build.horns) {
        // Out from each side of the head's crown, then up at the tip; they turn with the head
        // and wear the image's top-left pixel.
        const float t = 0.16f * head, reach = std::min(0.42f * head, b.x1 - (cx + head / 2));
        const float top = y0 + height, z = cz + 0.48f * length - 0.75f * head;
        for (int side : {-1, 1}) {
            const float inner = cx + side * head / 2, outer = inner + side * reach;
            for (const box3& piece :
                 {span(std::min(inner, outer), top - 2 * t, z - t / 2, std::max(inner, outer), top - t, z + t / 2),
                  span(std::min(outer, outer - side * t), top - 2 * t, z - t / 2, std::max(outer, outer - side * t),
                       top, z + t / 2)}) {
                model_part horn = h;
                horn.box = piece;
                horn.side = side;
                horn.index = 1;
                for (auto& f : horn.faces) f = {0, 0, 1.0f / 16, 1.0f / 16};
                out.push_back(horn);
            }
        }
    }
    int i = 0;
    for (float fz : {0.32f, -0.36f})
        for (int side : {-1, 1}) {
            float x = cx + side * (half_w - leg_t / 2),
                  z = std::max(b.z0 + leg_t / 2, std::min(cz + fz * length, b.z1 - leg_t / 2));
            auto leg =
                part(part_role::leg, span(x - leg_t / 2, y0, z - leg_t / 2, x + leg_t / 2, y0 + leg_h, z + leg_t / 2),
                     x, y0 + leg_h, z, side, i++);
            band(leg, 0.75f, 1);
            leg.solid = build.features.legs;
            out.push_back(leg);
        }
    const float tail_w = 0.08f * width;
    auto tail = part(part_role::tail,
                     span(cx - tail_w, y0 + 0.45f * height, cz - 0.5f * length, cx + tail_w, y0 + 0.78f * height,
                          cz - 0.48f * length),
                     cx, y0 + 0.78f * height, cz - 0.48f * length);
    band(tail, 0.5f, 1);
    out.push_back(tail);
    return out;
}

std::vector<model_part> two_legged(const box3& b, bool skin) {
    const float height = b.height(), cx = (b.x0 + b.x1) / 2, cz = (b.z0 + b.z1) / 2, y0 = b.y0;
    // The skin's proportions: 32 pixels tall, a head of 8, a body of 8 by 12 by 4.
    // A skin keeps its proportions, arms wider than the box as a player's are; other bodies
    // narrow to fit theirs.
    const float s = skin ? height / 32 : std::min(height / 32, std::min(b.width() / 16, b.length() / 8));
    std::vector<model_part> out;
    auto body = part(part_role::body, span(cx - 4 * s, y0 + 12 * s, cz - 2 * s, cx + 4 * s, y0 + 24 * s, cz + 2 * s),
                     cx, y0 + 12 * s, cz);
    auto head = part(part_role::head, span(cx - 4 * s, y0 + 24 * s, cz - 4 * s, cx + 4 * s, y0 + 32 * s, cz + 4 * s),
                     cx, y0 + 24 * s, cz);
    if (skin) {
        skin_box(body, 16, 16, 8, 12, 4);
        skin_box(head, 0, 0, 8, 8, 8);
    } else {
        band(body, 0.3f, 0.75f);
        band(head, 0, 0.3f);
    }
    out.push_back(body);
    out.push_back(head);
    for (int side : {-1, 1}) {
        float ax = cx + side * 6 * s, lx = cx + side * 2 * s;
        auto arm = part(part_role::arm, span(ax - 2 * s, y0 + 12 * s, cz - 2 * s, ax + 2 * s, y0 + 24 * s, cz + 2 * s),
                        ax, y0 + 22 * s, cz, side);
        auto leg = part(part_role::leg, span(lx - 2 * s, y0, cz - 2 * s, lx + 2 * s, y0 + 12 * s, cz + 2 * s), lx,
                        y0 + 12 * s, cz, side, side < 0 ? 0 : 1);
        if (skin) {
            skin_box(arm, 40, 16, 4, 12, 4);
            skin_box(leg, 0, 16, 4, 12, 4);
        } else {
            band(arm, 0.3f, 0.75f);
            band(leg, 0.75f, 1);
        }
        out.push_back(arm);
        out.push_back(leg);
    }
    return out;
}

std::vector<model_part> bird(const box3& b, const body_features& features) {
    const float width = b.width(), height = b.height(), length = std::max(b.length(), width);
    const float cx = (b.x0 + b.x1) / 2, cz = (b.z0 + b.z1) / 2, y0 = b.y0;
    const float head = 0.34f * std::min(width, height);
    const float head_z = cz + 0.5f * length - 1.4f * head;  // the beak ends at the front of the box
    std::vector<model_part> out;
    // A body broader than it is tall, under a narrower head on a neck: seen from the front a
    // bird is no small man.
    const float body_top = y0 + 0.62f * height;
    auto body = part(part_role::body,
                     span(cx - 0.34f * width, y0 + 0.25f * height, cz - 0.35f * length, cx + 0.34f * width, body_top,
                          cz + 0.25f * length),
                     cx, y0 + 0.25f * height, cz);
    band(body, 0, 1);
    out.push_back(body);
    auto h = part(part_role::head,
                  span(cx - head / 2, y0 + height - head, head_z, cx + head / 2, y0 + height, head_z + head), cx,
                  y0 + height - head, head_z);
    band(h, 0, 0.4f);
    out.push_back(h);
    auto neck = part(
        part_role::body,
        span(cx - head / 3, body_top, head_z + 0.1f * head, cx + head / 3, y0 + height - head, head_z + 0.8f * head),
        cx, body_top, head_z);
    band(neck, 0.2f, 0.5f);
    out.push_back(neck);
    auto beak = part(part_role::head,
                     span(cx - head / 6, y0 + height - head * 0.55f, head_z + head, cx + head / 6,
                          y0 + height - head * 0.3f, head_z + head * 1.4f),
                     cx, y0 + height - head, head_z);
    for (auto& f : beak.faces) f = {0.45f, 0.45f, 0.55f, 0.55f};
    beak.solid = features.beak;
    out.push_back(beak);
    add_face(out, h, features, true);
    if (features.comb) {
        // A comb along the crown, and a wattle under the beak.
        out.push_back(feature(h,
                              {cx - head / 10, y0 + height, head_z + 0.2f * head, cx + head / 10,
                               y0 + height + 0.25f * head, head_z + 0.9f * head},
                              *features.comb));
        out.push_back(feature(h,
                              {cx - head / 10, y0 + height - head * 0.85f, head_z + head, cx + head / 10,
                               y0 + height - head * 0.5f, head_z + head * 1.15f},
                              *features.comb));
    }
    for (int side : {-1, 1}) {
        out.push_back(wing(cx + side * 0.34f * width, side, 0.08f * width, y0 + 0.3f * height, y0 + 0.58f * height,
                           y0 + 0.58f * height, cz - 0.3f * length, cz + 0.18f * length, cz, 0.4f, 0.8f));
        float lx = cx + side * 0.12f * width, t = 0.05f * width;
        auto leg = part(part_role::leg, span(lx - t, y0, cz - t, lx + t, y0 + 0.25f * height, cz + t), lx,
                        y0 + 0.25f * height, cz, side, side < 0 ? 0 : 1);
        for (auto& f : leg.faces) f = {0.45f, 0.9f, 0.55f, 1};
        leg.solid = features.legs;
        out.push_back(leg);
    }
    auto tail = part(part_role::tail,
                     span(cx - 0.16f * width, y0 + 0.45f * height, cz - 0.5f * length, cx + 0.16f * width,
                          y0 + 0.74f * height, cz - 0.35f * length),
                     cx, y0 + 0.5f * height, cz - 0.35f * length);
    band(tail, 0.6f, 1);
    out.push_back(tail);
    return out;
}

std::vector<model_part> fish(const box3& b) {
    const float width = b.width(), height = b.height(), length = std::max(b.length(), width);
    const float cx = (b.x0 + b.x1) / 2, cz = (b.z0 + b.z1) / 2, y0 = b.y0;
    std::vector<model_part> out;
    auto body = part(part_role::body,
                     span(cx - 0.18f * width, y0 + 0.2f * height, cz - 0.32f * length, cx + 0.18f * width,
                          y0 + 0.8f * height, cz + 0.42f * length),
                     cx, y0 + 0.5f * height, cz);
    band(body, 0, 1);
    out.push_back(body);
    auto tail = part(part_role::tail,
                     span(cx - 0.02f * width, y0 + 0.1f * height, cz - 0.5f * length, cx + 0.02f * width,
                          y0 + 0.9f * height, cz - 0.32f * length),
                     cx, y0 + 0.5f * height, cz - 0.32f * length);
    band(tail, 0.5f, 1);
    out.push_back(tail);
    auto fin = part(part_role::fin,
                    span(cx - 0.02f * width, y0 + 0.8f * height, cz - 0.1f * length, cx + 0.02f * width, y0 + height,
                         cz + 0.15f * length),
                    cx, y0 + 0.8f * height, cz);
    band(fin, 0.5f, 1);
    out.push_back(fin);
    return out;
}

std::vector<model_part> insect(const box3& b) {
    const float width = b.width(), height = b.height(), length = std::max(b.length(), width);
    const float cx = (b.x0 + b.x1) / 2, cz = (b.z0 + b.z1) / 2, y0 = b.y0;
    std::vector<model_part> out;
    auto abdomen = part(part_role::body,
                        span(cx - 0.2f * width, y0 + 0.2f * height, cz - 0.45f * length, cx + 0.2f * width,
                             y0 + 0.55f * height, cz + 0.05f * length),
                        cx, y0 + 0.35f * height, cz);
    band(abdomen, 0, 1);
    out.push_back(abdomen);
    auto thorax = part(part_role::body,
                       span(cx - 0.14f * width, y0 + 0.25f * height, cz + 0.05f * length, cx + 0.14f * width,
                            y0 + 0.5f * height, cz + 0.28f * length),
                       cx, y0 + 0.35f * height, cz);
    band(thorax, 0, 0.5f);
    out.push_back(thorax);
    auto head = part(part_role::head,
                     span(cx - 0.12f * width, y0 + 0.25f * height, cz + 0.28f * length, cx + 0.12f * width,
                          y0 + 0.5f * height, cz + 0.45f * length),
                     cx, y0 + 0.35f * height, cz + 0.28f * length);
    band(head, 0, 0.3f);
    out.push_back(head);
    int i = 0;
    for (float fz : {0.25f, 0.15f, 0.05f})
        for (int side : {-1, 1}) {
            float x = cx + side * 0.14f * width, z = cz + fz * length, t = 0.03f * width;
            auto leg = part(part_role::leg,
                            span(std::min(x, x + side * 0.3f * width), y0, z - t, std::max(x, x + side * 0.3f * width),
                                 y0 + 0.06f * height, z + t),
                            x, y0 + 0.3f * height, z, side, i++);
            for (auto& f : leg.faces) f = {0, 0.9f, 1, 1};
            out.push_back(leg);
        }
    for (int side : {-1, 1}) {
        out.push_back(wing(cx + side * 0.12f * width, side, 0.38f * width, y0 + 0.55f * height, y0 + 0.58f * height,
                           y0 + 0.55f * height, cz - 0.3f * length, cz + 0.2f * length, cz, 0.3f, 0.6f));
    }
    return out;
}

std::vector<model_part> serpent(const box3& b) {
    const float width = b.width(), height = b.height(), length = std::max(b.length(), width);
    const float cx = (b.x0 + b.x1) / 2, cz = (b.z0 + b.z1) / 2, y0 = b.y0;
    constexpr int segments = 6;
    std::vector<model_part> out;
    const float seg = length / segments;
    for (int i = 0; i < segments; ++i) {
        float z1 = cz + length / 2 - i * seg, z0 = z1 - seg;
        float w = (i == 0 ? 0.5f : 0.42f - 0.04f * float(i)) * width, h = (i == 0 ? 0.45f : 0.35f) * height;
        auto s = part(i == 0 ? part_role::head : part_role::segment, span(cx - w / 2, y0, z0, cx + w / 2, y0 + h, z1),
                      cx, y0, z1, 0, i);
        band(s, i == 0 ? 0.f : 0.3f, i == 0 ? 0.4f : 1.f);
        out.push_back(s);
    }
    return out;
}

// Blades about a hub at the front of the box, a housing behind the hub and a stem down to the
// box's floor. The blades turn about the hub's axis, along +z.
constexpr int rotor_blades = 3;

std::vector<model_part> rotor(const box3& b) {
    const float width = b.width(), height = b.height(), length = b.length();
    const float cx = (b.x0 + b.x1) / 2, r = 0.5f * std::min(width, height);
    const float hub_y = b.y1 - r, front = b.z1 - 0.06f * length, hub = 0.16f * r;
    std::vector<model_part> out;
    auto housing = part(part_role::body,
                        span(cx - 0.35f * r, hub_y - 0.3f * r, b.z0 + 0.3f * length, cx + 0.35f * r, hub_y + 0.3f * r,
                             front - 0.04f * length),
                        cx, hub_y, front);
    band(housing, 0.5f, 1);
    out.push_back(housing);
    const float stem = 0.06f * width, stem_z = b.z0 + 0.5f * length;
    if (hub_y - 0.3f * r > b.y0) {
        auto s = part(part_role::body, span(cx - stem, b.y0, stem_z - stem, cx + stem, hub_y - 0.3f * r, stem_z + stem),
                      cx, b.y0, stem_z);
        band(s, 0.5f, 1);
        out.push_back(s);
    }
    auto h = part(part_role::blade, span(cx - hub, hub_y - hub, front - 0.04f * length, cx + hub, hub_y + hub, b.z1),
                  cx, hub_y, front, 0, 0);
    band(h, 0.5f, 1);
    out.push_back(h);
    for (int i = 0; i < rotor_blades; ++i) {
        auto blade = part(part_role::blade,
                          span(cx - 0.22f * r, hub_y + hub, front - 0.02f * length, cx + 0.22f * r, hub_y + r, front),
                          cx, hub_y, front, 0, i);
        band(blade, 0, 0.5f);
        out.push_back(blade);
    }
    return out;
}

// The sled is wood with iron-shod runners, and its dog is tied to it by leather: the dog wears
// the image, and the sled shows whatever the image's colours.
constexpr std::uint32_t sled_wood = 0x9a6a38, sled_iron = 0x4a4a50, harness_leather = 0x3a2418;

// The dog stands in the front third of the box and the sled fills the rest: two runners on the
// ground, turned up at the front, a bed on posts at the height where its driver sits, with low
// rails along it and a handlebar at the back, and the traces from the bed's front to the dog's
// shoulders. Only the dog moves.
std::vector<model_part> sledge(const box3& b, const body_build& build) {
    const float width = b.width(), height = b.height(), length = b.length();
    const float cx = (b.x0 + b.x1) / 2, y0 = b.y0;
    const float dog_z0 = b.z1 - 0.34f * length, sled_z1 = b.z0 + 0.6f * length;
    // No wider than it is long, so that the dog keeps to its share of the box.
    const float dog_half = 0.5f * std::min(0.5f * width, b.z1 - dog_z0);
    std::vector<model_part> out =
        four_legged(span(cx - dog_half, y0, dog_z0, cx + dog_half, y0 + 0.8f * height, b.z1), build);
    auto plank = [&](box3 at, std::uint32_t colour) {
        auto p = part(part_role::body, at, cx, y0, b.z0);
        band(p, 0, 1);
        p.solid = colour;
        out.push_back(p);
    };
    const float t = std::min(0.06f * width, 0.05f * height);
    const float bed_y0 = y0 + 0.5f * height, bed_y1 = y0 + 0.58f * height, rail = bed_y1 + 0.1f * height;
    const float bed_z0 = b.z0 + 0.04f * length, bed_z1 = sled_z1 - 0.04f * length;
    for (int side : {-1, 1}) {
        const float x = cx + side * 0.4f * width;
        plank(span(x - t, y0, b.z0, x + t, y0 + t, sled_z1), sled_iron);
        plank(span(x - t, y0, sled_z1 - 2 * t, x + t, y0 + 0.22f * height, sled_z1), sled_iron);
        for (float at : {0.1f, 0.5f, 0.9f}) {
            const float z = bed_z0 + at * (bed_z1 - bed_z0);
            plank(span(x - t / 2, y0 + t, z - t / 2, x + t / 2, bed_y0, z + t / 2), sled_wood);
        }
        const float edge = cx + side * 0.44f * width;
        plank(span(std::min(edge, edge - side * t), bed_y1, bed_z0, std::max(edge, edge - side * t), rail, bed_z1),
              sled_wood);
        const float post = cx + side * 0.36f * width;
        plank(span(post - t / 2, bed_y1, bed_z0, post + t / 2, y0 + 0.95f * height, bed_z0 + t), sled_wood);
    }
    plank(span(cx - 0.44f * width, bed_y0, bed_z0, cx + 0.44f * width, bed_y1, bed_z1), sled_wood);
    plank(span(cx - 0.36f * width, y0 + 0.9f * height, bed_z0, cx + 0.36f * width, y0 + 0.95f * height, bed_z0 + t),
          sled_wood);
    // The traces run along the dog's flanks to the middle of its body.
    const box3 dog = out.front().box;
    const float trace_y = dog.y0 + 0.5f * dog.height(), shoulders = dog.z0 + 0.5f * dog.length();
    for (float x : {dog.x0 - t / 2, dog.x1 + t / 2})
        plank(span(x - t / 2, trace_y - t / 2, bed_z1, x + t / 2, trace_y + t / 2, shoulders), harness_leather);
    return out;
}

}  // namespace

std::vector<model_part> fit_body(body_plan plan, const box3& box, bool skin_layout, const body_build& build) {
    switch (plan) {
        case body_plan::four_legged:
            return four_legged(box, build);
        case body_plan::two_legged:
            return two_legged(box, skin_layout);
        case body_plan::bird:
            return bird(box, build.features);
        case body_plan::fish:
            return fish(box);
        case body_plan::insect:
            return insect(box);
        case body_plan::serpent:
            return serpent(box);
        case body_plan::rotor:
            return rotor(box);
        case body_plan::sledge:
            return sledge(box, build);
    }
    return {};
}

body_plan guess_plan(const box3& box) {
    const float width = std::max(box.width(), box.length()), height = box.height();
    if (height > 1.3f * width) return body_plan::two_legged;
    if (height < 0.35f * width) return body_plan::serpent;
    if (width < 0.3f && height < 0.3f) return body_plan::insect;
    return body_plan::four_legged;
}

part_turn turn_of(const model_part& part, body_plan plan, pose p, double t) {
    const bool walking = p == pose::walk || p == pose::walk_strike;
    const bool striking = p == pose::strike || p == pose::walk_strike;
    const float swing = float(std::sin(t * 7.0));
    part_turn turn;
    switch (part.role) {
        case part_role::leg:
            if (plan == body_plan::insect) {
                if (walking) turn.yaw = 0.35f * swing * ((part.index % 2) ? 1.f : -1.f);
            } else if (p == pose::sit && plan == body_plan::two_legged) {
                turn.pitch = -half_pi;
                turn.yaw = 0.12f * float(part.side);
            } else if (walking) {
                // Diagonal pairs move together; a two-legged walker swings one leg against the other.
                const bool four = plan == body_plan::four_legged || plan == body_plan::sledge;
                bool even = four ? (part.index == 0 || part.index == 3) : part.index == 0;
                turn.pitch = 0.6f * swing * (even ? 1.f : -1.f);
            }
            break;
        case part_role::arm:
            if (striking && part.side < 0)
                turn.pitch = -1.2f - 0.6f * float(std::abs(std::sin(t * 10.0)));
            else if (walking)
                turn.pitch = 0.6f * swing * (part.side < 0 ? 1.f : -1.f);
            else if (p == pose::sit)
                turn.pitch = -0.4f;
            break;
        case part_role::head:
            if (striking && plan != body_plan::two_legged) turn.pitch = 0.35f * float(std::abs(std::sin(t * 10.0)));
            break;
        case part_role::wing: {
            float flap = plan == body_plan::insect ? float(std::sin(t * 40.0)) : (walking ? swing : 0.f);
            turn.roll = 0.5f * flap * float(part.side);
            break;
        }
        case part_role::tail:
            turn.yaw = (walking || plan == body_plan::fish) ? 0.3f * swing : 0.f;
            break;
        case part_role::segment:
            if (walking) turn.yaw = 0.25f * float(std::sin(t * 6.0 - part.index));
            break;
        case part_role::blade:
            // Spread evenly about the hub; turning while the model's turning animation plays.
            turn.roll = float(part.index) * (4 * half_pi / rotor_blades) + (walking ? float(-t * 12.0) : 0.f);
            break;
        case part_role::body:
        case part_role::fin:
            break;
    }
    return turn;
}

whole_pose pose_of_body(body_plan plan, pose p, const box3& box) {
    whole_pose w;
    if (p == pose::sit) {
        if (plan == body_plan::two_legged)
            w.drop = 0.375f * box.height();  // the legs' length: the hips rest on the seat
        else if (plan == body_plan::four_legged)
            w.drop = 0.25f * box.height();
    } else if (p == pose::lie) {
        if (plan == body_plan::two_legged) {
            w.pitch = -half_pi;  // on the back, head towards -z
            w.lift = 0.15f * box.height();
        } else {
            w.roll = half_pi;  // on the side
            w.lift = 0.5f * box.width();
        }
    }
    return w;
}

}  // namespace wh::assets
