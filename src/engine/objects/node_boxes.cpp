#include "engine/objects/node_boxes.h"

#include <algorithm>
#include <cmath>

#include "platform/actions.h"

namespace wh::engine {

namespace {

constexpr aabb unit_cube = box6(-0.5, -0.5, -0.5, 0.5, 0.5, 0.5);
// A leveled box is this many levels high when full.
constexpr double levels_per_node = 64.0;

enum connection : int { top = 1, bottom = 2, front = 4, left = 8, back = 16, right = 32 };
constexpr int sides = front | left | back | right;

// The side box of a wallmounted node box is drawn against -x; these facedirs turn it to the
// other walls.
int wall_side_turn(int wallmounted) {
    switch (wallmounted) {
        case wallmounted::plus_x:
            return 2;
        case wallmounted::plus_z:
            return 1;
        case wallmounted::minus_z:
            return 3;
        default:
            return 0;
    }
}

bool turns_with_facedir(paramtype2 t) { return t == paramtype2::facedir || t == paramtype2::colorfacedir; }
bool turns_with_four_dir(paramtype2 t) { return t == paramtype2::four_dir || t == paramtype2::colorfour_dir; }
bool turns_with_wall(paramtype2 t) { return t == paramtype2::wallmounted || t == paramtype2::colorwallmounted; }

const node_box* collision_shape(const item_def& def) {
    if (def.collision_box) return &*def.collision_box;
    if (def.drawtype == drawtype::nodebox) return &def.node_box;
    return nullptr;
}

void turn_all(std::vector<aabb>& boxes, const item_def& def, std::uint8_t param2, bool wall_kind) {
    if (wall_kind) return;  // wallmounted node boxes pick their boxes by param2 already
    int facedir = -1;
    if (turns_with_facedir(def.paramtype2)) facedir = param2 % 32;
    if (turns_with_four_dir(def.paramtype2)) facedir = param2 % 4;
    if (facedir > 0 && facedir < 24)
        for (aabb& b : boxes) b = rotate_box_facedir(b, facedir);
    if (turns_with_wall(def.paramtype2)) {
        int w = param2 % 8;
        if (w != wallmounted::floor)
            for (aabb& b : boxes) b = rotate_box_wallmounted(b, w);
    }
}

int reach_of(const aabb& b) {
    double out =
        std::max({-0.5 - b.min.x, -0.5 - b.min.y, -0.5 - b.min.z, b.max.x - 0.5, b.max.y - 0.5, b.max.z - 0.5, 0.0});
    return int(std::ceil(out));
}

}  // namespace

std::vector<aabb> node_boxes::boxes_of(const item_def& def, std::uint8_t param2, int connections) {
    if (!def.walkable) return {};
    const node_box* nb = collision_shape(def);
    if (!nb || nb->type == node_box::kind::regular) return {unit_cube};
    std::vector<aabb> out;
    bool wall_kind = false;
    switch (nb->type) {
        case node_box::kind::regular:
            break;
        case node_box::kind::fixed:
            out = nb->fixed;
            break;
        case node_box::kind::leveled:
            for (aabb b : nb->fixed) {
                b.max.y = b.min.y + double(param2 & 0x7F) / levels_per_node;
                out.push_back(b);
            }
            break;
        case node_box::kind::wallmounted: {
            wall_kind = true;
            int w = turns_with_wall(def.paramtype2) ? param2 % 8 : wallmounted::floor;
            if (w == wallmounted::ceiling)
                out = nb->wall_top;
            else if (w == wallmounted::floor)
                out = nb->wall_bottom;
            else
                for (const aabb& b : nb->wall_side) out.push_back(rotate_box_facedir(b, wall_side_turn(w)));
            break;
        }
        case node_box::kind::connected: {
            out = nb->fixed;
            auto add = [&](int side, const std::vector<aabb>& boxes) {
                if (connections & side) out.insert(out.end(), boxes.begin(), boxes.end());
            };
            add(top, nb->connect_top);
            add(bottom, nb->connect_bottom);
            add(front, nb->connect_front);
            add(left, nb->connect_left);
            add(back, nb->connect_back);
            add(right, nb->connect_right);
            if (connections == 0) out.insert(out.end(), nb->disconnected.begin(), nb->disconnected.end());
            if ((connections & sides) == 0)
                out.insert(out.end(), nb->disconnected_sides.begin(), nb->disconnected_sides.end());
            break;
        }
    }
    turn_all(out, def, param2, wall_kind);
    return out;
}

void node_boxes::build(const registry& items) {
    items_ = &items;
    shapes_.clear();
    connects_to_.clear();
    reach_ = 0;
    for (const item_def* def : items.all_items()) {
        if (!def->is_node()) continue;
        content_id id = items.id(def->name);
        if (id == content_unknown || id == content_ignore) continue;
        if (id >= shapes_.size()) {
            shapes_.resize(size_t(id) + 1);
            connects_to_.resize(size_t(id) + 1);
        }
        entry& e = shapes_[id];
        const node_box* nb = collision_shape(*def);
        if (!def->walkable)
            e.kind = shape::none;
        else if (!nb || nb->type == node_box::kind::regular)
            e.kind = shape::cube;
        else {
            e.kind = shape::boxes;
            e.connected = nb->type == node_box::kind::connected;
            e.turns = e.connected || nb->type == node_box::kind::leveled || nb->type == node_box::kind::wallmounted ||
                      turns_with_facedir(def->paramtype2) || turns_with_four_dir(def->paramtype2) ||
                      turns_with_wall(def->paramtype2);
            if (!e.turns) e.fixed = boxes_of(*def, 0, 0);
            if (e.connected) connects_to_[id] = items.ids(def->connects_to);
            // Every turn of every box counts toward the reach, so the search widens enough.
            for (int p2 = 0; p2 < 24; ++p2)
                for (const aabb& b : boxes_of(*def, std::uint8_t(p2), 63)) reach_ = std::max(reach_, reach_of(b));
        }
    }
    if (shapes_.size() <= content_air) shapes_.resize(size_t(content_air) + 1);
}

void node_boxes::append(const node_map& map, node_pos p, node n, std::vector<aabb>& out) const {
    shape k = shape_of(n.id);
    vec3 c = p.center();
    if (k == shape::none) return;
    if (k == shape::cube) {
        out.push_back(unit_cube.offset(c));
        return;
    }
    const entry& e = shapes_[n.id];
    if (!e.turns) {
        for (const aabb& b : e.fixed) out.push_back(b.offset(c));
        return;
    }
    int mask = 0;
    if (e.connected) {
        const content_set& to = connects_to_[n.id];
        auto at = [&](node_pos q, int bit) {
            if (to.contains(map.get_node(q).id)) mask |= bit;
        };
        at(p.above(), top);
        at(p.below(), bottom);
        at(p + node_pos{0, 0, -1}, front);
        at(p + node_pos{-1, 0, 0}, left);
        at(p + node_pos{0, 0, 1}, back);
        at(p + node_pos{1, 0, 0}, right);
    }
    for (const aabb& b : boxes_of(items_->def(n.id), n.param2, mask)) out.push_back(b.offset(c));
}

}  // namespace wh::engine
