// The kitchen: fridges that need their upper cell, locks that keep a second player out,
// cookers at their own speeds whose idle blocks stay saved, the faucet over a sink, cabinets
// that the airbrush paints with their contents kept, and old cabinets and fridges loading as
// the new ones.
#include "mods/hearthware_kitchen/kitchen.h"
#include "engine/core/effect_host.h"
#include "engine/core/event_log.h"
#include "engine/core/screen_host.h"
#include "engine/items/interaction.h"
#include "engine/map/map_block.h"
#include "engine/map/node_action_runner.h"
#include "engine/map/world_map.h"
#include "engine/players/player_world.h"
#include "support/world_fixture.h"

namespace wh::mods::test {
namespace {

// A craft item that takes ten seconds to cook, beside the game's packages.
struct slow_recipe final : package {
    // The long cooking time spreads the cookers' speeds far enough apart to show as different
    // numbers of runs.
    explicit slow_recipe(platform& p) {
        p.registry.register_craftitem("kitchen_test:stew", {.description = "Stew"});
        p.registry.register_craft(
            cooking_recipe{.output = "default:apple", .recipe = "kitchen_test:stew", .cooktime = 10});
    }
};

// Fixture for the kitchen tests. Its helpers place, click, move stacks and run the cookers' action
// as the game would, and return what was left, moved or logged so that each test can check it.
class kitchen : public engine::test::world_fixture {
protected:
    // The extra package is appended to the base fixture's options, so it loads along with the
    // game's own packages when the world starts.
    engine::server_options options() override {
        engine::server_options o = world_fixture::options();
        o.packages.push_back({.name = "kitchen_test", .load = [](platform& p, const package_set&) {
                                  return std::unique_ptr<package>(std::make_unique<slow_recipe>(p));
                              }});
        return o;
    }
    platform& p() { return world->api(); }
    std::string name_at(node_pos pos) { return p().map.node_name(pos); }
    int param2_at(node_pos pos) { return p().map.get_node(pos).param2; }
    // Dereferences the lookup unchecked, so the name must be a registered one.
    const item_def& def(std::string_view name) { return *p().registry.find(name); }
    // Looks along a facedir (0 +z, 1 +x, 2 -z, 3 -x), level, or straight down.
    void look(int facedir, double pitch = 0) {
        me().set_look_vertical(pitch);
        // Yaw turns the opposite way to facedir, hence the minus: facedir 1 becomes -pi/2, which
        // looks along +x.
        me().set_look_horizontal(-facedir * pi / 2);
    }
    // Right-clicks the top face of the cell below `at` holding the stack, as a player does.
    std::optional<item_stack> place(player_ref who, item_stack stack, node_pos at) {
        const pointed_thing on_top = pointed_thing::at_node(at.below(), at);
        const item_def& d = def(stack.name);
        // An item with its own on_place has to go through it, because general placing would skip
        // its special rules. Both paths return the stack that remains.
        if (d.on_place) return d.on_place(stack, who, on_top);
        return p().actions.item_place(stack, who, on_top);
    }
    void click(node_pos pos) {
        const node n = p().map.get_node(pos);
        p().registry.def(n.id).on_rightclick(pos, n, me(), item_stack{}, pointed_thing::at_node(pos, pos.above()));
    }
    // Replaces the player's first slot with the stack and returns how many items the node
    // accepted; 0 means the move was refused.
    int put(player_ref who, node_pos at, std::string_view list, item_stack stack) {
        who.inventory().set_stack("main", 0, stack);
        return world->actions().move_items(who, {.from = {.type = inventory_location::kind::player, .name = who.name()},
                                                 .from_list = "main",
                                                 .to = {.type = inventory_location::kind::node, .pos = at},
                                                 .to_list = std::string(list)});
    }
    // Taking the events also empties them, so a second call sees only lines logged since the
    // first.
    std::vector<std::string> log_lines() { return world->events().take().log; }
    // One run of the cookers' timed action at a node.
    void tick(node_pos at) {
        // Picks the action by its label and by the node's present name, since a cooker changes its
        // name while it burns. Calling it directly lets a test count runs exactly, without
        // depending on world time. The first match returns, so the failure below is reached only
        // when nothing matched.
        for (const abm_def& a : world->node_actions().abms())
            if (a.label == "furnaces" && std::ranges::count(a.nodenames, name_at(at)) > 0)
                return a.action(at, p().map.get_node(at), 0, 0);
        FAIL() << "no furnace action on " << name_at(at);
    }
};

// Crafts from grid rows of item names ("" an empty cell), three cells wide.
TEST_F(kitchen, recipes_make_the_appliances_cabinets_and_their_padlocked_twins) {
    struct row {
        std::vector<std::string> grid;
        const char* makes;
    };
    const std::string wood = "default:wood", stick = "default:stick", steel = "default:steel_ingot";
    const std::string heat = "basic_materials:heating_element";
    // Each grid lists its cells row by row, three to a row; a grid may stop early when the
    // remaining cells are empty.
    const row rows[] = {
        {{wood, stick, wood, wood, stick, wood, wood, stick, wood}, "hearthware:kitchen_cabinet_colorable"},
        {{wood, steel, wood, wood, steel, wood, wood, stick, wood}, "hearthware:kitchen_cabinet_colorable_with_sink"},
        {{steel, steel, steel, "", "hearthware:kitchen_cabinet_colorable", ""},
         "hearthware:kitchen_cabinet_colorable_steel"},
        {{"hearthware:kitchen_cabinet_colorable"}, "hearthware:kitchen_cabinet_colorable_half 2"},
        {{"hearthware:kitchen_cabinet_colorable_half_locked"}, ""},
        {{"hearthware:kitchen_cabinet_colored_with_drawers", "basic_materials:padlock"},
         "hearthware:kitchen_cabinet_colored_with_drawers_locked"},
        {{"hearthware:oven_active", "basic_materials:padlock"}, "hearthware:oven_active_locked"},
        {{heat, steel, heat, steel, "default:glass", steel, steel, heat, steel}, "hearthware:oven_steel"},
        {{"hearthware:oven_steel", "dye:white", "dye:white"}, "hearthware:oven"},
        {{steel, steel, steel, steel, "default:glass", "basic_materials:ic", steel, "default:copper_ingot",
          "basic_materials:energy_crystal_simple"},
         "hearthware:microwave_oven 2"},
        {{"stairs:slab_wood", "", "", "hearthware:dishwasher"}, "hearthware:dishwasher_wood"},
        {{"", steel, "", steel, "", "", "hearthware:taps", "", ""}, "hearthware:kitchen_faucet"},
        {{"hearthware:refrigerator_steel", "dye:white", "dye:white", "dye:white"}, "hearthware:refrigerator_white"},
        {{"hearthware:toilet_paper", "hearthware:toilet_paper"}, "hearthware:paper_towel"},
    };
    for (const row& r : rows) {
        std::vector<item_stack> grid;
        for (const std::string& n : r.grid) grid.emplace_back(n);
        EXPECT_EQ(p().registry.craft(craft_method::normal, 3, grid).output.to_string(), r.makes) << r.grid.front();
    }
    // The table decor's cutlery is the kitchen's to register; its marble comes from a package
    // this game lacks, so the recipe stands and cannot be made.
    const std::optional<shaped_recipe> cutlery = p().registry.recipe_for("hearthware:cutlery_set");
    ASSERT_TRUE(cutlery);
    // The size is checked first because the next line indexes the second row.
    ASSERT_EQ(cutlery->recipe.size(), 2u);
    EXPECT_TRUE(cutlery->recipe[1][1].starts_with("building_blocks:")) << cutlery->recipe[1][1];
}

TEST_F(kitchen, a_fridge_needs_its_upper_cell_and_clears_grass_there) {
    look(0);
    const node_pos blocked{0, 1, 2}, grassy{3, 1, 2};
    // Stone in the upper cell must stop the placing: the stack comes back whole and the lower cell
    // stays air.
    p().map.set_node(blocked.above(), "default:stone");
    const std::optional<item_stack> kept = place(me(), item_stack("hearthware:refrigerator_white"), blocked);
    EXPECT_EQ(kept->count, 1);
    EXPECT_EQ(name_at(blocked), "air");

    // Grass gives way instead. The fridge occupies only the lower cell, and the upper one ends as
    // air.
    p().map.set_node(grassy.above(), "default:grass_1");
    const std::optional<item_stack> left = place(me(), item_stack("hearthware:refrigerator_steel"), grassy);
    EXPECT_TRUE(left->empty());
    EXPECT_EQ(name_at(grassy), "hearthware:refrigerator_steel");
    EXPECT_EQ(name_at(grassy.above()), "air");
    const node_meta_ref meta = p().map.meta(grassy);
    EXPECT_EQ(meta.get_string("infotext"), "Refrigerator");
    EXPECT_EQ(meta.inventory().size("main"), 50);
    EXPECT_EQ(def("hearthware:refrigerator_steel_locked").description, "Refrigerator (stainless steel) (Locked)");
}

TEST_F(kitchen, a_locked_fridge_and_a_locked_cooker_refuse_a_second_player) {
    look(0);
    const player_ref stranger = *world->join("stranger");
    struct row {
        const char* locked;
        const char* list;
        node_pos at;
    };
    const row rows[] = {{"hearthware:refrigerator_white_locked", "main", {0, 1, 2}},
                        {"hearthware:oven_steel_locked", "src", {3, 1, 2}}};
    for (const row& r : rows) {
        // Placing in the first player's name is what makes that player the owner; the checks below
        // depend on it.
        place(me(), item_stack(r.locked), r.at);
        ASSERT_EQ(name_at(r.at), r.locked);
        EXPECT_EQ(p().map.meta(r.at).get_string("owner"), "singleplayer");
        EXPECT_EQ(put(stranger, r.at, r.list, item_stack("default:cobble", 2)), 0) << r.locked;
        // The lines are taken once and kept, because taking them empties the log.
        const std::vector<std::string> log = log_lines();
        EXPECT_TRUE(std::ranges::any_of(log, [](const std::string& l) {
            return l.find("stranger tried to access a") != std::string::npos;
        })) << r.locked;
        // Nothing is stored yet, so this refusal comes from the lock and not from the contents.
        EXPECT_FALSE(p().actions.node_dig(r.at, p().map.get_node(r.at), stranger)) << r.locked;
        EXPECT_EQ(put(me(), r.at, r.list, item_stack("default:cobble", 2)), 2) << r.locked;
        // Now the contents are the obstacle: even the owner cannot dig while the two cobble are
        // inside.
        EXPECT_FALSE(p().actions.node_dig(r.at, p().map.get_node(r.at), me())) << "holds cobble: " << r.locked;
    }
    EXPECT_EQ(p().map.meta({0, 1, 2}).get_string("infotext"), "Refrigerator (owned by singleplayer)");
}

TEST_F(kitchen, cookers_cook_at_their_own_speed_and_say_why_they_are_cold) {
    struct row {
        const char* cooker;
        const char* item;
        int runs;  // after the run that lights the fuel
    };
    // The counts pin each speed from both sides. If every run adds the same share, a ten-second
    // stew that is done on run 8 but not on run 7 means between 1.25 and 1.43 seconds a run for
    // the oven; done on run 7 but not 6 means 1.43 to 1.67 for the microwave.
    const row rows[] = {
        {"hearthware:oven", "kitchen_test:stew", 8},
        {"hearthware:microwave_oven", "kitchen_test:stew", 7},
        {"hearthware:oven_steel", "default:cobble", 3},
        {"hearthware:microwave_oven", "default:cobble", 2},
    };
    const node_pos at{0, 1, 0};
    for (const row& r : rows) {
        p().map.set_node(at, r.cooker);
        const inventory_ref lists = p().map.meta(at).inventory();
        lists.set_stack("fuel", 0, item_stack("default:coal_lump"));
        lists.set_stack("src", 0, item_stack(r.item));
        // This run lights the fuel and is not counted in the row.
        tick(at);
        // Stops one run short, so the output can be seen empty just before it appears. With 8
        // runs, the loop makes 7 and the separate call after it the eighth.
        for (int run = 1; run < r.runs; ++run) tick(at);
        EXPECT_TRUE(lists.is_empty("dst")) << r.cooker << " " << r.item;
        tick(at);
        EXPECT_FALSE(lists.is_empty("dst")) << r.cooker << " " << r.item;
        // Fuel is still burning when the item is done, so the node wears its active name.
        EXPECT_EQ(name_at(at), std::string(r.cooker) + "_active");
        // The next row cooks at the same position, so leftover fuel and output are cleared before
        // it starts.
        lists.set_list("fuel", {});
        lists.set_list("dst", {});
    }
    EXPECT_EQ(p().map.meta(at).inventory().size("dst"), 2);  // the microwave's one row of two

    // With no fuel, a single run is enough to write the reason into the infotext.
    p().map.set_node(at, "hearthware:oven");
    tick(at);
    EXPECT_EQ(p().map.meta(at).get_string("infotext"), "Oven (out of fuel)");
    p().map.set_node(at, "hearthware:microwave_oven_locked");
    tick(at);
    EXPECT_EQ(p().map.meta(at).get_string("infotext"), "Microwave Oven (Locked) (out of fuel)");
}

TEST_F(kitchen, an_idle_cooker_leaves_its_saved_block_alone) {
    const node_pos at{0, 1, 0};
    p().map.set_node(at, "hearthware:oven");
    // Lets the idle oven write its infotext before the save, so that first change is not mistaken
    // for a later one.
    world->run_for(3);
    world->save();
    // The cooker at {0, 1, 0} lies in this block, whose dirty flag tells whether it needs saving
    // again.
    const engine::map_block* block = world->map().loaded_block({0, 0, 0});
    ASSERT_NE(block, nullptr);
    ASSERT_FALSE(block->dirty);
    world->run_for(5);
    EXPECT_EQ(p().map.meta(at).get_string("infotext"), "Oven (out of fuel)");
    // An idle cooker may not store the same text anew on its later runs, or its block would be
    // marked for saving without end.
    EXPECT_FALSE(block->dirty);
}

TEST_F(kitchen, the_faucet_runs_only_over_a_sink_and_stops_with_it) {
    struct row {
        const char* below;
        int facedir;
        bool runs;
    };
    const row rows[] = {
        {"hearthware:kitchen_cabinet_colorable_with_sink", 0, true},
        {"hearthware:kitchen_cabinet_colored_with_sink_locked", 3, true},
        {"hearthware:sink", 1, true},
        {"hearthware:kitchen_cabinet_colorable", 0, false},
        {"hearthware:kitchen_cabinet_colorable_with_sink", 5, false},  // turned onto a side
    };
    int x = 0;
    for (const row& r : rows) {
        // The faucets stand at x 2, 4, 6, 8 and 10, each one cell above its base. The checks after
        // the loop address the first two by these positions.
        const node_pos faucet{x += 2, 2, 0};
        p().map.set_node(faucet.below(), r.below);
        // The row's facedir turns the faucet, not the node below it. Values 0 to 3 stand upright;
        // 5 is tipped over and must not run even above a sink.
        p().map.set_node(faucet, "hearthware:kitchen_faucet", r.facedir);
        click(faucet);
        EXPECT_EQ(p().map.meta(faucet).get_int("active") != 0, r.runs) << r.below << " " << r.facedir;
    }
    // One spawner for each of the three rows that run; the two refused clicks must leave none
    // behind.
    EXPECT_EQ(world->effects().spawners().size(), 3u);
    // A second click stops it; digging the sink cabinet under a running faucet stops it too.
    click({2, 2, 0});
    EXPECT_EQ(p().map.meta({2, 2, 0}).get_int("active"), 0);
    // Removes the sink below the second faucet, which must notice without being clicked.
    p().map.remove_node({4, 1, 0});
    EXPECT_EQ(p().map.meta({4, 2, 0}).get_int("active"), 0);
    // Three were running, one was clicked off and one lost its sink, so a single spawner remains.
    EXPECT_EQ(world->effects().spawners().size(), 1u);
}

TEST_F(kitchen, the_airbrush_paints_a_cabinet_into_its_coloured_form_keeping_contents_and_lock) {
    const node_pos at{0, 1, 2}, locked{2, 1, 2};
    look(0);
    place(me(), item_stack("hearthware:kitchen_cabinet_colorable"), at);
    place(me(), item_stack("hearthware:kitchen_cabinet_colorable_granite_locked"), locked);
    // White, facing a side.
    const int facing = param2_at(at);
    // Unpainted, param2 holds the facing alone, and 2 to 5 are the four walls.
    EXPECT_GE(facing, 2);
    EXPECT_LE(facing, 5);
    p().map.meta(at).inventory().add_item("main", item_stack("default:apple", 3));
    p().map.meta(locked).inventory().add_item("main", item_stack("default:apple", 2));

    // The dyes lie in slots 1 and 2, leaving slot 0 for the cabinet that is dug up later.
    me().inventory().set_stack("main", 1, item_stack("dye:red", 5));
    me().inventory().set_stack("main", 2, item_stack("dye:white", 5));
    // The picker chooses a colour; a left-click with the airbrush paints it.
    auto paint = [&](node_pos pos, const char* colour) {
        const item_stack brush("tintwheel:airbrush");
        me().set_wielded_item(brush);
        const pointed_thing on = pointed_thing::at_node(pos, pos.above());
        // The order matters: on_place opens the picker, the two submits choose a colour and accept
        // it, and only then does on_use paint with that choice.
        def(brush.name).on_place(brush, me(), on);
        world->screens().submit("singleplayer", {{colour}});
        world->screens().submit("singleplayer", {{"accept"}});
        def(brush.name).on_use(brush, me(), on);
    };
    // White is the colour of the unpainted form, so the name must not change; the same cabinet is
    // then painted red.
    paint(at, "white");
    EXPECT_EQ(name_at(at), "hearthware:kitchen_cabinet_colorable");
    paint(at, "red");
    paint(locked, "red");
    EXPECT_EQ(name_at(at), "hearthware:kitchen_cabinet_colored");
    EXPECT_EQ(name_at(locked), "hearthware:kitchen_cabinet_colored_granite_locked");
    // A painted cabinet packs both values into param2 as colour times 8 plus facing. Facing 4 with
    // colour 3 would be stored as 28, where 28 % 8 is 4 and 28 / 8 is 3.
    EXPECT_EQ(param2_at(at) % 8, facing);
    EXPECT_NE(param2_at(at) / 8, 0);
    EXPECT_EQ(p().map.meta(at).inventory().stack("main", 0).to_string(), "default:apple 3");
    EXPECT_EQ(p().map.meta(locked).get_string("owner"), "singleplayer");
    EXPECT_EQ(p().map.meta(locked).get_string("infotext"), "Kitchen Cabinet (owned by singleplayer)");

    // Dug and placed again, the coloured cabinet keeps its colour; looking down it still faces a side.
    const int colour = param2_at(at) / 8;
    p().map.meta(at).inventory().set_list("main", {});
    // Empties the hand of the airbrush, so the dug cabinet can land in the first slot, where it is
    // read below.
    me().set_wielded_item({});
    ASSERT_TRUE(p().actions.node_dig(at, p().map.get_node(at), me()));
    const item_stack dug = me().inventory().stack("main", 0);
    EXPECT_EQ(dug.name, "hearthware:kitchen_cabinet_colored");
    // A straight downward look points at no wall, so the placing has to choose a side by itself; a
    // result below 2 would mean floor or ceiling.
    look(1, pi / 2);
    place(me(), dug, at);
    EXPECT_EQ(param2_at(at) / 8, colour);
    EXPECT_GE(param2_at(at) % 8, 2);
}

TEST_F(kitchen, old_cabinets_become_white_paintable_ones_and_old_fridges_load_as_new) {
    // Copies the names, because the list is used throughout the test, before and after the world
    // is reopened.
    const std::vector<std::string> olds(hearthware_kitchen::old_cabinets().begin(),
                                        hearthware_kitchen::old_cabinets().end());
    start_older("hearthware_kitchen", olds);
    const int x = 300;
    const int count = int(olds.size());
    // The cells must be loaded before nodes can be set in them.
    world->map().emerge_area({x, 1, 0}, {x + count, 1, 0});
    world->run_for(1);
    // The old facings 0 to 3 land on the walls 3, 4, 2, 5; anything else on 3.
    const int stored[] = {0, 1, 2, 3, 7, 0, 1, 2, 3, 7, 0, 1};
    const int wall[] = {3, 4, 2, 5, 3, 3, 4, 2, 5, 3, 3, 4};
    for (int i = 0; i < count; ++i) {
        p().map.set_node({x + i, 1, 0}, olds[std::size_t(i)], stored[i]);
        // The old nodes get list size, contents and owner by hand, in the state a saved cabinet
        // would have.
        p().map.meta({x + i, 1, 0}).inventory().set_size("main", 24);
        // Each cabinet holds a different number of apples, one more than its index, so contents
        // that ended up in the wrong cabinet would show.
        p().map.meta({x + i, 1, 0}).inventory().add_item("main", item_stack("default:apple", i + 1));
        p().map.meta({x + i, 1, 0}).set_string("owner", "singleplayer");
    }
    world->run_for(6);
    reopen();
    // After reopening, the cells are loaded again from the save, and the step that follows lets
    // the conversion run before anything is checked.
    for (int i = 0; i < count; ++i) world->map().get_node_load({x + i, 1, 0});
    world->step();
    for (int i = 0; i < count; ++i) {
        const node_pos pos{x + i, 1, 0};
        std::string want = olds[std::size_t(i)];
        // Swaps the eight characters of "_cabinet" for the longer form and keeps any ending, so
        // "kitchen_cabinet_half" becomes "kitchen_cabinet_colorable_half". A name without that
        // part would make replace throw.
        want.replace(want.find("_cabinet"), 8, "_cabinet_colorable");
        EXPECT_EQ(name_at(pos), want);
        EXPECT_EQ(param2_at(pos), wall[i]) << olds[std::size_t(i)];
        EXPECT_EQ(p().map.meta(pos).inventory().stack("main", 0).count, i + 1) << olds[std::size_t(i)];
        EXPECT_EQ(p().map.meta(pos).get_string("owner"), "singleplayer");
    }
    struct alias_row {
        const char* old;
        const char* now;
    };
    const alias_row aliases[] = {{"hearthware:refrigerator_white_bottom", "hearthware:refrigerator_white"},
                                 {"hearthware:refrigerator_white_top", "air"},
                                 {"hearthware:refrigerator_locked", "hearthware:refrigerator_white_locked"},
                                 {"hearthware:refrigerator_steel_top_locked", "air"}};
    // Aliases need no reload: setting the old name already yields the new node. Old upper halves
    // become air, because the new fridge fills only the lower cell.
    for (const alias_row& a : aliases) {
        p().map.set_node({0, 1, 0}, a.old);
        EXPECT_EQ(name_at({0, 1, 0}), a.now);
    }
}

}  // namespace
}  // namespace wh::mods::test
