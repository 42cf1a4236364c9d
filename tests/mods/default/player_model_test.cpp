/*
 * Drives a one-player world through controls, model calls and shop actions, and checks what the
 * player then shows and holds. After an input the cases step the world before they read the
 * animation, the inventory or the entity list. The model is reached through the loaded packages,
 * so a change made there is seen by the same world that is stepped.
 */
#include <gtest/gtest.h>

#include "engine/core/native_stub.h"
#include "engine/objects/object_world.h"
#include "engine/players/player_world.h"
#include "mods/default/player_api.h"
#include "support/world_fixture.h"

namespace wh::mods {
namespace {

class PlayerModel : public engine::test::world_fixture {
protected:
    player_api& model() { return *world->packages().find_as<player_api>(); }
    void hold(player_controls c) {
        world->players().set_controls("singleplayer", c);
        world->step();
    }
    // A player with no animation set reads as a default-built one, so the comparisons still have
    // numbers to look at.
    animation playing() { return me().get_animation().value_or(animation{}); }
};

TEST_F(PlayerModel, TheAnimationFollowsTheControls) {
    world->step();
    struct row {
        player_controls controls;
        double from, to, speed;
    };
    const row rows[] = {
        {{}, 0, 79, 30},                               // a freshly joined player stands
        {{.up = true}, 168, 187, 30},                  // walking
        {{.up = true, .sneak = true}, 168, 187, 15},   // walking while sneaking: half speed
        {{.up = true, .dig = true}, 200, 219, 30},     // walking while digging
        {{.sneak = true, .dig = true}, 189, 198, 30},  // digging while still, never halved
    };
    for (const auto& r : rows) {
        hold(r.controls);
        EXPECT_EQ(playing().from, r.from);
        EXPECT_EQ(playing().to, r.to);
        EXPECT_EQ(playing().speed, r.speed);
    }
}

TEST_F(PlayerModel, SeatedPlayersKeepTheirAnimationAndUnknownModelsAreSprites) {
    world->step();
    model().player_set_animation(me(), "sit", 30);
    model().player_attached()["singleplayer"] = true;
    // Walking would start at frame 168; the attached flag has to hold the sit animation, which
    // starts at 81.
    hold({.up = true});
    EXPECT_EQ(playing().from, 81);

    model().player_attached()["singleplayer"] = false;
    model().player_set_model(me(), "nobody_knows_this.b3d");
    EXPECT_EQ(me().properties().visual, visual_kind::upright_sprite);
    EXPECT_EQ(me().properties().textures, (std::vector<std::string>{"player.png", "player_back.png"}));
}

TEST_F(PlayerModel, ShopActionsGrantTheirPackAndSpillWhatDoesNotFit) {
    world->step();
    world->native().send_shop_action(1);
    world->step();
    auto main = me().inventory().list("main");
    int stacks = 0;
    for (const auto& s : main) stacks += !s.empty();
    EXPECT_EQ(stacks, 8);

    // Stone in each slot leaves no room for the pack, so all eight stacks have to fall as
    // entities.
    for (int i = 0; i < me().inventory().size("main"); ++i)
        me().inventory().set_stack("main", i, item_stack("default:stone", 99));
    const auto before = world->api().objects.all_entities().size();
    world->native().send_shop_action(1);
    world->step();
    EXPECT_EQ(world->api().objects.all_entities().size(), before + 8);  // one dropped item a stack

    const auto count = world->api().objects.all_entities().size();
    // The inventory is still full, so a pack granted for -1 or 3 would show up as dropped
    // entities; an unchanged count means that neither gave one.
    world->native().send_shop_action(-1);
    world->native().send_shop_action(3);
    world->step();
    EXPECT_EQ(world->api().objects.all_entities().size(), count);
}

}  // namespace
}  // namespace wh::mods
