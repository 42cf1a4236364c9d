#include "assets/skins/skin_maker.h"

namespace wh::assets {
namespace {

struct rect {
    int x, y, w, h;
};

void paint(image& img, rect r, rgba c) {
    for (int y = r.y; y < r.y + r.h; ++y)
        for (int x = r.x; x < r.x + r.w; ++x)
            if (x >= 0 && y >= 0 && x < img.width() && y < img.height()) img.at(x, y) = c;
}

// A box part of the layout: its six faces unfold around (u, v) for a part w wide, h high and
// d deep: top and bottom above, then right, front, left and back side by side.
void paint_box(image& img, int u, int v, int w, int h, int d, rgba side, rgba top) {
    paint(img, {u + d, v, w, d}, top);                   // top
    paint(img, {u + d + w, v, w, d}, shade(top, 0.85));  // bottom
    paint(img, {u, v + d, 2 * (w + d), h}, side);
    // a little shading on the sides, so the faces read apart
    paint(img, {u, v + d, d, h}, shade(side, 0.88));
    paint(img, {u + d + w, v + d, d, h}, shade(side, 0.88));
}

void draw_head(image& img, const skin_look& k) {
    paint_box(img, 0, 0, 8, 8, 8, k.skin, k.hair);
    // hair over the top rows of every side, and down the back
    paint(img, {0, 8, 32, k.long_hair ? 3 : 2}, k.hair);
    paint(img, {24, 8, 8, k.long_hair ? 8 : 5}, k.hair);
    // the face: eyes, brows and a mouth on the front (8..16, 8..16)
    paint(img, {9, 12, 2, 1}, rgba{255, 255, 255, 255});
    paint(img, {13, 12, 2, 1}, rgba{255, 255, 255, 255});
    paint(img, {10, 12, 1, 1}, k.eyes);
    paint(img, {13, 12, 1, 1}, k.eyes);
    paint(img, {11, 14, 2, 1}, shade(k.skin, 0.7));
}

void draw_body(image& img, const skin_look& k) {
    paint_box(img, 16, 16, 8, 12, 4, k.shirt, k.shirt);
    if (k.stripes)
        for (int y = 20; y < 32; y += 3) paint(img, {16, y, 24, 1}, shade(k.shirt, 1.35));
    paint(img, {16, 29, 24, 1}, shade(k.trousers, 0.8));  // a belt
}

void draw_arm(image& img, int u, int v, const skin_look& k) {
    paint_box(img, u, v, 4, 12, 4, k.shirt, k.shirt);
    paint(img, {u, v + 4 + 7, 16, 5}, k.skin);  // bare forearm and hand
    paint(img, {u + 8, v, 4, 4}, k.skin);       // the palm, underneath
}

void draw_leg(image& img, int u, int v, const skin_look& k) {
    paint_box(img, u, v, 4, 12, 4, k.trousers, k.trousers);
    paint(img, {u, v + 4 + 9, 16, 3}, k.shoes);
    paint(img, {u + 8, v, 4, 4}, k.shoes);
}

}  // namespace

image draw_skin(const skin_look& k) {
    const bool square = k.format == skin_format::square;
    image img(64, square ? 64 : 32, rgba{0, 0, 0, 0});
    draw_head(img, k);
    draw_body(img, k);
    draw_arm(img, 40, 16, k);
    draw_leg(img, 0, 16, k);
    if (square) {
        draw_leg(img, 16, 48, k);
        draw_arm(img, 32, 48, k);
    }
    return img;
}

std::vector<skin_look> shipped_skins() {
    const rgba tones[] = {
        {0xf1, 0xc2, 0x9a, 255}, {0xd8, 0xa0, 0x74, 255}, {0xa8, 0x72, 0x4c, 255}, {0x6e, 0x46, 0x2c, 255}};
    const rgba hairs[] = {{0x3a, 0x26, 0x18, 255},
                          {0xc8, 0x8a, 0x3a, 255},
                          {0x1c, 0x18, 0x16, 255},
                          {0x9a, 0x3c, 0x1c, 255},
                          {0xd8, 0xc8, 0x9a, 255}};
    const rgba shirts[] = {{0x3c, 0x7a, 0xb8, 255}, {0xb8, 0x44, 0x3a, 255}, {0x4a, 0x8c, 0x4a, 255},
                           {0xd8, 0xa8, 0x3a, 255}, {0x7a, 0x4a, 0x9a, 255}, {0xe0, 0xe0, 0xd8, 255},
                           {0x2e, 0x8a, 0x8a, 255}};
    const rgba trousers[] = {
        {0x2c, 0x3c, 0x6a, 255}, {0x5a, 0x44, 0x30, 255}, {0x3a, 0x3a, 0x3a, 255}, {0x6a, 0x6a, 0x44, 255}};
    const rgba eyes[] = {{0x2a, 0x4a, 0x8a, 255}, {0x4a, 0x30, 0x1c, 255}, {0x2e, 0x6a, 0x3a, 255}};
    const char* names[] = {"Wanderer",  "Farmer", "Miner",  "Ranger",      "Baker",    "Sailor",  "Smith",
                           "Herbalist", "Scout",  "Weaver", "Potter",      "Fisher",   "Builder", "Shepherd",
                           "Beekeeper", "Trader", "Carver", "Lamplighter", "Gardener", "Tinker"};
    std::vector<skin_look> out;
    for (int i = 0; i < 20; ++i) {
        out.push_back({.name = names[i],
                       .skin = tones[i % 4],
                       .hair = hairs[(i * 3) % 5],
                       .eyes = eyes[i % 3],
                       .shirt = shirts[(i * 5) % 7],
                       .trousers = trousers[(i * 3 + 1) % 4],
                       .shoes = {0x2a, 0x22, 0x1c, 255},
                       .long_hair = i % 3 == 1,
                       .stripes = i % 4 == 2,
                       .format = i % 2 ? skin_format::square : skin_format::classic});
    }
    return out;
}

}  // namespace wh::assets
