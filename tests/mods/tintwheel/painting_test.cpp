// Palette nodes in play: the neutral colour on placement, digging back the plain item or the
// coloured one, the airbrush and its colour picker.
#include <gtest/gtest.h>

#include "mods/tintwheel/palette_world.h"

namespace wh::mods {
namespace {

class painting : public test::palette_world {
protected:
    const node_pos floor{0, 0, 2};
    const node_pos at{0, 1, 2};

    node node_at(node_pos p) { return api().map.get_node(p); }
    std::string name_at(node_pos p) { return api().map.node_name(p); }
    void give(const std::string& stack) { me().inventory().add_item("main", *item_stack::parse(stack)); }
    void creative_mode() { api().players.set_privileges("singleplayer", {"interact", "creative"}); }

    // Opens the picker on a node, clicks a cell and accepts it.
    void choose(const std::string& colour, node_pos on) {
        wield("tintwheel:airbrush");
        place_on(on, on.above());
        ASSERT_EQ(world->screens().open_screen("singleplayer"), std::string(tintwheel::picker_screen));
        ASSERT_FALSE(world->screens().submit("singleplayer", {{colour}}));
        ASSERT_FALSE(world->screens().submit("singleplayer", {{"accept"}}));
    }
    std::optional<std::string> current_dye() {
        const airbrush_player* s = tw->airbrush_state("singleplayer");
        return s ? s->current_dye : std::nullopt;
    }
};

TEST_F(painting, a_plain_stack_places_the_neutral_colour_and_a_coloured_one_its_own) {
    wield("test:tile");
    place_on(floor, at);
    EXPECT_EQ(node_at(at).param2, 240);
    EXPECT_EQ(api().map.meta(at).get_int("palette_index"), 240);

    // Index 0 is a colour too (faint red), not the lack of one.
    wield(tw->make_colored_itemstack("test:tile", palette_type::extended, "dye:faint_red").first);
    place_on(floor, at + node_pos{1, 0, 0});
    EXPECT_EQ(node_at(at + node_pos{1, 0, 0}).param2, 0);
    EXPECT_EQ(api().map.meta(at + node_pos{1, 0, 0}).get_string("palette_index"), "");

    // Against a wall: the direction stays, the colour becomes white.
    api().map.set_node(at + node_pos{0, 0, 1}, "default:stone");
    wield("test:lamp");
    place_on(at + node_pos{0, 0, 1}, at);
    api().map.remove_node(at);
    place_on(at + node_pos{0, 0, 1}, at);
    EXPECT_EQ(name_at(at), "test:lamp");
    EXPECT_EQ(node_at(at).param2, wallmounted::plus_z);
    EXPECT_EQ(api().map.meta(at).get_string("palette_index"), "0");

    // A node with an after-place of its own is left to it.
    wield(tw->make_colored_itemstack("test:sconce", palette_type::wallmounted, "dye:blue").first);
    place_on(at + node_pos{0, 0, 1}, at + node_pos{0, 1, 0});
    EXPECT_EQ(node_at(at + node_pos{0, 1, 0}).param2 & 0xF8, 64 + 40);
    EXPECT_EQ(api().map.meta(at + node_pos{0, 1, 0}).get_string("palette_index"), "");
}

// The after-place fixes of wall pieces turn them by the placer's look and keep their colour;
// the screwdriver fix keeps a wall-only piece off the ceiling and the floor.
TEST_F(painting, wall_fixes_turn_by_the_look_and_keep_the_colour) {
    constexpr int blue = 40;  // colour 5 of the wall-mounted palette
    struct row {
        bool nsew;
        double pitch;  // negative looks up
        int direction;
    };
    const row rows[] = {
        {false, -0.5, wallmounted::ceiling},
        {false, 0.5, wallmounted::floor},
        {false, 0.2, wallmounted::plus_z},   // level enough: the wall it looks at
        {true, -0.5, wallmounted::minus_x},  // the look turned by 1.5 radians, never up or down
    };
    me().set_look_horizontal(0);  // along +z
    item_stack stack("test:lamp");
    const pointed_thing pointed = pointed_thing::at_node(floor, at);
    for (const row& r : rows) {
        api().map.set_node(at, "test:lamp", blue + wallmounted::floor);
        me().set_look_vertical(r.pitch);
        if (r.nsew)
            tw->fix_rotation_nsew(at, me(), stack, pointed);
        else
            tw->fix_rotation(at, me(), stack, pointed);
        EXPECT_EQ(node_at(at).param2, blue + r.direction) << r.pitch << (r.nsew ? " nsew" : "");
    }

    api().map.set_node(at, "test:lamp", blue + wallmounted::plus_x);
    EXPECT_EQ(tw->fix_after_screwdriver_nsew(at, node_at(at), me(), rotate_mode::face, 41), rotate_answer::handled);
    EXPECT_EQ(node_at(at).param2, 42);
    EXPECT_EQ(tw->fix_after_screwdriver_nsew(at, node_at(at), me(), rotate_mode::face, 43),
              rotate_answer::default_rotation);
    EXPECT_EQ(node_at(at).param2, 42);

    // Buildable: loaded, registered as buildable_to and not someone else's, every one of them.
    EXPECT_TRUE(tw->is_buildable_to("singleplayer", {}));
    EXPECT_TRUE(tw->is_buildable_to("singleplayer", {at.above(), at + node_pos{1, 0, 0}}));
    EXPECT_FALSE(tw->is_buildable_to("singleplayer", {at.above(), floor}));
    world->map().add_protected_area(at.above(), at.above(), "someone");
    EXPECT_FALSE(tw->is_buildable_to("singleplayer", {at.above()}));
}

TEST_F(painting, digging_gives_back_the_plain_item_or_keeps_the_colour) {
    api().map.set_node(at, "test:tile", 240);
    world->actions().dig(at, me());
    EXPECT_EQ(name_at(at), "air");
    EXPECT_EQ(count_of("test:tile"), 1);
    EXPECT_EQ(me().inventory().list("main")[0].meta.get_string("palette_index"), "");

    api().map.set_node(at, "test:tile", 200);
    world->actions().dig(at, me());
    const item_stack coloured = me().inventory().list("main")[1];
    EXPECT_EQ(coloured.name, "test:tile");
    EXPECT_EQ(coloured.meta.get_int("palette_index"), 200);

    // A faint red tile keeps its colour through the dig and the next placement.
    me().inventory().set_list("main", {});
    api().map.set_node(at, "test:tile", 0);
    world->actions().dig(at, me());
    EXPECT_EQ(me().wielded_item().meta.get_string("palette_index"), "0");
    place_on(floor, at);
    EXPECT_EQ(name_at(at), "test:tile");
    EXPECT_EQ(node_at(at).param2, 0);

    // A split node at row 0 gives its own item, whatever its drop says.
    api().map.set_node(at + node_pos{2, 0, 0}, "test:stand_amber", 3);
    world->actions().dig(at + node_pos{2, 0, 0}, me());
    EXPECT_EQ(count_of("test:stand_amber"), 1);
}

TEST_F(painting, a_full_inventory_drops_the_plain_item_and_creative_gives_it_once) {
    inventory_ref inv = me().inventory();
    for (int i = 0; i < inv.size("main"); ++i) inv.set_stack("main", i, item_stack("default:stone", 99));
    api().map.set_node(at, "test:lamp", 2);
    world->actions().dig(at, me());
    EXPECT_EQ(name_at(at), "air");
    world->step();
    int dropped = 0;
    for (object_ref o : api().objects.objects_inside_radius(at.center(), 1.5)) dropped += !o.is_player();
    EXPECT_EQ(dropped, 1);

    inv.set_list("main", {});
    creative_mode();
    inv.add_item("main", item_stack("test:lamp"));
    api().map.set_node(at, "test:lamp", 3);
    world->actions().dig(at, me());
    EXPECT_EQ(name_at(at), "air");
    EXPECT_EQ(count_of("test:lamp"), 1);
}

TEST_F(painting, a_protected_node_is_neither_dug_nor_painted) {
    api().map.set_node(at, "test:tile", 240);
    world->map().add_protected_area(at, at, "someone_else");
    world->actions().dig(at, me());
    EXPECT_EQ(name_at(at), "test:tile");

    creative_mode();
    choose("dark_green", floor);
    use_on(at);
    EXPECT_EQ(last_chat(), "*** Sorry, someone else owns that node.");
    EXPECT_EQ(node_at(at).param2, 240);
}

TEST_F(painting, the_airbrush_repaints_in_place_and_uses_one_dye) {
    wield("tintwheel:airbrush");
    give("dye:dark_green 2");
    use_on(at);
    EXPECT_EQ(last_chat(), "*** Be sure to click \"Accept\", or the color you select will be ignored.");

    // Laid by a player, the tile holds its neutral colour in its metadata too, and the new
    // colour replaces it there.
    api().map.set_node(at, "test:tile", 240);
    api().map.meta(at).set_int("palette_index", 240);
    choose("dark_green", at);
    EXPECT_EQ(last_chat(), "*** Selected dark_green for the airbrush.");
    use_on(at);
    EXPECT_EQ(node_at(at).param2, 200);
    EXPECT_EQ(api().map.meta(at).get_int("palette_index"), 200);
    EXPECT_EQ(count_of("dye:dark_green"), 1);
    // The same colour again changes nothing and costs nothing.
    use_on(at);
    EXPECT_EQ(count_of("dye:dark_green"), 1);

    // A wall lamp keeps its direction.
    api().map.set_node(at + node_pos{1, 0, 0}, "test:lamp", 8 + 4);
    use_on(at + node_pos{1, 0, 0});
    EXPECT_EQ(node_at(at + node_pos{1, 0, 0}).param2, 216 + 4);
    EXPECT_FALSE(api().map.meta(at + node_pos{1, 0, 0}).contains("palette_index")) << "none was there";
    EXPECT_EQ(count_of("dye:dark_green"), 0);

    api().map.set_node(at + node_pos{2, 0, 0}, "test:tile", 240);
    use_on(at + node_pos{2, 0, 0});
    EXPECT_EQ(last_chat(), "*** You're in survival mode, and you're out of dark_green.");
}

TEST_F(painting, the_airbrush_refuses_what_it_cannot_paint) {
    creative_mode();
    api().map.set_node(at, "test:plain");
    choose("grey_5", at);
    use_on(at);
    EXPECT_EQ(last_chat(), "*** That node can't be colored.");

    api().map.set_node(at, "test:lamp", 2);
    use_on(at);
    EXPECT_EQ(last_chat(), "*** grey_5 can't be applied to that node.");
    EXPECT_EQ(node_at(at).param2, 2);

    me().set_look_vertical(-0.5);
    world->actions().use_wielded(me(), pointed_thing{});
    EXPECT_EQ(last_chat(), "*** No node selected");
}

TEST_F(painting, split_nodes_move_to_the_node_of_the_new_hue) {
    creative_mode();
    api().map.set_node(at, "test:stand_red", 2);
    choose("dark_azure_s50", at);
    use_on(at);
    EXPECT_EQ(name_at(at), "test:stand_azure");
    EXPECT_EQ(node_at(at).param2, 7 * 32 + 2);
    choose("grey", at);
    use_on(at);
    EXPECT_EQ(name_at(at), "test:stand_grey");
    EXPECT_EQ(node_at(at).param2, 3 * 32 + 2);
    EXPECT_EQ(api().registry.find("test:stand_grey")->palette, "tintwheel_palette_greys.png");
    EXPECT_EQ(api().registry.find("test:stand_red")->description, "Stand (wood, Red shades)");
}

// A node that names a replacement is painted into it; a split name is rewritten around its
// colour word.
TEST_F(painting, replacements_and_colour_words_name_the_painted_node) {
    creative_mode();
    api().map.set_node(at, "test:worn_tile", 96);
    choose("red", floor);
    use_on(at);
    EXPECT_EQ(name_at(at), "test:worn_tile");  // already red: nothing to do
    choose("dark_green", floor);
    use_on(at);
    EXPECT_EQ(name_at(at), "test:tile");
    EXPECT_EQ(node_at(at).param2, 200);

    // Every chair names the grey one: its "grey" becomes the new hue, any shade of it.
    const node_pos chair = at + node_pos{1, 0, 0};
    api().map.set_node(chair, "test:chair_amber", 32 + 5);
    choose("dark_red_s50", floor);
    use_on(chair);
    EXPECT_EQ(name_at(chair), "test:chair_red");
    EXPECT_EQ(node_at(chair).param2, 7 * 32 + 5);
    choose("black", floor);
    use_on(chair);
    EXPECT_EQ(name_at(chair), "test:chair_grey");
    EXPECT_EQ(node_at(chair).param2, 5 * 32 + 5);

    // A flag's colour word is the whole colour name; a flag of that name must exist.
    const node_pos flag = at + node_pos{2, 0, 0};
    api().map.set_node(flag, "test:flag_red", 32 + 1);
    choose("dark_green", floor);
    use_on(flag);
    EXPECT_EQ(name_at(flag), "test:flag_dark_green");
    EXPECT_EQ(node_at(flag).param2, 6 * 32 + 1);
    choose("dark_azure", floor);
    use_on(flag);
    EXPECT_EQ(last_chat(), "*** dark_azure can't be applied to that node.");
    EXPECT_EQ(name_at(flag), "test:flag_dark_green");
}

TEST_F(painting, light_red_on_a_wall_lamp_paints_its_pink) {
    wield("tintwheel:airbrush");
    give("dye:pink");
    api().map.set_node(at, "test:lamp", 3);
    choose("light_red", at);
    EXPECT_EQ(current_dye(), "dye:light_red");
    use_on(at);
    EXPECT_EQ(node_at(at).param2, 56 + 3);
    EXPECT_EQ(count_of("dye:pink"), 0);
}

TEST_F(painting, aux1_takes_the_colour_of_a_node) {
    wield("tintwheel:airbrush");
    set_keys({.aux1 = true});
    api().map.set_node(at, "test:tile", 240);
    place_on(at, at.above());
    EXPECT_EQ(current_dye(), "dye:white");
    api().map.set_node(at, "test:lamp", 59);
    place_on(at, at.above());
    EXPECT_EQ(last_chat(), "*** Switching to pink for the airbrush, to match that node.");
    api().map.set_node(at, "test:plain");
    place_on(at, at.above());
    EXPECT_EQ(last_chat(), "*** That node is uncolored.");
    EXPECT_EQ(world->screens().open_screen("singleplayer"), std::nullopt);
}

TEST_F(painting, the_sky_takes_the_colour_when_looking_straight_up) {
    creative_mode();
    choose("black", floor);
    me().set_look_vertical(-1.56);
    world->actions().use_wielded(me(), pointed_thing{});
    EXPECT_EQ(me().sky().type, sky_type::plain);
    EXPECT_EQ(me().sky().base_color, 0xFF000000u);
    choose("azure", floor);
    world->actions().use_wielded(me(), pointed_thing{});
    EXPECT_EQ(me().sky().base_color, 0xFF0080FFu);
}

class picker : public painting {
protected:
    std::vector<screen_element> elements() {
        const auto* open = world->screens().current("singleplayer");
        return open ? open->layout.elements : std::vector<screen_element>{};
    }
    // The cell of a colour: a button when it can be clicked, else the picture's texture.
    const ui::button* cell_button(const std::vector<screen_element>& els, std::string_view colour) {
        for (const auto& e : els)
            if (auto* b = std::get_if<ui::button>(&e); b && b->name == colour) return b;
        return nullptr;
    }
    // The tooltip of a colour's cell, whose second line names its dye.
    const ui::tooltip* tip_of(const std::vector<screen_element>& els, std::string_view dye, int nth = 0) {
        for (const auto& e : els)
            if (auto* t = std::get_if<ui::tooltip>(&e); t && t->text.ends_with("(" + std::string(dye) + ")"))
                if (nth-- == 0) return t;
        return nullptr;
    }
    // A picture that lies within a tooltip's area.
    bool covers_an_image(const std::vector<screen_element>& els, const ui::tooltip& t) {
        for (const auto& e : els)
            if (auto* i = std::get_if<ui::image>(&e))
                if (i->pos.x >= t.pos.x && i->pos.y >= t.pos.y && i->pos.x + i->size.x <= t.pos.x + t.size.x &&
                    i->pos.y + i->size.y <= t.pos.y + t.size.y)
                    return true;
        return false;
    }
    bool has_text(const std::vector<screen_element>& els, std::string_view text) {
        for (const auto& e : els)
            if (auto* l = std::get_if<ui::label>(&e); l && l->text == text) return true;
        return false;
    }
};

TEST_F(picker, a_wall_lamp_shows_only_what_it_can_take_until_all_are_asked_for) {
    wield("tintwheel:airbrush");
    give("dye:blue");
    api().map.set_node(at, "test:lamp", 2);
    place_on(at, at.above());
    auto els = elements();
    int cells = 0;
    for (const auto& e : els)
        if (auto* t = std::get_if<ui::tooltip>(&e)) cells += t->text.find("(dye:") != std::string::npos;
    EXPECT_EQ(cells, 256);
    ASSERT_NE(cell_button(els, "blue"), nullptr);
    EXPECT_NE(cell_button(els, "blue")->image.find("tintwheel_onhand_overlay.png"), std::string::npos);
    EXPECT_EQ(cell_button(els, "red")->image.find("onhand"), std::string::npos);
    EXPECT_EQ(cell_button(els, "grey_5"), nullptr);
    // A button's tooltip names it; a picture has no name, so its tooltip covers its place.
    EXPECT_EQ(tip_of(els, "dye:blue")->element, "blue");
    const ui::tooltip* grey = tip_of(els, "dye:grey_5");
    ASSERT_NE(grey, nullptr);
    EXPECT_TRUE(grey->element.empty());
    EXPECT_TRUE(covers_an_image(els, *grey));
    EXPECT_EQ(tip_of(els, "dye:blue", 1), nullptr);  // no selection yet: the indicator has none
    EXPECT_EQ(cell_button(els, "light_red")->image, "tintwheel_white_square.png^[colorize:#ff5050:255");
    EXPECT_TRUE(has_text(els, "(Currently only showing what the right-clicked node can use)"));
    EXPECT_TRUE(has_text(els, "Your selection"));

    // A dye the survival player lacks cannot be selected; one they hold can.
    world->screens().submit("singleplayer", {{"red"}});
    EXPECT_FALSE(tw->airbrush_state("singleplayer")->selected_dye);
    world->screens().submit("singleplayer", {{"blue"}});
    EXPECT_EQ(tw->airbrush_state("singleplayer")->selected_dye, "dye:blue");
    EXPECT_NE(cell_button(elements(), "blue")->image.find("tintwheel_select_overlay.png"), std::string::npos);
    EXPECT_TRUE(has_text(elements(), "Blue Dye"));
    // The indicator carries the selected cell's tooltip over its picture.
    const auto shown = elements();
    const ui::tooltip* indicator = tip_of(shown, "dye:blue", 1);
    ASSERT_NE(indicator, nullptr);
    EXPECT_TRUE(indicator->element.empty());
    EXPECT_TRUE(covers_an_image(shown, *indicator));

    world->screens().submit("singleplayer", {{"show_all"}});
    EXPECT_NE(cell_button(elements(), "grey_5"), nullptr);
    EXPECT_TRUE(has_text(elements(), "(Currently showing all 256 colors)"));
    world->screens().escape("singleplayer");
    EXPECT_FALSE(tw->airbrush_state("singleplayer")->selected_dye);
}

TEST_F(picker, a_node_that_takes_few_colours_marks_the_rest) {
    creative_mode();
    api().map.set_node(at, "test:choosy_tile", 240);
    wield("tintwheel:airbrush");
    place_on(at, at.above());
    const auto els = elements();
    EXPECT_NE(cell_button(els, "red"), nullptr);
    EXPECT_NE(cell_button(els, "grey_5"), nullptr);
    EXPECT_EQ(cell_button(els, "blue"), nullptr);
    EXPECT_EQ(cell_button(els, "white"), nullptr);
}

TEST_F(picker, accept_refuses_what_the_node_cannot_take) {
    creative_mode();
    api().map.set_node(at, "test:lamp", 2);
    wield("tintwheel:airbrush");
    place_on(at, at.above());
    world->screens().submit("singleplayer", {{"accept"}});
    EXPECT_EQ(last_chat(), "*** Clicked \"Accept\", but no color was selected!");

    place_on(at, at.above());
    world->screens().submit("singleplayer", {{"show_all"}});
    world->screens().submit("singleplayer", {{"grey_5"}});
    world->screens().submit("singleplayer", {{"show_avail"}});
    world->screens().submit("singleplayer", {{"accept"}});
    EXPECT_EQ(last_chat(), "*** Ignoring it.");
    EXPECT_EQ(current_dye(), std::nullopt);
    EXPECT_EQ(tw->airbrush_state("singleplayer")->selected_dye, "dye:grey_5");
}

TEST_F(picker, only_cell_names_are_colours_and_a_player_needs_a_right_click_first) {
    creative_mode();
    // Fields of the picker from a player who never right-clicked with the airbrush.
    api().screens.show("singleplayer", tintwheel::picker_screen, screen{});
    world->screens().submit("singleplayer", {{"red"}});
    EXPECT_EQ(tw->airbrush_state("singleplayer"), nullptr);

    api().map.set_node(at, "test:tile", 240);
    wield("tintwheel:airbrush");
    place_on(at, at.above());
    EXPECT_TRUE(has_text(elements(), "(Right-clicked a node that supports all 256 colors, showing them all)"));
    for (const char* bogus : {"default:stone", "grey_4", "light_red_s50", "pink"}) {
        world->screens().submit("singleplayer", {{bogus}});
        EXPECT_FALSE(tw->airbrush_state("singleplayer")->selected_dye) << bogus;
    }
}

}  // namespace
}  // namespace wh::mods
