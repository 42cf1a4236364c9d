#include "engine/objects/object_world.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "engine/map/block_codec.h"
#include "engine/objects/probe_entity.h"
#include "engine/objects/world_fixture.h"
#include "engine/storage/save_batch.h"

namespace wh::test {
namespace {

struct objects_test : ::testing::Test, world_fixture {
    probe_log probe;
    void SetUp() override {
        items.register_entity("test:probe", probe_type(probe));
        items.register_entity("test:other", probe_type(probe));
        items.register_entity("test:late", probe_type(probe));
        start();
    }
};

TEST_F(objects_test, adding_activates_a_new_entity_then_asks_once_for_its_text) {
    auto o = objects.add_entity({1, 0.5, 2}, "test:probe", "hello");
    ASSERT_TRUE(o);
    EXPECT_EQ(probe.activated_with, "hello");
    EXPECT_EQ(probe.activated_dtime, 0);
    EXPECT_EQ(probe.calls, (std::vector<std::string>{"activate", "staticdata"}));
    EXPECT_EQ(o->entity_name(), "test:probe");
    EXPECT_EQ(o->pos(), (vec3{1, 0.5, 2}));
}

// The three reads at once answer what each answers alone, also while the object moves.
TEST_F(objects_test, motion_reads_the_position_velocity_and_acceleration_of_the_moment) {
    auto o = *objects.add_entity({1, 5.5, 2}, "test:probe");
    o.set_velocity({0.5, 0, -1});
    o.set_acceleration({0, -10, 0});
    for (int i = 0; i < 3; ++i) {
        step();
        const std::optional<object_motion> m = o.motion();
        ASSERT_TRUE(m);
        EXPECT_EQ(m->pos, *o.pos());
        EXPECT_EQ(m->velocity, o.velocity());
        EXPECT_EQ(m->acceleration, o.acceleration());
    }
    EXPECT_NE(o.motion()->pos, (vec3{1, 5.5, 2}));
}

TEST_F(objects_test, an_entity_that_removes_itself_while_being_added_is_never_added) {
    probe.remove_in_activate = true;
    EXPECT_FALSE(objects.add_entity({0, 1, 0}, "test:probe"));
    probe.remove_in_activate = false;
    probe.remove_in_staticdata = true;
    EXPECT_FALSE(objects.add_entity({0, 1, 0}, "test:probe"));
    EXPECT_TRUE(objects.all_entities().empty());
}

TEST_F(objects_test, unknown_types_and_bad_positions_add_nothing) {
    EXPECT_FALSE(objects.add_entity({0, 1, 0}, "test:nobody"));
    EXPECT_FALSE(objects.add_entity({NAN, 1, 0}, "test:probe"));
    EXPECT_FALSE(objects.add_entity({0, 1e9, 0}, "test:probe"));
    EXPECT_FALSE(objects.add_entity({0, 31001, 0}, "test:probe"));
    EXPECT_FALSE(objects.add_item({0, 1, 0}, item_stack{}));
}

// However wild the numbers a package hands in, an object stays inside the world and a step
// sweeps a bounded stretch: a box thrown at any speed stops at the unloaded (solid) edge.
TEST_F(objects_test, wild_positions_velocities_and_offsets_never_take_an_object_out_of_the_world) {
    struct push {
        vec3 velocity, acceleration;
    } pushes[] = {{{1e7, 0, 0}, {}}, {{1e300, 0, 0}, {}}, {{}, {1e300, 0, 0}}, {{1e12, 0, 0}, {1e12, 0, 0}}};
    for (const push& p : pushes) {
        for (bool physical : {true, false}) {
            auto o = *objects.add_entity({0, 0.5, 0}, "test:probe");
            auto props = o.properties();
            props.physical = physical;
            o.set_properties(props);
            o.set_velocity(p.velocity);
            o.set_acceleration(p.acceleration);
            step(3);
            vec3 at = *o.pos();
            EXPECT_TRUE(round_node(at).in_world()) << at.x;
            if (physical) {
                EXPECT_EQ(at.x, 47);  // the loaded area ends at 47.5
            }
            o.remove();
            step();
        }
    }

    auto o = *objects.add_entity({0, 0.5, 0}, "test:probe");
    o.set_pos({1e300, 0, 0});
    o.set_pos({0, 31001, 0});
    EXPECT_EQ(o.pos(), (vec3{0, 0.5, 0}));
    auto rider = *objects.add_entity({0, 0.5, 0}, "test:probe");
    rider.set_attach(o, "", {0, 1e300, 0});
    step();
    EXPECT_TRUE(round_node(*rider.pos()).in_world());
}

TEST_F(objects_test, a_removed_object_leaves_every_query_at_once_and_is_destroyed_at_step_end) {
    auto o = *objects.add_entity({0, 1, 0}, "test:probe");
    object_id id = o.id();
    o.remove();
    EXPECT_FALSE(o.valid());
    EXPECT_FALSE(o.pos());
    EXPECT_FALSE(o.motion());
    EXPECT_TRUE(objects.objects_inside_radius({0, 1, 0}, 5).empty());
    EXPECT_EQ(objects.count_inside_radius({0, 1, 0}, 5, "test:probe"), 0);
    EXPECT_TRUE(objects.all_entities().empty());
    o.set_pos({5, 5, 5});  // changes to a gone object do nothing
    EXPECT_EQ(std::count(probe.calls.begin(), probe.calls.end(), "deactivate_removal"), 0);
    objects.destroy_removed();
    EXPECT_EQ(probe.calls.back(), "deactivate_removal");

    // The slot is used again, and the old handle still answers "gone".
    auto fresh = *objects.add_entity({0, 1, 0}, "test:probe");
    EXPECT_EQ(fresh.id().index, id.index);
    EXPECT_FALSE(objects.valid(id));
    EXPECT_TRUE(fresh.valid());
    EXPECT_NE(objects.number_of(fresh.id()), 0u);
    EXPECT_EQ(objects.by_number(objects.number_of(fresh.id())), fresh);
    // The new one steps once a step, and the removed one no more, though the step's order may
    // still hold both in that slot.
    probe.calls.clear();
    step(3);
    EXPECT_EQ(std::count(probe.calls.begin(), probe.calls.end(), "step"), 3);
}

// Writes down that its object stepped.
class step_recorder : public entity {
public:
    explicit step_recorder(std::vector<object_ref>& log) : log_(log) {}
    void on_step(double, const move_result*) override { log_.push_back(self); }

private:
    std::vector<object_ref>& log_;
};

struct step_order_test : ::testing::Test, world_fixture {
    std::vector<object_ref> stepped;
    void SetUp() override {
        items.register_entity("test:recorder", {.make = [this] { return std::make_unique<step_recorder>(stepped); }});
        start();
    }
};

// Herds of entities on one spot each, over several groups of collision cells and moving
// across cells, made one of each herd at a time, with some removed and more made into the
// herds between steps: every live entity steps once a step, and once the order has been made
// again a herd steps together, in the order its entities were made.
TEST_F(step_order_test, every_entity_steps_once_a_step_and_a_herd_on_one_spot_together_in_the_order_made) {
    std::mt19937 rnd(5);
    std::uniform_real_distribution<double> across(-40, 40), speed(-0.8, 0.8);
    struct herd {
        vec3 pos, velocity;
        std::vector<object_ref> members;  // in the order they were made
    };
    std::vector<herd> herds(50);
    for (herd& h : herds) h = {{across(rnd), 0.5, across(rnd)}, {speed(rnd), 0, speed(rnd)}, {}};
    auto add_one_to_each = [&] {
        for (herd& h : herds) {
            // Where the herd stands now: its members all moved alike.
            const vec3 at = h.members.empty() ? h.pos : *h.members.front().pos();
            auto o = *objects.add_entity(at, "test:recorder");
            o.set_velocity(h.velocity);
            h.members.push_back(o);
        }
    };
    for (int k = 0; k < 5; ++k) add_one_to_each();

    for (int n = 1; n <= 60; ++n) {
        if (n == 12)
            for (herd& h : herds) {
                h.members[1].remove();
                h.members.erase(h.members.begin() + 1);
            }
        if (n == 31) add_one_to_each();
        stepped.clear();
        step();
        std::size_t live = 0;
        for (const herd& h : herds)
            for (const object_ref& o : h.members) {
                ++live;
                EXPECT_EQ(std::count(stepped.begin(), stepped.end(), o), 1) << "step " << n;
            }
        EXPECT_EQ(stepped.size(), live) << "step " << n;
    }
    // Made again at least twice since the last were made.
    for (const herd& h : herds) {
        const auto first = std::find(stepped.begin(), stepped.end(), h.members.front());
        ASSERT_NE(first, stepped.end());
        ASSERT_GE(std::size_t(stepped.end() - first), h.members.size());
        EXPECT_TRUE(std::equal(h.members.begin(), h.members.end(), first)) << "a herd at " << h.pos.x << "," << h.pos.z;
    }
}

// Entities made at random places, some removed and their slots used again, step in the order
// of their places: the slots are laid out again in that order, between steps, and every
// handle still reaches its own object, entity and state, a player's slot among them.
TEST_F(objects_test, slots_laid_out_again_in_the_step_order_keep_every_object_whole) {
    std::mt19937 rnd(3);
    std::uniform_real_distribution<double> across(-20, 20);
    auto player = objects.add_player_object("walker", {0.5, 0.5, 0.5}, {});
    struct kept {
        object_ref o;
        std::uint64_t number;
        std::string mod;
        int hp;
    };
    std::vector<kept> made;
    auto make = [&](int i) {
        auto o = *objects.add_entity({across(rnd), 0.5, across(rnd)}, "test:probe");
        o.set_texture_mod("^mark" + std::to_string(i));
        o.set_hp(1 + i % 50);
        o.set_velocity({0.1 * (i % 3 - 1), 0, 0.1 * (i % 5 - 2)});
        made.push_back({o, objects.number_of(o.id()), "^mark" + std::to_string(i), 1 + i % 50});
    };
    for (int i = 0; i < 300; ++i) make(i);
    for (std::size_t k = 0; k < made.size(); k += 7) made[k].o.remove();
    std::erase_if(made, [](const kept& k) { return !k.o.valid(); });
    objects.destroy_removed();
    for (int i = 300; i < 340; ++i) make(i);  // into the freed slots
    auto all_whole = [&] {
        EXPECT_EQ(objects.all_entities().size(), made.size());
        for (const kept& k : made) {
            ASSERT_TRUE(k.o.valid()) << k.mod;
            EXPECT_EQ(objects.number_of(k.o.id()), k.number);
            EXPECT_EQ(objects.by_number(k.number), k.o);
            EXPECT_EQ(k.o.texture_mod(), k.mod);
            EXPECT_EQ(k.o.hp(), k.hp);
            entity* e = objects.entity_of(k.o.id());
            ASSERT_NE(e, nullptr);
            EXPECT_EQ(e->self, k.o);
            const auto near = objects.objects_inside_radius(*k.o.pos(), 0.01);
            EXPECT_NE(std::find(near.begin(), near.end(), k.o), near.end()) << k.mod;
        }
        EXPECT_TRUE(player.valid());
        EXPECT_EQ(player.player_name(), "walker");
    };
    step(45);  // the order is made again twice, and the slots laid out in it
    all_whole();
    // Then they all lie still: the slots stay in the step's order, and the tails, which the
    // step now reads, are laid out in it too.
    for (const kept& k : made) {
        object_properties props = k.o.properties();
        props.physical = true;
        k.o.set_properties(props);
        k.o.set_velocity({});
    }
    step(45);
    all_whole();
}

TEST_F(objects_test, radius_queries_include_the_boundary_and_keep_the_order_of_adding) {
    auto a = *objects.add_entity({3, 0, 0}, "test:probe");
    auto b = *objects.add_entity({0, 0, 0}, "test:other");
    auto c = *objects.add_entity({3.0001, 0, 0}, "test:probe");
    EXPECT_EQ(objects.objects_inside_radius({0, 0, 0}, 3), (std::vector<object_ref>{a, b}));
    EXPECT_EQ(objects.count_inside_radius({0, 0, 0}, 3, "test:probe"), 1);
    EXPECT_EQ(objects.count_inside_radius({0, 0, 0}, 3.0001), 3);
    EXPECT_EQ(objects.objects_in_area({0, -1, -1}, {3, 1, 1}), (std::vector<object_ref>{a, b}));
    (void)c;
}

// The players-only query is the general one filtered: same boundary, same order, players that
// left are gone from it, and a player carried by a mount is found where it rides.
TEST_F(objects_test, players_inside_radius_is_the_radius_query_without_the_entities) {
    object_properties body;
    auto late = objects.add_player_object("late", {0, 0, 3}, body);
    auto near = *objects.add_entity({1, 0, 0}, "test:probe");
    auto first = objects.add_player_object("first", {0, 0, -3}, body);
    auto gone = objects.add_player_object("gone", {1, 0, 1}, body);
    auto outside = objects.add_player_object("outside", {0, 3.0001, 0}, body);
    objects.remove_player_object(gone.id());
    auto players_of = [&](vec3 at, double radius) {
        std::vector<object_ref> filtered;
        for (const object_ref& o : objects.objects_inside_radius(at, radius))
            if (o.is_player()) filtered.push_back(o);
        return filtered;
    };
    EXPECT_EQ(objects.players_inside_radius({0, 0, 0}, 3), (std::vector<object_ref>{late, first}));
    for (double radius : {0.0, 1.0, 3.0, 3.0001, 50.0})
        for (vec3 at : {vec3{0, 0, 0}, vec3{0, 0, 3}, vec3{1, 2, 0}})
            EXPECT_EQ(objects.players_inside_radius(at, radius), players_of(at, radius)) << radius;

    outside.set_attach(near, "", {0, 0, 0});
    step();
    EXPECT_EQ(objects.players_inside_radius({1, 0, 0}, 0.5), (std::vector<object_ref>{outside}));
    EXPECT_TRUE(objects.players_inside_radius({0, 0, 0}, -1).empty());
    EXPECT_TRUE(objects.players_inside_radius({NAN, 0, 0}, 5).empty());
}

// The query by kinds is the general one filtered by entity name and by being a player: same
// boundary, same order, and a kind named before any entity of it was added finds those added later.
TEST_F(objects_test, kinds_inside_radius_is_the_radius_query_of_those_kinds_alone) {
    const entity_kinds others = objects.kinds_of({"test:other", "test:late"}, false);
    const entity_kinds others_and_players = objects.kinds_of({"test:other"}, true);
    const entity_kinds players_alone = objects.kinds_of({}, true);
    object_properties body;
    for (int i = 0; i < 120; ++i) {
        vec3 p{random.uniform() * 30 - 15, random.uniform() * 6 - 3, random.uniform() * 30 - 15};
        if (i % 10 == 0)
            objects.add_player_object("p" + std::to_string(i), p, body);
        else
            ASSERT_TRUE(objects.add_entity(p, i % 3 ? "test:probe" : "test:other"));
    }
    auto filtered = [&](vec3 at, double radius, bool players, std::vector<std::string_view> names) {
        std::vector<object_ref> out;
        for (const object_ref& o : objects.objects_inside_radius(at, radius))
            if (o.is_player() ? players : std::find(names.begin(), names.end(), o.entity_name()) != names.end())
                out.push_back(o);
        return out;
    };
    for (double radius : {0.0, 2.5, 6.0, 16.0, 40.0})
        for (vec3 at : {vec3{0, 0, 0}, vec3{7, 1, -5}, vec3{-12, 0, 12}}) {
            EXPECT_EQ(objects.kinds_inside_radius(at, radius, others), filtered(at, radius, false, {"test:other"}))
                << radius;
            EXPECT_EQ(objects.kinds_inside_radius(at, radius, others_and_players),
                      filtered(at, radius, true, {"test:other"}))
                << radius;
            EXPECT_EQ(objects.kinds_inside_radius(at, radius, players_alone), objects.players_inside_radius(at, radius))
                << radius;
        }
    auto late = *objects.add_entity({0, 0, 0}, "test:late");
    const std::vector<object_ref> near = objects.kinds_inside_radius({0, 0, 0}, 0.5, others);
    EXPECT_NE(std::find(near.begin(), near.end(), late), near.end());
    late.remove();
    const std::vector<object_ref> after = objects.kinds_inside_radius({0, 0, 0}, 0.5, others);
    EXPECT_EQ(std::find(after.begin(), after.end(), late), after.end());
    EXPECT_TRUE(objects.kinds_inside_radius({NAN, 0, 0}, 5, others_and_players).empty());
}

// Area queries and counts, and kind queries over cells that hold none of the kinds, against a
// plain filter of every object: objects on the edges of the index's cells (every 16 nodes) and
// just within them, boxes whose faces lie on those edges.
TEST_F(objects_test, area_counts_and_sparse_kinds_match_a_plain_filter) {
    object_properties body;
    std::vector<object_ref> all;
    auto edge = [&](int k) { return 16.0 * (k % 7 - 3) + (k % 3 == 0 ? 0.0 : k % 3 == 1 ? -1e-9 : 1e-9); };
    for (int i = 0; i < 240; ++i) {
        vec3 p = i % 4 == 0
                     ? vec3{edge(i), edge(i / 3), edge(i / 5)}
                     : vec3{random.uniform() * 100 - 50, random.uniform() * 40 - 20, random.uniform() * 100 - 50};
        if (i % 40 == 0)
            all.push_back(objects.add_player_object("p" + std::to_string(i), p, body));
        else
            all.push_back(*objects.add_entity(p, i % 23 ? "test:probe" : "test:other"));
    }
    for (int round = 0; round < 200; ++round) {
        auto corner = [&] { return round % 3 ? random.uniform() * 120 - 60 : 16.0 * int(random.uniform() * 8 - 4); };
        const vec3 a{corner(), corner() / 2, corner()}, b{corner(), corner() / 2, corner()};
        const aabb box{{std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)},
                       {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)}};
        std::vector<object_ref> inside;
        for (const object_ref& o : all)
            if (box.contains(*o.pos())) inside.push_back(o);
        ASSERT_EQ(objects.objects_in_area(a, b), inside) << round;
        ASSERT_EQ(objects.count_in_area(b, a), int(inside.size())) << round;
    }
    const entity_kinds rare = objects.kinds_of({"test:other"}, false);
    const entity_kinds rare_and_players = objects.kinds_of({"test:other"}, true);
    for (double radius : {5.0, 17.0, 33.0})
        for (vec3 at : {vec3{0, 0, 0}, vec3{32, 0, -32}, vec3{-40, 10, 8}}) {
            std::vector<object_ref> rare_near, rare_or_player_near;
            for (const object_ref& o : objects.objects_inside_radius(at, radius)) {
                if (!o.is_player() && o.entity_name() == "test:other") rare_near.push_back(o);
                if (o.is_player() || o.entity_name() == "test:other") rare_or_player_near.push_back(o);
            }
            EXPECT_EQ(objects.kinds_inside_radius(at, radius, rare), rare_near) << radius;
            EXPECT_EQ(objects.kinds_inside_radius(at, radius, rare_and_players), rare_or_player_near) << radius;
        }
    EXPECT_EQ(objects.count_in_area({NAN, 0, 0}, {1, 1, 1}), 0);
}

