#pragma once
// The map: nodes, their metadata and timers, light, searches, rays and paths.
//
// Rules the packages count on:
// - A block (16 nodes a side) is loaded, stored or ungenerated. A plain read of one that is
//   not loaded gives `ignore` and loads nothing. A voxel-buffer read loads but never
//   generates. Generating is its own request, done within a bounded number of steps.
//   A block stays loaded for 30 s after its last use; a plain read is no use, it keeps
//   nothing loaded (loads, writes, voxel reads and active blocks are).
// - Set: on_destruct (old metadata readable), replace, clear metadata and timer,
//   after_destruct, on_construct; all re-entrant. Swap runs nothing and keeps metadata and
//   timer. Generation and schematics run no callbacks.
// - Stored blocks keep node names, unregistered ones too, with param2 and metadata.
// - Node timers are saved, may start with negative elapsed time, and after an absence fire
//   once with all of it. A handler returning true restarts the timer; false leaves a timer
//   that the handler itself started.
// - Light is 0 to 15, sun and lamps apart, and can be asked for any time of day. Noon under
//   open sky is 15.
// - "Find near" leaves out the centre. Searches have a stable order.
// - Rays use selection boxes, skip the unpointable, take liquids on request, and give hits
//   in order. Line of sight is blocked by anything but air and names the blocker. Path
//   search takes jump and drop limits, start first.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/content_set.h"
#include "platform/inventory.h"
#include "platform/math.h"
#include "platform/metadata.h"
#include "platform/node.h"
#include "platform/pointed.h"

namespace wh {

class node_map;

// Metadata of one node, by position. Writes mark the block changed.
class node_meta_ref {
public:
    node_meta_ref() = default;
    node_meta_ref(node_map* map, node_pos pos) : map_(map), pos_(pos) {}
    node_pos pos() const { return pos_; }

    std::string get_string(std::string_view key) const;
    int get_int(std::string_view key) const;
    double get_float(std::string_view key) const;
    bool contains(std::string_view key) const;
    void set_string(std::string_view key, std::string_view text) const;
    void set_int(std::string_view key, long long n) const;
    void set_float(std::string_view key, double n) const;
    // A snapshot of every field, and replacing all of them at once.
    metadata to_metadata() const;
    void from_metadata(const metadata& m) const;
    inventory_ref inventory() const;
    // Keys hidden from the player's view of the node (still saved).
    void mark_private(std::string_view key, bool hidden = true) const;

private:
    node_map* map_ = nullptr;
    node_pos pos_;
};

class node_timer_ref {
public:
    node_timer_ref() = default;
    node_timer_ref(node_map* map, node_pos pos) : map_(map), pos_(pos) {}
    void start(double timeout) const;                // elapsed 0
    void set(double timeout, double elapsed) const;  // elapsed may be negative
    void stop() const;
    double timeout() const;  // 0 when not started
    double elapsed() const;
    bool is_started() const;

private:
    node_map* map_ = nullptr;
    node_pos pos_;
};

enum class block_state { ungenerated, stored, loaded };

struct line_of_sight_result {
    bool clear = true;
    std::optional<node_pos> blocker;
};

struct path_request {
    node_pos from, to;
    int searchdistance = 16;
    int max_jump = 1;
    int max_drop = 1;
};

// A copy of an area of nodes, for reading many at once (x fastest, then y, then z).
struct voxel_area {
    node_pos min, max;
    std::vector<node> nodes;
    int index(node_pos p) const {
        return (p.z - min.z) * (max.y - min.y + 1) * (max.x - min.x + 1) + (p.y - min.y) * (max.x - min.x + 1) +
               (p.x - min.x);
    }
    bool contains(node_pos p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y && p.z >= min.z && p.z <= max.z;
    }
};

class node_map {
public:
    virtual ~node_map() = default;

    // Reads. Outside the world or not loaded: ignore.
    virtual node get_node(node_pos p) const = 0;
    virtual std::optional<node> get_node_or_null(node_pos p) const = 0;
    // Loads the block from storage when needed (never generates).
    virtual node get_node_load(node_pos p) = 0;
    virtual const std::string& node_name(node_pos p) const = 0;
    // The nodes of the box min..max as one flat array (x fastest, then y, then z), read as
    // get_node reads them: loads nothing, and what is not loaded is ignore. Physics reads an
    // object's surroundings this way, a block at a time.
    virtual void peek_nodes(node_pos min, node_pos max, std::vector<node>& out) const {
        out.clear();
        for (int z = min.z; z <= max.z; ++z)
            for (int y = min.y; y <= max.y; ++y)
                for (int x = min.x; x <= max.x; ++x) out.push_back(get_node({x, y, z}));
    }

