// Doorways of obsidian on the surface of a flat world, lit with a fragment, and the journeys
// through them into the realm and back.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/map/world_map.h"
#include "mods/nether/portals/portal_fixture.h"

namespace wh::mods {
namespace {

constexpr int ceiling = -5000;
const node_pos surface_anchor{20, 1, 20};  // on the flat world's grass

class portal_play : public test::portal_world {
protected:
    void SetUp() override {
        portal_world::SetUp();
        load(surface_anchor);
    }
    node_pos wormhole_of(node_pos anchor, orientation o = orientation::deg0) {
        return nether_portal().shape->get_wormholePos_from_anchorPos(anchor, o);
    }
    // A doorway walled into solid netherrack, where no lava of the realm flows in.
    void build_realm_doorway(node_pos anchor) {
        load(anchor);
        for (int x = -2; x <= 5; ++x)
            for (int y = -1; y <= 6; ++y)
                for (int z = -2; z <= 2; ++z) p().map.set_node(anchor + node_pos{x, y, z}, "nether:rack");
        build_doorway(anchor);
    }
    node_pos target_of(node_pos pos) { return round_node(*pos_from_text(key(pos, "target"))); }
    int index_entries() {
        int n = 0;
        for (const std::string& k : p().packages.storage("nether").keys()) n += k.ends_with(" is nether_portal");
        return n;
    }
    // Lights the doorway at the surface anchor and carries the player through it.
    node_pos go_through(node_pos anchor) {
        stand_in(wormhole_of(anchor));
        EXPECT_TRUE(wait_until_below(ceiling, 30)) << "still at " << pos_text(me().pos_or({}));
        return target_of(wormhole_of(anchor));
    }
};

TEST_F(portal_play, a_fragment_lights_a_finished_doorway_once) {
    build_doorway(surface_anchor);
    const node_pos struck = surface_anchor + node_pos{3, 4, 0};  // the top corner
    ASSERT_TRUE(strike(struck));
    const auto [p1, p2] = nether_portal().shape->get_p1_and_p2_from_anchorPos(surface_anchor, orientation::deg0);
    const std::string target = key(struck, "target");
    ASSERT_FALSE(target.empty());
    for (node_pos n : nether_portal().shape->frame_nodes(surface_anchor, orientation::deg0)) {
        EXPECT_EQ(key(n, "p1"), "(20,1,20)");
        EXPECT_EQ(key(n, "p2"), "(23,5,20)");
        EXPECT_EQ(key(n, "target"), target);
        EXPECT_EQ(key(n, "portal_type"), "");
    }
    for (node_pos n : nether_portal().shape->wormhole_nodes(surface_anchor, orientation::deg0)) {
        EXPECT_EQ(at(n), "nether:portal");
        EXPECT_EQ(p().map.get_node(n).param2, 0);
        EXPECT_EQ(key(n, "target"), target);
    }
    EXPECT_EQ(p().map.timer(portals().get_timerPos_from_p1_and_p2(p1, p2)).timeout(), 1);
    EXPECT_EQ(deserialize(index_value(surface_anchor)), (value(value_map{{"orientation", 0}, {"active", true}})));
    // The far side is only named: 20 / 8 rounds to 3, in the realm, and nothing is generated there.
    const node_pos far = target_of(struck);
    EXPECT_EQ(far.x, 3 + 1);
    EXPECT_EQ(far.z, 3);
    EXPECT_LT(far.y, ceiling);
    EXPECT_EQ(p().map.state_of_block(far), block_state::ungenerated);
    EXPECT_TRUE(has(events().sounds, "nether_portal_ignite"));

    // A second strike finds it lit and healthy: no fragment, the failure sound.
    EXPECT_FALSE(strike(surface_anchor));
    EXPECT_TRUE(has(events().sounds, "nether_portal_ignition_failure"));
    EXPECT_EQ(key(struck, "target"), target);
}

TEST_F(portal_play, only_a_whole_frame_with_an_open_doorway_lights) {
    struct frame_case {
        const char* what;
        orientation o;
        node_pos change;  // offset from the anchor, along the frame's run
        const char* node;
        bool lights;
    };
    const frame_case cases[] = {
        {"turned along z", orientation::deg90, {0, 0, 0}, nullptr, true},
        {"a frame node missing", orientation::deg0, {3, 2, 0}, "air", false},
        {"a torch in the doorway", orientation::deg0, {1, 1, 0}, "default:torch", false},
    };
    int z = 0;
    for (const frame_case& c : cases) {
        SCOPED_TRACE(c.what);
        const node_pos anchor = surface_anchor + node_pos{0, 0, z += 8};
        load(anchor);
        build_doorway(anchor, c.o);
        if (c.node) p().map.set_node(anchor + c.change, c.node, wallmounted::floor);
        EXPECT_EQ(strike(anchor + nether_portal().shape->turned({3, 4, 0}, c.o)), c.lights);
        if (c.lights) {
            EXPECT_EQ(key(anchor, "p2"), pos_text(anchor + node_pos{0, 4, 3}));
        } else {
            EXPECT_TRUE(has(events().sounds, "nether_portal_ignition_failure"));
        }
    }
}

TEST_F(portal_play, a_journey_builds_the_far_portal_links_it_back_and_the_next_one_reuses_it) {
    build_doorway(surface_anchor);
    ASSERT_TRUE(strike(surface_anchor));
    const node_pos far = target_of(surface_anchor);
    const node_pos near_wormhole = wormhole_of(surface_anchor);
    go_through(surface_anchor);
    // Half a node east and 0.4 below the far wormhole's centre: the offset kept, 0.1 higher.
    const vec3 arrived = me().pos_or({});
    EXPECT_NEAR(arrived.x, far.x + 0.5, 1e-9);
    EXPECT_NEAR(arrived.z, far.z, 1e-9);
    EXPECT_NEAR(arrived.y, far.y - 0.4, 0.05);
    EXPECT_EQ(at(far), "nether:portal");
    EXPECT_EQ(target_of(far), near_wormhole);
    const node_pos far_anchor = far - node_pos{1, 1, 0};
    EXPECT_EQ(deserialize(index_value(far_anchor)), (value(value_map{{"orientation", 0}, {"active", true}})));
    EXPECT_EQ(index_entries(), 2);

    // Standing in the far opening brings the player back.
    stand_in(far);
    ASSERT_TRUE(wait_until_below(ceiling, 30, false));
    EXPECT_NEAR(me().pos_or({}).x, near_wormhole.x + 0.5, 1e-9);
    // And the next journey goes to the same far portal, building nothing.
    go_through(surface_anchor);
    EXPECT_EQ(round_node(me().pos_or({}) + vec3{-0.5, 0.5, 0}), far);
    EXPECT_EQ(index_entries(), 2);
    EXPECT_FALSE(has(events().log, "was overwritten"));
}

TEST_F(portal_play, a_player_carried_into_a_turned_portal_turns_with_it) {
    build_doorway(surface_anchor);
    ASSERT_TRUE(strike(surface_anchor));
    const node_pos far = target_of(surface_anchor);
    // An unlit doorway along z stands where the far wormhole was named: it is lit, not rebuilt.
    load(far);
    const node_pos far_anchor = nether_portal().shape->get_anchorPos_from_wormholePos(far, orientation::deg90);
    build_doorway(far_anchor, orientation::deg90);
    go_through(surface_anchor);
    const vec3 arrived = me().pos_or({});
    EXPECT_NEAR(arrived.x, far.x, 1e-9);
    EXPECT_NEAR(arrived.z, far.z + 0.5, 1e-9);
    EXPECT_NEAR(arrived.y, far.y - 0.4, 0.05);
    EXPECT_NEAR(me().look_horizontal(), std::numbers::pi / 2, 1e-9);
    EXPECT_EQ(p().map.get_node(far).param2, 1);
    EXPECT_EQ(target_of(far_anchor), wormhole_of(surface_anchor));
}

TEST_F(portal_play, digging_a_frame_node_puts_out_both_and_a_relit_portal_outlasts_a_restart) {
    build_doorway(surface_anchor);
    ASSERT_TRUE(strike(surface_anchor));
    const node_pos far = target_of(surface_anchor);
    go_through(surface_anchor);
    me().set_pos(surface_anchor.center() + vec3{-5, 0, -5});
    const node_pos far_anchor = far - node_pos{1, 1, 0};

    me().set_wielded_item(item_stack("default:pick_diamond"));
    const node_pos dug = surface_anchor + node_pos{0, 2, 0};
    ASSERT_TRUE(p().actions.node_dig(dug, p().map.get_node(dug), me()));
    EXPECT_EQ(at(wormhole_of(surface_anchor)), "air");
    EXPECT_EQ(at(far), "air");
    EXPECT_EQ(key(far_anchor, "p1"), "");
    EXPECT_EQ(index_value(surface_anchor), "");
    EXPECT_EQ(deserialize(index_value(far_anchor)), (value(value_map{{"orientation", 0}, {"active", false}})));
    EXPECT_FALSE(p().map.timer(far_anchor + node_pos{1, 0, 0}).is_started());
    // Built up 18 s ago at most, the far portal put out on purpose is no overwrite.
    steps(int(20 / 0.05));
    EXPECT_EQ(at(far), "air");
    EXPECT_FALSE(has(events().log, "was overwritten"));

    p().map.set_node(dug, "default:obsidian");
    ASSERT_TRUE(strike(dug));
    EXPECT_EQ(target_of(surface_anchor), far);  // the realm portal standing there is found again
    reopen();
    load(surface_anchor);
    EXPECT_EQ(at(wormhole_of(surface_anchor)), "nether:portal");
    EXPECT_TRUE(p().map.timer(surface_anchor + node_pos{1, 0, 0}).is_started());
    go_through(surface_anchor);
    EXPECT_EQ(round_node(me().pos_or({}) + vec3{-0.5, 0.5, 0}), far);
    EXPECT_EQ(target_of(far), wormhole_of(surface_anchor));
}

TEST_F(portal_play, the_realm_side_reuses_a_portal_within_eight_nodes_and_not_at_nine) {
    const node_pos realm_anchor{40, -6000, 0};
    build_realm_doorway(realm_anchor);
    ASSERT_TRUE(strike(realm_anchor));  // lit in the realm, it leads up to the surface
    EXPECT_GT(target_of(realm_anchor).y, ceiling);
    for (int away : {8, 9}) {
        // A surface portal at x = 8 (40 - away) scales to (40 - away) in the realm.
        const auto far = nether_portal().find_realm_anchorPos({8 * (40 - away), 1, 0}, "singleplayer");
        ASSERT_TRUE(far && far->y);
        EXPECT_EQ(far->x == 40 && *far->y == -6000 && far->turn, away == 8) << away;
    }
    // x 100 and z -100 scale to 13 and -12; 4 and -4 to 1 and 0: halves go up.
    for (const auto& [from, to] : {std::pair{node_pos{100, 1, -100}, node_pos{13, 0, -12}}, {{4, 1, -4}, {1, 0, 0}}}) {
        const auto far = nether_portal().find_realm_anchorPos(from, "singleplayer");
        EXPECT_EQ(far->x, to.x);
        EXPECT_EQ(far->z, to.z);
    }
    // Up from the realm, the world's edge holds.
    const auto up = nether_portal().find_surface_anchorPos({4000, -6000, 0}, "singleplayer");
    EXPECT_EQ(up->x, 30900);
}

TEST_F(portal_play, a_portal_with_nowhere_to_lead_stays_unlit_and_says_so) {
    // Lit in the realm at x 100, it would come up at x 800, where everything is someone else's.
    world->map().add_protected_area({790, -700, -10}, {810, 60, 10}, "someone_else");
    const node_pos realm_anchor{100, -6000, 0};
    build_realm_doorway(realm_anchor);
    events();
    EXPECT_FALSE(strike(realm_anchor));
    EXPECT_EQ(key(realm_anchor, "p1"), "");
    EXPECT_EQ(at(wormhole_of(realm_anchor)), "air");
    const auto seen = events();
    EXPECT_TRUE(
        has(seen.chat, "Mysterious forces prevented you from opening that portal. Please try another location"));
    EXPECT_TRUE(has(seen.sounds, "nether_portal_ignition_failure"));
}

TEST_F(portal_play, a_blast_breaks_obsidian_with_its_drop_and_puts_a_lit_portal_out) {
    // Outside any portal, blasted obsidian drops as a plain node does.
    const node_pos lone = surface_anchor + node_pos{-6, 0, 0};
    p().map.set_node(lone, "default:obsidian");
    p().registry.def(p().map.get_node(lone).id).on_blast(lone, 1);
    EXPECT_EQ(at(lone), "air");
    int drops = 0;
    for (const object_ref& o : p().objects.objects_inside_radius(lone.center(), 1.5))
        if (const auto stack = p().objects.item(o.id())) drops += stack->name == "default:obsidian";
    EXPECT_EQ(drops, 1);

    build_doorway(surface_anchor);
    ASSERT_TRUE(strike(surface_anchor));
    const node_pos corner = surface_anchor + node_pos{3, 0, 0};
    p().registry.def(p().map.get_node(corner).id).on_blast(corner, 1);
    EXPECT_EQ(at(corner), "air");
    EXPECT_EQ(at(wormhole_of(surface_anchor)), "air");
    EXPECT_EQ(index_value(surface_anchor), "");
}

TEST_F(portal_play, striking_a_wall_beside_a_lit_doorway_leaves_the_portal_as_it_is) {
    build_doorway(surface_anchor);
    const node_pos wall = surface_anchor + node_pos{-1, 1, 0};
    p().map.set_node(wall, "default:obsidian");
    ASSERT_TRUE(strike(surface_anchor));
    const std::string target = key(surface_anchor, "target");
    const node_pos timer = surface_anchor + node_pos{1, 0, 0};
    p().map.timer(timer).stop();
    EXPECT_FALSE(strike(wall));
    EXPECT_EQ(key(surface_anchor, "target"), target);
    EXPECT_EQ(key(wall, "p1"), "");
    EXPECT_TRUE(p().map.timer(timer).is_started());
    // A frame node that lost its keys is mended, with a new destination.
    p().map.meta(surface_anchor).set_string("target", "");
    EXPECT_TRUE(strike(surface_anchor));
    EXPECT_FALSE(key(surface_anchor, "target").empty());
}

TEST_F(portal_play, a_far_portal_overwritten_without_its_handlers_is_built_again) {
    build_doorway(surface_anchor);
    ASSERT_TRUE(strike(surface_anchor));
    const node_pos far = target_of(surface_anchor);
    go_through(surface_anchor);
    me().set_pos(surface_anchor.center() + vec3{-5, 0, -5});
    // Generation writes over it, as a schematic would: no handler runs, the keys stay.
    for (node_pos n : nether_portal().shape->wormhole_nodes(far - node_pos{1, 1, 0}, orientation::deg0))
        p().map.swap_node(n, node{.id = p().registry.id("default:stone")});
    events();
    steps(int(2.5 / 0.05));
    EXPECT_TRUE(has(events().log, "was overwritten. Attempting to recreate. Issue spotted after 2 seconds"));
    EXPECT_EQ(at(far), "nether:portal");
    EXPECT_EQ(target_of(far), wormhole_of(surface_anchor));
}

TEST_F(portal_play, lighting_a_doorway_that_shares_a_column_with_a_lit_one_puts_that_one_out) {
    const node_pos second = surface_anchor + node_pos{3, 0, 0};
    build_doorway(surface_anchor);
    ASSERT_TRUE(strike(surface_anchor));
    // The new doorway's near column is the lit one's far column, left standing.
    for (node_pos n : nether_portal().shape->frame_nodes(second, orientation::deg0))
        if (at(n) != "default:obsidian") p().map.set_node(n, "default:obsidian");
    ASSERT_TRUE(strike(second + node_pos{3, 4, 0}));
    EXPECT_EQ(at(wormhole_of(surface_anchor)), "air");
    EXPECT_EQ(at(wormhole_of(second)), "nether:portal");
    EXPECT_EQ(key(second + node_pos{0, 2, 0}, "p1"), pos_text(second));  // the shared column
    EXPECT_EQ(key(surface_anchor, "p1"), "");
    EXPECT_EQ(deserialize(index_value(surface_anchor)), (value(value_map{{"orientation", 0}, {"active", false}})));
}

TEST_F(portal_play, the_ambient_hum_starts_again_three_seconds_after_it_last_did) {
    build_doorway(surface_anchor);
    ASSERT_TRUE(strike(surface_anchor));
    const auto hums = [&](double seconds) {
        steps(int(seconds / 0.05));
        int n = 0;
        for (const std::string& s : events().sounds) n += s == "nether_portal_ambient";
        return n;
    };
    EXPECT_EQ(hums(1.01), 1);  // the first run
    EXPECT_EQ(hums(2), 0);
    EXPECT_EQ(hums(1), 1);
    EXPECT_NE(key(surface_anchor + node_pos{1, 0, 0}, "ambient_sound_handle"), "");
}

TEST_F(portal_play, a_wormhole_from_before_portal_timers_gets_its_timer_once) {
    start_older("nether", {"nether:portal"});
    load(surface_anchor);
    const node_pos wormhole = surface_anchor + node_pos{1, 1, 0}, timer = surface_anchor + node_pos{1, 0, 0};
    p().map.set_node(wormhole, "nether:portal");
    p().map.meta(wormhole).set_string("p1", "(20,1,20)");
    p().map.meta(wormhole).set_string("p2", "(23,5,20)");
    reopen();
    load(surface_anchor);
    EXPECT_EQ(p().map.timer(timer).timeout(), 1);
    p().map.timer(timer).stop();
    reopen();
    load(surface_anchor);
    EXPECT_FALSE(p().map.timer(timer).is_started());
}

}  // namespace
}  // namespace wh::mods
