// The realm's nodes, tools and recipes in play on a flat world, whose stone reaches down into
// the realm's heights, with the realm generator off.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "base/tnt/tnt_package.h"
#include "engine/core/event_log.h"
#include "mods/nether/nether_fixture.h"
#include "mods/nether/realm_dungeons.h"
#include "mods/nether/realm_generator.h"
#include "support/world_fixture.h"

namespace wh::mods {
namespace {

using test::realm_y;

// Fixture for the tests on single nodes, settings and recipes. The dungeon fixture further down
// derives from it for go(), which has to come before nodes are set and read so that the box around
// them is loaded.
class realm_nodes : public test::nether_world {
protected:
    // The player stands at the position, its box loaded.
    void go(node_pos pos) {
        me().set_pos({double(pos.x), double(pos.y) + 0.5, double(pos.z)});
        load(pos);
    }
    // Reads the grid row by row, an empty string standing for an empty cell. A name may carry a
    // count, as in "nether:brick 4", which puts four in one cell. Where no recipe matches, the
    // output comes back as an empty stack, which prints as "".
    item_stack craft(int width, const std::vector<std::string>& grid) {
        std::vector<item_stack> cells;
        for (const std::string& c : grid) cells.push_back(c.empty() ? item_stack{} : item_stack(c));
        return p().registry.craft(craft_method::normal, width, cells).output;
    }
    bool heard(const engine::event_log::batch& b, std::string_view sound) {
        return std::find(b.sounds.begin(), b.sounds.end(), sound) != b.sounds.end();
    }
    // Matches any part of a line. It searches a batch already taken instead of taking one itself,
    // so one batch can be asked about several warnings.
    bool logged(const engine::event_log::batch& b, std::string_view text) {
        return std::any_of(b.log.begin(), b.log.end(), [&](const std::string& l) { return l.find(text) != l.npos; });
    }
};

// Settings reach the package when the world is opened, so each one is set before reopen() and its
// value read after it.
TEST_F(realm_nodes, settings_that_do_not_parse_or_a_factor_of_zero_keep_their_defaults_with_a_warning) {
    EXPECT_EQ(pkg().settings().fasttravel_factor, 8);
    EXPECT_EQ(pkg().depth_floor_layers(), -11000);
    settings.set("nether_fasttravel_factor", "0");
    settings.set("nether_depth_ymax", "deep");
    // The spaces around the number are deliberate: a padded value still parses, so 0.5 is kept and
    // not the default.
    settings.set("nether_portalBook_loot_weighting", " 0.5 ");
    reopen();
    EXPECT_EQ(pkg().settings().fasttravel_factor, 8);
    EXPECT_EQ(pkg().depth_ceiling(), -5000);
    EXPECT_EQ(pkg().settings().portal_book_loot_weighting, 0.5);
    // Taken once and kept, because taking empties the log and both warnings come from the same
    // start.
    const auto events = world->events().take();
    EXPECT_TRUE(logged(events, "nether_fasttravel_factor must be above 0"));
    EXPECT_TRUE(logged(events, "nether_depth_ymax = \"deep\" is not a number; it stays -5000"));
}

// The ceiling stays at its default of -5000. A floor of -6000 is exactly 1000 lower and is
// accepted; -5999 leaves 999 and the server refuses to start.
TEST_F(realm_nodes, the_realm_must_be_a_thousand_nodes_deep) {
    settings.set("nether_depth_ymin", "-6000");
    reopen();
    EXPECT_EQ(pkg().depth_floor(), -6000);
    settings.set("nether_depth_ymin", "-5999");
    // The old server is destroyed before the new one is built; with the assignment alone, both
    // would exist for a moment. The new one is built here directly, so that its refusal can be
    // read from ok() and error().
    world.reset();
    world = std::make_unique<engine::server>(options(), settings);
    EXPECT_FALSE(world->ok());
    EXPECT_NE(world->error().find("The lower limit of the Nether must be set at least 1000 lower"), std::string::npos);
}

TEST_F(realm_nodes, the_stone_family_holds_as_its_rows_say) {
    // Both sides of the comparison are booleans, so one line checks two things: sand must be in
    // the falling group, and each other name must be out of it.
    for (const char* name :
         {"nether:rack", "nether:rack_deep", "nether:sand", "nether:glowstone", "nether:glowstone_deep", "nether:brick",
          "nether:brick_compressed", "nether:brick_cracked", "nether:brick_deep", "nether:basalt", "nether:basalt_hewn",
          "nether:basalt_chiselled", "nether:fence_nether_brick"})
        EXPECT_EQ(def(name).group("falling_node") > 0, std::string_view(name) == "nether:sand") << name;
    EXPECT_EQ(def("nether:glowstone").light_source, 14);
    EXPECT_EQ(def("nether:rack").group("workable_with_nether_tools"), 3);
    EXPECT_FALSE(def("nether:brick").is_ground_content);
    EXPECT_EQ(def("stairs:slab_netherrack").description, "Netherrack slab");
    EXPECT_EQ(def("stairs:slab_netherrack_deep").description, "Deep Netherrack slab");
    EXPECT_EQ(def("stairs:stair_netherrack").description, "Netherrack stair");
    // Netherrack has a plain stair but no inner one, so a loop that expects every shape of every
    // material would fail here.
    EXPECT_FALSE(p().registry.is_registered("stairs:stair_inner_netherrack"));
    EXPECT_EQ(def("stairs:stair_outer_nether_brick_deep").description, "Outer Deep Nether Stair");
    EXPECT_EQ(def("nether:rack_wall").description, "A Netherrack wall");
    EXPECT_TRUE(p().registry.is_registered("nether:rack_deep_wall"));

    // An explosion leaves the basalts standing and takes the brick.
    go({0, realm_y, 0});
    // The four nodes sit one step from the centre, inside the blast radius of 2. The brick is the
    // control: its loss shows that the blast reached that far, so the basalts stand by their own
    // resistance.
    const node_pos centre{0, realm_y, 0};
    p().map.set_node(centre + node_pos{1, 0, 0}, "nether:basalt");
    p().map.set_node(centre + node_pos{-1, 0, 0}, "nether:basalt_hewn");
    p().map.set_node(centre + node_pos{0, 0, 1}, "nether:basalt_chiselled");
    p().map.set_node(centre + node_pos{0, 0, -1}, "nether:brick");
    world->packages().find_as<base::tnt_package>()->boom(centre.center(), {.radius = 2});
    EXPECT_EQ(at(centre + node_pos{1, 0, 0}), "nether:basalt");
    EXPECT_EQ(at(centre + node_pos{-1, 0, 0}), "nether:basalt_hewn");
    EXPECT_EQ(at(centre + node_pos{0, 0, 1}), "nether:basalt_chiselled");
    // Only the loss of the brick is checked, not what takes its place.
    EXPECT_NE(at(centre + node_pos{0, 0, -1}), "nether:brick");
}

// The lamp and the shaft above it are set into solid stone, so light can't go round the darkness
// and can reach the third cell only through the second.
TEST_F(realm_nodes, light_from_glowstone_stops_at_the_darkness) {
    go({0, realm_y, 0});
    const node_pos lamp{0, realm_y, 0};
    p().map.set_node(lamp, "nether:glowstone");
    // A shaft of one cell, the darkness in its middle.
    for (int y = 1; y <= 3; ++y) p().map.set_node(lamp + node_pos{0, y, 0}, y == 2 ? "nether:airlike_darkness" : "air");
    // A missing light value counts as 0 and so fails here. This check also shows that the lamp is
    // lit, without which the dark cell above would prove nothing.
    EXPECT_GT(p().map.light(lamp + node_pos{0, 1, 0}).value_or(0), 10);
    EXPECT_EQ(p().map.light(lamp + node_pos{0, 3, 0}).value_or(0), 0);
}

TEST_F(realm_nodes, bricks_basalt_and_the_tools_are_crafted_and_nothing_turns_back) {
    const std::string r = "nether:rack", b = "nether:brick", h = "nether:basalt_hewn", i = "nether:nether_ingot",
                      s = "default:stick";
    // One grid and the whole output stack it must give, count included. An empty output means that
    // the grid must craft nothing.
    struct recipe_case {
        int width;
        std::vector<std::string> grid;
        std::string output;
    };
    // The first grid sets its two by two square away from the left edge, so the pattern may lie
    // anywhere in the grid; the second lacks one rack and gives nothing. The two basalts lie in
    // opposite corners. The last grid holds four bricks in a single cell and must not give the
    // netherrack back.
    const recipe_case cases[] = {
        {3, {"", r, r, "", r, r, "", "", ""}, "nether:brick 4"},
        {3, {"", r, r, "", r, "", "", "", ""}, ""},
        {3, {b, b, b, b, b, b, "", "", ""}, "nether:fence_nether_brick 6"},
        {3, {b, b, b, b, b, b, b, b, b}, "nether:brick_compressed"},
        {2, {"nether:rack_deep", "nether:rack_deep", "nether:rack_deep", "nether:rack_deep"}, "nether:brick_deep 4"},
        {3, {"nether:basalt", "", "", "", "", "", "", "", "nether:basalt"}, "nether:basalt_hewn"},
        {2, {h, h, h, h}, "nether:basalt_chiselled 4"},
        {3, std::vector<std::string>(9, "nether:brick_compressed"), "nether:nether_lump"},
        {3, {i, i, i, "", s, "", "", s, ""}, "nether:pick_nether"},
        {3, {"", i, "", "", s, "", "", s, ""}, "nether:shovel_nether"},
        {3, {i, i, "", i, s, "", "", s, ""}, "nether:axe_nether"},
        {3, {"", "", i, "", "", i, "", "", s}, "nether:sword_nether"},
        {2, {"nether:brick 4", "", "", ""}, ""},
    };
    // The expected output is also the failure message, so a failing row can be told from the
    // others in the loop.
    for (const recipe_case& c : cases) EXPECT_EQ(craft(c.width, c.grid).to_string(), c.output) << c.output;
    // Cooking takes a single cell and, unlike the grid recipes, has a time to check as well.
    const craft_result ingot = p().registry.craft(craft_method::cooking, 1, {item_stack("nether:nether_lump")});
    EXPECT_EQ(ingot.output.to_string(), "nether:nether_ingot");
    EXPECT_EQ(ingot.time, 30);
}

// The same pickaxe digs both nodes in turn, netherrack first. Its wear starts at 0, so the reading
// after the first dig belongs to the netherrack alone, and the stone's share is the difference
// between the two readings.
TEST_F(realm_nodes, the_nether_pickaxe_wears_a_tenth_as_fast_on_netherrack) {
    go({0, realm_y, 0});
    const node_pos rack{2, realm_y, 2}, stone{3, realm_y, 2};
    p().map.set_node(rack, "nether:rack");
    p().map.set_node(stone, "default:stone");
    me().set_wielded_item(item_stack("nether:pick_nether"));
    // A dig that fails would leave the wear readings without meaning, so the test stops here.
    ASSERT_TRUE(p().actions.node_dig(rack, p().map.get_node(rack), me()));
    const int on_rack = me().wielded_item().wear;
    ASSERT_TRUE(p().actions.node_dig(stone, p().map.get_node(stone), me()));
    const int on_stone = me().wielded_item().wear - on_rack;
    // 35 uses at level 2 on level-2 netherrack: 65536 / 35 a dig, a tenth of it here.
    EXPECT_EQ(on_rack, 65536 / 35 / 10);
    // The stone's wear is compared with what the engine itself works out for these capabilities,
    // so the check doesn't depend on a number for stone written here.
    const auto& caps = *def("nether:pick_nether").tool_capabilities;
    EXPECT_EQ(on_stone, p().actions.get_dig_params(def("default:stone").groups, caps).wear) << "full wear elsewhere";
    EXPECT_EQ(count_in_main("nether:rack"), 1);
}

}  // namespace
}  // namespace wh::mods

