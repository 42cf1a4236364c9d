// The objects' step: movement with collisions, the entities' own steps, and the seam through
// which objects go into stored blocks and come back.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdlib>

#include "engine/objects/box_mover.h"
#include "engine/objects/fast_floor.h"
#include "engine/objects/object_world.h"
#include "platform/clock.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace wh::engine {

namespace {

int node_floor(double v) { return round_coord_fast(v); }

// The step asks early for what it reads of the entities ahead: their slots and entities,
// whose addresses the step's order holds, and the entries of the table of slots, through which
// an entity's own step finds its object.
constexpr size_t prefetch_entry_distance = 12;
constexpr size_t prefetch_distance = 6;
// The collision cell an entity stands in, asked for once its slot has come in.
constexpr size_t prefetch_cell_distance = 3;

// Entities are sorted by collision cell again after this many steps.
constexpr int steps_between_reorders = 20;
// Neighbours in the step whose slots lie more than this many slots apart lie apart; the slots
// are laid out again once more than one neighbour in this many does.
constexpr std::size_t slots_apart = 64;
constexpr std::size_t arrange_when_apart = 4;

// However hard a package pushes it, an object moves at most this fast on each axis, so that
// one step sweeps a few dozen nodes at most, whatever the velocity or acceleration it was given.
constexpr double max_speed = 1000;                                         // nodes a second
constexpr double max_acceleration = max_speed / game_clock::step_seconds;  // nodes a second squared

[[gnu::always_inline]] inline vec3 bounded(vec3 v, double limit) {
    // Mostly within bounds already (a NaN is not, and clamps to itself).
    if (std::abs(v.x) <= limit && std::abs(v.y) <= limit && std::abs(v.z) <= limit) return v;
    return {std::clamp(v.x, -limit, limit), std::clamp(v.y, -limit, limit), std::clamp(v.z, -limit, limit)};
}

double face_yaw(vec3 v, double offset_degrees) { return std::atan2(-v.x, v.z) + radians(offset_degrees); }

// Equal as numbers: a -0 where a 0 was moves nothing differently (a zero component of a move
// is no move, whatever its sign), so a script that writes the same velocity again in another
// form keeps its body at rest.
bool same(vec3 a, vec3 b) { return a == b; }
bool same(const aabb& a, const aabb& b) { return a == b; }

// Whether pos rounds to a node of the block, told without rounding: floor(v + 0.5) lies in
// [lo, lo + 16) exactly when v + 0.5 does. False for what is not a number, and for a block far
// outside the world; the caller then rounds.
[[gnu::always_inline]] inline bool still_in_block(vec3 pos, node_pos block) {
#if defined(__SSE2__)
    const __m128d half = _mm_set1_pd(0.5), side = _mm_set1_pd(double(block_size));
    const __m128d h_xy = _mm_add_pd(_mm_loadu_pd(&pos.x), half);
    const __m128d lo_xy =
        _mm_mul_pd(_mm_cvtepi32_pd(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(&block.x))), side);
    const __m128d h_z = _mm_add_sd(_mm_load_sd(&pos.z), half);
    const __m128d lo_z = _mm_mul_sd(_mm_cvtsi32_sd(_mm_setzero_pd(), block.z), side);
    const __m128d in_xy = _mm_and_pd(_mm_cmple_pd(lo_xy, h_xy), _mm_cmplt_pd(h_xy, _mm_add_pd(lo_xy, side)));
    const __m128d in_z = _mm_and_pd(_mm_cmple_sd(lo_z, h_z), _mm_cmplt_sd(h_z, _mm_add_sd(lo_z, side)));
    return (_mm_movemask_pd(in_xy) & 3) == 3 && (_mm_movemask_pd(in_z) & 1);
#else
    auto in = [](double v, int b) {
        const double h = v + 0.5, lo = double(b) * block_size;
        return lo <= h && h < lo + block_size;
    };
    return in(pos.x, block.x) && in(pos.y, block.y) && in(pos.z, block.z);
#endif
}

bool in_block(vec3 pos, node_pos block) {
    node_pos n = round_node_fast(pos);
    auto lo = [](int b) { return b * 16; };
    return n.x >= lo(block.x) && n.x < lo(block.x) + 16 && n.y >= lo(block.y) && n.y < lo(block.y) + 16 &&
           n.z >= lo(block.z) && n.z < lo(block.z) + 16;
}

}  // namespace

move_result object_world::move_object(object_id id, double dtime) {
    move_result r;
    move_object(id, dtime, r);
    return r;
}

// A body's move writes its whole result; one that meets nothing meets nothing.
static void met_nothing(move_result& r) {
    r.collides = r.touching_ground = r.standing_on_object = false;
    r.collisions.clear();
}

void object_world::move_object(object_id id, double dtime, move_result& r) {
    slot* s = live_slot(id);
    if (!s) {
        met_nothing(r);
        return;
    }
    move_slot(s, id.index, dtime, r);
}

// The move of the live object in slot `index`, which is `*s`.
void object_world::move_slot(slot* s, std::uint32_t index, double dtime, move_result& r) {
    if (s->attached) {
        met_nothing(r);
        return;
    }
    const vec3 acceleration = bounded(s->acceleration, max_acceleration);
    s->velocity = bounded(s->velocity, max_speed);
    if (!s->body.physical) {
        met_nothing(r);
        vec3 to = s->pos + s->velocity * dtime + acceleration * (0.5 * dtime * dtime);
        s->velocity = bounded(s->velocity + acceleration * dtime, max_speed);
        stay_in_world(*s, to);
        moved(*s, index);
        return;
    }

    box_mover m{s->body.box, s->pos, s->velocity, s->body.stepheight};
    const vec3 guess = s->velocity * dtime + acceleration * (0.5 * dtime * dtime);
    aabb reach = swept_bounds(m.box, m.pos, guess, 0.01);
    reach.max.y += m.stepheight;
    obstacle_list& obstacles = scratch_obstacles_;
    if (const node_obstacles nodes = gather_obstacles(index, s->cubes, reach, s->body.collide_with_objects);
        nodes != node_obstacles::listed) {
        // The nodes are the kept cubes alone. Mostly no object is near, and the box lands on
        // them and goes on: that is told from the cubes themselves, without a list.
        const cube_cache& cubes = s->cubes;
        const bool all = (nodes == node_obstacles::kept) & touches_all_kept(reach, cubes);
        const packed_cubes kept{cubes.low(), cubes.cubes.data(), cubes.count};
        if (obstacles.empty() && move_box_over_cubes(m, acceleration, dtime, kept, all ? nullptr : &reach, r)) {
            s->velocity = bounded(m.velocity, max_speed);
            stay_in_world(*s, m.pos);
            moved(*s, index);
            return;
        }
        // Else the list after all, the nodes before the objects found.
        add_kept_cubes_in_front(reach, obstacles, cubes, all);
    }
    move_box(m, acceleration, dtime, obstacles, scratch_move_, r);
    // Gathering and moving call nothing outside the physics, so the slot is as it was.
    s->velocity = bounded(m.velocity, max_speed);
    stay_in_world(*s, m.pos);
    moved(*s, index);
}

