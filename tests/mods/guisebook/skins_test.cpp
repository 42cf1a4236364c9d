/*
 * Runs the guisebook skins in a test world and checks how texture and metadata files become a
 * sorted list, how a player's choice is stored, and how the selection screen and the chat command
 * act on both. Files that a test writes take effect through reopen(), which starts the world again
 * on the same home folder. After a change, tests ask the package again for the worn key, so they
 * see the outcome and not just the returned status.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "assets/images/image.h"
#include "assets/images/image_expression.h"
#include "engine/core/chat_host.h"
#include "mods/guisebook/skins.h"
#include "support/world_fixture.h"

namespace wh::mods {
namespace {

class Skins : public engine::test::world_fixture {
protected:
    // Looked up on each call rather than kept in the fixture, so after reopen() a test talks to
    // the package of the world now running.
    skins& book() { return *world->packages().find_as<skins>(); }
    std::string worn() { return book().get_player_skin(me())->get_key(); }
};

TEST_F(Skins, TheShippedListIsSortedAndPagedAndTheDefaultIsWorn) {
    world->step();
    auto list = book().get_skinlist_for_player("singleplayer");
    ASSERT_GT(list.size(), 16u);  // more than one page
    EXPECT_EQ(list.front()->get_key(), "character_1");
    EXPECT_EQ(list[1]->get_key(), "character_2");  // numbers compare as numbers, not text
    // In text order character_10 would come ahead of character_2; by number it takes the tenth
    // place, index 9.
    EXPECT_EQ(list[9]->get_key(), "character_10");
    EXPECT_EQ(worn(), "character_1");
    EXPECT_EQ(book().get("character_1")->get_meta_string("format"), "1.0");
    EXPECT_EQ(book().get("character_2")->get_meta_string("format"), "1.8");
    EXPECT_EQ(book().get("character_1")->get_meta_string("name"), "Wanderer");  // from its metadata file
    EXPECT_TRUE(book().get("character_1")->get_hand());                         // the older format gets a hand
}

// The skins are the shipped textures: a program started in another folder, without the
// folder named in its environment, still finds them and registers the same items.
TEST_F(Skins, TheShippedSkinsAreFoundFromAnyWorkingFolder) {
    const char* env = std::getenv("WH_SOURCE_DIR");
    // Copied into a string at once, because the pointer from getenv may no longer be valid after
    // unsetenv.
    const std::optional<std::string> named = env ? std::optional<std::string>(env) : std::nullopt;
    const std::filesystem::path was = std::filesystem::current_path();
    std::filesystem::current_path(home.path());
    unsetenv("WH_SOURCE_DIR");
    reopen();
    // The working folder and the environment belong to the whole process, so both are put back
    // before the checks. A variable that was unset at the start stays unset.
    std::filesystem::current_path(was);
    if (named) setenv("WH_SOURCE_DIR", named->c_str(), 1);
    world->step();
    EXPECT_GT(book().get_skinlist_for_player("singleplayer").size(), 16u);
    EXPECT_NE(world->api().registry.find("guisebook:character1png"), nullptr);
}

TEST_F(Skins, TheComposedPreviewOfBothFormatsRenders) {
    world->step();
    const assets::image_maker maker(wh::test::source_dir() / "assets");
    // One skin of each format: character_1 is 1.0 and character_2 is 1.8.
    for (const char* key : {"character_1", "character_2"}) {
        auto preview = assets::render_expression(book().get(key)->get_preview(), maker);
        ASSERT_TRUE(preview) << key;
        EXPECT_EQ(preview->width(), 64) << key;
        EXPECT_EQ(preview->height(), 128) << key;
        int opaque = 0;
        for (int y = 0; y < preview->height(); ++y)
            for (int x = 0; x < preview->width(); ++x) opaque += preview->at(x, y).a == 255;
        // Of the 8192 pixels more than 4096 must have full alpha, so a picture of the right size
        // that is blank or nearly so does not pass.
        EXPECT_GT(opaque, 64 * 128 / 2) << key << ": the body fills most of the picture";
    }
}

TEST_F(Skins, AChosenSkinIsWornAgainAfterARestart) {
    world->step();
    EXPECT_TRUE(book().set_player_skin(me(), "character_5"));
    // An unknown key is refused and leaves the earlier choice in place, which the next check
    // confirms.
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
    // Gathers the names of the skin buttons in screen order; elements of another kind give a null
    // pointer from get_if and are passed over.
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
    // The context carries the current page from one call to the next, and building the screen
    // fills in total_pages, so that is read only after the first build.
    skin_screen_context ctx;
    screen first;
    book().add_skin_selection(first, me(), ctx, {0, 0});
    ASSERT_EQ(skin_buttons(first).size(), 16u);  // the first build opens on the page of the worn skin
    const std::string last = std::to_string(ctx.total_pages);
    // The worn character_1 is on page 1, so the back button wraps to the last page and the other
    // leads to page 2. With three pages the names would end in 3 and 2.
    EXPECT_EQ(pager(first), (std::vector<std::string>{"skins_page$" + last, "skins_page$2"}));

    // Page numbers are not clamped: 0 and 99 are both accepted as a page change, and the next
    // build then has no skins to show. 99 is outside the list as long as there are fewer than 99
    // pages.
    for (const char* page : {"skins_page$0", "skins_page$99"}) {
        EXPECT_EQ(book().on_skin_selection_receive_fields(me(), ctx, {{page, ""}}), "page");
        screen s;
        book().add_skin_selection(s, me(), ctx, {0, 0});
        EXPECT_TRUE(skin_buttons(s).empty()) << page;
    }
}

TEST_F(Skins, FileNamesGiveTheKeyTheOwnerTheSortNumberAndTheName) {
    package_files& files = world->api().packages.files("guisebook");
    const std::string png = assets::encode_png(assets::image(64, 32, {9, 9, 9, 255}));
    for (const char* name : {"character.png", "character_Sam.png", "character_Sam_2.png", "player_bob.png",
                             "player_bob_2.png", "player_bob_Knight.png", "character.blue.PNG", "Character_7.png",
                             "skin_7.png", "player.png", "character_lone_preview.png"})
        ASSERT_TRUE(files.write("textures", name, png)) << name;
    // An empty first line is an empty name; the author and licence keep their lines.
    ASSERT_TRUE(files.write("meta", "character_Sam.txt", "\nAnn\nCC0"));
    // The names are read as the world starts, so the files have to be in place before this.
    reopen();
    world->step();

    // The key is the file name without its extension, with dots turned into underscores. A number
    // at the end is added to a base of 5000 for public skins and 0 for private ones:
    // character_Sam_2 gives 5002, player_bob_2 gives 2. The shown name drops the owner if a word
    // follows it, as in Knight, but keeps it before a number, as in bob 2.
    struct row {
        const char* key;
        const char* owner;  // "" for everyone
        double sort_id;
        const char* name;
    };
    for (auto [key, owner, sort_id, name] : {
             row{"character", "", 5000, "character"},
             row{"character_Sam", "", 5000, ""},
             row{"character_Sam_2", "", 5002, "Sam 2"},
             row{"player_bob", "bob", 0, "bob"},
             row{"player_bob_2", "bob", 2, "bob 2"},
             row{"player_bob_Knight", "bob", 0, "Knight"},
             row{"character_blue", "", 5000, "blue"},
         }) {
        skin_class* s = book().get(key);
        ASSERT_TRUE(s) << key;
        EXPECT_EQ(s->get_meta_string("playername"), owner) << key;
        EXPECT_EQ(s->sort_id(), sort_id) << key;
        EXPECT_EQ(s->get_meta_string("name"), name) << key;
    }
    EXPECT_EQ(book().get("character_Sam")->get_meta_string("author"), "Ann");
    EXPECT_EQ(book().get("player_bob")->get_meta_string("assignment"), "player:bob");
    // The prefix must match in its exact case, though the extension need not, and a player file
    // needs an owner after the prefix.
    for (const char* ignored : {"Character_7", "skin_7", "player", ""}) EXPECT_FALSE(book().get(ignored)) << ignored;
    // A preview without its image is a skin of its own, listed with the private ones (sort 0).
    skin_class* lone = book().get("character_lone");
    ASSERT_TRUE(lone);
    EXPECT_EQ(lone->get_preview(), "character_lone_preview.png");
    EXPECT_FALSE(lone->get_texture());

    // By sort number, then by name with a nameless skin as "ZZ": capitals, then it, then small letters.
    std::vector<std::string> keys;
    for (skin_class* s : book().get_skinlist_for_player("bob")) keys.push_back(s->get_key());
    // Sort 0 holds Knight, the nameless lone skin and bob, then comes 2, then 5000 with the
    // nameless Sam ahead of blue. The cut leaves the rest of the public skins out of the
    // comparison.
    keys.resize(6);
    EXPECT_EQ(keys, (std::vector<std::string>{"player_bob_Knight", "character_lone", "player_bob", "player_bob_2",
                                              "character_Sam", "character_blue"}));
}

TEST_F(Skins, AChoiceKeptInThePlayersOwnMetadataMovesIntoPackageStorage) {
    world->step();
    me().meta().set_string("guisebook:skin_key", "character_7");
    // Asking for the worn skin is what moves the choice: nothing else runs between setting the old
    // key and the two checks below, so this call has to come first.
    EXPECT_EQ(worn(), "character_7");
    EXPECT_FALSE(me().meta().contains("guisebook:skin_key"));
    EXPECT_EQ(world->api().packages.storage("guisebook").get_string("singleplayer"), "character_7");
}

TEST_F(Skins, PrivateSkinsBelongToTheirPlayerInAnyCaseAndToServerHolders) {
    world->step();
    skin_class* mine = book().new_skin("player_Bob");
    // Ownership follows this metadata, set by hand here because the skin is made without a file.
    // Bob and bob count as the same player, and a query without a player name gets no private
    // skin.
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
    // A bare key works like set, while a word that is neither a known key nor a command is
    // reported as an unknown command. The rows run in order in one world, so character_4 from the
    // second row must still be worn after the four refusals.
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