// Counts over wide radii use whole cells of the index; they must equal a plain count.
TEST_F(objects_test, wide_counts_by_type_match_a_plain_count) {
    for (int i = 0; i < 600; ++i) {
        vec3 p{random.uniform() * 300 - 150, random.uniform() * 80 - 40, random.uniform() * 300 - 150};
        ASSERT_TRUE(objects.add_entity(p, i % 3 ? "test:probe" : "test:other"));
    }
    const entity_kinds probes = objects.kinds_of({"test:probe"}, false);
    for (double radius : {0.0, 7.5, 16.0, 40.0, 100.0, 150.0, 400.0}) {
        vec3 c{random.uniform() * 40 - 20, 0, random.uniform() * 40 - 20};
        int plain = 0;
        for (const object_ref& o : objects.all_entities())
            if (o.entity_name() == "test:probe" && distance(*o.pos(), c) <= radius) ++plain;
        EXPECT_EQ(objects.count_inside_radius(c, radius, "test:probe"), plain) << radius;
        EXPECT_EQ(objects.count_inside_radius(c, radius, probes), plain) << radius;
        EXPECT_EQ(int(objects.objects_inside_radius(c, radius).size()), objects.count_inside_radius(c, radius))
            << radius;
    }
}

// Queries follow an object that moves in small steps across the borders of the indexes' cells,
// on both sides of zero: it is found where it is and nowhere it was.
TEST_F(objects_test, queries_follow_an_object_across_the_cells) {
    auto walker = *objects.add_entity({-17.9, 0.2, 15.7}, "test:probe");
    vec3 at = *walker.pos();
    for (int i = 0; i < 160; ++i) {
        const vec3 before = at;
        at += vec3{0.25, 0.05, -0.2};
        walker.set_pos(at);
        ASSERT_EQ(objects.objects_inside_radius(at, 0.01), (std::vector<object_ref>{walker})) << i;
        ASSERT_EQ(objects.count_inside_radius(at, 0.01, "test:probe"), 1) << i;
        ASSERT_EQ(objects.count_inside_radius(before, 0.01), 0) << i;
    }
}

