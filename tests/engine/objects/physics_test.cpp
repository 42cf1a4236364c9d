// The collision rules that packages rely on, as a table of small scenes on the real map.
#include <gtest/gtest.h>

#include <functional>

#include "engine/objects/probe_entity.h"
#include "engine/objects/world_fixture.h"

namespace wh::test {
namespace {

constexpr vec3 gravity{0, -9.81, 0};
constexpr aabb small_box = box6(-0.25, -0.25, -0.25, 0.25, 0.25, 0.25);
constexpr aabb body_box = box6(-0.3, -0.5, -0.3, 0.3, 0.5, 0.3);

struct physics_case {
    const char* name;
    struct placed {
        node_pos pos;
        const char* name;
        int param2 = 0;
    };
    std::vector<placed> nodes;
    aabb box = small_box;
    double stepheight = 0;
    vec3 pos, velocity, acceleration;
    double seconds = 1;
    std::function<void(const object_ref&)> check;
};

const physics_case physics_cases[] = {
    {.name = "a falling box rests exactly on the floor",
     .pos = {0.3, 3, 0.2},
     .acceleration = gravity,
     .seconds = 2,
     .check =
         [](const object_ref& o) {
             EXPECT_EQ(*o.pos(), (vec3{0.3, -0.25, 0.2}));
             EXPECT_EQ(o.velocity(), (vec3{}));
         }},
    {.name = "a fast fall does not pass through the floor",
     .pos = {0, 10, 0},
     .velocity = {0, -60, 0},
     .check = [](const object_ref& o) { EXPECT_EQ(o.pos()->y, -0.25); }},
    {.name = "nothing slows a box sliding on the floor",
     .pos = {0, -0.25, 0},
     .velocity = {2, 0, 0},
     .acceleration = gravity,
     .check =
         [](const object_ref& o) {
             EXPECT_EQ(o.velocity().x, 2);
             EXPECT_NEAR(o.pos()->x, 2, 1e-9);
         }},
    {.name = "a wall stops the box exactly and zeroes that component",
     .nodes = {{{3, 0, 0}, "test:stone"}},
     .pos = {0, -0.25, 0.1},
     .velocity = {4, 0, 0.2},
     .acceleration = gravity,
     .check =
         [](const object_ref& o) {
             EXPECT_EQ(o.pos()->x, 2.25);
             EXPECT_EQ(o.velocity().x, 0.0);
             EXPECT_EQ(o.velocity().z, 0.2);
         }},
    {.name = "a rising box ends just under the ceiling",
     .nodes = {{{0, 2, 0}, "test:stone"}},
     .pos = {0, -0.25, 0},
     .velocity = {0, 10, 0},
     .seconds = 0.2,
     .check =
         [](const object_ref& o) {
             double top = o.pos()->y + 0.25;
             EXPECT_LT(top, 1.5);
             EXPECT_GT(top, 1.49);
             EXPECT_EQ(o.velocity().y, 0.0);
         }},
    {.name = "step-up climbs a half node",
     .nodes = {{{2, 0, 0}, "test:slab"}, {{3, 0, 0}, "test:slab"}},
     .box = body_box,
     .stepheight = 0.6,
     .pos = {0, 0, 0},
     .velocity = {2, 0, 0},
     .acceleration = gravity,
     .seconds = 1.5,
     .check =
         [](const object_ref& o) {
             EXPECT_EQ(o.pos()->y, 0.5);
             EXPECT_GT(o.pos()->x, 2);
         }},
    {.name = "step-up does not climb a full node",
     .nodes = {{{2, 0, 0}, "test:stone"}},
     .box = body_box,
     .stepheight = 0.6,
     .pos = {0, 0, 0},
     .velocity = {2, 0, 0},
     .acceleration = gravity,
     .seconds = 1.5,
     .check =
         [](const object_ref& o) {
             EXPECT_EQ(o.pos()->x, 1.2);
             EXPECT_EQ(o.pos()->y, 0);
             EXPECT_EQ(o.velocity().x, 0.0);
         }},
    {.name = "step-up works while floating",
     .nodes = {{{2, 0, 0}, "test:slab"}},
     .box = body_box,
     .stepheight = 0.6,
     .pos = {0, 0.05, 0},
     .velocity = {2, 0, 0},
     .seconds = 1.5,
     .check = [](const object_ref& o) { EXPECT_EQ(o.pos()->y, 0.5); }},
    {.name = "a box inside a node leaves it upward",
     .nodes = {{{0, 5, 0}, "test:stone"}},
     .pos = {0, 5, 0},
     .velocity = {0, 3, 0},
     .check = [](const object_ref& o) { EXPECT_NEAR(o.pos()->y, 8, 1e-9); }},
    {.name = "a box inside a node does not sink",
     .nodes = {{{0, 5, 0}, "test:stone"}},
     .pos = {0, 5, 0},
     .acceleration = gravity,
     .check =
         [](const object_ref& o) {
             EXPECT_EQ(o.pos()->y, 5);
             EXPECT_EQ(o.velocity().y, 0.0);
         }},
    {.name = "unloaded nodes are solid",
     .pos = {40, 10, 0},
     .velocity = {4, 0, 0},
     .seconds = 3,
     .check =
         [](const object_ref& o) {
             EXPECT_EQ(o.pos()->x, 47.25);
             EXPECT_EQ(o.velocity().x, 0.0);
         }},
    // The box's surroundings straddle eight blocks (x 0 and 1, y -1 and 0, z -1 and 0), and
    // the wall stands in the last of them.
    {.name = "a wall on the corner of eight blocks stops the box",
     .nodes = {{{16, 0, 0}, "test:stone"}},
     .pos = {14, -0.25, -0.3},
     .velocity = {3, 0, 0},
     .acceleration = gravity,
     .check =
         [](const object_ref& o) {
             EXPECT_EQ(o.pos()->x, 15.25);
             EXPECT_EQ(o.pos()->y, -0.25);
         }},
    {.name = "a box six by four by six lands on the floor",
     .box = box6(-3, 0, -3, 3, 4, 3),
     .pos = {0, 10, 0},
     .acceleration = gravity,
     .seconds = 3,
     .check = [](const object_ref& o) { EXPECT_EQ(o.pos()->y, -0.5); }},
    {.name = "a box lands on a shelf that juts out of the next cell",
     .nodes = {{{0, 0, 0}, "test:shelf"}},
     .pos = {1.2, 3, 0},
     .acceleration = gravity,
     .seconds = 2,
     .check = [](const object_ref& o) { EXPECT_EQ(o.pos()->y, 0.75); }},
    // The shelf stands in block 0 and juts into block 1, where the box falls.
    {.name = "a box lands on a shelf that juts out of the next block",
     .nodes = {{{15, 0, 0}, "test:shelf"}},
     .pos = {16.2, 3, 0},
     .acceleration = gravity,
     .seconds = 2,
     .check = [](const object_ref& o) { EXPECT_EQ(o.pos()->y, 0.75); }},
    {.name = "a box rests on a box with no height",
     .nodes = {{{0, 2, 0}, "test:flat"}},
     .pos = {0, 5, 0},
     .acceleration = gravity,
     .seconds = 2,
     .check = [](const object_ref& o) { EXPECT_EQ(o.pos()->y, 2.25); }},
    {.name = "a node box with no boxes is no obstacle",
     .nodes = {{{0, 2, 0}, "test:empty"}},
     .pos = {0, 5, 0},
     .acceleration = gravity,
     .seconds = 2,
     .check = [](const object_ref& o) { EXPECT_EQ(o.pos()->y, -0.25); }},
    // Facedir 16 tips the slab's top toward -x: it fills the +x half of its cell.
    {.name = "a turned slab is a wall on its side",
     .nodes = {{{2, 0, 0}, "test:slab", 16}},
     .pos = {0, -0.25, 0},
     .velocity = {2, 0, 0},
     .acceleration = gravity,
     .seconds = 1.5,
     .check = [](const object_ref& o) { EXPECT_EQ(o.pos()->x, 1.75); }},
};

class physics_test : public ::testing::TestWithParam<physics_case>, public world_fixture {};

TEST_P(physics_test, scene) {
    const physics_case& c = GetParam();
    object_properties props{.physical = true, .collisionbox = c.box, .stepheight = c.stepheight};
    items.register_entity("test:box", {.initial_properties = props});
    start();
    for (auto& n : c.nodes) map.set_node(n.pos, n.name, n.param2);
    auto o = objects.add_entity(c.pos, "test:box");
    ASSERT_TRUE(o);
    o->set_velocity(c.velocity);
    o->set_acceleration(c.acceleration);
    run(c.seconds);
    c.check(*o);
}

INSTANTIATE_TEST_SUITE_P(rules, physics_test, ::testing::ValuesIn(physics_cases), [](const auto& info) {
    std::string n = info.param.name;
    for (char& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return n;
});

struct object_collision_test : ::testing::Test, world_fixture {
    probe_log probe;
    void SetUp() override {
        items.register_entity("test:block", {.initial_properties = {.physical = true, .collisionbox = small_box}});
        items.register_entity(
            "test:ghost",
            {.initial_properties = {.physical = true, .collide_with_objects = false, .collisionbox = small_box}});
        items.register_entity("test:probe", probe_type(probe, {.physical = true, .collisionbox = small_box}));
        start();
    }
};

TEST_F(object_collision_test, colliding_with_objects_depends_on_the_movers_flag_alone) {
    auto wall = *objects.add_entity({2, -0.25, 0}, "test:ghost");  // does not collide itself
    auto mover = *objects.add_entity({0, -0.25, 0}, "test:block");
    auto ghost = *objects.add_entity({0, -0.25, 3}, "test:ghost");
    auto target = *objects.add_entity({2, -0.25, 3}, "test:block");
    for (auto* o : {&mover, &ghost}) {
        o->set_velocity({2, 0, 0});
        o->set_acceleration(gravity);
    }
    run(1.5);
    EXPECT_EQ(mover.pos()->x, 1.5);  // stopped by the ghost's box
    EXPECT_EQ(mover.velocity().x, 0.0);
    EXPECT_GT(ghost.pos()->x, 2.5);  // passes through the block
    EXPECT_EQ(wall.pos()->x, 2);
    EXPECT_EQ(target.pos()->x, 2);
}

// Many objects come and go, so the index of their boxes grows and drops emptied cells; a
// mover is still stopped by the one in its way, and passes where one was removed.
TEST_F(object_collision_test, objects_that_crowd_the_index_and_leave_it_still_block) {
    std::vector<object_ref> crowd;  // twenty rows of twenty, a node apart
    for (int i = 0; i < 400; ++i)
        crowd.push_back(*objects.add_entity({-21.0 + i % 20, -0.25, -21.0 + i / 20}, "test:block"));
    for (size_t i = 0; i < crowd.size(); i += 3) crowd[i].remove();  // the first of row zero, not of row one
    objects.destroy_removed();
    auto stopped = *objects.add_entity({-23.5, -0.25, -20}, "test:block");
    auto passing = *objects.add_entity({-23.5, -0.25, -21}, "test:block");
    for (auto* o : {&stopped, &passing}) {
        o->set_velocity({2, 0, 0});
        o->set_acceleration(gravity);
    }
    run(1.25);
    EXPECT_EQ(stopped.pos()->x, -21.5);
    EXPECT_EQ(stopped.velocity().x, 0.0);
    EXPECT_NEAR(passing.pos()->x, -21, 1e-9);  // through where the first of its row stood
    EXPECT_EQ(passing.velocity().x, 2);
}

TEST_F(object_collision_test, a_projectile_that_starts_inside_its_thrower_misses_him) {
    auto thrower = *objects.add_entity({0, -0.25, 0}, "test:block");
    auto arrow = *objects.add_entity({0.1, -0.2, 0}, "test:probe");
    arrow.set_velocity({5, 0, 0});
    run(0.5);
    EXPECT_NEAR(arrow.pos()->x, 2.6, 1e-9);
    EXPECT_EQ(thrower.pos()->x, 0);
}

// What a box starts inside is left out of its move, and the collisions still name what the
// box met: the wall after the node it stood in, and the object behind the one it started in.
TEST_F(object_collision_test, a_box_that_starts_inside_something_names_what_it_meets_next) {
    map.set_node({0, 0, 0}, "test:stone");
    map.set_node({1, 0, 0}, "test:stone");
    auto o = *objects.add_entity({0.2, 0, 0}, "test:probe");  // inside the node at its feet
    o.set_acceleration(gravity);
    o.set_velocity({10, 0, 0});
    step();
    ASSERT_EQ(probe.moves.size(), 1u);
    const move_result& first = probe.moves[0];
    EXPECT_TRUE(first.touching_ground);  // it does not sink
    ASSERT_EQ(first.collisions.size(), 1u);
    EXPECT_EQ(first.collisions[0].node, (node_pos{1, 0, 0}));
    EXPECT_EQ(first.collisions[0].axis, 0);
    EXPECT_EQ(*o.pos(), (vec3{0.25, 0, 0}));
    o.remove();

    auto inside = *objects.add_entity({0.1, 5.25, 6}, "test:block");
    auto behind = *objects.add_entity({2, 5.25, 6}, "test:block");
    auto mover = *objects.add_entity({0, 5.25, 6}, "test:probe");
    mover.set_velocity({4, 0, 0});
    probe.moves.clear();
    run(0.5);
    EXPECT_EQ(mover.pos()->x, 1.5);
    ASSERT_FALSE(probe.moves.empty());
    bool met_behind = false;
    for (const move_result& r : probe.moves)
        for (const auto& c : r.collisions) {
            EXPECT_FALSE(c.object == inside);
            met_behind = met_behind || (c.type == move_result::collision::kind::object && c.object == behind);
        }
    EXPECT_TRUE(met_behind);
}

// A body at rest keeps its last move while nothing around it changes, and moves again as
// soon as something does: its floor goes, what it stands on is removed, a jutting box below
// it goes, it is pushed, or its box changes.
TEST_F(object_collision_test, a_body_at_rest_moves_again_when_its_surroundings_change) {
    auto on_floor = *objects.add_entity({0, -0.25, 0}, "test:probe");
    auto bottom = *objects.add_entity({4, -0.25, 0}, "test:block");
    auto on_top = *objects.add_entity({4, 0.25, 0}, "test:block");  // on the block
    auto pushed = *objects.add_entity({-4, -0.25, 0}, "test:block");
    map.set_node({7, 0, 3}, "test:shelf");  // reaches over x 8
    auto on_shelf = *objects.add_entity({8.2, 0.75 + 0.25, 3}, "test:block");
    auto reshaped = *objects.add_entity({-4, -0.25, 4}, "test:block");
    // Another body slides along the floor all the while: the one at rest still gets its own move.
    auto slider = *objects.add_entity({-12, -0.25, -8}, "test:block");
    for (auto* o : {&on_floor, &bottom, &on_top, &pushed, &on_shelf, &reshaped, &slider}) o->set_acceleration(gravity);
    slider.set_velocity({0.5, 0, 0});
    run(1);
    ASSERT_FALSE(probe.moves.empty());
    const move_result resting = probe.moves.back();
    EXPECT_TRUE(resting.touching_ground);
    ASSERT_EQ(resting.collisions.size(), 1u);
    EXPECT_EQ(resting.collisions[0].node, (node_pos{0, -1, 0}));
    EXPECT_EQ(on_top.pos()->y, 0.25);
    EXPECT_EQ(on_shelf.pos()->y, 0.75);

    map.set_node({0, -1, 0}, "air");
    bottom.remove();
    map.set_node({7, 0, 3}, "air");
    pushed.set_velocity({0, 3, 0});
    object_properties props = reshaped.properties();
    props.collisionbox = box6(-0.25, 0, -0.25, 0.25, 0.5, 0.25);  // its feet now at its origin
    reshaped.set_properties(props);
    run(0.25);
    EXPECT_LT(on_floor.pos()->y, -0.5);
    EXPECT_FALSE(probe.moves.back().touching_ground);
    EXPECT_LT(on_top.pos()->y, 0.0);
    EXPECT_LT(on_shelf.pos()->y, 0.7);
    EXPECT_GT(pushed.pos()->y, -0.25);
    run(2);
    EXPECT_EQ(on_top.pos()->y, -0.25);
    EXPECT_EQ(on_shelf.pos()->y, -0.25);
    EXPECT_EQ(pushed.pos()->y, -0.25);
    EXPECT_EQ(reshaped.pos()->y, -0.5);
}

// A body at rest stays so while nodes change elsewhere, in its blocks or far away, and meets
// its floor going at the next step however many changes came before: on one block, and where
// eight blocks meet.
TEST_F(object_collision_test, a_body_at_rest_meets_its_floor_going_after_changes_elsewhere) {
    for (const vec3 at : {vec3{4, -0.25, 4}, vec3{16, -0.25, 16}}) {
        SCOPED_TRACE(at.x);
        auto body = *objects.add_entity(at, "test:block");
        body.set_acceleration(gravity);
        run(1);
        ASSERT_EQ(*body.pos(), at);
        const node_pos under = round_node(at) + node_pos{0, -1, 0};
        for (const node_pos elsewhere : {node_pos{-20, 0, -20}, under + node_pos{3, 1, 3}, node_pos{-20, 0, -20}}) {
            map.set_node(elsewhere, "test:stone");
            step(2);
            EXPECT_EQ(*body.pos(), at);
        }
        map.set_node(under, "air");  // the one node it stands on
        step();
        EXPECT_LT(body.pos()->y, at.y);
        body.remove();
    }
}

// A body that keeps moving over the same few nodes meets them as they are now: its floor
// turns into a slab under it, then goes, and in each case the next step feels it.
TEST_F(object_collision_test, a_moving_body_meets_the_nodes_under_it_as_they_change) {
    auto slider = *objects.add_entity({0, -0.25, 0}, "test:probe");
    slider.set_acceleration(gravity);
    slider.set_velocity({0.1, 0, 0});  // slow enough to stay over one node
    run(0.5);
    ASSERT_TRUE(probe.moves.back().touching_ground);
    ASSERT_EQ(slider.pos()->y, -0.25);

    map.set_node({0, -1, 0}, "test:slab");  // its top half gone
    step();
    EXPECT_FALSE(probe.moves.back().touching_ground);
    EXPECT_LT(slider.pos()->y, -0.25);
    run(0.5);
    EXPECT_TRUE(probe.moves.back().touching_ground);
    EXPECT_EQ(slider.pos()->y, -0.75);
    EXPECT_LT(slider.pos()->x, 0.5);

    map.set_node({0, -1, 0}, "air");
    step();
    EXPECT_FALSE(probe.moves.back().touching_ground);
    EXPECT_LT(slider.pos()->y, -0.75);
}

// However the map changes the nodes under a moving body, the next step feels it: set one at a
// time or written as voxels, after its metadata changed and after a change in another layer
// of the same block.
TEST_F(object_collision_test, a_moving_body_meets_its_floor_changed_by_each_writer) {
    const struct {
        const char* name;
        std::function<void(world_fixture&, node_pos, const char*)> write;
    } writers[] = {
        {"set_node", [](world_fixture& w, node_pos p, const char* name) { w.map.set_node(p, name); }},
        {"swap_node", [](world_fixture& w, node_pos p, const char* name) { w.map.swap_node(p, name); }},
        {"write_voxels", [](world_fixture& w, node_pos p,
                            const char* name) { w.map.write_voxels(p, p, {node{.id = w.items.id(name)}}, false); }},
    };
    double z = 2;
    for (const auto& writer : writers) {
        SCOPED_TRACE(writer.name);
        const node_pos under{4, -1, int(z)};
        auto slider = *objects.add_entity({4, -0.25, z}, "test:probe");
        slider.set_acceleration(gravity);
        slider.set_velocity({0.1, 0, 0});  // slow enough to stay over one node
        run(0.5);
        ASSERT_TRUE(probe.moves.back().touching_ground);
        map.meta_write(under)->set_string("mark", "x");
        map.set_node(under + node_pos{3, 4, 0}, "test:stone");  // another layer of the same block
        step();
        EXPECT_TRUE(probe.moves.back().touching_ground);
        EXPECT_EQ(slider.pos()->y, -0.25);

        writer.write(*this, under, "test:slab");  // its top half gone
        step();
        EXPECT_FALSE(probe.moves.back().touching_ground);
        run(0.5);
        EXPECT_EQ(slider.pos()->y, -0.75);

        map.set_node(under + node_pos{-2, 6, 0}, "test:stone");
        writer.write(*this, under, "air");
        step();
        EXPECT_FALSE(probe.moves.back().touching_ground);
        EXPECT_LT(slider.pos()->y, -0.75);
        slider.remove();
        objects.destroy_removed();
        z += 3;
    }
}

// A body walking over an even floor keeps the floor around it beyond the cells its own move
// reads; a node that changes there afterwards, a hole or a wall ahead, is met all the same.
TEST_F(object_collision_test, a_walking_body_meets_what_changed_ahead_on_its_floor) {
    const struct {
        const char* what;
        node_pos at;
        const char* name;
        bool falls;
    } cases[] = {{"a hole", {3, -1, 0}, "air", true}, {"a wall", {3, 0, 0}, "test:stone", false}};
    double z = -12;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const node_pos at = c.at + node_pos{0, 0, int(z)};
        auto walker = *objects.add_entity({0.5, -0.25, z}, "test:probe");
        walker.set_acceleration(gravity);
        walker.set_velocity({1, 0, 0});
        run(0.25);
        ASSERT_TRUE(probe.moves.back().touching_ground);
        map.set_node(at, c.name);
        run(3);
        if (c.falls) {
            EXPECT_LT(walker.pos()->y, -1.0);
        } else {
            EXPECT_EQ(walker.pos()->x, 2.25);  // against the wall's face
            EXPECT_EQ(walker.pos()->y, -0.25);
        }
        walker.remove();
        objects.destroy_removed();
        z += 4;
    }
}

// Blocks far apart along x or z, which the step keeps at hand in the same place, are still
// told apart: the same step moves a body over its floor here and bodies over air 1,024 and
// 2,048 nodes away (as many blocks as the blocks kept at hand span, and twice that), and
// the one on the floor stays on it while the others fall.
TEST_F(object_collision_test, bodies_far_apart_meet_their_own_nodes) {
    const node_pos aways[] = {{1024, 0, 0}, {-1024, 0, 0}, {0, 0, 1024}, {0, 0, -2048}, {2048, 0, 2048}};
    for (const node_pos away : aways) load(away + node_pos{-8, -8, -8}, away + node_pos{15, 8, 15});
    auto on_floor = *objects.add_entity({4, -0.25, 4}, "test:block");
    on_floor.set_acceleration(gravity);
    std::vector<object_ref> over_air;
    for (const node_pos away : aways) {
        over_air.push_back(*objects.add_entity({away.x + 4.0, -0.25, away.z + 4.0}, "test:block"));
        over_air.back().set_acceleration(gravity);
    }
    for (int i = 0; i < 10; ++i) {
        on_floor.set_velocity({0.2, on_floor.velocity().y, 0});  // moving, so that it looks again
        for (object_ref& o : over_air) o.set_velocity({0.2, o.velocity().y, 0});
        step();
    }
    EXPECT_EQ(on_floor.pos()->y, -0.25);
    for (const object_ref& o : over_air) { EXPECT_LT(o.pos()->y, -1.0) << o.pos()->x << " " << o.pos()->z; }
}

// Whether a block holds a box that juts out of its cell follows each node set in it: a
// change elsewhere in the block, a jutting node set among nodes already read and one of
// several taken away again, and the bodies flying at them are stopped by the jutting parts.
TEST_F(object_collision_test, jutting_boxes_set_among_nodes_already_read_stop_bodies_at_once) {
    std::vector<object_ref> flyers;
    for (int z : {3, 6}) {
        flyers.push_back(*objects.add_entity({8, 0.375, double(z)}, "test:block"));
        flyers.back().set_velocity({-1, 0, 0});
    }
    run(0.5);
    map.set_node({10, 0, 12}, "test:stone");
    for (int z : {3, 6, 9}) map.set_node({2, 0, z}, "test:shelf");  // each reaches over x 3
    step();
    map.set_node({2, 0, 9}, "air");
    run(5);
    for (const object_ref& f : flyers) {
        EXPECT_EQ(f.pos()->x, 3.75);
        EXPECT_EQ(f.velocity().x, 0.0);
    }
}

// A box resting on the floor with its side on the seam of two floor nodes stands on the one it
// overlaps, unless it moves onto the other, which it meets first.
TEST_F(object_collision_test, a_body_on_a_seam_stands_on_the_node_it_overlaps_or_moves_onto) {
    const struct {
        double vx;
        node_pos node;
    } cases[] = {{1, {0, -1, 0}}, {0, {0, -1, 0}}, {-1, {-1, -1, 0}}};
    for (const auto& c : cases) {
        auto o = *objects.add_entity({-0.25, -0.25, 0}, "test:block");  // its box spans x -0.5 to 0
        o.set_velocity({c.vx, 0, 0});
        o.set_acceleration(gravity);
        const move_result r = objects.move_object(o.id(), dt);
        ASSERT_EQ(r.collisions.size(), 1u) << c.vx;
        EXPECT_EQ(r.collisions[0].axis, 1) << c.vx;
        EXPECT_EQ(r.collisions[0].node, c.node) << c.vx;
        EXPECT_TRUE(r.touching_ground) << c.vx;
        EXPECT_EQ(*o.pos(), (vec3{-0.25 + c.vx * dt, -0.25, 0})) << c.vx;
        o.remove();
        objects.destroy_removed();
    }
}

TEST_F(object_collision_test, the_step_gets_its_move_result) {
    auto o = *objects.add_entity({0, 1, 0}, "test:probe");
    o.set_acceleration(gravity);
    run(1);
    ASSERT_FALSE(probe.moves.empty());
    EXPECT_FALSE(probe.moves.front().touching_ground);
    const move_result& last = probe.moves.back();
    EXPECT_TRUE(last.touching_ground);
    ASSERT_FALSE(last.collisions.empty());
    EXPECT_EQ(last.collisions[0].axis, 1);
    EXPECT_EQ(last.collisions[0].node, (node_pos{0, -1, 0}));
    EXPECT_EQ(last.collisions[0].new_velocity.y, 0.0);

    // Standing on another object says so.
    auto top = *objects.add_entity({0, 1, 0}, "test:probe");
    top.set_acceleration(gravity);
    probe.moves.clear();
    run(1);
    EXPECT_TRUE(
        std::any_of(probe.moves.begin(), probe.moves.end(), [](const move_result& r) { return r.standing_on_object; }));
    EXPECT_EQ(top.pos()->y, 0.25);
}

}  // namespace
}  // namespace wh::test
