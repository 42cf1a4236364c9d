// The blocks as rows for one builder, the spreads for another; the recipes name their common
// ingredients by the decor core's material words. Where a package of extra building shapes is
// loaded (this game has none), it makes the shapes of the nine solid blocks and of the granite,
// and carries the old shape names of tar and marble over to the blocks'.
#include "mods/building_blocks/building_blocks.h"

#include "mods/hearthware_common/hearthware.h"
#include "platform/optional_packages.h"

namespace wh::mods {

namespace {

// The constructor does all the work in one pass at load time: it finds out which optional packages
// are present, registers aliases for older names, then nodes, items and finally recipes. Plain
// blocks and flat spreads come from two local tables, each walked by its own loop, while the
// tiling, fireplace, knife and granite are written out singly. Blocks go through a shared helper
// that also hands them to the shapes package when there is one. The flags worked out at the top
// decide which aliases, nodes and recipes exist, so a node and its recipe must test the same flag.
constexpr double hardness = 1.6, soft_hardness = 0.6;

// A full block; the nine the stair registrar serves get the other game's groups.
struct block_row {
    // The name is the part after the colon and goes into alias and shape names too, so its
    // capitals matter: "Tar" and "tar" are different items.
    const char* name;
    const char* label;
    // These are only the row's own groups; register_block_with_shapes adds the other game's before
    // the node is registered.
    group_map groups;
    std::vector<tile> tiles;
    // Left out of a row, this is false and the block stays an ordinary opaque cube; the grate and
    // the two glasses set it.
    bool glasslike = false;
};

struct spread_row {
    const char* name;
    const char* label;
    group_map groups;
    // Set per row and written to the node's _dig_hardness field; inside this struct the name hides
    // the constant of the same name above.
    double hardness;
    // One texture serves both as the node's tile and as its inventory picture.
    std::string tile;
};

const std::string bb = "building_blocks:";

// The shapes package, where one of that name is loaded; `shapes` is null where it offers no
// shapes to ask for.
struct shapes_branch {
    // Kept apart from the pointer because the two answer different questions: this flag alone
    // decides on the aliases and the sticks recipe, while making shapes needs the pointer as well.
    bool loaded = false;
    moreblocks* shapes = nullptr;
};

// One of the nine solid blocks: the other game's digging groups, the node, and where the shapes
// package is loaded, its shapes of the block with the base game's stair names leading to them.
void register_block_with_shapes(registry& r, const shapes_branch& branch, const std::string& name, item_def def) {
    // Runs before the material is filled, so that the shapes receive the same extended groups as
    // the full block.
    add_other_game_groups(def);
    const std::string full = bb + name;
    // Must be filled before def is moved into the registry, as a moved-from def can't be relied on
    // to hold its description, groups, tiles or sounds.
    const moreblocks_material material{
        .description = def.description, .groups = def.groups, .tiles = def.tiles, .sounds = def.sounds};
    r.register_node(full, std::move(def));
    // Without the shapes package the full block is all that gets registered.
    if (!branch.loaded) return;
    if (branch.shapes) branch.shapes->register_all("building_blocks", name, full, material);
    // These depend on the package being loaded, not on shapes being non-null. For "Tar",
    // "stairs:slab_Tar" leads to "building_blocks:slab_Tar".
    r.register_alias("stairs:slab_" + name, bb + "slab_" + name);
    r.register_alias("stairs:stair_" + name, bb + "stair_" + name);
    // For corner stairs the word changes place: "stairs:stair_inner_Tar" leads to
    // "building_blocks:stair_Tar_inner".
    r.register_alias("stairs:stair_inner_" + name, bb + "stair_" + name + "_inner");
    r.register_alias("stairs:stair_outer_" + name, bb + "stair_" + name + "_outer");
}

}  // namespace

building_blocks::building_blocks(platform& p, const package_set& loaded) {
    const translator S = p.translator_for("building_blocks");
    // Null when hearthware isn't loaded; the material lookup m below allows for that.
    const hearthware* hw = loaded.find_as<hearthware>();
    registry& r = p.registry;
    const shapes_branch shaping{.loaded = loaded.has(moreblocks::package_name),
                                .shapes = find_optional<moreblocks>(loaded)};
    // The granite is registered here only when technic is absent, so that its node isn't defined
    // twice.
    const bool base_game = loaded.has("default"), granite = !loaded.has("technic");
    // When true, the gravel spread becomes an alias of a gloopblocks slab, and both its node and
    // its recipe are skipped further down.
    const bool gloop_gravel = shaping.loaded && loaded.has("gloopblocks");
    // Gives the item name for a material word, or an empty name when hearthware is absent or has
    // no material under that word.
    auto m = [hw](std::string_view key) { return hw ? hw->material(key).value_or("") : std::string(); };
    // Ingredients are asked for by group, so items of other packages in the same group fit as
    // well. The Tar and Marble rows carry tar_block and marble for this reason; dropping those
    // groups would cut the blocks out of every recipe that uses these names.
    const std::string stick = "group:stick", tar = "group:tar_block", marble = "group:marble";
    // Rows run from top to bottom and the output may carry a count after a space, so
    // "building_blocks:Adobe 3" yields three.
    auto shaped = [&r](std::string out, std::vector<std::vector<std::string>> rows) {
        r.register_craft(shaped_recipe{.output = std::move(out), .recipe = std::move(rows)});
    };

    // Each pair is the old name, then the current one. Old names must stay listed for as long as
    // saved worlds may hold them.
    const std::pair<const char*, const char*> aliases[] = {{"adobe", "building_blocks:Adobe"},
                                                           {"fakegrass", "building_blocks:fakegrass"},
                                                           {"hardwood", "building_blocks:hardwood"},
                                                           {"tar_knife", "building_blocks:knife"},
                                                           {"marble", "building_blocks:Marble"},
                                                           {"building_blocks_roofing", "building_blocks:Roofing"},
                                                           {"sticks", "building_blocks:sticks"},
                                                           {"building_blocks:faggot", "building_blocks:sticks"},
                                                           {"tar", "building_blocks:Tar"}};
    for (const auto& [old, now] : aliases) r.register_alias(old, now);
    // The targets here are in the stairs namespace, so the four aliases are left out when neither
    // package is there to deal with such names.
    if (shaping.loaded || loaded.has("stairs")) {
        r.register_alias("building_blocks:slab_tar", "stairs:slab_Tar");
        r.register_alias("building_blocks:stair_tar", "stairs:stair_Tar");
        r.register_alias("building_blocks:slab_marble", "stairs:slab_Marble");
        r.register_alias("building_blocks:stair_marble", "stairs:stair_Marble");
    }
    // This name belongs to the shapes package's own namespace, where it may already be taken,
    // hence the forcing variant instead of the plain alias.
    if (shaping.loaded) r.register_alias_force("moreblocks:tar", "building_blocks:Tar");
    // Carries over whole families of shapes from the lower-case names to the capitalised ones,
    // which needs the shapes object and not just a loaded package.
    if (shaping.shapes) {
        shaping.shapes->register_alias_all("building_blocks", "tar", "building_blocks", "Tar");
        shaping.shapes->register_alias_all("building_blocks", "marble", "building_blocks", "Marble");
        shaping.shapes->register_alias_all("moreblocks", "tar", "building_blocks", "Tar");
    }
    if (gloop_gravel) r.register_alias("building_blocks:gravel_spread", "gloopblocks:slab_gravel_1");

    // The granite of a stone package this game lacks, so that recipes and worlds naming it work.
    if (granite) {
        // The leading colon lets a package register a name outside its own prefix; the item itself
        // is called "technic:granite".
        r.register_node(":technic:granite", {.description = S("Granite"),
                                             .groups = {{"cracky", 1}, {"dig_stone", 2}, {"pickaxey", 5}},
                                             .tiles = {"technic_granite.png"},
                                             .fields = {{"_dig_hardness", hardness}}});
        // Five tar and four marble in a checker pattern give nine granite, one for each block put
        // in.
        shaped("technic:granite 9", {{tar, marble, tar}, {marble, tar, marble}, {tar, marble, tar}});
        // Granite doesn't pass through register_block_with_shapes, so its shapes are requested
        // here, with a shorter group list that keeps them out of the creative inventory.
        if (shaping.shapes)
            shaping.shapes->register_all("technic", "granite", "technic:granite",
                                         {.description = S("Granite"),
                                          .groups = {{"cracky", 1}, {"not_in_creative_inventory", 1}},
                                          .tiles = {"technic_granite.png"}});
    }

    // Texture modifiers that paint an opaque 16 by 16 dark green square, so no image file is
    // needed when the base game's grass can't be used.
    std::vector<tile> grass = {"[combine:16x16^[noalpha^[colorize:#006400"};
    // Takes the real grass block's tiles so the fake looks the same. The lookup works only if that
    // node is already registered; otherwise the green square stays.
    if (const item_def* g = base_game ? r.find("default:dirt_with_grass") : nullptr) grass = g->tiles;
    // clang-format off
    const block_row blocks[] = {
        {"grate", "Grate", {{"cracky", 1}, {"dig_generic", 3}}, {"building_blocks_grate.png"}, true},
        {"smoothglass", "Streak Free Glass", {{"snappy", 3}, {"cracky", 3}, {"oddly_breakable_by_hand", 3}},
         {"building_blocks_sglass.png"}, true},
        {"woodglass", "Wood Framed Glass", {{"snappy", 3}, {"cracky", 3}, {"oddly_breakable_by_hand", 3}},
         {"building_blocks_wglass.png"}, true},
        {"Adobe", "Adobe", {{"crumbly", 3}, {"dig_stone", 2}}, {"building_blocks_Adobe.png"}},
        {"fakegrass", "Fake Grass", {{"crumbly", 3}, {"dig_sand", 3}}, grass},
        {"hardwood", "Hardwood", {{"choppy", 1}, {"flammable", 1}, {"dig_tree", 1}}, {"building_blocks_hardwood.png"}},
        {"Roofing", "Roof block", {{"snappy", 3}, {"dig_generic", 4}}, {"building_blocks_Roofing.png"}},
        {"Tar", "Tar", {{"crumbly", 1}, {"tar_block", 1}, {"dig_generic", 4}}, {"building_blocks_tar.png"}},
        {"Marble", "Marble", {{"cracky", 3}, {"marble", 1}, {"dig_stone", 2}}, {"building_blocks_marble.png"}},
    };
    // The gravel spread borrows the base game's gravel texture when it can and otherwise gets a
    // painted dark grey square, in the same way as the grass above.
    const spread_row spreads[] = {
        {"brobble_spread", "Brobble Spread", {{"crumbly", 3}, {"dig_generic", 4}, {"handy", 1}}, soft_hardness,
         "building_blocks_brobble.png"},
        {"gravel_spread", "Gravel Spread", {{"crumbly", 2}, {"dig_generic", 4}, {"handy", 1}}, soft_hardness,
         base_game ? "default_gravel.png" : "[combine:16x16^[noalpha^[colorize:#3a3b3c"},
        {"Tarmac_spread", "Tarmac Spread", {{"cracky", 3}, {"dig_generic", 4}, {"pickaxey", 5}}, hardness,
         "building_blocks_tar.png"},
        {"terrycloth_towel", "Terrycloth towel", {{"crumbly", 3}, {"dig_generic", 4}, {"handy", 1}}, soft_hardness,
         "building_blocks_towel.png"},
    };
    // clang-format on
    for (const block_row& b : blocks) {
        // Built afresh for each row, since def is moved away at the end of the pass while the row
        // stays untouched.
        item_def def{.description = S(b.label), .groups = b.groups, .tiles = b.tiles};
        // Light has to pass through these blocks or they would cast shadows like solid ones; clip
        // alpha draws each pixel either fully or not at all, which suits panes and bars with
        // holes.
        if (b.glasslike) {
            def.drawtype = drawtype::glasslike;
            def.paramtype_light = true;
            def.sunlight_propagates = true;
            def.use_texture_alpha = texture_alpha::clip;
        }
        register_block_with_shapes(r, shaping, b.name, std::move(def));
    }
    for (const spread_row& s : spreads) {
        // The alias registered earlier already owns this name. The string_view makes the
        // comparison look at the text; comparing two const char pointers would compare addresses.
        if (gloop_gravel && std::string_view(s.name) == "gravel_spread") continue;
        // Raillike drawing lays the texture flat on the floor. The selection box is 0.0625 of a
        // node high, one sixteenth, and players walk through the spread and stand on the block
        // beneath.
        r.register_node(bb + s.name, {.description = S(s.label),
                                      .groups = s.groups,
                                      .inventory_image = s.tile,
                                      .drawtype = drawtype::raillike,
                                      .tiles = {s.tile},
                                      .paramtype_light = true,
                                      .sunlight_propagates = true,
                                      .walkable = false,
                                      .selection_box = nodebox::slab_y(0.0625),
                                      .fields = {{"_dig_hardness", s.hardness}}});
    }
    // A thin node box one sixteenth high instead of the raillike form, so it has sides and needs
    // six tiles. The underside and the first two sides use the picture turned by 90 degrees.
    r.register_node(bb + "BWtile",
                    {.description = S("Chess board tiling"),
                     .groups = {{"crumbly", 3}, {"dig_generic", 4}, {"handy", 1}},
                     .drawtype = drawtype::nodebox,
                     .tiles = {"building_blocks_BWtile.png", "building_blocks_BWtile.png^[transformR90",
                               "building_blocks_BWtile.png^[transformR90", "building_blocks_BWtile.png^[transformR90",
                               "building_blocks_BWtile.png", "building_blocks_BWtile.png"},
                     .paramtype_light = true,
                     .sunlight_propagates = true,
                     .walkable = false,
                     .node_box = nodebox::slab_y(0.0625),
                     .fields = {{"_dig_hardness", soft_hardness}}});
    // Four tiles are given for six faces and the last one fills the rest, so top, bottom and one
    // side are plain iron and the other three sides show the fire. It gives light at the engine's
    // highest level all the time, with no fuel or lit state.
    r.register_node(bb + "Fireplace",
                    {.description = S("Fireplace"),
                     .groups = {{"cracky", 2}, {"dig_generic", 4}, {"pickaxey", 5}},
                     .tiles = {"building_blocks_cast_iron.png", "building_blocks_cast_iron.png",
                               "building_blocks_cast_iron.png", "building_blocks_cast_iron_fireplace.png"},
                     .paramtype_light = true,
                     .paramtype2 = paramtype2::facedir,
                     .light_source = 14,
                     .sunlight_propagates = true,
                     .fields = {{"_dig_hardness", hardness}}});
    r.register_craftitem(bb + "sticks",
                         {.description = S("Small bundle of sticks"), .inventory_image = "building_blocks_sticks.png"});
    // The step between raw materials and Tar: crafted from coal and gravel, then cooked into the
    // block.
    r.register_craftitem(bb + "tar_base",
                         {.description = S("Tar base"), .inventory_image = "building_blocks_tar_base.png"});
    // Digging times are keyed by group rating, and only ratings 2 and 3 are listed. Hardwood has
    // choppy 1, so the choppy entry offers no time for it, whereas a choppy 3 node takes 2.8
    // seconds.
    r.register_tool(bb + "knife",
                    {.description = S("Tar Knife"),
                     .inventory_image = "building_blocks_knife.png",
                     .tool_capabilities = tool_capabilities{
                         .max_drop_level = 0,
                         .groupcaps = {{"choppy", {.times = {{2, 7.5}, {3, 2.8}}, .uses = 100, .maxlevel = 1}},
                                       {"fleshy", {.times = {{2, 5.5}, {3, 2.8}}, .uses = 100, .maxlevel = 1}}}}});

    // The recipes.
    const std::string clay = m("clay_lump"), gravel = m("gravel"), coal = m("coal_lump"), glass = m("glass_block"),
                      steel = m("steel_ingot");
    // Both forms cost four sticks a bundle: eight sticks for two with the shapes package, four for
    // one without. Keep that ratio, because a bundle also turns back into sticks below.
    if (shaping.loaded)
        shaped(bb + "sticks 2", {{stick, "", stick}, {stick, stick, stick}, {stick, stick, stick}});
    else
        shaped(bb + "sticks", {{stick, stick}, {stick, stick}});
    shaped(bb + "Adobe 3", {{m("sand")}, {clay}, {stick}});
    shaped(bb + "brobble_spread 4", {{m("brick"), m("cobble"), m("brick")}});
    shaped(bb + "BWtile 10", {{marble, tar}, {tar, marble}});
    shaped(bb + "fakegrass 2", {{"group:leaves"}, {m("dirt")}});
    shaped(bb + "Fireplace", {{steel, bb + "sticks", steel}});
    shaped(bb + "grate", {{steel, steel}, {glass, glass}});
    // Same test as the node loop, so no recipe is made for a spread that another package provides.
    if (!gloop_gravel) shaped(bb + "gravel_spread 4", {{gravel, gravel, gravel}});
    // These woods are named directly and not through m, so the recipes make sense only with the
    // base game. A shaped recipe fixes each position, hence one entry for each diagonal.
    if (base_game) {
        shaped(bb + "hardwood 2", {{"default:wood", "default:junglewood"}, {"default:junglewood", "default:wood"}});
        shaped(bb + "hardwood 2", {{"default:junglewood", "default:wood"}, {"default:wood", "default:junglewood"}});
    }
    shaped(bb + "knife", {{tar}, {stick}});
    // Five clay lumps and four tar give nine marble, the reverse of the pattern used with marble
    // for granite.
    shaped(bb + "Marble 9", {{clay, tar, clay}, {tar, clay, tar}, {clay, tar, clay}});
    shaped(bb + "Roofing 10", {{bb + "Adobe", bb + "Adobe"}, {bb + "Adobe", bb + "Adobe"}});
    // Undoes the bundling without gain: four sticks went into the bundle and four come out.
    shaped("default:stick 4", {{bb + "sticks"}});
    // Two coal and two gravel give four tar base, in either diagonal, and each of those cooks into
    // one Tar.
    shaped(bb + "tar_base 4", {{coal, gravel}, {gravel, coal}});
    shaped(bb + "tar_base 4", {{gravel, coal}, {coal, gravel}});
    shaped(bb + "Tarmac_spread 4", {{tar, tar}});
    shaped(bb + "terrycloth_towel 2", {{"farming:string", "farming:string", "farming:string"}});
    shaped(bb + "woodglass", {{"group:wood"}, {glass}});
    r.register_craft(cooking_recipe{.output = bb + "smoothglass", .recipe = glass});
    r.register_craft(cooking_recipe{.output = bb + "Tar", .recipe = bb + "tar_base"});
    // Burn times are in seconds, so one Tar outlasts a block of hardwood by 12.
    r.register_craft(fuel_recipe{.recipe = bb + "hardwood", .burntime = 28});
    r.register_craft(fuel_recipe{.recipe = bb + "sticks", .burntime = 5});
    r.register_craft(fuel_recipe{.recipe = bb + "Tar", .burntime = 40});
}

}  // namespace wh::mods
