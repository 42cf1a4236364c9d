// Running water: the stream toggles, turns with the fitting, ends with it, and ids kept from
// an earlier run end nothing of this one.
#include "decor_fixture.h"

namespace wh::mods::test {
namespace {

class water : public decor_world {
protected:
    // The offsets and speeds hold for facing 0, where the outlet lies towards +z and the water
    // drifts towards -z. The rows of the first test are these numbers turned by hand, so the two
    // must change together.
    const particledef taps{.outlet = {0, -0.44, 0.28},
                           .velocity_x = {-0.1, 0.1},
                           .velocity_y = -0.3,
                           .velocity_z = {-0.1, 0},
                           .die_on_collision = true};
    const node_pos at{0, 2, 0};

    engine::effect_host& fx() { return world->effects(); }
    // Placing the node anew drops its metadata, so this helper starts from a fitting without a
    // record. To stop a running stream a test must call start_particle_spawner directly, without
    // placing the node again.
    void toggle(node_pos pos, int param2) {
        p().map.set_node(pos, "hearthware:test_chair", param2);
        decor().start_particle_spawner(pos, p().map.get_node(pos), taps, "hearthware_faucet");
    }
    // The id of the running spawner, or 0 when no stream runs.
    long long active(node_pos pos) { return p().map.meta(pos).get_int("active"); }
};

TEST_F(water, the_stream_leaves_the_outlet_turned_with_the_fitting) {
    struct row {
        int facedir;
        double x, z;  // start point, from the cell's centre
        std::pair<double, double> vx, vz;
    };
    // One turn takes (x, z) to (z, -x), so the outlet (0, 0.28) moves to (0.28, 0) and the z
    // speeds become the x speeds. Two turns negate both: the z range -0.1 to 0 becomes 0 to 0.1,
    // with its ends swapped so that the minimum stays below the maximum.
    const row rows[] = {
        {0, 0, 0.28, {-0.1, 0.1}, {-0.1, 0}},
        {1, 0.28, 0, {-0.1, 0}, {-0.1, 0.1}},
        {2, 0, -0.28, {-0.1, 0.1}, {0, 0.1}},
        {3, -0.28, 0, {0, 0.1}, {-0.1, 0.1}},
    };
    for (const row& r : rows) {
        // The fittings stand at x = 0, 2, 4 and 6, so each has its own cell, metadata and stream.
        const node_pos pos{r.facedir * 2, 2, 0};
        p().map.set_node(pos, "hearthware:test_chair", r.facedir);
        decor().start_particle_spawner(pos, p().map.get_node(pos), taps, "hearthware_faucet");
        const auto& spawner = fx().spawners().at(std::uint64_t(active(pos))).def;
        EXPECT_DOUBLE_EQ(spawner.minpos.x, pos.x + r.x) << r.facedir;
        EXPECT_DOUBLE_EQ(spawner.maxpos.z, pos.z + r.z) << r.facedir;
        EXPECT_DOUBLE_EQ(spawner.minpos.y, pos.y - 0.44) << r.facedir;
        EXPECT_DOUBLE_EQ(spawner.minvel.x, r.vx.first) << r.facedir;
        EXPECT_DOUBLE_EQ(spawner.maxvel.x, r.vx.second) << r.facedir;
        EXPECT_DOUBLE_EQ(spawner.minvel.z, r.vz.first) << r.facedir;
        EXPECT_DOUBLE_EQ(spawner.maxvel.z, r.vz.second) << r.facedir;
        EXPECT_DOUBLE_EQ(spawner.minvel.y, -0.3) << r.facedir;
        EXPECT_EQ(spawner.amount, 60);
        // A time of 0 means that the spawner runs until it is deleted.
        EXPECT_EQ(spawner.time, 0);
        EXPECT_TRUE(spawner.collision_removal);
        EXPECT_TRUE(fx().sounds().at(std::uint64_t(p().map.meta(pos).get_int("sound"))).params.loop);
    }
}

TEST_F(water, a_second_toggle_stops_the_stream_at_once_and_the_sound_a_step_later) {
    toggle(at, 0);
    // The id is read now because the second toggle sets the record back to 0.
    const auto sound = std::uint64_t(p().map.meta(at).get_int("sound"));
    decor().start_particle_spawner(at, p().map.get_node(at), taps, "hearthware_faucet");
    EXPECT_TRUE(fx().spawners().empty());
    EXPECT_EQ(active(at), 0);
    EXPECT_EQ(p().map.meta(at).get_int("sound"), 0);
    EXPECT_TRUE(fx().sounds().contains(sound));
    // The sound outlives the record by a moment, so the host still lists it right after the toggle
    // and it is looked for again only after stepping.
    world->step();
    world->step();
    EXPECT_FALSE(fx().sounds().contains(sound));
}

TEST_F(water, a_fitting_on_its_side_runs_no_water_until_turned_back) {
    // Values 0 to 3 stand upright; 5 tips the node onto another axis, and so no spawner may start.
    toggle(at, 5);
    EXPECT_EQ(active(at), 0);
    EXPECT_TRUE(fx().spawners().empty());
    toggle(at, 2);
    EXPECT_NE(active(at), 0);
}

TEST_F(water, stopping_where_no_stream_runs_leaves_the_node_alone) {
    p().map.set_node(at, "hearthware:test_chair");
    p().map.meta(at).set_string("active", "yes");  // a state of the node's own
    decor().stop_particle_spawner(at);
    EXPECT_EQ(p().map.meta(at).get_string("active"), "yes");
    // Stopping must not leave even an empty sound field on a node that had no stream.
    EXPECT_FALSE(p().map.meta(at).contains("sound"));

    toggle(at, 0);
    decor().stop_particle_spawner(at);
    EXPECT_TRUE(fx().spawners().empty());
    EXPECT_EQ(active(at), 0);
}

TEST_F(water, ids_kept_from_an_earlier_run_stop_nothing_of_this_one) {
    toggle(at, 0);
    world->run_for(6);  // saved with its ids
    reopen();
    EXPECT_NE(active(at), 0);  // nothing clears the record at load
    const node_pos other{4, 2, 0};
    // This stream starts after the reopening, so its id may equal the stale one if numbering
    // begins again. Stopping by the bare number would then end the wrong stream.
    toggle(other, 0);
    const auto running = std::uint64_t(active(other));
    // The stale record's first toggle only clears it.
    decor().start_particle_spawner(at, p().map.get_node(at), taps, "hearthware_faucet");
    EXPECT_EQ(active(at), 0);
    EXPECT_TRUE(fx().spawners().contains(running));
    // Sounds stop with a delay, so a wrongly stopped one would show only after a step.
    world->step();
    EXPECT_TRUE(fx().sounds().contains(std::uint64_t(p().map.meta(other).get_int("sound"))));
}

}  // namespace
}  // namespace wh::mods::test
