/*
 * Drives sheep through the clicks a player would make and checks what shearing, dyeing, breeding
 * and herd spawning leave behind. The state shared by these paths sits on the creature: gotten
 * marks a shorn sheep, the attribute_horns field decides on horns, and base_texture is the coat
 * put together from both. Dyeing and herd spawning replace the creature by new ones, so those
 * tests hold an object_ref to the old one and look up its successors after a step. Breeding and
 * herd forming are called directly, which spares the tests the wait for them.
 */
#include <gtest/gtest.h>

#include <set>

#include "mods/mobs_animal/animal_pack.h"
#include "mods/mobs_animal/pack_fixture.h"

namespace wh::mods {
namespace {

class Sheep : public test::pack_fixture {
protected:
    // The base only lays out the map setting, so start() has to come second for the world to come
    // up flat.
    void SetUp() override {
        pack_fixture::SetUp();
        start();
    }
    // A sheep without the field counts as hornless, the same as one that stores false. Looking it
    // up with find() also keeps the check from adding the field.
    static bool horned(const mob& m) {
        auto it = m.fields.find("attribute_horns");
        return it != m.fields.end() && bool(it->second);
    }
    // With several creatures of the type this gives the last one listed, and null when there is
    // none. It does not check that the match is the sole one.
    mob* only(std::string_view type) {
        mob* found = nullptr;
        for (const object_ref& o : api().objects.all_entities())
            if (mob* m = as_mob(o); m && o.valid() && m->name() == type) found = m;
        return found;
    }
};

TEST_F(Sheep, OnlyItsOwnerShearsAnUnshornAdult) {
    struct row {
        bool tamed_by_me, child, gotten;
        bool shorn;
    };
    // In order: untamed, a tamed lamb, a tamed sheep already shorn, and a tamed adult in full
    // wool. Each of the first three breaks one condition, so a refusal points to that condition.
    for (const row& r : {row{false, false, false, false}, row{true, true, false, false}, row{true, false, true, false},
                         row{true, false, false, true}}) {
        mob& sheep = add("mobs_animal:sheep_black");
        if (r.tamed_by_me) {
            sheep.tamed = true;
            sheep.owner = "singleplayer";
        }
        sheep.child = r.child;
        sheep.gotten = r.gotten;
        click(sheep, "mobs:shears");
        // click() hands over new shears each round, so wear never adds up: one shearing reads 650
        // and a refused click 0.
        EXPECT_EQ(me().wielded_item().wear, r.shorn ? 650 : 0) << r.tamed_by_me << r.child << r.gotten;
        const int wool = items_near(*sheep.pos(), "wool:black");
        if (r.shorn) {
            EXPECT_GE(wool, 1);
            EXPECT_LE(wool, 3);
            EXPECT_TRUE(sheep.gotten);
            // The wool leaves the drop list along with the coat, and just the mutton remains.
            EXPECT_EQ(sheep.drops().size(), 1u);
            EXPECT_EQ(sheep.drops().front().name, "mobs:mutton_raw");
            EXPECT_EQ(sheep.base_texture.at(0), "mobs_sheep_base.png^(mobs_sheep_shaved.png)");
        } else {
            EXPECT_EQ(wool, 0);
        }
        // Clears the sheep and its wool, since the next round adds its sheep at the same place.
        // The position is read once, before the loop removes the sheep it belongs to.
        for (const object_ref& o : api().objects.objects_inside_radius(*sheep.pos(), 5))
            if (!o.is_player()) o.remove();
        steps(1);
    }
}

TEST_F(Sheep, ShearingKeepsTheHornsInTheShornLook) {
    mob& sheep = add_tamed("mobs_animal:sheep_white");
    // Set after the sheep has its coat, so the horns in the shorn look below can come only from
    // shearing building the texture anew from this field.
    sheep.fields["attribute_horns"] = true;
    click(sheep, "mobs:shears");
    EXPECT_EQ(sheep.base_texture.at(0), "mobs_sheep_base.png^mobs_sheep_horns.png^(mobs_sheep_shaved.png)");
    // Fed back over six, the wool and the full drop list return.
    sheep.food = 6;
    // The sheep stands at six, so this one feed takes it past the mark and a single click is
    // enough.
    click(sheep, "default:grass_1");
    EXPECT_FALSE(sheep.gotten);
    EXPECT_EQ(sheep.drops().size(), 2u);
    EXPECT_EQ(sheep.base_texture.at(0),
              "mobs_sheep_base.png^mobs_sheep_horns.png^(mobs_sheep_wool.png^[multiply:#ffffffc0)");
}

TEST_F(Sheep, ANameTagClickBringsBackTheCoatOfAReloadedShornSheep) {
    mob& sheep = add_tamed("mobs_animal:sheep_white");
    sheep.fields["attribute_horns"] = true;
    click(sheep, "mobs:shears");
    const std::string horned_shorn = "mobs_sheep_base.png^mobs_sheep_horns.png^(mobs_sheep_shaved.png)";
    // Woken again from its saved text, it shows the type's shorn look, without horns.
    mob& back = add("mobs_animal:sheep_white", 6, 0, sheep.get_staticdata());
    // The copy was made from saved text, so it stands on its own and the first sheep can go.
    sheep.self.remove();
    // The type's own shorn look has no parentheses around the shaved layer, while the rebuilt coat
    // has them. That tells the two apart even without the horns.
    ASSERT_EQ(back.self.properties().textures, std::vector<std::string>{"mobs_sheep_base.png^mobs_sheep_shaved.png"});
    // The name tag's screen rebuilds its own coat, and grows no wool.
    click(back, "mobs:nametag");
    EXPECT_EQ(api().screens.open_screen("singleplayer"), "mobs_nametag");
    EXPECT_EQ(back.self.properties().textures, std::vector<std::string>{horned_shorn});
    // The stored coat must change with the shown one, or the two would disagree from here on.
    EXPECT_EQ(back.base_texture, std::vector<std::string>{horned_shorn});
    EXPECT_TRUE(back.gotten);
}

TEST_F(Sheep, DyeingReplacesTheSheepByOneOfTheNewColour) {
    mob& red = add_tamed("mobs_animal:sheep_red");
    red.fields["attribute_horns"] = true;
    red.nametag = "Rosie";
    red.protection = 1;

    // Its own colour and a colour of no sheep change nothing and keep the dye.
    for (std::string_view dye : {"dye:red 2", "dye:nonsuch 2"}) {
        click(red, dye);
        EXPECT_TRUE(red.self.valid());
        // A refused dye leaves both pieces of the stack that click() handed over.
        EXPECT_EQ(me().wielded_item().count, 2) << dye;
    }
    // Dyeing removes this creature, after which the reference red must not be used. The object_ref
    // can still be asked whether it is valid.
    const object_ref old = red.self;
    click(red, "dye:dark_green 2");
    steps(1);
    EXPECT_FALSE(old.valid());
    EXPECT_EQ(me().wielded_item().count, 1);
    mob* green = only("mobs_animal:sheep_dark_green");
    ASSERT_NE(green, nullptr);
    EXPECT_TRUE(horned(*green));
    EXPECT_EQ(green->nametag, "Rosie");
    EXPECT_EQ(green->protection, 1);
    EXPECT_TRUE(green->tamed);
    EXPECT_EQ(green->owner, "singleplayer");
    // The coat is built for the new colour with the horn layer in it, so the carried field shows
    // at once.
    EXPECT_EQ(green->base_texture.at(0),
              "mobs_sheep_base.png^mobs_sheep_horns.png^(mobs_sheep_wool.png^[multiply:#005b0770)");
}

TEST_F(Sheep, AnUntamedOrShornSheepIsNotDyed) {
    mob& wild = add("mobs_animal:sheep_white");
    click(wild, "dye:blue");
    mob& shorn = add_tamed("mobs_animal:sheep_white", 5, 0);
    // Set directly, so being shorn is all that keeps this tamed and owned sheep from being dyed.
    shorn.gotten = true;
    click(shorn, "dye:blue");
    const object_ref a = wild.self, b = shorn.self;
    steps(1);
    EXPECT_TRUE(a.valid());
    EXPECT_TRUE(b.valid());
    EXPECT_EQ(only("mobs_animal:sheep_blue"), nullptr);
}

TEST_F(Sheep, LambsTakeTheFirstParentsColourAndShowNoHorns) {
    mob& black = add_tamed("mobs_animal:sheep_black");
    mob& white = add_tamed("mobs_animal:sheep_white", 4, 0);
    black.fields["attribute_horns"] = true;
    // The parent's coat shows its horns here, so a lamb that simply copied the parent's texture
    // would fail the hornless check below.
    black.base_texture = {"mobs_sheep_base.png^mobs_sheep_horns.png^(mobs_sheep_wool.png^[multiply:#212121b0)"};
    // The type's callback makes the lamb itself and returns false. The count of one at the end
    // shows that no second lamb comes from the same breeding.
    EXPECT_FALSE(black.def().on_breed(black, white));
    int lambs = 0;
    for (const object_ref& o : api().objects.all_entities()) {
        mob* m = as_mob(o);
        if (!m || !m->child) continue;
        ++lambs;
        EXPECT_EQ(m->name(), "mobs_animal:sheep_black");
        EXPECT_EQ(m->base_texture.at(0), "mobs_sheep_base.png^(mobs_sheep_wool.png^[multiply:#212121b0)");
        EXPECT_EQ(m->owner, "singleplayer");
        EXPECT_DOUBLE_EQ(m->visual_size.x, black.base_size.x / 2);
    }
    EXPECT_EQ(lambs, 1);
}

TEST_F(Sheep, AHornedLambShowsItsHornsOnceItHasGrownUp) {
    mob& black = add_tamed("mobs_animal:sheep_black");
    mob& white = add_tamed("mobs_animal:sheep_white", 4, 0);
    black.fields["attribute_horns"] = true;
    white.fields["attribute_horns"] = true;
    mob* lamb = nullptr;
    for (int i = 0; i < 20 && !(lamb && horned(*lamb)); ++i) {  // 95 in 100 are horned
        // The hornless lamb goes before the next breeding, so the search below finds the new one.
        if (lamb) lamb->self.remove();
        black.def().on_breed(black, white);
        lamb = nullptr;
        for (const object_ref& o : api().objects.all_entities())
            if (mob* m = as_mob(o); m && o.valid() && m->child) lamb = m;
        ASSERT_NE(lamb, nullptr);
    }
    ASSERT_TRUE(horned(*lamb));
    const std::string hornless = "mobs_sheep_base.png^(mobs_sheep_wool.png^[multiply:#212121b0)";
    // The field is already set, yet the coat leaves the horns out for as long as the sheep is a
    // child.
    EXPECT_EQ(lamb->self.properties().textures.at(0), hornless);
    // Puts the lamb at the end of its childhood, so it grows up within the few steps that follow.
    lamb->hornytimer = child_grow_time;
    steps(25);
    EXPECT_FALSE(lamb->child);
    const std::string horned_coat =
        "mobs_sheep_base.png^mobs_sheep_horns.png^(mobs_sheep_wool.png^[multiply:#212121b0)";
    EXPECT_EQ(lamb->self.properties().textures.at(0), horned_coat);
    EXPECT_EQ(lamb->base_texture.at(0), horned_coat);
    EXPECT_DOUBLE_EQ(lamb->self.properties().visual_size.x, black.base_size.x);
}

TEST_F(Sheep, HornOddsFollowTheParents) {
    // Two horned parents give horns in 95 of 100 lambs, two hornless ones in 5.
    for (bool parents_horned : {false, true}) {
        int horned_lambs = 0;
        constexpr int tries = 200;
        for (int i = 0; i < tries; ++i) {
            mob& a = add_tamed("mobs_animal:sheep_white");
            mob& b = add_tamed("mobs_animal:sheep_white", 4, 0);
            a.fields["attribute_horns"] = parents_horned;
            b.fields["attribute_horns"] = parents_horned;
            a.def().on_breed(a, b);
            for (const object_ref& o : api().objects.all_entities()) {
                if (mob* m = as_mob(o); m && m->child) horned_lambs += horned(*m);
                // The parents go too, so each round breeds a new pair and counts a single lamb.
                if (!o.is_player()) o.remove();
            }
            steps(1);
        }
        if (parents_horned) {
            // About 190 of 200 are expected and more than 170 are asked for. The hornless case
            // expects about 10 and allows fewer than 30, so chance hardly ever fails either.
            EXPECT_GT(horned_lambs, tries * 85 / 100);
        } else {
            EXPECT_LT(horned_lambs, tries * 15 / 100);
        }
    }
}

TEST_F(Sheep, ASpawnBecomesAHerdOfNaturalColoursHornedByHeight) {
    auto* pack = world->packages().find_as<animal_pack>();
    ASSERT_NE(pack, nullptr);
    const std::set<std::string> natural = {"mobs_animal:sheep_white", "mobs_animal:sheep_black",
                                           "mobs_animal:sheep_brown", "mobs_animal:sheep_grey",
                                           "mobs_animal:sheep_dark_grey"};
    struct row {
        int ground_y;
        int horned_min, horned_max;  // of 40 first members
    };
    // Horned when a draw of 1..400 is at most the height: never low down, half the time at 200.
    for (const row& r : {row{-30, 0, 0}, row{198, 10, 30}}) {
        // A platform of nine by nine grass nodes gives the herd ground to stand on at the row's
        // height.
        for (int x = -4; x <= 4; ++x)
            for (int z = -4; z <= 4; ++z) api().map.set_node({x, r.ground_y, z}, "default:dirt_with_grass");
        me().set_pos({0, double(r.ground_y) + 1, 10});
        steps(1);
        int horned_first = 0;
        for (int i = 0; i < 40; ++i) {
            const vec3 at{0, double(r.ground_y) + 1, 0};
            // add() places creatures at height 1, so the sheep is moved up or down to the row's
            // ground afterwards.
            mob& spawned = add("mobs_animal:sheep_white", 0, 0);
            spawned.self.set_pos(at);
            const object_ref first = spawned.self;
            sheep_herd(*pack, spawned, at);
            steps(1);
            EXPECT_FALSE(first.valid());
            int members = 0;
            for (const object_ref& o : api().objects.all_entities()) {
                mob* m = as_mob(o);
                // Other packs' creatures may spawn around by themselves meanwhile.
                if (!m || !o.valid() || !m->name().starts_with("mobs_animal:")) continue;
                ++members;
                EXPECT_TRUE(natural.contains(m->name())) << m->name();
                // The first member is known by standing exactly on the spawn point. At height 199
                // a draw of 1..400 succeeds in 199 of 400 cases, about 20 of the 40 rounds, and at
                // -29 it never can.
                if (m->pos()->x == 0 && m->pos()->z == 0 && !m->child) horned_first += horned(*m);
                o.remove();
            }
            EXPECT_GE(members, 1);
            EXPECT_LE(members, 4);
            steps(1);
        }
        EXPECT_GE(horned_first, r.horned_min) << r.ground_y;
        EXPECT_LE(horned_first, r.horned_max) << r.ground_y;
    }
}

}  // namespace
}  // namespace wh::mods
