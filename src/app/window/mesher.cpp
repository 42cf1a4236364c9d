#include "app/window/mesher.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/map/node_shape.h"
#include "platform/actions.h"

namespace wh::window {
namespace {

struct dir {
    int dx, dy, dz;
    std::uint8_t shade;
};
// +y, -y, +x, -x, +z, -z: the order of node_look::tile.
constexpr dir dirs[6] = {{0, 1, 0, 255},  {0, -1, 0, 128}, {1, 0, 0, 204},
                         {-1, 0, 0, 204}, {0, 0, 1, 170},  {0, 0, -1, 170}};

// The four corners of each face, counter-clockwise seen from outside, as offsets 0 or 1.
constexpr float corners[6][4][3] = {
    {{0, 1, 0}, {0, 1, 1}, {1, 1, 1}, {1, 1, 0}},  // +y
    {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}},  // -y
    {{1, 0, 0}, {1, 1, 0}, {1, 1, 1}, {1, 0, 1}},  // +x
    {{0, 0, 1}, {0, 1, 1}, {0, 1, 0}, {0, 0, 0}},  // -x
    {{1, 0, 1}, {1, 1, 1}, {0, 1, 1}, {0, 0, 1}},  // +z
    {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}},  // -z
};
constexpr float uvs[4][2] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};

// How a turned node wears its faces: for each face of the world, the node's own face that now
// looks that way, and for each corner of the world face the corner of that own face whose
// texture coordinates it takes, so that the image turns with the node.
struct face_turn {
    std::array<std::uint8_t, 6> from;
    std::array<std::array<std::uint8_t, 4>, 6> corner;
};

int face_of_normal(vec3 n) {
    for (int f = 0; f < 6; ++f)
        if (std::lround(n.x) == dirs[f].dx && std::lround(n.y) == dirs[f].dy && std::lround(n.z) == dirs[f].dz)
            return f;
    return 0;
}

// How a node stands: a facedir (0 to 23), a wallmounted value (0 to 5) or neither, with the
// colour bits of param2 left out. A value that no facing has stands the node as defined.
struct facing {
    enum class kind { none, facedir, wallmounted } how = kind::none;
    int value = 0;
};

facing facing_of(paramtype2 kind, std::uint8_t param2) {
    const auto facedir = [](int v) { return facing{facing::kind::facedir, v < 24 ? v : 0}; };
    const auto wall = [](int v) { return facing{facing::kind::wallmounted, v < 6 ? v : wallmounted::floor}; };
    switch (kind) {
        case paramtype2::facedir:
            return facedir(param2);
        case paramtype2::colorfacedir:
            return facedir(param2 & 31);
        case paramtype2::four_dir:
        case paramtype2::colorfour_dir:
            return facedir(param2 & 3);
        case paramtype2::wallmounted:
        case paramtype2::colorwallmounted:
            return wall(param2 & 7);
        default:
            return {};
    }
}

aabb turn_box(facing f, aabb b) {
    switch (f.how) {
        case facing::kind::facedir:
            return rotate_box_facedir(b, f.value);
        case facing::kind::wallmounted:
            return rotate_box_wallmounted(b, f.value);
        default:
            return b;
    }
}

// The tiles turn by the same rotation as the boxes, so that the two can never disagree: each
// of the node's own faces and corners (around its centre) is turned as a point.
face_turn make_turn(facing how) {
    auto turned = [how](vec3 v) { return turn_box(how, aabb{v, v}).min; };
    face_turn t{};
    for (int own = 0; own < 6; ++own) {
        const dir& d = dirs[own];
        const int world = face_of_normal(turned(vec3{double(d.dx), double(d.dy), double(d.dz)}));
        t.from[std::size_t(world)] = std::uint8_t(own);
        for (int j = 0; j < 4; ++j) {
            const float* c = corners[own][j];
            const vec3 p = turned(vec3{c[0] - 0.5, c[1] - 0.5, c[2] - 0.5});
            for (int i = 0; i < 4; ++i) {
                const float* w = corners[world][i];
                if (std::lround(2 * p.x) == std::lround(2 * w[0] - 1) &&
                    std::lround(2 * p.y) == std::lround(2 * w[1] - 1) &&
                    std::lround(2 * p.z) == std::lround(2 * w[2] - 1))
                    t.corner[std::size_t(world)][std::size_t(i)] = std::uint8_t(j);
            }
        }
    }
    return t;
}

// The turns of every facing, made once.
const face_turn& turn_of(facing f) {
    static const auto table = [] {
        struct tables {
            std::array<face_turn, 24> facedir;
            std::array<face_turn, 6> wall;
            face_turn none;
        } t{};
        for (int i = 0; i < 24; ++i) t.facedir[std::size_t(i)] = make_turn({facing::kind::facedir, i});
        for (int i = 0; i < 6; ++i) t.wall[std::size_t(i)] = make_turn({facing::kind::wallmounted, i});
        t.none = make_turn({});
        return t;
    }();
    switch (f.how) {
        case facing::kind::facedir:
            return table.facedir[std::size_t(f.value)];
        case facing::kind::wallmounted:
            return table.wall[std::size_t(f.value)];
        default:
            return table.none;
    }
}

