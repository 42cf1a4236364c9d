#pragma once
// A row that draws images: which names it matches, the pattern or silhouette, and colours.
// Rows live in assets/<package>/images.rows:
//
//   [default_stone.png]
//   pattern = noise
//   colors = 7d7b76 6a6863 918f89
//
//   [survival_button1.png]        # a button that carries its words
//   pattern = button
//   text = Survival
//   width = 96
//   height = 96
//
//   [farming_carrot_*.png]        # one row for every stage
//   pattern = crop
//   colors = 4f8a34 e58a2a
//
//   [fire_basic_flame_animated.png]   # eight frames of a swaying flame
//   pattern = flame
//   frames = 8
//   colors = f08a2e c0441a ffd860
//
//   [farming_tomato_*.png]        # a plant of another shape, ripe at its fifth stage
//   pattern = crop
//   form = bush
//   stages = 5
//   colors = 4f8a34 3a6a28 6aa648 d8452c
//
// Crop forms: the plain rows of stems, `grain` (thin stalks, heads on top), `leafy` (a rosette
// with a heart or root showing at its foot), `bush` (a round mass with fruit in it), `vine` (leaves
// climbing a pole, clusters hanging), `tall` (one stem with broad leaves and a head), `bulb` (thin
// leaves over a swelling bulb) and `pod` (a pod hanging from its stalk). The fourth colour is the
// fruit, which shows as the plant nears its last stage; a fifth is the pole of a vine.
//
// A silhouette with frames moves from one to the next by its `motion`: `flicker` (the
// default: a flame sways and glows), `flap` (wings beat about the middle) or `blink` (a light
// fades and comes back).
//
// `spots` are a mineral laid over a stone, clear between its clusters: an overlay, never a
// tile of its own. With `form = crystal` they are small bright diamonds rather than lumps.
//
//   [default_furnace_front.png]   # a silhouette laid over the pattern
//   pattern = cobble
//   overlay = hearth
//   colors = 6a6660 4a4642 8a8680 3a3430 2a2420
//
// A `hide` is a creature's coat: the main colour with broad patches of the fourth and, where
// given, hooves of the fifth along the bottom row (the rows above it, which legs wear, stay
// unpatched) and horns of the sixth in the top-left pixel, which a body's horns wear.
//
// A row that looks as one above it in the same file does says so first, and then only how it
// differs, if it does:
//
//   [default_sign_wood.png]       # drawn as the wood is
//   like = default_wood.png
//
// The first colour is the main one; a second and third, where given, are its dark and light
// (they default to shades of the first); the rest are accents.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "assets/images/image.h"

namespace wh::assets {

enum class pattern {
    solid,
    noise,
    cobble,
    bricks,
    planks,
    log,
    rings,
    leaves,
    grass_side,
    ore,
    glass,
    wool,
    liquid,
    tiles,
    frame,
    crop,
    silhouette,
    button,
    spots,
    hide
};

enum class motion { flicker, flap, blink };

struct image_row {
    std::string match;  // a name, or a name with one '*'
    pattern kind = pattern::noise;
    std::string silhouette;  // for pattern::silhouette, the mask's name
    std::vector<rgba> colors;
    int width = 16, height = 16;
    int frames = 1;                        // vertical frames for animated tiles
    enum motion motion = motion::flicker;  // how a silhouette's frames differ
    std::string text;                      // the words a button carries
    bool pressed = false;
    std::string form;     // of a crop (empty: rows of stems), or `crystal` for spots
    std::string overlay;  // a silhouette laid over the pattern
    int stages = 8;       // of a crop: the stage that is drawn full grown

    bool matches(std::string_view name) const;
    rgba color(std::size_t i) const;  // with the defaults above
};

// Reads the rows of one file; problems go to `problems` as "file:line: text".
std::vector<image_row> parse_image_rows(std::string_view text, std::string_view file_name,
                                        std::vector<std::string>& problems);

// Draws a row's image for a name (crop stages read the number after the last '_').
image draw(const image_row& row, std::string_view name);

// The plain look of a name that has neither a file nor a row.
image fallback_image(std::string_view name);

}  // namespace wh::assets
