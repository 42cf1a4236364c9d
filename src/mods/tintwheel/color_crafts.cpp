// Coloured recipes: one recipe for each colour a palette shows, the output carrying the
// colour as its palette index.

#include "mods/tintwheel/colours.h"
#include "mods/tintwheel/tintwheel.h"

namespace wh::mods {
namespace {

// The searched word must not be empty, or the loop would not end; the callers here pass fixed
// placeholders.
void replace_all(std::string& s, std::string_view what, std::string_view with) {
    for (auto at = s.find(what); at != std::string::npos; at = s.find(what, at + with.size()))
        s.replace(at, what.size(), with);
}

// The colours of a palette, in the order their recipes are registered.
std::vector<std::string> craft_colours(palette_type type) {
    std::vector<std::string> out;
    // Nests hue, then shade, then saturation, which fixes the registration order. The plain form
    // is made for each shade, the "_s50" form only when asked for and only at full, medium and
    // dark. With seven shades that makes 10 colours for a hue, with five shades 8.
    auto hues = [&](auto hue_names, auto shades, bool half_saturation) {
        for (std::string_view hue : hue_names)
            for (std::string_view shade : shades)
                for (std::string_view sat : tint::sats) {
                    if (!sat.empty() &&
                        (!half_saturation || !(shade.empty() || shade == "medium_" || shade == "dark_")))
                        continue;
                    out.push_back(tint::colour_name(shade, hue, sat));
                }
    };
    auto hue_words = [] {
        std::vector<std::string_view> v;
        for (const auto& h : tint::hues_extended) v.push_back(h.name);
        return v;
    };
    switch (type) {
        case palette_type::wallmounted:
            // The shades used for this palette include no light one, so its two light colours are
            // listed by hand.
            out = {"light_green", "light_blue"};
            hues(tint::hues_wallmounted, tint::vals, false);
            for (std::string_view g : tint::greys) out.emplace_back(g);
            break;
        case palette_type::extended:
            hues(hue_words(), tint::vals_extended, true);
            for (std::string_view g : tint::greys_extended) out.emplace_back(g);
            break;
        case palette_type::split:
            hues(hue_words(), tint::vals_split, true);
            for (std::string_view g : tint::greys) out.emplace_back(g);
            break;
    }
    out.emplace_back("pink");
    return out;
}

// The colour word in the output name: the colour itself, or for a split palette the node
// that shows it.
std::string output_word(palette_type type, const std::string& colour) {
    // For a split palette "dark_red_s50" loses its prefix and then its suffix and gives "red", the
    // node that shows it; the index carries the rest.
    if (type != palette_type::split) return colour;
    if (colour == "pink") return "red";
    // Greys are caught before the prefixes are stripped, since "white" and "black" would otherwise
    // come through as hues. Black's step is 0 but still counts, because the test is whether a step
    // exists.
    if (tint::grey_step(colour)) return "grey";
    std::string_view hue = colour;
    for (std::string_view prefix : tint::vals_split)
        if (!prefix.empty() && hue.substr(0, prefix.size()) == prefix) hue.remove_prefix(prefix.size());
    if (hue.size() > 4 && hue.substr(hue.size() - 4) == "_s50") hue.remove_suffix(4);
    return std::string(hue);
}

}  // namespace

// Registers one recipe for each colour of the palette, putting the colour's dye and the neutral
// node into the placeholders.
void tintwheel::register_color_craft(const color_craft_def& def) {
    for (const std::string& colour : craft_colours(def.palette)) {
        const std::string dye = "dye:" + colour;
        // A fresh copy for each colour: the placeholders are overwritten, so a shared recipe would
        // keep the first colour's dye.
        auto recipe = def.recipe;
        for (auto& row : recipe)
            for (auto& cell : row) {
                replace_all(cell, "MAIN_DYE", dye);
                replace_all(cell, "NEUTRAL_NODE", def.neutral_node);
            }
        std::string output = def.output;
        // With a prefix the colour word becomes part of the node name, and def.output follows the
        // suffix. Without one the name is the same for each colour and only the palette index
        // differs.
        if (def.output_prefix)
            output = *def.output_prefix + output_word(def.palette, colour) + def.output_suffix + def.output;
        // Split palettes show pink in the light row of the reds.
        const std::string index_dye = def.palette == palette_type::split && colour == "pink" ? "dye:light_red" : dye;
        const std::string stack = make_colored_itemstack(output, def.palette, index_dye).first;
        if (def.type == craft_kind::shapeless) {
            std::vector<std::string> items;
            // A shapeless recipe has no rows, so the grid is flattened row by row.
            for (auto& row : recipe) items.insert(items.end(), row.begin(), row.end());
            p_.registry.register_craft(shapeless_recipe{.output = stack, .recipe = std::move(items)});
        } else {
            p_.registry.register_craft(shaped_recipe{.output = stack, .recipe = std::move(recipe)});
        }
    }
}

}  // namespace wh::mods
