#pragma once
// The world as the window draws it: one mesh a loaded block within the view range, rebuilt
// when the block or a neighbour changes, drawn with sun and lamp light, day and night, and fog.
// Blocks are meshed on a worker thread, nearest first; a frame only copies blocks out for it
// and uploads the meshes that came back.

#include <epoxy/gl.h>

#include <array>
#include <chrono>
#include <functional>
#include <glm/glm.hpp>
#include <map>
#include <vector>

#include "app/window/gl_program.h"
#include "app/window/mesh_worker.h"
#include "app/window/mesher.h"
#include "app/window/tile_textures.h"
#include "engine/map/world_map.h"

namespace wh::window {

struct camera {
    vec3 eye;
    double yaw = 0, pitch = 0;  // radians; yaw 0 looks along +z
    double fov_y = 1.2;
    double aspect = 16.0 / 9.0;

    // Where the camera looks, in world axes.
    glm::vec3 direction() const;
    // World to clip space for positions relative to `origin` (the eye, or the world's zero).
    // The game's axes are left-handed (looking along +z, +x is on the right), so the view
    // turns the x axis over: a triangle wound counter-clockwise in the world arrives clockwise.
    glm::mat4 view_projection(glm::vec3 origin, float near_plane, float far_plane) const;
};

// The world's faces are wound counter-clockwise seen from outside; on screen they arrive clockwise.
inline constexpr GLenum front_face_on_screen = GL_CW;

// The x axis turned over, for any projection of world-axis positions.
glm::mat4 game_axes_to_gl();

struct sky_look {
    float r = 0.55f, g = 0.73f, b = 0.98f;              // at the horizon, and the fog's tint
    float top_r = 0.55f, top_g = 0.73f, top_b = 0.98f;  // overhead
    float daylight = 1;                                 // 0 night .. 1 day
    bool sun_and_moon = true;
    double time_of_day = 0.5;  // where the sun and moon stand
};

class world_view {
public:
    world_view(engine::world_map& map, tile_textures& tiles, look_table looks);
    ~world_view();
    world_view(const world_view&) = delete;
    world_view& operator=(const world_view&) = delete;

    // Uploads the meshes that came back, for at most `budget_ms` of this frame, and hands the
    // nearest blocks that are new or changed over to be meshed.
    void update(const camera& cam, int view_range_nodes, double budget_ms);
    // Draws the solid faces, then `under_see_through` (the sky, which then only covers what
    // they left bare), then liquids and glass over both.
    void draw(const camera& cam, const sky_look& sky, int view_range_nodes, double time_s,
              const std::function<void()>& under_see_through = {});

    int meshed_blocks() const { return int(meshes_.size()); }
    // What the last frame drew of the world.
    struct draw_stats {
        int draws = 0;
        long triangles = 0;
    };
    const draw_stats& stats() const { return stats_; }
    const std::string& error() const { return program_.error(); }

private:
    struct gpu_mesh {
        GLuint vao[2] = {0, 0};
        GLuint vbo[2] = {0, 0};
        GLsizei count[2] = {0, 0};  // quads
        quad_layout layout;
        std::uint64_t versions = 0;
    };
    struct block_in_view {
        float centre;  // distance from the eye to the block's middle
        node_pos origin;
        const gpu_mesh* mesh;
    };
    struct uniform_places {
        GLint view_proj = -1, eye = -1, daylight = -1, sun_curve = -1, lamp_curve = -1, lamp_tint = -1, fog_color = -1,
              fog_end = -1, time = -1, tiles = -1, alpha_pass = -1, origin = -1;
        bool found = false;
    };
    // The versions of the blocks around the eye's, and of each block with its neighbours.
    void read_versions(node_pos center, int r);
    std::uint64_t neighbourhood_version(node_pos offset) const;
    void fill_input(node_pos block, mesh_input& in) const;
    void upload(gpu_mesh& m, const std::vector<vertex>& opaque, const std::vector<vertex>& transparent,
                const quad_layout& layout);
    void take_meshes(const camera& cam, int view_range, std::chrono::steady_clock::time_point until);
    void hand_over(const camera& cam, int view_range, std::chrono::steady_clock::time_point until);
    void release(gpu_mesh& m);
    void ensure_quad_indices(std::size_t quads);
    void draw_opaque(const gpu_mesh& m, node_pos origin, vec3 eye);
    void draw_quads(std::uint32_t first, std::uint32_t count, bool last_first);

    engine::world_map& map_;
    tile_textures& tiles_;
    look_table looks_;
    gl_program program_;
    std::map<node_pos, gpu_mesh> meshes_;
    // Blocks to mesh, nearest first, around the block of the eye as of the last frame.
    std::vector<std::pair<int, node_pos>> wanted_;
    node_pos wanted_center_{0, 0, 0};
    int wanted_range_ = -1;
    // A version of each block of the cube around the eye's block, x fastest.
    std::vector<std::uint64_t> versions_;
    node_pos versions_low_{0, 0, 0};
    int versions_side_ = 0;
    // Blocks handed over and not back, with the versions they were copied at.
    std::map<node_pos, std::uint64_t> in_flight_;
    std::vector<std::unique_ptr<mesh_input>> spare_inputs_;
    std::vector<mesh_worker::result> arrived_;  // back from the worker, not yet uploaded
    std::unique_ptr<mesh_worker> worker_;
    draw_stats stats_;
    uniform_places uniforms_;
    std::vector<block_in_view> in_view_;
    std::vector<quad_run> runs_;
    GLuint quad_indices_ = 0;  // 0 1 2 0 2 3 of every quad, forwards and backwards, shared by all meshes
    std::size_t index_quads_ = 0;
};

}  // namespace wh::window
