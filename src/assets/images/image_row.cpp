/*
 * Reads the rows of a text file into image_row values and draws a row as pixels, with no picture
 * file. parse_image_rows turns each image section into one row and collects problems instead of
 * stopping; draw later picks the painter by the row's kind and lays the overlay on last. Except
 * for buttons, pictures are 16 wide, with animation frames stacked downwards. Chance comes from
 * grain, seeded with the image name, so a name gives the same picture each time, while names that
 * share a wildcard row get their own grain.
 */
#include "assets/images/image_row.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <numbers>
#include <optional>

#include "assets/images/pixel_font.h"
#include "assets/images/silhouettes.h"
#include "assets/models/model_row.h"
#include "assets/schematics/schematic_row.h"
#include "platform/keyvalue.h"

namespace wh::assets {
namespace {

const rgba wood_handle{0x8a, 0x5a, 0x2e, 255};
const rgba outline{0x2a, 0x22, 0x1c, 255};
const rgba clear{0, 0, 0, 0};
const rgba spot_shadow{0x2a, 0x22, 0x1c, 120};

const std::map<std::string_view, pattern> pattern_names = {
    {"solid", pattern::solid},   {"noise", pattern::noise},   {"cobble", pattern::cobble},
    {"bricks", pattern::bricks}, {"planks", pattern::planks}, {"log", pattern::log},
    {"rings", pattern::rings},   {"leaves", pattern::leaves}, {"grass_side", pattern::grass_side},
    {"ore", pattern::ore},       {"glass", pattern::glass},   {"wool", pattern::wool},
    {"liquid", pattern::liquid}, {"tiles", pattern::tiles},   {"frame", pattern::frame},
    {"crop", pattern::crop},     {"button", pattern::button}, {"spots", pattern::spots},
    {"hide", pattern::hide},
};

// Bounds only button pictures in effect, as draw uses width and height for no other kind. The
// parser's message spells out 256 and must change with it.
constexpr int max_row_side = 256;

// A stable pseudo-random value in [0, 1) for a pixel of a named image.
double grain(std::uint64_t seed, int x, int y) {
    // Each coordinate gets its own multiplier, so that (1, 2) and (2, 1) land apart; the shifts
    // below then spread the high bits downwards.
    std::uint64_t h = seed ^ (std::uint64_t(x) * 0x9E3779B97F4A7C15ull) ^ (std::uint64_t(y) * 0xC2B2AE3D27D4EB4Full);
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdull;
    h ^= h >> 33;
    // The shift leaves 53 bits, as many as a double holds exactly, and the divisor is 2 to the
    // 53rd, so the result stays below 1.
    return double(h >> 11) / 9007199254740992.0;
}

std::uint64_t name_seed(std::string_view name) {
    // The uint8_t cast makes bytes above 127 hash alike whether char is signed or not. Other
    // numbers here would change the grain of the drawn pictures.
    std::uint64_t h = 1469598103934665603ull;
    for (char c : name) h = (h ^ std::uint8_t(c)) * 1099511628211ull;
    return h;
}

// Reads the number between the last '_' and the extension: "wheat_3.png" gives 3. A name with no
// '_', with another character after it, or with a number above 99 gives 0, which the crop painters
// treat as stage 1.
int stage_of(std::string_view name) {
    auto dot = name.rfind('.');
    std::string_view stem = name.substr(0, dot);
    auto us = stem.rfind('_');
    if (us == std::string_view::npos) return 0;
    int n = 0;
    for (char c : stem.substr(us + 1)) {
        if (c < '0' || c > '9') return 0;
        n = n * 10 + (c - '0');
        // Checked at each digit, so n cannot overflow however long the number.
        if (n > 99) return 0;
    }
    return n;
}

// What a mineral overlay holds at a pixel of its frame (wrapping, so that tiles meet).
enum class spot { none, body, light, dark };

// Answers for one pixel with no stored map, so that fill can also ask about its neighbours. For
// crystals n must be at least 4, or cells would be 0 and the wrap would divide by it.
spot spot_at(const image_row& r, std::uint64_t seed, int x, int y, int n) {
    // Wraps into 0 to n - 1, negative values too: -1 with n = 16 becomes 15, as when fill asks for
    // the left neighbour of column 0.
    x = (x % n + n) % n;
    y = (y % n + n) % n;
    if (r.form != "crystal") {
        // Halving x and y gives a 2x2 block one value, so clusters are made of whole blocks, about
        // 28 in 100 of them filled.
        if (grain(seed + 7, x / 2, y / 2) <= 0.72) return spot::none;
        return (x + y) % 3 ? spot::body : spot::light;
    }
    // Small bright diamonds on a loose lattice, lit at the top and dark at the foot.
    constexpr int cell = 4;
    const int cells = n / cell;
    // A centre lies 0 to 3 pixels into its 4-pixel cell and a diamond reaches at most 2 from it,
    // so it can touch only the cells next to its own. i and j stay unwrapped for the distance,
    // while ci and cj are wrapped for the grain, so a diamond cut by one edge goes on at the
    // other.
    for (int j = y / cell - 1; j <= y / cell + 1; ++j)
        for (int i = x / cell - 1; i <= x / cell + 1; ++i) {
            const int ci = (i % cells + cells) % cells, cj = (j % cells + cells) % cells;
            if (grain(seed + 7, ci, cj) <= 0.5) continue;
            const int cx = i * cell + int(grain(seed + 9, ci, cj) * 3.99);
            const int cy = j * cell + int(grain(seed + 13, ci, cj) * 3.99);
            const int radius = grain(seed + 17, ci, cj) > 0.8 ? 2 : 1;
            const int dx = x - cx, dy = y - cy;
            if (std::abs(dx) + std::abs(dy) > radius) continue;
            // The first diamond found wins where two overlap. At radius 1 the top and centre are
            // light, the sides body and the foot dark.
            if (dy < 0 || (dx == 0 && dy == 0)) return spot::light;
            return dy == radius ? spot::dark : spot::body;
        }
    return spot::none;
}

rgba speckled(const image_row& r, std::uint64_t seed, int x, int y) {
    double g = grain(seed, x, y);
    if (g < 0.18) return r.color(1);
    if (g > 0.86) return r.color(2);
    return r.color(0);
}

void fill(image& img, const image_row& r, std::uint64_t seed) {
    const int n = img.width();
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < n; ++x) {
            // Shapes that use fy repeat in each frame, while the specks take the full y and so
            // differ between frames.
            int fy = y % n;  // the frame's own row
            rgba c = speckled(r, seed, x, y);
            switch (r.kind) {
                case pattern::solid:
                    c = r.color(0);
                    break;
                case pattern::cobble: {
                    // Stones are 6 by 5 with the joint at their left and top, and odd courses
                    // shift by 3. Pixel (1, 1) of a stone is its highlight.
                    int cx = (x + (fy / 5 % 2) * 3) % 6, cy = fy % 5;
                    if (cx == 0 || cy == 0)
                        c = r.color(1);
                    else if (cx == 1 && cy == 1)
                        c = r.color(2);
                    break;
                }
                case pattern::bricks: {
                    // At fy = 5 the course is row 1, bx = (x + 4) % 8, and the joints fall at x =
                    // 3 and 11 instead of 7 and 15.
                    int row = fy / 4, bx = (x + (row % 2) * 4) % 8;
                    if (fy % 4 == 3 || bx == 7) c = r.color(1);
                    break;
                }
                case pattern::planks:
                    // Each board is 4 rows high with one end joint, which moves by 5: x = 0, 11, 6
                    // and 1 from the top board down.
                    if (fy % 4 == 3)
                        c = r.color(1);
                    else if ((x + fy / 4 * 5) % 16 == 0)
                        c = r.color(1);
                    break;
                case pattern::log:
                    c = (x % 4 == 1 || grain(seed, x, fy / 3) < 0.15) ? r.color(1) : r.color(0);
                    break;
                case pattern::rings: {
                    // The centre 7.5 is the middle of a 16-wide frame. Distances that cut to 0, 3
                    // and 6 are dark rings, and beyond 7 colour 3 takes over.
                    double d = std::hypot(x - 7.5, fy - 7.5);
                    c = d > 7 ? r.color(3) : (int(d) % 3 == 0 ? r.color(1) : r.color(0));
                    break;
                }
                case pattern::leaves:
                    // This is the same grain value that speckled used: below 0.12 is a hole, so
                    // only 0.12 to 0.18 is left of the darker specks.
                    if (grain(seed, x, y) < 0.12) c = clear;
                    break;
                case pattern::grass_side: {
                    // The edge hangs 3 to 5 rows deep. Row 0 is passed for every y, so a column
                    // has one depth in all its rows and frames.
                    int edge = 3 + int(grain(seed, x, 0) * 3);
                    c = fy < edge ? speckled(r, seed, x, y)
                                  : speckled({.colors = {r.color(3), shade(r.color(3), 0.8), shade(r.color(3), 1.15)}},
                                             seed + 1, x, y);
                    break;
                }
                case pattern::ore:
                    if (grain(seed + 7, x / 2, fy / 2) > 0.78) c = (x + fy) % 3 ? r.color(3) : shade(r.color(3), 1.3);
                    break;
                case pattern::glass:
                    c = (x == 0 || fy == 0 || x == n - 1 || fy == n - 1) ? r.color(0)
                        : (x == fy + 3 || x == fy + 4)                   ? rgba{255, 255, 255, 140}
                                                       : rgba{r.color(0).r, r.color(0).g, r.color(0).b, 40};
                    break;
                case pattern::wool:
                    c = grain(seed, x, y) < 0.3 ? r.color(1) : r.color(0);
                    break;
                case pattern::liquid: {
                    // y runs on through the frames, so a 16-high frame is 16 * 0.5 * 0.8 + 1.5 =
                    // 7.9 radians on from the one above it, and the crests move.
                    double wave = std::sin((x + y * 0.5) * 0.8 + (y / n) * 1.5);
                    c = wave > 0.7 ? r.color(2) : (wave < -0.8 ? r.color(1) : r.color(0));
                    break;
                }
                case pattern::tiles:
                    c = (x / 4 + fy / 4) % 2 ? r.color(0) : r.color(1);
                    if (x % 4 == 3 || fy % 4 == 3) c = r.color(2);
                    break;
                case pattern::spots: {
                    // A mineral over whatever stone it is drawn on: clusters (or crystals), each
                    // with a shadow at its lower right so that it stands out of the stone; the
                    // rest clear.
                    const spot s = spot_at(r, seed, x, fy, n);
                    if (s == spot::body)
                        c = r.color(0);
                    else if (s == spot::light)
                        c = r.color(2);
                    else if (s == spot::dark)
                        c = r.color(1);
                    else if (spot_at(r, seed, x - 1, fy - 1, n) != spot::none ||
                             spot_at(r, seed, x, fy - 1, n) != spot::none ||
                             spot_at(r, seed, x - 1, fy, n) != spot::none)
                        c = spot_shadow;
                    else
                        c = clear;
                    break;
                }
                case pattern::hide: {
                    // Broad patches: a coarse lattice of grain, smoothed between its points.
                    constexpr int cell = 5;
                    // x = 7 gives gx = 1.4, so the value is 0.6 of lattice point 1 and 0.4 of
                    // point 2; the rows are weighed in the same way.
                    const double gx = double(x) / cell, gy = double(fy) / cell;
                    const int ix = int(gx), iy = int(gy);
                    const double fx = gx - ix, fyy = gy - iy;
                    auto at = [&](int i, int j) { return grain(seed + 11, ix + i, iy + j); };
                    const double v =
                        (at(0, 0) * (1 - fx) + at(1, 0) * fx) * (1 - fyy) + (at(0, 1) * (1 - fx) + at(1, 1) * fx) * fyy;
                    // With hooves, the bottom rows that legs wear stay the main colour.
                    const bool legs = r.colors.size() >= 5 && fy >= n - 4;
                    if (v > 0.56 && !legs) c = grain(seed, x, y) < 0.2 ? shade(r.color(3), 0.9) : r.color(3);
                    // These two come after the patches and overwrite them: a fifth colour paints
                    // the whole bottom row and a sixth the single pixel in the top left corner.
                    if (fy == n - 1 && r.colors.size() >= 5) c = r.color(4);
                    if (x == 0 && fy == 0 && r.colors.size() >= 6) c = r.color(5);
                    break;
                }
                case pattern::frame:
                    // A frame on a clear ground is a bare outline, laid over another picture:
                    // grain inside it would speckle what it frames.
                    if (x < 2 || fy < 2 || x >= n - 2 || fy >= n - 2)
                        c = r.color(1);
                    else if (r.color(0).a == 0)
                        c = r.color(0);
                    break;
                default:
                    break;
            }
            img.at(x, y) = c;
        }
    }
}

