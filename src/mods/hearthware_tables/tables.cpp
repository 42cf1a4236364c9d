// Legs, tabletops and the eighteen tables they join into, the plain tables, and the end and
// coffee tables.
#include "mods/hearthware_tables/tables.h"

#include "base/default/default_package.h"
#include "mods/hearthware_common/hearthware.h"

namespace wh::mods {

namespace {
// clang-format off

struct legs_row {
    // Also part of the texture's file name and of the finished table's name. place_tabletop reads
    // it back from the placed legs, so it must be spelled the same everywhere.
    const char* word;   // in the name
    const char* label;  // in the description, translated
};
// A further row here adds one legs piece and six finished tables, one for each tabletop.
const legs_row legs[] = {{"brass", "brass"}, {"wrought_iron", "wrought iron"}, {"wood", "wood"}};
const char* const top_materials[] = {"glass", "wood"};
// Joined with a material this gives names such as "glass_table_small_round", and each pair needs
// its own texture and _inv image.
const char* const top_shapes[] = {"large_square", "small_square", "small_round"};

// A tabletop lying by itself is a sheet 1/16 thick on the floor of its cell.
const std::vector<sixteenths> plate{{-8, -8, -8, 8, -7, 8}};
const std::vector<sixteenths> table_frame{
    {-8, 6, -8, 8, 8, 8},                                                   // top
    {-8, -8, -8, -6, 6, -6}, {6, -8, -8, 8, 6, -6},                         // legs
    {-8, -8, 6, -6, 6, 8}, {6, -8, 6, 8, 6, 8},
    {-6, 3, -8, 6, 5, -7}, {-6, 3, 7, 6, 5, 8}, {-8, 3, -6, -7, 5, 6}, {7, 3, -6, 8, 5, 6}};  // stretchers
// The top's surface is 4/16 above the centre, 12/16 above the floor, and the four legs stand 1/16
// in from the edges.
const std::vector<sixteenths> end_table{
    {-8, 2, -8, 8, 4, 8}, {-7, -8, -7, -5, 2, -5}, {5, -8, -7, 7, 2, -5}, {-7, -8, 5, -5, 2, 7}, {5, -8, 5, 7, 2, 7}};
// Its top reaches over the cell toward +z of its facing.
const std::vector<sixteenths> coffee_table{
    {-8, -2, -8, 8, 0, 24}, {-7, -8, -7, -5, -2, -5}, {5, -8, -7, 7, -2, -5}, {-7, -8, 21, -5, -2, 23},
    {5, -8, 21, 7, -2, 23}};
const group_map wooden_table{{"snappy", 2}, {"choppy", 2}, {"oddly_breakable_by_hand", 2}};

const decor_row plain_tables[] = {
    {.name = "table", .label = "Table", .groups = wooden_table, .tiles = {"plain_wood"}, .box = table_frame,
     .burns_s = 30, .recipes = {{"group:wood,group:wood,group:wood/group:stick,,group:stick"}}},
    {.name = "table_mahogany", .label = "Mahogany Table", .groups = wooden_table, .tiles = {"mahogany_wood"},
     .box = table_frame, .burns_s = 30,
     .recipes = {{"hearthware:table,dye_brown", 1, "", true}, {"hearthware:table,tintwheel:dark_orange", 1, "", true}}},
    {.name = "table_white", .label = "White Table", .groups = wooden_table, .tiles = {"white_wood"},
     .box = table_frame, .burns_s = 30, .recipes = {{"hearthware:table,dye_white", 1, "", true}}},
};

// Five blocks give 15 small round tops, and two tops of one size give two of the next, so changing
// the shape loses nothing. Many outputs are old names that reach today's nodes only through
// old_table_names: "wood_table_small_round_b" leads to "wood_table_small_round", for example.
const decor_recipe top_recipes[] = {
    {",glass_block,/glass_block,glass_block,glass_block/,glass_block,", 15, "hearthware:glass_table_small_round_b"},
    {"hearthware:glass_table_small_round,hearthware:glass_table_small_round", 2, "hearthware:glass_table_small_square_b"},
    {"hearthware:glass_table_small_square,hearthware:glass_table_small_square", 2, "hearthware:glass_table_large_b"},
    {",group:wood,/group:wood,group:wood,group:wood/,group:wood,", 15, "hearthware:wood_table_small_round_b"},
    {"hearthware:wood_table_small_round,hearthware:wood_table_small_round", 2, "hearthware:wood_table_small_square_b"},
    {"hearthware:wood_table_small_square,hearthware:wood_table_small_square", 2, "hearthware:wood_table_large_b"},
    {",iron_lump,/,iron_lump,/iron_lump,iron_lump,iron_lump", 3, "hearthware:table_legs_wrought_iron"},
    {",brass_ingot,/,brass_ingot,/brass_ingot,brass_ingot,brass_ingot", 3, "hearthware:table_legs_brass"},
    {"group:stick,group:stick,group:stick/group:stick,,group:stick/group:stick,,group:stick", 1,
     "hearthware:utility_table_legs"},
    // Three tabletops of one shape go back to what they are made of.
    {"hearthware:glass_table_small_round,hearthware:glass_table_small_round,hearthware:glass_table_small_round", 1,
     "vessels:glass_fragments", true},
    {"hearthware:glass_table_small_square,hearthware:glass_table_small_square,hearthware:glass_table_small_square", 1,
     "vessels:glass_fragments", true},
    {"hearthware:glass_table_large,hearthware:glass_table_large,hearthware:glass_table_large", 1,
     "vessels:glass_fragments", true},
    {"hearthware:wood_table_small_round,hearthware:wood_table_small_round,hearthware:wood_table_small_round", 4,
     "default:stick", true},
    {"hearthware:wood_table_small_square,hearthware:wood_table_small_square,hearthware:wood_table_small_square", 4,
     "default:stick", true},
    {"hearthware:wood_table_large,hearthware:wood_table_large,hearthware:wood_table_large", 4, "default:stick", true},
    {"loungekit:endtable,loungekit:endtable", 1, "loungekit:coffeetable", true},
    {",,/slab_wood,slab_wood,slab_wood/group:stick,,group:stick", 1, "loungekit:coffeetable"},
    {",,/moreblocks:slab_wood,moreblocks:slab_wood,moreblocks:slab_wood/group:stick,,group:stick", 1,
     "loungekit:coffeetable"},
    {",,/slab_wood,slab_wood,/group:stick,group:stick,", 1, "loungekit:endtable"},
    {",,/moreblocks:slab_wood,moreblocks:slab_wood,/group:stick,group:stick,", 1, "loungekit:endtable"},
};

// These are old names as well, so their entries in old_table_names must stay for the fuel to reach
// the real pieces.
const char* const burning_tops[] = {"hearthware:wood_table_small_round_b", "hearthware:wood_table_small_square_b",
                                    "hearthware:wood_table_large_b", "hearthware:utility_table_legs"};

// Some names need two steps: "wood_table_large_b" leads to "wood_table_large", and that to
// "wood_table_large_square". Removing the middle entry breaks the recipes that make or use the
// large tops. The coffee table's two old halves become one whole table and air.
const std::pair<const char*, const char*> old_table_names[] = {
    {"hearthware:utility_table_legs", "hearthware:table_legs_wood"},
    {"hearthware:utility_table_top", "hearthware:wood_table_small_square"},
    {"hearthware:glass_table_large_b", "hearthware:glass_table_large"},
    {"hearthware:glass_table_small_square_b", "hearthware:glass_table_small_square"},
    {"hearthware:glass_table_small_round_b", "hearthware:glass_table_small_round"},
    {"hearthware:glass_table_large", "hearthware:glass_table_large_square"},
    {"hearthware:wood_table_large_b", "hearthware:wood_table_large"},
    {"hearthware:wood_table_small_square_b", "hearthware:wood_table_small_square"},
    {"hearthware:wood_table_small_round_b", "hearthware:wood_table_small_round"},
    {"hearthware:wood_table_large", "hearthware:wood_table_large_square"},
    {"loungekit:coffeetable_back", "loungekit:coffeetable"},
    {"loungekit:coffeetable_front", "air"},
    {"3radarerezo:table", "hearthware:table"},
    {"table", "hearthware:table"},
};

// Stops before the underscore that parts it from the legs' word; place_tabletop counts on that.
constexpr std::string_view legs_prefix = "hearthware:table_legs";

// clang-format on
}  // namespace

// hearthware must be among the loaded packages, since its pointer is dereferenced at once. The
// default package may be absent and stays a pointer, which place_tabletop tests. log_mods_ asks
// only whether the setting exists, not what it says.
hearthware_tables::hearthware_tables(platform& p, const package_set& loaded)
    : p_(p),
      hw_(*loaded.find_as<hearthware>()),
      S_(p.translator_for("hearthware_tables")),
      default_(loaded.find_as<base::default_package>()),
      log_mods_(p.settings.get("log_mods").has_value()) {
    register_legs_and_tops();
    register_plain_tables();
    register_small_tables();
    for (const auto& [old, now] : old_table_names) p_.registry.register_alias(old, now);
}

// Makes three legs, six tabletops and, inside the tabletop loops, a finished table for each top
// with each legs. A finished table can be had by crafting or by using a top on placed legs, and
// both ways lead to the same node name.
void hearthware_tables::register_legs_and_tops() {
    for (const legs_row& l : legs) {
        const std::string image = "hearthware_table_legs_" + std::string(l.word) + ".png";
        // The legs are drawn as crossed flat pictures and can be walked through. No label is
        // given, because the description is put together below.
        decor_def def = hw_.piece({.name = "table_legs_" + std::string(l.word),
                                   .material = decor_material::wood,
                                   .tiles = {image},
                                   .drawn = drawtype::plantlike,
                                   .image = image,
                                   .wield = true,
                                   .walkable = false},
                                  S_);
        // The label is translated first and then set in place of @1, giving for example "Table
        // Legs (wrought iron)".
        def.node.description = S_("Table Legs (@1)", {S_(l.label)});
        // The legs have no direction to keep, so param2 stays unused.
        def.node.paramtype2 = paramtype2::none;
        hw_.register_decor("table_legs_" + std::string(l.word), std::move(def));
    }
    for (const char* material : top_materials) {
        for (const char* shape : top_shapes) {
            // Turned into strings because two character pointers cannot be joined with +.
            const std::string m = material, s = shape;
            const std::string top = "hearthware_" + m + "_table_" + s + ".png";
            const std::string edges = "hearthware_" + m + "_table_edges.png";
            const std::string mesh = "hearthware_table_" + s + ".obj";
            // Descriptions made of words, as the old names were: not translated.
            decor_def def = hw_.piece({.name = m + "_table_" + s,
                                       .material = decor_material::wood,
                                       .tiles = {top, edges, "hearthware_blanktile.png", "hearthware_blanktile.png",
                                                 "hearthware_blanktile.png"},
                                       .mesh = mesh,
                                       .box = plate,
                                       .alpha = texture_alpha::clip},  // the blank faces show nothing
                                      translator{});
            def.node.description = s + " " + m + " tabletop";
            // Cuts the four characters of ".png" and adds the new ending:
            // "hearthware_wood_table_small_round.png" becomes
            // "hearthware_wood_table_small_round_inv.png".
            def.node.wield_image = top.substr(0, top.size() - 4) + "_inv.png";
            // The full name with its prefix, as place_tabletop builds the finished table's name on
            // it. The handler keeps its own copy, since this string ends with the loop pass.
            const std::string name = "hearthware:" + m + "_table_" + s;
            def.node.on_place = [this, name](item_stack stack, player_ref placer, const pointed_thing& pointed) {
                return place_tabletop(name, std::move(stack), placer, pointed);
            };
            hw_.register_decor(m + "_table_" + s, std::move(def));
            // The name made here must match the one place_tabletop puts together, or using a top
            // on legs would set a node that was never registered.
            for (const legs_row& l : legs) {
                const std::string table = m + "_table_" + s + "_with_" + l.word + "_legs";
                // The same mesh serves the tabletop and the table. The tabletop fills the first
                // two tile slots and blanks the other three; the finished table blanks the first
                // two and fills the rest with top, edges and legs.
                decor_def finished =
                    hw_.piece({.name = table,
                               .material = decor_material::wood,
                               .tiles = {"hearthware_blanktile.png", "hearthware_blanktile.png", top, edges,
                                         "hearthware_table_legs_" + std::string(l.word) + ".png"},
                               .mesh = mesh,
                               .alpha = texture_alpha::clip,
                               .recipes = {{name + ",hearthware:table_legs_" + l.word, 1, "", true}}},
                              translator{});
                finished.node.description = s + " " + m + " table with " + l.word + " legs";
                hw_.register_decor(table, std::move(finished));
            }
        }
    }
    hw_.register_recipes(top_recipes);
    for (const char* name : burning_tops) p_.registry.register_craft(fuel_recipe{.recipe = name, .burntime = 30});
}

void hearthware_tables::register_plain_tables() { hw_.register_pieces(plain_tables, S_); }

// Handles the use of a tabletop. Pointing at legs turns them into a finished table; pointing at
// another node places the top as a piece of its own. The stack comes back untouched when no node
// is pointed at or the place is protected.
std::optional<item_stack> hearthware_tables::place_tabletop(std::string_view top, item_stack stack, player_ref placer,
                                                            const pointed_thing& pointed) {
    if (!pointed.is_node()) return stack;
    // A placer that is not valid counts as an empty name in the protection and creative tests.
    const std::string who = placer.valid() ? placer.name() : std::string{};
    // Only the node under the cursor counts, from whatever side it is pointed at.
    if (p_.map.is_protected(pointed.under, who)) return stack;
    const std::string& under = p_.map.node_name(pointed.under);
    // Finished tables do not match, because their names have the material right after
    // "hearthware:", so a top used on one is placed normally.
    if (under.find(legs_prefix) != std::string::npos) {
        // Skips the prefix and one underscore: "hearthware:table_legs_wrought_iron" leaves
        // "wrought_iron". The word is copied out before set_node replaces the node whose name is
        // being read.
        const std::string legs_word = under.substr(under.find(legs_prefix) + legs_prefix.size() + 1);
        // The legs are replaced where they stand: "hearthware:glass_table_small_round" on brass
        // legs becomes "hearthware:glass_table_small_round_with_brass_legs".
        p_.map.set_node(pointed.under, std::string(top) + "_with_" + legs_word + "_legs", 0);
        // The map was changed directly, without the normal placing, so the used top has to be
        // taken from the stack here.
        if (!p_.actions.is_creative_enabled(who)) stack.take(1);
        return stack;
    }
    // With the default package the top can be turned as it is placed; without it the platform's
    // plain placing is used.
    if (default_) return default_->rotate_and_place(std::move(stack), placer, pointed);
    return p_.actions.item_place(std::move(stack), placer, pointed);
}

// These two go straight to the registry and not through hearthware, so groups, tiles and boxes are
// given in full here.
void hearthware_tables::register_small_tables() {
    const group_map groups{{"snappy", 1}, {"choppy", 2}, {"oddly_breakable_by_hand", 2}, {"flammable", 3}, {"axey", 5}};
    const std::vector<tile> faces(6, tile("loungekit_coffeetable_back.png"));
    item_def end{.description = S_("End Table"),
                 .groups = groups,
                 .drawtype = drawtype::nodebox,
                 .tiles = faces,
                 .paramtype_light = true,
                 .paramtype2 = paramtype2::facedir,
                 .node_box = boxes(end_table)};
    p_.registry.register_node("loungekit:endtable", std::move(end));
    if (log_mods_) p_.log.action("[loungekit/endtable] Loaded!");
    item_def coffee{.description = S_("Coffee Table"),
                    .groups = groups,
                    .drawtype = drawtype::nodebox,
                    .tiles = faces,
                    .paramtype_light = true,
                    .paramtype2 = paramtype2::facedir,
                    .node_box = boxes(coffee_table)};
    // The coffee table's box runs from z -8 to 24, two whole cells, while placing has filled only
    // one. The second must be tested afterwards; the end table fits its own cell and needs no such
    // handler.
    coffee.after_place_node = [this](node_pos pos, player_ref placer, item_stack&, const pointed_thing&) {
        return place_coffee_table(pos, placer);
    };
    p_.registry.register_node("loungekit:coffeetable", std::move(coffee));
    if (log_mods_) p_.log.action("[loungekit/coffeetable] Loaded!");
}

// Runs when the table already stands in the map. Returning true keeps the item in the placer's
// hand, false lets it be used up.
bool hearthware_tables::place_coffee_table(node_pos pos, player_ref placer) {
    const std::string who = placer.valid() ? placer.name() : std::string{};
    if (p_.map.is_protected(pos, who)) return true;
    const int fdir = p_.map.get_node(pos).param2;
    // The cell to the right of the present facing is tested, and then the table is turned to reach
    // that way: facing 0 becomes 1, and 3 wraps round to 0. Test and turn belong together;
    // changing one alone would lay the top over an untested cell.
    if (hw_.check_right(pos, fdir, false, placer, S_)) {
        // A quarter turn lays the top over the cell that was tested.
        p_.map.set_node(pos, "loungekit:coffeetable", (fdir + 1) % 4);
        return false;
    }
    p_.chat.send_player(who, S_("No room to place the coffee table!"));
    // The table was already placed, so refusing it means taking it out again; the true below lets
    // the placer keep the item.
    p_.map.set_node(pos, "air");
    return true;
}

}  // namespace wh::mods
