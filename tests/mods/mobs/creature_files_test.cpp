// A creature pack loads its creature files by their keys, whatever order they are listed in,
// and two files with one key keep the world from starting.
#include <gtest/gtest.h>

#include <span>
#include <vector>

#include "mods/mobs/creature_pack.h"
#include "support/world_fixture.h"

namespace wh::mods::test {
namespace {

// Each creature file here has a load hook that pushes its own number onto loaded_files, so the
// vector shows which hooks ran and in what order. The fixture's options() adds a package that
// builds the pack from `files`, and a test fills `files` before it makes the server.
class keyed_pack final : public creature_pack {
public:
    keyed_pack(platform& p, const package_set& loaded, std::span<const creature_file<keyed_pack>* const> files)
        : creature_pack(p, loaded, {.name = "keyed"}) {
        load_creature_files(*this, files);
        finish_loading();
    }
    std::vector<int> loaded_files;
};

constexpr creature_file<keyed_pack> first{.order = 10, .load = [](keyed_pack& p) { p.loaded_files.push_back(1); }};
constexpr creature_file<keyed_pack> second{.order = 20, .load = [](keyed_pack& p) { p.loaded_files.push_back(2); }};
constexpr creature_file<keyed_pack> third{.order = 30, .load = [](keyed_pack& p) { p.loaded_files.push_back(3); }};
// Shares key 20 with `second` but pushes 4, so the two could be told apart had either loaded.
constexpr creature_file<keyed_pack> second_again{.order = 20,
                                                 .load = [](keyed_pack& p) { p.loaded_files.push_back(4); }};

class creature_files_test : public engine::test::world_fixture {
protected:
    void SetUp() override { settings.set("mg_name", "flat"); }
    engine::server_options options() override {
        engine::server_options o = world_fixture::options();
        // The lambda reads `files` when the package loads, not when options() is called.
        o.packages.push_back({.name = "keyed", .load = [this](platform& p, const package_set& loaded) {
                                  auto pack = std::make_unique<keyed_pack>(p, loaded, files);
                                  // The server gets ownership; pack_ only looks on. It is set
                                  // after the constructor returns, so a clash must not throw out
                                  // of it.
                                  pack_ = pack.get();
                                  return pack;
                              }});
        return o;
    }
    std::vector<const creature_file<keyed_pack>*> files;
    keyed_pack* pack_ = nullptr;
};

TEST_F(creature_files_test, files_load_by_their_keys_whatever_their_listing) {
    files = {&third, &first, &second};
    start();
    EXPECT_EQ(pack_->loaded_files, (std::vector<int>{1, 2, 3}));
}

TEST_F(creature_files_test, two_files_with_one_key_stop_loading) {
    files = {&first, &second, &second_again};
    world = std::make_unique<engine::server>(options(), settings);
    EXPECT_FALSE(world->ok());
    EXPECT_NE(world->error().find("keyed: two creature files have the load order 20"), std::string::npos)
        << world->error();
    // Not even `first` has run, though its key 10 clashes with nothing: the keys are checked
    // before any hook is called.
    EXPECT_TRUE(pack_->loaded_files.empty());
}

}  // namespace
}  // namespace wh::mods::test
