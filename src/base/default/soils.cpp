// Dirts and their coverings, sands, gravel, clay, snow, ice and permafrost.
#include <string>
#include <vector>

#include "base/default/families.h"
#include "base/default/loaded_id.h"
#include "base/default/node_sounds.h"
#include "base/default/recipe_shapes.h"

namespace wh::base {

namespace {

using sound_table = node_sounds (*)(node_sounds);

// Each row becomes one node called "default:" plus its name, built by soil_node. Fields a row
// leaves out keep the defaults below, so the table states only where a soil departs from a
// dirt-sounding block that drops itself.
struct soil_row {
    const char* name;
    const char* label;
    group_map groups;
    // Top, bottom, sides; empty: default_<name>.png all round.
    std::vector<tile> tiles = {};
    // Takes three forms: the node itself, an item string with an optional count such as
    // "default:clay_lump 4", or a drop_table. Gravel's table sets max_items to 1, so a dig gives
    // either flint or gravel and not both.
    drop_spec drop = drops_itself{};
    // A function rather than a finished set: soil_node calls it with own_sounds, so a row can pick
    // a material and still pass a footstep of its own.
    sound_table sound = sounds::dirt;
    node_sounds own_sounds = {};
    // Becomes is_ground_content. Ice is the one row that turns it off, which is what sets it apart
    // from cave_ice in the terrain's eyes.
    bool ground = true;    // the terrain may carve it
    // Read by register_soils, not by soil_node, because the callback needs the platform. The thin
    // snow layer has no row here and gets the same callback in snow_layer.
    bool settles = false;  // turns the grass it is laid on to snowy dirt
};

// A covering over dirt: its own top and the dirt showing below an overlay on the sides.
std::vector<tile> covered(const char* top, const char* side, const char* below = "default_dirt.png") {
    // The order is top, bottom, sides, and "^" lays the right-hand picture over the left. For
    // dirt_with_grass the sides come out as "default_dirt.png^default_grass_side.png"; dry dirt
    // and permafrost pass their own ground as the third argument.
    return {top, below, tile(std::string(below) + "^" + side, false)};
}

// The shared groups and sounds must stay above soil_rows. Objects in one source file are
// initialised in order, and the table copies these, so a constant moved below it would be read
// before it is built.
const group_map dirt_groups = {{"crumbly", 3}, {"soil", 1}};
// Differs from dirt_groups by spreading_dirt_type alone. The footsteps variant writes its groups
// out instead, as it carries soil but not that group.
const group_map covered_dirt = {{"crumbly", 3}, {"soil", 1}, {"spreading_dirt_type", 1}};
const group_map sand_groups = {{"crumbly", 3}, {"falling_node", 1}, {"sand", 1}};
const node_sounds snowy_footstep = {.footstep = {"default_snow_footstep", 0.2}};
const node_sounds grass_footstep = {.footstep = {"default_grass_footstep", 0.4}};
const node_sounds gravel_footstep = {.footstep = {"default_gravel_footstep", 0.2}};

// clang-format off
const std::vector<soil_row> soil_rows = {
    {.name = "dirt", .label = "Dirt", .groups = dirt_groups},
    {.name = "dirt_with_grass", .label = "Dirt with Grass", .groups = covered_dirt,
     .tiles = covered("default_grass.png", "default_grass_side.png"), .drop = "default:dirt",
     .own_sounds = grass_footstep},
    {.name = "dirt_with_grass_footsteps", .label = "Dirt with Grass and Footsteps",
     .groups = {{"crumbly", 3}, {"soil", 1}, {"not_in_creative_inventory", 1}},
     .tiles = covered("default_grass.png^default_footprint.png", "default_grass_side.png"), .drop = "default:dirt",
     .own_sounds = grass_footstep},
    {.name = "dirt_with_dry_grass", .label = "Dirt with Savanna Grass", .groups = covered_dirt,
     .tiles = covered("default_dry_grass.png", "default_dry_grass_side.png"), .drop = "default:dirt",
     .own_sounds = grass_footstep},
    {.name = "dirt_with_snow", .label = "Dirt with Snow",
     .groups = {{"crumbly", 3}, {"soil", 1}, {"spreading_dirt_type", 1}, {"snowy", 1}},
     .tiles = covered("default_snow.png", "default_snow_side.png"), .drop = "default:dirt",
     .own_sounds = snowy_footstep},
    {.name = "dirt_with_rainforest_litter", .label = "Dirt with Rainforest Litter", .groups = covered_dirt,
     .tiles = covered("default_rainforest_litter.png", "default_rainforest_litter_side.png"), .drop = "default:dirt",
     .own_sounds = grass_footstep},
    {.name = "dirt_with_coniferous_litter", .label = "Dirt with Coniferous Litter", .groups = covered_dirt,
     .tiles = covered("default_coniferous_litter.png", "default_coniferous_litter_side.png"),
     .drop = "default:dirt", .own_sounds = grass_footstep},
    {.name = "dry_dirt", .label = "Savanna Dirt", .groups = dirt_groups},
    {.name = "dry_dirt_with_dry_grass", .label = "Savanna Dirt with Savanna Grass", .groups = covered_dirt,
     .tiles = covered("default_dry_grass.png", "default_dry_grass_side.png", "default_dry_dirt.png"),
     .drop = "default:dry_dirt", .own_sounds = grass_footstep},

    {.name = "permafrost", .label = "Permafrost", .groups = {{"cracky", 3}}},
    {.name = "permafrost_with_stones", .label = "Permafrost with Stones", .groups = {{"cracky", 3}},
     .tiles = {"default_permafrost.png^default_stones.png", "default_permafrost.png",
               "default_permafrost.png^default_stones_side.png"},
     .sound = sounds::gravel},
    {.name = "permafrost_with_moss", .label = "Permafrost with Moss", .groups = {{"cracky", 3}},
     .tiles = covered("default_moss.png", "default_moss_side.png", "default_permafrost.png"),
     .own_sounds = grass_footstep},

    {.name = "sand", .label = "Sand", .groups = sand_groups, .sound = sounds::sand},
    {.name = "desert_sand", .label = "Desert Sand", .groups = sand_groups, .sound = sounds::sand},
    {.name = "silver_sand", .label = "Silver Sand", .groups = sand_groups, .sound = sounds::sand},
    {.name = "gravel", .label = "Gravel", .groups = {{"crumbly", 2}, {"falling_node", 1}},
     .drop = drop_table{.max_items = 1, .items = {{.items = {"default:flint"}, .rarity = 16},
                                                  {.items = {"default:gravel"}}}},
     .sound = sounds::gravel},
    {.name = "clay", .label = "Clay", .groups = {{"crumbly", 3}}, .drop = "default:clay_lump 4"},

    {.name = "snowblock", .label = "Snow Block", .groups = {{"crumbly", 3}, {"cools_lava", 1}, {"snowy", 1}},
     .tiles = {"default_snow.png"}, .sound = sounds::snow, .settles = true},
    {.name = "ice", .label = "Ice", .groups = {{"cracky", 3}, {"cools_lava", 1}, {"slippery", 3}},
     .sound = sounds::ice, .ground = false},
    // Ice the terrain makes in caves; it may be carved, and digging gives ordinary ice.
    {.name = "cave_ice", .label = "Cave Ice",
     .groups = {{"cracky", 3}, {"cools_lava", 1}, {"slippery", 3}, {"not_in_creative_inventory", 1}},
     .tiles = {"default_ice.png"}, .drop = "default:ice", .sound = sounds::ice},
};
// clang-format on

// Snow settling on grass turns it to snowy dirt.
std::function<void(node_pos)> settle_on_grass(platform& p) {
    // The platform is captured by reference and must outlive every node definition that holds this
    // callback. The grass id is captured once, when the callback is made, and shared by its later
    // calls.
    return [&p, grass = loaded_id(p.registry, "default:dirt_with_grass")](node_pos pos) {
        // Looks at the one node directly beneath and at default:dirt_with_grass alone, so dry
        // grass, litter and bare dirt stay as they are under snow.
        if (grass.is(p.map.get_node(pos.below()))) p.map.swap_node(pos.below(), "default:dirt_with_snow");
    };
}

// Returns the definition by value and leaves on_construct unset, so that the caller can still add
// to it before registering. A row with no tiles gets a single picture made from its name: "sand"
// gives default_sand.png.
item_def soil_node(const soil_row& row, const translator& S) {
    return {
        .description = S(row.label),
        .groups = row.groups,
        .tiles = row.tiles.empty() ? std::vector<tile>{std::string("default_") + row.name + ".png"} : row.tiles,
        .is_ground_content = row.ground,
        .drop = row.drop,
        .sounds = row.sound(row.own_sounds),
    };
}

// A thin layer that piles into a block; it gives way to whatever is built into it.
item_def snow_layer(const family_context& c) {
    // The drawn slab runs from -0.5 to -0.25, a quarter of a node. The collision box stops at
    // -7/16, one sixteenth thick, so feet sink three sixteenths into the snow that is seen.
    constexpr double layer_top = -0.25;  // node units from the centre
    return {
        .description = c.S("Snow"),
        .groups = {{"crumbly", 3}, {"falling_node", 1}, {"snowy", 1}, {"puts_out_fire", 1}, {"cools_lava", 1}},
        .inventory_image = "default_snowball.png",
        .wield_image = "default_snowball.png",
        .drawtype = drawtype::nodebox,
        .tiles = {"default_snow.png"},
        .paramtype_light = true,
        .buildable_to = true,
        .floodable = true,
        .node_box = node_box::boxes({box6(-0.5, -0.5, -0.5, 0.5, layer_top, 0.5)}),
        .collision_box = node_box::boxes({box6(-0.5, -0.5, -0.5, 0.5, -7.0 / 16, 0.5)}),
        .sounds = sounds::snow(),
        .on_construct = settle_on_grass(c.p),
    };
}

}  // namespace

void register_soils(const family_context& c) {
    registry& r = c.p.registry;
    for (const soil_row& row : soil_rows) {
        item_def def = soil_node(row, c.S);
        // Has to come before the registration below, which moves the definition away.
        if (row.settles) def.on_construct = settle_on_grass(c.p);
        r.register_node(std::string("default:") + row.name, std::move(def));
    }
    // Registered apart from the table because it needs boxes, item pictures and flags that
    // soil_row has no fields for.
    r.register_node("default:snow", snow_layer(c));

    craft_square(r, "default:snowblock", "default:snow", square::of_nine);
    craft_unpack(r, "default:snowblock", "default:snow");
    // Four lumps are also what digging a clay block drops, so pressing them gives back the block
    // that was dug.
    craft_square(r, "default:clay", "default:clay_lump", square::of_four);
    // The count must match the square of four above. A larger one would let a player multiply
    // lumps by pressing and unpacking in turn.
    craft_unpack(r, "default:clay", "default:clay_lump", 4);
}

}  // namespace wh::base
