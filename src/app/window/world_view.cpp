/*
 * Keeps GPU meshes of the map blocks near the eye and draws them in two passes, solid faces first
 * and see-through ones last. In update, far meshes are dropped, block versions are read, finished
 * meshes are uploaded, and then blocks whose neighbourhood version differs from that of their mesh
 * are copied out to the worker; draw works from what update left in meshes_. A block stays in
 * in_flight_ from hand-over until its result is taken, so it is out only once at a time. One index
 * buffer serves all meshes. Construction, use and destruction all need the GL context current.
 */
#include "app/window/world_view.h"

#include "app/window/light_curve.h"

#include <algorithm>
#include <array>
#include <bit>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

namespace wh::window {
namespace {

// The fourth light byte packs flags: 128 marks an opaque face, 64 a leafy one, and a remainder in
// the low six bits makes the vertex sway. In brightness the index stops at 14 so that curve[i + 1]
// stays inside the array; a light of 0.5 gives x = 7.5, halfway between entries 7 and 8. The
// brighter of sun and lamp wins; they are not added. With u_fog_end at 100, fog starts at 60 nodes
// and is complete at 100.
const char* const vertex_src = R"(
layout(location = 0) in vec3 a_pos;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in float a_layer;
layout(location = 3) in vec4 a_light;  // sun, lamp, shade (0 to 255), wave and whether the face is opaque
// The mesher's colours are 0xAARRGGBB words, which the attribute reads byte by byte as they
// lie in memory (little-endian: blue first), so red and blue change places here.
layout(location = 4) in vec4 a_color;
uniform mat4 u_view_proj;
uniform vec3 u_origin;
uniform float u_time;
uniform vec3 u_eye;
uniform float u_daylight;
uniform float u_fog_end;
uniform float u_sun_curve[16];
uniform float u_lamp_curve[16];
uniform vec3 u_lamp_tint;
out vec2 v_uv;
flat out float v_layer;
flat out float v_opaque;
flat out float v_leafy;
out vec3 v_tint;
out float v_fog;
out float v_distance;
// The brightness of a light value of 0..1 (a level over 15), between whole levels.
float brightness(float curve[16], float l) {
    float x = clamp(l, 0.0, 1.0) * 15.0;
    int i = min(int(x), 14);
    return mix(curve[i], curve[i + 1], x - float(i));
}
void main() {
    vec3 p = a_pos + u_origin;
    v_opaque = a_light.w >= 128.0 ? 1.0 : 0.0;
    v_leafy = mod(a_light.w, 128.0) >= 64.0 ? 1.0 : 0.0;
    if (mod(a_light.w, 64.0) > 0.0) p.x += 0.04 * sin(u_time * 2.0 + p.z + p.y);
    gl_Position = u_view_proj * vec4(p, 1.0);
    v_uv = a_uv;
    v_layer = a_layer;
    // Sunlight dims with the day as a whole; lamps keep their own warm light at any hour.
    vec3 sun = vec3(brightness(u_sun_curve, a_light.x / 255.0) * u_daylight);
    vec3 lamp = brightness(u_lamp_curve, a_light.y / 255.0) * u_lamp_tint;
    v_tint = a_color.bgr * max(sun, lamp) * (a_light.z / 255.0);
    // Fog is linear in the distance, so it can be worked out at the corners: the faces that it
    // covers are far and small.
    v_distance = length(p - u_eye);
    v_fog = clamp((v_distance - u_fog_end * 0.6) / (u_fog_end * 0.4), 0.0, 1.0);
}
)";

const char* const fragment_src = R"(
uniform highp sampler2DArray u_tiles;
uniform vec3 u_fog_color;
uniform float u_alpha_pass;
in vec2 v_uv;
flat in float v_layer;
flat in float v_opaque;
flat in float v_leafy;
in vec3 v_tint;
in float v_fog;
in float v_distance;
out vec4 frag;
// Beyond this many nodes the gaps between leaves close up: through a crown one would see the
// leaves behind, and specks of sky there make a distant tree look like a ghost.
const float leaves_close_from = 16.0;
void main() {
    vec4 t = texture(u_tiles, vec3(v_uv, v_layer));
    if (u_alpha_pass < 0.5 && v_opaque < 0.5 && t.a < 0.5) {
        if (v_leafy < 0.5 || v_distance < leaves_close_from) discard;
        // A gap takes the shadowed colour of the leaf beside it, or of the one above.
        float texel = 1.0 / float(textureSize(u_tiles, 0).x);
        vec4 beside = texture(u_tiles, vec3(v_uv + vec2(texel, 0.0), v_layer));
        if (beside.a < 0.5) beside = texture(u_tiles, vec3(v_uv + vec2(0.0, texel), v_layer));
        t = vec4(beside.rgb * 0.6, 1.0);
    }
    frag = vec4(mix(t.rgb * v_tint, u_fog_color, v_fog), u_alpha_pass > 0.5 ? t.a * 0.8 : 1.0);
}
)";

