#include "app/window/item_look.h"

#include "app/window/screen_view.h"
#include "engine/map/node_shape.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <cstdio>

namespace wh::window {
namespace {

// Faces as the world shades them: the top in full light, the sides darker.
constexpr float top_shade = 1.0f, front_shade = 0.82f, right_shade = 0.66f;
// Where the block's faces take their tiles from, counted as definitions give them:
// top, bottom, +x, -x, +z, -z, the last given repeating.
constexpr std::size_t top_tile = 0, right_tile = 2, front_tile = 5;

std::string hex_colour(std::uint32_t argb) {
    char hex[8];
    std::snprintf(hex, sizeof hex, "#%06X", unsigned(argb & 0xFFFFFF));
    return hex;
}

// One face's picture: its tile in its own colour (else the node's), its overlay over it.
std::string face_picture(const item_def& d, const assets::model_row* row, std::size_t face) {
    const tile& base = d.tiles[face_tile(d, row, face)];
    std::string pic = still_tile(base);
    if (!base.color && d.color) pic += "^[multiply:" + hex_colour(*d.color);
    if (!d.overlay_tiles.empty()) {
        const tile& over = d.overlay_tiles[std::min(face, d.overlay_tiles.size() - 1)];
        if (!over.name.empty()) pic = "(" + pic + ")^(" + still_tile(over) + ")";
    }
    return pic;
}

ImU32 shaded(ImU32 tint, float shade) {
    auto channel = [&](int shift) { return ImU32(float((tint >> shift) & 255) * shade + 0.5f) << shift; };
    return channel(IM_COL32_R_SHIFT) | channel(IM_COL32_G_SHIFT) | channel(IM_COL32_B_SHIFT) | (tint & IM_COL32_A_MASK);
}

ImTextureID texture_id(const gui_texture& t) { return (ImTextureID)(intptr_t)t.id; }

}  // namespace

std::size_t face_tile(const item_def& d, const assets::model_row* row, std::size_t face) {
    const std::size_t last = std::max<std::size_t>(d.tiles.size(), 1) - 1;
    if (d.drawtype != drawtype::mesh) return std::min(face, last);
    if (!row || row->tiles.empty()) return 0;
    return std::min(std::size_t(std::max(row->tiles[std::min(face, row->tiles.size() - 1)] - 1, 0)), last);
}

const node_box* drawn_box(const item_def& d) {
    if (d.drawtype == drawtype::nodebox) return &d.node_box;
    if (d.drawtype != drawtype::mesh) return nullptr;
    if (d.selection_box) return &*d.selection_box;
    return d.collision_box ? &*d.collision_box : nullptr;
}

bool drawn_as_block(const item_def& d) {
    if (d.type != item_type::node || d.tiles.empty() || !d.inventory_image.empty()) return false;
    switch (d.drawtype) {
        case drawtype::normal:
        case drawtype::allfaces:
        case drawtype::allfaces_optional:
        case drawtype::glasslike:
        case drawtype::glasslike_framed:
        case drawtype::glasslike_framed_optional:
        case drawtype::liquid:
        case drawtype::nodebox:
        case drawtype::mesh:
            return true;
        default:
            return false;
    }
}

std::string still_tile(const tile& t) {
    std::string expr = t.name;
    if (t.animation_frames > 1) expr += "^[sheet:1x" + std::to_string(t.animation_frames) + ":0,0";
    if (t.color) expr += "^[multiply:" + hex_colour(*t.color);
    return expr;
}

std::string item_look(const item_def& d) {
    if (!d.inventory_image.empty()) return d.inventory_image;
    if (!d.tiles.empty()) return still_tile(d.tiles.front());
    return d.name + ".png";
}

item_picture picture_of(const item_def& d, const assets::model_maker* models) {
    item_picture pic(item_look(d));
    if (!drawn_as_block(d)) return pic;
    const assets::model_row* row = models && d.drawtype == drawtype::mesh ? models->find_node(d.name, d.mesh) : nullptr;
    block_look b{.top = face_picture(d, row, top_tile),
                 .front = face_picture(d, row, front_tile),
                 .right = face_picture(d, row, right_tile)};
    // A node of boxes shows them as it stands on the floor, unturned and alone (a slab is half
    // a block, stairs a step, a model its own extent); boxes that join their neighbours or take
    // their height from param2 stand as a whole block here.
    const node_box* box = drawn_box(d);
    if (box && box->type != node_box::kind::connected && box->type != node_box::kind::leveled)
        b.boxes = engine::node_box_boxes(*box, paramtype2::none, node{content_air, 0, wallmounted::floor}, {});
    if (b.boxes.empty()) b.boxes = {box6(-0.5, -0.5, -0.5, 0.5, 0.5, 0.5)};
    pic.block = std::move(b);
    return pic;
}

void draw_item(ImDrawList* dl, gui_textures& textures, const item_picture& pic, ImVec2 min, ImVec2 max, ImU32 tint) {
    if (!pic.block) {
        dl->AddImage(texture_id(textures.get(pic.flat)), min, max, {0, 0}, {1, 1}, tint);
        return;
    }
    // An isometric block, two edges high and the root of three edges wide.
    const float cx = (min.x + max.x) / 2, cy = (min.y + max.y) / 2;
    const float edge = std::min((max.y - min.y) / 2, (max.x - min.x) / std::sqrt(3.0f));
    const float half_w = edge * std::sqrt(3.0f) / 2;
    auto at = [&](double x, double y, double z) {
        return ImVec2{cx + float(x + z) * half_w, cy + float(x - z) * edge / 2 - float(y) * edge};
    };
    // Back boxes first, so that the nearer ones cover them.
    std::vector<aabb> boxes = pic.block->boxes;
    auto nearness = [](const aabb& b) { return b.min.x + b.max.x + b.min.y + b.max.y - b.min.z - b.max.z; };
    std::stable_sort(boxes.begin(), boxes.end(),
                     [&](const aabb& a, const aabb& b) { return nearness(a) < nearness(b); });
    const gui_texture& top = textures.get(pic.block->top);
    const gui_texture& front = textures.get(pic.block->front);
    const gui_texture& right = textures.get(pic.block->right);
    for (const aabb& b : boxes) {
        const vec3 lo = b.min, hi = b.max;
        // Each face shows the part of its tile that the box covers, as in the world.
        auto uv = [](double u, double v) { return ImVec2{float(u + 0.5), float(0.5 - v)}; };
        dl->AddImageQuad(texture_id(top), at(lo.x, hi.y, hi.z), at(hi.x, hi.y, hi.z), at(hi.x, hi.y, lo.z),
                         at(lo.x, hi.y, lo.z), uv(lo.x, hi.z), uv(hi.x, hi.z), uv(hi.x, lo.z), uv(lo.x, lo.z),
                         shaded(tint, top_shade));
        dl->AddImageQuad(texture_id(front), at(lo.x, hi.y, lo.z), at(hi.x, hi.y, lo.z), at(hi.x, lo.y, lo.z),
                         at(lo.x, lo.y, lo.z), uv(lo.x, hi.y), uv(hi.x, hi.y), uv(hi.x, lo.y), uv(lo.x, lo.y),
                         shaded(tint, front_shade));
        dl->AddImageQuad(texture_id(right), at(hi.x, hi.y, lo.z), at(hi.x, hi.y, hi.z), at(hi.x, lo.y, hi.z),
                         at(hi.x, lo.y, lo.z), uv(lo.z, hi.y), uv(hi.z, hi.y), uv(hi.z, lo.y), uv(lo.z, lo.y),
                         shaded(tint, right_shade));
    }
}

void draw_stack_marks(ImDrawList* dl, const item_stack& st, ImVec2 min, ImVec2 max, float text_px) {
    const float px = std::max(1.0f, text_px / 13.0f);  // a pixel of the usual text at this size
    if (st.count > 1) {
        const std::string n = std::to_string(st.count);
        ImFont* font = gui_font(text_px);
        const ImVec2 size = font->CalcTextSizeA(text_px, FLT_MAX, 0, n.c_str());
        const ImVec2 at{max.x - size.x - px, max.y - size.y};
        // A shadow keeps the number readable over a light picture.
        dl->AddText(font, text_px, {at.x + px, at.y + px}, IM_COL32(20, 14, 10, 230), n.c_str());
        dl->AddText(font, text_px, at, IM_COL32_WHITE, n.c_str());
    }
    if (st.wear > 0) {
        const float left = 1.0f - float(st.wear) / 65536.0f;
        const float x0 = min.x + px, x1 = max.x - px, y = max.y - 2 * px;
        dl->AddRectFilled({x0, y - px}, {x1, y + px}, IM_COL32(20, 14, 10, 230));
        dl->AddRectFilled({x0, y - px}, {x0 + (x1 - x0) * left, y + px},
                          IM_COL32(int(255 * (1 - left)), int(255 * left), 0, 255));
    }
}

}  // namespace wh::window
