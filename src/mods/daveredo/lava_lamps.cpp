// A right-click swaps lit and dark, keeping the colour in param2; only the lit lamp takes the
// airbrush, and the dark one digs into a lit lamp of its colour.
#include "mods/daveredo/lava_lamps.h"

#include "mods/hearthware_common/hearthware.h"
#include "mods/tintwheel/tintwheel.h"

namespace wh::mods {

namespace {

// Builds a lit and a dark lamp from one shared definition, links them by right-click handlers and
// registers both. The lamp's colour is its param2 value, read through the same palette in either
// form, so swapping the node while passing that value on keeps the colour. Hearthware, when
// loaded, supplies the crafting recipe and converts the older one-node-per-colour lamps; tintwheel
// supplies the dig handler and the dye recipe. Both are optional, and the lamps are registered
// without them.
constexpr std::string_view lit = "daveredo:daveredo";
constexpr std::string_view dark = "daveredo:daveredo_off";
// A tile with a colour of its own isn't tinted by the node's palette, so opaque white keeps a
// texture exactly as drawn.
constexpr std::uint32_t fixed_white = 0xffffffff;
constexpr int liquid_frames = 8;
// Eight frames in a cycle of 6.0 seconds leave 0.75 seconds for each frame.
constexpr double liquid_cycle_s = 6.0;
// Used both to build the old node names and to find the colour in them again, so the two uses
// can't drift apart.
const char* const colours[] = {"red", "orange", "yellow", "green", "blue", "violet"};

tile white(std::string name) {
    tile t(std::move(name));
    t.color = fixed_white;
    return t;
}

}  // namespace

// The list is built on the first call and lives until the program ends, so the returned span stays
// valid for callers that keep it.
std::span<const std::string> daveredo::old_static_nodes() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n;
        for (const char* c : colours) {
            // Lit and dark names alternate: six colours give twelve names, starting with
            // "daveredo:red" and "daveredo:red_off".
            n.push_back(std::string("daveredo:") + c);
            n.push_back(std::string("daveredo:") + c + "_off");
        }
        return n;
    }();
    return names;
}

daveredo::daveredo(platform& p, const package_set& loaded) : p_(p), S_(p.translator_for("daveredo")) {
    tintwheel* tw = loaded.find_as<tintwheel>();
    hearthware* hw = loaded.find_as<hearthware>();
    // Holds what both forms share; whatever differs, such as light, drops and handlers, is set on
    // the result afterwards.
    auto lamp = [&](std::string description, std::vector<tile> tiles) {
        return item_def{.description = std::move(description),
                        .groups = {{"snappy", 2}, {"cracky", 3}, {"oddly_breakable_by_hand", 3}, {"axey", 5}},
                        .inventory_image = "daveredo_lamp_inv.png",
                        .drawtype = drawtype::mesh,
                        .tiles = std::move(tiles),
                        .use_texture_alpha = texture_alpha::blend,
                        .mesh = "daveredo.obj",
                        .paramtype_light = true,
                        .paramtype2 = paramtype2::color,
                        .sunlight_propagates = true,
                        .walkable = false,
                        .selection_box = boxes({{-4, -8, -4, 4, 8, 4}}),
                        .fields = {{"_dig_hardness", 1.6}}};
    };
    // Metal and liquid are both held at white, so the palette doesn't reach them and the lit
    // lamp's colour has to come from the overlay.
    item_def on = lamp(S_("Lava Lamp/Light"), {white("daveredo_metal.png"), white("daveredo_lamp_liquid.png")});
    on.palette = extended_palette_image;
    on.light_source = 14;
    on.groups[std::string(colorable_group)] = 1;
    // Overlays pair with tiles by position, so the animation is second to lie over the liquid and
    // not the metal. It isn't wrapped in white(), which leaves it open to the palette.
    on.overlay_tiles = {tile(""), animated("daveredo_lamp_anim.png", liquid_frames, liquid_cycle_s)};
    if (tw) on.on_dig = tw->on_dig_handler();
    // The second tile is a plain name without the white override, so the dark lamp's body takes
    // the palette colour directly.
    item_def off = lamp(S_("Lava Lamp/Light (off)"), {white("daveredo_metal.png"), "daveredo_lamp_off.png"});
    // Must match the lit lamp's palette, or the same param2 would show another colour after a
    // switch.
    off.palette = extended_palette_image;
    off.groups["not_in_creative_inventory"] = 1;
    // The dropped item inherits the colour from param2; without that flag a dug dark lamp would
    // come back uncoloured.
    off.drop = drop_table{.items = {{.items = {std::string(lit)}, .inherit_color = true}}};
    // Switching swaps the form and keeps the metadata; the stack stays as it was.
    auto switch_to = [this](std::string_view other) {
        // The handler keeps its own copy of the target name, as a string_view might not outlive
        // this call. It also holds this, so the daveredo object must live as long as the
        // registered nodes.
        return [this, other = std::string(other)](node_pos pos, node n, player_ref, item_stack stack,
                                                  const pointed_thing&) -> std::optional<item_stack> {
            // Passing n.param2 on is what saves the colour.
            p_.map.swap_node(pos, other, n.param2);
            return stack;
        };
    };
    // Handlers have to be set before the definitions are moved into the registry below.
    on.on_rightclick = switch_to(dark);
    off.on_rightclick = switch_to(lit);
    p_.registry.register_node(lit, std::move(on));
    p_.registry.register_node(dark, std::move(off));

    if (hw) {
        hw->register_recipes(
            std::vector<decor_recipe>{{",wool_white,/,water_bucket,/,wool_black,", 1, std::string(lit)}});
        colour_conversion old{.label = "Convert lava lamps to use param2 color",
                              .name = "daveredo:convert",
                              .palette = palette_type::extended};
        // The colour is read from the item part of the name: the package's own name holds "red".
        for (const std::string& name : old_static_nodes())
            for (const char* c : colours)
                if (name.find(c, name.find(':') + 1) != std::string::npos) {
                    // Old dark lamps become lit ones too, as both forms map to the lit name.
                    // Searching after the colon matters: in "daveredo:blue" a search from the
                    // start would find "red" at index 4 and turn a blue lamp red.
                    old.olds.push_back({name, std::string(lit), c});
                    // One colour settles a name, so no old node is listed twice.
                    break;
                }
        hw->convert_colours(std::move(old));
    }
    if (tw)
        tw->register_color_craft({.output = std::string(lit),
                                  .palette = palette_type::extended,
                                  .type = craft_kind::shapeless,
                                  .neutral_node = std::string(lit),
                                  .recipe = {{"NEUTRAL_NODE", "MAIN_DYE"}}});
}

}  // namespace wh::mods
