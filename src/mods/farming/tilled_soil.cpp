// Tilled soil: what a hoe makes of dirt, wet beside water, dry away from it, and dirt again
// once it lies bare or covered.
#include "mods/farming/tilled_soil.h"
#include "base/default/node_sounds.h"
#include "mods/farming/crop_growth.h"
#include "mods/farming/farming_package.h"

namespace wh::mods {
namespace {

// A soil family: the dirt it comes from and turns back into, and its two tilled forms.
struct soil_family_row {
    // Besides being what the soil drops and turns back into, base is the key by which
    // tillable_dirts finds its family.
    std::string_view base;
    std::string_view dry, wet;
    std::string_view dry_label, wet_label;
    std::string_view dirt_tile;  // the dirt showing under the furrows
    std::string_view needs;      // registered only with this node ("" always)
};

constexpr soil_family_row soil_families[] = {
    {.base = "default:dirt",
     .dry = "farming:soil",
     .wet = "farming:soil_wet",
     .dry_label = "Soil",
     .wet_label = "Wet Soil",
     .dirt_tile = "default_dirt.png"},
    {.base = "default:dry_dirt",
     .dry = "farming:dry_soil",
     .wet = "farming:dry_soil_wet",
     .dry_label = "Savanna Soil",
     .wet_label = "Wet Savanna Soil",
     .dirt_tile = "default_dry_dirt.png",
     .needs = "default:dry_dirt"},
};

// The dirts a hoe may till, with the family they till into.
struct tillable_row {
    std::string_view dirt;
    std::string_view family;  // the family's base
    std::string_view needs;   // tillable only when this is registered ("" always)
};

// A family named here must match the base of a row in soil_families, or the dirt gets no soil
// table and no message says so. The needs of the savanna rows equal those of their family, so both
// are skipped together.
constexpr tillable_row tillable_dirts[] = {
    {"default:dirt", "default:dirt", ""},
    {"default:dirt_with_grass", "default:dirt", ""},
    {"default:dirt_with_dry_grass", "default:dirt", ""},
    {"default:dirt_with_rainforest_litter", "default:dirt", ""},
    {"default:dirt_with_coniferous_litter", "default:dirt", "default:dirt_with_coniferous_litter"},
    {"default:dry_dirt", "default:dry_dirt", "default:dry_dirt"},
    {"default:dry_dirt_with_dry_grass", "default:dry_dirt", "default:dry_dirt"},
};

// Soil wets within this many nodes of water along each axis.
constexpr int water_reach = 3;
// At a chance of one in four per 15-second round, a soil node is looked at about once a minute on
// average (15 x 4). Bare wet soil away from water needs two such visits to become dirt again, one
// for each step.
constexpr double soil_interval_s = 15;
constexpr int soil_chance = 4;
constexpr int wet_soil_rating = 3, dry_soil_rating = 2;

// The base is passed apart from the family because a tillable dirt names itself there, while the
// soil nodes name the family's dirt. Grass-covered dirt thus carries its own name as base but
// shares dry and wet with plain dirt.
value soil_table(const soil_family_row& f, std::string_view base) {
    return value_map{{"base", std::string(base)}, {"dry", std::string(f.dry)}, {"wet", std::string(f.wet)}};
}

}  // namespace

// Reads back what soil_table writes. A table with an empty name is treated as no table, so resolve
// never looks up an id for a blank name.
std::optional<soil_names> soil_table_of(const item_def& def) {
    const value& t = field_of(def, soil_field);
    if (!t.is_map()) return std::nullopt;
    soil_names names{.base = t["base"].as_string(), .dry = t["dry"].as_string(), .wet = t["wet"].as_string()};
    if (names.base.empty() || names.dry.empty() || names.wet.empty()) return std::nullopt;
    return names;
}

// The order matters: the soil nodes come first, then the tables on the dirts that lead to them,
// then the aliases, which ask whether the savanna soil was registered. The action and the id
// lookup are set up last and run later.
void farming_package::register_soil() {
    registry& r = p_.registry;
    for (const soil_family_row& f : soil_families) {
        if (!f.needs.empty() && !r.is_registered(f.needs)) continue;
        const std::string dirt(f.dirt_tile);
        // The "field" group is what the soil action selects its nodes by; a soil without it would
        // never wet, dry or revert.
        const group_map groups = {{"crumbly", 3}, {"not_in_creative_inventory", 1}, {"field", 1}};
        item_def dry{
            .description = S_(std::string(f.dry_label)),
            .groups = groups,
            .tiles = {dirt + "^farming_soil.png", dirt},
            .drop = std::string(f.base),
            .sounds = base::sounds::dirt(),
            .fields = {{std::string(soil_field), soil_table(f, f.base)}},
        };
        dry.groups["soil"] = dry_soil_rating;
        // Copied once the shared parts are complete and before dry is moved away, so wet keeps the
        // same drop, sounds and soil table. Only the label, the tiles and the soil rating differ.
        item_def wet = dry;
        wet.description = S_(std::string(f.wet_label));
        wet.tiles = {dirt + "^farming_soil_wet.png", dirt + "^farming_soil_wet_side.png"};
        wet.groups["soil"] = wet_soil_rating;
        r.register_node(f.dry, std::move(dry));
        r.register_node(f.wet, std::move(wet));
    }
    for (const tillable_row& t : tillable_dirts) {
        if (!t.needs.empty() && !r.is_registered(t.needs)) continue;
        for (const soil_family_row& f : soil_families)
            if (f.base == t.family)
                r.override_item(t.dirt,
                                [&](item_def& def) { def.fields[std::string(soil_field)] = soil_table(f, t.dirt); });
    }
    // Older names of the savanna soils.
    const bool savanna = r.is_registered("farming:dry_soil");
    // Without the savanna family the old names fall back to the plain soils, so the aliases still
    // point at registered nodes.
    r.register_alias("farming:desert_sand_soil", savanna ? "farming:dry_soil" : "farming:soil");
    r.register_alias("farming:desert_sand_soil_wet", savanna ? "farming:dry_soil_wet" : "farming:soil_wet");

    p_.node_actions.register_abm({
        .label = "Soil changes",
        .nodenames = {"group:field"},
        .interval = soil_interval_s,
        .chance = soil_chance,
        .catch_up = false,
        .action = [this](node_pos pos, node n, int, int) { soil_->change(pos, n); },
    });
    // Ids and groups are read once, after loading, so that nodes of packages loaded later are seen
    // too. Until then by_id is empty, kind answers unknown and change does nothing.
    r.on_mods_loaded([this] { soil_->resolve(); });
}

farming_package::soil::soil(farming_package& farming) : f(farming) {}

void farming_package::soil::resolve() {
    registry& r = f.p_.registry;
    water = r.ids({"group:water"});
    for (const item_def* def : r.all_items()) {
        const content_id id = r.id(def->name);
        // The table is indexed by content id and grows to the highest id met. Gaps keep the
        // default node_kind with registered false. The reference below is taken after the resize,
        // which could otherwise leave it dangling.
        if (id >= by_id.size()) by_id.resize(size_t(id) + 1);
        node_kind& k = by_id[id];
        k.registered = true;
        k.walkable = def->walkable;
        k.plant = def->group("plant") > 0 || def->group("growing") > 0;
        if (const auto t = soil_table_of(*def))
            k.table = ids{.base = r.id(t->base), .dry = r.id(t->dry), .wet = r.id(t->wet)};
    }
}

// Ids beyond the table share one static default entry, so the returned reference stays valid and
// callers need no bounds check.
const farming_package::soil::node_kind& farming_package::soil::kind(content_id id) const {
    static const node_kind unknown;
    return id < by_id.size() ? by_id[id] : unknown;
}

// The checks run by priority: a solid cover turns the soil to dirt even beside water, then water
// wets it, and only then may it dry by one step. Each visit writes the map at most once.
void farming_package::soil::change(node_pos pos, node n) {
    const node_kind& here = kind(n.id);
    if (!here.table) return;
    node_map& map = f.p_.map;
    const node above = map.get_node(pos.above());
    // With the node above not loaded, nothing tells whether the soil is covered or planted, so the
    // decision waits for a later visit.
    if (above.id == content_ignore) return;
    const node_kind& over = kind(above.id);
    // Plants are exempt even when walkable, so a solid crop does not destroy the soil it grows on.
    if (over.registered && over.walkable && !over.plant) {
        map.set_node(pos, node{.id = here.table->base});
        return;
    }
    // Scans a cube of up to 7 x 7 x 7 = 343 nodes, from -3 to 3 on each axis, so water above or
    // below counts as well. The break leaves the inner loop, and the near_water conditions end the
    // other two.
    bool near_water = false, near_unloaded = false;
    for (int dz = -water_reach; dz <= water_reach && !near_water; ++dz)
        for (int dy = -water_reach; dy <= water_reach && !near_water; ++dy)
            for (int dx = -water_reach; dx <= water_reach; ++dx) {
                const content_id id = map.get_node(pos + node_pos{dx, dy, dz}).id;
                if (water.contains(id)) {
                    near_water = true;
                    break;
                }
                if (id == content_ignore) near_unloaded = true;
            }
    if (near_water) {
        // Soil that is already wet is left alone, which spares a map write on each visit.
        if (n.id != here.table->wet) map.set_node(pos, node{.id = here.table->wet});
        return;
    }
    // Soil at the edge of the loaded area may lie beside water that is not loaded.
    if (near_unloaded) return;
    // Wet soil first becomes dry whatever stands on it. Dry soil goes back to dirt only with no
    // plant above, so a crop keeps its soil through a drought.
    if (n.id == here.table->wet)
        map.set_node(pos, node{.id = here.table->dry});
    else if (n.id == here.table->dry && !over.plant)
        map.set_node(pos, node{.id = here.table->base});
}

}  // namespace wh::mods
