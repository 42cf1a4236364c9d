// The framework in the world: spawn rules and files, the spawner node, breeding and grazing,
// the harm of nodes, blasts and projectiles.
#include <algorithm>
#include <cmath>
#include <limits>

#include "mobs_fixture.h"

namespace wh::mods {
namespace {

using test::mobs_fixture;

class World : public mobs_fixture {
protected:
    int count(std::string_view name) {
        int n = 0;
        for (const object_ref& o : api().objects.all_entities())
            if (o.entity_name() == name) ++n;
        return n;
    }
};

TEST(SpawnFile, ReadsRulesAndReportsBadLines) {
    const spawn_file f = read_spawn_file(R"(# comment
stray = 1
[mobs_animal:cow]
nodes = default:dirt_with_grass, group:soil
chance = 8000
active_object_count = 2
day_toggle = day
min_light = bright
colour = brown

[mobs_animal:cow.night]
day_toggle = night
on_map_load = true
max_height = 1e40
min_height = -1e40
)",
                                         "mobs_animal/spawn");
    ASSERT_EQ(f.rules.size(), 2u);
    EXPECT_EQ(f.rules[0].name, "mobs_animal:cow");
    EXPECT_EQ(f.rules[0].nodes, (std::vector<std::string>{"default:dirt_with_grass", "group:soil"}));
    EXPECT_DOUBLE_EQ(f.rules[0].chance, 8000);
    EXPECT_EQ(f.rules[0].active_object_count, 2);
    EXPECT_EQ(f.rules[0].day_toggle, std::optional<bool>(true));
    EXPECT_EQ(f.rules[0].min_light, 0);  // the bad line kept the default
    EXPECT_EQ(f.rules[1].name, "mobs_animal:cow");
    EXPECT_EQ(f.rules[1].day_toggle, std::optional<bool>(false));
    EXPECT_TRUE(f.rules[1].on_map_load);
    EXPECT_DOUBLE_EQ(f.rules[1].chance, 5000);
    // Numbers past what a whole number holds are held at its ends.
    EXPECT_EQ(f.rules[1].max_height, std::numeric_limits<int>::max());
    EXPECT_EQ(f.rules[1].min_height, std::numeric_limits<int>::min());
    ASSERT_EQ(f.problems.size(), 3u);
    EXPECT_EQ(f.problems[0].rfind("mobs_animal/spawn:2:", 0), 0u) << f.problems[0];
    EXPECT_EQ(f.problems[1].rfind("mobs_animal/spawn:8:", 0), 0u) << f.problems[1];
    EXPECT_EQ(f.problems[2].rfind("mobs_animal/spawn:9:", 0), 0u) << f.problems[2];
}

TEST_F(World, ASettingNamedAfterTheTypeChangesOrDropsItsRule) {
    settings.set("test:cow", "0");
    settings.set("test:zombie", "1000,3");
    settings.set("test:ox", "1e30,1e30");  // held at the largest whole numbers
    types["test:ox"] = {};
    extra = [](mobs& fw) {
        fw.spawn({.name = "test:cow"});
        fw.spawn({.name = "test:zombie", .chance = 8000});
        fw.spawn({.name = "test:nobody"});
        fw.spawn({.name = "test:ox"});
    };
    start();
    int rules = 0;
    for (const abm_def& a : world->api().node_actions.abms()) {
        if (a.label == "test:cow spawning") ADD_FAILURE() << "the cow's rule is off";
        if (a.label == "test:zombie spawning") {
            EXPECT_EQ(a.chance, 1000);
            ++rules;
        }
        if (a.label == "test:nobody spawning") ADD_FAILURE() << "an unregistered type has no rule";
        if (a.label == "test:ox spawning") { EXPECT_EQ(a.chance, std::numeric_limits<int>::max()); }
    }
    EXPECT_EQ(rules, 1);
    EXPECT_EQ(fw().spawning_mobs.at("test:zombie").aoc, 3);
    EXPECT_EQ(fw().spawning_mobs.at("test:ox").aoc, std::numeric_limits<int>::max());
}

// Each firing of a rule's timed action on a node runs the checks in turn; one that fails
// ends that attempt, and a creature that passes them stands 0.1 above the ground.
TEST_F(World, ASpawnAttemptHonoursEveryCheck) {
    settings.set("mobs_spawn_protected", "false");
    types["test:tall"] = {.type = mob_kind::animal, .collisionbox = box6(-0.4, -1, -0.4, 0.4, 1, 0.4)};
    extra = [](mobs& fw) {
        fw.spawn({.name = "test:cow", .active_object_count = 2});
        fw.spawn({.name = "test:tall", .min_light = 12, .min_height = 1, .max_height = 1, .day_toggle = false});
    };
    start();
    auto rule = [&](std::string_view label) -> abm_def& {
        for (abm_def& a : api().node_actions.abms())
            if (a.label == label) return a;
        ADD_FAILURE() << label;
        return api().node_actions.abms().front();
    };
    abm_def& cows = rule("test:cow spawning");
    EXPECT_EQ(cows.chance, 5000);
    EXPECT_EQ(cows.interval, 30);
    EXPECT_EQ(cows.nodenames, (std::vector<std::string>{"group:soil", "group:stone"}));
    EXPECT_EQ(cows.neighbors, (std::vector<std::string>{"air"}));
    EXPECT_FALSE(cows.catch_up);
    api().map.register_protection_check([](node_pos p, std::string_view) -> std::optional<bool> {
        if (p.x == 60) return true;
        return std::nullopt;
    });
    auto fire = [&](abm_def& a, int x, int wider = 0) {
        const node_pos ground{x, 0, 0};
        a.action(ground, api().map.get_node(ground), 0, wider);
    };

    me().set_pos({20, 0.5, 11});  // the no-spawn range is 12
    fire(cows, 20);
    EXPECT_EQ(count("test:cow"), 0);
    me().set_pos({20, 0.5, 13});
    fire(cows, 20, 99);  // as many objects around as a block may hold
    EXPECT_EQ(count("test:cow"), 0);
    fire(cows, 20);
    ASSERT_EQ(count("test:cow"), 1);
    for (const object_ref& o : api().objects.all_entities())
        if (o.entity_name() == "test:cow") { EXPECT_NEAR(o.pos_or({}).y, 1.1, 1e-9); }
    fire(cows, 22);
    fire(cows, 24);  // the area holds two already
    EXPECT_EQ(count("test:cow"), 2);
    me().set_pos({60, 0.5, 13});
    fire(cows, 60);  // protected
    EXPECT_EQ(count("test:cow"), 2);

    // A night rule at light 12 or more, for a creature two nodes high at height 1 only.
    abm_def& tall = rule("test:tall spawning");
    me().set_pos({0, 0.5, -20});
    struct row {
        double time;
        const char* above;  // the node three above the ground
        bool lamp;
        int ground_y;
        bool spawns;
    };
    int x = -12;
    int expected = 0;
    for (auto [time, above, lamp, ground_y, spawns] : {
             row{0.8, "air", true, 0, false},            // still day
             row{0.82, "air", false, 0, false},          // night, but too dark
             row{0.82, "default:dirt", true, 0, false},  // no room for the whole box
             row{0.82, "air", true, 1, false},           // too high
             row{0.82, "air", true, 0, true},
         }) {
        api().clock.set_time_of_day(time);
        if (ground_y == 1) api().map.set_node({x, 1, -6}, "default:dirt");
        api().map.set_node({x, 3, -6}, above);
        if (lamp) api().map.set_node({x + 1, 1, -6}, "default:meselamp");
        const node_pos ground{x, ground_y, -6};
        tall.action(ground, api().map.get_node(ground), 0, 0);
        expected += spawns;
        EXPECT_EQ(count("test:tall"), expected) << time << " " << above << " " << lamp << " " << ground_y;
        x += 6;  // out of reach of the lamp before
    }
}

TEST_F(World, AddMobHonoursTheAreaCountAndCutsTheName) {
    start();
    const std::string long_name(70, 'x');
    add_mob_result r =
        fw().add_mob({4, 1, 0}, {.name = "test:cow", .child = true, .owner = "singleplayer", .nametag = long_name});
    ASSERT_EQ(r.result, add_mob_result::kind::added);
    EXPECT_EQ(r.creature->nametag.size(), 64u);
    EXPECT_TRUE(r.creature->tamed && r.creature->child);
    EXPECT_EQ(fw().add_mob({5, 1, 0}, {.name = "test:cow"}).result, add_mob_result::kind::refused);
    EXPECT_EQ(fw().add_mob({5, 1, 0}, {.name = "test:cow", .ignore_count = true}).result, add_mob_result::kind::added);
    me().set_pos({500, 0.5, 0});
    EXPECT_EQ(fw().add_mob({5, 1, 0}, {.name = "test:cow", .ignore_count = true}).result,
              add_mob_result::kind::refused);
}

TEST_F(World, TheFootprintTestWantsRoomForTheWholeBox) {
    types["test:wide"] = {.collisionbox = box6(-1, -1, -1, 1, 1, 1)};
    start();
    EXPECT_EQ(fw().can_spawn({4, 1, 4}, "test:wide"), std::optional<vec3>(vec3{4.5, 1, 4.5}));
    api().map.set_node({5, 2, 5}, "default:stone");
    EXPECT_FALSE(fw().can_spawn({4, 1, 4}, "test:wide").has_value());
}

TEST_F(World, SpawnerAcceptsOnlyCommandsInRange) {
    start();
    const node_pos at{2, 1, 2};
    api().map.set_node(at, "mobs:spawner");
    EXPECT_EQ(api().map.meta(at).get_string("infotext"), "Spawner Not Active (enter settings)");
    EXPECT_EQ(api().map.meta(at).get_string("command"), "mobs_animal:pumba 10 15 0 0 0");
    const item_def* d = api().registry.find("mobs:spawner");
    struct row {
        const char* command;
        bool accepted;
    };
    for (auto [command, accepted] :
         {row{"test:cow 0 15 3 10 0", true}, row{"test:cow 0 15 3 0", true}, row{"test:cow 0 15 11 10 0", false},
          row{"test:cow 0 15 3 21 0", false}, row{"test:cow 0 16 3 10 0", false}, row{"test:cow 0 15 3 10 10", false},
          row{"test:cow 0 15 3 10 -10", false}, row{"test:nobody 0 15 3 10", false}, row{"test:cow 0 15", false}}) {
        api().map.meta(at).set_string("command", "unchanged");
        d->on_receive_fields(at, "", {{"text", command}}, me());
        EXPECT_EQ(api().map.meta(at).get_string("command") == command, accepted) << command;
    }
    d->on_receive_fields(at, "", {{"text", "test:cow 0 15 3 10 0"}}, me());
    EXPECT_EQ(api().map.meta(at).get_string("infotext"), "Spawner Active (test:cow)");
    world->run_for(120);
    const int cows = count("test:cow");
    EXPECT_GE(cows, 1);
    EXPECT_LE(cows, 3);
}

// A spawner fills the layer at its height offset, rounded as every position is, and only
// with nodes of the creature's medium: a fish never comes where its layer holds no water.
TEST_F(World, ASpawnerFillsItsLayerOfTheCreaturesMedium) {
    types["test:fish"] = {.type = mob_kind::animal, .fly = true, .fly_in = {"default:water_source"}};
    settings.set("mobs_spawn", "false");
    start();
    const item_def* d = api().registry.find("mobs:spawner");
    // Half a layer up counts as the layer above: a slab of stone where the half would be cut off.
    const node_pos cows{2, 1, 2};
    api().map.set_node(cows, "mobs:spawner");
    for (int x = -3; x <= 7; ++x)
        for (int z = -3; z <= 7; ++z) api().map.set_node({x, 3, z}, "default:stone");
    d->on_receive_fields(cows, "", {{"text", "test:cow 0 15 3 20 2.5"}}, me());
    const node_pos fish{2, 1, 30};
    api().map.set_node(fish, "mobs:spawner");
    d->on_receive_fields(fish, "", {{"text", "test:fish 0 15 3 30 0"}}, me());
    world->run_for(120);
    EXPECT_GE(count("test:cow"), 1);
    for (const object_ref& o : api().objects.all_entities())
        if (o.entity_name() == "test:cow") { EXPECT_GT(o.pos_or({}).y, 3); }
    EXPECT_EQ(count("test:fish"), 0);
}

TEST_F(World, ReadyCreaturesNearEachOtherMakeOneChild) {
    start();
    mob& a = add("test:cow", 3);
    mob& b = add("test:cow", 4.5);
    for (mob* m : {&a, &b}) {
        m->tame("singleplayer");
        m->horny = true;
        m->hornytimer = 1;
    }
    a.breed();
    EXPECT_DOUBLE_EQ(a.hornytimer, 31);
    EXPECT_DOUBLE_EQ(b.hornytimer, 31);
    b.breed();  // past its mating time already: no second child
    world->run_for(5.5);
    int children = 0;
    for (const object_ref& o : api().objects.all_entities())
        if (mob* m = as_mob(o); m && m->child) {
            ++children;
            EXPECT_EQ(m->owner, "singleplayer");
        }
    EXPECT_EQ(children, 1);
}

// Colours of one kind mate, other kinds and creatures farther than 3 apart do not. The young
// is of the finder's type, half its size, and grows up after 1200 ticks with a hop.
TEST_F(World, KindsMateAndTheYoungGrowsUp) {
    for (const char* name : {"test:sheep_white", "test:sheep_black", "test:ox"})
        types[name] = {.type = mob_kind::animal, .walk_chance = 0, .randomly_turn = false};
    start();
    struct row {
        const char* a;
        const char* b;
        double apart;
        bool mate;
    };
    double z = 0;
    for (auto [a, b, apart, mate] : {
             row{"test:sheep_white", "test:sheep_black", 2, true},
             row{"test:cow", "test:cow", 2, true},
             row{"test:sheep_white", "test:ox", 2, false},
             row{"test:cow", "test:cow", 4, false},
         }) {
        mob& first = add(a, 3, z);
        mob& second = add(b, 3 + apart, z);
        for (mob* m : {&first, &second}) {
            m->horny = true;
            m->hornytimer = 1;
        }
        first.breed();
        EXPECT_EQ(first.hornytimer == 31, mate) << a << " " << b << " " << apart;
        z += 10;
    }
    world->run_for(5.1);
    std::vector<mob*> young;
    for (const object_ref& o : api().objects.all_entities())
        if (mob* m = as_mob(o); m && m->child) young.push_back(m);
    ASSERT_EQ(young.size(), 2u);
    EXPECT_EQ(young[0]->name(), "test:sheep_white");
    mob& lamb = *young[0];
    EXPECT_TRUE(lamb.tamed);
    EXPECT_DOUBLE_EQ(lamb.self.properties().visual_size.y, lamb.base_size.y / 2);
    EXPECT_DOUBLE_EQ(lamb.self.properties().collisionbox.max.y, lamb.base_colbox.max.y / 2);
    lamb.hornytimer = child_grow_time;
    lamb.breed();
    EXPECT_FALSE(lamb.child);
    EXPECT_EQ(lamb.self.properties().collisionbox, lamb.base_colbox);
    EXPECT_DOUBLE_EQ(lamb.self.velocity().y, 2);
}

// A ready creature that finds no mate rests until its count reaches 330 and is then free;
// at the active limit a pair is spent, the owner is told, and no young comes.
TEST_F(World, ReadinessEndsInRestAndTheLimitStopsTheYoung) {
    settings.set("mob_active_limit", "2");
    start();
    mob& a = add("test:cow", 3);
    a.owner = "singleplayer";
    a.horny = true;
    a.hornytimer = 0;
    for (int tick = 1; tick < 330; ++tick) a.breed();
    EXPECT_TRUE(a.horny);
    a.breed();
    EXPECT_FALSE(a.horny);
    EXPECT_DOUBLE_EQ(a.hornytimer, 0);

    mob& b = add("test:cow", 5);
    for (mob* m : {&a, &b}) {
        m->horny = true;
        m->hornytimer = 1;
    }
    a.breed();
    EXPECT_DOUBLE_EQ(b.hornytimer, 31);
    world->run_for(5.1);
    EXPECT_EQ(count("test:cow"), 2);
    const auto lines = chat_lines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "Active Mob Limit Reached!  (2 / 2)");
}

