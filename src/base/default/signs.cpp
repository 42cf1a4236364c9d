// Signs: a plate on a wall, the floor or a ceiling with a line of text that anyone reads
// and whoever may build there writes.
#include <string>
#include <vector>

#include "base/default/families.h"
#include "base/default/node_sounds.h"
#include "platform/pos_text.h"

namespace wh::base {

namespace {

// One row gives the node, its crafting recipe and, if it burns, a fuel recipe.
struct sign_row {
    const char* name;
    const char* label;
    group_map groups;
    const char* plate;  // what the plate is made of
    int yield;
    // A function such as sounds::wood, called with an empty table when the node is built, so the
    // sign gets that kind's sounds unaltered.
    node_sounds (*sound)(node_sounds);
    double burns_s = 0;
};

// clang-format off
const std::vector<sign_row> sign_rows = {
    {.name = "sign_wall_wood", .label = "Wooden Sign",
     .groups = {{"choppy", 2}, {"attached_node", 1}, {"flammable", 2}, {"oddly_breakable_by_hand", 3}},
     .plate = "group:wood", .yield = 3, .sound = sounds::wood, .burns_s = 10},
    {.name = "sign_wall_steel", .label = "Steel Sign", .groups = {{"cracky", 2}, {"attached_node", 1}},
     .plate = "default:steel_ingot", .yield = 1, .sound = sounds::metal},
};
// clang-format on

constexpr std::size_t longest_text = 512;  // characters a sign holds
// Measured from the node's centre: the plate fills 0.4375 to 0.5 along its thin axis and is 1/16
// thick.
constexpr double plate_depth = 7.0 / 16;   // from the wall, node units
// Links the two halves of the form: on_construct stores this name in the node, and register_signs
// registers the screen under it. Both must use the same value.
constexpr const char* sign_screen = "default:sign";

// Handles a submitted form. Protection is checked here, on writing, because the screen opens for
// anyone who wants to read the sign.
void write_sign(platform& p, node_pos pos, const field_map& fields, player_ref sender) {
    const auto text = fields.find("text");
    // A submission without a text field changes nothing, so the old text stays. An empty text
    // field is different: it clears the sign.
    if (text == fields.end() || !sender.is_player()) return;
    const std::string who = sender.name();
    if (p.map.is_protected(pos, who)) {
        p.map.record_protection_violation(pos, who);
        return;
    }
    // Cut before logging and storing, so the log line and the sign hold the same text.
    const std::string written = text->second.substr(0, longest_text);
    p.log.action(who + " wrote \"" + written + "\" to the sign at " + pos_text(pos));
    const node_meta_ref meta = p.map.meta(pos);
    meta.set_string("text", written);
    // The quotes belong to the hover text alone; the text entry stays bare because the form loads
    // it back for editing. A cleared sign gets no pair of empty quotes.
    meta.set_string("infotext", written.empty() ? "" : "\"" + written + "\"");
}

item_def sign_node(const family_context& c, const sign_row& row) {
    platform& p = c.p;
    const std::string own = row.name;
    return {
        .description = c.S(row.label),
        .groups = row.groups,
        .inventory_image = "default_" + own + ".png",
        .wield_image = "default_" + own + ".png",
        .drawtype = drawtype::nodebox,
        .tiles = {"default_" + own + ".png"},
        .paramtype_light = true,
        .paramtype2 = paramtype2::wallmounted,
        .sunlight_propagates = true,
        .walkable = false,
        .is_ground_content = false,
        .node_box = node_box{.type = node_box::kind::wallmounted,
                             .wall_top = {box6(-0.4375, plate_depth, -0.3125, 0.4375, 0.5, 0.3125)},
                             .wall_bottom = {box6(-0.4375, -0.5, -0.3125, 0.4375, -plate_depth, 0.3125)},
                             .wall_side = {box6(-0.5, -0.3125, -0.4375, -plate_depth, 0.3125, 0.4375)}},
        .sounds = row.sound({}),
        .legacy_wallmounted = true,
        .on_construct = [&p](node_pos pos) { p.map.meta(pos).set_string("formspec", sign_screen); },
        .on_receive_fields = [&p](node_pos pos, std::string_view, const field_map& fields,
                                  player_ref sender) { write_sign(p, pos, fields, sender); },
    };
}

}  // namespace

void register_signs(const family_context& c) {
    registry& r = c.p.registry;
    // One screen serves both signs, as it reads the text from the position it is opened for. The
    // translator is copied into the callback, while the platform is held by reference and must
    // outlive it.
    c.p.screens.register_node_screen(sign_screen, [&p = c.p, S = c.S](node_pos pos, player_ref) {
        screen s{.size = {6, 2.5}};
        // The field's name is the key that write_sign looks up, so the two must change together.
        s.add(ui::field{.pos = {0.5, 0.6},
                        .size = {5, 1},
                        .name = "text",
                        .label = S("Text"),
                        .text = p.map.meta(pos).get_string("text")})
            .add(ui::button{.pos = {2, 1.6}, .size = {2, 0.8}, .name = "write", .text = S("Write"), .exit = true});
        return s;
    });
    for (const sign_row& row : sign_rows) {
        const std::string name = std::string("default:") + row.name;
        r.register_node(name, sign_node(c, row));
        const std::string m = row.plate;
        // Six plates over one stick. The yield is appended to the item text, so the wooden sign's
        // output reads "default:sign_wall_wood 3".
        r.register_craft(shaped_recipe{.output = name + " " + std::to_string(row.yield),
                                       .recipe = {{m, m, m}, {m, m, m}, {"", "group:stick", ""}}});
        // The steel sign leaves burns_s at 0 and so is no fuel.
        if (row.burns_s > 0) r.register_craft(fuel_recipe{.recipe = name, .burntime = row.burns_s});
    }
    // The old name of the wooden sign.
    r.register_alias("default:sign_wall", "default:sign_wall_wood");
}

}  // namespace wh::base
