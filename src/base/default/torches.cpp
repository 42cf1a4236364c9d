// The torch: one item, standing on the floor, hanging from a wall or under a ceiling.
#include <string>
#include <vector>

#include "base/default/families.h"
#include "base/default/node_sounds.h"

namespace wh::base {

namespace {

// The three forms are separate nodes that differ in mesh, selection box and creative listing;
// everything else comes from torch_node.
struct torch_row {
    const char* name;
    const char* mesh;
    aabb selection;
    // The forms without it are kept out of the creative inventory, and a player gets them only by
    // placing the floor torch.
    bool own_item;  // the floor torch is the one players carry
};

// clang-format off
const std::vector<torch_row> torch_rows = {
    {"torch", "torch_floor.obj", box6(-1.0 / 16, -0.5, -1.0 / 16, 1.0 / 16, 2.0 / 16, 1.0 / 16), true},
    {"torch_wall", "torch_wall.obj", box6(-1.0 / 8, -1.0 / 4, -1.0 / 8, 1.0 / 8, 1.0 / 4, 1.0 / 8), false},
    {"torch_ceiling", "torch_ceiling.obj", box6(-1.0 / 8, -3.0 / 16, -1.0 / 8, 1.0 / 8, 0.5, 1.0 / 8), false},
};
// clang-format on

constexpr int torch_light = 12;
// Joined to the item name as a count, giving "default:torch 4".
constexpr int torches_a_craft = 4;
constexpr double torch_burn_s = 4;

item_def torch_node(const family_context& c, const torch_row& row) {
    platform& p = c.p;
    tile flame("default_torch_on_floor_animated.png");
    // Sixteen frames in 3.3 seconds show each for about a fifth of a second.
    flame.animation_frames = 16;
    flame.animation_length = 3.3;
    item_def def{
        .description = c.S("Torch"),
        .groups = {{"choppy", 2}, {"dig_immediate", 3}, {"flammable", 1}, {"attached_node", 1}, {"torch", 1}},
        .inventory_image = "default_torch_on_floor.png",
        .wield_image = "default_torch_on_floor.png",
        .drawtype = drawtype::mesh,
        .tiles = {flame},
        .mesh = row.mesh,
        .paramtype_light = true,
        .paramtype2 = paramtype2::wallmounted,
        .light_source = torch_light,
        .sunlight_propagates = true,
        .walkable = false,
        .floodable = true,
        .selection_box = node_box::boxes({row.selection}),
        .drop = "default:torch",
        .sounds = sounds::wood(),
        // Water puts it out and washes it away.
        .on_flood =
            [&p](node_pos pos, node, node) {
                // Wall and ceiling torches give the floor torch as well, matching their drop when
                // dug, so what is picked up stacks with what players carry.
                p.objects.add_item(pos.center(), item_stack("default:torch"));
                return false;
            },
    };
    if (!row.own_item) def.groups["not_in_creative_inventory"] = 1;
    return def;
}

// Which torch a placement makes: against a wall it hangs there, below a ceiling it hangs
// from it, and on anything else it stands.
std::optional<item_stack> place_torch(platform& p, item_stack stack, player_ref placer, const pointed_thing& pointed) {
    // With no node pointed at there is nothing to mount on, and the stack goes back untouched.
    if (!pointed.is_node()) return stack;
    const node under = p.map.get_node(pointed.under);
    const item_def& under_def = p.registry.def(under.id);
    // A node with its own right-click action, such as a container, takes the click first; sneaking
    // lets the player put a torch on it instead.
    if (under_def.on_rightclick && !placer.controls().sneak)
        return under_def.on_rightclick(pointed.under, under, placer, std::move(stack), pointed);

    // The step from the torch's cell to the node that holds it. Clicking the top of a block at y 4
    // gives under 4 and above 5, so the step is -1 in y and the torch stands on the floor.
    const node_pos toward = pointed.under - pointed.above;
    const int mounting = dir_to_wallmounted(toward.center());
    const char* which = mounting == wallmounted::floor     ? "default:torch"
                        : mounting == wallmounted::ceiling ? "default:torch_ceiling"
                                                           : "default:torch_wall";
    // The node to place is chosen by the item's name, so a renamed stack is handed over.
    item_stack as_placed = stack;
    as_placed.name = which;
    item_stack left = p.actions.item_place_node(std::move(as_placed), placer, pointed, mounting).first;
    // Undoes the renaming, or the player would be left holding wall or ceiling torches. An emptied
    // stack has its name cleared instead.
    left.name = left.empty() ? "" : "default:torch";
    return left;
}

}  // namespace

void register_torches(const family_context& c) {
    for (const torch_row& row : torch_rows) {
        item_def def = torch_node(c, row);
        // Captures the platform itself and not the context, so the callback does not depend on the
        // context living on after registration.
        def.on_place = [&p = c.p](item_stack s, player_ref placer, const pointed_thing& pointed) {
            return place_torch(p, std::move(s), placer, pointed);
        };
        c.p.registry.register_node(std::string("default:") + row.name, std::move(def));
    }
    c.p.registry.register_craft(shaped_recipe{.output = "default:torch " + std::to_string(torches_a_craft),
                                              .recipe = {{"default:coal_lump"}, {"group:stick"}}});
    // Only the carried form needs a fuel recipe, as the other two turn back into it when dug.
    c.p.registry.register_craft(fuel_recipe{.recipe = "default:torch", .burntime = torch_burn_s});
}

}  // namespace wh::base