TEST_F(World, ABreedHookRunsAlsoWhenTheMateHasGone) {
    int hooked = 0;
    types["test:ewe"] = {
        .type = mob_kind::animal, .walk_chance = 0, .randomly_turn = false, .on_breed = [&hooked](mob&, mob&) {
            ++hooked;
            return false;  // it makes its own young, or none
        }};
    start();
    mob& a = add("test:ewe", 3);
    mob& b = add("test:ewe", 4.5);
    for (mob* m : {&a, &b}) {
        m->horny = true;
        m->hornytimer = 1;
    }
    a.breed();
    fw().remove(b);
    world->run_for(5.5);
    EXPECT_EQ(hooked, 1);
    for (const object_ref& o : api().objects.all_entities())
        if (mob* m = as_mob(o)) { EXPECT_FALSE(m->child); }
}

TEST_F(World, GrazingChangesTheNodeUnderfootOnlyWithGriefing) {
    types["test:cow"].replace_rate = 1;
    types["test:cow"].replace_what = {{.what = {"group:grass"}, .with = "air", .y_offset = 0},
                                      {.what = {"default:dirt_with_grass"}, .with = "default:dirt", .y_offset = -1}};
    std::vector<std::string> told;  // the old and the new name the hook is given
    types["test:cow"].on_replace = [&told](mob&, node_pos, std::string_view old_name, std::string_view new_name) {
        told.push_back(std::string(old_name) + " " + std::string(new_name));
        return true;
    };
    start();
    api().map.set_node({3, 1, 0}, "default:grass_3");
    mob& cow = add("test:cow", 3);
    steps(10);
    for (int i = 0; i < 20; ++i) cow.replace(*cow.pos());
    EXPECT_EQ(api().map.node_name({3, 0, 0}), "default:dirt");
    EXPECT_EQ(api().map.node_name({3, 1, 0}), "air");
    std::sort(told.begin(), told.end());
    EXPECT_EQ(told, (std::vector<std::string>{"default:dirt_with_grass default:dirt", "default:grass_3 air"}));
    // Neither a child nor a creature in the air grazes.
    mob& calf = add("test:cow", 6);
    steps(10);
    calf.child = true;
    for (int i = 0; i < 20; ++i) calf.replace(*calf.pos());
    calf.child = false;
    calf.self.set_velocity({0, 1, 0});
    for (int i = 0; i < 20; ++i) calf.replace(*calf.pos());
    EXPECT_EQ(api().map.node_name({6, 0, 0}), "default:dirt_with_grass");

    settings.set("mobs_griefing", "false");
    reopen();
    mob& tame = add("test:cow", 9);
    steps(10);
    for (int i = 0; i < 20; ++i) tame.replace(*tame.pos());
    EXPECT_EQ(api().map.node_name({9, 0, 0}), "default:dirt_with_grass");
}

