/*
 * Gathers node tiles as 16 by 16 layers of one texture array and builds the table that tells how
 * each node looks. looks() asks for layers through tile_layer() and layer_of(), which append
 * pixels to pixels_ and names to layers_; upload() then sends them all to the GPU, and animate()
 * afterwards rewrites single layers in place. A layer's number is its position in pixels_, so both
 * containers must grow together, one tile per name.
 */
#include "app/window/tile_textures.h"

#include <algorithm>
#include <cmath>

#include "app/window/item_look.h"
#include "assets/images/image_expression.h"
#include "engine/map/node_shape.h"

namespace wh::window {
namespace {

assets::image to_tile(const assets::image& src) {
    if (src.width() == tile_pixels && src.height() == tile_pixels) return src;
    // Animated tiles are frames stacked downward: take the first, a square of the width.
    const int side = std::max(1, std::min(src.width(), src.height()));
    assets::image out(tile_pixels, tile_pixels);
    // Takes the nearest pixel without blending: from a 32 pixel square, column 5 reads source
    // column 10, and an 8 pixel square has each pixel doubled.
    for (int y = 0; y < tile_pixels; ++y)
        for (int x = 0; x < tile_pixels; ++x) out.at(x, y) = src.at(x * side / tile_pixels, y * side / tile_pixels);
    return out;
}

// Frame i of an image whose frames are stacked downward.
assets::image frame_of(const assets::image& src, int frames, int i) {
    // A 16 by 64 image with 4 frames has h = 16, so frame 2 starts at row 32. Rows left over by
    // the division are not used.
    const int h = std::max(1, src.height() / frames);
    assets::image out(src.width(), h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < src.width(); ++x) out.at(x, y) = src.at(x, std::min(src.height() - 1, i * h + y));
    return out;
}

}  // namespace

tile_textures::~tile_textures() {
    if (texture_) glDeleteTextures(1, &texture_);
}

int tile_textures::layer_of(std::string_view expr) {
    if (auto it = layers_.find(expr); it != layers_.end()) return it->second;
    auto img = assets::render_expression(expr, maker_);
    // An expression that cannot be rendered still gets a layer, filled with the fallback picture,
    // so callers always receive a usable number.
    assets::image tile = to_tile(img ? *img : assets::fallback_image(expr));
    // Read before the insertion below, the size is the next free layer number.
    int layer = int(layers_.size());
    layers_.emplace(std::string(expr), layer);
    pixels_.insert(pixels_.end(), tile.pixels().begin(), tile.pixels().end());
    return layer;
}

int tile_textures::tile_layer(const tile& t) {
    if (t.animation_frames <= 1 && t.animation_length <= 0) return layer_of(t.name);
    // The key holds the animation's count and length as well as the name, so one image animated in
    // two ways gets two layers, apart from its still one.
    const std::string key =
        t.name + "#" + std::to_string(t.animation_frames) + "/" + std::to_string(t.animation_length);
    if (auto it = layers_.find(key); it != layers_.end()) return it->second;
    auto img = assets::render_expression(t.name, maker_);
    // An image no taller than wide holds one frame however the tile counts them.
    if (!img || img->height() <= img->width()) return layer_of(t.name);
    // Without a count, the frames are as tall as the image is wide.
    int frames = t.animation_frames > 1 ? t.animation_frames : img->height() / std::max(1, img->width());
    // Keeps at least one pixel row per frame. A 16 by 64 image without a count arrives here with
    // 64 / 16 = 4 frames.
    frames = std::clamp(frames, 1, std::max(1, img->height()));
    // The length is for the whole cycle, and it must be above zero because animate() divides by
    // it; a missing one becomes a second.
    animated a{
        .layer = int(layers_.size()), .frames = {}, .length_s = t.animation_length > 0 ? t.animation_length : 1.0};
    for (int i = 0; i < frames; ++i) a.frames.push_back(to_tile(frame_of(*img, frames, i)));
    layers_.emplace(key, a.layer);
    // The first frame fills the layer until animate() changes it, which agrees with shown starting
    // at 0.
    pixels_.insert(pixels_.end(), a.frames[0].pixels().begin(), a.frames[0].pixels().end());
    if (frames > 1) animated_.push_back(std::move(a));
    return int(layers_.size()) - 1;
}

void tile_textures::animate(double time_s) {
    if (!texture_) return;
    for (animated& a : animated_) {
        const int n = int(a.frames.size());
        // With 4 frames over 2 s, a time of 5.3 s leaves 1.3 s, and 1.3 / 2 * 4 = 2.6 shows frame
        // 2. The last modulo guards against rounding up to n. The time must not be negative, since
        // the result is used as an index.
        const int frame = int(std::fmod(time_s, a.length_s) / a.length_s * n) % n;
        // Only a change of frame costs a transfer to the GPU.
        if (frame == a.shown) continue;
        a.shown = frame;
        glBindTexture(GL_TEXTURE_2D_ARRAY, texture_);
        glTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, 0, 0, a.layer, tile_pixels, tile_pixels, 1, GL_RGBA, GL_UNSIGNED_BYTE,
                        a.frames[std::size_t(frame)].pixels().data());
    }
}