// How far the nearest point of a block lies from the eye, in nodes (0 inside it).
double block_distance(node_pos block, vec3 eye) {
    const node_pos o = engine::block_origin(block);
    // Nodes are centred on whole coordinates, so a block starting at 0 spans -0.5 to 15.5: e = 20
    // lies 4.5 away and e = 3 gives 0.
    auto axis = [](double e, int lo) {
        const double a = lo - 0.5, b = lo + block_size - 0.5;
        return e < a ? a - e : (e > b ? e - b : 0.0);
    };
    return std::hypot(axis(eye.x, o.x), axis(eye.y, o.y), axis(eye.z, o.z));
}

// The six planes of the view, to pass over blocks that lie wholly outside it.
struct frustum {
    // Each plane holds its inward normal in xyz and its offset in w, so a point inside gives a
    // positive sum.
    std::array<glm::vec4, 6> planes;
    explicit frustum(const glm::mat4& vp) {
        // glm indexes columns; after the transpose m[i] is row i of the matrix, and the clip test
        // -w <= x <= w becomes the sums and differences of rows below.
        const glm::mat4 m = glm::transpose(vp);
        planes = {m[3] + m[0], m[3] - m[0], m[3] + m[1], m[3] - m[1], m[3] + m[2], m[3] - m[2]};
        // Scaling by the normal's length makes the plane sum a distance in nodes, which
        // sees_sphere can compare with a radius.
        for (auto& p : planes) p /= glm::length(glm::vec3(p));
    }
    bool sees_sphere(glm::vec3 c, float radius) const {
        // One plane with the whole sphere behind it is enough to reject. A sphere near a corner of
        // the view may pass though it is outside, which costs a draw but never loses a visible
        // block.
        for (const auto& p : planes)
            if (glm::dot(glm::vec3(p), c) + p.w < -radius) return false;
        return true;
    }
};

// A block's meshes stay a little beyond the view, so that turning round re-meshes nothing.
constexpr double keep_beyond_view = 24;
// Half the diagonal of a block: the radius of the sphere round it.
constexpr float block_radius = 13.9f;

}  // namespace

// At most this many blocks are out with the worker at once, so that the nearest ones of the
// frame go first when the eye moves on; enough that the worker never waits for a frame.
constexpr std::size_t most_in_flight = 32;

// The worker is built from the member looks_, not from the parameter, which has been moved from by
// then; looks_ is declared before worker_ and so is ready.
world_view::world_view(engine::world_map& map, tile_textures& tiles, look_table looks)
    : map_(map),
      tiles_(tiles),
      looks_(std::move(looks)),
      program_(vertex_src, fragment_src),
      worker_(std::make_unique<mesh_worker>(looks_)) {}

world_view::~world_view() {
    // The worker goes first, before the GL objects are deleted one by one.
    worker_.reset();
    for (auto& [pos, m] : meshes_) release(m);
    if (quad_indices_) glDeleteBuffers(1, &quad_indices_);
}

