// The guide book: chapters unlocked by clicking animals, the home pages that list them, an
// animal's page, the text size a player picks, the redraw of an open page and copying a book.

#include "wildmoot_fixture.h"

#include "engine/core/screen_host.h"

namespace wh::wildmoot::test {
namespace {

// Works the book as a player does: book() puts a book with chosen chapters in hand, use() opens
// it, and submit() on the screen host sends button presses and field values. The helpers then read
// the layout now shown, so a test sees what the player would. The chapters live in the metadata of
// the held stack, while the text size lives in the pack's storage under the player's name. A press
// that is accepted returns nothing and a refused one returns a value, which is why accepted
// presses are checked with FALSE.
class guide_book : public wildmoot_fixture {
protected:
    engine::screen_host& screens() { return world->screens(); }
    // Reads the current screen unchecked, so one has to be open; the same goes for all() and
    // buttons().
    const screen& shown() { return screens().current("singleplayer")->layout; }
    std::optional<std::string> open() { return screens().open_screen("singleplayer"); }
    // A book with these chapters in hand.
    void book(const std::vector<std::string>& chapters) {
        item_stack b("wildmoot:tomelet_wildmoot");
        value_map m;
        // The map serves as a set: the chapter's name is the key and the value is true.
        for (const std::string& c : chapters) m.insert_or_assign(c, value(true));
        // A book without chapters gets no such key at all, instead of an empty table.
        if (!chapters.empty()) b.meta.set_string("chapters", serialize(value(std::move(m))));
        me().set_wielded_item(b);
    }
    // Picks the elements of one type in layout order. They are copies, so they outlive a redraw of
    // the page.
    template <class E>
    std::vector<E> all() {
        std::vector<E> out;
        for (const auto& e : shown().elements)
            if (const auto* x = std::get_if<E>(&e)) out.push_back(*x);
        return out;
    }
    std::vector<std::string> buttons() {
        std::vector<std::string> out;
        for (const ui::button& b : all<ui::button>()) out.push_back(b.name);
        return out;
    }
};

TEST_F(guide_book, clicking_an_animal_unlocks_its_chapter_once_and_opens_nothing) {
    start();
    mob& cow = add("wildmoot:cow");
    steps(1);
    book({});
    click(cow.self);
    EXPECT_FALSE(open());
    auto chapters = deserialize(me().wielded_item().meta.get_string("chapters"));
    ASSERT_TRUE(chapters && chapters->is_map());
    EXPECT_EQ(chapters->map().size(), 1u);
    EXPECT_EQ(chapters->map().at("wildmoot:cow"), value(true));
    // Kept as text, so that the clicks below must leave the metadata exactly as it was.
    const std::string once = me().wielded_item().meta.get_string("chapters");
    click(cow.self);
    // A mob that is no animal of the pack, and so has no chapter to unlock.
    mob& other = add("test:walker", {-3, 0.5, 0});
    click(other.self);
    EXPECT_EQ(me().wielded_item().meta.get_string("chapters"), once);
}

TEST_F(guide_book, home_pages_list_four_then_eight_chapters_with_next_and_last_buttons) {
    start();
    const std::vector<std::string> five = {"wildmoot:chicken", "wildmoot:cow", "wildmoot:pig", "wildmoot:reindeer",
                                           "wildmoot:sheep"};
    // Exactly four chapters fill the first page, so no button for a next page may appear.
    book({five.begin(), five.begin() + 4});
    use();
    EXPECT_EQ(open(), std::string("wildmoot:tomelet_home_1"));
    EXPECT_EQ(buttons(), (std::vector<std::string>{"btn_chicken", "btn_cow", "btn_pig", "btn_reindeer"}));
    book(five);
    use();
    EXPECT_EQ(buttons().back(), "btn_next");
    ASSERT_FALSE(screens().submit("singleplayer", {{"btn_next"}}));
    EXPECT_EQ(open(), std::string("wildmoot:tomelet_home_2"));
    // The fifth chapter moves to the second page, which has a way back but none onward.
    EXPECT_EQ(buttons(), (std::vector<std::string>{"btn_sheep", "btn_last"}));
    EXPECT_EQ(all<ui::button>().front().pos, (vec2{1.75, 1.5}));
    EXPECT_TRUE(screens().submit("singleplayer", {{"btn_next"}}));  // no third page, so no button to press
    EXPECT_EQ(open(), std::string("wildmoot:tomelet_home_2"));
    ASSERT_FALSE(screens().submit("singleplayer", {{"btn_last"}}));
    EXPECT_EQ(open(), std::string("wildmoot:tomelet_home_1"));
}

TEST_F(guide_book, a_sheep_page_shows_its_health_flags_follow_list_and_drops) {
    start();
    book({"wildmoot:sheep"});
    use();
    ASSERT_FALSE(screens().submit("singleplayer", {{"btn_sheep"}}));
    EXPECT_EQ(open(), std::string("wildmoot:tomelet_sheep"));
    bool health = false;
    // Text, size and colour must all fit; the colour is opaque black.
    for (const ui::label& l : all<ui::label>())
        if (l.text == "x7.5\n") health = l.font_size == 16.0 && l.color == 0xFF000000u;
    EXPECT_TRUE(health);
    int true_flags = 0;
    std::vector<std::string> items;
    // Each comparison adds 0 or 1, so the sum is the number of flags shown as true.
    for (const ui::image& i : all<ui::image>()) true_flags += i.texture == "wildmoot_tomelet_true_icon.png";
    for (const ui::item_image& i : all<ui::item_image>()) items.push_back(i.item);
    EXPECT_EQ(true_flags, 2);
    // One list for several parts of the page, so their order and place are not checked.
    for (std::string_view item : {"farming:wheat", "wildmoot:mutton_raw", "wool:white", "wildmoot:lasso"})
        EXPECT_NE(std::find(items.begin(), items.end(), item), items.end()) << item;
    const auto texts = all<ui::rich_text>();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_TRUE(texts[0].text.starts_with("<global color=#000000 size=20 halign=center>Sheep"));
    EXPECT_EQ(all<ui::model>().at(0).mesh, "wildmoot_sheep.b3d");
    // The first biome of its group, as a cube of the biome's top node, named readably.
    const auto& grassland = pack().registered_biome_groups.at("grassland").biomes;
    // A group without biomes is shown under its own name, and then no cube is expected.
    const std::string first = grassland.empty() ? "grassland" : grassland.front();
    const auto tips = all<ui::tooltip>();
    ASSERT_EQ(tips.size(), 1u);
    EXPECT_EQ(tips[0].text, wildmoot::correct_name(first).value_or(""));
    if (!grassland.empty()) {
        bool cube = false;
        for (const ui::image& i : all<ui::image>()) cube = cube || i.texture.starts_with("[inventorycube{");
        EXPECT_TRUE(cube);
    }
}

TEST_F(guide_book, a_text_size_halves_and_shifts_the_chapter_text_and_stays_for_the_player) {
    start();
    book({"wildmoot:cow"});
    use();
    ASSERT_FALSE(screens().submit("singleplayer", {{"btn_cow"}}));
    // Half size takes the chapter text from 20 to 20 * 0.5 = 10 and also moves it sideways.
    ASSERT_FALSE(screens().submit("singleplayer", {{"drp_font_scale", "0.5"}}));
    const ui::rich_text text = all<ui::rich_text>().at(0);
    EXPECT_TRUE(text.text.starts_with("<global color=#000000 size=10 halign=center>"));
    EXPECT_DOUBLE_EQ(text.pos.x, 8.175);
    bool health_at_16 = false;
    // The health label must keep its 16: the picked size is for the chapter text only.
    for (const ui::label& l : all<ui::label>()) health_at_16 = health_at_16 || l.font_size == 16.0;
    EXPECT_TRUE(health_at_16);
    EXPECT_TRUE(screens().submit("singleplayer", {{"drp_font_scale", "7"}}));  // not a size: refused
    // The refused 7 left the earlier choice in place. It is stored as the text that was submitted,
    // not as a number.
    EXPECT_EQ(pack().tomelet_font_size.at("singleplayer"), value("0.5"));
    pack().save_storage();
    reopen();
    EXPECT_EQ(pack().tomelet_font_size.at("singleplayer"), value("0.5"));
}

TEST_F(guide_book, an_open_chicken_page_goes_through_its_looks_and_never_covers_another_screen) {
    start();
    book({"wildmoot:chicken"});
    use();
    ASSERT_FALSE(screens().submit("singleplayer", {{"btn_chicken"}}));
    std::vector<std::string> looks;
    for (int i = 0; i < 6; ++i) {
        // Read before stepping, so the first entry is the look the page opened with. Each look
        // lasts 40 steps, or 2 seconds, and six rounds go through three roosters and then three
        // hens.
        looks.push_back(all<ui::model>().at(0).textures.at(0));
        steps(40);
    }
    EXPECT_EQ(looks,
              (std::vector<std::string>{"wildmoot_rooster_1.png", "wildmoot_rooster_2.png", "wildmoot_rooster_3.png",
                                        "wildmoot_chicken_1.png", "wildmoot_chicken_2.png", "wildmoot_chicken_3.png"}));
    api().screens.show("singleplayer", "other:screen", screen{});
    // Long enough for two more changes of look, neither of which may bring the chicken page back.
    steps(80);
    EXPECT_EQ(open(), std::string("other:screen"));
}

TEST_F(guide_book, a_copied_book_carries_the_chapters_of_the_book_in_the_grid) {
    start();
    book({"wildmoot:cow"});
    const item_stack original = me().wielded_item();
    inventory_ref inv = me().inventory();
    // The written book and the blank one lie side by side in the grid.
    inv.set_stack("craft", 3, original);
    inv.set_stack("craft", 4, item_stack("default:book"));
    // Empties the hand, so the original is left only in the grid.
    me().set_wielded_item({});
    // The grid was filled directly, so the preview is worked out by hand before anything is taken
    // from it.
    world->actions().update_craft_preview(me());
    world->actions().move_items(me(), {.from = {.type = inventory_location::kind::player, .name = "singleplayer"},
                                       .from_list = "craftpreview",
                                       .from_index = 0,
                                       .to = {.type = inventory_location::kind::player, .name = "singleplayer"},
                                       .to_list = "main",
                                       .to_index = 1});
    const item_stack copies = inv.list("main").at(1);
    EXPECT_EQ(copies.name, "wildmoot:tomelet_wildmoot");
    // The original comes back with its copy in one stack of two, which a single set of metadata
    // describes.
    EXPECT_EQ(copies.count, 2);
    EXPECT_EQ(copies.meta.get_string("chapters"), original.meta.get_string("chapters"));
}

}  // namespace
}  // namespace wh::wildmoot::test
