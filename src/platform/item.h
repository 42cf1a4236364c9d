#pragma once
// Item definitions: nodes, craft items and tools are all items. A definition is a plain
// value, filled with designated initialisers, copyable and editable until loading ends.
// An absent callback stays empty, since callers ask whether one exists.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/math.h"
#include "platform/metadata.h"
#include "platform/node.h"
#include "platform/players.h"
#include "platform/pointed.h"
#include "platform/sound.h"
#include "platform/stack.h"
#include "platform/value.h"

namespace wh {

// Group name to rating. A group rated 0 is no membership.
using group_map = std::map<std::string, int, std::less<>>;
inline int group_rating(const group_map& g, std::string_view name) {
    auto it = g.find(name);
    return it == g.end() ? 0 : it->second;
}

// What a tool can dig: per group, the time for each level of that group (1 hardest
// to 3 softest), the number of uses and the highest level it digs at all.
// Uses triple for every level the tool has above the node's `level`.
struct group_cap {
    std::map<int, double> times;  // group rating -> seconds
    int uses = 20;                // 0: never wears
    int maxlevel = 1;
};

struct tool_capabilities {
    double full_punch_interval = 1.0;
    int max_drop_level = 0;
    std::map<std::string, group_cap, std::less<>> groupcaps;
    std::map<std::string, int, std::less<>> damage_groups;
    int punch_attack_uses = 0;
    bool operator_empty() const { return groupcaps.empty() && damage_groups.empty(); }
};

// What digging a node gives. Entries are tried in order, each with a chance of one in
// `rarity` (which may be fractional); at most `max_items` entries drop (0: no limit).
struct drop_entry {
    std::vector<std::string> items;  // item texts
    double rarity = 1;
    std::vector<std::string> tools;  // only when dug with one of these ("~" prefix: name contains)
    // Only when dug with a tool in every one of these groups (rated above 0); the hand is in none.
    std::vector<std::string> tool_groups;
    bool inherit_color = false;
};
struct drop_table {
    int max_items = 0;
    std::vector<drop_entry> items;
};
struct drops_itself {};
// A node drops itself by default; a text names what it drops ("" drops nothing).
using drop_spec = std::variant<drops_itself, std::string, drop_table>;

enum class item_type { none, node, craft, tool };

enum class drawtype {
    normal,
    airlike,
    liquid,
    flowingliquid,
    glasslike,
    glasslike_framed,
    glasslike_framed_optional,
    allfaces,
    allfaces_optional,
    torchlike,
    signlike,
    plantlike,
    firelike,
    fencelike,
    raillike,
    nodebox,
    mesh,
    plantlike_rooted
};

enum class paramtype2 {
    none,
    flowingliquid,
    wallmounted,
    facedir,
    four_dir,
    leveled,
    degrotate,
    meshoptions,
    color,
    colorfacedir,
    colorfour_dir,
    colorwallmounted,
    glasslikeliquidlevel,
    colordegrotate
};

enum class liquid_kind { none, source, flowing };

// How a node's tiles use their alpha: not at all, as a cut-out (each pixel shown or not), or
// blended with what lies behind.
enum class texture_alpha { opaque, clip, blend };

// The sides of a node in its own frame, before its facedir turn.
enum class node_side { top, bottom, front, left, back, right };

// One face image with how to draw it.
struct tile {
    std::string name;
    bool backface_culling = true;
    std::optional<std::uint32_t> color;
    // Vertical frames of an animated tile: frame count and seconds for all of them.
    int animation_frames = 0;
    double animation_length = 0;
    tile() = default;
    tile(const char* n) : name(n) {}
    tile(std::string n) : name(std::move(n)) {}
    tile(std::string n, bool cull) : name(std::move(n)), backface_culling(cull) {}
};

// Boxes of a node in node units around its centre. Boxes turn with param2, may be empty,
// may connect to neighbours, and may reach out of their own cell.
struct node_box {
    enum class kind { regular, fixed, wallmounted, connected, leveled } type = kind::regular;
    std::vector<aabb> fixed;
    // wallmounted
    std::vector<aabb> wall_top, wall_bottom, wall_side;
    // connected: boxes added toward each connected neighbour, and when not connected
    std::vector<aabb> connect_top, connect_bottom, connect_front, connect_left, connect_back, connect_right;
    std::vector<aabb> disconnected, disconnected_sides;
    bool empty() const { return type == kind::fixed && fixed.empty(); }
    static node_box boxes(std::vector<aabb> b) { return {.type = kind::fixed, .fixed = std::move(b)}; }
};

// How the screwdriver turns a node.
enum class rotate_mode { face = 1, axis = 2 };
enum class rotate_answer { default_rotation, handled, refused };

// What a lock answers a skeleton key: the secret to cut the key with, and the words the key
// carries (what it opens and whose it is).
struct key_cut {
    std::string secret;
    std::string description;
    std::string owner;
};

struct item_def;
using field_map = std::map<std::string, std::string, std::less<>>;

// Item callbacks take the stack by value and return the stack to leave in the hand;
// no stack leaves the hand as it was.
using item_place_fn =
    std::function<std::optional<item_stack>(item_stack stack, player_ref placer, const pointed_thing& pointed)>;
using item_use_fn =
    std::function<std::optional<item_stack>(item_stack stack, player_ref user, const pointed_thing& pointed)>;
using item_drop_fn = std::function<std::optional<item_stack>(item_stack stack, player_ref dropper, vec3 pos)>;

struct dig_params {
    bool diggable = false;
    double time = 0;
    int wear = 0;  // wear to add, out of 65536
};

struct item_def {
    std::string name;  // set by registration
    item_type type = item_type::none;
    std::string description;
    std::string short_description;
    group_map groups;
    std::string inventory_image;
    std::string inventory_overlay;
    std::string wield_image;
    std::string wield_overlay;
    vec3 wield_scale{1, 1, 1};
    int stack_max = 99;
    double range = 4.0;
    bool liquids_pointable = false;
    std::optional<std::uint32_t> color;
    std::string palette;  // image of a palette for param2 colours
    std::optional<wh::tool_capabilities> tool_capabilities;
    std::string light_source_item;  // unused, reserved
    sound_spec sound_breaks, sound_eat, sound_punch_use;
    std::string node_placement_prediction;

