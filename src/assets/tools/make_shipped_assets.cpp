// Writes the asset files that ship as real files rather than rows: the player skins with
// their metadata files, the standard player texture, the masks that cut a skin's front
// view out of its sheet for the skin chooser, and the palette dyes' palettes and picker marks.
//   make_shipped_assets ASSETS_DIR

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "assets/images/image.h"
#include "assets/skins/skin_maker.h"
#include "mods/tintwheel/palette_images.h"

namespace {

wh::assets::image image_of(const wh::mods::tint::picture& p) {
    wh::assets::image img(p.width, p.height);
    for (std::size_t i = 0; i < p.pixels.size(); ++i) {
        const std::uint32_t c = p.pixels[i];
        img.pixels()[i] = {std::uint8_t(c >> 16), std::uint8_t(c >> 8), std::uint8_t(c), std::uint8_t(c >> 24)};
    }
    return img;
}

bool write(const std::filesystem::path& p, const std::string& bytes) {
    std::filesystem::create_directories(p.parent_path());
    std::ofstream out(p, std::ios::binary);
    out << bytes;
    return bool(out);
}

// A mask of the skin preview's 16 by 32 canvas: opaque white over the rectangle, clear elsewhere.
wh::assets::image preview_mask(int x0, int y0, int x1, int y1, int w = 16, int h = 32) {
    wh::assets::image m(w, h, wh::assets::rgba{0, 0, 0, 0});
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) m.at(x, y) = wh::assets::rgba{255, 255, 255, 255};
    return m;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_shipped_assets ASSETS_DIR\n");
        return 1;
    }
    const std::filesystem::path root = argv[1];
    auto looks = wh::assets::shipped_skins();
    bool ok = true;
    for (std::size_t i = 0; i < looks.size(); ++i) {
        const std::string key = "character_" + std::to_string(i + 1);
        ok &= write(root / "guisebook/textures" / (key + ".png"),
                    wh::assets::encode_png(wh::assets::draw_skin(looks[i])));
        ok &= write(root / "guisebook/meta" / (key + ".txt"), looks[i].name + "\nWildhearth\nCC BY-SA 4.0");
    }
    // Where each part's front lands once the sheet is shifted onto the canvas: the head above
    // the chest, the right arm and leg on the viewer's left; the left ones are these mirrored.
    const std::pair<const char*, wh::assets::image> masks[] = {
        {"guisebk_mask_head.png", preview_mask(4, 0, 12, 8)},
        {"guisebk_mask_chest.png", preview_mask(4, 8, 12, 20)},
        {"guisebk_mask_rarm.png", preview_mask(0, 8, 4, 20)},
        {"guisebk_mask_rleg.png", preview_mask(4, 20, 8, 32)},
        {"guisebk_transform.png", preview_mask(0, 0, 64, 128, 64, 128)},
    };
    for (const auto& [name, mask] : masks)
        ok &= write(root / "guisebook/textures" / name, wh::assets::encode_png(mask));
    ok &= write(root / "default/textures/character.png", wh::assets::encode_png(wh::assets::draw_skin(looks[0])));
    for (const auto& pictures : {wh::mods::tint::palette_pictures(), wh::mods::tint::picker_pictures()})
        for (const auto& picture : pictures)
            ok &= write(root / "tintwheel/textures" / picture.name, wh::assets::encode_png(image_of(picture)));
    return ok ? 0 : 1;
}
