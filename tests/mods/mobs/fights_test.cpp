// Fights in the world: the blast of an exploding creature, shooting and the creatures that
// alternate shooting and biting, what a projectile's hooks are told when it hits, and the
// ways a creature finds, digs and builds toward a target it cannot reach.
#include <cmath>
#include <set>

#include "engine/map/world_map.h"
#include "mobs_fixture.h"

namespace wh::mods {
namespace {

using test::mobs_fixture;

constexpr aabb small_box = box6(-0.3, -0.5, -0.3, 0.3, 0.5, 0.3);

// A monster that stands still until it has a target, and always takes one it sees.
mob_def hunter(attack_kind how) {
    return {.type = mob_kind::monster,
            .hp_min = 10,
            .hp_max = 10,
            .collisionbox = small_box,
            .jump = false,
            .walk_chance = 0,
            .randomly_turn = false,
            .view_range = 12,
            .attack_type = how,
            .attack_chance = 0};
}

class Fights : public mobs_fixture {
protected:
    // The player shut in a ring of stone two high, five nodes across.
    void shut_in_a_ring() {
        for (int x = -2; x <= 2; ++x)
            for (int z = -2; z <= 2; ++z)
                if (std::abs(x) == 2 || std::abs(z) == 2)
                    for (int y = 1; y <= 2; ++y) api().map.set_node({x, y, z}, "default:stone");
        me().set_pos({0, 0.5, 0});
    }
    // What the projectile "test:bolt" was told at each hit.
    struct hit {
        std::string what;  // "player", "mob", "object", "node"
        object_ref target;
        node_pos at;
        std::string node_name;
        std::uint64_t owner = 0;
    };
    std::vector<hit> hits;

