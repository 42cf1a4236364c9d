// The small creatures and insects, their nests and their goods, in a real world.
#include <gtest/gtest.h>

#include "app/console/asset_names.h"
#include "assets/images/image_maker.h"
#include "assets/models/model_maker.h"
#include "mods/faunaverse/fauna_fixture.h"

namespace wh::mods {
namespace {

// Runs small creatures and their nests through a live world: a test calls start(), places nodes or
// creatures, kills, clicks or digs, lets steps pass where time matters, and reads back items,
// health, nodes or chat. Settings such as enable_damage and mobs_spawn are set before start() in
// each test that needs them. Random results are checked by bounds over many tries or a long wait,
// not by exact counts. The last test leaves the world alone and compares the registry with the
// image and model makers.
class SmallCreatures : public test::fauna_fixture {};

// Drops by killer: own egg items always, rare drops only to a player, hot deaths cook them.
TEST_F(SmallCreatures, DropsByKillerAndByHeat) {
    start();
    // kill returns the place of death, where the drops are then counted. Its second argument says
    // whether a player did it, its third whether the death was hot.
    vec3 at = kill(add("faunaverse:ant", 3), true);
    EXPECT_EQ(items_near(at, "faunaverse:ant", 1.5), 1);
    at = kill(add("faunaverse:locust", 13), false, true);
    EXPECT_EQ(items_near(at, "faunaverse:locust_roasted", 1.5), 1);
    EXPECT_EQ(items_near(at, "faunaverse:locust", 1.5), 0);
    // These deaths are hot but not a player's, so the rare drop must be missing in both forms.
    // Counting raw and cooked together keeps a cooked drop from slipping past.
    for (std::string_view name : {"faunaverse:crab", "faunaverse:scorpion"}) {
        at = kill(add(name, 23), false, true);
        EXPECT_EQ(items_near(at, "faunaverse:raw_athropod", 1.5) + items_near(at, "faunaverse:cooked_athropod", 1.5), 0)
            << name;
        steps(1);
    }
    int athropods = 0;
    // The crabs die 4 nodes apart, at x = 40, 44 and so on to 116, while the search reaches 1.5,
    // so no drop is counted twice.
    for (int i = 0; i < 20; ++i) {
        at = kill(add("faunaverse:crab", 40 + 4 * i), true);
        const int n = items_near(at, "faunaverse:raw_athropod", 1.5);
        EXPECT_LE(n, 2);
        athropods += n;
    }
    EXPECT_GT(athropods, 5);
    // At 3 nodes apart and a reach of 1.2 the snails' searches do not overlap. If one snail in
    // three leaves its item, 60 kills give 20 on average with a standard deviation of about 3.7,
    // so the margin of 11 is about three deviations and accepts 9 to 31.
    int snails = 0;
    for (int i = 0; i < 60; ++i)
        snails += items_near(kill(add("faunaverse:snail", -40 - 3 * i), true), "faunaverse:snail", 1.2);
    EXPECT_NEAR(snails, 20, 11);
}

// The spider shoots silk that punches for 2 and ends at walls without leaving anything.
TEST_F(SmallCreatures, SilkHitsForTwoAndEndsAtAWall) {
    settings.set("enable_damage", "true");
    start();
    me().set_hp(20);
    auto silk = api().objects.add_entity({0, 1.5, 3}, "faunaverse:silk_arrow");
    ASSERT_TRUE(silk);
    // No spider shoots here, so the test itself sets switch_on and the velocity on the bare arrow
    // entity.
    silk->as<mob_arrow>()->switch_on = true;
    silk->set_velocity({0, 0, -6});
    // Twenty steps are one second. At speed 6 the silk needs half of that for the 3 nodes down to
    // z = 0.
    steps(20);
    EXPECT_EQ(me().hp(), 18);
    EXPECT_FALSE(silk->valid());

    mob& crab = add("faunaverse:crab", 10, 0);
    // Taken before the shot, so the check holds whatever health the crab starts with.
    const double health = crab.health;
    auto at_crab = api().objects.add_entity({10, 1.3, 3}, "faunaverse:silk_arrow");
    at_crab->as<mob_arrow>()->switch_on = true;
    at_crab->set_velocity({0, 0, -6});
    steps(20);
    EXPECT_DOUBLE_EQ(crab.health, health - 2);

    // The stone's near face is at z = -2.5 and its height runs from 0.5 to 1.5, so silk flying at
    // y = 1.2 from z = 0 meets it after 2.5 nodes, well within the second.
    api().map.set_node({20, 1, -3}, "default:stone");
    auto into_wall = api().objects.add_entity({20, 1.2, 0}, "faunaverse:silk_arrow");
    into_wall->as<mob_arrow>()->switch_on = true;
    into_wall->set_velocity({0, 0, -6});
    steps(20);
    EXPECT_FALSE(into_wall->valid());
    // The search is centred on the open node just before the wall, where a dropped arrow would
    // lie.
    EXPECT_EQ(items_near({20, 1, -2}, "faunaverse:silk_arrow"), 0);
}

// An adult crab eats the beach grass it stands in; a young one never does.
TEST_F(SmallCreatures, AnAdultCrabEatsBeachGrass) {
    start();
    api().map.set_node({3, 1, 0}, "default:marram_grass_2");
    api().map.set_node({13, 1, 0}, "default:marram_grass_2");
    mob& crab = add("faunaverse:crab", 3, 0);
    mob& young = add("faunaverse:crab", 13, 0);
    // Age is the one difference that matters between the two: both stand in the same grass and
    // neither can walk.
    young.child = true;
    for (mob* m : {&crab, &young}) m->own.walk_velocity = m->own.run_velocity = 0;  // stays in its cell
    // Eating is a roll of the dice at every step; ten minutes give it every chance.
    for (int i = 0; i < 20 * 600 && api().map.node_name({3, 1, 0}) != "air"; ++i) steps(1);
    // The loop above ends once the adult's grass is gone, so both cells are read after the same
    // number of steps, at most 12000.
    EXPECT_EQ(api().map.node_name({3, 1, 0}), "air");
    EXPECT_EQ(api().map.node_name({13, 1, 0}), "default:marram_grass_2");
}

TEST_F(SmallCreatures, NestsGiveTheirGoodsAndConcreteTakesFlowerColours) {
    start();
    struct dig {
        const char *nest, *tool, *gives;
    };
    for (auto [nest, tool, gives] :
         {dig{"faunaverse:anthill", "default:shovel_steel", "faunaverse:anteggs_raw"},
          dig{"faunaverse:termitemould", "default:pick_steel", "faunaverse:termiteconcrete"}}) {
        const node_pos at{2, 1, 2};
        api().map.set_node(at, nest);
        // The same cell and player serve both rounds. Emptying the list means that whatever is
        // found below came from this dig.
        me().inventory().set_list("main", {});
        me().set_wielded_item(item_stack(tool));
        EXPECT_TRUE(api().actions.node_dig(at, api().map.get_node(at), me())) << nest;
        EXPECT_TRUE(me().inventory().contains_item("main", item_stack(gives)));
        EXPECT_FALSE(me().inventory().contains_item("main", item_stack(nest)));
    }
    // The trailing 6 is the stack count: one concrete and one rose make six red pieces.
    EXPECT_EQ(craft(craft_method::normal, {"faunaverse:termiteconcrete", "flowers:rose"}).output.to_string(),
              "faunaverse:termiteconcretered 6");
    EXPECT_TRUE(craft(craft_method::normal, {"flowers:rose", "flowers:tulip"}).output.empty());
    struct row {
        craft_method how;
        std::vector<std::string> grid;
        std::string output;
    };
    // Outputs are compared as whole strings, so a row without a number stands for a single item; a
    // larger count would show up like the 6 above and fail.
    const row rows[] = {
        {craft_method::cooking, {"faunaverse:raw_athropod"}, "faunaverse:cooked_athropod"},
        {craft_method::cooking, {"faunaverse:locust"}, "faunaverse:locust_roasted"},
        {craft_method::cooking, {"faunaverse:rat"}, "faunaverse:rat_cooked"},
        {craft_method::cooking, {"faunaverse:anteggs_raw"}, "faunaverse:anteggs_cooked"},
        {craft_method::cooking, {"faunaverse:termiteconcrete"}, "faunaverse:termitequeen"},
        {craft_method::normal, {"faunaverse:cockroach", "default:torch"}, "faunaverse:roastroach"},
        {craft_method::normal, {"faunaverse:notoptera", "default:snow"}, "faunaverse:bugice"},
    };
    for (const row& r : rows) EXPECT_EQ(craft(r.how, r.grid).output.to_string(), r.output) << r.grid.front();
    EXPECT_DOUBLE_EQ(craft(craft_method::fuel, {"faunaverse:anthill"}).time, 1);
}

// Ants spawn by day around an anthill, on the litter, never under it; termites at any hour.
TEST_F(SmallCreatures, AntsSpawnByDayAroundTheirHill) {
    settings.set("mobs_spawn", "true");
    start();
    // The litter reaches eight nodes from the hill on every side: x from -8 to 8 and z from 14 to
    // 30 around (0, 22).
    for (int x = -8; x <= 8; ++x)
        for (int z = 14; z <= 30; ++z) api().map.set_node({x, 0, z}, "default:dirt_with_coniferous_litter");
    api().map.set_node({0, 1, 22}, "faunaverse:anthill");
    api().clock.set_time_of_day(0.5);
    // Waits up to 62 seconds but stops at the first step that shows an ant, so the limit of seven
    // below is checked on that first appearance.
    for (int i = 0; i < 20 * 62 && count_of("faunaverse:ant") == 0; ++i) world->step();
    const int ants = count_of("faunaverse:ant");
    EXPECT_GT(ants, 0);
    EXPECT_LE(ants, 7);
    // Where they came out: on the litter around the hill, not on the node under it.
    for (const object_ref& o : api().objects.all_entities())
        if (o.entity_name() == "faunaverse:ant") {
            const vec3 p = *o.pos();
            // Only both offsets under half a node mean the hill's own column. An ant at x = 0.2, z
            // = 23 passes, being one node off in z.
            EXPECT_FALSE(std::abs(p.x) < 0.5 && std::abs(p.z - 22) < 0.5);
        }
}

// Wasps come out of their nests by day, every thirty seconds a nest, up to seven about; a nest at
// height 50 or more gives none. Neither a wasp nor a viper answers a click.
TEST_F(SmallCreatures, WaspsSpawnOnLowNestsByDay) {
    settings.set("mobs_spawn", "true");
    start();
    api().clock.set_time_of_day(0.5);
    // Each round is given 31 seconds, one more than the nest's interval, so eight rounds fit in
    // 4960 steps.
    const int eight_rounds = 20 * 31 * 8;
    // The high nest must have its turn alone. count_of does not tell which nest a wasp came from,
    // so the zero has to be read before the low nest is placed.
    api().map.set_node({30, 60, 20}, "faunaverse:waspnest");
    steps(eight_rounds);
    EXPECT_EQ(count_of("faunaverse:wasp"), 0);
    api().map.set_node({0, 10, 20}, "faunaverse:waspnest");
    steps(eight_rounds);
    EXPECT_GT(count_of("faunaverse:wasp"), 0);
    EXPECT_LE(count_of("faunaverse:wasp"), 7);
    for (std::string_view name : {"faunaverse:wasp", "faunaverse:viper"}) {
        mob& m = add(name, -5, 0);
        // An answer to a click would add a chat line, so an unchanged count means silence. The
        // valid object at the end shows that the lasso did not catch it either.
        const size_t heard = chat_lines().size();
        for (std::string_view held : {"", "mobs:lasso", "mobs:meat_raw"}) click(m, held);
        EXPECT_EQ(chat_lines().size(), heard) << name;
        EXPECT_FALSE(m.tamed) << name;
        EXPECT_TRUE(m.self.valid()) << name;
    }
}

// The wasp nest: its box two nodes under the node, dug it gives paper, and it burns a second.
TEST_F(SmallCreatures, AWaspNestGivesPaper) {
    start();
    const node_pos at{2, 1, 2};
    api().map.set_node(at, "faunaverse:waspnest");
    me().inventory().set_list("main", {});
    me().set_wielded_item(item_stack("default:axe_steel"));
    EXPECT_TRUE(api().actions.node_dig(at, api().map.get_node(at), me()));
    EXPECT_TRUE(me().inventory().contains_item("main", item_stack("default:paper")));
    EXPECT_DOUBLE_EQ(craft(craft_method::fuel, {"faunaverse:waspnest"}).time, 1);
    // Box heights are relative to the node's centre. For the nest placed at y = 1 the box runs
    // from -1.5 to -0.5, one node high and centred at y = -1.
    const aabb box = api().registry.find("faunaverse:waspnest")->collision_box->fixed.front();
    EXPECT_DOUBLE_EQ(box.min.y, -2.5);
    EXPECT_DOUBLE_EQ(box.max.y, -1.5);
}

// Walks the registry instead of a list of names, so a newly registered item or creature is covered
// without a change here, and fails if the makers lack its image or mesh.
TEST_F(SmallCreatures, EveryLookHasARow) {
    start();
    assets::image_maker images(wh::test::source_dir() / "assets");
    assets::model_maker models(wh::test::source_dir() / "assets");
    for (const item_def* def : api().registry.all_items()) {
        if (!def->name.starts_with("faunaverse:")) continue;
        // One inventory image string can name several images, so it is taken apart first; tile
        // names are added as they stand.
        std::vector<std::string> used = app::image_names_in(def->inventory_image);
        for (const tile& t : def->tiles) used.push_back(t.name);
        for (const std::string& n : used) EXPECT_TRUE(images.has_look(n)) << def->name << ": " << n;
    }
    for (const std::string& name : api().registry.entity_names()) {
        if (!name.starts_with("faunaverse:")) continue;
        // type_of gives null for entities that are not mobs, such as arrows. Those fall to the
        // branch below, where their initial textures are checked but no mesh.
        if (const mob_type* t = fw().type_of(name)) {
            EXPECT_TRUE(models.has_row(t->def.mesh)) << name;
            for (const auto& set : t->def.textures)
                for (const auto& n : set) EXPECT_TRUE(images.has_look(n)) << name << ": " << n;
            for (const auto& set : t->def.child_texture)
                for (const auto& n : set) EXPECT_TRUE(images.has_look(n)) << name << ": " << n;
        } else if (const entity_type* e = api().registry.entity(name)) {
            for (const auto& n : e->initial_properties.textures) EXPECT_TRUE(images.has_look(n)) << name;
        }
    }
}

}  // namespace
}  // namespace wh::mods
