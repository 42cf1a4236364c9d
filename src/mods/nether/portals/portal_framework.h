#pragma once
// The portal framework: portal types and their registry, the frames that light, the wormholes
// that carry players through, and the search for where a far portal stands.
//
// A portal keeps all its state in the world, never in memory: the keys "p1", "p2", "target"
// and "portal_type" on its frame and wormhole nodes, its wormhole nodes' param2, one node
// timer at its timerPos, and an entry of the index in the package storage. Delayed travel and
// checkups hold names and positions, and look at the world again before they act.
//
// Types are registered, removed and the ignition item named only while packages load.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "mods/nether/portals/portal_def.h"
#include "platform/platform.h"
#include "platform/pos_text.h"

namespace wh::mods {

class portal_help;
class portal_loot;
class dungeon_loot;

// What a listing of the index gives for one entry.
struct portal_location_info {
    node_pos anchor;
    std::optional<orientation> turn;  // absent when the value does not read back
    bool active = false;
    double distance = 0;
};

// One chapter of the Book of Portals.
struct book_chapter {
    std::string title;  // empty: none
    std::optional<shape_diagram> image;
    std::string text;
};

// Where an absent optional package would be: the help, loot and dungeon-loot packages.
struct portal_optional_packages {
    portal_help* help = nullptr;
    portal_loot* loot = nullptr;
    dungeon_loot* dungeon = nullptr;
};

class portal_framework {
public:
    // The weighting is how often dungeon chests may hold the Book of Portals (0: never).
    portal_framework(platform& p, portal_optional_packages optional, double book_loot_weighting);
    ~portal_framework();
    portal_framework(const portal_framework&) = delete;
    portal_framework& operator=(const portal_framework&) = delete;

    // Registration, while packages load.
    bool register_portal(std::string_view name, portaldef def, std::string_view mod_name = "<mod name not recorded>");
    bool unregister_portal(std::string_view name);
    void register_portal_ignition_item(std::string_view item_name, std::optional<sound_spec> failure_sound);
    // Registers a wormhole node: the defaults, then what `keys` changes of them; a node without
    // keys of its own stops loading.
    void register_wormhole_node(std::string_view name, const std::function<void(item_def&)>& keys);
    static item_def wormhole_nodedef_default(const translator& S);

    // The registry.
    const portaldef* registered(std::string_view name) const;
    int registered_portals_count() const { return int(order_.size()); }
    // Types in registration order.
    std::vector<const portaldef*> registered_portals() const;
    bool is_frame_node(std::string_view name) const { return frame_nodes_.contains(name); }
    const std::string& portal_destination_not_found_message() const { return not_found_message_; }
    const std::string& ignition_item() const { return ignition_item_; }

    // The placement search.
    bool volume_is_natural_and_unprotected(node_pos minp, node_pos maxp, std::string_view player = {});
    // The same for no player; the first call in a run names its caller as deprecated.
    // The calling place is filled in where the call stands, by builtins that the code checkers
    // understand too (not all of them know std::source_location).
    bool volume_is_natural(node_pos minp, node_pos maxp, const char* caller_file = __builtin_FILE(),
                           int caller_line = __builtin_LINE(), const char* caller_function = __builtin_FUNCTION());
    // The box that placing a portal's schematic may change: without an orientation, the union
    // of both quarter turns. An unregistered or absent name takes the ring, the largest shape.
    std::pair<node_pos, node_pos> get_schematic_volume(node_pos anchor, std::optional<orientation> turn = {},
                                                       std::string_view portal_name = {}) const;
    std::optional<int> find_surface_target_y(int target_x, int target_z, std::string_view portal_name = {},
                                             std::string_view player = {});
    std::optional<portal_shape::placement> find_nearest_working_portal(std::string_view portal_name, node_pos anchor,
                                                                       double distance_limit, double y_factor = 1);
    std::vector<portal_location_info> list_closest_portals(const portaldef& def, node_pos anchor,
                                                           double distance_limit = -1, double y_factor = 1) const;

