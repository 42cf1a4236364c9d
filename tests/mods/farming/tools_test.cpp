/*
 * Checks the hoes, the hoe bomb and the scythe by using them from the player's hand on chosen
 * nodes. A use is judged by the land it leaves, the wear or count of the held stack, and the
 * sounds and dropped items it causes. The refusals matter as much as the successes: a use that
 * changes nothing must also cost nothing. The later tests add a protection check or a dig callback
 * to the running world to watch a tool from outside.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "mods/farming/farming_fixture.h"

namespace wh::mods::test {
namespace {

class Tools : public farming_world {
protected:
    void use(node_pos under, node_pos above) {
        world->actions().use_wielded(me(), pointed_thing::at_node(under, above));
    }
    std::vector<std::string> sounds() { return world->events().take().sounds; }
    static bool heard(const std::vector<std::string>& s, std::string_view name) {
        return std::find(s.begin(), s.end(), name) != s.end();
    }
    // The dropped items around a position, by name.
    std::map<std::string, int> dropped_near(node_pos p) {
        // Counts are added up by name, so one kind of item lying in several stacks gives a single
        // total.
        std::map<std::string, int> out;
        for (const object_ref& o : world->api().objects.objects_inside_radius(p.center(), 2))
            if (auto s = o.item()) out[s->name] += s->count;
        return out;
    }
};

TEST_F(Tools, AWoodenHoeTillsThirtyTimesAndBreaksOnTheThirtieth) {
    me().set_wielded_item(item_stack("farming:hoe_wood"));
    // The result is dropped on purpose: it clears away earlier sounds, so that those taken after
    // the loop come from the hoe.
    sounds();
    for (int i = 1; i <= 30; ++i) {
        // Each round moves one node along x, because a hoe does nothing on soil that is already
        // tilled.
        use({i, 0, 5}, {i, 1, 5});
        ASSERT_EQ(at({i, 0, 5}), "farming:soil") << i;
        // The wear grows evenly to 2259 * 29 = 65511. The thirtieth use takes the hoe away instead
        // of adding to that, so there is no wear left to compare.
        if (i < 30) { ASSERT_EQ(me().wielded_item().wear, 2259 * i); }
    }
    EXPECT_TRUE(me().wielded_item().empty());
    const auto s = sounds();
    EXPECT_TRUE(heard(s, "default_dig_crumbly"));
    EXPECT_TRUE(heard(s, "default_tool_breaks"));
}

TEST_F(Tools, AHoeTillsOnlyTheFreeTopOfUntilledDirt) {
    set({4, 0, 5}, "farming:soil");
    set({6, 1, 5}, "default:stone");
    set({8, 1, 5}, "farmtest:rye_1");
    set({10, 0, 5}, "default:stone");
    me().set_wielded_item(item_stack("farming:hoe_steel"));
    struct row {
        node_pos under, above;
        const char* after;
    };
    for (auto [under, above, after] : {row{{2, 0, 5}, {2, 0, 6}, "default:dirt_with_grass"},  // the side face
                                       row{{4, 0, 5}, {4, 1, 5}, "farming:soil"},             // tilled already
                                       row{{6, 0, 5}, {6, 1, 5}, "default:dirt_with_grass"},  // covered
                                       row{{8, 0, 5}, {8, 1, 5}, "default:dirt_with_grass"},  // a plant on it
                                       row{{10, 0, 5}, {10, 1, 5}, "default:stone"}}) {       // no soil table
        use(under, above);
        EXPECT_EQ(at(under), after) << under.x;
    }
    // One hoe went through all five rows, so a single use wrongly charged would show here.
    EXPECT_EQ(me().wielded_item().wear, 0);
}

TEST_F(Tools, CreativeHoesNeverWearAndProtectedLandIsNotTilled) {
    world->api().players.set_privileges("singleplayer", {"creative", "interact"});
    me().set_wielded_item(item_stack("farming:hoe_wood"));
    use({3, 0, 5}, {3, 1, 5});
    EXPECT_EQ(at({3, 0, 5}), "farming:soil");
    EXPECT_EQ(me().wielded_item().wear, 0);
    // Only the column x = 5 is protected, and only from here on; the tilling at x = 3 was done
    // without any protection check from this test.
    map().register_protection_check([](node_pos p, std::string_view) { return std::optional<bool>(p.x == 5); });
    use({5, 0, 5}, {5, 1, 5});
    EXPECT_EQ(at({5, 0, 5}), "default:dirt_with_grass");
}

TEST_F(Tools, EveryHoeHasItsUsesAndTheFirstThreeTheirRecipes) {
    const registry& r = world->api().registry;
    struct row {
        const char* hoe;
        int wear_per_use;
        bool crafted;
    };
    int x = 0;
    for (auto [hoe, wear, crafted] : {row{"farming:hoe_wood", 2259, true}, row{"farming:hoe_stone", 736, true},
                                      row{"farming:hoe_steel", 329, true}, row{"farming:hoe_bronze", 131, false},
                                      row{"farming:hoe_mese", 187, false}, row{"farming:hoe_diamond", 131, false}}) {
        ASSERT_NE(r.find(hoe), nullptr) << hoe;
        EXPECT_EQ(r.find(hoe)->group("hoe"), 1);
        EXPECT_EQ(r.recipe_for(hoe).has_value(), crafted) << hoe;
        me().set_wielded_item(item_stack(hoe));
        // Each hoe gets fresh ground two nodes further on. On tilled soil it would not wear, and
        // the check would read 0.
        x += 2;
        use({x, 0, 9}, {x, 1, 9});
        EXPECT_EQ(me().wielded_item().wear, wear) << hoe;
    }
    // The grid is read row by row, three wide: ingots in slots 0 and 1 of the top row, sticks
    // below each other in slots 4 and 7 of the middle column.
    const craft_result steel = r.craft(craft_method::normal, 3,
                                       {item_stack("default:steel_ingot"),
                                        item_stack("default:steel_ingot"),
                                        {},
                                        {},
                                        item_stack("default:stick"),
                                        {},
                                        {},
                                        item_stack("default:stick"),
                                        {}});
    EXPECT_EQ(steel.output.name, "farming:hoe_steel");
    EXPECT_EQ(r.craft(craft_method::fuel, 1, {item_stack("farming:hoe_wood")}).time, 5);
}

TEST_F(Tools, AHoeBombUsedOnANodeTillsTheLandAroundAndStaysInTheHand) {
    set({12, 0, 10}, "farming:soil_wet");
    set({13, 1, 10}, "default:grass_3");
    set({16, 0, 10}, "default:dirt");
    set({16, 1, 10}, "default:stone");
    // Protects the single row z = 14, which runs through the field. The corner at z = 15 beyond it
    // is still tilled, so protection is judged node by node and does not stop the whole bomb.
    map().register_protection_check([](node_pos p, std::string_view) { return std::optional<bool>(p.z == 14); });
    me().set_wielded_item(item_stack("farming:hoe_bomb", 2));
    // The square reaches five nodes each way from the node used, from 5 to 15 in x and z, which
    // puts (15, 15) inside and (16, 16) outside.
    use({10, 0, 10}, {10, 1, 10});
    EXPECT_EQ(me().wielded_item().count, 2);
    EXPECT_EQ(at({13, 1, 10}), "air");
    EXPECT_EQ(at({13, 0, 10}), "farming:soil");
    EXPECT_EQ(at({12, 0, 10}), "farming:soil");             // wet soil too becomes dry soil
    EXPECT_EQ(at({15, 0, 15}), "farming:soil");             // the 11 by 11 square's corner
    EXPECT_EQ(at({16, 0, 10}), "default:dirt");             // covered
    EXPECT_EQ(at({10, 0, 14}), "default:dirt_with_grass");  // protected
    EXPECT_EQ(at({16, 0, 16}), "default:dirt_with_grass");  // outside
    EXPECT_FALSE(map().timer({12, 0, 10}).is_started());
}

TEST_F(Tools, AHoeBombThrownAlongAnAxisFliesAndTillsWhereItLands) {
    me().set_wielded_item(item_stack("farming:hoe_bomb", 2));
    world->api().players.set_privileges("singleplayer", {"interact"});
    me().set_look_horizontal(0);  // along +z
    me().set_look_vertical(0);
    // Pointing at nothing is what makes this a throw. Unlike the use on a node, it costs one bomb
    // from the stack.
    world->actions().use_wielded(me(), pointed_thing{});
    EXPECT_EQ(me().wielded_item().count, 1);
    run(6);
    // By now the bomb must have landed and removed its own entity; one still flying or left lying
    // would show up here.
    EXPECT_TRUE(world->api().objects.all_entities().empty());
    // Nothing tilled beside the thrower; a field far along the throw.
    EXPECT_EQ(at({0, 0, 2}), "default:dirt_with_grass");
    // The throw goes along +z, so scanning the line x = 0 crosses the field. The comma keeps both
    // updates under the one condition, and as z rises, the last hit is the farthest.
    int tilled = 0, farthest = 0;
    for (int z = 0; z <= 60; ++z)
        if (at({0, 0, z}) == "farming:soil") ++tilled, farthest = z;
    EXPECT_GE(tilled, 5);
    EXPECT_GE(farthest, 12);
}

TEST_F(Tools, TheScytheHarvestsARipeCropAndReplantsItsFirstStage) {
    set({10, 0, 10}, "farming:soil_wet");
    set({10, 1, 10}, "farmtest:rye_8");
    set({12, 1, 10}, "farmtest:seed_rye");
    me().set_wielded_item(item_stack("farming:scythe_mithril"));
    int dug = 0;
    // Counts digs of real nodes only: the comparison adds 1 for a node that was not air and 0
    // otherwise. One harvest must report exactly one dig, replanting included.
    world->api().actions.on_dignode([&](node_pos, node old, player_ref) { dug += old.id != content_air; });
    // The filter has to be in place before the scythe is used, as the harvest drops its items
    // during that use.
    farming().add_to_scythe_not_drops("farmtest:seed_rye");
    sounds();
    use({10, 1, 10}, {10, 2, 10});
    EXPECT_EQ(at({10, 1, 10}), "farmtest:rye_1");
    EXPECT_TRUE(map().timer({10, 1, 10}).is_started());
    EXPECT_EQ(dug, 1);
    EXPECT_TRUE(heard(sounds(), "default_grass_footstep"));
    EXPECT_EQ(me().wielded_item().wear, 436);
    const auto drops = dropped_near({10, 1, 10});
    // count() on this map tells whether the name is there, 1 or 0, not how many items were
    // dropped.
    EXPECT_GE(drops.count("farmtest:rye"), 1u);
    EXPECT_EQ(drops.count("farmtest:seed_rye"), 0u);  // held back by the filter
    // A seed has no stage number: nothing happens.
    use({12, 1, 10}, {12, 2, 10});
    EXPECT_EQ(at({12, 1, 10}), "farmtest:seed_rye");
    // Still the 436 of the first cut: a use that harvests nothing adds no wear.
    EXPECT_EQ(me().wielded_item().wear, 436);
}

}  // namespace
}  // namespace wh::mods::test
