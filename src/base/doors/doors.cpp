// Hinged doors: the item, its four nodes, the hidden node above, and opening and closing.
#include <array>
#include <map>

#include "base/default/default_package.h"
#include "base/default/plantlike_node.h"
#include "base/doors/doors_package.h"
#include "platform/pos_text.h"

namespace wh::base {

// One registered kind of door. It is shared by kinds_ and the callbacks of its item and nodes, so
// the plain pointer that kind_of returns stays good even when kinds_ grows.
struct doors_package::door_kind {
    std::string name;  // "doors:door_wood": the item; its nodes add _a to _d
    bool is_protected;
    // register_door puts the default sounds here when the definition leaves them empty, so
    // toggle_door can play them without a check.
    sound_spec sound_open, sound_close;
};

namespace {

// Where each state turns a door facing 0 to 3: which node and which facing.
struct turned {
    char variant;
    int param2;
};
// Rows are the state being entered, columns the facing before the change. Opening adds a quarter
// turn and closing takes it off again: an _a door facing 1 enters state 1 as _c facing 2, and
// closing looks up row 0, column 2, which gives _a facing 1. A changed row needs the matching
// change in its partner, or doors creep round as they are used.
constexpr std::array<std::array<turned, 4>, 4> transform = {{
    {{{'a', 3}, {'a', 0}, {'a', 1}, {'a', 2}}},
    {{{'c', 1}, {'c', 2}, {'c', 3}, {'c', 0}}},
    {{{'b', 1}, {'b', 2}, {'b', 3}, {'b', 0}}},
    {{{'d', 3}, {'d', 0}, {'d', 1}, {'d', 2}}},
}};

constexpr double door_sound_range = 10;  // nodes

// The cell beside a door facing `dir`, to its left as one looks through it.
node_pos left_of(node_pos pos, int dir) {
    static constexpr node_pos beside[4] = {{-1, 0, 0}, {0, 0, 1}, {1, 0, 0}, {0, 0, -1}};
    // The mask keeps the index within the four offsets. Facing 0 gives the cell at x - 1, facing 1
    // the cell at z + 1.
    return pos + beside[dir & 3];
}

}  // namespace

// The one access check for opening and digging, shared with trapdoors. For a protected node it
// refuses when the default package is absent or there is no valid player; otherwise that package
// decides.
bool doors_package::may_use(node_pos pos, bool is_protected, player_ref player) const {
    if (!is_protected) return true;
    return default_ && player.valid() && default_->can_interact_with_node(player, pos);
}

// A door's node is its kind's name and one of "_a" to "_d".
const doors_package::door_kind* doors_package::kind_of(node n) const {
    const std::string& node_name = p_.registry.name(n.id);
    // The size test comes first because it makes the index size - 2 valid. "doors:hidden" fails
    // here, since its last character but one is not an underscore.
    if (node_name.size() < 3 || node_name[node_name.size() - 2] != '_') return nullptr;
    const char variant = node_name.back();
    if (variant < 'a' || variant > 'd') return nullptr;
    // The view borrows the characters of node_name. "doors:door_wood_c" gives the base
    // "doors:door_wood".
    const std::string_view base(node_name.data(), node_name.size() - 2);
    // The suffix alone proves nothing, so the base must equal a registered kind's name. Another
    // package's node that happens to end in "_a" gets null.
    for (const auto& k : kinds_)
        if (k->name == base) return k.get();
    return nullptr;
}

// Clicks and door_object both end up here. An empty `open` flips the door, while a value asks for
// that state. The result is false if no door stands at pos or the player may not use it.
bool doors_package::toggle_door(node_pos pos, std::optional<bool> open, player_ref player) {
    const node n = p_.map.get_node(pos);
    const door_kind* kind = kind_of(n);
    if (!kind || !may_use(pos, kind->is_protected, player)) return false;
    const std::string& base = kind->name;

    const node_meta_ref meta = p_.map.meta(pos);
    // The mask keeps the stored number a valid row of `transform`.
    int state = meta.get_int("state") & 3;
    const bool is_open = state % 2 == 1;
    // A door already in the wanted state counts as success, with no sound and no change to the
    // node.
    if (open && *open == is_open) return true;
    // Odd states are open, so a step of one stays within the pair 0 and 1 or the pair 2 and 3, and
    // the hinge side is kept.
    state = is_open ? state - 1 : state + 1;
    const int dir = n.param2 & 3;
    const turned t = transform[state][dir];
    // is_open still tells the state before the change, so an open door plays its closing sound.
    p_.effects.sound_play(is_open ? kind->sound_close : kind->sound_open,
                          {.pos = pos.center(), .gain = 0.3, .max_hear_distance = door_sound_range}, true);
    // The swap has to leave the metadata in place: the owner and infotext are written when the
    // door is placed and not again here.
    p_.map.swap_node(pos, node{.id = p_.registry.id(base + "_" + t.variant), .param2 = std::uint8_t(t.param2)});
    // Node and state must change together, because the next toggle takes its row from the state
    // and its column from the node's facing.
    meta.set_int("state", state);
    return true;
}

// The object holds just a package pointer and a position, so it must not outlive the package. Each
// call reads the map anew and returns false once the door is gone.
bool door_object::toggle(player_ref player) const { return doors_->toggle_door(pos_, std::nullopt, player); }
bool door_object::set_open(bool open, player_ref player) const { return doors_->toggle_door(pos_, open, player); }
bool door_object::is_open() const { return doors_->p_.map.meta(pos_).get_int("state") % 2 == 1; }

std::optional<door_object> doors_package::get(node_pos pos) {
    // Asking at the upper cell gives nothing, as "doors:hidden" is no door kind.
    if (!kind_of(p_.map.get_node(pos))) return std::nullopt;
    return door_object(*this, pos);
}

// All the refusals come before the first set_node, so a failed placing leaves the map as it was
// and hands the stack back whole.
std::optional<item_stack> doors_package::place_door(const door_kind& kind, item_stack stack, player_ref placer,
                                                    const pointed_thing& pointed) {
    if (!pointed.is_node()) return stack;
    const node under = p_.map.get_node(pointed.under);
    const item_def& under_def = p_.registry.def(under.id);
    // A node with its own click action takes the click, so clicking a door with another in hand
    // toggles the first one. Sneaking places the new door instead.
    if (under_def.on_rightclick && !placer.controls().sneak)
        return under_def.on_rightclick(pointed.under, under, placer, std::move(stack), pointed);

    // A replaceable node, such as a flame, gives up its own cell; otherwise the door goes in the
    // cell against the pointed face.
    const node_pos pos = under_def.buildable_to ? pointed.under : pointed.above;
    const node_pos top = pos.above();
    if (!p_.registry.def(p_.map.get_node(pos).id).buildable_to ||
        !p_.registry.def(p_.map.get_node(top).id).buildable_to)
        return stack;
    const std::string who = placer.name();
    // The door fills two cells, and protection may begin between them, so both are asked about.
    for (node_pos cell : {pos, top}) {
        if (p_.map.is_protected(cell, who)) {
            p_.map.record_protection_violation(cell, who);
            return stack;
        }
    }
    const int dir = dir_to_facedir(placer.look_dir()) & 3;
    // A door placed beside another hinges on the far side, so the two open as a pair.
    const item_def& beside = p_.registry.def(p_.map.get_node(left_of(pos, dir)).id);
    // Trapdoors carry the "door" group too, so one standing to the left also gives a right-hand
    // hinge.
    const bool hinged_right = beside.group("door") > 0;
    p_.map.set_node(pos, kind.name + (hinged_right ? "_b" : "_a"), dir);
    p_.map.set_node(top, "doors:hidden", dir);
    const node_meta_ref meta = p_.map.meta(pos);
    // The state must agree with the node just set: 0 goes with _a and 2 with _b. The first click
    // then uses row 1 or row 3 of `transform`.
    meta.set_int("state", hinged_right ? 2 : 0);
    if (kind.is_protected) {
        meta.set_string("owner", who);
        meta.set_string("infotext", S_("Owned by @1", {who}));
    }
    p_.log.action(who + " places " + kind.name + " at " + pos_text(pos));
    if (!p_.actions.is_creative_enabled(who)) stack.take(1);
    return stack;
}

void doors_package::register_door(std::string_view raw_name, door_def def) {
    std::string name(raw_name);
    // ":other:gate" becomes "other:gate", "door_wood" becomes "doors:door_wood", and "other:gate"
    // is kept as it is.
    if (name.starts_with(':'))
        name.erase(0, 1);
    else if (name.find(':') == std::string::npos)
        name = "doors:" + name;
    auto kind = std::make_shared<door_kind>(door_kind{
        .name = name,
        .is_protected = def.is_protected,
        .sound_open = def.sound_open.empty() ? sound_spec{"doors_door_open"} : def.sound_open,
        .sound_close = def.sound_close.empty() ? sound_spec{"doors_door_close"} : def.sound_close,
    });
    // kind_of searches this list, so a door whose kind is not in it would not answer to clicks.
    kinds_.push_back(kind);

    p_.registry.register_craftitem(name,
                                   {
                                       .description = def.description,
                                       .groups = {{"door", 1}},
                                       .inventory_image = def.inventory_image,
                                       .stack_max = 1,
                                       .on_place =
                                           [this, kind](item_stack s, player_ref placer, const pointed_thing& pointed) {
                                               return place_door(*kind, std::move(s), placer, pointed);
                                           },
                                   });
    if (!def.recipe.empty()) p_.registry.register_craft(shaped_recipe{.output = name, .recipe = def.recipe});

    group_map groups = def.groups;
    groups["door"] = 1;
    groups["not_in_creative_inventory"] = 1;
    for (char variant : {'a', 'b', 'c', 'd'}) {
        // Opening switches to the other mesh as well as turning the node: _a with mesh_a opens to
        // _c with mesh_b, and _b with mesh_b opens to _d with mesh_a.
        const bool mesh_a = variant == 'a' || variant == 'd';
        p_.registry.register_node(
            name + "_" + variant,
            {
                .description = def.description,
                .groups = groups,
                .inventory_image = def.inventory_image,
                .drawtype = drawtype::mesh,
                .tiles = def.tiles,
                .use_texture_alpha = def.use_texture_alpha,
                .mesh = mesh_a ? def.mesh_a : def.mesh_b,
                .paramtype_light = true,
                .paramtype2 = paramtype2::facedir,
                .sunlight_propagates = true,
                .is_ground_content = false,
                .selection_box = node_box::boxes({box6(-0.5, -0.5, -0.5, 0.5, 1.5, -6.0 / 16)}),
                .collision_box = node_box::boxes({box6(-0.5, -0.5, -0.5, 0.5, 1.5, -6.0 / 16)}),
                .drop = name,
                .sounds = def.sounds,
                .after_destruct =
                    [this](node_pos pos, node) {
                        const node_pos top = pos.above();
                        // The name is checked first so that another node in the cell above is left
                        // alone.
                        if (p_.map.node_name(top) == "doors:hidden") p_.map.remove_node(top);
                    },
                .can_dig = [this, kind](node_pos pos,
                                        player_ref digger) { return may_use(pos, kind->is_protected, digger); },
                .on_rightclick =
                    [this](node_pos pos, node, player_ref clicker, item_stack s, const pointed_thing&) {
                        // The result is dropped because a refused click also returns the held
                        // stack unchanged.
                        toggle_door(pos, std::nullopt, clicker);
                        return std::optional<item_stack>(std::move(s));
                    },
                // A blast leaves a door hanging; only digging takes it down.
                .on_blast = [](node_pos, double) {},
            });
        if (circuits_ && def.mesecons) circuits_->declare_effector(name + "_" + variant, *def.mesecons);
    }
}

// The upper half of every door: it fills the cell so nothing is built into the door.
void doors_package::register_hidden() {
    item_def hidden = hidden_marker_node(S_("Hidden Door Segment"), "doors_trapdoor.png^[colorize:#ff000080");
    // Unlike other markers it is solid where the door stands and nothing is built into it.
    hidden.paramtype2 = paramtype2::facedir;
    hidden.walkable = true;
    hidden.buildable_to = false;
    // The slab runs from -0.5 to -0.375, an eighth of a node thick, the same depth as the boxes of
    // the door nodes below.
    hidden.collision_box = node_box::boxes({box6(-0.5, -0.5, -0.5, 0.5, 0.5, -6.0 / 16)});
    hidden.on_blast = [](node_pos, double) {};
    p_.registry.register_node("doors:hidden", std::move(hidden));
}

}  // namespace wh::base
