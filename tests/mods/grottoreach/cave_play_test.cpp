// The cave package in play on a flat world: its nodes, the columns that dig up, the cave
// bucket, the water's sound, the building sets and the foods.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "engine/core/effect_host.h"
#include "engine/core/event_log.h"
#include "engine/items/interaction.h"
#include "engine/map/world_map.h"
#include "engine/players/player_world.h"
#include "engine/terrain/terrain_gen.h"
#include "mods/grottoreach/grottoreach.h"
#include "platform/optional_packages.h"
#include "support/world_fixture.h"

namespace wh::mods {
namespace {

// Plays the cave package through item callbacks, the map, the crafting registry and player
// actions. `scoop` and `pour` call a bucket's callbacks directly and hand back the stack left in
// the hand, while the map tells what became of the water. World, player and settings come from the
// base fixture; where a test changes a setting, it calls `reopen()` and then looks the package up
// again through `pkg()`. A second fixture further down builds its own server, so that a hunger
// package is loaded as well.
class caves : public engine::test::world_fixture {
protected:
    platform& p() { return world->api(); }
    grottoreach& pkg() { return *world->packages().find_as<grottoreach>(); }
    const item_def& def(const char* name) { return *p().registry.find(name); }
    std::string at(node_pos pos) { return p().map.node_name(pos); }
    // Finds the text anywhere within a line of the events taken by this call, so it has to be
    // called after the action and before something else takes the events.
    bool logged(std::string_view text) {
        const auto lines = world->events().take().log;
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(text) != l.npos; });
    }
    // What the grid crafts, rows of three cells.
    item_stack craft(const std::vector<std::string>& grid) {
        // An empty name becomes an empty cell, which keeps later items in their places: in a list
        // of four empty names and one item, the item has index 4, the centre of the grid.
        std::vector<item_stack> cells;
        for (const std::string& c : grid) cells.push_back(c.empty() ? item_stack{} : item_stack(c));
        return p().registry.craft(craft_method::normal, 3, cells).output;
    }
    // Runs on_use as if the player held `count` empty buckets and pointed at the top of `pos`. No
    // value back means that nothing was scooped; a value is the stack that replaces the one in the
    // hand.
    std::optional<item_stack> scoop(int count, node_pos pos) {
        return def("grottoreach:bucket_empty")
            .on_use(item_stack("grottoreach:bucket_empty", count), me(), pointed_thing::at_node(pos, pos.above()));
    }
    // `under` is the node pointed at and `above` the one in front of it; which of them gets the
    // water depends on whether `under` can be replaced.
    std::optional<item_stack> pour(const char* bucket, node_pos under, node_pos above) {
        return def(bucket).on_place(item_stack(bucket), me(), pointed_thing::at_node(under, above));
    }
};

TEST_F(caves, the_package_loads_last_with_its_line_and_keeps_what_came_before) {
    EXPECT_FALSE(pkg().settings().clear_decos);
    auto& decos = world->terrain().decorations();
    // Tells the package's decorations by their ground. On plain stone exactly one of all_floors
    // and all_ceilings has to be set, as `!=` holds just when the two differ. A decoration that
    // lists two grounds is not counted.
    const auto ours = [](const decoration_def& d) {
        return d.place_on.size() == 1 && (d.place_on[0].starts_with("grottoreach:") ||
                                          (d.place_on[0] == "default:stone" && d.all_floors != d.all_ceilings));
    };
    const auto count_ours = std::count_if(decos.begin(), decos.end(), ours);
    EXPECT_EQ(count_ours, 70);
    EXPECT_GT(decos.size(), size_t(count_ours)) << "the base game's decorations stay";

    // Both switches are set before the world is opened again, so they apply while it loads. The
    // count of 70 must come out the same as before, which shows that the clearing spares the
    // package's own decorations.
    settings.set("grottoreach.clear_decos", "true");
    settings.set("grottoreach.clear_ores", "true");
    reopen();
    EXPECT_TRUE(pkg().settings().clear_decos);
    // The realm, loaded later, brings ores of its own into its own stone.
    const auto& ores = world->terrain().ores();
    EXPECT_TRUE(std::all_of(ores.begin(), ores.end(), [](const ore_def& o) {
        return !o.wherein.empty() && o.wherein.front().starts_with("nether:");
    })) << "the package registers no ore of its own";
    auto& left = world->terrain().decorations();
    EXPECT_EQ(std::count_if(left.begin(), left.end(), ours), 70);
    // Beside its own, only what packages loaded later bring: the realm's on its own stone, the
    // villagers' booty and the village buildings.
    auto realm = [](const decoration_def& d) { return !d.place_on.empty() && d.place_on[0].starts_with("nether:"); };
    EXPECT_EQ(std::count_if(left.begin(), left.end(), realm), 12);
    for (const decoration_def& d : left) {
        // What fits none of the three known groups may be nothing but the booty node, so a base
        // game decoration that survived the clearing fails here.
        if (!ours(d) && !realm(d) && !d.name.starts_with("settlerkin:")) {
            EXPECT_EQ(d.decoration, std::vector<std::string>{"people:bootynode"});
        }
    }
    EXPECT_FALSE(world->terrain().biomes().empty()) << "biomes stay while their switch is off";
}

