/*
 * Draws what moves or lies over the block meshes: objects, particles, the outline and cracks of
 * the pointed node, and name tags. Before a server step, positions and yaws are recorded, and
 * frames until the next step blend from them to the present ones. Each frame collects triangles,
 * relative to the eye, into one batch per texture; the flush at the end uploads and draws the
 * batches, then the cracks and the outline, and empties the batches for the next frame. Labels are
 * a separate pass through ImGui and use the same blended positions.
 */
#include "app/window/object_view.h"

#include "app/window/item_look.h"
#include "app/window/light_curve.h"
#include "app/window/screen_view.h"
#include "app/window/smooth_motion.h"

#include <imgui.h>

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "app/window/body_model.h"
#include "app/window/item_look.h"
#include "assets/models/body_plan.h"
#include "engine/core/effect_host.h"
#include "engine/items/item_registry.h"
#include "engine/map/node_shape.h"
#include "engine/map/world_map.h"

namespace wh::window {
namespace {

// Positions arrive relative to the eye, so the length of a_pos is already the distance the fog
// needs.
const char* const vertex_src = R"(
layout(location = 0) in vec3 a_pos;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in float a_light;
layout(location = 3) in vec4 a_color;
uniform mat4 u_view_proj;
out vec2 v_uv;
out float v_light;
out vec4 v_color;
out float v_dist;
void main() {
    gl_Position = u_view_proj * vec4(a_pos, 1.0);
    v_uv = a_uv;
    v_light = a_light;
    v_color = a_color;
    v_dist = length(a_pos);
}
)";

// Nearly clear texels are discarded rather than blended, so they write no depth and hide nothing
// behind them. Fog begins at 60% of u_fog_end and is full at its end: with 100, a point 80 away is
// half fog.
const char* const fragment_src = R"(
uniform sampler2D u_texture;
uniform vec3 u_fog_color;
uniform float u_fog_end;
in vec2 v_uv;
in float v_light;
in vec4 v_color;
in float v_dist;
out vec4 frag;
void main() {
    // A feature drawn in a colour of its own carries no texture coordinates.
    vec4 t = (v_uv.x < -0.5 ? vec4(1.0) : texture(u_texture, v_uv)) * v_color;
    if (t.a < 0.1) discard;
    float fog = clamp((v_dist - u_fog_end * 0.6) / (u_fog_end * 0.4), 0.0, 1.0);
    frag = vec4(mix(t.rgb * v_light, u_fog_color, fog), t.a);
}
)";

constexpr int crack_stages = 10;
constexpr double step_s = 0.05;
// A ceiling over all spawners together; single particles from the effect host do not count towards
// it.
constexpr std::size_t most_spawned_particles = 4000;

// The generation fills the high half, so two ids that share an index but not a generation never
// share a recorded position.
std::uint64_t key_of(object_id id) { return (std::uint64_t(id.generation) << 32) | id.index; }

// Narrows to float. Callers that place vertices subtract the eye first, while the numbers are
// still doubles, since floats far from the world's origin are too coarse for smooth motion.
glm::vec3 gv(vec3 v) { return {float(v.x), float(v.y), float(v.z)}; }

assets::box3 box_of(const aabb& b) {
    return {float(b.min.x), float(b.min.y), float(b.min.z), float(b.max.x), float(b.max.y), float(b.max.z)};
}

