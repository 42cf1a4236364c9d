#pragma once
// A crop is one row: its harvest, what is planted, its stages and its wild patch. Every crop
// file fills rows of this type and hands them to register_crop, which builds the items, the
// stage nodes, the plant registry entry and the decoration in that order.
//
// Stages are cumulative edits of one definition: a change given "from stage n on" holds for
// every later stage until another change replaces it, so a drop table on stage 7 of a crop
// with 8 stages holds for stage 7 alone when the ripe stage sets its own.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "mods/farming/farming_package.h"
#include "mods/farming/product_row.h"
#include "mods/farming/recipe_row.h"
#include "platform/item.h"
#include "platform/terrain.h"

namespace wh::mods::crops {

// Drop tables in the notation of the crop tables: an entry always, or one time in r.
inline drop_entry always(std::string item) { return {.items = {std::move(item)}}; }
inline drop_entry one_in(double rarity, std::string item) { return {.items = {std::move(item)}, .rarity = rarity}; }
inline drop_table drops(std::vector<drop_entry> entries, int max_items = 0) {
    return {.max_items = max_items, .items = std::move(entries)};
}

struct light_band {
    int min = 12;
    int max = 15;
};

// The base game's brightest lamp; the ginger's band reaches up to it, not to full sun.
inline constexpr int brightest_lamp = 14;

// A change to the stage definition from stage `from` on.
struct stage_change {
    int from = 1;
    std::optional<drop_table> drops;
    std::optional<double> visual_scale;
    bool tall_box = false;  // the ripe selection box from here on
};

// How the stages differ from the plain one (upright crossed quads that wave, let the sun
// through, burn at 2 and are replaced by any node built into them).
struct stage_look {
    bool waving = true;
    bool sunlight = true;
    int flammable = 2;
    // Mesh options drawn as a hash (3) or a plus (1); none draws a plain cross.
    std::optional<int> mesh = std::nullopt;
    // The tile of stage i is "<tiles>_<i>.png"; empty: the stage name with '_' for ':'.
    std::string tiles = {};
    std::optional<light_band> light = std::nullopt;  // a band on the stage nodes themselves
    double visual_scale = 1.0;
};

// The item that is planted when it is not the harvest: a craft item planted by
// place_seed onto the first stage, or a seed node that lies flat until it sprouts.
struct seed_row {
    std::string name;
    const char* label;
    group_map groups;
    bool node = false;
    std::string image = {};                 // empty: from the name
    std::optional<int> eat = std::nullopt;  // a planted slice that is also eaten
};

// Where a crop grows wild: a simple decoration of its ripe stage (or another) on the
// surface, its density a noise scaled by the crop's toggle.
struct wild_patch {
    std::vector<std::string> place_on = {"default:dirt_with_grass"};
    int y_min = 1, y_max = 31000;
    int seed = 0;
    double offset = 0;
    std::vector<std::string> nodes = {};  // empty: the ripe stage
    std::vector<std::string> spawn_by = {};
    int num_spawn_by = -1;
    std::vector<std::string> biomes = {};
    int param2 = 0;
    std::string name = {};
    std::optional<noise_params> noise = std::nullopt;  // absent: scaled by the toggle
};

struct crop_row {
    toggle_row toggle;        // the crop toggle that gates the crop and scales its wild patch
    std::string key;          // the plant registry key, as a rule the harvest's name
    std::string prefix = {};  // stage names "<prefix>_<i>"; empty: the key
    int stages = 0;
    light_band light = {};  // as the registry reports it
    std::optional<int> reported_steps = std::nullopt;
    std::string trellis = {};  // the support a climbing crop stands on

    // The harvest item, unless a crop file makes it (a fruit node, a block).
    std::string harvest = {};  // empty: the key
    const char* label = nullptr;
    std::optional<int> eat = std::nullopt;
    std::vector<std::string> food_groups = {};               // empty: food_<the key's part after the colon>
    std::optional<group_map> harvest_groups = std::nullopt;  // replaces seed, food and flammable 2
    std::string harvest_image = {};                          // empty: from the name
    std::optional<seed_row> seed = std::nullopt;             // absent: the harvest is planted
    bool planted_by_crop_file = false;                       // a place handler of the crop's own

    stage_look look = {};
    std::vector<stage_change> changes = {};
    bool ripe_tall_box = true;       // the ripe stage takes the taller selection box
    bool ripe_by_crop_file = false;  // the ripe stage is a block that the crop file makes

    std::optional<wild_patch> wild = std::nullopt;
    std::optional<wild_patch> wild_v6 = std::nullopt;  // on the "v6" generator instead

    // What a field crop is made into, registered right after it: items of its own that are no
    // product row (a braid), its products, their recipes, and old names of them.
    std::vector<product_row> products = {};
    std::vector<recipe_row> recipes = {};
    std::vector<std::pair<std::string, std::string>> aliases = {};
    void (*own_items)(farming_package& f) = nullptr;

    std::string prefix_or_key() const { return prefix.empty() ? key : prefix; }
    std::string stage_name(int i) const { return prefix_or_key() + "_" + std::to_string(i); }
    std::string harvest_name() const { return harvest.empty() ? key : harvest; }
    std::string planted_name() const { return seed ? seed->name : harvest_name(); }
};

}  // namespace wh::mods::crops

namespace wh::mods::crops {

// Registers a crop: the seed and harvest items, the stage nodes, the plant registry entry and
// the wild patch, in that order.
void register_crop(farming_package& f, const crop_row& row);
// The stage definition of stage 1, before any change: what a crop file that makes a stage of
// its own (a ripe block) starts from.
item_def base_stage(farming_package& f, const crop_row& row);
// The wild patch for this world's generator, with the crop's toggle as its scale; nothing
// when the crop has none or its toggle gives no scale.
std::optional<decoration_def> wild_decoration(farming_package& f, const crop_row& row);

}  // namespace wh::mods::crops
