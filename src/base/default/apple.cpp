// The apple: eaten from the hand, and grown again where a wild one was picked.
#include "base/default/families.h"
#include "base/default/node_sounds.h"
#include "base/default/plantlike_node.h"

namespace wh::base {

namespace {

constexpr int apple_hp = 2;
// An apple placed by a player carries this in param2, and leaves no mark to regrow from.
constexpr std::uint8_t placed_by_player = 1;
constexpr int regrow_wait_min_s = 300;
constexpr int regrow_wait_max_s = 1500;
constexpr int light_to_regrow = 11;

item_def apple_node(const family_context& c) {
    platform& p = c.p;
    return {
        .description = c.S("Apple"),
        .groups = {{"fleshy", 3},
                   {"dig_immediate", 3},
                   {"flammable", 2},
                   {"leafdecay", 3},
                   {"leafdecay_drop", 1},
                   {"food_apple", 1}},
        .inventory_image = "default_apple.png",
        .drawtype = drawtype::plantlike,
        .visual_scale = 1.0,
        .tiles = {"default_apple.png"},
        .paramtype_light = true,
        .sunlight_propagates = true,
        .walkable = false,
        .is_ground_content = false,
        .selection_box = node_box::boxes({box6(-3.0 / 16, -7.0 / 16, -3.0 / 16, 3.0 / 16, 4.0 / 16, 3.0 / 16)}),
        .sounds = sounds::leaves(),
        .on_use = p.actions.eats(apple_hp),
        .after_place_node =
            [&p](node_pos pos, player_ref placer, item_stack&, const pointed_thing&) {
                if (placer.is_player()) p.map.swap_node(pos, "default:apple", placed_by_player);
                return false;
            },
        .after_dig_node =
            [&p](node_pos pos, node old, const metadata&, player_ref) {
                if (old.param2 == placed_by_player) return;
                p.map.set_node(pos, "default:apple_mark");
                p.map.timer(pos).start(p.random.range(regrow_wait_min_s, regrow_wait_max_s));
            },
    };
}

// Where a wild apple was picked; it grows back while the leaves around it last.
item_def apple_mark_node(const family_context& c) {
    platform& p = c.p;
    item_def mark = hidden_marker_node(c.S("Apple Marker"), "default_apple.png");
    mark.on_timer = [&p](node_pos pos, double) {
        if (!p.map.find_node_near(pos, 1, {"default:leaves"})) {
            p.map.remove_node(pos);
            return false;
        }
        const std::optional<int> light = p.map.light(pos);
        if (light && *light >= light_to_regrow) {
            p.map.set_node(pos, "default:apple");
            return false;
        }
        return true;
    };
    return mark;
}

}  // namespace

void register_apple(const family_context& c) {
    c.p.registry.register_node("default:apple", apple_node(c));
    c.p.registry.register_node("default:apple_mark", apple_mark_node(c));
}

}  // namespace wh::base