namespace wh::mods {
namespace {

// A dungeon room of nether brick walls in netherrack, its inside `size` nodes (inclusive
// corner to corner from `origin`), furnished as the realm's chunk pass furnishes one.
class realm_dungeon : public realm_nodes {
protected:
    // Builds the room in the map, runs the dungeon steps on a buffer of it and writes the result
    // back. The size is one less than the number of nodes along each axis: an origin x of 20 and a
    // size of 7 give an inside from 20 to 27, brick at 19 and 28, and netherrack at 18 and 29. The
    // caller must have loaded the area first.
    void furnish(node_pos origin, node_pos size, node_pos centre) {
        const node_pos lo = origin - node_pos{2, 2, 2}, hi = origin + size + node_pos{2, 2, 2};
        for (int z = lo.z; z <= hi.z; ++z)
            for (int y = lo.y; y <= hi.y; ++y)
                for (int x = lo.x; x <= hi.x; ++x) {
                    const node_pos q{x, y, z};
                    const bool in = q.x >= origin.x && q.y >= origin.y && q.z >= origin.z && q.x <= origin.x + size.x &&
                                    q.y <= origin.y + size.y && q.z <= origin.z + size.z;
                    // True for the inside as well, which is why the choice below asks about the
                    // inside first.
                    const bool wall = q.x >= origin.x - 1 && q.y >= origin.y - 1 && q.z >= origin.z - 1 &&
                                      q.x <= origin.x + size.x + 1 && q.y <= origin.y + size.y + 1 &&
                                      q.z <= origin.z + size.z + 1;
                    p().map.set_node(q, in ? "air" : wall ? "nether:brick" : "nether:rack");
                }
        // Taken after the nodes are set, since the room search reads the room from this buffer. It
        // reaches four nodes beyond the netherrack on every side.
        auto vb = p().terrain.buffer(lo - node_pos{4, 4, 4}, hi + node_pos{4, 4, 4});
        std::vector<node>& data = vb->data();
        const dungeon_ids ids{.air = p().registry.id("air"),
                              .rack = p().registry.id("nether:rack"),
                              .rack_deep = p().registry.id("nether:rack_deep"),
                              .brick = p().registry.id("nether:brick"),
                              .brick_cracked = p().registry.id("nether:brick_cracked"),
                              .slab = p().registry.id("stairs:slab_nether_brick"),
                              .fence = p().registry.id("nether:fence_nether_brick"),
                              .glowstone = p().registry.id("nether:glowstone"),
                              .glowstone_deep = p().registry.id("nether:glowstone_deep"),
                              .lava = p().registry.id("default:lava_source"),
                              .stair = p().registry.id("stairs:stair_nether_brick")};
        // The search has to run while the inside is still air. It is given only the centre and
        // must find both corners by itself, which the checks below compare with the true ones.
        const auto rooms = build_dungeon_room_list(*vb, data, {{.centre = centre}}, ids);
        // The next lines read the first room, so the helper stops if there is none. A fatal check
        // leaves only this helper, not the test that called it.
        ASSERT_EQ(rooms.size(), 1u);
        EXPECT_EQ(rooms[0].minp, origin);
        EXPECT_EQ(rooms[0].maxp, origin + size);
        // As the pass leaves it: the inside filled with netherrack, cleared again.
        for (int z = 0; z <= size.z; ++z)
            for (int y = 0; y <= size.y; ++y)
                for (int x = 0; x <= size.x; ++x) data[vb->index(origin + node_pos{x, y, z})].id = ids.rack;
        // Excavation comes before decoration: it clears the netherrack just filled in, and the
        // pillars, floors and lights are then set into the empty room.
        excavate_dungeons(*vb, data, rooms, {}, ids);
        decorate_dungeons(*vb, data, rooms, ids);
        // Until this call the changes exist only in the buffer, while at() and count() read the
        // map.
        vb->write_to_map();
    }
    // Counts the nodes of one name in a box, both corners included.
    int count(node_pos a, node_pos b, const char* name) {
        return int(p().map.find_nodes_in_area(a, b, std::vector<std::string>{name}).size());
    }
};

TEST_F(realm_dungeon, an_eight_by_eight_room_gets_four_pillars_to_its_top) {
    go({24, 12, 4});
    // The note beside the origin ties it to the furnishing expected here, so a room moved
    // elsewhere can't be assumed to get the same.
    const node_pos o{20, 10, 0};  // seed 166: pillars only
    furnish(o, {7, 5, 7}, o + node_pos{4, 0, 4});
    // The inside runs from 0 to 7 along x and z, so pillars at 2 and 5 leave two free nodes to
    // each wall. Heights 0 to 5 are the whole inside.
    for (node_pos base : {node_pos{2, 0, 2}, node_pos{2, 0, 5}, node_pos{5, 0, 2}, node_pos{5, 0, 5}})
        for (int y = 0; y <= 5; ++y) EXPECT_EQ(at(o + base + node_pos{0, y, 0}), "nether:brick") << base.x << base.z;
    // Four pillars of six nodes make 24, so this also shows that no other brick stands in the
    // room.
    EXPECT_EQ(count(o, o + node_pos{7, 5, 7}, "nether:brick"), 24);
    // The box takes in the walls and the netherrack behind them, where barred windows would show
    // up.
    EXPECT_EQ(count(o - node_pos{2, 2, 2}, o + node_pos{9, 7, 9}, "nether:fence_nether_brick"), 0);
}

TEST_F(realm_dungeon, a_tall_small_room_gets_a_mezzanine_a_light_and_barred_windows) {
    go({44, 12, 3});
    const node_pos o{41, 10, 0};  // seed 183: light, windows, mezzanine
    // A size of 5, 8, 5 gives a room six by six and nine high.
    furnish(o, {5, 8, 5}, o + node_pos{3, 0, 3});
    // The floor four levels up over x offsets 0 to 3, on two pillars three high.
    for (int z = 0; z <= 5; ++z)
        for (int x = 0; x <= 3; ++x) EXPECT_EQ(at(o + node_pos{x, 4, z}), "nether:brick") << x << "," << z;
    // One step past the edge of the mezzanine, which leaves x offsets 4 and 5 open.
    EXPECT_EQ(at(o + node_pos{4, 4, 2}), "air");
    // The pillars stand under the open edge of the mezzanine at x offset 3, from the ground up to
    // just below its floor at 4.
    for (int y = 0; y <= 3; ++y) {
        EXPECT_EQ(at(o + node_pos{3, y, 1}), "nether:brick");
        EXPECT_EQ(at(o + node_pos{3, y, 4}), "nether:brick");
    }
    // The inside ends at height 8, so the light sits in the brick of the ceiling, straight above
    // the centre the room was given.
    EXPECT_EQ(at(o + node_pos{3, 9, 3}), "nether:glowstone") << "the ceiling light";
    // The box is the inside plus one node on each side, which is the wall layer that holds the
    // window bars.
    EXPECT_EQ(count(o - node_pos{1, 1, 1}, o + node_pos{6, 9, 6}, "nether:fence_nether_brick"), 16);
    // Pane 12, the upper one right of centre on the -z wall, has a light behind it.
    EXPECT_EQ(at(o + node_pos{4, 3, -2}), "nether:glowstone");
}

}  // namespace
}  // namespace wh::mods

