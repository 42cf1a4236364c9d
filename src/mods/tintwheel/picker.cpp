// The airbrush's colour picker: 24 hue columns by ten shade rows and a row of 16 greys, each
// cell drawn in the colour its dye shows, marked where the player holds the dye, where the
// right-clicked node cannot take it and where it is the selection.

#include <cctype>

#include "mods/tintwheel/colours.h"
#include "mods/tintwheel/tintwheel.h"

namespace wh::mods {

// What the picker makes of the last right-clicked node, worked out by picker_view_of both for
// drawing the form and for judging its fields. The defaults stand for no usable node: type
// extended, no definition and no colour list.
struct tintwheel::picker_view {
    palette_type type = palette_type::extended;
    bool showall = false;
    bool has_def = false;
    // Borrowed from the node definition's fields, not owned. Null means the node gives no list of
    // its own, so just the palette limits the colours.
    const value* explist = nullptr;
    std::vector<std::string> notes;
};

struct tintwheel::picker_cell {
    // Kept without the "dye:" prefix. The same text names the cell's button, so a click sends it
    // back as a field name.
    std::string colour;
    tint::rgb rgb;
    // The greys have row grid_row_count, one past the last hue row, and cell_pos tells them apart
    // by that.
    int column, row;
};

namespace {

// The shade rows of the grid, top to bottom: step along faint ... dark, and half saturation.
struct shade_row {
    // An index into tint::vals_extended that also goes to shade_colour, so a cell's name and its
    // colour come from the same step.
    int step;
    bool half;
};
constexpr shade_row grid_rows[] = {{0, false}, {1, false}, {2, false}, {3, false}, {4, false},
                                   {4, true},  {5, false}, {5, true},  {6, false}, {6, true}};
// The grey row, white to black.
constexpr std::string_view grey_row[16] = {"white",  "grey_14", "grey_13", "grey_12", "light_grey", "grey_10",
                                           "grey_9", "grey",    "grey_7",  "grey_6",  "grey_5",     "dark_grey",
                                           "grey_3", "grey_2",  "grey_1",  "black"};

constexpr double cell_step = 0.55;
constexpr double cell_size = 0.5;
// An unavailable cell's picture is centred in the full cell: (0.5 - 0.4) / 2 leaves 0.05 on each
// side.
constexpr double unavailable_size = 0.4;
constexpr double grid_left = 0.35, grid_top = 0.8;
constexpr int grid_columns = tint::hue_count;
// Must equal the number of entries in grid_rows, since picker_cells indexes that table with it.
constexpr int grid_row_count = 10;

// Every cell of the picker, in grid order: 240 hue cells, then the greys.
using cell = tintwheel::picker_cell;

// Built on the first call and kept in a function static, so references to the list and pointers
// from cell_named stay valid while the program runs.
const std::vector<cell>& picker_cells() {
    static const std::vector<cell> cells = [] {
        std::vector<cell> out;
        for (int r = 0; r < grid_row_count; ++r)
            for (int h = 0; h < grid_columns; ++h) {
                const shade_row sr = grid_rows[r];
                out.push_back({tint::colour_name(tint::vals_extended[std::size_t(sr.step)],
                                                 tint::hues_extended[std::size_t(h)].name, sr.half ? "_s50" : ""),
                               tint::shade_colour(h, sr.step, sr.half), h, r});
            }
        for (int g = 0; g < 16; ++g) {
            std::string_view name = grey_row[g];
            // The result of grey_step is dereferenced unchecked, so a name put into grey_row has
            // to be one that grey_step knows.
            out.push_back({std::string(name), tint::grey_colour(*tint::grey_step(name)), g, grid_row_count});
        }
        return out;
    }();
    return cells;
}

// Matches the whole name and gives null for anything else, which is how receive_picker_fields
// passes over fields that are not colour cells.
const cell* cell_named(std::string_view colour) {
    for (const cell& c : picker_cells())
        if (c.colour == colour) return &c;
    return nullptr;
}

// Column 2 of row 3 lands at x = 0.35 + 2 x 0.55 = 1.45 and y = 0.8 + 3 x 0.55 = 2.45. The greys,
// row 10, lie at y = 0.8 + 5.5 + 0.2 = 6.5.
vec2 cell_pos(const cell& c) {
    // The grey row stands a little apart from the grid.
    const double gap = c.row == grid_row_count ? 0.2 : 0;
    return {grid_left + c.column * cell_step, grid_top + c.row * cell_step + gap};
}

// The ratio 255 replaces the white completely, so the square shows exactly the given colour.
std::string square_of(tint::rgb c) { return "tintwheel_white_square.png^[colorize:#" + tint::hex(c) + ":255"; }

}  // namespace

// "dark_green_s50" becomes "dark_green", then "dark green", then "Dark Green", and ends as "Dark
// Green Dye (low saturation)".
std::string tintwheel::make_readable_color(std::string_view colour) {
    // Read from the untouched name, because the suffix is erased from the copy before the ending
    // is chosen.
    const bool half = colour.find("s50") != std::string_view::npos;
    std::string s(colour);
    // This has to come before underscores turn into spaces, or "_s50" would no longer be found.
    for (auto at = s.find("_s50"); at != std::string::npos; at = s.find("_s50")) s.erase(at, 4);
    for (char& c : s)
        if (c == '_') c = ' ';
    // Upper-case the first letter of every word that begins with a lower-case letter.
    for (std::size_t i = 0; i < s.size(); ++i) {
        const bool starts_word = i == 0 || !std::isalnum(static_cast<unsigned char>(s[i - 1]));
        if (starts_word && std::islower(static_cast<unsigned char>(s[i]))) s[i] = char(std::toupper(s[i]));
    }
    s += " Dye";
    if (half) s += " (low saturation)";
    return s;
}

// An absent key gives a reference to one shared empty value, so callers can test the result, as
// with is_map, without a separate lookup.
const value& tintwheel::field_of(const item_def& def, std::string_view key) {
    static const value nothing;
    auto it = def.fields.find(key);
    return it == def.fields.end() ? nothing : it->second;
}

// Sorts the last right-click into a palette scheme and collects the notes shown under the form. It
// takes the player's state by non-const reference because it marks an undefined node there.
tintwheel::picker_view tintwheel::picker_view_of(airbrush_player& s) const {
    picker_view v;
    v.showall = s.showall;
    if (!s.last_right_clicked) return v;
    auto& rc = *s.last_right_clicked;
    if (!rc.def) {
        // The record keeps the mark, as the field handler reads it again.
        rc.undef = true;
        v.notes.emplace_back("(Right-clicked an undefined node, showing all colors)");
        return v;
    }
    const item_def& def = *rc.def;
    v.has_def = true;
    // The order of these tests matters: the wallmounted and extended image names also contain
    // "tintwheel_palette_", so the split test by substring has to come last.
    if (def.palette == wallmounted_palette_image) {
        v.type = palette_type::wallmounted;
    } else if (def.palette == extended_palette_image) {
        v.notes.emplace_back("(Right-clicked a node that supports all 256 colors, showing them all)");
        // Forced in this view only. The player's own showall is untouched and applies again at the
        // next right-clicked node with a smaller palette.
        v.showall = true;
    } else if (def.palette.find("tintwheel_palette_") != std::string::npos) {
        v.type = palette_type::split;
    }
    // A separate test, not a further branch: a node with the extended palette but without the
    // group gets both notes. A node with some other palette keeps type extended.
    if (def.group(colorable_group) <= 0 || def.palette.find("tintwheel_palette_") == std::string::npos)
        v.notes.emplace_back("(Right-clicked a node not supported by the Airbrush, showing all colors)");
    const value& explist = field_of(def, palette_keys::explist);
    if (explist.is_map()) v.explist = &explist;
    return v;
}

// Adds one cell to the screen. If it is the selected dye, it also hands its finished image and
// tooltip back through indicator and indicator_tip, which the form reuses below the grid.
void tintwheel::make_colored_square(screen& sc, const picker_cell& c, const picker_view& v, bool creative_mode,
                                    const std::optional<std::string>& shown, inventory_ref inv,
                                    std::optional<std::string>& indicator, std::string& indicator_tip) const {
    const std::string dye = "dye:" + c.colour;
    // Creative players get no on-hand marks, as the inventory is not searched for them. The name
    // is resolved first because a dye name can be an alias, such as the two that register_aliases
    // adds for the base dyes.
    const bool on_hand = !creative_mode && inv.contains_item("main", item_stack(p_.registry.resolve(dye)));
    // Showing all colours waives the palette test but not the node's own list: a colour that
    // explist does not mark stays unavailable either way.
    const bool unavailable =
        (!v.showall && !palette_has_color(v.type, c.colour)) || (v.explist && !(*v.explist)[c.colour]);
    const bool selected = shown && *shown == dye;
    std::string image = square_of(c.rgb);
    // An available cell that is both held and selected gets just the selection overlay, while an
    // unavailable one keeps its mark beneath it.
    if (unavailable)
        image += on_hand ? "^tintwheel_onhand_unavailable_overlay.png" : "^tintwheel_unavailable_overlay.png";
    else if (on_hand && !selected)
        image += "^tintwheel_onhand_overlay.png";
    if (selected) {
        // This square, marks and all, becomes the selection indicator.
        image += "^tintwheel_select_overlay.png";
        indicator = image;
    }
    const vec2 at = cell_pos(c);
    const std::string tip = S_(make_readable_color(c.colour)) + "\n(" + dye + ")";
    // Drawn as a picture instead of a button, an unavailable colour cannot be clicked and so sends
    // no field.
    if (unavailable) {
        // A picture has no name, so its tooltip covers its place.
        const double inset = (cell_size - unavailable_size) / 2;
        sc.add(ui::image{
            .pos = {at.x + inset, at.y + inset}, .size = {unavailable_size, unavailable_size}, .texture = image});
        sc.add(ui::tooltip{.text = tip, .pos = at, .size = {cell_size, cell_size}});
    } else {
        sc.add(ui::button{.pos = at,
                          .size = {cell_size, cell_size},
                          .name = c.colour,
                          .type = ui::button::kind::image,
                          .image = image,
                          .border = false});
        sc.add(ui::tooltip{.element = c.colour, .text = tip});
    }
    if (selected) indicator_tip = tip;
}

// Builds the whole form anew from the player's state. Opening it and refreshing it after a click
// are the same call, so anything that must survive a refresh has to be stored in airbrush_player
// first.
void tintwheel::show_airbrush_form(player_ref player) {
    if (!player.valid() || !player.is_player()) return;
    const std::string name = player.name();
    airbrush_player& s = state(name);
    const picker_view v = picker_view_of(s);
    // A pick not yet accepted goes before the dye in use. This refers into the player's state
    // rather than copying, and it may be empty.
    const std::optional<std::string>& shown = s.selected_dye ? s.selected_dye : s.current_dye;
    const bool creative_mode = creative(player);
    inventory_ref inv = player.inventory();

    screen sc;
    // With 24 hue columns the width is 0.7 + 24 x 0.55 = 13.9.
    sc.size = {grid_left * 2 + grid_columns * cell_step, 10.6};
    sc.add(ui::label{.pos = {grid_left, 0.3}, .text = S_("Select a color:")});

    // Stays empty when no cell matches the shown dye or there is none; the question mark picture
    // then takes its place.
    std::optional<std::string> indicator;
    std::string indicator_tip;
    for (const cell& c : picker_cells())
        make_colored_square(sc, c, v, creative_mode, shown, inv, indicator, indicator_tip);

    // One more row than the grid, for the greys: 0.8 + 11 x 0.55 + 0.5 = 7.35. The buttons follow
    // at 8.45 and the notes from 9.45.
    const double foot = grid_top + (grid_row_count + 1) * cell_step + 0.5;
    // The legend is left out in creative mode, where no cell carries the on-hand mark.
    if (!creative_mode) {
        sc.add(ui::image{
            .pos = {grid_left, foot}, .size = {cell_size, cell_size}, .texture = "tintwheel_onhand_overlay.png"});
        sc.add(ui::label{.pos = {grid_left + 0.7, foot}, .text = S_("Dyes")});
        sc.add(ui::label{.pos = {grid_left + 0.7, foot + 0.3}, .text = "on hand"});
    }
    const double sel_x = grid_left + 3.5;
    sc.add(ui::image{.pos = {sel_x, foot},
                     .size = {cell_size, cell_size},
                     .texture = indicator ? *indicator : "tintwheel_select_overlay.png^tintwheel_question.png"});
    if (indicator) sc.add(ui::tooltip{.text = indicator_tip, .pos = {sel_x, foot}, .size = {cell_size, cell_size}});
    if (shown) {
        sc.add(ui::label{.pos = {sel_x + 0.7, foot}, .text = S_("Your selection:")});
        // Stored dyes begin with "dye:", four characters that are cut off to get the colour name.
        sc.add(ui::label{.pos = {sel_x + 0.7, foot + 0.3}, .text = S_(make_readable_color(shown->substr(4)))});
        sc.add(ui::label{.pos = {sel_x + 0.7, foot + 0.6}, .text = "(" + *shown + ")"});
    } else {
        sc.add(ui::label{.pos = {sel_x + 0.7, foot}, .text = S_("Your selection")});
    }
    const double buttons_y = foot + 1.1;
    sc.add(ui::button{
        .pos = {sc.size.x - 4.6, buttons_y}, .size = {2, 0.8}, .name = "cancel", .text = S_("Cancel"), .exit = true});
    sc.add(ui::button{
        .pos = {sc.size.x - 2.4, buttons_y}, .size = {2, 0.8}, .name = "accept", .text = S_("Accept"), .exit = true});
    // The extended type has nothing to narrow down, so the switch appears just for wallmounted and
    // split nodes. These buttons lack the exit flag, and the handler answers them by showing the
    // form again.
    if (v.has_def && v.type != palette_type::extended) {
        if (v.showall) {
            sc.add(ui::button{
                .pos = {grid_left, buttons_y}, .size = {3, 0.8}, .name = "show_avail", .text = S_("Show Available")});
            sc.add(
                ui::label{.pos = {grid_left + 3.2, buttons_y + 0.2}, .text = S_("(Currently showing all 256 colors)")});
        } else {
            sc.add(ui::button{
                .pos = {grid_left, buttons_y}, .size = {3, 0.8}, .name = "show_all", .text = S_("Show All Colors")});
            sc.add(ui::label{.pos = {grid_left + 3.2, buttons_y + 0.2},
                             .text = S_("(Currently only showing what the right-clicked node can use)")});
        }
    }
    double note_y = buttons_y + 1.0;
    for (const std::string& note : v.notes) {
        sc.add(ui::label{.pos = {grid_left, note_y}, .text = S_(note)});
        note_y += 0.35;
    }
    p_.screens.show(name, picker_screen, std::move(sc));
}

// Handles one submission in a fixed order: the show-all switch, then closing, then a click on a
// colour. A pick goes to selected_dye first and reaches current_dye only through Accept.
bool tintwheel::receive_picker_fields(player_ref player, const screen_fields& fields) {
    if (!player.valid() || !player.is_player()) return true;
    const std::string name = player.name();
    // Looked up with find, so that stray fields do not create a record for the player.
    auto it = players_.find(name);
    // Fields from a picker this player never opened through a right-click are ignored.
    if (it == players_.end() || !it->second.last_right_clicked) return true;
    airbrush_player& s = it->second;
    picker_view v = picker_view_of(s);
    v.showall = s.showall;  // the show-all of this screen's fields is the player's own choice only
    auto say = [&](const std::string& line) { p_.chat.send_player(name, line); };

    if (fields.contains("show_all")) {
        s.showall = true;
        show_airbrush_form(player);
        return true;
    }
    if (fields.contains("show_avail")) {
        s.showall = false;
        show_airbrush_form(player);
        return true;
    }
    // Closing can arrive together with "accept", so that field decides. Without it the pending
    // pick is dropped and the dye in use stays.
    if (fields.contains("quit") || fields.contains("accept") || fields.contains("cancel")) {
        if (!fields.contains("accept")) {
            s.selected_dye.reset();
            return true;
        }
        if (!s.selected_dye) {
            say("*** Clicked \"Accept\", but no color was selected!");
            return true;
        }
        // Copied out now, because selected_dye is emptied before the last message uses the name.
        const std::string colour = s.selected_dye->substr(4);
        // Tested again although the click was tested: a player can pick a colour under "Show All
        // Colors", switch back to "Show Available" and then accept.
        if (!v.showall && !palette_has_color(v.type, colour)) {
            say("*** Clicked \"Accept\", but the selected color can't be used on the");
            say("*** node that was right-clicked (and \"Show All\" wasn't in effect).");
            if (s.current_dye)
                say("*** Ignoring it and sticking with " + s.current_dye->substr(4) + ".");
            else
                say("*** Ignoring it.");
            return true;
        }
        s.current_dye = s.selected_dye;
        s.selected_dye.reset();
        say("*** Selected " + colour + " for the airbrush.");
        return true;
    }
    // A colour cell: only the names of the picker's cells are colours.
    for (const auto& [field, text] : fields) {
        if (!cell_named(field)) continue;
        const std::string dye = "dye:" + field;
        // The cell of a dye the player lacks is still a button, so a click on it arrives here and
        // is passed over without a message.
        const bool usable = v.showall || palette_has_color(v.type, field);
        const bool has_it =
            creative(player) || player.inventory().contains_item("main", item_stack(p_.registry.resolve(dye)));
        if (usable && has_it) {
            s.selected_dye = dye;
            // Shown again so that the selection mark and the label move to the new pick.
            show_airbrush_form(player);
        }
        break;
    }
    return true;
}

}  // namespace wh::mods