inline void object_world::keep_near_blocks() const {
    if (near_blocks_set_ != map_.block_set_version()) [[unlikely]] {
        near_blocks_.tags.fill(near_blocks::none);
        nearby_ = {};
        near_blocks_set_ = map_.block_set_version();
    }
}

inline map_block* object_world::near_block(node_pos block) const {
    const std::size_t slot = near_blocks::slot_of(block);
    const std::uint32_t tag = near_blocks::tag_of(block);
    if (near_blocks_.tags[slot] != tag) {
        near_blocks_.tags[slot] = tag;
        near_blocks_.blocks[slot] = map_.loaded_block(block);
    }
    return near_blocks_.blocks[slot];
}

// The blocks whose nodes a move within `reach` reads, a node beyond for connected boxes.
// `keep`, when given, keeps the loaded ones among them, if they are few.
std::uint64_t object_world::blocks_around(const aabb& reach, rest_key* keep) const {
    const int widen = boxes_.reach() + 1;
    const node_pos lo = engine::block_of(
        node_pos{node_floor(reach.min.x) - widen, node_floor(reach.min.y) - widen, node_floor(reach.min.z) - widen});
    const node_pos hi = engine::block_of(
        node_pos{node_floor(reach.max.x) + widen, node_floor(reach.max.y) + widen, node_floor(reach.max.z) + widen});
    if (keep) {
        keep->around_count = 0;
        keep->around_held =
            std::int64_t(hi.x - lo.x + 1) * (hi.y - lo.y + 1) * (hi.z - lo.z + 1) <= rest_key::most_around;
    }
    // The blocks kept at hand tell blocks apart within the world and a little beyond.
    const bool at_hand = std::max({std::abs(lo.x), std::abs(lo.y), std::abs(lo.z), std::abs(hi.x), std::abs(hi.y),
                                   std::abs(hi.z)}) < near_blocks::reach;
    if (at_hand) keep_near_blocks();
    std::uint64_t sum = 0;
    for (int z = lo.z; z <= hi.z; ++z)
        for (int y = lo.y; y <= hi.y; ++y)
            for (int x = lo.x; x <= hi.x; ++x) {
                const map_block* b = at_hand ? near_block({x, y, z}) : map_.loaded_block({x, y, z});
                if (!b) continue;
                sum += b->version;
                if (keep && keep->around_held) keep->around[keep->around_count++] = b;
            }
    return sum;
}

bool object_world::same_blocks_around(rest_key& k) const {
    // No node changed anywhere since they were last found the same.
    if (k.nodes == map_.nodes_version()) return true;
    std::uint64_t sum = 0;
    if (k.around_held)
        for (int n = 0; n < k.around_count; ++n) sum += k.around[size_t(n)]->version;
    else
        sum = blocks_around(k.reach);
    if (sum != k.blocks) return false;
    k.nodes = map_.nodes_version();
    return true;
}

// Whether an object that the mover would collide with lies within `reach`.
bool object_world::objects_within(std::uint32_t mover, const aabb& reach) const {
    bool found = false;
    near_.for_each_in_box(reach.min - object_extent_.max, reach.max - object_extent_.min,
                          [&](const collision_grid::member& o, bool there) {
                              found |= there & (o.slot != mover) & o.blocks & o.box.intersects(reach);
                          });
    return found;
}

// Slots never move: s stays where it is while the move adds objects.
const move_result& object_world::step_move(slot& s, std::uint32_t i, double dtime) {
    if (s.at_rest) {
        rest_key& k = s.tail->rest;
        if (s.body.physical && same(s.pos, k.pos) && same(s.velocity, k.velocity) &&
            same(s.acceleration, k.acceleration) && same(s.body.box, k.box) && s.body.stepheight == k.stepheight &&
            dtime == k.dtime && content_version_ == k.content && map_.block_set_version() == k.block_set &&
            same_blocks_around(k) && !(s.body.collide_with_objects && objects_within(i, k.reach)))
            return s.tail->rest_result;  // it stays where it is, and its last result holds
        s.at_rest = false;
    }
    const vec3 pos = s.pos, velocity = s.velocity, acceleration = s.acceleration;
    move_result& r = step_result_;
    move_slot(&s, i, dtime, r);
    if (!s.live || s.removed || !s.body.physical || !same(s.pos, pos) || !same(s.velocity, velocity)) return r;
    // At rest: remember the start, unless other objects are near enough to move into it.
    const double stepheight = s.body.stepheight;
    const vec3 v = bounded(velocity, max_speed), a = bounded(acceleration, max_acceleration);
    aabb reach = swept_bounds(s.body.box, pos, v * dtime + a * (0.5 * dtime * dtime), 0.01);
    reach.max.y += stepheight;
    if (s.body.collide_with_objects && objects_within(i, reach)) return r;
    s.at_rest = true;
    s.tail->rest_result = r;
    rest_key& k = s.tail->rest;
    k.pos = pos;
    k.velocity = velocity;
    k.acceleration = acceleration;
    k.box = s.body.box;
    k.stepheight = stepheight;
    k.dtime = dtime;
    k.reach = reach;
    k.blocks = blocks_around(reach, &k);
    k.block_set = map_.block_set_version();
    k.content = content_version_;
    k.nodes = map_.nodes_version();
    return r;
}

// The nodes and, for a mover that collides with them, the other objects whose boxes touch
// `reach`: nodes first in the order z, y, x, then objects in the collision index's order.
// Where the nodes are the mover's kept cubes alone, they are left out for the caller: the list
// then holds the objects alone.
object_world::node_obstacles object_world::gather_obstacles(std::uint32_t mover, cube_cache& cubes, const aabb& reach,
                                                            bool with_objects) {
    obstacle_list& obstacles = scratch_obstacles_;
    obstacles.clear();
    const node_obstacles kept = gather_node_obstacles(mover, reach, obstacles, cubes);
    if (kept != node_obstacles::listed) obstacles.clear_with_front(cube_cache::capacity);
    if (!with_objects) return kept;
    // Only objects whose origin lies where their box could reach into the swept box.
    // Each member tested inline: most searches find nobody to add.
    auto add_blocking = [&](const collision_grid::member& o, bool there) __attribute__((always_inline)) {
        // Riders block nothing, so what rides on the mover is no obstacle to it.
        if (!(there & (o.slot != mover) & o.blocks & o.box.intersects(reach))) return;
        obstacles.add_object(o.box, ref({o.slot, slots_[o.slot].generation}));
    };
    near_.for_each_in_box(reach.min - object_extent_.max, reach.max - object_extent_.min, add_blocking);
    return kept;
}

