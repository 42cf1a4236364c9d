// Where the pack's animals appear by themselves: one timed rule an animal (the cat has none),
// and the song bird's nest.

#include <string>
#include <vector>

#include "mods/wildmoot/wildmoot.h"

namespace wh::wildmoot {

namespace {

// Turns a table of spawn rows into timed spawn rules once loading is over, when the biome groups
// named in the rows can be expanded into biomes. The chance of a row comes either from one of
// three settings, picked by its kind, or from the row itself. Birds get a further step on
// spawning: a nest is found or placed for them, and its position becomes the home that their
// roosting behaviour flies to.
enum class chance_kind { common, ambient, predator, fixed };

// One row gives one rule. The table fills it by position, so a new field in the middle would shift
// the values after it, and only trailing fields with defaults can be left out.
struct spawn_row {
    std::string_view animal;
    chance_kind chance;
    // Read only when chance is fixed; the other rows carry 0 here as a filler.
    int fixed_chance = 0;
    double interval;
    int min_height, max_height, min_group, max_group, min_light;
    std::vector<std::string> nodes, neighbors;
    std::vector<std::string_view> biome_groups;  // empty: every biome
    // Copied to the rule's spawn_cap. Rows that stop before it get 5, while the owl row sets 1 and
    // the bird row 12.
    int cap = 5;
    // True only for the rat, whose node is a crop: it appears in the crop's own node.
    bool in_nodes = false;
};

const std::vector<std::string> soil{"group:soil"}, air{"air"};
const std::vector<std::string> meadow{"air", "group:grass", "group:flora"};

// Read the rat row as: fixed chance 2000, every 60 seconds, heights -1 to 1024, groups of 1 to 3,
// light 1 or more, on crops beside air, in every biome, cap 5, inside the node.
const spawn_row spawn_rows[] = {
    {"wildmoot:chicken", chance_kind::common, 0, 30, 0, 1024, 3, 5, 1, soil, air, {"grassland", "tropical"}},
    {"wildmoot:cow", chance_kind::common, 0, 30, 0, 1024, 3, 4, 1, soil, meadow, {"grassland"}},
    {"wildmoot:fox", chance_kind::predator, 0, 30, 0, 1024, 1, 2, 1, soil, air, {"boreal"}},
    {"wildmoot:horse", chance_kind::common, 0, 30, 0, 1024, 3, 4, 1, soil, meadow, {"grassland"}},
    {"wildmoot:rat", chance_kind::fixed, 2000, 60, -1, 1024, 1, 3, 1, {"group:crop"}, air, {}, 5, true},
    {"wildmoot:owl", chance_kind::predator, 0, 60, 3, 1024, 1, 1, 1, {"group:leaves"}, air, {}, 1},
    {"wildmoot:pig", chance_kind::common, 0, 30, 0, 1024, 2, 3, 1, soil, air, {"temperate", "boreal"}},
    {"wildmoot:reindeer", chance_kind::common, 0, 30, 0, 1024, 6, 8, 1, soil, air, {"boreal"}},
    {"wildmoot:sheep", chance_kind::common, 0, 30, 0, 1024, 3, 6, 1, soil, meadow, {"grassland"}},
    {"wildmoot:turkey", chance_kind::common, 0, 30, 0, 1024, 3, 4, 1, soil, air, {"boreal"}},
    {"wildmoot:wolf", chance_kind::predator, 0, 30, 0, 1024, 2, 3, 1, soil, air, {"boreal"}},
    {"wildmoot:bat", chance_kind::ambient, 0, 30, -31000, 1, 3, 5, 0, {"group:stone"}, air, {}, 6},
    {"wildmoot:bird", chance_kind::ambient, 0, 60, 1, 1024, 6, 12, 0, {"group:leaves"}, {"group:leaves"}, {}, 12},
    {"wildmoot:frog", chance_kind::ambient, 0, 60, -1, 8, 2, 4, 0, soil, {"group:water"}, {}},
    {"wildmoot:tropical_fish", chance_kind::ambient, 0, 30, -128, 1, 6, 12, 1, {"group:water"}, {"group:coral"}, {}},
};

constexpr std::string_view nest = "wildmoot:nest_song_bird";

}  // namespace

void wildmoot::register_spawn_rules() {
    // Settings are read as numbers and cut to whole ones, so 2500.9 becomes 2500. The fallback
    // applies when the key isn't set.
    const auto setting = [this](std::string_view key, double fallback) {
        return int(p.settings.get_number(key, fallback));
    };
    const int common = setting("wildmoot_common_chance", 20000);
    const int ambient = setting("wildmoot_ambient_chance", 6000);
    const int predator = setting("wildmoot_predator_chance", 30000);
    // The biome groups are complete once the biomes are sorted, which was registered before.
    p.registry.on_mods_loaded([this, common, ambient, predator] {
        // This runs after the registering function has returned, so the three chances are captured
        // by value. The table is static and can be read directly.
        for (const spawn_row& row : spawn_rows) {
            beastcore::abm_spawn_rule rule{.chance = row.chance == chance_kind::common     ? common
                                                     : row.chance == chance_kind::ambient  ? ambient
                                                     : row.chance == chance_kind::predator ? predator
                                                                                           : row.fixed_chance,
                                           .interval = row.interval,
                                           .min_height = row.min_height,
                                           .max_height = row.max_height,
                                           .min_light = row.min_light,
                                           .max_light = 15,
                                           .min_group = row.min_group,
                                           .max_group = row.max_group,
                                           .nodes = row.nodes,
                                           .neighbors = row.neighbors,
                                           .spawn_in_nodes = row.in_nodes,
                                           .spawn_cap = row.cap};
            for (std::string_view group : row.biome_groups) {
                // Groups are looked up by exact name, so those in the table must match the
                // registered ones.
                const auto& biomes = registered_biome_groups.at(std::string(group)).biomes;
                // The lists are joined without removing repeats: the pig gets the temperate biomes
                // followed by the boreal ones. With no groups the list stays empty, which stands
                // for every biome.
                rule.biomes.insert(rule.biomes.end(), biomes.begin(), biomes.end());
            }
            lib.register_abm_spawn(row.animal, std::move(rule));
        }
    });
    lib.register_on_spawn("wildmoot:bird", [this](object_ref bird, vec3 at) { settle_in_nest(bird, at); });
}

// Tries three places in turn and stops at the first that works: an existing nest, the spawn point
// itself, then the top of nearby leaves. If all fail, the bird has no home and fly_to_roost ends
// at once for it.
void wildmoot::settle_in_nest(object_ref bird, vec3 at) {
    mob* m = beastcore::as_mob(bird);
    if (!m || !is_animal(*m)) return;
    // The position goes both into the mob's memory and into its live state. fly_to_roost reads the
    // live one, so the two must be set together.
    auto make_home = [&](node_pos home) {
        m->memorize("home_position", home.center());
        state_of(*m).home_position = home.center();
    };
    const node_pos p0 = round_node(at);
    const content_id nest_id = p.registry.id(nest);
    // The cube spans 25 nodes a side, 12 each way from the spawn point. A nest with anything but
    // air above it is passed over, and the first match in search order wins, not the nearest.
    for (const node_pos& n : p.map.find_nodes_in_area(p0 - node_pos{12, 12, 12}, p0 + node_pos{12, 12, 12},
                                                      std::vector<std::string>{std::string(nest)}))
        if (p.map.get_node(n).id == nest_id && p.map.get_node(n.above()).id == content_air) return make_home(n);
    if (p.map.get_node(p0).id == content_air) {
        p.map.set_node(p0, nest);
        return make_home(p0);
    }
    // Searches 3 nodes down and to the sides but 7 up. The search returns only leaves with air
    // above, so placing the nest there replaces nothing but air.
    for (const node_pos& n : p.map.find_nodes_in_area_under_air(p0 - node_pos{3, 3, 3}, p0 + node_pos{3, 7, 3},
                                                                std::vector<std::string>{"group:leaves"})) {
        p.map.set_node(n.above(), nest);
        return make_home(n.above());
    }
}

}  // namespace wh::wildmoot
