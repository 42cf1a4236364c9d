/*
 * Draws the palette images and the picker's 16 by 16 marks in memory as ARGB pixels. A palette
 * pixel goes from entry number to param2, from there to a colour name through palette_entry_name,
 * and from the name to a colour through colour_of, so the images follow the same lookup that names
 * a node's colour. The marks start as a blank square and are drawn over with put, which replaces a
 * pixel and never blends, so the order of the drawing steps matters. The two public functions
 * share no state and build fresh pictures at each call.
 */
#include "mods/tintwheel/palette_images.h"

#include "mods/tintwheel/colours.h"
#include "mods/tintwheel/tintwheel.h"

namespace wh::mods::tint {
namespace {

constexpr std::uint32_t opaque = 0xFF000000u;
constexpr std::uint32_t clear = 0;

std::uint32_t argb(rgb c, std::uint8_t alpha = 0xFF) {
    return std::uint32_t(alpha) << 24 | std::uint32_t(c.r) << 16 | std::uint32_t(c.g) << 8 | c.b;
}

// A palette of `entries` colours, the colour part of param2 advancing by `step` an entry.
picture palette(std::string name, int width, int height, int entries, int step) {
    picture p{.name = std::move(name), .width = width, .height = height};
    p.pixels.assign(std::size_t(width * height), opaque);
    for (int i = 0; i < entries; ++i) {
        // The picture's own name selects the palette being asked about, so it must be the exact
        // image name the lookup knows. With step 8, entry 17 stands for param2 136.
        auto colour = palette_entry_name(p.name, i * step);
        auto c = colour ? colour_of(*colour) : std::nullopt;
        // An entry without a colour comes out opaque black. This write is not clipped, so
        // `entries` may not exceed width x height.
        p.pixels[std::size_t(i)] = argb(c.value_or(rgb{}));
    }
    return p;
}

picture blank(std::string name, std::uint32_t fill = clear) {
    picture p{.name = std::move(name)};
    p.pixels.assign(16 * 16, fill);
    return p;
}

void put(picture& p, int x, int y, std::uint32_t c) {
    if (x >= 0 && y >= 0 && x < p.width && y < p.height) p.pixels[std::size_t(y * p.width + x)] = c;
}

// A dot in the lower right corner: "you hold this dye".
void draw_on_hand(picture& p) {
    constexpr std::uint32_t ring = 0xFFF4F0E6, dot = 0xFF3A2A1E;
    for (int y = 9; y <= 14; ++y)
        for (int x = 9; x <= 14; ++x) {
            // Doubling keeps the half-pixel centre in whole numbers: (11, 11) gives 1 + 1 = 2,
            // dot; (9, 11) gives 25 + 1 = 26, ring; (9, 10) gives 25 + 9 = 34 and stays as it was.
            const int dx = 2 * x - 23, dy = 2 * y - 23;  // twice the distance from the centre 11.5
            const int d = dx * dx + dy * dy;
            if (d <= 12)
                put(p, x, y, dot);
            else if (d <= 32)
                put(p, x, y, ring);
        }
}

// A veil and a slash: "the node cannot take this colour".
void draw_unavailable(picture& p) {
    // The veil overwrites the whole picture, so anything meant to show on top has to be drawn
    // after it.
    for (auto& px : p.pixels) px = 0x88281E18;
    for (int i = 1; i < 15; ++i) {
        put(p, i, 15 - i, 0xFFF4F0E6);
        put(p, i + 1, 15 - i, 0xFF281E18);
    }
}

// A question mark, white with a dark edge, for "nothing selected".
void draw_question(picture& p) {
    static constexpr const char* glyph[16] = {
        "................", "................", ".....######.....", "....##....##....",
        "....##....##....", "..........##....", ".........##.....", "........##......",
        ".......##.......", ".......##.......", "................", ".......##.......",
        ".......##.......", "................", "................", "................"};
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            if (glyph[y][x] == '#') continue;
            // Only the four direct neighbours count, so the edge does not fill in diagonal
            // corners.
            for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                const int nx = x + dx, ny = y + dy;
                if (nx >= 0 && ny >= 0 && nx < 16 && ny < 16 && glyph[ny][nx] == '#') {
                    put(p, x, y, 0xFF281E18);
                    break;
                }
            }
        }
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            if (glyph[y][x] == '#') put(p, x, y, 0xFFF4F0E6);
}

}  // namespace

std::vector<picture> palette_pictures() {
    std::vector<picture> out;
    out.push_back(palette(std::string(extended_palette_image), 16, 16, 256, 1));
    out.push_back(palette(std::string(wallmounted_palette_image), 8, 4, 32, 8));
    for (std::string_view word : hues_with_grey) out.push_back(palette(split_palette_image(word), 8, 1, 8, 32));
    return out;
}

std::vector<picture> picker_pictures() {
    std::vector<picture> out;
    out.push_back(blank("tintwheel_white_square.png", 0xFFFFFFFF));
    out.push_back(blank("tintwheel_onhand_overlay.png"));
    draw_on_hand(out.back());
    out.push_back(blank("tintwheel_unavailable_overlay.png"));
    draw_unavailable(out.back());
    out.push_back(blank("tintwheel_onhand_unavailable_overlay.png"));
    // Veil first: the other way round it would wipe out the dot.
    draw_unavailable(out.back());
    draw_on_hand(out.back());
    picture frame = blank("tintwheel_select_overlay.png");
    for (int i = 0; i < 16; ++i)
        for (int edge : {0, 15}) {
            put(frame, i, edge, 0xFF281E18);
            put(frame, edge, i, 0xFF281E18);
        }
    for (int i = 1; i < 15; ++i)
        for (int edge : {1, 14}) {
            put(frame, i, edge, 0xFFF4F0E6);
            put(frame, edge, i, 0xFFF4F0E6);
        }
    out.push_back(std::move(frame));
    out.push_back(blank("tintwheel_question.png"));
    draw_question(out.back());
    return out;
}

}  // namespace wh::mods::tint