void world_view::read_versions(node_pos center, int r) {
    // One more block each way, for the neighbours of the blocks at the edge.
    versions_side_ = 2 * r + 3;
    // This puts the centre block at index r + 1 on each axis: with r = 2 the side is 7 and the
    // centre is at 3, which hand_over finds again as versions_side_ / 2.
    versions_low_ = center - node_pos{r + 1, r + 1, r + 1};
    versions_.resize(std::size_t(versions_side_) * versions_side_ * versions_side_);
    std::size_t i = 0;
    for (int z = 0; z < versions_side_; ++z)
        for (int y = 0; y < versions_side_; ++y)
            for (int x = 0; x < versions_side_; ++x) {
                const auto* b = map_.loaded_block(versions_low_ + node_pos{x, y, z});
                // Zero is kept for blocks that are not loaded; the 1 added tells a loaded block
                // with both counters at 0 from those. A step in either the content or the light
                // counter changes the sum.
                versions_[i++] = b ? b->version + b->light_version + 1 : 0;
            }
}

// A version of a block and its 26 neighbours together, from the block's place in the cube.
std::uint64_t world_view::neighbourhood_version(node_pos at) const {
    // The place must be at least one cell inside the cube on every side, or the neighbours'
    // indices leave it. The extra layer from read_versions gives that room to blocks up to r from
    // the centre.
    std::uint64_t v = 0;
    for (int dz = -1; dz <= 1; ++dz)
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const std::size_t i =
                    (std::size_t(at.z + dz) * versions_side_ + std::size_t(at.y + dy)) * versions_side_ +
                    std::size_t(at.x + dx);
                // Multiplying before each addition makes the result depend on which neighbour
                // holds which version, so that a plain swap or a rise here and a fall there does
                // not cancel out as in a sum. Overflow simply wraps, as the type is unsigned.
                v = v * 1099511628211ull + versions_[i];
            }
    return v;
}

// Copies the block with a border one cell thick, since its outermost faces depend on what adjoins
// them in the neighbours. The map is read here, on the caller's side, and the worker is given the
// copy.
void world_view::fill_input(node_pos block, mesh_input& in) const {
    in.origin = engine::block_origin(block);
    const engine::map_block* around[3][3][3];
    for (int dz = -1; dz <= 1; ++dz)
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                around[dz + 1][dy + 1][dx + 1] = map_.loaded_block(block + node_pos{dx, dy, dz});
    // Row by row along x: the last cell of the block before, the sixteen of the block itself
    // and the first of the block after. A block that is not loaded reads as ignore, lit.
    auto copy = [&](const engine::map_block* b, int cell, int count, std::size_t to) {
        if (!b) {
            std::fill_n(in.nodes.begin() + std::ptrdiff_t(to), count, node{content_ignore, 0, 0});
            std::fill_n(in.light.begin() + std::ptrdiff_t(to), count, std::uint8_t(0xF0));
            return;
        }
        const node* from = &b->nodes[std::size_t(cell)];
        std::copy_n(from, count, in.nodes.begin() + std::ptrdiff_t(to));
        // The light is taken from the node's param1 into an array of its own, at the same index as
        // the node.
        for (int i = 0; i < count; ++i) in.light[to + std::size_t(i)] = from[i].param1;
    };
    for (int z = -1; z <= block_size; ++z)
        for (int y = -1; y <= block_size; ++y) {
            const int by = y < 0 ? 0 : (y >= block_size ? 2 : 1);
            const int bz = z < 0 ? 0 : (z >= block_size ? 2 : 1);
            // Here y and z may be -1 or block_size, so this relies on cell_index wrapping them
            // into the neighbour chosen by by and bz: y = -1 means row 15 of the block below.
            const int row = engine::cell_index(node_pos{0, y, z});
            const std::size_t to = std::size_t(mesh_input::index(-1, y, z));
            copy(around[bz][by][0], row + block_size - 1, 1, to);
            copy(around[bz][by][1], row, block_size, to + 1);
            copy(around[bz][by][2], row, 1, to + 1 + block_size);
        }
}

