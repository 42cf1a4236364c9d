// The biome package's trees and bushes: their shapes, their growth from saplings, and their
// leaves, which stay while a trunk holds them and fall once it is felled.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "support/world_fixture.h"

namespace wh::mods {
namespace {

using terrabloom_trees = engine::test::world_fixture;

// One row drives both the check of the schematic files and the growing and felling in a live
// world, so its numbers have to suit both.
struct species_case {
    const char* sapling;
    // For the bushes this is the stem, which holds their leaves as a trunk does.
    const char* trunk;
    std::vector<std::string> decaying;  // leaves and fruit that fall once it is felled
    std::vector<std::string> staying;   // leaves that never decay
    // This is how far a leaf may be from a trunk node along each axis and still be held.
    int radius;
    const char* schematic;
    // These give the place of the sapling inside the schematic, counted from its corner. They are
    // half the width and half the depth, rounded down.
    int dx, dz;
    std::vector<const char*> generated_only;  // further shapes of the species
};

// clang-format off
const std::vector<species_case> species = {
    {"terrabloom:acacia_sapling", "terrabloom:acacia_trunk", {"terrabloom:acacia_leaves"}, {}, 7,
     "terrabloom_acaciatree_0_180.mts", 7, 7, {}},
    {"terrabloom:alder_sapling", "terrabloom:alder_trunk", {"terrabloom:alder_leaves"}, {}, 6,
     "terrabloom_aldertree_0_270.mts", 3, 3, {"terrabloom_aldertree2_0_270.mts", "terrabloom_aldertree3_0_270.mts"}},
    {"terrabloom:alppine1_sapling", "terrabloom:alppine1_trunk", {"terrabloom:alppine1_leaves"}, {}, 6,
     "terrabloom_alpine_pine1_0_90.mts", 5, 5, {}},
    {"terrabloom:alppine2_sapling", "terrabloom:alppine2_trunk", {"terrabloom:alppine2_leaves"}, {}, 6,
     "terrabloom_alpine_pine2_0_90.mts", 3, 3, {}},
    {"terrabloom:alpine_cowberrybush_sapling", "terrabloom:alpine_cowberrybush_stem", {},
     {"terrabloom:alpine_cowberrybush_leaves", "terrabloom:cowberry"}, 6, "terrabloom_alpine_cowberrybush.mts", 2, 2, {}},
    {"terrabloom:bamboo_sapling", "terrabloom:bamboo_trunk", {"terrabloom:bamboo_leaves"}, {}, 4,
     "schematics/terrabloom_bambootree_large_0_270.mts", 3, 3, {"terrabloom_bambootree_small_0_270.mts"}},
    {"terrabloom:banana_sapling", "terrabloom:banana_trunk",
     {"terrabloom:banana_leaves", "terrabloom:banana", "terrabloom:banana_bunch"}, {}, 4,
     "schematics/terrabloom_banana_palm_0_90.mts", 4, 3, {}},
    {"terrabloom:palm_sapling", "terrabloom:palm_trunk", {"terrabloom:palm_leaves", "terrabloom:coconut"}, {}, 6,
     "terrabloom_cocopalm_tree_0_270.mts", 4, 4, {}},
    {"terrabloom:beach_bush_sapling", "terrabloom:beach_bush_stem", {"terrabloom:beach_bush_leaves"}, {}, 6,
     "terrabloom_beach_bush_0_270.mts", 1, 1, {}},
    {"terrabloom:olive_sapling", "terrabloom:olive_trunk", {"terrabloom:olive_leaves", "terrabloom:olives"}, {}, 6,
     "terrabloom_olive_tree2_0_90.mts", 5, 5, {}},
    {"terrabloom:pine_sapling", "terrabloom:pine_trunk", {"terrabloom:pine_leaves"}, {}, 8,
     "terrabloom_med_pinetree_0_90.mts", 9, 8, {"terrabloom_med_pinetree_small_0_90.mts"}},
    {"terrabloom:med_bush_sapling", "terrabloom:med_bush_stem", {"terrabloom:med_bush_leaves"}, {}, 16,
     "terrabloom_cypress_0_90.mts", 2, 2, {}},
    {"terrabloom:outback_sapling", "terrabloom:outback_trunk", {"terrabloom:outback_leaves"}, {}, 6,
     "terrabloom_outback_tree1_0_90.mts", 4, 4, {"terrabloom_outback_tree2_0_90.mts"}},
    {"terrabloom:outback_bush_sapling", "terrabloom:outback_bush_stem", {"terrabloom:outback_bush_leaves"}, {}, 6,
     "terrabloom_outback_bush_small2_0_270.mts", 2, 2, {"terrabloom_outback_bush2_0_90.mts"}},
    {"terrabloom:willow_sapling", "terrabloom:heath_willow_trunk", {"terrabloom:heath_willow_leaves2"},
     {"terrabloom:heath_willow_leaves"}, 6, "schematics/terrabloom_willowtree11.mts", 4, 4,
     {"terrabloom_willowtree22.mts"}},
    {"terrabloom:juniper_sapling", "terrabloom:heath_juniper_trunk", {"terrabloom:heath_juniper_leaves"}, {}, 6,
     "schematics/terrabloom_junipertree.mts", 2, 2, {"terrabloom_junipertree2.mts"}},
    {"terrabloom:birch_sapling", "terrabloom:heath_birch_trunk", {"terrabloom:heath_birch_leaves"}, {}, 6,
     "schematics/terrabloom_birchtree.mts", 4, 4, {"terrabloom_birchtree2.mts"}},
};
// clang-format on

std::vector<std::string> all_leaves(const species_case& s) {
    // This works on a copy, so the row itself stays unchanged.
    std::vector<std::string> all = s.decaying;
    all.insert(all.end(), s.staying.begin(), s.staying.end());
    return all;
}

bool listed(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

TEST_F(terrabloom_trees, every_shape_keeps_its_trunk_on_its_sapling_and_its_leaves_within_reach_of_a_trunk) {
    platform& p = world->api();
    for (const species_case& s : species) {
        // The shape that the sapling grows into comes first, followed by those found only in
        // generated terrain. The later ones skip the checks of size and centre.
        std::vector<const char*> shapes = {s.schematic};
        shapes.insert(shapes.end(), s.generated_only.begin(), s.generated_only.end());
        for (const char* name : shapes) {
            SCOPED_TRACE(name);
            const auto shape = p.terrain.load_schematic(name);
            ASSERT_TRUE(shape);
            // This compares pointers and not text. It holds for the first shape because that
            // pointer was copied from s.schematic.
            if (name == s.schematic) {
                // The size must be odd for the trunk to stand in the exact middle. The pine, with
                // 9 and 8, is 19 wide and 17 deep, with its trunk at x = 9 and z = 8 in the lowest
                // layer.
                EXPECT_EQ(shape->size.x, 2 * s.dx + 1);
                EXPECT_EQ(shape->size.z, 2 * s.dz + 1);
                EXPECT_EQ(shape->data[size_t(shape->index(s.dx, 0, s.dz))].name, s.trunk) << "grows where it stood";
            }
            std::vector<node_pos> trunks, leaves;
            for (int z = 0; z < shape->size.z; ++z)
                for (int y = 0; y < shape->size.y; ++y)
                    for (int x = 0; x < shape->size.x; ++x) {
                        const schematic::cell& c = shape->data[size_t(shape->index(x, y, z))];
                        // A cell with probability 0 is not placed, so it must neither count as a
                        // leaf nor serve as a trunk that holds one.
                        if (c.prob == 0) continue;
                        if (c.name == s.trunk) trunks.push_back({x, y, z});
                        // Leaves that never decay are checked as well, both for their param2 and
                        // for their distance to a trunk.
                        if (listed(all_leaves(s), c.name)) {
                            leaves.push_back({x, y, z});
                            EXPECT_EQ(c.param2, 0) << c.name << " would count as placed by a player";
                        }
                    }
            // With no leaves the loop below would check nothing and pass.
            EXPECT_FALSE(leaves.empty());
            for (node_pos leaf : leaves) {
                // The largest of the three axis distances counts, so the reach is a cube. With
                // radius 6, a trunk 6 away on all three axes holds the leaf, while one 7 away on a
                // single axis doesn't.
                const bool held = std::any_of(trunks.begin(), trunks.end(), [&](node_pos t) {
                    return std::max({std::abs(t.x - leaf.x), std::abs(t.y - leaf.y), std::abs(t.z - leaf.z)}) <=
                           s.radius;
                });
                EXPECT_TRUE(held) << "a leaf at " << leaf.x << "," << leaf.y << "," << leaf.z << " would fall at once";
            }
        }
    }
}

TEST_F(terrabloom_trees, the_nodes_that_only_schematics_bring_into_a_world_are_in_them) {
    platform& p = world->api();
    // clang-format off
    const std::vector<std::pair<const char*, const char*>> carried = {
        {"terrabloom_cocopalm_tree_0_270.mts", "terrabloom:coconut"},
        {"terrabloom_banana_palm_0_90.mts", "terrabloom:banana"},
        {"terrabloom_banana_palm_0_90.mts", "terrabloom:banana_bunch"},
        {"terrabloom_olive_tree2_0_90.mts", "terrabloom:olives"},
        {"terrabloom_willowtree11.mts", "terrabloom:heath_willow_leaves"},
        {"terrabloom_savannagrass1_0_90.mts", "terrabloom:savannagrass"},
        {"terrabloom_savannagrass2_0_90.mts", "terrabloom:savannagrasssmall"},
        {"terrabloom_bambootree_small_micro_0_270.mts", "terrabloom:smallbamboo"},
        {"terrabloom_beachrock_large_0_270.mts", "terrabloom:palmbeach_rock"},
        {"terrabloom_outback_rock1_0_90.mts", "terrabloom:outback_rock"},
        {"terrabloom_outback_rock1_0_90.mts", "terrabloom:outback_rockformation1"},
        {"terrabloom_medruin1_0_90.mts", "terrabloom:mediterran_ruin"},
        {"terrabloom_medruin1_0_90.mts", "terrabloom:mediterran_ruin2"},
    };
    // clang-format on
    for (const auto& [file, node] : carried) {
        // The banana palm and the first willow are named here without the "schematics/" that the
        // species table puts before them, so load_schematic has to find a file by either form.
        const auto shape = p.terrain.load_schematic(file);
        ASSERT_TRUE(shape);
        // Above the lowest layer, which a schematic at offset 0 leaves to the ground.
        bool found = false;
        for (int z = 0; z < shape->size.z; ++z)
            for (int y = 1; y < shape->size.y; ++y)
                for (int x = 0; x < shape->size.x; ++x) {
                    const schematic::cell& c = shape->data[size_t(shape->index(x, y, z))];
                    // One cell that can be placed is enough. A matching cell with probability 0
                    // would never reach the world and so doesn't count.
                    found = found || (c.prob > 0 && c.name == node);
                }
        EXPECT_TRUE(found) << node << " in " << file;
    }
}

// The saplings stand on the flat world's grass at y = 1, far enough apart that no tree holds
// another's leaves, and near enough to the player that their blocks stay active.
constexpr int spacing = 28, per_row = 5;
// The first sapling stands at x = -56, z = -56, and the seventeenth, i = 16, at x = -28, z = 28.
// The casts come before the subtraction because an unsigned 0 - 2 would wrap around.
node_pos sapling_spot(size_t i) { return {(int(i % per_row) - 2) * spacing, 1, (int(i / per_row) - 2) * spacing}; }

// The box runs from one node below the spot to 30 above it, and as far as reach to each side.
int count_in(platform& p, node_pos at, int reach, const std::vector<std::string>& names) {
    // The cowberry bush has no decaying leaves, so an empty list does occur. It counts as 0
    // without a search.
    if (names.empty()) return 0;
    return int(p.map.find_nodes_in_area(at - node_pos{reach, 1, reach}, at + node_pos{reach, 30, reach}, names).size());
}

// All species go through the stages together: grow, stand, be felled, decay. The waits are thus
// paid once and not once for each species.
TEST_F(terrabloom_trees, every_sapling_grows_into_its_tree_whose_leaves_stay_until_it_is_felled) {
    platform& p = world->api();
    bool loaded = false;
    // The area must be loaded before any sapling is set. It reaches 84 nodes out, one spacing
    // beyond the outermost spots at 56, and up to y = 40, above the top of the counting boxes at
    // 31.
    p.map.emerge_area({-3 * spacing, -1, -3 * spacing}, {3 * spacing, 40, 3 * spacing}, [&] { loaded = true; });
    for (int i = 0; i < 200 && !loaded; ++i) world->step();
    ASSERT_TRUE(loaded);

    for (size_t i = 0; i < species.size(); ++i) {
        p.map.set_node(sapling_spot(i), species[i].sapling);
        // Setting the node has to start its timer. This is checked before the next line restarts
        // it, which would hide a timer that never ran.
        EXPECT_TRUE(p.map.timer(sapling_spot(i)).is_started()) << species[i].sapling;
        // A wait of 1 replaces the long natural one, so that the run of 2 below is enough for
        // every sapling to grow.
        p.map.timer(sapling_spot(i)).start(1);
    }
    world->run_for(2);

    std::vector<int> grown(species.size());
    for (size_t i = 0; i < species.size(); ++i) {
        const species_case& s = species[i];
        SCOPED_TRACE(s.sapling);
        const node_pos at = sapling_spot(i);
        // The schematic is placed with its centre on the spot, so a trunk node must now stand
        // where the sapling was.
        EXPECT_EQ(p.map.node_name(at), s.trunk);
        // The reach is dx plus one node to spare. It serves for z as well, because no row has a dz
        // larger than its dx. The widest box reaches 10, so neighbours 28 apart don't overlap.
        grown[i] = count_in(p, at, s.dx + 1, all_leaves(s));
        // At least one leaf is needed here, or the comparison after the wait would pass with 0
        // equal to 0.
        EXPECT_GT(grown[i], 0);
    }

    world->run_for(12);  // longer than any decay delay
    for (size_t i = 0; i < species.size(); ++i)
        EXPECT_EQ(count_in(p, sapling_spot(i), species[i].dx + 1, all_leaves(species[i])), grown[i])
            << species[i].sapling << ": a standing trunk holds its leaves";

    // Every trunk node of the species is removed, not just the lowest, since any that stayed could
    // go on holding leaves. A reach of 10 covers the widest tree, the pine with dx = 9.
    for (size_t i = 0; i < species.size(); ++i) {
        const node_pos at = sapling_spot(i);
        for (node_pos t :
             p.map.find_nodes_in_area(at - node_pos{10, 1, 10}, at + node_pos{10, 30, 10}, {species[i].trunk}))
            p.map.remove_node(t);
    }
    world->run_for(12);
    for (size_t i = 0; i < species.size(); ++i) {
        const species_case& s = species[i];
        SCOPED_TRACE(s.sapling);
        const node_pos at = sapling_spot(i);
        // For the cowberry bush this is 0 from the start, and the check on the next line does the
        // work. The willow has leaves of both sorts and is tested by both.
        EXPECT_EQ(count_in(p, at, s.dx + 1, s.decaying), 0) << "felled, its leaves fall";
        if (!s.staying.empty()) { EXPECT_GT(count_in(p, at, s.dx + 1, s.staying), 0) << "these never decay"; }
    }
}

TEST_F(terrabloom_trees, felled_fruit_falls_as_an_item_but_leaves_and_fruit_a_player_placed_stay) {
    platform& p = world->api();
    const node_pos trunk{3, 1, 3};
    p.map.set_node(trunk, "terrabloom:palm_trunk");
    const node_pos grown_coconut = trunk + node_pos{1, 0, 0};
    // Set straight into the map, this coconut keeps param2 at 0, as the ones in the schematics do,
    // and so counts as grown.
    p.map.set_node(grown_coconut, "terrabloom:coconut");
    const pointed_thing on_trunk = pointed_thing::at_node(trunk, trunk.above());
    // This round only checks the mark, for a leaf and for a fruit.
    for (const char* placed : {"terrabloom:palm_leaves", "terrabloom:coconut"}) {
        const auto put = p.actions.item_place_node(item_stack(placed), me(), on_trunk);
        // The second part of the result is the position that was used, and it is empty when
        // nothing was placed.
        ASSERT_TRUE(put.second);
        EXPECT_EQ(p.map.get_node(*put.second).param2, 1) << placed << " carries the player's mark";
        // Both items go into the same cell on top of the trunk, so it has to be free again for the
        // next placement.
        p.map.remove_node(trunk.above());
    }
    // This coconut stays for the felling. Like the grown one it touches the trunk, so the mark is
    // what sets the two apart.
    const auto placed = p.actions.item_place_node(item_stack("terrabloom:coconut"), me(), on_trunk);
    ASSERT_TRUE(placed.second);

    p.map.remove_node(trunk);
    world->run_for(12);
    EXPECT_EQ(p.map.node_name(grown_coconut), "air");
    EXPECT_EQ(p.map.node_name(*placed.second), "terrabloom:coconut");
    bool dropped = false;
    // The dropped item may have moved a little, so it is looked for within 2 nodes of the cell.
    // Objects that aren't items give nothing from item() and are passed over.
    for (object_ref o : p.objects.objects_inside_radius(grown_coconut.center(), 2))
        if (auto item = o.item(); item && item->name == "terrabloom:coconut") dropped = true;
    EXPECT_TRUE(dropped) << "the coconut falls as itself";
}

TEST_F(terrabloom_trees, dug_leaves_give_one_item_the_sapling_now_and_then) {
    platform& p = world->api();
    struct drop_case {
        const char* leaves;
        // The list is complete: each outcome must turn up, and nothing else may.
        std::vector<std::string> outcomes;
    };
    const std::vector<drop_case> cases = {
        {"terrabloom:alpine_cowberrybush_leaves",
         {"terrabloom:alpine_cowberrybush_sapling", "terrabloom:cowberry", "terrabloom:alpine_cowberrybush_leaves"}},
        {"terrabloom:beach_bush_leaves", {"terrabloom:beach_bush_sapling", "terrabloom:beach_bush_leaves"}},
        {"terrabloom:heath_willow_leaves", {"terrabloom:willow_sapling", "terrabloom:heath_willow_leaves"}},
    };
    for (const drop_case& c : cases) {
        std::map<std::string, int> seen;
        // The drop is random, so many draws are needed to see the rare outcomes. One with a chance
        // of 1 in 100 would be missed in all 2000 draws only about twice in a billion runs.
        for (int i = 0; i < 2000; ++i) {
            const auto drops = p.actions.node_drops({.id = p.registry.id(c.leaves)}, "");
            ASSERT_EQ(drops.size(), 1u) << c.leaves;
            ++seen[drops[0].name];
        }
        // The number of different drops is compared before the loop below, whose seen[o] would add
        // an entry for a missing name. Equal counts with every outcome seen mean that the two sets
        // are the same.
        EXPECT_EQ(seen.size(), c.outcomes.size()) << c.leaves;
        for (const std::string& o : c.outcomes) EXPECT_GT(seen[o], 0) << c.leaves << " gives " << o;
    }
}

}  // namespace
}  // namespace wh::mods
