#pragma once
// Crop farming: crops that grow on node timers and catch up on the time their area was away,
// seeds, soil that wets and dries, hoes, the hoe bomb and the scythe, seeds from grass, and
// the kitchen's foods and utensils.
//
// The frame loads, in this order: soil, hoes, grass seeds, utensils, the crop modules
// (wheat and cotton always, every other one only when its crop toggle is on), the foods, then
// the late modules (compatibility). The crop modules live beside the frame in this folder, each
// family file giving its own with their toggles (crop_modules.h), and crop_modules.cpp puts them
// in their toggles' order; each is a function that takes the package and registers one crop
// through the services below.
//
// How a crop module registers a crop that grows:
//   - stage nodes "<package>:<crop>_1" up to the ripe "<package>:<crop>_<n>", counted from 1
//     with no gap, the prefix holding no "_" after the colon; every stage but the ripe one in
//     group `growing` (and `plant`), the ripe one not in `growing`;
//   - optional stage fields in `item_def::fields`: `minlight`, `maxlight` (the light band of
//     growth, inclusive; absent: 12 to 15), and `place_param2` on the definition itself;
//   - an optional growth check (set_growth_check) that replaces the wet-soil test;
//   - a planting item whose on_place is plants("<package>:<crop>_1") (or a seed node in groups
//     `seed` 1 and `growing` 1 whose field `next_plant` names stage 1);
//   - an entry in registered_plants().
// Nothing more is needed: one step after loading, the growth engine finds every stage by its
// name and groups and wraps its construct, destruct and timer handlers.

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/package.h"
#include "platform/platform.h"
#include "platform/translate.h"

namespace wh::mods {

class farming_package;

// Keys of `item_def::fields` that the growth engine and the seeds read.
namespace farming_fields {
inline constexpr std::string_view next_plant = "next_plant";  // text: the node a seed turns into
inline constexpr std::string_view minlight = "minlight";      // number: lowest light of growth
inline constexpr std::string_view maxlight = "maxlight";      // number: highest light of growth
}  // namespace farming_fields

// A crop toggle: the crop's module is loaded when `on`; a number given for it is also the
// noise scale of the crop's wild patches in new terrain (0 loads the crop, which then never
// grows wild). `true` loads it without a scale.
struct crop_toggle {
    bool on = true;
    std::optional<double> wild_scale;
};

// The defaults of the toggles: on, and the noise scale of the crop's wild patches.
namespace toggle_defaults {
inline constexpr crop_toggle plain = {};  // on, with no scale: the crop places nothing wild by it
inline constexpr crop_toggle rare = {.wild_scale = 0.001};
inline constexpr crop_toggle uncommon = {.wild_scale = 0.002};
inline constexpr crop_toggle common = {.wild_scale = 0.003};
inline constexpr crop_toggle plentiful = {.wild_scale = 0.005};
}  // namespace toggle_defaults

// A crop's toggle as its crop table writes it: the name, the place of the crop's module in the
// load order (counted from 1) and the default. The always-loaded wheat and cotton have no name,
// and their order is among themselves.
struct toggle_row {
    std::string_view name;
    int order = 0;
    crop_toggle initial = {};
};

// A crop's entry in the crop register, by custom under the name of the item it yields. It is
// descriptive: growth reads the light band from the stage nodes, not from here.
struct plant_entry {
    std::string crop;  // stage-name prefix: the stages are crop + "_1" up to crop + "_<steps>"
    std::string seed;  // the item that plants it (a seed node or the harvest itself)
    int steps = 0;
    int minlight = 12, maxlight = 15;
    std::optional<std::string> trellis;  // the support a climbing crop is planted on
};

// A stage in the stage registry, found one step after loading (or on demand later).
struct plant_stage {
    std::string plant_name;  // "farming:wheat"
    std::string name;        // "farming:wheat_3"
    int stage = 0;           // 3
    // The later stages in order, up to and including the ripe one; empty on a ripe stage.
    std::vector<std::string> stages_left;
    std::vector<content_id> stages_left_ids;
};

// True means "the stage may not grow now". Where a stage has one, it replaces the wet-soil
// test (cocoa on a jungle tree grows with no soil under it).
using growth_check_fn = std::function<bool(node_pos pos, std::string_view stage_name)>;

// A whole crop from a short definition: a seed node, a harvest item, the stage nodes and the
// register entry. Fields left alone get the defaults written here.
struct plant_def {
    std::optional<int> steps;     // required: without it nothing is registered
    std::string description;      // of the seed; empty: the translated "Seed"
    std::string inventory_image;  // of the seed; empty: "unknown_item.png"
    int minlight = 12, maxlight = 15;
    std::optional<group_map> groups;  // of the harvest; absent: flammable 2
    wh::paramtype2 paramtype2 = wh::paramtype2::none;
    std::optional<int> place_param2;
};

struct plant_names {
    std::string seed;     // "farming:seed_rye"
    std::string harvest;  // "farming:rye"
};

// A hoe. Fields left alone get the defaults written here.
struct hoe_def {
    std::string description;                       // empty: the translated "Hoe"
    std::string inventory_image;                   // empty: "unknown_item.png"
    int max_uses = 30;                             // tillings before it breaks, at least 2
    group_map groups;                              // `hoe` 1 is always added
    std::vector<std::vector<std::string>> recipe;  // a full shaped recipe, or empty
    std::string material;  // empty, or the head of the standard hoe recipe when no recipe is given
};

// One crop module of this folder: the toggle that gates it and the function that registers it.
// Each family file gives its own (crop_modules.h).
struct crop_module {
    toggle_row toggle;
    std::function<void(farming_package& farming)> load;
};
// The crop modules (crop_modules.cpp): the always-loaded ones first, then the toggled ones, each
// in its toggle's order. The frame runs a toggled one only when its toggle is on.
const std::vector<crop_module>& crop_modules();
// The names of the toggles in load order.
std::span<const std::string_view> crop_toggle_order();
// Modules run after the foods, whatever the toggles (compatibility names and aliases).
const std::vector<crop_module>& late_modules();

class farming_package final : public package {
public:
    static constexpr std::string_view package_name = "farming";
    // Other packages test that this is set before they use farming's items ("farming:salt").
    static constexpr std::string_view mod = "lumo";
    static constexpr std::string_view version = "20230407";
    // The light band of growth where a stage gives none.
    static constexpr int min_light = 12, max_light = 15;
    // Selection boxes of seeds and growing stages, and of the ripe stage (taller: it shows
    // that the crop is ripe).
    static constexpr aabb select = box6(-0.5, -0.5, -0.5, 0.5, -5.0 / 16, 0.5);
    static constexpr aabb select_final = box6(-0.5, -0.5, -0.5, 0.5, -2.5 / 16, 0.5);