// Whether a block holds a node whose collision boxes reach out of its cell, brought up to
// date when the block or the table of node boxes changed since it was last looked at.
bool object_world::boxes_reach_out(map_block& b) const {
    if (b.collision_reach_version != b.version || b.collision_reach_content != content_version_) {
        b.collision_reach_version = b.version;
        b.collision_reach_content = content_version_;
        b.collision_boxes_reach_out =
            std::any_of(b.nodes.begin(), b.nodes.end(), [&](const node& n) { return boxes_.reach_of(n.id) > 0; });
    }
    return b.collision_boxes_reach_out;
}

// The collision shapes of a block's nodes in the layers (bits by y) `wanted`, looked at again
// in those whose nodes changed since, or in all of them once the block changed otherwise or the
// table of node boxes is new.
inline void object_world::bring_shapes_up_to_date(map_block& b, unsigned wanted) const {
    if (b.shapes_version != b.version || b.shapes_content != content_version_) [[unlikely]] {
        b.shapes_version = b.version;
        b.shapes_content = content_version_;
        b.changed_layers = 0xFFFF;
    }
    if (b.changed_layers & wanted) [[unlikely]]
        refresh_shapes(b, b.changed_layers & wanted);
}

void object_world::refresh_shapes(map_block& b, unsigned layers) const {
    for (int y = 0; y < block_size; ++y) {
        if (!(layers >> y & 1)) continue;
        collision_layer& layer = b.shapes[size_t(y)];
        for (int z = 0; z < block_size; ++z) {
            const node* row = &b.nodes[size_t(cell_index({0, y, z}))];
            unsigned cube = 0, other = 0;
            for (int x = 0; x < block_size; ++x) {
                const node_boxes::shape k = boxes_.shape_of(row[x].id);
                cube |= unsigned(k == node_boxes::shape::cube) << x;
                other |= unsigned(k == node_boxes::shape::boxes) << x;
            }
            layer.cube[size_t(z)] = std::uint16_t(cube);
            layer.other[size_t(z)] = std::uint16_t(other);
        }
    }
    b.changed_layers = std::uint16_t(b.changed_layers & ~layers);
}

// The nodes around a move that span at most two blocks along each axis, from `nearby_`'s
// blocks: their collision shapes tell the cubes and the empty cells, and only a node of
// another shape is read itself. As below, the ring of `widen` around the swept cells counts
// only for nodes whose boxes reach out as far, and it is left out where no block around holds
// such a node: it would add nothing there. The cubes found are kept in `cubes`.
bool object_world::read_nearby_node_obstacles(const aabb& reach, node_pos lo, node_pos hi, int widen,
                                              std::uint64_t versions, obstacle_list& obstacles, cube_cache& cubes) {
    // Field by field: the cubes past `count` are never read, so they need no clearing.
    cubes.held = true;
    cubes.ground = false;
    cubes.count = 0;
    cubes.cells = {lo.x + widen, lo.y + widen, lo.z + widen, hi.x - widen, hi.y - widen, hi.z - widen};
    cubes.blocks = versions;
    cubes.nodes = map_.nodes_version();
    cubes.block_set = near_blocks_set_;
    cubes.content = content_version_;
    // Only cubes within the ring are kept.
    const node_pos from = cubes.low(), b0 = nearby_.b0;
    bool reaching = false;
    // The blocks' shapes in the layers looked at, unless they were found up to date for these
    // layers while the blocks held what they hold now.
    if (nearby_.shapes_versions != versions || nearby_.shapes_content != content_version_ ||
        nearby_.shapes_lo_y != lo.y || nearby_.shapes_hi_y != hi.y) {
        for (int i = 0; i < nearby_.count; ++i) {
            map_block& b = *nearby_.loaded[i];
            const int y0 = b.pos.y * block_size, y1 = std::max(lo.y, y0) - y0, y2 = std::min(hi.y, y0 + 15) - y0;
            bring_shapes_up_to_date(b, ((2u << (y2 - y1)) - 1) << y1);
        }
        nearby_.shapes_versions = versions;
        nearby_.shapes_content = content_version_;
        nearby_.shapes_lo_y = lo.y;
        nearby_.shapes_hi_y = hi.y;
    }
    const int widen_asked = widen;
    if (widen > 0)
        for (int i = 0; i < nearby_.count; ++i) reaching = reaching || boxes_reach_out(*nearby_.loaded[i]);
    if (widen > 0 && !reaching) {
        lo = lo + node_pos{widen, widen, widen};
        hi = hi - node_pos{widen, widen, widen};
        widen = 0;
    }
    auto ring = [&](int x, int y, int z) {
        return std::max({0, lo.x + widen - x, x - (hi.x - widen), lo.y + widen - y, y - (hi.y - widen),
                         lo.z + widen - z, z - (hi.z - widen)});
    };
    // The cells along x in each of the one or two blocks they lie in, as bits of a row.
    struct column {
        int block;  // from b0
        int x;      // of the block's first cell
        unsigned span;
    };
    column columns[2];
    int column_count = 0;
    for (int bx = lo.x >> 4; bx <= hi.x >> 4; ++bx) {
        const int x0 = std::max(lo.x, bx * block_size), x1 = std::min(hi.x, bx * block_size + 15);
        columns[column_count++] = {bx - b0.x, bx * block_size, ((2u << (x1 - x0)) - 1) << (x0 & 15)};
    }
    // The cubes go to the kept ones alone while they are all there is and they fit; a node of
    // another shape, or a cube past the room, puts those kept so far into the list, and all that
    // follows goes there too.
    bool listed = false;
    // Each node listed, recorded first when the caller keeps what the read lists.
    auto list = [&](const aabb& c, node_pos p) __attribute__((always_inline)) {
        if (recording_) recording_->emplace_back(c, p);
        if (c.intersects(reach)) obstacles.add_node(c, p);
    };
    auto list_kept = [&] {
        if (listed) return;
        listed = true;
        if (!recording_) {
            add_kept_cubes(reach, obstacles, cubes, false);
            return;
        }
        for (int i = 0; i < cubes.count; ++i) {
            const int c = cubes.cubes[size_t(i)];
            const int x = from.x + (c & 31), y = from.y + ((c >> 5) & 31), z = from.z + (c >> 10);
            list({{x - 0.5, y - 0.5, z - 0.5}, {x + 0.5, y + 0.5, z + 0.5}}, {x, y, z});
        }
    };
    auto add_cube = [&](int x, int y, int z) __attribute__((always_inline)) {
        if (widen > 0 && ring(x, y, z) > 0) return;
        if (!listed) {
            if (cubes.count < cube_cache::capacity) {
                cubes.cubes[cubes.count++] = std::uint16_t((x - from.x) | (y - from.y) << 5 | (z - from.z) << 10);
                return;
            }
            cubes.held = false;
            list_kept();
        }
        list({{x - 0.5, y - 0.5, z - 0.5}, {x + 0.5, y + 0.5, z + 0.5}}, {x, y, z});
    };
    std::vector<aabb>& boxes = scratch_boxes_;
    for (int z = lo.z; z <= hi.z; ++z) {
        const int iz = (z >> 4) - b0.z, cz = z & 15;
        for (int y = lo.y; y <= hi.y; ++y) {
            map_block* const* row = nearby_.blocks[iz][(y >> 4) - b0.y];
            const int cy = y & 15;
            for (int c = 0; c < column_count; ++c) {
                const column& col = columns[c];
                const map_block* b = row[col.block];
                unsigned cube = col.span, other = 0;  // unloaded nodes are solid
                if (b) {
                    const collision_layer& layer = b->shapes[size_t(cy)];
                    cube &= layer.cube[size_t(cz)];
                    other = col.span & layer.other[size_t(cz)];
                }
                // Mostly cubes alone, each taken at once from its bit.
                if (other == 0) {
                    for (; cube != 0; cube &= cube - 1) add_cube(col.x + std::countr_zero(cube), y, z);
                    continue;
                }
                for (unsigned m = cube | other; m != 0; m &= m - 1) {
                    const int cx = std::countr_zero(m), x = col.x + cx;
                    if (cube >> cx & 1) {
                        add_cube(x, y, z);
                        continue;
                    }
                    const node_pos p{x, y, z};
                    const node n = b->nodes[size_t(cz * 256 + cy * 16 + cx)];
                    if (widen > 0 && ring(x, y, z) > boxes_.reach_of(n.id)) continue;
                    // Other boxes may turn with their neighbours, beyond these blocks: never kept.
                    cubes.held = false;
                    list_kept();
                    boxes.clear();
                    boxes_.append(map_, p, n, boxes);
                    recording_spoilt_ = recording_spoilt_ || boxes_.connected(n.id);
                    for (const aabb& c : boxes) list(c, p);
                }
            }
        }
    }
    if (!listed && widen == 0) widen_to_ground(cubes, widen_asked);
    return !listed;
}