// The shapes of a rail, in the order of its tiles.
enum class rail_kind { straight, curved, junction, crossing };

struct rail_shape {
    rail_kind kind = rail_kind::straight;
    int quarter_turns = 0;  // of its image, counter-clockwise seen from above
};

// The sides a rail joins, as bits: +z (the top of its image), +x (the image's right), -z, -x.
// A quarter turn of the image counter-clockwise brings each side to the one before it.
constexpr int turn_sides(int sides) { return ((sides >> 1) | (sides << 3)) & 15; }

// The shape and turn of a rail that joins these sides. The images as drawn: straight from top
// to bottom, curved from the bottom to the right, a junction joining left, right and bottom.
rail_shape rail_shape_of(int joined) {
    const int count = std::popcount(unsigned(joined));
    rail_shape shape;
    int drawn = 0b0101;
    if (count == 0) joined = 0b0101;
    if (count == 1) joined |= turn_sides(turn_sides(joined));  // an end runs on straight
    if (count == 2 && joined != 0b0101 && joined != 0b1010) shape.kind = rail_kind::curved, drawn = 0b0110;
    if (count == 3) shape.kind = rail_kind::junction, drawn = 0b1110;
    if (count == 4) return {rail_kind::crossing, 0};
    for (int t = 0; t < 4; ++t, drawn = turn_sides(drawn))
        if (drawn == joined) {
            shape.quarter_turns = t;
            break;
        }
    return shape;
}

}  // namespace

int palette_index(paramtype2 kind, std::uint8_t param2) {
    switch (kind) {
        case paramtype2::colorfacedir:
        case paramtype2::colordegrotate:
            return param2 >> 5;
        case paramtype2::colorfour_dir:
            return param2 >> 2;
        case paramtype2::colorwallmounted:
            return param2 >> 3;
        default:
            return param2;
    }
}

namespace {

bool see_through(drawtype d) { return d != drawtype::normal; }

class block_mesher {
public:
    block_mesher(const mesh_input& in, const look_table& looks, block_mesh& out) : in_(in), looks_(looks), out_(out) {}

    void run() {
        for (int z = 0; z < block_size; ++z)
            for (int y = 0; y < block_size; ++y)
                for (int x = 0; x < block_size; ++x) node_at(x, y, z);
    }

private:
    const node_look& look(int x, int y, int z) const {
        content_id id = in_.nodes[std::size_t(mesh_input::index(x, y, z))].id;
        static const node_look air{};
        return id < looks_.size() ? looks_[id] : air;
    }
    const node& raw(int x, int y, int z) const { return in_.nodes[std::size_t(mesh_input::index(x, y, z))]; }
    std::uint8_t light(int x, int y, int z) const { return in_.light[std::size_t(mesh_input::index(x, y, z))]; }

    // The colour of one face: its tile's own, else the node's (from its palette by param2).
    std::uint32_t face_color(const node_look& l, const node& n, int face) const {
        if (const auto& own = l.tile_color[std::size_t(face)]) return *own;
        return color_of(l, n);
    }
    std::uint32_t overlay_color(const node_look& l, const node& n, int face) const {
        if (const auto& own = l.overlay_color[std::size_t(face)]) return *own;
        return color_of(l, n);
    }

    std::uint32_t color_of(const node_look& l, const node& n) const {
        if (!l.has_palette) return l.color;
        const int index = palette_index(l.param2_kind, n.param2);
        if (index < int(l.palette.size())) return l.palette[std::size_t(index)];
        // No palette image to read: param2 spread over hue, enough to tell colours apart.
        std::uint8_t i = n.param2;
        auto channel = [i](int phase) { return std::uint32_t(128 + 127 * (((i * 7 + phase * 85) % 256) / 255.0)); };
        return 0xFF000000u | (channel(0) << 16) | (channel(1) << 8) | channel(2);
    }

    void node_at(int x, int y, int z) {
        const node_look& l = look(x, y, z);
        const node& n = raw(x, y, z);
        switch (l.draw) {
            case drawtype::airlike:
                return;
            case drawtype::normal:
            case drawtype::glasslike:
            case drawtype::glasslike_framed:
            case drawtype::glasslike_framed_optional:
            case drawtype::allfaces:
            case drawtype::allfaces_optional:
            case drawtype::liquid:
                cube(x, y, z, l, n, 1.0f);
                return;
            case drawtype::flowingliquid:
                cube(x, y, z, l, n, float((n.param2 & 7) + 1) / 8.0f);
                return;
            case drawtype::plantlike_rooted:
                cube(x, y, z, l, n, 1.0f);
                rooted_plant(x, y, z, l, n);
                return;
            case drawtype::plantlike:
            case drawtype::firelike:
                cross(x, y, z, l, n, l.draw == drawtype::firelike ? 1.0f : 0.9f);
                return;
            case drawtype::torchlike:
                cross(x, y, z, l, n, 0.6f);
                return;
            case drawtype::signlike:
                flat(x, y, z, l, n);
                return;
            case drawtype::raillike:
                rail(x, y, z, l, n);
                return;
            case drawtype::fencelike:
                fence(x, y, z, l, n);
                return;
            case drawtype::nodebox:
                boxes(x, y, z, l, n);
                return;
            case drawtype::mesh:
                // A slender model (a torch, a flower in a pot's place) reads best as a cross of its
                // tile; a bulky one as its boxes.
                if (slender(l))
                    cross(x, y, z, l, n, 0.8f, mounting_offset(l, n));
                else
                    boxes(x, y, z, l, n);
                return;
        }
    }