TEST_F(caves, nodes_light_hurt_and_hold_as_their_kinds_say) {
    struct row {
        const char* name;
        int light;
        int damage;
        bool walkable;
    };
    // Damage sits on the end pieces of the spikes: the shaft `stalagmitelarge` does 0 and its tip
    // `stalagmitelargeend` does 4, though both can be stood on.
    const row rows[] = {
        {"grottoreach:bacteriacave_bottom2", 4, 0, true},   {"grottoreach:bacteriacave_nest", 7, 0, true},
        {"grottoreach:bacteriacave_trapnode", 0, 0, false}, {"grottoreach:mushcave_bottom", 0, 0, true},
        {"grottoreach:glowshroom_top", 7, 0, false},        {"grottoreach:glowshroom", 0, 0, false},
        {"grottoreach:hangingmold", 3, 0, false},           {"grottoreach:stalagmitelarge", 0, 0, true},
        {"grottoreach:stalagmitelargeend", 0, 4, true},     {"grottoreach:icestalagtiteend", 0, 4, true},
        {"grottoreach:icestalagmite", 0, 0, true},          {"grottoreach:moss", 0, 0, false},
        {"grottoreach:water_source", 7, 0, false},          {"grottoreach:root_lamp", 9, 0, false},
    };
    for (const row& r : rows) {
        const item_def& d = def(r.name);
        EXPECT_EQ(d.light_source, r.light) << r.name;
        EXPECT_EQ(d.damage_per_second, r.damage) << r.name;
        EXPECT_EQ(d.walkable, r.walkable) << r.name;
    }
    // The traps count as wood; the ice spikes cool lava like the cave water does.
    EXPECT_EQ(def("grottoreach:bacteriacave_trapstone").groups.at("wood"), 1);
    EXPECT_EQ(def("grottoreach:icestalagmiteend").groups.at("cools_lava"), 1);
    EXPECT_EQ(def("grottoreach:water_flowing").groups.at("cools_lava"), 1);
    // Lava beside cave water sets as it does beside water.
    p().map.set_node({2, -1, 2}, "default:lava_source");
    p().map.set_node({3, -1, 2}, "grottoreach:water_source");
    world->run_for(30);
    EXPECT_EQ(at({2, -1, 2}), "default:obsidian");
    // A node placed into a low plant's space replaces it; a column piece stays.
    EXPECT_TRUE(def("grottoreach:moss").buildable_to);
    EXPECT_FALSE(def("grottoreach:hangingmoss").buildable_to);
}

TEST_F(caves, digging_a_column_piece_takes_the_same_pieces_stacked_above) {
    const node_pos base{2, 1, 2};
    me().set_wielded_item(item_stack("default:pick_steel"));
    // Three like pieces stand at y 1, 2 and 3 and the tip at y 4. The run of equal names ends at
    // the tip, which is why it is left.
    for (int y = 0; y < 3; ++y) p().map.set_node(base + node_pos{0, y, 0}, "grottoreach:stalagmitelarge");
    p().map.set_node(base + node_pos{0, 3, 0}, "grottoreach:stalagmitelargeend");
    ASSERT_TRUE(p().actions.node_dig(base, p().map.get_node(base), me()));
    for (int y = 0; y < 3; ++y) EXPECT_EQ(at(base + node_pos{0, y, 0}), "air") << y;
    EXPECT_EQ(at(base + node_pos{0, 3, 0}), "grottoreach:stalagmitelargeend") << "the spike stays in the air";
    // The pieces are summed over all stacks of the bag. Three of them show that the player also
    // receives the two that fell with the one dug.
    int dug = 0;
    for (const item_stack& s : me().inventory().list("main"))
        dug += s.name == "grottoreach:stalagmitelarge" ? s.count : 0;
    EXPECT_EQ(dug, 3);

    // Dug with no digger known, nothing more goes.
    const node_pos moss{4, 1, 4};
    p().map.set_node(moss, "grottoreach:hangingmoss");
    p().map.set_node(moss.above(), "grottoreach:hangingmoss");
    p().actions.node_dig(moss, p().map.get_node(moss), player_ref{});
    EXPECT_EQ(at(moss.above()), "grottoreach:hangingmoss");
}