// How far across a stretch of ground reaches past the cells a read was for, on each side.
constexpr int ground_margin = 2;

void object_world::widen_to_ground(cube_cache& cubes, int widen) {
    const node_pos b0 = nearby_.b0, b1 = nearby_.b1;
    const std::array<std::int32_t, 6> read = cubes.cells;
    // Within the blocks read, and so far inside them that the nodes whose boxes reach out
    // around the stretch lie in them too.
    const int x0 = std::max(read[0] - ground_margin, b0.x * block_size + widen);
    const int x1 = std::min(read[3] + ground_margin, b1.x * block_size + block_size - 1 - widen);
    const int z0 = std::max(read[2] - ground_margin, b0.z * block_size + widen);
    const int z1 = std::min(read[5] + ground_margin, b1.z * block_size + block_size - 1 - widen);
    const int y0 = read[1], y1 = read[4];
    if ((x0 == read[0] && x1 == read[3] && z0 == read[2] && z1 == read[5]) || y1 - y0 >= 8) return;
    // Each layer all full cubes or all empty, as unloaded nodes count as cubes.
    std::uint8_t layers = 0;
    for (int y = y0; y <= y1; ++y) {
        const int iy = (y >> 4) - b0.y, cy = y & 15;
        int full = -1;
        for (int z = z0; z <= z1; ++z) {
            const int iz = (z >> 4) - b0.z, cz = z & 15;
            for (int bx = x0 >> 4; bx <= x1 >> 4; ++bx) {
                const int xa = std::max(x0, bx * block_size), xb = std::min(x1, bx * block_size + block_size - 1);
                const unsigned span = ((2u << (xb - xa)) - 1) << (xa & 15);
                unsigned cube = span, other = 0;
                if (const map_block* b = nearby_.blocks[iz][iy][bx - b0.x]) {
                    const collision_layer& layer = b->shapes[size_t(cy)];
                    cube &= layer.cube[size_t(cz)];
                    other = span & layer.other[size_t(cz)];
                }
                const int row = other != 0 ? -1 : cube == span ? 1 : cube == 0 ? 0 : -1;
                if (row < 0 || (full >= 0 && row != full)) return;
                full = row;
            }
        }
        if (full == 1) layers = std::uint8_t(layers | 1u << (y - y0));
    }
    // The change counts of the blocks around the stretch, as a later look at them adds them up.
    std::uint64_t versions = 0;
    for (int bz = (z0 - widen) >> 4; bz <= (z1 + widen) >> 4; ++bz)
        for (int by = (y0 - widen) >> 4; by <= (y1 + widen) >> 4; ++by)
            for (int bx = (x0 - widen) >> 4; bx <= (x1 + widen) >> 4; ++bx)
                if (const map_block* b = nearby_.blocks[bz - b0.z][by - b0.y][bx - b0.x]) versions += b->version;
    // The cubes read are those of the cells the reach rounds to, in the same order.
    cubes.around = {std::uint8_t(read[0] - x0), std::uint8_t(read[2] - z0), std::uint8_t(x1 - read[3]),
                    std::uint8_t(z1 - read[5])};
    cubes.ground = true;
    cubes.layers = layers;
    cubes.blocks = versions;
}