    // Smooth light at the corners of a face: at each, the cell in front of the face (counted
    // twice) and its two neighbours in the face's plane toward that corner, where they are
    // inside the padded block and not solid. The four neighbours are read once a face.
    std::array<std::pair<std::uint8_t, std::uint8_t>, 4> face_light(int x, int y, int z, int face) const {
        const dir& d = dirs[face];
        const int fx = x + d.dx, fy = y + d.dy, fz = z + d.dz;
        struct sample {
            int sun = 0, lamp = 0, count = 0;
        };
        auto read = [&](int sx, int sy, int sz) {
            sample s;
            if (sx < -1 || sy < -1 || sz < -1 || sx > block_size || sy > block_size || sz > block_size) return s;
            if (look(sx, sy, sz).solid()) return s;
            const std::uint8_t lv = light(sx, sy, sz);
            return sample{lv >> 4, lv & 15, 1};
        };
        const std::uint8_t lc = light(fx, fy, fz);
        const sample centre{2 * (lc >> 4), 2 * (lc & 15), 2};
        // The in-plane axes of the face and their samples below (0) and above (1) the centre.
        const int axis_a = d.dx ? 1 : 0, axis_b = d.dz ? 1 : 2;
        sample around[2][2];
        for (int side = 0; side < 2; ++side) {
            const int o = side ? 1 : -1;
            around[0][side] = read(fx + (axis_a == 0 ? o : 0), fy + (axis_a == 1 ? o : 0), fz);
            around[1][side] = read(fx, fy + (axis_b == 1 ? o : 0), fz + (axis_b == 2 ? o : 0));
        }
        std::array<std::pair<std::uint8_t, std::uint8_t>, 4> out;
        for (int i = 0; i < 4; ++i) {
            const float* c = corners[face][i];
            const sample& a = around[0][c[axis_a] > 0.5f];
            const sample& b = around[1][c[axis_b] > 0.5f];
            const int n = centre.count + a.count + b.count;
            out[std::size_t(i)] = {std::uint8_t((centre.sun + a.sun + b.sun) * 17 / n),
                                   std::uint8_t((centre.lamp + a.lamp + b.lamp) * 17 / n)};
        }
        return out;
    }

    // A node that glows shows at least the lamp light of its own cell (its glow, as the map
    // holds it) on every face, whatever lies in front: lava under the unlit air of a vent's
    // shaft, or glowstone beside a neighbour that stops light, still glows.
    std::array<std::pair<std::uint8_t, std::uint8_t>, 4> glowing(
        std::array<std::pair<std::uint8_t, std::uint8_t>, 4> li, int x, int y, int z, const node_look& l) const {
        if (l.light_source <= 0) return li;
        const auto own = std::uint8_t((light(x, y, z) & 15) * 17);
        for (auto& corner : li) corner.second = std::max(corner.second, own);
        return li;
    }

    void quad(std::vector<vertex>& into, const std::array<vec3, 4>& p, int layer, std::uint8_t shade,
              const std::array<std::pair<std::uint8_t, std::uint8_t>, 4>& li, std::uint32_t color, std::uint8_t wave,
              bool both_sides, std::array<std::uint8_t, 4> uv = {0, 1, 2, 3}) {
        auto v = [&](int i) {
            const float* t = uvs[uv[std::size_t(i)]];
            return vertex{float(p[std::size_t(i)].x),
                          float(p[std::size_t(i)].y),
                          float(p[std::size_t(i)].z),
                          std::uint8_t(t[0]),
                          std::uint8_t(t[1]),
                          std::uint16_t(layer),
                          li[std::size_t(i)].first,
                          li[std::size_t(i)].second,
                          shade,
                          wave,
                          color};
        };
        for (int i : {0, 1, 2, 3}) into.push_back(v(i));
        // A quad seen from both sides goes out once, into the group drawn from both sides.
        if (both_sides && &into != &out_.groups[any_facing_group])
            for (int i : {0, 3, 2, 1}) into.push_back(v(i));
    }