    // Node part.
    wh::drawtype drawtype = wh::drawtype::normal;
    double visual_scale = 1.0;
    std::vector<tile> tiles, overlay_tiles, special_tiles;
    texture_alpha use_texture_alpha = texture_alpha::opaque;
    std::string mesh;
    bool paramtype_light = false;  // paramtype = "light"
    wh::paramtype2 paramtype2 = wh::paramtype2::none;
    std::optional<int> place_param2;
    int light_source = 0;  // 0 to 14
    bool sunlight_propagates = false;
    bool walkable = true;
    bool pointable = true;
    bool diggable = true;
    bool climbable = false;
    bool buildable_to = false;
    bool floodable = false;
    bool is_ground_content = true;
    int waving = 0;
    liquid_kind liquidtype = liquid_kind::none;
    std::string liquid_alternative_flowing, liquid_alternative_source;
    int liquid_viscosity = 0;
    bool liquid_renewable = true;
    int liquid_range = 8;
    int drowning = 0;
    int damage_per_second = 0;  // sampled 0.1 above the feet
    std::optional<std::uint32_t> post_effect_color;
    wh::node_box node_box;
    // Absent, a node is pointed at by its node box when drawn as "nodebox" and by a full cube
    // otherwise, and it collides as its node box whatever it is drawn as (a full cube unless
    // that holds boxes), so a mesh may give its collision shape there.
    std::optional<wh::node_box> selection_box, collision_box;
    std::vector<std::string> connects_to;  // names and "group:" entries
    // Where other connected boxes may join this node. Empty: on every side.
    std::vector<node_side> connect_sides;
    drop_spec drop;
    node_sounds sounds;
    bool legacy_wallmounted = false;

    // Fields that a package adds (farming's `next_plant`, decor keys ...). Other packages
    // read them by name; the engine ignores them.
    value_map fields;

    // Item callbacks.
    item_place_fn on_place;
    item_use_fn on_secondary_use;
    item_drop_fn on_drop;
    item_use_fn on_use;  // replaces punch and dig
    std::function<std::optional<item_stack>(item_stack stack, player_ref user, node dug, const dig_params& params)>
        after_use;

    // Node callbacks. All re-entrant.
    std::function<void(node_pos)> on_construct;
    std::function<void(node_pos)> on_destruct;  // old metadata still readable
    std::function<void(node_pos, node old)> after_destruct;
    // Runs with the live stack; it may move or remove the node. True keeps the item.
    std::function<bool(node_pos, player_ref placer, item_stack& stack, const pointed_thing&)> after_place_node;
    std::function<void(node_pos, node old, const metadata& old_meta, player_ref digger)> after_dig_node;
    std::function<bool(node_pos, player_ref player)> can_dig;
    std::function<void(node_pos, node, player_ref puncher, const pointed_thing&)> on_punch;
    std::function<std::optional<item_stack>(node_pos, node, player_ref clicker, item_stack stack, const pointed_thing&)>
        on_rightclick;
    // Replaces the whole dig; call map.standard_dig to do the usual one.
    std::function<bool(node_pos, node, player_ref digger)> on_dig;
    // True runs the timer again with the same timeout.
    std::function<bool(node_pos, double elapsed)> on_timer;
    std::function<void(node_pos, std::string_view formname, const field_map& fields, player_ref sender)>
        on_receive_fields;
    std::function<int(node_pos, std::string_view from_list, int from_index, std::string_view to_list, int to_index,
                      int count, player_ref)>
        allow_metadata_inventory_move;
    std::function<int(node_pos, std::string_view list, int index, const item_stack&, player_ref)>
        allow_metadata_inventory_put;
    std::function<int(node_pos, std::string_view list, int index, const item_stack&, player_ref)>
        allow_metadata_inventory_take;
    std::function<void(node_pos, std::string_view from_list, int from_index, std::string_view to_list, int to_index,
                       int count, player_ref)>
        on_metadata_inventory_move;
    std::function<void(node_pos, std::string_view list, int index, const item_stack&, player_ref)>
        on_metadata_inventory_put;
    std::function<void(node_pos, std::string_view list, int index, const item_stack&, player_ref)>
        on_metadata_inventory_take;
    std::function<void(node_pos, double intensity)> on_blast;
    // True keeps the node from being flooded.
    std::function<bool(node_pos, node old, node liquid)> on_flood;
    std::function<rotate_answer(node_pos, node, player_ref user, rotate_mode mode, int new_param2)> on_rotate;
    std::function<void(node_pos, player_ref igniter)> on_ignite;
    // Locks: a key used on the node, and a skeleton key used on it with a fresh secret
    // (nothing refuses to cut a key).
    std::function<void(node_pos, player_ref user)> on_key_use;
    std::function<std::optional<key_cut>(node_pos, player_ref user, std::string_view new_secret)> on_skeleton_key_use;
    std::function<void(node_pos, node old, const metadata& old_meta, std::vector<item_stack>& drops)> preserve_metadata;

    bool is_node() const { return type == item_type::node; }
    int group(std::string_view g) const { return group_rating(groups, g); }
};

}  // namespace wh
