/*
 * Turns the zones' rows of plain data into engine registrations. Low plants and both pieces of a
 * column start from one shared plant definition and change only what sets their kind apart, then
 * go to the node registry; decoration rows become terrain definitions. No state is kept between
 * calls, so what a row says when it is registered is what counts.
 */
#include "mods/grottoreach/cave_plant_kinds.h"

#include "base/default/default_package.h"
#include "base/default/node_sounds.h"

namespace wh::mods {

namespace {

constexpr double plant_half_width = 4.0 / 16;  // node units from the centre
constexpr double column_half_width = 6.0 / 16;
constexpr int spike_tip_damage = 4;  // health points a second

// What every cave plant shares: crossed images, one image for tile, inventory and hand,
// light passing through, and itself as its drop.
item_def plant_node(const char* label, const char* image) {
    return {
        .description = label,
        .inventory_image = image,
        .wield_image = image,
        .drawtype = drawtype::plantlike,
        .tiles = {image},
        .paramtype_light = true,
        .sunlight_propagates = true,
    };
}

item_def column_piece(const cave_context& c, const column_row& row, bool end) {
    item_def d = plant_node(end ? row.end_label : row.body_label, end ? row.end_image : row.body_image);
    // The selection box is 0.75 wide and runs the full node height, so stacked pieces can be
    // pointed at without gaps between them.
    d.selection_box = node_box::boxes(
        {box6(-column_half_width, -0.5, -column_half_width, column_half_width, 0.5, column_half_width)});
    d.light_source = end ? row.end_light : row.body_light;
    switch (row.kind) {
        case column_kind::soft:
            d.walkable = false;
            d.groups = {{"snappy", 3}, {"flammable", 2}};
            d.sounds = base::sounds::leaves();
            break;
        case column_kind::spike:
            d.groups = {{"cracky", 3}, {"stone", 1}};
            d.sounds = base::sounds::stone();
            break;
        case column_kind::ice_spike:
            d.groups = {{"cracky", 3}, {"cools_lava", 1}, {"slippery", 3}};
            d.sounds = base::sounds::ice();
            break;
    }
    // The tips are solid too, as they stand; only their points hurt.
    if (end && row.kind != column_kind::soft) d.damage_per_second = spike_tip_damage;
    // Binds the package object itself and not the context, which may be gone by the time a player
    // digs; the package must outlive the node.
    d.after_dig_node = [&base = c.base](node_pos pos, node old, const metadata&, player_ref digger) {
        base.dig_up(pos, old, digger);
    };
    return d;
}

}  // namespace

void register_low_plant(const cave_context& c, const low_plant_row& row) {
    item_def d = plant_node(row.label, row.image);
    d.walkable = false;
    d.buildable_to = true;
    d.groups = {{"snappy", 3}, {"flower", 1}, {"flora", 1}, {"attached_node", 1}, {"flammable", 1}};
    if (row.beautiflowers) d.groups["beautiflowers"] = 1;
    d.sounds = base::sounds::leaves();
    d.selection_box =
        node_box::boxes({box6(-plant_half_width, -0.5, -plant_half_width, plant_half_width, 0, plant_half_width)});
    c.p.registry.register_node(row.name, std::move(d));
}

void register_column(const cave_context& c, const column_row& row) {
    c.p.registry.register_node(row.body, column_piece(c, row, false));
    c.p.registry.register_node(row.end, column_piece(c, row, true));
}

void register_cave_decoration(const cave_context& c, const cave_decoration_row& row) {
    // A density covers one 16 by 16 square of 256 columns: a fill of 0.02 comes to about 5
    // decorations in each.
    constexpr int grid_side = 16;
    decoration_def d{
        .deco_type = row.schematic ? decoration_def::kind::schematic : decoration_def::kind::simple,
        .name = row.name ? row.name : "",
        .place_on = {row.place_on},
        .sidelen = grid_side,
        .fill_ratio = row.noise ? 0 : row.fill,
        .y_min = row.y_min,
        .y_max = row.y_max,
        .all_floors = row.surfaces == cave_surface::floors,
        .all_ceilings = row.surfaces == cave_surface::ceilings,
        .force_placement = row.forced,
        .place_offset_y = row.offset,
    };
    // Noise wins over a fill: the ratio above was set to 0 for such a row.
    if (row.noise) d.noise = *row.noise;
    if (row.biomes) d.biomes = *row.biomes;
    if (row.schematic) {
        d.schematic_name = std::string("schematics/") + row.schematic;
        // Centring leaves y out, so the row's offset still decides the height.
        d.flags = unsigned(schematic_flag::place_center_x) | unsigned(schematic_flag::place_center_z) |
                  unsigned(schematic_flag::force_placement);
        d.rotation = "random";
    } else {
        // A row without a schematic must name a node, as a null pointer would reach this string.
        d.decoration = {row.node};
    }
    c.p.terrain.register_decoration(std::move(d));
}

}  // namespace wh::mods
