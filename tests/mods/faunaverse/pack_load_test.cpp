// The wild animal pack's load: its fields in the framework table, its spawn rules or its spawn
// file, the right-click handling sets and the food values it hands a hunger package.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/event_log.h"
#include "mods/faunaverse/fauna_fixture.h"
#include "platform/optional_packages.h"

namespace wh::mods {
namespace {

class FaunaLoad : public test::fauna_fixture {
protected:
    int logged(std::string_view line) {
        int n = 0;
        for (const auto& l : world->events().take().log) n += l.find(line) != std::string::npos;
        return n;
    }
    int said(std::string_view line) {
        const auto lines = chat_lines();
        return int(std::count(lines.begin(), lines.end(), line));
    }
};

const std::set<std::string> small_creatures = {
    "faunaverse:ant",        "faunaverse:cockroach",   "faunaverse:crab",      "faunaverse:goldenmole",
    "faunaverse:hermitcrab", "faunaverse:locust",      "faunaverse:notoptera", "faunaverse:rat",
    "faunaverse:scorpion",   "faunaverse:snail",       "faunaverse:spider",    "faunaverse:spidermale",
    "faunaverse:termite",    "faunaverse:treelobster",
};

TEST_F(FaunaLoad, EveryCreatureHasItsRuleAndThePackItsTranslatorInTheTable) {
    start();
    std::set<std::string> ours;
    for (const std::string& t : types_with_rules()) ours.insert(t);
    for (const std::string& c : small_creatures) EXPECT_TRUE(ours.contains(c)) << c;
    EXPECT_FALSE(fw().fields.contains("custom_spawn_faunaverse"));
    // Each pack puts its translator into the table as it loads: the villages, loaded after
    // this pack, the nether creatures and the villagers, hold it last.
    EXPECT_EQ(fw().lexikit.domain(), "settlerkin");
    // Eggs: plain and tamed, titles as written, the image by the creature word.
    const item_def* egg = api().registry.find("faunaverse:treelobster");
    ASSERT_NE(egg, nullptr);
    EXPECT_EQ(egg->description, "Tree Lobster");
    EXPECT_EQ(egg->inventory_image, "atreelobster.png");
    EXPECT_TRUE(api().registry.is_registered("faunaverse:treelobster_set"));
    // Every box under 1.01 high is raised to 0.99 above its bottom.
    const mob_type* ant = fw().type_of("faunaverse:ant");
    ASSERT_NE(ant, nullptr);
    EXPECT_NEAR(ant->def.collisionbox->max.y, 0.98, 1e-9);
    EXPECT_EQ(ant->def.armor, 100);
}

// Every creature has its type, one rule and both eggs; the two acting aliases act.
TEST_F(FaunaLoad, EightyEightCreaturesEachWithOneRuleAndTwoEggs) {
    start();
    int types = 0;
    for (const std::string& name : api().registry.entity_names())
        if (name.starts_with("faunaverse:") && fw().is_mob_type(name)) {
            ++types;
            EXPECT_TRUE(api().registry.is_registered(name + "_set")) << name;
        }
    EXPECT_EQ(types, 88);
    EXPECT_EQ(types_with_rules().size(), 88u);
    EXPECT_EQ(api().registry.resolve("faunaverse:manteater"), "faunaverse:anteater");
    EXPECT_EQ(api().registry.resolve("faunaverse:andu"), "faunaverse:nandu");
}

// What else the pack registers: its nodes (furnishings, nests, mounds, concretes, shrubs, the
// bird egg and the cheese block), its craft items beside the eggs (the glass of milk among
// them, shared with the farm animals) and its decorations.
TEST_F(FaunaLoad, TheGoodsOfThePack) {
    start();
    int nodes = 0, items = 0;
    for (const item_def* d : api().registry.all_items()) {
        const bool ours = d->name.starts_with("faunaverse:") || d->name == "mobs:glass_milk";
        if (!ours || (d->groups.contains("spawn_egg"))) continue;
        if (d->is_node())
            ++nodes;
        else if (d->type == item_type::craft && !fw().is_mob_type(d->name) && !d->name.ends_with("_set"))
            ++items;
    }
    EXPECT_EQ(nodes, 108);
    EXPECT_EQ(items, 55);
    int decorations = 0;
    std::set<std::string> named;
    for (const decoration_def& d : api().terrain.decorations()) {
        decorations += d.name.starts_with("faunaverse:") ||
                       (!d.decoration.empty() && d.decoration.front().starts_with("faunaverse:"));
        if (d.name.starts_with("faunaverse:")) named.insert(d.name);
    }
    EXPECT_EQ(decorations, 9);
    // The nests, the shrubs and the beaver's nest are placed under names of their own; the
    // wasps' nest has none.
    EXPECT_EQ(named, (std::set<std::string>{"faunaverse:anthill", "faunaverse:termitemould", "faunaverse:beavernest",
                                            "faunaverse:faunaverse_tundrashrub1", "faunaverse:faunaverse_tundrashrub2",
                                            "faunaverse:faunaverse_tundrashrub3", "faunaverse:faunaverse_tundrashrub4",
                                            "faunaverse:faunaverse_tundrashrub5"}));
}

TEST_F(FaunaLoad, ASpawnFileReplacesTheBuiltInRulesAndKeepsEverythingElse) {
    write_package_file("faunaverse", "spawn", "[faunaverse:snail]\nnodes = default:dirt\nchance = 100\n");
    start();
    EXPECT_EQ(types_with_rules(), std::set<std::string>{"faunaverse:snail"});
    EXPECT_TRUE(fw().fields.contains("custom_spawn_faunaverse"));
    for (std::string_view name : {"faunaverse:ant", "faunaverse:anthill", "faunaverse:escargots"})
        EXPECT_TRUE(api().registry.is_registered(name)) << name;
}

TEST_F(FaunaLoad, ASpawnSettingOfChanceZeroTurnsOneRuleOff) {
    settings.set("faunaverse:crab", "0,2");
    start();
    EXPECT_FALSE(types_with_rules().contains("faunaverse:crab"));
    EXPECT_TRUE(types_with_rules().contains("faunaverse:snail"));
}

// Untamed, every handling set answers a bare hand with "Not tamed!"; a creature without one
// says nothing. Tamed herd animals are never caught by hand, small pets sometimes are.
TEST_F(FaunaLoad, HandlingSetsTameProtectAndCapture) {
    start();
    for (std::string_view name : {"faunaverse:locust", "faunaverse:crab", "faunaverse:snail"}) {
        mob& m = add(name, 3, 0);
        const int before = said("Not tamed!");
        click(m, "");
        EXPECT_EQ(said("Not tamed!"), before + 1) << name;
        m.self.remove();
    }
    mob& rat = add("faunaverse:rat", 3, 0);
    const size_t lines = chat_lines().size();
    click(rat, "");
    EXPECT_EQ(chat_lines().size(), lines);

    int crabs = 0, snails = 0, lassoed = 0;
    const int tries = 200;
    for (int i = 0; i < tries; ++i) {
        me().inventory().set_list("main", {});  // room for every catch
        mob& crab = add_tamed("faunaverse:crab", 5, 0);
        const object_ref crab_ref = crab.self;  // the creature goes with its object when caught
        click(crab, "");
        crabs += !crab_ref.valid();
        if (crab_ref.valid()) crab_ref.remove();
        mob& snail = add_tamed("faunaverse:snail", 5, 0);
        const object_ref snail_ref = snail.self;  // the creature goes with its object when caught
        click(snail, "");
        snails += !snail_ref.valid();
        if (snail_ref.valid()) snail_ref.remove();
        mob& herd = add_tamed("faunaverse:notoptera", 5, 0);
        const object_ref herd_ref = herd.self;  // the creature goes with its object when caught
        click(herd, "mobs:lasso");
        lassoed += !herd_ref.valid();
        if (herd_ref.valid()) herd_ref.remove();
    }
    EXPECT_EQ(crabs, 0);
    EXPECT_NEAR(snails, tries * 0.3, tries * 0.12);
    EXPECT_NEAR(lassoed, tries * 0.5, tries * 0.12);
}

TEST_F(FaunaLoad, FourDryShrubsTameALocustWithoutBreeding) {
    start();
    mob& locust = add("faunaverse:locust", 3, 0);
    for (int i = 0; i < 3; ++i) click(locust, "default:dry_shrub 9");
    EXPECT_FALSE(locust.tamed);
    click(locust, "default:dry_shrub 9");
    EXPECT_TRUE(locust.tamed);
    EXPECT_EQ(locust.owner, "singleplayer");
    EXPECT_FALSE(locust.horny);
}

// A stand-in for the hunger package this game lacks, loaded right before the wild animals.
class recording_hunger : public package, public hunger_ng {
public:
    void add_hunger_data(std::string_view item, const hunger_food& food) override {
        calls.emplace_back(std::string(item), food);
    }
    std::vector<std::pair<std::string, hunger_food>> calls;
};

TEST_F(FaunaLoad, AHungerPackageLearnsTwentySevenFoodsAndOnlyHowMuchTheySatiate) {
    engine::server_options o = options();
    recording_hunger* hunger = nullptr;
    auto at = std::find_if(o.packages.begin(), o.packages.end(),
                           [](const package_entry& e) { return e.name == "faunaverse"; });
    o.packages.insert(at,
                      {.name = std::string(hunger_ng::package_name), .load = [&hunger](platform&, const package_set&) {
                           auto h = std::make_unique<recording_hunger>();
                           hunger = h.get();
                           return std::unique_ptr<package>(std::move(h));
                       }});
    world = std::make_unique<engine::server>(o, settings);
    ASSERT_TRUE(world->ok()) << world->error();
    ASSERT_TRUE(hunger);
    std::vector<std::pair<std::string, hunger_food>> ours;
    for (const auto& c : hunger->calls)
        if (c.first.starts_with("faunaverse:")) ours.push_back(c);
    ASSERT_EQ(ours.size(), 27u);
    EXPECT_EQ(ours.front().first, "faunaverse:egg");
    EXPECT_EQ(ours.back().first, "faunaverse:roastroach");
    EXPECT_EQ(ours[25].first, "faunaverse:whalemeat_cooked");
    EXPECT_EQ(ours[25].second.satiates, 15.0);
    for (const auto& c : ours) EXPECT_FALSE(c.second.heals) << c.first;
}

// A dying creature with a death animation spins for one second and is gone: whichever frames
// its mesh gives the pose, and the iguana on its first two.
TEST_F(FaunaLoad, DyingCreaturesSpinForOneSecond) {
    start();
    for (const char* name : {"faunaverse:gnu", "faunaverse:anteater", "faunaverse:beluga", "faunaverse:lobster",
                             "faunaverse:iguana", "faunaverse:fox"}) {
        mob& m = add(name, 3, 0);
        const object_ref body = m.self;
        kill(m, false);
        steps(10);
        EXPECT_TRUE(body.valid()) << name << " is still dying";
        steps(30);
        EXPECT_FALSE(body.valid()) << name << " is gone";
    }
}

TEST_F(FaunaLoad, TheLoadLinePrints) {
    start();
    // The farm animals print the same line before, and the nether creatures and the villagers after.
    EXPECT_EQ(logged("[MOD] Mobs Lumo Animals loaded"), 4);
}

}  // namespace
}  // namespace wh::mods