TEST_F(caves, the_bucket_scoops_the_three_waters_and_pours_them_back) {
    const node_pos pool{3, 0, 3};
    p().map.set_node(pool, "grottoreach:water_source");
    // With a single bucket in the hand the full one takes its place, so the returned stack is the
    // full bucket itself and nothing has to go to the bag.
    std::optional<item_stack> hand = scoop(1, pool);
    ASSERT_TRUE(hand);
    EXPECT_EQ(hand->to_string(), "grottoreach:bucket_cavewater");
    EXPECT_EQ(at(pool), "air");

    // Pointing at the top of solid ground fills the air above it; into a plant's own place.
    hand = pour("grottoreach:bucket_cavewater", {5, 0, 5}, {5, 1, 5});
    ASSERT_TRUE(hand);
    EXPECT_EQ(hand->to_string(), "grottoreach:bucket_empty");
    EXPECT_EQ(at({5, 1, 5}), "grottoreach:water_source");
    p().map.set_node({7, 1, 7}, "grottoreach:moss");
    // The moss is the node pointed at and can be built into, so the water lands at y 1 rather than
    // at y 2, where `above` points.
    pour("grottoreach:bucket_river_water", {7, 1, 7}, {7, 2, 7});
    EXPECT_EQ(at({7, 1, 7}), "default:river_water_source");
    // Solid behind solid keeps the bucket full.
    p().map.set_node({9, 1, 9}, "default:stone");
    // Neither the ground nor the stone can be replaced. The callback still returns a stack, the
    // unchanged full bucket, and not an empty optional.
    hand = pour("grottoreach:bucket_water", {9, 0, 9}, {9, 1, 9});
    ASSERT_TRUE(hand);
    EXPECT_EQ(hand->name, "grottoreach:bucket_water");

    // River water beside its like stays; ordinary water goes even so.
    p().map.set_node({1, 0, 1}, "default:river_water_source");
    p().map.set_node({2, 0, 1}, "default:river_water_source");
    // Both pairs are laid out alike, with a second source next to the one scooped, so the kind of
    // water alone decides whether the source is left standing. The bucket is filled in either
    // case.
    EXPECT_EQ(scoop(1, {1, 0, 1})->name, "grottoreach:bucket_river_water");
    EXPECT_EQ(at({1, 0, 1}), "default:river_water_source");
    p().map.set_node({1, 0, 5}, "default:water_source");
    p().map.set_node({2, 0, 5}, "default:water_source");
    EXPECT_EQ(scoop(1, {1, 0, 5})->name, "grottoreach:bucket_water");
    EXPECT_EQ(at({1, 0, 5}), "air");

    // Flowing water is not taken.
    p().map.set_node({1, 0, 8}, "grottoreach:water_flowing");
    EXPECT_FALSE(scoop(1, {1, 0, 8}));
    EXPECT_EQ(at({1, 0, 8}), "grottoreach:water_flowing");
}

TEST_F(caves, scooping_from_a_stack_puts_the_full_bucket_in_the_bag_or_at_the_feet) {
    p().map.set_node({3, 0, 3}, "grottoreach:water_source");
    // One of the five buckets is filled: four empty ones stay in the hand, and the full one goes
    // to the bag as a stack of its own.
    EXPECT_EQ(scoop(5, {3, 0, 3})->to_string(), "grottoreach:bucket_empty 4");
    EXPECT_TRUE(me().inventory().contains_item("main", item_stack("grottoreach:bucket_cavewater")));

    const inventory_ref bag = me().inventory();
    // Stone in every slot leaves no room for the full bucket, which forces the drop that is then
    // looked for around the player's position.
    for (int i = 0; i < bag.size("main"); ++i) bag.set_stack("main", i, item_stack("default:stone 99"));
    me().set_pos({3, 1, 6});
    p().map.set_node({4, 0, 4}, "grottoreach:water_source");
    EXPECT_EQ(scoop(5, {4, 0, 4})->to_string(), "grottoreach:bucket_empty 4");
    world->step();
    bool dropped = false;
    for (const object_ref& o : p().objects.objects_inside_radius({3, 1, 6}, 1.5))
        if (o.item() && o.item()->name == "grottoreach:bucket_cavewater") dropped = true;
    EXPECT_TRUE(dropped);
}

