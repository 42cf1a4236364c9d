// The climate decor, one record each, and the desk fan's switch and blades.
#include "mods/hearthware_climate_control/climate_control.h"

#include <numbers>

#include "base/screwdriver/screwdriver_package.h"
#include "mods/hearthware_common/hearthware.h"

namespace wh::mods {

namespace {

constexpr int ceiling_fan_light = 13;  // one below the brightest a lamp gives
constexpr int fan_frames = 4;
constexpr double fan_cycle_s = 0.5;
constexpr double blades_search_radius = 0.1;
constexpr double blades_size = 10;
constexpr double half_turn = 3.142;  // the fixed value the blades were always turned by
constexpr animation spinning{.from = 0, .to = 96, .speed = 24};
constexpr animation still{.from = 0, .to = 0, .speed = 1};

const std::string sheet = "basic_materials:plastic_sheet";
const std::string motor = "basic_materials:motor";
const std::string heater = "basic_materials:heating_element";
const std::string blades_item = "hearthware:fan_blades";
const std::string steel = "steel_ingot";

tile animated(std::string name) {
    tile t(std::move(name));
    t.animation_frames = fan_frames;
    t.animation_length = fan_cycle_s;
    return t;
}

double blades_yaw(int facedir) {
    switch (facedir) {
        case 0:
            return half_turn;
        case 1:
            return half_turn / 2;
        case 3:
            return -half_turn / 2;
        default:
            return 0;
    }
}

// Blades that do nothing of their own: no step, no punch, nothing saved.
class fan_blades final : public entity {};

}  // namespace

std::optional<object_ref> hearthware_climate_control::blades_at(node_pos pos) const {
    for (const object_ref& o : p_.objects.objects_inside_radius(pos.center(), blades_search_radius))
        if (!o.is_player() && o.entity_name() == blades_entity) return o;
    return std::nullopt;
}

std::optional<object_ref> hearthware_climate_control::add_blades(node_pos pos) {
    const node fan = p_.map.get_node(pos);
    const std::optional<object_ref> blades = p_.objects.add_entity(pos.center(), blades_entity);
    // Without blades the fan still switches; the next right-click tries again.
    if (blades) blades->set_yaw(blades_yaw(fan.param2));
    return blades;
}

void hearthware_climate_control::switch_fan(node_pos pos) {
    std::optional<object_ref> blades = blades_at(pos);
    if (!blades) blades = add_blades(pos);
    const node_meta_ref meta = p_.map.meta(pos);
    // Any state but "no" counts as spinning.
    const bool turn_on = meta.get_string("active") == "no";
    meta.set_string("active", turn_on ? "yes" : "no");
    if (blades) blades->set_animation(turn_on ? spinning : still, 0);
}

hearthware_climate_control::hearthware_climate_control(platform& p, const package_set& loaded) : p_(p) {
    hearthware& hw = *loaded.find_as<hearthware>();
    const translator S = p.translator_for("hearthware_climate_control");
    const group_map groups{{"snappy", 3}, {"dig_stone", 3}};
    const node_box whole = node_box::boxes({box6(-0.5, -0.5, -0.5, 0.5, 0.5, 0.5)});
    auto m = [&hw](const char* key) { return hw.material(key).value_or(key); };

    p.registry.register_entity(blades_entity, {.initial_properties = {.physical = false,
                                                                      .collisionbox = nodebox::null_box(),
                                                                      .visual = visual_kind::mesh,
                                                                      .visual_size = {blades_size, blades_size, 1},
                                                                      .mesh = "hearthware_desk_fan.b3d",
                                                                      .textures = {"hearthware_desk_fan_uv.png"}},
                                               .make = [] { return std::make_unique<fan_blades>(); }});

    hw.register_decor("air_conditioner", {.node = {.description = S("Air Conditioner"),
                                                   .groups = groups,
                                                   .tiles = {"hearthware_ac.png", hw.textures().glass},
                                                   .use_texture_alpha = "clip",
                                                   .mesh = "hearthware_ac.obj",
                                                   .selection_box = whole,
                                                   .collision_box = whole},
                                          .crafts = {shaped_recipe{.recipe = {{steel, "building_blocks:grate", steel},
                                                                              {steel, blades_item, motor},
                                                                              {steel, motor, steel}}},
                                                     shaped_recipe{.recipe = {{steel, "building_blocks:grate", steel},
                                                                              {steel, motor, steel},
                                                                              {steel, motor, steel}}}},
                                          .sound_def = "node_sound_leaves_defaults"});

    const node_box fan_base = node_box::boxes({box6(-0.1875, -0.5, -0.1875, 0.1875, -0.375, 0.1875)});
    item_def desk_fan{
        .description = S("Desk Fan"),
        .groups = {{"oddly_breakable_by_hand", 2}},
        .inventory_image = "hearthware_desk_fan_inv.png",
        .wield_image = "hearthware_desk_fan_inv.png",
        .tiles = {"hearthware_desk_fan_body.png"},
        .node_box = fan_base,
        .selection_box = whole,
        .collision_box = fan_base,
        .on_construct =
            [this](node_pos pos) {
                p_.map.meta(pos).set_string("active", "no");
                add_blades(pos);
            },
        // Blades never outlive their fan, however it goes.
        .on_destruct =
            [this](node_pos pos) {
                if (const std::optional<object_ref> blades = blades_at(pos)) blades->remove();
            },
        .on_rightclick = [this](node_pos pos, node, player_ref, item_stack stack,
                                const pointed_thing&) -> std::optional<item_stack> {
            switch_fan(pos);
            return stack;
        },
    };
    if (hw.has_screwdriver()) desk_fan.on_rotate = &base::screwdriver_package::disallow;
    hw.register_decor("desk_fan",
                      {.node = std::move(desk_fan),
                       .crafts = {shaped_recipe{.recipe = {{steel, blades_item, motor}, {"", steel, ""}}}}});

    const node_box ceiling_fan =
        node_box::boxes({box6(-0.5, 0.495, -0.5, 0.5, 0.495, 0.5), box6(-0.0625, 0.375, -0.0625, 0.0625, 0.5, 0.0625)});
    hw.register_decor(
        "ceiling_fan",
        {.node = {.description = S("Ceiling Fan"),
                  .groups = groups,
                  .inventory_image = "hearthware_ceiling_fan_inv.png",
                  .tiles = {animated("hearthware_ceiling_fan_top.png"), animated("hearthware_ceiling_fan_bottom.png"),
                            "hearthware_ceiling_fan_sides.png"},
                  .use_texture_alpha = "clip",
                  .light_source = ceiling_fan_light,
                  .node_box = ceiling_fan,
                  .selection_box = ceiling_fan,
                  .collision_box = ceiling_fan},
         .crafts = {shaped_recipe{.recipe = {{motor}, {blades_item}, {"hearthware:glowlight_small_cube"}}}},
         .sound_def = "node_sound_glass_defaults"});

    const node_box heater_box = node_box::boxes({box6(-0.1875, -0.5, 0.0625, 0.1875, 0, 0.3125)});
    hw.register_decor(
        "space_heater",
        {.node = {.description = S("Space heater"),
                  .groups = groups,
                  .inventory_image = "hearthware_heater_inv.png",
                  .tiles = {"hearthware_heater_tb.png", "hearthware_heater_tb.png", "hearthware_heater_sides.png",
                            "hearthware_heater_sides.png", "hearthware_heater_back.png", "hearthware_heater_front.png"},
                  .walkable = false,
                  .node_box = heater_box,
                  .selection_box = heater_box},
         .crafts = {shaped_recipe{
             .recipe = {{sheet, heater, sheet}, {sheet, blades_item, motor}, {sheet, heater, sheet}}}},
         .sound_def = "node_sound_wood_defaults"});

    hw.register_decor(
        "radiator",
        {.node = {.description = S("Radiator heater"),
                  .groups = groups,
                  .inventory_image = "hearthware_radiator_inv.png",
                  .tiles = {"hearthware_generic_metal.png", "hearthware_radiator_controls.png"},
                  .mesh = "hearthware_radiator.obj",
                  .selection_box = nodebox::slab_z(-0.25),
                  .collision_box = nodebox::slab_z(-0.25)},
         .crafts = {shaped_recipe{
             .recipe = {{steel, heater, steel}, {"basic_materials:ic", heater, ""}, {steel, heater, steel}}}},
         .sound_def = "node_sound_wood_defaults"});

    p.registry.register_craftitem(blades_item,
                                  {.description = S("Fan blades"), .inventory_image = "hearthware_fan_blades.png"});
    p.registry.register_craft(shaped_recipe{
        .output = blades_item + " 2", .recipe = {{"", sheet, ""}, {"", m("steel_ingot"), ""}, {sheet, "", sheet}}});
}

}  // namespace wh::mods
