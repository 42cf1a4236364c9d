#pragma once
// The model elements of screens: each drawn into a picture of its own, as the window draws
// that mesh in the world, for the screen to show in its place.

#include <epoxy/gl.h>

#include <map>
#include <optional>
#include <string>

#include "app/window/gl_program.h"
#include "app/window/gui_textures.h"
#include "assets/models/body_plan.h"
#include "assets/models/model_maker.h"
#include "platform/screens.h"

namespace wh::window {

class screen_models {
public:
    screen_models(gui_textures& textures, const assets::model_maker& rows);
    ~screen_models();
    screen_models(const screen_models&) = delete;
    screen_models& operator=(const screen_models&) = delete;

    // The picture of the model (upside down, as GL keeps it) at `width` by `height` pixels.
    // `box` is the collision box its body fits (without one, a box of its plan's usual
    // size); `turn` is what the player's dragging added
    // to its rotation, in degrees; `time_s` runs its animation and its turning.
    GLuint draw(int slot, const ui::model& m, std::optional<assets::box3> box, vec2 turn, double time_s, int width,
                int height);

private:
    struct target {
        GLuint framebuffer = 0, color = 0, depth = 0;
        int width = 0, height = 0;
    };
    target& target_of(int slot, int width, int height);

    gui_textures& textures_;
    const assets::model_maker& rows_;
    gl_program program_;
    GLuint vao_ = 0, vbo_ = 0;
    std::map<int, target> targets_;  // by the element's place in its screen
};

}  // namespace wh::window
