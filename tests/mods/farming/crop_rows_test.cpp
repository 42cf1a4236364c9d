// The crops as rows: every crop's register entry and stages, what its stages drop, the recipes
// and old names its files bring, and which files a farming.conf leaves out.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <set>

#include "engine/items/interaction.h"
#include "mods/farming/farming_package.h"
#include "support/world_fixture.h"

namespace wh::mods {
namespace {

// Compares the crops' registered data with expected rows: growth stages, drops, recipes, old names
// and wild patches. Most tests loop over a table, look the names up in the running world and label
// failures with the row. Drops are random, so they are drawn many times and gathered into sets
// before they are compared. The plain fixture uses the default world, while the derived ones
// change settings or write a farming.conf first and then call start(), because the packages read
// their choices while loading.
class Crops : public engine::test::world_fixture {
protected:
    farming_package& farming() { return *world->packages().find_as<farming_package>(); }
    registry& items() { return world->api().registry; }
    bool registered(std::string_view name) { return items().find(name) != nullptr; }
};

// What the crop at a stage gives over many digs: every item it may drop.
std::set<std::string> drops_of(engine::server& world, std::string_view stage) {
    registry& r = world.api().registry;
    std::set<std::string> seen;
    // One draw can miss a random item, so the names from 100 draws are merged. Counts are ignored
    // here; the drop table further down checks those.
    for (int draw = 0; draw < 100; ++draw)
        for (const item_stack& s : world.api().actions.node_drops(node{.id = r.id(stage)}, "")) seen.insert(s.name);
    return seen;
}

// Every crop in the register, whatever family file made it: its planted item put on wet soil (or
// on its support) starts stage 1, every stage up to the one the register calls ripe exists, the
// chain from stage 1 grows up to a ripe stage that no longer grows, and the ripe stage gives the
// harvest (or the planted item, or itself where the ripe crop is a block).
TEST_F(Crops, EveryRegisteredCropIsPlantedGrowsAndDropsItsHarvest) {
    world->step();  // the growth engine finds the stages
    const auto& plants = farming().registered_plants();
    // This is a lower bound, so a module that registers several crops still passes.
    EXPECT_GE(plants.size(), crop_modules().size()) << "every crop module registers a crop";
    node_map& map = world->api().map;
    // A bed for each crop in the air above the player, each in a cell of its own.
    const vec3 feet = me().pos_or({0, 0, 0});
    // floor keeps negative positions in the right node, where a plain cast would round towards
    // zero: -0.5 becomes -1 and not 0.
    const node_pos origin{int(std::floor(feet.x)) - 12, int(std::floor(feet.y)) + 6, int(std::floor(feet.z)) - 12};
    int bed = 0;
    for (const auto& [key, e] : plants) {
        SCOPED_TRACE(key);
        // The names are built from the entry: a crop of farming:corn with 8 steps gives
        // farming:corn_1 and farming:corn_8.
        const std::string first = e.crop + "_1", ripe = e.crop + "_" + std::to_string(e.steps);
        for (int i = 1; i <= e.steps; ++i) EXPECT_TRUE(registered(e.crop + "_" + std::to_string(i))) << "stage " << i;

        const auto stage = farming().plant_stages().find(first);
        ASSERT_NE(stage, farming().plant_stages().end());
        // stages_left holds the stages after this one, so stage 1 itself is not in the list.
        const std::vector<std::string>& later = stage->second.stages_left;
        ASSERT_FALSE(later.empty());
        EXPECT_GT(items().find(first)->group("growing"), 0);
        // Membership of the growing group must hold for each later stage but the last, which is
        // how the chain ends.
        for (const std::string& s : later) EXPECT_EQ(items().find(s)->group("growing") > 0, s != later.back()) << s;
        // The chain may run past the stage the register calls ripe, so it is not compared for
        // equality. The + 1 counts stage 1: seven later stages make the last one 8, and a stage 9
        // must not exist.
        EXPECT_GE(int(later.size()) + 1, e.steps);
        const int last = int(later.size()) + 1;
        EXPECT_FALSE(registered(e.crop + "_" + std::to_string(last + 1)));

        const std::set<std::string> given = drops_of(*world, ripe);
        // The key may be an old name, so it is resolved before the lookup. The seed and the ripe
        // stage are accepted as well, which covers crops whose ripe stage is a block that drops
        // itself.
        EXPECT_TRUE(given.contains(items().resolve(key)) || given.contains(e.seed) || given.contains(ripe))
            << ripe << " gives " << testing::PrintToString(given);

        // Planted by the player: on wet soil, onto the support, or against the trunk it climbs.
        const node_pos soil = origin + node_pos{bed % 8 * 3, 0, bed / 8 * 3}, up = soil + node_pos{0, 1, 0};
        ++bed;
        map.set_node(soil, "farming:soil_wet");
        // These are the cells a plant or support may need: on the soil, one higher, and beside the
        // trunk. They are cleared before the support is set, or it would be wiped out again.
        for (node_pos p : {up, up + node_pos{0, 1, 0}, up + node_pos{1, 0, 0}}) map.set_node(p, "air");
        node_pos under = soil, above = up;
        if (e.trellis) {
            map.set_node(up, *e.trellis);
            under = up;
            // A support in the tree group is clicked on its side, as cocoa hangs beside a trunk;
            // other supports are clicked on top.
            above = up + (items().find(*e.trellis)->group("tree") > 0 ? node_pos{1, 0, 0} : node_pos{0, 1, 0});
        }
        me().set_wielded_item(item_stack(e.seed, 2));
        // Planting goes through the player's own place action, with the seed in hand, rather than
        // by calling on_place directly.
        world->actions().place_wielded(me(), pointed_thing::at_node(under, above));
        // A pole or trellis turns into the plant itself, so the result is read from the clicked
        // node. On soil or beside a trunk the plant fills the cell in front. Beans clicked onto a
        // beanpole, for instance, leave farming:beanpole_1 where the pole was.
        const std::string planted = map.node_name(e.trellis && above.y > under.y ? under : above);
        const item_def* seed_node = items().find(planted);
        ASSERT_NE(seed_node, nullptr) << planted;
        const auto next = seed_node->fields.find(std::string(farming_fields::next_plant));
        // Some crops start as a seed node that is not stage 1 yet; its next_plant field must then
        // name stage 1.
        EXPECT_TRUE(planted == first || (next != seed_node->fields.end() && next->second.as_string() == first))
            << e.seed << " planted " << planted;
    }
    EXPECT_FALSE(registered("farming:melon")) << "a register key only";
}

// A row follows one item at one stage, so a stage with two drops has two rows, as farming:rice_6
// does. A 0 in counts means that some digs give none of the item, and {0} alone means that no dig
// does.
struct drop_row {
    const char* stage;
    const char* item;
    std::set<int> counts;  // every count that a dig may give, each seen in the draws
};

// clang-format off
const drop_row drop_rows[] = {
    {"farming:artichoke_4", "farming:artichoke", {0}},
    {"farming:artichoke_5", "farming:artichoke", {2, 3}},
    {"farming:beetroot_5", "farming:beetroot", {1, 2, 3, 4}},
    {"farming:cabbage_6", "farming:cabbage", {2, 3}},
    {"farming:chili_8", "farming:chili_pepper", {3, 5}},
    {"farming:corn_6", "farming:corn", {0}},
    {"farming:corn_7", "farming:corn", {1, 2, 3}},
    {"farming:corn_8", "farming:corn", {2, 4, 6}},
    {"farming:onion_5", "farming:onion", {2, 3, 4, 5}},
    {"farming:pepper_4", "farming:pepper", {0}},
    {"farming:pepper_5", "farming:pepper", {2, 3}},
    {"farming:pepper_6", "farming:pepper_yellow", {2, 3}},
    {"farming:pepper_7", "farming:pepper_red", {2, 3}},
    {"farming:pineapple_8", "farming:pineapple", {1, 2}},
    {"farming:soy_5", "farming:soy_pod", {1}},
    {"farming:soy_7", "farming:soy_pod", {1, 2, 3, 4, 5}},
    {"ethereal:strawberry_6", "ethereal:strawberry", {0, 1, 2, 3}},
    {"ethereal:strawberry_7", "ethereal:strawberry", {1, 3}},
    {"ethereal:strawberry_8", "ethereal:strawberry", {2, 5}},
    {"farming:vanilla_8", "farming:vanilla", {2, 4, 6, 8}},
    {"farming:tomato_8", "farming:tomato", {3, 4, 5, 6}},
    {"farming:potato_3", "farming:potato", {1, 2}},
    {"farming:garlic_5", "farming:garlic", {3, 4, 5}},
    {"farming:wheat_4", "farming:wheat", {0}},
    {"farming:wheat_8", "farming:seed_wheat", {1, 2}},
    {"farming:rye_3", "farming:rye", {0}},
    {"farming:rye_8", "farming:rye", {1, 2}},
    {"farming:rice_6", "farming:rice", {0, 1}},
    {"farming:rice_6", "farming:seed_rice", {0}},
    {"farming:rice_8", "farming:seed_rice", {2, 3, 4, 5}},
    {"farming:rice_8", "farming:rice", {0}},
    {"farming:cotton_wild", "farming:seed_cotton", {1}},
    {"farming:hemp_7", "farming:seed_hemp", {1, 2}},
    {"farming:mint_4", "farming:mint_leaf", {2, 4}},
    {"farming:sunflower_7", "farming:sunflower", {0}},
    {"farming:beanpole_1", "farming:beanpole", {1}},
    {"farming:beanpole_5", "farming:beanpole", {1}},
    {"farming:beanpole_5", "farming:beans", {3, 5, 7}},
    {"farming:grapes_8", "farming:grapes", {3, 4, 5}},
    {"farming:grapebush", "farming:grapes", {1, 2, 3}},
    {"farming:cocoa_2", "farming:cocoa_beans_raw", {0}},
    {"farming:cocoa_3", "farming:cocoa_beans_raw", {1}},
    {"farming:cocoa_4", "farming:cocoa_beans_raw", {2, 3, 4}},
    {"farming:melon_7", "farming:melon_8", {0}},
    {"farming:pumpkin_8", "farming:pumpkin_8", {1}},
    {"farming:jackolantern_on", "farming:jackolantern", {1}},
};
// clang-format on

TEST_F(Crops, StagesDropWhatTheirTablesGive) {
    game_actions& actions = world->api().actions;
    for (const drop_row& row : drop_rows) {
        SCOPED_TRACE(std::string(row.stage) + " gives " + row.item);
        // A misspelt stage stops here, before it could pass a {0} row by dropping nothing.
        ASSERT_TRUE(registered(row.stage));
        std::set<int> seen;
        for (int draw = 0; draw < 300; ++draw) {
            // The count is summed over the stacks of one dig, so stacks of 2 and 1 make 3. It
            // starts at 0 and is recorded even when the item does not fall, which is how a 0 gets
            // into the set.
            int n = 0;
            for (const item_stack& s : actions.node_drops(node{.id = items().id(row.stage)}, ""))
                if (s.name == row.item) n += s.count;
            seen.insert(n);
        }
        // Equality works both ways: a count outside the row fails, and so does a listed count that
        // 300 draws did not produce. A new row with a very rare count would need more draws.
        EXPECT_EQ(seen, row.counts);
    }
}

// The output is an item string with its count, left out when it is 1. What stays includes
// replacements as well as utensils: soy sauce leaves the juicer and an empty bucket in place of
// the full one, while the glass bottle is used up.
struct craft_row {
    std::vector<std::string> grid;  // three cells a row, "" for an empty cell
    const char* output;
    std::vector<std::string> left;  // what stays in the grid
};

// clang-format off
const craft_row craft_rows[] = {
    {{"farming:wheat", "farming:cocoa_beans", "farming:wheat", "", "", "", "", "", ""}, "farming:cookie 8", {}},
    {{"farming:garlic", "", "", "", "", "", "", "", ""}, "farming:garlic_clove 8", {}},
    {{"farming:pineapple", "", "", "", "", "", "", "", ""}, "farming:pineapple_ring 5", {"farming:pineapple_top"}},
    {{"farming:pineapple", "", "", "farming:juicer", "", "", "vessels:drinking_glass", "vessels:drinking_glass", ""},
     "farming:pineapple_juice 2", {"farming:juicer"}},
    {{"farming:wheat", "farming:wheat", "farming:wheat", "farming:wheat", "farming:mortar_pestle", "", "", "", ""},
     "farming:flour", {"farming:mortar_pestle"}},
    {{"farming:straw", "", "", "", "", "", "", "", ""}, "farming:wheat 3", {}},
    {{"farming:melon_slice", "farming:melon_slice", "", "farming:melon_slice", "farming:melon_slice", "", "", "", ""},
     "farming:melon_8", {}},
    {{"farming:cutting_board", "farming:pumpkin_8", "", "", "", "", "", "", ""}, "farming:pumpkin_slice 4",
     {"farming:cutting_board"}},
    {{"farming:chocolate_block", "", "", "", "", "", "", "", ""}, "farming:chocolate_dark 9", {}},
    {{"farming:soy_pod", "farming:salt", "farming:soy_pod", "", "farming:juicer", "", "", "bucket:bucket_water",
      "vessels:glass_bottle"}, "farming:soy_sauce", {"farming:juicer", "bucket:bucket_empty"}},
    {{"default:torch", "", "", "farming:pumpkin_8", "", "", "", "", ""}, "farming:jackolantern", {}},
    {{"farming:pepper_yellow", "", "", "", "", "", "", "", ""}, "farming:peppercorn", {}},
    {{"farming:onion", "", "", "", "", "", "", "", ""}, "dye:yellow", {}},
    {{"farming:hemp_fibre", "farming:hemp_fibre", "farming:hemp_fibre", "", "", "", "", "", ""}, "default:paper 3", {}},
};
// clang-format on

TEST_F(Crops, RecipesGiveTheirOutputAndLeaveTheirUtensils) {
    for (const craft_row& row : craft_rows) {
        SCOPED_TRACE(row.output);
        std::vector<item_stack> grid;
        // An empty cell becomes an empty stack and keeps its place, since shaped recipes depend on
        // which cells are filled.
        for (const std::string& cell : row.grid) grid.emplace_back(cell);
        const craft_result r = items().craft(craft_method::normal, 3, grid);
        ASSERT_FALSE(r.output.empty());
        EXPECT_EQ(r.output.to_string(), row.output);
        // A multiset ignores which cell an item stays in but still counts duplicates, so a second
        // juicer left behind would fail.
        std::multiset<std::string> left;
        for (const item_stack& s : r.decremented_input)
            if (!s.empty()) left.insert(s.name);
        EXPECT_EQ(left, std::multiset<std::string>(row.left.begin(), row.left.end()));
    }
}

TEST_F(Crops, CookingAndFuel) {
    struct cook_row {
        const char* input;
        const char* output;
        double seconds;
    };
    for (const cook_row& c :
         {cook_row{"farming:cocoa_beans_raw", "farming:cocoa_beans", 5},
          cook_row{"farming:seed_rice", "farming:rice", 1}, cook_row{"farming:potato", "farming:baked_potato", 10},
          cook_row{"farming:flour", "farming:bread", 15},
          cook_row{"farming:pumpkin_dough", "farming:pumpkin_bread", 10},
          cook_row{"farming:tofu", "farming:tofu_cooked", 5}}) {
        // Cooking takes a single input, hence a grid one cell wide. The time is in the same result
        // as the output.
        const craft_result r = items().craft(craft_method::cooking, 1, {item_stack(c.input)});
        EXPECT_EQ(r.output.name, c.output) << c.input;
        EXPECT_EQ(r.time, c.seconds) << c.input;
    }
    struct fuel_row {
        const char* fuel;
        double seconds;
        const char* leaves;
    };
    for (const fuel_row& f :
         {fuel_row{"farming:bottle_ethanol", 80, "vessels:glass_bottle"},
          fuel_row{"farming:vanilla_extract", 25, "vessels:glass_bottle"},
          fuel_row{"farming:hemp_oil", 20, "vessels:glass_bottle"},
          fuel_row{"farming:sunflower_oil", 30, "vessels:glass_bottle"}, fuel_row{"farming:straw", 3, ""},
          fuel_row{"farming:beanpole", 10, ""}, fuel_row{"farming:trellis", 15, ""}}) {
        const craft_result r = items().craft(craft_method::fuel, 1, {item_stack(f.fuel)});
        EXPECT_EQ(r.time, f.seconds) << f.fuel;
        std::string left;
        // An emptied container can come back in replacements or in the used input, so both are
        // joined into one string. A bottle returned in both places would give its name twice and
        // fail, and fuel that leaves nothing must give "".
        for (const item_stack& s : r.replacements) left += s.name;
        for (const item_stack& s : r.decremented_input) left += s.name;
        EXPECT_EQ(left, f.leaves) << f.fuel;
    }
}

TEST_F(Crops, OldNamesResolveToTodaysItems) {
    for (const auto& [old_name, today] : std::vector<std::pair<const char*, const char*>>{
             {"farming:peas", "farming:pea_pod"},
             {"farming:soy_beans", "farming:soy_pod"},
             {"farming:sunflower_seeds", "farming:seed_sunflower"},
             {"farming:coffee_cup_hot", "farming:coffee_cup"},
             {"farming:pumpkin", "farming:pumpkin_8"},
             {"farming_plus:carrot", "farming:carrot_8"},
             {"farming_plus:strawberry", "ethereal:strawberry_7"},
             {"farming:big_pumpkin_side", "air"},
             {"farming:pumpkin_flour", "farming:pumpkin_dough"},
             {"farming_plus:banana", "ethereal:banana"},
             {"farming:weed", "default:grass_2"},
         }) {
        EXPECT_EQ(items().resolve(old_name), today) << old_name;
        // An alias may resolve to a name that nobody registered, so the target is looked up too.
        // Names retired to air have no item to look for.
        if (std::string_view(today) != "air") { EXPECT_TRUE(registered(today)) << today; }
    }
    // These two items lie outside the farming names but must carry the food groups that recipes
    // can ask for.
    EXPECT_EQ(items().find("default:apple")->group("food_apple"), 1);
    EXPECT_EQ(items().find("ethereal:orange")->group("food_orange"), 1);
}

// A farming.conf in the world folder leaves crop files out; everything of theirs is gone and
// the others load as before.
class CropsSwitchedOff : public Crops {
protected:
    // The base SetUp is not called: the settings and the conf file must be in place before start()
    // loads the packages.
    void SetUp() override {
        settings.set("mg_name", "flat");
        const auto dir = options().world_dir;
        // An output stream does not create missing folders and would fail silently, leaving the
        // world with its default crops.
        std::filesystem::create_directories(dir);
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before start(). A crop set to false is left out, while a number keeps it and
        // sets how densely it grows wild.
        std::ofstream(dir / "farming.conf") << "corn = false\nbarley = false\ncarrot = 0.01\n";
        start();
    }
};

TEST_F(CropsSwitchedOff, TheirItemsStagesRecipesAndPatchesAreGone) {
    // Popcorn and ethanol must vanish along with corn, though their names do not contain it.
    for (const char* gone : {"farming:corn", "farming:corn_1", "farming:popcorn", "farming:bottle_ethanol",
                             "farming:barley", "farming:seed_barley"})
        EXPECT_FALSE(registered(gone)) << gone;
    // The multigrain flour stays registered as an item, even though its recipe can no longer be
    // met.
    for (const char* kept : {"farming:carrot_8", "farming:vanilla_extract", "farming:rye", "farming:flour_multigrain"})
        EXPECT_TRUE(registered(kept)) << kept;
    EXPECT_FALSE(farming().registered_plants().contains("farming:corn"));
    for (const decoration_def& d : world->api().terrain.decorations()) {
        if (d.decoration.empty()) continue;  // a schematic's
        EXPECT_NE(d.decoration.front(), "farming:corn_7");
        // The carrot value from the conf file arrives unchanged as the scale of the patch's noise.
        if (d.decoration.front() == "farming:carrot_8") { EXPECT_EQ(d.noise->scale, 0.01); }
    }
    // The multigrain flour asks for barley, which no longer exists.
    const craft_result r =
        items().craft(craft_method::normal, 3,
                      {item_stack("farming:wheat"), item_stack("farming:barley"), item_stack("farming:oat"),
                       item_stack("farming:rye"), item_stack("farming:mortar_pestle")});
    EXPECT_TRUE(r.output.empty());
}

// Some wild patches differ on the "v6" generator: by water, on other ground, in another biome.
class CropsOnV6 : public Crops {
protected:
    void SetUp() override {
        // The generator has to be chosen before start(), because the patches are registered to
        // suit it while the packages load.
        settings.set("mg_name", "v6");
        start();
    }
};

// An empty list is an expectation too: the patch must then name no neighbour or no biome. Lists
// are compared in order, so a row must give its nodes in the order they were registered.
struct patch_row {
    const char* node;
    std::vector<std::string> place_on, spawn_by, biomes;
    int y_max;
};

// Gives the first patch whose leading node matches, or null when there is none. Decorations
// without nodes are passed over, since front() needs an element. The pointer leads into the
// world's own data and must not outlive it.
const decoration_def* patch_of(engine::server& world, std::string_view node) {
    for (const decoration_def& d : world.api().terrain.decorations())
        if (!d.decoration.empty() && d.decoration.front() == node) return &d;
    return nullptr;
}

// The function returns void because ASSERT_NE needs that. A missing patch ends this function and
// skips the remaining rows, whereas a wrong field is reported and the loop goes on.
void expect_patches(engine::server& world, const std::vector<patch_row>& rows) {
    for (const patch_row& row : rows) {
        const decoration_def* d = patch_of(world, row.node);
        ASSERT_NE(d, nullptr) << row.node;
        EXPECT_EQ(d->place_on, row.place_on) << row.node;
        EXPECT_EQ(d->spawn_by, row.spawn_by) << row.node;
        EXPECT_EQ(d->biomes, row.biomes) << row.node;
        EXPECT_EQ(d->y_max, row.y_max) << row.node;
    }
}

const std::vector<std::string> grass = {"default:dirt_with_grass"};

// The same six crops are checked on other generators below. There the carrot, for one, needs no
// water nearby and stops at height 20 instead of 30, and cotton moves from jungle to savanna.
TEST_F(CropsOnV6, WildPatchesFollowTheGenerator) {
    expect_patches(*world, {
                               {"farming:carrot_8", grass, {"group:water"}, {}, 30},
                               {"farming:cucumber_4", grass, {"group:water"}, {}, 20},
                               {"farming:coffee_5", grass, {}, {}, 50},
                               {"farming:melon_8", grass, {"group:water"}, {}, 20},
                               {"farming:pineapple_8", grass, {"group:sand"}, {}, 30},
                               {"farming:cotton_wild", grass, {}, {"jungle"}, 31000},
                           });
}

TEST_F(Crops, WildPatchesOfOtherGenerators) {
    // The rows pick from this list by index, so its order matters: melons take the first two
    // grounds, pineapples the first and third, cotton just the third, and coffee the whole list.
    const std::vector<std::string> dry = {"default:dirt_with_dry_grass", "default:dirt_with_rainforest_litter",
                                          "default:dry_dirt_with_dry_grass"};
    expect_patches(*world, {
                               {"farming:carrot_8", grass, {}, {}, 20},
                               {"farming:cucumber_4", grass, {}, {}, 20},
                               {"farming:coffee_5", dry, {}, {}, 55},
                               {"farming:melon_8", {dry[0], dry[1]}, {}, {}, 6},
                               {"farming:pineapple_8", {dry[0], dry[2]}, {}, {}, 30},
                               {"farming:cotton_wild", {dry[2]}, {}, {"savanna"}, 31000},
                           });
}

}  // namespace
}  // namespace wh::mods