TEST_F(World, DocileByDayBetweenTheFifthsOfTheDay) {
    types["test:zombie"].docile_by_day = true;
    start();
    mob& z = add("test:zombie");
    struct row {
        double t;
        bool docile;
    };
    for (auto [t, docile] : {row{0.2, false}, row{0.5, true}, row{0.8, false}, row{0.1, false}}) {
        z.time_of_day = t;
        EXPECT_EQ(z.day_docile(), docile) << t;
    }
}

TEST_F(World, WaterHurtsThoseItHarms) {
    types["test:cow"].water_damage = 1;
    start();
    api().map.set_node({3, 1, 0}, "default:water_source");
    mob& cow = add("test:cow", 3);
    steps(30);
    EXPECT_LT(cow.health, cow.hp_max());
    EXPECT_TRUE(fw().is_node_dangerous(cow, api().registry.id("default:water_source")));
}

// One pass of the harm of the node a creature is in, the air and the light: what each takes,
// and lava counted as dangerous also by one that lava itself does not hurt.
TEST_F(World, EachPassTakesWhatTheNodeItIsInDoes) {
    types["test:cow"].hp_min = types["test:cow"].hp_max = 100;
    extra = [](mobs& fw) {
        fw.api().registry.register_node("test:thorns",
                                        {.drawtype = drawtype::plantlike, .walkable = false, .damage_per_second = 2});
    };
    start();
    struct row {
        const char* node;
        double water, lava, light;  // the creature's damage values
        double time;
        double lost;
        bool dangerous;
    };
    double x = 10;
    for (auto [node, water, lava, light, time, lost, dangerous] : {
             row{"default:water_source", 1, 4, 0, 0, 1, true},
             row{"default:water_source", 0, 4, 0, 0, 0, false},
             row{"default:lava_source", 0, 0, 0, 0, 0, true},
             row{"default:lava_source", 0, 4, 0, 0, 4, true},
             row{"test:thorns", 0, 4, 0, 0, 2, true},
             row{"default:stone", 0, 4, 0, 0, 2, false},  // suffocation
             row{"stairs:slab_stone", 0, 4, 0, 0, 0, false},
             row{"air", 0, 4, 2, 0.5, 2, false},  // daylight
             row{"air", 0, 4, 2, 0, 0, false},
         }) {
        api().clock.set_time_of_day(time);
        mob& cow = add("test:cow", x, 0);
        cow.own.water_damage = water;
        cow.own.lava_damage = lava;
        cow.own.light_damage = light;
        api().map.set_node({int(x), 1, 0}, node);
        steps(6);  // what it stands in is known
        cow.health = cow.old_health = cow.hp_max();
        EXPECT_FALSE(cow.do_env_damage()) << node;
        EXPECT_DOUBLE_EQ(cow.hp_max() - cow.health, lost) << node << " at " << time;
        EXPECT_EQ(fw().is_node_dangerous(cow, cow.standing_in), dangerous) << node;
        x += 3;
    }
    // Where the map is not loaded it is stopped and takes nothing.
    mob& cow = add("test:cow", x, 0);
    cow.health = cow.old_health = cow.hp_max();
    cow.standing_in = content_ignore;
    cow.self.set_velocity({1, 0, 0});
    EXPECT_TRUE(cow.do_env_damage());
    EXPECT_EQ(cow.self.velocity(), vec3{});
    EXPECT_DOUBLE_EQ(cow.health, cow.hp_max());
}

