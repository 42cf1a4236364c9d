// The order screen: its owner tells a character to wander, stand or follow.
#include <array>
#include <string>

#include "mods/mobs/mobs.h"
#include "mods/mobs_npc/npc_pack.h"

namespace wh::mods {

namespace {

constexpr std::string_view controls_screen = "mobs_npc:controls";
constexpr std::array<std::string_view, 3> orders = {"wander", "stand", "follow"};

}  // namespace

screen npc_pack::get_controls_formspec(std::string_view player, mob& m) {
    const std::string id = set_npc_id(m);
    int selected = 1;  // "wander", also for the empty order
    for (size_t i = 0; i < orders.size(); ++i)
        if (m.order == orders[i]) selected = int(i) + 1;

    screen s{.size = {4, 3}};
    // Both texts are shown as they stand, untranslated.
    s.add(ui::label{.pos = {0.5, 0.3}, .text = "NPC Controls"})
        .add(ui::dropdown{.pos = {0.5, 1.0},
                          .size = {3, 0.8},
                          .name = "ordermode",
                          .items = {orders.begin(), orders.end()},
                          .selected = selected})
        .add(ui::button{.pos = {1, 2.1}, .size = {2, 0.8}, .name = "exit", .text = "Exit"});
    controls_of_[std::string(player)] = id;
    return s;
}

void npc_pack::show_controls(player_ref player, mob& m) {
    api().screens.show(player.name(), controls_screen, get_controls_formspec(player.name(), m));
}

void npc_pack::on_controls_fields(player_ref player, std::string_view screen_name, const screen_fields& fields) {
    const std::string name = player.name();
    if (screen_name != controls_screen) {
        controls_of_.erase(name);
        return;
    }
    auto remembered = controls_of_.find(name);
    if (remembered == controls_of_.end()) return;
    mob* m = get_npcself_from_id(remembered->second);
    if (!m) return;
    if (fields.contains("exit")) {
        api().screens.close(name, controls_screen);
        return;
    }
    auto mode = fields.find("ordermode");
    if (mode == fields.end()) return;
    // Only the three orders are taken; any other text would leave the creature with an order
    // that nothing acts on.
    if (std::find(orders.begin(), orders.end(), mode->second) == orders.end()) return;
    m->order = mode->second;
    if (m->order == "stand") {
        m->state = mob_state::stand;
        halt(*m);
    }
}

}  // namespace wh::mods
