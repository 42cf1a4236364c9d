#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>

#include "app/common/menu_host.h"
#include "app/window/sound_player.h"
#include "builtin/mainmenu/main_tab.h"
#include "engine/core/event_log.h"
#include "engine/storage/settings_file.h"
#include "support/test_support.h"

namespace wh::window {
namespace {

// Half a second of silence as a plain 16-bit mono WAV file.
void write_silence(const std::filesystem::path& p) {
    std::filesystem::create_directories(p.parent_path());
    std::ofstream out(p, std::ios::binary);
    const std::uint32_t rate = 22050, samples = rate / 2, data_bytes = samples * 2;
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out << "RIFF";
    u32(36 + data_bytes);
    out << "WAVEfmt ";
    u32(16), u16(1), u16(1), u32(rate), u32(rate * 2), u16(2), u16(16);
    out << "data";
    u32(data_bytes);
    for (std::uint32_t i = 0; i < samples; ++i) u16(0);
}

}  // namespace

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

// The menu's click is heard once a file of its name is there; a sound without one stays silent.
TEST(SoundFiles, TheMenuClickPlaysFromItsFile) {
    // An audio device that plays into nothing, at the pace of a real one.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    test::temp_dir assets, home;
    write_silence(assets.path() / "builtin/sounds/touchclick.wav");
    sound_player sounds(assets.path());
    engine::settings_file settings{home.path() / "wildhearth.conf"};
    engine::event_log events;
    app::menu_host menu{home.path() / "worlds", settings, events};
    hear_menu(menu, sounds);
    // Any event of the page clicks, a button or not.
    builtin::handle_main_buttons(menu, {{"nothing_here", ""}});
    EXPECT_EQ(events.take().sounds, std::vector<std::string>{"touchclick"});
    EXPECT_TRUE(sounds.playing("touchclick"));
    EXPECT_FALSE(sounds.play("ingame", 1, true));
    EXPECT_FALSE(sounds.playing("ingame"));
}

}  // namespace wh::window
