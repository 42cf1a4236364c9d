// Trapdoors and fence gates: one node closed and one open, swapped by a click.
#include "base/doors/doors_package.h"
#include "platform/pos_text.h"

namespace wh::base {

namespace {

constexpr double sound_range = 10;  // nodes
// The open trapdoor uses a third of this, 0.125 of a node.
constexpr double trapdoor_thickness = 6.0 / 16;

// Follows the same naming rule as register_door: a leading colon is dropped, and a name with no
// colon gets "doors:" in front.
std::string qualified(std::string_view raw) {
    std::string name(raw);
    if (name.starts_with(':')) return name.substr(1);
    return name.find(':') == std::string::npos ? "doors:" + name : name;
}

}  // namespace

void doors_package::register_trapdoor(std::string_view raw_name, trapdoor_def def) {
    const std::string closed = qualified(raw_name);
    const std::string open = closed + "_open";
    const sound_spec sound_open = def.sound_open.empty() ? sound_spec{"doors_door_open"} : def.sound_open;
    const sound_spec sound_close = def.sound_close.empty() ? sound_spec{"doors_door_close"} : def.sound_close;
    // Both nodes share this handler, which tells from the clicked node's name which way to go. It
    // captures copies because it runs long after the definition is gone.
    auto flip = [this, closed, open, sound_open, sound_close, locked = def.is_protected](
                    node_pos pos, node n, player_ref clicker, item_stack s, const pointed_thing&) {
        // A refused click makes no sound and changes nothing; the held stack goes back either way.
        if (may_use(pos, locked, clicker)) {
            const bool opening = p_.registry.name(n.id) == closed;
            p_.effects.sound_play(opening ? sound_open : sound_close,
                                  {.pos = pos.center(), .gain = 0.3, .max_hear_distance = sound_range}, true);
            // param2 is carried over so the trapdoor keeps its facing. The ids are looked up at
            // the click, as neither node is registered yet when the handler is made.
            p_.map.swap_node(pos, node{.id = p_.registry.id(opening ? open : closed), .param2 = n.param2});
        }
        return std::optional<item_stack>(std::move(s));
    };
    group_map groups = def.groups;
    // Also read by place_door, which looks for this group when it picks the hinge side.
    groups["door"] = 1;
    item_def shut{
        .description = def.description,
        .groups = groups,
        .inventory_image = def.inventory_image,
        .wield_image = def.inventory_image,
        .drawtype = drawtype::nodebox,
        .tiles = {def.tile_front, def.tile_front, def.tile_side, def.tile_side, def.tile_side, def.tile_side},
        .paramtype_light = true,
        .paramtype2 = paramtype2::facedir,
        .is_ground_content = false,
        .node_box = node_box::boxes({box6(-0.5, -0.5, -0.5, 0.5, -0.5 + 2.0 / 16, 0.5)}),
        .drop = closed,
        .sounds = def.sounds,
        .on_rightclick = flip,
    };
    if (def.is_protected) {
        // Set just for protected trapdoors. The owner goes into the metadata once, at placing, so
        // the swap in `flip` has to preserve it.
        shut.after_place_node = [this](node_pos pos, player_ref placer, item_stack&, const pointed_thing&) {
            const node_meta_ref meta = p_.map.meta(pos);
            meta.set_string("owner", placer.name());
            meta.set_string("infotext", S_("Owned by @1", {placer.name()}));
            return false;
        };
        // The flag can be a plain true because this callback exists only on protected trapdoors.
        shut.can_dig = [this](node_pos pos, player_ref digger) { return may_use(pos, true, digger); };
    }
    // Copied after the protection callbacks are set and before `shut` is moved away, so the open
    // form is guarded alike and still drops the closed item.
    item_def up = shut;
    up.groups["not_in_creative_inventory"] = 1;
    // 0.5 - 0.375 / 3 is 0.375, so the open panel stands upright in the last eighth of the cell.
    // The closed one lies flat and is equally thick.
    up.node_box = node_box::boxes({box6(-0.5, -0.5, 0.5 - trapdoor_thickness / 3, 0.5, 0.5, 0.5)});
    p_.registry.register_node(closed, std::move(shut));
    p_.registry.register_node(open, std::move(up));
}

void doors_package::register_fencegate(std::string_view raw_name, fencegate_def def) {
    const std::string base = qualified(raw_name);
    const std::string closed = base + "_closed", open = base + "_open";
    // Unlike a trapdoor, a gate has no access check: whoever clicks it swings it.
    auto flip = [this, closed, open](node_pos pos, node n, player_ref, item_stack s, const pointed_thing&) {
        const bool opening = p_.registry.name(n.id) == closed;
        p_.effects.sound_play({opening ? "doors_fencegate_open" : "doors_fencegate_close", 0.3},
                              {.pos = pos.center(), .max_hear_distance = sound_range}, true);
        p_.map.swap_node(pos, node{.id = p_.registry.id(opening ? open : closed), .param2 = n.param2});
        return std::optional<item_stack>(std::move(s));
    };
    group_map groups = def.groups;
    // Gates join to fences and walls through connects_to, and this group lets nodes that connect
    // to fences join to the gate.
    groups["fence"] = 1;
    item_def shut{
        .description = def.description,
        .groups = groups,
        .drawtype = drawtype::nodebox,
        .tiles = {def.texture},
        .paramtype_light = true,
        .paramtype2 = paramtype2::facedir,
        .sunlight_propagates = true,
        .is_ground_content = false,
        .node_box = node_box::boxes({box6(-0.5, -0.1875, -0.0625, 0.5, 0.4375, 0.0625)}),
        .connects_to = {"group:fence", "group:wall"},
        .drop = closed,
        .sounds = def.sounds,
        .on_rightclick = flip,
    };
    // The copy must come before `shut` is moved into the registry, and it keeps the closed gate as
    // its drop.
    item_def swung = shut;
    swung.groups["not_in_creative_inventory"] = 1;
    // Two leaves, each 0.125 wide, swung towards z = 0.5. The gap between them runs from x =
    // -0.375 to 0.375, three quarters of a node.
    swung.node_box = node_box::boxes(
        {box6(-0.5, -0.1875, -0.0625, -0.375, 0.4375, 0.5), box6(0.375, -0.1875, -0.0625, 0.5, 0.4375, 0.5)});
    // Players walk through the whole cell of an open gate, leaves included.
    swung.walkable = false;
    p_.registry.register_node(closed, std::move(shut));
    p_.registry.register_node(open, std::move(swung));
    // An empty material means the gate is registered without a recipe.
    if (!def.material.empty()) {
        const std::string& m = def.material;
        p_.registry.register_craft(shaped_recipe{
            .output = closed, .recipe = {{"group:stick", m, "group:stick"}, {"group:stick", m, "group:stick"}}});
    }
}

}  // namespace wh::base
