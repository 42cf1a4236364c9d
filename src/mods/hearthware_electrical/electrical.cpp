// The outlet, the two switch forms and the doorbell: thin plates against the back of the cell.
#include "mods/hearthware_electrical/electrical.h"

#include "mods/hearthware_common/hearthware.h"
#include "platform/optional_packages.h"

namespace wh::mods {

namespace {

constexpr double doorbell_hearing_distance = 15;
const std::string sheet = "basic_materials:plastic_sheet";
const std::string strip = "basic_materials:copper_strip";
const std::string switch_item = "hearthware:light_switch_off";

node_box boxes(std::vector<aabb> b) { return node_box::boxes(std::move(b)); }

// The plate and the lever, up or down.
node_box light_switch(bool on) {
    const aabb plate = box6(-0.125, -0.1875, 0.4375, 0.125, 0.125, 0.5);
    return boxes({plate, on ? box6(-0.03125, -0.125, 0.40625, 0.03125, -0.0625, 0.5)
                            : box6(-0.03125, 0, 0.40625, 0.03125, 0.0625, 0.5)});
}

}  // namespace

hearthware_electrical::hearthware_electrical(platform& p, const package_set& loaded)
    : p_(p), circuits_(find_optional<circuit_api>(loaded)) {
    hearthware& hw = *loaded.find_as<hearthware>();
    const translator S = p.translator_for("hearthware_electrical");

    const std::string outlet_edges = "hearthware_outlet_edges.png";
    const node_box outlet = boxes({box6(-0.125, -0.3125, 0.4375, 0.125, 0, 0.5)});
    hw.register_decor("power_outlet",
                      {.node = {.description = S("Power Outlet"),
                                .groups = {{"cracky", 3}, {"dig_immediate", 2}},
                                .inventory_image = "hearthware_outlet_inv.png",
                                .tiles = {outlet_edges, outlet_edges, outlet_edges, outlet_edges,
                                          "hearthware_outlet_back.png", outlet_edges},
                                .walkable = false,
                                .node_box = outlet,
                                .selection_box = boxes({box6(-0.1875, -0.375, 0.375, 0.1875, 0.0625, 0.5)})},
                       .crafts = {shaped_recipe{.recipe = {{sheet, strip}, {sheet, ""}, {sheet, strip}}}}});

    // Both forms dig into the off switch. Without a circuit package they have no right-click.
    for (const bool on : {false, true}) {
        const std::string state = on ? "on" : "off";
        const std::string edges = "hearthware_light_switch_edges.png";
        group_map groups{{"cracky", 3}, {"dig_immediate", 2}, {"mesecon_needs_receiver", 1}};
        if (on) groups["not_in_creative_inventory"] = 1;
        item_def plate{.description = S("Light switch"),
                       .groups = groups,
                       .inventory_image = "hearthware_light_switch_inv.png",
                       .tiles = {edges, edges, edges, edges, "hearthware_light_switch_back.png",
                                 "hearthware_light_switch_front_" + state + ".png"},
                       .walkable = false,
                       .node_box = light_switch(on),
                       .selection_box = boxes({box6(-0.1875, -0.25, 0.375, 0.1875, 0.1875, 0.5)}),
                       .drop = drop_table{.items = {{.items = {switch_item}, .inherit_color = true}}}};
        if (circuits_) {
            plate.on_rightclick = [this](node_pos pos, node n, player_ref clicker, item_stack stack,
                                         const pointed_thing&) { return switch_clicked(pos, n, clicker, stack); };
        }
        hw.register_decor("light_switch_" + state, {.node = std::move(plate)});
        if (circuits_) circuits_->declare_receptor("hearthware:light_switch_" + state, on, circuits_->button_rules());
    }
    p.registry.register_alias("hearthware:light_switch", "hearthware:light_switch_on");
    p.registry.register_craft(shaped_recipe{.output = switch_item,
                                            .recipe = {{"", sheet, strip}, {sheet, sheet, strip}, {"", sheet, strip}}});

    const node_box bell =
        boxes({box6(-0.0625, 0, 0.46875, 0.0625, 0.1875, 0.5), box6(-0.03125, 0.0625, 0.45, 0.03125, 0.125, 0.4675)});
    hw.register_decor(
        "doorbell",
        {.node = {.description = S("Doorbell"),
                  .groups = {{"snappy", 3}, {"dig_tree", 3}},
                  .inventory_image = "hearthware_doorbell_inv.png",
                  .tiles = {"hearthware_doorbell.png"},
                  .walkable = false,
                  .node_box = bell,
                  .selection_box = bell,
                  // Anyone may ring it, whatever they hold.
                  .on_rightclick = [&p](node_pos pos, node, player_ref, item_stack stack,
                                        const pointed_thing&) -> std::optional<item_stack> {
                      p.effects.sound_play(
                          {.name = "hearthware_doorbell"},
                          {.pos = pos.center(), .gain = 1.0, .max_hear_distance = doorbell_hearing_distance});
                      return stack;
                  }},
         .crafts = {shaped_recipe{
             .recipe = {{switch_item, "basic_materials:energy_crystal_simple", "hearthware:speaker_driver"}}}}});
}

std::optional<item_stack> hearthware_electrical::switch_clicked(node_pos pos, node n, player_ref clicker,
                                                                item_stack stack) {
    const bool was_on = p_.registry.name(n.id).ends_with("_on");
    if (!toggle_switch(pos, n, clicker)) return stack;
    // The signal goes along the rules of the switch as it was clicked.
    const std::vector<node_pos> along = circuits_->button_rules()(n);
    if (was_on)
        circuits_->receptor_off(pos, along);
    else
        circuits_->receptor_on(pos, along);
    return stack;
}

bool hearthware_electrical::toggle_switch(node_pos pos, node n, player_ref clicker) {
    if (!clicker.valid()) return false;
    const std::string who = clicker.name();
    if (p_.map.is_protected(pos, who)) {
        p_.map.record_protection_violation(pos, who);
        return false;
    }
    // The state word follows the last "_o" of the name's tail.
    const std::string& name = p_.registry.name(n.id);
    const std::size_t from = name.size() >= 5 ? name.size() - 5 : 0;
    const std::size_t at = name.find("_o", from);
    if (at == std::string::npos) return false;
    const bool was_off = name.compare(at + 1, std::string::npos, "off") == 0;
    p_.map.swap_node(pos, name.substr(0, at) + (was_off ? "_on" : "_off"), n.param2);
    return true;
}

}  // namespace wh::mods
