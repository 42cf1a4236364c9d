// The farm animals as the game registers them: what they follow, milking, shearing and
// dyeing, through the player's right-click.

#include "wildmoot_fixture.h"

namespace wh::wildmoot::test {
namespace {

// Spawns the pack's cow, sheep and pigs in a running world and acts on them as a player would,
// with a held item and a right-click. The outcome is read from three places: the stack left in
// hand, the values a mob remembers, and its object properties or drops. Each test calls start()
// before it looks up a definition or adds a mob. The first test reads definitions only; the last
// one sets the breeding state by hand and lets the world run.
class farm_animals : public wildmoot_fixture {
protected:
    // The spot is fixed, so a test that needs a second animal calls add() with its own position.
    mob& adult(std::string_view type) {
        mob& m = add(type, {3, 0.5, 0});
        steps(2);
        return m;
    }
};

TEST_F(farm_animals, follow_lists_are_taken_from_the_registered_items_once_all_are_loaded) {
    start();
    const auto* cow = lib().mob_definition("wildmoot:cow");
    const auto* chicken = lib().mob_definition("wildmoot:chicken");
    const auto* sheep = lib().mob_definition("wildmoot:sheep");
    // Reads d unchecked, so the definition has to be registered.
    auto has = [](const beastcore::mob_def* d, std::string_view item) {
        return std::find(d->follow.begin(), d->follow.end(), item) != d->follow.end();
    };
    EXPECT_TRUE(has(cow, "farming:wheat"));
    EXPECT_FALSE(has(cow, "farming:wheat_3"));  // a stage node, left out of the cow's list
    EXPECT_TRUE(has(sheep, "farming:wheat_3"));
    EXPECT_FALSE(has(sheep, "farming:seed_wheat"));
    EXPECT_TRUE(has(chicken, "farming:seed_wheat"));
    EXPECT_NE(api().registry.find("wildmoot:spawn_cow"), nullptr);
    // The pig's crop list: every node of the farming package, each to be left as air.
    const auto& crops = lib().mob_definition("wildmoot:pig")->pack_as<animal_keys>()->consumable_nodes;
    EXPECT_EQ(crops.at("farming:wheat_3"), "air");
    EXPECT_EQ(crops.at("farming:soil"), "air");
    EXPECT_FALSE(crops.contains("farming:wheat"));  // an item, not a node
    EXPECT_FALSE(crops.contains("default:dirt"));
}

TEST_F(farm_animals, a_cow_gives_milk_once_until_it_grazes_and_a_calf_none) {
    start();
    mob& cow = adult("wildmoot:cow");
    // Three buckets show the split: one is filled and goes to the main list, two stay in hand.
    hold("bucket:bucket_empty 3");
    cow.self.right_click(me());
    EXPECT_EQ(me().wielded_item().count, 2);
    EXPECT_TRUE(me().inventory().contains_item("main", item_stack("wildmoot:bucket_milk")));
    EXPECT_EQ(cow.recall("collected"), value(true));
    // "collected" is now set, so this click must leave the two buckets as they are.
    cow.self.right_click(me());
    EXPECT_EQ(me().wielded_item().count, 2);
    mob& calf = add("wildmoot:cow", {5, 0.5, 0});
    state_of(calf).growth_scale = 0.7;
    calf.self.right_click(me());
    EXPECT_EQ(me().wielded_item().count, 2);
    // Holds whether the key was never stored or is false.
    EXPECT_NE(calf.recall("collected"), value(true));
}

TEST_F(farm_animals, a_dyed_sheep_keeps_its_colour_through_a_reload_and_shearing_makes_it_white_and_bare) {
    start();
    mob& sheep = adult("wildmoot:sheep");
    hold("dye:red 2");
    sheep.self.right_click(me());
    EXPECT_EQ(me().wielded_item().count, 1);
    EXPECT_EQ(sheep.recall("dye_color").as_string(), "red");
    EXPECT_EQ(sheep.self.properties().textures.front(),
              "wildmoot_sheep.png^(wildmoot_sheep_wool.png^[colorize:#ff0000a0)");
    // The saved data is taken while the first sheep still exists; it is removed only afterwards.
    mob& again = add("wildmoot:sheep", {4, 0.5, 0}, sheep.staticdata());
    sheep.self.remove();
    steps(1);
    EXPECT_EQ(again.self.properties().textures.front(),
              "wildmoot_sheep.png^(wildmoot_sheep_wool.png^[colorize:#ff0000a0)");
    // The last drop follows the wool colour: red here, white after the shearing below.
    EXPECT_EQ(again.drops.back().name, "wool:red");
    hold("wildmoot:shears");
    again.self.right_click(me());
    EXPECT_EQ(again.recall("dye_color").as_string(), "white");
    EXPECT_EQ(again.recall("collected"), value(true));
    EXPECT_EQ(again.self.properties().textures.front(), "wildmoot_sheep.png");
    EXPECT_EQ(me().wielded_item().wear, 650);
    // The shorn wool lies in the world as an item, so all objects are searched for it.
    bool red_wool = false;
    for (const object_ref& o : api().objects.all_entities())
        if (auto s = o.item()) red_wool = red_wool || s->name == "wool:red";
    EXPECT_TRUE(red_wool);
    EXPECT_EQ(again.drops.back().name, "wool:white");
}

TEST_F(farm_animals, a_pig_birth_gives_two_piglets) {
    start();
    mob& a = adult("wildmoot:pig");
    mob& b = add("wildmoot:pig", {3.2, 0.5, 0});
    steps(2);
    state_of(a).gender = "male";
    state_of(b).gender = "female";
    // Both parents must be ready, although the behaviour is begun on one of them only.
    for (mob* m : {&a, &b}) state_of(*m).breeding = true, state_of(*m).breeding_cooldown = 60;
    begin(a, "wildmoot:breed");
    // At most 80 steps, which is 4 seconds at 0.05 s a step.
    for (int i = 0; i < 20 * 4 && state_of(a).breeding; ++i) steps(1);
    int piglets = 0;
    // The parents share the piglets' name, so only the scale of 0.7 tells them apart.
    for (const object_ref& o : api().objects.all_entities())
        if (mob* m = beastcore::as_mob(o); m && m->name == "wildmoot:pig" && state_of(*m).growth_scale == 0.7)
            ++piglets;
    EXPECT_EQ(piglets, 2);
}

}  // namespace
}  // namespace wh::wildmoot::test