    void cube(int x, int y, int z, const node_look& l, const node& n, float height) {
        const bool liquid = l.draw == drawtype::liquid || l.draw == drawtype::flowingliquid;
        // The block a plant is rooted in is an opaque cube that stays still while its plant waves.
        const bool rooted = l.draw == drawtype::plantlike_rooted;
        const bool clear = liquid || (l.draw != drawtype::normal && l.draw != drawtype::allfaces &&
                                      l.draw != drawtype::allfaces_optional && !rooted);
        const bool leafy = l.draw == drawtype::allfaces || l.draw == drawtype::allfaces_optional;
        const face_turn& turn = turn_of(facing_of(l.param2_kind, n.param2));
        for (int f = 0; f < 6; ++f) {
            const dir& d = dirs[f];
            const node_look& other = look(x + d.dx, y + d.dy, z + d.dz);
            const node& on = raw(x + d.dx, y + d.dy, z + d.dz);
            if (on.id == content_ignore) continue;
            if (other.hides_neighbour_face(l) && !(f == 0 && height < 1.0f)) continue;
            if (on.id == n.id && see_through(l.draw) && !leafy && !(f == 0 && height < 1.0f)) continue;
            std::vector<vertex>& into =
                clear ? out_.transparent : out_.groups[std::size_t(facing_group(f, leafy && on.id == n.id))];
            std::array<vec3, 4> p;
            for (int i = 0; i < 4; ++i) {
                const float* c = corners[f][i];
                p[std::size_t(i)] = {x + c[0], y + c[1] * height, z + c[2]};
            }
            const auto li = glowing(face_light(x, y, z, f), x, y, z, l);
            const int own = turn.from[std::size_t(f)];
            const auto& uv = turn.corner[std::size_t(f)];
            const auto wave =
                std::uint8_t((rooted ? 0 : l.waving) | (l.opaque_tiles ? opaque_face : 0) | (leafy ? leafy_face : 0));
            quad(into, p, l.tile[std::size_t(own)], d.shade, li, face_color(l, n, own), wave, false, uv);
            if (l.overlay[std::size_t(own)] >= 0)
                quad(into, p, l.overlay[std::size_t(own)], d.shade, li, overlay_color(l, n, own), 0, false, uv);
        }
    }

    std::array<std::pair<std::uint8_t, std::uint8_t>, 4> own_light(int x, int y, int z) const {
        // Cells above the block's neighbours (a tall plant's) take the light of the top one.
        std::uint8_t lv = light(x, std::min(y, block_size), z);
        std::pair<std::uint8_t, std::uint8_t> v{std::uint8_t((lv >> 4) * 17), std::uint8_t((lv & 15) * 17)};
        return {v, v, v, v};
    }

    // A slender model on a wall leans against it, one on the ceiling hangs from it.
    static vec3 mounting_offset(const node_look& l, const node& n) {
        if (l.param2_kind != paramtype2::wallmounted && l.param2_kind != paramtype2::colorwallmounted) return {};
        constexpr double lean = 0.3, lift = 0.1;
        switch (n.param2 & 7) {
            case wallmounted::ceiling:
                return {0, 0.2, 0};
            case wallmounted::plus_x:
                return {lean, lift, 0};
            case wallmounted::minus_x:
                return {-lean, lift, 0};
            case wallmounted::plus_z:
                return {0, lift, lean};
            case wallmounted::minus_z:
                return {0, lift, -lean};
            default:
                return {};
        }
    }

    // Two crossed quads of one tile, from `a` to `b` across the cell and `h` high from its foot.
    void cross_quads(vec3 foot, float a, float b, float h, int layer,
                     const std::array<std::pair<std::uint8_t, std::uint8_t>, 4>& li, std::uint32_t color, int waving) {
        const double x0 = foot.x, y0 = foot.y, z0 = foot.z;
        quad(out_.groups[any_facing_group],
             {vec3{x0 + a, y0, z0 + a}, {x0 + a, y0 + h, z0 + a}, {x0 + b, y0 + h, z0 + b}, {x0 + b, y0, z0 + b}},
             layer, 230, li, color, std::uint8_t(waving), true);
        quad(out_.groups[any_facing_group],
             {vec3{x0 + a, y0, z0 + b}, {x0 + a, y0 + h, z0 + b}, {x0 + b, y0 + h, z0 + a}, {x0 + b, y0, z0 + a}},
             layer, 230, li, color, std::uint8_t(waving), true);
    }

    void cross(int x, int y, int z, const node_look& l, const node& n, float scale, vec3 shift = {}) {
        const float a = 0.5f - 0.5f * scale * 0.9f, b = 1.0f - a;
        cross_quads(vec3{x + shift.x, y + shift.y, z + shift.z}, a, b, scale, l.tile[0], own_light(x, y, z),
                    face_color(l, n, 0), l.waving);
    }

    // A plant rooted in its block rises from the block's top: one node high, or as many
    // sixteenths as a levelled param2 gives (kelp reaches up through the water), a node of its
    // tile at a time in the light of the cell it stands in.
    void rooted_plant(int x, int y, int z, const node_look& l, const node& n) {
        if (l.special < 0) return;
        constexpr double sixteenths = 16;
        const double height = l.param2_kind == paramtype2::leveled ? n.param2 / sixteenths : 1.0;
        const std::uint32_t color = l.special_color.value_or(color_of(l, n));
        const float a = 0.5f - 0.5f * 0.9f * 0.9f, b = 1.0f - a;
        for (int k = 0; k < height; ++k) {
            const float h = float(std::min(1.0, height - k));
            cross_quads(vec3{double(x), double(y + 1 + k), double(z)}, a, b, h, l.special, own_light(x, y + 1 + k, z),
                        color, l.waving);
        }
    }

