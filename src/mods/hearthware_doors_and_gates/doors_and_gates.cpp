// The doors, gates, the sliding door, their recipes and old names, and the conversion of the
// decor doors of older worlds.
#include "mods/hearthware_doors_and_gates/doors_and_gates.h"

#include "base/default/node_sounds.h"
#include "base/doors/doors_package.h"
#include "base/screwdriver/screwdriver_package.h"
#include "mods/hearthware_common/hearthware.h"

namespace wh::mods {

namespace {
// clang-format off

enum class door_sounds { wood, glass, metal };
struct door_row {
    const char* name;
    const char* label;
    door_sounds sounds;
    const char* open;  // empty: the registrar's own sounds
    const char* close;
    const char* mesh;  // empty: the registrar's mesh
};
const door_row doors[] = {
    {"wood_plain", "Plain Wooden Door", door_sounds::wood, "hearthware_door_open", "hearthware_door_close", ""},
    {"exterior_fancy", "Fancy Wood/Glass Door", door_sounds::wood, "hearthware_door_open", "hearthware_door_close",
     "hearthware_door_fancy"},
    {"french_oak", "French door, Oak-colored", door_sounds::glass, "", "", "hearthware_door_french"},
    {"french_mahogany", "French door, Mahogany-colored", door_sounds::glass, "", "", "hearthware_door_french"},
    {"french_white", "French door, White", door_sounds::glass, "", "", "hearthware_door_french"},
    {"basic_panel", "Basic white panel Door", door_sounds::wood, "hearthware_door_open", "hearthware_door_close", ""},
    {"wrought_iron", "Wrought Iron Gate/Door", door_sounds::metal, "doors_steel_door_open", "doors_steel_door_close",
     "hearthware_door_wrought_iron"},
    {"carolina", "Wooden Carolina door", door_sounds::wood, "hearthware_door_open", "hearthware_door_close", ""},
    {"woodglass", "Wooden door with glass insert, type 3", door_sounds::wood, "hearthware_door_open",
     "hearthware_door_close", "hearthware_door_wood_glass_3"},
    {"closet_mahogany", "Mahogany Closet Door", door_sounds::wood, "", "", "hearthware_door_closet"},
    {"closet_oak", "Oak Closet Door", door_sounds::wood, "", "", "hearthware_door_closet"},
};
// No row above registers these; they are only converted. A bedroom door becomes
// doors:hearthware_bedroom_a or _b, which register_aliases points at basic_panel, so a name added
// here needs an alias there too.
const char* const older_doors[] = {"wood_glass_oak", "wood_glass_white", "wood_glass_mahogany", "woodglass2", "bedroom"};

enum class gate_panel { plane, wire, chainlink, slab };
struct gate_row {
    const char* kind;
    const char* label;
    gate_panel panel;
};
const gate_row gates[] = {
    {"picket", "Unpainted Picket Fence Gate", gate_panel::plane},
    {"picket_white", "White Picket Fence Gate", gate_panel::plane},
    {"barbed_wire", "Barbed Wire Fence Gate", gate_panel::wire},
    {"chainlink", "Chainlink Fence Gate", gate_panel::chainlink},
    {"half_door", "\"Half\" Door", gate_panel::slab},
    {"half_door_white", "\"Half\" Door (white)", gate_panel::slab},
};

// Closed, the panel runs along the back edge; open, it lies along the +x edge, swung about
// the post in that corner.
std::vector<sixteenths> closed_panel(gate_panel p) {
    switch (p) {
        case gate_panel::plane: return {{-8, -8, 7, 8, 8, 8}};
        case gate_panel::slab: return {{-8, -8, 6, 8, 8, 8}};
        // Two posts, a rail at the top and one at the bottom, and between them a pane without
        // thickness at z 7.5 that carries the picture of the wire.
        case gate_panel::wire:
            return {{-8, -8, 6, -6, 8, 8}, {6, -8, 6, 8, 8, 8}, {-6, 6, 7, 6, 8, 8}, {-6, -8, 7, 6, -6, 8},
                    {-6, -6, 7.5, 6, 6, 7.5}};
        case gate_panel::chainlink:
            return {{-8, -8, 6, -6, 8, 8}, {6, -8, 6, 8, 8, 8}, {-6, 6, 7, 6, 8, 8}, {-6, -8, 7, 6, -6, 8},
                    {-6, -6, 7.5, 6, 6, 7.5}, {-6, -1, 5, -5, 1, 6}};
    }
    return {};
}
// Exchanges x and z in both corners, which mirrors a box over the diagonal through the +x +z
// corner, so a post there stays put: {-8, -8, 7, 8, 8, 8} becomes {7, -8, -8, 8, 8, 8}. Lower
// bounds trade only with lower bounds, so the corners stay in order. The vector is taken by value,
// so the caller's is left as it was.
std::vector<sixteenths> swung(std::vector<sixteenths> boxes) {
    for (sixteenths& b : boxes) b = {b[2], b[1], b[0], b[5], b[4], b[3]};
    return boxes;
}
// Shared by all gates whatever their panel, and 1.6 sixteenths deep, a tenth of a node.
// open_select is what swung would make of it, so the two must be changed together.
const std::vector<sixteenths> closed_select{{-8, -8, 6.4, 8, 8, 8}};
const std::vector<sixteenths> open_select{{6.4, -8, -8, 8, 8, 8}};

// Top, bottom, +x, -x, +z (back), -z (front).
std::vector<tile> closed_tiles(const std::string& kind, gate_panel p) {
    const std::string base = "hearthware_gate_" + kind;
    if (p == gate_panel::plane) {
        const std::string blank = "hearthware_blanktile.png";
        return {blank, blank, blank, blank, base + "_back.png", base + "_front.png"};
    }
    if (p == gate_panel::wire) {
        const std::string edges = base + "_edges.png";
        // transformFX mirrors the front picture left to right for the back, so that a detail lies
        // at the same x seen from either side.
        return {edges, edges, edges, edges, base + "_fb.png^[transformFX", base + "_fb.png"};
    }
    return {base + "_tb.png", base + "_tb.png", base + "_lr.png", base + "_lr.png", base + "_fb.png^[transformFX",
            base + "_fb.png"};
}
// Follows the exchange of axes in swung: the old back and front pictures go to +x and -x and the
// old sides to +z and -z, while top and bottom are turned a quarter in opposite senses. It reads
// six entries, so closed_tiles must return a full list.
std::vector<tile> open_tiles(std::vector<tile> t) {
    return {t[0].name + "^[transformR90", t[1].name + "^[transformR270", t[4], t[5], t[2], t[3]};
}

// Slashes part the rows and commas the cells. french_oak is listed twice, the second grid being
// the first with its columns exchanged. The recipe that takes hearthware_bedroom_a relies on
// register_aliases, which points that name at basic_panel.
const decor_recipe door_recipes[] = {
    {"doors:hearthware_wood_plain_a,doors:hearthware_wood_plain_a", 4, "hearthware:gate_half_door_closed", true},
    {"doors:hearthware_bedroom_a,doors:hearthware_bedroom_a", 4, "hearthware:gate_half_door_white_closed", true},
    {"group:wood,group:wood,/group:wood,group:wood,default:steel_ingot/group:wood,group:wood,", 2,
     "doors:hearthware_wood_plain"},
    {"group:wood,default:glass/group:wood,group:wood/group:wood,group:wood", 2, "doors:hearthware_exterior_fancy"},
    {"default:glass,group:wood/group:wood,default:glass/default:glass,group:wood", 2, "doors:hearthware_french_oak"},
    {"group:wood,default:glass/default:glass,group:wood/group:wood,default:glass", 2, "doors:hearthware_french_oak"},
    {"dye:brown,doors:hearthware_french_oak,doors:hearthware_french_oak", 2, "doors:hearthware_french_mahogany", true},
    {"dye:white,doors:hearthware_french_oak,doors:hearthware_french_oak", 2, "doors:hearthware_french_white", true},
    {",group:stick,group:stick/default:steel_ingot,group:stick,group:stick/,group:stick,group:stick", 2,
     "doors:hearthware_closet_oak"},
    {"doors:hearthware_closet_oak,doors:hearthware_closet_oak,dye:brown", 2, "doors:hearthware_closet_mahogany", true},
    {"hearthware:pole_wrought_iron,default:iron_lump/hearthware:pole_wrought_iron,default:iron_lump/"
     "hearthware:pole_wrought_iron,default:iron_lump", 2, "doors:hearthware_wrought_iron"},
    {"dye:white,dye:white,/doors:hearthware_wood_plain,brass_ingot,/,,", 1, "doors:hearthware_basic_panel"},
    {"group:wood,default:glass,/group:wood,default:glass,brass_ingot/group:wood,group:wood,", 1,
     "doors:hearthware_woodglass"},
    {"default:glass,default:glass,/group:wood,group:wood,default:iron_lump/group:wood,group:wood,", 1,
     "doors:hearthware_carolina"},
    {"hearthware:japanese_wall_top/hearthware:japanese_wall_bottom", 1, "hearthware:door_japanese_closed"},
};
// Each name must exist both as a fence_ node and as a kind in the gates table, because the
// constructor joins it into both item names. The half doors get their recipes in door_recipes
// instead.
const char* const fence_gates[] = {"picket_white", "picket", "barbed_wire", "chainlink"};

// clang-format on
}  // namespace

hearthware_doors_and_gates::hearthware_doors_and_gates(platform& p, const package_set& loaded)
    : p_(p),
      hw_(loaded.find_as<hearthware>()),
      doors_(loaded.find_as<base::doors_package>()),
      circuits_(find_optional<circuit_api>(loaded)),
      S_(p.translator_for("hearthware_doors_and_gates")) {
    // hw_ and doors_ are used below without further checks, so a missing one must end the
    // constructor here, before anything is registered. circuits_ may be null, and the code that
    // uses it tests for that.
    if (!doors_ || !hw_ || !loaded.find("default")) {
        // The words of the line are the package's own, kept as players have read them.
        p_.log.action(
            "[hearthware_doors_and_gates]: galdric game not detected, disabling as this mod is galdric game only at "
            "this time");
        return;
    }
    // This comes before convert_old_doors because it fills old_doors_, the list of nodes the
    // conversion looks for.
    register_doors();
    register_gates();
    register_sliding_door();
    hw_->register_recipes(door_recipes);
    for (const char* kind : fence_gates) {
        const std::string fence = "hearthware:fence_" + std::string(kind);
        const std::string gate = "hearthware:gate_" + std::string(kind) + "_closed";
        p_.registry.register_craft(shapeless_recipe{.output = gate, .recipe = {fence}});
        p_.registry.register_craft(shapeless_recipe{.output = fence, .recipe = {gate}});
    }
    register_aliases();
    convert_old_doors();
}

void hearthware_doors_and_gates::register_doors() {
    for (const door_row& d : doors) {
        const std::string name = d.name;
        base::door_def def{
            .description = S_(d.label),
            .tiles = {tile("hearthware_door_" + name + ".png", true)},
            .inventory_image = "hearthware_door_" + name + "_inv.png",
            .groups = {{"choppy", 2}, {"oddly_breakable_by_hand", 2}, {"flammable", 2}},
            .sounds = d.sounds == door_sounds::wood    ? base::sounds::wood()
                      : d.sounds == door_sounds::glass ? base::sounds::glass()
                                                       : base::sounds::metal(),
            .sound_open = {d.open},
            .sound_close = {d.close},
            .use_texture_alpha = texture_alpha::blend,
        };
        // Without circuits the field stays unset. With them a signal asks for open and its end for
        // close, in place of a toggle, and the empty player_ref marks a change no player made. The
        // door is looked up at each call, and where none is found nothing happens.
        if (circuits_) {
            const std::string door = "doors:hearthware_" + name;
            def.mesecons = circuit_api::effector{.along = circuits_->pressure_plate_rules(),
                                                 .on =
                                                     [this](node_pos pos, node) {
                                                         if (auto door = doors_->get(pos)) door->open(player_ref{});
                                                     },
                                                 .off =
                                                     [this](node_pos pos, node) {
                                                         if (auto door = doors_->get(pos)) door->close(player_ref{});
                                                     }};
        }
        doors_->register_door("hearthware_" + name, std::move(def));
        // The override changes nodes that register_door has made, so it must follow that call.
        // Four variants share two meshes: _a and _c take the _a file, _b and _d the _b file, told
        // apart by the letter after the underscore. For example, doors:hearthware_closet_oak_c
        // gets hearthware_door_closet_a.obj.
        if (*d.mesh) {
            const std::string base = d.mesh;
            for (const char* variant : {"_a", "_b", "_c", "_d"}) {
                const bool a = variant[1] == 'a' || variant[1] == 'c';
                p_.registry.override_item("doors:hearthware_" + name + variant,
                                          [&](item_def& v) { v.mesh = base + (a ? "_a.obj" : "_b.obj"); });
            }
        }
        old_doors_.push_back("hearthware:door_" + name + "_left");
        old_doors_.push_back("hearthware:door_" + name + "_right");
        for (const char* half : {"_a", "_b"})
            p_.registry.register_alias("doors:" + name + half, "doors:hearthware_" + name + half);
    }
    for (const char* older : older_doors) {
        old_doors_.push_back("hearthware:door_" + std::string(older) + "_left");
        old_doors_.push_back("hearthware:door_" + std::string(older) + "_right");
    }
}

// The state is the one the gate is in before the call: closed yields _open and any other word
// yields _closed. Right clicks and circuit signals both end here.
void hearthware_doors_and_gates::flip_gate(node_pos pos, node n, std::string_view kind, std::string_view state) {
    const int facing = n.param2;
    const std::string base = "hearthware:gate_" + std::string(kind);
    const std::string result = base + (state == "closed" ? "_open" : "_closed");
    p_.map.set_node(pos, result, facing);
    hw_->sound_at(pos, "hearthware_gate_open_close", 5, 2);
    // Only the two cells next to it: the change goes no further.
    for (node_pos other : {pos.above(), pos.below()}) {
        const std::string& there = p_.map.node_name(other);
        // The whole name is compared, so a white picket gate leaves an unpainted one above it
        // alone. A match takes the result and facing of the gate used, even if it stood in the
        // other state, so the two end up alike. In a stack of three, using the lowest changes the
        // middle one but not the top.
        if (there == base + "_closed" || there == base + "_open") p_.map.set_node(other, result, facing);
    }
}

void hearthware_doors_and_gates::register_gates() {
    const group_map groups{{"snappy", 3}, {"axey", 5}};
    for (const gate_row& g : gates) {
        const std::string kind = g.kind;
        item_def closed{.description = S_(g.label),
                        .groups = groups,
                        .drawtype = drawtype::nodebox,
                        .tiles = closed_tiles(kind, g.panel),
                        .use_texture_alpha = texture_alpha::clip,
                        .paramtype_light = true,
                        .paramtype2 = paramtype2::facedir,
                        .node_box = boxes(closed_panel(g.panel)),
                        .selection_box = boxes(closed_select),
                        .sounds = base::sounds::wood()};
        closed.fields["_dig_hardness"] = 1.6;
        // A copy, so the open gate differs only in what the next lines set. It and its tiles must
        // be taken before closed is moved into the registry.
        item_def open = closed;
        open.tiles = open_tiles(closed.tiles);
        open.node_box = boxes(swung(closed_panel(g.panel)));
        open.selection_box = boxes(open_select);
        open.groups["not_in_creative_inventory"] = 1;
        open.drop = "hearthware:gate_" + kind + "_closed";
        // Makes a handler bound to one kind and one state. The state is fixed at registration and
        // not read from the map, so the closed node must get the closed handler and the open node
        // the open one. The held stack is returned as it came.
        auto flipping = [this, kind](std::string state) {
            return [this, kind, state](node_pos pos, node n, player_ref, item_stack stack,
                                       const pointed_thing&) -> std::optional<item_stack> {
                flip_gate(pos, n, kind, state);
                return stack;
            };
        };
        closed.on_rightclick = flipping("closed");
        open.on_rightclick = flipping("open");
        p_.registry.register_node("hearthware:gate_" + kind + "_closed", std::move(closed));
        p_.registry.register_node("hearthware:gate_" + kind + "_open", std::move(open));
        if (!circuits_) continue;
        // A signal opens a closed gate and its end closes an open one; no player is told.
        circuits_->declare_effector("hearthware:gate_" + kind + "_closed",
                                    {.along = circuits_->pressure_plate_rules(),
                                     .on = [this, kind](node_pos pos, node n) { flip_gate(pos, n, kind, "closed"); }});
        // Each form listens for one change only. A gate opened by a signal has become a node
        // without an on handler, so a second signal does not shut it; a closed gate likewise
        // ignores a signal's end.
        circuits_->declare_effector("hearthware:gate_" + kind + "_open",
                                    {.along = circuits_->pressure_plate_rules(),
                                     .off = [this, kind](node_pos pos, node n) { flip_gate(pos, n, kind, "open"); }});
    }
}

// One lambda builds both states, so that shared traits stay in step. The boxes run in y from -8 to
// 24, which is 32 sixteenths or two nodes, so a single node in the lower cell covers the door's
// whole height.
void hearthware_doors_and_gates::register_sliding_door() {
    auto door = [&](bool open) {
        // Open, the collision box covers x from -24 to -8, the neighbouring cell on the -x side,
        // and leaves the door's own cell free to walk through. The selection box reaches on to 8,
        // so a player can still point at the door within the opening.
        decor_def def =
            hw_->piece({.name = open ? "door_japanese_open" : "door_japanese_closed",
                        .label = open ? "" : "Japanese-style door",
                        .groups = {{"snappy", 3}},
                        .tiles = {"lux_wood", "hearthware_japanese_paper.png"},
                        .mesh = open ? "hearthware_door_japanese_open.obj" : "hearthware_door_japanese_closed.obj",
                        .select = open ? std::vector<sixteenths>{{-24, -8, -1, 8, 24, 0}}
                                       : std::vector<sixteenths>{{-8, -8, 0, 8, 24, 1}},
                        .collide = open ? std::vector<sixteenths>{{-24, -8, -1, -8, 24, 0}}
                                        : std::vector<sixteenths>{{-8, -8, -1, 8, 24, 0}},
                        .image = open ? "" : "hearthware_door_japanese_inv.png",
                        .sounds = true},
                       S_);
        def.node.sounds = base::sounds::wood();
        def.expand = decor_expand{.top = "placeholder"};
        if (open) {
            def.node.groups["not_in_creative_inventory"] = 1;
            def.node.drop = "hearthware:door_japanese_closed";
            if (hw_->has_screwdriver()) def.node.on_rotate = &base::screwdriver_package::disallow;
        }
        return def;
    };
    hw_->register_pair("door_japanese_closed", door(false), "door_japanese_open", door(true), {});
}

void hearthware_doors_and_gates::register_aliases() {
    // The two-part door maps onto the single tall node: its lower halves become that node and its
    // upper halves become air, because the node's boxes already reach through the cell above.
    std::vector<std::pair<std::string, std::string>> aliases{
        {"hearthware:jpn_door_top", "air"},
        {"hearthware:jpn_door_top_open", "air"},
        {"hearthware:jpn_door_bottom", "hearthware:door_japanese_closed"},
        {"hearthware:jpn_door_bottom_open", "hearthware:door_japanese_open"},
        {"hearthware:door_glass_right", "doors:door_glass_b"},
        {"hearthware:door_glass_left", "doors:door_glass_a"},
        {"hearthware:fence_picket_gate_white_open", "hearthware:gate_picket_white_open"},
        {"hearthware:fence_picket_gate_white_closed", "hearthware:gate_picket_white_closed"},
    };
    for (const char* kind : {"barbed_wire", "chainlink", "picket"})
        for (const char* state : {"_open", "_closed"})
            aliases.emplace_back("hearthware:fence_" + std::string(kind) + "_gate" + state,
                                 "hearthware:gate_" + std::string(kind) + state);
    for (const char* colour : {"oak", "white", "mahogany"})
        for (const char* half : {"_a", "_b"}) {
            const std::string to = "doors:hearthware_french_" + std::string(colour) + half;
            aliases.emplace_back("doors:wood_glass_" + std::string(colour) + half, to);
            // This spelling is also what convert_old_doors writes for the wood_glass entries of
            // older_doors; without it those conversions would place a name that has no door behind
            // it. The hearthware_ spellings of woodglass2 and bedroom below serve the same end.
            aliases.emplace_back("doors:hearthware_wood_glass_" + std::string(colour) + half, to);
        }
    for (const char* half : {"_a", "_b"}) {
        for (const char* old : {"doors:hearthware_woodglass2", "doors:woodglass2"})
            aliases.emplace_back(old + std::string(half), "doors:hearthware_carolina" + std::string(half));
        for (const char* old : {"doors:hearthware_bedroom", "doors:bedroom"})
            aliases.emplace_back(old + std::string(half), "doors:hearthware_basic_panel" + std::string(half));
    }
    for (const auto& [old, now] : aliases) p_.registry.register_alias(old, now);
}

void hearthware_doors_and_gates::convert_old_doors() {
    auto action = [this](node_pos pos, node n, double) {
        const std::string old = p_.map.node_name(pos);
        // The hinge side follows the last underscore, since the middle may hold underscores too.
        // In hearthware:door_wood_plain_right the search gives 26, so the middle is the 10
        // characters from 16, wood_plain, and the result is doors:hearthware_wood_plain_a. The
        // fixed offset holds because the names in old_doors_ all start with that prefix.
        const std::size_t hinge_at = old.rfind('_');
        const bool right = old.substr(hinge_at + 1) == "right";
        const std::string middle = old.substr(16, hinge_at - 16);  // after "hearthware:door_"
        const std::string now = "doors:hearthware_" + middle + (right ? "_a" : "_b");
        // Printed, not logged, as the conversion always has.
        p_.log.print("Want to replace " + old + " with " + now);
        // A half turn: facing 0 becomes 2 and 3 becomes 1. The remainder keeps the result within 0
        // to 3, the upright facings.
        p_.map.set_node(pos, now, (n.param2 + 2) % 4);
        // The door's upper half goes only where something could be built: never over a chest.
        const node above = p_.map.get_node(pos.above());
        // content_ignore stands for a cell that is not loaded; it is tested first, so nothing is
        // written there and its definition is not looked up. If either test fails, the lower half
        // stays converted all the same.
        if (above.id != content_ignore && p_.registry.def(above.id).buildable_to)
            p_.map.set_node(pos.above(), "doors:hidden");
    };
    // Nodes are matched by name, and a converted node has a name outside old_doors_, so it is not
    // converted twice. The list must be complete at this point.
    p_.node_actions.register_lbm({.label = "Convert hearthware doors",
                                  .name = "hearthware:convert_doors_3",
                                  .nodenames = old_doors_,
                                  .action = std::move(action)});
}

}  // namespace wh::mods
