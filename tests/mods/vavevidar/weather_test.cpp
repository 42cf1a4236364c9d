/*
 * Checks the overcast brightness as a plain function, then rain and snow in a running world. The
 * weather tests search the terrain for a column with suitable heat and humidity, put the player
 * there on a stone, and step the server at 0.05 s a step. Results are read from the event log,
 * which counts particles since it was last taken, and from the effect host, which holds the live
 * particles and sounds. That is why a test takes the log once before the stretch it wants to
 * count.
 */
#include "mods/vavevidar/weather.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/core/effect_host.h"
#include "engine/core/event_log.h"
#include "engine/map/world_map.h"
#include "engine/terrain/terrain_gen.h"
#include "support/world_fixture.h"

namespace wh::mods {
namespace {

TEST(OvercastSky, FollowsTheTimeOfDay) {
    struct row {
        double t;
        int level;
    };
    // The times mirror around noon: 0.8 gives the same level as 0.2, and 0.95 is as dark as 0.0.
    // Between the edges 0.1875 and 0.2396 the level climbs from 39 to 175. At 0.2 a straight line
    // gives 39 + 136 * 0.0125 / 0.0521, about 71.6, which matches the expected 71 once the
    // fraction is cut.
    for (auto [t, level] :
         {row{0.0, 39}, row{0.1875, 39}, row{0.5, 175}, row{0.2396, 175}, row{0.8, 71}, row{0.2, 71}, row{0.95, 39}}) {
        EXPECT_EQ(weather::overcast_level(t), level) << t;
    }
}

class Weather : public engine::test::world_fixture {
protected:
    weather& sky() { return *world->packages().find_as<weather>(); }

