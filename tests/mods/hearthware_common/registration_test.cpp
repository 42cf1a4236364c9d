// The registration wrapper: the defaults it fills in, the digging groups of another game,
// recipes with material words, the locked twin, the hover text and the two-cell dig clean-up;
// and what the row builder makes of a row.
#include "decor_fixture.h"
#include "mods/tintwheel/tintwheel.h"

namespace wh::mods::test {
namespace {

using registration = decor_world;

TEST_F(registration, defaults_fill_only_what_the_definition_leaves_out) {
    struct row {
        const char* name;
        drawtype drawn;
        paramtype2 turned;
    };
    const row rows[] = {
        {"t_mesh_and_box", drawtype::mesh, paramtype2::facedir},
        {"t_box", drawtype::nodebox, paramtype2::facedir},
        {"t_cube", drawtype::normal, paramtype2::facedir},
        {"t_plant", drawtype::plantlike, paramtype2::none},
        {"t_mesh", drawtype::mesh, paramtype2::facedir},
        {"t_wall", drawtype::normal, paramtype2::wallmounted},
        {"bed_regular", drawtype::normal, paramtype2::colorwallmounted},
    };
    for (const row& r : rows) {
        const item_def& d = def(std::string("hearthware:") + r.name);
        EXPECT_EQ(d.drawtype, r.drawn) << r.name;
        EXPECT_EQ(d.paramtype2, r.turned) << r.name;
        EXPECT_TRUE(d.paramtype_light) << r.name;
    }
}

TEST_F(registration, the_first_matching_digging_rule_of_another_game_applies) {
    struct row {
        const char* name;
        const char* group;  // nullptr: none of the three
        int rating;
        double hardness;
    };
    const row rows[] = {
        {"t_snappy_crumbly", "handy", 1, 0.6},
        {"t_choppy", "axey", 5, 1.6},  // rated 0, and still present
        {"t_cracky", "pickaxey", 5, 1.6},
        {"t_cube", nullptr, 0, 0},
    };
    for (const row& r : rows) {
        const item_def& d = def(std::string("hearthware:") + r.name);
        int others = 0;
        for (const char* g : {"handy", "axey", "pickaxey"}) others += d.groups.contains(g) ? 1 : 0;
        if (!r.group) {
            EXPECT_EQ(others, 0) << r.name;
            EXPECT_FALSE(d.fields.contains("_dig_hardness")) << r.name;
            continue;
        }
        EXPECT_EQ(others, 1) << r.name;
        EXPECT_EQ(d.group(r.group), r.rating) << r.name;
        EXPECT_DOUBLE_EQ(d.fields.at("_dig_hardness").as_number(), r.hardness) << r.name;
    }
}

TEST_F(registration, recipe_words_become_the_materials_items) {
    auto crafted = [this](int width, std::vector<std::string> names) {
        std::vector<item_stack> grid;
        for (const std::string& n : names) grid.emplace_back(n);
        return p().registry.craft(craft_method::normal, width, grid).output.to_string();
    };
    EXPECT_EQ(crafted(3, {"default:steel_ingot", "default:glass", "default:steel_ingot"}), "hearthware:test_fridge");
    // Both registrations of one record got their recipe and their own output.
    EXPECT_EQ(crafted(2, {"default:paper", "default:wood"}), "hearthware:t_shelf_b");
    // A word that is no key stays as written; a given output stays.
    EXPECT_FALSE(decor().material("silver_ingot"));
    const std::optional<shaped_recipe> sign = p().registry.recipe_for("hearthware:t_sign");
    ASSERT_TRUE(sign);
    EXPECT_EQ(sign->output, "hearthware:t_sign 6");
    EXPECT_EQ(sign->recipe, (std::vector<std::vector<std::string>>{{"default:stone", "silver_ingot"}}));
    for (const char* shelf : {"hearthware:t_shelf_a", "hearthware:t_shelf_b"}) {
        p().map.set_node({0, 1, 0}, shelf);
        EXPECT_EQ(p().map.meta({0, 1, 0}).get_string("infotext"), "Shelf") << shelf;
        EXPECT_EQ(p().map.meta({0, 1, 0}).inventory().size("main"), 4) << shelf;
    }
}

TEST_F(registration, a_lockable_piece_has_a_padlocked_twin_and_no_other_way_to_it) {
    const item_def& twin = def("hearthware:test_desk_locked");
    EXPECT_EQ(twin.description, "Desk (Locked)");
    EXPECT_EQ(twin.drawtype, drawtype::nodebox);  // it went through the wrapper too
    EXPECT_FALSE(p().registry.find("hearthware:test_desk_locked_locked"));
    // Its one recipe: the plain piece and a padlock.
    const std::optional<shaped_recipe> padlocked = p().registry.recipe_for("hearthware:test_fridge_locked");
    ASSERT_TRUE(padlocked);
    EXPECT_EQ(padlocked->recipe.front(),
              (std::vector<std::string>{"hearthware:test_fridge", "basic_materials:padlock"}));
    // The fridge's own recipe makes the plain fridge, never the twin.
    const craft_result plain = p().registry.craft(
        craft_method::normal, 3,
        {item_stack("default:steel_ingot"), item_stack("default:glass"), item_stack("default:steel_ingot")});
    EXPECT_EQ(plain.output.name, "hearthware:test_fridge");

    // Constructed, the twin has the hover text, then the list and its stored form.
    p().map.set_node({0, 1, 0}, "hearthware:test_fridge_locked");
    const node_meta_ref meta = p().map.meta({0, 1, 0});
    EXPECT_EQ(meta.get_string("infotext"), "Refrigerator");
    EXPECT_EQ(meta.inventory().size("main"), 50);
    EXPECT_FALSE(meta.get_string("formspec").empty());
}

TEST_F(registration, digging_a_two_cell_piece_clears_only_its_own_second_cells) {
    const node_pos at{0, 1, 0};
    auto dig_bunk = [&](int param2) {
        p().map.set_node(at, "hearthware:test_bunk", param2);
        p().map.set_node(at.above(), "hearthware:test_bunk_top");
        p().map.set_node({1, 1, 0}, "hearthware:test_bunk_top");   // right of facedir 0
        p().map.set_node({0, 1, -1}, "hearthware:test_bunk_top");  // right of facedir 1
        EXPECT_TRUE(p().actions.node_dig(at, p().map.get_node(at), me()));
    };
    dig_bunk(0);
    EXPECT_EQ(name_at(at.above()), "air");
    EXPECT_EQ(name_at({1, 1, 0}), "air");
    EXPECT_EQ(name_at({0, 1, -1}), "hearthware:test_bunk_top");
    EXPECT_EQ(calls.unexpanded, 1);
    // Turned onto its side: the cell above goes, nothing beside it, and no after-step.
    dig_bunk(5);
    EXPECT_EQ(name_at(at.above()), "air");
    EXPECT_EQ(name_at({1, 1, 0}), "hearthware:test_bunk_top");
    EXPECT_EQ(calls.unexpanded, 1);

    // A forward "air" piece clears nothing; only its after-step runs.
    p().map.set_node(at, "hearthware:test_trough", 0);
    p().map.set_node({0, 1, 1}, "default:dirt");
    EXPECT_TRUE(p().actions.node_dig(at, p().map.get_node(at), me()));
    EXPECT_EQ(name_at({0, 1, 1}), "default:dirt");
    EXPECT_EQ(calls.unexpanded, 2);
}

TEST_F(registration, find_ceiling_tells_a_ceiling_from_a_wall_and_yields_to_a_right_click) {
    p().map.set_node({0, 3, 0}, "default:stone");
    const auto under =
        decor().find_ceiling(item_stack("default:dirt"), me(), pointed_thing::at_node({0, 3, 0}, {0, 2, 0}));
    ASSERT_TRUE(under);
    EXPECT_TRUE(under->is_ceiling);
    EXPECT_EQ(under->pos, (node_pos{0, 2, 0}));
    const auto side =
        decor().find_ceiling(item_stack("default:dirt"), me(), pointed_thing::at_node({0, 3, 0}, {1, 3, 0}));
    ASSERT_TRUE(side);
    EXPECT_FALSE(side->is_ceiling);
    EXPECT_EQ(side->pos, (node_pos{1, 3, 0}));
    p().map.set_node({0, 3, 0}, "hearthware:test_chair");
    EXPECT_FALSE(decor().find_ceiling(item_stack("default:dirt"), me(), pointed_thing::at_node({0, 3, 0}, {0, 2, 0})));
    EXPECT_EQ(calls.chair_clicks, 1);
}

TEST_F(registration, the_load_line_is_written_only_when_asked_for) {
    auto loaded_line = [](const std::vector<std::string>& log) {
        return std::ranges::any_of(
            log, [](const std::string& l) { return l.find("[Hearthware API] Loaded!") != std::string::npos; });
    };
    EXPECT_FALSE(loaded_line(log_lines()));
    settings.set("log_mod", "true");
    reopen();
    EXPECT_TRUE(loaded_line(log_lines()));
}

TEST_F(registration, a_row_becomes_a_decor_piece_with_the_defaults_filled_in) {
    const item_def& shelf = def("hearthware:r_shelf");
    EXPECT_EQ(shelf.description, "Row shelf");
    EXPECT_EQ(shelf.groups, (group_map{{"snappy", 3}, {"dig_tree", 2}, {"axey", 5}}));
    EXPECT_EQ(shelf.drawtype, drawtype::nodebox);
    EXPECT_EQ(shelf.paramtype2, paramtype2::facedir);
    // Boxes are in sixteenths, and the node box is where the piece is pointed at.
    ASSERT_TRUE(shelf.selection_box);
    EXPECT_EQ(shelf.selection_box->fixed, (std::vector<aabb>{box6(-0.5, -0.5, 0.25, 0.5, 0.5, 0.5)}));
    EXPECT_EQ(shelf.node_box.fixed, shelf.selection_box->fixed);
    EXPECT_FALSE(shelf.collision_box);
    EXPECT_FALSE(shelf.walkable);
    EXPECT_EQ(shelf.light_source, 5);
    // Words of the textures table and the wood tints stand for their tiles.
    EXPECT_EQ(shelf.tiles.at(0).name, "default_wood.png");
    EXPECT_EQ(shelf.tiles.at(1).name, "hearthware_generic_wood_luxury.png");
    EXPECT_EQ(shelf.tiles.at(1).color, 0xff643f23u);
    // Asked for, the material's sounds; otherwise a piece makes none.
    EXPECT_FALSE(shelf.sounds.footstep.empty());
    EXPECT_TRUE(def("hearthware:r_basin").sounds.footstep.empty());

    const item_def& basin = def("hearthware:r_basin");
    EXPECT_EQ(basin.group("cracky"), 1);  // the row's rating over the material's
    EXPECT_EQ(basin.group("dig_stone"), 2);
    EXPECT_EQ(basin.drawtype, drawtype::mesh);
    EXPECT_EQ(basin.selection_box->fixed, (std::vector<aabb>{box6(-0.5, -0.5, -0.5, 0.5, 0, 0.5)}));
    EXPECT_EQ(basin.collision_box->fixed, (std::vector<aabb>{box6(-0.5, -0.5, -0.5, 0.5, 0.5, 0.5)}));
    EXPECT_EQ(basin.wield_image, "r_basin_inv.png");
    EXPECT_EQ(basin.use_texture_alpha, texture_alpha::blend);
    const auto* drop = std::get_if<drop_table>(&basin.drop);
    ASSERT_TRUE(drop);
    EXPECT_EQ(drop->items.at(0).items, (std::vector<std::string>{"hearthware:r_shelf"}));
    EXPECT_TRUE(drop->items.at(0).inherit_color);

    // A sign-like piece on a wall is pointed at by a plate against it.
    const item_def& poster = def("hearthware:r_poster");
    EXPECT_EQ(poster.paramtype2, paramtype2::wallmounted);
    ASSERT_TRUE(poster.selection_box);
    EXPECT_EQ(poster.selection_box->type, node_box::kind::wallmounted);

    const item_def& rug = def("hearthware:r_rug");
    EXPECT_EQ(rug.paramtype2, paramtype2::colorwallmounted);
    EXPECT_EQ(rug.palette, wallmounted_palette_image);
    EXPECT_TRUE(rug.on_dig);
    EXPECT_TRUE(rug.on_place);  // it reaches into the cell above
    p().map.set_node({0, 1, 0}, "hearthware:r_rug");
    EXPECT_EQ(p().map.meta({0, 1, 0}).inventory().size("main"), 8);

    const item_def& part = def("hearthware:r_part");
    EXPECT_EQ(part.type, item_type::craft);
    EXPECT_EQ(part.inventory_image, "r_part.png");
}

TEST_F(registration, row_recipes_read_grid_words) {
    auto crafted = [this](int width, std::vector<std::string> names) {
        std::vector<item_stack> grid;
        for (const std::string& n : names) grid.emplace_back(n);
        return p().registry.craft(craft_method::normal, width, grid).output.to_string();
    };
    // Empty cells keep their place; a package word, a crafting material's short name and a
    // key of the materials table each become their item.
    EXPECT_EQ(crafted(3, {"", "basic_materials:plastic_sheet", "", "default:steel_ingot", "default:wood",
                          "default:steel_ingot"}),
              "hearthware:r_shelf 3");
    EXPECT_EQ(crafted(3, {"basic_materials:plastic_sheet", "", "", "default:steel_ingot", "default:wood",
                          "default:steel_ingot"}),
              "");
    EXPECT_EQ(crafted(2, {"basic_materials:ic", "default:paper"}), "hearthware:r_shelf");
    EXPECT_EQ(crafted(2, {"hearthware:r_shelf", "hearthware:r_shelf"}), "hearthware:r_part 2");
}

}  // namespace
}  // namespace wh::mods::test