// A crop grows by stage: taller stems, and the fruit colour appears on the last stages.
void draw_stems(image& img, const image_row& r, int stage) {
    int s = std::clamp(stage, 1, 8);
    // s = 1 gives top = 14 and s = 8 gives top = 2, so stems grow upwards from the last row.
    int top = 15 - (s * 13) / 8;
    for (int x = 1; x < 16; x += 3) {
        int h = top + (x % 2);
        for (int y = h; y < 16; ++y) img.at(x, y) = (y - h) % 3 ? r.color(0) : r.color(1);
        if (x + 1 < 16 && h + 1 < 16) img.at(x + 1, h + 1) = r.color(2);
    }
    if (s >= 5 && r.colors.size() >= 4) {
        for (int x = 2; x < 15; x += 4) {
            int y = top + 2;
            if (y + 1 < 16) {
                img.at(x, y) = r.color(3);
                img.at(x, y + 1) = r.color(3);
            }
        }
    }
}

// Clips to the first 16x16 frame, which lets the forms below draw past an edge, such as ears above
// row 0, without checks of their own.
void put(image& img, int x, int y, rgba c) {
    if (x >= 0 && x < 16 && y >= 0 && y < 16) img.at(x, y) = c;
}

// The fruit, or the light leaf where a row gives no fruit colour.
rgba fruit_of(const image_row& r) { return r.colors.size() >= 4 ? r.color(3) : r.color(2); }