    // Lighting and putting out. The player is empty for a circuit's signal; the material is the
    // node's own name when absent.
    bool ignite_portal(node_pos pos, std::string_view player, std::optional<std::string> material = {});
    bool extinguish_portal(node_pos pos, std::string_view node_name, bool frame_was_destroyed);
    struct found_portal {
        node_pos anchor;
        orientation turn;
        bool lit;
    };
    std::optional<found_portal> is_within_portal_frame(const portaldef& def, node_pos pos);
    // A portal of the type stands there (found), and whether it is lit.
    std::pair<bool, bool> is_portal_at_anchorPos(const portaldef& def, node_pos anchor, orientation turn,
                                                 bool force_load);
    // What a circuit's "on" and "off" signal does at a frame node. The circuit package is absent
    // from this game, so nothing sends them.
    void circuit_signal(node_pos pos, bool on);

    // The state in the world.
    static node_pos get_timerPos_from_p1_and_p2(node_pos p1, node_pos p2);
    static int get_colorfacedir_from_color_and_orientation(int colour, orientation turn, bool horizontal);
    static std::optional<orientation> get_orientation_from_colorfacedir(int param2);
    static std::vector<node_pos> get_mesecon_emission_rules_from_colorfacedir(int param2);
    const portaldef* get_portal_definition(std::string_view frame_node_name, node_pos p1, node_pos p2) const;

    // The Book of Portals, as the registry now stands.
    const std::vector<book_chapter>& book_chapters() const { return book_; }
    bool book_offered_as_loot() const { return book_offered_; }
    screen book_screen() const;

    // The travel's delays, for those who wait on them.
    static constexpr double travel_delay_s = 3;

private:
    struct replaced_by_portalapi;
    void resolve_ids();
    void complete(portaldef& def);
    bool validate(const portaldef& def);
    void register_frame_node(const std::string& name);
    void unregister_frame_node(const std::string& name);
    std::vector<portaldef*> list_portal_definitions_for_frame_node(std::string_view name);
    std::optional<portal_anchor> default_surface_finder(const std::string& type, node_pos pos, std::string_view player);

    void set_portal_metadata(const portaldef& def, node_pos anchor, orientation turn, node_pos destination,
                             bool ignite);
    void set_portal_metadata_and_ignite(const portaldef& def, node_pos anchor, orientation turn, node_pos destination) {
        set_portal_metadata(def, anchor, turn, destination, true);
    }
    void store_portal_location_info(std::string_view type, node_pos anchor, orientation turn, bool active);
    void remove_portal_location_info(std::string_view type, node_pos anchor);
    void ambient_sound_play(const portaldef& def, node_pos where, node_pos timer);
    void ambient_sound_stop(node_pos timer);

    void run_wormhole(node_pos timer);
    void schedule_travel(double delay, std::string player, std::string type, node_pos anchor, orientation turn,
                         node_pos destination);
    void ensure_remote_portal_then_teleport(const std::string& player, const std::string& type, node_pos anchor,
                                            orientation turn, node_pos destination);
    portal_shape::placement locate_or_build_portal(const portaldef& def, node_pos suggested_wormhole,
                                                   orientation suggested, node_pos link);
    void build_portal(const portaldef& def, node_pos anchor, orientation turn, node_pos link);
    void remote_portal_checkup(double elapsed, const std::string& type, node_pos anchor, orientation turn,
                               node_pos link);

    void create_book_of_portals();
    bool add_book_to_help_modpack();
    void add_book_as_treasure();
    void show_book(player_ref reader) const;
    std::string book_title() const;

    platform& p_;
    translator S_;
    portal_optional_packages optional_;
    package_storage& storage_;
    std::map<std::string, portaldef, std::less<>> portals_;
    std::vector<std::string> order_;  // registration order
    std::map<std::string, std::unique_ptr<replaced_by_portalapi>, std::less<>> frame_nodes_;
    std::string not_found_message_;
    std::string ignition_item_;
    std::vector<book_chapter> book_;
    bool book_offered_ = false;
    bool creative_;
    double book_weighting_;
    bool warned_volume_is_natural_ = false;
    bool loaded_ = false;
};

}  // namespace wh::mods
