// The dye items: one a hue and shade, three half-saturated shades a hue, the numbered greys
// and light grey, each the base image tinted with its colour, and the recipes that mix them.

#include <cctype>

#include "mods/tintwheel/colours.h"
#include "mods/tintwheel/mixing_tables.h"
#include "mods/tintwheel/tintwheel.h"

namespace wh::mods {
namespace {

constexpr int dye_tint_strength = 200;  // of 255
// The light grey dye is tinted a shade lighter than the light grey that palettes and the
// picker show (grey step 11, BB BB BB); the sky it paints takes this tint too.
constexpr tint::rgb light_grey_dye_tint{0xCC, 0xCC, 0xCC};

std::string dye_image(tint::rgb c) {
    return "tintwheel_dye.png^[colorize:#" + tint::hex(c) + ":" + std::to_string(dye_tint_strength);
}

std::string capitalised(std::string_view word) {
    std::string out(word);
    if (!out.empty()) out[0] = char(std::toupper(static_cast<unsigned char>(out[0])));
    return out;
}

// "Red Dye", "Dark Red Dye": the shade word before the full shade's description.
std::string dye_description(std::string_view prefix, std::string_view hue) {
    std::string full = capitalised(hue) + " Dye";
    if (prefix.empty()) return full;
    return capitalised(prefix.substr(0, prefix.size() - 1)) + " " + full;
}

// With the base game's dyes these two names are its brown and pink.
bool left_to_base_dyes(std::string_view colour) { return colour == "medium_orange" || colour == "light_red"; }

std::string dye_item(std::string_view word) {
    return word.find(':') == std::string_view::npos ? "dye:" + std::string(word) : std::string(word);
}

}  // namespace

void tintwheel::register_dyes() {
    registry& r = p_.registry;
    const group_map groups = {{"dye", 1}, {"not_in_creative_inventory", 1}};
    auto add_dye = [&](const std::string& colour, std::string description, tint::rgb c) {
        r.register_craftitem(":dye:" + colour,
                             {.description = S_(description), .groups = groups, .inventory_image = dye_image(c)});
        r.register_alias("tintwheel:" + colour, "dye:" + colour);
    };

    for (int hue = 0; hue < tint::hue_count; ++hue) {
        const std::string_view hue_name = tint::hues_extended[std::size_t(hue)].name;
        for (int step = 0; step < int(tint::vals_extended.size()); ++step) {
            const std::string_view prefix = tint::vals_extended[std::size_t(step)];
            const std::string colour = tint::colour_name(prefix, hue_name, "");
            const std::string item = "dye:" + colour;
            const tint::rgb c = tint::shade_colour(hue, step, false);
            const item_def* base = r.find(item);
            if (base && base->name == item) {
                // The base game's own dye keeps its description and groups and takes our tint.
                r.override_item(item, [&](item_def& d) { d.inventory_image = dye_image(c); });
            } else if (!left_to_base_dyes(colour)) {
                r.register_craftitem(":" + item, {.description = S_(dye_description(prefix, hue_name)),
                                                  .groups = groups,
                                                  .inventory_image = dye_image(c)});
            }
            r.register_alias("tintwheel:" + colour, item);
            if (step >= tint::full_shade)
                add_dye(colour + "_s50", dye_description(prefix, hue_name) + " (low saturation)",
                        tint::shade_colour(hue, step, true));
        }
    }
    for (int n = 1; n <= 14; ++n) {
        if (n == 4 || n == 8 || n == 11) continue;  // dark grey, grey and light grey stand there
        add_dye("grey_" + std::to_string(n), "Grey Dye #" + std::to_string(n), tint::grey_colour(n));
    }
    if (base_dyes_) {
        for (std::string_view grey : {"grey", "dark_grey"}) {
            const tint::rgb c = *tint::colour_of(grey);
            r.override_item("dye:" + std::string(grey), [&](item_def& d) { d.inventory_image = dye_image(c); });
        }
        r.register_craftitem(
            ":dye:light_grey",
            {.description = S_("Light grey Dye"), .groups = groups, .inventory_image = dye_image(light_grey_dye_tint)});
    }
}

void tintwheel::register_mixing_recipes() {
    registry& r = p_.registry;
    auto mix = [&](std::string_view output, int yield, std::vector<std::string> recipe) {
        r.register_craft(
            shapeless_recipe{.output = dye_item(output) + " " + std::to_string(yield), .recipe = std::move(recipe)});
    };
    for (const auto& row : tint::base_color_crafts) {
        std::vector<std::string> recipe;
        for (std::string_view i : row.ingredients) recipe.push_back(dye_item(i));
        mix(row.colour, row.yield, std::move(recipe));
    }
    for (const auto& hue : tint::hues_extended) {
        const std::string own = "dye:" + std::string(hue.name);
        for (const auto& shade : tint::shade_crafts) {
            std::vector<std::string> recipe = {own};
            for (std::string_view d : shade.dyes) recipe.push_back(d == "color" ? own : dye_item(d));
            mix(tint::colour_name(shade.prefix, hue.name, shade.suffix), shade.yield, std::move(recipe));
        }
    }
    for (const auto& g : tint::greymixes) {
        const std::string output = g.n == 4    ? "dark_grey"
                                   : g.n == 8  ? "grey"
                                   : g.n == 11 ? "light_grey"
                                               : "grey_" + std::to_string(g.n);
        std::vector<std::string> recipe;
        for (std::string_view d : g.dyes) recipe.push_back(dye_item(d));
        mix(output, g.yield, std::move(recipe));
    }
    mix("dark_orange", 1, {"dye:brown", "dye:brown"});
}

}  // namespace wh::mods
