/*
 * Registers the decor pieces that tests can place, click, expand and dig, all through the
 * hearthware package taken from the loaded set. Two helpers build the bed and banister
 * definitions, whose callbacks call back into that package; the other pieces are written out in
 * one constructor. Names are passed without a prefix and looked up later as "hearthware:" plus the
 * name. Several callbacks capture the package or the call counters by reference, so both must
 * outlive the registered definitions. The order matters for the box and the crate, which register
 * their open and closed forms in opposite orders.
 */
#include "decor_fixture.h"
#include "mods/tintwheel/tintwheel.h"

namespace wh::mods::test {

namespace {

// The regular bed drops itself and gets both callbacks. The other forms drop the regular bed and
// return early, so they carry neither a placing nor a clicking callback of their own.
item_def bed(hearthware& hw, bool regular) {
    item_def def{.description = "Bed",
                 .groups = {{"snappy", 3}},
                 .paramtype2 = paramtype2::colorwallmounted,
                 .selection_box = nodebox::slab_y(0.5),
                 .drop = regular ? drop_spec(drops_itself{}) : drop_spec(std::string("hearthware:bed_regular"))};
    def.palette = "tintwheel_palette_colorwallmounted.png";
    if (!regular) return def;
    // As the bedroom's bed does: a wall direction from the placer's look, then the headboard.
    def.after_place_node = [&hw](node_pos pos, player_ref placer, item_stack& stack, const pointed_thing& pointed) {
        platform& p = hw.api();
        const node n = p.map.get_node(pos);
        // The look is negated, so the direction runs from the bed back towards the placer.
        const int wall = dir_to_wallmounted(-placer.look_dir());
        // The low three bits of param2 hold the wall direction and the rest the palette colour, so
        // only the remainder by 8 is replaced. With param2 43 and wall 2 this gives 43 - 3 + 2 =
        // 42: still colour 5, now turned to 2.
        p.map.swap_node(pos, {.id = n.id, .param2 = std::uint8_t(n.param2 - n.param2 % 8 + wall)});
        // This comes after the swap because the call gets a position and not a node: whatever it
        // reads there is already turned.
        return hw.bed_expansion(pos, placer, stack, pointed, false);
    };
    // Clicking with another regular bed in hand reaches the same bed_expansion as placing does,
    // told apart by the last argument: true here, false there. With any other item the click
    // changes nothing and the stack goes straight back.
    def.on_rightclick = [&hw](node_pos pos, node, player_ref clicker, item_stack stack,
                              const pointed_thing& pointed) -> std::optional<item_stack> {
        if (stack.name == "hearthware:bed_regular") hw.bed_expansion(pos, clicker, stack, pointed, true);
        return stack;
    };
    return def;
}

// A coloured banister takes its facing and colour from param2; a plain one leaves paramtype2 at
// its default. Placing is handed over whole to place_banister, so the stack it returns is what the
// placer is left with.
item_def banister(hearthware& hw, bool colored) {
    item_def def{.description = "Banister", .groups = {{"snappy", 3}}, .selection_box = nodebox::slab_z(-0.125)};
    if (colored) def.paramtype2 = paramtype2::colorfacedir;
    def.on_place = [&hw](item_stack stack, player_ref placer, const pointed_thing& pointed) {
        return hw.place_banister(std::move(stack), placer, pointed);
    };
    return def;
}

}  // namespace

test_pieces::test_pieces(platform& p, const package_set& loaded, decor_calls& calls) {
    // The package set must already hold hearthware, because the result is dereferenced at once.
    hearthware& hw = *loaded.find_as<hearthware>();
    const std::string steel = "steel_ingot";
    // The recipe gives no output and spells its ingredients as bare words such as steel_ingot,
    // without a package prefix. The t_sign recipe further down is the counterpart that names its
    // output.
    hw.register_decor("test_fridge", {.node = {.description = "Fridge",
                                               .groups = {{"snappy", 3}},
                                               .mesh = "test_fridge.obj",
                                               .selection_box = nodebox::slab_y(2)},
                                      .expand = decor_expand{.top = "placeholder"},
                                      .inventory = decor_inventory{.size = 50, .lockable = true},
                                      .infotext = "Refrigerator",
                                      .crafts = {shaped_recipe{.recipe = {{steel, "glass_block", steel}}}}});
    hw.register_decor("test_desk", {.node = {.description = "Desk", .node_box = nodebox::slab_y(0.5)},
                                    .expand = decor_expand{.right = "placeholder"},
                                    .inventory = decor_inventory{.size = 12, .lockable = true}});
    // A bunk frame whose upper part is a node of its own, and a trough reaching ahead.
    hw.register_decor("test_bunk_top", {.node = {.description = "Bunk top"}});
    // Upward and sideways expansion name the same second node, registered just above, so a test
    // can tell a real second node from the "placeholder" of the fridge and the desk.
    hw.register_decor("test_bunk",
                      {.node = {.description = "Bunk", .groups = {{"snappy", 3}}},
                       .expand = decor_expand{.top = "hearthware:test_bunk_top", .right = "hearthware:test_bunk_top"},
                       .after_unexpand = [&calls](node_pos) { ++calls.unexpanded; }});
    // An expansion that names no second cell.
    hw.register_decor("test_stub", {.node = {.description = "Stub"}, .expand = decor_expand{}});
    // This shares the unexpanded counter with the bunk, so a test that digs both sees the sum of
    // the two.
    hw.register_decor("test_trough", {.node = {.description = "Trough", .groups = {{"snappy", 3}}},
                                      .expand = decor_expand{.forward = "air"},
                                      .after_unexpand = [&calls](node_pos) { ++calls.unexpanded; }});
    // A cabinet that refuses glass, whatever the lock says.
    hw.register_decor(
        "test_cabinet",
        {.node = {.description = "Cabinet",
                  .allow_metadata_inventory_put = [](node_pos, std::string_view, int, const item_stack& s,
                                                     player_ref) { return s.name == "default:glass" ? 0 : s.count; }},
         .inventory = decor_inventory{.size = 8, .locked = true}});
    // A piece whose open form drops the closed one, as the medicine cabinet does.
    hw.register_decor("test_box",
                      {.node = {.description = "Box"}, .inventory = decor_inventory{.size = 6, .lockable = true}});
    // The closed box already exists here, so the name in the drop refers to a registered node.
    hw.register_decor("test_box_open", {.node = {.description = "Open box", .drop = "hearthware:test_box"},
                                        .inventory = decor_inventory{.size = 6, .lockable = true}});
    // The same, with the open form registered before the closed one.
    hw.register_decor("test_crate_open", {.node = {.description = "Open crate", .drop = "hearthware:test_crate"},
                                          .inventory = decor_inventory{.size = 6, .lockable = true}});
    // Until this call the open crate's drop names a node that does not exist yet, so anything that
    // links the two forms must cope with the closed one arriving second.
    hw.register_decor("test_crate",
                      {.node = {.description = "Crate"}, .inventory = decor_inventory{.size = 6, .lockable = true}});
    hw.register_decor(
        "test_chair",
        {.node = {.description = "Chair",
                  .on_rightclick = [&calls](node_pos, node, player_ref, item_stack s, const pointed_thing&) {
                      // The click is counted and the stack handed back as it came, so clicking a
                      // chair costs the clicker nothing.
                      ++calls.chair_clicks;
                      return std::optional<item_stack>(std::move(s));
                  }}});
    hw.register_decor("bed_regular", {.node = bed(hw, true)});
    hw.register_decor("bed_kingsize", {.node = bed(hw, false)});
    hw.register_decor("bed_extended", {.node = bed(hw, false)});
    // Three sides in two materials make six banisters, of which the wooden ones are coloured and
    // the brass ones are not.
    for (const char* side : {"horizontal", "diagonal_left", "diagonal_right"}) {
        hw.register_decor(std::string("banister_wood_") + side, {.node = banister(hw, true)});
        hw.register_decor(std::string("banister_brass_") + side, {.node = banister(hw, false)});
    }
    furnace_def oven{.tile_format = "test_oven_%s%s.png", .cook_speed = 1.25};
    hw.register_furnace("test_oven", oven);

    // Bare definitions for the defaults the wrapper fills in.
    const node_box slab = nodebox::slab_y(0.5);
    // This and the next four pieces differ in what they give for a shape: mesh and box, box alone,
    // nothing, a drawtype alone, mesh alone. Adding a field to one of them would make it stand for
    // another case.
    hw.register_decor("t_mesh_and_box", {.node = {.mesh = "m.obj", .node_box = slab}});
    hw.register_decor("t_box", {.node = {.node_box = slab}});
    hw.register_decor("t_cube", {.node = {}});
    hw.register_decor("t_plant", {.node = {.drawtype = drawtype::plantlike}});
    hw.register_decor("t_mesh", {.node = {.mesh = "m.obj"}});
    hw.register_decor("t_wall", {.node = {.paramtype2 = paramtype2::wallmounted}});
    // Two digging groups at once, where the next two pieces have one each, so a choice between
    // groups has something to choose from.
    hw.register_decor("t_snappy_crumbly", {.node = {.groups = {{"snappy", 3}, {"crumbly", 1}}}});
    // The group is listed with a rating of 0, which is not the same as leaving it out.
    hw.register_decor("t_choppy", {.node = {.groups = {{"choppy", 0}}}});
    hw.register_decor("t_cracky", {.node = {.groups = {{"cracky", 2}}}});
    // One record registered twice: the second sees it as the caller wrote it.
    const decor_def shelf{.node = {.description = "Shelf"},
                          .inventory = decor_inventory{.size = 4},
                          .infotext = "Shelf",
                          .crafts = {shapeless_recipe{.recipe = {"paper", "group:wood"}}}};
    hw.register_decor("t_shelf_a", shelf);
    hw.register_decor("t_shelf_b", shelf);
    // The output is spelled out with a count, so this recipe yields six signs whatever a default
    // would be.
    hw.register_decor(
        "t_sign", {.node = {.description = "Sign"},
                   .crafts = {shaped_recipe{.output = "hearthware:t_sign 6", .recipe = {{"stone", "silver_ingot"}}}}});

    // Rows: what the row builder fills in, and the recipe words it reads.
    const translator S = p.translator_for("test_pieces");
    // In the first shelf recipe a slash ends a row and a comma ends a cell, and cells may be
    // empty: the upper row is empty, plastic_sheet, empty, and the lower one is steel_ingot,
    // board, steel_ingot. The basin's drop and the part's recipe refer to r_shelf, so renaming
    // that row means changing them too.
    const std::vector<decor_row> rows = {
        {.name = "r_shelf",
         .label = "Row shelf",
         .material = decor_material::wood,
         .tiles = {"default_wood", "lux_wood"},
         .box = {{-8, -8, 4, 8, 8, 8}},
         .walkable = false,
         .light = 5,
         .sounds = true,
         .recipes = {{",plastic_sheet,/steel_ingot,board,steel_ingot", 3}, {.grid = "paper,ic", .shapeless = true}}},
        {.name = "r_basin",
         .label = "Row basin",
         .material = decor_material::stone,
         .groups = {{"cracky", 1}},
         .mesh = "r_basin.obj",
         .select = {{-8, -8, -8, 8, 0, 8}},
         .collide = whole_cell,
         .image = "r_basin_inv.png",
         .wield = true,
         .alpha = texture_alpha::blend,
         .drop = "hearthware:r_shelf",
         .drop_colour = true},
        {.name = "r_poster", .label = "Row poster", .drawn = drawtype::signlike, .turns = paramtype2::wallmounted},
        {.name = "r_rug",
         .label = "Row rug",
         .material = decor_material::cloth,
         .palette = palette_type::wallmounted,
         .two_cells = true,
         .storage = 8},
        {.name = "r_part",
         .label = "Row part",
         .image = "r_part.png",
         .item = true,
         .recipes = {{"hearthware:r_shelf,hearthware:r_shelf", 2, "", true}}},
    };
    // The last argument adds a recipe word for these rows: "board" in the shelf's grid stands for
    // group:wood.
    hw.register_pieces(rows, S, {{"board", "group:wood"}});
    (void)p;
}

}  // namespace wh::mods::test
