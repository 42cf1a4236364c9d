/*
 * Checks that a skin's format is worked out from its PNG bytes: 64 by 64 gives 1.8, 64 by 32 or
 * its double gives 1.0, and other sizes, data that is no PNG and an empty string give none.
 */
#include <gtest/gtest.h>

#include "assets/images/image.h"
#include "mods/guisebook/skins.h"

namespace wh::mods {

TEST(SkinFormat, ProbedFromThePngHeader) {
    struct row {
        int w, h;
        std::optional<std::string> format;
    };
    for (auto [w, h, format] : {row{64, 64, "1.8"}, row{64, 32, "1.0"}, row{128, 64, "1.0"}, row{32, 32, std::nullopt},
                                row{64, 48, std::nullopt}}) {
        auto png = assets::encode_png(assets::image(w, h, {1, 2, 3, 255}));
        EXPECT_EQ(skins::get_skin_format(png), format) << w << "x" << h;
    }
    EXPECT_EQ(skins::get_skin_format("GIF89a not a png at all, long enough"), std::nullopt);
    EXPECT_EQ(skins::get_skin_format(""), std::nullopt);
}

}  // namespace wh::mods
