#pragma once
// The tree species kit. Every tree is a trunk, wood cut from it, leaves that now and then
// drop the sapling, a sapling that grows into the species' schematic after a while, and
// stairs, slabs, a fence, a fence rail and a gate of the wood. A bush is a stem, leaves and
// a sapling, with no wood and nothing made of it.
//
// Every description is the species' label and the piece ("Acacia Trunk", "Acacia Wood Fence
// Gate"); the names and pictures are irregular from species to species, so a row spells
// them out.

#include "mods/terrabloom/terrabloom_package.h"

namespace wh::mods {

struct tree_species {
    const char* label;  // "Acacia", "Cowberry Bush"
    const char* trunk;  // a bush's stem
    const char* wood;   // "": a bush
    const char* leaves;
    const char* sapling;
    const char* trunk_top;  // a bush: its stem's picture
    const char* trunk_side = "";
    const char* wood_image = "";
    const char* leaves_image = "";
    const char* sapling_image = "";
    // Growth: the schematic is placed with its least corner at the sapling less (dx, 0, dz),
    // unturned, filling only air, so a trunk at (dx, 0, dz) stands where the sapling stood.
    const char* schematic = "";
    int dx = 0, dz = 0;
    // The pieces of the wood: stair sub-names, fence, rail and gate.
    const char* wood_stairs = "";
    const char* trunk_stairs = "";
    const char* fence = "";
    const char* fence_rail = "";
    const char* gate = "";
    const char* fence_image = "";
    // Where the pieces show another picture than the wood and trunk: the banana's pieces
    // are drawn from pictures of their own, the pine's trunk stairs show wood on the sides.
    const char* pieces_wood_image = "";
    const char* trunk_stairs_top = "";
    const char* trunk_stairs_side = "";
    const char* fruit = "";  // a bush's leaves drop it when they drop no sapling
};

// A species lives as long as the package (a row of a biome file): its sapling's timer grows
// it where the sapling stands when the base game lets it, or waits a few minutes more.
void register_tree(terrabloom_package& t, const tree_species& s);
void register_bush(terrabloom_package& t, const tree_species& s);

}  // namespace wh::mods