// A crack stage: more and longer dark lines the further digging has gone.
std::vector<std::uint8_t> crack_pixels(int stage) {
    std::vector<std::uint8_t> px(16 * 16 * 4, 0);
    // The fixed seed gives a stage the same picture on every run. Stage 0 draws 2 lines of 3
    // steps, stage 9 draws 11 lines of 12; steps may fall on one another.
    std::mt19937 r(1234);
    const int lines = 2 + stage;
    for (int l = 0; l < lines; ++l) {
        int x = int(r() % 16), y = int(r() % 16);
        int len = 3 + stage;
        for (int i = 0; i < len; ++i) {
            std::size_t at = std::size_t((y * 16 + x) * 4);
            px[at] = 20, px[at + 1] = 16, px[at + 2] = 12, px[at + 3] = 200;
            // Each step moves at most one pixel along either axis. The clamp holds the line inside
            // the tile, which also keeps the next write inside the buffer.
            x = std::clamp(x + int(r() % 3) - 1, 0, 15);
            y = std::clamp(y + int(r() % 3) - 1, 0, 15);
        }
    }
    return px;
}

// The caller owns the texture and must delete it. It is left bound to GL_TEXTURE_2D.
GLuint texture_from(const std::uint8_t* rgba, int w, int h) {
    GLuint t = 0;
    glGenTextures(1, &t);
    glBindTexture(GL_TEXTURE_2D, t);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    // No mipmaps are uploaded, and OpenGL's default minifying filter needs them: without this line
    // the texture would be incomplete and sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    return t;
}

// Only an item with a wield image and no inventory image takes the wield image here; the rest go
// through item_look.
std::string item_image(const item_def& d) {
    if (d.inventory_image.empty() && !d.wield_image.empty()) return d.wield_image;
    return item_look(d);
}

}  // namespace

// Needs a current OpenGL context, as does the destructor. The attribute pointers remember the
// buffer bound when they are set, so vbo_ has to be bound before them; their locations must match
// those in the vertex shader.
object_view::object_view(engine::server& srv, gui_textures& textures, const assets::model_maker& models)
    : srv_(srv), textures_(textures), models_(models), program_(vertex_src, fragment_src) {
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(vtx), (void*)offsetof(vtx, x));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(vtx), (void*)offsetof(vtx, u));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 1, GL_FLOAT, GL_FALSE, sizeof(vtx), (void*)offsetof(vtx, light));
    glEnableVertexAttribArray(3);
    // Normalised, so a colour byte of 255 reaches the shader as 1.0.
    glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(vtx), (void*)offsetof(vtx, color));
    glBindVertexArray(0);
    // A single white texel lets the outline go through the same shader and show its vertex colour
    // unchanged.
    const std::uint8_t white[4] = {255, 255, 255, 255};
    white_ = texture_from(white, 1, 1);
    for (int s = 0; s < crack_stages; ++s) cracks_.push_back(texture_from(crack_pixels(s).data(), 16, 16));
}

object_view::~object_view() {
    glDeleteBuffers(1, &vbo_);
    glDeleteVertexArrays(1, &vao_);
    glDeleteTextures(1, &white_);
    glDeleteTextures(GLsizei(cracks_.size()), cracks_.data());
}

// Call this just before a server step, while objects still stand where they were. The old records
// are dropped first, so an object that has left the range is forgotten.
void object_view::before_step(vec3 around, int view_range) {
    before_.clear();
    srv_.objects().for_each_sight(around, view_range, [&](const engine::object_world::sight& s) {
        before_[key_of(s.id)] = {s.pos, s.rotation.y};
    });
}

// An object with no record, such as one that appeared during the step, is drawn where it is now
// instead of sliding in from elsewhere. The yaw below follows the same rule.
vec3 object_view::drawn_at(object_id id, vec3 now, double alpha) const {
    auto it = before_.find(key_of(id));
    if (it == before_.end()) return now;
    return drawn_between(it->second.pos, now, alpha);
}

float object_view::drawn_yaw(object_id id, double now, double alpha) const {
    auto it = before_.find(key_of(id));
    if (it == before_.end()) return float(now);
    return float(turned_between(it->second.yaw, now, alpha));
}

