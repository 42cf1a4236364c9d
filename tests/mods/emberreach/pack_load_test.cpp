#include <gtest/gtest.h>

#include "engine/core/event_log.h"
#include "mods/emberreach/ember_fixture.h"

namespace wh::mods {
namespace {

class EmberLoad : public test::ember_fixture {
protected:
    std::vector<const abm_def*> nether_rules() {
        std::vector<const abm_def*> out;
        for (const abm_def& a : api().node_actions.abms())
            if (a.label.starts_with("emberreach:")) out.push_back(&a);
        return out;
    }
};

const std::vector<std::string> creatures = {
    "emberreach:razorback",    "emberreach:lavawalker", "emberreach:tardigrade",
    "emberreach:flyingrod",    "emberreach:cyst",       "emberreach:whip",
    "emberreach:noodlemaster", "emberreach:sokaarcher", "emberreach:sokameele",
};

// Each switch clears its own kind, and only what the packages before the pack registered.
TEST_F(EmberLoad, EachSwitchClearsOnlyItsKindFromThePackagesBeforeIt) {
    struct row {
        std::string key;
        bool biomes, ores, decos;  // cleared
    };
    for (const row& r :
         {row{"", false, false, false}, row{"emberreach.clear_biomes", true, false, false},
          row{"emberreach.clear_ores", false, true, false}, row{"emberreach.clear_decos", false, false, true}}) {
        if (!r.key.empty()) settings.set(r.key, "true");
        start_around();
        EXPECT_EQ(has_biome("before_biome"), !r.biomes) << r.key;
        EXPECT_EQ(has_ore("before_ore"), !r.ores) << r.key;
        EXPECT_EQ(has_decoration("before_deco"), !r.decos) << r.key;
        EXPECT_TRUE(has_biome("after_biome") && has_ore("after_ore") && has_decoration("after_deco")) << r.key;
        if (!r.key.empty()) settings.remove(r.key);
        world.reset();
    }
}

TEST_F(EmberLoad, NineRulesOnTheRealmsGroundWithinItsDepthAndTheTranslatorInTheTable) {
    start();
    const auto rules = nether_rules();
    ASSERT_EQ(rules.size(), 9u);
    for (const abm_def* a : rules) {
        EXPECT_EQ(a->chance, 8000) << a->label;
        EXPECT_TRUE(a->nodenames[0].starts_with("nether:")) << a->label;
        EXPECT_EQ(a->interval, a->label.starts_with("emberreach:noodlemaster") ? 500 : 60) << a->label;
    }
    // The villagers and the villages, loaded after the nether creatures, put theirs over it.
    EXPECT_EQ(fw().lexikit.domain(), "settlerkin");
    EXPECT_FALSE(fw().fields.contains("custom_spawn_emberreach"));
    const auto log = world->events().take().log;
    EXPECT_TRUE(std::count(log.begin(), log.end(), "[MOD] Mobs Lumo Animals loaded") >= 2);
}

// A spawn file replaces the built-in rules: it runs once every creature is registered, so its
// rules may name any of them, and the eggs still place all nine.
TEST_F(EmberLoad, ASpawnFileReplacesTheRulesAndEveryEggStillPlaces) {
    write_package_file("emberreach", "spawn",
                       "[emberreach:sokameele]\nnodes = default:stone\nchance = 10\n"
                       "[emberreach:cyst]\nnodes = default:dirt\n");
    start();
    EXPECT_TRUE(fw().fields.contains("custom_spawn_emberreach"));
    const auto rules = nether_rules();
    ASSERT_EQ(rules.size(), 2u);
    for (const abm_def* a : rules) EXPECT_TRUE(a->nodenames[0].starts_with("default:")) << a->label;

    me().set_pos({0, 0.5, -10});
    int x = -8;
    for (const std::string& name : creatures) {
        mob* m = from_egg(name, x, 6);
        x += 4;
        ASSERT_NE(m, nullptr) << name;
        // Only the two animals are owned by whoever places them.
        const bool animal = m->kind() == mob_kind::animal;
        EXPECT_EQ(m->tamed, animal) << name;
        EXPECT_EQ(m->owner, animal ? "singleplayer" : "") << name;
    }
}

}  // namespace
}  // namespace wh::mods