// Plants of their own shape; `grown` runs from a seedling (near 0) to full grown (1).
void draw_crop_form(image& img, const image_row& r, double grown, std::uint64_t seed) {
    const rgba leaf = r.color(0), dark = r.color(1), light = r.color(2), fruit = fruit_of(r);
    // Fruit shows from 0.7 and takes its final look at 0.99: of 8 stages, stage 6 (0.75) is
    // ripening and only stage 8 is ripe.
    const bool ripening = grown >= 0.7, ripe = grown >= 0.99;
    if (r.form == "grain") {
        // Full grown is 3 + 11 = 14 tall, so a stalk starts at row 1, 2 or 3 by its grain; the ear
        // covers the stalk's top pixel and two above it.
        const int tall = 3 + int(grown * 11);
        for (int x = 1; x < 16; x += 2) {
            const int h = 15 - tall + int(grain(seed, x, 0) * 3);
            for (int y = h; y < 16; ++y) put(img, x, y, y % 4 == 0 ? dark : leaf);
            if (ripening)
                for (int y = h - 2; y < h + 1; ++y) put(img, x, y, ripe ? fruit : light);
        }
    } else if (r.form == "leafy") {
        const double w = 2 + grown * 6, h = 2 + grown * 9;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                const double dx = (x - 7.5) / w, dy = (15.5 - y) / h;
                if (dx * dx + dy * dy > 1 || y > 15) continue;
                put(img, x, y, (x + y) % 4 == 0 ? dark : (grain(seed, x, y) > 0.8 ? light : leaf));
            }
        if (ripening)
            for (int y = 12; y < 16; ++y)
                for (int x = 6; x <= 9; ++x)
                    if (!(y == 12 && (x == 6 || x == 9))) put(img, x, y, y == 15 ? shade(fruit, 0.8) : fruit);
    } else if (r.form == "bush") {
        const double rad = 2 + grown * 5.5;
        // The centre rises with the radius, so that the bush keeps resting on the bottom edge.
        const double cy = 15.5 - rad;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                const double d = std::hypot(x - 7.5, y - cy);
                if (d > rad) continue;
                put(img, x, y, grain(seed, x, y) < 0.25 ? dark : (grain(seed, x, y) > 0.85 ? light : leaf));
            }
        // Grain is taken per 2x2 block, and the bar falls from 0.8 to 0.6 when ripe, so about
        // twice as many blocks bear fruit. The limit rad - 1 keeps the fruit's second pixel, at x
        // + 1, inside the leaves.
        if (ripening)
            for (int y = 0; y < 15; ++y)
                for (int x = 1; x < 15; ++x)
                    if (std::hypot(x - 7.5, y - cy) < rad - 1 && grain(seed + 3, x / 2, y / 2) > (ripe ? 0.6 : 0.8) &&
                        (x + y) % 2 == 0) {
                        put(img, x, y, fruit);
                        put(img, x + 1, y, shade(fruit, 0.8));
                    }
    } else if (r.form == "vine") {
        const rgba pole = r.colors.size() >= 5 ? r.color(4) : wood_handle;
        for (int y = 0; y < 16; ++y) {
            put(img, 7, y, pole);
            put(img, 8, y, shade(pole, 0.8));
        }
        // Leaves start at the foot and climb: at grown 0.7 top is 5, so the fruit at rows 9 and 13
        // hangs and that at row 4 waits until the vine gets there.
        const int top = 15 - int(grown * 15);
        for (int y = 15; y >= top; --y) {
            const int side = (y / 2) % 2 ? 1 : -1;
            for (int k = 1; k <= 3; ++k) put(img, side > 0 ? 8 + k : 7 - k, y, k == 3 ? dark : leaf);
            put(img, side > 0 ? 9 : 6, y - 1, light);
        }
        if (ripening)
            for (int cy : {4, 9, 13})
                if (cy >= top)
                    for (int dy = 0; dy < 3; ++dy)
                        for (int dx = 0; dx < 2 - dy / 2; ++dx) {
                            put(img, 3 + dx + dy / 2, cy + dy, fruit);
                            put(img, 11 + dx + dy / 2, cy + dy - 1, shade(fruit, 0.85));
                        }
    } else if (r.form == "tall") {
        const int top = 15 - (3 + int(grown * 12));
        for (int y = top; y < 16; ++y) {
            put(img, 7, y, dark);
            put(img, 8, y, leaf);
        }
        for (int y = top + 2; y < 15; y += 3) {
            // y / 3 goes up by one at each step of 3, so the leaves alternate sides; past k = 2
            // they droop one row.
            const int side = (y / 3) % 2 ? 1 : -1;
            for (int k = 1; k <= 4; ++k) put(img, side > 0 ? 8 + k : 7 - k, y + (k > 2 ? 1 : 0), k == 4 ? dark : leaf);
        }
        if (ripening)
            for (int dy = -2; dy <= 1; ++dy)
                for (int dx = -2; dx <= 2; ++dx)
                    if (std::abs(dx) + std::abs(dy) <= 3) put(img, 7 + dx, top + dy, ripe ? fruit : light);
    } else if (r.form == "bulb") {
        const int tall = 3 + int(grown * 10);
        for (int x : {5, 7, 8, 10}) {
            const int h = 15 - tall + (x == 5 || x == 10 ? 2 : 0);
            // The top three pixels of a leaf lean one column outwards.
            for (int y = h; y < 14; ++y) put(img, x + (y < h + 3 ? (x < 8 ? -1 : 1) : 0), y, y % 3 ? leaf : dark);
        }
        // Growth 0.5 gives 1 + 1 = 2 and full growth 1 + 2 = 3, which spans columns 4 to 11;
        // before that, 0 leaves two pixels of fruit colour on row 15.
        const int bulb = grown >= 0.5 ? 1 + int(grown * 2.5) : 0;
        for (int y = 15 - bulb; y < 16; ++y)
            for (int x = 7 - bulb; x <= 8 + bulb; ++x) put(img, x, y, y == 15 ? shade(fruit, 0.85) : fruit);
    } else if (r.form == "pod") {
        for (int y = 0; y < 4; ++y) put(img, 7, y, dark);
        put(img, 6, 1, leaf);
        put(img, 5, 1, leaf);
        // The centre below is at 3 + h, so the pod's top stays at row 3 while it grows downwards
        // from its stalk.
        const double w = 1.5 + grown * 2.5, h = 2 + grown * 4.5;
        const rgba skin = ripe ? fruit : (ripening ? shade(fruit, 1.25) : leaf);
        for (int y = 3; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                const double dx = (x - 7.5) / w, dy = (y - 3 - h) / h;
                if (dx * dx + dy * dy <= 1) put(img, x, y, (x + y) % 5 == 0 ? shade(skin, 0.8) : skin);
            }
    } else {
        // Takes a form that has no branch above, such as crystal. Adding 0.5 rounds to the nearest
        // of eight stages, and draw_stems raises a 0 to 1.
        draw_stems(img, r, int(grown * 8 + 0.5));
    }
}

