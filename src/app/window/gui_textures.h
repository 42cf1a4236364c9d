#pragma once
// Images for screens and the HUD: an image expression to a GL texture, made once and kept.

#include <epoxy/gl.h>

#include <map>
#include <string>
#include <string_view>

#include "assets/images/image_maker.h"

namespace wh::window {

struct gui_texture {
    GLuint id = 0;
    int width = 0, height = 0;
};

class gui_textures {
public:
    explicit gui_textures(const assets::image_maker& maker) : maker_(maker) {}
    ~gui_textures();
    gui_textures(const gui_textures&) = delete;
    gui_textures& operator=(const gui_textures&) = delete;

    // The texture of an expression; a malformed one gets the fallback look.
    const gui_texture& get(std::string_view expr);

private:
    const assets::image_maker& maker_;
    std::map<std::string, gui_texture, std::less<>> cache_;
};

}  // namespace wh::window