void world_view::ensure_quad_indices(std::size_t quads) {
    if (quads <= index_quads_) return;
    // Room for the largest mesh so far, grown in steps so that few blocks make it grow again.
    const std::size_t room = std::max(quads, index_quads_ * 2);
    // The quads in order, then the same quads from the last to the first.
    std::vector<std::uint32_t> indices;
    // Twelve indices a quad: six in the forward half and six in the reversed one.
    indices.reserve(room * 12);
    auto add = [&](std::size_t q) {
        // Each quad owns four consecutive vertices and is split along its 0-2 diagonal: quad 2
        // gives 8 9 10 and 8 10 11.
        for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(std::uint32_t(4 * q + i));
    };
    for (std::size_t q = 0; q < room; ++q) add(q);
    // The test comes before the decrement, so q runs from room - 1 down to 0 without the unsigned
    // counter wrapping inside the body.
    for (std::size_t q = room; q-- > 0;) add(q);
    if (!quad_indices_) glGenBuffers(1, &quad_indices_);
    // Every mesh's vertex array names this buffer; filling it anew keeps their bindings.
    glBindVertexArray(0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, quad_indices_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(std::uint32_t)), indices.data(),
                 GL_STATIC_DRAW);
    // draw_quads works out the start of the reversed half from this number, so it must change
    // together with the buffer's contents. Going from 1000 quads to a need of 1200 makes room for
    // 2000.
    index_quads_ = room;
}

void world_view::upload(gpu_mesh& m, const std::vector<vertex>& opaque, const std::vector<vertex>& transparent,
                        const quad_layout& layout) {
    const std::vector<vertex>* parts[2] = {&opaque, &transparent};
    // This must come before the vertex arrays are set up, because they record the name of the
    // index buffer. There are four vertices to a quad, and the larger part decides, as both share
    // the buffer.
    ensure_quad_indices(std::max(opaque.size(), transparent.size()) / 4);
    for (int k = 0; k < 2; ++k) {
        // Air and solid ground make empty meshes: those need nothing on the graphics side.
        if (parts[k]->empty() && !m.vao[k]) continue;
        if (!m.vao[k]) {
            glGenVertexArrays(1, &m.vao[k]);
            glGenBuffers(1, &m.vbo[k]);
            glBindVertexArray(m.vao[k]);
            glBindBuffer(GL_ARRAY_BUFFER, m.vbo[k]);
            // The index buffer's binding is stored in the vertex array, so drawing later needs
            // only the array bound.
            glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, quad_indices_);
            glEnableVertexAttribArray(0);
            glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(vertex), (void*)offsetof(vertex, x));
            glEnableVertexAttribArray(1);
            // Not normalised: the bytes reach the shader as whole numbers, so 16 arrives as 16.0.
            glVertexAttribPointer(1, 2, GL_UNSIGNED_BYTE, GL_FALSE, sizeof(vertex), (void*)offsetof(vertex, u));
            glEnableVertexAttribArray(2);
            glVertexAttribPointer(2, 1, GL_UNSIGNED_SHORT, GL_FALSE, sizeof(vertex), (void*)offsetof(vertex, layer));
            glEnableVertexAttribArray(3);
            // Four bytes from `sun` on, again not normalised, because the shader tests the last
            // one against 128 and 64 and divides the others by 255 itself.
            glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_FALSE, sizeof(vertex), (void*)offsetof(vertex, sun));
            glEnableVertexAttribArray(4);
            static_assert(std::endian::native == std::endian::little, "the shader reads colours blue first");
            // The colour is normalised, so each byte arrives as 0 to 1.
            glVertexAttribPointer(4, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(vertex), (void*)offsetof(vertex, color));
        }
        // A part that had faces before comes through here even when it is now empty, so that its
        // count falls to 0 and the old faces stop being drawn.
        glBindBuffer(GL_ARRAY_BUFFER, m.vbo[k]);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(parts[k]->size() * sizeof(vertex)), parts[k]->data(), GL_STATIC_DRAW);
        m.count[k] = GLsizei(parts[k]->size() / 4);
    }
    // The layout gives ranges of quads in the opaque part, so it has to be replaced along with
    // those vertices.
    m.layout = layout;
    glBindVertexArray(0);
}

void world_view::release(gpu_mesh& m) {
    for (int k = 0; k < 2; ++k) {
        if (m.vbo[k]) glDeleteBuffers(1, &m.vbo[k]);
        if (m.vao[k]) glDeleteVertexArrays(1, &m.vao[k]);
    }
    // Clearing the names makes a second release harmless and lets the entry be filled again.
    m = {};
}

