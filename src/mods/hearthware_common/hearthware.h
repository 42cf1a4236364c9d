#pragma once
// The decor core: every decor package registers its nodes through `register_decor`, which
// fills in the decor defaults, gives a node its storage, owner lock and locked twin, its
// two-cell placement and dig clean-up, and its recipes with material words resolved. Beside
// it stand the placement helpers of beds, banisters and two-cell pieces, the decor ovens,
// the water spray of plumbing, the shared materials and textures, and the box helpers.

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "mods/hearthware_common/decor_boxes.h"
#include "mods/hearthware_common/decor_def.h"
#include "mods/hearthware_common/decor_row.h"
#include "platform/optional_packages.h"
#include "platform/package.h"
#include "platform/platform.h"
#include "platform/translate.h"

namespace wh::base {
class default_package;
}

namespace wh::mods {

class tintwheel;

// Another game's digging group and hardness for a node's own groups, as every decor node gets
// them: handy for crumbly or hand-breakable nodes, else axey for snappy or choppy ones, else
// pickaxey for cracky ones.
void add_other_game_groups(item_def& def);

// A step to a neighbouring cell, y unchanged.
struct cell_step {
    int dx = 0, dz = 0;
    constexpr node_pos from(node_pos p) const { return {p.x + dx, p.y, p.z + dz}; }
};

// Indexed by the horizontal facedir 0 to 3 of the placer's look: "forward" is where the
// placer looks, "right" and "left" are the placer's.
inline constexpr std::array<cell_step, 4> fdir_to_right{{{1, 0}, {0, -1}, {-1, 0}, {0, 1}}};
inline constexpr std::array<cell_step, 4> fdir_to_left{{{-1, 0}, {0, 1}, {1, 0}, {0, -1}}};
inline constexpr std::array<cell_step, 4> fdir_to_fwd{{{0, 1}, {1, 0}, {0, -1}, {-1, 0}}};
// Indexed by a wall direction 2 to 5 (param2 modulo 8); the ceiling and the floor have none.
std::optional<cell_step> wall_fdir_to_right(int wall);
std::optional<cell_step> wall_fdir_to_left(int wall);
std::optional<cell_step> wall_fdir_to_fwd(int wall);

// Tile tints, 32-bit ARGB.
inline constexpr std::uint32_t color_black = 0xff303030;
inline constexpr std::uint32_t color_dark_grey = 0xff606060;
inline constexpr std::uint32_t color_med_grey = 0xffa0a0a0;

// Base-game textures that decor tiles name, or generated stand-ins without the base game.
struct decor_textures {
    std::string glass, default_wood, default_junglewood, water, wool_white, wool_black, wool_grey, wool_dark_grey;
};

// A decor oven: a furnace with a look of its own. Defaults are written into the caller's
// record by register_furnace.
struct furnace_def {
    std::string description;  // empty: "Furnace"
    std::vector<tile> tiles, tiles_active;
    std::string tile_format;  // two "%s": the face, then "" or "_active"
    int output_slots = 4;
    int output_width = 2;
    double cook_speed = 1;  // progress a second of burning
    std::string fire_fg = "default_furnace_fire_fg.png";
    std::string fire_bg = "default_furnace_fire_bg.png";
    std::optional<group_map> groups;  // absent: cracky 2 (and hidden when active)
    node_sounds sounds;
    // Copied over both node definitions (the microwave's box and transparency).
    std::function<void(item_def&)> extra_nodedef_fields;
};

// A stream of water leaving an outlet of a fitting at facedir 0; turned for other facings.
struct particledef {
    vec3 outlet;
    std::pair<double, double> velocity_x;  // min, max
    double velocity_y = 0;
    std::pair<double, double> velocity_z;
    double spread = 0;  // half-width of the square the particles start in
    bool die_on_collision = false;
};

// Fittings spray into any node named "hearthware:" with "sink" somewhere after it: the
// bathroom's sink and the kitchen's sink cabinets, coloured and locked ones too.
bool names_a_sink(std::string_view name);

// Where a hanging piece goes: the cell to build into, and whether the face was a ceiling.
struct ceiling_spot {
    bool is_ceiling = false;
    node_pos pos;
};

class hearthware final : public package {
public:
    static constexpr std::string_view package_name = "hearthware_common";

    hearthware(platform& p, const package_set& loaded);

    // Registers "hearthware:" + name (any package may register there) and its recipes.
    void register_decor(std::string_view name, decor_def def);
    // The decor definition of a row: its groups, look, flags and recipes, with the decor
    // defaults filled in; `words` are the package's own recipe words.
    decor_def piece(const decor_row& row, const translator& S, const decor_words& words = {}) const;
    void register_pieces(std::span<const decor_row> rows, const translator& S, const decor_words& words = {});
    // Recipes that belong to no one row, each naming its output.
    void register_recipes(std::span<const decor_recipe> recipes, const decor_words& words = {});
    // Open and closed, on and off: each form turns into the other, param2 kept, on a
    // right-click (or a punch). Set anew, the new form starts afresh and loses the metadata;
    // swapped, it keeps metadata and timer. `then` runs after, told which form it became.
    struct pair_change {
        bool punch = false;
        bool swap = false;
        std::function<void(node_pos, bool to_second)> then;
    };
    void register_pair(std::string_view first, decor_def a, std::string_view second, decor_def b, pair_change how);
    void convert_colours(colour_conversion conversion);
    // A sound at a node, heard that far.
    void sound_at(node_pos pos, std::string_view sound, double hear_distance, double gain = 1);
    // Storage, logs and lock of a definition with `inventory`; a lockable one also gets its
    // locked twin, made from `original`, registered before it.
    void handle_inventory(std::string_view name, decor_def& def, const decor_def& original);
    // The plain and burning oven and the locked twin of each, and their timed action.
    void register_furnace(std::string_view name, furnace_def& def);

