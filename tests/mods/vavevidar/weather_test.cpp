#include <gtest/gtest.h>

#include "engine/core/world_fixture.h"
#include "mods/vavevidar/weather.h"

namespace wh::mods {
namespace {

TEST(OvercastSky, FollowsTheTimeOfDay) {
    struct row {
        double t;
        int level;
    };
    for (auto [t, level] :
         {row{0.0, 39}, row{0.1875, 39}, row{0.5, 175}, row{0.2396, 175}, row{0.8, 71}, row{0.2, 71}, row{0.95, 39}}) {
        EXPECT_EQ(weather::overcast_level(t), level) << t;
    }
}

class Weather : public engine::test::world_fixture {};

TEST_F(Weather, NoWeatherBelowTheLimitAndNoneIndoors) {
    world->step();
    auto* w = world->packages().find_as<weather>();
    ASSERT_NE(w, nullptr);
    me().set_pos({0, -4, 0});
    EXPECT_TRUE(w->read(me()).below_limit);
    me().set_pos({0, 0.5, 0});
    world->api().clock.set_time_of_day(0.5);
    world->step();
    EXPECT_TRUE(w->read(me()).outside);
    world->api().map.set_node({0, 5, 0}, "default:stone");
    world->step();
    EXPECT_FALSE(w->read(me()).outside);
}

}  // namespace
}  // namespace wh::mods
