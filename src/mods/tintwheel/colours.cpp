/*
 * Resolves a colour name to an RGB value and writes such a value as hex, working from word tables
 * that the recipe code and the airbrush also read. colour_of tries the greys first, then peels off
 * a shade prefix and a half-saturation suffix, and what remains must be a hue. The prefix's place
 * in its table is the shade step used in the arithmetic, so table order affects the result. An
 * unknown name gives nothing instead of a default colour.
 */
#include "mods/tintwheel/colours.h"

#include <algorithm>
#include <cmath>

namespace wh::mods::tint {

// clang-format off
const std::array<hue_row, hue_count> hues_extended = {{
    {"red", {0xFF, 0x00, 0x00}},        {"vermilion", {0xFF, 0x40, 0x00}}, {"orange", {0xFF, 0x80, 0x00}},
    {"amber", {0xFF, 0xBF, 0x00}},      {"yellow", {0xFF, 0xFF, 0x00}},    {"lime", {0xBF, 0xFF, 0x00}},
    {"chartreuse", {0x80, 0xFF, 0x00}}, {"harlequin", {0x40, 0xFF, 0x00}}, {"green", {0x00, 0xFF, 0x00}},
    {"malachite", {0x00, 0xFF, 0x40}},  {"spring", {0x00, 0xFF, 0x80}},    {"turquoise", {0x00, 0xFF, 0xBF}},
    {"cyan", {0x00, 0xFF, 0xFF}},       {"cerulean", {0x00, 0xBF, 0xFF}},  {"azure", {0x00, 0x80, 0xFF}},
    {"sapphire", {0x00, 0x40, 0xFF}},   {"blue", {0x00, 0x00, 0xFF}},      {"indigo", {0x40, 0x00, 0xFF}},
    {"violet", {0x80, 0x00, 0xFF}},     {"mulberry", {0xBF, 0x00, 0xFF}},  {"magenta", {0xFF, 0x00, 0xFF}},
    {"fuchsia", {0xFF, 0x00, 0xBF}},    {"rose", {0xFF, 0x00, 0x80}},      {"crimson", {0xFF, 0x00, 0x40}},
}};
// Follows the order of hues_extended with grey added last; keep the two in step.
const std::array<std::string_view, hue_count + 1> hues_with_grey = {
    "red", "vermilion", "orange", "amber", "yellow", "lime", "chartreuse", "harlequin", "green",
    "malachite", "spring", "turquoise", "cyan", "cerulean", "azure", "sapphire", "blue", "indigo",
    "violet", "mulberry", "magenta", "fuchsia", "rose", "crimson", "grey"};
const std::array<std::string_view, 8> hues_wallmounted = {"red", "orange", "yellow", "green",
                                                          "cyan", "blue", "violet", "magenta"};
const std::array<std::string_view, 2> sats = {"", "_s50"};
const std::array<std::string_view, 3> vals = {"", "medium_", "dark_"};
const std::array<std::string_view, 5> vals_split = {"faint_", "light_", "", "medium_", "dark_"};
// The index is the shade step: 0 is the palest, the empty prefix at 4 is the full colour, and 6 is
// the darkest.
const std::array<std::string_view, 7> vals_extended = {"faint_", "pastel_", "light_", "bright_", "", "medium_", "dark_"};
const std::array<std::string_view, 5> greys = {"white", "light_grey", "grey", "dark_grey", "black"};
// The numbered names skip 4, 8 and 11, which are dark_grey, grey and light_grey.
const std::array<std::string_view, 16> greys_extended = {
    "white", "light_grey", "grey", "dark_grey", "black", "grey_1", "grey_2", "grey_3",
    "grey_5", "grey_6", "grey_7", "grey_9", "grey_10", "grey_12", "grey_13", "grey_14"};
// clang-format on

namespace {

constexpr int light_shade_step = 40;  // per step above full, towards white
constexpr int dark_shade_step = 75;   // per step below full, towards black
constexpr int grey_levels = 15;
constexpr int grey_channel_step = 17;  // 255 / 15

std::uint8_t clamp_channel(int c) { return std::uint8_t(std::clamp(c, 0, 255)); }

bool starts_with(std::string_view s, std::string_view p) { return s.substr(0, p.size()) == p; }
bool ends_with(std::string_view s, std::string_view p) {
    return s.size() >= p.size() && s.substr(s.size() - p.size()) == p;
}

}  // namespace

std::optional<int> hue_place(std::string_view hue) {
    for (int i = 0; i < hue_count; ++i)
        if (hues_extended[std::size_t(i)].name == hue) return i;
    return std::nullopt;
}

// Adds the same amount to each channel and clamps. Red at step 0 gains 160 and becomes (255, 160,
// 160); at step 5 it loses 75 and becomes (180, 0, 0). A hue out of range is pulled to the nearest
// end of the table.
rgb shade_colour(int hue, int step, bool half_saturated) {
    const rgb& full = hues_extended[std::size_t(std::clamp(hue, 0, hue_count - 1))].full;
    const int f = step <= 3 ? light_shade_step : dark_shade_step;
    const int add = (full_shade - step) * f;
    rgb c{clamp_channel(full.r + add), clamp_channel(full.g + add), clamp_channel(full.b + add)};
    if (!half_saturated) return c;
    // A weighted brightness of the shaded colour; each channel then moves halfway towards it. Full
    // red has a brightness of about 139.4 and becomes (197, 69, 69).
    const double p = std::sqrt(0.299 * c.r * c.r + 0.587 * c.g * c.g + 0.114 * c.b * c.b);
    auto halfway = [p](std::uint8_t ch) { return clamp_channel(int(std::floor(p + (ch - p) * 0.5))); };
    return {halfway(c.r), halfway(c.g), halfway(c.b)};
}

// Spreads steps 0 to 15 evenly over the channel range, so step 8 gives 136 in each channel.
rgb grey_colour(int n) {
    const auto v = clamp_channel(std::clamp(n, 0, grey_levels) * grey_channel_step);
    return {v, v, v};
}

std::optional<int> grey_step(std::string_view name) {
    if (name == "white") return 15;
    if (name == "light_grey") return 11;
    if (name == "grey") return 8;
    if (name == "dark_grey") return 4;
    if (name == "black") return 0;
    if (!starts_with(name, "grey_")) return std::nullopt;
    std::string_view digits = name.substr(5);
    if (digits.empty() || digits.size() > 2) return std::nullopt;
    int n = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
        n = n * 10 + (c - '0');
    }
    // Steps with a name of their own are refused as numbers, as are black's 0 and white's 15.
    if (n < 1 || n > 14 || n == 4 || n == 8 || n == 11) return std::nullopt;
    return n;
}

