// The lights in a real world: the fifteen levels of each dimmable kind, switching by a click,
// what digging gives back, the old and short names, the recipes, and the old one-colour
// lights of earlier worlds.
#include "mods/hearthware_lighting/lighting.h"

#include <filesystem>
#include <functional>
#include <map>

#include "engine/core/event_log.h"
#include "engine/core/screen_host.h"
#include "engine/items/interaction.h"
#include "engine/map/world_map.h"
#include "engine/players/player_world.h"
#include "mods/packages.h"
#include "support/world_fixture.h"

namespace wh::mods::test {
namespace {

// Each kind here has one node per light level, named as the kind, an underscore and the level, so
// these thirteen kinds stand for 195 node names. A kind added to the list is held to the whole
// range 0 to 14 by the level test below. Lights that have just an on and an off form go in that
// test's second table.
const char* const dimmable[] = {
    "glowlight_half",  "glowlight_quarter", "glowlight_small_cube",  "plasma_lamp",           "ground_lantern",
    "hanging_lantern", "ceiling_lantern",   "lattice_lantern_large", "lattice_lantern_small", "desk_lamp",
    "ceiling_lamp",    "table_lamp",        "standing_lamp"};

// The helpers call item callbacks and the registry directly, with no client in between, so a test
// sets a node, triggers one handler and reads the map back. The derived fixtures below reuse them
// against a server started with extra packages.
class lighting : public engine::test::world_fixture {
protected:
    const node_pos at{0, 1, 0};
    // Asked anew at every use, because `world` is replaced by the derived fixtures and a reference
    // kept from before would point into the old server.
    platform& p() { return world->api(); }
    std::string name_at(node_pos pos) { return p().map.node_name(pos); }
    // The handler is called without checking that the node has one, so this is for lights that do
    // take clicks. Whether a light has a handler at all is tested on its definition instead.
    void click(node_pos pos) {
        const item_def& d = p().registry.def(p().map.get_node(pos).id);
        d.on_rightclick(pos, p().map.get_node(pos), me(), item_stack{}, pointed_thing::at_node(pos, pos.above()));
    }
    // Digs the node and gives back what reached the player's main list.
    item_stack dig(node_pos pos) {
        // The list is emptied first so that slot 0 can hold nothing but what this dig gave. A
        // second, different drop would land in a later slot and not be seen here.
        me().inventory().set_list("main", std::vector<item_stack>(32));
        // Copied before digging, since the dig replaces the node at this position and the handler
        // still needs the old id and param2.
        const node n = p().map.get_node(pos);
        const item_def& d = p().registry.def(n.id);
        // A node with its own on_dig is dug through it; the rest go through the general dig
        // action, which is also where drops are handed over.
        if (d.on_dig)
            d.on_dig(pos, n, me());
        else
            p().actions.node_dig(pos, n, me());
        return me().inventory().stack("main", 0);
    }
    // The grid is three wide and filled row by row, with `{}` for an empty cell. It may stop
    // early: three stacks are a top row and nothing below.
    item_stack craft(std::vector<item_stack> grid) { return p().registry.craft(craft_method::normal, 3, grid).output; }
    // A world written by a game that had the old lights and no conversion: `store` sets the
    // i-th of them at {x + i, 1, 0}; then the game comes back and loads them.
    void load_older(const std::vector<std::string>& olds, int x, const std::function<void(int, node_pos)>& store) {
        start_older("hearthware_lighting", olds);
        const int count = int(olds.size());
        // The cells are generated and the server given a second before `store` writes to them, so
        // that the old lights go into an area that has been brought up first.
        world->map().emerge_area({x, 1, 0}, {x + count - 1, 1, 0});
        world->run_for(1);
        for (int i = 0; i < count; ++i) store(i, {x + i, 1, 0});
        world->run_for(6);
        // From here on the world runs with the present lights. Anything the caller looked up in
        // the older server must not be used after this.
        reopen();
        // Loading each position brings the stored cells back into memory, and the step after it
        // gives the server a turn to work on what was loaded before the caller looks.
        for (int i = 0; i < count; ++i) world->map().get_node_load({x + i, 1, 0});
        world->step();
    }
};

TEST_F(lighting, each_dimmable_kind_shines_at_its_level_and_only_full_light_is_listed) {
    for (const char* kind : dimmable)
        for (int level = 0; level <= 14; ++level) {
            // Level 7 of the desk lamp, for example, is hearthware:desk_lamp_7 and must give light
            // 7.
            const std::string name = std::string("hearthware:") + kind + "_" + std::to_string(level);
            const item_def* d = p().registry.find(name);
            ASSERT_TRUE(d) << name;
            EXPECT_EQ(d->light_source, level) << name;
            // Levels 0 to 13 carry the hiding group and 14 does not, so the creative inventory
            // shows one entry per kind instead of fifteen.
            EXPECT_EQ(d->groups.contains("not_in_creative_inventory"), level < 14) << name;
        }
    struct row {
        const char* name;
        int light;
        bool listed;
    };
    // Lights without levels. For those with two forms the lit one is listed and the dark one
    // hidden; a wired game turns this round for rope lights, as the conductor test shows.
    const row others[] = {
        {"hearthware:plasma_ball_on", 9, true},
        {"hearthware:plasma_ball_off", 0, false},
        {"hearthware:wall_lamp_on", 11, true},
        {"hearthware:wall_lamp_off", 0, false},
        {"hearthware:rope_light_on_floor_on", 14, true},
        {"hearthware:rope_light_on_ceiling_off", 0, false},
        {"hearthware:candle", 10, true},
        {"hearthware:oil_lamp", 11, true},
        {"hearthware:chandelier_brass", 12, true},
        {"hearthware:chain_steel_top", 0, true},
        {"hearthware:torch_wall", 14, true},
    };
    for (const row& r : others) {
        const item_def* d = p().registry.find(r.name);
        ASSERT_TRUE(d) << r.name;
        EXPECT_EQ(d->light_source, r.light) << r.name;
        EXPECT_EQ(d->groups.contains("not_in_creative_inventory"), !r.listed) << r.name;
    }
    // Only the tabletop oil lamp of the fixed lights is in the way.
    EXPECT_TRUE(p().registry.find("hearthware:oil_lamp_tabletop")->walkable);
    EXPECT_FALSE(p().registry.find("hearthware:oil_lamp")->walkable);
    EXPECT_TRUE(p().registry.find("hearthware:chain_brass_top")->climbable);
}

TEST_F(lighting, a_click_darkens_a_bright_light_and_brings_a_dim_one_to_full_light) {
    struct row {
        const char* before;
        const char* after;
    };
    // The turning point lies between 3 and 4: level 3 goes up to 14, level 4 goes down to 0. The
    // rows for two-state lights simply change form.
    const row rows[] = {
        {"hearthware:glowlight_half_3", "hearthware:glowlight_half_14"},
        {"hearthware:glowlight_half_4", "hearthware:glowlight_half_0"},
        {"hearthware:table_lamp_14", "hearthware:table_lamp_0"},
        {"hearthware:desk_lamp_0", "hearthware:desk_lamp_14"},
        {"hearthware:plasma_ball_off", "hearthware:plasma_ball_on"},
        {"hearthware:wall_lamp_on", "hearthware:wall_lamp_off"},
        {"hearthware:rope_light_on_floor_on", "hearthware:rope_light_on_floor_off"},
    };
    for (const row& r : rows) {
        // 67 is 64 + 3, a colour and a wall side together, so a switch that rebuilt param2 would
        // lose one or the other.
        p().map.set_node(at, r.before, 67);
        // A light switched by setting a new node would lose its metadata, and with it the channel
        // it listens on. Reading the channel back after the click shows that it was kept.
        p().map.meta(at).set_string("channel", "hall");
        click(at);
        EXPECT_EQ(name_at(at), r.after) << r.before;
        EXPECT_EQ(p().map.get_node(at).param2, 67) << r.before;
        EXPECT_EQ(p().map.meta(at).get_string("channel"), "hall") << r.before;
    }
    // The fixed lights take no click; a light on someone else's ground stays as it is.
    EXPECT_FALSE(p().registry.find("hearthware:candle")->on_rightclick);
    // The area is the single cell `at` and belongs to another player. It is added after the loop
    // because it would stop the clicks there as well.
    world->map().add_protected_area(at, at, "someone");
    p().map.set_node(at, "hearthware:ceiling_lamp_14");
    click(at);
    EXPECT_EQ(name_at(at), "hearthware:ceiling_lamp_14");
}

TEST_F(lighting, a_neutral_light_digs_as_its_level_and_a_coloured_one_as_its_drop) {
    struct row {
        const char* node;
        int param2;
        const char* gives;
        int colour;  // -1: no colour
    };
    // For wall-mounted lights param2 is a colour in steps of 8 plus a wall side from 0 to 7: 156
    // is 152 + 4, and the dug stack keeps 152 alone. Table and standing lamps use the whole value
    // as colour, with 240 as their neutral white. A neutral light keeps its level, as table_lamp_6
    // does, while a coloured one falls back to the level its kind drops: 14 for glowlights and
    // desk lamps, 11 for table and standing lamps. The plasma lamp and the two-state lights give
    // their lit form whatever their state.
    const row rows[] = {
        {"hearthware:glowlight_half_5", 1, "hearthware:glowlight_half_5", -1},
        {"hearthware:glowlight_half_0", 1, "hearthware:glowlight_half_0", -1},
        {"hearthware:glowlight_half_5", 64 + 1, "hearthware:glowlight_half_14", 64},
        {"hearthware:desk_lamp_2", 152 + 4, "hearthware:desk_lamp_14", 152},
        {"hearthware:table_lamp_3", 96, "hearthware:table_lamp_11", 96},
        {"hearthware:standing_lamp_14", 112, "hearthware:standing_lamp_11", 112},
        {"hearthware:table_lamp_6", 240, "hearthware:table_lamp_6", -1},
        {"hearthware:plasma_lamp_3", 0, "hearthware:plasma_lamp_14", -1},
        {"hearthware:wall_lamp_off", 0, "hearthware:wall_lamp_on", -1},
        {"hearthware:rope_light_on_ceiling_off", 0, "hearthware:rope_light_on_ceiling_on", -1},
    };
    for (const row& r : rows) {
        p().map.set_node(at, r.node, r.param2);
        const item_stack got = dig(at);
        EXPECT_EQ(name_at(at), "air") << r.node;
        // The drop may carry an old or short name, so both sides are compared after aliases are
        // followed.
        EXPECT_EQ(p().registry.resolve(got.name), r.gives) << r.node;
        // A neutral light must leave the key out altogether; an index of 0 would still be metadata
        // and keep the stack from joining plain ones.
        if (r.colour < 0)
            EXPECT_FALSE(got.meta.contains("palette_index")) << r.node;
        else
            EXPECT_EQ(got.meta.get_int("palette_index"), r.colour) << r.node;
    }
}

TEST_F(lighting, a_table_lamp_from_a_plain_stack_stands_white) {
    // The stack has no palette index, and 0 would be a colour of its own for this lamp, so placing
    // has to put in the neutral 240. The name is an alias for level 11.
    const auto placed = p().actions.item_place_node(item_stack("hearthware:table_lamp_hi"), me(),
                                                    pointed_thing::at_node(at.below(), at));
    // The second part of the result is the position and is empty when placing was refused, so the
    // checks on the map wait for it.
    ASSERT_TRUE(placed.second);
    EXPECT_EQ(name_at(at), "hearthware:table_lamp_11");
    EXPECT_EQ(p().map.get_node(at).param2, 240);
}

TEST_F(lighting, old_short_and_word_names_lead_to_level_nodes) {
    // The power words stand for fixed levels: off 0, low 3, med 7, hi 11, max and on 14. A bare
    // kind name means full light, and for two-state lights 0 and 14 mean off and on. Worlds and
    // recipes may still hold these names, so an alias that is dropped leaves them pointing at
    // nothing.
    const std::pair<const char*, const char*> rows[] = {
        {"hearthware:glowlight_half", "hearthware:glowlight_half_14"},
        {"hearthware:table_lamp_hi", "hearthware:table_lamp_11"},
        {"hearthware:desk_lamp_on", "hearthware:desk_lamp_14"},
        {"hearthware:standing_lamp_low", "hearthware:standing_lamp_3"},
        {"hearthware:ceiling_lantern_med", "hearthware:ceiling_lantern_7"},
        {"hearthware:plasma_lamp_off", "hearthware:plasma_lamp_0"},
        {"hearthware:lattice_lantern_small_max", "hearthware:lattice_lantern_small_14"},
        // The bathroom leads this one to the dark lamp; the lighting loads later and wins.
        {"3radarerezo:table_lamp", "hearthware:table_lamp_14"},
        {"3radarerezo:table_lamp_med", "hearthware:table_lamp_7"},
        {"3radarerezo:torch_wall", "hearthware:torch_wall"},
        {"torch_wall", "hearthware:torch_wall"},
        {"chains:chandelier", "hearthware:chandelier_steel"},
        {"chains:chain_top_brass", "hearthware:chain_brass_top"},
        {"hearthware:plasma_ball", "hearthware:plasma_ball_on"},
        {"hearthware:wall_lamp", "hearthware:wall_lamp_on"},
        {"hearthware:rope_light_on_floor_0", "hearthware:rope_light_on_floor_off"},
        {"hearthware:rope_light_on_ceiling_14", "hearthware:rope_light_on_ceiling_on"},
    };
    for (const auto& [from, to] : rows) EXPECT_EQ(p().registry.resolve(from), to) << from;
}

TEST_F(lighting, crafted_lamps_come_out_at_level_eleven_and_take_a_dye) {
    const item_stack wool("wool:white"), torch("default:torch"), stick("default:stick"), slab("stairs:slab_wood");
    // Wool, torch and wool on top, then a stick and a slab below each other in the middle column.
    const item_stack lamp = craft({wool, torch, wool, {}, stick, {}, {}, slab, {}});
    EXPECT_EQ(p().registry.resolve(lamp.name), "hearthware:table_lamp_11");
    // Only a level-11 table lamp makes a standing lamp, burns and takes a colour.
    const item_stack lit("hearthware:table_lamp_11"), full("hearthware:table_lamp_14");
    EXPECT_EQ(p().registry.resolve(craft({{}, lit, {}, {}, stick, {}, {}, stick, {}}).name),
              "hearthware:standing_lamp_11");
    // The same grid with a level-14 lamp must match no recipe, which shows that the recipes ask
    // for the exact level and not for the kind.
    EXPECT_TRUE(craft({{}, full, {}, {}, stick, {}, {}, stick, {}}).empty());
    EXPECT_EQ(p().registry.craft(craft_method::fuel, 1, {lit}).time, 10);
    // A time of 0 is how the registry says that an item is no fuel.
    EXPECT_EQ(p().registry.craft(craft_method::fuel, 1, {full}).time, 0);
    const item_stack red = p().registry.craft(craft_method::normal, 2, {lit, item_stack("dye:red")}).output;
    // Dyeing gives the bare colour index, the same 96 that a red table lamp from an old world
    // gets.
    EXPECT_EQ(red.meta.get_int("palette_index"), 96);
    const item_stack glow =
        p().registry
            .craft(craft_method::normal, 2, {item_stack("hearthware:glowlight_half_14"), item_stack("dye:yellow")})
            .output;
    EXPECT_EQ(p().registry.resolve(glow.name), "hearthware:glowlight_half_14");
    // For a wall-mounted light the index has no wall side in it: 80 here, which becomes 81 to 85
    // or so once the light stands somewhere.
    EXPECT_EQ(glow.meta.get_int("palette_index"), 80);
    // Two thin glowlights make a thick one; glass and a crystal make six.
    EXPECT_EQ(p().registry.resolve(p().registry
                                       .craft(craft_method::normal, 2,
                                              {item_stack("hearthware:glowlight_quarter_14"),
                                               item_stack("hearthware:glowlight_quarter_14")})
                                       .output.name),
              "hearthware:glowlight_half_14");
    const item_stack six = craft({item_stack("default:glass"), item_stack("basic_materials:energy_crystal_simple"),
                                  item_stack("default:glass")});
    EXPECT_EQ(six.count, 6);
}

// The converted nodes are checked one by one for name, param2 and the metadata the conversion
// writes.
TEST_F(lighting, old_one_colour_lights_become_palette_lights_once) {
    struct row {
        const char* old;
        int stored;
        const char* now;
        int param2;
        const char* dye;
        const char* palette;
    };
    // Wall-mounted lights turn the stored facing into a wall side and add it to the colour. Yellow
    // is 80, so facing 0 gives 81, facing 5 gives 85 and facing 20 gives 80. The stored 30 ends on
    // side 1, like facing 0. Table and standing lamps drop the facing, so a pink one stored with 3
    // is plain 48. The dye does not always follow the old name: a violet desk lamp is recorded as
    // magenta.
    const row rows[] = {
        {"hearthware:glowlight_half_yellow", 0, "hearthware:glowlight_half_14", 81, "tintwheel:yellow", ""},
        {"hearthware:glowlight_half_yellow", 5, "hearthware:glowlight_half_14", 85, "tintwheel:yellow", ""},
        {"hearthware:glowlight_half_yellow", 20, "hearthware:glowlight_half_14", 80, "tintwheel:yellow", ""},
        {"hearthware:glowlight_small_cube_white", 30, "hearthware:glowlight_small_cube_14", 1, "tintwheel:white", ""},
        {"hearthware:table_lamp_pink_med", 3, "hearthware:table_lamp_7", 48, "tintwheel:pink", "ext"},
        {"hearthware:standing_lamp_violet_max", 0, "hearthware:standing_lamp_14", 114, "tintwheel:violet", "ext"},
        {"hearthware:table_lamp_white_off", 0, "hearthware:table_lamp_0", 240, "tintwheel:white", "ext"},
        {"hearthware:desk_lamp_green", 1, "hearthware:desk_lamp_14", 156, "tintwheel:medium_green", ""},
        {"hearthware:desk_lamp_violet", 7, "hearthware:desk_lamp_14", 123, "tintwheel:magenta", ""},
    };
    const int count = int(std::size(rows));
    std::vector<std::string> names;
    for (const row& r : rows) names.push_back(r.old);
    const int x = 200;
    // The channel is written so that the check after loading can tell a fresh node from one that
    // was merely renamed.
    load_older(names, x, [&](int i, node_pos pos) {
        p().map.set_node(pos, rows[i].old, rows[i].stored);
        p().map.meta(pos).set_string("channel", "gone");
    });
    for (int i = 0; i < count; ++i) {
        const node_pos pos{x + i, 1, 0};
        EXPECT_EQ(name_at(pos), rows[i].now) << rows[i].old << " " << rows[i].stored;
        EXPECT_EQ(p().map.get_node(pos).param2, rows[i].param2) << rows[i].old << " " << rows[i].stored;
        EXPECT_EQ(p().map.meta(pos).get_string("dye"), rows[i].dye) << rows[i].old;
        EXPECT_EQ(p().map.meta(pos).get_string("palette"), rows[i].palette) << rows[i].old;
        // Set anew, not swapped: the old metadata goes.
        EXPECT_EQ(p().map.meta(pos).get_string("channel"), "") << rows[i].old;
    }
}

// Every old name of an earlier world, stored facing the same way, lands on its level and its
// palette colour once.
TEST_F(lighting, every_old_one_colour_light_is_converted) {
    struct row {
        std::string old, now;
        int param2;
    };
    std::vector<row> rows;
    for (const char* form : {"half", "quarter", "small_cube"}) {
        const std::string kind = std::string("hearthware:glowlight_") + form;
        rows.push_back({kind + "_white", kind + "_14", 1});
        rows.push_back({kind + "_yellow", kind + "_14", 81});
    }
    // These indices are full param2 values, as these lamps have no wall side. Violet is 114, not a
    // multiple of 8, so masking off the low three bits would change its colour.
    const std::pair<const char*, int> lamp_colours[] = {{"white", 240}, {"blue", 112}, {"green", 104},
                                                        {"pink", 48},   {"red", 96},   {"violet", 114}};
    const std::pair<const char*, int> powers[] = {{"off", 0}, {"low", 3}, {"med", 7}, {"hi", 11}, {"max", 14}};
    for (const char* lamp : {"hearthware:table_lamp", "hearthware:standing_lamp"})
        for (const auto& [colour, index] : lamp_colours)
            for (const auto& [power, level] : powers)
                rows.push_back({std::string(lamp) + "_" + colour + "_" + power,
                                std::string(lamp) + "_" + std::to_string(level), index});
    // Stored facing 0, a desk lamp hangs on wall 3.
    const std::pair<const char*, int> desk_colours[] = {{"red", 67}, {"blue", 107}, {"green", 155}, {"violet", 123}};
    for (const auto& [colour, param2] : desk_colours)
        rows.push_back({std::string("hearthware:desk_lamp_") + colour, "hearthware:desk_lamp_14", param2});
    // Six glowlights, two lamps times six colours times five powers, and four desk lamps: 6 + 60 +
    // 4. The count guards against a list above being cut short, which the loop below would not
    // notice.
    ASSERT_EQ(rows.size(), 70u);

    std::vector<std::string> names;
    for (const row& r : rows) names.push_back(r.old);
    const int x = 300, count = int(rows.size());
    load_older(names, x, [&](int i, node_pos pos) { p().map.set_node(pos, rows[std::size_t(i)].old, 0); });
    for (int i = 0; i < count; ++i) {
        const node_pos pos{x + i, 1, 0};
        const row& r = rows[std::size_t(i)];
        EXPECT_EQ(name_at(pos), r.now) << r.old;
        EXPECT_EQ(p().map.get_node(pos).param2, r.param2) << r.old;
    }
}

// A circuit and a wire package that only remember what the lights declared to them.
struct fake_circuits final : package, circuit_api {
    std::map<std::string, effector, std::less<>> effectors;
    std::map<std::string, conductor, std::less<>> conductors;
    rules button_rules() const override { return wallmounted_rules(); }
    rules wallmounted_rules() const override {
        // One single cell, so that a test can tell these rules from the lights' own wider ones by
        // counting: one position means the light asked for wall rules.
        return [](node) { return std::vector<node_pos>{{0, 0, -1}}; };
    }
    rules pressure_plate_rules() const override { return wallmounted_rules(); }
    void declare_receptor(std::string_view, bool, rules) override {}
    void receptor_on(node_pos, const std::vector<node_pos>&) override {}
    void receptor_off(node_pos, const std::vector<node_pos>&) override {}
    // A second declaration under the same name replaces the first, so a test sees the last one
    // made.
    void declare_effector(std::string_view name, effector e) override { effectors[std::string(name)] = std::move(e); }
    void declare_conductor(std::string_view name, conductor c) override {
        conductors[std::string(name)] = std::move(c);
    }
};
struct fake_wire final : package, wire_api {
    // Keyed by node name, with the reach of the wire first and the handler second; `send` calls
    // the second.
    std::map<std::string, std::pair<circuit_api::rules, receiver>, std::less<>> receivers;
    void declare_receiver(std::string_view name, circuit_api::rules along, receiver r) override {
        receivers[std::string(name)] = {std::move(along), std::move(r)};
    }
};

// Runs the lights together with the two fakes and plays the part of the circuit and the wire:
// `signal` and `send` look up what the lights declared for the node now at `at` and call it.
class wired_lighting : public lighting {
protected:
    // Not owned: the server holds the package, and the pointer is good for as long as `world`
    // keeps it.
    fake_circuits* circuits = nullptr;
    fake_wire* wire = nullptr;
    void SetUp() override {
        settings.set("mg_name", "flat");
        engine::server_options o = options();
        // Both fakes must come before the lighting, which declares its effectors, conductors and
        // receivers as it loads and would otherwise start without them.
        auto before = std::find_if(o.packages.begin(), o.packages.end(),
                                   [](const package_entry& e) { return e.name == "hearthware_lighting"; });
        // Inserting may move the vector's storage, so the iterator is taken afresh from the
        // result. One past it is the lighting again, and the wire goes in there.
        before = o.packages.insert(before, {"mesecons", [this](platform&, const package_set&) {
                                                auto c = std::make_unique<fake_circuits>();
                                                // The address is taken before the move, after which
                                                // `c` is empty.
                                                circuits = c.get();
                                                return std::unique_ptr<package>(std::move(c));
                                            }});
        o.packages.insert(before + 1, {"digilines", [this](platform&, const package_set&) {
                                           auto w = std::make_unique<fake_wire>();
                                           wire = w.get();
                                           return std::unique_ptr<package>(std::move(w));
                                       }});
        world = std::make_unique<engine::server>(o, settings);
        ASSERT_TRUE(world->ok()) << world->error();
    }
    // The name is read at each call because switching changes the node, and each level has its own
    // effector. A light that declared none makes `at` throw and fails the test.
    void signal(bool on) {
        const circuit_api::effector& e = circuits->effectors.at(name_at(at));
        (on ? e.on : e.off)(at, p().map.get_node(at));
    }
    void send(std::optional<std::string> channel, wire_api::message msg) {
        wire->receivers.at(name_at(at)).second(at, p().map.get_node(at), channel, msg);
    }
};

TEST_F(wired_lighting, an_off_signal_darkens_only_a_light_that_had_an_on_signal) {
    // Freshly set, so no on signal has reached it and the first off signal must leave level 5
    // alone.
    p().map.set_node(at, "hearthware:glowlight_half_5", 83);
    signal(false);
    EXPECT_EQ(name_at(at), "hearthware:glowlight_half_5");
    signal(true);
    EXPECT_EQ(name_at(at), "hearthware:glowlight_half_14");
    signal(false);
    EXPECT_EQ(name_at(at), "hearthware:glowlight_half_0");
    EXPECT_EQ(p().map.get_node(at).param2, 83);
    // The light is at 0, so the click brings it to 14 and the off signal after it has something to
    // darken.
    click(at);  // switching keeps the arming
    signal(false);
    EXPECT_EQ(name_at(at), "hearthware:glowlight_half_0");
    // Setting a new node starts over, and an on signal works without any earlier one.
    p().map.set_node(at, "hearthware:plasma_ball_off");
    signal(true);
    EXPECT_EQ(name_at(at), "hearthware:plasma_ball_on");
    // Glowlights and lamps take signals as wall pieces, the rest from all round.
    EXPECT_EQ(circuits->effectors.at("hearthware:table_lamp_3").along(node{}).size(), 1u);
    // The fake gives out one position, so fourteen can come from the lights' own rules alone.
    EXPECT_EQ(circuits->effectors.at("hearthware:desk_lamp_3").along(node{}).size(), 14u);
    EXPECT_FALSE(circuits->effectors.contains("hearthware:candle"));
}

TEST_F(wired_lighting, rope_lights_carry_the_signal_and_take_no_click) {
    for (const char* rope : {"hearthware:rope_light_on_floor", "hearthware:rope_light_on_ceiling"}) {
        const std::string on = std::string(rope) + "_on", off = std::string(rope) + "_off";
        ASSERT_TRUE(circuits->conductors.contains(on) && circuits->conductors.contains(off)) << rope;
        EXPECT_TRUE(circuits->conductors.at(on).on);
        // The off form names the node it turns into under current; without it the circuit could
        // not light the rope.
        EXPECT_EQ(circuits->conductors.at(off).on_form, on);
        EXPECT_FALSE(p().registry.find(on)->on_rightclick);
        // With a circuit the signal decides the state, so players get the dark rope: it is the
        // listed form and the drop of the lit one. Without a circuit it is the other way round.
        EXPECT_TRUE(p().registry.find(on)->groups.contains("not_in_creative_inventory"));
        EXPECT_FALSE(p().registry.find(off)->groups.contains("not_in_creative_inventory"));
        p().map.set_node(at, on);
        EXPECT_EQ(p().registry.resolve(dig(at).name), off);
    }
}

TEST_F(wired_lighting, wire_messages_on_the_light_channel_set_levels_and_states) {
    struct row {
        const char* start;
        wire_api::message msg;
        const char* after;
    };
    // A level may come as a word, as digits in a string or as a number. What is no whole level
    // from 0 to 14, such as 7.5 or "15", changes nothing. Two-state lights take the same messages
    // and turn on for the higher levels: 7 and 9 light the wall lamp, 2 and 3 darken it, and an
    // unknown word leaves it be.
    const row rows[] = {
        {"hearthware:desk_lamp_0", std::string("on"), "hearthware:desk_lamp_14"},  // by the level word
        {"hearthware:desk_lamp_0", std::string("max"), "hearthware:desk_lamp_14"},
        {"hearthware:desk_lamp_14", std::string("low"), "hearthware:desk_lamp_3"},
        {"hearthware:desk_lamp_14", std::string("7"), "hearthware:desk_lamp_7"},
        {"hearthware:desk_lamp_14", 9.0, "hearthware:desk_lamp_9"},
        {"hearthware:desk_lamp_14", 7.5, "hearthware:desk_lamp_14"},
        {"hearthware:desk_lamp_14", std::string("15"), "hearthware:desk_lamp_14"},
        {"hearthware:desk_lamp_14", std::monostate{}, "hearthware:desk_lamp_14"},  // a table
        {"hearthware:wall_lamp_off", std::string("9"), "hearthware:wall_lamp_on"},
        {"hearthware:wall_lamp_off", std::string("med"), "hearthware:wall_lamp_on"},
        {"hearthware:wall_lamp_on", 2.0, "hearthware:wall_lamp_off"},
        {"hearthware:wall_lamp_on", std::string("low"), "hearthware:wall_lamp_off"},
        {"hearthware:wall_lamp_on", std::string("bright"), "hearthware:wall_lamp_on"},
    };
    for (const row& r : rows) {
        // The 2 is there to show that a message changes the level and leaves the facing and colour
        // alone.
        p().map.set_node(at, r.start, 2);
        // A light whose channel was never set listens on the empty channel.
        send("", r.msg);
        EXPECT_EQ(name_at(at), r.after) << r.start;
        EXPECT_EQ(p().map.get_node(at).param2, 2) << r.start;
    }
    p().map.set_node(at, "hearthware:desk_lamp_14");
    // The lamp listens on the empty channel, so neither a named channel nor a message without one
    // may reach it. A missing channel is not the same as an empty one.
    send("hall", std::string("0"));
    send(std::nullopt, std::string("0"));
    EXPECT_EQ(name_at(at), "hearthware:desk_lamp_14");
}

TEST_F(wired_lighting, a_sneaking_punch_opens_an_empty_channel_form_that_sets_the_channel) {
    p().map.set_node(at, "hearthware:ceiling_lamp_14");
    p().map.meta(at).set_string("channel", "old");
    const item_def& lamp = *p().registry.find("hearthware:ceiling_lamp_14");
    // Without sneaking the same punch must open nothing, so this one comes before the controls are
    // set.
    lamp.on_punch(at, p().map.get_node(at), me(), pointed_thing::at_node(at, at.below()));
    EXPECT_FALSE(world->screens().open_screen("singleplayer"));
    world->players().set_controls("singleplayer", {.sneak = true});
    lamp.on_punch(at, p().map.get_node(at), me(), pointed_thing::at_node(at, at.below()));
    ASSERT_EQ(world->screens().open_screen("singleplayer"), "hearthware:lamp_set_channel");
    // The submit carries the text and the `proceed` button together, as a player confirming the
    // form would send them.
    ASSERT_FALSE(world->screens().submit("singleplayer", {{"channel", "hall"}, {"proceed", {}}}));
    EXPECT_EQ(p().map.meta(at).get_string("channel"), "hall");
    // Sending on the new channel shows that the light listens there and not merely that the text
    // was stored.
    send("hall", std::string("off"));
    EXPECT_EQ(name_at(at), "hearthware:ceiling_lamp_0");
}

// A game with the other package's lamp in place of the large lattice lantern.
class lighting_beside_darkage : public lighting {
protected:
    struct darkage final : package {
        // The node is registered in the constructor, so it exists as soon as the package is made
        // and before the next package loads.
        explicit darkage(platform& p) { p.registry.register_node("darkage:lamp", {.description = "Lamp"}); }
    };
    void SetUp() override {
        settings.set("mg_name", "flat");
        engine::server_options o = options();
        auto before = std::find_if(o.packages.begin(), o.packages.end(),
                                   [](const package_entry& e) { return e.name == "hearthware_lighting"; });
        // Placed ahead of the lighting, which has to find the other lamp already registered to
        // give up its own large lantern.
        o.packages.insert(before, {"darkage", [](platform& p, const package_set&) {
                                       return std::unique_ptr<package>(std::make_unique<darkage>(p));
                                   }});
        world = std::make_unique<engine::server>(o, settings);
        ASSERT_TRUE(world->ok()) << world->error();
    }
};

TEST_F(lighting_beside_darkage, every_large_lattice_lantern_name_is_the_other_lamp) {
    // All registered items are searched, since resolving a name would follow the alias and hide a
    // lantern node that was registered after all.
    for (const item_def* d : p().registry.all_items())
        EXPECT_FALSE(d->name.starts_with("hearthware:lattice_lantern_large"));
    for (const char* name : {"hearthware:lattice_lantern_large", "hearthware:lattice_lantern_large_7",
                             "hearthware:lattice_lantern_large_hi"})
        EXPECT_EQ(p().registry.resolve(name), "darkage:lamp") << name;
    // An old stack in a player's inventory must still place something, so the alias has to hold
    // for placing as well as for lookups.
    const auto placed = p().actions.item_place_node(item_stack("hearthware:lattice_lantern_large_7"), me(),
                                                    pointed_thing::at_node(at.below(), at));
    ASSERT_TRUE(placed.second);
    EXPECT_EQ(name_at(at), "darkage:lamp");
    // Eight small lanterns make the other lamp, which makes eight again.
    const item_stack small("hearthware:lattice_lantern_small_14");
    EXPECT_EQ(craft({small, small, small, small, small, small, small, small}).name, "darkage:lamp");
    EXPECT_EQ(craft({item_stack("darkage:lamp")}).count, 8);
}

}  // namespace
}  // namespace wh::mods::test
