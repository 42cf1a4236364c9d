// The biome package's nodes in a running world: the switches that clear what loaded before
// it, the water lily set on water, tall plants dug with their stack, what the ground drops,
// saplings that wait, the crafts and dyes, and the food values for a hunger package.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/core/event_log.h"
#include "engine/map/world_map.h"
#include "mods/terrabloom/terrabloom_package.h"
#include "support/world_fixture.h"

namespace wh::mods {
namespace {

using terrabloom_nodes = engine::test::world_fixture;

// This cell has to start out empty. Tests swap here.below(), at y = 0, for water or stone and let
// things stand, land or grow in here itself.
constexpr node_pos here{3, 1, 3};

// The name must match exactly. The list is read from p on each call, so p has to be the platform
// of the world now open.
bool has_biome(platform& p, std::string_view name) {
    for (const biome_def& b : p.terrain.biomes())
        if (b.name == name) return true;
    return false;
}
// Each comparison adds 0 or 1, so the sum is the number of decorations whose name begins with the
// prefix.
int decorations_named(platform& p, std::string_view prefix) {
    int n = 0;
    for (const decoration_def& d : p.terrain.decorations()) n += d.name.starts_with(prefix);
    return n;
}

// Each row turns on at most one switch and says which of the base content survives it. The
// package's own biomes and decorations must be there in every round.
TEST_F(terrabloom_nodes, the_clear_switches_remove_only_what_loaded_before_the_package) {
    struct switch_case {
        const char* setting;
        bool base_biomes, base_decorations, base_ores;
    };
    // The empty setting of the first row equals none of the three keys, so that round runs with
    // every switch false and shows what is there when nothing is cleared.
    const switch_case cases[] = {{"", true, true, true},
                                 {"terrabloom.clear_biomes", false, true, true},
                                 {"terrabloom.clear_decos", true, false, true},
                                 {"terrabloom.clear_ores", true, true, false}};
    for (const switch_case& c : cases) {
        SCOPED_TRACE(c.setting);
        // All three keys are written in each round, so a "true" from the round before can't
        // linger. In the clear_decos round, for example, they become false, true and false.
        for (const char* key : {"terrabloom.clear_biomes", "terrabloom.clear_decos", "terrabloom.clear_ores"})
            settings.set(key, std::string_view(key) == c.setting ? "true" : "false");
        // The switches are set before the world is reopened, and p is fetched afterwards, inside
        // the loop, so the checks read the world that loaded with these settings.
        reopen();
        platform& p = world->api();
        EXPECT_EQ(has_biome(p, "grassland"), c.base_biomes);
        EXPECT_EQ(decorations_named(p, "default:") > 0, c.base_decorations);
        // The realm, loaded later, brings ores of its own into its own stone.
        const auto& ores = p.terrain.ores();
        // Only the first entry of wherein is looked at. The empty test must come first, because
        // front() on an empty vector is undefined. An ore with no wherein counts as one from
        // outside the realm.
        const bool other_ores = std::any_of(ores.begin(), ores.end(), [](const ore_def& o) {
            return o.wherein.empty() || !o.wherein.front().starts_with("nether:");
        });
        EXPECT_EQ(other_ores, c.base_ores) << "the package has no ores of its own";
        EXPECT_TRUE(has_biome(p, "terrabloom:heath"));
        // The count is exact, so adding or removing a decoration in the package means changing
        // this number too.
        EXPECT_EQ(decorations_named(p, "terrabloom:"), 92) << "its own are all there, whatever is cleared";
    }
}

// Dungeons are of cobble with mossy cobble and cobble stairs unless the biome names its own.
TEST_F(terrabloom_nodes, every_biome_builds_its_dungeons_of_its_own_nodes_or_of_cobble) {
    struct row {
        const char* biome;
        const char *dungeon, *alt, *stair;
    };
    const char *cobble = "default:cobble", *mossy = "default:mossycobble", *cobble_stair = "stairs:stair_cobble";
    // The first two rows keep all three defaults. Alpine changes only the main node, palmbeach
    // only the other two, and outback all three, so each field is shown to fall back by itself.
    const row rows[] = {
        {"terrabloom:wetsavanna", cobble, mossy, cobble_stair},
        {"terrabloom:alderswamp", cobble, mossy, cobble_stair},
        {"terrabloom:alpine", "default:stone", mossy, cobble_stair},
        {"terrabloom:palmbeach", cobble, "default:sandstonebrick", "stairs:stair_sandstone"},
        {"terrabloom:outback", "default:sandstone", "default:desert_stonebrick", "stairs:stair_desert_stone"},
    };
    platform& p = world->api();
    for (const row& r : rows) {
        const auto& biomes = p.terrain.biomes();
        const auto b =
            std::find_if(biomes.begin(), biomes.end(), [&](const biome_def& d) { return d.name == r.biome; });
        // This has to stop the test when a biome is missing, since the lines below dereference the
        // iterator and end() can't be dereferenced.
        ASSERT_NE(b, biomes.end()) << r.biome;
        EXPECT_EQ(b->node_dungeon, r.dungeon) << r.biome;
        EXPECT_EQ(b->node_dungeon_alt, r.alt) << r.biome;
        EXPECT_EQ(b->node_dungeon_stair, r.stair) << r.biome;
    }
}

TEST_F(terrabloom_nodes, a_water_lily_goes_only_onto_water_and_only_where_a_node_may_be_built) {
    platform& p = world->api();
    const item_def& lily = *p.registry.find("terrabloom:waterlily");
    // The three liquids lie in one row at x = 3, 7 and 11 with y = 0 and z = 3, so no aim shares a
    // cell with another.
    const node_pos water = here.below(), lava = water + node_pos{4, 0, 0}, flowing = water + node_pos{8, 0, 0};
    p.map.set_node(water, "default:water_source");
    p.map.set_node(lava, "default:lava_source");
    p.map.set_node(flowing, "default:water_flowing");

    // Here under is the node pointed at and above is the cell the lily would take. The expected
    // leftover and the expected node both follow from places.
    struct aim {
        const char* what;
        node_pos under, above;
        bool places;
    };
    // This is source water like the first aim, but the cell over it is already taken. It shows
    // that the right liquid alone isn't enough.
    const node_pos fenced = water + node_pos{0, 0, 4};
    p.map.set_node(fenced, "default:water_source");
    p.map.set_node(fenced.above(), "default:fence_wood");
    const aim aims[] = {
        {"water from above", water, water.above(), true},
        {"lava", lava, lava.above(), false},
        {"flowing water", flowing, flowing.above(), false},
        {"the ground", water + node_pos{0, 0, -2}, here + node_pos{0, 0, -2}, false},
        {"water under a fence", fenced, fenced.above(), false},
    };
    for (const aim& a : aims) {
        SCOPED_TRACE(a.what);
        // The name is copied before the attempt, so a refused placement can be compared with what
        // stood there: the fence must still be a fence, and an empty cell must still be empty.
        const std::string before = p.map.node_name(a.above);
        // The item's own on_place is called directly, and it hands back the stack that is left
        // over.
        const auto left =
            lily.on_place(item_stack("terrabloom:waterlily", 5), me(), pointed_thing::at_node(a.under, a.above));
        // A refusal must return a stack as well, not an empty result, and the next line
        // dereferences it.
        ASSERT_TRUE(left);
        // One lily of five is used up when it is placed, which leaves 4. A refusal leaves all 5.
        EXPECT_EQ(left->count, a.places ? 4 : 5);
        EXPECT_EQ(p.map.node_name(a.above), a.places ? "terrabloom:waterlily" : before);
        // Only the range 0 to 3 is checked, so the test doesn't depend on which of the four values
        // the placement picks.
        if (a.places) { EXPECT_LE(p.map.get_node(a.above).param2, 3); }
    }
}

TEST_F(terrabloom_nodes, a_water_lily_in_creative_mode_keeps_its_stack_and_on_protected_water_tells_the_player) {
    platform& p = world->api();
    const item_def& lily = *p.registry.find("terrabloom:waterlily");
    const node_pos open = here.below(), guarded = open + node_pos{6, 0, 0};
    p.map.set_node(open, "default:water_source");
    p.map.set_node(guarded, "default:water_source");
    // Both corners are the same node, so the area covers just the cell the lily would take and not
    // the water under it. Its owner is another name than the player's.
    world->map().add_protected_area(guarded.above(), guarded.above(), "someone_else");
    // Events gathered during the set-up are taken and dropped here, so the chat read further down
    // comes from the refused placement.
    world->events().take();

    // The protected spot is tried before the creative privilege is granted. That way the 5 left
    // over can only come from the refusal and not from creative mode.
    auto left =
        lily.on_place(item_stack("terrabloom:waterlily", 5), me(), pointed_thing::at_node(guarded, guarded.above()));
    EXPECT_EQ(left->count, 5);
    EXPECT_EQ(p.map.node_name(guarded.above()), "air");
    bool told = false;
    // The whole line must match, but other chat lines around it do no harm.
    for (const std::string& line : world->events().take().chat) told = told || line == "Node is protected.";
    EXPECT_TRUE(told);

    p.players.set_privileges("singleplayer", {"interact", "creative"});
    // A count of 5 would also follow from a refusal, so the check that the lily now floats on the
    // open water is needed to show that it was placed for free.
    left = lily.on_place(item_stack("terrabloom:waterlily", 5), me(), pointed_thing::at_node(open, open.above()));
    EXPECT_EQ(left->count, 5);
    EXPECT_EQ(p.map.node_name(open.above()), "terrabloom:waterlily");
}

TEST_F(terrabloom_nodes, digging_a_tall_plant_takes_the_stack_above_it_but_not_the_node_below) {
    platform& p = world->api();
    for (const char* tall : {"terrabloom:savannagrass", "terrabloom:smallbamboo"}) {
        SCOPED_TRACE(tall);
        // The plants fill y = 1, 2 and 3. The middle one is dug, so the same dig shows both that
        // the top one goes and that the bottom one stays.
        for (int y = 0; y < 3; ++y) p.map.set_node(here.above(y), tall);
        ASSERT_TRUE(p.actions.dig(here.above(1), me()));
        EXPECT_EQ(p.map.node_name(here), tall);
        EXPECT_EQ(p.map.node_name(here.above(1)), "air");
        EXPECT_EQ(p.map.node_name(here.above(2)), "air");
        // The bottom plant is still standing, so it is cleared to give the next kind an empty
        // column.
        p.map.remove_node(here);
    }
}

TEST_F(terrabloom_nodes, the_ground_of_each_biome_drops_what_it_is_made_of) {
    platform& p = world->api();
    // The last two entries drop themselves, while the others give a different node, and
    // outback_rockformation1 gives the rock of another biome.
    const std::map<std::string, std::string> drops = {
        {"terrabloom:savannalitter", "default:dirt"},
        {"terrabloom:alderswamp_litter", "terrabloom:alderswamp_dirt"},
        {"terrabloom:alpine_litter", "terrabloom:alpine_rock"},
        {"terrabloom:bambooforest_litter", "terrabloom:bambooforest_rock"},
        {"terrabloom:outback_litter", "terrabloom:outback_ground"},
        {"terrabloom:outback_rockformation1", "terrabloom:palmbeach_rock"},
        {"terrabloom:mediterran_litter", "default:dirt"},
        {"terrabloom:heath_litter3", "default:sand"},
        {"terrabloom:mediterran_ruin2", "terrabloom:mediterran_ruin2"},
        {"terrabloom:palmbeach_sand", "terrabloom:palmbeach_sand"},
    };
    for (const auto& [ground, drop] : drops) {
        // The drops are asked for a bare node value with only its id set, so nothing has to be
        // placed or dug.
        const auto got = p.actions.node_drops({.id = p.registry.id(ground)}, "");
        // Exactly one stack is expected, and the test stops otherwise, because got[0] is read
        // next.
        ASSERT_EQ(got.size(), 1u) << ground;
        EXPECT_EQ(got[0].name, drop) << ground;
    }
}

TEST_F(terrabloom_nodes, swamp_dirt_and_beach_sand_fall_when_nothing_holds_them) {
    platform& p = world->api();
    for (const char* loose : {"terrabloom:alderswamp_dirt", "terrabloom:palmbeach_sand", "terrabloom:outback_ground"}) {
        SCOPED_TRACE(loose);
        // The node starts at y = 4 with three empty cells under it, so it should come to rest in
        // here, at y = 1. The check for falling is asked for outright on the next line.
        p.map.set_node(here.above(3), loose);
        p.map.check_for_falling(here.above(3));
        world->run_for(3);
        EXPECT_EQ(p.map.node_name(here.above(3)), "air");
        EXPECT_EQ(p.map.node_name(here), loose);
        // If the landed node stayed, the next kind would come to rest on top of it, and here would
        // still hold the old one.
        p.map.remove_node(here);
    }
}

TEST_F(terrabloom_nodes, a_sapling_that_may_not_grow_waits_four_to_ten_minutes_and_tries_again) {
    platform& p = world->api();
    // Stone in place of the ground is the condition under which the sapling has to remain a
    // sapling.
    p.map.set_node(here.below(), "default:stone");
    p.map.set_node(here, "terrabloom:olive_sapling");
    // Setting the node must have started its timer already. The first wait lies between 300 and
    // 1500 seconds, which is 5 to 25 minutes.
    const double first = p.map.timer(here).timeout();
    EXPECT_GE(first, 300);
    EXPECT_LE(first, 1500);
    for (int attempt = 0; attempt < 3; ++attempt) {
        // The timer callback is called by hand, so no minutes of world time have to pass. Each
        // failed attempt must set a new wait of 240 to 600 seconds, and three in a row show that
        // the retry renews itself.
        p.registry.def(p.map.get_node(here).id).on_timer(here, first);
        EXPECT_EQ(p.map.node_name(here), "terrabloom:olive_sapling");
        EXPECT_GE(p.map.timer(here).timeout(), 240);
        EXPECT_LE(p.map.timer(here).timeout(), 600);
    }
}

TEST_F(terrabloom_nodes, bricks_walls_bundles_and_dyes_are_crafted_from_the_biomes) {
    platform& p = world->api();
    // Items fill the grid from its first cell, and resize pads it with blank stacks to nine. At
    // width 3, three items make a full row, six make two rows, and four make a row and one more
    // cell.
    auto craft = [&](std::vector<std::string> items) {
        std::vector<item_stack> grid;
        for (const std::string& i : items) grid.push_back(item_stack(i));
        grid.resize(9);
        return p.registry.craft(craft_method::normal, 3, grid).output.to_string();
    };
    // The count must not be negative, since the cast to size_t would turn it into a huge length.
    auto times = [](int n, const std::string& item) { return std::vector<std::string>(size_t(n), item); };
    EXPECT_EQ(craft(times(4, "terrabloom:alderswamp_reed2")), "terrabloom:reed_bundle");
    EXPECT_EQ(craft({"terrabloom:alderswamp_reed", "terrabloom:alderswamp_reed", "terrabloom:alderswamp_reed2",
                     "terrabloom:alderswamp_reed2"}),
              "")
        << "reeds of two kinds";
    EXPECT_EQ(craft(times(4, "terrabloom:alderswamp_brownreed")), "");
    // The short names can't be derived from the rocks, as bambooforest becomes bamboo and
    // mediterran becomes med, so the pairs are spelled out.
    const std::map<std::string, std::string> brick_of = {{"terrabloom:alpine_rock", "alpine"},
                                                         {"terrabloom:bambooforest_rock", "bamboo"},
                                                         {"terrabloom:palmbeach_rock", "beach"},
                                                         {"terrabloom:mediterran_rock", "med"},
                                                         {"terrabloom:outback_rock", "outback"}};
    for (const auto& [rock, biome] : brick_of) {
        // For mediterran_rock this gives terrabloom:med_brick and terrabloom:med_brick_wall.
        const std::string brick = "terrabloom:" + biome + "_brick", wall = brick + "_wall";
        EXPECT_EQ(craft(times(4, rock)), brick);
        EXPECT_EQ(craft(times(6, brick)), wall);
        EXPECT_EQ(craft(times(6, wall)), "") << "a wall is not made of walls";
    }
    // One bunch gives three bananas and three bananas give one bunch, so going back and forth
    // neither gains nor loses any.
    EXPECT_EQ(craft({"terrabloom:banana_bunch"}), "terrabloom:banana 3");
    EXPECT_EQ(craft(times(3, "terrabloom:banana")), "terrabloom:banana_bunch");
    EXPECT_EQ(craft(times(3, "terrabloom:coconut_slice")), "") << "the slices make nothing";
    EXPECT_EQ(craft({"terrabloom:cowberry"}), "dye:red 2");
    EXPECT_EQ(craft({"terrabloom:heatherflower2"}), "dye:magenta 2");
    EXPECT_EQ(craft({"terrabloom:outback_grass2"}), "dye:dark_green 2");
}

// A stand-in for the hunger package this game lacks, loaded before the biome package.
class recording_hunger : public package, public hunger_ng {
public:
    // The key is copied into a string because a string_view doesn't own its text. A second call
    // for the same item replaces the first.
    void add_hunger_data(std::string_view item, const hunger_food& food) override { foods[std::string(item)] = food; }
    std::map<std::string, hunger_food> foods;
};

TEST_F(terrabloom_nodes, a_hunger_package_that_is_present_learns_the_foods) {
    // The fixture's world is closed before another server is built from the same options.
    world.reset();
    engine::server_options o = options();
    // This pointer only watches. The package belongs to the server, so it may be read only while
    // that world exists.
    recording_hunger* hunger = nullptr;
    // The hunger package goes in just before this entry, so that it is already present when the
    // biome package loads and looks for it.
    auto at = std::find_if(o.packages.begin(), o.packages.end(),
                           [](const package_entry& e) { return e.name == "terrabloom"; });
    o.packages.insert(at,
                      {.name = std::string(hunger_ng::package_name), .load = [&hunger](platform&, const package_set&) {
                           // The address is noted before ownership moves away. The explicit
                           // conversion makes the lambda return a pointer to the base class, where
                           // it would otherwise deduce recording_hunger.
                           auto h = std::make_unique<recording_hunger>();
                           hunger = h.get();
                           return std::unique_ptr<package>(std::move(h));
                       }});
    world = std::make_unique<engine::server>(o, settings);
    ASSERT_TRUE(world->ok()) << world->error();
    // A pointer that is still null would mean that the loader above was never run.
    ASSERT_TRUE(hunger);
    // Other packages record foods here too, so only this package's names are counted. The count
    // comes before the reads with operator[] below, which would add a blank entry for a missing
    // name.
    auto of_terrabloom = std::count_if(hunger->foods.begin(), hunger->foods.end(),
                                       [](const auto& f) { return f.first.starts_with("terrabloom:"); });
    EXPECT_EQ(of_terrabloom, 7);
    // The cave package, loaded later, reaches the same hunger package through the same interface.
    EXPECT_TRUE(hunger->foods.contains("grottoreach:healingsoup"));
    EXPECT_EQ(hunger->foods["terrabloom:banana_bunch"].satiates, 5.0);
    EXPECT_EQ(hunger->foods["terrabloom:coconut"].satiates, 3.0);
    // The biome package gives no healing values.
    EXPECT_FALSE(hunger->foods["terrabloom:coconut"].heals);
}

}  // namespace
}  // namespace wh::mods