TEST_F(objects_test, unloading_deactivates_then_asks_for_the_text_and_leaves_out_what_should_not_be_stored) {
    auto kept = *objects.add_entity({1, 0, 1}, "test:probe", "a");
    auto unsaved = *objects.add_entity({2, 0, 2}, "test:other");
    auto far = *objects.add_entity({40, 0, 40}, "test:probe");
    auto props = unsaved.properties();
    props.static_save = false;
    unsaved.set_properties(props);
    probe.calls.clear();

    // A snapshot asks nothing with side effects and moves nothing.
    auto snapshot = objects.store_block_objects({0, 0, 0}, false);
    ASSERT_EQ(snapshot.size(), 1u);
    EXPECT_EQ(snapshot[0].staticdata, "peek");
    EXPECT_TRUE(probe.calls.empty());
    EXPECT_TRUE(kept.valid());

    auto stored = objects.store_block_objects({0, 0, 0}, true);
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0], (engine::stored_object{"test:probe", {1, 0, 1}, "saved:4"}));  // the fourth ask of all
    EXPECT_EQ(probe.calls, (std::vector<std::string>{"deactivate", "staticdata", "deactivate"}));
    EXPECT_FALSE(kept.valid());
    EXPECT_FALSE(unsaved.valid());
    EXPECT_TRUE(far.valid());
    objects.destroy_removed();  // on_deactivate does not run twice
    EXPECT_EQ(std::count(probe.calls.begin(), probe.calls.end(), "deactivate_removal"), 0);

    // Back again: activated with its text and the time it was away.
    probe.calls.clear();
    objects.activate_block_objects({0, 0, 0}, stored, 12.5);
    EXPECT_EQ(probe.activated_with, "saved:4");
    EXPECT_EQ(probe.activated_dtime, 12.5);
    EXPECT_EQ(objects.count_inside_radius({1, 0, 1}, 0.1, "test:probe"), 1);
}