float object_view::light_at(vec3 p, const sky_look& sky) const {
    // Half a node up, then rounded: a point at y 0.5, on top of the node centred at 0, reads the
    // light of node 1 above it and not that of the floor.
    node_pos at = round_node(p + vec3{0, 0.5, 0});
    auto& map = srv_.map();
    // Where the map has no answer, sunlight counts as full and lamplight as none. Daylight dims
    // only the sun's share, and the brighter of the two wins.
    int sun = map.natural_light(at, 0.5).value_or(15), lamp = map.artificial_light(at).value_or(0);
    return std::max(brightness(sun_curve(), float(sun)) * sky.daylight, brightness(lamp_curve(), float(lamp)));
}

void object_view::add_billboard(const std::string& texture, vec3 at, float w, float h, bool upright, float light,
                                const frame_input& in, float u0, float v0, float u1, float v1) {
    const glm::vec3 c = gv(at - in.cam.eye);
    const float cy = float(std::cos(in.cam.yaw)), sy = float(std::sin(in.cam.yaw));
    // The camera's right and up, so that the quad faces it; an upright one only turns about y.
    glm::vec3 right(cy, 0, sy);
    glm::vec3 up(0, 1, 0);
    if (!upright) {
        const float cp = float(std::cos(in.cam.pitch)), sp = float(std::sin(in.cam.pitch));
        up = glm::vec3(-sy * sp, cp, cy * sp);
    }
    // Half extents along the quad's own axes, so that at is its centre. The corners run bottom
    // left, bottom right, top right, top left.
    glm::vec3 hx = right * (w / 2), hy = up * (h / 2);
    quad(batch_for(texture), {c - hx - hy, c + hx - hy, c + hx + hy, c - hx + hy}, {u0, v0, u1, v1}, light, rgba_of(1));
}

void object_view::add_cube(const std::vector<std::string>& textures, vec3 at, float yaw, vec3 size, float light,
                           const frame_input& in) {
    glm::mat4 m = glm::translate(glm::mat4(1), gv(at - in.cam.eye));
    // With the minus sign, +x turns to (cos yaw, 0, sin yaw), the same direction as the camera's
    // right at that yaw.
    m = glm::rotate(m, -yaw, glm::vec3(0, 1, 0));
    assets::box3 b{float(-size.x / 2), float(-size.y / 2), float(-size.z / 2),
                   float(size.x / 2),  float(size.y / 2),  float(size.z / 2)};
    const float xs[2] = {b.x0, b.x1}, ys[2] = {b.y0, b.y1}, zs[2] = {b.z0, b.z1};
    for (int f = 0; f < 6; ++f) {
        // A list shorter than six repeats its last texture: with two, face 0 wears the first and
        // faces 1 to 5 the second. An empty list falls back to the placeholder.
        const std::string& tex = textures.empty() ? std::string("unknown_object.png")
                                                  : textures[std::min(std::size_t(f), textures.size() - 1)];
        std::array<glm::vec3, 4> p;
        for (int c = 0; c < 4; ++c) {
            // Each corner entry picks the low or the high bound on each axis.
            const auto& k = face_corners[std::size_t(f)][std::size_t(c)];
            p[std::size_t(c)] = glm::vec3(m * glm::vec4(xs[k[0]], ys[k[1]], zs[k[2]], 1));
        }
        quad(batch_for(tex), p, {}, light, rgba_of(face_shade[f]));
    }
}

