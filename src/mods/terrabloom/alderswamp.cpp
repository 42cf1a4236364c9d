// The alder swamp: low wet ground at heights 0 to 5 with alders of three shapes, reeds, a
// yellow flower, fallen logs, water holes and water lilies floating on the water.
#include <string>

#include "base/default/node_sounds.h"
#include "mods/terrabloom/biome_rows.h"
#include "mods/terrabloom/tree_kit.h"

namespace wh::mods {

namespace {

// The ground row, the biome's top node and the place_on of every decoration below share this name.
// They must agree, or the decorations find no ground to stand on.
constexpr const char* litter = "terrabloom:alderswamp_litter";
// Ties the three alders, the log and the pit to this biome. The reeds, the flower and the lily
// name no biome, so decoration() gives them no biome list and they are bound by the litter and
// their height range alone.
constexpr const char* swamp = "terrabloom:alderswamp";
constexpr const char* lily = "terrabloom:waterlily";
// Upper bound for both the generated lilies and those set by hand, so the two kinds show the same
// turns.
constexpr int lily_turns = 3;  // param2 0 to 3: the four turns about the vertical

// The litter row gives a bottom and a side, so register_ground builds three tiles; the dirt row
// gives neither, and its top picture covers all faces. The dirt is also in the falling_node group
// while the litter is not, so dirt that loses its support drops.
const ground_row ground[] = {
    {.name = litter,
     .description = "Alder Swamp dirt with Grass",
     .kind = ground_kind::litter,
     .top = "terrabloom_alderswamp_litter.png",
     .bottom = "terrabloom_alderswamp_dirt.png",
     .side = "terrabloom_alderswamp_dirt.png^terrabloom_alderswamp_litter_side.png",
     .drop = "terrabloom:alderswamp_dirt"},
    {.name = "terrabloom:alderswamp_dirt",
     .description = "Alder Swamp Dirt",
     .kind = ground_kind::falling_dirt,
     .top = "terrabloom_alderswamp_dirt.png"},
};

// The schematic is the same file that the first alder decoration places; the other two shapes
// appear just in the decoration table. The fence picture is spelled "adler", and picture names
// must match their files letter for letter.
const tree_species alder = {
    .label = "Alder",
    .trunk = "terrabloom:alder_trunk",
    .wood = "terrabloom:alder_wood",
    .leaves = "terrabloom:alder_leaves",
    .sapling = "terrabloom:alder_sapling",
    .trunk_top = "terrabloom_alderswamp_alder_trunk_top.png",
    .trunk_side = "terrabloom_alderswamp_alder_trunk.png",
    .wood_image = "terrabloom_alderswamp_alder_wood.png",
    .leaves_image = "terrabloom_alderswamp_alder_leaves.png",
    .sapling_image = "terrabloom_alderswamp_sapling.png",
    .schematic = "terrabloom_aldertree_0_270.mts",
    .dx = 3,
    .dz = 3,
    .wood_stairs = "terrabloom_alderswamp_alder_wood",
    .trunk_stairs = "terrabloom_alderswamp_alder_trunk",
    .fence = "terrabloom:fence_alder_wood",
    .fence_rail = "terrabloom:fence_rail_alder_wood",
    .gate = "terrabloom:gate_alder_wood",
    .fence_image = "terrabloom_adler_fence_wood.png",
};

// No row sets a kind, so all five take the same branch in plant_node. That function sizes the
// selection box from the kind and not from visual_scale, so a reed drawn at 2.0 has the same box
// as the flower. The names here must match the node fields of the decorations.
const plant_row plants[] = {
    {.name = "terrabloom:alderswamp_reed",
     .description = "Alderswamp reed",
     .texture = "terrabloom_alderswamp_reeds.png",
     .visual_scale = 2.0},
    {.name = "terrabloom:alderswamp_reed2",
     .description = "Alderswamp reed",
     .texture = "terrabloom_alderswamp_reeds2.png",
     .visual_scale = 2.0},
    {.name = "terrabloom:alderswamp_reed3",
     .description = "Alderswamp reed",
     .texture = "terrabloom_alderswamp_reeds3.png",
     .visual_scale = 2.0},
    {.name = "terrabloom:alderswamp_yellowflower",
     .description = "Alderswamp flower",
     .texture = "terrabloom_adler_yellowflower.png"},
    {.name = "terrabloom:alderswamp_brownreed",
     .description = "Alderswamp reed",
     .texture = "terrabloom_alderswamp_reedbrown.png",
     .visual_scale = 2.0},
};

// The third reed and the yellow flower share a noise; the brown reed keeps its seed and
// octaves with a lower offset.
constexpr noise_row shared = {-0.03, 0.1, 100, 3602, 7, 1};

// clang-format off
const deco_row decorations[] = {
    {.name = "terrabloom:alder_tree", .place_on = litter, .schematic = "terrabloom_aldertree_0_270.mts",
     .fill = 0.01115, .biome = swamp, .y_min = 1, .y_max = 5, .flags = centred, .rotation = "random"},
    {.name = "terrabloom:alder_tree2", .place_on = litter, .schematic = "terrabloom_aldertree2_0_270.mts",
     .fill = 0.00615, .biome = swamp, .y_min = 1, .y_max = 5, .flags = centred, .rotation = "random"},
    {.name = "terrabloom:alder_tree3", .place_on = litter, .schematic = "terrabloom_aldertree3_0_270.mts",
     .fill = 0.00615, .biome = swamp, .y_min = 1, .y_max = 5, .flags = centred, .rotation = "random"},
    {.name = "terrabloom:alderswamp_reed", .place_on = litter, .node = "terrabloom:alderswamp_reed",
     .noise = {-0.03, 0.1, 100, 4602, 6, 1}, .y_min = 1, .y_max = 30000},
    {.name = "terrabloom:alderswamp_reed2", .place_on = litter, .node = "terrabloom:alderswamp_reed2",
     .noise = {-0.03, 0.1, 100, 4602, 8, 1}, .y_min = 1, .y_max = 30000},
    {.name = "terrabloom:alderswamp_reed3", .place_on = litter, .node = "terrabloom:alderswamp_reed3",
     .noise = shared, .y_min = 1, .y_max = 30000},
    {.name = "terrabloom:alder_log", .place_on = litter, .schematic = "terrabloom_alder_log_0_90.mts",
     .noise = {0.0012, 0.0007, 250, 2, 3, 0.66}, .biome = swamp, .y_min = 1, .y_max = 31000, .offset = 1,
     .flags = centred_x, .rotation = "random", .spawn_by = litter, .num_spawn_by = 8},
    // No centring: the pit's corner sits on the spot, and it overwrites what is there.
    {.name = "terrabloom:alder_swamppit", .place_on = litter, .schematic = "terrabloom_alderswamp_spwamphole_0_90.mts",
     .noise = {0.0012, 0.0007, 100, 4602, 3, 2}, .biome = swamp, .y_min = 1, .y_max = 31000, .offset = -1,
     .flags = forced, .rotation = "random"},
    // Swamp floor at height 0 lies under the water whose surface is at 1: the lily floats on it.
    {.name = lily, .place_on = litter, .node = lily, .noise = {-0.12, 0.3, 100, 33, 3, 0.7}, .y_min = 0, .y_max = 0,
     .offset = 1, .param2_max = lily_turns},
    {.name = "terrabloom:alderswamp_yellowflower", .place_on = litter, .node = "terrabloom:alderswamp_yellowflower",
     .noise = shared, .y_min = 1, .y_max = 30000},
    {.name = "terrabloom:alderswamp_brownreed", .place_on = litter, .node = "terrabloom:alderswamp_brownreed",
     .noise = {-0.1, 0.1, 100, 3602, 7, 1}, .y_min = 0, .y_max = 1},
};
// clang-format on

// Set on water: aimed at a water source, the lily goes on the face it was aimed at. It goes
// only where a node may be built into, so it never takes the place of a fence or a chest.
item_place_fn place_lily(terrabloom_package& t) {
    // The handler keeps a reference to the package, which must therefore outlive the registered
    // node. The stack comes in by value and what is returned is what the placer keeps, so each
    // refusal hands it back unchanged.
    return [&t](item_stack stack, player_ref placer, const pointed_thing& pointed) -> std::optional<item_stack> {
        platform& p = t.api();
        // This comes first because the positions read below have a meaning only when a node is
        // pointed at.
        if (!pointed.is_node()) return stack;
        const node under = p.map.get_node(pointed.under);
        const item_def& def = p.registry.def(under.id);
        // A node with its own right-click action gets the click before the water test, so aiming
        // at such a node while holding a lily still works it. The stack is moved away here, which
        // is sound only because the function returns at once.
        if (def.on_rightclick) return def.on_rightclick(pointed.under, under, placer, std::move(stack), pointed);
        // Both tests are needed: flowing water fails the first, and a lava source passes the first
        // but has no water group.
        if (def.liquidtype != liquid_kind::source || def.group("water") <= 0) return stack;
        // Aimed at the top of water at height 1, the target is the node at height 2. From here on
        // the checks concern the target, since that is the node that changes.
        const node_pos target = pointed.above;
        const std::string player = placer.is_player() ? placer.name() : std::string();
        // The check runs before the map is touched, and a refusal is both told to the player and
        // recorded.
        if (p.map.is_protected(target, player)) {
            p.chat.send_player(player, "Node is protected.");
            p.map.record_protection_violation(target, player);
            return stack;
        }
        if (!p.registry.def(p.map.get_node(target).id).buildable_to) return stack;
        // The turn is drawn anew for each lily, from the same bound as in the decoration row.
        p.map.set_node(target, lily, p.random.range(0, lily_turns));
        // The item is taken last, once the lily stands, so a refused placement costs nothing; in
        // creative mode the stack stays whole.
        if (!p.actions.is_creative_enabled(player)) stack.take(1);
        return stack;
    };
}

// Serves as the own_nodes hook of the biome row. register_biome runs it before the decorations, so
// the lily node exists when its decoration row is registered.
void register_lily(terrabloom_package& t) {
    // In node units the plate runs from -0.484375 to -0.46875: it is 1/64 thick and lies 1/64
    // above the node's lower face at -0.5.
    constexpr double plate_bottom = -31.0 / 64, plate_top = -15.0 / 32;
    // liquids_pointable lets the held lily aim at water; without it the pointer passes through,
    // and the source test in place_lily would not meet the water. The selection box starts at -0.5
    // and is inset by 1/16 on each side, so it is a little thicker and narrower than the plate.
    t.api().registry.register_node(
        lily, {
                  .description = "Waterlily",
                  .groups = {{"snappy", 3}, {"flower", 1}, {"flammable", 1}},
                  .inventory_image = "terrabloom_alderswamp_waterlily.png",
                  .wield_image = "terrabloom_alderswamp_waterlily.png",
                  .liquids_pointable = true,
                  .node_placement_prediction = "",
                  .drawtype = drawtype::nodebox,
                  .tiles = {"terrabloom_alderswamp_waterlily.png", "terrabloom_alderswamp_waterlily_bottom.png"},
                  .use_texture_alpha = texture_alpha::clip,
                  .paramtype_light = true,
                  .paramtype2 = paramtype2::facedir,
                  .walkable = false,
                  .buildable_to = true,
                  .floodable = true,
                  .node_box = node_box::boxes({box6(-0.5, plate_bottom, -0.5, 0.5, plate_top, 0.5)}),
                  .selection_box = node_box::boxes({box6(-7.0 / 16, -0.5, -7.0 / 16, 7.0 / 16, plate_top, 7.0 / 16)}),
                  .sounds = base::sounds::leaves(),
                  .on_place = place_lily(t),
              });
}

}  // namespace

// Joins the tables above into one row and hands it to register_biome, which does the registering
// in a fixed order.
void register_alderswamp(terrabloom_package& t) {
    // One node of litter over three of dirt makes four nodes of swamp ground, on heights 0 to 5
    // with both ends included. The lily's row shows how offsets work: on floor at height 0 a plant
    // would stand at 1, in the water, and the offset of 1 lifts it to 2, just above the surface.
    // The log asks for 8 litter neighbours, which keeps it off narrow or broken ground.
    register_biome(t, {.ground = ground,
                       .biome = {.name = swamp,
                                 .node_top = litter,
                                 .depth_top = 1,
                                 .node_filler = "terrabloom:alderswamp_dirt",
                                 .depth_filler = 3,
                                 .node_riverbed = "terrabloom:alderswamp_dirt",
                                 .depth_riverbed = 2,
                                 .y_min = 0,
                                 .y_max = 5,
                                 .heat_point = 55,
                                 .humidity_point = 70},
                       .trees = {&alder},
                       .plants = plants,
                       .decorations = decorations,
                       .own_nodes = register_lily});
}

}  // namespace wh::mods