bool object_world::cubes_of_ground(const aabb& reach, cube_cache& cubes) {
    // Whether the faces of the reach round within the stretch across, and to its layers' ends
    // along y, told as round_coord_fast rounds (false for what is not a number).
    const node_pos lo = cubes.ground_low(), hi = cubes.ground_high();
    const double lx = reach.min.x + 0.5, hx = reach.max.x + 0.5, lz = reach.min.z + 0.5, hz = reach.max.z + 0.5;
    const double ly = reach.min.y + 0.5, hy = reach.max.y + 0.5;
    if (!((lx >= lo.x) & (hx < hi.x + 1.0) & (lz >= lo.z) & (hz < hi.z + 1.0) & (ly >= lo.y) & (ly < lo.y + 1.0) &
          (hy >= hi.y) & (hy < hi.y + 1.0)))
        return false;
    const int x0 = node_floor(reach.min.x), x1 = node_floor(reach.max.x);
    const int z0 = node_floor(reach.min.z), z1 = node_floor(reach.max.z);
    const int y_count = hi.y - lo.y + 1;
    if ((x1 - x0 + 1) * (z1 - z0 + 1) * std::popcount(unsigned(cubes.layers)) > cube_cache::capacity) return false;
    int n = 0;
    for (int z = 0; z <= z1 - z0; ++z)
        for (int y = 0; y < y_count; ++y) {
            if (!(cubes.layers >> y & 1)) continue;
            for (int x = 0; x <= x1 - x0; ++x) cubes.cubes[size_t(n++)] = std::uint16_t(x | y << 5 | z << 10);
        }
    cubes.count = std::uint8_t(n);
    cubes.cells = {x0, lo.y, z0, x1, hi.y, z1};
    cubes.around = {std::uint8_t(x0 - lo.x), std::uint8_t(z0 - lo.z), std::uint8_t(hi.x - x1), std::uint8_t(hi.z - z1)};
    return true;
}

namespace {

// Whether the faces of `reach` round to `cells` (low x, y, z, high x, y, z), as round_coord_fast
// rounds them, for cells inside the world.
[[gnu::always_inline]] inline bool covers_cells(const aabb& reach, const std::array<std::int32_t, 6>& cells) {
#if defined(__SSE2__)
    // The six tests two at a time, the coordinates paired as they lie: min x with min y, min z
    // with max x, max y with max z.
    const __m128d half = _mm_set1_pd(0.5), one = _mm_set1_pd(1.0);
    const __m128d h0 = _mm_add_pd(_mm_loadu_pd(&reach.min.x), half);
    const __m128d h1 = _mm_add_pd(_mm_loadu_pd(&reach.min.z), half);
    const __m128d h2 = _mm_add_pd(_mm_loadu_pd(&reach.max.y), half);
    auto pair = [&](int i) {
        return _mm_cvtepi32_pd(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(&cells[size_t(i)])));
    };
    const __m128d c0 = pair(0), c1 = pair(2), c2 = pair(4);
    auto rounds_to = [&](__m128d h, __m128d c) {
        return _mm_and_pd(_mm_cmple_pd(c, h), _mm_cmplt_pd(h, _mm_add_pd(c, one)));
    };
    return _mm_movemask_pd(_mm_and_pd(_mm_and_pd(rounds_to(h0, c0), rounds_to(h1, c1)), rounds_to(h2, c2))) == 3;
#else
    auto rounds_to = [](double v, int c) {
        const double h = v + 0.5, cell = c;
        return (cell <= h) & (h < cell + 1);
    };
    return rounds_to(reach.min.x, cells[0]) & rounds_to(reach.min.y, cells[1]) & rounds_to(reach.min.z, cells[2]) &
           rounds_to(reach.max.x, cells[3]) & rounds_to(reach.max.y, cells[4]) & rounds_to(reach.max.z, cells[5]);
#endif
}

}  // namespace

// Whether `reach`, which rounds to the kept cells, touches every kept cube: it reaches past
// the low faces of all of them, and when it reaches past the low faces of the last ones too, it
// touches every one.
inline bool object_world::touches_all_kept(const aabb& reach, const cube_cache& cubes) {
    return (reach.max.x > cubes.cells[3] - 0.5) & (reach.max.y > cubes.cells[4] - 0.5) &
           (reach.max.z > cubes.cells[5] - 0.5);
}

// The kept cubes that touch `reach`, or all of them when `all` says they do, before the
// entries of a list cleared with room for them in front.
void object_world::add_kept_cubes_in_front(const aabb& reach, obstacle_list& obstacles, const cube_cache& cubes,
                                           bool all) {
    const node_pos from = cubes.low();
    for (int i = cubes.count - 1; i >= 0; --i) {
        const int c = cubes.cubes[size_t(i)];
        const int x = from.x + (c & 31), y = from.y + ((c >> 5) & 31), z = from.z + (c >> 10);
        const aabb box{{x - 0.5, y - 0.5, z - 0.5}, {x + 0.5, y + 0.5, z + 0.5}};
        if (all || box.intersects(reach)) obstacles.add_node_in_front(box, {x, y, z});
    }
}

// The same, after the entries of the list.
void object_world::add_kept_cubes(const aabb& reach, obstacle_list& obstacles, const cube_cache& cubes, bool all) {
    const node_pos from = cubes.low();
    for (int i = 0; i < cubes.count; ++i) {
        const int c = cubes.cubes[size_t(i)];
        const int x = from.x + (c & 31), y = from.y + ((c >> 5) & 31), z = from.z + (c >> 10);
        const aabb box{{x - 0.5, y - 0.5, z - 0.5}, {x + 0.5, y + 0.5, z + 0.5}};
        if (all || box.intersects(reach)) obstacles.add_node(box, {x, y, z});
    }
}

// The node boxes that touch `reach`, in the order z, y, x of their nodes; or none, when they
// are the kept cubes that touch it.
inline object_world::node_obstacles object_world::gather_node_obstacles(std::uint32_t mover, const aabb& reach,
                                                                        obstacle_list& obstacles, cube_cache& cubes) {
    // Mostly the same cells as last time, all of them cubes, and no node changed anywhere since
    // they were last found unchanged: they hold.
    const bool unchanged = cubes.held && cubes.nodes == map_.nodes_version() && cubes.content == content_version_ &&
                           cubes.block_set == map_.block_set_version();
    if (unchanged && covers_cells(reach, cubes.cells)) return node_obstacles::kept;
    // Else, on a stretch of ground, the cubes of the cells it rounds to there.
    if (unchanged && cubes.ground && cubes_of_ground(reach, cubes)) return node_obstacles::kept;
    return gather_node_obstacles_afresh(mover, reach, obstacles, cubes);
}