TEST_F(caves, a_protected_place_is_logged_and_left_alone) {
    // The area belongs to "owner" while the player is "singleplayer", so both actions are refused.
    // The positions (1,2,3) and (2,1,2) lie between its corners.
    world->map().add_protected_area({0, -5, 0}, {4, 5, 4}, "owner");
    p().map.set_node({1, 2, 3}, "default:water_source");
    world->events().take();
    EXPECT_FALSE(scoop(1, {1, 2, 3}));
    EXPECT_EQ(at({1, 2, 3}), "default:water_source");
    EXPECT_TRUE(
        logged("singleplayer tried to take default:water_source at protected position (1,2,3) with a cave bucket"));
    // The ground pointed at is solid, so the water would go to (2,1,2). The log line names that
    // position and the liquid, not the bucket.
    EXPECT_FALSE(pour("grottoreach:bucket_cavewater", {2, 0, 2}, {2, 1, 2}));
    EXPECT_EQ(at({2, 1, 2}), "air");
    EXPECT_TRUE(logged("tried to place grottoreach:water_source at protected position (2,1,2)"));
}

TEST_F(caves, a_node_with_its_own_right_click_takes_the_click_unless_sneaking) {
    const node_pos chest{3, 1, 3};
    p().map.set_node(chest, "default:chest_locked");
    const std::optional<item_stack> kept = pour("grottoreach:bucket_cavewater", chest, chest.above());
    EXPECT_EQ(at(chest.above()), "air");
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->name, "grottoreach:bucket_cavewater");
    // Sneaking passes over the chest's own right click, and as the chest cannot be replaced, the
    // water goes on top of it.
    world->players().set_controls("singleplayer", {.sneak = true});
    pour("grottoreach:bucket_cavewater", chest, chest.above());
    EXPECT_EQ(at(chest.above()), "grottoreach:water_source");
}

TEST_F(caves, flowing_cave_water_is_heard_louder_the_more_there_is) {
    cave_water_sound& sound = pkg().water_sound();
    me().set_pos({0, 0.5, 0});
    EXPECT_TRUE(sound.listen(me()).empty());
    const double eyes = 0.5 + me().properties().eye_height;
    // Rounds to the nearest node: eyes at 2.1 give 2, eyes at 2.6 give 3. The water is placed
    // relative to that node, so the distances do not hang on the player's exact height.
    const int ey = int(std::floor(eyes + 0.5));

    p().map.set_node({3, ey, 2}, "grottoreach:water_flowing");
    auto heard = sound.listen(me());
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].sound, "env_sounds_water");
    // The expected gains fit 0.04 plus 0.004 for each flowing node: one gives 0.044, ten give
    // 0.08.
    EXPECT_NEAR(heard[0].gain, 0.044, 1e-9);
    EXPECT_EQ(heard[0].pos, (vec3{3, double(ey), 2}));

    // A still pool of sources is silent; water 9 away is out of reach.
    p().map.set_node({3, ey, 2}, "air");
    p().map.set_node({-2, ey, -2}, "grottoreach:water_source");
    p().map.set_node({9, ey, 0}, "grottoreach:water_flowing");
    EXPECT_TRUE(sound.listen(me()).empty());

    // Ten give 0.08; a hundred no more than 0.4.
    for (int i = 0; i < 10; ++i) p().map.set_node({i - 4, ey + 1, 3}, "grottoreach:water_flowing");
    EXPECT_NEAR(sound.listen(me()).at(0).gain, 0.08, 1e-9);
    p().map.set_node({-8, ey - 8, -8}, "default:water_flowing");
    // The index spreads over ten columns in x, three layers in y and four rows in z, so no node is
    // written twice: i = 37 gives x 3, the lowest layer and z -5. With the ten from before there
    // are at least 110 flowing nodes, which at 0.004 each would come to 0.48 or more, so it is the
    // cap that is measured.
    for (int i = 0; i < 100; ++i)
        p().map.set_node({i % 10 - 4, ey + 2 + i / 10 % 3, i / 30 - 6}, "grottoreach:water_flowing");
    EXPECT_DOUBLE_EQ(sound.listen(me()).at(0).gain, 0.4);

    // The cycle plays it to each player alone, for what is around that player.
    const std::optional<player_ref> far = world->join("far");
    ASSERT_TRUE(far);
    far->set_pos({200, 0.5, 200});
    // The far player is watched first, and older events are thrown away before the run. The same
    // run is then repeated for the near player, because silence at 200 would prove nothing if the
    // cycle did not play at all.
    world->effects().watch("far");
    world->events().take();
    world->run_for(4);
    const auto far_sounds = world->events().take().sounds;
    EXPECT_EQ(std::find(far_sounds.begin(), far_sounds.end(), "env_sounds_water"), far_sounds.end());
    world->effects().watch("singleplayer");
    world->run_for(4);
    const auto sounds = world->events().take().sounds;
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "env_sounds_water"), sounds.end());
}