    void flat(int x, int y, int z, const node_look& l, const node& n) {
        auto li = own_light(x, y, z);
        const float e = 1.0f / 32;
        int wall = l.param2_kind == paramtype2::wallmounted || l.param2_kind == paramtype2::colorwallmounted
                       ? (n.param2 & 7)
                       : wallmounted::floor;
        std::array<vec3, 4> p;
        switch (wall) {
            case wallmounted::ceiling:
                p = {vec3{double(x), y + 1 - e, double(z)},
                     {x + 1.0, y + 1 - e, double(z)},
                     {x + 1.0, y + 1 - e, z + 1.0},
                     {double(x), y + 1 - e, z + 1.0}};
                break;
            case wallmounted::plus_x:
                p = {vec3{x + 1 - e, double(y), double(z)},
                     {x + 1 - e, y + 1.0, double(z)},
                     {x + 1 - e, y + 1.0, z + 1.0},
                     {x + 1 - e, double(y), z + 1.0}};
                break;
            case wallmounted::minus_x:
                p = {vec3{x + e, double(y), z + 1.0},
                     {x + e, y + 1.0, z + 1.0},
                     {x + e, y + 1.0, double(z)},
                     {x + e, double(y), double(z)}};
                break;
            case wallmounted::plus_z:
                p = {vec3{x + 1.0, double(y), z + 1 - e},
                     {x + 1.0, y + 1.0, z + 1 - e},
                     {double(x), y + 1.0, z + 1 - e},
                     {double(x), double(y), z + 1 - e}};
                break;
            case wallmounted::minus_z:
                p = {vec3{double(x), double(y), z + e},
                     {double(x), y + 1.0, z + e},
                     {x + 1.0, y + 1.0, z + e},
                     {x + 1.0, double(y), z + e}};
                break;
            default:
                p = {vec3{double(x), y + e, double(z)},
                     {double(x), y + e, z + 1.0},
                     {x + 1.0, y + e, z + 1.0},
                     {x + 1.0, y + e, double(z)}};
                break;
        }
        quad(out_.groups[any_facing_group], p, l.tile[0], 255, li, face_color(l, n, 0), 0, true);
    }

    // Whether the rail in a cell is one that a rail of look `l` and id `id` joins.
    bool joins_rail(const node_look& l, content_id id, int x, int y, int z) const {
        const node_look& o = look(x, y, z);
        if (o.draw != drawtype::raillike) return false;
        return l.rail_group ? o.rail_group == l.rail_group : raw(x, y, z).id == id;
    }

    // A rail lies on the floor and takes its shape from the rails it joins beside it, level
    // or a node up or down: straight (also alone or at an end), curved, a junction of three
    // or a crossing of four, wearing its first to fourth tile turned to fit. A straight rail
    // that meets a rail a node up rises to it.
    void rail(int x, int y, int z, const node_look& l, const node& n) {
        const int sides[4][2] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
        int joined = 0, rising = -1;
        for (int s = 0; s < 4; ++s) {
            const int sx = x + sides[s][0], sz = z + sides[s][1];
            const bool level = joins_rail(l, n.id, sx, y, sz);
            const bool up = !level && joins_rail(l, n.id, sx, y + 1, sz);
            if (level || up || joins_rail(l, n.id, sx, y - 1, sz)) joined |= 1 << s;
            if (up && rising < 0) rising = s;
        }
        const rail_shape shape = rail_shape_of(joined);
        const bool sloped = shape.kind == rail_kind::straight && rising >= 0;
        const float e = 1.0f / 32;
        // The corners, counter-clockwise from above from the -x -z one, and how high each
        // lies: a sloped rail is a node higher along the side it rises toward.
        const int foot[4][2] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        std::array<vec3, 4> p;
        for (int i = 0; i < 4; ++i) {
            const int cx = foot[i][0], cz = foot[i][1];
            const bool raised = sloped && (sides[rising][0] ? (cx == 1) == (sides[rising][0] > 0)
                                                            : (cz == 1) == (sides[rising][1] > 0));
            p[std::size_t(i)] = {double(x + cx), y + e + (raised ? 1.0 : 0.0), double(z + cz)};
        }
        const int t = shape.quarter_turns;
        const std::array<std::uint8_t, 4> uv = {std::uint8_t(t % 4), std::uint8_t((t + 1) % 4),
                                                std::uint8_t((t + 2) % 4), std::uint8_t((t + 3) % 4)};
        quad(out_.groups[any_facing_group], p, l.tile[std::size_t(shape.kind)], 255, own_light(x, y, z),
             face_color(l, n, 0), 0, true, uv);
    }

    // One box, already turned; `turn` says which of the node's tiles each of its faces wears.
    void box(int x, int y, int z, aabb b, const node_look& l, const node& n, const face_turn& turn) {
        auto li = own_light(x, y, z);
        vec3 lo = b.min + vec3{x + 0.5, y + 0.5, z + 0.5}, hi = b.max + vec3{x + 0.5, y + 0.5, z + 0.5};
        // A box inside its own cell has its faces grouped by direction like a cube's; one that
        // reaches out of it may face the eye from anywhere.
        const bool inside = lo.x >= x && lo.y >= y && lo.z >= z && hi.x <= x + 1 && hi.y <= y + 1 && hi.z <= z + 1;
        for (int f = 0; f < 6; ++f) {
            std::array<vec3, 4> p;
            for (int i = 0; i < 4; ++i) {
                const float* c = corners[f][i];
                p[std::size_t(i)] = {c[0] ? hi.x : lo.x, c[1] ? hi.y : lo.y, c[2] ? hi.z : lo.z};
            }
            const int own = turn.from[std::size_t(f)];
            quad(out_.groups[std::size_t(inside ? facing_group(f, false) : any_facing_group)], p,
                 l.tile[std::size_t(own)], dirs[f].shade, li, face_color(l, n, own), 0, false,
                 turn.corner[std::size_t(f)]);
        }
    }