    farming_package(platform& p, const package_set& loaded);
    ~farming_package() override;

    platform& api() const { return p_; }
    // The packages loaded before this one; for the crop modules, while loading.
    const package_set& loaded() const { return loaded_; }
    // The translator: every description and text that players see goes through it.
    const translator& S() const { return S_; }
    // The world's map generator, read once at load ("v6" or another).
    const std::string& mapgen() const { return mapgen_; }
    // A crop toggle by its name ("carrot", "grains"); an unknown name reads as off.
    crop_toggle toggle(std::string_view crop) const;
    // True when "creative_mode" was on at load, or the player holds the privilege "creative".
    bool is_creative(std::string_view player) const;
    // The base game's node sounds of leaves and dirt, for stages and soils.
    node_sounds leaves_sounds() const;

    // Growth.
    // Registers the stage of the node (read at pos when absent) and starts its timer when
    // stages are left and none runs, or stops a running one when none is left.
    void handle_growth(node_pos pos, std::optional<node> n = {});
    // The body of every growing stage's node timer: true runs the timer again.
    bool plant_growth_timer(node_pos pos, double elapsed, std::string_view stage_name);
    const std::map<std::string, plant_stage, std::less<>>& plant_stages() const { return stages_; }
    void set_growth_check(std::string_view stage_name, growth_check_fn check);

    // Seeds and crops.
    // Plants `plantname` (a registered node) on the top face of tilled soil. The stack after
    // planting, the pointed node's right-click answer where it has one, or nothing.
    std::optional<item_stack> place_seed(item_stack stack, player_ref placer, const pointed_thing& pointed,
                                         std::string_view plantname);
    // An on_place that plants `plantname` through place_seed.
    item_place_fn plants(std::string plantname);
    // Moves the first other stack of `plantname` in the list "main" into the empty slot
    // `wield_index` (counted from 1, as player_ref::wield_index gives it).
    void refill_plant(player_ref player, std::string_view plantname, int wield_index);
    // Registers "P:seed_C", the harvest "P:C", the stages "P:C_1".. and the register entry;
    // fills the defaults into `def`. Nothing without `steps`.
    std::optional<plant_names> register_plant(std::string_view name, plant_def& def);
    std::map<std::string, plant_entry, std::less<>>& registered_plants() { return plants_; }
    const std::map<std::string, plant_entry, std::less<>>& registered_plants() const { return plants_; }

    // Tools.
    // Registers a hoe tool and its recipe; fills the defaults into `def`.
    void register_hoe(std::string_view name, hoe_def& def);
    // Tills the pointed dirt into dry soil; the worn stack, or nothing when nothing was tilled.
    std::optional<item_stack> hoe_on_use(item_stack stack, player_ref user, const pointed_thing& pointed, int uses);
    const std::vector<std::string>& scythe_not_drops() const { return scythe_not_drops_; }
    void add_to_scythe_not_drops(std::string_view item);
    // The hoe bomb's tilling: flora cleared and every soil under air made dry soil, in the
    // 11 by 4 by 11 box around `centre`, except where the land is protected against `player`.
    void till_area(node_pos centre, const std::string& player);

private:
    struct growth;
    struct soil;

    void read_toggles(const package_set& loaded);
    void apply_config(std::string_view text, std::string_view file);
    void load_modules();
    void register_soil();
    void register_hoes();
    void register_grass_seeds();
    void register_utensils();
    void register_foods();
    void register_salt_crystals();
    void register_hoe_bomb();
    void register_scythe();
    void throw_hoe_bomb(player_ref user);
    std::optional<item_stack> harvest_and_replant(item_stack stack, player_ref user, const pointed_thing& pointed);

    platform& p_;
    const package_set& loaded_;
    translator S_;
    std::string mapgen_;
    bool creative_at_load_ = false;
    bool has_mithril_ = false;  // the ores package with mithril is loaded
    std::map<std::string, crop_toggle, std::less<>> toggles_;
    std::map<std::string, plant_entry, std::less<>> plants_;
    std::map<std::string, plant_stage, std::less<>> stages_;
    std::map<std::string, growth_check_fn, std::less<>> growth_checks_;
    std::vector<std::string> scythe_not_drops_;
    // The waters salt crystallises in: the water source and the river-water source.
    std::array<content_id, 2> salt_waters_{content_unknown, content_unknown};
    std::unique_ptr<growth> growth_;
    std::unique_ptr<soil> soil_;
};

}  // namespace wh::mods