    // A column so wet that the precipitation noise, which never leaves -1 to 1, always lets it
    // rain or snow there: warm or freezing as asked.
    std::optional<node_pos> wet_place(bool freezing) {
        // Tries at most 241 by 241 columns and returns the first match, so the same terrain gives
        // the same place on each call.
        for (int x = -30000; x <= 30000; x += 250) {
            for (int z = -30000; z <= 30000; z += 250) {
                const node_pos p{x, 0, z};
                const double t = world->terrain().heat(p), h = world->terrain().humidity(p);
                // Heat from 30 to 40 is passed over for both kinds, which keeps the chosen column
                // well away from the border between rain and snow.
                if (h > 125 && (freezing ? t < 30 : t > 40)) return p;
            }
        }
        return std::nullopt;
    }
    // The player stands on a stone at that height, at noon, under open sky: the feet are half
    // a node above it, so the weather's reference height is the stone's plus 2.
    void stand_on(node_pos column, int stone_y) {
        const node_pos at{column.x, stone_y, column.z};
        // The flag is shared with the callback, so it stays valid even if the loop below gives up
        // and this function returns before the callback runs.
        auto done = std::make_shared<bool>(false);
        world->map().emerge_area(at - node_pos{16, 16, 16}, at + node_pos{16, 16, 16}, [done] { *done = true; });
        // Emerging finishes through the block steps, so they are driven by hand. The upper bound
        // turns a stuck emerge into a failed assertion instead of an endless loop.
        for (int i = 0; i < 200000 && !*done; ++i) world->map().step_blocks(0);
        ASSERT_TRUE(*done);
        // Has to follow the emerge, so that the stone goes into terrain that is already generated.
        world->api().map.set_node(at, "default:stone");
        me().set_pos({double(column.x), stone_y + 0.5, double(column.z)});
        world->api().clock.set_time_of_day(0.5);
    }
    // Taking the batch empties the log, so two calls in a row do not count the same particle
    // twice, and the other events of that batch are gone as well.
    std::size_t particles_seen(std::string_view prefix) {
        auto seen = world->events().take().particles;
        return std::size_t(
            std::count_if(seen.begin(), seen.end(), [&](const auto& t) { return t.starts_with(prefix); }));
    }
    void run_steps(int n) {
        for (int i = 0; i < n; ++i) world->step();
    }
    // All conditions must hold for one and the same sound: a looped rain sound at gain 0.2,
    // addressed to this player alone.
    bool rain_sound_plays() {
        for (const auto& [id, s] : world->effects().sounds())
            if (s.sound.name == "vavevidar_rain" && s.params.to_player == "singleplayer" && s.params.loop &&
                s.params.gain == 0.2)
                return true;
        return false;
    }
};

TEST_F(Weather, NoWeatherBelowTheLimitAndNoneIndoors) {
    world->step();
    me().set_pos({0, -4, 0});
    // Read straight after the move, with no step between, so the limit is judged from the player's
    // current position.
    EXPECT_TRUE(sky().read(me()).below_limit);
    me().set_pos({0, 0.5, 0});
    world->api().clock.set_time_of_day(0.5);
    world->step();
    EXPECT_TRUE(sky().read(me()).outside);
    world->api().map.set_node({0, 5, 0}, "default:stone");
    world->step();
    EXPECT_FALSE(sky().read(me()).outside);
}

TEST_F(Weather, RainFallsEveryHalfSecondAroundThePlayerWithItsSound) {
    auto wet = wet_place(false);
    ASSERT_TRUE(wet);
    stand_on(*wet, 100);
    ASSERT_TRUE(sky().read(me()).precipitating);
    ASSERT_FALSE(sky().read(me()).freezing);
    // Half a second lets the weather start, and its particles are then thrown away, so that the
    // count below covers whole cycles only.
    run_steps(10);
    world->events().take();
    // Eleven cycles in 5.5 s of steps of 0.05 s: never one step late.
    run_steps(110);
    EXPECT_EQ(particles_seen("vavevidar_raindrop.png"), 11u * 128);
    for (const auto& p : world->effects().particles()) {
        const particle_def& d = p.def;
        if (d.texture != "vavevidar_raindrop.png") continue;
        // The stone at 100 puts the reference height at 102, so drops start 10 to 14 nodes above
        // it. At 10 nodes a second for 1.8 s they fall 18 nodes, which takes even the highest from
        // 116 to 98, below the stone.
        EXPECT_GE(d.pos.y, 112);
        EXPECT_LE(d.pos.y, 116);
        EXPECT_LE(std::abs(d.pos.x - wet->x), 12);
        EXPECT_LE(std::abs(d.pos.z - wet->z), 12);
        EXPECT_EQ(d.expirationtime, 1.8);
        EXPECT_EQ(d.velocity.y, -10);
        EXPECT_TRUE(d.vertical);
        EXPECT_FALSE(d.collisiondetection);
        EXPECT_EQ(d.playername, "singleplayer");
    }
    EXPECT_TRUE(rain_sound_plays());

    // Under a roof: no drops, and the rain falls silent.
    world->api().map.set_node({wet->x, 104, wet->z}, "default:stone");
    // Eleven steps are 0.55 s, just over one cycle. The first run lets the weather notice the
    // roof, and the second is long enough that a cycle still running would show up in the log.
    run_steps(11);
    world->events().take();
    run_steps(11);
    EXPECT_EQ(particles_seen("vavevidar_"), 0u);
    EXPECT_FALSE(rain_sound_plays());
}

TEST_F(Weather, SnowFallsInFreezingAirAndLivesUntilTheWaterLevel) {
    auto cold = wet_place(true);
    ASSERT_TRUE(cold);
    struct row {
        int stone_y;
        double life;
    };
    // A flake falls 2 nodes a second from 12 above the reference height, and no longer than 9 s.
    for (auto [stone_y, life] : {row{100, 9}, row{3, 8}}) {
        stand_on(*cold, stone_y);
        ASSERT_TRUE(sky().read(me()).freezing);
        run_steps(10);
        world->events().take();
        run_steps(10);
        EXPECT_EQ(particles_seen("vavevidar_snowflake"), 32u) << stone_y;
        const particle_def* newest = nullptr;
        // The last match is kept because flakes of the first row live 9 s and are still there when
        // the second row is checked.
        for (const auto& p : world->effects().particles())
            if (p.def.texture.starts_with("vavevidar_snowflake")) newest = &p.def;
        ASSERT_TRUE(newest);
        const particle_def& d = *newest;
        EXPECT_EQ(d.pos.y, stone_y + 2 + 12);
        EXPECT_EQ(d.expirationtime, life);
        EXPECT_EQ(d.velocity.y, -2);
        EXPECT_FALSE(d.vertical);
        EXPECT_FALSE(rain_sound_plays());
    }
}

}  // namespace
}  // namespace wh::mods
