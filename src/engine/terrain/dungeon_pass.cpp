// Dungeons: a few rooms joined by corridors, deep in the stone of a chunk now and then,
// built of the biome's dungeon nodes. Every room is reported to the chunk's callbacks.
#include <algorithm>

#include "engine/terrain/chunk_passes.h"
#include "engine/terrain/chunk_random.h"
#include "engine/terrain/terrain_gen.h"

namespace wh::engine {

namespace {

constexpr int one_chunk_in = 3;  // chunks that get a dungeon
constexpr int max_rooms = 4;
constexpr int room_side_min = 6, room_side_max = 18;  // outer size, walls included
constexpr int room_height_min = 5, room_height_max = 8;
constexpr int cover = 6;       // ground kept between a dungeon and the surface
constexpr int alt_one_in = 4;  // wall nodes of the alternative kind

struct room_box {
    node_pos min, max;
    node_pos centre() const { return {(min.x + max.x) / 2, min.y + 1, (min.z + max.z) / 2}; }
};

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

// A corridor two high from one room's centre to the other's, along x and then along z.
void dig_corridor(chunk_buffer& b, const biome_entry& e, node_pos from, node_pos to) {
    voxel_area& a = b.area();
    auto carve = [&](int x, int y, int z) {
        if (!b.in_chunk({x, y + 2, z}) || !b.in_chunk({x, y - 1, z})) return;
        b.put(a.index({x, y, z}), node{.id = content_air});
        b.put(a.index({x, y + 1, z}), node{.id = content_air});
        b.put(a.index({x, y - 1, z}), node{.id = e.dungeon});
    };
    int y = from.y;
    for (int x = from.x; x != to.x; x += to.x > from.x ? 1 : -1) carve(x, y, from.z);
    for (int z = from.z; z != to.z; z += to.z > from.z ? 1 : -1) carve(to.x, y, z);
    carve(to.x, y, to.z);
}

}  // namespace

void dungeon_pass(const terrain_gen& gen, const terrain_content& c, chunk_buffer& b, const column_data& cols) {
    chunk_random rnd(b.seed(), 0xD0);
    if (rnd.range(1, one_chunk_in) != 1) return;
    node_pos lo = b.chunk_min(), hi = b.chunk_max();
    int rooms = rnd.range(1, max_rooms);
    std::optional<node_pos> previous;
    for (int r = 0; r < rooms; ++r) {
        node_pos size{rnd.range(room_side_min, room_side_max), rnd.range(room_height_min, room_height_max),
                      rnd.range(room_side_min, room_side_max)};
        room_box box;
        box.min.x = rnd.range(lo.x, hi.x - size.x + 1);
        box.min.z = rnd.range(lo.z, hi.z - size.z + 1);
        // Rooms after the first share its floor, so the corridors run level.
        box.min.y = previous ? previous->y - 1 : rnd.range(lo.y, hi.y - size.y + 1);
        box.max = box.min + size - node_pos{1, 1, 1};
        if (box.max.y > hi.y) continue;
        int lowest_surface = std::numeric_limits<int>::max();
        for (int z = box.min.z; z <= box.max.z; ++z)
            for (int x = box.min.x; x <= box.max.x; ++x)
                lowest_surface = std::min(lowest_surface, cols.surface[size_t(cols.index(x, z))]);
        if (box.max.y > lowest_surface - cover) continue;
        node_pos centre = box.centre();
        biome_id bi = pick_biome(c, cols.heat[size_t(cols.index(centre.x, centre.z))],
                                 cols.humidity[size_t(cols.index(centre.x, centre.z))], centre.y);
        if (bi == no_biome) continue;
        const biome_entry& e = c.biomes[bi];
        // A dungeon is built in the biome's stone, whatever that stone is.
        if (b.area().nodes[size_t(b.area().index(centre))].id != e.stone) continue;
        build_room(c, b, e, box, rnd);
        if (previous) dig_corridor(b, e, *previous, centre);
        previous = centre;
        b.rooms().push_back({.min = box.min, .max = box.max});
    }
}

}  // namespace wh::engine