void object_view::add_item(const std::string& item, vec3 at, float yaw, float side, float light,
                           const frame_input& in) {
    const item_def* d = srv_.items().find(item_stack::parse(item).value_or(item_stack{}).name);
    if (!d) {
        add_cube({"unknown_item.png"}, at, yaw, {side, side, side}, light, in);
        return;
    }
    if (drawn_as_block(*d)) {
        // Only a node drawn as a mesh has a model row looked up; for other blocks face_tile gets
        // null.
        const assets::model_row* row = d->drawtype == drawtype::mesh ? models_.find_node(d->name, d->mesh) : nullptr;
        std::vector<std::string> tiles;
        for (std::size_t f = 0; f < 6; ++f) tiles.push_back(still_tile(d->tiles[face_tile(*d, row, f)]));
        add_cube(tiles, at, yaw, {side, side, side}, light, in);
        return;
    }
    // A flat item turns about its upright axis, drawn from both sides.
    glm::mat4 m = glm::translate(glm::mat4(1), gv(at - in.cam.eye));
    m = glm::rotate(m, -yaw, glm::vec3(0, 1, 0));
    const float h = side / 2;
    auto p = [&](float x, float y) { return glm::vec3(m * glm::vec4(x, y, 0, 1)); };
    auto& out = batch_for(item_image(*d));
    quad(out, {p(-h, -h), p(h, -h), p(h, h), p(-h, h)}, {}, light, rgba_of(1));
    // The second quad lists its corners from the other end, so its u runs from 1 to 0 to match,
    // and it is a little darker.
    quad(out, {p(h, -h), p(-h, -h), p(-h, h), p(h, h)}, {1, 0, 0, 1}, light, rgba_of(0.8f));
}

// A row's own box comes before the collision box. Without a row, the body plan is guessed from the
// proportions of that box, so an unknown mesh still gets a body.
body_look object_view::model_look(const object_properties& props) const {
    const assets::model_row* row = models_.find(props.mesh);
    const assets::box3 box = row && row->box ? *row->box : box_of(props.collisionbox);
    return {.plan = row ? row->plan : assets::guess_plan(box),
            .box = box,
            .skin_layout = row && row->skin_layout,
            .build = row ? row->build : assets::body_build{}};
}

// A player's model stands for size 1. A look row's box is the mesh's extent at its type's size, so
// a model drawn to it follows the object's size over its type's; one drawn to its collision box
// follows it already, since a creature that grows resizes that box too.
glm::vec3 object_view::own_scale(const engine::object_world::sight& s) const {
    if (s.player) return size_ratio(s.props.visual_size, {1, 1, 1});
    const entity_type* t = srv_.items().entity(s.name);
    const assets::model_row* row = models_.find(s.props.mesh);
    // Without a box in the row, the model is drawn to the collision box and needs no further
    // scale. With one, an object of size 10 whose type has size 5 comes out twice as large.
    if (!t || !row || !row->box) return glm::vec3(1);
    return size_ratio(s.props.visual_size, t->initial_properties.visual_size);
}

void object_view::add_model(const engine::object_world::sight& s, const glm::mat4& placement, float light,
                            const frame_input& in) {
    const assets::model_row* row = models_.find(s.props.mesh);
    body_look look = model_look(s.props);

    // The pose: the row's frame ranges name the animation that plays; without them, a body
    // that moves walks.
    double speed = 1;
    // Height is left out, so a body that only falls or rises does not walk.
    const double horizontal = std::hypot(s.velocity.x, s.velocity.z);
    if (s.anim && row) {
        look.pose = row->pose_at(s.anim->from, s.anim->to).value_or(assets::pose::stand);
        speed = animation_pace(s.anim->speed);
    } else if (horizontal > 0.2) {
        look.pose = assets::pose::walk;
    }
    // Only a standing pose is replaced: a rider whose animation names another pose keeps it.
    if (s.attached && look.pose == assets::pose::stand && look.plan == assets::body_plan::two_legged)
        look.pose = assets::pose::sit;

    // The finished string, modifier included, is the batch key, so objects that wear the same skin
    // with different modifiers land in different batches.
    std::string texture = worn_texture(s.props.textures, row);
    if (!s.texture_mod.empty()) texture += s.texture_mod;
    const gui_texture& gt = textures_.get(texture);
    look.square_skin = gt.height == gt.width;
    add_body(batch_for(texture), look, in.time_s * speed, placement, light);
}

