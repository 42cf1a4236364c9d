/*
 * Renders the model elements of a screen into textures that the caller shows as pictures. The
 * constructor builds the vertex layout and shader that draw uses, and target_of keeps a colour and
 * depth target per slot from call to call. A draw picks box, plan and pose, builds the vertices
 * anew, places a camera that fits the box, renders into the slot's target and hands back its
 * colour texture. Construction, drawing and destruction all need the GL context current.
 */
#include "app/window/screen_models.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <vector>

#include "app/window/body_model.h"
#include "app/window/world_view.h"

namespace wh::window {
namespace {

// The locations are tied to the attribute numbers set up in the constructor, 2 being unused; a
// change here needs one there.
const char* const vertex_src = R"(
layout(location = 0) in vec3 a_pos;
layout(location = 1) in vec2 a_uv;
layout(location = 3) in vec4 a_color;
uniform mat4 u_view_proj;
out vec2 v_uv;
out vec4 v_color;
void main() {
    gl_Position = u_view_proj * vec4(a_pos, 1.0);
    v_uv = a_uv;
    v_color = a_color;
}
)";

const char* const fragment_src = R"(
uniform sampler2D u_texture;
in vec2 v_uv;
in vec4 v_color;
out vec4 frag;
void main() {
    // A feature drawn in a colour of its own carries no texture coordinates.
    vec4 t = (v_uv.x < -0.5 ? vec4(1.0) : texture(u_texture, v_uv)) * v_color;
    if (t.a < 0.1) discard;
    frag = t;
}
)";

constexpr float field_of_view = 0.5f;    // radians, top to bottom
constexpr float turn_per_second = 0.8f;  // radians, for a model that turns by itself
// Boxes for a mesh that no creature wears: a player's, and a sheep's.
constexpr assets::box3 person_box{-0.3f, 0, -0.3f, 0.3f, 1.7f, 0.3f};
constexpr assets::box3 beast_box{-0.45f, 0, -0.45f, 0.45f, 1.0f, 0.45f};

}  // namespace

screen_models::screen_models(gui_textures& textures, const assets::model_maker& rows)
    : textures_(textures), rows_(rows), program_(vertex_src, fragment_src) {
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    // glVertexAttribPointer records the buffer bound at the time, so vbo_ has to be bound before
    // the attributes are described.
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(object_vertex), (void*)offsetof(object_vertex, x));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(object_vertex), (void*)offsetof(object_vertex, u));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(object_vertex),
                          (void*)offsetof(object_vertex, color));
    glBindVertexArray(0);
}

screen_models::~screen_models() {
    for (auto& [slot, t] : targets_) {
        glDeleteFramebuffers(1, &t.framebuffer);
        glDeleteTextures(1, &t.color);
        glDeleteRenderbuffers(1, &t.depth);
    }
    glDeleteBuffers(1, &vbo_);
    glDeleteVertexArrays(1, &vao_);
}

// The reference stays good as other slots are added, since std::map doesn't move its entries. A
// remade target keeps its GL names, so a picture's id survives a resize. The remaking path leaves
// t.framebuffer bound, so draw has to note the old binding before it calls this.
screen_models::target& screen_models::target_of(int slot, int width, int height) {
    target& t = targets_[slot];
    if (t.framebuffer && t.width == width && t.height == height) return t;
    if (!t.framebuffer) {
        glGenFramebuffers(1, &t.framebuffer);
        glGenTextures(1, &t.color);
        glGenRenderbuffers(1, &t.depth);
    }
    t.width = width, t.height = height;
    glBindTexture(GL_TEXTURE_2D, t.color);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // With no mipmaps the default minifying filter would leave the texture incomplete, so a plain
    // one is set.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glBindRenderbuffer(GL_RENDERBUFFER, t.depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, t.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.color, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, t.depth);
    return t;
}

