// The wardrobe: clothes through the skins package, kept out of its own chooser, each with its
// hand; and without that package, clothes put on through the player model and again one
// second after the player joins.
#include "engine/map/world_map.h"
#include "mods/default/player_api.h"
#include "mods/guisebook/skin.h"
#include "mods/guisebook/skins.h"
#include "platform/optional_packages.h"
#include "support/stand_in_fixture.h"
#include "support/world_fixture.h"

namespace wh::mods::test {
namespace {

// Presses the buttons of a wardrobe and checks where the chosen clothes end up. The same wardrobe
// is tried in three settings: with the skins package, which then holds the player's skin; without
// it, where the texture goes to the player model and the choice is kept in the player's metadata;
// and without it but with an armour package, which is handed the texture instead. Each test puts
// the wardrobe up first, because a press is sent to the node standing at the fixture's cell.
class wardrobe : public engine::test::world_fixture {
protected:
    platform& p() { return world->api(); }
    const node_pos at{0, 1, 2};
    void press(std::string_view button) {
        const node n = p().map.get_node(at);
        p().registry.def(n.id).on_receive_fields(at, "", {{std::string(button), ""}}, me());
    }
    // Returns nothing because ASSERT_EQ leaves the function it stands in with a plain return.
    void put_up() {
        const std::optional<item_stack> left =
            p().registry.find("hearthware:wardrobe")
                ->on_place(item_stack("hearthware:wardrobe"), me(), pointed_thing::at_node(at.below(), at));
        ASSERT_EQ(p().map.node_name(at), "hearthware:wardrobe");
        EXPECT_EQ(left->count, 0);
    }
};

TEST_F(wardrobe, clothes_go_on_through_the_skins_package_and_stay_out_of_its_chooser) {
    put_up();
    // The wardrobe takes up a single cell and leaves the one above it as it was.
    EXPECT_EQ(p().map.node_name(at.above()), "air");
    EXPECT_EQ(p().map.meta(at).inventory().size("main"), 10);
    skins& sk = *world->packages().find_as<skins>();
    press("female3");
    EXPECT_EQ(sk.get_player_skin(me())->get_key(), "hearthware_clothes_female3.png");
    press("default");
    // The default button goes back to whatever the skins package calls its default, not to a fixed
    // texture.
    EXPECT_EQ(sk.get_player_skin(me())->get_key(), sk.default_key());
    skin_class* male1 = sk.get("hearthware_clothes_male1.png");
    ASSERT_TRUE(male1);
    EXPECT_EQ(male1->get_meta_string("format"), "1.0");
    EXPECT_EQ(sk.get("hearthware_clothes_female1.png")->get_meta_string("format"), "1.8");
    // The hand's name is the skin's key without underscores and dot: hearthware_clothes_male1.png
    // becomes hearthwareclothesmale1png.
    EXPECT_EQ(male1->get_hand(), "hearthware_wardrobe:hearthwareclothesmale1png");
    EXPECT_TRUE(p().registry.is_registered("hearthware_wardrobe:hearthwareclothesmale1png"));
    for (const skin_class* s : sk.get_skinlist_for_player("singleplayer"))
        EXPECT_EQ(s->get_key().rfind("hearthware_clothes_", 0), std::string::npos) << s->get_key();
    // Storage keeps it in place; emptied, anyone digs it.
    p().map.meta(at).inventory().set_stack("main", 0, item_stack("default:apple"));
    EXPECT_FALSE(p().registry.find("hearthware:wardrobe")->can_dig(at, me()));
}

class wardrobe_without_skins : public wardrobe {
protected:
    // Takes guisebook out of the package list before the server starts, so the wardrobe has to
    // manage without a skins package.
    engine::server_options options() override {
        engine::server_options o = world_fixture::options();
        std::erase_if(o.packages, [](const package_entry& e) { return e.name == "guisebook"; });
        return o;
    }
    std::vector<std::string> textures() {
        // A player model with no textures set reads as an empty list, which equals none of the
        // lists compared below.
        return world->packages().find_as<player_api>()->player_get_animation(me()).textures.value_or(
            std::vector<std::string>{});
    }
};

TEST_F(wardrobe_without_skins, the_chosen_clothes_go_on_again_a_second_after_joining) {
    put_up();
    press("female3");
    EXPECT_EQ(textures(), std::vector<std::string>{"hearthware_clothes_female3.png"});
    // This saved name is what brings the clothes back after the world is reopened.
    EXPECT_EQ(me().meta().get_string("hearthware:player_skin"), "hearthware_clothes_female3.png");
    reopen();
    // Five steps stay within the first second after joining, and the twenty that follow go past
    // it.
    steps(5);
    EXPECT_NE(textures(), std::vector<std::string>{"hearthware_clothes_female3.png"}) << "not before a second";
    steps(20);
    EXPECT_EQ(textures(), std::vector<std::string>{"hearthware_clothes_female3.png"});
    press("default");
    EXPECT_EQ(textures(), std::vector<std::string>{"character.png"});
    // Going back to the default empties the saved name as well as changing the texture.
    EXPECT_EQ(me().meta().get_string("hearthware:player_skin"), "");
}

// An armour package that only remembers the skins it was given and the players it redrew.
struct fake_armour final : package, armour_api {
    std::map<std::string, std::string> skins;
    // Counts redraws for all players together, as the name passed in is ignored.
    int redrawn = 0;
    void set_skin_texture(std::string_view player, std::string_view texture) override {
        skins[std::string(player)] = texture;
    }
    void update_player_visuals(std::string_view) override { ++redrawn; }
};

using wardrobe_with_armour =
    wh::test::with_stand_in<wardrobe_without_skins, fake_armour, "hearthware_wardrobe", "3d_armor">;

TEST_F(wardrobe_with_armour, an_armour_package_draws_the_clothes_under_the_armour) {
    ASSERT_TRUE(stand_in);
    put_up();
    press("male2");
    EXPECT_EQ(stand_in->skins.at("singleplayer"), "hearthware_clothes_male2.png");
    // One press makes one redraw, and neither joining nor putting the wardrobe up has added
    // another by then.
    EXPECT_EQ(stand_in->redrawn, 1);
    // The armour package draws the clothes, but the wardrobe still keeps the choice in the
    // player's metadata.
    EXPECT_EQ(me().meta().get_string("hearthware:player_skin"), "hearthware_clothes_male2.png");
    press("default");
    EXPECT_EQ(stand_in->skins.at("singleplayer"), "character.png");
    EXPECT_EQ(me().meta().get_string("hearthware:player_skin"), "");
}

}  // namespace
}  // namespace wh::mods::test
