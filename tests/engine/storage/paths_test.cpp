/*
 * Checks how paths turns an environment or a single home folder into the places for settings,
 * worlds and packages. No test touches the process environment, since from_environment takes its
 * lookup as a function; only the last test creates folders.
 */
#include "engine/storage/paths.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "support/test_support.h"

namespace wh::engine {
namespace {

// Answers like getenv, with null for an unset name. The returned pointers lead into the map inside
// the closure, so they hold only as long as that closure does.
paths::env_lookup env(std::map<std::string, std::string> vars) {
    return [vars = std::move(vars)](const char* name) -> const char* {
        auto it = vars.find(name);
        return it == vars.end() ? nullptr : it->second.c_str();
    };
}

TEST(Paths, XdgFoldersWinOverHome) {
    auto p =
        paths::from_environment(env({{"HOME", "/home/ann"}, {"XDG_CONFIG_HOME", "/cfg"}, {"XDG_DATA_HOME", "/d"}}));
    ASSERT_TRUE(p);
    EXPECT_EQ(p->settings_file(), "/cfg/wildhearth/wildhearth.conf");
    EXPECT_EQ(p->worlds_dir(), "/d/wildhearth/worlds");
    EXPECT_EQ(p->package_dir("guisebook"), "/d/wildhearth/packages/guisebook");
}

TEST(Paths, HomeFallbackAndRelativeXdgValuesIgnored) {
    // A relative XDG value counts as unset, so the config folder falls back to .config under HOME.
    // HOME itself has no fallback: missing or relative, it gives no paths at all.
    auto p = paths::from_environment(env({{"HOME", "/home/ann"}, {"XDG_CONFIG_HOME", "relative"}}));
    ASSERT_TRUE(p);
    EXPECT_EQ(p->config_dir(), "/home/ann/.config/wildhearth");
    EXPECT_EQ(p->data_dir(), "/home/ann/.local/share/wildhearth");
    EXPECT_FALSE(paths::from_environment(env({})));
    EXPECT_FALSE(paths::from_environment(env({{"HOME", "not/absolute"}})));
}

TEST(Paths, UnderHomeKeepsEverythingThere) {
    auto p = paths::under_home("/tmp/h");
    EXPECT_EQ(p.settings_file(), "/tmp/h/wildhearth.conf");
    EXPECT_EQ(p.world_dir("survival"), "/tmp/h/worlds/survival");
    EXPECT_EQ(p.package_dir("farming"), "/tmp/h/packages/farming");
}

TEST(Paths, NamesThatLeaveTheFolderAreRefused) {
    auto p = paths::under_home("/tmp/h");
    for (std::string_view bad : {"", ".", "..", "../x", "a/b", "a\\b", "x..y"}) {
        EXPECT_FALSE(p.world_dir(bad)) << bad;
        EXPECT_FALSE(p.package_dir(bad)) << bad;
    }
}

TEST(Paths, ListsWorldFoldersSorted) {
    test::temp_dir home;
    auto p = paths::under_home(home.path());
    std::string error;
    ASSERT_TRUE(p.create_folders(error)) << error;
    for (auto name : {"survival", "creative", "flatworld"}) std::filesystem::create_directory(*p.world_dir(name));
    // A plain file among the worlds must not be listed as one.
    std::ofstream(p.worlds_dir() / "stray-file");
    EXPECT_EQ(p.world_names(), (std::vector<std::string>{"creative", "flatworld", "survival"}));
}

}  // namespace
}  // namespace wh::engine
