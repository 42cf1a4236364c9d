// The crafting materials on a real world: recipes with what they leave in the grid, cooking
// and fuel, old names, the hanging chains, and the node-sound selector.
#include <gtest/gtest.h>

#include "base/default/node_sounds.h"
#include "mods/basic_materials/sound_api.h"
#include "support/world_fixture.h"

namespace wh::mods {
namespace {

// Helpers for crafting straight through the registry, with no player or inventory involved. The
// results show both what a recipe gives and what it leaves behind.
class materials : public engine::test::world_fixture {
protected:
    // A grid of rows, cells apart by commas, as the console's `craft` takes it.
    craft_result craft(std::vector<std::vector<std::string>> rows) {
        // The grid is always 3 by 3 and stored row by row, so cell x of row y is slot y * 3 + x:
        // the two ingots of {"", ingot}, {ingot, ""} land in slots 1 and 3. Short rows leave the
        // rest empty. A row may hold at most three cells, since a fourth would spill into the next
        // row. Names pass through resolve(), so a recipe can be written with old names.
        std::vector<item_stack> grid(9);
        for (std::size_t y = 0; y < rows.size(); ++y)
            for (std::size_t x = 0; x < rows[y].size(); ++x)
                if (!rows[y][x].empty()) grid[y * 3 + x] = item_stack(api().registry.resolve(rows[y][x]));
        return api().registry.craft(craft_method::normal, 3, grid);
    }
    // Gives name and count as one string, such as "basic_materials:steel_strip 12", and "nothing"
    // when no recipe matches, so a table row can expect a failure like any other result.
    std::string made(std::vector<std::vector<std::string>> rows) {
        craft_result r = craft(std::move(rows));
        return r.output.empty() ? "nothing" : r.output.name + " " + std::to_string(r.output.count);
    }
    // Asks the world at each call, so no reference is held across reopen().
    platform& api() { return world->api(); }
    // Lists the names in slot order and drops empty slots and counts. Two spools in different
    // slots therefore appear as two entries.
    std::vector<std::string> left_in_grid(const craft_result& r) {
        std::vector<std::string> out;
        for (const auto& s : r.decremented_input)
            if (!s.empty()) out.push_back(s.name);
        return out;
    }
};

TEST_F(materials, recipes_make_what_the_decor_asks_for) {
    const std::string bm = "basic_materials:";
    struct row {
        std::vector<std::vector<std::string>> grid;
        std::string gives;
    };
    // Each row is a grid and the exact output with its count. The "ic" row mixes the current
    // silicon name with an old one, which matches only because craft() resolves names first. The
    // oil extract row mixes several kinds of leaves, and the concrete row two kinds of sand.
    const row table[] = {
        {{{"", "default:steel_ingot"}, {"default:steel_ingot", ""}}, bm + "steel_strip 12"},
        {{{"", "", "default:steel_ingot"}, {"", "default:steel_ingot", ""}, {"default:steel_ingot", "", ""}},
         bm + "steel_bar 6"},
        {{{bm + "steel_bar"}, {"default:steel_ingot"}, {"default:steel_ingot"}}, bm + "padlock 2"},
        {{{bm + "plastic_sheet", bm + "plastic_sheet", bm + "plastic_sheet"}}, bm + "plastic_strip 9"},
        {{{"default:copper_ingot", bm + "empty_spool", bm + "empty_spool"}}, bm + "copper_wire 2"},
        {{{"default:sand", "default:sand"}, {"default:sand", "default:steel_ingot"}}, bm + "silicon 4"},
        {{{bm + "silicon", "mesecons_materials:silicon"}, {bm + "silicon", "default:copper_ingot"}}, bm + "ic 4"},
        {{{"default:copper_ingot", "default:tin_ingot", "default:copper_ingot"},
          {"default:gold_ingot", "default:copper_ingot", "default:tin_ingot"},
          {"default:copper_ingot", "default:tin_ingot", "default:copper_ingot"}},
         bm + "brass_ingot 9"},
        {{{bm + "brass_block"}}, bm + "brass_ingot 9"},
        {{{"default:leaves", "default:jungleleaves", "default:leaves"},
          {"default:pine_needles", "default:leaves", "default:leaves"}},
         bm + "oil_extract 2"},
        {{{"default:sand", bm + "wet_cement", "default:gravel"},
          {bm + "steel_bar", bm + "wet_cement", bm + "steel_bar"},
          {"default:gravel", bm + "wet_cement", "default:desert_sand"}},
         bm + "concrete_block 6"},
        // Only ore packages this game lacks would bring these metals.
        {{{"moreores:silver_ingot", bm + "empty_spool", bm + "empty_spool"}}, "nothing"},
    };
    // Rows have no label of their own, so the expected output is printed on failure. Two rows
    // expect nine brass ingots; the actual value has to tell them apart.
    for (const row& r : table) EXPECT_EQ(made(r.grid), r.gives) << r.gives;
}

TEST_F(materials, spools_and_buckets_stay_in_the_grid) {
    const std::string bm = "basic_materials:";
    // Nine single items go in. The two wires each leave their empty spool and the other seven
    // cells end up empty, so exactly two names are expected.
    craft_result motor = craft({{"default:mese_crystal_fragment", bm + "copper_wire", bm + "plastic_sheet"},
                                {"default:copper_ingot", "default:steel_ingot", "default:steel_ingot"},
                                {"default:mese_crystal_fragment", bm + "copper_wire", bm + "plastic_sheet"}});
    EXPECT_EQ(motor.output.name, bm + "motor");
    EXPECT_EQ(left_in_grid(motor), (std::vector<std::string>{bm + "empty_spool", bm + "empty_spool"}));

    craft_result terracotta = craft({{"bucket:bucket_water", "default:clay_lump", "default:gravel"}});
    EXPECT_EQ(terracotta.output.to_string(), bm + "terracotta_base 8");
    EXPECT_EQ(left_in_grid(terracotta), std::vector<std::string>{"bucket:bucket_empty"});

    // The second row has only two cells, which puts the bucket in the centre, slot 4. The water is
    // used up but the bucket comes back empty.
    craft_result cement =
        craft({{"default:dirt", "dye:dark_grey", "dye:dark_grey"}, {"dye:dark_grey", "bucket:bucket_water"}});
    EXPECT_EQ(cement.output.to_string(), bm + "wet_cement 3");
    EXPECT_EQ(left_in_grid(cement), std::vector<std::string>{"bucket:bucket_empty"});
}

TEST_F(materials, cooking_and_fuel) {
    // Cooking takes a grid of width 1 with one stack. The result carries the cooking time next to
    // the output, and both are checked. Chained together, these recipes turn oil extract into
    // paraffin and paraffin into plastic sheet.
    auto cooked = [&](const char* item) { return api().registry.craft(craft_method::cooking, 1, {item_stack(item)}); };
    EXPECT_EQ(cooked("basic_materials:wet_cement").output.name, "basic_materials:cement_block");
    EXPECT_EQ(cooked("basic_materials:wet_cement").time, 8);
    EXPECT_EQ(cooked("basic_materials:oil_extract").output.name, "basic_materials:paraffin");
    EXPECT_EQ(cooked("basic_materials:oil_extract").time, 3);
    EXPECT_EQ(cooked("basic_materials:paraffin").output.name, "basic_materials:plastic_sheet");
    // For the fuel method, time is how long the item burns; no output is looked at.
    for (const char* fuel :
         {"basic_materials:plastic_sheet", "basic_materials:oil_extract", "basic_materials:paraffin"})
        EXPECT_EQ(api().registry.craft(craft_method::fuel, 1, {item_stack(fuel)}).time, 30) << fuel;
}

TEST_F(materials, old_names_load_as_our_items) {
    struct row {
        const char* old_name;
        const char* now;
    };
    // The second name in each row is written without its prefix, which is added in the comparison.
    // The old names come from several different mods, so no single prefix rule covers them:
    // "technic:rebar" becomes "steel_bar", while "technic:brass_ingot" keeps its own name.
    for (auto [old_name, now] :
         {row{"hearthware:plastic_base", "paraffin"}, row{"technic:rebar", "steel_bar"},
          row{"chains:chain", "chain_steel"}, row{"technic:fine_silver_wire", "silver_wire"},
          row{"mesecons_materials:silicon", "silicon"}, row{"glooptest:chainlink", "chainlink_steel"},
          row{"technic:brass_ingot", "brass_ingot"}})
        EXPECT_EQ(api().registry.resolve(old_name), std::string("basic_materials:") + now) << old_name;

    // A stored stack under an old name comes back as ours after a restart.
    const node_pos chest{3, 1, 3};
    // The chest has to stand before its inventory can be filled. After the restart the inventory
    // is fetched again from the reopened world, and the count of 3 must survive along with the new
    // name.
    api().map.set_node(chest, "default:chest");
    api().map.node_inventory(chest).set_stack("main", 0, item_stack("technic:fine_silver_wire", 3));
    reopen();
    EXPECT_EQ(world->api().map.node_inventory(chest).stack("main", 0).to_string(), "basic_materials:silver_wire 3");
}

TEST_F(materials, a_hanging_chain_is_climbed_and_walked_through) {
    const item_def& chain = *api().registry.find("basic_materials:chain_brass");
    EXPECT_TRUE(chain.climbable);
    EXPECT_FALSE(chain.walkable);
    // Has to be an ASSERT: the next line reads through the box, which must not happen when there
    // is none.
    ASSERT_TRUE(chain.selection_box);
    // One thin column, 0.2 wide and the full height of the node, from -0.5 to 0.5.
    EXPECT_EQ(chain.selection_box->fixed, (std::vector<aabb>{{{-0.1, -0.5, -0.1}, {0.1, 0.5, 0.1}}}));
    EXPECT_EQ(api().registry.find("basic_materials:brass_block")->sounds.footstep.name,
              base::sounds::metal().footstep.name);
    EXPECT_EQ(api().registry.find("basic_materials:cement_block")->sounds.dug.name, base::sounds::stone().dug.name);
}

TEST(sound_api, hands_each_kind_to_the_base_game_or_back_unchanged) {
    const sound_api base(true);
    // Some kinds have no sounds of their own in the base game and borrow others: lava takes those
    // of water, wool the general ones and grass those of dirt.
    EXPECT_EQ(base.node_sound_lava_defaults()->footstep.name, base::sounds::water().footstep.name);
    EXPECT_EQ(base.node_sound_wool_defaults()->dug.name, base::sounds::general().dug.name);
    EXPECT_EQ(base.node_sound_grass_defaults()->footstep.name, base::sounds::dirt().footstep.name);
    // A table of one's own keeps what it has.
    const auto own = base.node_sound_wood_defaults(node_sounds{.dig = {.name = "knock"}});
    EXPECT_EQ(own->dig.name, "knock");
    // Only the missing entries are filled in: "knock" stays as the dig sound, and dug comes from
    // the wood defaults.
    EXPECT_EQ(own->dug.name, base::sounds::wood().dug.name);

    // Without the base game there are no defaults to hand out: a call with no table gives an empty
    // result, and a table passed in comes back with its own entries.
    const sound_api none(false);
    EXPECT_FALSE(none.node_sound_stone_defaults());
    EXPECT_FALSE(none.node_sound_grass_defaults());
    EXPECT_EQ(none.node_sound_metal_defaults(node_sounds{.dig = {.name = "clang"}})->dig.name, "clang");
}

}  // namespace
}  // namespace wh::mods
