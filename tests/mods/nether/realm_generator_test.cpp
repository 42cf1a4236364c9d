// The realm in an ordinary world of a fixed seed: the biomes moved out of its heights, the
// lava-sea rule, the chunk pass by the cave noise, basalt columns, the ground search, and the
// regions with their report.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/core/chat_host.h"
#include "mods/nether/nether.h"
#include "mods/nether/realm_generator.h"
#include "support/world_fixture.h"

namespace wh::mods {
namespace {

constexpr int ceiling = -5000, floor_y = -11000;

class realm_world : public engine::test::world_fixture {
protected:
    void SetUp() override {
        settings.set("mg_name", "v7");
        start();
    }
    platform& p() { return world->api(); }
    nether& pkg() { return *world->packages().find_as<nether>(); }
    realm_generator& gen() { return *pkg().generator(); }
    std::string at(node_pos pos) { return p().map.node_name(pos); }
    realm_region region(node_pos pos) { return gen().region_at(pos.center() - vec3{0, 0.5, 0})->region; }
    void generate(node_pos min, node_pos max) {
        bool done = false;
        p().map.emerge_area(min, max, [&] { done = true; });
        for (int i = 0; i < 2000 && !done; ++i) world->step();
        ASSERT_TRUE(done);
        p().map.keep_loaded(min, max, 1e6);
    }
    // The first column of a coarse grid on this layer whose point lies in the region.
    std::optional<node_pos> find_region(realm_region wanted, int y) {
        for (int z = -2000; z <= 2000; z += 23)
            for (int x = -2000; x <= 2000; x += 23)
                if (region({x, y, z}) == wanted) return node_pos{x, y, z};
        return std::nullopt;
    }
};

TEST(realm_rules, the_lava_sea_lies_every_two_hundred_nodes) {
    struct sea_case {
        double y, level, fraction;
    };
    const sea_case cases[] = {{-6000, -6000, 0},     {-6100, -6000, 1},        {-6101, -6200, 1},
                              {-6019, -6000, 0.475}, {-6000 + 57, -6000, 0.6}, {-6000 + 99, -6000, 1},
                              {400, 400, 0}};
    for (const sea_case& c : cases) {
        const realm::sea_level s = realm::nearest_lava_sea(c.y);
        EXPECT_EQ(s.level, c.level) << c.y;
        EXPECT_NEAR(s.fraction, c.fraction, 1e-12) << c.y;
    }
}

TEST_F(realm_world, biomes_in_the_realms_heights_move_above_or_below_it) {
    struct shift_case {
        int y_min, y_max, new_min, new_max;
    };
    const shift_case cases[] = {
        {-31000, 31000, ceiling + 1, 31000},
        {-31000, -113, ceiling + 1, -113},
        {-7000, -6000, ceiling + 1, ceiling + 2},  // its middle above the realm's middle
        {-10000, -9000, floor_y - 2, floor_y - 1},
        {floor_y - 1000, floor_y + 500, floor_y - 1000, floor_y - 1},
        {-20000, floor_y, -20000, floor_y},  // touching the floor only
        {ceiling, 1000, ceiling, 1000},      // touching the ceiling only
    };
    std::vector<biome_def>& biomes = p().terrain.biomes();
    const size_t first = biomes.size();
    for (const shift_case& c : cases) biomes.push_back({.name = "test", .y_min = c.y_min, .y_max = c.y_max});
    shift_existing_biomes(p().terrain, floor_y, ceiling);
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(biomes[first + i].y_min, cases[i].new_min) << i;
        EXPECT_EQ(biomes[first + i].y_max, cases[i].new_max) << i;
    }
    biomes.resize(first);
    // What the base game registered was moved at load, and the realm's own biome spans it.
    for (const biome_def& b : biomes) {
        if (b.name != "nether_caverns") { EXPECT_FALSE(b.y_max > floor_y && b.y_min < ceiling) << b.name; }
    }
}

TEST_F(realm_world, regions_hold_the_realms_bounds_and_name_what_the_pass_made) {
    EXPECT_EQ(gen().region_at({0, ceiling + 1, 0})->region, realm_region::overworld);
    EXPECT_FALSE(gen().region_at({0, floor_y - 1, 0})->noise);
    EXPECT_TRUE(gen().region_at({0, ceiling, 0})->noise);
    EXPECT_TRUE(gen().region_at({0, floor_y, 0})->noise);
    // Within 128 nodes of a bound there is no mantle.
    for (int x = -600; x <= 600; x += 7) {
        const realm_region r = region({x, ceiling - 100, 3 * x});
        EXPECT_NE(r, realm_region::center);
        EXPECT_NE(r, realm_region::center_shell);
    }

    const auto cavern = find_region(realm_region::positive, -6040);
    ASSERT_TRUE(cavern);
    generate(*cavern, *cavern);
    EXPECT_EQ(at(*cavern), "air");
    const auto sea = find_region(realm_region::center, -6001);
    ASSERT_TRUE(sea);
    generate(*sea, *sea);
    const std::string below = at(*sea);
    EXPECT_TRUE(below == "nether:lava_source" || below == "nether:lava_crust" || below == "nether:basalt") << below;
    const auto wall = find_region(realm_region::negative, -6040);
    ASSERT_TRUE(wall);
    generate(*wall, *wall);
    EXPECT_EQ(at(*wall), "nether:rack");
}

TEST_F(realm_world, a_mantle_chunk_grows_basalt_out_of_its_sea) {
    // A stretch of sea whose surface is crust: columns show there.
    std::optional<node_pos> spot;
    for (int z = -3000; z <= 3000 && !spot; z += 11)
        for (int x = -3000; x <= 3000 && !spot; x += 11) {
            const auto r = gen().region_at({double(x), -6000, double(z)});
            if (r->region == realm_region::center && std::abs(*r->noise) > 0.13 && std::abs(*r->noise) < 0.2)
                spot = node_pos{x, -6000, z};
        }
    ASSERT_TRUE(spot);
    const node_pos min = *spot - node_pos{40, 40, 40}, max = *spot + node_pos{40, 40, 40};
    generate(min, max);
    const auto basalt = p().map.find_nodes_in_area(min, max, std::vector<std::string>{"nether:basalt"});
    const auto lava = p().map.find_nodes_in_area(min, max, std::vector<std::string>{"nether:lava_source"});
    EXPECT_FALSE(lava.empty());
    EXPECT_FALSE(basalt.empty());
    // Every column stands in the mantle: none in netherrack's place.
    for (const node_pos& b : basalt) EXPECT_NE(region(b), realm_region::positive) << b.x << "," << b.y << "," << b.z;
}

TEST_F(realm_world, a_chunk_with_caverns_above_an_open_mantle_gets_a_tunnel_the_same_every_time) {
    // Along a line from a cavern to a sea surface, chunk by chunk, until one holds both.
    const auto cavern = find_region(realm_region::positive, -5960);
    ASSERT_TRUE(cavern);
    node_pos tunnel_chunk{};
    for (int x = cavern->x; x >= cavern->x - 2000 && gen().counts().tunnels == 0; x -= 40) {
        const node_pos at{x, -5960, cavern->z};
        generate(at, at);
        tunnel_chunk = at;
    }
    ASSERT_GT(gen().counts().tunnels, 0);
    EXPECT_GE(gen().counts().candidates, gen().counts().tunnels);
    // Chunks are 80 a side from -32: the one holding that column.
    auto chunk_min = [](int v) { return int(std::floor((v + 32) / 80.0)) * 80 - 32; };
    const node_pos min{chunk_min(tunnel_chunk.x), chunk_min(tunnel_chunk.y), chunk_min(tunnel_chunk.z)};
    const node_pos max = min + node_pos{79, 79, 79};
    const auto census = [&] {
        std::map<std::string, int> counts;
        for (const node_pos& q : p().map.find_nodes_in_area(
                 min, max, std::vector<std::string>{"air", "nether:glowstone", "nether:rack_deep", "nether:rack"}))
            ++counts[at(q)];
        return counts;
    };
    const auto first = census();
    // A new world of the same seed, where this chunk comes first.
    auto again = options();
    again.world_dir = home.path() / "worlds" / "again";
    again.world_name = "again";
    world.reset();
    world = std::make_unique<engine::server>(again, settings);
    ASSERT_TRUE(world->ok());
    generate(min, max);
    EXPECT_EQ(census(), first);
}

TEST_F(realm_world, the_ground_search_finds_a_cavern_floor_and_restarts_under_protection) {
    const auto cavern = find_region(realm_region::positive, -6040);
    ASSERT_TRUE(cavern);
    const double x = cavern->x, z = cavern->z;
    const double y = gen().find_nether_ground_y(x, z, -5600, "singleplayer");
    // Four open nodes over a solid one.
    for (int dy = 0; dy < 4; ++dy)
        EXPECT_NE(gen().region_at({x, y + dy, z})->region, realm_region::positive_shell) << dy;
    EXPECT_GT(*gen().region_at({x, y, z})->noise, 0.6);
    EXPECT_LE(*gen().region_at({x, y - 1, z})->noise, 0.6);

    // Protected there, the search goes on from 16 under that floor.
    world->api().map.register_protection_check(
        [y](node_pos pos, std::string_view) { return pos.y >= int(y) - 2 && pos.y <= int(y) + 6; });
    const double lower = gen().find_nether_ground_y(x, z, -5600, "singleplayer");
    EXPECT_LE(lower, y - 17);
    // A start under the floor's closed band gives that band's top at once.
    EXPECT_EQ(gen().find_nether_ground_y(x, z, floor_y + 50, ""), floor_y + 128);
}

TEST_F(realm_world, whereami_names_the_region_the_player_stands_in) {
    engine::chat_host& chat = world->chat();
    me().set_pos({0, 10, 0});
    EXPECT_EQ(chat.run_command("singleplayer", "nether_whereami", "").message, "The Overworld");
    const auto cavern = find_region(realm_region::positive, -6040);
    ASSERT_TRUE(cavern);
    me().set_pos({double(cavern->x), double(cavern->y), double(cavern->z)});
    const command_result r = chat.run_command("singleplayer", "nether_whereami", "");
    EXPECT_TRUE(r.ok);
    EXPECT_TRUE(r.message.starts_with("[Perlin 0.")) << r.message;
    EXPECT_NE(r.message.find("] Positive nether, 40m below lava-sea level"), std::string::npos) << r.message;
    EXPECT_FALSE(chat.run_command("nobody", "nether_whereami", "").ok);
}

}  // namespace
}  // namespace wh::mods