void draw_crop(image& img, const image_row& r, int stage, std::uint64_t seed) {
    // With no form the raw stage is used and r.stages has no effect.
    if (r.form.empty()) return draw_stems(img, r, stage);
    // Stage 3 of 4 gives 0.75; a stage past the last counts as full grown, and 0.05 is the floor
    // for a first stage of many.
    const double grown = std::clamp(double(std::max(stage, 1)) / double(std::max(r.stages, 1)), 0.05, 1.0);
    draw_crop_form(img, r, grown, seed);
}

// The colour of one mask character, or nothing where the mask is clear.
std::optional<rgba> mask_color(const image_row& r, char c) {
    switch (c) {
        case '1':
            return r.color(0);
        case '2':
            return r.color(1);
        case '3':
            return r.color(2);
        case 'h':
            // The slots from here to '6' test the list length themselves, because r.color gives
            // the first colour for a missing index of 3 or more.
            return r.colors.size() >= 4 ? r.color(3) : wood_handle;
        case '5':
            return r.colors.size() >= 5 ? r.color(4) : shade(r.color(0), 0.6);
        case '6':
            return r.colors.size() >= 6 ? r.color(5) : shade(r.color(0), 1.3);
        case 'k':
            return outline;
        default:
            return std::nullopt;
    }
}

