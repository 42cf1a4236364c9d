// A creature's life under the framework: its type, activation and saving, the active count,
// its step, motion and tag.
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include "mobs_fixture.h"

namespace wh::mods {
namespace {

using test::mobs_fixture;

class Life : public mobs_fixture {};

TEST_F(Life, RegistrationRaisesLowBoxesAndAppliesDifficulty) {
    settings.set("mob_difficulty", "2");
    types["test:plain"] = {};
    types["test:metre"] = {.collisionbox = box6(-0.4, -1, -0.4, 0.4, 0, 0.4)};
    types["test:tall"] = {.collisionbox = box6(-0.4, -1, -0.4, 0.4, 0.01, 0.4),
                          .damage = 3,
                          .attack_monsters = false,
                          .attacks_monsters = true,
                          .dogshoot_count_max = 8};
    start();
    const mob_type& plain = *fw().type_of("test:plain");
    EXPECT_EQ(plain.collisionbox, box6(-0.25, -0.25, -0.25, 0.25, 0.74, 0.25));
    EXPECT_EQ(plain.selectionbox, plain.collisionbox);
    EXPECT_DOUBLE_EQ(plain.hp_min, 10);
    EXPECT_DOUBLE_EQ(plain.hp_max, 20);
    EXPECT_TRUE(plain.randomly_turn);
    EXPECT_DOUBLE_EQ(plain.dogshoot_count2_max, 5);
    EXPECT_NEAR(fw().type_of("test:metre")->collisionbox.max.y, -0.01, 1e-12);
    const mob_type& tall = *fw().type_of("test:tall");
    EXPECT_DOUBLE_EQ(tall.collisionbox.max.y, 0.01);
    EXPECT_DOUBLE_EQ(tall.damage, 6);
    EXPECT_TRUE(tall.attack_monsters);
    EXPECT_DOUBLE_EQ(tall.dogshoot_count2_max, 8);
}

TEST_F(Life, WithoutSettingsTheFrameworkKeepsItsDefaults) {
    settings.set("mob_difficulty", "hard");  // not a number: the default
    start();
    const mobs_settings& s = fw().settings();
    EXPECT_TRUE(s.spawn && s.drop_items && s.griefing && s.spawn_protected && s.remove_far && s.smooth_rotate);
    EXPECT_FALSE(s.only_peaceful || s.peaceful_player || s.area_spawn);
    EXPECT_DOUBLE_EQ(s.difficulty, 1.0);
    EXPECT_EQ(s.active_limit, 0);
    EXPECT_DOUBLE_EQ(s.nospawn_range, 12);
    EXPECT_DOUBLE_EQ(s.chance_multiplier, 1);
    EXPECT_DOUBLE_EQ(mobs::get_distance(std::nullopt, vec3{}), 50);
    EXPECT_TRUE(fw().check_for("default:dirt", {"default:dirt"}));
    EXPECT_TRUE(fw().check_for("default:dirt", {"default:stone", "group:soil"}));
    EXPECT_FALSE(fw().check_for("default:stone", {"group:soil"}));
    EXPECT_FALSE(fw().check_for("default:dirt", {}));
}

TEST_F(Life, FarRemovalTakesUntamedCreaturesAtTheSecondSave) {
    start();
    mob& cow = add("test:cow");
    EXPECT_TRUE(cow.remove_ok);  // the save right after activation marks it
    EXPECT_EQ(cow.state, mob_state::stand);
    EXPECT_GE(cow.health, 10);
    const std::string stub = cow.get_staticdata();
    EXPECT_FALSE(cow.self.valid());
    auto back = deserialize(stub);
    ASSERT_TRUE(back && back->is_map());
    EXPECT_EQ(back->map().size(), 2u);

    mob& tame = add("test:cow", 5);
    tame.tamed = true;
    tame.attack = me();
    tame.state = mob_state::attack;
    tame.get_staticdata();
    EXPECT_TRUE(tame.self.valid());
    EXPECT_EQ(tame.state, mob_state::stand);
    EXPECT_FALSE(tame.attack.valid());
}

// Leaving the world stores its creatures as their area unloading would: far removal takes the
// untamed ones, and the tamed one comes back as it was.
TEST_F(Life, LeavingTheWorldLetsUntamedCreaturesGo) {
    settings.set("mobs_spawn", "false");
    start();
    add("test:cow", 3);
    add("test:zombie", 5);
    mob& daisy = add("test:cow", 7);
    daisy.tame("singleplayer");
    daisy.nametag = "Daisy";
    reopen();
    steps(2);
    std::vector<std::string> back;
    for (const object_ref& o : api().objects.all_entities())
        if (const mob* m = as_mob(o)) back.push_back(m->name() + " " + m->nametag);
    EXPECT_EQ(back, std::vector<std::string>{"test:cow Daisy"});
}

// What creatures do in their own steps keeps no block loaded: far from every player their
// blocks unload once nothing else uses them, an untamed creature goes with them, and a tamed
// one is stored and comes back when the player does.
TEST_F(Life, CreaturesFarFromEveryPlayerAreStoredWithTheirBlocks) {
    settings.set("mobs_spawn", "false");
    start();
    bool made = false;
    api().map.emerge_area({480, -16, -16}, {520, 16, 16}, [&] { made = true; });
    while (!made) steps(1);
    // A grazing cow reads and writes the ground round it all the time.
    add("mobs_animal:cow", 500, 0);
    mob& daisy = add("mobs_animal:cow", 500, 6);
    daisy.tame("singleplayer");
    daisy.nametag = "Daisy";
    add("test:cow", 3, 0);  // beside the player
    auto creatures = [&] {
        std::vector<std::string> found;
        for (const object_ref& o : api().objects.all_entities())
            if (const mob* m = as_mob(o)) found.push_back(m->nametag + (o.pos()->x > 250 ? " far" : " near"));
        std::sort(found.begin(), found.end());
        return found;
    };
    EXPECT_EQ(creatures(), (std::vector<std::string>{" far", " near", "Daisy far"}));
    steps(int(60 / game_clock::step_seconds));
    EXPECT_EQ(creatures(), std::vector<std::string>{" near"});
    me().set_pos({500, 0.5, 3});
    steps(4);
    EXPECT_EQ(creatures(), (std::vector<std::string>{" near", "Daisy far"}));
}

TEST_F(Life, SavedTextComesBackAndRubbishIsHarmless) {
    start();
    mob& cow = add("test:cow");
    cow.tamed = true;
    cow.owner = "singleplayer";
    cow.child = true;
    cow.nametag = "Daisy";
    cow.own.walk_velocity = 3;
    cow.fields["saddle"] = true;
    const std::string text = cow.peek_staticdata();

    mob& copy = add("test:cow", 6, 0, text);
    EXPECT_EQ(copy.owner, "singleplayer");
    EXPECT_EQ(copy.nametag, "Daisy");
    EXPECT_DOUBLE_EQ(copy.walk_velocity(), 3);
    EXPECT_TRUE(copy.fields["saddle"].as_bool());
    EXPECT_DOUBLE_EQ(copy.visual_size.x, copy.base_size.x / 2);
    EXPECT_DOUBLE_EQ(copy.collisionbox.max.y, copy.base_colbox.max.y / 2);

    // An untamed creature's own text, far removal on: the copy is there, health shown alike,
    // and the next storing lets it go as it would the first.
    mob& wild = add("test:cow", 10);
    wild.health = 7;
    wild.check_for_death({});
    const std::string wild_text = wild.peek_staticdata();
    auto twin = api().objects.add_entity({12, 1, 0}, "test:cow", wild_text);
    ASSERT_TRUE(twin.has_value());
    mob* w = as_mob(*twin);
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->tamed);
    EXPECT_DOUBLE_EQ(w->health, 7);
    EXPECT_EQ(twin->hp(), 7);
    w->get_staticdata();
    EXPECT_FALSE(twin->valid());

