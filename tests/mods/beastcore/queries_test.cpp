// The library's world queries: node heights and walkability, ground level, clearance, rays,
// sensors, drops and liveness.

#include <cmath>

#include "beastcore_fixture.h"

namespace wh::beastcore::test {
namespace {

class queries : public beastcore_fixture {
protected:
    void SetUp() override {
        beastcore_fixture::SetUp();
        start();
    }
};

TEST_F(queries, node_heights_and_thin_nodes_are_answered_by_the_library_alone) {
    struct row {
        const char* name;
        double height;
        bool walkable;
    };
    for (const row& r : {row{"test:carpet", 0.25, false}, row{"test:slab", 0.5, true},
                         row{"test:thin_first", 0.2, false}, row{"default:stone", 1, true},
                         row{"default:water_source", 1, false}, row{"nobody:registered_this", 1, true}}) {
        SCOPED_TRACE(r.name);
        EXPECT_DOUBLE_EQ(lib().get_node_height_from_def(r.name), r.height);
        EXPECT_EQ(lib().get_node_def(r.name).walkable, r.walkable);
    }
    // Players and every other package still stand on the carpet: its definition is untouched.
    EXPECT_TRUE(api().registry.find("test:carpet")->walkable);
    api().map.set_node({5, 1, 5}, "test:carpet");
    EXPECT_FALSE(lib().get_node_def(node_pos{5, 1, 5}).walkable);
    EXPECT_TRUE(api().registry.find("test:carpet")->walkable);
}

TEST_F(queries, tables_follow_a_definition_changed_after_loading) {
    EXPECT_TRUE(lib().get_node_def("default:stone").walkable);
    api().registry.override_item("default:stone", [](item_def& d) { d.walkable = false; });
    EXPECT_FALSE(lib().get_node_def("default:stone").walkable);
}

TEST_F(queries, ground_level_searches_up_or_down_within_its_range) {
    // Ground is the grass at y = 0, air above.
    EXPECT_EQ(lib().get_ground_level({2, 3, 2}), (vec3{2, 1, 2}));
    EXPECT_EQ(lib().get_ground_level({2, 4, 2}), (vec3{2, 2, 2}));  // out of range: the last one looked at
    wall({4, 1, 4}, {4, 1, 4});
    EXPECT_EQ(lib().get_ground_level({4, 1, 4}), (vec3{4, 2, 4}));  // on top of the wall
}

TEST_F(queries, clearance_casts_its_rays_at_the_grid_offsets) {
    const vec3 at{10, 1, 10};
    EXPECT_TRUE(lib().is_pos_moveable(at, 0.5, 1));
    // Rays at -0.7 and +0.3 on each axis: a node 0.7 west and south is met, one 0.7 east and
    // north is not.
    api().map.set_node({9, 1, 9}, "default:stone");
    EXPECT_FALSE(lib().is_pos_moveable(at, 0.5, 1));
    api().map.remove_node({9, 1, 9});
    api().map.set_node({11, 1, 11}, "default:stone");
    EXPECT_TRUE(lib().is_pos_moveable(at, 0.5, 1));
}

TEST_F(queries, rays_and_sensors_count_water_only_when_asked) {
    wall({20, -3, 20}, {22, 0, 22}, "air");
    wall({20, -1, 20}, {22, 0, 22}, "default:water_source");
    const vec3 from{21, 3, 21}, to{21, -5, 21};
    const ray_sight dry = lib().fast_ray_sight(from, to);
    EXPECT_FALSE(dry.clear);
    EXPECT_NEAR(dry.distance, 3 + 0.5 + 3, 1e-6);  // to the floor under the water, at y = -3.5
    const ray_sight wet = lib().fast_ray_sight(from, to, true);
    EXPECT_NEAR(wet.distance, 2.5, 1e-6);  // the water's surface at y = 0.5
    EXPECT_TRUE(lib().fast_ray_sight({0, 5, 0}, {0, 8, 0}).clear);

    mob& bird = add("test:flyer", {30, 5.5, 30});
    EXPECT_DOUBLE_EQ(lib().sensor_floor(bird, 2), 2);  // ground 5 nodes down: out of range
    EXPECT_NEAR(lib().sensor_floor(bird, 8), 5, 1e-6);
}

TEST_F(queries, drops_follow_their_chance_and_stop_at_a_nameless_entry) {
    mob& m = add("test:walker");
    m.drops = {{.name = "default:dirt", .min = 1, .max = 1, .chance = 2}};
    const int tries = 200;
    for (int i = 0; i < tries; ++i) lib().drop_items(m);
    int dropped = 0;
    for (const object_ref& o : api().objects.all_entities())
        if (auto item = o.item(); item && item->name == "default:dirt") dropped += item->count;
    EXPECT_GT(dropped, tries / 4);
    EXPECT_LT(dropped, tries * 3 / 4);

    for (const object_ref& o : api().objects.all_entities())
        if (o.item()) o.remove();
    m.drops = {{.name = "default:dirt", .min = 2, .max = 2}, {}, {.name = "default:stone", .min = 1, .max = 1}};
    lib().drop_items(m);
    steps(1);
    int kinds = 0;
    for (const object_ref& o : api().objects.all_entities())
        if (auto item = o.item()) {
            ++kinds;
            EXPECT_EQ(item->name, "default:dirt");
            EXPECT_EQ(item->count, 2);
        }
    EXPECT_EQ(kinds, 1);
}

TEST_F(queries, liveness_reads_each_framework_s_hit_points) {
    mob& m = add("test:walker");
    const object_ref o = m.self;
    EXPECT_TRUE(lib().is_alive(o));
    m.hp = 0;
    EXPECT_FALSE(lib().is_alive(o));
    EXPECT_TRUE(lib().is_valid(o).has_value());

    auto cow = api().objects.add_entity({6, 1, 0}, "mobs_animal:cow");
    ASSERT_TRUE(cow);
    EXPECT_TRUE(lib().is_alive(*cow));
    auto item = api().objects.add_item({8, 1, 0}, item_stack("default:dirt"));
    ASSERT_TRUE(item);
    EXPECT_FALSE(lib().is_alive(*item));
    EXPECT_TRUE(lib().is_alive(me()));

    o.remove();
    EXPECT_FALSE(lib().is_valid(o).has_value());
    EXPECT_FALSE(lib().is_alive(o));
}

}  // namespace
}  // namespace wh::beastcore::test
