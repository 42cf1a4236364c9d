// The foragers and the hare: the lava orb, the hare's goods and the anteater's old name.
#include <gtest/gtest.h>

#include "mods/faunaverse/fauna_fixture.h"

namespace wh::mods {
namespace {

class Foragers : public test::fauna_fixture {};

// Whoever holds a lava orb makes any hare a monster of 20 health that still flees; it costs
// an orb outside creative play only.
TEST_F(Foragers, ALavaOrbMakesAnyHareAMonster) {
    for (bool creative : {false, true}) {
        settings.set("creative_mode", creative ? "true" : "false");
        if (world)
            reopen();
        else
            start();
        mob& hare = add("faunaverse:hare", 3, 0);
        hare.tamed = true;
        hare.owner = "somebody else";
        click(hare, "mobs:lava_orb 3");
        EXPECT_EQ(hare.kind(), mob_kind::monster) << creative;
        EXPECT_DOUBLE_EQ(hare.health, 20);
        EXPECT_FALSE(hare.passive());
        EXPECT_TRUE(hare.runaway());
        EXPECT_EQ(hare.base_texture, std::vector<std::string>{"texturehare.png"});
        EXPECT_EQ(me().wielded_item().count, creative ? 3 : 2) << creative;
    }
}

// Saved and loaded again, a tamed monster hare stays one (an untamed monster is not saved).
TEST_F(Foragers, AMonsterHareStaysOne) {
    start();
    mob& hare = add_tamed("faunaverse:hare", 3, 0);
    click(hare, "mobs:lava_orb");
    const std::string saved = hare.get_staticdata();
    hare.self.remove();
    auto back = api().objects.add_entity({5, 1, 0}, "faunaverse:hare", saved);
    ASSERT_TRUE(back);
    EXPECT_EQ(as_mob(*back)->kind(), mob_kind::monster);
}

TEST_F(Foragers, HareGoodsAndItsDrops) {
    start();
    const std::string hide = "faunaverse:rabbit_hide";
    std::vector<item_stack> grid = {item_stack(hide), item_stack(hide), item_stack(hide), item_stack(hide)};
    EXPECT_EQ(api().registry.craft(craft_method::normal, 2, grid).output.to_string(), "mobs:leather");
    EXPECT_DOUBLE_EQ(api().registry.craft(craft_method::fuel, 1, {item_stack(hide)}).time, 2);
    const craft_result cooked = api().registry.craft(craft_method::cooking, 1, {item_stack("faunaverse:rabbit_raw")});
    EXPECT_EQ(cooked.output.to_string(), "faunaverse:rabbit_cooked");
    EXPECT_DOUBLE_EQ(cooked.time, 5);
    int hides_by_heat = 0;
    for (int i = 0; i < 10; ++i) {
        const vec3 at = kill(add("faunaverse:hare", 4.0 * i), false, true);
        EXPECT_EQ(items_near(at, "faunaverse:rabbit_cooked", 1.5), 1);
        hides_by_heat += items_near(at, hide, 1.5);
    }
    EXPECT_EQ(hides_by_heat, 0);
}

// An anteater saved under its misspelt old name comes back as an anteater with its fields.
TEST_F(Foragers, TheOldAnteaterNameComesBackAsAnAnteater) {
    start();
    mob& old = add_tamed("faunaverse:anteater", 3, 0);
    old.health = 9;
    const std::string saved = old.get_staticdata();
    old.self.remove();
    api().objects.add_entity({5, 1, 0}, "faunaverse:manteater", saved);
    steps(2);
    int anteaters = 0;
    for (const object_ref& e : api().objects.all_entities())
        if (e.entity_name() == "faunaverse:anteater") {
            EXPECT_EQ(as_mob(e)->owner, "singleplayer");
            EXPECT_DOUBLE_EQ(as_mob(e)->health, 9);
            ++anteaters;
        }
    EXPECT_EQ(anteaters, 1);
    EXPECT_EQ(api().registry.resolve("faunaverse:manteater"), "faunaverse:anteater");
}

}  // namespace
}  // namespace wh::mods
