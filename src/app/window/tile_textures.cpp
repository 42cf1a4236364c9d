#include "app/window/tile_textures.h"

#include "assets/images/image_expression.h"

namespace wh::window {
namespace {

assets::image to_tile(const assets::image& src) {
    if (src.width() == tile_pixels && src.height() == tile_pixels) return src;
    // Animated tiles are frames stacked downward: take the first, a square of the width.
    const int side = std::max(1, std::min(src.width(), src.height()));
    assets::image out(tile_pixels, tile_pixels);
    for (int y = 0; y < tile_pixels; ++y)
        for (int x = 0; x < tile_pixels; ++x) out.at(x, y) = src.at(x * side / tile_pixels, y * side / tile_pixels);
    return out;
}

}  // namespace

tile_textures::~tile_textures() {
    if (texture_) glDeleteTextures(1, &texture_);
}

int tile_textures::layer_of(std::string_view expr) {
    if (auto it = layers_.find(expr); it != layers_.end()) return it->second;
    auto img = assets::render_expression(expr, maker_);
    assets::image tile = to_tile(img ? *img : assets::fallback_image(expr));
    int layer = int(layers_.size());
    layers_.emplace(std::string(expr), layer);
    pixels_.insert(pixels_.end(), tile.pixels().begin(), tile.pixels().end());
    return layer;
}

void tile_textures::upload() {
    if (!texture_) glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D_ARRAY, texture_);
    const int count = std::max<int>(1, int(layers_.size()));
    if (pixels_.empty()) pixels_.resize(tile_pixels * tile_pixels);
    glTexImage3D(GL_TEXTURE_2D_ARRAY, 0, GL_RGBA8, tile_pixels, tile_pixels, count, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels_.data());
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_T, GL_REPEAT);
}

look_table tile_textures::looks(const registry& reg) {
    look_table table;
    for (const item_def* def : reg.all_items()) {
        if (!def->is_node()) continue;
        content_id id = reg.id(def->name);
        if (id == content_unknown) continue;
        if (table.size() <= id) table.resize(std::size_t(id) + 1);
        node_look& l = table[id];
        l.draw = def->drawtype;
        l.param2_kind = def->paramtype2;
        l.light_source = def->light_source;
        l.waving = def->waving;
        l.has_palette = !def->palette.empty();
        if (def->color) l.color = *def->color;
        // Tiles fill the six faces: the last given repeats (top, bottom, then sides).
        std::vector<int> faces;
        for (const tile& t : def->tiles) faces.push_back(layer_of(t.name));
        if (faces.empty()) faces.push_back(layer_of(def->name));
        for (std::size_t f = 0; f < 6; ++f) l.tile[f] = faces[std::min(f, faces.size() - 1)];
        for (std::size_t f = 0; f < def->overlay_tiles.size() && f < 6; ++f)
            if (!def->overlay_tiles[f].name.empty()) l.overlay[f] = layer_of(def->overlay_tiles[f].name);
        if (def->drawtype == drawtype::nodebox || def->drawtype == drawtype::mesh) {
            const wh::node_box* box = def->drawtype == drawtype::mesh
                                          ? (def->selection_box ? &*def->selection_box
                                                                : (def->collision_box ? &*def->collision_box : nullptr))
                                          : &def->node_box;
            if (box) l.boxes = box->fixed;
        }
    }
    return table;
}

}  // namespace wh::window
