// What players do to creatures: punching, killing and the drops, feeding and taming, names,
// runes, capture, riding and the reset stick.
#include <algorithm>
#include <cmath>

#include "engine/core/event_log.h"
#include "engine/map/world_map.h"
#include "engine/players/player_world.h"
#include "mobs_fixture.h"

namespace wh::mods {
namespace {

using test::mobs_fixture;

// The tests set up creature types and settings first, then call start(), add creatures and mostly
// call the framework's methods on them directly instead of waiting for a tick to do so. What the
// player holds is state that feeding, runes, capture and punches read and change, so each test
// sets the wielded item just before the call that depends on it.
class Hands : public mobs_fixture {
protected:
    // The push direction is fixed along +x, so knockback shows in the x velocity alone. The
    // strength of the punch depends on time_from_last against the full_punch_interval in caps.
    void punch_with(mob& m, const tool_capabilities& caps, double time_from_last) {
        m.self.punch(me(), time_from_last, &caps, vec3{1, 0, 0});
    }
    screen_fields fields(std::initializer_list<std::pair<const std::string, std::string>> f) { return f; }
    // Answers the rename screen as the player would: the text in `name`, and `mob_rename` as the
    // button pressed. The sender is "singleplayer", the name me() goes by.
    void submit(std::string_view name) {
        world->screens().submit("singleplayer", {{.name = "name", .value = std::string(name)}, {.name = "mob_rename"}});
    }
};

TEST_F(Hands, DamageFollowsArmourStrengthAndImmunities) {
    types["test:soft"] = {.hp_min = 100, .hp_max = 100, .armor = 50, .knock_back = false};
    types["test:hard"] = {.hp_min = 100, .hp_max = 100, .armor = 200, .knock_back = false};
    // "all" at 0 blanks out every tool that has no entry of its own; the sword's entry gives its
    // damage outright.
    types["test:immune"] = {
        .hp_min = 100, .hp_max = 100, .immune_to = {{"all", 0}, {"default:sword_diamond", 8}}, .knock_back = false};
    start();
    tool_capabilities six{.full_punch_interval = 1.0};
    six.damage_groups["fleshy"] = 6;
    struct row {
        const char* type;
        double time;
        double lost;
    };
    // Loss is fleshy damage times the share of the punch interval that has passed times armour as
    // a percentage. With 6 fleshy: half the interval gives 3, armour 200 gives 12 and armour 50
    // gives 3.
    for (auto [type, time, lost] : {row{"test:zombie", 1.0, 6}, row{"test:zombie", 0.5, 3}, row{"test:hard", 1.0, 12},
                                    row{"test:soft", 1.0, 3}, row{"test:immune", 1.0, 0}}) {
        mob& m = add(type);
        const double before = m.health;
        punch_with(m, six, time);
        EXPECT_DOUBLE_EQ(before - m.health, lost) << type << " " << time;
    }
    // The same `six` is passed again, yet 8 is lost: the immunity goes by the item in the hand,
    // not by the capabilities of the punch.
    me().set_wielded_item(item_stack("default:sword_diamond"));
    mob& im = add("test:immune");
    const double before = im.health;
    punch_with(im, six, 1.0);
    EXPECT_DOUBLE_EQ(before - im.health, 8);
}

TEST_F(Hands, APunchWearsTheToolAndAHealingItemHeals) {
    start();
    me().set_wielded_item(item_stack("default:sword_steel"));
    mob& z = add("test:zombie");
    tool_capabilities hand{.full_punch_interval = 1.4};
    hand.damage_groups["fleshy"] = 1;
    punch_with(z, hand, 1.4);
    // Wear follows the punch interval and ends as a whole number. An interval of 1.0 costs 120 in
    // the tests below; 1.4 costs 167, one less than 1.4 * 120 = 168.
    EXPECT_EQ(me().wielded_item().wear, 167);

    z.health = 5;
    // Brought down together with health, so the creature does not carry a difference between the
    // two into the punch.
    z.old_health = 5;
    tool_capabilities heal{.full_punch_interval = 1.0};
    // Negative damage is taken away like any other: 5 - (-3) = 8.
    heal.damage_groups["fleshy"] = -3;
    punch_with(z, heal, 1.0);
    EXPECT_DOUBLE_EQ(z.health, 8);
}

// A full punch pushes by its damage (or the tool's `knockback`) and lifts by 2 unless the
// creature already rises; a weak one still wears the tool and pushes but hurts and shows nothing;
// a hurried one pushes not at all.
TEST_F(Hands, AFullPunchKnocksBackByItsDamage) {
    // Armour 60 turns 5 fleshy into 3 and 1 fleshy into 0.6. The second is under one whole point,
    // so it takes no health but still pushes at 0.6.
    types["test:target"] = {.hp_min = 100, .hp_max = 100, .armor = 60, .passive = true};
    settings.set("mobs_spawn", "false");
    start();
    struct row {
        int fleshy;
        std::optional<int> knockback;
        double time;
        double rising;
        vec3 velocity;
        double lost;
    };
    double z = 0;
    // In the third row `knockback` 7 replaces the 3 that damage would give. In the fourth the
    // creature already rises at 1, so it gets no lift and its vertical speed becomes 0. In the
    // last, half the interval gives 1.5, cut to 1 lost, and the velocity stays as it was.
    for (auto [fleshy, knockback, time, rising, velocity, lost] :
         {row{1, {}, 1.0, 0, {0.6, 2, 0}, 0}, row{5, {}, 1.0, 0, {3, 2, 0}, 3}, row{5, 7, 1.0, 0, {7, 2, 0}, 3},
          row{5, {}, 1.0, 1, {3, 0, 0}, 3}, row{5, {}, 0.5, 1, {0, 1, 0}, 1}}) {
        me().set_wielded_item(item_stack("default:sword_steel"));
        // The earlier targets survive, so each new one stands 4 nodes further along z, clear of
        // the others.
        mob& m = add("test:target", 3, z += 4);
        m.self.set_velocity({0, rising, 0});
        tool_capabilities caps{.full_punch_interval = 1.0};
        caps.damage_groups["fleshy"] = fleshy;
        if (knockback) caps.damage_groups["knockback"] = *knockback;
        // Empties the record of events, so that the sounds counted below come from this punch
        // alone.
        world->events().take();
        const double before = m.health;
        punch_with(m, caps, time);
        const vec3 v = m.self.velocity();
        EXPECT_NEAR(v.x, velocity.x, 1e-9) << fleshy << " " << time;
        EXPECT_NEAR(v.y, velocity.y, 1e-9) << fleshy << " " << time;
        EXPECT_DOUBLE_EQ(before - m.health, lost) << fleshy << " " << time;
        EXPECT_EQ(me().wielded_item().wear, 120);  // worn also when it hurts nothing
        const auto heard = world->events().take().sounds;
        // The sound goes with health lost, not with the push: the 0.6 punch moves the creature
        // silently.
        EXPECT_EQ(std::count(heard.begin(), heard.end(), "mobs_punch"), lost >= 1 ? 1 : 0) << fleshy;
    }
}

TEST_F(Hands, APunchedMonsterFightsBackAndItsKinJoin) {
    types["test:zombie"].group_attack = true;
    start();
    mob& a = add("test:zombie", 2);
    // This one is never punched. It takes the player for its target only because group_attack
    // spreads the anger of the first to its own kind nearby.
    mob& b = add("test:zombie", 3);
    tool_capabilities caps{.full_punch_interval = 1.0};
    caps.damage_groups["fleshy"] = 1;
    punch_with(a, caps, 1.0);
    EXPECT_EQ(a.state, mob_state::attack);
    EXPECT_EQ(b.state, mob_state::attack);
    EXPECT_TRUE(b.attack == me());
}

TEST_F(Hands, DropsByChanceLootingAndHeat) {
    // Leather, with a minimum of 0, is the rare drop: the kills without a player's hand in them
    // must leave none.
    types["test:cow"].drops = {{.name = "mobs:meat_raw", .chance = 1, .min = 1, .max = 3},
                               {.name = "mobs:leather", .chance = 1, .min = 0, .max = 1},
                               {.name = "nobody:knows", .chance = 1, .min = 1, .max = 1}};
    start();
    // Adds up the stack counts within 3 nodes. The cows are therefore set 10 apart or more, so
    // that one cow's drops are not counted for the next.
    auto count_near = [&](vec3 at, std::string_view item) {
        int n = 0;
        for (const object_ref& o : api().objects.objects_inside_radius(at, 3))
            if (auto s = o.item(); s && s->name == item) n += s->count;
        return n;
    };
    item_stack sword("default:sword_steel");
    // Above the cap on purpose: a bonus of 7 would give 8 to 10 pieces, outside the 4 to 6
    // accepted below.
    sword.meta.set_string("looting_level", "7");
    me().set_wielded_item(sword);
    for (int i = 0; i < 5; ++i) {
        mob& cow = add("test:cow", 10.0 * (i + 1));
        const vec3 at = *cow.pos();
        // Health is set to 0 by hand and the death check called with a chosen cause, so the drops
        // depend on that cause and not on how a fight went.
        cow.health = 0;
        cow.check_for_death({.type = death_cause::kind::punch, .puncher = me()});
        const int meat = count_near(at, "mobs:meat_raw");
        EXPECT_GE(meat, 4);  // 1 to 3, plus looting capped at 3
        EXPECT_LE(meat, 6);
    }
    // A fall kills without a player: no rare leather; lava cooks the meat.
    mob& fallen = add("test:cow", 70);
    vec3 at = *fallen.pos();
    fallen.health = 0;
    fallen.check_for_death({.type = death_cause::kind::fall});
    EXPECT_EQ(count_near(at, "mobs:leather"), 0);
    mob& burnt = add("test:cow", 80);
    at = *burnt.pos();
    burnt.health = 0;
    // `hot` swaps the drop for its cooked form: mobs:meat lies there and no mobs:meat_raw beside
    // it.
    burnt.check_for_death({.type = death_cause::kind::environment, .hot = 1});
    EXPECT_GE(count_near(at, "mobs:meat"), 1);
    EXPECT_EQ(count_near(at, "mobs:meat_raw"), 0);
    // Dead once: the list is spent.
    EXPECT_TRUE(burnt.drops().empty());
    // Bitten to death by a creature: no rare leather either. A child drops nothing.
    const object_ref biter = add("test:zombie", 92).self;
    mob& bitten = add("test:cow", 90);
    at = *bitten.pos();
    bitten.health = 0;
    bitten.check_for_death({.type = death_cause::kind::punch, .puncher = biter});
    EXPECT_EQ(count_near(at, "mobs:leather"), 0);
    EXPECT_GE(count_near(at, "mobs:meat_raw"), 1);
    mob& calf = add("test:cow", 100);
    // The cause is the same player's punch that gave meat above; only the child flag differs.
    calf.child = true;
    at = *calf.pos();
    calf.health = 0;
    calf.check_for_death({.type = death_cause::kind::punch, .puncher = me()});
    EXPECT_EQ(count_near(at, "mobs:meat_raw"), 0);
}

// A death plays the die animation for its length and then removes the creature, which is not
// saved meanwhile; a backward animation removes it at once, and a death hook removes it
// right after the hook, die animation or not. Healing past the maximum is capped.
TEST_F(Hands, ADeathPlaysItsAnimationThenTheCreatureGoes) {
    // 20 frames at 10 a second last 2 s, so the cow must still be there after 1.9 s and be gone
    // after 2.1 s.
    types["test:cow"].animation.ranges["die"] = {.start = 0, .end = 20, .speed = 10};
    types["test:ox"] = {.type = mob_kind::animal, .walk_chance = 0};
    // Runs from 20 down to 0, which gives no positive length to wait for.
    types["test:ox"].animation.ranges["die"] = {.start = 20, .end = 0};
    int hooked = 0;
    types["test:zombie"].animation.ranges["die"] = {.start = 0, .end = 100};
    types["test:zombie"].on_die = [&hooked](mob&, vec3) { ++hooked; };
    start();
    mob& cow = add("test:cow");
    // The reference is kept apart from the mob, so that its validity can be asked once the
    // creature is gone.
    const object_ref cow_ref = cow.self;
    cow.health = 0;
    EXPECT_TRUE(cow.check_for_death({.type = death_cause::kind::fall}));
    EXPECT_EQ(cow.state, mob_state::die);
    EXPECT_FALSE(cow_ref.properties().static_save);
    EXPECT_FALSE(cow_ref.properties().pointable);
    EXPECT_TRUE(cow.check_for_death({}));  // dying already
    world->run_for(1.9);
    EXPECT_TRUE(cow_ref.valid());
    world->run_for(0.2);
    EXPECT_FALSE(cow_ref.valid());

    mob& ox = add("test:ox", 5);
    const object_ref ox_ref = ox.self;
    // Below zero counts as dead just as zero does.
    ox.health = -1;
    ox.check_for_death({});
    world->step();
    EXPECT_FALSE(ox_ref.valid());

    mob& zombie = add("test:zombie", 7);
    const object_ref zombie_ref = zombie.self;
    zombie.health = 0;
    zombie.check_for_death({});
    EXPECT_EQ(hooked, 1);
    world->step();
    EXPECT_FALSE(zombie_ref.valid());

    mob& healed = add("test:cow", 9);
    healed.health = healed.hp_max() + 5;
    EXPECT_FALSE(healed.check_for_death({}));
    EXPECT_DOUBLE_EQ(healed.health, healed.hp_max());
}

TEST_F(Hands, EightFeedsTameAndMakeReady) {
    start();
    mob& cow = add("test:cow");
    for (int i = 1; i <= 7; ++i) {
        // The hand is filled with 2 afresh for each feed, so the single item left at the end shows
        // that one feed uses up one item.
        me().set_wielded_item(item_stack("default:grass_1", 2));
        EXPECT_EQ(fw().feed_tame(cow, me(), 8, true, true), feed_result::fed);
    }
    EXPECT_NE(cow.self.properties().infotext.find("Breeding: 1"), std::string::npos);
    EXPECT_FALSE(cow.tamed);
    me().set_wielded_item(item_stack("default:grass_1", 2));
    fw().feed_tame(cow, me(), 8, true, true);
    EXPECT_TRUE(cow.tamed);
    EXPECT_TRUE(cow.horny);
    EXPECT_EQ(cow.owner, "singleplayer");
    // The eighth feed sets the count back to 0, and the next round starts from there. The fallback
    // of -1 tells a missing count from a count of 0.
    EXPECT_EQ(cow.food.value_or(-1), 0);
    EXPECT_EQ(me().wielded_item().count, 1);

    mob& calf = add("test:cow", 5);
    calf.child = true;
    me().set_wielded_item(item_stack("default:grass_1", 5));
    fw().feed_tame(calf, me(), 8, true, true);
    // For a child, feeding moves the timer on instead of counting toward taming. The gain shrinks
    // from 120 to 108, which fits a tenth of what is left up to 1200: 1200 / 10, then 1080 / 10.
    EXPECT_DOUBLE_EQ(calf.hornytimer, 120);
    fw().feed_tame(calf, me(), 8, true, true);
    EXPECT_DOUBLE_EQ(calf.hornytimer, 228);
    me().set_wielded_item(item_stack("default:dirt"));
    // What the creature does not eat is declined, and the timer of the calf has no part in it.
    EXPECT_EQ(fw().feed_tame(calf, me(), 8, true, true), feed_result::declined);
}

TEST_F(Hands, RenamingTakesOneTagFromWhatIsHeldAndCutsWholeCharacters) {
    start();
    mob& cow = add("test:cow");
    cow.tame("singleplayer");
    // The 3 tags held now are swapped for 1 before the screen is answered. Had the old stack been
    // written back less one, 2 would be in the hand at the end instead of none.
    me().set_wielded_item(item_stack("mobs:nametag", 3));
    EXPECT_EQ(fw().feed_tame(cow, me(), 8, true, true), feed_result::named);
    EXPECT_EQ(api().screens.open_screen("singleplayer").value_or(""), "mobs_nametag");
    // The stack changed while the screen was open: one tag is taken from the new one.
    me().set_wielded_item(item_stack("mobs:nametag", 1));
    // 63 bytes and a two-byte letter make 65. A cut at byte 64 would leave half of the letter, so
    // the whole letter goes and 63 remain.
    std::string name(63, 'a');
    name += "é";  // two bytes across the 64-byte cut
    submit(name);
    EXPECT_EQ(cow.nametag, std::string(63, 'a'));
    EXPECT_TRUE(me().wielded_item().empty());
}

TEST_F(Hands, LeaderlessCreaturesWalkAgain) {
    start();
    mob& cow = add("test:cow", 1.5);
    me().set_wielded_item(item_stack("default:grass_1"));
    cow.follow_flop();
    EXPECT_TRUE(cow.follow_stop);
    // With the food gone both the leader and follow_stop must be cleared: a flag left standing
    // would hold the cow in place with nobody to follow.
    me().set_wielded_item(item_stack());
    cow.follow_flop();
    EXPECT_FALSE(cow.following.valid());
    EXPECT_FALSE(cow.follow_stop);
}

// A cow walks after food held within its view, stands once in reach, and lets the leader
// go when ready to mate; an NPC ordered to follow goes after its owner empty-handed.
TEST_F(Hands, FoodLeadsACreatureAndAnOrderLeadsAnNpc) {
    // No walking or turning of its own, so that what it does comes from following.
    types["test:npc"] = {.type = mob_kind::npc, .walk_chance = 0, .randomly_turn = false};
    start();
    mob& cow = add("test:cow", 4);
    steps(3);
    me().set_wielded_item(item_stack("default:grass_1"));
    cow.follow_flop();
    EXPECT_EQ(cow.following, me());
    EXPECT_GT(cow.get_velocity(), 0);
    EXPECT_FALSE(cow.follow_stop);
    cow.self.set_pos({2, 1, 0});  // within reach 3
    cow.follow_flop();
    EXPECT_DOUBLE_EQ(cow.get_velocity(), 0);
    EXPECT_TRUE(cow.follow_stop);
    // The food is still in the hand and the cow still in reach; readiness to mate alone makes it
    // drop its leader.
    cow.horny = true;
    cow.follow_flop();
    EXPECT_FALSE(cow.following.valid());

    // Empty-handed, so that only the order can lead the NPC.
    me().set_wielded_item(item_stack());
    mob& npc = add("test:npc", -4);
    npc.owner = "singleplayer";
    npc.order = "follow";
    steps(3);
    npc.follow_flop();
    EXPECT_EQ(npc.following, me());
    // The order stays "follow", but the player is no longer the owner, and the NPC lets go of him.
    npc.owner = "someone";
    npc.follow_flop();
    EXPECT_FALSE(npc.following.valid());
}

// Something feared and seen sends a creature running for two ticks; its owner does not.
// Ordered to stand, it stops running at the next tick.
TEST_F(Hands, ACreatureRunsFromWhatItFears) {
    types["test:cow"].runaway_from = {"player"};
    types["test:cow"].view_range = 10;
    start();
    mob& cow = add("test:cow", 3);
    steps(3);
    cow.do_runaway_from();
    EXPECT_EQ(cow.state, mob_state::runaway);
    EXPECT_DOUBLE_EQ(cow.runaway_timer, 3);
    // Each call takes a second off the timer of 3: 2 and 1 are left after these two, and the third
    // brings it to 0 and the cow to a stand.
    cow.do_states(1);
    cow.do_states(1);
    EXPECT_EQ(cow.state, mob_state::runaway);
    cow.do_states(1);
    EXPECT_EQ(cow.state, mob_state::stand);

    // "player" is still on the list of what it fears; ownership makes the exception, and the state
    // stays as it was.
    cow.owner = "singleplayer";
    cow.do_runaway_from();
    EXPECT_EQ(cow.state, mob_state::stand);
    cow.owner.clear();
    cow.do_runaway_from();
    // The timer has just been started again, so the order, not the clock, must end this run at the
    // first tick.
    cow.order = "stand";
    cow.do_states(1);
    EXPECT_EQ(cow.state, mob_state::stand);
}

// A fish out of water flops, falling straight down; back in water it stands again.
TEST_F(Hands, AFishOutOfWaterFlops) {
    types["test:fish"] = {.type = mob_kind::animal, .walk_chance = 0, .fly = true, .fly_in = {"default:water_source"}};
    start();
    mob& fish = add("test:fish", 4);
    steps(3);
    fish.follow_flop();
    EXPECT_EQ(fish.state, mob_state::flop);
    EXPECT_DOUBLE_EQ(fish.self.velocity().y, -5);
    // Water two nodes high, so that the fish put at height 1 is in it.
    for (int y : {1, 2}) api().map.set_node({4, y, 0}, "default:water_source");
    fish.self.set_pos({4, 1, 0});
    steps(6);
    fish.follow_flop();
    EXPECT_EQ(fish.state, mob_state::stand);
}

TEST_F(Hands, RunesNeedATamedCreature) {
    start();
    mob& cow = add("test:cow");
    me().set_wielded_item(item_stack("mobs:protector2"));
    // True means that the click was dealt with, not that the rune worked: an untamed cow keeps
    // protection 0 and the rune is not used up.
    EXPECT_TRUE(fw().protect(cow, me()));
    EXPECT_EQ(cow.protection, 0);
    EXPECT_EQ(me().wielded_item().count, 1);
    cow.tame("singleplayer");
    fw().protect(cow, me());
    // The level comes from the rune held, and with it the cow no longer takes fire damage.
    EXPECT_EQ(cow.protection, 2);
    EXPECT_DOUBLE_EQ(cow.fire_damage(), 0);
    me().set_wielded_item(item_stack("default:dirt"));
    // Dirt is no rune, so the answer is false and the click is left for something else to handle.
    EXPECT_FALSE(fw().protect(cow, me()));
}

// A level 1 rune keeps off the punches of a stranger where the spot is protected against him,
// and wears nothing of his tool; the owner's punch lands, and so does the stranger's elsewhere.
TEST_F(Hands, AProtectedCreatureRefusesAStrangersPunchWhereHeMayNotBuild) {
    // Enough health that no punch here comes near killing a cow, which would blur the loss being
    // measured.
    types["test:cow"].hp_min = types["test:cow"].hp_max = 100;
    settings.set("mobs_spawn", "false");
    start();
    auto stranger = world->join("stranger");
    ASSERT_TRUE(stranger);
    // Covers x from 0 to 6. The cows at x = 3 stand inside it and the one at x = 12 outside, where
    // the same rune does not hold the stranger off.
    world->map().add_protected_area({0, -1, -2}, {6, 3, 2}, "singleplayer");
    tool_capabilities caps{.full_punch_interval = 1.0};
    caps.damage_groups["fleshy"] = 2;
    struct row {
        bool by_owner;
        double x;
        bool lands;
    };
    for (auto [by_owner, x, lands] : {row{false, 3, false}, row{true, 3, true}, row{false, 12, true}}) {
        mob& cow = add("test:cow", x);
        cow.tame("singleplayer");
        cow.protection = 1;
        player_ref hitter = by_owner ? me() : *stranger;
        hitter.set_wielded_item(item_stack("default:sword_steel"));
        const double before = cow.health;
        // Called directly because punch_with() always strikes as me(), and here the hitter changes
        // from row to row.
        cow.self.punch(hitter, 1.0, &caps, vec3{1, 0, 0});
        EXPECT_EQ(before - cow.health, lands ? 2 : 0) << by_owner << " " << x;
        EXPECT_EQ(hitter.wielded_item().wear, lands ? 120 : 0) << by_owner << " " << x;
    }
    const auto* told = world->chat().recent("stranger");
    ASSERT_NE(told, nullptr);
    // Of the three punches only the refused one sends the message; the stranger's other punch
    // lands without a word.
    EXPECT_EQ(std::count(told->begin(), told->end(), "Mob has been protected!"), 1);
}

TEST_F(Hands, CaptureByLassoWearsTheLassoAndUnseatsTheRider) {
    start();
    mob& cow = add("test:cow");
    me().set_wielded_item(item_stack("mobs:lasso"));
    // The three numbers are the chances for hand, net and lasso. Taming is checked before the
    // lasso is worn, so a refusal costs nothing.
    EXPECT_FALSE(fw().capture_mob(cow, me(), 0, 5, 60, false, {}));  // not tamed: no wear
    EXPECT_EQ(me().wielded_item().wear, 0);
    cow.tame("singleplayer");
    cow.nametag = "Daisy";
    fw().attach(cow, me());
    ASSERT_TRUE(me().attached_to() == cow.self);
    // A lasso chance of 100 makes the catch certain, so the wear and the unseating can be checked
    // without luck.
    capture_result r = fw().capture_mob(cow, me(), 0, 5, 100, false, {});
    EXPECT_EQ(r.result, capture_result::kind::caught);
    EXPECT_EQ(me().wielded_item().wear, 650);
    EXPECT_FALSE(me().attached_to().valid());
    EXPECT_FALSE(cow.self.valid());
    // The egg places the same cow again.
    ASSERT_EQ(r.caught_stack.name, "test:cow_set");
    // The caught creature is an item of its own, test:cow_set, which carries the cow's data,
    // unlike the plain egg test:cow.
    me().set_wielded_item(r.caught_stack);
    const item_def* egg = api().registry.find("test:cow_set");
    ASSERT_NE(egg, nullptr);
    egg->on_place(r.caught_stack, me(), pointed_thing::at_node({5, 0, 5}, {5, 1, 5}));
    bool found = false;
    // What is placed is a new object, so it is looked for by the name it was caught with.
    for (const object_ref& o : api().objects.objects_inside_radius({5, 2, 5}, 2))
        if (mob* m = as_mob(o)) found = found || m->nametag == "Daisy";
    EXPECT_TRUE(found);
    me().set_wielded_item(item_stack());
    mob& other = add("test:cow", 8);
    other.tame("singleplayer");
    // An empty hand with chance 0 catches nothing, yet the click counts as handled.
    EXPECT_EQ(fw().capture_mob(other, me(), 0, 5, 60, false, {}).result, capture_result::kind::handled);
}

// What a capture attempt answers the click chain, and tells the player, by tool, chance,
// taming and owner. A sure catch (100) and a sure miss (a negative chance) keep it certain.
TEST_F(Hands, ACaptureAnswersByToolChanceTamingAndOwner) {
    settings.set("mobs_spawn", "false");
    start();
    using kind = capture_result::kind;
    struct row {
        const char* tool;
        // An empty chance and a chance of 0 differ: with none the tool is not offered at all and
        // the click is declined, while 0 is handled in silence and -1 is declined with "Missed!".
        std::optional<int> hand, net, lasso;
        // Unset and false differ too: for an untamed cow false gives "Not tamed!", while unset
        // lets the net catch it.
        std::optional<bool> force;
        const char* owner;  // "" leaves it untamed
        bool bypass;
        kind result;
        const char* said;  // "" for nothing
    };
    const std::optional<int> none;
    double x = 0;
    // The first four rows vary the chance of the bare hand, the next four vary taming, owner and
    // privilege under a sure net. The last holds an item that is no capture tool, so even three
    // chances of 100 catch nothing.
    for (const row& r : {
             row{"", none, 5, 80, false, "singleplayer", false, kind::declined, ""},
             row{"", 0, 5, 80, false, "singleplayer", false, kind::handled, ""},
             row{"", -1, 5, 80, false, "singleplayer", false, kind::declined, "Missed!"},
             row{"", 100, 5, 80, false, "singleplayer", false, kind::caught, ""},
             row{"mobs:net", 0, 100, 0, false, "", false, kind::declined, "Not tamed!"},
             row{"mobs:net", 0, 100, 0, false, "someone", false, kind::declined, "someone is owner!"},
             row{"mobs:net", 0, 100, 0, false, "someone", true, kind::caught, ""},
             row{"mobs:net", 0, 100, 0, std::nullopt, "", false, kind::caught, ""},
             row{"default:dirt", 100, 100, 100, false, "singleplayer", false, kind::declined, ""},
         }) {
        // Set for every row, also to nothing, so that a bypass granted in one row does not last
        // into the next.
        api().players.set_privileges("singleplayer", r.bypass ? privilege_set{"protection_bypass"} : privilege_set{});
        me().set_wielded_item(item_stack(r.tool));
        mob& cow = add("test:cow", x += 3, 20);
        // Tests the first character, so an empty owner skips the taming.
        if (*r.owner) cow.tame(r.owner);
        // Chat lines pile up over the rows, so each row compares only what was added since this
        // count.
        const std::size_t said_before = chat_lines().size();
        const capture_result got = fw().capture_mob(cow, me(), r.hand, r.net, r.lasso, r.force, {});
        EXPECT_EQ(got.result, r.result) << r.tool << " " << r.owner;
        const auto lines = chat_lines();
        if (*r.said) {
            ASSERT_EQ(lines.size(), said_before + 1) << r.said;
            EXPECT_EQ(lines.back(), r.said);
        } else {
            EXPECT_EQ(lines.size(), said_before) << r.tool << " " << r.owner;
        }
        EXPECT_EQ(cow.self.valid(), r.result != kind::caught);
    }
}

TEST_F(Hands, AnEggPointedAtANodeWithAClickActionRunsItInsteadEvenSneaking) {
    int clicks = 0;
    // Must be set before start(), which brings the framework up and runs it; the lever has to be
    // registered before it can be placed in the map.
    extra = [&clicks](mobs& fw) {
        fw.api().registry.register_node("test:lever",
                                        {.on_rightclick = [&clicks](node_pos, node, player_ref, item_stack s,
                                                                    const pointed_thing&) -> std::optional<item_stack> {
                                            ++clicks;
                                            return s;
                                        }});
    };
    start();
    api().map.set_node({5, 1, 5}, "test:lever");
    // Sneaking is held down to show that it does not make the egg skip the node's own action.
    world->players().set_controls("singleplayer", {.sneak = true});
    const item_def* egg = api().registry.find("test:cow");
    ASSERT_TRUE(egg && egg->on_place);
    auto left = egg->on_place(item_stack("test:cow", 2), me(), pointed_thing::at_node({5, 1, 5}, {5, 2, 5}));
    EXPECT_EQ(clicks, 1);
    ASSERT_TRUE(left.has_value());
    // Both eggs come back: the node's action returns the stack it was given, and no creature is
    // placed.
    EXPECT_EQ(left->count, 2);
    for (const object_ref& o : api().objects.objects_inside_radius({5, 3, 5}, 3)) EXPECT_EQ(as_mob(o), nullptr);
}

// An egg aimed into a protected spot does nothing at all: no creature, no report of an
// attempt, and the egg stays in the hand.
TEST_F(Hands, AnEggAimedIntoAProtectedSpotStaysInTheHand) {
    start();
    // Takes in both the node pointed at (5, 0, 5) and the place above it (5, 1, 5), where the
    // creature would go.
    world->map().add_protected_area({4, 0, 4}, {6, 3, 6}, "someone");
    // Clears what start() and the steps before have logged, so a line about protection could only
    // come from the egg.
    world->events().take();
    const item_def* egg = api().registry.find("test:cow");
    ASSERT_TRUE(egg && egg->on_place);
    auto left = egg->on_place(item_stack("test:cow", 2), me(), pointed_thing::at_node({5, 0, 5}, {5, 1, 5}));
    ASSERT_TRUE(left.has_value());
    EXPECT_EQ(left->count, 2);
    for (const object_ref& o : api().objects.objects_inside_radius({5, 2, 5}, 3)) EXPECT_EQ(as_mob(o), nullptr);
    for (const std::string& line : world->events().take().log) EXPECT_EQ(line.find("protected"), std::string::npos);
}

TEST_F(Hands, MountingTheSameCreatureAgainKeepsItsDriver) {
    start();
    mob& horse = add("test:cow");
    fw().attach(horse, me());
    // The second call finds the player already on this horse. Letting the old rider off must not
    // leave the horse without the driver it is being given.
    fw().attach(horse, me());
    EXPECT_TRUE(horse.rider.driver == me());
    EXPECT_TRUE(me().attached_to() == horse.self);
    fw().detach(me());
    // The driver is cleared at once, but the player is asked about only after some steps, as his
    // letting go may take effect later than the call.
    EXPECT_FALSE(horse.rider.driver.valid());
    steps(4);
    EXPECT_FALSE(me().attached_to().valid());
}

TEST_F(Hands, TheResetStickActsOnFrameworkCreaturesOnly) {
    start();
    auto item = api().objects.add_item({2, 1, 2}, item_stack("default:dirt"));
    ASSERT_TRUE(item.has_value());
    const item_def* stick = api().registry.find("mobs:mob_reset_stick");
    // A dropped stack is an object but no creature, so the stick must leave it where it is.
    stick->on_use(item_stack("mobs:mob_reset_stick"), me(), pointed_thing::at_object(*item));
    EXPECT_TRUE(item->valid());

    mob& cow = add("test:cow");
    cow.tame("singleplayer");
    cow.nametag = "Daisy";
    const int before = fw().active_mobs();
    stick->on_use(item_stack("mobs:mob_reset_stick"), me(), pointed_thing::at_object(cow.self));
    EXPECT_FALSE(cow.self.valid());
    // The old cow is gone and yet the number is unchanged: a new one has taken its place, and the
    // count went down and up by one.
    EXPECT_EQ(fw().active_mobs(), before);
}

}  // namespace
}  // namespace wh::mods