void world_view::update(const camera& cam, int view_range, double budget_ms) {
    const auto until =
        std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                               std::chrono::duration<double, std::milli>(budget_ms));
    const node_pos center = engine::block_of(round_node(cam.eye));
    // With a range of 111 this gives r = 7. The nearest point of a block 8 away is at least 112
    // nodes from an eye in the centre block, so nothing in range is missed.
    const int r = std::max(1, view_range / block_size + 1);
    // Drop meshes that fell out of range.
    for (auto it = meshes_.begin(); it != meshes_.end();) {
        if (block_distance(it->first, cam.eye) > view_range + keep_beyond_view) {
            // gpu_mesh has no destructor that frees its GL objects, so they must be released
            // before the entry is erased.
            release(it->second);
            it = meshes_.erase(it);
        } else {
            ++it;
        }
    }
    // Only blocks that reach into the view range: beyond it the fog hides everything. The
    // list changes only when the eye enters another block.
    if (center != wanted_center_ || view_range != wanted_range_) {
        const node_pos o = engine::block_origin(center);
        // The list is measured from the middle of the eye's block, so it holds wherever in the
        // block the eye moves. The spare block_size covers the eye's distance from the middle,
        // 13.9 at the most; hand_over then tests against the eye itself.
        const vec3 middle{o.x + 7.5, o.y + 7.5, o.z + 7.5};
        wanted_.clear();
        for (int z = -r; z <= r; ++z)
            for (int y = -r; y <= r; ++y)
                for (int x = -r; x <= r; ++x) {
                    const node_pos block = center + node_pos{x, y, z};
                    if (block_distance(block, middle) <= view_range + block_size)
                        wanted_.push_back({x * x + y * y + z * z, block});
                }
        // Sorted by squared distance in blocks, with ties in the order of the positions: the eye's
        // own block has 0, a face neighbour 1, an edge neighbour 2.
        std::sort(wanted_.begin(), wanted_.end());
        wanted_center_ = center;
        wanted_range_ = view_range;
    }
    // Read on each update, even when the eye stays put, since blocks change without it moving.
    // Meshes are taken before new work is handed over, which frees places in in_flight_ and inputs
    // for reuse.
    read_versions(center, r);
    take_meshes(cam, view_range, until);
    hand_over(cam, view_range, until);
}

void world_view::take_meshes(const camera& cam, int view_range, std::chrono::steady_clock::time_point until) {
    worker_->take_finished(arrived_);
    std::size_t done = 0;
    for (; done < arrived_.size(); ++done) {
        // At least one result is handled however late it is, so a spent budget slows the uploads
        // but cannot stop them.
        if (done > 0 && std::chrono::steady_clock::now() > until) break;
        mesh_worker::result& r = arrived_[done];
        // This comes before the distance test: a result that is thrown away must also leave
        // in_flight_, or hand_over would pass over its block from then on.
        in_flight_.erase(r.block);
        spare_inputs_.push_back(std::move(r.input));
        // The eye may have gone on meanwhile.
        if (block_distance(r.block, cam.eye) > view_range + keep_beyond_view) continue;
        gpu_mesh& m = meshes_[r.block];
        upload(m, r.opaque, r.transparent, r.layout);
        // Changed since the copy, it is handed over again; till then it shows as it was.
        m.versions = r.versions;
    }
    // Results that the budget did not reach stay at the front for the next update.
    arrived_.erase(arrived_.begin(), arrived_.begin() + std::ptrdiff_t(done));
}