    static bool slender(const node_look& l) {
        if (l.shape.type != node_box::kind::fixed || l.shape.fixed.empty()) return false;
        for (const aabb& b : l.shape.fixed)
            if (b.max.x - b.min.x > 0.3 || b.max.z - b.min.z > 0.3) return false;
        return true;
    }

    // The engine's own boxes of the node (turned, mounted, joined or levelled by its param2 and
    // its neighbours), so that what is drawn is what collides; a model whose boxes come out
    // empty still shows as a block.
    void boxes(int x, int y, int z, const node_look& l, const node& n) {
        const face_turn& turn = turn_of(facing_of(l.param2_kind, n.param2));
        engine::connects_fn joins;
        if (l.shape.type == node_box::kind::connected)
            joins = [&](node_pos d) {
                const node m = raw(x + d.x, y + d.y, z + d.z);
                const node_look& o = look(x + d.x, y + d.y, z + d.z);
                return l.connects_to.contains(m.id) && engine::joinable_from(o.join_sides, o.param2_kind, m, d);
            };
        const std::vector<aabb> shape = engine::node_box_boxes(l.shape, l.param2_kind, n, joins);
        if (shape.empty() && l.draw == drawtype::mesh) box(x, y, z, box6(-0.5, -0.5, -0.5, 0.5, 0.5, 0.5), l, n, turn);
        for (aabb b : shape) {
            // A model whose box has no height (a rug, a pelt on the floor) is drawn a hair thick,
            // so that it lies on the floor rather than flickering in it.
            if (l.draw == drawtype::mesh && b.max.y - b.min.y < 1e-9) b.max.y = b.min.y + 1.0 / 32;
            box(x, y, z, b, l, n, turn);
        }
    }

