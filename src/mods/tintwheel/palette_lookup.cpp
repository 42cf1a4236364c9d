// The conversions between colour names and the colour part of param2.

#include <map>

#include "mods/tintwheel/colours.h"
#include "mods/tintwheel/tintwheel.h"

namespace wh::mods {
namespace {

using table = std::map<std::string, int, std::less<>>;

bool starts_with(std::string_view s, std::string_view p) { return s.substr(0, p.size()) == p; }
bool ends_with(std::string_view s, std::string_view p) {
    return s.size() >= p.size() && s.substr(s.size() - p.size()) == p;
}
constexpr std::string_view split_image_head = "tintwheel_palette_";
constexpr std::string_view split_image_tail = "s.png";

// Built on first use, so it does not rely on `hues_extended` being initialised before this file's
// own globals.
const table& gpidx_hues_extended() {
    static const table t = [] {
        table m;
        for (int i = 0; i < tint::hue_count; ++i) m.emplace(tint::hues_extended[std::size_t(i)].name, i);
        // Older names of three hues.
        m.emplace("aqua", 10);
        m.emplace("skyblue", 14);
        m.emplace("redviolet", 22);
        return m;
    }();
    return t;
}
const table gpidx_hues_wallmounted = {{"red", 0},  {"orange", 1}, {"yellow", 2}, {"green", 3},
                                      {"cyan", 4}, {"blue", 5},   {"violet", 6}, {"magenta", 7}};
// The numbers are rows of 24 entries. Keys are the shade word without its underscore, with "s50"
// appended for half saturation; palette_entry_name holds the same rows in the other direction, so
// the two must change together.
const table gpidx_shades_extended = {{"faint", 0}, {"pastel", 1}, {"light", 2},     {"bright", 3}, {"", 4},
                                     {"s50", 5},   {"medium", 6}, {"mediums50", 7}, {"dark", 8},   {"darks50", 9}};
// Rows of 32. Pastel and bright have no row here, so those shades find nothing in a split palette.
const table gpidx_shades_split = {{"faint", 0},  {"", 1},          {"s50", 2},  {"light", 3},
                                  {"medium", 4}, {"mediums50", 5}, {"dark", 6}, {"darks50", 7}};
// Row 0 is absent because its eight places hold the five greys, light blue, light green and pink.
const table gpidx_shades_wallmounted = {{"", 1}, {"medium", 2}, {"dark", 3}};
// Counts from 1, which puts white at index 32 in the grey split palette; row 0 reads back as white
// as well.
const table gpidx_grayscale = {{"white", 1}, {"light_grey", 2}, {"grey", 3}, {"dark_grey", 4}, {"black", 5}};
const table gpidx_grayscale_wallmounted = {
    {"white", 0}, {"light_grey", 1}, {"grey", 2}, {"dark_grey", 3}, {"black", 4}};
const table& gpidx_grayscale_extended() {
    static const table t = [] {
        table m = {{"white", 0}, {"light_grey", 4}, {"grey", 7}, {"dark_grey", 11}, {"black", 15}};
        // Numbered greys run against the index: grey_5 lands at 10. grey_4, grey_8 and grey_11
        // share the places of dark_grey, grey and light_grey, and palette_entry_name answers with
        // the named form.
        for (int n = 1; n <= 14; ++n) m.emplace("grey_" + std::to_string(n), 15 - n);
        return m;
    }();
    return t;
}

std::optional<int> lookup(const table& t, std::string_view key) {
    auto it = t.find(key);
    return it == t.end() ? std::nullopt : std::optional<int>(it->second);
}

// The hue word of a split palette image, "reds" -> "red".
std::optional<std::string_view> split_word(std::string_view image) {
    // The head may stand anywhere in the image string and the tail may be missing; only a missing
    // head gives nothing.
    auto at = image.find(split_image_head);
    if (at == std::string_view::npos) return std::nullopt;
    std::string_view rest = image.substr(at + split_image_head.size());
    if (ends_with(rest, split_image_tail)) rest.remove_suffix(split_image_tail.size());
    return rest;
}

}  // namespace

const std::map<std::string, int, std::less<>>& tintwheel::gpidx_shades() {
    static const std::map<std::string, int, std::less<>> t = {
        {"", 1}, {"s50", 2}, {"light", 3}, {"medium", 4}, {"mediums50", 5}, {"dark", 6}, {"darks50", 7}};
    return t;
}

const std::map<std::string, std::string, std::less<>>& tintwheel::gpidx_aliases() {
    static const std::map<std::string, std::string, std::less<>> t = {
        {"pink", "light_red"}, {"brown", "medium_orange"}, {"azure", "light_blue"}};
    return t;
}

std::optional<palette_type> palette_type_named(std::string_view word) {
    if (word == "extended") return palette_type::extended;
    if (word == "wallmounted") return palette_type::wallmounted;
    if (word == "split") return palette_type::split;
    return std::nullopt;
}

// These words also begin the keys of `palette_has_color_`, so changing one changes the keys that
// are stored and asked for.
std::string_view palette_type_name(palette_type t) {
    switch (t) {
        case palette_type::extended:
            return "extended";
        case palette_type::wallmounted:
            return "wallmounted";
        case palette_type::split:
            break;
    }
    return "split";
}

std::string split_palette_image(std::string_view hue_word) {
    std::string out(split_image_head);
    out.append(hue_word).append(split_image_tail);
    return out;
}

std::optional<palette_type> tintwheel::palette_of(const item_def& def) {
    if (def.palette == extended_palette_image) return palette_type::extended;
    if (def.palette == wallmounted_palette_image) return palette_type::wallmounted;
    if (def.palette.find(split_image_head) != std::string::npos) return palette_type::split;
    return std::nullopt;
}

// Turns a dye name into the colour part of param2 plus a hue number, by peeling off the mod
// prefix, then the shade, then the saturation, until a bare hue is left. "dye:dark_red_s50" leaves
// hue 0 and shade "darks50": extended gives 9 x 24 + 0 = 216, split gives 7 x 32 = 224 with hue
// number 1, and wall-mounted gives nothing, having no half-saturated row. A name without one of
// the two prefixes is refused.
std::optional<palette_colour> tintwheel::getpaletteidx(std::string_view colour, palette_type type) {
    if (starts_with(colour, "dye:"))
        colour.remove_prefix(4);
    else if (starts_with(colour, "tintwheel:"))
        colour.remove_prefix(10);
    else
        return std::nullopt;

    // Greys first, on the whole name.
    switch (type) {
        // If the shade were peeled off first, "dark_grey" would be left as "grey", which the hue
        // tables do not hold.
        case palette_type::wallmounted:
            if (auto g = lookup(gpidx_grayscale_wallmounted, colour)) return palette_colour{*g * 8, 0};
            break;
        case palette_type::split:
            if (auto g = lookup(gpidx_grayscale, colour)) return palette_colour{*g * 32, 0};
            break;
        case palette_type::extended:
            // The greys fill the last 16 entries, after 10 rows of 24 hues: grey_5 is 240 + 10 =
            // 250.
            if (auto g = lookup(gpidx_grayscale_extended(), colour)) return palette_colour{*g + 240, 0};
            break;
    }

    std::string shade;
    for (std::string_view prefix : {"faint_", "pastel_", "light_", "bright_", "medium_", "dark_"}) {
        if (starts_with(colour, prefix)) {
            shade = prefix.substr(0, prefix.size() - 1);
            colour.remove_prefix(prefix.size());
            break;
        }
    }
    // Comes after the prefix so that the parts join in table order: "medium_red_s50" becomes
    // "medium" and then "mediums50".
    if (ends_with(colour, "_s50")) {
        colour.remove_suffix(4);
        shade += "s50";
    }

    if (type == palette_type::wallmounted) {
        // Light green, pink and light blue sit in row 0 at places 6, 7 and 5, outside the shade
        // formula below. Brown is the medium orange entry, 2 x 64 + 1 x 8 = 136.
        if (colour == "green" && shade == "light") return palette_colour{48, 3};
        if (colour == "brown") return palette_colour{136, 1};
        if (colour == "pink") return palette_colour{56, 7};
        if (colour == "blue" && shade == "light") return palette_colour{40, 5};
        auto hue = lookup(gpidx_hues_wallmounted, colour);
        auto s = lookup(gpidx_shades_wallmounted, shade);
        // Indexes are multiples of 8, which leaves the low three bits for the wall direction: dark
        // blue is 3 x 64 + 5 x 8 = 232.
        if (hue && s) return palette_colour{*s * 64 + *hue * 8, *hue};
        return std::nullopt;
    }

    // Brown and pink are names for one fixed shade of another hue, so they are rewritten before
    // the hue lookup.
    if (colour == "brown") {
        colour = "orange";
        shade = "medium";
    } else if (colour == "pink") {
        colour = "red";
        shade = "light";
    }
    auto hue = lookup(gpidx_hues_extended(), colour);
    if (!hue) return std::nullopt;
    if (type == palette_type::split) {
        // The index carries the shade alone, since the hue is chosen by which of the split nodes
        // is used. Hue numbers start at 1 because 0 is the grey node.
        if (auto s = lookup(gpidx_shades_split, shade)) return palette_colour{*s * 32, *hue + 1};
        return std::nullopt;
    }
    if (auto s = lookup(gpidx_shades_extended, shade)) return palette_colour{*hue + *s * 24, *hue};
    return std::nullopt;
}

std::optional<std::string> tintwheel::color_to_name(int param2, const item_def& def) {
    return palette_entry_name(def.palette, param2);
}

// The way back from getpaletteidx: rotation bits are divided away, so a node's full param2 can be
// passed in. Values above 255 wrap to their low byte; a negative value or an unknown palette gives
// nothing.
std::optional<std::string> palette_entry_name(std::string_view palette, int param2) {
    if (palette.empty() || param2 < 0) return std::nullopt;
    param2 &= 0xFF;
    if (palette == extended_palette_image) {
        // Must come before the row arithmetic: 240 / 24 is 10, one past the end of `row_prefix`.
        if (param2 >= 240) {
            switch (param2) {
                case 240:
                    return "white";
                case 244:
                    return "light_grey";
                case 247:
                    return "grey";
                case 251:
                    return "dark_grey";
                case 255:
                    return "black";
                default:
                    return "grey_" + std::to_string(15 - (param2 - 240));
            }
        }
        // Shade rows: faint, pastel, light, bright, full, full s50, medium, medium s50, dark, dark s50.
        static constexpr std::string_view row_prefix[10] = {"faint_", "pastel_", "light_",  "bright_", "",
                                                            "",       "medium_", "medium_", "dark_",   "dark_"};
        const int row = param2 / 24, hue = param2 % 24;
        const bool half = row == 5 || row == 7 || row == 9;
        return tint::colour_name(row_prefix[row], tint::hues_extended[std::size_t(hue)].name, half ? "_s50" : "");
    }
    if (palette == wallmounted_palette_image) {
        static constexpr std::string_view first_eight[8] = {"white", "light_grey", "grey",        "dark_grey",
                                                            "black", "light_blue", "light_green", "pink"};
        // Param2 139 gives 17: row 2, hue 1, with direction 3 dropped. Rows start at 1 once the
        // first eight are handled.
        const int c = param2 / 8;
        if (c < 8) return std::string(first_eight[c]);
        static constexpr std::string_view shade_prefix[4] = {"", "", "medium_", "dark_"};
        return tint::colour_name(shade_prefix[c / 8], tint::hues_wallmounted[std::size_t(c % 8)], "");
    }
    auto word = split_word(palette);
    if (!word) return std::nullopt;
    const int row = param2 / 32;
    if (*word == "grey") {
        // Rows 0, 6 and 7 of the grey palette hold no grey of their own and read as white.
        if (row >= 1 && row <= 5) return std::string(tint::greys[std::size_t(row - 1)]);
        return "white";
    }
    static constexpr std::string_view split_prefix[8] = {"faint_",  "",        "",      "light_",
                                                         "medium_", "medium_", "dark_", "dark_"};
    const bool half = row == 2 || row == 5 || row == 7;
    return tint::colour_name(split_prefix[row], *word, half ? "_s50" : "");
}

std::optional<std::string> tintwheel::get_color_from_dye_name(std::string_view dye) const {
    if (dye == "dye:black") return "000000";
    if (dye == "dye:white") return "ffffff";
    // Only a registered item; an alias is not one.
    const item_def* def = p_.registry.find(dye);
    if (!def || def->name != dye || def->inventory_image.empty()) return std::nullopt;
    const std::string& image = def->inventory_image;
    constexpr std::string_view mark = "colorize:#";
    // Looks for the tint that dye_image writes: "colorize:#cccccc:200" gives "cccccc". The
    // strength has to match `dye_tint_strength`, or tinted dyes are no longer recognised; a mark
    // with another strength is passed over and the search goes on.
    for (auto at = image.find(mark); at != std::string::npos; at = image.find(mark, at + 1)) {
        const std::size_t digits = at + mark.size();
        // The length is checked first, so that neither the comparison nor the cut runs past the
        // end of the string.
        if (digits + 6 + 4 <= image.size() && image.compare(digits + 6, 4, ":200") == 0) return image.substr(digits, 6);
    }
    return std::nullopt;
}

}  // namespace wh::mods
