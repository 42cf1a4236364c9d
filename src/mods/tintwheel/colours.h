#pragma once
// The colour vocabulary of the palette dyes: 24 hues, seven shades, half saturation and the
// greys, and the one colour function that every dye tint, palette image and picker cell is
// drawn from. Standard library only, so that tools and tests can draw with it too.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wh::mods::tint {

struct rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    bool operator==(const rgb&) const = default;
};

struct hue_row {
    std::string_view name;
    rgb full;
};

inline constexpr int hue_count = 24;
// Red to crimson around the wheel. Callers and the picker's columns keep this order.
extern const std::array<hue_row, hue_count> hues_extended;
// The node set of a split palette: the 24 hues, then grey.
extern const std::array<std::string_view, hue_count + 1> hues_with_grey;
extern const std::array<std::string_view, 8> hues_wallmounted;
extern const std::array<std::string_view, 2> sats;             // "", "_s50"
extern const std::array<std::string_view, 3> vals;             // "", "medium_", "dark_"
extern const std::array<std::string_view, 5> vals_split;       // faint_ light_ "" medium_ dark_
extern const std::array<std::string_view, 7> vals_extended;    // faint_ pastel_ light_ bright_ "" medium_ dark_
extern const std::array<std::string_view, 5> greys;            // white ... black
extern const std::array<std::string_view, 16> greys_extended;  // the five, then grey_1 ... grey_14

// The place of a hue in `hues_extended`, or nothing.
std::optional<int> hue_place(std::string_view hue);

// The shade step of a prefix along `vals_extended` (faint_ 0 ... full 4 ... dark_ 6).
inline constexpr int full_shade = 4;

// The colour of a hue at a shade step, half saturated or not: each channel moves by
// (4 - step) x 40 towards white for the light shades, by (4 - step) x 75 for the dark ones,
// and half saturation goes halfway towards the colour's brightness.
rgb shade_colour(int hue, int step, bool half_saturated);
// grey_n: n fifteenths of full brightness (n x 17 in each channel); the named greys stand at
// n = 15 (white), 11 (light grey), 8 (grey), 4 (dark grey) and 0 (black).
rgb grey_colour(int n);
// The grey step of a grey name ("white", "grey_5" ...), or nothing.
std::optional<int> grey_step(std::string_view name);

// The colour a colour name shows ("dark_red_s50", "grey_3", "pink", "brown"), or nothing for
// a word that names no colour.
std::optional<rgb> colour_of(std::string_view colour_name);

// Six lower-case hexadecimal digits.
std::string hex(rgb c);

// The name of a colour built from its parts: shade prefix + hue + suffix.
std::string colour_name(std::string_view prefix, std::string_view hue, std::string_view suffix);

}  // namespace wh::mods::tint