    void fence(int x, int y, int z, const node_look& l, const node& n) {
        const face_turn& upright = turn_of({});
        box(x, y, z, box6(-1.0 / 8, -0.5, -1.0 / 8, 1.0 / 8, 0.5, 1.0 / 8), l, n, upright);
        const int side[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
        for (const auto& s : side) {
            const node_look& o = look(x + s[0], y, z + s[1]);
            if (o.draw != drawtype::fencelike && !o.solid()) continue;
            double x0 = s[0] > 0 ? 1.0 / 8 : (s[0] < 0 ? -0.5 : -1.0 / 16);
            double x1 = s[0] > 0 ? 0.5 : (s[0] < 0 ? -1.0 / 8 : 1.0 / 16);
            double z0 = s[1] > 0 ? 1.0 / 8 : (s[1] < 0 ? -0.5 : -1.0 / 16);
            double z1 = s[1] > 0 ? 0.5 : (s[1] < 0 ? -1.0 / 8 : 1.0 / 16);
            box(x, y, z, box6(x0, 0.25, z0, x1, 0.375, z1), l, n, upright);
            box(x, y, z, box6(x0, -0.125, z0, x1, 0.0, z1), l, n, upright);
        }
    }

    const mesh_input& in_;
    const look_table& looks_;
    block_mesh& out_;
};

}  // namespace

bool node_look::hides_neighbour_face(const node_look& other) const {
    if (draw == drawtype::normal || draw == drawtype::plantlike_rooted) return true;
    return false;
}

// Faces that lie side by side in one plane and look alike become one quad: fewer vertices to
// transform for the same pixels. Only whole faces of cells merge, each lit evenly at its four
// corners, untouched by turning, and alike in tile, colour, shade, light and waving; their
// tiles repeat over the merged quad just as they lay on each face. Waving bends a face by its
// height and depth alone, so waving faces merge along x only, where every point of a merged
// quad moves as the faces under it would have.
namespace {

float coord(const vertex& v, int axis) { return axis == 0 ? v.x : (axis == 1 ? v.y : v.z); }

// A face whose corners are lit unevenly merges with none.
bool evenly_lit(const vertex* v) {
    for (int i = 1; i < 4; ++i)
        if (v[i].sun != v[0].sun || v[i].lamp != v[0].lamp) return false;
    return true;
}

bool drawn_alike(const vertex& a, const vertex& b) {
    return a.layer == b.layer && a.sun == b.sun && a.lamp == b.lamp && a.shade == b.shade && a.wave == b.wave &&
           a.color == b.color;
}

bool waving(const vertex& v) { return (v.wave & ~(opaque_face | leafy_face)) != 0; }

}  // namespace

face_merger::face_merger() { grid_.fill(none); }

void face_merger::run(std::vector<vertex>& quads, int direction) {
    direction_ = direction;
    const int plane_axis = direction / 2 == 0 ? 1 : (direction / 2 == 1 ? 0 : 2);  // y, x, z
    // The in-plane axes, x first wherever the plane has it.
    axis_a_ = plane_axis == 0 ? 2 : 0;
    axis_b_ = plane_axis == 1 ? 2 : 1;
    for (int k = 0; k < 2; ++k) uv_axis_[k] = uv_axis(k);
    // The other quads come first, as they were; the whole faces follow them merged, plane after
    // plane along the direction's axis.
    out_.clear();
    faces_.clear();
    std::array<std::uint32_t, block_size + 1> plane_start{};
    for (std::size_t q = 0; q < quads.size(); q += 4) {
        const vertex* v = &quads[q];
        int cell[3];
        if (!whole_face(v, cell)) {
            out_.insert(out_.end(), v, v + 4);
            continue;
        }
        ++plane_start[std::size_t(cell[plane_axis]) + 1];
        faces_.push_back({std::uint32_t(q), std::uint8_t(cell[axis_a_]), std::uint8_t(cell[axis_b_]),
                          std::uint8_t(cell[plane_axis])});
    }
    if (faces_.empty()) return;
    for (std::size_t i = 1; i < plane_start.size(); ++i) plane_start[i] += plane_start[i - 1];
    sorted_.resize(faces_.size());
    {
        auto next = plane_start;
        for (const placed& f : faces_) sorted_[next[f.plane]++] = f;
    }
    whole_ = &quads;
    for (int p = 0; p < block_size; ++p) {
        const std::uint32_t from = plane_start[std::size_t(p)], to = plane_start[std::size_t(p) + 1];
        if (from != to) merge_plane(from, to, out_);
    }
    quads.swap(out_);
}

// Whether the quad is exactly the face of one cell in this direction, untouched by turning:
// then `cell` is that cell's lowest corner.
bool face_merger::whole_face(const vertex* v, int cell[3]) const {
    const float* c0 = corners[direction_][0];
    for (int k = 0; k < 3; ++k) {
        const float at = coord(v[0], k) - c0[k];
        if (!(at >= 0 && at < block_size) || float(int(at)) != at) return false;
        cell[k] = int(at);
    }
    for (int i = 0; i < 4; ++i) {
        const float* c = corners[direction_][i];
        for (int k = 0; k < 3; ++k)
            if (coord(v[i], k) != float(cell[k]) + c[k]) return false;
        if (v[i].u != std::uint8_t(uvs[i][0]) || v[i].v != std::uint8_t(uvs[i][1])) return false;
    }
    return true;
}

// Greedy merging over the cells of one plane. A cell may hold a tile and its overlay; those are
// merged in turn, the tiles first, so that each overlay is drawn after its tile: in the
// directions that are drawn from the last quad to the first, the overlays go first.
void face_merger::merge_plane(std::uint32_t from, std::uint32_t to, std::vector<vertex>& out) {
    const std::size_t plane_start = out.size();
    left_.assign(sorted_.begin() + from, sorted_.begin() + to);
    while (!left_.empty()) {
        round_.clear();
        later_.clear();
        for (const placed& f : left_) {
            std::uint32_t& slot = at(f.a, f.b);
            if (slot == none) {
                slot = f.quad;
                round_.push_back(f);
            } else {
                later_.push_back(f);
            }
        }
        const std::size_t round_start = out.size();
        merge_round(out);
        if (direction_ % 2 == 0 && round_start > plane_start)
            std::rotate(out.begin() + std::ptrdiff_t(plane_start), out.begin() + std::ptrdiff_t(round_start),
                        out.end());
        left_.swap(later_);
    }
}

// Each face of the round not yet taken grows along the first in-plane axis, then row by row
// along the second, over faces drawn alike; the grid is empty again afterwards.
void face_merger::merge_round(std::vector<vertex>& out) {
    for (const placed& f : round_) {
        if (at(f.a, f.b) != f.quad) continue;  // taken into a quad before it
        const vertex* v = &(*whole_)[f.quad];
        int wide = 1, high = 1;
        if (evenly_lit(v)) {
            auto joins = [&](int ja, int jb) {
                const std::uint32_t o = at(ja, jb);
                return o != none && drawn_alike((*whole_)[o], v[0]) && evenly_lit(&(*whole_)[o]);
            };
            const bool along_a = !waving(v[0]) || axis_a_ == 0;
            const bool along_b = !waving(v[0]);
            while (along_a && f.a + wide < block_size && joins(f.a + wide, f.b)) ++wide;
            while (along_b && f.b + high < block_size) {
                bool row = true;
                for (int i = 0; i < wide && row; ++i) row = joins(f.a + i, f.b + high);
                if (!row) break;
                ++high;
            }
        }
        for (int j = 0; j < high; ++j)
            for (int i = 0; i < wide; ++i) at(f.a + i, f.b + j) = none;
        emit(v, wide, high, out);
    }
}

// The face `v` grown to `wide` cells along the first in-plane axis and `high` along the second.
void face_merger::emit(const vertex* v, int wide, int high, std::vector<vertex>& out) const {
    float extent[3] = {1, 1, 1};
    extent[axis_a_] = float(wide);
    extent[axis_b_] = float(high);
    const float* c0 = corners[direction_][0];
    const float base[3] = {v[0].x - c0[0], v[0].y - c0[1], v[0].z - c0[2]};
    for (int i = 0; i < 4; ++i) {
        const float* c = corners[direction_][i];
        vertex w = v[i];
        w.x = base[0] + c[0] * extent[0];
        w.y = base[1] + c[1] * extent[1];
        w.z = base[2] + c[2] * extent[2];
        // Each texture coordinate follows one in-plane axis; scaled by the extent along it, the
        // tile repeats once a cell.
        w.u = std::uint8_t(uvs[i][0] * extent[uv_axis_[0]]);
        w.v = std::uint8_t(uvs[i][1] * extent[uv_axis_[1]]);
        out.push_back(w);
    }
}

// The in-plane axis along which texture coordinate `k` (0 u, 1 v) changes on this direction's
// faces.
int face_merger::uv_axis(int k) const {
    for (int axis : {axis_a_, axis_b_}) {
        bool with = true, against = true;
        for (int i = 0; i < 4; ++i) {
            const float c = corners[direction_][i][axis];
            with = with && uvs[i][k] == c;
            against = against && uvs[i][k] == 1 - c;
        }
        if (with || against) return axis;
    }
    return axis_a_;
}

void build_mesh(const mesh_input& in, const look_table& looks, block_mesh& out) {
    out.opaque.clear();
    out.transparent.clear();
    for (auto& g : out.groups) g.clear();
    block_mesher(in, looks, out).run();
    for (int g = 1; g < quad_group_count; ++g) out.merger.run(out.groups[std::size_t(g)], (g - 1) / 2);
    std::size_t total = 0;
    for (const auto& g : out.groups) total += g.size();
    out.opaque.resize(total);
    std::size_t at = 0;
    for (std::size_t g = 0; g < out.groups.size(); ++g) {
        out.layout.group_start[g] = std::uint32_t(at / 4);
        const std::vector<vertex>& quads = out.groups[g];
        if (g == any_facing_group) {
            std::copy(quads.begin(), quads.end(), out.opaque.begin() + std::ptrdiff_t(at));
        } else {
            // The faces of one direction, plane after plane along it (a counting sort by the
            // cell that the plane lies in), so that they can be drawn nearest plane first.
            const int axis = (int(g) - 1) / 2 / 2;  // y, x, z
            auto plane = [axis](const vertex& v) {
                const float c = axis == 0 ? v.y : (axis == 1 ? v.x : v.z);
                return std::clamp(int(std::floor(c)) + sorted_planes_below, 0, sorted_planes - 1);
            };
            std::array<std::size_t, sorted_planes + 1> start{};
            for (std::size_t q = 0; q < quads.size(); q += 4) ++start[std::size_t(plane(quads[q])) + 1];
            for (std::size_t i = 1; i < start.size(); ++i) start[i] += start[i - 1];
            for (std::size_t i = 0; i < start.size(); ++i)
                out.layout.plane_start[g - 1][i] = std::uint32_t(at / 4 + start[i]);
            for (std::size_t q = 0; q < quads.size(); q += 4) {
                const std::size_t to = at + 4 * start[std::size_t(plane(quads[q]))]++;
                std::copy_n(quads.begin() + std::ptrdiff_t(q), 4, out.opaque.begin() + std::ptrdiff_t(to));
            }
        }
        at += quads.size();
    }
    out.layout.group_start.back() = std::uint32_t(at / 4);
}

void visible_runs(const quad_layout& layout, vec3 eye, std::vector<quad_run>& out) {
    out.clear();
    const double eye_at[3] = {eye.y, eye.x, eye.z};  // axis by axis in the order of the directions
    // A face can show only from its front, which leaves may wave a little further out.
    constexpr double wave_room = 0.1;
    auto plane = [](double c) { return std::clamp(int(std::floor(c)) + sorted_planes_below, 0, sorted_planes - 1); };
    for (int g = 0; g < quad_group_count; ++g) {
        const std::uint32_t from = layout.group_start[std::size_t(g)], to = layout.group_start[std::size_t(g) + 1];
        if (from == to) continue;
        if (g == any_facing_group) {
            out.push_back({from, to - from, false});
            continue;
        }
        const int direction = (g - 1) / 2;
        const bool between_leaves = (g - 1) % 2 == 1;
        const double e = eye_at[direction / 2];
        // The planes that the eye lies in front of: below it for faces that look along a
        // positive direction, above it for the others. Between leaves, only those within reach
        // of the eye along their axis: further off the leaves in front hide them.
        const bool positive = direction % 2 == 0;
        if (positive ? e + wave_room < -sorted_planes_below : e - wave_room >= block_size + sorted_planes_below)
            continue;
        int low = 0, high = sorted_planes - 1;
        if (positive) {
            high = plane(e + wave_room);
            if (between_leaves) low = plane(e - leaf_detail_range);
        } else {
            low = plane(e - wave_room);
            if (between_leaves) high = plane(e + leaf_detail_range);
        }
        const auto& starts = layout.plane_start[std::size_t(g - 1)];
        const std::uint32_t first = starts[std::size_t(low)], last = starts[std::size_t(high) + 1];
        // Nearest first: from the highest plane down for faces that look along a positive direction.
        if (last > first) out.push_back({first, last - first, positive});
    }
}

}  // namespace wh::window
