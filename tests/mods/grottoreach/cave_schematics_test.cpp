// The cave decorations' schematics: drawn for every decoration, bringing every node that
// only they place, with what stands in the open kept out of the rock, and pools that hold
// their water.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/terrain/terrain_gen.h"
#include "support/world_fixture.h"

namespace wh::mods {
namespace {

using cave_schematics = engine::test::world_fixture;

// Walks the registered decorations, loads the schematic of those that stand on the package's own
// nodes and checks the cells that can be placed. The names are gathered across all shapes, so the
// list at the end is held against their union and not against a single shape.
TEST_F(cave_schematics, every_shape_sits_in_the_rock_its_offset_gives_and_brings_its_nodes) {
    platform& p = world->api();
    std::set<std::string> placed;
    int shapes = 0;
    for (const decoration_def& d : world->terrain().decorations()) {
        // The kind is tested first, so place_on is read for schematic decorations alone; `at(0)`
        // throws if such a decoration lists no ground.
        if (d.deco_type != decoration_def::kind::schematic || !d.place_on.at(0).starts_with("grottoreach:")) continue;
        const std::shared_ptr<const schematic> s = p.terrain.load_schematic(d.schematic_name);
        ASSERT_TRUE(s) << d.schematic_name;
        ++shapes;
        // The layers at and behind the surface node: the lowest of a floor shape, the top
        // ones of a ceiling shape.
        const int in_rock = 1 - d.place_offset_y;
        int cells = 0;
        for (int z = 0; z < s->size.z; ++z)
            for (int y = 0; y < s->size.y; ++y)
                for (int x = 0; x < s->size.x; ++x) {
                    const schematic::cell& c = s->data[size_t(s->index(x, y, z))];
                    // A cell with prob 0 is never placed, so it neither counts as content nor
                    // needs a registered name.
                    if (c.prob == 0) continue;
                    ++cells;
                    placed.insert(c.name);
                    const item_def* def = p.registry.find(c.name);
                    ASSERT_NE(def, nullptr) << c.name << " in " << d.schematic_name;
                    // Depth 0 is the layer at the surface node, counted from the top for a ceiling
                    // shape: with five layers, y 4 has depth 0 and y 2 has depth 2. A
                    // place_offset_y of -2 makes in_rock 3, so depths 0 to 2 lie in the rock.
                    const int depth = d.all_ceilings ? s->size.y - 1 - y : y;
                    if (depth < in_rock) {
                        EXPECT_NE(def->drawtype, drawtype::plantlike)
                            << c.name << " inside the rock in " << d.schematic_name;
                    }
                }
        EXPECT_GT(cells, 0) << d.schematic_name;
        // The shape needs at least as many layers as its offset puts into the rock; with in_rock
        // 3, two layers would not do.
        EXPECT_GE(s->size.y, in_rock) << d.schematic_name;
    }
    // The exact count guards the filter at the top of the loop: if it matched nothing, the checks
    // inside would never run.
    EXPECT_EQ(shapes, 51);
    for (const char* only_here : {"grottoreach:lichen",
                                  "grottoreach:lichycaverock",
                                  "grottoreach:mossycaverock",
                                  "grottoreach:hangingmoss",
                                  "grottoreach:hangingmossend",
                                  "grottoreach:glowshroom",
                                  "grottoreach:glowshroom_top",
                                  "grottoreach:stalagmitelarge",
                                  "grottoreach:stalagmitelargeend",
                                  "grottoreach:stalagmite",
                                  "grottoreach:stalagmiteend",
                                  "grottoreach:stalagtite",
                                  "grottoreach:stalagtiteend",
                                  "grottoreach:stalagtitelarge",
                                  "grottoreach:stalagtitelargeend",
                                  "grottoreach:hangingmold",
                                  "grottoreach:hangingmoldend",
                                  "grottoreach:rootcave_hangingroot",
                                  "grottoreach:rootcave_hangingroot2",
                                  "grottoreach:icestalagmitelarge",
                                  "grottoreach:icestalagmitelargeend",
                                  "grottoreach:icestalagmite",
                                  "grottoreach:icestalagmiteend",
                                  "grottoreach:icestalagtite",
                                  "grottoreach:icestalagtiteend",
                                  "grottoreach:icestalagtitelarge",
                                  "grottoreach:icestalagtitelargeend",
                                  "grottoreach:water_source",
                                  "grottoreach:bacteriacave_trapnode",
                                  "grottoreach:bacteriacave_trapstone",
                                  "grottoreach:bacteriacave_poolstone",
                                  "grottoreach:bacteriacave_nest",
                                  "grottoreach:bacteriacave_nestfoot"})
        EXPECT_TRUE(placed.count(only_here)) << only_here << " comes from no schematic";
}

// Looks at the neighbours of each water cell, below it and on its four sides. The cell above is
// left out, since water does not flow upwards and the last check wants the water in the top layer,
// where nothing lies over it.
TEST_F(cave_schematics, pools_hold_their_water) {
    platform& p = world->api();
    for (const char* name :
         {"grottoreach_pool1.mts", "grottoreach_pool2.mts", "grottoreach_pool3.mts", "bacteriacave_pool.mts"}) {
        const std::shared_ptr<const schematic> s = p.terrain.load_schematic(std::string("schematics/") + name);
        ASSERT_TRUE(s) << name;
        // Gives nullptr outside the shape, so that water at an edge, with nothing known beside it,
        // is told apart from water beside a cell that does not hold it.
        auto cell = [&](int x, int y, int z) -> const schematic::cell* {
            if (x < 0 || y < 0 || z < 0 || x >= s->size.x || y >= s->size.y || z >= s->size.z) return nullptr;
            return &s->data[size_t(s->index(x, y, z))];
        };
        // `top` starts below the lowest layer, so a shape without water cannot pass the level
        // check by chance.
        int water = 0, top = -1;
        for (int z = 0; z < s->size.z; ++z)
            for (int y = 0; y < s->size.y; ++y)
                for (int x = 0; x < s->size.x; ++x) {
                    if (cell(x, y, z)->name != "grottoreach:water_source") continue;
                    ++water;
                    top = std::max(top, y);
                    // Below and on every side: more water, or a solid cell that is always placed.
                    for (node_pos d : {node_pos{0, -1, 0}, node_pos{1, 0, 0}, node_pos{-1, 0, 0}, node_pos{0, 0, 1},
                                       node_pos{0, 0, -1}}) {
                        const schematic::cell* n = cell(x + d.x, y + d.y, z + d.z);
                        ASSERT_NE(n, nullptr) << name << ": water at the shape's edge";
                        // A wall cell with a lower prob may be left out when the shape is placed,
                        // so stone at 128 fails where stone at 255 holds. Moss fails even at 255,
                        // because it is not walkable.
                        const bool holds = n->name == "grottoreach:water_source" ||
                                           (n->prob == 255 && p.registry.find(n->name)->walkable);
                        EXPECT_TRUE(holds) << name << ": water leaks at " << x << "," << y << "," << z;
                    }
                }
        EXPECT_GT(water, 0) << name;
        // Layers count from 0, so in a shape three layers high the highest water must be in layer
        // 2.
        EXPECT_EQ(top, s->size.y - 1) << name << ": the water comes up to the floor's level";
    }
}

}  // namespace
}  // namespace wh::mods