    // Writes, running the node's handlers (see the rules above).
    virtual void set_node(node_pos p, node n) = 0;
    virtual void set_node(node_pos p, std::string_view name, int param2 = 0) = 0;
    virtual void remove_node(node_pos p) = 0;
    virtual void swap_node(node_pos p, node n) = 0;
    virtual void swap_node(node_pos p, std::string_view name, int param2 = 0) = 0;
    virtual void bulk_set_node(const std::vector<node_pos>& ps, node n) = 0;

    virtual node_meta_ref meta(node_pos p) = 0;
    virtual node_timer_ref timer(node_pos p) = 0;

    // Light 0 to 15 at a time of day (0 midnight, 0.5 noon; absent: now); nothing when
    // the block is not loaded.
    virtual std::optional<int> light(node_pos p, std::optional<double> time_of_day = {}) const = 0;
    virtual std::optional<int> natural_light(node_pos p, std::optional<double> time_of_day = {}) const = 0;
    virtual std::optional<int> artificial_light(node_pos p) const = 0;

    // Searches, in a stable order. Names may be "group:" entries.
    virtual std::optional<node_pos> find_node_near(node_pos center, int radius, const std::vector<std::string>& names,
                                                   bool search_center = false) = 0;
    virtual std::vector<node_pos> find_nodes_in_area(node_pos min, node_pos max,
                                                     const std::vector<std::string>& names) = 0;
    virtual std::vector<node_pos> find_nodes_in_area_under_air(node_pos min, node_pos max,
                                                               const std::vector<std::string>& names) = 0;
    // The same with the names resolved beforehand, for searches on a per-step path: a set that
    // the caller built once, after loading (the registry's `ids`).
    virtual std::optional<node_pos> find_node_near(node_pos center, int radius, const content_set& ids,
                                                   bool search_center = false) = 0;
    virtual std::vector<node_pos> find_nodes_in_area(node_pos min, node_pos max, const content_set& ids) = 0;
    virtual std::vector<node_pos> find_nodes_in_area_under_air(node_pos min, node_pos max, const content_set& ids) = 0;
    // The loaded nodes in the box that carry metadata or an inventory, in the order of the
    // other searches (x fastest, then y, then z). Loads nothing.
    virtual std::vector<node_pos> find_nodes_with_meta(node_pos min, node_pos max) = 0;

    virtual std::vector<pointed_thing> raycast(vec3 from, vec3 to, bool objects, bool liquids) = 0;
    virtual line_of_sight_result line_of_sight(vec3 a, vec3 b) = 0;
    // The path start first, or nothing when none is found.
    virtual std::optional<std::vector<node_pos>> find_path(const path_request& r) = 0;

    // Blocks.
    virtual block_state state_of_block(node_pos node_in_block) const = 0;
    virtual voxel_area read_area(node_pos min, node_pos max) = 0;  // loads, never generates
    // Asks for an area to be loaded or generated; the callback runs once it is, within a
    // bounded number of steps.
    virtual void emerge_area(node_pos min, node_pos max, std::function<void()> done = {}) = 0;
    // Keeps the blocks of an area from unloading while this is held (0 seconds: release).
    virtual void keep_loaded(node_pos min, node_pos max, double seconds) = 0;

    // Falling and attached nodes.
    virtual void spawn_falling_node(node_pos p) = 0;
    virtual void check_for_falling(node_pos p) = 0;

    // Protection: checks registered by packages, then the engine's own areas.
    virtual bool is_protected(node_pos p, std::string_view player_name) const = 0;
    virtual void register_protection_check(
        std::function<std::optional<bool>(node_pos, std::string_view player)> check) = 0;
    virtual void record_protection_violation(node_pos p, std::string_view player_name) = 0;

    // Behind node_meta_ref and node_timer_ref.
    virtual const metadata* meta_read(node_pos p) const = 0;
    virtual metadata* meta_write(node_pos p) = 0;  // nullptr when not loaded; marks the block
    virtual void meta_set_private(node_pos p, std::string_view key, bool hidden) = 0;
    virtual inventory_ref node_inventory(node_pos p) = 0;
    virtual void timer_set(node_pos p, double timeout, double elapsed) = 0;
    virtual void timer_stop(node_pos p) = 0;
    virtual std::optional<std::pair<double, double>> timer_get(node_pos p) const = 0;  // timeout, elapsed
};

}  // namespace wh
