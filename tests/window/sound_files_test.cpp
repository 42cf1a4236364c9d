#include <gtest/gtest.h>

#include <fstream>

#include "app/window/sound_player.h"
#include "support/test_support.h"

namespace wh::window {

TEST(SoundFiles, NamedVariantsBelongToOneSound) {
    test::temp_dir dir;
    for (const char* f : {"pkg/sounds/pkg_step.1.ogg", "pkg/sounds/pkg_step.2.ogg", "pkg/sounds/pkg_bell.wav",
                          "pkg/sounds/readme.txt", "other/pkg_v1.5.ogg"}) {
        std::filesystem::create_directories((dir.path() / f).parent_path());
        std::ofstream(dir.path() / f) << "x";
    }
    auto files = index_sound_files(dir.path());
    ASSERT_TRUE(files.contains("pkg_step"));
    EXPECT_EQ(files.at("pkg_step").size(), 2u);
    EXPECT_TRUE(files.contains("pkg_bell"));
    EXPECT_TRUE(files.contains("pkg_v1")) << "a numbered variant, whatever the name holds before it";
    EXPECT_FALSE(files.contains("readme"));
    EXPECT_TRUE(index_sound_files(dir.path() / "missing").empty());
}

}  // namespace wh::window