void object_view::add_object(const engine::object_world::sight& s, const frame_input& in) {
    if (!s.props.is_visible) return;
    if (in.hidden && s.id == *in.hidden) return;
    vec3 at = drawn_pos(s, in.alpha);
    float yaw = drawn_yaw(s.id, s.rotation.y, in.alpha);
    // A model is drawn at the size it asks for against the one its box stands for, pitched and
    // rolled as it is turned.
    glm::vec3 scale = own_scale(s);
    float pitch = float(s.rotation.x), roll = float(s.rotation.z);
    // A rider moves with its mount, so the two never drift apart between steps, and is drawn at
    // its own size times the mount's. Seated at no bone, it faces the way its seat does: the
    // mount's heading turned by the attachment's own turn (degrees). A bone's frame is the
    // mesh's own, which a box model lacks: a rider seated at a bone of a box model sits upright
    // on the middle of its back, facing the way it faces.
    if (s.attached) {
        const object_id mount = s.attached->parent;
        // If the mount is gone, the rider keeps its own position, turn and scale.
        if (auto parent = srv_.objects().pos(mount)) {
            const object_properties mount_props = srv_.objects().properties(mount);
            const vec3 parent_drawn = drawn_at(mount, *parent, in.alpha);
            const float mount_yaw = drawn_yaw(mount, srv_.objects().rotation(mount).y, in.alpha);
            const vec3& mount_size = mount_props.visual_size;
            scale *= glm::vec3(float(mount_size.x), float(mount_size.y), float(mount_size.z));
            pitch = roll = 0;
            if (!s.attached->bone.empty() && mount_props.visual == visual_kind::mesh) {
                const glm::vec3 back = back_of(model_look(mount_props));
                // The seat matrix takes the mount's position in world coordinates, without
                // subtracting the eye; that happens once, when the model is placed.
                const glm::mat4 seat = model_placement(gv(parent_drawn), mount_yaw, 0, 0, glm::vec3(1));
                const glm::vec3 on = glm::vec3(seat * glm::vec4(back, 1));
                at = {on.x, on.y, on.z};
                yaw = mount_yaw;
            } else {
                // Both positions in the difference are the present ones, so the offset is exact.
                // If the mount went from x 0 to 1 and is drawn at 0.5, a rider at x 1 is drawn at
                // 0.5 too.
                at = parent_drawn + (s.pos - *parent);
                yaw = mount_yaw + float(radians(s.attached->rotation.y));
            }
        }
    }
    // Read after the seat is settled, so a rider is lit where it is drawn. A glow of 15 gives full
    // light whatever the map says.
    const float light = std::max(light_at(at, in.sky), float(s.props.glow) / 15.0f);
    // Taken from the running clock, so no angle has to be stored for each object.
    if (s.props.automatic_rotate != 0) yaw += float(s.props.automatic_rotate * in.time_s);
    const vec3 size = s.props.visual_size;
    switch (s.props.visual) {
        case visual_kind::mesh:
            add_model(s, model_placement(gv(at - in.cam.eye), yaw, pitch, roll, scale), light, in);
            break;
        case visual_kind::cube:
            add_cube(s.props.textures, at, yaw, size, light, in);
            break;
        case visual_kind::sprite:
        case visual_kind::upright_sprite: {
            std::string tex = s.props.textures.empty() ? "unknown_object.png" : s.props.textures.front();
            if (!s.texture_mod.empty()) tex += s.texture_mod;
            // At least one column and one row, as both are divisors below.
            const int cols = std::max(1, s.props.spritediv.first), rows = std::max(1, s.props.spritediv.second);
            int frame = 0;
            if (s.sprite_frames > 1 && s.sprite_frame_length > 0)
                frame = int(in.time_s / s.sprite_frame_length) % s.sprite_frames;
            // Frames run down the rows. With one column, four rows and four frames of 0.5 s, time
            // 1.2 gives frame 2, which spans v from 0.5 to 0.75.
            const float u0 = float(s.sprite_x) / float(cols), v0 = float(s.sprite_y + frame) / float(rows);
            const float u1 = u0 + 1.0f / float(cols), v1 = std::min(1.0f, v0 + 1.0f / float(rows));
            add_billboard(tex, at, float(size.x), float(size.y), s.props.visual == visual_kind::upright_sprite, light,
                          in, u0, v0, u1, v1);
            break;
        }
        case visual_kind::wielditem:
        case visual_kind::item: {
            // An item stack the object carries comes before the item named in its properties.
            const std::string item = s.item ? s.item->to_string() : s.props.wield_item;
            add_item(item, at, yaw, float(size.x * 1.5), light, in);
            break;
        }
    }
}

