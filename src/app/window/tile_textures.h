#pragma once
// Every node tile the world uses, as the layers of one texture array of 16 by 16 pixels,
// drawn from real files, rows or expressions (the fallback look where neither exists).

#include <epoxy/gl.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "app/window/mesher.h"
#include "assets/images/image_maker.h"
#include "assets/models/model_maker.h"
#include "platform/registry.h"

namespace wh::window {

inline constexpr int tile_pixels = 16;

class tile_textures {
public:
    explicit tile_textures(const assets::image_maker& maker) : maker_(maker) {}
    ~tile_textures();
    tile_textures(const tile_textures&) = delete;
    tile_textures& operator=(const tile_textures&) = delete;

    // The layer of an image expression, adding it when new.
    int layer_of(std::string_view expr);
    // The layer of a node's tile: an animated one shows its frames (stacked downward) one
    // after another in its own layer.
    int tile_layer(const tile& t);
    // Uploads the layers gathered so far; call once they are all known.
    void upload();
    GLuint texture() const { return texture_; }
    // Shows the frame of every animated tile for that time, in seconds.
    void animate(double time_s);

    // The looks of every content id of a frozen registry; a node mesh's rows, where it has
    // one, say which of its tiles each face wears.
    look_table looks(const registry& reg, const assets::model_maker* models = nullptr);

private:
    const assets::image_maker& maker_;
    std::map<std::string, int, std::less<>> layers_;
    std::vector<assets::rgba> pixels_;  // layer after layer
    struct animated {
        int layer;
        std::vector<assets::image> frames;
        double length_s;
        int shown = 0;
    };
    std::vector<animated> animated_;
    GLuint texture_ = 0;
};

}  // namespace wh::window
