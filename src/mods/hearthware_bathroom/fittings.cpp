// The bathroom's fittings: the medicine cabinet, the toilet, the towel rod, the paper, the
// tubs and the sundries. None of them tests protection or what the player holds.
#include "mods/hearthware_bathroom/bathroom.h"
#include "mods/hearthware_common/hearthware.h"

namespace wh::mods {

namespace {

// Registers the bathroom's furnishings one after another, each as a node definition with its
// recipe and sounds. Two of them are pairs of nodes that replace each other: the cabinet on a
// punch, the toilet on a right-click. The cabinet swaps its node so that the metadata with its
// inventory survives, while the toilet sets a fresh node. Both pass param2 along, so the piece
// keeps facing the same way.
constexpr double flush_hearing_distance = 5;
// Boxes are measured in nodes from the cell's centre, so a cell runs from -0.5 to 0.5, or -8 to 8
// of these. Being a power of two, the factor scales whole sixteenths without rounding.
constexpr double sixteenth = 1.0 / 16;

// The texture shown on toilet and tubs; the group below is what their recipes ask for.
const std::string marble = "building_blocks_marble.png";
const std::string marble_group = "group:marble";
const std::string steel = "steel_ingot";

node_box boxes(std::vector<aabb> b) { return node_box::boxes(std::move(b)); }
// Takes the low corner, then the high one. A y2 of 9 becomes 0.5625, which is 0.0625 above the top
// of the cell.
aabb in_sixteenths(double x1, double y1, double z1, double x2, double y2, double z2) {
    return box6(x1 * sixteenth, y1 * sixteenth, z1 * sixteenth, x2 * sixteenth, y2 * sixteenth, z2 * sixteenth);
}

// Tints only the tile it returns, so the same texture can be used elsewhere in its own colours.
tile tinted(std::string name, std::uint32_t color) {
    tile t(std::move(name));
    t.color = color;
    return t;
}

// The tub's body reaches one cell to the placer's right.
node_box bathtub_body() {
    // Ten boxes leave the tub hollow: thin walls and ends up to 0.5, narrower sides below them and
    // a bottom whose top is at -0.3125. One solid box would fill the inside. The x values run on
    // to 1.5, a full node past this cell's edge at 0.5, though the tub is a single node.
    return boxes(
        {box6(-0.4375, -0.0625, -0.5, 1.4375, 0.5, -0.4375), box6(-0.4375, -0.0625, 0.4375, 1.4375, 0.5, 0.5),
         box6(-0.5, 0.1875, -0.4375, -0.4375, 0.5, 0.4375), box6(1.4375, -0.0625, -0.4375, 1.5, 0.5, 0.4375),
         box6(-0.3125, -0.3125, -0.4375, -0.125, -0.0625, 0.4375),
         box6(1.375, -0.3125, -0.4375, 1.4375, -0.0625, 0.4375), box6(-0.125, -0.3125, 0.375, 1.375, -0.0625, 0.4375),
         box6(-0.125, -0.3125, -0.4375, 1.375, -0.0625, -0.375), box6(-0.125, -0.5, -0.375, 1.375, -0.3125, 0.375),
         box6(-0.4375, -0.0625, -0.4375, -0.3125, 0.1875, 0.4375)});
}

// Holds what differs between the tubs; the mesh, boxes, groups and the rest of the recipe are
// shared in the loop that reads it.
struct bathtub_row {
    const char* name;
    const char* description;
    // Goes into the fourth tile slot, the one for the taps.
    const char* taps_texture;
    // The first cell of the recipe, so the taps crafted in are the taps shown.
    const char* taps_item;
};
const bathtub_row bathtubs[] = {
    {"bathtub_clawfoot_brass_taps", "Bathtub, clawfoot, with brass taps", "hearthware_generic_metal_brass.png",
     "hearthware:taps_brass"},
    {"bathtub_clawfoot_chrome_taps", "Bathtub, clawfoot, with chrome taps", "hearthware_generic_metal_bright.png",
     "hearthware:taps"},
};

}  // namespace

// The handlers made here capture this object and use its platform when they run, so it must
// outlive the registered nodes.
void hearthware_bathroom::register_fittings() {
    hearthware& hw = hw_;
    const decor_textures& tx = hw.textures();
    // Shared by both toilets and the tubs' first tile.
    const tile metal = tinted("hearthware_generic_metal.png", color_med_grey);

    // Like the other wall pieces, it lies against the +z side of its cell: its box starts at z
    // 0.25 and ends at the cell's edge, 0.5. It can be walked through.
    hw.register_decor(
        "towel_rod",
        {.node = {.description = S_("Towel rod with towel"),
                  .groups =
                      {{"snappy", 2}, {"choppy", 2}, {"oddly_breakable_by_hand", 3}, {"flammable", 3}, {"dig_tree", 2}},
                  .inventory_image = "hearthware_towel_rod_inv.png",
                  .tiles = {"hearthware_generic_terrycloth.png", tx.default_wood},
                  .mesh = "hearthware_towel_rod.obj",
                  .walkable = false,
                  .selection_box = boxes({box6(-0.375, -0.3125, 0.25, 0.375, 0.375, 0.5)})},
         .crafts = {shaped_recipe{
             .recipe = {{"group:wood", "group:stick", "group:wood"}, {"", "building_blocks:terrycloth_towel", ""}}}},
         .sound_def = "node_sound_default"});

    // The cabinet opens and closes with a punch, keeping its contents. The open one carries
    // none of the storage callbacks: moves made while it stands open are not logged.
    auto swap_to = [this](std::string other) {
        // The handler keeps its own copy of the target name, because the parameter is gone once
        // swap_to returns. Swapping leaves the metadata, and so the stored stacks, in place;
        // set_node would wipe them. Passing param2 keeps the cabinet turned as it was placed.
        return [this, other](node_pos pos, node n, player_ref, const pointed_thing&) {
            p_.map.swap_node(pos, other, n.param2);
        };
    };
    // Only the closed form declares the inventory of 6 stacks. The open form finds the same
    // inventory in the metadata that the swap leaves behind.
    hw.register_decor("medicine_cabinet",
                      {.node = {.description = S_("Medicine cabinet"),
                                .groups = {{"snappy", 3}, {"dig_stone", 2}},
                                .inventory_image = "hearthware_medicine_cabinet_inv.png",
                                .tiles = {tx.default_wood, "hearthware_medicine_cabinet_mirror.png"},
                                .mesh = "hearthware_medicine_cabinet.obj",
                                .walkable = false,
                                .selection_box = boxes({box6(-0.3125, -0.1875, 0.3125, 0.3125, 0.5, 0.5)}),
                                .on_punch = swap_to("hearthware:medicine_cabinet_open")},
                       .inventory = decor_inventory{.size = 6},
                       .infotext = S_("Medicine cabinet"),
                       .crafts = {shaped_recipe{.recipe = {{"group:stick", "glass_block", "group:stick"},
                                                           {"group:stick", "glass_block", "group:stick"},
                                                           {"group:stick", "glass_block", "group:stick"}}}},
                       .sound_def = "node_sound_wood_defaults"});
    // A state of the cabinet rather than an item of its own: it is hidden from the creative list,
    // has no recipe and drops the closed cabinet. Its can_dig refuses while "main" holds anything,
    // as digging would discard the stacks. The selection box comes forward from z 0.3125 to -0.25
    // to cover the open door.
    hw.register_decor(
        "medicine_cabinet_open",
        {.node = {.groups = {{"snappy", 3}, {"not_in_creative_inventory", 1}, {"dig_stone", 2}},
                  .tiles = {tx.default_wood, "hearthware_medicine_cabinet_mirror.png",
                            "hearthware_medicine_cabinet_inside.png"},
                  .mesh = "hearthware_medicine_cabinet_open.obj",
                  .walkable = false,
                  .selection_box = boxes({box6(-0.3125, -0.1875, -0.25, 0.3125, 0.5, 0.5)}),
                  .drop = std::string("hearthware:medicine_cabinet"),
                  .can_dig = [this](node_pos pos, player_ref) { return p_.map.meta(pos).inventory().is_empty("main"); },
                  .on_punch = swap_to("hearthware:medicine_cabinet")}});

    // Closed, a right-click opens the lid; open, it closes it again and flushes.
    const node_box toilet_body = boxes({in_sixteenths(-6, -8, -8, 6, 1, 8), in_sixteenths(-6, -8, 4, 6, 9, 8)});
    // One box around bowl and tank, used by both forms, so the outline does not jump when the lid
    // moves.
    const node_box toilet_selection = boxes({in_sixteenths(-6, -8, -8, 6, 9, 8)});
    // Also used by the tubs further down.
    const group_map stone{{"cracky", 3}, {"dig_stone", 2}};
    // The closed form can be crafted and names its target node in full, so both names must stay in
    // step with the ones registered here.
    hw.register_decor("toilet", {.node = {.description = S_("Toilet"),
                                          .groups = stone,
                                          .tiles = {marble, marble, marble, metal},
                                          .mesh = "hearthware_toilet_closed.obj",
                                          .node_box = toilet_body,
                                          .selection_box = toilet_selection,
                                          .on_rightclick = [this](node_pos pos, node n, player_ref, item_stack s,
                                                                  const pointed_thing&) -> std::optional<item_stack> {
                                              // Replacing the node is enough because the toilet
                                              // stores nothing; without param2 it would turn to
                                              // the default direction.
                                              p_.map.set_node(pos, "hearthware:toilet_open", n.param2);
                                              // The held stack goes back unchanged, as the click
                                              // uses nothing up.
                                              return s;
                                          }},
                                 .crafts = {shaped_recipe{.recipe = {{"", "", "water_bucket"},
                                                                     {marble_group, marble_group, marble_group},
                                                                     {"", "empty_bucket", ""}}}},
                                 .sound_def = "node_sound_stone_defaults"});
    // Water takes the fourth tile slot and pushes the metal to the fifth, in the order the open
    // mesh expects. Collision keeps the bowl and tank boxes of the closed form, so opening the lid
    // changes nothing for someone standing on it.
    hw.register_decor("toilet_open",
                      {.node = {.groups = stone,
                                .tiles = {marble, marble, marble, tx.water, metal},
                                .use_texture_alpha = "blend",
                                .mesh = "hearthware_toilet_open.obj",
                                .selection_box = toilet_selection,
                                .collision_box = toilet_body,
                                .drop = std::string("hearthware:toilet"),
                                .on_rightclick = [this](node_pos pos, node n, player_ref, item_stack s,
                                                        const pointed_thing&) -> std::optional<item_stack> {
                                    // The lid is closed first, then the flush is played from the
                                    // middle of the node, for players within 5 nodes.
                                    p_.map.set_node(pos, "hearthware:toilet", n.param2);
                                    p_.effects.sound_play(
                                        {.name = "hearthware_toilet_flush"},
                                        {.pos = pos.center(), .gain = 1, .max_hear_distance = flush_hearing_distance});
                                    return s;
                                }},
                       .sound_def = "node_sound_stone_defaults"});

    // The box is slightly off centre, from x -0.25 to 0.1875, to fit the roll on its holder. The
    // recipe wraps five sheets of paper around the stick.
    hw.register_decor(
        "toilet_paper",
        {.node = {.description = S_("Toilet paper"),
                  .groups = {{"snappy", 3}, {"oddly_breakable_by_hand", 3}, {"dig_stone", 2}},
                  .inventory_image = "hearthware_toilet_paper_inv.png",
                  .tiles = {"hearthware_generic_quilted_paper.png", tx.default_wood},
                  .mesh = "hearthware_toilet_paper.obj",
                  .walkable = false,
                  .selection_box = boxes({box6(-0.25, 0.125, 0.0625, 0.1875, 0.4375, 0.5)})},
         .crafts = {shaped_recipe{
             .recipe = {{"", "paper", "paper"}, {"group:wood", "group:stick", "paper"}, {"", "paper", "paper"}}}},
         .sound_def = "node_sound_default"});

    // Both tubs come from one body, so a change to the shape or recipe reaches each of them.
    for (const bathtub_row& r : bathtubs) {
        const std::string bright = "hearthware_generic_metal_bright.png";
        // The selection box spans two cells in x, from -0.5 to 1.5, so the half that reaches into
        // the neighbouring cell can be pointed at too.
        hw.register_decor(
            r.name,
            {.node = {.description = S_(r.description),
                      .groups = stone,
                      .tiles = {metal, bright, bright, r.taps_texture, marble,
                                "hearthware_bathtub_clawfoot_bottom_inside.png"},
                      .mesh = "hearthware_bathtub_clawfoot.obj",
                      .node_box = bathtub_body(),
                      .selection_box = boxes({box6(-0.5, -0.5, -0.5, 1.5, 0.3125, 0.5)})},
             .crafts = {shaped_recipe{
                 .recipe = {{r.taps_item, "", ""}, {marble_group, "", marble_group}, {steel, marble_group, steel}}}},
             .sound_def = "node_sound_stone_defaults"});
    }

    // An existing piece serves as an ingredient: the set takes two of these tables, three plastic
    // sheets and two sticks.
    const std::string table = "hearthware:glass_table_small_round";
    const std::string sheet = "basic_materials:plastic_sheet";
    // The box fills the cell's width and height but only its back 7 sixteenths, from z 1 to 8,
    // which leaves the front open to walk and point through. The five tiles follow the order of
    // the mesh's parts.
    hw.register_decor("bathroom_set",
                      {.node = {.description = S_("Bathroom sundries set"),
                                .groups = {{"snappy", 3}, {"dig_stone", 2}},
                                .inventory_image = "hearthware_bathroom_set_inv.png",
                                .tiles = {"hearthware_bathroom_set_mirror.png", "hearthware_bathroom_set_tray.png",
                                          "hearthware_bathroom_set_toothbrush.png", "hearthware_bathroom_set_cup.png",
                                          "hearthware_bathroom_set_toothpaste.png"},
                                .mesh = "hearthware_bathroom_set.obj",
                                .walkable = false,
                                .selection_box = boxes({in_sixteenths(-8, -8, 1, 8, 8, 8)})},
                       .crafts = {shaped_recipe{
                           .recipe = {{"", table, ""}, {sheet, table, sheet}, {"group:stick", sheet, "group:stick"}}}},
                       .sound_def = "node_sound_glass_defaults"});
}

}  // namespace wh::mods