    // Two-cell placement: node1 in the chosen cell, node2 (or plain air) in the cell above,
    // to the placer's right (dir true) or ahead. Each returns the stack to leave in the hand.
    std::optional<item_stack> stack_vertically(item_stack stack, player_ref placer, const pointed_thing& pointed,
                                               std::string_view node1, std::string_view node2);
    std::optional<item_stack> stack_sideways(item_stack stack, player_ref placer, const pointed_thing& pointed,
                                             std::string_view node1, std::string_view node2, bool dir);
    std::optional<item_stack> stack_wing(item_stack stack, player_ref placer, const pointed_thing& pointed,
                                         std::string_view node1, std::string_view node2, std::string_view node1_right,
                                         std::string_view node2_right);
    // Beds: the headboard cell, king-size merging and (trybunks) bunks. True when the bed
    // just placed was taken away again.
    bool bed_expansion(node_pos pos, player_ref placer, item_stack& stack, const pointed_thing& pointed, bool trybunks);
    void unextend_bed(node_pos pos);
    std::optional<item_stack> place_banister(item_stack stack, player_ref placer, const pointed_thing& pointed);
    std::optional<ceiling_spot> find_ceiling(item_stack stack, player_ref placer, const pointed_thing& pointed);
    // Whether the cell to the right of pos along fdir (and, long, the one after it) may take
    // the rest of a one-node piece that reaches over them: exactly air and not protected
    // against the placer, who reads where protection was the cause, through `S`.
    bool check_right(node_pos pos, int fdir, bool long_piece, player_ref placer, const translator& S) const;
    // Sitting is switched off: it does nothing.
    void sit(node_pos, node, player_ref) {}

    // Water spray: a toggle for the right-click of a fitting, and the stop for its destruct.
    void start_particle_spawner(node_pos pos, node n, const particledef& def, std::string_view sound);
    void stop_particle_spawner(node_pos pos);
    // A fitting's right-click: its stream runs, or stops, when the node `depth` cells below it
    // is one of `basins` (which must outlive it). Only that cell counts, not one that a body
    // reaching out of another cell covers.
    std::function<void(node_pos, node, player_ref)> spray_over(int depth, const content_set& basins, particledef stream,
                                                               std::string sound);
    // The destruct of a fitting or basin: the stream `cells` above it stops.
    std::function<void(node_pos)> stop_spray_above(int cells);

    // Material words of recipes and their items; nothing for a word that is no key.
    std::optional<std::string> material(std::string_view key) const;
    const std::map<std::string, std::string, std::less<>>& materials() const { return materials_; }
    const decor_textures& textures() const { return textures_; }
    tile plain_wood, mahogany_wood, dark_wood, lux_wood, white_wood;

    platform& api() const { return p_; }
    const translator& S() const { return S_; }
    // The base game's owner test, for packages that lock nodes of their own.
    bool can_interact_with_node(player_ref player, node_pos pos) const;
    bool has_screwdriver() const { return has_screwdriver_; }

private:
    void load_materials(const package_set& loaded);
    void load_textures(const package_set& loaded);
    tile decor_tile(const tile& t) const;
    void register_shared_crafts();
    void resolve_recipe(decor_craft& craft, std::string_view name) const;
    void install_expand(decor_def& def);
    void install_lock(std::string_view name, item_def& def, std::string infotext);
    void offer_to_conveyor(std::string_view name, const decor_inventory& inv, bool is_furnace);
    void register_locked_twin(std::string_view name, const decor_def& original, const item_def& working);
    void relock(item_def& def, bool remember_unknown);
    void relock_waiting(std::string_view lockable);
    std::string storage_screen_name(std::string_view name, const decor_inventory& inv);
    void show_stored_form(node_pos pos, player_ref player, std::string_view form_name);
    std::optional<item_stack> stack(item_stack stack, player_ref placer, std::optional<int> facing, node_pos cell,
                                    node_pos second, std::string_view node1, std::string_view node2,
                                    const pointed_thing& pointed);
    std::optional<item_stack> rightclick_pointed_thing(node_pos pos, player_ref placer, const item_stack& stack,
                                                       const pointed_thing& pointed);
    std::optional<node_pos> select_node(const pointed_thing& pointed) const;
    bool is_buildable_to(std::string_view player, std::initializer_list<node_pos> cells) const;
    bool buildable(node_pos p) const;

    platform& p_;
    translator S_;
    base::default_package* default_ = nullptr;
    conveyor_api* conveyor_ = nullptr;
    tintwheel* tintwheel_ = nullptr;
    bool has_screwdriver_ = false;
    std::map<std::string, std::string, std::less<>> materials_;
    decor_textures textures_;
    // Stored forms by the name kept in a node's "formspec".
    std::map<std::string, node_screen_fn, std::less<>> forms_;
    // Bare names of lockable nodes, and the twins whose drop or repaint target names a node
    // not registered yet, by that name.
    std::set<std::string, std::less<>> lockable_;
    std::map<std::string, std::vector<std::string>, std::less<>> waiting_twins_;
};

}  // namespace wh::mods