void tile_textures::upload() {
    if (!texture_) glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D_ARRAY, texture_);
    const int count = std::max<int>(1, int(layers_.size()));
    // With no tiles at all, one layer of default pixels is still sent, so that glTexImage3D has
    // the data its size calls for.
    if (pixels_.empty()) pixels_.resize(tile_pixels * tile_pixels);
    glTexImage3D(GL_TEXTURE_2D_ARRAY, 0, GL_RGBA8, tile_pixels, tile_pixels, count, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels_.data());
    // No mipmaps are made, and the default minifying filter needs them: without this line the
    // texture would be incomplete.
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_T, GL_REPEAT);
}

look_table tile_textures::looks(const registry& reg, const assets::model_maker* models) {
    look_table table;
    for (const item_def* def : reg.all_items()) {
        if (!def->is_node()) continue;
        content_id id = reg.id(def->name);
        if (id == content_unknown) continue;
        // Ids may come in any order, so the table grows to fit each one, and ids never filled keep
        // a default look. Growing moves the entries, so the reference below is taken only
        // afterwards.
        if (table.size() <= id) table.resize(std::size_t(id) + 1);
        node_look& l = table[id];
        l.draw = def->drawtype;
        l.param2_kind = def->paramtype2;
        l.light_source = def->light_source;
        l.waving = def->waving;
        l.opaque_tiles = (def->drawtype == drawtype::normal || def->drawtype == drawtype::plantlike_rooted) &&
                         def->use_texture_alpha == texture_alpha::opaque;
        l.rail_group = def->group("connect_to_raillike");
        if (!def->special_tiles.empty()) {
            l.special = tile_layer(def->special_tiles.front());
            l.special_color = def->special_tiles.front().color;
        }
        l.has_palette = !def->palette.empty();
        if (def->color) l.color = *def->color;
        // Tiles fill the six faces: the last given repeats (top, bottom, then sides). A mesh's
        // tiles are its materials, not faces: drawn as its box, it wears those its row picks,
        // else the first.
        std::vector<int> faces;
        for (const tile& t : def->tiles) faces.push_back(tile_layer(t));
        // A node without tiles uses its own name as the image expression, and its tile colours
        // stay at their defaults.
        if (faces.empty()) faces.push_back(layer_of(def->name));
        const assets::model_row* row =
            models && def->drawtype == drawtype::mesh ? models->find_node(def->name, def->mesh) : nullptr;
        for (std::size_t f = 0; f < 6; ++f) {
            // Holds the chosen tile within those given: with three tiles, a choice of 5 becomes 2,
            // the last.
            const std::size_t given = std::min(face_tile(*def, row, f), faces.size() - 1);
            l.tile[f] = faces[given];
            if (given < def->tiles.size()) l.tile_color[f] = def->tiles[given].color;
        }
        // Overlays fill the faces the same way; an empty name leaves its faces bare.
        for (std::size_t f = 0; f < 6 && !def->overlay_tiles.empty(); ++f) {
            // With two overlays, face 0 wears the first and faces 1 to 5 the second.
            const tile& t = def->overlay_tiles[std::min(f, def->overlay_tiles.size() - 1)];
            if (t.name.empty()) continue;
            l.overlay[f] = tile_layer(t);
            l.overlay_color[f] = t.color;
        }
        // A palette colours the node by param2: its pixels row after row.
        if (l.has_palette) {
            if (auto pal = assets::render_expression(def->palette, maker_)) {
                for (int y = 0; y < pal->height(); ++y)
                    for (int x = 0; x < pal->width() && l.palette.size() < 256; ++x) {
                        const assets::rgba c = pal->at(x, y);
                        // Packed as alpha, red, green, blue from the top byte down: opaque red is
                        // 0xFFFF0000. The casts come before the shifts so that a high alpha does
                        // not overflow a signed int.
                        l.palette.push_back(std::uint32_t(c.a) << 24 | std::uint32_t(c.r) << 16 |
                                            std::uint32_t(c.g) << 8 | c.b);
                    }
            }
        }
        if (const wh::node_box* box = drawn_box(*def)) {
            l.shape = *box;
            // Names are turned into ids only for connected boxes, the one kind whose form depends
            // on neighbours.
            if (l.shape.type == node_box::kind::connected) l.connects_to = reg.ids(def->connects_to);
            l.join_sides = engine::join_sides(*def);
        }
    }
    return table;
}

}  // namespace wh::window
