#pragma once
// The realm's dungeons: the chunk pass fills their insides with netherrack, so their rooms are
// found first, cleared after, and furnished by a seed drawn from each room's position.

#include <vector>

#include "platform/terrain.h"

namespace wh::mods {

struct dungeon_ids {
    content_id air, rack, rack_deep, brick, brick_cracked, slab, fence, glowstone, glowstone_deep, lava, stair;
};

struct realm_room {
    node_pos p;           // where the engine put the room: on its floor, taken as its centre
    node_pos minp, maxp;  // the open inside, found by six straight runs from p
};

// Before the pass: the rooms as the engine made them.
std::vector<realm_room> build_dungeon_room_list(const voxel_buffer& vb, const std::vector<node>& data,
                                                const std::vector<dungeon_room>& reported, const dungeon_ids& ids);
// After the pass: netherrack out of the rooms and from over the stairs listed before it.
void excavate_dungeons(const voxel_buffer& vb, std::vector<node>& data, const std::vector<realm_room>& rooms,
                       const std::vector<node_pos>& stairs, const dungeon_ids& ids);
// A ceiling light or a lava well, barred windows, and four pillars or a mezzanine.
void decorate_dungeons(const voxel_buffer& vb, std::vector<node>& data, const std::vector<realm_room>& rooms,
                       const dungeon_ids& ids);

}  // namespace wh::mods
