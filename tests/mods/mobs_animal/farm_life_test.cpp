#include <gtest/gtest.h>

#include "mods/mobs_animal/pack_fixture.h"

namespace wh::mods {
namespace {

class FarmLife : public test::pack_fixture {
protected:
    void SetUp() override {
        pack_fixture::SetUp();
        start();
    }
    const abm_def& action(std::string_view label) {
        for (const abm_def& a : api().node_actions.abms())
            if (a.label == label) return a;
        ADD_FAILURE() << "no node action " << label;
        static const abm_def none;
        return none;
    }
};

// ---- Chicken ------------------------------------------------------------------------------

TEST_F(FarmLife, OnlyAdultHensLayEggs) {
    mob& hen = add("mobs_animal:chicken");
    mob& chick = add("mobs_animal:chicken", -3, 0);
    chick.child = true;
    ASSERT_TRUE(hen.def().lays_eggs.has_value());
    const egg_laying& how = *hen.def().lays_eggs;
    // About one egg in a hundred tries, a try every ten seconds.
    for (int i = 0; i < 1000; ++i) {
        fw().lay_eggs(hen, how, 10);
        fw().lay_eggs(chick, how, 10);
    }
    const int laid = items_near(*hen.pos(), "mobs:egg", 2);
    EXPECT_GT(laid, 0);
    EXPECT_LT(laid, 40);
    EXPECT_EQ(items_near(*chick.pos(), "mobs:egg", 2), 0);
}

TEST_F(FarmLife, AThrownEggSometimesHatchesTheThrowersChick) {
    me().set_look_vertical(0.35);  // a little down, onto the ground ahead
    const item_def* egg = api().registry.find("mobs:egg");
    ASSERT_TRUE(egg && egg->on_use);
    int throws = 0;
    for (; throws < 80; ++throws) {
        auto left = egg->on_use(item_stack("mobs:egg", 2), me(), pointed_thing{});
        ASSERT_TRUE(left.has_value());
        EXPECT_EQ(left->count, 1);  // used up, in creative mode too
        steps(20);
    }
    int chicks = 0;
    for (const object_ref& o : api().objects.all_entities())
        if (mob* m = as_mob(o); m && m->name() == "mobs_animal:chicken") {
            EXPECT_TRUE(m->child);
            EXPECT_EQ(m->owner, "singleplayer");
            ++chicks;
        }
    // One landing in ten hatches.
    EXPECT_GE(chicks, 1);
    EXPECT_LE(chicks, 24);
}

// A thrown egg hurts the player it reaches, but never its thrower, even thrown at his feet.
class EggThrow : public test::pack_fixture {
protected:
    void SetUp() override {
        pack_fixture::SetUp();
        settings.set("enable_damage", "true");
        start();
    }
};

TEST_F(EggThrow, HitsAnotherPlayerButNeverTheThrower) {
    const item_def* egg = api().registry.find("mobs:egg");
    ASSERT_TRUE(egg && egg->on_use);
    me().set_pos({0, 0.5, 0});
    const int full = me().hp();
    for (double pitch : {pi / 2, 1.3, 1.0}) {
        me().set_look_vertical(pitch);
        egg->on_use(item_stack("mobs:egg", 1), me(), pointed_thing{});
        steps(20);
        EXPECT_EQ(me().hp(), full) << pitch;
    }
    auto other = world->join("other");
    ASSERT_TRUE(other);
    api().map.set_node({0, 1, 3}, "default:stone");  // they stand a node up, at the egg's height
    other->set_pos({0, 1.5, 3});
    const int theirs = other->hp();
    me().set_look_horizontal(0);  // along +z, toward them
    me().set_look_vertical(0);
    egg->on_use(item_stack("mobs:egg", 1), me(), pointed_thing{});
    steps(10);
    EXPECT_EQ(other->hp(), theirs - 1);
    EXPECT_EQ(me().hp(), full);
}
TEST_F(EggThrow, ACreatureIsPunchedByTheEggItselfAndBlamesNoOne) {
    // A warthog fights back against whoever punches it; an egg's hit leaves the thrower alone.
    mob& pig = add("mobs_animal:pumba", 0, 3);
    const double before = pig.health;
    auto thrown = api().objects.add_entity({0, 2, 2}, "mobs_animal:egg_entity");
    ASSERT_TRUE(thrown);
    mob_arrow* egg = thrown->as<mob_arrow>();
    ASSERT_NE(egg, nullptr);
    egg->playername = "singleplayer";
    ASSERT_TRUE(egg->def().hit_mob);
    egg->def().hit_mob(*egg, pig.self);
    EXPECT_DOUBLE_EQ(pig.health, before - 2);  // fleshy 1 against armour 200
    EXPECT_NE(pig.attack, object_ref(me()));
    EXPECT_NE(pig.state, mob_state::attack);
}

// ---- Bee and beehive ----------------------------------------------------------------------

TEST_F(FarmLife, AHiveMakesHoneyByDayAmongEnoughFlowers) {
    const node_pos hive{0, 1, 5};
    api().map.set_node(hive, "mobs:beehive");
    const abm_def& make = action("beehive honey");
    ASSERT_TRUE(make.action);
    const inventory_ref inv = api().map.meta(hive).inventory();
    struct row {
        int flowers;
        double time;  // of 24000 a day
        int honey_before;
        bool more;
    };
    for (const row& r :
         {row{3, 12000, 0, false}, row{4, 12000, 0, true}, row{4, 5500, 0, true}, row{4, 18500, 0, true},
          row{4, 5499, 0, false}, row{4, 18501, 0, false}, row{4, 12000, 11, true}, row{4, 12000, 12, false}}) {
        for (int x = -3; x <= 3; ++x) api().map.set_node({x, 1, 8}, "air");
        for (int i = 0; i < r.flowers; ++i) api().map.set_node({i - 2, 1, 8}, "flowers:rose");
        api().clock.set_time_of_day(r.time / 24000);
        inv.set_stack("beehive", 0, item_stack("mobs:honey", r.honey_before));
        make.action(hive, api().map.get_node(hive), 0, 0);
        EXPECT_EQ(inv.stack("beehive", 0).count, r.honey_before + (r.more ? 1 : 0))
            << r.flowers << " " << r.time << " " << r.honey_before;
    }
}

TEST_F(FarmLife, AHiveStingsIsDugOnlyEmptyAndTakesNothingIn) {
    const node_pos hive{0, 1, 5};
    api().map.set_node(hive, "mobs:beehive");
    const item_def& def = *api().registry.find("mobs:beehive");
    me().set_hp(20);
    def.on_punch(hive, api().map.get_node(hive), me(), pointed_thing::at_node(hive, hive.above(1)));
    EXPECT_EQ(me().hp(), 16);

    const inventory_ref inv = api().map.meta(hive).inventory();
    inv.set_stack("beehive", 0, item_stack("mobs:honey", 2));
    EXPECT_FALSE(def.can_dig(hive, me()));
    EXPECT_EQ(def.allow_metadata_inventory_put(hive, "beehive", 0, item_stack("mobs:honey"), me()), 0);
    inv.set_stack("beehive", 0, item_stack{});
    EXPECT_TRUE(def.can_dig(hive, me()));
}

TEST_F(FarmLife, BeesAndRatsAreCaughtByNetNeverByLasso) {
    for (std::string_view kind : {"mobs_animal:bee", "mobs_animal:rat"}) {
        me().inventory().set_list("main", {});
        for (int i = 0; i < 20; ++i) {
            mob& m = add(kind);
            const object_ref o = m.self;
            click(m, "mobs:lasso");
            EXPECT_TRUE(o.valid()) << kind;
            o.remove();
        }
        int caught = 0;
        for (int i = 0; i < 20; ++i) {
            mob& m = add(kind);
            const object_ref o = m.self;
            click(m, "mobs:net");
            caught += !o.valid();
            o.remove();
        }
        steps(1);
        EXPECT_GE(caught, 12) << kind;  // nine in ten
        // Caught, it becomes the plain stackable egg.
        EXPECT_TRUE(me().inventory().contains_item("main", item_stack(kind, caught))) << kind;
    }
}

// ---- Bunny and kitten ---------------------------------------------------------------------

TEST_F(FarmLife, ABunnyTakesTheColourOfItsGroundOnce) {
    struct row {
        std::vector<std::string> around;
        std::string coat;  // empty: the one drawn at activation stays
    };
    const std::vector<row> rows = {
        {{"default:snow", "default:stone"}, "mobs_bunny_white.png"},
        {{"default:desert_sand", "default:gravel"}, "mobs_bunny_brown.png"},
        {{"default:gravel"}, "mobs_bunny_grey.png"},
        {{}, ""},
    };
    int x = 0;
    for (const row& r : rows) {
        x += 10;
        for (size_t i = 0; i < r.around.size(); ++i) api().map.set_node({x + int(i), 0, 1}, r.around[i]);
        mob& bunny = add("mobs_animal:bunny", x, 0);
        if (!r.coat.empty()) { EXPECT_EQ(bunny.base_texture, std::vector<std::string>{r.coat}) << x; }
        EXPECT_TRUE(bunny.on_spawn_run);
    }
    // Taken once: caught and put back on plain ground, it keeps its coat.
    mob& snowy = add_tamed("mobs_animal:bunny", 10, 0);
    me().inventory().set_list("main", {});
    fw().force_capture(snowy, me());
    steps(1);
    item_stack egg;
    for (const auto& s : me().inventory().list("main"))
        if (s.name == "mobs_animal:bunny_set") egg = s;
    ASSERT_FALSE(egg.empty());
    api().registry.find(egg.name)->on_place(egg, me(), pointed_thing::at_node({20, 0, 5}, {20, 1, 5}));
    mob* back = nullptr;
    for (const object_ref& o : api().objects.objects_inside_radius({20, 1, 5}, 1.5))
        if (mob* m = as_mob(o)) back = m;
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->base_texture, std::vector<std::string>{"mobs_bunny_white.png"});
}

TEST_F(FarmLife, OnlyTheOwnerTellsAKittenToStay) {
    mob& kitten = add("mobs_animal:kitten");
    click(kitten, "default:dirt");
    EXPECT_EQ(kitten.order, "");  // not its owner
    kitten.tamed = true;
    kitten.owner = "singleplayer";
    click(kitten, "default:dirt");
    EXPECT_EQ(kitten.order, "stand");
    EXPECT_EQ(kitten.state, mob_state::stand);
    click(kitten, "default:dirt");
    EXPECT_EQ(kitten.order, "");
}

// What a creature fears or hunts may come into the world after it: a bunny runs from a warthog
// that was just added, a player near frightens it, and a kitten goes for a rat only once one
// is there.
TEST_F(FarmLife, BunniesFleeWarthogsAndPlayersAndKittensHuntRatsThatArrive) {
    me().set_pos({40, 0.5, 40});
    mob& bunny = add("mobs_animal:bunny", 0, 0);
    mob& kitten = add("mobs_animal:kitten", 0, 20);
    steps(1);
    bunny.do_runaway_from();
    EXPECT_NE(bunny.state, mob_state::runaway);
    for (int i = 0; i < 20; ++i) kitten.general_attack();
    EXPECT_NE(kitten.state, mob_state::attack);

    mob& pig = add("mobs_animal:pumba", 4, 0);
    bunny.do_runaway_from();
    EXPECT_EQ(bunny.state, mob_state::runaway);
    pig.self.remove();
    steps(1);
    bunny.state = mob_state::stand;
    bunny.do_runaway_from();
    EXPECT_NE(bunny.state, mob_state::runaway);
    me().set_pos({0, 0.5, 3});
    bunny.do_runaway_from();
    EXPECT_EQ(bunny.state, mob_state::runaway);

    mob& rat = add("mobs_animal:rat", 3, 20);
    for (int i = 0; i < 20 && kitten.state != mob_state::attack; ++i) kitten.general_attack();
    EXPECT_EQ(kitten.state, mob_state::attack);
    EXPECT_EQ(kitten.attack, rat.self);
}

TEST_F(FarmLife, AHairballThrowsOutAFindOfItsList) {
    const item_def* hairball = api().registry.find("mobs:hairball");
    ASSERT_TRUE(hairball && hairball->on_use);
    for (int i = 0; i < 100; ++i) {
        auto left = hairball->on_use(item_stack("mobs:hairball", 3), me(), pointed_thing{});
        ASSERT_TRUE(left.has_value());
        EXPECT_EQ(left->count, 2);
    }
    int finds = 0;
    for (const object_ref& o : api().objects.all_entities())
        if (auto s = o.item()) {
            EXPECT_TRUE(api().registry.is_registered(s->name)) << s->name;
            ++finds;
        }
    // Six entries of 32 give nothing here.
    EXPECT_GT(finds, 60);
    EXPECT_LT(finds, 96);
}

class Hairballs : public test::pack_fixture {};

TEST_F(Hairballs, AreOffOnlyForExactlyFalse) {
    for (auto [setting, on] : {std::pair{"false", false}, std::pair{"no", true}, std::pair{"0", true}}) {
        settings.set("mobs_hairball", setting);
        start();
        EXPECT_EQ(bool(fw().type_of("mobs_animal:kitten")->def.do_custom), on) << setting;
        world.reset();
    }
}

// The timer is counted where the step reads, yet saved, copied and shown as the kitten's own
// field, in its place among the others, from the value it was read back with.
TEST_F(Hairballs, TheTimerIsTheKittensSavedFieldFromItsFirstCount) {
    start();
    auto timer_of = [](const mob& m) {
        const value_map saved = m.saved_fields();
        auto it = saved.find("hairball_timer");
        return it == saved.end() ? value() : it->second;
    };
    auto text_timer = [](std::string_view text) {
        auto v = deserialize(text);
        return v && v->is_map() && v->map().contains("hairball_timer") ? v->map().at("hairball_timer") : value();
    };
    const value_map rubbish{{"a_first", 1}, {"hairball_timer", "soon"}, {"z_last", true}};
    struct row {
        value_map saved;
        value before, after_two;  // before a step, and after two (0.05 s each)
    };
    const row rows[] = {
        {{}, value(), value(0.1)},
        {rubbish, value("soon"), value(0.1)},
        {{{"hairball_timer", 9.96}}, value(9.96), value(0.05)},  // past 10 it starts again
    };
    for (const row& r : rows) {
        mob& kitten = add("mobs_animal:kitten", 3, 0, r.saved.empty() ? "" : serialize(value(r.saved)));
        EXPECT_EQ(timer_of(kitten), r.before);
        steps(2);
        const value now = timer_of(kitten);
        ASSERT_TRUE(now.is_number());
        EXPECT_NEAR(now.as_number(), r.after_two.as_number(), 1e-9);
        EXPECT_FALSE(kitten.fields.contains("hairball_timer"));  // the clock holds it
        // The saved text, the autosave's copy and the console's fields all hold it, with the
        // pack's other fields about it.
        const std::string text = kitten.peek_staticdata();
        EXPECT_EQ(text_timer(text), now);
        EXPECT_EQ(kitten.peek_staticdata_copy()->text(), text);
        EXPECT_NE(kitten.fields_json().find("\"hairball_timer\""), std::string::npos);
        if (r.saved.contains("z_last")) {
            EXPECT_EQ(deserialize(text)->map().at("a_first"), value(1));
            EXPECT_EQ(deserialize(text)->map().at("z_last"), value(true));
        }
        // Back from its saved text it counts on from there.
        mob& again = add("mobs_animal:kitten", 5, 0, text);
        steps(1);
        EXPECT_NEAR(timer_of(again).as_number(), now.as_number() + 0.05, 1e-9);
        kitten.self.remove();
        again.self.remove();
        steps(1);
    }
}

}  // namespace
}  // namespace wh::mods
