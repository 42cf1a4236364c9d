#include <gtest/gtest.h>

#include "engine/core/chat_host.h"
#include "engine/core/world_fixture.h"
#include "mods/guisebook/skins.h"

namespace wh::mods {
namespace {

class Skins : public engine::test::world_fixture {
protected:
    skins& book() { return *world->packages().find_as<skins>(); }
    std::string worn() { return book().get_player_skin(me())->get_key(); }
};

TEST_F(Skins, TheShippedListIsSortedAndPagedAndTheDefaultIsWorn) {
    world->step();
    auto list = book().get_skinlist_for_player("singleplayer");
    ASSERT_GT(list.size(), 16u);  // more than one page
    EXPECT_EQ(list.front()->get_key(), "character_1");
    EXPECT_EQ(list[1]->get_key(), "character_2");  // numbers compare as numbers, not text
    EXPECT_EQ(list[9]->get_key(), "character_10");
    EXPECT_EQ(worn(), "character_1");
    EXPECT_EQ(book().get("character_1")->get_meta_string("format"), "1.0");
    EXPECT_EQ(book().get("character_2")->get_meta_string("format"), "1.8");
    EXPECT_EQ(book().get("character_1")->get_meta_string("name"), "Wanderer");  // from its metadata file
    EXPECT_TRUE(book().get("character_1")->get_hand());                         // the older format gets a hand
}

TEST_F(Skins, AChosenSkinIsWornAgainAfterARestart) {
    world->step();
    EXPECT_TRUE(book().set_player_skin(me(), "character_5"));
    EXPECT_FALSE(book().set_player_skin(me(), "no_such_skin"));
    EXPECT_EQ(worn(), "character_5");
    reopen();
    world->step();
    EXPECT_EQ(worn(), "character_5");
    // The default skin is stored as the empty text.
    EXPECT_TRUE(book().set_player_skin(me(), "character_1"));
    EXPECT_EQ(world->api().packages.storage("guisebook").get_string("singleplayer"), "");
}

TEST_F(Skins, PrivateSkinsBelongToTheirPlayerInAnyCaseAndToServerHolders) {
    world->step();
    skin_class* mine = book().new_skin("player_Bob");
    mine->set_meta("playername", "Bob");
    EXPECT_TRUE(mine->is_applicable_for_player("bob"));
    EXPECT_FALSE(mine->is_applicable_for_player("alice"));
    EXPECT_FALSE(mine->is_applicable_for_player(std::nullopt));
    EXPECT_TRUE(mine->is_applicable_for_player("singleplayer"));  // holds "server"
}

TEST_F(Skins, TheChatCommandSetsListsAndRefuses) {
    world->step();
    struct row {
        const char* param;
        bool ok;
        const char* message;
    };
    for (auto [param, ok, message] :
         {row{"set character_3", true, "skin set to character_3"}, row{"character_4", true, "skin set to character_4"},
          row{"set", false, "Requires skin key"}, row{"set nothing_here", false, "invalid skin nothing_here"},
          row{"list nonsense", false, "unknown parameter"},
          row{"fly", false, "unknown command fly, see /help guisebook for supported parameters"}}) {
        auto r = world->chat().run_command("singleplayer", "guisebook", param);
        EXPECT_EQ(r.ok, ok) << param;
        EXPECT_EQ(r.message, message) << param;
    }
    EXPECT_EQ(worn(), "character_4");
}

}  // namespace
}  // namespace wh::mods
