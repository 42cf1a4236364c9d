// Decorations and schematics over a small, hand-made stretch of ground: a floor of dirt at
// y 0 under open sky, or under a roof of stone at y 10, all of one biome.
#include <gtest/gtest.h>

#include "engine/items/item_registry.h"
#include "engine/storage/settings_file.h"
#include "engine/terrain/chunk_passes.h"
#include "engine/terrain/terrain_gen.h"

namespace wh::engine {

namespace {

constexpr int floor_y = 0, roof_y = 10, side = 16;

struct deco_world {
    item_registry items;
    settings_file settings{"terrain-test-settings-that-are-never-written.conf"};
    terrain_gen gen{items, settings, 7};

    deco_world() {
        for (const char* n : {"t:dirt", "t:stone", "t:sand"}) items.register_node(n, {.type = item_type::node});
        items.register_node("t:plant", {.type = item_type::node, .walkable = false});
        items.register_node("t:trunk", {.type = item_type::node, .paramtype2 = paramtype2::facedir});
        items.register_node("t:water", {.type = item_type::node, .walkable = false, .liquidtype = liquid_kind::source});
        gen.register_biome({.name = "everywhere", .heat_point = 50, .humidity_point = 50});
    }
    // Resolves what is registered, and a buffer over the stretch of ground.
    std::unique_ptr<chunk_buffer> ground(bool roof = false) {
        items.freeze();
        voxel_area a{.min = {0, -2, 0}, .max = {side - 1, roof_y + 2, side - 1}, .nodes = {}};
        a.nodes.resize(size_t(side * side * (roof_y + 5)));
        for (int z = 0; z < side; ++z)
            for (int y = a.min.y; y <= a.max.y; ++y)
                for (int x = 0; x < side; ++x) {
                    const char* n = y <= floor_y ? "t:dirt" : roof && y >= roof_y ? "t:stone" : "air";
                    a.nodes[size_t(a.index({x, y, z}))] = node{.id = items.id(n)};
                }
        return std::make_unique<chunk_buffer>(gen, std::move(a), nullptr, 99);
    }
    std::string at(const chunk_buffer& b, node_pos p) const { return items.name(b.get(p).id); }
    int count(const chunk_buffer& b, std::string_view name) const {
        int n = 0;
        for (const node& v : b.area().nodes) n += items.name(v.id) == name;
        return n;
    }
    static std::shared_ptr<schematic> column(int height, const char* name, bool force = false) {
        auto s = std::make_shared<schematic>();
        s->size = {1, height, 1};
        s->data.assign(size_t(height), {.name = name, .force = force});
        return s;
    }
};

}  // namespace

TEST(TerrainDecorations, ANoiseDensityOverridesTheFillRatioAndPlacesNothingWhereItIsNotAboveZero) {
    struct row {
        double offset;
        bool places;
    };
    for (const row r : {row{2.0, true}, row{-2.0, false}}) {
        deco_world g;
        // A fill ratio of 0 alone would place nothing.
        g.gen.register_decoration({.place_on = {"t:dirt"},
                                   .fill_ratio = 0,
                                   .noise = noise_params{.offset = r.offset, .scale = 0.1, .spread = {50, 50, 50}},
                                   .decoration = {"t:plant"}});
        auto b = g.ground();
        b->generate_decorations();
        EXPECT_EQ(g.count(*b, "t:plant") > 0, r.places) << "noise offset " << r.offset;
    }
}

TEST(TerrainDecorations, SimpleStandsAtFloorPlusOnePlusOffsetOnlyInAirUnlessForced) {
    struct row {
        int offset;
        bool force;
        int expect_y;  // where the plant is found, or none
    };
    const row rows[] = {{0, false, 1}, {2, false, 3}, {-1, false, -99}, {-1, true, 0}};
    for (const row& r : rows) {
        deco_world g;
        g.gen.register_decoration({.place_on = {"t:dirt"},
                                   .fill_ratio = 1,
                                   .force_placement = r.force,
                                   .decoration = {"t:plant"},
                                   .place_offset_y = r.offset});
        auto b = g.ground();
        b->generate_decorations();
        int plants = g.count(*b, "t:plant");
        if (r.expect_y == -99) {
            EXPECT_EQ(plants, 0) << "offset " << r.offset;
            continue;
        }
        EXPECT_GT(plants, side * side / 2) << "offset " << r.offset;
        for (int z = 0; z < side; ++z)
            for (int x = 0; x < side; ++x)
                for (int y = -2; y < roof_y; ++y)
                    if (g.at(*b, {x, y, z}) == "t:plant") { EXPECT_EQ(y, r.expect_y); }
    }
}

TEST(TerrainDecorations, CeilingsHangDown) {
    deco_world w;
    w.gen.register_decoration(
        {.place_on = {"t:stone"}, .fill_ratio = 1, .all_ceilings = true, .decoration = {"t:plant"}, .height = 2});
    auto b = w.ground(true);
    b->generate_decorations();
    EXPECT_GT(w.count(*b, "t:plant"), side * side);
    for (int x = 0; x < side; ++x)
        if (w.at(*b, {x, roof_y - 1, 3}) == "t:plant") { EXPECT_EQ(w.at(*b, {x, roof_y - 2, 3}), "t:plant"); }
    EXPECT_EQ(w.at(*b, {5, roof_y - 3, 5}), "air");
}

TEST(TerrainDecorations, DensityAboveOneAndAFractionThatIsAChance) {
    deco_world w;
    w.gen.register_decoration({.place_on = {"t:dirt"}, .fill_ratio = 4, .decoration = {"t:plant"}});
    auto b = w.ground();
    b->generate_decorations();
    // Four picks a column find almost every column.
    EXPECT_GT(w.count(*b, "t:plant"), side * side * 9 / 10);

    deco_world sparse;
    sparse.gen.register_decoration(
        {.place_on = {"t:dirt"}, .fill_ratio = 0.5 / (side * side), .decoration = {"t:plant"}});
    int placed = 0;
    for (int seed = 0; seed < 40; ++seed) {
        auto g = sparse.ground();
        auto& a = g->area();
        chunk_buffer shifted(sparse.gen,
                             voxel_area{.min = a.min + node_pos{side * seed, 0, 0},
                                        .max = a.max + node_pos{side * seed, 0, 0},
                                        .nodes = a.nodes},
                             nullptr, std::uint64_t(seed));
        shifted.generate_decorations();
        placed += sparse.count(shifted, "t:plant");
    }
    EXPECT_GT(placed, 8);
    EXPECT_LT(placed, 32);
}

// A noise, where one is given, sets the density instead of the fill ratio: below zero nothing
// is placed, however large the fill ratio.
TEST(TerrainDecorations, NoiseSetsTheDensity) {
    for (const double offset : {-0.1, 4.0}) {
        deco_world w;
        w.gen.register_decoration({.place_on = {"t:dirt"},
                                   .fill_ratio = 4,
                                   .noise = noise_params{.offset = offset, .scale = 0.002, .seed = 356, .octaves = 3},
                                   .decoration = {"t:plant"}});
        auto b = w.ground();
        b->generate_decorations();
        if (offset < 0) {
            EXPECT_EQ(w.count(*b, "t:plant"), 0);
        } else {
            EXPECT_GT(w.count(*b, "t:plant"), side * side * 9 / 10);
        }
    }
}

TEST(TerrainDecorations, BiomeListsSpawnByAndRegistrationOrder) {
    deco_world w;
    w.gen.register_decoration(
        {.place_on = {"t:dirt"}, .fill_ratio = 1, .biomes = {"nowhere"}, .decoration = {"t:sand"}});
    // The first decoration lays sand patches; the second grows only on them, beside water.
    w.gen.register_decoration({.place_on = {"t:dirt"},
                               .fill_ratio = 0.3,
                               .biomes = {"everywhere", "nowhere"},
                               .force_placement = true,
                               .decoration = {"t:sand"},
                               .place_offset_y = -1});
    w.gen.register_decoration({.place_on = {"t:sand"}, .fill_ratio = 1, .decoration = {"t:plant"}});
    w.gen.register_decoration({.place_on = {"t:dirt"},
                               .fill_ratio = 1,
                               .spawn_by = {"t:water"},
                               .num_spawn_by = 2,
                               .decoration = {"t:trunk"}});
    auto b = w.ground();
    b->set({5, 1, 5}, node{.id = w.items.id("t:water")});
    b->set({6, 1, 5}, node{.id = w.items.id("t:water")});
    b->generate_decorations();
    EXPECT_GT(w.count(*b, "t:sand"), 0);
    for (int z = 0; z < side; ++z)
        for (int x = 0; x < side; ++x)
            if (w.at(*b, {x, 1, z}) == "t:plant") { EXPECT_EQ(w.at(*b, {x, 0, z}), "t:sand"); }
    EXPECT_GT(w.count(*b, "t:plant"), 0);
    // Only columns beside both water nodes have two of them among their neighbours.
    for (int z = 0; z < side; ++z)
        for (int x = 0; x < side; ++x)
            if (w.at(*b, {x, 1, z}) == "t:trunk") {
                EXPECT_TRUE(x >= 5 && x <= 6 && z >= 4 && z <= 6) << x << "," << z;
            }
}

// A column's floors are listed once, and again after a placement changed what is solid in
// it: a later decoration finds the tops of the pillars an earlier one raised.
TEST(TerrainDecorations, LaterFloorDecorationsSeeWhatEarlierOnesBuilt) {
    deco_world w;
    w.gen.register_decoration(
        {.place_on = {"t:dirt"}, .fill_ratio = 0.2, .all_floors = true, .decoration = {"t:stone"}, .height = 3});
    w.gen.register_decoration(
        {.place_on = {"t:stone"}, .fill_ratio = 4, .all_floors = true, .decoration = {"t:plant"}});
    auto b = w.ground();
    b->generate_decorations();
    int pillars = 0, topped = 0;
    for (int z = 0; z < side; ++z)
        for (int x = 0; x < side; ++x) {
            if (w.at(*b, {x, 3, z}) != "t:stone") continue;
            ++pillars;
            topped += w.at(*b, {x, 4, z}) == "t:plant";
        }
    EXPECT_GT(pillars, 5);
    EXPECT_EQ(topped, pillars);
    // The dirt floors between the pillars are no stone.
    EXPECT_EQ(w.count(*b, "t:plant"), pillars);
}

TEST(TerrainDecorations, SchematicLayersCentringRotationAndChances) {
    deco_world w;
    // A 3 by 2 by 1 schematic: a trunk facing +z at x 0, air that is never placed at x 1,
    // a forced trunk at x 2; its upper layer is never placed (slice chance 0).
    auto s = std::make_shared<schematic>();
    s->size = {3, 2, 1};
    s->data = {{.name = "t:trunk"},
               {.name = "t:plant", .prob = 0},
               {.name = "t:trunk", .force = true},
               {.name = "t:plant"},
               {.name = "t:plant"},
               {.name = "t:plant"}};
    s->yslice_prob = {255, 0};
    w.gen.register_schematic("test_bar.mts", s);
    w.items.freeze();
    auto b = w.ground();
    node_pos at_{8, 1, 8};
    w.gen.attach_map(nullptr, {});
    place_schematic_into(w.gen.content(), *b, *resolve_schematic(*s, w.items, {}), at_, 1, false, 1);
    // A quarter turn takes +x to -z: the cells run from z 10 down to z 8, facing +x (1).
    EXPECT_EQ(w.at(*b, {8, 1, 10}), "t:trunk");
    EXPECT_EQ(b->get({8, 1, 10}).param2, 1);
    EXPECT_EQ(w.at(*b, {8, 1, 9}), "air");
    EXPECT_EQ(w.at(*b, {8, 1, 8}), "t:trunk");
    EXPECT_EQ(w.at(*b, {8, 2, 10}), "air");
    // Unforced cells go only into air; forced ones replace the ground.
    place_schematic_into(w.gen.content(), *b, *resolve_schematic(*s, w.items, {{"t:trunk", "t:sand"}}), {2, 0, 2}, 0,
                         false, 1);
    EXPECT_EQ(w.at(*b, {2, 0, 2}), "t:dirt");
    EXPECT_EQ(w.at(*b, {4, 0, 2}), "t:sand");

    // A skipped layer takes no room: the layers above it come down by one.
    auto gap = deco_world::column(3, "t:sand", true);
    gap->data[2].name = "t:stone";
    gap->yslice_prob = {0, 255, 255};
    place_schematic_into(w.gen.content(), *b, *resolve_schematic(*gap, w.items, {}), {12, 1, 12}, 0, false, 1);
    EXPECT_EQ(w.at(*b, {12, 1, 12}), "t:sand");
    EXPECT_EQ(w.at(*b, {12, 2, 12}), "t:stone");
    EXPECT_EQ(w.at(*b, {12, 3, 12}), "air");

    EXPECT_EQ(
        schematic_corner({10, 5, 10}, {5, 7, 3},
                         unsigned(schematic_flag::place_center_x) | unsigned(schematic_flag::place_center_z), false),
        (node_pos{8, 5, 9}));
    EXPECT_EQ(schematic_corner({10, 5, 10}, {5, 7, 3}, 0, true), (node_pos{10, -1, 10}));
}

TEST(TerrainDecorations, SchematicDecorationsStandOnTheFloorAndHangFromTheCeiling) {
    deco_world w;
    w.gen.register_decoration({.deco_type = decoration_def::kind::schematic,
                               .place_on = {"t:dirt"},
                               .fill_ratio = 0.02,
                               .all_floors = true,
                               .place_offset_y = 1,
                               .schematic = deco_world::column(3, "t:trunk")});
    w.gen.register_decoration({.deco_type = decoration_def::kind::schematic,
                               .place_on = {"t:stone"},
                               .fill_ratio = 0.02,
                               .all_ceilings = true,
                               .place_offset_y = 0,
                               .schematic = deco_world::column(2, "t:sand", true)});
    auto b = w.ground(true);
    b->generate_decorations();
    int trunks = 0, hanging = 0;
    for (int z = 0; z < side; ++z)
        for (int x = 0; x < side; ++x) {
            if (w.at(*b, {x, 1, z}) == "t:trunk") {
                ++trunks;
                EXPECT_EQ(w.at(*b, {x, 3, z}), "t:trunk");
                EXPECT_EQ(w.at(*b, {x, 4, z}), "air");
            }
            // The top layer replaces the ceiling node itself (forced), the other hangs below.
            if (w.at(*b, {x, roof_y, z}) == "t:sand") {
                ++hanging;
                EXPECT_EQ(w.at(*b, {x, roof_y - 1, z}), "t:sand");
            }
        }
    EXPECT_GT(trunks, 0);
    EXPECT_GT(hanging, 0);
}

}  // namespace wh::engine