// Emits, then moves, then draws, so a new particle already flies for this frame's time. This runs
// once per drawn frame with that frame's dt, apart from the server's steps.
void object_view::step_particles(const frame_input& in) {
    engine::effect_host& fx = srv_.effects();
    auto& map = srv_.map();
    auto uniform = [&](double a, double b) {
        return a + (b - a) * std::uniform_real_distribution<double>(0, 1)(random_);
    };
    auto within = [&](vec3 a, vec3 b) { return vec3{uniform(a.x, b.x), uniform(a.y, b.y), uniform(a.z, b.z)}; };
    // Spawners emit here, at their rate; the world keeps only their definitions.
    std::unordered_map<std::uint64_t, double> due;
    for (const auto& [id, sp] : fx.spawners()) {
        const auto& d = sp.def;
        // With a duration, the amount is spread over it; without one, it is an amount per second.
        double rate = d.time > 0 ? d.amount / d.time : d.amount;
        // The fraction left over carries to the next frame. At 20 a second and frames of 0.016 s,
        // the debt grows 0.32, 0.64, 0.96, 1.28: the fourth frame emits one and keeps 0.28.
        double owed = spawner_due_[id] + rate * in.dt;
        vec3 base{};
        // The bounds are then offsets from the object. They are added at birth only, so particles
        // do not follow it afterwards.
        if (d.attached.valid()) base = d.attached.pos_or({});
        for (; owed >= 1 && particles_.size() < most_spawned_particles; owed -= 1)
            particles_.push_back({.pos = base + within(d.minpos, d.maxpos),
                                  .vel = within(d.minvel, d.maxvel),
                                  .acc = within(d.minacc, d.maxacc),
                                  .left_s = uniform(d.minexptime, d.maxexptime),
                                  .size = uniform(d.minsize, d.maxsize),
                                  .texture = d.texture,
                                  .collide = d.collisiondetection,
                                  .remove_on_collision = d.collision_removal,
                                  .glow = d.glow});
        // While the ceiling stops emission, the debt may not pile up beyond one particle, or a
        // burst would follow once there is room.
        due[id] = std::min(owed, 1.0);
    }
    // Only spawners seen in this pass are carried over, which drops the debts of those that have
    // ended.
    spawner_due_ = std::move(due);
    std::erase_if(particles_, [&](flying_particle& p) { return !fly(p, in.dt, map, srv_.items()); });
    for (const auto& p : particles_) add_particle(p.texture, p.pos, p.size, false, p.glow, in);
    particles_drawn_ = int(particles_.size() + fx.particles().size());
    // Single particles: where their flight has brought them by now.
    for (const auto& lp : fx.particles()) {
        const auto& d = lp.def;
        // Time lived at the last step plus the part of a step since: a lifetime of 2 s with 1.5
        // left and alpha 0.5 gives 0.525. The path is then computed whole from its start, with no
        // state kept here.
        double age = std::max(0.0, d.expirationtime - lp.left_s + in.alpha * step_s);
        vec3 pos = d.pos + d.velocity * age + d.acceleration * (0.5 * age * age);
        add_particle(d.texture, pos, d.size, d.vertical, d.glow, in);
    }
}

