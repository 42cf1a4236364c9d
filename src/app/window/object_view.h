#pragma once
// What moves in the world, as the window draws it: creatures and players as box models posed
// by the animation that plays, cubes, sprites, dropped and falling items, riders on their
// mounts, particles, name tags, and the pointed node's outline and cracks. Objects move
// smoothly between the world's steps: each is drawn between where it was before the last
// step and where it is now.

#include <epoxy/gl.h>

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/window/body_model.h"
#include "app/window/gl_program.h"
#include "app/window/gui_textures.h"
#include "app/window/particle_flight.h"
#include "app/window/world_view.h"
#include "assets/models/model_maker.h"
#include "engine/core/server.h"
#include "engine/objects/object_world.h"

namespace wh::window {

class object_view {
public:
    object_view(engine::server& srv, gui_textures& textures, const assets::model_maker& models);
    ~object_view();
    object_view(const object_view&) = delete;
    object_view& operator=(const object_view&) = delete;

    // Call before each world step: where objects start the step from.
    void before_step(vec3 around, int view_range);
    // Where an object now at `now` is drawn, `alpha` of the way from where it was before the
    // last step: the player's own eye moves as smoothly as everything it sees.
    vec3 drawn_at(object_id id, vec3 now, double alpha) const;

    struct frame_input {
        camera cam;
        sky_look sky;
        int view_range = 80;
        double dt = 0;                    // seconds since the last frame
        double alpha = 1;                 // how far the frame lies between the last step and the next
        double time_s = 0;                // the window's clock, for animations
        std::optional<object_id> self;    // the local player: no name tag over its own head
        std::optional<object_id> hidden;  // the local player's own body in first person
        std::optional<node_pos> pointed;  // the node under the crosshair
        float dig_fraction = 0;           // 0 .. 1 while digging it
        int screen_h = 540;               // the window's height in pixels
    };
    void draw(const frame_input& in);
    // How lit something at `p` looks, 0 .. 1.
    float light_at(vec3 p, const sky_look& sky) const;
    // How many particles the last frame drew.
    int particles_drawn() const { return particles_drawn_; }
    // Name tags over heads, drawn after the world as text on the screen.
    void draw_labels(const frame_input& in, int w, int h);

private:
    using vtx = object_vertex;
    using batch = std::vector<vtx>;

    batch& batch_for(const std::string& texture) { return batches_[texture]; }
    vec3 drawn_pos(const engine::object_world::sight& s, double alpha) const { return drawn_at(s.id, s.pos, alpha); }
    // The heading it is drawn with, turned the short way round from the one before the step.
    float drawn_yaw(object_id id, double now, double alpha) const;
    void add_object(const engine::object_world::sight& s, const frame_input& in);
    // The plan and box of a model, standing.
    body_look model_look(const object_properties& props) const;
    // The size an object asks for against the one its model's box stands for.
    glm::vec3 own_scale(const engine::object_world::sight& s) const;
    void add_model(const engine::object_world::sight& s, const glm::mat4& placement, float light,
                   const frame_input& in);
    void add_item(const std::string& item, vec3 at, float yaw, float side, float light, const frame_input& in);
    void add_cube(const std::vector<std::string>& textures, vec3 at, float yaw, vec3 size, float light,
                  const frame_input& in);
    void add_billboard(const std::string& texture, vec3 at, float w, float h, bool upright, float light,
                       const frame_input& in, float u0 = 0, float v0 = 0, float u1 = 1, float v1 = 1);
    void step_particles(const frame_input& in);
    void add_particle(const std::string& texture, vec3 at, double size, bool upright, int glow, const frame_input& in);
    void add_outline(const frame_input& in);
    void flush(const frame_input& in);

    engine::server& srv_;
    gui_textures& textures_;
    const assets::model_maker& models_;
    gl_program program_;
    GLuint vao_ = 0, vbo_ = 0;
    GLuint white_ = 0;
    std::vector<GLuint> cracks_;
    std::unordered_map<std::string, batch> batches_;
    std::vector<vtx> lines_;  // the outline, drawn as lines
    std::vector<vtx> crack_;  // the crack overlay
    struct placed {
        vec3 pos;
        double yaw = 0;
    };
    std::unordered_map<std::uint64_t, placed> before_;  // where objects were before the last step
    std::unordered_map<std::uint64_t, double> spawner_due_;
    std::vector<flying_particle> particles_;  // emitted here by the spawners
    std::mt19937 random_{7};
    int particles_drawn_ = 0;
};

}  // namespace wh::window
