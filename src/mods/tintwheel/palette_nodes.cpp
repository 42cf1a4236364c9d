// What palette nodes share: the neutral colour on placement, the dig that gives back the
// plain item, the rotation fixes of wall-mounted palette nodes and the split palettes.

#include <cctype>
#include <cmath>
#include <numbers>

#include "mods/tintwheel/colours.h"
#include "mods/tintwheel/tintwheel.h"

namespace wh::mods {
namespace {

constexpr int extended_neutral = 240;  // white
// param2 of a wall-mounted node is colour x 8 + direction.
constexpr int wallmounted_colour_step = 8;
// param2 of a split palette node is shade row x 32 + facing.
constexpr int split_row_step = 32;
// Looking further up or down than this fixes a wall-mounted node to the ceiling or floor.
constexpr double ceiling_floor_pitch = std::numbers::pi / 8;
// The wall-only fix turns the look by this much before reading the wall, as it always has.
constexpr double nsew_yaw_turn = 1.5;  // radians

// Has to match the head that split_palette_image puts before the hue word.
bool is_split_palette(const item_def& def) { return def.palette.find("tintwheel_palette_") != std::string::npos; }

// The neutral param2 of a palette node placed with that param2, if its palette is one of ours.
std::optional<int> neutral_param2(const item_def& def, int placed) {
    // Here the whole of param2 is colour, so the placed value is ignored. The two cases below keep
    // the rotation and clear the colour: a wall-mounted 43 becomes 43 % 8 = 3.
    if (def.palette == extended_palette_image && def.paramtype2 == paramtype2::color) return extended_neutral;
    if (def.palette == wallmounted_palette_image && def.paramtype2 == paramtype2::colorwallmounted)
        return placed % wallmounted_colour_step;
    if (is_split_palette(def) && def.paramtype2 == paramtype2::colorfacedir) return placed % split_row_step;
    return std::nullopt;
}

// The counterpart of neutral_param2: what that function produces must pass here, or a freshly
// placed node would not dig back to its plain item. Palette and paramtype2 must agree in both.
bool is_neutral(const item_def& def, int param2) {
    if (def.paramtype2 == paramtype2::color) return param2 == extended_neutral && def.palette == extended_palette_image;
    if (def.paramtype2 == paramtype2::colorwallmounted)
        return param2 / wallmounted_colour_step == 0 && def.palette == wallmounted_palette_image;
    if (def.paramtype2 == paramtype2::colorfacedir) return param2 / split_row_step == 0 && is_split_palette(def);
    return false;
}

// "light_blue" -> "Light blue": the word as a description shows it.
std::string shades_word(std::string_view word) {
    std::string out(word);
    if (!out.empty()) out[0] = char(std::toupper(static_cast<unsigned char>(out[0])));
    for (char& c : out)
        if (c == '_') c = ' ';
    return out;
}

}  // namespace

void tintwheel::register_placement_hook() {
    // The hook captures `this`, so this object has to outlive the registered action.
    p_.actions.on_placenode([this](node_pos pos, node placed, player_ref placer, node, const item_stack& stack,
                                   const pointed_thing&) { neutralise_placed(pos, placed, placer, stack); });
}

// Gives a palette node placed from an uncoloured stack its neutral colour. Nodes with an
// after_place_node of their own are left alone, as are nodes placed without a valid placer.
void tintwheel::neutralise_placed(node_pos pos, node placed, player_ref placer, const item_stack& stack) {
    const item_def& def = p_.registry.def(placed.id);
    if (!def.is_node() || def.palette.empty() || def.after_place_node || !placer.valid()) return;
    // A stack coloured with palette index 0 is coloured too.
    if (stack.meta.contains("palette_index")) return;
    // Nothing comes back when the palette is foreign or its paramtype2 does not fit; such a node
    // stays as placed.
    auto param2 = neutral_param2(def, placed.param2);
    if (!param2) return;
    p_.map.swap_node(pos, node{placed.id, placed.param1, std::uint8_t(*param2)});
    // Stores the colour index, not param2, so the rotation is left out: 240 for extended, 0 for
    // the other two.
    p_.map.meta(pos).set_int("palette_index", def.paramtype2 == paramtype2::color ? extended_neutral : 0);
}

// Protection comes first, then the neutral test decides between the ordinary dig and handing back
// the plain item. A true answer on the neutral path means the node has been removed.
bool tintwheel::on_dig(node_pos pos, node, player_ref digger) {
    if (!digger.valid()) return false;
    // A digger that is not a player is checked against protection under an empty name.
    const std::string name = digger.is_player() ? digger.name() : std::string();
    if (p_.map.is_protected(pos, name)) {
        p_.map.record_protection_violation(pos, name);
        return false;
    }
    // The node is read again from the map, and the one passed in is ignored, so the neutral test
    // sees the current param2.
    const node now = p_.map.get_node(pos);
    const item_def& def = p_.registry.def(now.id);
    if (!is_neutral(def, now.param2)) return p_.actions.node_dig(pos, now, digger);
    // A machine cannot take a neutral node: the node stays where it is. Coloured nodes have
    // already gone to node_dig above.
    if (!digger.is_player()) return false;

    // A neutral node digs back to its plain item, whatever its definition drops.
    const item_stack plain(def.name);
    inventory_ref inv = digger.inventory();
    const bool creative_mode = creative(digger);
    // Outside creative mode the item goes to the inventory, or to the ground when there is no
    // room. In creative mode it is added only if there is room and the player does not hold one
    // yet; otherwise it vanishes with the node.
    if (inv.room_for_item("main", plain) && (!creative_mode || !inv.contains_item("main", plain, true)))
        inv.add_item("main", plain);
    else if (!creative_mode)
        p_.actions.item_drop(plain, player_ref(), pos.center());  // at the node, not at the player
    p_.map.remove_node(pos);
    return true;
}

std::function<bool(node_pos, node, player_ref)> tintwheel::on_dig_handler() {
    return [this](node_pos pos, node n, player_ref digger) { return on_dig(pos, n, digger); };
}

namespace {

// Points a placed wall-mounted node along the placer's look and keeps its colour. Without a valid
// placer the node stays as it is.
void turn_to_look(node_map& map, node_pos pos, player_ref placer, double yaw_turn, bool ceiling_and_floor) {
    if (!placer.valid()) return;
    const node n = map.get_node(pos);
    // Param2 139 splits into colour bits 136 and direction 3; only the direction is replaced.
    const int colour_bits = n.param2 - n.param2 % wallmounted_colour_step;
    const double yaw = placer.look_horizontal() + yaw_turn;
    // A yaw of 0 gives the vector (0, 0, 1), along +z. The vertical part is 0, so up and down can
    // only come from the pitch test below.
    int direction = dir_to_wallmounted(vec3{-std::sin(yaw), 0, std::cos(yaw)});
    if (ceiling_and_floor) {
        // Between -22.5 and 22.5 degrees the wall direction stands.
        const double pitch = placer.look_vertical();  // negative looks up
        if (pitch < -ceiling_floor_pitch)
            direction = wallmounted::ceiling;
        else if (pitch > ceiling_floor_pitch)
            direction = wallmounted::floor;
    }
    map.swap_node(pos, node{n.id, n.param1, std::uint8_t(direction + colour_bits)});
}

}  // namespace

bool tintwheel::fix_rotation(node_pos pos, player_ref placer, item_stack&, const pointed_thing&) {
    turn_to_look(p_.map, pos, placer, 0, true);
    return false;
}

bool tintwheel::fix_rotation_nsew(node_pos pos, player_ref placer, item_stack&, const pointed_thing&) {
    // The pitch is not consulted, so looking steeply up or down still picks a direction from the
    // yaw.
    turn_to_look(p_.map, pos, placer, nsew_yaw_turn, false);
    return false;
}

// A node using this as its after_place_node is skipped by neutralise_placed, so it keeps the
// colour bits it was placed with.
decltype(item_def::after_place_node) tintwheel::fix_rotation_handler() {
    return [this](node_pos pos, player_ref placer, item_stack& stack, const pointed_thing& pointed) {
        return fix_rotation(pos, placer, stack, pointed);
    };
}

decltype(item_def::after_place_node) tintwheel::fix_rotation_nsew_handler() {
    return [this](node_pos pos, player_ref placer, item_stack& stack, const pointed_thing& pointed) {
        return fix_rotation_nsew(pos, placer, stack, pointed);
    };
}

// Keeps a wall-only node off the ceiling and floor when a screwdriver turns it. Other directions
// are left to the default rotation and nothing is written here.
rotate_answer tintwheel::fix_after_screwdriver_nsew(node_pos pos, node n, player_ref, rotate_mode, int new_param2) {
    const int direction = new_param2 % wallmounted_colour_step;
    const int colour_bits = new_param2 - direction;
    if (direction != wallmounted::ceiling && direction != wallmounted::floor) return rotate_answer::default_rotation;
    // The turn jumps to the +x wall with the new colour bits intact: 136 + floor becomes 136 +
    // plus_x.
    p_.map.swap_node(pos, node{n.id, n.param1, std::uint8_t(colour_bits + wallmounted::plus_x)});
    return rotate_answer::handled;
}

decltype(item_def::on_rotate) tintwheel::fix_after_screwdriver_nsew_handler() {
    return [this](node_pos pos, node n, player_ref user, rotate_mode mode, int new_param2) {
        return fix_after_screwdriver_nsew(pos, n, user, mode, new_param2);
    };
}

// Registers 25 nodes from one definition, one for each hue and one for grey. Palette, paramtype2
// and the colourable group are overwritten in each copy, so their values in `def` do not matter.
void tintwheel::generate_split_palette_nodes(std::string_view name, const item_def& def,
                                             std::optional<std::string> drop, bool translated_description) {
    for (std::string_view word : tint::hues_with_grey) {
        item_def d = def;
        const std::string shades = shades_word(word) + " shades)";
        // A closing bracket is reopened so that the shades join the existing note: "Lamp (small)"
        // becomes "Lamp (small, Red shades)". Translated text is not cut and gets its own
        // brackets.
        if (!translated_description && !d.description.empty() && d.description.back() == ')') {
            d.description.pop_back();
            d.description += ", " + shades;
        } else {
            d.description += "(" + shades;
        }
        d.palette = split_palette_image(word);
        d.paramtype2 = paramtype2::colorfacedir;
        d.groups[std::string(colorable_group)] = 1;
        // With a drop of "mod:lamp" the red node drops "mod:lamp_red". Without one, the drop in
        // `def` is kept as it is.
        if (drop) {
            d.drop = drop_table{.items = {{.items = {*drop + "_" + std::string(word)}, .inherit_color = true}}};
        }
        std::string full = ":";
        full.append(name).append("_").append(word);
        p_.registry.register_node(full, std::move(d));
    }
}

std::pair<std::string, int> tintwheel::make_colored_itemstack(std::string_view item, palette_type type,
                                                              std::string_view dye) const {
    // No caller asks for a colour the scheme lacks; such a stack carries index 0.
    const int index = getpaletteidx(dye, type).value_or(palette_colour{}).index;
    item_stack s(item);
    // This is the key neutralise_placed looks for, so a stack made here keeps its colour when
    // placed, even at index 0.
    s.meta.set_int("palette_index", index);
    return {s.to_string(), index};
}

// True only if every position passes; an empty list passes too. The first position that is not
// loaded, not replaceable or protected ends the check.
bool tintwheel::is_buildable_to(std::string_view player, const std::vector<node_pos>& positions) const {
    for (node_pos pos : positions) {
        auto n = p_.map.get_node_or_null(pos);
        if (!n || n->id == content_ignore) return false;
        const item_def* def = p_.registry.find(p_.registry.name(n->id));
        if (!def || !def->buildable_to) return false;
        if (p_.map.is_protected(pos, player)) return false;
    }
    return true;
}

// Reads colour parts out of a node name by searching for words inside it: "mod:wool_dark_red_s50"
// gives red, "_s50" and "dark_". Parts that are not found keep their defaults.
hsv tintwheel::get_hsv(std::string_view name) {
    auto holds = [name](std::string_view part) { return name.find(part) != std::string_view::npos; };
    hsv out;
    for (const auto& h : tint::hues_extended) {
        // The underscore in front keeps a hue from matching inside a longer word. The first match
        // in wheel order wins.
        if (holds("_" + std::string(h.name))) {
            out.hue = std::string(h.name);
            break;
        }
    }
    // Greys are tested after the hues and replace one found there. The light and dark forms come
    // before plain grey because "_dark_grey" also contains "_grey".
    if (holds("_light_grey") || holds("_lightgrey"))
        out.hue = "light_grey";
    else if (holds("_dark_grey") || holds("_darkgrey"))
        out.hue = "dark_grey";
    else if (holds("_grey"))
        out.hue = "grey";
    else if (holds("_white"))
        out.hue = "white";
    else if (holds("_black"))
        out.hue = "black";
    if (holds("_s50")) out.saturation = "_s50";
    // The last of dark_, medium_ and light_ that the name holds wins.
    for (std::string_view shade : {"dark_", "medium_", "light_"})
        if (holds(shade)) out.shade = std::string(shade);
    return out;
}

// Keys look like "split_dark_red". The set has to be filled by fill_palette_has_color first,
// otherwise the answer is false.
bool tintwheel::palette_has_color(palette_type type, std::string_view colour) const {
    std::string key(palette_type_name(type));
    key.append("_").append(colour);
    return palette_has_color_.contains(key);
}

// Tries the colour names against getpaletteidx and keeps those it can place, so a change to the
// lookup tables carries over to this set.
void tintwheel::fill_palette_has_color() {
    for (palette_type type : {palette_type::extended, palette_type::split, palette_type::wallmounted}) {
        const std::string head = std::string(palette_type_name(type)) + "_";
        for (std::string_view sat : tint::sats) {
            if (type == palette_type::wallmounted && !sat.empty()) continue;
            for (const auto& hue : tint::hues_extended)
                for (std::string_view prefix : tint::vals_extended) {
                    const std::string colour = tint::colour_name(prefix, hue.name, sat);
                    // Split palettes drop out here for pastel and bright, wall-mounted ones for
                    // the hues outside their eight.
                    if (getpaletteidx("dye:" + colour, type)) palette_has_color_.insert(head + colour);
                }
        }
        // The names at 0, 4, 8, 11 and 15 pass for all three palettes, the numbered ones for
        // extended only.
        for (int n = 0; n <= 15; ++n) {
            std::string grey = n == 0    ? "black"
                               : n == 4  ? "dark_grey"
                               : n == 8  ? "grey"
                               : n == 11 ? "light_grey"
                               : n == 15 ? "white"
                                         : "grey_" + std::to_string(n);
            if (getpaletteidx("dye:" + grey, type)) palette_has_color_.insert(head + grey);
        }
    }
    // Wall-mounted palettes show pink where light red would stand, and the picker offers it
    // under the name light red.
    palette_has_color_.insert("wallmounted_light_red");
}

bool tintwheel::creative(player_ref player) const {
    // The order matters: the player is asked for a name only once it is known to be valid and a
    // real player.
    return player.valid() && player.is_player() && p_.actions.is_creative_enabled(player.name());
}

}  // namespace wh::mods
