/*
 * Draws the sky as a single triangle whose corners the vertex shader makes from gl_VertexID, so no
 * vertex buffer exists. draw() turns the camera and the sky's look into uniforms, and the fragment
 * shader turns each pixel into a world direction and colours it. The sun's vector comes from
 * sun_direction(), and the shader takes the moon as its opposite. draw() relies on the depth left
 * by what was drawn earlier in the frame.
 */
#include "app/window/sky_view.h"

#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/type_ptr.hpp>

namespace wh::window {
namespace {

// One triangle that covers the screen; each pixel finds its direction in the world.
const char* const vertex_src = R"(
out vec2 v_ndc;
void main() {
    vec2 p = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    v_ndc = p;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

// The far point is used as a direction with no eye position subtracted, so the matrix must be
// relative to the eye. The smoothstep limits are cosines of angles: the sun is full within about
// 2.8 degrees of its centre (0.9988) and gone past about 4 (0.9975).
const char* const fragment_src = R"(
uniform mat4 u_inverse_view_proj;
uniform vec3 u_top;
uniform vec3 u_horizon;
uniform vec3 u_sun;
uniform float u_show_sun;
in vec2 v_ndc;
out vec4 frag;
void main() {
    vec4 far_point = u_inverse_view_proj * vec4(v_ndc, 1.0, 1.0);
    vec3 dir = normalize(far_point.xyz / far_point.w);
    // The horizon's tint reaches a little way up and below it the sky keeps the horizon's.
    float up = clamp(dir.y, 0.0, 1.0);
    vec3 c = mix(u_horizon, u_top, pow(up, 0.6));
    if (u_show_sun > 0.5) {
        float sun = dot(dir, u_sun), moon = -sun;
        // The sun a bright disc with a soft rim, its colour warmer near the horizon.
        vec3 sun_colour = mix(vec3(1.0, 0.62, 0.32), vec3(1.0, 0.97, 0.86), clamp(u_sun.y * 4.0, 0.0, 1.0));
        c = mix(c, sun_colour, smoothstep(0.9975, 0.9988, sun));
        c += sun_colour * 0.25 * smoothstep(0.985, 1.0, sun) * clamp(u_sun.y * 6.0 + 0.5, 0.0, 1.0);
        c = mix(c, vec3(0.86, 0.87, 0.92), smoothstep(0.9990, 0.9995, moon));
    }
    frag = vec4(c, 1.0);
}
)";

}  // namespace

vec3 sun_direction(double time_of_day) {
    const double a = (time_of_day - 0.25) * 2 * 3.14159265358979323846;
    // A little tilt toward the south, so that it does not pass straight overhead.
    const double tilt = 0.3;
    // The length is 1 at any time of day, which the shader needs to compare dot products with
    // cosines. Noon gives a = pi/2 and so about (0, 0.955, -0.296).
    return vec3{std::cos(a) * std::cos(tilt), std::sin(a) * std::cos(tilt), -std::sin(tilt)};
}

// The vertex array holds no attributes, but a core profile draws nothing without one bound.
sky_view::sky_view() : program_(vertex_src, fragment_src) { glGenVertexArrays(1, &vao_); }

sky_view::~sky_view() { glDeleteVertexArrays(1, &vao_); }

void sky_view::draw(const camera& cam, const sky_look& sky) {
    if (!program_.ok()) return;
    const glm::mat4 inverse =
        glm::inverse(cam.view_projection(glm::vec3(cam.eye.x, cam.eye.y, cam.eye.z), 0.05f, 100.0f));
    const vec3 sun = sun_direction(sky.time_of_day);
    program_.use();
    glUniformMatrix4fv(program_.uniform("u_inverse_view_proj"), 1, GL_FALSE, glm::value_ptr(inverse));
    glUniform3f(program_.uniform("u_top"), sky.top_r, sky.top_g, sky.top_b);
    glUniform3f(program_.uniform("u_horizon"), sky.r, sky.g, sky.b);
    glUniform3f(program_.uniform("u_sun"), float(sun.x), float(sun.y), float(sun.z));
    glUniform1f(program_.uniform("u_show_sun"), sky.sun_and_moon ? 1.0f : 0.0f);
    // At the far plane, behind everything: only where nothing was drawn yet.
    glDisable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
    // The triangle's depth is exactly 1, the same as a cleared buffer, so GL_LESS would reject it
    // everywhere.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glBindVertexArray(vao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    // The depth mask also governs glClear: left off, the next frame's depth would not be cleared.
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LESS);
}

}  // namespace wh::window