    // A text with its texture but without its boxes keeps the type's boxes, also as a child.
    for (bool young : {false, true}) {
        mob& partial = add("test:cow", 14, 0,
                           serialize(value(value_map{{"base_texture", value_list{"a.png"}}, {"child", young}})));
        const double half = young ? 0.5 : 1;
        EXPECT_EQ(partial.textures, std::vector<std::string>{"a.png"});
        EXPECT_EQ(partial.self.properties().collisionbox.max.y, partial.type().collisionbox.max.y * half) << young;
        EXPECT_EQ(partial.self.properties().selectionbox->min.x, partial.type().selectionbox.min.x * half) << young;
    }

    for (std::string_view junk : {"", "return {", "return {health = \"lots\", tamed = 3, state = 9}",
                                  "return {base_colbox = {1, 2}, hp_max = 1e999}"}) {
        mob& fresh = add("test:cow", 8, 0, junk);
        EXPECT_GE(fresh.health, 10) << junk;
        EXPECT_EQ(fresh.self.hp(), int(fresh.health)) << junk;  // the object shows it from the start
        EXPECT_FALSE(fresh.tamed) << junk;
        EXPECT_DOUBLE_EQ(fresh.hp_max(), 10) << junk;
    }
}

TEST_F(Life, AnOldTypeNameComesBackAsTheNewTypeWithItsFields) {
    extra = [](mobs& fw) {
        fw.alias_mob("test:oldcow", "test:cow");
        fw.alias_mob("test:cow", "test:cow");  // the same name twice does nothing
    };
    start();
    EXPECT_EQ(api().registry.resolve("test:oldcow"), "test:cow");  // old eggs place new cows
    mob& cow = add("test:cow");
    cow.nametag = "Daisy";
    cow.health = 6;
    const std::string text = cow.peek_staticdata();  // untamed, and marked for far removal
    EXPECT_FALSE(api().objects.add_entity({8, 1, 0}, "test:oldcow", text).has_value());
    int found = 0;
    for (const object_ref& o : api().objects.objects_inside_radius({8, 1, 0}, 1)) {
        mob* m = as_mob(o);
        if (!m) continue;
        ++found;
        EXPECT_EQ(m->name(), "test:cow");
        EXPECT_EQ(m->nametag, "Daisy");
        EXPECT_DOUBLE_EQ(m->health, 6);
    }
    EXPECT_EQ(found, 1);
    for (const object_ref& o : api().objects.all_entities()) EXPECT_NE(o.entity_name(), "test:oldcow");
    EXPECT_EQ(fw().active_mobs(), 2);
}

// The saved text is written field by field; it must be the serialization of the saved
// fields exactly, pack fields included, whichever kinds of value they hold.
TEST_F(Life, SavedTextIsTheSerializationOfTheSavedFields) {
    start();
    mob& plain = add("test:cow");
    mob& full = add("test:cow", 4, 0);
    full.nametag = "Daisy \"the\" cow\n";
    full.owner = "singleplayer";
    full.state = mob_state::none;
    full.health = 7.25;
    full.time_of_day = 0.1 + 0.2;
    full.textures = {"a.png", "b\\c.png"};
    full.own.drops = std::vector<drop_row>{{.name = "test:meat", .chance = 2, .min = 1, .max = 3},
                                           {.name = "test:bone", .chance = 0.5}};
    full.own.walk_velocity = -0.0;
    full.rider.v2 = 1e-7;
    full.fields["aaa"] = value_list{1, "two", value(vec3{1, 2, 3})};
    full.fields["health"] = "shadowed by the framework's own";
    full.fields["nametag"] = 5;  // kept only where the framework's field holds nothing
    full.fields["owner"] = value{};
    full.fields["zzz"] = value_map{{"k", false}};
    for (const mob* m : {&plain, &full}) {
        EXPECT_EQ(m->peek_staticdata(), serialize(value(m->saved_fields())));
        EXPECT_EQ(m->peek_staticdata_copy()->text(), m->peek_staticdata());
    }
    full.nametag.clear();
    EXPECT_EQ(full.peek_staticdata(), serialize(value(full.saved_fields())));

    // An autosave's copy writes the creature as it was when taken, on the save worker, while
    // the creature lives on: whatever changes after, lists shared with the copy included.
    const std::string taken_text = full.peek_staticdata();
    auto taken = full.peek_staticdata_copy();
    full.health = 1;
    full.textures.push_back("c.png");
    full.own.drops->clear();
    full.owner.clear();
    full.standing_on = api().registry.id("default:stone");
    full.fields["aaa"].list_mut().push_back(4);
    full.fields["new"] = "pack field";
    EXPECT_EQ(taken->text(), taken_text);
    EXPECT_NE(full.peek_staticdata(), taken_text);
    // The next copy holds every change, whatever kind of field it was, and the one before
    // stays as it was.
    EXPECT_EQ(full.peek_staticdata_copy()->text(), full.peek_staticdata());
    EXPECT_EQ(taken->text(), taken_text);
}

// A copy shares the texts and lists of the copy before while they stay the same, so a change to
// any of them alone must still reach the next copy.
TEST_F(Life, EachSavedCopyHoldsTheChangesSinceTheOneBefore) {
    start();
    mob& m = add("test:cow");
    m.own.drops = std::vector<drop_row>{{.name = "test:meat", .chance = 2}};
    const std::vector<std::function<void(mob&)>> changes = {
        [](mob& c) { c.owner = "singleplayer"; },
        [](mob& c) { c.order = "follow"; },
        [](mob& c) { c.nametag = "Daisy"; },
        [](mob& c) { c.texture_mods = "^[brighten"; },
        [](mob& c) { c.base_texture = {"mobs_cow_spotted_and_longer_than_a_short_text.png"}; },
        [](mob& c) { c.textures.push_back("c.png"); },
        [](mob& c) { c.textures.front() += "^[colorize:#f00"; },
        [](mob& c) { c.base_mesh = "mobs_cow2.b3d"; },
        [](mob& c) { c.mesh += ".old"; },
        [](mob& c) { c.own.drops->front().max = 4; },
        [](mob& c) { c.own.drops.reset(); },
        [](mob& c) { c.timer += 1; },
        // A pack's own fields, written as a pack writes them (a value in place, a list grown).
        [](mob& c) { c.fields["hairball_timer"] = 0.0; },
        [](mob& c) { c.fields.find("hairball_timer")->second = -0.0; },
        [](mob& c) { c.fields["horns"] = value_list{"left"}; },
        [](mob& c) { c.fields["horns"].list_mut().push_back("right"); },
        [](mob& c) {
            c.fields["horns"].list_mut()[0] = value_map{{"side", "left"}};
        },
        [](mob& c) { c.fields.erase("hairball_timer"); },
        // A node name is written as the registry names the id now.
        [](mob& c) { c.standing_on = c.framework().api().registry.id("default:stone"); },
        [](mob& c) { c.framework().api().registry.unregister_item("default:stone"); },
    };
    for (size_t i = 0; i < changes.size(); ++i) {
        auto before = m.peek_staticdata_copy();
        const std::string before_text = before->text();
        EXPECT_EQ(m.peek_staticdata_copy()->text(), before_text) << i;
        changes[i](m);
        EXPECT_EQ(m.peek_staticdata_copy()->text(), m.peek_staticdata()) << i;
        EXPECT_NE(m.peek_staticdata(), before_text) << i;
        EXPECT_EQ(before->text(), before_text) << i;
    }
}

TEST_F(Life, TheActiveCountIsTheNumberOfLoadedCreatures) {
    settings.set("mob_active_limit", "2");
    start();
    mob& a = add("test:cow", 3);
    mob& b = add("test:cow", 5);
    EXPECT_EQ(fw().active_mobs(), 2);
    // A third untamed one is turned away; a tamed one from an egg's text stays.
    EXPECT_FALSE(api().objects.add_entity({7, 1, 0}, "test:cow").has_value());
    EXPECT_TRUE(api().objects.add_entity({7, 1, 0}, "test:cow", serialize(value(value_map{{"tamed", true}}))));
    EXPECT_EQ(fw().active_mobs(), 3);
    // Removing twice, or a save that removes, lowers it once.
    fw().remove(a, true);
    fw().remove(a, true);
    EXPECT_EQ(fw().active_mobs(), 2);
    b.get_staticdata();
    EXPECT_EQ(fw().active_mobs(), 1);
}

TEST_F(Life, TamingKeepsAMonsterThatWouldBeLetGo) {
    start();
    // A new untamed monster is marked at once; its object takes the mark at the next activation.
    mob& fresh = add("test:zombie");
    EXPECT_EQ(fresh.static_save, std::optional<bool>(false));
    EXPECT_TRUE(fresh.self.properties().static_save);
    mob& z = add("test:zombie", 5, 0, fresh.peek_staticdata());
    EXPECT_FALSE(z.self.properties().static_save);
    z.tame("singleplayer");
    EXPECT_TRUE(z.self.properties().static_save);
    EXPECT_EQ(z.owner, "singleplayer");
}

// Whichever way a monster comes to be tamed (given with an owner, reset with the stick, born
// to tamed parents), it is kept when its area unloads.
TEST_F(Life, EveryRoadToTamedKeepsAMonster) {
    start();
    me().set_pos({0, 0.5, 0});
    const auto kept = [](const mob& m) {
        return m.tamed && m.static_save == std::optional<bool>(true) && m.self.properties().static_save;
    };

    add_mob_result given = fw().add_mob({3, 1, 3}, {.name = "test:zombie", .owner = "singleplayer"});
    ASSERT_NE(given.creature, nullptr);
    EXPECT_TRUE(kept(*given.creature));

    mob& old = add("test:zombie", 3, -3);
    old.tame("singleplayer");
    const item_def* stick = api().registry.find("mobs:mob_reset_stick");
    stick->on_use(item_stack("mobs:mob_reset_stick"), me(), pointed_thing::at_object(old.self));
    const mob* reset = nullptr;
    for (const object_ref& o : api().objects.objects_inside_radius({3, 1, -3}, 0.5))
        if (const mob* m = as_mob(o); m && m != &old) reset = m;
    ASSERT_NE(reset, nullptr);
    EXPECT_TRUE(kept(*reset));

    mob& a = add("test:zombie", -3, 3);
    mob& b = add("test:zombie", -4.5, 3);
    for (mob* m : {&a, &b}) {
        m->tame("singleplayer");
        m->horny = true;
        m->hornytimer = 1;
    }
    a.breed();
    world->run_for(5.5);
    const mob* young = nullptr;
    for (const object_ref& o : api().objects.all_entities())
        if (const mob* m = as_mob(o); m && m->child) young = m;
    ASSERT_NE(young, nullptr);
    EXPECT_TRUE(kept(*young));
}

TEST_F(Life, OnSpawnRunsUntilItSaysDone) {
    settings.set("remove_far_mobs", "false");  // untamed creatures would not come back
    int runs = 0;
    bool done = false;
    types["test:cow"].on_spawn = [&](mob&) {
        ++runs;
        return done;
    };
    start();
    mob& a = add("test:cow");
    const std::string data = a.peek_staticdata();
    add("test:cow", 5, 0, data);
    EXPECT_EQ(runs, 2);
    done = true;
    mob& c = add("test:cow", 7);
    add("test:cow", 9, 0, c.peek_staticdata());
    EXPECT_EQ(runs, 3);
}

TEST_F(Life, FacingATargetStraightAlongZ) {
    start();
    mob& cow = add("test:cow", 3, 0);
    const vec3 at = *cow.pos();
    cow.yaw_to_pos(at + vec3{0, 0, 4}, 0);
    EXPECT_NEAR(cow.self.yaw(), 0, 1e-9);
    cow.yaw_to_pos(at + vec3{0, 0, -4}, 0);
    EXPECT_NEAR(std::cos(cow.self.yaw()), -1, 1e-9);
    cow.yaw_to_pos(at + vec3{4, 0, 0}, 0);
    EXPECT_NEAR(-std::sin(cow.self.yaw()), 1, 1e-9);  // moving along +x
}

TEST_F(Life, SmoothTurnGoesTheShortWay) {
    start();
    mob& cow = add("test:cow");
    cow.self.set_yaw(0.1);
    cow.set_yaw(6.1, 8);
    cow.pause_timer = 100;  // only the turn runs
    for (int i = 0; i < 8; ++i) {
        world->step();
        const double y = cow.self.yaw();
        EXPECT_TRUE(y <= 0.1 + 1e-9 || y >= 6.1 - 1e-9) << i << " " << y;
    }
    EXPECT_DOUBLE_EQ(cow.self.yaw(), 6.1);
}

TEST_F(Life, WithoutSmoothTurningATurnIsAtOnce) {
    settings.set("mob_smooth_rotate", "false");
    start();
    mob& cow = add("test:cow");
    EXPECT_DOUBLE_EQ(cow.set_yaw(2, 8), 2);
    EXPECT_DOUBLE_EQ(cow.self.yaw(), 2);
}

// A hook that ends every step leaves the creature falling and sampling its nodes, but it
// takes no decision: this monster never goes for the player beside it. A knock-back pause
// holds the hook back until it has run out.
TEST_F(Life, AStepItsHookEndsStillFallsButDecidesNothing) {
    int calls = 0;
    types["test:zombie"].do_custom = [&](mob&, double) {
        ++calls;
        return false;
    };
    start();
    me().set_pos({0, 0.5, 0});
    mob& z = add("test:zombie", 2, 0);
    z.self.set_pos({2, 5, 0});
    steps(100);
    EXPECT_EQ(calls, 100);
    EXPECT_DOUBLE_EQ(z.self.pos()->y, 0.75);
    EXPECT_EQ(z.standing_on, api().registry.id("default:dirt_with_grass"));
    EXPECT_EQ(z.state, mob_state::stand);
    EXPECT_EQ(me().hp(), 20);
    calls = 0;
    z.pause_timer = 0.25;
    steps(4);
    EXPECT_EQ(calls, 0);
    steps(3);
    EXPECT_GT(calls, 0);
}

TEST_F(Life, NameTagColourAndBreedingLine) {
    start();
    mob& z = add("test:zombie");
    struct row {
        double health;
        std::uint32_t colour;
    };
    for (auto [health, colour] : {row{5, 0xFFFF0000}, row{10, 0xFFFF6600}, row{15, 0xFFFFFF00}, row{16, 0xFF00FF00}}) {
        z.health = health;
        z.update_tag();
        EXPECT_EQ(z.self.properties().nametag_color, colour) << health;
    }
    z.horny = true;
    z.hornytimer = 0;
    z.update_tag();
    EXPECT_NE(z.self.properties().infotext.find("\nLoving: -330"), std::string::npos);
}

TEST_F(Life, AVariantIsPickedAmongThoseDefinedAndARunningOneIsNotRestarted) {
    types["test:cow"].animation = {.ranges = {{"stand", {.start = 0, .end = 10}},
                                              {"stand2", {.start = 20, .end = 30}},
                                              {"walk", {.start = 40, .end = 50, .speed = 25}}}};
    start();
    mob& cow = add("test:cow");
    std::map<std::string, int> picked;
    for (int i = 0; i < 300; ++i) {
        cow.current_animation = "run";
        cow.set_animation(anim_id::stand);
        ++picked[cow.current_animation];
    }
    // "stand1" is not defined: drawing it plays nothing that time.
    EXPECT_EQ(picked.size(), 3u);
    for (const char* name : {"stand", "stand2", "run"}) EXPECT_GT(picked[name], 60) << name;
    cow.set_animation(anim_id::walk);
    EXPECT_EQ(cow.self.get_animation(), (animation{.from = 40, .to = 50, .speed = 25, .loop = true}));
    cow.self.set_animation({.from = 1, .to = 2});
    cow.set_animation(anim_id::walk);
    EXPECT_EQ(cow.self.get_animation()->from, 1);  // "walk" plays already
}

TEST_F(Life, WaterSlowsWalkersButNotItsSwimmers) {
    types["test:fish"] = {.walk_chance = 0, .randomly_turn = false, .fly = true, .fly_in = {"default:water_source"}};
    start();
    for (double x : {3, 6}) api().map.set_node(round_node({x, 1, 0}), "default:water_source");
    mob& cow = add("test:cow", 3);
    mob& fish = add("test:fish", 6);
    steps(8);
    for (auto [m, speed] : {std::pair{&cow, 1.0}, std::pair{&fish, 2.0}}) {
        ASSERT_EQ(m->standing_in, api().registry.id("default:water_source"));
        m->self.set_yaw(0);
        m->set_velocity(2);
        EXPECT_DOUBLE_EQ(m->self.velocity().z, speed) << m->name();
    }
}

TEST_F(Life, AStandingOrderStopsSidewaysButNotFalling) {
    start();
    mob& cow = add("test:cow");
    cow.order = "stand";
    cow.self.set_velocity({1, -3, 1});
    cow.set_velocity(2);
    EXPECT_EQ(cow.self.velocity(), (vec3{0, -3, 0}));
}

TEST_F(Life, FallsAndIsHurtOnlyPastFiveNodes) {
    start();
    mob& cow = add("test:cow");
    cow.health = 10;
    cow.old_health = 10;
    cow.self.set_pos({3, 9, 0});
    cow.old_y = 9;
    steps(60);
    EXPECT_DOUBLE_EQ(cow.health, 7);  // 8.5 nodes down: floor(3.5)
    mob& floaty = add("test:cow", 6);
    floaty.old_y = 3;
    steps(20);
    EXPECT_DOUBLE_EQ(floaty.health, floaty.hp_max());
}

TEST_F(Life, ExpiresAwayFromPlayersWhenFarRemovalIsOff) {
    settings.set("remove_far_mobs", "false");
    types["test:cow"].lifetimer = 2;
    start();
    mob& near = add("test:cow", 3);
    const object_ref far = add("test:cow", 40).self;  // gone by the end: keep the handle only
    steps(60);
    EXPECT_TRUE(near.self.valid());
    EXPECT_GT(near.lifetimer, 10);  // given 20 s more
    EXPECT_FALSE(far.valid());
}

TEST_F(Life, EscapesFromInsideASolidNode) {
    start();
    api().map.set_node({3, 1, 0}, "default:stone");
    mob& cow = add("test:cow", 3, 0);
    cow.self.set_pos({3, 1.5, 0});
    world->step();
    steps(6);
    EXPECT_GT(cow.self.velocity().y, 0);
}

// A standing creature starts walking by its walk chance, unless that is 0, it is ordered to
// stand, or it faces a fence or a cliff; a walker stops at a fence or by its stand chance.
TEST_F(Life, StandingAndWalkingFollowTheirChances) {
    types["test:cow"].walk_chance = 100;
    types["test:cow"].stand_chance = 0;
    types["test:ox"] = {.type = mob_kind::animal, .walk_chance = 0, .randomly_turn = false};
    start();
    mob& cow = add("test:cow", 4);
    mob& ox = add("test:ox", 8);
    steps(6);
    for (int tick = 0; tick < 10; ++tick) ox.do_states(1);
    EXPECT_EQ(ox.state, mob_state::stand);
    struct row {
        bool ordered_stand, fence, cliff;
        mob_state after;
    };
    for (auto [ordered_stand, fence, cliff, after] : {
             row{false, false, false, mob_state::walk},
             row{true, false, false, mob_state::stand},
             row{false, true, false, mob_state::stand},
             row{false, false, true, mob_state::stand},
         }) {
        cow.state = mob_state::stand;
        cow.order = ordered_stand ? "stand" : "";
        cow.facing_fence = fence;
        cow.at_cliff = cliff;
        cow.do_states(1);
        EXPECT_EQ(cow.state, after) << ordered_stand << fence << cliff;
    }
    cow.order.clear();
    cow.facing_fence = cow.at_cliff = false;
    cow.state = mob_state::walk;
    cow.do_states(1);
    EXPECT_EQ(cow.state, mob_state::walk);
    EXPECT_GT(cow.get_velocity(), 0);
    cow.facing_fence = true;
    cow.do_states(1);
    EXPECT_EQ(cow.state, mob_state::stand);
    EXPECT_DOUBLE_EQ(cow.get_velocity(), 0);
}

// A creature that fears a drop of 2 looks down the column in front of its feet: air all the
// way, or a landing that hurts it, is a cliff; a lava landing counts also for one that lava
// does not hurt, since lava hurts by itself.
TEST_F(Life, ACliffIsADeepDropOrAHarmfulLanding) {
    types["test:cow"].fear_height = 2;
    start();
    struct row {
        const char* first;   // the node in front, one under the feet
        const char* second;  // and the one under that
        double water_damage;
        bool cliff;
    };
    double x = 10;
    for (auto [first, second, water_damage, cliff] : {
             row{"air", "air", 0, true},
             row{"default:water_source", "air", 1, true},
             row{"default:water_source", "air", 0, false},
             row{"default:lava_source", "air", 0, true},
             row{"air", "default:dirt", 0, false},
             row{"default:dirt", "air", 0, false},
         }) {
        mob& cow = add("test:cow", x, 0);
        cow.own.water_damage = water_damage;
        cow.own.lava_damage = 0;
        cow.self.set_yaw(0);  // along +z: the column is at z = 1
        api().map.set_node({int(x), 0, 1}, first);
        api().map.set_node({int(x), -1, 1}, second);
        EXPECT_EQ(cow.is_at_cliff(), cliff) << first << " " << second << " " << water_damage;
        x += 5;
    }
}

// A creature jumps onto a block in front of it with room above, not at a wall, a fence or
// snow, and after three blocked tries in a row it turns away; one ordered to stand, a
// child, or one that may not jump never tries.
TEST_F(Life, AJumpNeedsAStepWithRoomAboveIt) {
    types["test:cow"].walk_chance = 50;
    start();
    struct row {
        const char* front;
        const char* head;
        bool jumps;
        bool turns;
    };
    double x = 10;
    for (auto [front, head, jumps, turns] : {
             row{"default:dirt", "air", true, false},
             row{"default:dirt", "default:dirt", false, true},
             row{"default:fence_wood", "air", false, true},
             row{"default:snow", "air", false, false},
             row{"air", "air", false, false},
         }) {
        mob& cow = add("test:cow", x, 0);
        steps(6);  // the ground under it is known
        cow.self.set_yaw(0);
        cow.state = mob_state::stand;
        api().map.set_node({int(x), 1, 1}, front);
        api().map.set_node({int(x), 2, 1}, head);
        EXPECT_EQ(cow.do_jump(), jumps) << front << " " << head;
        if (jumps) { EXPECT_DOUBLE_EQ(cow.self.velocity().y, cow.jump_height()); }
        cow.do_jump();
        cow.do_jump();
        EXPECT_EQ(cow.jump_count, 0) << front;
        steps(13);  // the smooth turn
        EXPECT_EQ(cow.self.yaw() != 0, turns) << front;
        x += 5;
    }
    mob& cow = add("test:cow", x, 0);
    steps(6);
    cow.self.set_yaw(0);
    api().map.set_node({int(x), 1, 1}, "default:dirt");
    cow.order = "stand";
    EXPECT_FALSE(cow.do_jump());
    cow.order.clear();
    cow.child = true;
    EXPECT_FALSE(cow.do_jump());
    cow.child = false;
    cow.own.jump = false;
    EXPECT_FALSE(cow.do_jump());
    cow.own.jump.reset();
    EXPECT_TRUE(cow.do_jump());
}

}  // namespace
}  // namespace wh::mods
