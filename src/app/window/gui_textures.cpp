/*
 * Renders an image expression on first use, uploads it as a texture and answers later calls from a
 * cache keyed by the expression's text. When the cache is full, all of it is deleted and filled
 * anew.
 */
#include "app/window/gui_textures.h"

#include "assets/images/image_expression.h"

namespace wh::window {
namespace {

// Expressions players type are kept from filling the cache without bound.
constexpr std::size_t max_cached = 4096;

}  // namespace

gui_textures::~gui_textures() {
    for (auto& [name, t] : cache_) glDeleteTextures(1, &t.id);
}

// The result refers into the cache and lasts until the cache is emptied.
const gui_texture& gui_textures::get(std::string_view expr) {
    if (auto it = cache_.find(expr); it != cache_.end()) return it->second;
    if (cache_.size() >= max_cached) {
        for (auto& [name, t] : cache_) glDeleteTextures(1, &t.id);
        cache_.clear();
    }
    auto img = assets::render_expression(expr, maker_);
    assets::image pic = img ? *img : assets::fallback_image(expr);
    gui_texture t{.width = pic.width(), .height = pic.height()};
    glGenTextures(1, &t.id);
    glBindTexture(GL_TEXTURE_2D, t.id);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, pic.width(), pic.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pic.pixels().data());
    // No mipmaps are uploaded, so the default minifying filter would leave the texture incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return cache_.emplace(std::string(expr), t).first->second;
}

}  // namespace wh::window