void world_view::hand_over(const camera& cam, int view_range, std::chrono::steady_clock::time_point until) {
    const node_pos cube_center{versions_side_ / 2, versions_side_ / 2, versions_side_ / 2};
    for (const auto& [d2, block] : wanted_) {
        // The list is nearest first, so what is cut off here by the cap or the deadline is the
        // farther part, and it gets its turn in a later frame.
        if (in_flight_.size() >= most_in_flight || std::chrono::steady_clock::now() > until) break;
        // With r = 2 the centre is at 3, so a block two to the left of it comes to 1 and its
        // neighbours to 0 to 2, still inside the cube.
        const node_pos at = block - wanted_center_ + cube_center;
        if (versions_[(std::size_t(at.z) * versions_side_ + std::size_t(at.y)) * versions_side_ + std::size_t(at.x)] ==
            0)
            continue;  // not loaded
        if (block_distance(block, cam.eye) > view_range) continue;
        // A block that changes while it is out waits for its result; the versions then differ and
        // it goes out again.
        if (in_flight_.contains(block)) continue;
        const std::uint64_t v = neighbourhood_version(at);
        // Blocks without faces have an entry too, with the versions they were meshed at, so air is
        // not sent out again each frame.
        auto it = meshes_.find(block);
        if (it != meshes_.end() && it->second.versions == v) continue;
        std::unique_ptr<mesh_input> in;
        if (spare_inputs_.empty()) {
            in = std::make_unique<mesh_input>();
        } else {
            in = std::move(spare_inputs_.back());
            spare_inputs_.pop_back();
        }
        fill_input(block, *in);
        in_flight_[block] = v;
        worker_->submit({.block = block, .versions = v, .input = std::move(in)});
    }
}

// A mirror image reverses the winding of triangles, which is why draw sets front_face_on_screen.
glm::mat4 game_axes_to_gl() { return glm::scale(glm::mat4(1), glm::vec3(-1, 1, 1)); }

glm::vec3 camera::direction() const {
    // A unit vector. Yaw and pitch of 0 give (0, 0, 1), a quarter turn of yaw gives (-1, 0, 0),
    // and positive pitch looks down.
    return {float(-std::sin(yaw) * std::cos(pitch)), float(-std::sin(pitch)), float(std::cos(yaw) * std::cos(pitch))};
}

glm::mat4 camera::view_projection(glm::vec3 origin, float near_plane, float far_plane) const {
    const glm::vec3 at = glm::vec3(float(eye.x), float(eye.y), float(eye.z)) - origin;
    // The flip is applied last and negates clip-space x, which mirrors the picture about its
    // middle. lookAt needs a direction that is not parallel to the up axis, so pitch must stay
    // short of a quarter turn either way.
    return game_axes_to_gl() * glm::perspective(float(fov_y), float(aspect), near_plane, far_plane) *
           glm::lookAt(at, at + direction(), glm::vec3(0, 1, 0));
}

