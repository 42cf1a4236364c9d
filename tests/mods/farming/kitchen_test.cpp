/*
 * Checks the recipes, dishes, salt and grass drops of the crop package in a running world. Recipes
 * go straight to the registry, which returns the output together with what is left in the grid;
 * dishes and drinks are used from the player's hand, and salt is left to lie in water while time
 * runs. The grass tests read the drop tables and then draw from them, once with all the crops on
 * and once with two turned off.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "mods/farming/farming_fixture.h"

namespace wh::mods::test {
namespace {

class Kitchen : public farming_world {
protected:
    craft_result craft(int width, std::vector<item_stack> grid) {
        return world->api().registry.craft(craft_method::normal, width, grid);
    }
    // Asks for the fuel recipe of a single item; an item that is no fuel gives a time of 0, which
    // the utensil test relies on.
    double burns(std::string_view item) {
        return world->api().registry.craft(craft_method::fuel, 1, {item_stack(item)}).time;
    }
};

TEST_F(Kitchen, UtensilsAreMadeAndGivenBack) {
    // The default-made stack is an empty slot. With width 3 the six stacks form two rows, so the
    // three planks make a V.
    const item_stack wood("default:wood"), none;
    EXPECT_EQ(craft(3, {wood, none, wood, none, wood, none}).output, item_stack("farming:bowl", 4));
    // Salt from a crystal leaves the mortar and pestle in the grid.
    const craft_result salt = craft(2, {item_stack("farming:salt_crystal"), item_stack("farming:mortar_pestle")});
    EXPECT_EQ(salt.output, item_stack("farming:salt", 9));
    // The leftover grid keeps the slot order of the input: slot 1 still holds the mortar, slot 0
    // lost its crystal.
    EXPECT_EQ(salt.decremented_input[1], item_stack("farming:mortar_pestle"));
    EXPECT_TRUE(salt.decremented_input[0].empty());
    EXPECT_EQ(craft(1, {item_stack("farming:mixing_bowl")}).output, item_stack("vessels:glass_fragments"));
    EXPECT_EQ(burns("farming:bowl"), 10);
    for (const char* u : {"farming:saucepan", "farming:pot", "farming:skillet", "farming:juicer"}) {
        EXPECT_EQ(burns(u), 0) << u;
        // substr(8) cuts off "farming:", so "farming:pot" must be in the group "food_pot".
        EXPECT_EQ(world->api().registry.find(u)->group("food_" + std::string(u).substr(8)), 1);
    }
}

TEST_F(Kitchen, RecipesTakeGroupsAndGiveBackWhatTheyName) {
    // Rose water: the glass of water and the pot come back; the bottle is used.
    const item_stack rose("flowers:rose"), none;
    const craft_result rw = craft(3, {rose, rose, rose, rose, rose, rose, item_stack("farming:glass_water"),
                                      item_stack("farming:pot"), item_stack("vessels:glass_bottle")});
    EXPECT_EQ(rw.output, item_stack("farming:rose_water"));
    // What comes back need not be what went in: slot 6 held a full glass and now holds an empty
    // one.
    EXPECT_EQ(rw.decremented_input[6], item_stack("vessels:drinking_glass"));
    EXPECT_EQ(rw.decremented_input[7], item_stack("farming:pot"));
    EXPECT_TRUE(rw.decremented_input[8].empty());
    const item_stack sugar("farming:sugar");
    // Nine sugar make one cube and one cube gives nine sugar, so going back and forth neither
    // gains nor loses any.
    EXPECT_EQ(craft(3, std::vector<item_stack>(9, sugar)).output, item_stack("farming:sugar_cube"));
    EXPECT_EQ(craft(1, {item_stack("farming:sugar_cube")}).output, item_stack("farming:sugar", 9));
    const auto& r = world->api().registry;
    EXPECT_EQ(r.craft(craft_method::cooking, 1, {item_stack("default:papyrus")}).output,
              item_stack("farming:sugar", 2));
    const craft_result boiled = r.craft(craft_method::cooking, 1, {item_stack("bucket:bucket_water")});
    EXPECT_EQ(boiled.output, item_stack("farming:salt"));
    EXPECT_EQ(boiled.time, 15);
    EXPECT_EQ(r.craft(craft_method::cooking, 1, {sugar}).output, item_stack("farming:caramel"));
    EXPECT_EQ(r.craft(craft_method::cooking, 1, {sugar}).time, 6);
}

TEST_F(Kitchen, DishesFeedAndLeaveTheirBowlOrGlass) {
    world->api().players.set_privileges("singleplayer", {"interact"});
    struct row {
        const char* dish;
        int hp_change;
        const char* leaves;
    };
    for (auto [dish, hp, leaves] :
         {row{"farming:salad", 8, "farming:bowl"}, row{"farming:burger", 16, ""},
          row{"farming:smoothie_berry", 6, "vessels:drinking_glass"}, row{"farming:porridge", 6, "farming:bowl"}}) {
        // Starting from 2 leaves room for the whole gain: the burger's 16 ends at 18, below the
        // cap of 20, so a wrong amount can't hide behind the cap.
        me().set_hp(2);
        me().set_wielded_item(item_stack(dish));
        world->actions().use_wielded(me(), pointed_thing{});
        EXPECT_EQ(me().hp(), std::min(20, 2 + hp)) << dish;
        EXPECT_EQ(me().wielded_item().name, leaves) << dish;
    }
    // Pasta has no use handler, so it can't be eaten from the hand like the dishes above.
    EXPECT_EQ(world->api().registry.find("farming:pasta")->on_use, nullptr);
}

TEST_F(Kitchen, CactusJuiceUpsetsOneDrinkerInFiveAndAlwaysLeavesTheGlass) {
    int losses = 0;
    for (int i = 0; i < 1000; ++i) {
        me().set_hp(10);
        me().set_wielded_item(item_stack("farming:cactus_juice"));
        world->actions().use_wielded(me(), pointed_thing{});
        ASSERT_EQ(me().wielded_item(), item_stack("vessels:drinking_glass"));
        // A drink either takes 1 (10 to 9) or gives 2 (10 to 12); any other result stops the test.
        if (me().hp() == 9)
            ++losses;
        else
            ASSERT_EQ(me().hp(), 12);
    }
    // One in five of 1000 is 200, with a standard deviation of about 12.6, so a margin of 45
    // leaves chance very little room to fail this.
    EXPECT_NEAR(losses, 200, 45);
}

TEST_F(Kitchen, SaltLyingAloneInStillWaterCrystallises) {
    // A pool of each water, two deep, with one stack of salt dropped into each spot.
    for (int x = 10; x <= 16; x += 2) {
        set({x, -1, 10}, x < 14 ? "default:water_source" : "default:river_water_source");
        set({x, 0, 10}, x < 14 ? "default:water_source" : "default:river_water_source");
    }
    auto drop = [&](int x, int n) { world->api().objects.add_item({double(x), 0, 10}, item_stack("farming:salt", n)); };
    drop(10, 8);  // sea water, eight: a crystal
    drop(12, 9);  // sea water, nine: stays salt
    drop(14, 9);  // river water, nine: a crystal
    drop(16, 8);  // river water, eight: stays salt
    // The count has to fit the water: nine in sea water is more than the eight that work there,
    // and still stays salt.
    run(16);
    // Stacks are found again by their column. An item may drift a little within its pool, so x is
    // rounded to the nearest node: 10.3 and 9.8 both give 10. A stack that vanished leaves an
    // empty string here, which fails its check.
    std::map<int, std::string> found;
    for (const object_ref& o : world->api().objects.all_entities())
        if (auto s = o.item()) found[int(std::floor(o.pos()->x + 0.5))] = s->to_string();
    EXPECT_EQ(found[10], "farming:salt_crystal");
    EXPECT_EQ(found[12], "farming:salt 9");
    EXPECT_EQ(found[14], "farming:salt_crystal");
    EXPECT_EQ(found[16], "farming:salt 8");
}

TEST_F(Kitchen, GrassGivesOneItemACutAndSeedsOnlyOfCropsThatExist) {
    const registry& r = world->api().registry;
    const auto& tall = std::get<drop_table>(r.find("default:grass_5")->drop);
    EXPECT_EQ(tall.max_items, 1);
    ASSERT_EQ(tall.items.size(), 3u);
    EXPECT_EQ(tall.items[0].items[0], "farming:seed_wheat");
    EXPECT_EQ(tall.items[1].items[0], "farming:seed_oat");
    EXPECT_EQ(tall.items[2].items[0], "default:grass_1");
    // Rarity 1 always hits, so the grass itself is the fallback when no seed was drawn; with
    // max_items at 1, a seed drawn earlier takes its place.
    EXPECT_EQ(tall.items[2].rarity, 1);
    EXPECT_EQ(std::get<drop_table>(r.find("default:junglegrass")->drop).items[1].rarity, 8);
    EXPECT_EQ(std::get<drop_table>(r.find("default:dry_grass_4")->drop).items[0].items[0], "farming:seed_barley");
    // The short grasses keep the base game's drops.
    EXPECT_FALSE(std::holds_alternative<drop_table>(r.find("default:grass_3")->drop) &&
                 std::get<drop_table>(r.find("default:grass_3")->drop).max_items == 1);
    std::map<std::string, int> cuts;
    for (int i = 0; i < 2000; ++i) {
        const auto drops = world->api().actions.node_drops(node{.id = r.id("default:junglegrass")}, "");
        ASSERT_EQ(drops.size(), 1u);
        ++cuts[drops[0].name];
    }
    // The entries are tried in order and the first hit ends the draw. Cotton at 1 in 8 gives 2000
    // / 8 = 250; rice, also 1 in 8, is reached only in the other 7 of 8 cuts, so 2000 * 7/8 * 1/8
    // is about 219.
    EXPECT_NEAR(cuts["farming:seed_cotton"], 250, 50);
    EXPECT_NEAR(cuts["farming:seed_rice"], 219, 50);
}

class GrassWithoutGrains : public farming_world {
    void before_start() override {
        // The world has not started yet, so its folder must be made before the file can be
        // written.
        std::filesystem::create_directories(home.path() / "worlds" / "flatworld");
        std::ofstream(home.path() / "worlds" / "flatworld" / "farming.conf") << "grains = false\nrice = false\n";
    }
};

TEST_F(GrassWithoutGrains, LeavesOutTheSeedsOfCropsTurnedOff) {
    const registry& r = world->api().registry;
    const auto& tall = std::get<drop_table>(r.find("default:grass_4")->drop);
    ASSERT_EQ(tall.items.size(), 2u);
    EXPECT_EQ(tall.items[0].items[0], "farming:seed_wheat");
    const auto& jungle = std::get<drop_table>(r.find("default:junglegrass")->drop);
    ASSERT_EQ(jungle.items.size(), 2u);
    EXPECT_EQ(jungle.items[1].items[0], "default:junglegrass");
    // Barley does not hang on the grains toggle, unlike the oat seed that is gone from the tall
    // grass above.
    EXPECT_EQ(std::get<drop_table>(r.find("default:dry_grass_5")->drop).items[0].items[0], "farming:seed_barley");
}

}  // namespace
}  // namespace wh::mods::test