// The same, when the kept cubes may not hold.
object_world::node_obstacles object_world::gather_node_obstacles_afresh(std::uint32_t mover, const aabb& reach,
                                                                        obstacle_list& obstacles, cube_cache& cubes) {
    const int widen = boxes_.reach();
    // The common case: surroundings inside the world that span at most two blocks along each
    // axis. Moves in a row mostly look at the same blocks, found once for all of them.
    auto nearby_versions = [&](node_pos lo, node_pos hi) {
        keep_near_blocks();
        const node_pos b0{lo.x >> 4, lo.y >> 4, lo.z >> 4}, b1{hi.x >> 4, hi.y >> 4, hi.z >> 4};
        if (nearby_.b0 != b0 || nearby_.b1 != b1) {
            // Field by field, as only the blocks from b0 to b1 are read.
            nearby_.b0 = b0;
            nearby_.b1 = b1;
            nearby_.count = 0;
            nearby_.shapes_versions = nearby_.shapes_content = ~std::uint64_t(0);
            nearby_.shapes_lo_y = 0;
            nearby_.shapes_hi_y = -1;
            for (int bz = b0.z; bz <= b1.z; ++bz)
                for (int by = b0.y; by <= b1.y; ++by)
                    for (int bx = b0.x; bx <= b1.x; ++bx) {
                        map_block* b = near_block({bx, by, bz});
                        nearby_.blocks[bz - b0.z][by - b0.y][bx - b0.x] = b;
                        if (b) nearby_.loaded[nearby_.count++] = b;
                    }
        }
        std::uint64_t versions = 0;
        for (int i = 0; i < nearby_.count; ++i) versions += nearby_.loaded[i]->version;
        return versions;
    };
    // The same cells as last time, all of them cubes, in the same blocks: unless those changed,
    // only the test against the reach is new.
    // Unless only the count of node changes differs, they were not the same.
    bool same_cells = cubes.nodes != map_.nodes_version() && cubes.held && cubes.content == content_version_ &&
                      cubes.block_set == map_.block_set_version() &&
                      (covers_cells(reach, cubes.cells) || (cubes.ground && cubes_of_ground(reach, cubes)));
    node_pos lo = cubes.low() - node_pos{widen, widen, widen}, hi = cubes.high() + node_pos{widen, widen, widen};
    if (same_cells && cubes.ground) {
        // The stretch holds while the blocks around it do; else a read around the reach itself.
        if (nearby_versions(cubes.ground_low() - node_pos{widen, widen, widen},
                            cubes.ground_high() + node_pos{widen, widen, widen}) == cubes.blocks) {
            cubes.nodes = map_.nodes_version();
            return node_obstacles::kept;
        }
        same_cells = false;
    }
    if (!same_cells) {
        lo = {node_floor(reach.min.x) - widen, node_floor(reach.min.y) - widen, node_floor(reach.min.z) - widen};
        hi = {node_floor(reach.max.x) + widen, node_floor(reach.max.y) + widen, node_floor(reach.max.z) + widen};
    }
    if (same_cells || (lo.in_world() && hi.in_world() && (hi.x >> 4) - (lo.x >> 4) <= 1 &&
                       (hi.y >> 4) - (lo.y >> 4) <= 1 && (hi.z >> 4) - (lo.z >> 4) <= 1)) {
        const std::uint64_t versions = nearby_versions(lo, hi);
        if (!same_cells || versions != cubes.blocks) {
            if (listed_.size() <= mover) listed_.resize(std::size_t(mover) + 1);
            listed_nodes& l = listed_[mover];
            if (l.valid && l.lo == lo && l.hi == hi && l.blocks == versions &&
                l.block_set == map_.block_set_version() && l.content == content_version_) {
                cubes = l.cubes;
                cubes.nodes = map_.nodes_version();
                for (const auto& [box, p] : l.nodes)
                    if (box.intersects(reach)) obstacles.add_node(box, p);
                return node_obstacles::listed;
            }
            l.nodes.clear();
            recording_ = &l.nodes;
            recording_spoilt_ = false;
            const bool kept = read_nearby_node_obstacles(reach, lo, hi, widen, versions, obstacles, cubes);
            recording_ = nullptr;
            l.valid = !kept && !recording_spoilt_;
            if (l.valid) {
                l.lo = lo;
                l.hi = hi;
                l.blocks = versions;
                l.block_set = map_.block_set_version();
                l.content = content_version_;
                l.cubes = cubes;
            }
            return kept ? node_obstacles::kept_read : node_obstacles::listed;
        }
        cubes.nodes = map_.nodes_version();
        return node_obstacles::kept;
    }
    cubes.held = false;
    cubes.ground = false;
    std::vector<node>& around = scratch_nodes_;
    map_.peek_nodes(lo, hi, around);
    // The cells the box sweeps, and around them a ring that matters only for nodes whose boxes
    // reach out of their own cell as far as the box.
    const node_pos near_lo = lo + node_pos{widen, widen, widen}, near_hi = hi - node_pos{widen, widen, widen};
    auto ring_distance = [&](node_pos p) {
        return std::max(
            {0, near_lo.x - p.x, p.x - near_hi.x, near_lo.y - p.y, p.y - near_hi.y, near_lo.z - p.z, p.z - near_hi.z});
    };
    std::vector<aabb>& boxes = scratch_boxes_;
    const node* n = around.data();
    for (int z = lo.z; z <= hi.z; ++z)
        for (int y = lo.y; y <= hi.y; ++y)
            for (int x = lo.x; x <= hi.x; ++x, ++n) {
                const node_boxes::shape k = boxes_.shape_of(n->id);
                if (k == node_boxes::shape::none) continue;
                node_pos p{x, y, z};
                if (widen > 0 && ring_distance(p) > boxes_.reach_of(n->id)) continue;
                if (k == node_boxes::shape::cube) {
                    aabb b{{x - 0.5, y - 0.5, z - 0.5}, {x + 0.5, y + 0.5, z + 0.5}};
                    if (b.intersects(reach)) obstacles.add_node(b, p);
                    continue;
                }
                boxes.clear();
                boxes_.append(map_, p, *n, boxes);
                for (const aabb& b : boxes)
                    if (b.intersects(reach)) obstacles.add_node(b, p);
            }
    return node_obstacles::listed;
}

[[gnu::always_inline]] inline void object_world::moved(slot& s, std::uint32_t index) {
    // A radius cell is made of whole collision cells: what stays in its collision cell stays in
    // its radius cell too.
    if (near_.moved(s.body.box.offset(s.pos), s.pos, s.near_place)) grid_.update(index, s.type_index, s.pos, s.place);
    if (s.player) return;
    if (still_in_block(s.pos, s.block)) [[likely]]
        return;
    node_pos b = block_of(s.pos);
    if (b == s.block) return;
    left_blocks_.insert(s.block);
    s.block = b;
}

void object_world::moved(std::uint32_t index) { moved(slots_[index], index); }

// An object that would leave the world stops at its last place inside; nothing outside it
// could hold it when its block is stored.
inline void object_world::stay_in_world(slot& s, vec3 to) {
    // Whether `to` rounds to a node inside the world, as round_node rounds it (a NaN to 0), without
    // rounding: floor(v + 0.5) lies within the limits exactly when v + 0.5 does within them and 1 more.
    auto inside = [](double v) {
        const double h = v + 0.5;
        return !(h < -double(world_limit)) & !(h >= double(world_limit) + 1);
    };
    if (inside(to.x) & inside(to.y) & inside(to.z)) {
        s.pos = to;
        return;
    }
    s.velocity = {};
}