TEST_F(World, AMonsterChasesAndBitesAVisiblePlayer) {
    types["test:zombie"].attack_chance = 0;
    types["test:zombie"].view_range = 10;
    start();
    me().set_pos({0, 0.5, 0});
    mob& z = add("test:zombie", 6);
    const int hp = me().hp();
    world->run_for(8);
    EXPECT_TRUE(z.attack == me() || me().hp() < hp);
    EXPECT_LT(me().hp(), hp);
}

// The nearest candidate it can see is chosen; a wall hides one. Only a monster chooses a
// player, and none does while damage is off or the player is peaceful.
TEST_F(World, TheNearestVisibleTargetIsChosen) {
    for (const char* name : {"test:zombie", "test:cow"}) {
        types[name].view_range = 10;
        types[name].attack_chance = 0;
    }
    types["test:zombie"].attack_animals = true;
    start();
    me().set_pos({0, 0.5, 50});
    mob& zombie = add("test:zombie", 0, 0);
    mob& far = add("test:cow", 4, 0);
    mob& near = add("test:cow", -3, 0);
    steps(3);
    auto choose = [&](mob& m) {
        m.state = mob_state::stand;
        m.attack = {};
        m.general_attack();
        return m.attack;
    };
    EXPECT_EQ(choose(zombie), near.self);
    api().map.set_node({-2, 1, 0}, "default:stone");
    api().map.set_node({-2, 2, 0}, "default:stone");
    EXPECT_EQ(choose(zombie), far.self);

    me().set_pos({-2, 0.5, 30});
    mob& hunter = add("test:zombie", 0, 30);
    mob& cow = add("test:cow", 4, 30);
    steps(3);
    EXPECT_EQ(choose(hunter), me());
    EXPECT_FALSE(choose(cow).valid()) << "an animal never chooses a player";
    privilege_set privs = api().players.privileges(me().name());
    privs.insert("peaceful_player");
    api().players.set_privileges(me().name(), privs);
    EXPECT_NE(choose(hunter), me());
}

