// Names of older crop packages, and of this one's older versions, mapped onto today's items,
// so that worlds and inventories that hold them load with the current crops. Without the biome
// package, its banana and orange stand in under its own names.
#include <utility>

#include "mods/farming/crop_modules.h"
#include "mods/farming/farming_package.h"

namespace wh::mods::crops {

namespace {

using alias_list = std::vector<std::pair<const char*, const char*>>;

// clang-format off
const alias_list banana_aliases = {
    {"farming_plus:banana_sapling", "default:sapling"}, {"farming_plus:banana_leaves", "ethereal:bananaleaves"},
    {"farming_plus:banana", "ethereal:banana"},
};
const alias_list banana_aliases_with_biomes = {
    {"farming_plus:banana_sapling", "ethereal:banana_tree_sapling"},
    {"farming_plus:banana_leaves", "ethereal:bananaleaves"}, {"farming_plus:banana", "ethereal:banana"},
};
const alias_list carrot_cocoa_and_orange_stages = {
    {"farming_plus:carrot_seed", "farming:carrot"}, {"farming_plus:carrot_1", "farming:carrot_1"},
    {"farming_plus:carrot_2", "farming:carrot_4"}, {"farming_plus:carrot_3", "farming:carrot_6"},
    {"farming_plus:carrot", "farming:carrot_8"}, {"farming_plus:carrot_item", "farming:carrot"},
    {"farming_plus:cocoa_sapling", "farming:cocoa_beans"}, {"farming_plus:cocoa_leaves", "default:leaves"},
    {"farming_plus:cocoa", "default:apple"}, {"farming_plus:cocoa_bean", "farming:cocoa_beans"},
    {"farming_plus:orange_1", "farming:tomato_1"}, {"farming_plus:orange_2", "farming:tomato_4"},
    {"farming_plus:orange_3", "farming:tomato_6"},
};
const alias_list orange_aliases = {
    {"farming_plus:orange_item", "ethereal:orange"}, {"farming_plus:orange", "ethereal:orange"},
    {"farming_plus:orange_seed", "default:sapling"},
};
const alias_list orange_aliases_with_biomes = {
    {"farming_plus:orange_item", "ethereal:orange"}, {"farming_plus:orange", "ethereal:orange"},
    {"farming_plus:orange_seed", "ethereal:orange_tree_sapling"},
};
const alias_list later_aliases = {
    {"farming_plus:potato_item", "farming:potato"}, {"farming_plus:potato_1", "farming:potato_1"},
    {"farming_plus:potato_2", "farming:potato_2"}, {"farming_plus:potato", "farming:potato_3"},
    {"farming_plus:potato_seed", "farming:potato"},
    {"farming:pumpkin_seed", "farming:pumpkin_slice"}, {"farming:pumpkin_face", "farming:jackolantern"},
    {"farming:pumpkin_face_light", "farming:jackolantern_on"}, {"farming:big_pumpkin", "farming:jackolantern"},
    {"farming:big_pumpkin_side", "air"}, {"farming:big_pumpkin_top", "air"}, {"farming:big_pumpkin_corner", "air"},
    {"farming:scarecrow", "farming:jackolantern"}, {"farming:scarecrow_light", "farming:jackolantern_on"},
    {"farming:pumpkin_flour", "farming:pumpkin_dough"},
    {"farming_plus:rhubarb_seed", "farming:rhubarb"}, {"farming_plus:rhubarb_1", "farming:rhubarb_1"},
    {"farming_plus:rhubarb_2", "farming:rhubarb_2"}, {"farming_plus:rhubarb", "farming:rhubarb_3"},
    {"farming_plus:rhubarb_item", "farming:rhubarb"},
    {"farming_plus:strawberry_item", "ethereal:strawberry"}, {"farming_plus:strawberry_seed", "ethereal:strawberry"},
    {"farming_plus:strawberry_1", "ethereal:strawberry_1"}, {"farming_plus:strawberry_2", "ethereal:strawberry_3"},
    {"farming_plus:strawberry_3", "ethereal:strawberry_5"}, {"farming_plus:strawberry", "ethereal:strawberry_7"},
    {"farming_plus:tomato_seed", "farming:tomato"}, {"farming_plus:tomato_item", "farming:tomato"},
    {"farming_plus:tomato_1", "farming:tomato_2"}, {"farming_plus:tomato_2", "farming:tomato_4"},
    {"farming_plus:tomato_3", "farming:tomato_6"}, {"farming_plus:tomato", "farming:tomato_8"},
    {"farming:weed", "default:grass_2"},
};
// clang-format on

void register_aliases(farming_package& f, const alias_list& list) {
    for (const auto& [from, to] : list) f.api().registry.register_alias(from, to);
}

// The banana, its leaves and the orange under the biome package's names.
void register_fruit_stand_ins(farming_package& f) {
    registry& r = f.api().registry;
    r.register_node(":ethereal:banana",
                    {
                        .description = f.S()("Banana"),
                        .groups = {{"food_banana", 1}, {"fleshy", 3}, {"dig_immediate", 3}, {"flammable", 2}},
                        .inventory_image = "farming_banana_single.png",
                        .wield_image = "farming_banana_single.png",
                        .drawtype = drawtype::torchlike,
                        .tiles = {"farming_banana_single.png"},
                        .paramtype_light = true,
                        .sunlight_propagates = true,
                        .walkable = false,
                        .selection_box = node_box::boxes({box6(-0.2, -0.5, -0.2, 0.2, 0.2, 0.2)}),
                        .sounds = f.leaves_sounds(),
                        .on_use = f.api().actions.eats(2),
                    });
    r.register_node(":ethereal:bananaleaves",
                    {
                        .description = f.S()("Banana Leaves"),
                        .groups = {{"snappy", 3}, {"leafdecay", 3}, {"leaves", 1}, {"flammable", 2}},
                        .inventory_image = "farming_banana_leaf.png",
                        .wield_image = "farming_banana_leaf.png",
                        .tiles = {"farming_banana_leaf.png"},
                        .paramtype_light = true,
                        .waving = 1,
                        .sounds = f.leaves_sounds(),
                    });
    register_aliases(f, banana_aliases);
    register_aliases(f, carrot_cocoa_and_orange_stages);
    r.register_node(":ethereal:orange",
                    {
                        .description = f.S()("Orange"),
                        .groups = {{"food_orange", 1}, {"fleshy", 3}, {"dig_immediate", 3}, {"flammable", 2}},
                        .inventory_image = "farming_orange.png",
                        .wield_image = "farming_orange.png",
                        .drawtype = drawtype::plantlike,
                        .tiles = {"farming_orange.png"},
                        .paramtype_light = true,
                        .sunlight_propagates = true,
                        .walkable = false,
                        .selection_box = node_box::boxes({box6(-0.2, -0.3, -0.2, 0.2, 0.2, 0.2)}),
                        .sounds = f.leaves_sounds(),
                        .on_use = f.api().actions.eats(4),
                    });
    register_aliases(f, orange_aliases);
}

}  // namespace

void load_compatibility(farming_package& f) {
    const bool biome_package = f.loaded().has("ethereal");
    f.api().registry.override_item("default:apple", [](item_def& def) {
        def.groups = {{"food_apple", 1}, {"fleshy", 3},    {"dig_immediate", 3},
                      {"flammable", 2},  {"leafdecay", 3}, {"leafdecay_drop", 1}};
    });
    if (!biome_package) {
        register_fruit_stand_ins(f);
    } else {
        register_aliases(f, banana_aliases_with_biomes);
        register_aliases(f, carrot_cocoa_and_orange_stages);
        register_aliases(f, orange_aliases_with_biomes);
    }
    register_aliases(f, later_aliases);
}

}  // namespace wh::mods::crops
