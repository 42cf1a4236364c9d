// What dresses the realm's bare cave walls: stalactites of netherrack and glowstone, their
// deep counterparts in the mantle with glowstone outgrowths, towering stalagmites, lava traps
// under thin sand floors, and fumaroles sunk into, raised on or heaped over the floors.
//
// Every layout is written as the rows a builder reads it from: one text a layer, highest
// layer first, the layer's z-columns apart by "|" and each column's cells from x = 0 apart by
// spaces. The symbols are those of `layout_cells` below.
#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "mods/nether/nether.h"
#include "mods/nether/realm_generator.h"

namespace wh::mods {

namespace {

struct layout_cell {
    std::string_view symbol;
    const char* name;
    std::uint8_t prob;
    bool force;
    std::uint8_t param2 = 0;
};

// "-" places nothing, so the node already there stays; netherrack only goes into air unless
// the whole decoration is forced.
const layout_cell layout_cells[] = {
    {"-", "air", 0, false},
    {"a", "air", 255, true},
    {"G", "nether:glowstone", 255, true},
    {"N", "nether:rack", 255, false},
    {"D", "nether:rack_deep", 255, false},
    {"S", "nether:sand", 255, true},
    {"L", "default:lava_source", 255, true},
    {"F", "nether:fumarole", 255, true},
    {"f", "nether:fumarole_slab", 255, true},
    {"C0", "nether:fumarole_corner", 255, true, 0},
    {"C1", "nether:fumarole_corner", 255, true, 1},
    {"C2", "nether:fumarole_corner", 255, true, 2},
    {"C3", "nether:fumarole_corner", 255, true, 3},
    {"T5", "stairs:stair_netherrack", 255, true, 5},
    {"T7", "stairs:stair_netherrack", 255, true, 7},
    {"T12", "stairs:stair_netherrack", 255, true, 12},
    {"T16", "stairs:stair_netherrack", 255, true, 16},
};

// A slice probability for one layer; the layers not named are always placed.
struct slice_prob {
    int layer;
    std::uint8_t prob;
};

struct layout_row {
    std::vector<std::string_view> layers;  // highest layer first
    std::vector<slice_prob> slices;
};

std::vector<std::string_view> split(std::string_view text, char by) {
    std::vector<std::string_view> parts;
    while (!text.empty()) {
        const size_t at = text.find(by);
        std::string_view part = text.substr(0, at);
        while (!part.empty() && part.front() == ' ') part.remove_prefix(1);
        while (!part.empty() && part.back() == ' ') part.remove_suffix(1);
        if (!part.empty() || by != ' ') parts.push_back(part);
        if (at == std::string_view::npos) break;
        text.remove_prefix(at + 1);
    }
    return parts;
}

schematic::cell cell_of(std::string_view symbol) {
    for (const layout_cell& c : layout_cells)
        if (c.symbol == symbol) return {.name = c.name, .prob = c.prob, .param2 = c.param2, .force = c.force};
    return {.name = "air", .prob = 0};  // an unknown symbol places nothing
}

std::shared_ptr<schematic> build_layout(const layout_row& row) {
    auto s = std::make_shared<schematic>();
    const int sy = int(row.layers.size());
    const std::vector<std::string_view> first = split(row.layers.front(), '|');
    const int sz = int(first.size()), sx = int(split(first.front(), ' ').size());
    s->size = {sx, sy, sz};
    s->data.assign(size_t(sx) * size_t(sy) * size_t(sz), {.name = "air", .prob = 0});
    for (int i = 0; i < sy; ++i) {
        const int y = sy - 1 - i;
        const std::vector<std::string_view> columns = split(row.layers[size_t(i)], '|');
        for (int z = 0; z < sz && z < int(columns.size()); ++z) {
            const std::vector<std::string_view> cells = split(columns[size_t(z)], ' ');
            for (int x = 0; x < sx && x < int(cells.size()); ++x)
                s->data[size_t(s->index(x, y, z))] = cell_of(cells[size_t(x)]);
        }
    }
    if (!row.slices.empty()) {
        s->yslice_prob.assign(size_t(sy), 255);
        for (const slice_prob& p : row.slices) s->yslice_prob[size_t(p.layer)] = p.prob;
    }
    return s;
}

// A layout turned about its centre point: entry (x, y, z) goes to the far corner's side, and
// each layer's slice probability below "always" is lowered by `lowered_by` on its way.
std::shared_ptr<schematic> point_reflection(const schematic& s, int lowered_by) {
    auto r = std::make_shared<schematic>();
    r->size = s.size;
    r->data.resize(s.data.size());
    for (int z = 0; z < s.size.z; ++z)
        for (int y = 0; y < s.size.y; ++y)
            for (int x = 0; x < s.size.x; ++x)
                r->data[size_t(r->index(s.size.x - 1 - x, s.size.y - 1 - y, s.size.z - 1 - z))] =
                    s.data[size_t(s.index(x, y, z))];
    if (!s.yslice_prob.empty()) {
        r->yslice_prob.resize(s.yslice_prob.size());
        for (int y = 0; y < s.size.y; ++y) {
            const int p = s.yslice_prob[size_t(y)];
            r->yslice_prob[size_t(s.size.y - 1 - y)] = std::uint8_t(p < 255 ? std::max(0, p - lowered_by) : 255);
        }
    }
    return r;
}

// On a ceiling layer 9 is the broad base and layer 0 the netherrack tip; layer 4, the only
// lopsided one, is there half the time.
const layout_row glowstone_stalactite{
    .layers = {"- N N N - | N N G N N | N G G G N | N N G N N | - N N N -",
               "- N G N - | N G G G N | G G G G G | N G G G N | - N G N -",
               "- - - - - | - G G G - | - G G G - | - G G G - | - - - - -",
               "- - - - - | - - G - - | - G G G - | - - G - - | - - - - -",
               "- - - - - | - - G - - | - G G G - | - - G - - | - - - - -",
               "- - - - - | - - - - - | - - G G - | - - G - - | - - - - -",
               "- - - - - | - - - - - | - - G - - | - - - - - | - - - - -",
               "- - - - - | - - - - - | - - G - - | - - - - - | - - - - -",
               "- - - - - | - - - - - | - - G - - | - - - - - | - - - - -",
               "- - - - - | - - - - - | - - N - - | - - - - - | - - - - -"},
    .slices = {{9, 192}, {6, 192}, {5, 192}, {4, 128}, {1, 96}, {0, 64}},
};

const layout_row outgrowth{.layers = {"G", "G", "G", "G"}};

// Hanging from a ceiling, every skipped layer would pull the part below it away; the towering
// stalagmite is this form turned over, where a skipped layer only shortens it.
const layout_row hanging_stalagmite{
    .layers = {"- - - | - D - | - - -", "- - - | - D D | - D -", "- D - | D D D | - D -", "D D D | D D D | D D D",
               "D D D | D D D | D D D", "D D D | D D D | D D D", "- D - | D D D | - D -", "- D - | D D D | - D -",
               "- D - | D D D | - D -", "- D - | D D D | - D -", "- - - | - D D | - D -", "- - - | - D D | - - -",
               "- - - | - D D | - - -", "- - - | - D D | - - -", "- - - | - D - | - - -", "- - - | - D - | - - -",
               "- - - | - D - | - - -", "- - - | - D - | - - -", "- - - | - D - | - - -", "- - - | - D - | - - -",
               "- - - | - D - | - - -", "- - - | - D - | - - -", "- - - | - D - | - - -"},
    .slices = {{0, 218},
               {1, 218},
               {2, 218},
               {3, 218},
               {4, 218},
               {5, 218},
               {6, 218},
               {7, 218},
               {8, 218},
               {9, 128},
               {10, 128},
               {11, 128},
               {12, 128},
               {13, 192},
               {14, 192},
               {19, 192},
               {20, 218},
               {21, 128}},
};
constexpr int stalagmite_slice_lowering = 20;

// Placed with its cap in the floor it looks like plain floor, until the sand falls.
const layout_row weak_trap{.layers = {"- - - - | - S S - | - S S - | - - - -", "- N N - | N a a N | N a a N | - N N -",
                                      "- N N - | N L L N | N L L N | - N N -", "- N N - | N L L N | N L L N | - N N -",
                                      "- N - - | N L N - | - N N - | - - - -", "- - - - | - N - - | - - - - | - - - -",
                                      "- - - - | - N - - | - - - - | - - - -"}};

const layout_row fumarole{.layers = {"- - - | - f - | - - -", "- - - | - F - | - - -", "- N - | N a N | - N -",
                                     "- N - | N L N | - N -", "- - - | - N - | - - -"}};

const layout_row fumarole_mound{
    .layers = {"- - - - | - C1 C0 - | - C2 C3 - | - - - -", "- - - - | - T7 T5 - | - T12 T16 - | - - - -",
               "- N N - | N a a N | N a a N | - N N -", "- - - - | - S S - | - S S - | - - - -"},
    .slices = {{3, 192}},
};

const layout_row double_fumarole{
    .layers = {"- - - - | - - f - | - - - - | - - - -", "- - - - | - C1 F - | - C2 C3 - | - - - -",
               "- - - - | - T7 T5 - | - T12 T16 - | - - - -", "- N N - | N a a N | F a a N | - N N -",
               "- - - - | - S S - | - S S - | - - - -"}};

enum class surface { floors, ceilings };

// How a raised fumarole's density comes in clumps; each decoration has its own offset.
noise_params clump_noise(double offset) {
    return {.offset = offset,
            .scale = 0.5,
            .spread = {40, 40, 15},
            .seed = 0,
            .octaves = 4,
            .persistence = 0.65,
            .lacunarity = 2.0};
}

using replacement_map = std::map<std::string, std::string>;

struct realm_decoration_row {
    const char* name;
    const char* place_on;
    surface on;
    int sidelen;
    double fill_ratio = 0;
    std::optional<double> clump_offset;  // density from the clump noise instead
    std::shared_ptr<const schematic> layout;
    replacement_map replacements;
    bool force = false;
    int place_offset_y = 0;
    bool random_rotation = false;
    bool needs_lava = false;  // left out where lava in the layouts would be lost
};

void register_decoration_row(platform& p, const nether& pkg, const realm_decoration_row& row) {
    // A fixed 128 inside the realm's bounds, the same under either generator.
    constexpr int band = 128;
    decoration_def d{
        .deco_type = decoration_def::kind::schematic,
        .name = row.name,
        .place_on = {row.place_on},
        .sidelen = row.sidelen,
        .fill_ratio = row.fill_ratio,
        .y_min = int(pkg.depth_floor()) + band,
        .y_max = int(pkg.depth_ceiling()) - band,
        .all_floors = row.on == surface::floors,
        .all_ceilings = row.on == surface::ceilings,
        .force_placement = row.force,
        .place_offset_y = row.place_offset_y,
        .schematic = row.layout,
        .replacements = row.replacements,
        .flags = unsigned(schematic_flag::place_center_x) | unsigned(schematic_flag::place_center_z) |
                 (row.force ? unsigned(schematic_flag::force_placement) : 0u),
        .rotation = row.random_rotation ? "random" : "0",
    };
    if (row.clump_offset) d.noise = clump_noise(*row.clump_offset);
    // The legacy generator registers no biome: there the decorations go by their other rules,
    // since a list naming only an unknown biome places nothing.
    if (pkg.use_biomes()) d.biomes = {"nether_caverns"};
    p.terrain.register_decoration(std::move(d));
}

}  // namespace

std::shared_ptr<const schematic> realm_layout(realm_layout_kind kind) {
    switch (kind) {
        case realm_layout_kind::glowstone_stalactite:
            return build_layout(glowstone_stalactite);
        case realm_layout_kind::outgrowth:
            return build_layout(outgrowth);
        case realm_layout_kind::towering_stalagmite:
            return point_reflection(*build_layout(hanging_stalagmite), stalagmite_slice_lowering);
        case realm_layout_kind::weak_trap:
            return build_layout(weak_trap);
        case realm_layout_kind::fumarole:
            return build_layout(fumarole);
        case realm_layout_kind::fumarole_mound:
            return build_layout(fumarole_mound);
        case realm_layout_kind::double_fumarole:
            return build_layout(double_fumarole);
    }
    return nullptr;
}

std::shared_ptr<const schematic> realm_layout_from_rows(const std::vector<std::string_view>& layers) {
    return build_layout({.layers = layers});
}

void register_realm_decorations(platform& p, const nether& pkg) {
    using enum realm_layout_kind;
    const bool lava = pkg.use_biomes();
    const auto stalactite = realm_layout(glowstone_stalactite), chimney = realm_layout(fumarole);
    // Lava under a chimney would light it, so the air of its shaft lets no light through;
    // without lava decorations the lava becomes sand.
    const replacement_map full_set =
        lava ? replacement_map{{"nether:fumarole_slab", "nether:fumarole"}, {"air", "nether:airlike_darkness"}}
             : replacement_map{{"nether:fumarole_slab", "nether:fumarole"}, {"default:lava_source", "nether:sand"}};
    const replacement_map slab_set = lava ? replacement_map{{"air", "nether:airlike_darkness"}}
                                          : replacement_map{{"default:lava_source", "nether:sand"}};
    const realm_decoration_row rows[] = {
        {.name = "Glowstone stalactite",
         .place_on = "nether:rack",
         .on = surface::ceilings,
         .sidelen = 80,
         .fill_ratio = 0.0003,
         .layout = stalactite,
         .force = true,
         .place_offset_y = -3},
        {.name = "Netherrack stalactite",
         .place_on = "nether:rack",
         .on = surface::ceilings,
         .sidelen = 80,
         .fill_ratio = 0.0008,
         .layout = stalactite,
         .replacements = {{"nether:glowstone", "nether:rack"}},
         .place_offset_y = -3},
        {.name = "Deep-glowstone stalactite",
         .place_on = "nether:rack_deep",
         .on = surface::ceilings,
         .sidelen = 80,
         .fill_ratio = 0.0003,
         .layout = stalactite,
         .replacements = {{"nether:rack", "nether:rack_deep"}, {"nether:glowstone", "nether:glowstone_deep"}},
         .force = true,
         .place_offset_y = -3},
        {.name = "Deep-glowstone stalactite outgrowth",
         .place_on = "nether:glowstone_deep",
         .on = surface::ceilings,
         .sidelen = 40,
         .fill_ratio = 0.15,
         .layout = realm_layout(outgrowth),
         .replacements = {{"nether:glowstone", "nether:glowstone_deep"}}},
        {.name = "Deep-netherrack stalactite",
         .place_on = "nether:rack_deep",
         .on = surface::ceilings,
         .sidelen = 80,
         .fill_ratio = 0.0003,
         .layout = stalactite,
         .replacements = {{"nether:rack", "nether:rack_deep"}, {"nether:glowstone", "nether:rack_deep"}},
         .force = true,
         .place_offset_y = -3},
        {.name = "Deep-netherrack towering stalagmite",
         .place_on = "nether:rack_deep",
         .on = surface::floors,
         .sidelen = 80,
         .fill_ratio = 0.001,
         .layout = realm_layout(towering_stalagmite),
         .force = true,
         .place_offset_y = -2},
        {.name = "Weak trap",
         .place_on = "nether:rack",
         .on = surface::floors,
         .sidelen = 80,
         .fill_ratio = 0.002,
         .layout = realm_layout(weak_trap),
         .force = true,
         .place_offset_y = -6,
         .random_rotation = true,
         .needs_lava = true},
        {.name = "Sunken nether fumarole",
         .place_on = "nether:rack",
         .on = surface::floors,
         .sidelen = 80,
         .fill_ratio = 0.005,
         .layout = chimney,
         .replacements = full_set,
         .place_offset_y = -4},
        {.name = "Raised Nether fumarole",
         .place_on = "nether:rack",
         .on = surface::floors,
         .sidelen = 8,
         .clump_offset = -0.58 - 0.035,
         .layout = chimney,
         .replacements = full_set,
         .place_offset_y = -3},
        {.name = "Half-raised Nether fumarole",
         .place_on = "nether:rack",
         .on = surface::floors,
         .sidelen = 8,
         .clump_offset = -0.58,
         .layout = chimney,
         .replacements = slab_set,
         .place_offset_y = -3},
        {.name = "Nether fumarole mound",
         .place_on = "nether:rack",
         .on = surface::floors,
         .sidelen = 8,
         .clump_offset = -0.58 - 0.035,
         .layout = realm_layout(fumarole_mound),
         .place_offset_y = -2},
        {.name = "Double Nether fumarole",
         .place_on = "nether:rack",
         .on = surface::floors,
         .sidelen = 8,
         .clump_offset = -0.58 - 0.01,
         .layout = realm_layout(double_fumarole),
         .place_offset_y = -2,
         .random_rotation = true},
    };
    for (const realm_decoration_row& row : rows)
        if (lava || !row.needs_lava) register_decoration_row(p, pkg, row);
}

}  // namespace wh::mods
