// The craft items and the five building nodes.

#include "mods/basic_materials/basic_materials.h"
#include "mods/basic_materials/sound_api.h"
#include "platform/translate.h"

namespace wh::mods {
namespace {

// The name serves twice: with the package prefix it is the registered item name, and with the
// image prefix it is the picture's file name. Renaming a row therefore also changes the picture it
// asks for, unless image is set.
struct craftitem_row {
    // An empty group means the item joins none.
    std::string_view name, description, group;
    std::string_view image = {};  // when not basic_materials_<name>.png
};

// clang-format off
constexpr craftitem_row craftitems[] = {
    {"plastic_sheet", "Plastic sheet", ""},
    {"plastic_strip", "Plastic strips", "strip"},
    {"empty_spool", "Empty wire spool", ""},
    {"oil_extract", "Oil extract", ""},
    {"paraffin", "Unprocessed paraffin", ""},
    {"terracotta_base", "Uncooked Terracotta Base", ""},
    {"wet_cement", "Wet Cement", ""},
    {"silicon", "Silicon lump", ""},
    {"ic", "Simple Integrated Circuit", ""},
    {"motor", "Simple Motor", ""},
    {"heating_element", "Heating element", ""},
    {"energy_crystal_simple", "Simple energy crystal", "", "basic_materials_energy_crystal.png"},
    {"steel_wire", "Spool of steel wire", "wire"},
    {"copper_wire", "Spool of copper wire", "wire"},
    {"silver_wire", "Spool of silver wire", "wire"},
    {"gold_wire", "Spool of gold wire", "wire"},
    {"stainless_steel_wire", "Spool of stainless steel wire", "wire"},
    {"aluminum_wire", "Spool of aluminum wire", "wire"},
    {"steel_strip", "Steel Strip", "strip"},
    {"copper_strip", "Copper Strip", "strip"},
    {"lead_strip", "Lead Strip", "strip"},
    {"gold_strip", "Gold Strip", "strip"},
    {"stainless_steel_strip", "Stainless Steel Strip", "strip"},
    {"aluminum_strip", "Aluminum Strip", "strip"},
    {"steel_bar", "Steel Bar", ""},
    {"carbon_steel_bar", "Carbon Steel Bar", ""},
    {"stainless_steel_bar", "Stainless Steel Bar", ""},
    {"aluminum_bar", "Aluminum Bar", ""},
    {"chainlink_brass", "Chainlinks (brass)", "chainlinks"},
    {"chainlink_steel", "Chainlinks (steel)", "chainlinks"},
    {"brass_ingot", "Brass Ingot", ""},
    {"gear_steel", "Steel gear", ""},
    {"padlock", "Padlock", ""},
};
// clang-format on

enum class sound_kind { none, stone, metal };

// Holds a group_map, so the rows are built inside register_nodes when it runs and not as a
// constexpr table like the craft items.
struct node_row {
    std::string_view name, description;
    group_map groups;
    sound_kind sounds = sound_kind::none;
    bool chain = false;  // a hanging chain, climbed and walked through
    bool is_ground_content = true;
};

// Other games dig these by their own groups; the base game by `cracky`.
void add_other_games_groups(group_map& g) {
    // Assignment through [] overwrites, so a row that set either of these groups itself would lose
    // its own value.
    g["dig_stone"] = 1;
    g["pickaxey"] = 5;
}

std::string own(std::string_view name) { return "basic_materials:" + std::string(name); }
// For "motor" this gives "basic_materials_motor.png".
std::string image(std::string_view name) { return "basic_materials_" + std::string(name) + ".png"; }

}  // namespace

void basic_materials::register_craftitems() {
    const translator S = p_.translator_for(std::string(package_name));
    for (const craftitem_row& r : craftitems) {
        // energy_crystal_simple is the row that names its own picture; the others leave image
        // empty and get one made from the name.
        item_def d{.description = S(std::string(r.description)),
                   .inventory_image = r.image.empty() ? image(r.name) : std::string(r.image)};
        // Membership is stored as a rating of 1: copper_wire ends up with the single group wire =
        // 1. The test keeps an empty name from becoming a group.
        if (!r.group.empty()) d.groups[std::string(r.group)] = 1;
        p_.registry.register_craftitem(own(r.name), std::move(d));
    }
}

// The loaded packages matter here only for the sounds; the same five nodes are registered whatever
// is loaded.
void basic_materials::register_nodes(const package_set& loaded) {
    const sound_api sounds(loaded);
    const translator S = p_.translator_for(std::string(package_name));
    const node_row nodes[] = {
        {.name = "cement_block", .description = "Cement", .groups = {{"cracky", 2}}, .sounds = sound_kind::stone},
        {.name = "concrete_block",
         .description = "Concrete Block",
         .groups = {{"cracky", 1}, {"concrete", 1}},
         .sounds = sound_kind::stone},
        {.name = "chain_steel", .description = "Chain (steel, hanging)", .groups = {{"cracky", 3}}, .chain = true},
        {.name = "chain_brass", .description = "Chain (brass, hanging)", .groups = {{"cracky", 3}}, .chain = true},
        {.name = "brass_block",
         .description = "Brass Block",
         .groups = {{"cracky", 1}},
         .sounds = sound_kind::metal,
         .is_ground_content = false},
    };
    // A thin post through the whole cell.
    const node_box chain_box = node_box::boxes({aabb{{-0.1, -0.5, -0.1}, {0.1, 0.5, 0.1}}});
    // Each definition starts from defaults, takes the fields common to all nodes, and then
    // branches on chain for its looks and behaviour.
    for (const node_row& r : nodes) {
        // The row is const, so its groups are copied, and the groups added next go to the copy.
        // The brass block ends with cracky 1, dig_stone 1 and pickaxey 5.
        item_def d{.description = S(std::string(r.description)), .groups = r.groups};
        add_other_games_groups(d.groups);
        d.is_ground_content = r.is_ground_content;
        // The sound lookup may come back empty; value_or then supplies a default node_sounds, so
        // the node is still registered. Rows with sound_kind::none, the two chains, pass both
        // tests and keep the default of item_def.
        if (r.sounds == sound_kind::stone) d.sounds = sounds.node_sound_stone_defaults().value_or(node_sounds{});
        if (r.sounds == sound_kind::metal) d.sounds = sounds.node_sound_metal_defaults().value_or(node_sounds{});
        // Both chains share one mesh and differ by texture: chain_brass takes
        // basic_materials_chain_brass.png for the tile and basic_materials_chain_brass_inv.png for
        // the inventory.
        if (r.chain) {
            d.drawtype = drawtype::mesh;
            d.mesh = "basic_materials_chains.obj";
            d.tiles = {tile(image(r.name))};
            d.inventory_image = "basic_materials_" + std::string(r.name) + "_inv.png";
            d.walkable = false;
            d.climbable = true;
            d.sunlight_propagates = true;
            d.paramtype_light = true;
            // The box is 0.2 wide on x and z and a full 1.0 high, so that pointing at the node
            // follows the thin chain and not the whole cell.
            d.selection_box = chain_box;
        } else {
            d.tiles = {tile(image(r.name))};
        }
        // The definition is moved away here, so nothing may read it afterwards; the next turn of
        // the loop makes a new one.
        p_.registry.register_node(own(r.name), std::move(d));
    }
}

}  // namespace wh::mods