// The mask in every frame of an animated image, each frame a step of the row's motion, so
// that a tile which counts its frames visibly moves: a flame sways and glows, wings beat, a
// light blinks. A handle and an outline stay where they are.
void draw_silhouette(image& img, const image_row& r, std::string_view mask) {
    const char* const* rows = silhouette_rows(mask);
    if (!rows) return;
    const int frames = std::max(1, img.height() / 16);
    for (int f = 0; f < frames; ++f) {
        // The last frame stops one step short of the full circle, so the loop runs on without
        // showing the same phase twice.
        const double phase = 2 * std::numbers::pi * f / frames;
        // A single frame stands still; the test also keeps the divisor frames - 1 below from being
        // 0.
        const bool moving = frames > 1;
        double glow = 1, alpha = 1, wings = 1;
        if (moving && r.motion == motion::flicker) glow = 1 + 0.12 * std::sin(phase * 2);
        // Full at frame 0 and down to 0.35 half way round.
        if (moving && r.motion == motion::blink) alpha = glow = 0.35 + 0.65 * (0.5 + 0.5 * std::cos(phase));
        // Wings close frame by frame and open again at the loop's start: a beat.
        if (moving && r.motion == motion::flap) wings = 1 - 0.65 * f / (frames - 1);
        for (int y = 0; y < 16; ++y) {
            const char* row = rows[y];
            // The top of a flame sways most and its foot not at all.
            const int sway = moving && r.motion == motion::flicker
                                 ? int(std::lround(std::sin(phase + y * 0.7) * 1.4 * (15 - y) / 15.0))
                                 : 0;
            for (int x = 0; x < 16 && row[x]; ++x) {
                auto c = mask_color(r, row[x]);
                if (!c) continue;
                const bool fixed = row[x] == 'h' || row[x] == 'k';
                int tx = fixed ? x : x + sway;
                if (!fixed && wings != 1) tx = int(std::lround(7.5 + (x - 7.5) * wings));
                if (tx < 0 || tx > 15) continue;
                rgba p = fixed ? *c : shade(*c, glow);
                p.a = std::uint8_t(std::lround(p.a * alpha));
                img.at(tx, f * 16 + y) = p;
            }
        }
    }
}