TEST_F(World, NoCreatureChoosesAPlayerWhileDamageIsOff) {
    settings.set("enable_damage", "false");
    types["test:zombie"].attack_chance = 0;
    start();
    me().set_pos({0, 0.5, 0});
    mob& zombie = add("test:zombie", 2, 0);
    steps(3);
    zombie.general_attack();
    EXPECT_FALSE(zombie.attack.valid());
}

// Targets of the kinds a creature attacks are taken as soon as there is one, also when a
// creature that was another kind becomes one of them.
TEST_F(World, ACreatureTakesATargetOfAKindItAttacksOnceOneIsThere) {
    types["test:guard"] = {.type = mob_kind::animal,
                           .walk_chance = 0,
                           .randomly_turn = false,
                           .view_range = 10,
                           .attack_type = attack_kind::dogfight,
                           .attack_chance = 0,
                           .attack_npcs = false,
                           .attack_monsters = true};
    start();
    mob& guard = add("test:guard", 3);
    mob& cow = add("test:cow", 6);
    world->run_for(3);
    EXPECT_FALSE(guard.attack.valid());
    cow.own.type = mob_kind::monster;
    world->run_for(3);
    EXPECT_EQ(guard.attack, cow.self);
}

TEST_F(World, SafeBlastHurtsByDistance) {
    settings.set("mobs_griefing", "false");
    types["test:target"] = {.hp_min = 100, .hp_max = 100, .knock_back = false};
    start();
    struct row {
        double x;
        double lost;
    };
    const vec3 centre{0, 1, 20};
    std::vector<std::pair<mob*, double>> targets;
    for (auto [x, lost] : {row{2, 12}, row{3, 8}, row{5, 4}, row{6, 4}, row{7, 0}})
        targets.emplace_back(&add("test:target", x, 20), lost);
    for (auto& [m, lost] : targets) m->self.set_pos(centre + vec3{m->pos()->x, 0, 0});
    fw().boom({}, centre, 3, {});
    for (auto& [m, lost] : targets) EXPECT_DOUBLE_EQ(m->hp_max() - m->health, lost) << m->pos()->x;
}

