// Climbing crops: green beans on a bean pole and grapes on a trellis. The player sets the
// support on tilled soil and plants the crop onto it; every stage gives the support back when
// it is dug. Wild, both are bushes that never grow.
#include "base/default/node_sounds.h"
#include "mods/farming/crop_modules.h"
#include "mods/farming/crop_row.h"
#include "mods/farming/farming_package.h"
#include "mods/farming/product_row.h"
#include "mods/farming/recipe_row.h"

namespace wh::mods::crops {

namespace {

using namespace toggle_defaults;

constexpr int tilled = 2;  // group `soil`: dry tilled soil and better
constexpr double refill_delay_s = 0.2;
constexpr double tall = 1.9;

struct climber {
    toggle_row toggle;
    std::string harvest;  // "farming:beans"
    std::string support;  // "farming:beanpole"
    const char* support_label;
    std::string prefix;  // stage names
    int stages;
    const char* label;
    int eat;
    group_map harvest_groups;
    drop_table ripe_drops;
    std::string bush;  // the wild bush
    int wild_y_min, wild_y_max, wild_seed;
    std::vector<recipe_row> recipes;
};

// clang-format off
const climber beans = {
    .toggle = {"beans", 13, rare}, .harvest = "farming:beans", .support = "farming:beanpole",
    .support_label = "Bean Pole (place on soil before planting beans)", .prefix = "farming:beanpole", .stages = 5,
    .label = "Green Beans", .eat = 1, .harvest_groups = {{"seed", 2}, {"food_beans", 1}, {"flammable", 2}},
    .ripe_drops = drops({always("farming:beanpole 1"), always("farming:beans 3"), one_in(2, "farming:beans 2"),
                         one_in(3, "farming:beans 2")}),
    .bush = "farming:beanbush", .wild_y_min = 18, .wild_y_max = 38, .wild_seed = 345,
    .recipes = {
        {"farming:beanpole", "-, -, - / default:stick, -, default:stick / default:stick, -, default:stick"},
        {"", "fuel 10: farming:beanpole"},
        {"dye:green", "farming:beans"},
    },
};

const climber grapes = {
    .toggle = {"grapes", 14, rare}, .harvest = "farming:grapes", .support = "farming:trellis",
    .support_label = "Trellis (place on soil before planting grapes)", .prefix = "farming:grapes", .stages = 8,
    .label = "Grapes", .eat = 2, .harvest_groups = {{"seed", 2}, {"food_grapes", 1}, {"flammable", 3}},
    .ripe_drops = drops({always("farming:trellis 1"), always("farming:grapes 3"), one_in(2, "farming:grapes 1"),
                         one_in(3, "farming:grapes 1")}),
    .bush = "farming:grapebush", .wild_y_min = 25, .wild_y_max = 50, .wild_seed = 578,
    .recipes = {
        {"farming:trellis", "default:stick, default:stick, default:stick / default:stick, default:stick, default:stick /"
                            " default:stick, default:stick, default:stick"},
        {"", "fuel 15: farming:trellis"},
        {"dye:violet", "farming:grapes"},
    },
};
// clang-format on

const item_def* pointed_def(farming_package& f, const pointed_thing& pointed, node& n) {
    if (!pointed.is_node()) return nullptr;
    n = f.api().map.get_node(pointed.under);
    return f.api().registry.find(f.api().registry.name(n.id));
}

// The support goes on tilled soil, into a space that a node may be built into and under air.
// The space is never cleared for it: anything else standing there keeps the item in the hand.
item_place_fn place_support(farming_package& f, std::string support) {
    return [&f, support = std::move(support)](item_stack stack, player_ref placer,
                                              const pointed_thing& pointed) -> std::optional<item_stack> {
        node under;
        const item_def* under_def = pointed_def(f, pointed, under);
        if (!under_def) return std::nullopt;
        if (under_def->on_rightclick)
            return under_def->on_rightclick(pointed.under, under, placer, std::move(stack), pointed);
        // Protection and creative mode ask for a player; nothing places a support without one.
        if (!placer) return std::nullopt;
        platform& p = f.api();
        const std::string name = placer.name();
        if (p.map.is_protected(pointed.above, name)) return std::nullopt;
        if (under_def->group("soil") < tilled || p.map.get_node(pointed.above.above()).id != content_air)
            return std::nullopt;
        const item_def* space = p.registry.find(p.registry.name(p.map.get_node(pointed.above).id));
        if (!space || !space->buildable_to) return std::nullopt;
        p.map.set_node(pointed.above, support, 0);
        if (!f.is_creative(name)) stack.take(1);
        return stack;
    };
}

// The crop goes onto its own support only, which becomes its first stage.
item_place_fn plant_on_support(farming_package& f, std::string support, std::string first_stage) {
    return [&f, support = std::move(support), first_stage = std::move(first_stage)](
               item_stack stack, player_ref placer, const pointed_thing& pointed) -> std::optional<item_stack> {
        node under;
        const item_def* under_def = pointed_def(f, pointed, under);
        if (!under_def) return std::nullopt;
        if (placer && !stack.empty() && under_def->on_rightclick)
            return under_def->on_rightclick(pointed.under, under, placer, std::move(stack), pointed);
        platform& p = f.api();
        const std::string name = placer ? placer.name() : std::string();
        if (p.map.is_protected(pointed.under, name)) return std::nullopt;
        if (under_def->name != support) return std::nullopt;
        p.map.set_node(pointed.under, first_stage, 0);
        p.effects.sound_play({"default_place_node", 1.0}, {.pos = pointed.under.center()});
        if (placer && !f.is_creative(name)) {
            const std::string item = stack.name;
            stack.take(1);
            if (stack.empty()) {
                const int slot = placer.wield_index();
                p.clock.after(refill_delay_s, [&f, placer, item, slot] { f.refill_plant(placer, item, slot); });
            }
        }
        return stack;
    };
}

void register_support(farming_package& f, const climber& c) {
    const std::string image = image_of(c.support);
    f.api().registry.register_node(c.support, {
                                                  .description = f.S()(c.support_label),
                                                  .groups = {{"snappy", 3}, {"flammable", 2}, {"attached_node", 1}},
                                                  .inventory_image = image,
                                                  .drawtype = drawtype::plantlike,
                                                  .visual_scale = tall,
                                                  .tiles = {image},
                                                  .paramtype_light = true,
                                                  .sunlight_propagates = true,
                                                  .walkable = false,
                                                  .buildable_to = true,
                                                  .selection_box = node_box::boxes({farming_package::select}),
                                                  .drop = c.support,
                                                  .sounds = f.leaves_sounds(),
                                                  .on_place = place_support(f, c.support),
                                              });
}

void register_bush(farming_package& f, const climber& c) {
    const std::string one = c.harvest + " 1";
    f.api().registry.register_node(c.bush, {
                                               .groups = {{"snappy", 3},
                                                          {"flammable", 2},
                                                          {"plant", 1},
                                                          {"attached_node", 1},
                                                          {"not_in_creative_inventory", 1}},
                                               .drawtype = drawtype::plantlike,
                                               .tiles = {image_of(c.bush)},
                                               .paramtype_light = true,
                                               .sunlight_propagates = true,
                                               .walkable = false,
                                               .buildable_to = true,
                                               .waving = 1,
                                               .selection_box = node_box::boxes({farming_package::select}),
                                               .drop = drops({always(one), one_in(2, one), one_in(3, one)}),
                                               .sounds = f.leaves_sounds(),
                                           });
}

crop_row row_of(const climber& c) {
    return {
        .toggle = c.toggle,
        .key = c.harvest,
        .prefix = c.prefix,
        .stages = c.stages,
        .trellis = c.support,
        .label = c.label,
        .eat = c.eat,
        .harvest_groups = c.harvest_groups,
        .planted_by_crop_file = true,
        .look = {.waving = false, .flammable = 3, .visual_scale = tall},
        .changes = {{.from = 1, .drops = drops({always(c.support + " 1")})}, {.from = c.stages, .drops = c.ripe_drops}},
        .wild = wild_patch{.y_min = c.wild_y_min, .y_max = c.wild_y_max, .seed = c.wild_seed, .nodes = {c.bush}},
    };
}

void load_climber(farming_package& f, const climber& c) {
    register_support(f, c);
    register_bush(f, c);
    const crop_row row = row_of(c);
    register_crop(f, row);
    f.api().registry.override_item(
        c.harvest, [&](item_def& def) { def.on_place = plant_on_support(f, c.support, row.stage_name(1)); });
    register_recipes(f, c.recipes);
}

void load_beans(farming_package& f) { load_climber(f, beans); }
void load_grapes(farming_package& f) { load_climber(f, grapes); }

}  // namespace

std::vector<crop_module> climber_modules() {
    return {{.toggle = beans.toggle, .load = load_beans}, {.toggle = grapes.toggle, .load = load_grapes}};
}

}  // namespace wh::mods::crops