void object_view::add_particle(const std::string& texture, vec3 at, double size, bool upright, int glow,
                               const frame_input& in) {
    // A particle's size is in tenths of a node.
    const double px_per_node_at_one = double(in.screen_h) / (2 * std::tan(in.cam.fov_y / 2));
    const float side =
        float(drawn_particle_side(size / 10, (at - in.cam.eye).length(), px_per_node_at_one, in.screen_h));
    const int open = srv_.map().natural_light(round_node(at + vec3{0, 0.5, 0}), 0.5).value_or(15);
    // The weights follow how bright the eye finds red, green and blue.
    const float sky_brightness = 0.3f * in.sky.r + 0.59f * in.sky.g + 0.11f * in.sky.b;
    const float lit = std::max(light_at(at, in.sky), float(glow) / 15.0f);
    add_billboard(texture, at, side, side, upright,
                  particle_light(lit, brightness(sun_curve(), float(open)), sky_brightness), in);
}

// Both lists are emptied before the early return, so nothing of the last frame's node stays when
// none is pointed at.
void object_view::add_outline(const frame_input& in) {
    lines_.clear();
    crack_.clear();
    if (!in.pointed) return;
    auto& map = srv_.map();
    const node n = map.get_node(*in.pointed);
    const item_def& def = srv_.items().def(n.id);
    const vec3 o = vec3{double(in.pointed->x), double(in.pointed->y), double(in.pointed->z)} - in.cam.eye;
    const glm::mat4 m = glm::translate(glm::mat4(1), gv(o));
    for (const aabb& raw : engine::selection_boxes(def, n)) {
        assets::box3 b = box_of(raw);
        // Grown slightly on every side, so that the lines do not sink into the node's own faces.
        const float g = 0.003f;
        b = {b.x0 - g, b.y0 - g, b.z0 - g, b.x1 + g, b.y1 + g, b.z1 + g};
        const float xs[2] = {b.x0, b.x1}, ys[2] = {b.y0, b.y1}, zs[2] = {b.z0, b.z1};
        // The bits of i choose the bounds: bit 0 for x, bit 1 for y, bit 2 for z.
        auto corner = [&](int i) {
            glm::vec3 p = glm::vec3(m * glm::vec4(xs[i & 1], ys[(i >> 1) & 1], zs[(i >> 2) & 1], 1));
            return vtx{p.x, p.y, p.z, 0, 0, 1, 0xC0101010};
        };
        // Each corner is joined to those that have one more bit set, so every edge comes once:
        // corner 0 goes to 1, 2 and 4, corner 7 to none, 12 edges in all.
        for (int a = 0; a < 8; ++a)
            for (int bit = 1; bit < 8; bit <<= 1)
                if (!(a & bit)) {
                    lines_.push_back(corner(a));
                    lines_.push_back(corner(a | bit));
                }
        if (in.dig_fraction > 0) box_faces(crack_, b, m, {}, 1.0f);
    }
}

