// The bathroom: water that runs only over its basin and stops with it, the cabinet that
// keeps its stacks open and closed and across a restart, the toilet, and the old tiles.
#include "engine/core/effect_host.h"
#include "engine/core/event_log.h"
#include "engine/items/interaction.h"
#include "engine/map/world_map.h"
#include "support/world_fixture.h"

namespace wh::mods::test {
namespace {

// Sets fixtures into the world, works them with right-clicks, punches and digs, and reads the
// outcome from node names, param2, metadata, spawners, sounds and events. The helpers read the map
// when they are called, so a test can click the same cell again after its node has changed form.
// Two of the tests reopen the world, and what they check afterwards has to come back from storage.
// The fixture under a tap or shower must be in place before the click, since the click decides
// whether water runs.
class bathroom : public engine::test::world_fixture {
protected:
    platform& p() { return world->api(); }
    std::string name_at(node_pos pos) { return p().map.node_name(pos); }
    void click(node_pos pos) {
        // The definition is looked up from the node standing there now, so a second click on a
        // toggled fixture runs the handler of its new form.
        const item_def& d = p().registry.def(p().map.get_node(pos).id);
        d.on_rightclick(pos, p().map.get_node(pos), me(), item_stack{}, pointed_thing::at_node(pos, pos.above()));
    }
    bool running(node_pos pos) { return p().map.meta(pos).get_int("active") != 0; }
    // Counts the spawners of the whole world, not those of one fixture, so an exact count holds
    // only while nothing else is giving off particles.
    std::size_t streams() { return world->effects().spawners().size(); }
};

TEST_F(bathroom, taps_run_only_over_a_basin_and_stop_when_it_goes) {
    struct row {
        const char* below;
        bool runs;
    };
    const row rows[] = {
        {"hearthware:sink", true},
        {"hearthware:shower_tray", true},
        {"hearthware:bathtub_clawfoot_brass_taps", false},  // only the shower takes the tubs
        {"default:stone", false},
    };
    int x = 0;
    for (const row& r : rows) {
        // x grows before it is used, so the columns stand at x = 2, 4, 6 and 8 with a free column
        // between neighbours. The sink is the first row and therefore stands at x = 2, where the
        // removal below looks for it.
        const node_pos taps{x += 2, 2, 0};
        p().map.set_node(taps.below(), r.below);
        p().map.set_node(taps, "hearthware:taps");
        click(taps);
        EXPECT_EQ(running(taps), r.runs) << r.below;
    }
    // Removing the sink under running taps stops their water and their sound.
    const node_pos over_sink{2, 2, 0};
    // The sound's handle is read while the taps still run, so the last check asks about the very
    // sound that the click started.
    const auto sound = std::uint64_t(p().map.meta(over_sink).get_int("sound"));
    p().map.remove_node(over_sink.below());
    EXPECT_FALSE(running(over_sink));
    // The running flag must drop within remove_node itself, while the sound is given two steps to
    // disappear.
    world->step();
    world->step();
    EXPECT_FALSE(world->effects().sounds().contains(sound));
}

TEST_F(bathroom, the_shower_needs_its_tray_two_cells_down_and_the_tray_stops_both) {
    const node_pos tray{0, 1, 0};
    p().map.set_node(tray, "hearthware:shower_tray");
    // Right above the tray it gives no water.
    p().map.set_node(tray.above(), "hearthware:shower_head");
    click(tray.above());
    EXPECT_FALSE(running(tray.above()));

    // The taps replace the shower head in the cell right above the tray, and a new head goes one
    // cell higher. With the tray at y = 1, the taps are at y = 2 and the head at y = 3.
    p().map.set_node(tray.above(), "hearthware:taps");
    p().map.set_node(tray.above().above(), "hearthware:shower_head");
    click(tray.above());
    click(tray.above().above());
    EXPECT_TRUE(running(tray.above()));
    EXPECT_TRUE(running(tray.above().above()));
    // One stream belongs to the taps and one to the shower head. Both must be gone as soon as the
    // tray is removed, with no step in between.
    EXPECT_EQ(streams(), 2u);
    p().map.remove_node(tray);
    EXPECT_EQ(streams(), 0u);
}

TEST_F(bathroom, the_medicine_cabinet_keeps_its_stacks_open_closed_and_across_a_restart) {
    const node_pos at{0, 1, 0};
    // The param2 of 2 is a facing other than the default, so the check after the punch would
    // notice an opening that resets it.
    p().map.set_node(at, "hearthware:medicine_cabinet", 2);
    EXPECT_EQ(p().map.meta(at).get_string("infotext"), "Medicine cabinet");
    p().map.meta(at).inventory().add_item("main", item_stack("default:apple", 3));
    world->actions().punch_node(at, me());
    EXPECT_EQ(name_at(at), "hearthware:medicine_cabinet_open");
    EXPECT_EQ(p().map.get_node(at).param2, 2);
    // The apples are what holds the cabinet here: the same open form is dug successfully at the
    // end, once its slot has been emptied.
    EXPECT_FALSE(p().actions.node_dig(at, p().map.get_node(at), me()));

    world->run_for(6);
    reopen();
    EXPECT_EQ(p().map.meta(at).inventory().stack("main", 0).to_string(), "default:apple 3");
    // One punch closes the cabinet, which also shows that it came back from the restart in its
    // open form.
    world->actions().punch_node(at, me());
    EXPECT_EQ(name_at(at), "hearthware:medicine_cabinet");
    p().map.meta(at).inventory().set_stack("main", 0, item_stack{});
    // It is opened again before digging, so the item received at the end shows that the open form
    // drops the closed cabinet.
    world->actions().punch_node(at, me());
    EXPECT_TRUE(p().actions.node_dig(at, p().map.get_node(at), me()));
    EXPECT_TRUE(me().inventory().contains_item("main", item_stack("hearthware:medicine_cabinet")));
}

TEST_F(bathroom, the_open_toilet_flushes_when_closed_and_opens_silently) {
    const node_pos at{0, 1, 0};
    p().map.set_node(at, "hearthware:toilet_open", 1);
    // Takes away whatever placing the toilet recorded, so that the next take holds the events of
    // the click alone.
    world->events().take();
    click(at);
    EXPECT_EQ(name_at(at), "hearthware:toilet");
    // The whole list is compared, so a second sound would fail the test as surely as a missing
    // one.
    EXPECT_EQ(world->events().take().sounds, (std::vector<std::string>{"hearthware_toilet_flush"}));
    click(at);
    EXPECT_EQ(name_at(at), "hearthware:toilet_open");
    EXPECT_EQ(p().map.get_node(at).param2, 1);
    EXPECT_TRUE(world->events().take().sounds.empty());
}

// The toilet and the tubs are meshes that give their collision shape as their node box.
TEST_F(bathroom, a_player_lands_on_the_bowl_of_either_toilet_and_in_the_far_end_of_a_tub) {
    struct row {
        const char* node;
        vec3 drop_at;  // from the node's centre
        double rests_at;
    };
    const row rows[] = {
        {"hearthware:toilet", {0, 2, -0.2}, 1.0 / 16},
        {"hearthware:toilet_open", {0, 2, -0.2}, 1.0 / 16},
        // The body reaches one cell along +x; its floor lies at -0.3125 over there.
        {"hearthware:bathtub_clawfoot_chrome_taps", {0.9, 2, 0}, -0.3125},
    };
    int x = 0;
    for (const row& r : rows) {
        // The fixtures stand four cells apart, at x = 4, 8 and 12, so a tub that reaches into the
        // next cell stays clear of the others.
        const node_pos at{x += 4, 1, 0};
        p().map.set_node(at, r.node, 0);
        const vec3 centre = at.center();
        // The player starts two units above the node's centre and falls. For the tub, the offset
        // of 0.9 lies past the cell's own edge at 0.5, so the landing tests the part of the body
        // that sticks out into the neighbouring cell.
        me().set_pos({centre.x + r.drop_at.x, centre.y + r.drop_at.y, centre.z + r.drop_at.z});
        world->run_for(2);
        EXPECT_NEAR(me().pos_or({}).y, centre.y + r.rests_at, 1e-9) << r.node;
    }
}

TEST_F(bathroom, a_tile_placed_from_a_plain_stack_is_neutral_and_digs_back_plain) {
    const node_pos at{0, 1, 0};
    const auto placed = p().actions.item_place_node(item_stack("hearthware:bathroom_tiles_light"), me(),
                                                    pointed_thing::at_node(at.below(), at));
    ASSERT_TRUE(placed.second);
    EXPECT_EQ(p().map.get_node(at).param2, 240);
    const item_def& tile = *p().registry.find("hearthware:bathroom_tiles_light");
    // Calls the tile's own dig handler, which has to clear the cell and hand over the item by
    // itself.
    EXPECT_TRUE(tile.on_dig(at, p().map.get_node(at), me()));
    EXPECT_EQ(name_at(at), "air");
    const item_stack back = me().inventory().stack("main", 0);
    EXPECT_EQ(back.name, "hearthware:bathroom_tiles_light");
    // A leftover index would make the dug tile differ from the plain stack it was placed from,
    // even though its colour is the neutral one.
    EXPECT_FALSE(back.meta.contains("palette_index"));

    // A tile and a dye make a tile of that colour.
    const craft_result red = p().registry.craft(craft_method::normal, 2,
                                                {item_stack("hearthware:bathroom_tiles_dark"), item_stack("dye:red")});
    EXPECT_EQ(red.output.name, "hearthware:bathroom_tiles_dark");
    EXPECT_EQ(red.output.meta.get_int("palette_index"), 4 * 24);  // plain shade, first hue
}

TEST_F(bathroom, old_one_colour_tiles_become_palette_tiles_once) {
    struct row {
        const char* old;
        const char* now;
        int param2;
        const char* dye;
    };
    // The coloured rows follow shade times 24 plus hue. Yellow is 4 * 24 + 4 = 100, while the s50
    // dyes use shade 5: red 5 * 24 + 0 = 120, yellow 124, green 128 and blue 136. The greys and
    // black lie above the neutral 240. Two old tiles end with black at 255 and differ only in
    // their base tile, so the name has to be checked along with param2.
    const row rows[] = {
        {"hearthware:tiles_4", "hearthware:bathroom_tiles_medium", 255, "tintwheel:black"},
        {"hearthware:tiles_tan", "hearthware:bathroom_tiles_light", 124, "tintwheel:yellow_s50"},
        {"hearthware:tiles_1", "hearthware:bathroom_tiles_light", 244, "tintwheel:light_grey"},
        {"hearthware:tiles_blue", "hearthware:bathroom_tiles_light", 136, "tintwheel:blue_s50"},
        {"hearthware:tiles_2", "hearthware:bathroom_tiles_light", 247, "tintwheel:grey"},
        {"hearthware:tiles_3", "hearthware:bathroom_tiles_light", 255, "tintwheel:black"},
        {"hearthware:tiles_red", "hearthware:bathroom_tiles_light", 120, "tintwheel:red_s50"},
        {"hearthware:tiles_yellow", "hearthware:bathroom_tiles_light", 100, "tintwheel:yellow"},
        {"hearthware:tiles_green", "hearthware:bathroom_tiles_light", 128, "tintwheel:green_s50"},
    };
    const int count = int(std::size(rows));
    // A new world, written by a game that still had the old tiles and no conversion.
    std::vector<std::string> names;
    for (const row& r : rows) names.push_back(r.old);
    start_older("hearthware_bathroom", names);
    const int x = 200;  // away from the player, so the block loads once the world runs
    world->map().emerge_area({x, 1, 0}, {x + count - 1, 1, 0});
    world->run_for(1);
    // The old tiles are written with a param2 of 3, which must not survive: the conversion puts
    // the colour there instead.
    for (int i = 0; i < count; ++i) p().map.set_node({x + i, 1, 0}, rows[i].old, 3);
    world->run_for(6);
    reopen();
    // Reading the cells brings their block in from storage, as no player is near enough to do it.
    // The step after it gives the conversion its turn before anything is checked.
    for (int i = 0; i < count; ++i) world->map().get_node_load({x + i, 1, 0});
    world->step();
    for (int i = 0; i < count; ++i) {
        const node_pos pos{x + i, 1, 0};
        EXPECT_EQ(name_at(pos), rows[i].now) << rows[i].old;
        EXPECT_EQ(p().map.get_node(pos).param2, rows[i].param2) << rows[i].old;
        EXPECT_EQ(p().map.meta(pos).get_string("dye"), rows[i].dye) << rows[i].old;
        EXPECT_EQ(p().map.meta(pos).get_string("palette"), "ext") << rows[i].old;
    }
}

}  // namespace
}  // namespace wh::mods::test