std::optional<rgb> colour_of(std::string_view name) {
    // Must come before the prefixes are peeled: "light_grey" would otherwise be reduced to "grey",
    // which is no hue.
    if (auto n = grey_step(name)) return grey_colour(*n);
    if (name == "pink") return colour_of("light_red");
    // medium_orange is orange (255, 128, 0) less 75 in each channel, so brown is (180, 53, 0).
    if (name == "brown") return colour_of("medium_orange");
    int step = full_shade;
    for (int k = 0; k < int(vals_extended.size()); ++k) {
        std::string_view prefix = vals_extended[std::size_t(k)];
        // The empty prefix starts every name, so it is passed over; a name without a prefix keeps
        // the full shade.
        if (!prefix.empty() && starts_with(name, prefix)) {
            step = k;
            name.remove_prefix(prefix.size());
            break;
        }
    }
    bool half = false;
    if (ends_with(name, "_s50")) {
        // Half saturation exists only at the full, medium and dark shades.
        if (step < full_shade) return std::nullopt;
        half = true;
        name.remove_suffix(4);
    }
    auto hue = hue_place(name);
    if (!hue) return std::nullopt;
    return shade_colour(*hue, step, half);
}

// Gives six lower-case digits with no leading mark: (180, 53, 0) becomes "b43500".
std::string hex(rgb c) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string out(6, '0');
    const std::uint8_t ch[3] = {c.r, c.g, c.b};
    for (int i = 0; i < 3; ++i) {
        out[std::size_t(i * 2)] = digits[ch[i] >> 4];
        out[std::size_t(i * 2 + 1)] = digits[ch[i] & 15];
    }
    return out;
}

// Adds no separators, since the prefix and suffix carry their own underscores: "dark_", "red" and
// "_s50" make "dark_red_s50".
std::string colour_name(std::string_view prefix, std::string_view hue, std::string_view suffix) {
    std::string out;
    out.reserve(prefix.size() + hue.size() + suffix.size());
    out.append(prefix).append(hue).append(suffix);
    return out;
}

}  // namespace wh::mods::tint