// The texture returned stays owned by the slot's target and is overwritten by the next draw for
// that slot; 0 means there is nothing to show.
GLuint screen_models::draw(int slot, const ui::model& m, std::optional<assets::box3> fitted, vec2 turn, double time_s,
                           int width, int height) {
    if (!program_.ok() || width < 1 || height < 1) return 0;
    const assets::model_row* row = rows_.find(m.mesh);
    // The row's own extent first, as in the world, then the box of the creature that wears it.
    assets::box3 box = fitted.value_or(row && row->plan == assets::body_plan::two_legged ? person_box : beast_box);
    if (row && row->box) box = *row->box;
    body_look look{.plan = row ? row->plan : assets::guess_plan(box), .box = box};
    look.skin_layout = row && row->skin_layout;
    if (row) look.build = row->build;
    // The frame range names the pose, as in the world; a speed of 0 holds its first frame.
    if (row) look.pose = row->pose_at(m.frames.x, m.frames.y).value_or(assets::pose::stand);
    const double t = m.animation_speed > 0 ? time_s * animation_pace(m.animation_speed) : 0;
    const std::string texture = worn_texture(m.textures, row);
    const gui_texture& gt = textures_.get(texture);
    look.square_skin = gt.width == gt.height;

    std::vector<object_vertex> verts;
    add_body(verts, look, t, glm::mat4(1), 1.0f);

    // The camera stands far enough off for the whole box to fit, whichever way it turns.
    const glm::vec3 lo(box.x0, box.y0, box.z0), hi(box.x1, box.y1, box.z1);
    const glm::vec3 centre = (lo + hi) * 0.5f;
    // Half the box's diagonal, the radius of a sphere that holds it at any turn. For person_box,
    // 0.6 by 1.7 by 0.6, that is 0.95.
    const float radius = std::max(0.05f, glm::length(hi - lo) * 0.5f);
    const float aspect = float(width) / float(height);
    // The narrower of the two directions decides. In a square picture tan(0.25) is about 0.255,
    // which puts the camera about 4.7 away from person_box; at half the width, fit halves and the
    // distance grows to about 8.5.
    const float fit = std::min(std::tan(field_of_view / 2), std::tan(field_of_view / 2) * aspect);
    const float distance = radius / fit * 1.02f + radius;
    const float yaw = glm::radians(float(m.rotation.y + turn.y)) + (m.continuous ? float(time_s) * turn_per_second : 0);
    const float pitch = glm::radians(float(m.rotation.x + turn.x));
    // glm multiplies on the right, so the steps reach a vertex in reverse: centred on the origin,
    // yawed, pitched, then pushed away from the camera.
    glm::mat4 view = glm::translate(glm::mat4(1), glm::vec3(0, 0, -distance));
    view = glm::rotate(view, -pitch, glm::vec3(1, 0, 0));
    // Unturned, a model shows its back, as it would to a player standing behind it; a half
    // turn (the usual 0,180 of a skin preview) brings its face round.
    view = glm::rotate(view, yaw + glm::pi<float>(), glm::vec3(0, 1, 0));
    view = glm::translate(view, -centre);
    const glm::mat4 vp =
        game_axes_to_gl() * glm::perspective(field_of_view, aspect, distance * 0.05f, distance * 3) * view;

    // Of the GL state changed below, the framebuffer and viewport are put back at the end; depth
    // testing, culling and blending are left off.
    GLint old_framebuffer = 0, old_viewport[4];
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &old_framebuffer);
    glGetIntegerv(GL_VIEWPORT, old_viewport);
    target& tg = target_of(slot, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, tg.framebuffer);
    glViewport(0, 0, width, height);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    // Without blending a fragment's alpha goes into the picture unchanged, for the screen to blend
    // with later.
    glDisable(GL_BLEND);
    program_.use();
    glUniformMatrix4fv(program_.uniform("u_view_proj"), 1, GL_FALSE, glm::value_ptr(vp));
    glUniform1i(program_.uniform("u_texture"), 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, gt.id);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(verts.size() * sizeof(object_vertex)), verts.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, GLsizei(verts.size()));
    glBindVertexArray(0);
    glDisable(GL_DEPTH_TEST);
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(old_framebuffer));
    glViewport(old_viewport[0], old_viewport[1], old_viewport[2], old_viewport[3]);
    return tg.color;
}

}  // namespace wh::window