// An object belongs to the block of the node its position rounds to, on every face of it.
TEST_F(objects_test, a_block_stores_the_objects_whose_position_rounds_into_it) {
    const struct {
        vec3 pos;
        node_pos block;
    } cases[] = {
        {{-0.5, 0, 0}, {0, 0, 0}},   {{-0.51, 0, 0}, {-1, 0, 0}}, {{15.49, 0, 0}, {0, 0, 0}},
        {{15.5, 0, 0}, {1, 0, 0}},   {{0, -0.5, 0}, {0, 0, 0}},   {{0, 15.5, 0}, {0, 1, 0}},
        {{0, 0, -0.51}, {0, 0, -1}}, {{0, 0, 15.49}, {0, 0, 0}},  {{31.5, -16.5, 47.49}, {2, -1, 2}},
    };
    for (const auto& c : cases) {
        auto o = *objects.add_entity(c.pos, "test:other");
        for (int dz = -1; dz <= 1; ++dz)
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const node_pos b = c.block + node_pos{dx, dy, dz};
                    EXPECT_EQ(objects.store_block_objects(b, false).size(), b == c.block ? 1u : 0u)
                        << c.pos.x << "," << c.pos.y << "," << c.pos.z << " in " << b.x << "," << b.y << "," << b.z;
                }
        EXPECT_EQ(objects.store_block_objects(c.block, true).size(), 1u);
        EXPECT_FALSE(o.valid());
        objects.destroy_removed();
    }
}