[[gnu::always_inline]] inline void object_world::prefetch(const step_entry& e) {
    const slot& s = *e.at;
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
    static_assert(offsetof(slot, place) + sizeof(slot::place) <= slot_head_lines * 64,
                  "what the step reads of a moving body lies in the head");
#pragma GCC diagnostic pop
    const char* head = reinterpret_cast<const char*>(&s);
    static_assert(slot_head_lines == 5);
    __builtin_prefetch(head, 1);
    __builtin_prefetch(head + 64, 1);
    __builtin_prefetch(head + 128, 1);
    __builtin_prefetch(head + 192, 1);
    __builtin_prefetch(head + 256, 1);
    // A body at rest compares its start with where it came to rest.
    constexpr std::size_t rest_lines = (offsetof(rest_key, around) + 63) / 64;
    if (e.resting) {
        const char* rest = reinterpret_cast<const char*>(&e.tail->rest);
#pragma GCC unroll 8
        for (std::size_t line = 0; line < rest_lines; ++line) __builtin_prefetch(rest + 64 * line);
    }
    if (e.facing) __builtin_prefetch(&s.rotation, 1);
    if (e.script) {
        const char* script = reinterpret_cast<const char*>(e.script);
#pragma GCC unroll 8
        for (int line = 0; line < e.script_lines; ++line) __builtin_prefetch(script + 64 * line);
    }
}

void object_world::rebuild_step_order() {
    // In the order that the collision cells are laid out in, so that neighbours in the step
    // look at the same and neighbouring cells, one after the other. Once the cells are laid
    // out, a member's place tells its cell's place in that order, and the entities are counted
    // out into their cells in one pass; within a cell they go in the order they were made.
    near_.sort_cells();
    const std::uint32_t cells = near_.cell_count();
    // Each live entity's cell (past the cells: not in the grid) and number, read from its slot
    // once, the slots a few entities ahead asked for first.
    std::vector<order_key>& keys = order_keys_;
    keys.clear();
    keys.reserve(step_order_.size());
    std::vector<std::uint32_t>& starts = cell_starts_;
    starts.assign(std::size_t(cells) + 2, 0);
    constexpr std::size_t ahead = 8;
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
    static_assert(offsetof(slot, near_place) / 64 == 2 && offsetof(slot, number) / 64 == 0,
                  "what the order reads of a slot lies in its first and third lines");
#pragma GCC diagnostic pop
    for (std::size_t n = 0; n < step_order_.size(); ++n) {
        if (n + ahead < step_order_.size()) {
            const char* head = reinterpret_cast<const char*>(step_order_[n + ahead].at);
            __builtin_prefetch(head);
            __builtin_prefetch(head + 128);
        }
        const step_entry& e = step_order_[n];
        if (!e.live()) continue;
        const collision_grid::place& p = e.at->near_place;
        const std::uint32_t cell = p.index == collision_grid::no_slot ? cells : p.entry;
        keys.push_back({cell, std::uint32_t(n), e.at->number});
        ++starts[std::size_t(cell) + 1];
    }
    for (std::size_t c = 1; c < starts.size(); ++c) starts[c] += starts[c - 1];
    std::vector<order_key>& by_cell = sorted_keys_;
    by_cell.resize(keys.size());
    for (const order_key& k : keys) by_cell[starts[k.cell]++] = k;
    // Each cell's few in the order they were made; `starts` now holds where each cell ends.
    auto by_number = [](const order_key& a, const order_key& b) { return a.number < b.number; };
    for (std::size_t c = 0, begin = 0; c <= cells; begin = starts[c++])
        if (starts[c] - begin > 1)
            std::sort(by_cell.begin() + std::ptrdiff_t(begin), by_cell.begin() + starts[c], by_number);
    next_order_.resize(by_cell.size());
    for (std::size_t n = 0; n < by_cell.size(); ++n) next_order_[n] = step_order_[by_cell[n].entry];
    step_order_.swap(next_order_);
    steps_since_order_ = 0;
    // The slots themselves in that order too, once many neighbours in the step lie apart in
    // memory: entities made at random places, or that wandered off, and the reads of a step
    // come from all over the slots. Laid out again, the step walks them in the order of
    // memory, and the lines of its neighbours' slots stream in. The same holds for the tails,
    // which the step reads of the bodies at rest alone: they are laid out again once those lie
    // apart, and not for the bodies that move. Two bodies at rest `gap` entries apart in the
    // step have tails that far apart when the tails are in its order.
    auto lie_apart = [](const void* a, const void* b, std::size_t size, std::size_t gap) {
        const auto x = reinterpret_cast<std::uintptr_t>(a), y = reinterpret_cast<std::uintptr_t>(b);
        return (x > y ? x - y : y - x) > (slots_apart + gap) * size;
    };
    std::size_t apart = 0, resting = 0, tails_apart = 0, last_resting = 0;
    for (std::size_t n = 0; n < step_order_.size(); ++n) {
        const step_entry& e = step_order_[n];
        if (n > 0) apart += lie_apart(step_order_[n - 1].at, e.at, sizeof(slot), 1);
        if (!e.resting) continue;
        if (resting > 0)
            tails_apart += lie_apart(step_order_[last_resting].tail, e.tail, sizeof(slot_tail), n - last_resting);
        last_resting = n;
        ++resting;
    }
    const bool arrange_slots = step_order_.size() >= 2 && apart * arrange_when_apart > step_order_.size();
    const bool arrange_tails = resting >= 2 && tails_apart * arrange_when_apart > resting;
    if (!arrange_slots && !arrange_tails) return;
    std::vector<std::uint32_t> indices;
    indices.reserve(step_order_.size());
    for (const step_entry& e : step_order_) indices.push_back(e.index);
    if (arrange_slots) {
        slots_.arrange(indices);
        for (step_entry& e : step_order_) e.at = &slots_[e.index];
    }
    if (arrange_tails) {
        tails_.arrange(indices);
        for (step_entry& e : step_order_) e.tail = e.at->tail = &tails_[e.index];
    }
}