TEST_F(caves, still_cave_water_sounds_where_still_river_water_does) {
    // Set before the world is opened again, so that the freshly loaded package sees it. One source
    // then gives one sound, where a lone source gave none in the test before.
    settings.set("river_source_sounds", "true");
    reopen();
    me().set_pos({0, 0.5, 0});
    const int ey = int(std::floor(0.5 + me().properties().eye_height + 0.5));
    p().map.set_node({1, ey, 1}, "grottoreach:water_source");
    EXPECT_EQ(pkg().water_sound().listen(me()).size(), 1u);
}

TEST_F(caves, bricks_walls_stairs_and_the_soup_are_crafted_from_the_zones) {
    const std::string ice = "grottoreach:icecave_ice", ice2 = "grottoreach:icecave_ice2",
                      brick = "grottoreach:icebrick", wall = "grottoreach:icebrick_wall";
    struct row {
        std::vector<std::string> grid;
        std::string made;
    };
    // Cells run from the top left, and those after the last item may be left off. An empty `made`
    // means that no recipe matches. The stair's row also holds six bricks, but stacked one, two
    // and three to a row, and there the shaped recipe must win over the wall.
    const row rows[] = {
        {{"grottoreach:rootdirt"}, "grottoreach:root_wood 4"},
        {{"", "", "", "", "grottoreach:rootdirt2"}, "grottoreach:root_wood 4"},
        {{ice, "", "", "", ice, "", ice, "", ice}, brick},
        {{ice, ice2, "", ice, ice2}, ""},
        {{"grottoreach:mushcave_bottom", "grottoreach:mushcave_bottom", "grottoreach:mushcave_bottom",
          "grottoreach:mushcave_bottom"},
         "grottoreach:mushcave_mossybricks"},
        {{"grottoreach:mushcave_bottom2", "grottoreach:mushcave_bottom2", "grottoreach:mushcave_bottom2",
          "grottoreach:mushcave_bottom2"},
         ""},
        {{"grottoreach:dripstonecave_bottom2", "grottoreach:dripstonecave_bottom2", "grottoreach:dripstonecave_bottom2",
          "grottoreach:dripstonecave_bottom2"},
         "grottoreach:dripstonebrick"},
        // Six bricks in any arrangement make one wall; in a stair's shape, the stair.
        {{brick, brick, brick, brick, "", brick, "", brick}, wall},
        {{brick, "", "", brick, brick, "", brick, brick, brick}, "stairs:stair_grottoreach_icecbricks 8"},
        // Six walls make nothing: a wall is its own material and gets no recipe of it.
        {{wall, wall, wall, wall, wall, wall}, ""},
        {{"grottoreach:stalagmitelarge", "", "grottoreach:stalagmitelarge", "", "default:stick"},
         "grottoreach:bucket_empty"},
        // Woven roots count as wood.
        {{"default:steel_ingot", "", "grottoreach:dripstonecave_bottom", "", "grottoreach:root_wood"},
         "grottoreach:bucket_empty"},
        {{"grottoreach:rootcave_hangingroot2", "grottoreach:glowshroom_top", "grottoreach:glowshroom"},
         "grottoreach:root_lamp"},
        {{"grottoreach:lichen"}, "dye:cyan 2"},
        {{"grottoreach:bacteriacave_mold3"}, "dye:orange 2"},
    };
    for (const row& r : rows) EXPECT_EQ(craft(r.grid).to_string(), r.made) << r.made;

    // The soup takes the cave water bucket whole.
    std::vector<item_stack> soup = {item_stack("grottoreach:lichen"), item_stack("grottoreach:glowshroom_top"),
                                    item_stack("grottoreach:mushroom_edible"),
                                    item_stack("grottoreach:bucket_cavewater")};
    const craft_result made = p().registry.craft(craft_method::normal, 3, soup);
    EXPECT_EQ(made.output.name, "grottoreach:healingsoup");
    // The inputs were single items, so nothing may remain after one craft. A bucket given back
    // would turn up in the grid or among the replacements, which is why both are checked.
    for (const item_stack& left : made.decremented_input) EXPECT_TRUE(left.empty()) << left.to_string();
    EXPECT_TRUE(made.replacements.empty());
}

