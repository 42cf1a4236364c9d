// The yak's milk: who may milk it, how it comes back, and the dairy goods made of it.
#include <gtest/gtest.h>

#include "engine/core/screen_host.h"
#include "mods/faunaverse/fauna_fixture.h"

namespace wh::mods {
namespace {

class Yak : public test::fauna_fixture {
protected:
    void graze(mob& yak, int mouthfuls) {
        for (int i = 0; i < mouthfuls; ++i) yak.def().on_replace(yak, {3, 0, 0}, "default:grass_1", "air");
    }
    // What stays in the grid after one craft, and what found no cell to stay in.
    static std::vector<std::string> left_over(const craft_result& c) {
        std::vector<std::string> out;
        for (const item_stack& s : c.decremented_input)
            if (!s.empty()) out.push_back(s.to_string());
        for (const item_stack& s : c.replacements) out.push_back(s.to_string());
        return out;
    }
    int in_main(std::string_view item) {
        int n = 0;
        for (const item_stack& s : me().inventory().list("main"))
            if (s.name == item) n += s.count;
        return n;
    }
};

// A wild adult gives milk to anyone with a bucket, in creative play the bucket is used up too;
// once milked it says so and keeps the bucket; a young one gives nothing and says nothing.
TEST_F(Yak, AnyAdultYakIsMilkedOnceWithABucket) {
    settings.set("creative_mode", "true");
    start();
    mob& yak = add("faunaverse:yak");
    me().inventory().set_list("main", {});
    click(yak, "bucket:bucket_empty 5");
    EXPECT_EQ(me().wielded_item().to_string(), "bucket:bucket_empty 4");
    EXPECT_EQ(in_main("faunaverse:bucket_milk"), 1);
    EXPECT_TRUE(yak.gotten);
    click(yak, "bucket:bucket_empty 4");
    EXPECT_EQ(me().wielded_item().count, 4);
    EXPECT_EQ(chat_lines().back(), "Cow already milked!");
    EXPECT_EQ(in_main("faunaverse:bucket_milk"), 1);

    mob& calf = add("faunaverse:yak", -3, 0);
    calf.child = true;
    const size_t heard = chat_lines().size();
    click(calf, "bucket:bucket_empty");
    EXPECT_EQ(me().wielded_item().count, 1);
    EXPECT_FALSE(calf.gotten);
    EXPECT_EQ(chat_lines().size(), heard);
}

// Feeds and grazed nodes add up on one count: a feed that brings it to seven, or the eighth
// grazed node, brings the milk back.
TEST_F(Yak, MilkComesBackAfterSevenFeedsOrEightMouthfuls) {
    start();
    struct row {
        int grazed, fed;
        bool milk_back;
    };
    for (const row r :
         {row{0, 6, false}, row{0, 7, true}, row{7, 0, false}, row{8, 0, true}, row{5, 2, true}, row{5, 1, false}}) {
        mob& yak = add("faunaverse:yak");
        yak.gotten = true;
        graze(yak, r.grazed);
        for (int i = 0; i < r.fed; ++i) click(yak, "farming:wheat 9");
        EXPECT_EQ(!yak.gotten, r.milk_back) << r.grazed << " grazed, " << r.fed << " fed";
        yak.self.remove();
        steps(1);
    }
}

// Only a click that ate food refills: the owner's name tag at a count of seven does not.
TEST_F(Yak, ANameTagRefillsNothing) {
    start();
    mob& yak = add_tamed("faunaverse:yak");
    yak.gotten = true;
    yak.food = 7;
    for (int i = 0; i < 3; ++i) {
        click(yak, "mobs:nametag");
        world->screens().close("singleplayer");
    }
    EXPECT_TRUE(yak.gotten);
}

TEST_F(Yak, AMilkedYakStaysMilkedAfterARestart) {
    start();
    mob& yak = add_tamed("faunaverse:yak", 5, 5);
    click(yak, "bucket:bucket_empty");
    ASSERT_TRUE(yak.gotten);
    steps(1);
    reopen();
    steps(2);
    mob* back = nullptr;
    for (const object_ref& o : api().objects.all_entities())
        if (mob* m = as_mob(o); m && m->name() == "faunaverse:yak") back = m;
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(back->gotten);
}

TEST_F(Yak, DairyGoodsAndTheirRecipes) {
    start();
    const std::string milk = "faunaverse:bucket_milk", glass = "vessels:drinking_glass";
    struct row {
        craft_method how;
        std::vector<std::string> grid;
        std::string output;
        std::vector<std::string> left;
    };
    const row rows[] = {
        {craft_method::normal, {glass, glass, milk, glass, glass}, "mobs:glass_milk 4", {"bucket:bucket_empty"}},
        // Glasses of milk back into a bucket: the village pack, loaded later, makes its own
        // bucket of milk from the same grid, and the last registration stands.
        {craft_method::normal,
         {"mobs:glass_milk", "mobs:glass_milk", "bucket:bucket_empty", "mobs:glass_milk", "mobs:glass_milk"},
         "settlerkin:bucket_milk",
         {"vessels:drinking_glass 4"}},
        {craft_method::normal, {"farming:salt", milk}, "faunaverse:butter", {"bucket:bucket_empty"}},
        {craft_method::cooking, {milk}, "faunaverse:cheese", {"bucket:bucket_empty"}},
        {craft_method::normal, {"faunaverse:cheeseblock"}, "faunaverse:cheese 9", {}},
    };
    for (const row& r : rows) {
        const craft_result c = craft(r.how, r.grid);
        EXPECT_EQ(c.output.to_string(), r.output) << r.grid.front();
        EXPECT_EQ(left_over(c), r.left) << r.output;
    }
    EXPECT_DOUBLE_EQ(craft(craft_method::cooking, {milk}).time, 5);
    const std::string c = "faunaverse:cheese";
    EXPECT_EQ(
        api().registry.craft(craft_method::normal, 3, std::vector<item_stack>(9, item_stack(c))).output.to_string(),
        "faunaverse:cheeseblock");
    const item_def* block = api().registry.find("faunaverse:cheeseblock");
    EXPECT_EQ(block->groups, (group_map{{"crumbly", 3}}));
    EXPECT_EQ(api().registry.find(milk)->stack_max, 1);
    // Drunk, each leaves its vessel.
    me().inventory().set_list("main", {});
    for (auto [drink, vessel] :
         {std::pair{milk, std::string("bucket:bucket_empty")}, std::pair{std::string("mobs:glass_milk"), glass}}) {
        const item_def* d = api().registry.find(drink);
        ASSERT_TRUE(d && d->on_use) << drink;
        auto left = d->on_use(item_stack(drink), me(), pointed_thing{});
        ASSERT_TRUE(left.has_value());
        EXPECT_EQ(left->name, vessel) << drink;
    }
}

// Farming's dishes that take a bucket of milk give the yak's bucket back, as the cow's.
TEST_F(Yak, DishesGiveTheYaksBucketBack) {
    start();
    struct row {
        const char* dish;
        std::vector<std::string> grid;  // three by three, row by row
    };
    const std::string milk = "faunaverse:bucket_milk";
    const row rows[] = {
        {"farming:jaffa_cake",
         {"farming:baking_tray", "mobs:egg", "farming:sugar", "farming:flour", "farming:cocoa_beans", "ethereal:orange",
          milk, "", ""}},
        {"farming:flan",
         {"farming:sugar", milk, "farming:caramel", "mobs:egg", "mobs:egg", "farming:vanilla_extract", "", "", ""}},
    };
    for (const row& r : rows) {
        std::vector<item_stack> grid;
        for (const std::string& n : r.grid) grid.push_back(n.empty() ? item_stack{} : item_stack(n));
        const craft_result c = api().registry.craft(craft_method::normal, 3, grid);
        ASSERT_EQ(c.output.name, r.dish);
        const std::vector<std::string> left = left_over(c);
        EXPECT_NE(std::find(left.begin(), left.end(), "bucket:bucket_empty"), left.end()) << r.dish;
    }
}

}  // namespace
}  // namespace wh::mods