TEST_F(World, AProjectileLivesOnlyWhenLaunchedAndNotPastItsLifetime) {
    extra = [](mobs& fw) {
        fw.register_arrow("test:arrow", {.hit_node = [](mob_arrow&, node_pos, std::string_view) {}});
        fw.register_arrow("test:dart", {.owner_id = 7, .rotate = 90});
    };
    start();
    // A projectile that faces its flight turns by its offset less a degree's worth of radians.
    const entity_type* dart = api().registry.entity("test:dart");
    ASSERT_NE(dart, nullptr);
    EXPECT_EQ(dart->initial_properties.automatic_face_movement_dir, std::optional<double>(90 - pi / 180));
    EXPECT_FALSE(api().registry.entity("test:arrow")->initial_properties.automatic_face_movement_dir);
    // A new one takes the shooter's identity of its definition until a shooter gives its own.
    auto dart_in_flight = api().objects.add_entity({0, 10, 4}, "test:dart");
    ASSERT_TRUE(dart_in_flight);
    EXPECT_EQ(dart_in_flight->as<mob_arrow>()->owner_id, 7u);
    auto idle = api().objects.add_entity({0, 10, 5}, "test:arrow");
    auto flying = api().objects.add_entity({0, 10, 6}, "test:arrow");
    ASSERT_TRUE(idle && flying);
    flying->as<mob_arrow>()->switch_on = true;
    world->step();
    EXPECT_FALSE(idle->valid());
    EXPECT_TRUE(flying->valid());
    world->run_for(4.6);
    EXPECT_FALSE(flying->valid());
}

}  // namespace
}  // namespace wh::mods
