// Books: only the writer edits, a save never writes into what stands where the book stood, and
// an item whose text is no book places as an empty one that keeps the text.
#include "mods/hearthware_books/books.h"
#include "engine/core/screen_host.h"
#include "mods/hearthware_seating/room_fixture.h"

namespace wh::mods::test {
namespace {

using books = room;

// The writer fills in and saves an open book, then a second player opens the same book and tries
// to save over it. The submit result is false for the writer's save and for the reader's close,
// but true for the refused save, so the metadata is compared as well.
TEST_F(books, a_second_player_reads_and_cannot_write) {
    const node_pos at{0, 1, 0};
    place(me(), item_stack("hearthware:book_red"), at);
    p().map.swap_node(at, "hearthware:book_open_red");
    click(me(), at);
    // The position is fixed before the save because the log line gives the player's location, not
    // that of the book at (0,1,0).
    me().set_pos({0.25, 0.5, -1});
    world->events().take();
    ASSERT_FALSE(world->screens().submit("singleplayer", {{"title", "Diary"}, {"text", "Day one"}, {"save", "Save"}}));
    EXPECT_EQ(std::ranges::count(world->events().take().log,
                                 "singleplayer has written in a book (title: \"Diary\"): \"Day one\" at location "
                                 "(0.25,0.5,-1)"),
              1);
    EXPECT_EQ(p().map.meta(at).get_string("owner"), "singleplayer");
    EXPECT_EQ(p().map.meta(at).get_string("infotext"), "Diary");
    const player_ref bob = *world->join("bob");
    click(bob, at);
    // The reader's form has the writer's name and no field to write in.
    const auto* shown = world->screens().current("bob");
    ASSERT_TRUE(shown);
    // Getting the element as a label also checks its kind, since std::get throws if the form has
    // something else in that place.
    EXPECT_EQ(std::get<ui::label>(shown->layout.elements[1]).text, "by singleplayer");
    EXPECT_TRUE(world->screens().submit("bob", {{"title", "Mine"}, {"save", "Save"}}));  // refused
    EXPECT_FALSE(world->screens().submit("bob", {{"close", "X"}}));
    EXPECT_EQ(p().map.meta(at).get_string("text"), "Day one");
    EXPECT_EQ(p().map.meta(at).get_string("owner"), "singleplayer");
}

TEST_F(books, a_save_for_a_book_that_is_gone_writes_nothing) {
    const node_pos at{0, 1, 0};
    p().map.set_node(at, "hearthware:book_open_red");
    click(me(), at);
    // The form is still open when the book is replaced, so the save has to look at the node that
    // stands there now. A save that trusted the position alone would overwrite the chest's owner.
    p().map.set_node(at, "default:chest_locked");
    p().map.meta(at).set_string("owner", "bob");
    ASSERT_FALSE(world->screens().submit("singleplayer", {{"title", "Mine"}, {"save", "Save"}}));
    EXPECT_EQ(p().map.meta(at).get_string("owner"), "bob");
    EXPECT_EQ(p().map.meta(at).get_string("title"), "");
}

TEST_F(books, a_dug_book_keeps_its_words_and_a_stray_text_places_an_empty_book) {
    const node_pos at{0, 1, 0};
    p().map.set_node(at, "hearthware:book_open_green");
    for (const auto& [key, text] : {std::pair{"title", "Log"}, {"text", "Words"}, {"owner", "bob"}})
        p().map.meta(at).set_string(key, text);
    // The inventory is emptied so that the dug book is sure to land in the first slot, where it is
    // read back.
    me().inventory().set_list("main", std::vector<item_stack>(32));
    const node book = p().map.get_node(at);
    ASSERT_TRUE(p().registry.def(book.id).on_dig(at, book, me()));
    EXPECT_EQ(name_at(at), "air");
    const item_stack dug = me().inventory().stack("main", 0);
    EXPECT_EQ(dug.name, "hearthware:book_green");
    EXPECT_TRUE(place(me(), dug, at).empty());
    EXPECT_EQ(name_at(at), "hearthware:book_green");
    // The owner is still the one stored in the book, although another player dug it and placed it
    // again.
    EXPECT_EQ(p().map.meta(at).get_string("owner"), "bob");
    EXPECT_EQ(p().map.meta(at).get_string("infotext"), "Log");

    item_stack stray("hearthware:book_grey");
    stray.meta.set_string("", "\"just words\"");
    const node_pos other{2, 1, 0};
    place(me(), stray, other);
    EXPECT_EQ(p().map.meta(other).get_string("owner"), "");
    // The text is kept exactly as it was, quotes included.
    EXPECT_EQ(p().map.meta(other).get_string("_recover"), "\"just words\"");
}

}  // namespace
}  // namespace wh::mods::test
