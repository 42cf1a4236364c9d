// The village package's load: its creatures, eggs, rules, trade lists, buildings and goods, its
// translator and banner, and the spawn file that replaces its rules.
#include <gtest/gtest.h>

#include "mods/settlerkin/settlerkin.h"
#include "mods/settlerkin/settlerkin_fixture.h"
#include "platform/optional_packages.h"

namespace wh::mods {
namespace {

// Loads the package under three conditions and inspects what it left in the registry, the terrain,
// the node actions and the framework's fields. The first test takes the plain load, the second
// adds a spawn file beforehand, and the third puts a recording hunger package into the server's
// package list. What the package reads while loading must therefore be in place before the world
// is created.
class SettlerkinLoad : public test::settlerkin_fixture {};

// The totals are exact, so adding or removing a creature, a rule, a trade list or a building means
// changing its number here. The building total is also expected in buildings_test.cpp.
TEST_F(SettlerkinLoad, RegistersEveryCreatureEggRuleListBuildingAndGood) {
    start();
    int types = 0;
    for (const std::string& name : api().registry.entity_names())
        if (name.starts_with("settlerkin:") && fw().is_mob_type(name)) {
            ++types;
            EXPECT_TRUE(api().registry.is_registered(name)) << name;
            EXPECT_TRUE(api().registry.is_registered(name + "_set")) << name;
        }
    EXPECT_EQ(types, 45);
    const auto r = rules();
    // The map holds one entry per creature type, so a second rule with the same label would
    // replace the first and leave the count unchanged. With 45 types and 30 entries, many
    // creatures have no rule of their own.
    EXPECT_EQ(r.size(), 30u);
    for (std::string_view bought :
         {"settlerkin:sledgewithdog", "settlerkin:domesticcow", "settlerkin:slavecowherder", "settlerkin:toadtamed"})
        EXPECT_FALSE(r.contains(std::string(bought))) << bought;
    int lists = 0;
    // The fields belong to the whole framework, so a list counts only if its key leads back to a
    // village creature. "desertslavetrader_drops" loses its last six characters and becomes
    // "settlerkin:desertslavetrader", which must be registered.
    for (const auto& [key, value] : fw().fields)
        if (key.ends_with("_drops") && value.is_list() &&
            api().registry.is_registered("settlerkin:" + key.substr(0, key.size() - 6)))
            ++lists;
    EXPECT_EQ(lists, 20);
    EXPECT_EQ(fw().fields.at("desertslavetrader_drops").list().size(), 6u);
    EXPECT_FALSE(fw().fields.contains("custom_spawn_settlerkin"));
    EXPECT_EQ(fw().lexikit.domain(), "settlerkin");

    int buildings = 0;
    for (const decoration_def& d : api().terrain.decorations())
        if (d.name.starts_with("settlerkin:")) {
            ++buildings;
            EXPECT_EQ(d.rotation, "random");
            // Compared for equality, so an additional flag fails as surely as a missing one.
            EXPECT_EQ(d.flags, unsigned(schematic_flag::force_placement));
        }
    EXPECT_EQ(buildings, 42);

    // Names as the worlds hold them, misspellings kept.
    EXPECT_EQ(api().registry.find("settlerkin:hangingfish")->description, "Hangning Fish");
    EXPECT_EQ(api().registry.find("settlerkin:desertcrpet")->description, "Desert Carpet");
    EXPECT_EQ(api().registry.find("settlerkin:sledgewithdog")->description, "Sledge with Dog");
    // The grid's width follows from its size: nine stacks make a grid three wide, and a single
    // stack, as used for cooking and fuel, a grid one wide.
    auto made = [this](craft_method how, std::vector<item_stack> grid) {
        return api().registry.craft(how, grid.size() == 9 ? 3 : 1, grid);
    };
    struct cooked {
        std::string_view raw, result;
    };
    for (const cooked c : {cooked{"settlerkin:desertcrpet", "wool:red"},
                           {"settlerkin:desertseeds", "farming:bread"},
                           {"settlerkin:desertcage", "default:steelblock"},
                           {"settlerkin:savannacorpse", "mobs:meat"},
                           {"settlerkin:bucket_milk", "settlerkin:cheese"},
                           {"settlerkin:egg", "settlerkin:chicken_egg_fried"},
                           {"settlerkin:catfish_raw", "settlerkin:catfish_cooked"}})
        EXPECT_EQ(made(craft_method::cooking, {item_stack(std::string(c.raw))}).output.name, c.result) << c.raw;
    for (std::string_view fuel : {"settlerkin:fishtrap", "settlerkin:hangingfish"}) {
        EXPECT_EQ(made(craft_method::fuel, {item_stack(std::string(fuel))}).time, 3) << fuel;
        // Being fuel must not make them cookable as well, so the cooking lookup has to come back
        // empty.
        EXPECT_TRUE(made(craft_method::cooking, {item_stack(std::string(fuel))}).output.empty()) << fuel;
    }
    const item_stack m("settlerkin:driedhumanmeat");
    EXPECT_EQ(made(craft_method::normal, {m, m, m, m, m, m, m, m, m}).output.name, "settlerkin:driedpeople");
}

TEST_F(SettlerkinLoad, ASpawnFileReplacesEveryBuiltInRule) {
    // Written before start(), since the package looks for the file while it loads. The file holds
    // one rule, so the 30 built-in ones must shrink to 1 rather than grow to 31.
    write_package_file("settlerkin", "spawn", "[settlerkin:grasslandcow]\nnodes = default:stone\nchance = 7\n");
    start();
    const auto r = rules();
    EXPECT_EQ(r.size(), 1u) << "only the file's own rule";
    EXPECT_TRUE(fw().fields.at("custom_spawn_settlerkin").as_bool(false));
}

// A stand-in for the hunger package this game lacks, loaded right before the villages.
class recording_hunger : public package, public hunger_ng {
public:
    // Keeps the calls in the order they arrive, which the test relies on when it checks the first
    // and the last. The name is copied into a string, so the record does not depend on the
    // caller's view.
    void add_hunger_data(std::string_view item, const hunger_food& food) override {
        if (item.starts_with("settlerkin:")) calls.emplace_back(item, food);
    }
    std::vector<std::pair<std::string, hunger_food>> calls;
};

TEST_F(SettlerkinLoad, AHungerPackageGetsNineFoodsThatOnlySatiate) {
    recording_hunger* hunger = nullptr;
    engine::server_options o = options();
    auto at = std::ranges::find(o.packages, "settlerkin", &package_entry::name);
    // The factory hands ownership to the server, so the plain pointer is taken before the move. It
    // is written through a reference to the test's local variable, which has to be alive when the
    // server runs the factory.
    o.packages.insert(at, {std::string(hunger_ng::package_name), [&hunger](platform&, const package_set&) {
                               auto h = std::make_unique<recording_hunger>();
                               hunger = h.get();
                               return std::unique_ptr<package>(std::move(h));
                           }});
    // The server is built directly instead of through start(), so that it receives the changed
    // package list.
    world = std::make_unique<engine::server>(o, settings);
    ASSERT_TRUE(world->ok()) << world->error();
    ASSERT_TRUE(hunger);
    ASSERT_EQ(hunger->calls.size(), 9u);
    for (const auto& [item, food] : hunger->calls) {
        EXPECT_FALSE(food.heals) << item;
        // Three hearty foods satiate by 2 and the other six of the nine by 1.
        const bool hearty = item == "settlerkin:catfish_cooked" || item == "settlerkin:chicken_cooked" ||
                            item == "settlerkin:driedhumanmeat";
        EXPECT_EQ(food.satiates, hearty ? 2.0 : 1.0) << item;
    }
    EXPECT_EQ(hunger->calls.front().first, "settlerkin:bucket_milk");
    EXPECT_EQ(hunger->calls.back().first, "settlerkin:driedhumanmeat");
}

}  // namespace
}  // namespace wh::mods