// A raised panel with rounded corners and its words in the middle; pressed, it sits lower
// and darker.
void draw_button(image& img, const image_row& r) {
    const int w = img.width(), h = img.height();
    const rgba face = r.pressed ? shade(r.color(0), 0.8) : r.color(0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            bool corner = (x < 2 || x >= w - 2) && (y < 2 || y >= h - 2);
            if (corner) continue;
            bool edge = x == 0 || y == 0 || x == w - 1 || y == h - 1;
            double t = double(y) / std::max(1, h - 1);
            rgba c = mix(shade(face, 1.15), shade(face, 0.85), t);
            if (edge)
                c = r.color(1);
            else if (!r.pressed && y == h - 2)
                c = shade(face, 0.6);
            img.at(x, y) = c;
        }
    if (r.text.empty()) return;
    // The scale is a whole number: words 40 wide at scale 1 on a button 128 wide allow (128 - 8) /
    // 40 = 3, and the height may lower that.
    int scale = std::max(1, std::min((w - 8) / std::max(1, text_width(r.text, 1)), (h - 6) / (glyph_height * 2)));
    int tx = (w - text_width(r.text, scale)) / 2;
    int ty = (h - glyph_height * scale) / 2 + (r.pressed ? 1 : 0);
    rgba ink = r.colors.size() >= 4 ? r.color(3) : rgba{0xfb, 0xf3, 0xe0, 255};
    draw_text(img, r.text, tx + 1, ty + 1, scale, shade(face, 0.45));
    draw_text(img, r.text, tx, ty, scale, ink);
}

}  // namespace