TEST_F(caves, the_soup_and_the_smelly_mushroom_heal_five) {
    for (const char* food : {"grottoreach:healingsoup", "grottoreach:mushroom_edible"}) {
        me().set_hp(5);
        const std::optional<item_stack> left = def(food).on_use(item_stack(food, 3), me(), {});
        ASSERT_TRUE(left) << food;
        EXPECT_EQ(left->count, 2) << food;
        EXPECT_EQ(me().hp(), 10) << food;
    }
    // The mushroom drops itself; one a player placed is marked, one generation placed is not.
    const node_pos at_floor{2, 1, 2};
    // param2 carries the mark: the direct write leaves 0, and item_place with a player gives 1.
    // The dig in between frees the spot, which the second half then uses again.
    p().map.set_node(at_floor, "grottoreach:mushroom_edible");
    EXPECT_EQ(p().map.get_node(at_floor).param2, 0);
    p().actions.node_dig(at_floor, p().map.get_node(at_floor), me());
    EXPECT_TRUE(me().inventory().contains_item("main", item_stack("grottoreach:mushroom_edible")));
    world->actions().item_place(item_stack("grottoreach:mushroom_edible"), me(),
                                pointed_thing::at_node(at_floor.below(), at_floor));
    EXPECT_EQ(at(at_floor), "grottoreach:mushroom_edible");
    EXPECT_EQ(p().map.get_node(at_floor).param2, 1);
}

// A hunger package of the probed name receives the food values; this game has none.
struct fake_hunger final : package, hunger_ng {
    std::map<std::string, hunger_food, std::less<>> foods;
    void add_hunger_data(std::string_view item, const hunger_food& food) override { foods[std::string(item)] = food; }
};

// Builds its server by hand instead of running the base SetUp, because the extra package must be
// in the list before the server loads it.
class caves_with_hunger : public engine::test::world_fixture {
protected:
    // Set by the factory while the server loads its packages. The factory gives ownership away, so
    // this pointer does not keep the package alive and must not be used once `world` is gone.
    fake_hunger* hunger = nullptr;
    void SetUp() override {
        settings.set("mg_name", "flat");
        engine::server_options o = options();
        auto at = std::find_if(o.packages.begin(), o.packages.end(),
                               [](const package_entry& e) { return e.name == "grottoreach"; });
        // The hunger package goes in front of the cave package, so that it is already there when
        // that one loads. If no entry had the name, `at` would be the end of the list and the
        // package would come last.
        o.packages.insert(at, {std::string(hunger_ng::package_name), [this](platform&, const package_set&) {
                                   auto h = std::make_unique<fake_hunger>();
                                   hunger = h.get();
                                   return std::unique_ptr<package>(std::move(h));
                               }});
        world = std::make_unique<engine::server>(o, settings);
        ASSERT_TRUE(world->ok()) << world->error();
    }
};

TEST_F(caves_with_hunger, a_hunger_package_gets_the_food_values) {
    ASSERT_NE(hunger, nullptr);
    // Packages loaded later hand it theirs too.
    ASSERT_EQ(std::count_if(hunger->foods.begin(), hunger->foods.end(),
                            [](const auto& f) { return f.first.starts_with("grottoreach:"); }),
              2);
    // `at()` throws for a missing item, where `operator[]` would quietly add an empty entry and
    // let the check read that.
    EXPECT_FALSE(hunger->foods.at("grottoreach:mushroom_edible").heals);
    EXPECT_EQ(hunger->foods.at("grottoreach:mushroom_edible").satiates, 2.0);
    EXPECT_EQ(hunger->foods.at("grottoreach:healingsoup").heals, 20.0);
    EXPECT_EQ(hunger->foods.at("grottoreach:healingsoup").satiates, 3.0);
}

}  // namespace
}  // namespace wh::mods
