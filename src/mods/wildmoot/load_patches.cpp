// What the pack sorts and patches once every package is loaded: the walkable nodes, the
// biomes in its groups, and farming's crop stages in the group the rats look for.

#include <string>

#include "mods/farming/farming_package.h"
#include "mods/wildmoot/wildmoot.h"

namespace wh::wildmoot {

namespace {

struct group_row {
    std::string_view name;
    biome_group def;
};

const group_row biome_group_rows[] = {
    {"temperate", {.turf_kw = "grass", .min_heat = 45, .max_heat = 70, .min_humidity = 0, .max_humidity = 50}},
    {"urban", {.turf_kw = "grass"}},
    {"grassland", {.turf_kw = "grass", .min_heat = 45, .max_heat = 90, .min_humidity = 0, .max_humidity = 80}},
    {"boreal", {.turf_kw = "litter", .min_heat = 10, .max_heat = 55, .min_humidity = 0, .max_humidity = 80}},
    {"ocean", {.name_kw = "ocean", .max_height = 0}},
    {"swamp",
     {.min_heat = 55, .max_heat = 90, .min_humidity = 55, .max_humidity = 90, .min_height = -20, .max_height = 10}},
    {"tropical", {.turf_kw = "litter", .min_heat = 70, .max_heat = 90, .min_humidity = 65, .max_humidity = 90}},
    {"cave", {.name_kw = "under", .max_height = 5}},
    {"common", {.min_heat = 25, .max_heat = 75, .min_humidity = 20, .max_humidity = 80, .min_height = 1}},
};

bool meets(const biome_def& b, const biome_group& g) {
    if (b.name.find(g.name_kw) == std::string::npos) return false;
    if (b.node_top.empty() || b.node_top.find(g.turf_kw) == std::string::npos) return false;
    if (b.heat_point < g.min_heat || b.heat_point > g.max_heat) return false;
    if (b.humidity_point < g.min_humidity || b.humidity_point > g.max_humidity) return false;
    if (g.min_height && b.y_min < *g.min_height) return false;
    if (g.max_height && b.y_max > *g.max_height) return false;
    return true;
}

}  // namespace

void wildmoot::register_biome_group(std::string_view name, biome_group def) {
    def.biomes.clear();
    registered_biome_groups.insert_or_assign(std::string(name), std::move(def));
}

void wildmoot::register_biome_groups() {
    for (const auto& row : biome_group_rows) register_biome_group(row.name, row.def);
}

void wildmoot::sort_biomes() {
    for (const biome_def& b : p.terrain.biomes())
        for (auto& [name, group] : registered_biome_groups)
            if (meets(b, group)) group.biomes.push_back(b.name);
}

void wildmoot::list_walkable_nodes() {
    walkable_nodes.clear();
    for (const item_def* def : p.registry.all_items())
        if (def->type == item_type::node && def->walkable && def->name != "air" && def->name != "ignore")
            walkable_nodes.push_back(def->name);
}

// A stage "farming:wheat_3" belongs to the crop "farming:wheat" (or "wheat"): its name less
// its last two characters. Stages numbered from 10 do not match, and stay out of the group.
void wildmoot::patch_crop_stages() {
    const auto& plants = farming->registered_plants();
    std::vector<std::string> stages;
    for (const item_def* def : p.registry.all_items()) {
        if (def->type != item_type::node || def->name.size() < 2) continue;
        const std::string s = def->name.substr(0, def->name.size() - 2);
        const auto colon = s.find(':');
        const std::string after = colon == std::string::npos ? s : s.substr(colon + 1);
        if (plants.contains(s) || plants.contains(after)) stages.push_back(def->name);
    }
    for (const std::string& name : stages) p.registry.override_item(name, [](item_def& d) { d.groups["crop"] = 2; });
}

}  // namespace wh::wildmoot