void world_view::draw(const camera& cam, const sky_look& sky, int view_range, double time_s,
                      const std::function<void()>& under_see_through) {
    if (!program_.ok()) return;
    glm::vec3 eye(float(cam.eye.x), float(cam.eye.y), float(cam.eye.z));
    // A block whose nearest point is just in range reaches at most 27.8 nodes farther, so the far
    // plane clears it: at a range of 100 it lies at 182.
    glm::mat4 vp = cam.view_projection(glm::vec3(0), 0.05f, float(view_range) * 1.5f + 32.0f);
    const frustum view_frustum(vp);
    // The places are looked up once, at the first draw, and kept for this program.
    if (!uniforms_.found) {
        uniforms_ = {.view_proj = program_.uniform("u_view_proj"),
                     .eye = program_.uniform("u_eye"),
                     .daylight = program_.uniform("u_daylight"),
                     .sun_curve = program_.uniform("u_sun_curve"),
                     .lamp_curve = program_.uniform("u_lamp_curve"),
                     .lamp_tint = program_.uniform("u_lamp_tint"),
                     .fog_color = program_.uniform("u_fog_color"),
                     .fog_end = program_.uniform("u_fog_end"),
                     .time = program_.uniform("u_time"),
                     .tiles = program_.uniform("u_tiles"),
                     .alpha_pass = program_.uniform("u_alpha_pass"),
                     .origin = program_.uniform("u_origin"),
                     .found = true};
    }

    program_.use();
    glUniformMatrix4fv(uniforms_.view_proj, 1, GL_FALSE, glm::value_ptr(vp));
    glUniform3f(uniforms_.eye, eye.x, eye.y, eye.z);
    glUniform1f(uniforms_.daylight, sky.daylight);
    glUniform1fv(uniforms_.sun_curve, light_levels, sun_curve().data());
    glUniform1fv(uniforms_.lamp_curve, light_levels, lamp_curve().data());
    glUniform3fv(uniforms_.lamp_tint, 1, lamp_tint);
    glUniform3f(uniforms_.fog_color, sky.r, sky.g, sky.b);
    glUniform1f(uniforms_.fog_end, float(view_range));
    glUniform1f(uniforms_.time, float(time_s));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D_ARRAY, tiles_.texture());
    glUniform1i(uniforms_.tiles, 0);

    // The blocks in view, nearest first: opaque faces drawn front to back let the depth test
    // pass over what lies behind them, and see-through ones are drawn back to front.
    in_view_.clear();
    for (auto& [block, m] : meshes_) {
        if (!m.count[0] && !m.count[1]) continue;
        node_pos o = engine::block_origin(block);
        const glm::vec3 middle(float(o.x) + 7.5f, float(o.y) + 7.5f, float(o.z) + 7.5f);
        if (block_distance(block, cam.eye) > view_range || !view_frustum.sees_sphere(middle, block_radius)) continue;
        // Pointers into the map stay valid while no entry is erased; the list is built anew on
        // each draw, so none outlives an update.
        in_view_.push_back({glm::length(middle - eye), o, &m});
    }
    std::sort(in_view_.begin(), in_view_.end(), [](const auto& a, const auto& b) { return a.centre < b.centre; });

    glEnable(GL_DEPTH_TEST);
    // An overlay lies exactly on its tile's face and is drawn after it.
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(front_face_on_screen);
    stats_ = {};
    glUniform1f(uniforms_.alpha_pass, 0);
    for (const auto& b : in_view_)
        if (b.mesh->count[0]) draw_opaque(*b.mesh, b.origin, cam.eye);

    if (under_see_through) {
        under_see_through();
        // The callback may bind its own program, texture and depth state, so these are set again.
        // Uniform values belong to the program and survive.
        program_.use();
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D_ARRAY, tiles_.texture());
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
    }
    glUniform1f(uniforms_.alpha_pass, 1);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // See-through faces are still hidden by solid ones but leave no depth of their own, so one
    // does not blot out another behind it.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    // Farthest block first, as blending needs what lies behind to be there already. The order is
    // by block; within one the quads go in mesh order.
    for (auto b = in_view_.rbegin(); b != in_view_.rend(); ++b) {
        const gpu_mesh& m = *b->mesh;
        if (!m.count[1]) continue;
        glUniform3f(uniforms_.origin, float(b->origin.x) - 0.5f, float(b->origin.y) - 0.5f, float(b->origin.z) - 0.5f);
        glBindVertexArray(m.vao[1]);
        draw_quads(0, std::uint32_t(m.count[1]), false);
    }
    // Depth writes must be on again, or the next clear of the depth buffer would have no effect.
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LESS);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
}

void world_view::draw_quads(std::uint32_t first, std::uint32_t count, bool last_first) {
    // Backwards, the quads first .. first + count - 1 are those of the reversed half from
    // room - first - count on.
    const std::size_t from = last_first ? 2 * index_quads_ - first - count : first;
    glDrawElements(GL_TRIANGLES, GLsizei(count * 6), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(from * 6 * sizeof(std::uint32_t)));
    stats_.draws += 1;
    stats_.triangles += 2 * long(count);
}

void world_view::draw_opaque(const gpu_mesh& m, node_pos origin, vec3 eye) {
    glUniform3f(uniforms_.origin, float(origin.x) - 0.5f, float(origin.y) - 0.5f, float(origin.z) - 0.5f);
    glBindVertexArray(m.vao[0]);
    // The eye is given relative to the block's low corner, half a node below its origin, the same
    // zero that the mesh's vertices count from.
    visible_runs(m.layout, eye - vec3{origin.x - 0.5, origin.y - 0.5, origin.z - 0.5}, runs_);
    for (const quad_run& r : runs_) {
        // Plants, rails and boxes out of their cell show from either side.
        const bool both_sides = r.first < m.layout.group_start[1];
        if (both_sides) glDisable(GL_CULL_FACE);
        draw_quads(r.first, r.count, r.last_first);
        // Culling is switched back on at once, since the next run and the next block expect it.
        if (both_sides) glEnable(GL_CULL_FACE);
    }
}

}  // namespace wh::window