bool image_row::matches(std::string_view name) const {
    auto star = match.find('*');
    if (star == std::string::npos) return name == match;
    // The first star is the wildcard and a later one is plain text. The length test stops head and
    // tail from sharing characters: "a*a" does not match "a".
    std::string_view head = std::string_view(match).substr(0, star), tail = std::string_view(match).substr(star + 1);
    return name.size() >= head.size() + tail.size() && name.substr(0, head.size()) == head &&
           name.substr(name.size() - tail.size()) == tail;
}

rgba image_row::color(std::size_t i) const {
    if (i < colors.size()) return colors[i];
    // A row with only colour 0 still has a darker 1 and a lighter 2; missing indexes from 3 repeat
    // colour 0.
    rgba base = colors.empty() ? rgba{0xb0, 0x8a, 0x60, 255} : colors[0];
    if (i == 1) return shade(base, 0.78);
    if (i == 2) return shade(base, 1.18);
    return base;
}

std::vector<image_row> parse_image_rows(std::string_view text, std::string_view file_name,
                                        std::vector<std::string>& problems) {
    auto file = parse_keyvalue(text, file_name);
    for (auto& p : file.problem_lines()) problems.push_back(std::move(p));
    std::vector<image_row> rows;
    // Holds positions and not pointers, because rows may move its elements as it grows.
    std::map<std::string, std::size_t> index;
    for (const auto& e : file.entries) {
        // The model and schematic rows' own.
        if (is_model_name(e.section) || is_node_name(e.section) || is_schematic_name(e.section)) continue;
        if (e.section.empty()) {
            problems.push_back(std::string(file_name) + ":" + std::to_string(e.line) + ": a row needs a [name] first");
            continue;
        }
        // A section that comes again goes on with its first row. rows.size() is read before the
        // push, so it is the new row's position.
        auto [it, fresh] = index.try_emplace(e.section, rows.size());
        if (fresh) rows.push_back({.match = e.section});
        image_row& row = rows[it->second];
        auto bad = [&](const std::string& what) {
            problems.push_back(std::string(file_name) + ":" + std::to_string(e.line) + ": " + what);
        };
        if (e.key == "like") {
            // The look of a row that stands above in the same file, whose lines this row
            // then changes where it goes on.
            auto other = index.find(e.value);
            if (other == index.end() || other->second == it->second) {
                bad("no row [" + e.value.substr(0, 64) + "] above to look like");
            } else {
                // The copy takes over everything, so what this row's lines above "like" had set is
                // lost; only match is saved across it.
                std::string match = std::move(row.match);
                row = rows[other->second];
                row.match = std::move(match);
            }
        } else if (e.key == "pattern") {
            auto p = pattern_names.find(e.value);
            if (p != pattern_names.end())
                row.kind = p->second;
            else if (silhouette_rows(e.value)) {
                row.kind = pattern::silhouette;
                row.silhouette = e.value;
            } else
                bad("unknown pattern '" + e.value + "'");
        } else if (e.key == "colors") {
            // A new list replaces an inherited one. A bad word is left out after its report, so
            // the colours after it move up one index.
            row.colors.clear();
            std::size_t pos = 0;
            while (pos < e.value.size()) {
                auto end = e.value.find_first_of(" ,", pos);
                std::string word = e.value.substr(pos, end == std::string::npos ? std::string::npos : end - pos);
                if (!word.empty()) {
                    if (auto c = parse_color(word))
                        row.colors.push_back(*c);
                    else
                        bad("bad colour '" + word.substr(0, 16) + "'");
                }
                if (end == std::string::npos) break;
                pos = end + 1;
            }
        } else if (e.key == "text") {
            row.text = e.value.substr(0, 64);
        } else if (e.key == "pressed") {
            row.pressed = e.value == "true";
        } else if (e.key == "width" || e.key == "height") {
            // atoi gives 0 for text that does not start with a number, which the range test
            // refuses, leaving the row's old value.
            int v = std::atoi(e.value.c_str());
            if (v < 1 || v > max_row_side)
                bad(e.key + " must be 1 to 256");
            else
                (e.key == "width" ? row.width : row.height) = v;
        } else if (e.key == "overlay") {
            if (silhouette_rows(e.value))
                row.overlay = e.value;
            else
                bad("unknown silhouette '" + e.value.substr(0, 16) + "'");
        } else if (e.key == "form") {
            static const std::vector<std::string_view> forms = {"grain", "leafy", "bush", "vine",
                                                                "tall",  "bulb",  "pod",  "crystal"};
            if (std::ranges::find(forms, e.value) != forms.end())
                row.form = e.value;
            else
                bad("unknown form '" + e.value.substr(0, 16) + "'");
        } else if (e.key == "stages") {
            int v = std::atoi(e.value.c_str());
            // 99 is also the highest stage that stage_of reads from a name.
            if (v >= 1 && v <= 99)
                row.stages = v;
            else
                bad("stages must be 1 to 99");
        } else if (e.key == "motion") {
            static const std::map<std::string_view, motion> motions = {
                {"flicker", motion::flicker}, {"flap", motion::flap}, {"blink", motion::blink}};
            if (auto it = motions.find(e.value); it != motions.end())
                row.motion = it->second;
            else
                bad("unknown motion '" + e.value.substr(0, 16) + "'");
        } else if (e.key == "frames") {
            int f = std::atoi(e.value.c_str());
            if (f >= 1 && f <= 64)
                row.frames = f;
            else
                bad("frames must be 1 to 64");
        } else {
            bad("unknown key '" + e.key + "'");
        }
    }
    return rows;
}

image draw(const image_row& row, std::string_view name) {
    if (row.kind == pattern::button) {
        // A button has its own size and returns here, so frames and overlay do not touch it.
        image img(row.width, row.height, rgba{0, 0, 0, 0});
        draw_button(img, row);
        return img;
    }
    const int n = 16;
    image img(n, n * row.frames, rgba{0, 0, 0, 0});
    std::uint64_t seed = name_seed(name);
    if (row.kind == pattern::silhouette)
        draw_silhouette(img, row, row.silhouette);
    else if (row.kind == pattern::crop)
        draw_crop(img, row, stage_of(name), name_seed(name));
    else
        fill(img, row, seed);
    if (!row.overlay.empty()) draw_silhouette(img, row, row.overlay);
    return img;
}

image fallback_image(std::string_view name) {
    // A quiet two-tone check, so a missing look is plain but never invisible.
    image img(16, 16);
    rgba a{0xc8, 0x9b, 0x6e, 255}, b{0xa4, 0x7a, 0x52, 255};
    (void)name;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) img.at(x, y) = ((x / 8 + y / 8) % 2) ? a : b;
    return img;
}

}  // namespace wh::assets
