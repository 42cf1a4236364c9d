#pragma once
// The sky behind the world: its colour fading from overhead to the horizon, where the fog takes
// the same tint, and the sun and moon on their daily path.

#include <epoxy/gl.h>

#include <string>

#include "app/window/gl_program.h"
#include "app/window/world_view.h"

namespace wh::window {

// The unit direction of the sun at a time of day (0 midnight, 0.5 noon): it rises in the east
// (+x) at 0.25, stands overhead at noon and sets in the west at 0.75. The moon is opposite.
vec3 sun_direction(double time_of_day);

class sky_view {
public:
    sky_view();
    ~sky_view();
    sky_view(const sky_view&) = delete;
    sky_view& operator=(const sky_view&) = delete;

    // Fills what is left of the screen behind what is drawn: it lies at the far plane.
    void draw(const camera& cam, const sky_look& sky);
    const std::string& error() const { return program_.error(); }

private:
    gl_program program_;
    GLuint vao_ = 0;
};

}  // namespace wh::window
