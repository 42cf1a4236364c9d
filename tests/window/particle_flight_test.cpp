// Particles that spawners emit fly through air, stop where a node would stop a body, or vanish
// there when they vanish on collision; a drop falls into a basin down to its floor.

#include <gtest/gtest.h>

#include <cmath>

#include "app/window/particle_flight.h"
#include "support/world_fixture.h"

namespace wh::window {
namespace {

class particle_flight : public engine::test::world_fixture {
protected:
    // Flies the particle for up to `seconds` in frames of 20 ms; how long it lasted.
    double fly_for(flying_particle& p, double seconds) {
        constexpr double frame_s = 0.02;
        double t = 0;
        while (t < seconds && fly(p, frame_s, world->map(), world->items())) t += frame_s;
        return t;
    }
};

// The flat world's ground is a full node at y = 0, its top at y = 0.5.
TEST_F(particle_flight, ADropStopsOnTheGroundVanishesThereOrFallsThrough) {
    const struct {
        const char* what;
        bool collide, remove_on_collision;
        bool lives_out;  // alive until its life ends
        bool rests;      // ends above the ground's top, at rest
    } cases[] = {
        {"colliding, resting", true, false, true, true},
        {"colliding, vanishing on collision", true, true, false, true},
        {"passing through", false, false, true, false},
        {"passing through, removal without collision", false, true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        flying_particle p{.pos = {0.3, 2, 0.2},
                          .vel = {0, -2, 0},
                          .left_s = 3,
                          .collide = c.collide,
                          .remove_on_collision = c.remove_on_collision};
        const double lasted = fly_for(p, 5);
        EXPECT_EQ(lasted > 2.9, c.lives_out) << "lasted " << lasted << " s";
        if (c.rests) {
            EXPECT_GE(p.pos.y, 0.5);
            EXPECT_LT(p.pos.y, 0.6);
        }
        if (c.rests && c.lives_out) { EXPECT_EQ(p.vel.y, 0.0); }
        if (!c.rests) { EXPECT_LT(p.pos.y, 0.0); }
        if (c.remove_on_collision && c.collide) { EXPECT_LT(lasted, 1.0); }
    }
}

// The bathroom sink's collision boxes make a basin: a drop from the taps above passes its
// cell's top and vanishes at the basin's floor, five sixteenths above the cell's middle.
TEST_F(particle_flight, ADropFromTheTapsFallsIntoTheBasin) {
    world->api().map.set_node({0, 1, 0}, "hearthware:sink");
    flying_particle p{
        .pos = {0, 1.56, 0.28}, .vel = {0, -0.3, 0}, .left_s = 4, .collide = true, .remove_on_collision = true};
    const double lasted = fly_for(p, 4);
    EXPECT_LT(lasted, 3.9) << "it hits the basin";
    EXPECT_LT(p.pos.y, 1.5) << "inside the basin";
    EXPECT_GT(p.pos.y, 1.0 + 5.0 / 16 - 0.01);
}

// A raindrop (0.28 nodes) in a window 540 pixels high with the usual field of view.
TEST(particle_looks, AFarParticleKeepsAFewPixelsButADistantOneStaysSmall) {
    const double px_per_node_at_one = 540 / (2 * std::tan(0.6));
    const struct {
        double distance, screen_h;
        double side;  // nodes
    } cases[] = {
        {2, 540, 0.28},                                           // near: its own size
        {15, 540, least_particle_px * 15 / px_per_node_at_one},   // far: a few pixels
        {15, 1080, least_particle_px * 15 / px_per_node_at_one},  // the same look in a larger window
        {90, 540, 0.28 * most_particle_growth},                   // very far: a few times its size at most
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.distance);
        EXPECT_NEAR(drawn_particle_side(0.28, c.distance, px_per_node_at_one * c.screen_h / 540, c.screen_h), c.side,
                    1e-9);
    }
}

TEST(particle_looks, InTheOpenAParticleShowsAgainstItsSkyAndUnderCoverOnlyItsLightCounts) {
    const struct {
        const char* what;
        float lit, open_sky, sky;
        float least, most;
    } cases[] = {
        {"noon", 1.0f, 1.0f, 0.8f, 1.0f, 1.0f},
        {"clear night", 0.1f, 1.0f, 0.05f, 0.2f, 0.3f},
        {"overcast night", 0.1f, 1.0f, 0.15f, 0.3f, 0.4f},
        {"dark cave", 0.0f, 0.0f, 0.05f, 0.0f, 0.0f},
        {"cave by a torch", 0.8f, 0.0f, 0.05f, 0.8f, 0.8f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const float l = particle_light(c.lit, c.open_sky, c.sky);
        EXPECT_GE(l, c.least);
        EXPECT_LE(l, c.most);
        if (c.open_sky > 0) { EXPECT_GT(l, c.sky) << "brighter than the sky behind it"; }
    }
}

}  // namespace
}  // namespace wh::window
