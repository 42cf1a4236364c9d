// The outlet, the two switch forms and the doorbell: thin plates against the back of the cell.
#include "mods/hearthware_electrical/electrical.h"

#include "mods/hearthware_common/hearthware.h"
#include "platform/optional_packages.h"

namespace wh::mods {

hearthware_electrical::hearthware_electrical(platform& p, const package_set& loaded)
    : p_(p), circuits_(find_optional<circuit_api>(loaded)) {
    hearthware& hw = *loaded.find_as<hearthware>();
    const translator S = p.translator_for("hearthware_electrical");
    constexpr double doorbell_hearing_distance = 15;
    const std::string outlet = "hearthware_outlet_edges.png", edges = "hearthware_light_switch_edges.png";
    const auto plastic = decor_material::plastic;
    // With a circuit package each switch form is a signal source in its own state, and a
    // right-click flips it and its signal; without one the switches have no right-click.
    std::function<void(node_pos, node, player_ref)> flip;
    if (circuits_) {
        flip = [this](node_pos pos, node n, player_ref clicker) {
            const bool was_on = p_.registry.name(n.id).ends_with("_on");
            if (!toggle_switch(pos, n, clicker)) return;
            // The signal goes along the rules of the switch as it was clicked.
            const std::vector<node_pos> along = circuits_->button_rules()(n);
            was_on ? circuits_->receptor_off(pos, along) : circuits_->receptor_on(pos, along);
        };
        circuits_->declare_receptor("hearthware:light_switch_off", false, circuits_->button_rules());
        circuits_->declare_receptor("hearthware:light_switch_on", true, circuits_->button_rules());
    }
    // clang-format off
    const decor_row rows[] = {
        {.name = "power_outlet", .label = "Power Outlet", .material = plastic,
         .tiles = {outlet, outlet, outlet, outlet, "hearthware_outlet_back.png", outlet}, .box = {{-2, -5, 7, 2, 0, 8}},
         .select = {{-3, -6, 6, 3, 1, 8}}, .image = "hearthware_outlet_inv.png", .walkable = false,
         .recipes = {{"plastic_sheet,copper_strip/plastic_sheet,/plastic_sheet,copper_strip"}}},
        // Anyone may ring it, whatever they hold.
        {.name = "doorbell", .label = "Doorbell", .material = decor_material::wood, .groups = {{"dig_tree", 3}},
         .tiles = {"hearthware_doorbell.png"}, .box = {{-1, 0, 7.5, 1, 3, 8}, {-0.5, 1, 7.2, 0.5, 2, 7.48}},
         .image = "hearthware_doorbell_inv.png", .walkable = false,
         .recipes = {{"hearthware:light_switch_off,energy_crystal_simple,hearthware:speaker_driver"}},
         .click = [&hw](node_pos pos, node, player_ref) { hw.sound_at(pos, "hearthware_doorbell", doorbell_hearing_distance); }},
        // Both switch forms dig into the off switch, the lever up or down.
        {.name = "light_switch_off", .label = "Light switch", .material = plastic, .groups = {{"mesecon_needs_receiver", 1}},
         .tiles = {edges, edges, edges, edges, "hearthware_light_switch_back.png", "hearthware_light_switch_front_off.png"},
         .box = {{-2, -3, 7, 2, 2, 8}, {-0.5, 0, 6.5, 0.5, 1, 8}}, .select = {{-3, -4, 6, 3, 3, 8}},
         .image = "hearthware_light_switch_inv.png", .walkable = false, .drop = "hearthware:light_switch_off",
         .drop_colour = true,
         .recipes = {{",plastic_sheet,copper_strip/plastic_sheet,plastic_sheet,copper_strip/,plastic_sheet,copper_strip"}},
         .click = flip},
        {.name = "light_switch_on", .label = "Light switch", .material = plastic,
         .groups = {{"mesecon_needs_receiver", 1}, {"not_in_creative_inventory", 1}},
         .tiles = {edges, edges, edges, edges, "hearthware_light_switch_back.png", "hearthware_light_switch_front_on.png"},
         .box = {{-2, -3, 7, 2, 2, 8}, {-0.5, -2, 6.5, 0.5, -1, 8}}, .select = {{-3, -4, 6, 3, 3, 8}},
         .image = "hearthware_light_switch_inv.png", .walkable = false, .drop = "hearthware:light_switch_off",
         .drop_colour = true, .click = flip},
    };
    // clang-format on
    hw.register_pieces(rows, S);
    p.registry.register_alias("hearthware:light_switch", "hearthware:light_switch_on");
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