    void SetUp() override {
        mobs_fixture::SetUp();
        extra = [this](mobs& fw) {
            auto record = [this](std::string what) {
                return [this, what](mob_arrow& a, object_ref o) {
                    hits.push_back({.what = what, .target = o, .owner = a.owner_id});
                };
            };
            fw.register_arrow(
                "test:bolt",
                {.velocity = 8,
                 .hit_player = record("player"),
                 .hit_mob = record("mob"),
                 .hit_object = record("object"),
                 .hit_node =
                     [this](mob_arrow& a, node_pos at, std::string_view name) {
                         hits.push_back(
                             {.what = "node", .at = at, .node_name = std::string(name), .owner = a.owner_id});
                     },
                 .drop = true});
            // Its drop is an item of its name.
            fw.api().registry.register_craftitem("test:bolt", {.description = "Bolt"});
        };
    }
    int count_of(std::string_view what) const {
        int n = 0;
        for (const hit& h : hits) n += h.what == what;
        return n;
    }
    // A projectile on its way, as a shooter launches it.
    object_ref launch(vec3 from, vec3 velocity, std::uint64_t owner = 0) {
        auto o = api().objects.add_entity(from, "test:bolt");
        EXPECT_TRUE(o.has_value());
        if (!o) return {};
        auto* a = o->as<mob_arrow>();
        a->switch_on = true;
        a->owner_id = owner;
        o->set_velocity(velocity);
        return *o;
    }
    int bolts_in_flight() {
        int n = 0;
        for (const object_ref& o : api().objects.all_entities()) n += o.entity_name() == "test:bolt";
        return n;
    }
};

TEST_F(Fights, AnExploderLightsItsFuseInReachAndBlowsUpAtTwiceTheClock) {
    types["test:exploder"] = hunter(attack_kind::explode);
    types["test:exploder"].reach = 3;
    types["test:exploder"].explosion_damage_radius = 4;
    start();
    me().set_pos({0, 0.5, 0});
    mob& m = add("test:exploder", 2);
    const object_ref self = m.self;
    int waited = 0;
    while (!m.v_start && waited++ < 60) world->step();
    ASSERT_TRUE(m.v_start) << "the fuse is lit once it has chosen the player in reach";
    EXPECT_TRUE(m.attack == me());
    const int hp = me().hp();
    // An explosion timer of 3 s burns in 1.5 s: not yet after 1.2 s, and it blinks meanwhile.
    std::set<std::string> looks;
    for (int i = 0; i < 24; ++i) {
        world->step();
        looks.insert(self.texture_mod());
    }
    ASSERT_TRUE(self.valid());
    EXPECT_TRUE(looks.contains("^[brighten"));
    EXPECT_TRUE(looks.contains(""));
    steps(8);
    EXPECT_FALSE(self.valid());
    EXPECT_LT(me().hp(), hp);
    // Griefing on and the base game's blast present: the ground around it is broken.
    const auto around = api().map.find_nodes_in_area({1, -1, -1}, {3, 1, 1}, {"air"});
    int broken = 0;
    for (const node_pos& p : around) broken += p.y <= 0;
    EXPECT_GT(broken, 0);
}

TEST_F(Fights, ALitFuseGoesOutWhenTheTargetLeavesReach) {
    types["test:exploder"] = hunter(attack_kind::explode);
    types["test:exploder"].reach = 3;
    start();
    me().set_pos({0, 0.5, 0});
    mob& m = add("test:exploder", 2);
    for (int i = 0; i < 60 && !m.v_start; ++i) world->step();
    ASSERT_TRUE(m.v_start);
    me().set_pos({0, 0.5, -8});
    world->step();
    EXPECT_FALSE(m.v_start);
    EXPECT_EQ(m.self.texture_mod(), "");
    EXPECT_TRUE(m.self.valid());
}

// A bite comes from the biter: what it bites, a player or a creature, is knocked away from it.
TEST_F(Fights, ABiteKnocksTheBittenAwayFromTheBiter) {
    mob_def biter = hunter(attack_kind::dogfight);
    biter.damage = 2;
    biter.attack_animals = true;
    types["test:biter"] = biter;
    types["test:cow"].passive = true;
    start();
    me().set_pos({0, 0.5, 0});
    add("test:biter", 2);
    const int hp = me().hp();
    for (int i = 0; i < 200 && me().hp() == hp; ++i) steps(1);
    ASSERT_LT(me().hp(), hp);
    steps(5);
    EXPECT_LT(me().pos_or({}).x, -0.5);

    me().set_pos({-30, 0.5, 0});
    mob& cow = add("test:cow", 4, 30);
    mob& wolf = add("test:biter", 2, 30);
    const double cow_hp = cow.health;
    for (int i = 0; i < 200 && cow.health == cow_hp; ++i) steps(1);
    ASSERT_LT(cow.health, cow_hp);
    ASSERT_TRUE(wolf.attack == cow.self);
    steps(4);
    EXPECT_GT(cow.pos().value_or(vec3{}).x, 4.2);
}

// In reach a biter bites once a second, and only what it can see; a way of more than 50
// points is given up at once.
TEST_F(Fights, ABiteComesOnceASecondAndOnlyInSight) {
    mob_def biter = hunter(attack_kind::dogfight);
    biter.damage = 1;
    types["test:biter"] = biter;
    start();
    me().set_pos({0, 0.5, 0});
    mob& wolf = add("test:biter", 2);
    wolf.do_attack(me());
    std::vector<int> bites;
    int hp = me().hp();
    for (int i = 0; i < 100; ++i) {  // 5 s
        world->step();
        if (me().hp() < hp) bites.push_back(i);
        hp = me().hp();
    }
    ASSERT_GE(bites.size(), 4u);
    for (size_t i = 1; i < bites.size(); ++i) EXPECT_GE(bites[i] - bites[i - 1], 20);

    for (int y : {1, 2}) api().map.set_node({1, y, 0}, "default:glass");
    me().set_pos({0, 0.5, 0});
    wolf.self.set_pos({2, 1, 0});
    hp = me().hp();
    world->run_for(3);
    EXPECT_EQ(me().hp(), hp);

    wolf.path.following = true;
    wolf.path.way.assign(51, vec3{0, 1, 20});
    me().set_pos({0, 0.5, 8});
    world->step();
    EXPECT_FALSE(wolf.path.following);
}

// A rider is not bitten: the mount is, and the biter goes on after the mount.
TEST_F(Fights, ABiterTakesTheMountOfARiderForItsTarget) {
    mob_def biter = hunter(attack_kind::dogfight);
    biter.damage = 2;
    types["test:biter"] = biter;
    types["test:cow"].passive = true;
    types["test:cow"].hp_min = types["test:cow"].hp_max = 50;
    start();
    mob& horse = add("test:cow", 0, 0);
    fw().attach(horse, me());
    mob& wolf = add("test:biter", 2);
    const int hp = me().hp();
    const double horse_hp = horse.health;
    for (int i = 0; i < 200 && horse.health == horse_hp; ++i) steps(1);
    ASSERT_LT(horse.health, horse_hp);
    EXPECT_EQ(me().hp(), hp);
    EXPECT_TRUE(wolf.attack == horse.self);
}

TEST_F(Fights, AShooterStandsAndShootsBoltsThatHitThePlayer) {
    types["test:archer"] = hunter(attack_kind::shoot);
    types["test:archer"].arrow = "test:bolt";
    types["test:archer"].shoot_interval = 0.5;
    types["test:archer"].shoot_offset = 1.5;  // the aim is half a node under the feet, else
    start();
    me().set_pos({0, 0.5, 0});
    mob& m = add("test:archer", 4);
    const double x = m.pos()->x;
    world->run_for(6);
    EXPECT_EQ(m.state, mob_state::attack);
    EXPECT_NEAR(m.pos()->x, x, 0.1);  // shooters stand
    ASSERT_GT(count_of("player"), 0);
    for (const hit& h : hits) {
        if (h.what != "player") continue;
        EXPECT_TRUE(h.target == me());
        EXPECT_EQ(h.owner, object_identity(m.self));
    }
}

TEST_F(Fights, ADogshooterShootsFromAfarAndRunsInToBiteInTurns) {
    types["test:dogshooter"] = hunter(attack_kind::dogshoot);
    mob_def& d = types["test:dogshooter"];
    d.arrow = "test:bolt";
    d.shoot_interval = 0.3;
    d.reach = 2;
    d.damage = 2;
    d.dogshoot_switch = 1;
    d.dogshoot_count_max = 1.5;
    d.dogshoot_count2_max = 1.5;
    start();
    me().set_pos({0, 0.5, 0});
    mob& m = add("test:dogshooter", 8);
    std::set<int> phases;
    int fired = 0;
    double nearest = 8;
    for (int i = 0; i < 160; ++i) {
        const int before = bolts_in_flight();
        world->step();
        fired += bolts_in_flight() > before;
        if (m.dogshoot_switch()) phases.insert(*m.dogshoot_switch());
        if (auto p = m.pos()) nearest = std::min(nearest, std::abs(p->x));
        me().set_hp(20);
    }
    EXPECT_EQ(phases, (std::set<int>{1, 2}));
    EXPECT_GT(fired, 0);
    EXPECT_LT(nearest, 7);  // in the biting turns it runs at the player
}

TEST_F(Fights, AProjectileTellsItsHooksWhatItHit) {
    types["test:target"] = {.type = mob_kind::animal, .collisionbox = small_box, .walk_chance = 0};
    start();
    // A player, whoever shot.
    auto other = world->join("other");
    ASSERT_TRUE(other);
    other->set_pos({-6, 0.5, 6});
    launch({-6, 1, 10}, {0, 0, -8});
    // A creature, but not the one that shot it.
    mob& target = add("test:target", 6, 6);
    launch({6, 1.2, 10}, {0, 0, -8}, object_identity(target.self));
    const object_ref by_target = target.self;
    // Some other object: a dropped stack.
    auto stack = api().objects.add_item({6, 1, -6}, item_stack("default:dirt"));
    ASSERT_TRUE(stack.has_value());
    launch({6, 1, -2}, {0, 0, -8});
    // The ground.
    launch({-6, 3, -6}, {0, -8, 0}, 7);
    world->run_for(1.5);

    ASSERT_EQ(count_of("player"), 1);
    EXPECT_EQ(count_of("mob"), 0);  // its own shooter is never hit
    ASSERT_EQ(count_of("object"), 1);
    ASSERT_EQ(count_of("node"), 1);
    for (const hit& h : hits) {
        if (h.what == "player") { EXPECT_TRUE(h.target == *other); }
        if (h.what == "object") { EXPECT_TRUE(h.target == *stack); }
        if (h.what == "node") {
            EXPECT_EQ(h.at, (node_pos{-6, 0, -6}));
            EXPECT_EQ(h.node_name, "default:dirt_with_grass");
            EXPECT_EQ(h.owner, 7u);
        }
    }
    // The one that struck the ground lies there as an item of its own name, a node higher.
    bool dropped = false;
    for (const object_ref& o : api().objects.objects_inside_radius({-6, 1, -6}, 1.5))
        dropped = dropped || (o.item() && o.item()->name == "test:bolt");
    EXPECT_TRUE(dropped);

    // Launched by someone else, the same bolt hits the creature.
    launch({6, 1.2, 10}, {0, 0, -8});
    world->run_for(1);
    ASSERT_EQ(count_of("mob"), 1);
    EXPECT_TRUE(hits.back().target == by_target);
}

// An archer's arrow goes 35 nodes a second, a node and three quarters a step: it still hits
// the player it passes and the wall one node thick that it flies into, and lies before the wall.
TEST_F(Fights, AFastProjectileHitsWhatItPassesThrough) {
    settings.set("mobs_spawn", "false");
    start();
    me().set_pos({0, 0.5, 0});
    launch({8, 1.35, 0}, {-35, 0, 0});
    api().map.set_node({-3, 1, 10}, "default:stone");
    launch({8, 1.35, 10}, {-35, 0, 0});
    world->run_for(1);
    EXPECT_EQ(count_of("player"), 1);
    ASSERT_EQ(count_of("node"), 1);
    for (const hit& h : hits)
        if (h.what == "node") { EXPECT_EQ(h.at, (node_pos{-3, 1, 10})); }
    bool before_the_wall = false;
    for (const object_ref& o : api().objects.objects_inside_radius({-2, 1, 10}, 1.5))
        if (o.item() && o.item()->name == "test:bolt") before_the_wall = o.pos_or({}).x > -3;
    EXPECT_TRUE(before_the_wall);
}

// Level 2 protection refuses the hits of projectiles flagged as arrows (a thrown egg) alone.
TEST_F(Fights, ALevelTwoRuneRefusesOnlyFlaggedProjectiles) {
    start();
    mob& cow = add("test:cow");
    cow.tame("singleplayer");
    cow.protection = 2;
    tool_capabilities caps{.full_punch_interval = 1.0};
    caps.damage_groups["fleshy"] = 2;
    for (const bool flagged : {false, true}) {
        auto bolt = api().objects.add_entity({3, 3, 0}, "test:bolt");
        ASSERT_TRUE(bolt.has_value());
        if (flagged) bolt->as<mob_arrow>()->is_arrow = true;  // as a thrown egg is; a bolt is not
        const double before = cow.health;
        cow.self.punch(*bolt, 1.0, &caps);
        EXPECT_EQ(cow.health, flagged ? before : before - 2) << flagged;
        bolt->remove();
    }
}

// ---- Finding a way -------------------------------------------------------------------------

mob_def digger() {
    mob_def d = hunter(attack_kind::dogfight);
    d.reach = 2;
    d.damage = 1;
    d.pathfinding = 2;
    return d;
}

TEST_F(Fights, ADiggerBuildsItselfUpToATargetAboveIt) {
    types["test:digger"] = digger();
    start();
    for (int y = 1; y <= 4; ++y) api().map.set_node({0, y, 0}, "default:stone");
    me().set_pos({0, 4.5, 0});
    mob& m = add("test:digger", 4);
    steps(4);
    m.do_attack(me());
    const double from = m.pos()->y;
    world->run_for(10);
    EXPECT_GT(m.pos()->y, from + 1.5);
    // Where it stood it set the fallback node.
    EXPECT_FALSE(api().map.find_nodes_in_area({-6, 1, -6}, {6, 6, 6}, {"default:dirt"}).empty());
}

TEST_F(Fights, ADiggerDigsDownToATargetBelowIt) {
    types["test:digger"] = digger();
    types["test:digger"].fear_height = 3;  // no drop it would take
    start();
    for (int y = 1; y <= 5; ++y) api().map.set_node({4, y, 0}, "default:stone");
    me().set_pos({0, 0.5, 0});
    mob& m = add("test:digger", 4);
    m.self.set_pos({4, 6.5, 0});
    steps(4);
    m.do_attack(me());
    world->run_for(8);
    // The stone under it is dug, and it came down.
    EXPECT_EQ(api().map.get_node({4, 5, 0}).id, content_air);
    EXPECT_LT(m.pos()->y, 6);
}

TEST_F(Fights, ADiggerOpensADoorInAWallAndNothingWithoutGriefing) {
    for (bool griefing : {true, false}) {
        settings.set("mobs_griefing", griefing ? "true" : "false");
        types["test:digger"] = digger();
        start();
        shut_in_a_ring();
        mob& m = add("test:digger", 4);
        steps(4);
        m.do_attack(me());
        world->run_for(12);
        const auto stone = api().map.find_nodes_in_area({-2, 1, -2}, {2, 2, 2}, {"default:stone"});
        if (griefing)
            EXPECT_LT(stone.size(), 32u);
        else
            EXPECT_EQ(stone.size(), 32u);
        world.reset();
    }
}

// What a creature making its own way may dig: never a protected node, a liquid, a node of the
// groups `level` or `unbreakable`, nor air or an unloaded place; what it digs drops inside its cell.
TEST_F(Fights, ADiggerLeavesProtectedHardAndLiquidNodesAlone) {
    extra = [](mobs& fw) { fw.api().registry.register_node("test:bedrock", {.groups = {{"unbreakable", 1}}}); };
    start();
    world->map().add_protected_area({0, 1, 5}, {0, 1, 5}, "someone");
    struct row {
        node_pos at;
        const char* node;
        bool dug;
    };
    for (auto [at, node, dug] :
         {row{{0, 1, 1}, "default:stone", true}, row{{0, 1, 5}, "default:stone", false},
          row{{0, 1, 2}, "default:water_source", false}, row{{0, 1, 3}, "default:diamondblock", false},
          row{{0, 1, 4}, "test:bedrock", false}, row{{0, 1, 6}, "air", false}}) {
        api().map.set_node(at, node);
        EXPECT_EQ(fw().can_dig_drop(at), dug) << node;
        EXPECT_EQ(api().map.get_node(at).id == content_air, dug || std::string_view(node) == "air") << node;
    }
    EXPECT_FALSE(fw().can_dig_drop({0, 1, 30000}));  // not loaded
    int cobble = 0;
    for (const object_ref& o : api().objects.objects_inside_radius({0, 1, 1}, 0.9))
        cobble += o.item() && o.item()->name == "default:cobble";
    EXPECT_EQ(cobble, 1);
}

// A model turned round by `rotate` digs its door where its face looks, not along its bare yaw.
TEST_F(Fights, ATurnedModelDigsItsDoorWhereItLooks) {
    types["test:digger"] = digger();
    types["test:digger"].rotate = 90;
    settings.set("mobs_spawn", "false");
    start();
    shut_in_a_ring();
    mob& m = add("test:digger", 3);
    steps(4);
    m.yaw_to_pos(me().pos_or({}), 0);  // facing -x, the ring's wall a node ahead
    m.attack = me();
    // Stuck long enough to search, with no way in; the first call only turns the shared height
    // switch on, which holds back the search it would have made.
    for (int i = 0; i < 2; ++i) {
        m.path.lastpos = *m.pos();
        m.path.stuck_timer = 4;
        m.smart_mobs(*m.pos(), me().pos_or({}), 3, 0.05);
    }
    EXPECT_EQ(api().map.get_node({2, 1, 0}).id, content_air);
    EXPECT_EQ(api().map.get_node({2, 2, 0}).id, content_air);
}

TEST_F(Fights, APathFollowerWalksRoundAWallToItsTarget) {
    types["test:walker"] = hunter(attack_kind::dogfight);
    types["test:walker"].reach = 1.5;
    types["test:walker"].pathfinding = 1;
    start();
    // A wall between them, open at one end.
    for (int z = -3; z <= 6; ++z)
        for (int y = 1; y <= 2; ++y) api().map.set_node({2, y, z}, "default:stone");
    me().set_pos({0, 0.5, 0});
    mob& m = add("test:walker", 4);
    steps(4);
    m.do_attack(me());
    bool followed = false;
    for (int i = 0; i < 400 && distance(*m.pos(), me().pos_or({})) > 2; ++i) {
        world->step();
        followed = followed || m.path.following;
        me().set_hp(20);
    }
    EXPECT_TRUE(followed);
    EXPECT_LE(distance(*m.pos(), me().pos_or({})), 2.5);
    // Nothing dug: it may only search.
    EXPECT_EQ(api().map.find_nodes_in_area({2, 1, -3}, {2, 2, 6}, {"default:stone"}).size(), 20u);
}

}  // namespace
}  // namespace wh::mods