namespace wh::mods {
namespace {

class legacy_realm_world : public realm_world {
protected:
    void SetUp() override {
        settings.set("mg_name", "v6");
        start();
    }
};

TEST_F(legacy_realm_world, a_v6_world_gets_netherrack_caverns_without_regions) {
    EXPECT_FALSE(pkg().use_biomes());
    ASSERT_TRUE(pkg().generator());
    EXPECT_FALSE(gen().region_at({0, -6000, 0}));
    const auto& commands = world->chat().command_names();
    EXPECT_EQ(std::find(commands.begin(), commands.end(), "nether_whereami"), commands.end());
    const auto& biomes = p().terrain.biomes();
    EXPECT_TRUE(
        std::none_of(biomes.begin(), biomes.end(), [](const biome_def& b) { return b.name == "nether_caverns"; }));

    // The chunk that holds the ceiling: the realm below it, the native terrain above.
    const node_pos min{-32, -5072, -32}, max{47, -4993, 47};
    generate(min, max);
    auto count = [&](node_pos a, node_pos b, std::vector<std::string> names) {
        return p().map.find_nodes_in_area(a, b, names).size();
    };
    const node_pos realm_top{47, -5000, 47}, above{-32, -4999, -32};
    EXPECT_GT(count(min, realm_top, {"nether:rack"}), 100000u);
    EXPECT_EQ(count(min, realm_top, {"default:stone", "default:water_source", "default:gravel"}), 0u);
    EXPECT_EQ(count(above, max, {"nether:rack"}), 0u);
    EXPECT_EQ(count(above, max, {"default:water_source", "default:lava_source"}), 0u);
    // The realm's top is closed: no cavern at the ceiling itself.
    EXPECT_EQ(count({-32, -5000, -32}, realm_top, {"air"}), 0u);

    // Lower down, the caverns open.
    const node_pos mid_min{-32, -6032, -32}, mid_max{47, -5953, 47};
    generate(mid_min, mid_max);
    EXPECT_GT(count(mid_min, mid_max, {"air"}), 1000u);
    EXPECT_GT(count(mid_min, mid_max, {"nether:rack"}), 1000u);

    // The ground search answers with the legacy noise too.
    const double y = gen().find_nether_ground_y(0, 0, -5600, "");
    EXPECT_LE(y, -5600);
    EXPECT_GE(y, -11000 + 128);
}

}  // namespace
}  // namespace wh::mods
