// Writes the asset files that ship as real files rather than rows: the player skins with
// their metadata files, and the standard player texture.
//   make_shipped_assets ASSETS_DIR

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "assets/skins/skin_maker.h"

namespace {

bool write(const std::filesystem::path& p, const std::string& bytes) {
    std::filesystem::create_directories(p.parent_path());
    std::ofstream out(p, std::ios::binary);
    out << bytes;
    return bool(out);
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
    ok &= write(root / "default/textures/character.png", wh::assets::encode_png(wh::assets::draw_skin(looks[0])));
    return ok ? 0 : 1;
}
