// Beds and nightstands, their recipes and the conversion of the old one-colour beds.
#include "mods/hearthware_bedroom/bedroom.h"

#include "base/screwdriver/screwdriver_package.h"
#include "mods/hearthware_common/hearthware.h"
#include "mods/tintwheel/tintwheel.h"

namespace wh::mods {

namespace {
// clang-format off

const std::string regular = "hearthware:bed_regular";
const group_map bed_groups{{"snappy", 3}, {"tintw_param2_colorable", 1}, {"dig_generic", 2}};

// A bed's cells as a wall box on the -x wall, turned with its direction: `ahead` cells in
// front (the headboard's) and `wide` cells to its right.
node_box bed_cells(int ahead, int wide) {
    // On the floor or ceiling the box is one plain cell, whatever the arguments; the extra cells
    // count only for the wall position, which is the one that turns with the bed.
    node_box b{.type = node_box::kind::wallmounted};
    b.wall_top = b.wall_bottom = {box6(-0.5, -0.5, -0.5, 0.5, 0.5, 0.5)};
    // A cell spans -0.5 to 0.5, so the far edges are the cell counts shifted by half a cell. A
    // single bed, bed_cells(1, 1), ends at x 0.5 and z 1.5: one wide and two long. The king-size
    // one, bed_cells(1, 2), ends at x 1.5 and z 1.5: two wide and two long.
    b.wall_side = {box6(-0.5, -0.5, -0.5, wide - 0.5, 0.5, ahead + 0.5)};
    return b;
}

// Spelled as in the old node names, so "darkgrey" has no underscore while "dark_green" has one.
// convert_old_beds builds the names to look for from these words, so a changed spelling would
// leave those beds unconverted.
const char* const old_bed_colours[] = {"black", "brown", "blue", "cyan", "darkgrey", "dark_green", "green", "grey",
                                       "magenta", "orange", "pink", "red", "violet", "white", "yellow"};
// Each suffix serves twice in the conversion: after the colour in the old name, and straight after
// "hearthware:bed" in the new one.
const char* const old_bed_forms[] = {"_regular", "_extended", "_kingsize"};

// The wood goes into the node name, the textures and the label. The drawer count is compared with
// 1 only, so any other number gives the two-drawer piece.
struct nightstand_row {
    const char* wood;
    int drawers;
};
const nightstand_row nightstands[] = {{"oak", 1}, {"mahogany", 1}, {"oak", 2}, {"mahogany", 2}};
// The drawer fills the upper half, set back one sixteenth from the front. Below it two sides, a
// back and a floor, each one sixteenth thick, leave a shelf open to the front.
const std::vector<sixteenths> one_drawer{{-8, 0, -7, 8, 8, 8}, {-8, -8, -8, -7, 0, 8}, {7, -8, -8, 8, 0, 8},
                                         {-8, -8, 7, 8, 0, 8}, {-8, -8, -8, 8, -7, 8}};
// One solid body set back one sixteenth, with two slabs filling that gap as the drawer fronts,
// from -7 to -1 and from 1 to 7 in height.
const std::vector<sixteenths> two_drawers{{-8, -8, -7, 8, 8, 8}, {-7, 1, -8, 7, 7, -7}, {-7, -7, -8, 7, -1, -7}};

// clang-format on
}  // namespace

// The common hearthware package must be in the loaded set, as its pointer is dereferenced at once.
// The tintwheel is optional: tw_ stays null without it, and each use tests it first.
hearthware_bedroom::hearthware_bedroom(platform& p, const package_set& loaded)
    : p_(p),
      hw_(*loaded.find_as<hearthware>()),
      tw_(loaded.find_as<tintwheel>()),
      S_(p.translator_for("hearthware_bedroom")) {
    // The handler is copied once, here, so the base bed has to be registered before this package
    // is built. Without it base_bed_ stays empty and a right-click to lie down does nothing.
    if (const item_def* bed = p_.registry.find("beds:bed")) base_bed_ = bed->on_rightclick;
    register_beds();
    register_nightstands();
    convert_old_beds();
}

void hearthware_bedroom::lie_down(node_pos pos, node n, player_ref clicker, const pointed_thing& pointed) {
    // The base bed gets an empty stack and its result is dropped; the callers return the player's
    // own stack, so lying down can't change what is in hand.
    if (base_bed_) base_bed_(pos, n, clicker, item_stack{}, pointed);
}

// Two plain beds for a king-size one, only when one was there to give back.
void hearthware_bedroom::trade_kingsize(player_ref digger) {
    // Only a sneaking player gets the trade; otherwise the king-size bed is kept as it is.
    if (!digger.valid() || !digger.controls().sneak) return;
    const inventory_ref inv = digger.inventory();
    const item_stack two_beds(regular, 2);
    // Room is tested before anything is taken, so a refused trade costs nothing. The king-size bed
    // still fills its slot at this point, and the space it would free is not counted.
    if (!inv.room_for_item("main", two_beds)) return;
    // What remove_item hands back tells whether a king-size bed was really taken. An empty result
    // ends the trade here, or two beds would come from nothing.
    if (inv.remove_item("main", item_stack("hearthware:bed_kingsize")).empty()) return;
    inv.add_item("main", two_beds);
}

void hearthware_bedroom::register_beds() {
    const decor_textures& x = hw_.textures();
    // Tiles tinted with plain white keep their own look, while the two untinted wool tiles, the
    // fourth and the brightened last one, take the bed's palette colour.
    const std::vector<tile> tiles{tinted("hearthware_bed_frame.png", 0xffffffff),
                                  tinted(x.default_wood, 0xffffffff),
                                  tinted(x.wool_white, 0xffffffff),
                                  tile(x.wool_white),
                                  tinted("hearthware_bed_bottom.png", 0xffffffff),
                                  tile(x.wool_white + "^[brighten")};
    // Builds what the three forms share; each caller then sets its own drop, handlers and recipes.
    // It may capture by reference because it is used only inside this method. The click handler it
    // installs lives on in the registry and so captures nothing but this.
    auto bed = [&](std::string label, std::string mesh, std::string image, node_box box) {
        decor_def def{.node = {.description = label.empty() ? std::string() : S_(label),
                               .groups = bed_groups,
                               .inventory_image = std::move(image),
                               .palette = std::string(wallmounted_palette_image),
                               .drawtype = drawtype::mesh,
                               .tiles = tiles,
                               .mesh = std::move(mesh),
                               .paramtype2 = paramtype2::colorwallmounted,
                               .selection_box = std::move(box)}};
        item_def& d = def.node;
        if (tw_) d.on_dig = tw_->on_dig_handler();
        // A bed's box reaches into the cell ahead, and for the king-size one into those beside it,
        // so turning it in place would swing it over cells it was not placed for.
        if (hw_.has_screwdriver()) d.on_rotate = &base::screwdriver_package::disallow;
        d.on_rightclick = [this](node_pos pos, node n, player_ref clicker, item_stack stack,
                                 const pointed_thing& pointed) -> std::optional<item_stack> {
            lie_down(pos, n, clicker, pointed);
            return stack;
        };
        return def;
    };

    decor_def single = bed("Bed", "hearthware_bed_regular.obj", "hearthware_bed_inv.png", bed_cells(1, 1));
    single.node.drop = drop_table{.items = {{.items = {regular}, .inherit_color = true}}};
    // The rotation is fixed in either case, but sneaking ends the handler before the expansion,
    // which lets a player set a single bed beside another without joining them.
    single.node.after_place_node = [this](node_pos pos, player_ref placer, item_stack& stack,
                                          const pointed_thing& pointed) {
        if (tw_) tw_->fix_rotation_nsew(pos, placer, stack, pointed);
        if (placer.valid() && placer.controls().sneak) return false;
        return hw_.bed_expansion(pos, placer, stack, pointed, false);
    };
    // Replaces the shared click handler. A plain bed in hand goes to the expansion, with the last
    // argument true where placing passes false; anything else in hand means lying down. Only the
    // name is compared, so a coloured bed counts too.
    single.node.on_rightclick = [this](node_pos pos, node n, player_ref clicker, item_stack stack,
                                       const pointed_thing& pointed) -> std::optional<item_stack> {
        if (stack.name == regular) {
            hw_.bed_expansion(pos, clicker, stack, pointed, true);
            return stack;
        }
        lie_down(pos, n, clicker, pointed);
        return stack;
    };
    single.node.after_dig_node = [this](node_pos pos, node, const metadata&, player_ref) { hw_.unextend_bed(pos); };
    single.crafts = {shaped_recipe{.recipe = {{"group:stick", "", "group:stick"},
                                              {"wool_white", "wool_white", "wool_white"},
                                              {"group:wood", "", "group:wood"}}}};
    hw_.register_decor("bed_regular", std::move(single));

    decor_def lower = bed("", "hearthware_bed_extended.obj", "", bed_cells(1, 1));
    // This form comes from expanding a bed and is never meant to be picked from a list, which is
    // also why its label and inventory image are empty.
    lower.node.groups["not_in_creative_inventory"] = 1;
    // A plain name: a coloured lower bunk gives a plain bed.
    lower.node.drop = regular;
    lower.expand = decor_expand{.forward = "air"};
    lower.node.after_dig_node = [this](node_pos pos, node, const metadata&, player_ref) { hw_.unextend_bed(pos); };
    hw_.register_decor("bed_extended", std::move(lower));

    decor_def king =
        bed("Bed (king sized)", "hearthware_bed_kingsize.obj", "hearthware_bed_kingsize_inv.png", bed_cells(1, 2));
    king.node.drop = drop_table{.items = {{.items = {"hearthware:bed_kingsize"}, .inherit_color = true}}};
    // Placing a king-size bed only fixes its rotation; unlike the single bed, it starts no
    // expansion.
    if (tw_) king.node.after_place_node = tw_->fix_rotation_nsew_handler();
    king.node.after_dig_node = [this](node_pos, node, const metadata&, player_ref digger) { trade_kingsize(digger); };
    // Two beds side by side make one king-size bed, the same rate at which trade_kingsize gives
    // them back.
    king.crafts = {shaped_recipe{.recipe = {{regular, regular}}}};
    hw_.register_decor("bed_kingsize", std::move(king));

    // The beds above work without the tintwheel; only the dye recipes below need it.
    if (!tw_) return;
    // The first two rows dye a finished bed of either size. The third goes from two single beds
    // and a dye straight to a coloured king-size one, with no plain one made in between.
    const std::pair<const char*, std::vector<std::string>> colour_recipes[] = {
        {"hearthware:bed_regular", {"NEUTRAL_NODE", "MAIN_DYE"}},
        {"hearthware:bed_kingsize", {"NEUTRAL_NODE", "MAIN_DYE"}},
        {"hearthware:bed_kingsize", {regular, regular, "MAIN_DYE"}},
    };
    for (const auto& [output, recipe] : colour_recipes)
        tw_->register_color_craft({.output = output,
                                   .palette = palette_type::wallmounted,
                                   .type = craft_kind::shapeless,
                                   .neutral_node = output,
                                   .recipe = {recipe}});
}

// Builds each row through piece and registers it by hand rather than with register_pieces, because
// the description has to be replaced in between.
void hearthware_bedroom::register_nightstands() {
    for (const nightstand_row& n : nightstands) {
        const std::string wood = n.wood;
        const std::string look = "hearthware_nightstand_" + wood;
        const bool one = n.drawers == 1;
        // The row {"oak", 2} becomes "nightstand_oak_two_drawers" with 16 slots, and {"mahogany",
        // 1} becomes "nightstand_mahogany_one_drawer" with 8. The recipes below spell these names
        // out, so a change here must be made there too.
        const std::string name = "nightstand_" + wood + (one ? "_one_drawer" : "_two_drawers");
        const std::string label = one ? "Nightstand with One Drawer (@1)" : "Nightstand with Two Drawers (@1)";
        // The three conditions exclude one another, so each piece gets one set. Oak is built from
        // drawers and wood, and a second drawer can be added to a finished one-drawer piece.
        // Mahogany is the oak piece of the same size with brown dye. A new wood would match none
        // and have no recipe.
        std::vector<decor_recipe> recipes;
        if (wood == "oak" && one) recipes = {{"hearthware:drawer_small/group:wood"}};
        if (wood == "oak" && !one)
            recipes = {{"hearthware:drawer_small/hearthware:drawer_small/group:wood"},
                       {"hearthware:nightstand_oak_one_drawer/hearthware:drawer_small"}};
        if (wood == "mahogany")
            recipes = {{std::string("hearthware:nightstand_oak_") + (one ? "one_drawer" : "two_drawers") + ",dye_brown",
                        1, "", true}};
        decor_def def = hw_.piece(
            {.name = name,
             .material = decor_material::wood,
             .tiles = {look + "_tb.png", look + "_tb.png^[transformFY", look + "_lr.png^[transformFX", look + "_lr.png",
                       look + "_back.png", look + (one ? "_1_drawer_front.png" : "_2_drawer_front.png")},
             .box = one ? one_drawer : two_drawers,
             .select = whole_cell,
             .storage = one ? 8 : 16,
             .lockable = true,
             .infotext = one ? "One-drawer Nightstand" : "Two-drawer Nightstand",
             .burns_s = 30,
             .recipes = recipes},
            S_);
        // The wood is translated by itself and then put in place of @1, so one label serves each
        // wood.
        def.node.description = S_(label, {S_(wood)});
        hw_.register_decor(name, std::move(def));
    }
}

// Fifteen colours in three forms give 45 table entries. For example
// "hearthware:bed_darkgrey_kingsize" turns into "hearthware:bed_kingsize" with the colour
// "dark_grey".
void hearthware_bedroom::convert_old_beds() {
    colour_conversion table{.label = "Convert hearthware static bed nodes to use param2 color",
                            .name = "hearthware:convert_beds",
                            .palette = palette_type::wallmounted,
                            .facing = old_facing::facedir_wall};
    for (const char* colour : old_bed_colours) {
        // Only the colour word is respelled; the old name below still uses the raw one. The
        // string_view is needed because == on two char pointers would compare addresses, not
        // letters.
        const std::string word = std::string_view(colour) == "darkgrey" ? "dark_grey" : colour;
        for (const char* form : old_bed_forms)
            table.olds.push_back({.name = "hearthware:bed_" + std::string(colour) + form,
                                  .into = "hearthware:bed" + std::string(form),
                                  .colour = word});
    }
    hw_.convert_colours(std::move(table));
}

}  // namespace wh::mods