TEST_F(objects_test, an_entity_that_removes_itself_when_deactivated_is_not_stored) {
    ASSERT_TRUE(objects.add_entity({1, 0, 1}, "test:probe"));
    probe.remove_in_deactivate = true;
    EXPECT_TRUE(objects.store_block_objects({0, 0, 0}, true).empty());
}

TEST_F(objects_test, entities_of_an_unknown_type_wait_in_their_block_unchanged) {
    std::vector<engine::stored_object> stored{{"gone:creature", {3, 3, 3}, "its data"}};
    objects.activate_block_objects({0, 0, 0}, stored, 1);
    EXPECT_TRUE(objects.all_entities().empty());
    EXPECT_EQ(objects.store_block_objects({0, 0, 0}, false), stored);
    EXPECT_EQ(objects.store_block_objects({0, 0, 0}, true), stored);
    EXPECT_TRUE(objects.store_block_objects({0, 0, 0}, true).empty());
}

TEST_F(objects_test, the_blocks_that_entities_hold_or_left_are_reported_for_the_save) {
    auto o = *objects.add_entity({1, 0, 1}, "test:probe");
    EXPECT_EQ(objects.take_changed_blocks(), (std::vector<node_pos>{{0, 0, 0}}));
    o.set_pos({17, 0, 1});
    EXPECT_EQ(objects.take_changed_blocks(), (std::vector<node_pos>{{0, 0, 0}, {1, 0, 0}}));
    o.remove();
    EXPECT_EQ(objects.take_changed_blocks(), (std::vector<node_pos>{{1, 0, 0}}));
    EXPECT_TRUE(objects.take_changed_blocks().empty());
}

