// The shore and river animals: land and water, unfeedable water insects, and the beaver's nest.
#include <gtest/gtest.h>

#include <algorithm>

#include "mods/faunaverse/fauna_fixture.h"

namespace wh::mods {
namespace {

class ShoreAnimals : public test::fauna_fixture {
protected:
    void pool(int x, int z, int depth) {
        for (int dx = -2; dx <= 2; ++dx)
            for (int dz = -2; dz <= 2; ++dz)
                for (int y = 1 - depth; y <= 0; ++y) api().map.set_node({x + dx, y, z + dz}, "default:water_source");
    }
    int said(std::string_view line) {
        const auto lines = chat_lines();
        return int(std::count(lines.begin(), lines.end(), line));
    }
};

// The beaver floats up to the surface of deep water; the otter sinks to the bottom.
TEST_F(ShoreAnimals, BeaversFloatAndOttersWalkTheBottom) {
    start();
    pool(3, 0, 6);
    pool(13, 0, 6);
    auto beaver = api().objects.add_entity({3, -4, 0}, "faunaverse:beaver");
    auto otter = api().objects.add_entity({13, -2, 0}, "faunaverse:otter");
    ASSERT_TRUE(beaver && otter);
    steps(20 * 6);
    EXPECT_GT(beaver->pos()->y, -1.5);
    EXPECT_LT(otter->pos()->y, -4.0);
}

// Air costs the lobster a point a second; a seal on land keeps its health.
TEST_F(ShoreAnimals, ALobsterDriesOutAndASealDoesNot) {
    settings.set("enable_damage", "true");
    start();
    mob& lobster = add("faunaverse:lobster", 3, 0);
    mob& seal = add("faunaverse:seal", -6, 0);
    const double lobster_health = lobster.health, seal_health = seal.health;
    steps(20 * 5);
    EXPECT_NEAR(lobster.health, lobster_health - 5, 1.01);
    EXPECT_DOUBLE_EQ(seal.health, seal_health);
}

// The diving beetle and the nymph eat nothing; a wild one is not tamed and says so. A nymph its
// owner placed is caught by a lasso about half the time, by hand never.
TEST_F(ShoreAnimals, WaterInsectsAreNeverFedAndOnlyPlacedNymphsCaught) {
    start();
    for (std::string_view name : {"faunaverse:divingbeetle", "faunaverse:nymph"})
        for (std::string_view held : {"faunaverse:rawfish 9", "", "mobs:net", "mobs:lasso"}) {
            mob& m = add(name, 3, 0);
            const int before = said("Not tamed!");
            const double health = m.health;
            click(m, held);
            EXPECT_FALSE(m.tamed) << name << " " << held;
            EXPECT_EQ(m.health, health) << name << " " << held;
            // Food is no capture tool: it ends the chain without a word.
            EXPECT_EQ(said("Not tamed!"), before + (held.starts_with("faunaverse:") ? 0 : 1)) << name << " " << held;
            m.self.remove();
        }
    int by_hand = 0, by_lasso = 0;
    for (int i = 0; i < 100; ++i) {
        me().inventory().set_list("main", {});
        mob& a = add_tamed("faunaverse:nymph", 5, 0);
        const object_ref a_ref = a.self;  // the creature goes with its object when caught
        click(a, "");
        by_hand += !a_ref.valid();
        if (a_ref.valid()) a_ref.remove();
        mob& b = add_tamed("faunaverse:nymph", 5, 0);
        const object_ref b_ref = b.self;  // the creature goes with its object when caught
        click(b, "mobs:lasso");
        by_lasso += !b_ref.valid();
        if (b_ref.valid()) b_ref.remove();
    }
    EXPECT_EQ(by_hand, 0);
    EXPECT_NEAR(by_lasso, 50, 15);
}

TEST_F(ShoreAnimals, NymphsLeaveFishFoodOnlyToAPlayer) {
    start();
    int food = 0;
    for (int i = 0; i < 10; ++i) {
        const int n = items_near(kill(add("faunaverse:nymph", 4.0 * i), true), "faunaverse:fishfood", 1.5);
        EXPECT_LE(n, 2);
        food += n;
    }
    EXPECT_GT(food, 0);
    EXPECT_EQ(items_near(kill(add("faunaverse:nymph", -20), false, true), "faunaverse:fishfood", 1.5), 0);
}

// Beavers come only to water that touches a nest; a nest dug by hand is the nest.
TEST_F(ShoreAnimals, BeaversSpawnByDayOnlyWhereWaterTouchesANest) {
    settings.set("mobs_spawn", "true");
    start();
    api().clock.set_time_of_day(0.5);
    for (int x = 10; x <= 14; ++x) api().map.set_node({x, 2, 20}, "default:river_water_source");
    for (int x = -14; x <= -10; ++x) api().map.set_node({x, 2, 20}, "default:river_water_source");
    api().map.set_node({12, 2, 21}, "faunaverse:beaver_nest");
    for (int i = 0; i < 20 * 125 && count_of("faunaverse:beaver") == 0; ++i) world->step();
    int near_nest = 0, elsewhere = 0;
    for (const object_ref& o : api().objects.all_entities())
        if (o.entity_name() == "faunaverse:beaver")
            (std::abs(o.pos()->x - 12) < 3 && std::abs(o.pos()->z - 21) < 3 ? near_nest : elsewhere) += 1;
    EXPECT_GT(near_nest, 0);
    EXPECT_EQ(elsewhere, 0);

    const node_pos nest{12, 2, 21};
    me().inventory().set_list("main", {});
    me().set_wielded_item(item_stack{});
    EXPECT_TRUE(api().actions.node_dig(nest, api().map.get_node(nest), me()));
    EXPECT_TRUE(me().inventory().contains_item("main", item_stack("faunaverse:beaver_nest")));
}

// The swamp's nest: water sources ringed by nest nodes that touch them, no higher than the litter.
TEST_F(ShoreAnimals, TheNestSchematicHoldsItsOwnWater) {
    start();
    auto s = api().terrain.load_schematic("faunaverse_beavernest.mts");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->size.y, 2);
    int water_by_nest = 0;
    auto at = [&](int x, int y, int z) -> std::string {
        if (x < 0 || z < 0 || x >= s->size.x || z >= s->size.z || y < 0 || y >= s->size.y) return {};
        return s->data[size_t(s->index(x, y, z))].name;
    };
    for (int z = 0; z < s->size.z; ++z)
        for (int x = 0; x < s->size.x; ++x)
            if (at(x, 1, z) == "default:water_source")
                for (auto [dx, dz] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
                    water_by_nest += at(x + dx, 1, z + dz) == "faunaverse:beaver_nest";
    EXPECT_GT(water_by_nest, 0);
}

}  // namespace
}  // namespace wh::mods