void object_view::flush(const frame_input& in) {
    // Object vertices are relative to the eye.
    const glm::mat4 vp = in.cam.view_projection(gv(in.cam.eye), 0.05f, float(in.view_range) * 1.5f + 32.0f);
    program_.use();
    glUniformMatrix4fv(program_.uniform("u_view_proj"), 1, GL_FALSE, glm::value_ptr(vp));
    glUniform3f(program_.uniform("u_fog_color"), in.sky.r, in.sky.g, in.sky.b);
    glUniform1f(program_.uniform("u_fog_end"), float(in.view_range));
    glUniform1i(program_.uniform("u_texture"), 0);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glEnable(GL_DEPTH_TEST);
    // Flat quads such as sprites and item cards must show whichever way they are wound.
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    auto draw = [&](const std::vector<vtx>& v, GLuint texture, GLenum mode) {
        if (v.empty()) return;
        glBindTexture(GL_TEXTURE_2D, texture);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(v.size() * sizeof(vtx)), v.data(), GL_STREAM_DRAW);
        glDrawArrays(mode, 0, GLsizei(v.size()));
    };
    for (auto& [texture, verts] : batches_) {
        draw(verts, textures_.get(texture).id, GL_TRIANGLES);
        // The vector keeps its room and its entry for the next frame; a texture no longer in use
        // stays as an empty batch, which draw passes over.
        verts.clear();
    }
    // Cracks and outline sit on the node's surface: pulled a little towards the eye.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(-1, -1);
    // A fraction of 0.37 picks stage 3; 1.0 would give 10 and is held at 9, the last texture.
    const int stage = std::clamp(int(in.dig_fraction * crack_stages), 0, crack_stages - 1);
    draw(crack_, cracks_[std::size_t(stage)], GL_TRIANGLES);
    glDisable(GL_POLYGON_OFFSET_FILL);
    // The polygon offset does not apply to lines, so the outline relies on its grown box to stay
    // in front.
    draw(lines_, white_, GL_LINES);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
}

// Everything before flush only fills the lists. If the shader failed to build, nothing is drawn
// and spawned particles do not advance either.
void object_view::draw(const frame_input& in) {
    if (!program_.ok()) return;
    const vec3 centre = in.cam.eye;
    srv_.objects().for_each_sight(centre, in.view_range,
                                  [&](const engine::object_world::sight& s) { add_object(s, in); });
    step_particles(in);
    add_outline(in);
    flush(in);
}

void object_view::draw_labels(const frame_input& in, int w, int h) {
    const glm::mat4 vp = in.cam.view_projection(gv(in.cam.eye), 0.05f, 1000.0f);
    ImDrawList* dl = ImGui::GetBackgroundDrawList();
    constexpr double tag_range = 32;
    // Tags grow with the window as the rest of the HUD does.
    const float ui = gui_scale(float(h)), text_px = ImGui::GetIO().Fonts->Fonts[0]->FontSize * ui;
    ImFont* font = gui_font(text_px);
    srv_.objects().for_each_sight(in.cam.eye, tag_range, [&](const engine::object_world::sight& s) {
        if (!s.props.is_visible || (in.self && s.id == *in.self)) return;
        std::string text = s.props.nametag;
        // A player without a tag of its own shows its name; any other object without one gets no
        // label.
        if (text.empty() && s.player) text = std::string(s.name);
        if (text.empty()) return;
        vec3 top = drawn_pos(s, in.alpha) + vec3{0, s.props.collisionbox.max.y + 0.3, 0};
        glm::vec4 clip = vp * glm::vec4(gv(top - in.cam.eye), 1);
        // A point behind the eye has a negative w and would be mirrored onto the screen by the
        // division.
        if (clip.w <= 0.1f) return;
        // From -1..1 to pixels, with y turned over because the window counts downwards: clip y
        // equal to w lands on row 0.
        float sx = (clip.x / clip.w * 0.5f + 0.5f) * float(w), sy = (0.5f - clip.y / clip.w * 0.5f) * float(h);
        const ImVec2 size = font->CalcTextSizeA(text_px, FLT_MAX, 0, text.c_str());
        const float pad = 3 * ui;
        ImVec2 a{sx - size.x / 2 - pad, sy - size.y - 2 * ui}, b{sx + size.x / 2 + pad, sy};
        dl->AddRectFilled(a, b, IM_COL32(0, 0, 0, 110));
        const std::uint32_t c = s.props.nametag_color;  // ARGB
        // The alpha is kept at 80 or more, so a tag whose colour is fully clear can still be read.
        dl->AddText(font, text_px, {a.x + pad, a.y + ui},
                    IM_COL32((c >> 16) & 255, (c >> 8) & 255, c & 255, std::max(80u, c >> 24)), text.c_str());
    });
}

}  // namespace wh::window
