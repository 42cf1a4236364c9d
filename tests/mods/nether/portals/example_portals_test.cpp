// The ice platform to the floating lands and the tin ring along the surface, both on.
#include <gtest/gtest.h>

#include <cstdlib>

#include "mods/nether/portals/portal_fixture.h"

namespace wh::mods {
namespace {

class example_portals : public test::portal_world {
protected:
    void SetUp() override {
        settings.set("mg_name", "flat");
        settings.set("nether_enable_portal_example_floatlands", "true");
        settings.set("nether_enable_portal_example_surfacetravel", "true");
        start();
    }
    const portaldef& type(const char* name) { return *portals().registered(name); }
};

TEST_F(example_portals, the_surface_portal_walks_twenty_six_cells_along_the_curve) {
    const portaldef& ring = type("surface_portal");
    EXPECT_EQ(ring.particle_color, "#8DEDFF");
    EXPECT_TRUE(ring.is_within_realm({0, -30000, 0}));
    // From cell (254, 254) to cell (252, 250), whose point is x -264, z -500, with an offset
    // of at most 54 that the same cell and world always give.
    const auto far = ring.find_surface_anchorPos({0, 1, 0}, "singleplayer");
    ASSERT_TRUE(far && far->y);
    EXPECT_LE(std::abs(far->x + 264), 54);
    EXPECT_LE(std::abs(far->z + 500), 54);
    EXPECT_FALSE(far->turn);
    const auto again = ring.find_surface_anchorPos({10, 1, -10}, "singleplayer");
    EXPECT_EQ(again->x, far->x);
    EXPECT_EQ(again->z, far->z);
    // Beyond the covered square a portal counts as standing on its edge.
    const auto edge = ring.find_surface_anchorPos({30000, 1, 0}, "singleplayer");
    const auto beyond = ring.find_surface_anchorPos({45000, 1, 0}, "singleplayer");
    EXPECT_EQ(edge->x, beyond->x);
    EXPECT_EQ(edge->z, beyond->z);
    EXPECT_EQ(ring.find_realm_anchorPos({5, 5, 5}, "")->x, 0);
    EXPECT_TRUE(has(events().log, "find_realm_anchorPos called for surface portal"));
}

TEST_F(example_portals, the_platform_leads_up_to_the_floatland_level_and_down_from_above_it) {
    const portaldef& platform = type("floatlands_portal");
    EXPECT_EQ(platform.particle_texture_colored, "nether_particle_anim1.png^[colorize:#FFFFFF:alpha");
    EXPECT_EQ(platform.texture_scale(), 1.5);
    EXPECT_TRUE(platform.is_within_realm({0, 1100, 0}));   // lit here it leads down
    EXPECT_FALSE(platform.is_within_realm({0, 1000, 0}));  // and here up
    const auto up = platform.find_realm_anchorPos({7, 1, -3}, "singleplayer");
    EXPECT_EQ(up->x, 7);
    EXPECT_EQ(up->y, 1282);
    EXPECT_FALSE(up->turn);
    // Not the "v7" terrain: no floating lands, no flavour on its page.
    EXPECT_EQ(platform.book_of_portals_pagetext->find("\n\n\t"), std::string::npos);
}

// On the "v7" terrain the platform reads its level from the terrain's settings, and its page
// tells of the floating lands only while they are on.
class floatlands_on_v7 : public example_portals {
protected:
    void SetUp() override {}
    const portaldef& platform_with(const char* level, const char* flags) {
        settings.set("mg_name", "v7");
        settings.set("mgv7_floatland_level", level);
        settings.set("mgv7_spflags", flags);
        settings.set("nether_enable_portal_example_floatlands", "true");
        start();
        return type("floatlands_portal");
    }
};

TEST_F(floatlands_on_v7, the_level_and_the_flavour_come_from_the_terrain) {
    const portaldef& platform = platform_with("1500.5", "mountains, floatlands");
    EXPECT_TRUE(platform.is_within_realm({0, 1301, 0}));
    EXPECT_FALSE(platform.is_within_realm({0, 1300, 0}));
    // Two above the level, rounded as positions round.
    EXPECT_EQ(platform.find_realm_anchorPos({7, 1, -3}, "singleplayer")->y, 1503);
    EXPECT_NE(platform.book_of_portals_pagetext->find("\n\n\t"), std::string::npos);
}

TEST_F(floatlands_on_v7, no_flavour_while_the_floating_lands_are_off) {
    const portaldef& platform = platform_with("1500", "mountains, nofloatlands");
    EXPECT_EQ(platform.find_realm_anchorPos({7, 1, -3}, "singleplayer")->y, 1502);
    EXPECT_EQ(platform.book_of_portals_pagetext->find("\n\n\t"), std::string::npos);
}

}  // namespace
}  // namespace wh::mods
