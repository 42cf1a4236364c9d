#pragma once
// The palette dyes: one node type shows many colours, its param2 choosing an entry of the
// palette image its definition names. Colours are named after dye items ("dye:dark_green").
// The package registers the dyes and their mixing recipes, the airbrush that repaints placed
// palette nodes, a placement hook that gives an uncoloured palette node its palette's neutral
// colour, and the services that palette decor builds on: the conversions between colour names
// and param2, the dig and rotation callbacks, split palettes and coloured recipes.

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/package.h"
#include "platform/platform.h"
#include "platform/translate.h"

namespace wh::mods {

// How a palette node packs its colour into param2 beside its facing.
//   extended:    paramtype2 color, 256 colours, the whole param2; neutral 240 (white)
//   wallmounted: colorwallmounted, colour x 8 + wallmounted direction; neutral colour 0 (white)
//   split:       colorfacedir, one node a hue, row x 32 + facedir; neutral row 0
enum class palette_type { extended, wallmounted, split };

// "extended", "wallmounted", "split"; nothing for any other word.
std::optional<palette_type> palette_type_named(std::string_view word);
std::string_view palette_type_name(palette_type t);

inline constexpr std::string_view extended_palette_image = "tintwheel_palette_extended.png";
inline constexpr std::string_view wallmounted_palette_image = "tintwheel_palette_colorwallmounted.png";
// The palette of a split node of that hue word, or of the greys ("grey").
std::string split_palette_image(std::string_view hue_word);

// The colour name of the entry that param2 picks in a palette image of one of the three
// schemes, or nothing for any other image.
std::optional<std::string> palette_entry_name(std::string_view palette_image, int param2);

// A node the airbrush may repaint carries this group.
inline constexpr std::string_view colorable_group = "tintw_param2_colorable";

// Definition keys (in item_def::fields) that the airbrush reads.
namespace palette_keys {
// A node name painted in place of the node; for a split node its "grey" becomes the new hue.
inline constexpr std::string_view airbrush_replacement_node = "airbrush_replacement_node";
// Both or neither: the first and last character (from 1) of the colour word in a split
// node's full name.
inline constexpr std::string_view color_start = "tintw_color_start";
inline constexpr std::string_view color_end = "tintw_color_end";
// A map of colour names to true: the only colours the node takes.
inline constexpr std::string_view explist = "explist";
}  // namespace palette_keys

// The colour part of param2 for a colour (direction bits zero), and its hue: the place in the
// 24 hues for extended, that place + 1 for split (0 is the grey node), the place among the
// eight wallmounted hues for wallmounted; 0 for every grey.
struct palette_colour {
    int index = 0;
    int hue = 0;
    bool operator==(const palette_colour&) const = default;
};

enum class craft_kind { shaped, shapeless };

// One coloured recipe a colour of a palette. In the recipe "MAIN_DYE" becomes the dye and
// "NEUTRAL_NODE" the neutral node, also inside longer texts.
struct color_craft_def {
    std::string output;  // the whole output name, or what follows the colour word
    palette_type palette = palette_type::split;
    craft_kind type = craft_kind::shaped;
    std::string neutral_node;
    std::vector<std::vector<std::string>> recipe;  // rows; a shapeless recipe is one row
    std::optional<std::string> output_prefix;      // text before the colour word
    std::string output_suffix;                     // text after it, with a prefix
};

struct hsv {
    std::string hue, saturation, shade;
    bool operator==(const hsv&) const = default;
};

// What a player's airbrush remembers, for this run only.
struct airbrush_player {
    std::optional<std::string> current_dye;   // "dye:<colour>", what a left-click paints with
    std::optional<std::string> selected_dye;  // clicked in the picker, not yet accepted
    struct right_click {
        node_pos pos;
        std::string node_name;
        int param2 = 0;
        const item_def* def = nullptr;  // nothing for an unregistered node
        bool undef = false;
    };
    std::optional<right_click> last_right_clicked;
    bool showall = false;
};

class tintwheel final : public package {
public:
    static constexpr std::string_view package_name = "tintwheel";
    static constexpr std::string_view airbrush_item = "tintwheel:airbrush";
    static constexpr std::string_view picker_screen = "tintwheel:dye_select_form";

    tintwheel(platform& p, const package_set& loaded);

    // Colour names and param2. A colour is "dye:" or "tintwheel:" + a colour name.
    static std::optional<palette_colour> getpaletteidx(std::string_view colour, palette_type type);
    // The colour name a node of that definition shows at that param2, or nothing when its
    // palette is of no scheme.
    static std::optional<std::string> color_to_name(int param2, const item_def& def);
    // Six lower-case hex digits, read from a registered dye's image; nothing otherwise.
    std::optional<std::string> get_color_from_dye_name(std::string_view dye) const;
    // The palette scheme of a definition's palette image, if it has one.
    static std::optional<palette_type> palette_of(const item_def& def);

