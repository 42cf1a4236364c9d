/*
 * Checks how the crop package reads its toggles and orders its crop modules. Before the world
 * starts, the fixture leaves one settings file in the package folder and one in the world folder;
 * the tests then ask the loaded package what came of them and search the event log for the lines
 * it refused. The module table is tested without a world, since it is there before one starts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>

#include "mods/farming/farming_fixture.h"

namespace wh::mods::test {
namespace {

// An ofstream makes no folders, so they come first. The stream is a temporary that closes at the
// end of its statement, so the text is in the file before the world loads.
void write_file(const std::filesystem::path& p, std::string_view text) {
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p) << text;
}

class Frame : public farming_world {
protected:
    void before_start() override {
        // Carrot stands in both files, so its 0.001 shows the world file winning over the
        // package's false. The 0 for hemp is a scale of zero, not an off switch: the crop stays
        // on.
        write_file(home.path() / "packages" / "farming" / "farming.conf",
                   "carrot = false\nspinach = false\nhemp = 0\nstrawberry = 0.004\nnonsense = 1\n");
        write_file(home.path() / "worlds" / "flatworld" / "farming.conf", "carrot = 0.001\ncocoa = maybe\n");
        settings.set("creative_mode", "false");
    }
};

TEST_F(Frame, TogglesComeFromTheDefaultsThenThePackageFileThenTheWorldFile) {
    struct row {
        const char* crop;
        bool on;
        std::optional<double> wild;
    };
    for (auto [crop, on, wild] : {row{"carrot", true, 0.001}, row{"spinach", false, {}}, row{"eggplant", true, 0.002},
                                  row{"hemp", true, 0.0}, row{"strawberry", true, 0.004}, row{"cocoa", true, {}},
                                  row{"mint", true, 0.005}, row{"grains", true, {}}, row{"rice", true, {}}}) {
        EXPECT_EQ(farming().toggle(crop).on, on) << crop;
        EXPECT_EQ(farming().toggle(crop).wild_scale, wild) << crop;
    }
    EXPECT_FALSE(farming().toggle("wheat").on);  // no toggle: wheat is always loaded
}

// Each crop table numbers its toggle's place in the load order: together they count 1 to 39
// with no gap and no place taken twice, every name once, wheat and cotton ahead of them.
TEST(CropModules, TheToggledModulesCountOneToThirtyNineInLoadOrder) {
    const std::vector<crop_module>& modules = crop_modules();
    ASSERT_EQ(modules.size(), 41u);
    EXPECT_TRUE(modules[0].toggle.name.empty() && modules[1].toggle.name.empty());
    std::set<std::string_view> names;
    for (std::size_t i = 2; i < modules.size(); ++i) {
        // The two modules without a toggle sit in front, so index 2 holds order 1 and index 40
        // holds order 39.
        EXPECT_EQ(modules[i].toggle.order, int(i) - 1) << modules[i].toggle.name;
        EXPECT_TRUE(names.insert(modules[i].toggle.name).second) << modules[i].toggle.name;
    }
    const std::span<const std::string_view> order = crop_toggle_order();
    ASSERT_EQ(order.size(), 39u);
    EXPECT_EQ(order[0], "carrot");
    EXPECT_EQ(order[8], "cocoa");
    EXPECT_EQ(order[23], "grains");
    EXPECT_EQ(order[38], "ginger");
}

TEST_F(Frame, BadLinesAreReportedWithFileAndLineAndTheLoadEndsWithItsLine) {
    const std::vector<std::string> log = world->events().take().log;
    auto has = [&](std::string_view part) {
        return std::any_of(log.begin(), log.end(), [&](const std::string& l) { return l.find(part) != l.npos; });
    };
    EXPECT_TRUE(has("farming/farming.conf:5"));
    EXPECT_TRUE(has("world/farming.conf:2"));
    EXPECT_TRUE(has("[MOD] Farming Lumo loaded"));
}

TEST_F(Frame, CreativeModeIsReadOnceAtLoad) {
    // This change comes after the load and has no effect, while the privilege granted below counts
    // at the very next call.
    settings.set("creative_mode", "true");
    EXPECT_FALSE(farming().is_creative("singleplayer"));
    world->api().players.set_privileges("singleplayer", {"creative"});
    EXPECT_TRUE(farming().is_creative("singleplayer"));
}

}  // namespace
}  // namespace wh::mods::test
