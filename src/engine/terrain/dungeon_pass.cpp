// Dungeons: a few rooms joined by corridors, deep in the stone of a chunk now and then,
// built of the biome's dungeon nodes. A corridor between rooms on different floors climbs
// by the biome's dungeon stair. Every room is reported to the chunk's callbacks.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <limits>

#include "engine/terrain/chunk_passes.h"
#include "engine/terrain/chunk_random.h"
#include "engine/terrain/terrain_gen.h"

namespace wh::engine {

namespace {

constexpr int one_chunk_in = 3;  // chunks that get a dungeon
constexpr int max_rooms = 4;
constexpr int inside_side_min = 4, inside_side_max = 18;  // the open inside, walls left out
constexpr int inside_height_min = 4, inside_height_max = 8;
constexpr int max_floor_change = 6;  // between one room and the next
constexpr int cover = 6;             // ground kept between a dungeon and the surface
constexpr int alt_one_in = 4;        // wall nodes of the alternative kind

// Facedir of a stair whose high back lies towards (dx, dz).
std::uint8_t stair_facing(int dx, int dz) {
    if (dz > 0) return 0;
    if (dx > 0) return 1;
    if (dz < 0) return 2;
    return 3;
}

struct room_box {
    node_pos min, max;  // walls included
    node_pos centre() const { return {(min.x + max.x) / 2, min.y + 1, (min.z + max.z) / 2}; }
    bool overlaps(const room_box& o) const {
        return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y && min.z <= o.max.z &&
               o.min.z <= max.z;
    }
    bool holds(const room_box& o) const {
        return min.x <= o.min.x && o.max.x <= max.x && min.y <= o.min.y && o.max.y <= max.y && min.z <= o.min.z &&
               o.max.z <= max.z;
    }
    room_box meet(const room_box& o) const {
        return {{std::max(min.x, o.min.x), std::max(min.y, o.min.y), std::max(min.z, o.min.z)},
                {std::min(max.x, o.max.x), std::min(max.y, o.max.y), std::min(max.z, o.max.z)}};
    }
};

// The two legs of a corridor from one centre to another, along x and then along z, with
// the nodes its floor, stairs and head room take.
std::array<room_box, 2> corridor_legs(node_pos from, node_pos to) {
    const int y0 = std::min(from.y, to.y) - 2, y1 = std::max(from.y, to.y) + 2;
    return {room_box{{std::min(from.x, to.x), y0, from.z}, {std::max(from.x, to.x), y1, from.z}},
            room_box{{to.x, y0, std::min(from.z, to.z)}, {to.x, y1, std::max(from.z, to.z)}}};
}

void build_room(const terrain_content& c, chunk_buffer& b, const biome_entry& e, const room_box& r, chunk_random& rnd) {
    voxel_area& a = b.area();
    for (int z = r.min.z; z <= r.max.z; ++z)
        for (int y = r.min.y; y <= r.max.y; ++y)
            for (int x = r.min.x; x <= r.max.x; ++x) {
                bool wall =
                    x == r.min.x || x == r.max.x || z == r.min.z || z == r.max.z || y == r.min.y || y == r.max.y;
                int i = a.index({x, y, z});
                content_id here = a.nodes[size_t(i)].id;
                if (!wall) {
                    b.put(i, node{.id = content_air});
                } else if (y == r.min.y || c.traits.is_ground(here)) {
                    // Walls stand only in ground, so a cave that crosses the room stays open.
                    b.put(i, node{.id = rnd.range(1, alt_one_in) == 1 ? e.dungeon_alt : e.dungeon});
                }
            }
}

// A corridor two high from one room's centre to the other's, along x and then along z,
// with a flight of stairs in its middle where the two floors differ. Feet levels are the
// open nodes just over each floor.
void dig_corridor(chunk_buffer& b, const biome_entry& e, node_pos from, node_pos to) {
    voxel_area& a = b.area();
    auto put = [&](int x, int y, int z, node n) {
        if (b.in_chunk({x, y, z})) b.put(a.index({x, y, z}), n);
    };
    struct step {
        int x, z, dx, dz;
        bool turning;  // the corridor turns here, or ends: no stair
    };
    std::vector<step> path;
    for (int x = from.x; x != to.x; x += to.x > from.x ? 1 : -1) path.push_back({x, from.z, to.x > from.x ? 1 : -1, 0});
    for (int z = from.z; z != to.z; z += to.z > from.z ? 1 : -1) path.push_back({to.x, z, 0, to.z > from.z ? 1 : -1});
    path.push_back({to.x, to.z, 0, 0});
    for (size_t i = 0; i + 1 < path.size(); ++i) {
        // Each step carries the direction out of its column, and a stair needs the way in to be the same.
        path[i].turning = i == 0 || path[i - 1].dx != path[i].dx || path[i - 1].dz != path[i].dz;
    }
    path.back().turning = true;
    const int rise = to.y - from.y;
    int usable = 0;
    for (const step& s : path) usable += !s.turning;
    int skip = std::max(0, (usable - std::abs(rise)) / 2);  // straight columns before the flight
    int level = from.y;
    for (const step& s : path) {
        const bool stair = level != to.y && !s.turning && skip-- <= 0;
        if (!stair) {
            put(s.x, level, s.z, node{.id = content_air});
            put(s.x, level + 1, s.z, node{.id = content_air});
            put(s.x, level - 1, s.z, node{.id = e.dungeon});
            continue;
        }
        // Up: the stair stands at the feet level and the floor rises to it. Down: it stands
        // in the floor, with its back towards the way back up.
        const bool up = to.y > level;
        const int stair_y = up ? level : level - 1;
        const std::uint8_t facing = up ? stair_facing(s.dx, s.dz) : stair_facing(-s.dx, -s.dz);
        put(s.x, stair_y - 1, s.z, node{.id = e.dungeon});
        put(s.x, stair_y, s.z, node{.id = e.dungeon_stair, .param2 = facing});
        for (int y = stair_y + 1; y <= stair_y + 2; ++y) put(s.x, y, s.z, node{.id = content_air});
        if (!up) put(s.x, level + 1, s.z, node{.id = content_air});
        level += up ? 1 : -1;
    }
}

}  // namespace

void dungeon_pass(const terrain_gen& gen, const terrain_content& c, chunk_buffer& b, const column_data& cols) {
    chunk_random rnd(b.seed(), 0xD0);
    if (rnd.range(1, one_chunk_in) != 1) return;
    const node_pos lo = b.chunk_min(), hi = b.chunk_max();
    const int rooms = rnd.range(1, max_rooms);
    std::optional<node_pos> previous;  // the centre of the last room built, at its feet level
    // What is built so far: a room that would cut into it is left out, so that every
    // corridor keeps its floor and every room its walls.
    std::vector<room_box> taken;
    std::optional<room_box> last_room;
    for (int r = 0; r < rooms; ++r) {
        const node_pos size =
            node_pos{rnd.range(inside_side_min, inside_side_max), rnd.range(inside_height_min, inside_height_max),
                     rnd.range(inside_side_min, inside_side_max)} +
            node_pos{2, 2, 2};
        room_box box;
        box.min.x = rnd.range(lo.x, hi.x - size.x + 1);
        box.min.z = rnd.range(lo.z, hi.z - size.z + 1);
        if (previous) {
            // The next room's floor lies a flight of stairs above or below the last one's,
            // no higher than the corridor between their centres can climb.
            const int run =
                std::abs(box.min.x + size.x / 2 - previous->x) + std::abs(box.min.z + size.z / 2 - previous->z);
            const int change = std::min(max_floor_change, std::max(0, run - 4));
            box.min.y = previous->y - 1 + rnd.range(-change, change);
        } else {
            box.min.y = rnd.range(lo.y, hi.y - size.y + 1);
        }
        box.max = box.min + size - node_pos{1, 1, 1};
        if (box.min.y < lo.y || box.max.y > hi.y) continue;
        int lowest_surface = std::numeric_limits<int>::max();
        for (int z = box.min.z; z <= box.max.z; ++z)
            for (int x = box.min.x; x <= box.max.x; ++x)
                lowest_surface = std::min(lowest_surface, cols.surface[size_t(cols.index(x, z))]);
        if (box.max.y > lowest_surface - cover) continue;
        const node_pos centre = box.centre();
        // The new corridor may run inside the last room, which it leaves from, and the new
        // one, which it leads to; anywhere else it must not meet what is built.
        auto cuts_in = [&taken, &box, &last_room](const room_box& r, bool corridor) {
            return std::any_of(taken.begin(), taken.end(), [&](const room_box& t) {
                if (!r.overlaps(t)) return false;
                room_box m = r.meet(t);
                return !(corridor && (box.holds(m) || (last_room && last_room->holds(m))));
            });
        };
        if (cuts_in(box, false)) continue;
        if (previous) {
            auto legs = corridor_legs(*previous, centre);
            if (cuts_in(legs[0], true) || cuts_in(legs[1], true)) continue;
        }
        const size_t col = size_t(cols.index(centre.x, centre.z));
        const biome_id bi = pick_biome(c, cols.heat[col], cols.humidity[col], centre.y);
        if (bi == no_biome) continue;
        const biome_entry& e = c.biomes[bi];
        // A dungeon is built in the biome's stone, whatever that stone is.
        if (b.area().nodes[size_t(b.area().index(centre))].id != e.stone) continue;
        build_room(c, b, e, box, rnd);
        if (previous) {
            dig_corridor(b, e, *previous, centre);
            for (const room_box& leg : corridor_legs(*previous, centre)) taken.push_back(leg);
        }
        taken.push_back(box);
        last_room = box;
        previous = centre;
        b.rooms().push_back({.centre = centre, .min = box.min + node_pos{1, 1, 1}, .max = box.max - node_pos{1, 1, 1}});
    }
}

}  // namespace wh::engine
