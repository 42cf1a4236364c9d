// The console's commands in a running world: each reply's keys, the road through the rooms,
// and errors that change nothing. Scenes are built with `set` and `fill`, so no test leans on
// the terrain.

#include <gtest/gtest.h>

#include "console_runner.h"
#include "engine/items/item_registry.h"
#include "engine/map/block_codec.h"
#include "engine/map/map_block.h"
#include "engine/storage/world_db.h"

namespace wh::app {
namespace {

using nlohmann::json;

// Runs one console session in a temporary home of its own, so that each script starts from a fresh
// world. The replies returned by run() belong to the script and are replaced by its next run.
struct world_script {
    test::temp_dir home;
    test_console::console_run r;

    // Runs the lines in a survival world of level ground; replies[0] is the first given line's.
    const std::vector<json>& run(std::string_view lines) {
        r = test_console::run(home.path(), "submit btn_survival\n" + std::string(lines),
                              {.set = {{"mg_name", "flat"}}, .seed = 7});
        // EXPECT and not ASSERT, because a fatal assertion needs a function that returns void. If
        // the session gave no replies this fails, but the line below still has to cope with an
        // empty list.
        EXPECT_TRUE(!r.replies.empty() && r.replies[0]["ok"] == true) << (r.lines.empty() ? "" : r.lines[0]);
        // Drops the reply to the submit line that enters the world. `r.lines` keeps its line for
        // that reply, so replies[i] belongs to r.lines[i + 1].
        replies.assign(r.replies.begin() + (r.replies.empty() ? 0 : 1), r.replies.end());
        return replies;
    }
    std::vector<json> replies;
};

// An empty slot is null in the reply, so callers can compare the result with nullptr.
json first_stack(const json& player_reply) { return player_reply["inventory"]["main"][0]; }

// The counts add up to the whole box: 3 x 3 x 2 = 18 nodes, of which 12 are stone from the 3 x 2 x
// 2 fill, one is the chest and 5 are air. The three failing commands stand between two equal
// censuses, so any partial change would show in the last comparison.
TEST(console_commands, set_fill_node_and_census) {
    world_script w;
    auto& r = w.run(
        "fill 10,5,10 12,6,11 default:stone\n"
        "set 11,7,10 default:chest\n"
        "census 10,5,10 12,7,11\n"
        "node 11,7,10\n"
        "set 11,7,10 default:no_such_node\n"
        "fill 0,0,0 500,500,500 default:stone\n"
        "fill 10,5,10 10,5,10 ignore\n"
        "census 10,5,10 12,7,11\n");
    ASSERT_EQ(r.size(), 8u);
    EXPECT_EQ(r[2]["nodes"]["default:stone"], 12);
    EXPECT_EQ(r[2]["nodes"]["default:chest"], 1);
    EXPECT_EQ(r[2]["nodes"]["air"], 5);
    EXPECT_EQ(r[3]["name"], "default:chest");
    for (const char* key : {"param2", "light", "meta", "inventory", "timer"}) EXPECT_TRUE(r[3].contains(key)) << key;
    EXPECT_TRUE(r[3]["inventory"].contains("main"));  // the chest's construct handler ran
    EXPECT_FALSE(r[4]["ok"]);
    EXPECT_FALSE(r[5]["ok"]);
    EXPECT_FALSE(r[6]["ok"]);  // the map would not keep it: no success for nothing done
    EXPECT_EQ(r[7], r[2]);     // the errors changed nothing
}

// A stored name that nobody registers any more is counted under that name.
TEST(console_commands, census_counts_a_node_nobody_registered_by_its_stored_name) {
    // Runs the game twice on one home and edits the stored block in between. The first run must
    // end with status 0 before its database is opened here, and the inner braces let go of that
    // database before the second run uses the same world.
    test::temp_dir home;
    const test_console::console_options flat{.set = {{"mg_name", "flat"}}, .seed = 7};
    auto first = test_console::run(home.path(), "submit btn_survival\nfill 0,0,0 3,3,3 default:stone\nquit\n", flat);
    ASSERT_EQ(first.status, 0) << first.first_failure();
    {
        // The block as a game without that node's package would have stored it.
        std::string error;
        auto db = engine::world_db::open(home.path() / "worlds" / "survival", error);
        ASSERT_TRUE(db) << error;
        auto bytes = db->load_block({0, 0, 0});
        ASSERT_TRUE(bytes);
        // The registry has nothing registered by the test, so the stone is foreign to it as well.
        // Its stored name has to survive decoding and encoding, or the census below would not find
        // 63 of them.
        engine::item_registry bare;
        bare.freeze();
        engine::map_block block;
        ASSERT_TRUE(engine::decode_block(*bytes, bare, block, error)) << error;
        // The cell lies inside the box counted later, so one of the 4 x 4 x 4 = 64 stones turns
        // into the relic and 63 remain.
        block.unknown_names[engine::cell_index({2, 1, 3})] = "gone:relic";
        engine::save_batch batch;
        batch.blocks[{0, 0, 0}] = engine::encode_block(block, bare, block.objects);
        ASSERT_TRUE(db->save(batch));
    }
    auto r = test_console::run(home.path(), "submit btn_survival\ncensus 0,0,0 3,3,3\n", flat);
    ASSERT_EQ(r.replies.size(), 2u);
    // Index 1, since these replies come straight from the runner and still hold the one to the
    // submit line.
    EXPECT_EQ(r.replies[1]["nodes"], json({{"default:stone", 63}, {"gone:relic", 1}})) << r.lines[1];
}

TEST(console_commands, a_box_of_sand_is_filled_and_emptied_without_a_fall) {
    world_script w;
    auto& r = w.run(
        "fill 20,1,20 22,4,22 default:sand\n"
        "objects\n"
        "fill 20,1,20 22,4,22 air\n"
        "objects\n"
        "census 20,1,20 22,4,22\n");
    ASSERT_EQ(r.size(), 5u) << w.r.first_failure();
    // An empty object list after the fill and again after the emptying shows that no sand turned
    // into a falling object. The census then finds 3 x 4 x 3 = 36 air nodes, so no sand was left
    // behind either.
    EXPECT_EQ(r[1]["objects"], json::array());
    EXPECT_EQ(r[3]["objects"], json::array());
    EXPECT_EQ(r[4]["nodes"], json({{"air", 36}}));
}

// The three gifts land in the first three slots in order, so slot 2 is the stone and slot 3 the
// cobble. Both ways of writing a slot count from one.
TEST(console_commands, select_wields_a_hotbar_slot_by_number_or_as_a_slot_of_main) {
    world_script w;
    auto& r = w.run(
        "give default:dirt\n"
        "give default:stone\n"
        "give default:cobble\n"
        "select 2\n"
        "player\n"
        "select main:3\n"
        "player\n"
        "select main:9\n"
        "select craft:1\n");
    ASSERT_EQ(r.size(), 9u) << w.r.first_failure();
    EXPECT_EQ(r[4]["wielded"]["name"], "default:stone");
    EXPECT_EQ(r[6]["wielded"]["name"], "default:cobble");
    EXPECT_FALSE(r[7]["ok"]);  // past the hotbar
    EXPECT_FALSE(r[8]["ok"]);
}

// An item text is a name, then a count, then the wear: 'default:pick_steel 1 3000' is one pick
// with wear 3000. Text after those that cannot be read makes the command fail, while an empty text
// is valid and empties the hand.
TEST(console_commands, give_wield_and_the_player) {
    world_script w;
    auto& r = w.run(
        "player\n"
        "give 'default:dirt 5'\n"
        "player\n"
        "wield 'default:pick_steel 1 3000'\n"
        "player\n"
        "give 'default:dirt 5 0 rubbish'\n"
        "wield ''\n"
        "player\n");
    ASSERT_EQ(r.size(), 8u);
    for (const char* key : {"name", "pos", "yaw", "hp", "wielded", "inventory", "textures", "animation", "visual_size",
                            "eye_offset", "attached_to"})
        EXPECT_TRUE(r[0].contains(key)) << key;
    EXPECT_EQ(r[0]["name"], "singleplayer");
    EXPECT_EQ(r[0]["pos"], json::array({0.0, 0.5, 0.0}));
    EXPECT_EQ(r[0]["wielded"], nullptr);  // a new player holds nothing
    EXPECT_EQ(first_stack(r[2])["count"], 5);
    EXPECT_EQ(r[4]["wielded"]["name"], "default:pick_steel");
    EXPECT_EQ(r[4]["wielded"]["wear"], 3000);
    EXPECT_FALSE(r[5]["ok"]);
    EXPECT_EQ(r[7]["wielded"], nullptr);
}

// The wielded cobble takes the first slot, so the dirt is looked for in the second: 2 given by
// alias and 3 by name make one stack of 5.
TEST(console_commands, stacks_name_items_after_aliases) {
    world_script w;
    auto& r = w.run(
        "wield mapgen_cobble\n"
        "give 'mapgen_dirt 2'\n"
        "give 'default:dirt 3'\n"
        "give 'nobody:thing 4'\n"
        "player\n");
    ASSERT_EQ(r.size(), 5u) << w.r.first_failure();
    const json& main = r[4]["inventory"]["main"];
    EXPECT_EQ(r[4]["wielded"]["name"], "default:cobble");
    EXPECT_EQ(main[1]["name"], "default:dirt");  // the alias and the name make one stack
    EXPECT_EQ(main[1]["count"], 5);
    EXPECT_EQ(main[2]["name"], "nobody:thing");  // an unregistered name stays as written
}

// The nodes hang at height 10, clear of the ground. The dug dirt lands in the wielded slot, which
// is why `place` has something to put down: against the +x face of 0,10,5, so at 1,10,5.
TEST(console_commands, dig_and_place_go_through_the_hand) {
    world_script w;
    auto& r = w.run(
        "set 3,10,3 default:dirt\n"
        "dig 3,10,3\n"
        "node 3,10,3\n"
        "player\n"
        "set 0,10,5 default:stone\n"
        "place 0,10,5 +x\n"
        "node 1,10,5\n"
        "player\n");
    ASSERT_EQ(r.size(), 8u) << w.r.first_failure();
    EXPECT_EQ(r[2]["name"], "air");
    EXPECT_EQ(first_stack(r[3])["name"], "default:dirt");
    EXPECT_EQ(r[6]["name"], "default:dirt");
    EXPECT_EQ(r[7]["wielded"], nullptr);  // the one dirt was placed
}

// After moving 4 of 10, the slots hold 6 and 4. The three refused moves follow, with an unknown
// list, a slot past the end and a node without an inventory, and the final counts show that none
// of them took anything.
TEST(console_commands, move_items_between_slots) {
    world_script w;
    auto& r = w.run(
        "give 'default:dirt 10'\n"
        "move main:1 main:2 4\n"
        "move main:1 mian:1\n"
        "move main:1 main:999\n"
        "move 5,5,5/main:1 main:1\n"
        "player\n");
    ASSERT_EQ(r.size(), 6u);
    EXPECT_EQ(r[1]["moved"], 4);
    EXPECT_FALSE(r[2]["ok"]);
    EXPECT_FALSE(r[3]["ok"]);
    EXPECT_FALSE(r[4]["ok"]);  // air has no inventory
    EXPECT_EQ(r[5]["inventory"]["main"][0]["count"], 6);
    EXPECT_EQ(r[5]["inventory"]["main"][1]["count"], 4);
}

// In a recipe, commas separate the columns and slashes the rows. A question whose answer is "none"
// still succeeds: a grid without a recipe has a null output, and an item that does not burn gives
// 0 seconds. Only an unknown item or an unknown kind of name is an error.
TEST(console_commands, items_recipes_and_names) {
    world_script w;
    auto& r = w.run(
        "item default:dirt\n"
        "item default:no_such_thing\n"
        "craft default:tree\n"
        "craft ,,/,default:dirt,\n"
        "fuel default:coal_lump\n"
        "fuel default:dirt\n"
        "names items\n"
        "names packages\n"
        "names planets\n");
    ASSERT_EQ(r.size(), 9u);
    EXPECT_EQ(r[0]["type"], "node");
    EXPECT_EQ(r[0]["description"], "Dirt");
    EXPECT_EQ(r[0]["tiles"][0], "default_dirt.png");
    EXPECT_FALSE(r[1]["ok"]);
    EXPECT_EQ(r[2]["output"]["name"], "default:wood");
    EXPECT_EQ(r[3]["output"], nullptr);
    EXPECT_GT(r[4]["seconds"].get<double>(), 0);
    EXPECT_EQ(r[5]["seconds"], 0.0);
    auto items = r[6]["names"];
    EXPECT_NE(std::find(items.begin(), items.end(), "default:dirt"), items.end());
    EXPECT_TRUE(std::is_sorted(items.begin(), items.end()));
    EXPECT_NE(std::find(r[7]["names"].begin(), r[7]["names"].end(), "default"), r[7]["names"].end());
    EXPECT_FALSE(r[8]["ok"]);
}

// Replacements are items the recipe gives back, not what is left of a larger stack: with 3
// crystals in the grid only the mortar is named. The long recipe is one command, joined from
// adjacent literals: three rows of two, the last with an empty second slot.
TEST(console_commands, a_craft_names_what_stays_in_the_grid) {
    world_script w;
    auto& r = w.run(
        "craft farming:salt_crystal,farming:mortar_pestle\n"
        "craft 'farming:salt_crystal 3,farming:mortar_pestle'\n"
        "craft "
        "vessels:drinking_glass,vessels:drinking_glass/vessels:drinking_glass,vessels:drinking_glass/"
        "bucket:bucket_river_water,\n"
        "craft 'default:tree 3'\n");
    ASSERT_EQ(r.size(), 4u) << w.r.first_failure();
    EXPECT_EQ(r[0]["output"]["name"], "farming:salt");
    EXPECT_EQ(r[0]["replacements"], json::array({"farming:mortar_pestle"}));  // the tool stays
    EXPECT_EQ(r[1]["replacements"], json::array({"farming:mortar_pestle"}));
    EXPECT_EQ(r[2]["replacements"], json::array({"bucket:bucket_empty"}));
    EXPECT_EQ(r[3]["replacements"], json::array());  // two trees left are no replacement
}

TEST(console_commands, acting_as_another_player) {
    world_script w;
    auto& r = w.run(
        "as bob\n"
        "player\n"
        "give default:dirt\n"
        "as singleplayer\n"
        "player\n"
        "as 'no spaces'\n");
    ASSERT_EQ(r.size(), 6u);
    EXPECT_EQ(r[1]["name"], "bob");
    EXPECT_EQ(r[4]["name"], "singleplayer");
    // The dirt was given while acting as bob, so the first slot of singleplayer must still be
    // empty.
    EXPECT_EQ(first_stack(r[4]), nullptr);
    EXPECT_FALSE(r[5]["ok"]);
}

TEST(console_commands, screens_open_answer_and_close) {
    world_script w;
    auto& r = w.run(
        "screen\n"
        "inventory\n"
        "screen\n"
        "close\n"
        "screen\n"
        "close\n");
    ASSERT_EQ(r.size(), 6u);
    // A null name means that no screen is open, while the inventory screen has an empty text as
    // its name. The two must stay distinct, or an open inventory would read as none.
    EXPECT_EQ(r[0]["name"], nullptr);
    EXPECT_EQ(r[2]["name"], "");
    EXPECT_FALSE(r[2]["elements"].empty());
    for (const auto& e : r[2]["elements"]) EXPECT_TRUE(e.contains("kind"));
    EXPECT_TRUE(r[3]["ok"]);
    EXPECT_EQ(r[4]["name"], nullptr);
    EXPECT_FALSE(r[5]["ok"]);  // nothing left to close
}

// Relies on the spawned npc being object 2, which holds as long as a fresh world hands out the
// same numbers. The same open screen is read before and after the submit, so only the chosen item
// can account for the change.
TEST(console_commands, a_screen_shows_the_dropdown_item_chosen_since_it_opened) {
    world_script w;
    auto& r = w.run(
        "grant protection_bypass\n"
        "spawn 3,1,3 mobs_npc:npc\n"
        "wield default:stick\n"
        "click #2\n"
        "screen\n"
        "submit ordermode=stand\n"
        "screen\n");
    ASSERT_EQ(r.size(), 7u) << w.r.first_failure();
    auto dropdown = [](const json& screen) {
        for (const auto& e : screen["elements"])
            if (e["kind"] == "dropdown") return e;
        // With no dropdown on the screen this gives a null value, and asking that for "text" gives
        // null again, so the comparison fails instead of throwing.
        return json();
    };
    EXPECT_EQ(r[4]["name"], "mobs_npc:controls");
    EXPECT_EQ(dropdown(r[4])["text"], "wander");
    EXPECT_EQ(dropdown(r[6])["text"], "stand");  // the screen stays open, as the player set it
}

// Of 3 dirt, 2 are dropped and 1 stays. The first session only finds out the object's number; the
// second repeats its opening lines and uses that number to inspect and punch the item.
TEST(console_commands, a_dropped_item_is_an_object_that_a_punch_picks_up) {
    world_script w;
    auto& r = w.run(
        "give 'default:dirt 3'\n"
        "drop 2\n"
        "objects __builtin:item\n"
        "player\n");
    ASSERT_EQ(r.size(), 4u) << w.r.first_failure();
    ASSERT_EQ(r[2]["objects"].size(), 1u);
    const json& item = r[2]["objects"][0];
    EXPECT_EQ(item["item"]["name"], "default:dirt");
    EXPECT_EQ(item["item"]["count"], 2);
    EXPECT_EQ(first_stack(r[3])["count"], 1);

    // The same lines in a fresh world give the same number, so a second run can name it.
    std::string id = "#" + std::to_string(item["id"].get<int>());
    world_script again;
    auto& after = again.run("give 'default:dirt 3'\ndrop 2\nobjects\nobject " + id + "\npunch " + id +
                            "\nobjects\nplayer\nobject " + id + "\n");
    ASSERT_EQ(after.size(), 8u);
    for (const char* key : {"name", "pos", "velocity", "yaw", "hp", "textures", "visual_size", "collisionbox",
                            "nametag", "infotext", "animation", "fields"})
        EXPECT_TRUE(after[3].contains(key)) << key;
    EXPECT_EQ(after[3]["name"], "__builtin:item");
    EXPECT_TRUE(after[5]["objects"].empty());
    // The punch brings the 2 back to the 1 that was kept. The object's number is then no longer
    // valid, and asking for it is an error.
    EXPECT_EQ(first_stack(after[6])["count"], 3);
    EXPECT_FALSE(after[7]["ok"]);  // gone
}

TEST(console_commands, chat_lines_and_commands_reach_the_events) {
    world_script w;
    auto& r = w.run(
        "events\n"
        "chat hello  there\n"
        "chat /privs\n"
        "events\n");
    ASSERT_EQ(r.size(), 4u);
    auto chat = r[3]["chat"];
    // Exactly two lines may be here: the spoken one, with its double blank reduced to one, and the
    // answer to /privs. The first `events` reply is not checked.
    ASSERT_EQ(chat.size(), 2u);
    EXPECT_EQ(chat[0], "<singleplayer> hello there");
    EXPECT_NE(chat[1].get<std::string>().find("server"), std::string::npos);  // singleplayer holds `server`
}

// A blast breaks the nodes around it, but none of a box protected against whoever set it off,
// not even its centre; a blast of no radius is an error.
TEST(console_commands, a_blast_breaks_nodes_around_it_unless_protected_against_its_setter) {
    // The box is 7 nodes wide each way, and the centre with radius 2 lies inside it. The first
    // blast is set off by singleplayer, against whom the box is protected, so all 343 stones must
    // remain. Acting as bob, for whom it is protected, the same blast must break some; the test
    // asks only for fewer, not for an exact number.
    world_script w;
    auto& r = w.run(
        "fill 20,10,20 26,16,26 default:stone\n"
        "protect 20,10,20 26,16,26 bob\n"
        "blast 23,13,23 2\n"
        "census 20,10,20 26,16,26\n"
        "as bob\n"
        "blast 23,13,23 2\n"
        "census 20,10,20 26,16,26\n"
        "blast 23,13,23 0\n");
    ASSERT_EQ(r.size(), 8u) << w.r.first_failure();
    EXPECT_EQ(r[3]["nodes"], json({{"default:stone", 7 * 7 * 7}}));
    EXPECT_LT(r[6]["nodes"]["default:stone"].get<int>(), 7 * 7 * 7);
    EXPECT_FALSE(r[7]["ok"]);
}

TEST(console_commands, an_area_is_counted_in_the_whole_chunks_it_would_load) {
    // A line one block thick across the world touches few blocks, but new land comes a whole
    // chunk at a time: the console counts what it would load and refuses the lot.
    world_script w;
    auto& r = w.run(
        "census 0,0,0 31000,0,0\n"
        "fill 0,1,0 31000,1,0 default:stone\n"
        "stats\n"
        "census 0,0,0 2527,0,0\n"
        "census 0,0,0 2528,0,0\n");
    ASSERT_EQ(r.size(), 5u);
    EXPECT_FALSE(r[0]["ok"]);
    EXPECT_EQ(r[0]["error"], "a box whose chunks hold at most 4096 blocks");
    EXPECT_FALSE(r[1]["ok"]);
    // The stats have to be asked before the accepted census below, whose 32 chunks alone come to
    // 4000 blocks.
    EXPECT_LT(r[2]["loaded_blocks"], 1000) << "nothing was loaded for them";
    // 32 chunks of 125 blocks are taken; a 33rd is not.
    EXPECT_TRUE(r[3]["ok"]);
    // 32 chunks make 32 x 125 = 4000 blocks and 33 make 4125, past the limit of 4096. The edge
    // falls between x = 2527 and 2528, so one more node in the line brings in a whole further
    // chunk.
    EXPECT_EQ(r[3]["nodes"]["default:dirt_with_grass"], 2528);
    EXPECT_FALSE(r[4]["ok"]);
}

// Each line fails for its own reason, among them a finite number far outside the world, a missing
// coordinate, a box too large to count, an object that does not exist, and slot 0 where slots
// count from one. Getting all ten replies shows that no error ended the session early.
TEST(console_commands, malformed_positions_are_errors_never_crashes) {
    world_script w;
    auto& r = w.run(
        "node nan,0,0\n"
        "node 0,1e308,0\n"
        "node 1,2\n"
        "teleport 0,99999,0\n"
        "census 0,0,0 30000,30000,30000\n"
        "punch #999\n"
        "place 0,31000,0 up\n"
        "look 0 91\n"
        "select 0\n"
        "hold fly\n");
    ASSERT_EQ(r.size(), 10u);
    for (size_t i = 0; i < r.size(); ++i) EXPECT_FALSE(r[i]["ok"]) << w.r.lines[i + 1];
    // Error replies do not stop the run, but they show in its exit status.
    EXPECT_EQ(w.r.status, 1);
}

}  // namespace
}  // namespace wh::app
