// The airbrush: a right-click chooses a colour (in the picker, or a node's own with aux1), a
// left-click repaints a palette node in place, and at the open sky it paints the sky.

#include "mods/tintwheel/colours.h"
#include "mods/tintwheel/tintwheel.h"

namespace wh::mods {
namespace {

constexpr double airbrush_range = 12;            // nodes
constexpr double airbrush_punch_interval = 0.1;  // seconds
// Pitch is negative when looking up. The limit lies about 0.02 radians, a little over one degree,
// short of vertical, so the sky is painted only when the player looks almost exactly overhead.
constexpr double straight_up_pitch = -1.55;      // radians; straight up is -pi/2

// Only these types keep a colour in param2. For other types the number means something else, so a
// colour read from it would be false.
bool holds_colour(paramtype2 p) {
    return p == paramtype2::color || p == paramtype2::colorfacedir || p == paramtype2::colorfour_dir ||
           p == paramtype2::colorwallmounted || p == paramtype2::colordegrotate;
}

// Drops the four characters of "dye:", so "dye:light_red" gives "light_red". The prefix itself is
// not checked, and a name of four characters or fewer gives an empty view.
std::string_view colour_of_dye(std::string_view dye) { return dye.size() > 4 ? dye.substr(4) : std::string_view(); }

// The search resumes behind the inserted text; otherwise a replacement that contains the searched
// word, such as "red" becoming "dark_red", would be found again without end.
std::string replace_every(std::string s, std::string_view what, std::string_view with) {
    // An empty word matches at every position, so the loop would not finish. paint_node relies on
    // this when it finds no usable colour word.
    if (what.empty()) return s;
    for (auto at = s.find(what); at != std::string::npos; at = s.find(what, at + with.size()))
        s.replace(at, what.size(), with);
    return s;
}

// Takes the hue out of a split palette's picture name: "tintwheel_palette_reds.png" gives "red".
// The image must contain the head, and the view points into the caller's string, so copy it before
// that string goes.
std::string_view split_word_of(const std::string& image) {
    constexpr std::string_view head = "tintwheel_palette_", tail = "s.png";
    std::string_view rest = std::string_view(image).substr(image.find(head) + head.size());
    if (rest.size() >= tail.size() && rest.substr(rest.size() - tail.size()) == tail) rest.remove_suffix(tail.size());
    return rest;
}

// Six hex digits as a colour; nothing for anything else.
std::optional<std::uint32_t> hex_colour(const std::optional<std::string>& text) {
    // Exactly six digits keep the value within 24 bits, which leaves the top byte free for the
    // alpha that on_airbrush adds.
    if (!text || text->size() != 6) return std::nullopt;
    std::uint32_t v = 0;
    for (char c : *text) {
        int d = c >= '0' && c <= '9'   ? c - '0'
                : c >= 'a' && c <= 'f' ? c - 'a' + 10
                : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                       : -1;
        if (d < 0) return std::nullopt;
        v = v * 16 + std::uint32_t(d);
    }
    return v;
}

}  // namespace

// Creates a blank entry on first use, so callers need no check for a new player, though a blank
// entry has no dye chosen yet.
airbrush_player& tintwheel::state(std::string_view player) {
    auto it = players_.find(player);
    if (it == players_.end()) it = players_.emplace(std::string(player), airbrush_player{}).first;
    return it->second;
}

// The read-only counterpart of state: it adds no entry and gives null for a player who has none,
// so callers must check.
const airbrush_player* tintwheel::airbrush_state(std::string_view player) const {
    auto it = players_.find(player);
    return it == players_.end() ? nullptr : &it->second;
}

// The callbacks capture this object, so it must outlive their use by the registry and the screens.
void tintwheel::register_airbrush() {
    item_def tool{
        .description = S_("Dye Airbrush"),
        .inventory_image = "tintwheel_airbrush.png",
        .range = airbrush_range,
        .tool_capabilities = tool_capabilities{.full_punch_interval = airbrush_punch_interval},
        .use_texture_alpha = texture_alpha::blend,
    };
    tool.on_use = [this](item_stack, player_ref user, const pointed_thing& pointed) -> std::optional<item_stack> {
        on_airbrush(user, pointed);
        return std::nullopt;
    };
    tool.on_place = [this](item_stack stack, player_ref placer, const pointed_thing& pointed) {
        return airbrush_right_click(std::move(stack), placer, pointed);
    };
    p_.registry.register_tool(airbrush_item, std::move(tool));
    p_.registry.register_craft(shaped_recipe{
        .output = std::string(airbrush_item),
        .recipe = {{"basic_materials:brass_ingot", "", "basic_materials:plastic_sheet"},
                   {"", "default:steel_ingot", ""},
                   {"", "", "default:steel_ingot"}},
    });
    p_.screens.on_receive_fields([this](player_ref player, std::string_view screen_name, const screen_fields& fields) {
        if (screen_name != picker_screen) return false;
        return receive_picker_fields(player, fields);
    });
}

// Sneaking passes the click to the node's own handler. Otherwise the click is remembered first,
// then aux1 copies the node's colour and a plain click opens the picker.
std::optional<item_stack> tintwheel::airbrush_right_click(item_stack stack, player_ref placer,
                                                          const pointed_thing& pointed) {
    if (!placer.valid() || !placer.is_player() || !pointed.is_node()) return std::nullopt;
    const player_controls keys = placer.controls();
    const node_pos pos = pointed.under;
    const node n = p_.map.get_node(pos);
    const std::string node_name = p_.map.node_name(pos);
    const item_def* def = p_.registry.find(node_name);
    // An item that is not a node is treated like an unknown one, so the later tests need only look
    // for null.
    if (def && !def->is_node()) def = nullptr;
    // The stack is moved away here, which is sound only because this path returns at once.
    if (keys.sneak && def && def->on_rightclick) return def->on_rightclick(pos, n, placer, std::move(stack), pointed);

    const std::string name = placer.name();
    airbrush_player& s = state(name);
    // Recorded before the form opens, so the state already describes this node when the picker is
    // shown. The def may be null for an unknown node.
    s.last_right_clicked =
        airbrush_player::right_click{.pos = pos, .node_name = node_name, .param2 = n.param2, .def = def};
    if (!keys.aux1) {
        show_airbrush_form(placer);
        return std::nullopt;
    }
    if (!def) return std::nullopt;
    auto colour = color_to_name(n.param2, *def);
    if (colour && holds_colour(def->paramtype2)) {
        // Kept with its "dye:" prefix because paint_node uses the same string both as the
        // inventory item and as the source of the colour word.
        s.current_dye = "dye:" + *colour;
        p_.chat.send_player(name, "*** Switching to " + *colour + " for the airbrush, to match that node.");
    } else {
        p_.chat.send_player(name, "*** That node is uncolored.");
    }
    return std::nullopt;
}

// Finds what to paint in order: the pointed node, the node at a pointed object's position, or the
// sky. Nothing happens until a dye has been chosen.
void tintwheel::on_airbrush(player_ref player, const pointed_thing& pointed) {
    if (!player.valid() || !player.is_player()) return;
    const std::string name = player.name();
    const airbrush_player& s = state(name);
    if (!s.current_dye) {
        p_.chat.send_player(name, "*** You need to set a color first.");
        p_.chat.send_player(name, "*** Right-click any random node to open the color selector,");
        p_.chat.send_player(name, "*** Be sure to click \"Accept\", or the color you select will be ignored.");
        return;
    }
    std::optional<node_pos> pos;
    if (pointed.is_node())
        pos = pointed.under;
    else if (pointed.is_object())
        if (auto at = pointed.object.pos()) pos = round_node(*at);
    if (!pos) {
        if (player.look_vertical() > straight_up_pitch) {
            p_.chat.send_player(name, "*** No node selected");
            return;
        }
        // A dye that resolves to no six-digit colour leaves the sky as it was.
        if (auto rgb = hex_colour(get_color_from_dye_name(*s.current_dye))) {
            // Starts from the player's present sky so that settings other than the type and base
            // colour carry over.
            sky_params sky = player.sky();
            sky.type = sky_type::plain;
            // Adds full alpha above the 24-bit colour: ff8000 becomes 0xFFFF8000.
            sky.base_color = 0xFF000000u | *rgb;
            player.set_sky(sky);
        }
        return;
    }
    paint_node(player, *pos, *s.current_dye);
}

// Every refusal comes before the swap, and the dye is taken last, so a refused stroke changes no
// node and costs nothing.
void tintwheel::paint_node(player_ref player, node_pos pos, const std::string& dye) {
    const std::string name = player.name();
    auto say = [&](const std::string& line) { p_.chat.send_player(name, line); };
    const node n = p_.map.get_node(pos);
    const item_def* def = p_.registry.find(p_.map.node_name(pos));
    if (!def || !def->is_node()) return;
    if (p_.map.is_protected(pos, name)) return say("*** Sorry, someone else owns that node.");
    if (def->group(colorable_group) <= 0) return say("*** That node can't be colored.");
    if (def->palette.empty()) return say("*** That node can't be colored -- it's either undefined or has no palette.");
    const auto type = palette_of(*def);
    if (!type) return say("*** That node can't be colored -- it has an invalid color mode.");
    // param2 holds the direction in its low part and the colour above it. A wall-mounted 43 splits
    // into direction 3 and colour 40; a split-palette 70 into direction 6 and colour 64. An
    // extended palette uses the whole number for colour.
    const int direction = *type == palette_type::extended      ? 0
                          : *type == palette_type::wallmounted ? n.param2 % 8
                                                               : n.param2 % 32;

    const std::string colour(colour_of_dye(dye));
    // Wall-mounted palettes hold pink where light red would be: the picker offers light red
    // there, so it paints as pink.
    const bool wall_light_red = *type == palette_type::wallmounted && colour == "light_red";
    // An empty index means the palette lacks the colour. It is reported only after the dye check,
    // so a player without the dye hears about both at once.
    const auto index = getpaletteidx(wall_light_red ? "dye:pink" : dye, *type);
    // Built from the chosen dye, not the substituted one: light red painted as pink on a wall
    // still costs light red.
    const item_stack one_dye(p_.registry.resolve(dye));
    const bool creative_mode = creative(player);
    if (!creative_mode && !player.inventory().contains_item("main", one_dye)) {
        std::string line = "*** You're in survival mode, and you're out of " + colour + ".";
        if (!index) line += "  Besides, " + colour + " can't be applied to that node.";
        return say(line);
    }
    if (!index) return say("*** " + colour + " can't be applied to that node.");

    const int old_index = n.param2 - direction;
    std::string new_name = def->name;
    const value& replacement = field_of(*def, palette_keys::airbrush_replacement_node);
    if (replacement.is_string() && !replacement.as_string().empty()) new_name = replacement.as_string();

    // A split palette has one node for each hue and keeps only the shade in param2. An equal index
    // therefore does not prove an equal colour, and the node name has to change too. The package
    // part is set aside so that a colour word in it is not replaced.
    if (*type == palette_type::split) {
        const auto colon = new_name.find(':');
        const std::string package = colon == std::string::npos ? std::string() : new_name.substr(0, colon + 1);
        std::string rest = colon == std::string::npos ? new_name : new_name.substr(colon + 1);
        std::string old_word, new_word;
        const value& start = field_of(*def, palette_keys::color_start);
        const value& end = field_of(*def, palette_keys::color_end);
        if (start.is_number() && end.is_number()) {
            // The positions count from 1, include both ends and run over the full name with its
            // package: in "pkg:red_block", 5 to 7 gives "red". A bad range leaves the old word
            // empty and the name unchanged.
            const int from = start.as_int(), to = end.as_int();
            if (from >= 1 && to >= from && std::size_t(to) <= def->name.size())
                old_word = def->name.substr(std::size_t(from - 1), std::size_t(to - from + 1));
            new_word = colour;
        } else {
            // Hue 0 is grey and the others count from 1, so hue 3 reads entry 2, "orange".
            new_word = index->hue == 0 ? "grey" : std::string(tint::hues_extended[std::size_t(index->hue - 1)].name);
            old_word = replacement.is_string() ? "grey" : std::string(split_word_of(def->palette));
        }
        new_name = package + replace_every(rest, old_word, new_word);
        if (!p_.registry.is_registered(new_name)) return say("*** " + colour + " can't be applied to that node.");
    } else if (index->index == old_index) {
        return;  // already that colour: nothing to do, and no dye spent
    }
    // Puts the kept direction back under the new colour: direction 3 with index 40 gives 43. This
    // relies on the index leaving the direction's low part at zero.
    p_.map.swap_node(pos, new_name, direction + index->index);
    // The placement hook wrote the neutral colour into the node's metadata; the swap keeps
    // it, so it would go on naming the colour the node no longer has.
    if (const node_meta_ref meta = p_.map.meta(pos); meta.contains("palette_index"))
        meta.set_int("palette_index", index->index);
    if (!creative_mode) player.inventory().remove_item("main", one_dye);
}

}  // namespace wh::mods
