// The village buildings: every schematic sets its anchors beside floor nodes that the spawn
// rules of those anchors' dwellers ask for, with room above; the kinds' bands and surfaces.
#include <gtest/gtest.h>

#include "assets/schematics/schematic_maker.h"
#include "mods/settlerkin/settlerkin_fixture.h"

namespace wh::mods {
namespace {

// Checks the village decorations against the spawn rules without generating terrain. The first
// test rebuilds each decoration's schematic from the source assets, looks for nodes that some rule
// names as its first neighbor, and asks for a usable floor beside each one. The second compares
// one building per kind with a table of surfaces, height bands and offsets. Both call start()
// first, because the rules, the item groups and the decorations are read from the running world.
class VillageBuildings : public test::settlerkin_fixture {
protected:
    // A rule lists its floors as plain node names or as groups. An entry such as "group:wood" is
    // cut after its six-character prefix, and "wood" is looked up among the groups of the
    // registered item, so an unregistered node can match by its exact name but never through a
    // group.
    bool floor_of(const abm_def& rule, const std::string& node) {
        for (const std::string& n : rule.nodenames) {
            if (n == node) return true;
            if (n.starts_with("group:")) {
                const item_def* d = api().registry.find(node);
                if (d && d->groups.contains(n.substr(6))) return true;
            }
        }
        return false;
    }
};

TEST_F(VillageBuildings, EveryAnchorStandsBesideAFloorOfItsRulesWithTwoFreeNodesAbove) {
    start();
    const assets::schematic_maker maker(wh::test::source_dir() / "assets");
    const auto r = rules();
    std::set<std::string> anchors_placed;
    int buildings = 0;
    for (const decoration_def& d : api().terrain.decorations()) {
        if (!d.name.starts_with("settlerkin:")) continue;
        ++buildings;
        SCOPED_TRACE(d.name);
        auto s = maker.make(d.schematic_name);
        ASSERT_TRUE(s);
        EXPECT_LE(s->size.x, 16);
        EXPECT_LE(s->size.z, 16);
        // Below the ground layer the buildings force no air.
        const int ground = d.place_offset_y == 0 ? 0 : -d.place_offset_y;
        // Gives null outside the schematic, so the search around an anchor on the edge can step
        // past the border without reading beyond the data.
        auto at = [&](int x, int y, int z) -> const schematic::cell* {
            if (x < 0 || y < 0 || z < 0 || x >= s->size.x || y >= s->size.y || z >= s->size.z) return nullptr;
            return &s->data[size_t(s->index(x, y, z))];
        };
        // A cell of probability 0 places nothing, so it counts as room just as air does. A
        // position outside the schematic does not count, so a floor in the top two layers never
        // has enough room.
        auto free = [&](int x, int y, int z) {
            const schematic::cell* c = at(x, y, z);
            return c && (c->prob == 0 || c->name == "air");
        };
        int anchors = 0;
        for (int z = 0; z < s->size.z; ++z)
            for (int y = 0; y < s->size.y; ++y)
                for (int x = 0; x < s->size.x; ++x) {
                    const schematic::cell& c = *at(x, y, z);
                    // With an offset of -29 the ground layer is 29, and layers 0 to 28 may not
                    // carve air into the earth. An offset of 0 leaves no layer to check.
                    if (y < ground) { EXPECT_FALSE(c.prob > 0 && c.name == "air") << x << "," << y << "," << z; }
                    if (c.prob == 0 || c.name == "air") continue;
                    // The dwellers whose anchor this is, and a floor of one of them beside it.
                    std::vector<const abm_def*> mine;
                    // Several creatures may share one anchor node, so their rules are gathered and
                    // a floor that suits one of them is enough. The first neighbor is read
                    // unchecked, so each rule must have at least one.
                    for (const auto& [type, rule] : r)
                        if (rule->neighbors.front() == c.name) mine.push_back(rule);
                    if (mine.empty()) continue;
                    ++anchors;
                    anchors_placed.insert(c.name);
                    bool served = false;
                    for (int dz = -1; dz <= 1; ++dz)
                        for (int dy = -1; dy <= 1; ++dy)
                            for (int dx = -1; dx <= 1; ++dx) {
                                // The floor may lie a layer below, level with or above the anchor.
                                // For an anchor at y 30 and a floor at y 29 beside it, the cells
                                // at 30 and 31 over that floor must be free.
                                const schematic::cell* f = at(x + dx, y + dy, z + dz);
                                if (!f || f->prob == 0) continue;
                                const bool room = free(x + dx, y + dy + 1, z + dz) && free(x + dx, y + dy + 2, z + dz);
                                for (const abm_def* rule : mine) served |= room && floor_of(*rule, f->name);
                            }
                    // The fish trap's own floor is the pine deck; its catfish swim in the lake.
                    EXPECT_TRUE(served) << c.name << " at " << x << "," << y << "," << z;
                }
        EXPECT_GT(anchors, 0) << "a building with no anchor brings nobody";
    }
    EXPECT_EQ(buildings, 42);
    // Every anchor of the rules stands in some building.
    for (const auto& [type, rule] : r) {
        // The toad is exempt from having to be placed, yet if its anchor does occur in a building
        // the loop above still demands a floor for it.
        if (type != "settlerkin:toad") { EXPECT_TRUE(anchors_placed.contains(rule->neighbors.front())) << type; }
    }
}

TEST_F(VillageBuildings, EachKindStandsOnItsSurfaceInItsBiomesWithinItsBandTruncated) {
    start();
    struct kind {
        std::string_view building;
        std::vector<std::string> place_on;
        int y_min, y_max, offset;
    };
    const kind kinds[] = {
        {"settlerkin:junglehouse1", {"default:dirt_with_rainforest_litter"}, 10, 20, -29},
        {"settlerkin:icehouse1", {"default:snowblock", "default:ice"}, 1, 3, -29},
        {"settlerkin:grasslandhouse1", {"default:dirt_with_grass"}, 15, 20, -29},
        {"settlerkin:lakehouse1", {"default:dirt", "default:sand"}, 0, 0, 0},
        {"settlerkin:desertstable", {"default:desert_sand"}, 25, 30, -29},
        {"settlerkin:savannalogs", {"default:dry_dirt_with_dry_grass"}, 10, 15, -29},
    };
    for (const kind& k : kinds) {
        SCOPED_TRACE(k.building);
        const auto& all = api().terrain.decorations();
        auto d = std::ranges::find(all, k.building, &decoration_def::name);
        ASSERT_NE(d, all.end());
        // The vectors are compared in order, so for the ice house the snow block must come before
        // the ice.
        EXPECT_EQ(d->place_on, k.place_on);
        EXPECT_EQ(d->y_min, k.y_min);
        EXPECT_EQ(d->y_max, k.y_max);
        EXPECT_EQ(d->place_offset_y, k.offset);
        EXPECT_EQ(d->sidelen, 16);
    }
    const auto& all = api().terrain.decorations();
    // The file name lacks a "t" that the decoration's name has, and both must match to the letter.
    // The result of find is used unchecked here because the ASSERT_NE above has already ended the
    // test if this building is absent.
    EXPECT_EQ(std::ranges::find(all, "settlerkin:desertstable", &decoration_def::name)->schematic_name,
              "schematics/deserstable_30_0.mts");
}

}  // namespace
}  // namespace wh::mods
