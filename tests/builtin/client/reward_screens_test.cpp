// The death and shop screens in a world, with the stand-in's adverts that wait to be ended.

#include "builtin/client/reward_screens.h"

#include <gtest/gtest.h>

#include "engine/core/client_stub.h"
#include "engine/core/native_stub.h"
#include "engine/core/screen_host.h"
#include "engine/core/translation_table.h"
#include "engine/players/player_world.h"
#include "support/world_fixture.h"

namespace wh::builtin {
namespace {

using sent = std::vector<engine::screen_host::sent_field>;

class RewardScreens : public engine::test::world_fixture {
protected:
    void SetUp() override {
        world_fixture::SetUp();
        client = std::make_unique<reward_screens>(world->client(), world->native(), world->translations());
        world->api().native.register_on_shopaction([this](std::string_view, int pack) { packs.push_back(pack); });
    }
    void press(const char* field) { ASSERT_FALSE(world->screens().submit("singleplayer", sent{{field, {}}})) << field; }
    std::optional<std::string> open() { return world->screens().open_screen("singleplayer"); }
    bool dead() { return world->players().is_dead("singleplayer"); }
    void die() { me().set_hp(0); }

    std::unique_ptr<reward_screens> client;
    std::vector<int> packs;
};

TEST_F(RewardScreens, ADeadPlayerAlwaysGetsTheDeathScreenBack) {
    const std::string death(death_screen_name);
    die();
    ASSERT_EQ(open(), death);
    world->screens().escape("singleplayer");
    EXPECT_EQ(open(), death) << "Escape leaves the dead player the choice";

    // The shop opened over it, and closed.
    world->native().press_shop();
    EXPECT_EQ(open(), std::string(shop_screen_name));
    press("btn_close_inventory");
    EXPECT_EQ(open(), death);

    // The respawn button, pressed while a skipped advert runs, does nothing.
    press("btn_rewarded");
    press("btn_respawn");
    EXPECT_TRUE(dead());
    world->native().end_advert(false);
    EXPECT_EQ(open(), death);
    press("btn_respawn");
    EXPECT_FALSE(dead());
    EXPECT_FALSE(open());

    // Killed while a shop advert runs: the pack is paid and the death screen comes back.
    world->native().press_shop();
    press("collect_1");
    die();
    world->native().end_advert(true);
    EXPECT_EQ(packs, std::vector<int>{0});
    EXPECT_EQ(open(), death);
    EXPECT_TRUE(dead());
}

TEST_F(RewardScreens, TheShopPaysOnlyForAWatchedAdvertAndOnlyOnce) {
    world->native().press_shop();
    press("btn_close_inventory");
    EXPECT_FALSE(world->native().advert_running()) << "closing starts no advert";
    EXPECT_FALSE(open());

    world->native().press_shop();
    press("collect_2");
    press("collect_3");  // ignored while the advert runs
    world->native().end_advert(true);
    EXPECT_FALSE(open());
    world->native().press_shop();
    press("collect_3");
    world->native().end_advert(false);
    world->native().press_shop();
    press("collect_1");
    world->native().end_advert(true);
    EXPECT_EQ(packs, (std::vector<int>{1, 0}));
    EXPECT_FALSE(open()) << "no death screen for a living player";
}

}  // namespace
}  // namespace wh::builtin
