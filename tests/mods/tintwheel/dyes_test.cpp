// The dye items, mixing them in the crafting grid, and coloured recipes.
#include <gtest/gtest.h>

#include "mods/tintwheel/colours.h"
#include "mods/tintwheel/palette_world.h"

namespace wh::mods {
namespace {

// The fixture inherits the game api and the mod object tw from palette_world, so mixes run against
// the same registry that the lookups in these tests read.
class dyes : public test::palette_world {
protected:
    // What a shapeless mix of these items gives, as "name count".
    std::string mix(std::vector<std::string> items) {
        // Nine slots make a grid three wide. The items fill it from the first slot on, so a mix
        // may name at most nine of them.
        std::vector<item_stack> grid(9);
        // Names go in unresolved, which lets the tintwheel:red row below show that crafting
        // accepts aliases by itself.
        for (std::size_t i = 0; i < items.size(); ++i) grid[i] = item_stack(items[i]);
        craft_result r = api().registry.craft(craft_method::normal, 3, grid);
        // A failed mix becomes the word "nothing", so a mismatch prints as readable text beside
        // the expected "name count".
        return r.output.empty() ? std::string("nothing") : r.output.name + " " + std::to_string(r.output.count);
    }
};

// Walks every hue, shade and saturation, builds the colour name and checks that both the dye: and
// the tintwheel: spelling lead to one item carrying the computed tint.
TEST_F(dyes, every_colour_has_its_dye_tinted_by_the_colour_function) {
    int tinted = 0;
    for (int hue = 0; hue < tint::hue_count; ++hue)
        for (int step = 0; step < 7; ++step)
            for (bool half : {false, true}) {
                // Half saturation exists only from the full shade on: full, medium and dark. That
                // makes 7 + 3 = 10 colours for a hue, and names such as faint_red_s50 are skipped.
                if (half && step < tint::full_shade) continue;
                const std::string colour =
                    tint::colour_name(tint::vals_extended[std::size_t(step)],
                                      tint::hues_extended[std::size_t(hue)].name, half ? "_s50" : "");
                // Resolving first follows aliases, so dye:light_red arrives here as dye:pink,
                // while an ordinary colour keeps its own name.
                const std::string item = api().registry.resolve("dye:" + colour);
                const item_def* def = api().registry.find(item);
                ASSERT_NE(def, nullptr) << colour;
                EXPECT_EQ(api().registry.resolve("tintwheel:" + colour), item);
                // These two colours are served by dyes of the base game. They leave the loop
                // before the tint check, because dye:pink yields no colour at all.
                if (colour == "light_red" || colour == "medium_orange") {
                    EXPECT_EQ(item, colour == "light_red" ? "dye:pink" : "dye:brown");
                    continue;
                }
                EXPECT_EQ(tw->get_color_from_dye_name(item), tint::hex(tint::shade_colour(hue, step, half))) << item;
                ++tinted;
            }
    // 24 hues at 7 shades give 168, less the two aliased colours 166; the three half-saturated
    // shades add 24 * 3 = 72. The count proves that the loop skipped nothing else.
    EXPECT_EQ(tinted, 166 + 72);
    for (const char* grey : {"grey_1", "grey_14", "grey", "dark_grey"})
        EXPECT_EQ(tw->get_color_from_dye_name(std::string("dye:") + grey), tint::hex(*tint::colour_of(grey))) << grey;
    // Light grey is the one dye tinted apart from its picker cell.
    EXPECT_EQ(tw->get_color_from_dye_name("dye:light_grey"), "cccccc");
    EXPECT_EQ(api().registry.find("dye:light_grey")->description, "Light grey Dye");
    // The numbered greys have gaps where a grey goes by a word instead. For example, grey_11 is
    // reachable only as an alias of light grey.
    for (const char* none : {"dye:grey_4", "dye:grey_8", "dye:grey_11"}) EXPECT_EQ(api().registry.find(none), nullptr);
    EXPECT_EQ(api().registry.resolve("tintwheel:grey_11"), "dye:light_grey");
    EXPECT_EQ(api().registry.resolve("tintwheel:titanium_dioxide"), "dye:white");

    // The base game's own dyes keep their words and take the tint; ours are described by shade.
    EXPECT_EQ(api().registry.find("dye:red")->description, "Red Dye");
    EXPECT_EQ(api().registry.find("dye:red_s50")->description, "Red Dye (low saturation)");
    EXPECT_EQ(api().registry.find("dye:pastel_amber")->description, "Pastel Amber Dye");
    EXPECT_EQ(api().registry.find("dye:grey_5")->description, "Grey Dye #5");
    // The group keeps this shade out of the creative inventory, though the item itself is
    // registered like the others.
    EXPECT_EQ(api().registry.find("dye:dark_azure")->groups.at("not_in_creative_inventory"), 1);
    // White and black need no item; a base dye whose image has no tint has no colour; an
    // alias is no item.
    EXPECT_EQ(tw->get_color_from_dye_name("dye:white"), "ffffff");
    EXPECT_EQ(tw->get_color_from_dye_name("dye:pink"), std::nullopt);
    EXPECT_EQ(tw->get_color_from_dye_name("dye:light_red"), std::nullopt);
}

TEST_F(dyes, mixing_in_the_grid) {
    struct row {
        std::vector<std::string> items;
        const char* gives;
    };
    // The yield belongs to the recipe and is not always the number of dyes put in: red and orange
    // make 3 vermilion from two, while two browns make a single dark orange.
    const row table[] = {
        {{"flowers:rose"}, "dye:red 4"},
        {{"dye:red", "dye:orange"}, "dye:vermilion 3"},
        {{"dye:green", "dye:green", "dye:green", "dye:blue", "dye:blue"}, "dye:turquoise 5"},
        {{"dye:red", "dye:white"}, "dye:pink 2"},
        {{"dye:orange", "dye:black"}, "dye:brown 2"},
        {{"dye:amber", "dye:white", "dye:white", "dye:white"}, "dye:faint_amber 4"},
        {{"dye:rose", "dye:rose", "dye:white"}, "dye:bright_rose 3"},
        {{"dye:lime", "dye:light_grey"}, "dye:lime_s50 2"},
        {{"dye:cyan", "dye:black", "dye:black", "dye:white"}, "dye:dark_cyan_s50 4"},
        {{"dye:black", "dye:black", "dye:black", "dye:dark_grey"}, "dye:grey_1 4"},
        {{"dye:white", "dye:white", "dye:black"}, "dye:light_grey 3"},
        {{"dye:brown", "dye:brown"}, "dye:dark_orange 1"},
        {{"tintwheel:red", "tintwheel:white"}, "dye:pink 2"},
    };
    for (const row& r : table) EXPECT_EQ(mix(r.items), r.gives) << r.items[0] << " ...";
}

TEST_F(dyes, a_colour_craft_for_every_colour_of_the_palette) {
    // On the extended palette every colour is the same item, test:tile, and only palette_index in
    // its metadata tells them apart.
    tw->register_color_craft({.output = "test:tile",
                              .palette = palette_type::extended,
                              .type = craft_kind::shapeless,
                              .neutral_node = "test:tile",
                              .recipe = {{"NEUTRAL_NODE", "MAIN_DYE"}}});
    // A split craft has no fixed output: the name is built from prefix, hue and suffix, as in
    // test:stand_red. MAIN_DYE stands twice, so the grid needs two of the same dye.
    tw->register_color_craft({.output = "",
                              .palette = palette_type::split,
                              .type = craft_kind::shapeless,
                              .neutral_node = "test:plain",
                              .recipe = {{"NEUTRAL_NODE", "MAIN_DYE", "MAIN_DYE"}},
                              .output_prefix = "test:stand_",
                              .output_suffix = ""});
    // Returns the whole stack rather than text, because the colour sits in its metadata. Names are
    // resolved first, so a generated dye:light_red enters the grid as dye:pink.
    auto crafted = [&](std::vector<std::string> items) {
        std::vector<item_stack> grid(9);
        for (std::size_t i = 0; i < items.size(); ++i) grid[i] = item_stack(api().registry.resolve(items[i]));
        return api().registry.craft(craft_method::normal, 3, grid).output;
    };
    int made = 0;
    for (palette_type type : {palette_type::extended, palette_type::split}) {
        for (const auto& h : tint::hues_extended)
            for (auto prefix : tint::vals_extended)
                for (auto sat : tint::sats) {
                    const std::string colour = tint::colour_name(prefix, h.name, sat);
                    // The loops also build names that a palette lacks, such as pastel_red on split
                    // nodes. A name that passes here must have an index, since want is
                    // dereferenced below without a check.
                    if (!tw->palette_has_color(type, colour)) continue;
                    const std::string dye = "dye:" + colour;
                    const item_stack out = type == palette_type::extended ? crafted({"test:tile", dye})
                                                                          : crafted({"test:plain", dye, dye});
                    const auto want = tintwheel::getpaletteidx(dye, type);
                    ASSERT_FALSE(out.empty()) << colour;
                    // Compared as text, so that index 0, which is faint red on the extended
                    // palette, must be stored as "0" and cannot pass for a missing key.
                    EXPECT_EQ(out.meta.get_string("palette_index"), std::to_string(want->index)) << colour;
                    if (type == palette_type::split) { EXPECT_EQ(out.name, "test:stand_" + std::string(h.name)); }
                    ++made;
                }
    }
    // The extended palette has 10 shades for each of the 24 hues, the split one 8.
    EXPECT_EQ(made, 240 + 192);
    // The loops cover hues only, so greys are tried here. Grey and pink both land on 96, row 3 of
    // 32 values each; only the node name separates them.
    const item_stack grey = crafted({"test:plain", "dye:grey", "dye:grey"});
    EXPECT_EQ(grey.name, "test:stand_grey");
    EXPECT_EQ(grey.meta.get_int("palette_index"), 96);
    const item_stack pink = crafted({"test:plain", "dye:pink", "dye:pink"});
    EXPECT_EQ(pink.name, "test:stand_red");
    EXPECT_EQ(pink.meta.get_int("palette_index"), 96);
    // Extended greys count down from black at 255, so grey_7 is 255 - 7 = 248.
    EXPECT_EQ(crafted({"test:tile", "dye:grey_7"}).meta.get_int("palette_index"), 248);
}

}  // namespace
}  // namespace wh::mods
