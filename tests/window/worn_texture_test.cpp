// What a creature's body wears of its texture layers: a skeleton holds its bow in the first
// layer, and its body is the bones (with the dark archer's overlay), not the bow.
#include <gtest/gtest.h>

#include "app/window/body_model.h"
#include "assets/models/model_maker.h"
#include "support/test_support.h"

namespace wh::window {
namespace {

TEST(WornTexture, TheBodyWearsTheLayersItsRowNames) {
    const assets::model_maker models(test::source_dir() / "assets");
    struct row {
        const char* mesh;
        std::vector<std::string> textures;
        const char* worn;
    };
    const row rows[] = {
        {"mobs_skeletons_skeleton_archer_dark.b3d",
         {"mobs_skeleton_bow.png", "mobs_skeletons_skeleton_archer_dark.png",
          "mobs_skeletons_skeleton_archer_dark_overlay.png"},
         "mobs_skeletons_skeleton_archer_dark.png^mobs_skeletons_skeleton_archer_dark_overlay.png"},
        {"mobs_skeletons_skeleton.b3d",
         {"default_tool_steelsword.png", "mobs_skeletons_skeleton.png"},
         "mobs_skeletons_skeleton.png"},
        // A row that names no layers: the first that is not blank, as a player's skin.
        {"character.b3d", {"blank.png", "character_1.png", "blank.png"}, "character_1.png"},
        // Named layers that are all blank or missing fall back to the first that is not.
        {"mobs_skeletons_skeleton.b3d", {"mobs_skeletons_skeleton.png"}, "mobs_skeletons_skeleton.png"},
    };
    for (const row& r : rows) EXPECT_EQ(worn_texture(r.textures, models.find(r.mesh)), r.worn) << r.mesh;
}

TEST(WornTexture, WearsTakesOneToSixLayersFromOne) {
    std::vector<std::string> problems;
    const auto rows = assets::parse_model_rows("[a.b3d]\nwears = 0\n[b.b3d]\nwears = 2 x\n[c.b3d]\nwears = 2 3\n",
                                               "m.rows", problems);
    EXPECT_EQ(problems.size(), 2u);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_TRUE(rows[0].wears.empty());
    EXPECT_EQ(rows[2].wears, (std::vector<int>{2, 3}));
}

}  // namespace
}  // namespace wh::window
