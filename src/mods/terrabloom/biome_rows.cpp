// The builders of the biome rows: ground, plants, fruit and decorations.
#include "mods/terrabloom/biome_rows.h"

#include <string>

#include "base/default/default_package.h"
#include "base/default/node_sounds.h"
#include "base/default/plantlike_node.h"

namespace wh::mods {

namespace {

// The switch has no default, so a compiler that warns about unhandled enum values points here when
// a kind is added. Sand and stony sand share their groups and differ in sound alone.
group_map ground_groups(ground_kind kind) {
    switch (kind) {
        case ground_kind::litter:
            return {{"crumbly", 3}, {"soil", 1}, {"spreading_dirt_type", 1}};
        case ground_kind::rock:
            return {{"cracky", 3}, {"stone", 1}};
        case ground_kind::falling_dirt:
            return {{"crumbly", 3}, {"soil", 1}, {"falling_node", 1}};
        case ground_kind::sand:
        case ground_kind::stony_sand:
            return {{"crumbly", 3}, {"sand", 1}, {"falling_node", 1}};
    }
    // Reached only by a value outside the listed kinds, which gets no groups.
    return {};
}

// Pairs the kinds differently from ground_groups: stony sand falls and digs like sand but sounds
// like stone.
node_sounds ground_sounds(ground_kind kind) {
    switch (kind) {
        case ground_kind::litter:
            return base::sounds::grass();
        case ground_kind::falling_dirt:
        case ground_kind::sand:
            return base::sounds::dirt();
        case ground_kind::rock:
        case ground_kind::stony_sand:
            return base::sounds::stone();
    }
    return {};
}

item_def plant_node(terrabloom_package& t, const plant_row& row) {
    const bool tall = row.kind == plant_kind::tall_grass;
    // A tall plant gets a box 12/16 wide and a full node high; others get 8/16 wide and half a
    // node high.
    const double half = tall ? 6.0 / 16 : 4.0 / 16, top = tall ? 0.5 : 0.0;
    item_def d = base::plantlike_node({
        .description = row.description,
        .picture = row.texture,
        .groups = tall ? group_map{{"snappy", 3}, {"flammable", 2}}
                       : group_map{{"snappy", 3},
                                   {"flower", 1},
                                   {"flora", 1},
                                   {"attached_node", 1},
                                   {"flammable", 1},
                                   {"beautiflowers", 1}},
        .selection = box6(-half, -0.5, -half, half, top, half),
        .draw = row.draw,
        .visual_scale = row.visual_scale,
        .waving = row.waving,
        .buildable_to = !tall,
    });
    // The handler holds the base package by reference, so that package must outlive the node.
    // Digging a stalk passes it to dig_up, so the pieces above do not stay hanging.
    if (tall) {
        base::default_package& pkg = t.base();
        d.after_dig_node = [&pkg](node_pos pos, node old, const metadata&, player_ref digger) {
            pkg.dig_up(pos, old, digger);
        };
    }
    return d;
}

// The row's single spread serves all three axes.
noise_params noise_of(const noise_row& n) {
    return {.offset = n.offset,
            .scale = n.scale,
            .spread = {n.spread, n.spread, n.spread},
            .seed = n.seed,
            .octaves = n.octaves,
            .persistence = n.persistence};
}

decoration_def decoration(const deco_row& row) {
    // A non-empty schematic name makes this a schematic decoration. The text fields are tested by
    // their first character, so an unused one must be empty and not null.
    const bool schematic = *row.schematic;
    decoration_def d{
        .deco_type = schematic ? decoration_def::kind::schematic : decoration_def::kind::simple,
        .name = row.name,
        .place_on = {row.place_on},
        .sidelen = row.sidelen,
        .fill_ratio = row.fill,
        .y_min = row.y_min,
        .y_max = row.y_max,
        .param2_max = row.param2_max,
        .place_offset_y = row.offset,
        .schematic_name = row.schematic,
        .flags = row.flags,
        .rotation = row.rotation,
    };
    if (*row.place_on2) d.place_on.push_back(row.place_on2);
    // A scale of 0 means the row has no noise and its fill ratio counts, as for the alders at
    // 0.01115.
    if (row.noise.scale != 0) d.noise = noise_of(row.noise);
    if (*row.biome) d.biomes = {row.biome};
    // The neighbour count has a meaning only together with a node to count.
    if (*row.spawn_by) {
        d.spawn_by = {row.spawn_by};
        d.num_spawn_by = row.num_spawn_by;
    }
    if (!schematic) d.decoration = {row.node};
    return d;
}

}  // namespace

// Registers one biome whole. The order matters: nodes come before the decorations that place them,
// and own_nodes runs before the decorations for the same reason.
void register_biome(terrabloom_package& t, const biome_row& row) {
    register_ground(t, row.ground);
    // A copy, because the row is const and the missing dungeon nodes are filled in below.
    biome_def biome = row.biome;
    if (biome.node_dungeon.empty()) biome.node_dungeon = "default:cobble";
    if (biome.node_dungeon_alt.empty()) biome.node_dungeon_alt = "default:mossycobble";
    if (biome.node_dungeon_stair.empty()) biome.node_dungeon_stair = "stairs:stair_cobble";
    t.api().terrain.register_biome(std::move(biome));
    // The wood name picks the builder: trees have planks, bushes do not.
    for (const tree_species* s : row.trees) *s->wood ? register_tree(t, *s) : register_bush(t, *s);
    register_fruit(t, row.fruit);
    register_plants(t, row.plants);
    if (row.own_nodes) row.own_nodes(t);
    register_decorations(t, row.decorations);
}

void register_ground(terrabloom_package& t, std::span<const ground_row> rows) {
    for (const ground_row& row : rows) {
        item_def d{
            .description = row.description,
            .groups = ground_groups(row.kind),
            .tiles = {row.top},
            .sounds = ground_sounds(row.kind),
        };
        // A row that sets a bottom must set a side too, since the three tiles go in together.
        if (*row.bottom) d.tiles = {row.top, row.bottom, row.side};
        if (*row.drop) d.drop = std::string(row.drop);
        t.api().registry.register_node(row.name, std::move(d));
    }
}

void register_plants(terrabloom_package& t, std::span<const plant_row> rows) {
    for (const plant_row& row : rows) t.api().registry.register_node(row.name, plant_node(t, row));
}

// Builds each fruit as a plantlike node that can be eaten.
void register_fruit(terrabloom_package& t, std::span<const fruit_row> rows) {
    platform& p = t.api();
    for (const fruit_row& row : rows) {
        group_map groups = {
            {"fleshy", 3}, {"dig_immediate", 3}, {"flammable", 2}, {"leafdecay", 1}, {"leafdecay_drop", 1}};
        if (row.food_banana) groups["food_banana"] = 1;
        item_def d = base::plantlike_node({
            .description = row.description,
            .picture = row.texture,
            .groups = std::move(groups),
            .selection = box6(-0.31, -0.5, -0.31, 0.31, 0.5, 0.31),
            .draw = row.draw,
        });
        d.on_use = p.actions.eats(row.eat);
        // Grown and hand-placed fruit share the leafdecay group, so placing one by hand marks it
        // to tell the two apart.
        d.after_place_node = t.mark_placed_by_player();
        p.registry.register_node(row.name, std::move(d));
    }
}

// Runs last in register_biome, as the rows refer to nodes by name.
void register_decorations(terrabloom_package& t, std::span<const deco_row> rows) {
    for (const deco_row& row : rows) t.api().terrain.register_decoration(decoration(row));
}

}  // namespace wh::mods
