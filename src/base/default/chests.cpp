// The chest: thirty-two slots that anyone may open.
#include <string>

#include "base/default/families.h"
#include "base/default/node_sounds.h"

namespace wh::base {

namespace {

constexpr int chest_slots = 8 * 4;
constexpr double chest_sound_range = 10;  // nodes

screen chest_screen(node_pos pos) {
    const inventory_location chest{.type = inventory_location::kind::node, .pos = pos};
    screen s{.size = {8, 9}};
    s.add(ui::list{.location = chest, .list_name = "main", .pos = {0, 0.3}, .width = 8, .height = 4})
        .add(ui::list{.list_name = "main", .pos = {0, 4.85}, .width = 8, .height = 1})
        .add(ui::list{.list_name = "main", .pos = {0, 6.08}, .width = 8, .height = 3, .start = 8})
        .add(ui::list_ring{.location = chest, .list_name = "main"})
        .add(ui::list_ring{.list_name = "main"});
    return s;
}

item_def chest_node(const family_context& c) {
    platform& p = c.p;
    return {
        .description = c.S("Chest"),
        .groups = {{"choppy", 2}, {"oddly_breakable_by_hand", 2}},
        .tiles = {"default_chest_top.png", "default_chest_top.png", "default_chest_side.png", "default_chest_side.png",
                  "default_chest_front.png", "default_chest_inside.png"},
        .paramtype2 = paramtype2::facedir,
        .is_ground_content = false,
        .sounds = sounds::wood(),
        .on_construct =
            [&p, label = c.S("Chest")](node_pos pos) {
                const node_meta_ref meta = p.map.meta(pos);
                meta.set_string("infotext", label);
                meta.inventory().set_size("main", chest_slots);
            },
        .can_dig = [&p](node_pos pos, player_ref) { return p.map.meta(pos).inventory().is_empty("main"); },
        .on_rightclick =
            [&p](node_pos pos, node, player_ref clicker, item_stack stack, const pointed_thing&) {
                p.effects.sound_play({"default_chest_open", 0.3},
                                     {.pos = pos.center(), .max_hear_distance = chest_sound_range});
                p.screens.show(clicker.name(), "default:chest", chest_screen(pos));
                return std::optional<item_stack>(std::move(stack));
            },
    };
}

}  // namespace

void register_chests(const family_context& c) { c.p.registry.register_node("default:chest", chest_node(c)); }

}  // namespace wh::base