    // Callbacks for palette nodes.
    // on_dig: a neutral node gives back the plain item; a coloured one the standard dig.
    bool on_dig(node_pos pos, node n, player_ref digger);
    std::function<bool(node_pos, node, player_ref)> on_dig_handler();
    // After-place fixes of colorwallmounted nodes: the direction from the placer's look.
    bool fix_rotation(node_pos pos, player_ref placer, item_stack& stack, const pointed_thing& pointed);
    bool fix_rotation_nsew(node_pos pos, player_ref placer, item_stack& stack, const pointed_thing& pointed);
    decltype(item_def::after_place_node) fix_rotation_handler();
    decltype(item_def::after_place_node) fix_rotation_nsew_handler();
    // on_rotate of wall-only wallmounted palette nodes: handled when it turned the node
    // itself, default_rotation when the screwdriver is to apply the new param2.
    rotate_answer fix_after_screwdriver_nsew(node_pos pos, node n, player_ref user, rotate_mode mode, int new_param2);
    decltype(item_def::on_rotate) fix_after_screwdriver_nsew_handler();
    // The construct callback that some extended-palette nodes install: none, so those nodes
    // have no construct callback.
    const std::function<void(node_pos)> on_construct;

    // Registers the 25 nodes of a split palette, name + "_" + each hue and "grey". A
    // description made by a translator ends in its closing mark, not in ")": its shades are
    // appended in their own brackets. Ours leaves no mark, so the caller says which it is.
    void generate_split_palette_nodes(std::string_view name, const item_def& def, std::optional<std::string> drop = {},
                                      bool translated_description = false);
    // One item coloured with the dye's palette index: its text and the index.
    std::pair<std::string, int> make_colored_itemstack(std::string_view item, palette_type type,
                                                       std::string_view dye) const;
    // One recipe per colour of the palette: 32 wallmounted, 257 extended, 198 split.
    void register_color_craft(const color_craft_def& def);
    // True when every position is loaded, buildable_to and not protected against the player.
    bool is_buildable_to(std::string_view player, const std::vector<node_pos>& positions) const;
    static hsv get_hsv(std::string_view name);

    // Two lookups kept for the packages that read them; nothing in this one does.
    //   gpidx_shades: the shade keys of split palettes, faint aside, to their rows;
    //   gpidx_aliases: three colour words to the names they stand for ("pink" -> "light_red").
    static const std::map<std::string, int, std::less<>>& gpidx_shades();
    static const std::map<std::string, std::string, std::less<>>& gpidx_aliases();
    // Older palette packages still call these after placing and digging: they take anything
    // and do nothing, since the placement hook and on_dig do the work.
    static void recolor_on_place(const auto&...) {}
    static void after_dig_node(const auto&...) {}

    // The colours each scheme can show, fixed at load.
    bool palette_has_color(palette_type type, std::string_view colour) const;
    std::size_t palette_color_count() const { return palette_has_color_.size(); }

    // The airbrush.
    void show_airbrush_form(player_ref player);
    void on_airbrush(player_ref player, const pointed_thing& pointed);
    static std::string make_readable_color(std::string_view colour);
    const airbrush_player* airbrush_state(std::string_view player) const;
    struct picker_cell;  // one colour of the picker

    platform& api() const { return p_; }
    const translator& S() const { return S_; }

private:
    void register_aliases();
    void register_dyes();
    void register_mixing_recipes();
    void fill_palette_has_color();
    void register_placement_hook();
    void neutralise_placed(node_pos pos, node placed, player_ref placer, const item_stack& stack);
    void register_airbrush();
    std::optional<item_stack> airbrush_right_click(item_stack stack, player_ref placer, const pointed_thing& pointed);
    bool receive_picker_fields(player_ref player, const screen_fields& fields);
    void paint_node(player_ref player, node_pos pos, const std::string& dye);
    airbrush_player& state(std::string_view player);
    bool creative(player_ref player) const;
    // A key of a definition's fields; nothing when absent.
    static const value& field_of(const item_def& def, std::string_view key);
    struct picker_view;
    picker_view picker_view_of(airbrush_player& s) const;
    void make_colored_square(screen& sc, const picker_cell& c, const picker_view& v, bool creative_mode,
                             const std::optional<std::string>& shown, inventory_ref inv,
                             std::optional<std::string>& indicator, std::string& indicator_tip) const;

    platform& p_;
    translator S_;
    bool base_dyes_ = false;
    std::set<std::string, std::less<>> palette_has_color_;
    std::map<std::string, airbrush_player, std::less<>> players_;
};

}  // namespace wh::mods
