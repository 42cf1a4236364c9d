// The climate decor, one row each, and the desk fan's switch and blades.
#include "mods/hearthware_climate_control/climate_control.h"

#include "mods/hearthware_common/hearthware.h"

namespace wh::mods {

namespace {

constexpr int ceiling_fan_light = 13;  // one below the brightest a lamp gives
// The ceiling fan turns by texture alone: four frames in half a second, or 0.125 seconds each. Top
// and bottom share both values so that they turn at the same rate.
constexpr int fan_frames = 4;
constexpr double fan_cycle_s = 0.5;
// Blades are put exactly at the centre of their cell, so a small radius finds them. The next
// cell's centre is a full unit away, and a neighbouring fan's blades are never picked up.
constexpr double blades_search_radius = 0.1;
constexpr double blades_size = 10;
constexpr double half_turn = 3.142;  // the fixed value the blades were always turned by
constexpr animation spinning{.from = 0, .to = 96, .speed = 24};
// Starting and ending on frame 0 holds the blades on the first frame.
constexpr animation still{.from = 0, .to = 0, .speed = 1};

// Turned with the fan's facing; a fan on its side gets unturned blades.
double blades_yaw(int facedir) {
    // Each facing is a quarter turn less than the one before: 0 gives 3.142, 1 gives 1.571, 2
    // gives 0 and 3 gives -1.571.
    constexpr double by_facedir[] = {half_turn, half_turn / 2, 0, -half_turn / 2};
    // Facings from 4 up are the tilted ones, and the test also keeps the index inside the four
    // entries.
    return facedir < 4 ? by_facedir[facedir] : 0;
}

// Blades that do nothing of their own: no step, no punch, nothing saved.
class fan_blades final : public entity {};

}  // namespace

// Searches the world each time instead of keeping a reference, so it needs no record of which fan
// has which blades. It gives nothing when they are gone, and both callers allow for that.
std::optional<object_ref> hearthware_climate_control::blades_at(node_pos pos) const {
    for (const object_ref& o : p_.objects.objects_inside_radius(pos.center(), blades_search_radius))
        if (!o.is_player() && o.entity_name() == blades_entity) return o;
    return std::nullopt;
}

// The common package is needed only while registering, so it stays a local. The handlers outlive
// this constructor, which is why they capture this and copies of the lambdas, never references to
// locals.
hearthware_climate_control::hearthware_climate_control(platform& p, const package_set& loaded) : p_(p) {
    hearthware& hw = *loaded.find_as<hearthware>();
    const translator S = p.translator_for("hearthware_climate_control");
    // The yaw comes from the fan node at this position, so the node must already be in place when
    // this runs; the construct handler and the right-click both meet that.
    auto add_blades = [this](node_pos pos) {
        const std::optional<object_ref> blades = p_.objects.add_entity(pos.center(), blades_entity);
        // Without blades the fan still switches; the next right-click tries again.
        if (blades) blades->set_yaw(blades_yaw(p_.map.get_node(pos).param2));
        return blades;
    };
    auto switch_fan = [this, add_blades](node_pos pos, node, player_ref) {
        std::optional<object_ref> blades = blades_at(pos);
        // Missing blades are replaced before the state changes, so that the animation below has
        // something to act on.
        if (!blades) blades = add_blades(pos);
        const node_meta_ref meta = p_.map.meta(pos);
        // Any state but "no" counts as spinning.
        const bool turn_on = meta.get_string("active") == "no";
        // A new fan starts with "no": the first click stores "yes" and starts the blades, the
        // second stores "no" and stops them. The state lives in the node, so it changes even when
        // no blades could be made.
        meta.set_string("active", turn_on ? "yes" : "no");
        if (blades) blades->set_animation(turn_on ? spinning : still, 0);
    };

    // The blades are a sheet of no thickness at 7.92, just short of the cell's top at 8, so that
    // it does not coincide with the ceiling's face. The second box is the hub, hanging down to 6.
    const std::vector<sixteenths> ceiling_fan{{-8, 7.92, -8, 8, 7.92, 8}, {-1, 6, -1, 1, 8, 1}};
    // The radiator takes the back quarter of its cell, from 4 to 8. The desk fan is solid only at
    // its small foot, though its row makes the whole cell selectable.
    const std::vector<sixteenths> radiator{{-8, -8, 4, 8, 8, 8}}, fan_base{{-3, -8, -3, 3, -6, 3}};
    const std::string heater_tb = "hearthware_heater_tb.png", heater_sides = "hearthware_heater_sides.png";
    // The first five cells of a three by three recipe; each use must add the other four. With
    // "blades,motor/steel_ingot,motor,steel_ingot" the middle row becomes ingot, blades, motor.
    // The short word "blades" is tied to the fan blades item in the register_pieces call at the
    // end.
    const std::string frame = "steel_ingot,building_blocks:grate,steel_ingot/steel_ingot,";
    const auto metal = decor_material::metal;
    // clang-format off
    const decor_row rows[] = {
        {.name = "air_conditioner", .label = "Air Conditioner", .material = metal,
         .tiles = {"hearthware_ac.png", "glass"}, .mesh = "hearthware_ac.obj", .select = whole_cell,
         .collide = whole_cell, .alpha = texture_alpha::clip,
         .recipes = {{frame + "blades,motor/steel_ingot,motor,steel_ingot"},
                     {frame + "motor,steel_ingot/steel_ingot,motor,steel_ingot"}}},
        {.name = "ceiling_fan", .label = "Ceiling Fan", .material = metal,
         .tiles = {animated("hearthware_ceiling_fan_top.png", fan_frames, fan_cycle_s),
                   animated("hearthware_ceiling_fan_bottom.png", fan_frames, fan_cycle_s),
                   "hearthware_ceiling_fan_sides.png"},
         .box = ceiling_fan, .collide = ceiling_fan, .image = "hearthware_ceiling_fan_inv.png",
         .alpha = texture_alpha::clip, .light = ceiling_fan_light,
         .recipes = {{"motor/blades/hearthware:glowlight_small_cube"}}},
        {.name = "space_heater", .label = "Space heater", .material = metal,
         .tiles = {heater_tb, heater_tb, heater_sides, heater_sides, "hearthware_heater_back.png",
                   "hearthware_heater_front.png"},
         .box = {{-3, -8, 1, 3, 0, 5}}, .image = "hearthware_heater_inv.png", .walkable = false,
         .recipes = {{"plastic_sheet,heating_element,plastic_sheet/plastic_sheet,blades,motor/"
                      "plastic_sheet,heating_element,plastic_sheet"}}},
        {.name = "radiator", .label = "Radiator heater", .material = metal,
         .tiles = {"hearthware_generic_metal.png", "hearthware_radiator_controls.png"},
         .mesh = "hearthware_radiator.obj", .select = radiator, .collide = radiator, .image = "hearthware_radiator_inv.png",
         .recipes = {{"steel_ingot,heating_element,steel_ingot/ic,heating_element,/steel_ingot,heating_element,steel_ingot"}}},
        {.name = "desk_fan", .label = "Desk Fan", .groups = {{"oddly_breakable_by_hand", 2}},
         .tiles = {"hearthware_desk_fan_body.png"}, .box = fan_base, .select = whole_cell, .collide = fan_base,
         .image = "hearthware_desk_fan_inv.png", .wield = true, .fixed = true, .recipes = {{"steel_ingot,blades,motor/,steel_ingot,"}},
         .click = switch_fan,
         .construct = [this, add_blades](node_pos pos) { p_.map.meta(pos).set_string("active", "no"); add_blades(pos); },
         // Blades never outlive their fan, however it goes.
         .destruct = [this](node_pos pos) { if (const auto blades = blades_at(pos)) blades->remove(); }},
        {.name = "fan_blades", .label = "Fan blades", .image = "hearthware_fan_blades.png", .item = true,
         .recipes = {{",plastic_sheet,/,steel_ingot,/plastic_sheet,,plastic_sheet", 2}}},
    };
    // The name must be the one that add_blades and blades_at use. The blades are not physical and
    // have an empty collision box, so they block nothing; the solid part of the fan is the node's
    // own box.
    p.registry.register_entity(blades_entity, {.initial_properties = {.physical = false,
        .collisionbox = nodebox::null_box(), .visual = visual_kind::mesh, .visual_size = {blades_size, blades_size, 1},
        .mesh = "hearthware_desk_fan.b3d", .textures = {"hearthware_desk_fan_uv.png"}},
        .make = [] { return std::make_unique<fan_blades>(); }});
    // clang-format on
    hw.register_pieces(rows, S, {{"blades", "hearthware:fan_blades"}});
}

}  // namespace wh::mods