TEST_F(objects_test, entities_travel_through_a_block_that_unloads_and_loads_again) {
    ASSERT_TRUE(objects.add_entity({100.5, 2, 100.5}, "test:probe", "x"));
    load({96, 0, 96}, {111, 15, 111});
    map.keep_loaded({96, 0, 96}, {111, 15, 111}, 0);
    run(40);  // past the time a block stays loaded
    EXPECT_TRUE(objects.all_entities().empty());
    EXPECT_EQ(map.state_of_block({100, 2, 100}), block_state::stored);
    EXPECT_EQ(map.get_node_load({100, 2, 100}).id, content_air);
    step();
    auto back = objects.all_entities();
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0].entity_name(), "test:probe");
    EXPECT_EQ(probe.activated_with.rfind("saved:", 0), 0u);
}

// A save wrote a block with an entity in it; the entity walks out of it, or is removed, and
// the block unloads before the next save. Its copy in the world file still holds the entity,
// which must not come back from it when the block loads again.
TEST_F(objects_test, an_entity_gone_from_a_block_since_the_last_save_does_not_come_back_with_it) {
    const node_pos left{100, 2, 100}, kept{116, 2, 100};  // two blocks side by side
    load({96, 0, 96}, {127, 15, 111});
    map.keep_loaded({96, 0, 96}, {127, 15, 111}, 0);
    map.keep_loaded(kept, kept, 1e9);
    auto save = [&] {
        engine::save_batch batch;
        engine::map_changes changes = map.collect_changes(batch);
        engine::block_compressor compressor;
        engine::finish_block_encoding(changes.to_encode, batch, compressor);
        ASSERT_TRUE(db->save(batch)) << db->last_error();
        map.changes_saved(changes);
    };
    for (bool walks : {true, false}) {
        SCOPED_TRACE(walks ? "walks out" : "removed");
        auto o = *objects.add_entity({100.5, 2, 100.5}, "test:probe", "x");
        save();
        if (walks)
            o.set_pos({116.5, 2, 100.5});
        else
            o.remove();
        run(40);  // the block it left unloads
        ASSERT_EQ(map.state_of_block(left), block_state::stored);
        EXPECT_EQ(map.get_node_load(left).id, content_air);
        step();
        EXPECT_EQ(objects.all_entities().size(), walks ? 1u : 0u);
        for (auto& e : objects.all_entities()) e.remove();
        step();
    }
}