void object_world::step(double dtime) {
    // What the entities read and write in their step keeps no block loaded.
    struct uses_uncounted {
        world_map& map;
        explicit uses_uncounted(world_map& m) : map(m) { map.count_uses(false); }
        ~uses_uncounted() { map.count_uses(true); }
        uses_uncounted(const uses_uncounted&) = delete;
        uses_uncounted& operator=(const uses_uncounted&) = delete;
    } quiet(map_);
    if (++steps_since_order_ >= steps_between_reorders || step_order_.size() > 2 * size_t(live_entities_) + 64)
        rebuild_step_order();
    size_t count = step_order_.size();
    for (size_t n = 0; n < count; ++n) {
        // The slots lie where their objects were made, not in the step's order.
        if (n + prefetch_entry_distance < count) slots_.prefetch_entry(step_order_[n + prefetch_entry_distance].index);
        if (n + prefetch_distance < count) prefetch(step_order_[n + prefetch_distance]);
        if (n + prefetch_cell_distance < count) near_.prefetch(step_order_[n + prefetch_cell_distance].at->near_place);
        const step_entry e = step_order_[n];  // a copy: the step may add entities to the order
        if (!e.live()) continue;
        const std::uint32_t i = e.index;
        slot& s = *e.at;  // slots move only between steps: s stays where it is while the step adds objects
        // A rider does not move by itself, but it still steps.
        bool moving = !s.attached && (s.body.physical || s.velocity != vec3{} || s.acceleration != vec3{});
        const move_result* result = moving ? &step_move(s, i, dtime) : nullptr;
        if (s.body.faces_movement && (s.velocity.x != 0 || s.velocity.z != 0))
            s.rotation.y = face_yaw(s.velocity, s.turn.face_offset);
        if (s.body.turns) s.rotation.y += s.turn.automatic_rotate * dtime;
        step_order_[n].resting = s.at_rest;
        // The entity is the one the slot was made with: the generation is the same. Once its
        // step has read or set where it faces, its steps have that asked for ahead.
        if (e.script) {
            e.script->on_step(dtime, result);
            if (!e.facing && s.faced) step_order_[n].facing = true;
        }
    }
    // Riders follow their mounts once everything has moved, parents before children.
    for (int depth = 0; depth < 4 && attachments_ > 0; ++depth)
        for (std::uint32_t i = 0; i < slots_.size(); ++i)
            if (slots_[i].live && !slots_[i].removed && slots_[i].attached) follow_parent(i);
}

std::vector<stored_object> object_world::store_block_objects(node_pos block, bool unloading) {
    // The positions that round to a node of the block, from a half node below its first node
    // to a half node past its last: the cells around them are the fewest that can hold its objects.
    const vec3 lo{block.x * 16 - 0.5, block.y * 16 - 0.5, block.z * 16 - 0.5};
    const vec3 hi{block.x * 16 + 15.5, block.y * 16 + 15.5, block.z * 16 + 15.5};
    std::vector<std::pair<std::uint64_t, object_id>> found;
    grid_.for_each_in_box(lo, hi, [&](std::uint32_t i) {
        const slot& s = slots_[i];
        if (!s.player && in_block(s.pos, block)) found.push_back({s.number, {i, s.generation}});
    });
    std::sort(found.begin(), found.end(), [](auto& a, auto& b) { return a.first < b.first; });

    std::vector<stored_object> out;
    if (auto it = dormant_.find(block); it != dormant_.end()) {
        out = it->second;
        if (unloading) dormant_.erase(it);
    }
    for (auto& [number, id] : found) {
        slot* s = live_slot(id);
        if (!s) continue;
        entity* e = s->script.get();
        std::string text;
        if (unloading) {
            if (e) {
                s->deactivated = true;
                e->on_deactivate(false);
                if (valid(id) && slots_[id.index].tail->props.static_save) text = e->get_staticdata();
            }
            // Removed in its own handlers, or not meant to be saved: it is not stored.
            bool keep = valid(id) && slots_[id.index].tail->props.static_save;
            if (keep) {
                const slot& kept = slots_[id.index];
                out.push_back(
                    {.name = kept.tail->name, .pos = kept.pos, .staticdata = std::move(text), .yaw = kept.rotation.y});
            }
            remove(id);
            continue;
        }
        if (s->tail->props.static_save) out.push_back(snapshot_of(*s));
    }
    return out;
}

// A save's copy of an entity that stays: the save worker writes the text where the entity
// can leave it to it.
stored_object object_world::snapshot_of(const slot& s) {
    const entity* e = s.script.get();
    std::shared_ptr<const saved_text_copy> copy;
    std::string text;
    if (e) copy = e->peek_staticdata_copy();
    if (e && !copy) text = e->peek_staticdata();
    return {.name = s.tail->name,
            .pos = s.pos,
            .staticdata = std::move(text),
            .text_copy = std::move(copy),
            .yaw = s.rotation.y};
}

std::vector<std::vector<stored_object>> object_world::snapshot_block_objects(const std::vector<node_pos>& blocks) {
    std::vector<std::vector<stored_object>> out(blocks.size());
    std::unordered_map<node_pos, std::uint32_t> wanted;
    wanted.reserve(blocks.size());
    for (std::uint32_t k = 0; k < blocks.size(); ++k) {
        wanted.emplace(blocks[k], k);
        if (auto it = dormant_.find(blocks[k]); it != dormant_.end()) out[k] = it->second;
    }
    // Each block's entities in the order they were made, as a radius query gives them: put
    // in their blocks by a count of each, then each block's few in order.
    struct found_object {
        std::uint32_t block;
        std::uint32_t index;
        std::uint64_t number;
    };
    std::vector<found_object> found;
    std::vector<std::uint32_t> block_start(blocks.size() + 1, 0);
    for (std::uint32_t i = 0; i < slots_.size(); ++i) {
        const slot& s = slots_[i];
        if (!s.live || s.removed || s.player || !s.tail->props.static_save) continue;
        if (auto it = wanted.find(block_of(s.pos)); it != wanted.end()) {
            found.push_back({it->second, i, s.number});
            ++block_start[it->second + 1];
        }
    }
    for (std::size_t k = 0; k < blocks.size(); ++k) block_start[k + 1] += block_start[k];
    std::vector<found_object> in_blocks(found.size());
    {
        std::vector<std::uint32_t> next(block_start.begin(), block_start.end() - 1);
        for (const found_object& f : found) in_blocks[next[f.block]++] = f;
    }
    for (std::uint32_t k = 0; k < blocks.size(); ++k) {
        const auto first = in_blocks.begin() + block_start[k], last = in_blocks.begin() + block_start[k + 1];
        if (first == last) continue;
        std::sort(first, last, [](const found_object& a, const found_object& b) { return a.number < b.number; });
        out[k].reserve(out[k].size() + std::size_t(last - first));
        for (auto f = first; f != last; ++f) out[k].push_back(snapshot_of(slots_[f->index]));
    }
    return out;
}

void object_world::activate_block_objects(node_pos block, std::vector<stored_object> objects, double dtime_s) {
    for (stored_object& o : objects) {
        if (!items_.entity(o.name)) {
            // An entity whose type is gone waits in its block, unchanged, for a package that knows it.
            dormant_[block].push_back(std::move(o));
            continue;
        }
        (void)activate(o.pos, o.name, o.staticdata, dtime_s, o.yaw);
    }
}

}  // namespace wh::engine
