/*
 * Checks the animal pack as a loaded world shows it: which creatures get spawn rules, what the
 * recipes yield, and how milking, feeding and capture behave. The fixture tests load the pack with
 * start(), which has to come after any spawn file or setting the load is to see, then read the
 * registries or act on creatures through the player me(). The test of the spawn examples needs no
 * world and parses their text directly. The cow tests turn on two fields, gotten (already milked)
 * and food (the counter that feeding and grazing share).
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>

#include "mods/mobs_animal/animal_pack.h"
#include "mods/mobs_animal/pack_fixture.h"

namespace wh::mods {
namespace {

// Does not start the world in SetUp, so a test can write a package file or change a setting first
// and then call start() itself.
class AnimalPack : public test::pack_fixture {};

// The creature types of this pack that have a spawn rule, by the node actions it made.
std::set<std::string> types_with_rules(platform& api) {
    // A set, so a creature with two rules counts once and the order of the actions does not
    // matter.
    std::set<std::string> out;
    constexpr std::string_view suffix = " spawning";
    // Rules are known by their label alone: "mobs_animal:cow spawning" has 24 characters, and
    // dropping the 9 of the suffix leaves "mobs_animal:cow". The prefix test keeps out other
    // packs' creatures, the suffix test this pack's other actions.
    for (const abm_def& a : api.node_actions.abms())
        if (a.label.starts_with("mobs_animal:") && a.label.ends_with(suffix))
            out.insert(a.label.substr(0, a.label.size() - suffix.size()));
    return out;
}

// Comparing whole sets fails on a kind too many as well as on one too few. The panda and the red
// sheep, whose eggs the next test looks up, are among the creatures without a rule.
TEST_F(AnimalPack, ShippedFolderSpawnsNineKindsAndOnlyTheWhiteSheep) {
    start();
    EXPECT_EQ(types_with_rules(api()),
              (std::set<std::string>{"mobs_animal:bee", "mobs_animal:bunny", "mobs_animal:chicken", "mobs_animal:cow",
                                     "mobs_animal:kitten", "mobs_animal:penguin", "mobs_animal:pumba",
                                     "mobs_animal:rat", "mobs_animal:sheep_white"}));
    EXPECT_EQ(fw().spawning_mobs["mobs_animal:sheep_white"].aoc, 3);
    // The pack keeps its translator in a field of its own.
    EXPECT_EQ(fw().lexikit.domain(), "faunaverse");  // the wild animals, loaded later, put theirs there
    EXPECT_EQ(world->packages().find_as<animal_pack>()->S().domain(), "mobs_animal");
}

TEST_F(AnimalPack, SpawnFileReplacesEveryBuiltInRuleAndKeepsEggsAndAliases) {
    // Written before start(), since the rules are made while the pack loads. The file names the
    // cow alone, so any other creature in the result would be a built-in rule that survived.
    write_package_file("mobs_animal", "spawn", "[mobs_animal:cow]\nnodes = default:dirt\nchance = 100\n");
    start();
    EXPECT_EQ(types_with_rules(api()), std::set<std::string>{"mobs_animal:cow"});
    EXPECT_TRUE(world->packages().find_as<animal_pack>()->custom_spawn());
    // None of these three is named in the spawn file: losing its rule must not cost a creature its
    // egg.
    for (std::string_view egg : {"mobs_animal:chicken", "mobs_animal:sheep_red", "mobs_animal:panda"})
        EXPECT_TRUE(api().registry.is_registered(egg)) << egg;
    EXPECT_EQ(api().registry.resolve("mobs:sheep"), "mobs_animal:sheep_white");
    EXPECT_EQ(api().registry.resolve("mobs:pumba"), "mobs_animal:pumba");
}

TEST(SpawnExamples, ReadCleanlyWithARuleForEachCreature) {
    for (auto [pack, rules] : {std::pair{"mobs_animal", 10}, std::pair{"mobs_npc", 3}}) {
        // A file that cannot be opened gives an empty text and no exception, so the rule count
        // below matters as much as the empty problem list.
        std::ifstream in(wh::test::source_dir() / "assets" / pack / "spawn_example");
        const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        const spawn_file f = read_spawn_file(text, "spawn_example");
        // front() on an empty vector is undefined, hence the second test of empty() inside the
        // message.
        EXPECT_TRUE(f.problems.empty()) << pack << ": " << (f.problems.empty() ? "" : f.problems.front());
        EXPECT_EQ(int(f.rules.size()), rules) << pack;
    }
}

// Warthogs take the grass of the old terrain and the dry grass of every other.
TEST_F(AnimalPack, WarthogsSpawnOnTheGrassOfTheirTerrain) {
    struct row {
        std::string mg_name;
        std::vector<std::string> nodes, neighbors;
    };
    const row rows[] = {
        {"v6", {"default:dirt_with_grass"}, {"group:grass"}},
        {"flat", {"default:dirt_with_dry_grass", "default:dry_dirt_with_dry_grass"}, {"group:dry_grass"}},
        {"v7", {"default:dirt_with_dry_grass", "default:dry_dirt_with_dry_grass"}, {"group:dry_grass"}},
    };
    for (const row& r : rows) {
        // The rule's nodes are chosen at load, so each row sets the terrain, drops the old world
        // and starts a new one.
        settings.set("mg_name", r.mg_name);
        world.reset();
        start();
        // Counted because the comparisons sit inside the loop: with no warthog rule at all they
        // would never run, and the test would pass.
        int rules = 0;
        for (const abm_def& a : api().node_actions.abms()) {
            if (a.label != "mobs_animal:pumba spawning") continue;
            ++rules;
            EXPECT_EQ(a.nodenames, r.nodes) << r.mg_name;
            EXPECT_EQ(a.neighbors, r.neighbors) << r.mg_name;
        }
        EXPECT_EQ(rules, 1) << r.mg_name;
    }
}

TEST_F(AnimalPack, GoodsAreMadeByTheirRecipes) {
    start();
    struct row {
        craft_method method;
        // Cells per line of the grid, which is listed line by line: four hides at width 2 form a
        // two by two square.
        int width;
        std::vector<std::string> grid;
        std::string output;
        // Zero means the time is not compared, as for the fried egg.
        double time = 0;
    };
    const std::vector<row> rows = {
        {craft_method::normal, 2, {"mobs:bucket_milk", "farming:salt"}, "mobs:butter"},
        {craft_method::cooking, 1, {"mobs:bucket_milk"}, "mobs:cheese", 5},
        {craft_method::normal, 1, {"mobs:cheeseblock"}, "mobs:cheese 9"},
        {craft_method::normal, 3, std::vector<std::string>(9, "mobs:cheese"), "mobs:cheeseblock"},
        {craft_method::normal, 3, {"mobs:bee", "mobs:bee", "mobs:bee"}, "mobs:beehive"},
        {craft_method::normal, 1, {"mobs:honey_block"}, "mobs:honey 9"},
        {craft_method::normal, 2, std::vector<std::string>(4, "mobs:rabbit_hide"), "mobs:leather"},
        {craft_method::cooking, 1, {"mobs_animal:rat"}, "mobs:rat_cooked", 5},
        {craft_method::cooking, 1, {"mobs:mutton_raw"}, "mobs:mutton_cooked", 5},
        {craft_method::cooking, 1, {"mobs:pork_raw"}, "mobs:pork_cooked", 5},
        {craft_method::cooking, 1, {"mobs:egg"}, "mobs:chicken_egg_fried"},
        {craft_method::fuel, 1, {"mobs:chicken_feather"}, "", 1},
        {craft_method::fuel, 1, {"mobs:rabbit_hide"}, "", 2},
    };
    for (const row& r : rows) {
        std::vector<item_stack> grid;
        for (const auto& n : r.grid) grid.emplace_back(n);
        const craft_result got = api().registry.craft(r.method, r.width, grid);
        // Fuel rows leave the output empty and are judged by their burning time alone.
        if (!r.output.empty()) { EXPECT_EQ(got.output.to_string(), r.output) << r.grid.front(); }
        if (r.time > 0) { EXPECT_DOUBLE_EQ(got.time, r.time) << r.grid.front(); }
    }
    // Butter takes farming's salt, and the milk bucket comes back empty.
    const auto butter = api().registry.recipe_for("mobs:butter");
    ASSERT_TRUE(butter.has_value());
    EXPECT_EQ(butter->recipe, (std::vector<std::vector<std::string>>{{"mobs:bucket_milk", "farming:salt"}}));
    EXPECT_EQ(butter->replacements, (std::vector<replacement>{{"mobs:bucket_milk", "bucket:bucket_empty"}}));
}

// ---- Cow ----------------------------------------------------------------------------------

TEST_F(AnimalPack, MilkingTakesTheBucketOnlyFromAMilkableAdult) {
    start();
    struct row {
        bool child, gotten;
        bool milk_given;
        bool says_milked;
    };
    for (const row& r :
         {row{true, false, false, false}, row{false, true, false, true}, row{false, false, true, false}}) {
        mob& cow = add("mobs_animal:cow");
        cow.child = r.child;
        cow.gotten = r.gotten;
        me().inventory().set_list("main", {});
        // The chat keeps its old lines. In the third row the last one is still "Cow already
        // milked!" from the second, so the message counts only if the chat has grown since here.
        const size_t heard = chat_lines().size();
        click(cow, "bucket:bucket_empty");
        const bool bucket_kept = me().wielded_item().name == "bucket:bucket_empty";
        EXPECT_EQ(bucket_kept, !r.milk_given) << r.child << r.gotten;
        EXPECT_EQ(me().inventory().contains_item("main", item_stack("mobs:bucket_milk")), r.milk_given);
        const auto lines = chat_lines();
        EXPECT_EQ(lines.size() > heard && lines.back() == "Cow already milked!", r.says_milked);
        EXPECT_EQ(cow.gotten, r.gotten || r.milk_given);
        cow.self.remove();
        steps(1);
    }
}

TEST_F(AnimalPack, AFullInventoryDropsTheMilkBesideTheCow) {
    start();
    mob& cow = add("mobs_animal:cow");
    std::vector<item_stack> full(size_t(me().inventory().size("main")), item_stack("default:dirt", 99));
    full[0] = item_stack("bucket:bucket_empty", 2);  // one bucket stays: no room for the milk
    me().inventory().set_list("main", full);
    // The wield index counts from 1 and the list from 0, so this puts full[0], the buckets, in
    // hand.
    me().set_wield_index(1);
    cow.self.right_click(me());
    EXPECT_EQ(items_near(*cow.pos(), "mobs:bucket_milk"), 1);
    EXPECT_TRUE(cow.gotten);
}

TEST_F(AnimalPack, GrazingAndFeedingShareTheCounterThatBringsTheMilkBack) {
    start();
    mob& cow = add("mobs_animal:cow");
    cow.gotten = true;
    // Calls the grazing callback directly, without waiting for the cow to find grass; each call
    // adds one to food.
    for (int i = 0; i < 5; ++i) cow.def().on_replace(cow, {3, 0, 0}, "default:grass_1", "air");
    EXPECT_EQ(cow.food.value_or(0), 5);
    // A click feeds one item however many are held: food goes from 5 to 6 here and to 7 with the
    // next click, which brings the milk back. The eighth meal tames the cow and sets the counter
    // to zero.
    click(cow, "default:grass_1 3");
    EXPECT_TRUE(cow.gotten);  // 6 is not above 6
    click(cow, "default:grass_1 2");
    EXPECT_FALSE(cow.gotten);  // 7
    EXPECT_FALSE(cow.tamed);
    click(cow, "default:grass_1");
    EXPECT_EQ(cow.food.value_or(0), 0);
    EXPECT_TRUE(cow.tamed);
    EXPECT_EQ(cow.owner, "singleplayer");
}

TEST_F(AnimalPack, EightGrazedNodesRefillAMilkedCow) {
    start();
    mob& cow = add("mobs_animal:cow");
    cow.gotten = true;
    // Grazing brings the milk back at 8, one later than feeding by hand, so seven nodes must leave
    // the cow milked.
    for (int i = 0; i < 7; ++i) cow.def().on_replace(cow, {3, 0, 0}, "default:grass_1", "air");
    EXPECT_TRUE(cow.gotten);
    cow.def().on_replace(cow, {3, 0, 0}, "default:grass_1", "air");
    EXPECT_FALSE(cow.gotten);
    // The fallback of -1 tells a counter reset to zero from one that is not set.
    EXPECT_EQ(cow.food.value_or(-1), 0);
}

TEST_F(AnimalPack, OnlyTheOwnerCatchesATamedAnimal) {
    start();
    auto last_line = [this] {
        const auto lines = chat_lines();
        return lines.empty() ? std::string() : lines.back();
    };
    const char* kinds[] = {"mobs_animal:chicken", "mobs_animal:cow",    "mobs_animal:sheep_white", "mobs_animal:pumba",
                           "mobs_animal:bunny",   "mobs_animal:kitten", "mobs_animal:penguin",     "mobs_animal:panda"};
    for (std::string_view kind : kinds) {
        // A wild one is caught by nobody, and the net is not worn by trying.
        for (std::string_view tool : {"", "mobs:net", "mobs:lasso"}) {
            mob& wild = add(kind);
            // A copy of the handle, to ask after the click whether the animal is still there and
            // to remove it.
            const object_ref o = wild.self;
            click(wild, tool);
            EXPECT_TRUE(o.valid()) << kind << " " << tool;
            EXPECT_EQ(me().wielded_item().wear, 0) << kind << " " << tool;
            // Catching is partly luck, so an animal still standing could just be a miss. The
            // message shows that the attempt was refused.
            EXPECT_EQ(last_line(), "Not tamed!") << kind << " " << tool;
            o.remove();
        }
        // Another player's one is caught only by its owner.
        mob& theirs = add(kind);
        theirs.tamed = true;
        theirs.owner = "Ann";
        const object_ref o = theirs.self;
        click(theirs, "mobs:lasso");
        EXPECT_TRUE(o.valid()) << kind;
        EXPECT_EQ(last_line(), "Ann is owner!") << kind;
        o.remove();
    }
}

TEST_F(AnimalPack, TheCowIsTheSameAfterCaptureAndARestart) {
    start();
    mob& cow = add_tamed("mobs_animal:cow");
    cow.gotten = true;
    cow.nametag = "Daisy";
    // Texture and health are read from this cow, so the test assumes no particular values for
    // them.
    const auto texture = cow.base_texture;
    const double health = cow.health;

    // The lasso catches it at 60 in 100; try until it does.
    me().inventory().set_list("main", {});
    bool caught = false;
    // Forty misses in a row have a chance of 0.4 to the 40th, about 1 in 10 to the 16th, so the
    // assertion below does not fail by bad luck.
    for (int i = 0; i < 40 && !caught; ++i) {
        click(cow, "mobs:lasso");
        caught = !cow.self.valid();
    }
    ASSERT_TRUE(caught);
    steps(1);
    ASSERT_TRUE(me().inventory().contains_item("main", item_stack("mobs_animal:cow_set")));
    item_stack egg;
    // Takes the stack itself out of the list, because the cow's saved state travels with it; a new
    // stack of the same name would not carry it.
    for (const auto& s : me().inventory().list("main"))
        if (s.name == "mobs_animal:cow_set") egg = s;

    me().set_wielded_item(egg);
    const item_def* def = api().registry.find("mobs_animal:cow_set");
    ASSERT_TRUE(def && def->on_place);
    def->on_place(egg, me(), pointed_thing::at_node({5, 0, 5}, {5, 1, 5}));
    steps(1);
    // The cow must pass through two saves: into the item when caught, and with the world here.
    // References from before this call belong to the old world, so the cow is searched for anew.
    reopen();
    steps(2);

    mob* back = nullptr;
    for (const object_ref& o : api().objects.all_entities())
        if (mob* m = as_mob(o); m && m->name() == "mobs_animal:cow") back = m;
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->owner, "singleplayer");
    EXPECT_TRUE(back->tamed);
    EXPECT_TRUE(back->gotten);
    EXPECT_EQ(back->nametag, "Daisy");
    EXPECT_EQ(back->base_texture, texture);
    EXPECT_DOUBLE_EQ(back->health, health);
}

}  // namespace
}  // namespace wh::mods