TEST_F(objects_test, attachment_follows_the_parent_and_removal_drops_the_riders) {
    auto horse = *objects.add_entity({0, 1, 0}, "test:probe");
    auto rider = *objects.add_entity({5, 1, 5}, "test:other");
    rider.set_attach(horse, "saddle", {0, 10, 0});
    EXPECT_EQ(rider.attached_to(), horse);
    EXPECT_EQ(horse.children(), (std::vector<object_ref>{rider}));
    EXPECT_EQ(rider.pos(), (vec3{0, 2, 0}));
    horse.set_attach(rider);  // a loop is refused
    EXPECT_FALSE(horse.attached_to().valid());

    horse.set_pos({4, 1, 4});
    step();
    EXPECT_EQ(rider.pos(), (vec3{4, 2, 4}));

    // A bone reads zero until it is set.
    EXPECT_EQ(horse.bone_position("Head"), (std::pair<vec3, vec3>{}));
    horse.set_bone_position("Head", {0, 1, 0}, {0, 45, 0});
    EXPECT_EQ(horse.bone_position("Head").second, (vec3{0, 45, 0}));

    probe.calls.clear();
    horse.remove();
    EXPECT_FALSE(rider.attached_to().valid());
    EXPECT_TRUE(rider.valid());
    EXPECT_EQ(probe.calls, (std::vector<std::string>{"detach"}));
}

}  // namespace
}  // namespace wh::test