namespace wh::mods {
namespace {

// A weather package and a shapes package, which this game lacks, as the realm meets them.
struct fake_climate final : package, climate_api {
    fake_climate(platform&, const package_set&) {}
    // Kept as functions so that the test can call them with positions of its own. Both maps are
    // keyed by name: a second registration under the same name would replace the first.
    std::map<std::string, std::function<std::string(vec3)>> influences;
    std::map<std::string, climate_weather> weathers;
    void register_influence(std::string_view name, std::function<std::string(vec3)> f) override {
        influences[std::string(name)] = std::move(f);
    }
    void register_weather(std::string_view name, climate_weather w) override { weathers[std::string(name)] = w; }
};
struct fake_shapes final : package, moreblocks {
    fake_shapes(platform&, const package_set&) {}
    std::vector<std::string> made;
    void register_all(std::string_view modname, std::string_view subname, std::string_view recipeitem,
                      const moreblocks_material& m) override {
        if (modname != "nether") return;  // the packages after the realm ask for theirs too
        // Joins the names, the source item and the description into one string, so a single
        // comparison checks them all.
        made.push_back(std::string(modname) + ":" + std::string(subname) + " of " + std::string(recipeitem) + ", " +
                       m.description);
    }
    void register_alias_all(std::string_view, std::string_view, std::string_view, std::string_view) override {}
};

class realm_with_optional_packages : public engine::test::world_fixture {
protected:
    void SetUp() override {
        settings.set("mg_name", "v7");
        auto opts = options();
        std::vector<package_entry> order;
        for (auto& e : opts.packages) {
            if (e.name == "nether") {
                order.push_back({"climate_api", [](platform& p, const package_set& s) -> std::unique_ptr<package> {
                                     return std::make_unique<fake_climate>(p, s);
                                 }});
                order.push_back({"moreblocks", [](platform& p, const package_set& s) -> std::unique_ptr<package> {
                                     return std::make_unique<fake_shapes>(p, s);
                                 }});
            }
            // The name has to be compared before this move, which empties the entry. The old list
            // is replaced as a whole after the loop.
            order.push_back(std::move(e));
        }
        opts.packages = std::move(order);
        world = std::make_unique<engine::server>(opts, settings);
        ASSERT_TRUE(world->ok()) << world->error();
    }
};

TEST_F(realm_with_optional_packages, skies_follow_the_realms_regions_and_the_brick_gets_its_shapes) {
    auto& climate = *world->packages().find_as<fake_climate>();
    const auto& biome = climate.influences.at("nether_biome");
    // Both bounds belong to the realm: -5000 and -11000 are inside, and one node beyond either is
    // surface. The cooling of lava differs, as it counts the ceiling itself as outside.
    EXPECT_EQ(biome({0, -4999, 0}), "surface");
    EXPECT_EQ(biome({0, -11001, 0}), "surface");
    EXPECT_NE(biome({0, -5000, 0}), "surface");
    EXPECT_NE(biome({0, -11000, 0}), "surface");
    nether& pkg = *world->packages().find_as<nether>();
    std::set<std::string> seen;
    // Walks 109 points in steps of 37 along one line inside the realm and compares each answer
    // with the generator's own region there. A shell counts with the region it encloses, and
    // regions outside these two pairs answer "nether".
    for (int x = -2000; x <= 2000; x += 37) {
        const vec3 at{double(x), -6001, 0};
        const std::string answer = biome(at);
        seen.insert(answer);
        const realm_region r = pkg.generator()->region_at(at)->region;
        const bool mantle = r == realm_region::center || r == realm_region::center_shell;
        const bool geode = r == realm_region::negative || r == realm_region::negative_shell;
        EXPECT_EQ(answer, mantle ? "mantle" : geode ? "geode" : "nether") << x;
    }
    // Makes sure that the walk met all three answers; otherwise the loop could pass without trying
    // one of them.
    EXPECT_EQ(seen.size(), 3u);
    ASSERT_EQ(climate.weathers.size(), 3u);
    EXPECT_EQ(climate.weathers.at("nether:mantle").skybox.base_color, "#070916");
    // The condition's key is the name the influence was registered under, which links this weather
    // to the answer "geode".
    EXPECT_EQ(climate.weathers.at("nether:geode").conditions.at("nether_biome"), "geode");
    EXPECT_FALSE(climate.weathers.at("nether:nether").skybox.sun_visible);

    const auto& shapes = world->packages().find_as<fake_shapes>()->made;
    ASSERT_EQ(shapes.size(), 1u);
    EXPECT_EQ(shapes[0], "nether:brick of nether:brick, Nether Brick");
}

}  // namespace
}  // namespace wh::mods
