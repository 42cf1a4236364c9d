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

TEST_F(Skins, PagingWrapsAndAPageOutsideTheListShowsNoSkins) {
    world->step();
    auto skin_buttons = [](const screen& s) {
        std::vector<std::string> names;
        for (const auto& e : s.elements)
            if (auto* b = std::get_if<ui::button>(&e); b && b->name.starts_with("skins_set$")) names.push_back(b->name);
        return names;
    };
    auto pager = [](const screen& s) {
        std::vector<std::string> names;
        for (const auto& e : s.elements)
            if (auto* b = std::get_if<ui::button>(&e); b && b->name.starts_with("skins_page$"))
                names.push_back(b->name);
        return names;
    };
    skin_screen_context ctx;
    screen first;
    book().add_skin_selection(first, me(), ctx, {0, 0});
    ASSERT_EQ(skin_buttons(first).size(), 16u);  // the first build opens on the page of the worn skin
    const std::string last = std::to_string(ctx.total_pages);
    EXPECT_EQ(pager(first), (std::vector<std::string>{"skins_page$" + last, "skins_page$2"}));

    for (const char* page : {"skins_page$0", "skins_page$99"}) {
        EXPECT_EQ(book().on_skin_selection_receive_fields(me(), ctx, {{page, ""}}), "page");
        screen s;
        book().add_skin_selection(s, me(), ctx, {0, 0});
        EXPECT_TRUE(skin_buttons(s).empty()) << page;
    }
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
