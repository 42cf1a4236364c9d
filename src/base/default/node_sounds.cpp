/*
 * Builds sound tables in layers: the caller's own entries win, then the kind's, then those of
 * general_table. The function for a kind names that kind's entries and hands them with the
 * caller's table to kind(), which calls fill() twice; general() skips the middle layer and grass()
 * goes through dirt(). Tables are passed by value, so a table the caller keeps is not changed.
 */
#include "base/default/node_sounds.h"

namespace wh::base::sounds {

namespace {

// Fills each empty entry of `own` from `kind`.
node_sounds fill(node_sounds own, const node_sounds& kind) {
    // An entry is taken whole or not at all: a slot that is not empty keeps both its name and its
    // number, and nothing is blended in from the later layer.
    auto take = [](sound_spec& slot, const sound_spec& from) {
        if (slot.empty()) slot = from;
    };
    // The entries are listed by hand, so a sound added to node_sounds needs a line here too, or
    // the kind's and the general values for it are dropped.
    take(own.footstep, kind.footstep);
    take(own.dig, kind.dig);
    take(own.dug, kind.dug);
    take(own.place, kind.place);
    take(own.place_failed, kind.place_failed);
    take(own.fall, kind.fall);
    return own;
}

const node_sounds general_table{
    .footstep = {"", 1.0},
    .dig = {"default_dig_oddly_breakable_by_hand", 1.0},
    .dug = {"default_dug_node", 0.25},
    .place = {"default_place_node_hard", 1.0},
    .place_failed = {"", 1.0},
    .fall = {"", 1.0},
};

// The inner fill must run first: in the other order general_table would occupy dig, dug and place
// before the kind's sounds were tried. stone() names no place, for example, so it ends up with
// default_place_node_hard at 1.0.
node_sounds kind(node_sounds own, node_sounds table) { return fill(fill(std::move(own), table), general_table); }

}  // namespace

node_sounds general(node_sounds own) { return fill(std::move(own), general_table); }

node_sounds stone(node_sounds own) {
    return kind(std::move(own), {.footstep = {"default_hard_footstep", 0.5},
                                 .dig = {"default_dig_cracky", 1.0},
                                 .dug = {"default_hard_footstep", 1.0}});
}

node_sounds dirt(node_sounds own) {
    return kind(std::move(own), {.footstep = {"default_dirt_footstep", 0.4},
                                 .dig = {"default_dig_crumbly", 1.0},
                                 .dug = {"default_dirt_footstep", 1.0},
                                 .place = {"default_place_node", 1.0}});
}

node_sounds grass(node_sounds own) {
    // This has to happen before dirt() runs, which would fill an empty footstep with
    // default_dirt_footstep at 0.4. A footstep given by the caller still wins.
    if (own.footstep.empty()) own.footstep = {"default_grass_footstep", 0.25};
    return dirt(std::move(own));
}

node_sounds sand(node_sounds own) {
    return kind(std::move(own), {.footstep = {"default_sand_footstep", 0.05},
                                 .dig = {"default_dig_crumbly", 1.0},
                                 .dug = {"default_sand_footstep", 0.15},
                                 .place = {"default_place_node", 1.0}});
}

node_sounds gravel(node_sounds own) {
    return kind(std::move(own), {.footstep = {"default_gravel_footstep", 0.1},
                                 .dig = {"default_gravel_dig", 0.35},
                                 .dug = {"default_gravel_dug", 1.0},
                                 .place = {"default_place_node", 1.0}});
}

node_sounds wood(node_sounds own) {
    return kind(std::move(own), {.footstep = {"default_wood_footstep", 0.3},
                                 .dig = {"default_dig_choppy", 0.4},
                                 .dug = {"default_wood_footstep", 1.0}});
}

// plantlike_row takes this as its default, so a change here also reaches the small plants and the
// saplings.
node_sounds leaves(node_sounds own) {
    return kind(std::move(own), {.footstep = {"default_grass_footstep", 0.45},
                                 .dig = {"default_dig_snappy", 0.4},
                                 .dug = {"default_grass_footstep", 0.7},
                                 .place = {"default_place_node", 1.0}});
}

node_sounds glass(node_sounds own) {
    return kind(std::move(own), {.footstep = {"default_glass_footstep", 0.3},
                                 .dig = {"default_glass_footstep", 0.5},
                                 .dug = {"default_break_glass", 1.0}});
}

node_sounds ice(node_sounds own) {
    return kind(
        std::move(own),
        {.footstep = {"default_ice_footstep", 0.15}, .dig = {"default_ice_dig", 0.5}, .dug = {"default_ice_dug", 0.5}});
}

node_sounds metal(node_sounds own) {
    return kind(std::move(own), {.footstep = {"default_metal_footstep", 0.4},
                                 .dig = {"default_dig_metal", 0.5},
                                 .dug = {"default_dug_metal", 0.5},
                                 .place = {"default_place_node_metal", 0.5}});
}

// Digging, dug and placing sounds fall through to general_table.
node_sounds water(node_sounds own) { return kind(std::move(own), {.footstep = {"default_water_footstep", 0.2}}); }

node_sounds snow(node_sounds own) {
    return kind(std::move(own), {.footstep = {"default_snow_footstep", 0.2},
                                 .dig = {"default_snow_footstep", 0.3},
                                 .dug = {"default_snow_footstep", 0.3},
                                 .place = {"default_place_node", 1.0}});
}

}  // namespace wh::base::sounds
