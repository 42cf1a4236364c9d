// The one builder of crop rows: items, stages, the registry entry and the wild patch.
#include <utility>

#include "mods/farming/crop_row.h"
#include "mods/farming/farming_package.h"
#include "mods/farming/product_row.h"

namespace wh::mods::crops {

namespace {

constexpr int wild_sidelen = 16;  // nodes
constexpr double wild_spread = 100;
constexpr int wild_octaves = 3;
constexpr double wild_persistence = 0.6;

std::string food_group(std::string_view key) {
    auto colon = key.find(':');
    return "food_" + std::string(colon == std::string_view::npos ? key : key.substr(colon + 1));
}

group_map harvest_groups(const crop_row& row) {
    if (row.harvest_groups) return *row.harvest_groups;
    group_map g = {{"seed", 2}, {"flammable", 2}};
    if (row.food_groups.empty())
        g[food_group(row.key)] = 1;
    else
        for (const std::string& food : row.food_groups) g[food] = 1;
    return g;
}

void register_harvest(farming_package& f, const crop_row& row) {
    platform& p = f.api();
    const std::string name = row.harvest_name();
    item_def def{
        .description = f.S()(row.label),
        .groups = harvest_groups(row),
        .inventory_image = row.harvest_image.empty() ? image_of(name) : row.harvest_image,
    };
    if (!row.seed && !row.planted_by_crop_file) def.on_place = f.plants(row.stage_name(1));
    if (row.eat) def.on_use = p.actions.eats(*row.eat);
    p.registry.register_craftitem(name, std::move(def));
}

// A seed node lies flat on the soil (wallmounted, on the floor) until the crop timer action
// turns it into the first stage; a seed item plants the first stage at once.
void register_seed(farming_package& f, const crop_row& row) {
    platform& p = f.api();
    const seed_row& seed = *row.seed;
    const std::string image = seed.image.empty() ? image_of(seed.name) : seed.image;
    item_def def{
        .description = f.S()(seed.label),
        .groups = seed.groups,
        .inventory_image = image,
    };
    if (!seed.node) {
        def.on_place = f.plants(row.stage_name(1));
        if (seed.eat) def.on_use = p.actions.eats(*seed.eat);
        p.registry.register_craftitem(seed.name, std::move(def));
        return;
    }
    def.wield_image = image;
    def.drawtype = drawtype::signlike;
    def.tiles = {image};
    def.paramtype_light = true;
    def.paramtype2 = paramtype2::wallmounted;
    def.walkable = false;
    def.sunlight_propagates = true;
    def.selection_box = node_box::boxes({farming_package::select});
    def.fields[std::string(farming_fields::next_plant)] = row.stage_name(1);
    def.on_place = f.plants(seed.name);
    p.registry.register_node(seed.name, std::move(def));
}

std::string stage_tile(const crop_row& row, int i) {
    const std::string stem =
        row.look.tiles.empty() ? image_of(row.stage_name(i)) : row.look.tiles + "_" + std::to_string(i) + ".png";
    return stem;
}

void apply(item_def& def, const stage_change& c) {
    if (c.drops) def.drop = *c.drops;
    if (c.visual_scale) def.visual_scale = *c.visual_scale;
    if (c.tall_box) def.selection_box = node_box::boxes({farming_package::select_final});
}

void register_stages(farming_package& f, const crop_row& row) {
    item_def def = base_stage(f, row);
    const int last_built = row.ripe_by_crop_file ? row.stages - 1 : row.stages;
    for (int i = 1; i <= last_built; ++i) {
        for (const stage_change& c : row.changes)
            if (c.from == i) apply(def, c);
        def.tiles = {stage_tile(row, i)};
        item_def stage = def;
        if (i == row.stages) {
            stage.groups.erase("growing");
            if (row.ripe_tall_box) stage.selection_box = node_box::boxes({farming_package::select_final});
        }
        f.api().registry.register_node(row.stage_name(i), std::move(stage));
    }
}

void register_entry(farming_package& f, const crop_row& row) {
    plant_entry entry{
        .crop = row.prefix_or_key(),
        .seed = row.planted_name(),
        .steps = row.reported_steps.value_or(row.stages),
        .minlight = row.light.min,
        .maxlight = row.light.max,
    };
    if (!row.trellis.empty()) entry.trellis = row.trellis;
    f.registered_plants().insert_or_assign(row.key, std::move(entry));
}

}  // namespace

item_def base_stage(farming_package& f, const crop_row& row) {
    item_def def{
        .groups = {{"snappy", 3},
                   {"flammable", row.look.flammable},
                   {"plant", 1},
                   {"attached_node", 1},
                   {"not_in_creative_inventory", 1},
                   {"growing", 1}},
        .drawtype = drawtype::plantlike,
        .visual_scale = row.look.visual_scale,
        .tiles = {stage_tile(row, 1)},
        .paramtype_light = true,
        .sunlight_propagates = row.look.sunlight,
        .walkable = false,
        .buildable_to = true,
        .waving = row.look.waving ? 1 : 0,
        .selection_box = node_box::boxes({farming_package::select}),
        .drop = std::string(),
        .sounds = f.leaves_sounds(),
    };
    if (row.look.mesh) {
        def.paramtype2 = paramtype2::meshoptions;
        def.place_param2 = *row.look.mesh;
    }
    if (row.look.light) {
        def.fields[std::string(farming_fields::minlight)] = row.look.light->min;
        def.fields[std::string(farming_fields::maxlight)] = row.look.light->max;
    }
    return def;
}

std::optional<decoration_def> wild_decoration(farming_package& f, const crop_row& row) {
    const bool v6 = f.mapgen() == "v6" && row.wild_v6;
    const std::optional<wild_patch>& patch = v6 ? row.wild_v6 : row.wild;
    if (!patch) return std::nullopt;
    noise_params noise;
    if (patch->noise) {
        noise = *patch->noise;
    } else {
        const std::optional<double> scale = f.toggle(row.toggle.name).wild_scale;
        if (!scale) return std::nullopt;
        noise = {.offset = patch->offset,
                 .scale = *scale,
                 .spread = {wild_spread, wild_spread, wild_spread},
                 .seed = patch->seed,
                 .octaves = wild_octaves,
                 .persistence = wild_persistence};
    }
    decoration_def deco{
        .deco_type = decoration_def::kind::simple,
        .name = patch->name,
        .place_on = patch->place_on,
        .sidelen = wild_sidelen,
        .noise = noise,
        .biomes = patch->biomes,
        .y_min = patch->y_min,
        .y_max = patch->y_max,
        .spawn_by = patch->spawn_by,
        .num_spawn_by = patch->num_spawn_by,
        .decoration = patch->nodes.empty() ? std::vector<std::string>{row.stage_name(row.stages)} : patch->nodes,
        .param2 = patch->param2,
    };
    return deco;
}

void register_crop(farming_package& f, const crop_row& row) {
    if (row.seed) register_seed(f, row);
    if (row.label) register_harvest(f, row);
    register_stages(f, row);
    register_entry(f, row);
    if (auto deco = wild_decoration(f, row)) f.api().terrain.register_decoration(std::move(*deco));
}

}  // namespace wh::mods::crops
