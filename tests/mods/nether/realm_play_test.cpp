// The realm's lava crust, its cooling, the fumaroles and the staves of light, in play.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/event_log.h"
#include "mods/nether/nether_fixture.h"

namespace wh::mods {
namespace {

constexpr int ceiling = -5000;  // the default bounds
using test::realm_y;

// Fixture for the tests that let the world run. Those on timers and staves also call a node's or
// item's handler directly, so they needn't wait for the engine to do it.
class realm_play : public test::nether_world {
protected:
    // A room of air with a floor, the player standing in it looking along +z.
    void stand_in_room(node_pos feet) {
        load(feet);
        // Clears nine by nine nodes, five high, around the feet. Anything a test wants inside,
        // such as the wall four nodes ahead, must be set after this call or it is wiped out.
        for (int x = -4; x <= 4; ++x)
            for (int z = -4; z <= 4; ++z)
                for (int y = 0; y <= 4; ++y) p().map.set_node(feet + node_pos{x, y, z}, "air");
        me().set_pos({double(feet.x), double(feet.y) - 0.5, double(feet.z)});
        me().set_look_horizontal(0);
        me().set_look_vertical(0);
    }
    // Takes the batch itself and so empties it: each call hears only what came since the last
    // take, and a second question about the same moment would find nothing.
    bool heard(std::string_view sound) {
        const auto b = world->events().take();
        return std::find(b.sounds.begin(), b.sounds.end(), sound) != b.sounds.end();
    }
};

// The dig succeeds, yet the node is replaced instead of removed. What is left is the base game's
// lava source, not the realm's.
TEST_F(realm_play, a_dug_crust_leaves_ordinary_lava_and_nothing_in_hand) {
    load({0, realm_y, 0});
    const node_pos crust{1, realm_y, 1};
    p().map.set_node(crust, "nether:lava_crust");
    me().set_wielded_item(item_stack("default:pick_steel"));
    ASSERT_TRUE(p().actions.node_dig(crust, p().map.get_node(crust), me()));
    EXPECT_EQ(at(crust), "default:lava_source");
    EXPECT_EQ(count_in_main("nether:lava_crust"), 0);
    EXPECT_TRUE(heard("nether_lava_bubble"));
}

TEST_F(realm_play, water_on_realm_lava_evaporates_and_the_lava_becomes_basalt) {
    struct cooling_case {
        int y;
        const char* lava;
        bool water_stays;
    };
    // The first two rows differ by one node of height: at -5001 the water is lost, at -5000 it
    // stays. The lava turns to basalt in every row.
    const cooling_case cases[] = {
        {ceiling - 1, "nether:lava_source", false},
        {ceiling, "nether:lava_source", true},  // the ceiling is outside the realm here
        {realm_y, "nether:lava_crust", false},
    };
    for (const cooling_case& c : cases) {
        // The rows lie at different heights, so each loads its own surroundings.
        load({0, c.y, 0});
        const node_pos lava{0, c.y, 0};
        p().map.set_node(lava, c.lava);
        p().map.set_node(lava.above(), "default:water_source");
        pkg().cool_lava(lava, p().map.get_node(lava));
        EXPECT_EQ(at(lava), "nether:basalt") << c.y;
        EXPECT_EQ(at(lava.above()), c.water_stays ? "default:water_source" : "air") << c.y;
    }
    // The base game's lava cools as it always did.
    const node_pos lava{3, realm_y, 3};
    // No water is placed here, as cool_lava is called directly and changes the node it is given.
    // The last row above has already loaded this height.
    p().map.set_node(lava, "default:lava_source");
    pkg().cool_lava(lava, p().map.get_node(lava));
    EXPECT_EQ(at(lava), "default:obsidian");
}

TEST_F(realm_play, the_cooling_action_and_the_bucket_take_the_sea_in) {
    const auto& abms = p().node_actions.abms();
    // The action is found by its label among those registered. Both of the realm's lavas must be
    // in its node list, or the engine would never run it on them.
    const auto cooling =
        std::find_if(abms.begin(), abms.end(), [](const abm_def& a) { return a.label == "Lava cooling"; });
    ASSERT_NE(cooling, abms.end());
    for (const char* n : {"nether:lava_source", "nether:lava_crust"})
        EXPECT_NE(std::find(cooling->nodenames.begin(), cooling->nodenames.end(), n), cooling->nodenames.end()) << n;

    // Water poured beside the sea in time turns it to basalt.
    load({0, realm_y, 0});
    const node_pos sea{0, realm_y, 0};
    p().map.set_node(sea, "nether:lava_source");
    p().map.set_node(sea + node_pos{1, 0, 0}, "default:stone");
    p().map.set_node(sea.above(), "default:water_source");
    me().set_pos({4, realm_y + 1, 4});  // the block must be active
    // Here nothing calls cool_lava directly; the registered action has to do it within these 20
    // seconds.
    world->run_for(20);
    EXPECT_EQ(at(sea), "nether:basalt");
}

TEST_F(realm_play, standing_on_the_crust_burns_and_a_death_there_bubbles) {
    load({0, realm_y, 0});
    const node_pos crust{0, realm_y, 0};
    p().map.set_node(crust, "nether:lava_crust");
    me().set_pos({0, realm_y + 0.39, 0});
    me().set_hp(20);
    // Drops earlier events, so that a bubbling heard at the end must come from the time on the
    // crust.
    world->events().take();
    world->run_for(1.0);
    EXPECT_EQ(me().hp(), 18);
    // The first second cost 2 points, from 20 to 18, so with 1 left the next burn kills; health
    // stops at 0.
    me().set_hp(1);
    world->run_for(1.0);
    EXPECT_EQ(me().hp(), 0);
    EXPECT_TRUE(heard("nether_lava_bubble"));
}

TEST_F(realm_play, a_fall_death_plays_no_bubbling) {
    load({0, realm_y, 0});
    // The shaft is higher than one load is relied on to cover, so a second one is made 16 nodes
    // up.
    load({0, realm_y + 16, 0});
    // A shaft through the stone, netherrack at its foot.
    for (int y = 1; y <= 22; ++y) p().map.set_node({0, realm_y + y, 0}, "air");
    p().map.set_node({0, realm_y, 0}, "nether:rack");
    // With a single point left, any damage from the fall is enough to kill.
    me().set_hp(1);
    me().set_pos({0, realm_y + 20, 0});
    world->events().take();
    world->run_for(4);
    // Without a death the silence checked next would prove nothing, so the test stops here.
    ASSERT_EQ(me().hp(), 0);
    EXPECT_FALSE(heard("nether_lava_bubble"));
}

TEST_F(realm_play, a_fumarole_restarts_late_burns_and_puts_its_ring_out) {
    const node_pos vent{0, realm_y, 0};
    load(vent);
    for (int x = -2; x <= 2; ++x)
        for (int z = -2; z <= 2; ++z) {
            p().map.set_node(vent + node_pos{x, -1, z}, "nether:rack");
            for (int y = 0; y <= 2; ++y) p().map.set_node(vent + node_pos{x, y, z}, "air");
        }
    // Set after the loop, which fills this very position with air.
    p().map.set_node(vent, "nether:fumarole");
    const auto& on_timer = def("nether:fumarole").on_timer;
    // The handler compares the elapsed time it is given with the timeout kept here. Writing that
    // value by hand lets each branch be picked: 30.5 against 20 is 10.5 late, just over the limit.
    auto meta = p().map.meta(vent);

    // Overdue by more than 10 s: only a fresh timer.
    meta.set_float("expected_timeout", 20);
    world->events().take();
    EXPECT_FALSE(on_timer(vent, 30.5));
    EXPECT_TRUE(world->events().take().particles.empty());
    const double fresh = meta.get_float("expected_timeout");
    EXPECT_GE(fresh, 5.0);
    EXPECT_LE(fresh, 90.0);

    // A whole part divisible by 7 lights the ring: the mouth, and the ground beside it.
    meta.set_float("expected_timeout", 14);
    // 14 is twice 7, and a delay of 0.3 is far too short to count as overdue.
    on_timer(vent, 14.3);
    EXPECT_EQ(at(vent.above()), "fire:permanent_flame");
    for (node_pos side : {node_pos{1, 0, 0}, node_pos{-1, 0, 0}, node_pos{0, 0, 1}, node_pos{0, 0, -1}})
        EXPECT_EQ(at(vent + side), "fire:permanent_flame");
    // A burning vent gets a shorter wait, at most 0.22 of the usual 90 seconds, which is 19.8. The
    // tiny addition allows for rounding.
    EXPECT_LE(meta.get_float("expected_timeout"), 90 * 0.22 + 1e-9);
    // The next timer finds the mouth covered by its own flame and puts the ring out.
    on_timer(vent, 2);
    EXPECT_EQ(at(vent.above()), "air");
    for (node_pos side : {node_pos{1, 0, 0}, node_pos{-1, 0, 0}, node_pos{0, 0, 1}, node_pos{0, 0, -1}})
        EXPECT_EQ(at(vent + side), "air");
    // Embers at 1 mod 3, a hiss otherwise.
    world->events().take();
    // 4 leaves 1 when divided by 3, so embers and no hiss; 5 leaves 2 and hisses. The check
    // between them empties the events, so the second hiss can't be an old one.
    on_timer(vent, 4);
    EXPECT_TRUE(heard("nether_fumarole") == false);
    on_timer(vent, 5);
    EXPECT_TRUE(heard("nether_fumarole"));

    EXPECT_FALSE(def("nether:fumarole_corner").on_timer);
}

TEST_F(realm_play, a_fumarole_on_the_surface_smokes_more_often_and_never_burns) {
    const node_pos vent{0, 1, 0};
    load(vent);
    p().map.set_node(vent.above(), "air");
    p().map.set_node(vent, "nether:fumarole");
    const auto& on_timer = def("nether:fumarole").on_timer;
    // 7 and 14 would light the ring down in the realm, so they show that the height prevents it.
    // The timeout is set equal to the elapsed time, which keeps a call from counting as overdue.
    for (double elapsed : {7.0, 14.0, 2.0}) {
        p().map.meta(vent).set_float("expected_timeout", elapsed);
        on_timer(vent, elapsed);
        EXPECT_EQ(at(vent.above()), "air");
        EXPECT_LE(p().map.meta(vent).get_float("expected_timeout"), 36.0 + 1e-9);
    }
}

TEST_F(realm_play, the_staff_of_light_makes_glowstone_for_forty_seconds) {
    const node_pos feet{0, realm_y, 0};
    stand_in_room(feet);
    const node_pos wall{0, realm_y + 1, 4};
    p().map.set_node(wall, "nether:rack");
    const auto& staff = def("nether:lightstaff");
    staff.on_use(item_stack("nether:lightstaff"), me(), {});
    EXPECT_TRUE(heard("nether_lightstaff"));
    // The change comes a moment after the use, so the world must run before the wall is read.
    world->run_for(0.5);
    EXPECT_EQ(at(wall), "nether:glowstone");
    // The former name is kept with the node; the revert needs it to know what to put back, and
    // clears it afterwards.
    EXPECT_EQ(p().map.meta(wall).get_string("transmogrified_name"), "nether:rack");
    world->run_for(40);
    EXPECT_EQ(at(wall), "nether:rack");
    EXPECT_EQ(p().map.meta(wall).get_string("transmogrified_name"), "");

    // Dug early, it turns back and gives nothing; its revert then finds nothing to do.
    staff.on_use(item_stack("nether:lightstaff"), me(), {});
    world->run_for(0.5);
    ASSERT_EQ(at(wall), "nether:glowstone");
    me().set_wielded_item(item_stack("default:pick_steel"));
    p().actions.node_dig(wall, p().map.get_node(wall), me());
    EXPECT_EQ(at(wall), "nether:rack");
    EXPECT_EQ(count_in_main("nether:glowstone"), 0);
    // The revert from the second use is still pending after the dig. Emptying the log first makes
    // sure that the line found below comes from that revert.
    world->events().take();
    world->run_for(40);
    const auto log = world->events().take().log;
    EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const std::string& l) {
        return l.find("invoked to restore node which wasn't transmogrified") != l.npos;
    }));
}

