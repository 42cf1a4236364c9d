// A block draws only the faces that can show to the eye, nearest first: faces that look away
// are passed over by whole groups, and the faces between leaves of one kind only near the eye,
// while nothing that faces the eye is lost.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "app/window/mesher.h"

namespace wh::window {
namespace {

constexpr content_id stone = 1, leaves = 2, other_leaves = 3, slab = 4, grass = 5;

look_table fixture_looks() {
    look_table t(8);
    t[stone] = {.draw = drawtype::normal, .tile = {1, 1, 1, 1, 1, 1}};
    t[leaves] = {.draw = drawtype::allfaces_optional, .tile = {2, 2, 2, 2, 2, 2}, .waving = 2};
    t[other_leaves] = {.draw = drawtype::allfaces, .tile = {3, 3, 3, 3, 3, 3}};
    t[slab] = {.draw = drawtype::nodebox,
               .tile = {4, 4, 4, 4, 4, 4},
               .shape = node_box::boxes({box6(-0.5, -0.5, -0.5, 0.5, 0, 0.5)})};
    t[grass] = {.draw = drawtype::plantlike, .tile = {5, 5, 5, 5, 5, 5}};
    return t;
}

// A crown of leaves eight across with a second kind of leaves in one corner, on a floor of
// stone, with a slab and a plant beside it.
std::unique_ptr<mesh_input> crown() {
    auto in = std::make_unique<mesh_input>();
    in->nodes.fill(node{});
    in->light.fill(0xF0);
    auto set = [&](int x, int y, int z, content_id id) {
        in->nodes[std::size_t(mesh_input::index(x, y, z))] = node{id, 0, 0};
    };
    for (int z = -1; z <= block_size; ++z)
        for (int x = -1; x <= block_size; ++x) set(x, 0, z, stone);
    for (int z = 3; z < 11; ++z)
        for (int y = 4; y < 12; ++y)
            for (int x = 3; x < 11; ++x) set(x, y, z, x > 8 && z > 8 ? other_leaves : leaves);
    set(13, 1, 2, slab);
    set(13, 1, 5, grass);
    return in;
}

struct face {
    int axis = 0;       // 0 y, 1 x, 2 z
    float plane = 0;    // its coordinate along that axis
    float normal = 0;   // +1 or -1 along it
    float centre[3]{};  // x, y, z
    bool between_leaves = false;
};

// Each quad as a face, read from its vertices; `between_leaves` from the cells on either side.
std::vector<face> faces_of(const block_mesh& mesh, const mesh_input& in) {
    std::vector<face> out;
    for (std::size_t q = 0; q + 4 <= mesh.opaque.size(); q += 4) {
        const vertex* v = &mesh.opaque[q];
        const float a[3] = {v[1].x - v[0].x, v[1].y - v[0].y, v[1].z - v[0].z};
        const float b[3] = {v[2].x - v[0].x, v[2].y - v[0].y, v[2].z - v[0].z};
        const float n[3] = {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
        face f;
        const int xyz[3] = {1, 0, 2};  // y, x, z among x, y, z
        for (int axis = 0; axis < 3; ++axis) {
            const float c = n[xyz[axis]];
            if (std::fabs(c) > 1e-4f && std::fabs(n[xyz[(axis + 1) % 3]]) < 1e-4f &&
                std::fabs(n[xyz[(axis + 2) % 3]]) < 1e-4f) {
                f.axis = axis;
                f.normal = c > 0 ? 1.0f : -1.0f;
            }
        }
        for (int i = 0; i < 3; ++i) {
            const auto at = [&](const vertex& w) { return i == 0 ? w.x : (i == 1 ? w.y : w.z); };
            f.centre[i] = (at(v[0]) + at(v[1]) + at(v[2]) + at(v[3])) / 4;
        }
        f.plane = f.centre[xyz[f.axis]];
        int behind[3], ahead[3];
        for (int i = 0; i < 3; ++i) {
            const float shift = i == xyz[f.axis] ? 0.5f * f.normal : 0.0f;
            behind[i] = int(std::floor(f.centre[i] - shift));
            ahead[i] = int(std::floor(f.centre[i] + shift));
        }
        const auto id = [&](const int* c) { return in.nodes[std::size_t(mesh_input::index(c[0], c[1], c[2]))].id; };
        f.between_leaves = id(behind) == id(ahead) && (id(behind) == leaves || id(behind) == other_leaves);
        out.push_back(f);
    }
    return out;
}

bool faces_eye(const face& f, const double eye[3]) {
    const int xyz[3] = {1, 0, 2};
    return (eye[xyz[f.axis]] - f.plane) * f.normal > 1e-6;
}

TEST(VisibleFaces, EveryFaceThatShowsIsDrawnOnceAndTheRestIsLeftOut) {
    const auto in = crown();
    block_mesh mesh;
    build_mesh(*in, fixture_looks(), mesh);
    const std::vector<face> faces = faces_of(mesh, *in);
    int between = 0;
    for (const face& f : faces) between += f.between_leaves;
    ASSERT_GT(between, 300) << "the crown has faces between its leaves";

    const double eyes[][3] = {
        {7.2, 8.4, 6.7},   // inside the crown
        {-20, 6, 7},       // beside the block, toward -x
        {30, 20, 40},      // above and beyond it
        {13.5, 1.7, 0.3},  // by the slab
        {5.5, -10, 5.5},   // under the floor
    };
    for (const auto& eye : eyes) {
        SCOPED_TRACE(std::to_string(eye[0]) + "," + std::to_string(eye[1]) + "," + std::to_string(eye[2]));
        std::vector<quad_run> runs;
        visible_runs(mesh.layout, vec3{eye[0], eye[1], eye[2]}, runs);
        std::vector<int> drawn(faces.size(), 0);
        for (const quad_run& r : runs) {
            float last_plane = 0;
            for (std::uint32_t k = 0; k < r.count; ++k) {
                const std::uint32_t q = r.last_first ? r.first + r.count - 1 - k : r.first + k;
                ASSERT_LT(q, faces.size());
                drawn[q] += 1;
                if (q < mesh.layout.group_start[1]) continue;
                // Within a direction, the faces come plane after plane, nearest the eye first
                // among those that face it: from the highest plane down for faces that look
                // along a positive direction.
                const float plane = std::floor(faces[q].plane);
                if (k > 0) {
                    EXPECT_TRUE(faces[q].normal > 0 ? plane <= last_plane : plane >= last_plane)
                        << "face " << q << " at " << faces[q].plane << " after " << last_plane;
                }
                last_plane = plane;
            }
        }
        for (std::size_t q = 0; q < faces.size(); ++q) {
            const face& f = faces[q];
            const int xyz[3] = {1, 0, 2};
            const double e = eye[xyz[f.axis]], d = std::fabs(e - f.plane);
            EXPECT_LE(drawn[q], 1) << "face " << q << " drawn twice";
            if (faces_eye(f, eye) && !(f.between_leaves && d > leaf_detail_range)) {
                EXPECT_EQ(drawn[q], 1) << "face " << q << " shows but is not drawn: axis " << f.axis << " normal "
                                       << f.normal << " plane " << f.plane << " between leaves " << f.between_leaves;
            }
            // A face whose plane lies a node or more behind the eye is not even sent.
            if (q >= mesh.layout.group_start[1] && (e - f.plane) * f.normal < -1) {
                EXPECT_EQ(drawn[q], 0) << "face " << q << " looks away";
            }
        }
    }
}

// The faces between leaves of one kind are drawn only near the eye along their axis; between
// two kinds of leaves, or between leaves and air, every face stays.
TEST(VisibleFaces, FacesBetweenLeavesOfOneKindAreDrawnOnlyNearTheEye) {
    const auto in = crown();
    block_mesh mesh;
    build_mesh(*in, fixture_looks(), mesh);
    const std::vector<face> faces = faces_of(mesh, *in);
    const double eye[3] = {3.5, 8.5, 7.5};  // inside the crown, at its -x edge
    std::vector<quad_run> runs;
    visible_runs(mesh.layout, vec3{eye[0], eye[1], eye[2]}, runs);
    std::vector<bool> drawn(faces.size(), false);
    for (const quad_run& r : runs)
        for (std::uint32_t k = 0; k < r.count; ++k) drawn[r.first + k] = true;
    int near_drawn = 0, far_left = 0;
    for (std::size_t q = 0; q < faces.size(); ++q) {
        const face& f = faces[q];
        if (!f.between_leaves || f.axis != 1 || !faces_eye(f, eye)) continue;
        const double d = std::fabs(eye[0] - f.plane);
        if (d < leaf_detail_range) near_drawn += drawn[q];
        if (d > leaf_detail_range + 1) {
            EXPECT_FALSE(drawn[q]) << "face at x " << f.plane;
            far_left += !drawn[q];
        }
    }
    EXPECT_GT(near_drawn, 0);
    EXPECT_GT(far_left, 0);
    // The crown's outer faces and those toward the other kind of leaves are drawn from anywhere
    // they show.
    for (std::size_t q = 0; q < faces.size(); ++q) {
        const face& f = faces[q];
        if (!f.between_leaves && faces_eye(f, eye)) { EXPECT_TRUE(drawn[q]) << "face " << q; }
    }
}

}  // namespace
}  // namespace wh::window
