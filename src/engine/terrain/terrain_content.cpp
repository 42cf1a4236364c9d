/*
 * Turns the names used in registrations into content ids and drops what cannot place anything. The
 * main path is terrain_gen::build_content: node traits and base nodes come first, then the biomes,
 * whose gaps are filled from the base nodes, then the height index over the biomes, and last the
 * ores and decorations, whose biome lists are looked up among the finished biomes. That order
 * matters, since each step reads what the earlier ones stored in the same terrain_content.
 * resolve_schematic and rotation_turns also serve terrain_gen::place_schematic, outside that path.
 */
#include "engine/terrain/terrain_content.h"

#include <algorithm>

#include "engine/terrain/terrain_gen.h"

namespace wh::engine {

namespace {

// A registered node by name, or the fallback when the name is empty or nobody registered it.
content_id node_or(const registry& items, const std::string& name, content_id fallback) {
    if (name.empty()) return fallback;
    // Both special ids count as missing, so a caller can pass either of them, or air, as a
    // fallback that marks "none".
    content_id id = items.id(name);
    return id == content_unknown || id == content_ignore ? fallback : id;
}

// The alias wins and the plain name is the second try. A miss comes back as content_unknown, never
// content_ignore, so callers have one value to test.
content_id base_node(const registry& items, std::string_view alias, std::string_view name) {
    content_id id = items.id(alias);
    if (id == content_unknown || id == content_ignore) id = items.id(name);
    return id == content_ignore ? content_unknown : id;
}

// The table is indexed by content id and reaches only as far as the highest id marked;
// content_traits::has answers false for ids beyond it.
content_traits build_traits(const registry& items) {
    content_traits t;
    auto mark = [&t](content_id id, std::uint8_t bits) {
        // Ids may come in any order: marking id 200 in a table of 128 entries grows it to 201,
        // with zeros in between.
        if (id >= t.bits.size()) t.bits.resize(size_t(id) + 1, 0);
        t.bits[id] |= bits;
    };
    // Unknown nodes count as solid ground. content_ignore is left without bits.
    mark(content_unknown, content_traits::ground);
    mark(content_air, content_traits::air);
    for (const item_def* d : items.all_items()) {
        if (!d->is_node()) continue;
        content_id id = items.id(d->name);
        // The special ids keep the bits given above, whatever an item definition says of them.
        if (id == content_unknown || id == content_ignore || id == content_air) continue;
        std::uint8_t bits = 0;
        // Liquid wins over walkable, so a walkable liquid is not ground. A node that is neither
        // gets neither bit.
        if (d->liquidtype != liquid_kind::none)
            bits |= content_traits::liquid;
        else if (d->walkable)
            bits |= content_traits::ground;
        // The coloured variants turn the same way as the plain ones, and the four-direction kinds
        // share the facedir bit.
        switch (d->paramtype2) {
            case paramtype2::facedir:
            case paramtype2::colorfacedir:
            case paramtype2::four_dir:
            case paramtype2::colorfour_dir:
                bits |= content_traits::facedir;
                break;
            case paramtype2::wallmounted:
            case paramtype2::colorwallmounted:
                bits |= content_traits::wallmounted;
                break;
            default:
                break;
        }
        mark(id, bits);
    }
    return t;
}

// Needs c.biomes complete, because the flags are indexed by biome id. With three biomes, a list
// naming the second and an unknown one gives {false, true, false}; a list of unknown names only
// leaves all flags false, which places_nothing() reports.
biome_filter filter_of(const std::vector<std::string>& names, const terrain_content& c) {
    biome_filter f;
    if (names.empty()) return f;
    f.any = false;
    f.ids.assign(c.biomes.size(), false);
    for (const auto& n : names) {
        int i = c.biome_index(n);
        if (i >= 0) f.ids[size_t(i)] = true;
    }
    return f;
}

biome_entry resolve_biome(const biome_def& d, const registry& items, const terrain_content& c) {
    // Stone and water are resolved first because the other layers fall back to them: a biome that
    // sets only node_stone gets that node as top, filler and riverbed too.
    content_id stone = node_or(items, d.node_stone, c.stone);
    content_id water = node_or(items, d.node_water, c.water);
    // Air marks "not given" for the dungeon's alternative and stair nodes. Without a node_dungeon
    // they default to mossycobble and stair_cobble beside cobble; with one, the missing ones
    // become air here and take the dungeon node below. Negative depths count as zero.
    biome_entry e{
        .name = d.name,
        .dust = node_or(items, d.node_dust, content_air),
        .top = node_or(items, d.node_top, stone),
        .filler = node_or(items, d.node_filler, stone),
        .stone = stone,
        .water_top = node_or(items, d.node_water_top, water),
        .water = water,
        .river_water = node_or(items, d.node_river_water, c.river_water),
        .riverbed = node_or(items, d.node_riverbed, stone),
        .depth_top = std::max(d.depth_top, 0),
        .depth_filler = std::max(d.depth_filler, 0),
        .depth_water_top = std::max(d.depth_water_top, 0),
        .depth_riverbed = std::max(d.depth_riverbed, 0),
        .cave_liquids = {},
        .dungeon = node_or(items, d.node_dungeon, c.cobble),
        .dungeon_alt = node_or(items, d.node_dungeon_alt, d.node_dungeon.empty() ? c.mossycobble : content_air),
        .dungeon_stair = node_or(items, d.node_dungeon_stair, d.node_dungeon.empty() ? c.stair_cobble : content_air),
        .y_min = d.y_min,
        .y_max = d.y_max,
        .heat = d.heat_point,
        .humidity = d.humidity_point,
    };
    // A dungeon of the biome's own node and no alternative stays of that one node.
    if (e.dungeon_alt == content_air) e.dungeon_alt = e.dungeon;
    if (e.dungeon_stair == content_air) e.dungeon_stair = e.dungeon;
    // The single cave liquid and the list are merged, the single one in front. Names that resolve
    // to nothing, or to air, are left out.
    std::vector<std::string> liquids = d.node_cave_liquids;
    if (!d.node_cave_liquid.empty()) liquids.insert(liquids.begin(), d.node_cave_liquid);
    for (const auto& n : liquids) {
        content_id id = node_or(items, n, content_air);
        if (id != content_air) e.cave_liquids.push_back(id);
    }
    return e;
}

}  // namespace

// A leading colon is skipped because register_biome stores names without it. The result is the
// position in biomes, which is also the biome_id.
int terrain_content::biome_index(std::string_view name) const {
    if (!name.empty() && name.front() == ':') name.remove_prefix(1);
    for (size_t i = 0; i < biomes.size(); ++i)
        if (biomes[i].name == name) return int(i);
    return -1;
}

// Must run again after any change to biomes or their heights. Ranges -10..5 and 0..100 give the
// edges -10, 0, 6, 101 and five bands; band_of(3) is 2, the band 0..5, which lists both biomes.
void terrain_content::index_biomes() {
    biome_edges.clear();
    for (const auto& b : biomes) {
        biome_edges.push_back(b.y_min);
        // y_max is inclusive, so the edge is the first height above the range.
        biome_edges.push_back(b.y_max + 1);
    }
    std::sort(biome_edges.begin(), biome_edges.end());
    // Ranges that touch, such as one ending at 9 and one starting at 10, share a single edge.
    // std::unique only merges neighbours, hence the sort before it.
    biome_edges.erase(std::unique(biome_edges.begin(), biome_edges.end()), biome_edges.end());
    // Sized before the early return, so that band_of gives a valid index even with no biomes: band
    // 0, with an empty list.
    biomes_between.assign(biome_edges.size() + 1, {});
    if (biomes.empty()) return;
    // Each band is tested at its top height, one below its upper edge. The last band has no upper
    // edge and is tested at its lowest height instead.
    for (size_t band = 0; band <= biome_edges.size(); ++band) {
        // Any height of the band stands for all of it.
        int y = band < biome_edges.size() ? biome_edges[band] - 1 : biome_edges.back();
        for (size_t i = 0; i < biomes.size(); ++i)
            if (y >= biomes[i].y_min && y <= biomes[i].y_max) biomes_between[band].push_back(biome_id(i));
    }
}

// Any other text, "0" included, means no turn. The caller has to turn -1 into a real rotation
// before using it.
int rotation_turns(std::string_view rotation) {
    if (rotation == "random") return -1;
    if (rotation == "90") return 1;
    if (rotation == "180") return 2;
    if (rotation == "270") return 3;
    return 0;
}

// Keeps the cells in their order, one for each source cell, so positions still match the size.
std::shared_ptr<const resolved_schematic> resolve_schematic(const schematic& s, const registry& items,
                                                            const std::map<std::string, std::string>& replacements) {
    auto r = std::make_shared<resolved_schematic>();
    r->size = s.size;
    r->yslice_prob = s.yslice_prob;
    r->cells.reserve(s.data.size());
    for (const auto& cell : s.data) {
        const std::string* name = &cell.name;
        // Replacement is a single step: with a to b and b to c, a cell named a becomes b.
        if (auto it = replacements.find(*name); it != replacements.end()) name = &it->second;
        // Air is matched by name without the registry and keeps its probability, unlike an unknown
        // name, whose probability drops to 0.
        content_id id = *name == "air" ? content_air : items.id(*name);
        // A name nobody registered places nothing: the world keeps its node.
        bool known = id != content_unknown && id != content_ignore;
        r->cells.push_back({.id = known ? id : content_air,
                            .prob = known ? cell.prob : std::uint8_t(0),
                            .param2 = cell.param2,
                            .force = cell.force});
    }
    // The cell count is forced to x * y * z, so code indexing by size stays within the array. A
    // 3x4x3 schematic with 30 cells gets 6 that place nothing; surplus cells are cut, and a
    // negative side counts as 0.
    size_t expected = size_t(std::max(s.size.x, 0)) * size_t(std::max(s.size.y, 0)) * size_t(std::max(s.size.z, 0));
    r->cells.resize(expected, {.id = content_air, .prob = 0, .param2 = 0, .force = false});
    return r;
}

// Runs inside freeze()'s call_once, so nothing reached from here may call content() or freeze().
std::shared_ptr<const terrain_content> terrain_gen::build_content() const {
    auto c = std::make_shared<terrain_content>();
    c->traits = build_traits(items_);
    c->stone = base_node(items_, "mapgen_stone", "default:stone");
    c->dirt = base_node(items_, "mapgen_dirt", "default:dirt");
    c->dirt_with_grass = base_node(items_, "mapgen_dirt_with_grass", "default:dirt_with_grass");
    c->water = base_node(items_, "mapgen_water_source", "default:water_source");
    c->river_water = base_node(items_, "mapgen_river_water_source", "default:river_water_source");
    // Only when neither the alias nor the default name is registered does river water become plain
    // water.
    if (c->river_water == content_unknown) c->river_water = c->water;
    c->lava = base_node(items_, "mapgen_lava_source", "default:lava_source");
    c->cobble = base_node(items_, "mapgen_cobble", "default:cobble");
    c->mossycobble = base_node(items_, "mapgen_mossycobble", "default:mossycobble");
    c->stair_cobble = base_node(items_, "mapgen_stair_cobble", "stairs:stair_cobble");
    c->sand = base_node(items_, "mapgen_sand", "default:sand");
    c->gravel = base_node(items_, "mapgen_gravel", "default:gravel");

    // Each definition yields exactly one entry, in order, so a biome's id is its position among
    // the registrations.
    for (const auto& d : biome_defs_) c->biomes.push_back(resolve_biome(d, items_, *c));
    c->index_biomes();

    for (const auto& d : ore_defs_) {
        // Scarcity, ore count and size are raised to at least 1.
        ore_entry e{
            .kind = d.type,
            .ore = node_or(items_, d.ore, content_air),
            .param2 = std::uint8_t(d.ore_param2),
            .wherein = items_.ids(d.wherein),
            .scarcity = std::max(d.clust_scarcity, 1),
            .num_ores = std::max(d.clust_num_ores, 1),
            .size = std::max(d.clust_size, 1),
            .y_min = d.y_min,
            .y_max = d.y_max,
            .noise = {},
            .threshold = d.noise_threshold,
            .biomes = filter_of(d.biomes, *c),
        };
        if (d.noise) e.noise.emplace(*d.noise, seed_);
        // An ore is dropped when its node is missing or air, when it has nothing to replace, or
        // when its biome list names only unknown biomes.
        if (e.ore == content_air || e.wherein.empty() || e.biomes.places_nothing()) continue;
        c->ores.push_back(std::move(e));
    }

    for (const auto& d : decoration_defs_) {
        // A sidelen outside 1..chunk_size becomes the whole chunk: 0 and 100 both give 80, while
        // 16 stays. Without spawn_by the neighbour count is forced to -1, which turns that
        // condition off.
        decoration_entry e{
            .kind = d.deco_type,
            .place_on = items_.ids(d.place_on),
            .sidelen = d.sidelen <= 0 || d.sidelen > chunk_size ? chunk_size : d.sidelen,
            .fill_ratio = d.fill_ratio,
            .noise = {},
            .biomes = filter_of(d.biomes, *c),
            .y_min = d.y_min,
            .y_max = d.y_max,
            .spawn_by = items_.ids(d.spawn_by),
            .check_offset = d.check_offset.value_or(-1),
            .num_spawn_by = d.spawn_by.empty() ? -1 : d.num_spawn_by,
            .all_floors = d.all_floors,
            .all_ceilings = d.all_ceilings,
            .liquid_surface = d.liquid_surface,
            .force = d.force_placement || (d.flags & unsigned(schematic_flag::force_placement)),
            .nodes = {},
            .height = std::max(d.height, 1),
            .height_max = d.height_max,
            .param2 = d.param2,
            .param2_max = d.param2_max,
            .offset = d.place_offset_y,
            .schematic = {},
            .flags = d.flags,
            .rotation = rotation_turns(d.rotation),
        };
        if (d.noise) e.noise.emplace(*d.noise, seed_);
        // Tested before the nodes and schematic are resolved, so no schematic is loaded for a
        // decoration that can never be placed.
        if (e.biomes.places_nothing() || e.place_on.empty()) continue;
        if (d.noise) e.noise.emplace(*d.noise, seed_);
        if (d.deco_type == decoration_def::kind::simple) {
            for (const auto& n : d.decoration) {
                // Here content_ignore marks a missing name, so a name that resolves to air is
                // kept.
                content_id id = node_or(items_, n, content_ignore);
                if (id != content_ignore) e.nodes.push_back(id);
            }
            if (e.nodes.empty()) continue;
        } else {
            // A schematic given directly wins over one given by name. A decoration with neither is
            // dropped.
            auto s = d.schematic ? d.schematic : load_schematic(d.schematic_name);
            if (!s) continue;
            e.schematic = resolve_schematic(*s, items_, d.replacements);
        }
        c->decorations.push_back(std::move(e));
    }
    return c;
}

}  // namespace wh::engine