TEST_F(realm_play, the_eternal_staff_wears_only_for_what_it_can_light) {
    const node_pos feet{0, realm_y, 0};
    stand_in_room(feet);
    const node_pos wall{0, realm_y + 1, 4};
    const auto& staff = def("nether:lightstaff_eternal");
    // Nothing solid ahead but stone: no wear.
    p().map.set_node(wall, "default:stone");
    // The stack handed back carries the wear, so 0 means that the use was free.
    EXPECT_EQ(staff.on_use(item_stack("nether:lightstaff_eternal"), me(), {})->wear, 0);
    p().map.set_node(wall, "nether:brick_deep");
    const auto used = staff.on_use(item_stack("nether:lightstaff_eternal"), me(), {});
    EXPECT_EQ(used->wear, 1110);
    world->run_for(0.5);
    EXPECT_EQ(at(wall), "nether:glowstone_deep");
    // No former name is stored, as this staff's glowstone is meant to stay.
    EXPECT_EQ(p().map.meta(wall).get_string("transmogrified_name"), "");
    // The sixtieth use breaks it.
    item_stack worn("nether:lightstaff_eternal");
    // 59 uses make 65490. Another 1110 gives 66600, past the full 65536, so the staff breaks and
    // an empty stack comes back.
    worn.wear = 59 * 1110;
    p().map.set_node(wall, "nether:rack");
    EXPECT_TRUE(staff.on_use(worn, me(), {})->empty());
    // Another package may leave it a single use: that use breaks it.
    world->packages().find_as<nether>()->lightstaff().uses = 1;
    // The change from the use before is still pending. It is let through first, and only then is
    // the wall made netherrack again, so the staff has something it can light.
    world->run_for(0.5);
    p().map.set_node(wall, "nether:rack");
    EXPECT_TRUE(staff.on_use(item_stack("nether:lightstaff_eternal"), me(), {})->empty());
}

}  // namespace
}  // namespace wh::mods
