#pragma once
// The map of one world: blocks of 16³ nodes that are loaded, stored or ungenerated; the
// handlers that run when nodes change; light, liquids, falling and attached nodes; timers,
// metadata and node inventories; searches, rays and paths; and protection.

#include <deque>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/items/inventory_store.h"
#include "engine/items/item_registry.h"
#include "engine/map/block_cache.h"
#include "engine/map/block_codec.h"
#include "engine/map/chunk_workers.h"
#include "engine/map/content_table.h"
#include "engine/map/map_block.h"
#include "engine/map/map_links.h"
#include "engine/map/page_returner.h"
#include "engine/map/path_scratch.h"
#include "engine/storage/save_batch.h"
#include "platform/actions.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "platform/map.h"
#include "platform/objects.h"
#include "platform/registry.h"

namespace wh::engine {

class world_db;
class terrain_gen;
class chunk_buffer;

// Blocks within this many blocks of a player are active.
inline constexpr int active_block_range = 4;
// A block stays loaded this long after its last use.
inline constexpr double block_unload_seconds = 30;
// Emerging loads or generates at most this many blocks a step, so a request of n blocks is
// done within n / this many steps.
inline constexpr int emerge_blocks_per_step = 64;
// Of those, at most this many chunks are generated a step.
inline constexpr int emerge_chunks_per_step = 2;
// Worker threads generating chunks ahead of the requests.
inline constexpr size_t chunk_workers_count = 3;
// The world value that holds overhang waiting for ungenerated blocks.
inline constexpr std::string_view overhang_key = "map_pending_overhang";

// What a save took from the map. Hand it back to changes_saved() once the save committed;
// after a failed save everything stays for the next one.
struct map_changes {
    std::vector<std::pair<node_pos, std::string>> blocks;  // blocks that had unloaded, as handed over
    std::vector<std::pair<std::string, std::string>> world_values;
    std::vector<std::pair<node_pos, std::uint64_t>> stamps;  // loaded blocks as taken, by change stamp
    // The loaded blocks as taken, for finish_block_encoding() on the save worker.
    blocks_to_encode to_encode;
};

class world_map final : public node_map, public inventory_owner {
public:
    // Without terrain, blocks that were never generated come up as air (for tests and tools).
    // The map owns the node inventories of the store.
    world_map(item_registry& items, inventory_store& inventories, game_clock& clock, log_service& log, world_db& db,
              terrain_gen* terrain);
    ~world_map() override;
    world_map(const world_map&) = delete;
    world_map& operator=(const world_map&) = delete;

    // Whether a step waits for a worker to finish a chunk that a player nears. The console
    // waits, so that a script gives the same replies run after run; the window takes such
    // chunks in once they are ready, in the order they were asked for, and never holds a
    // frame for them. Explicit requests (emerge_area) always finish their chunks.
    void set_waits_for_chunks(bool wait) { waits_for_chunks_ = wait; }

    // Wiring to the rooms built after the map. Any may be absent (tests, the menu).
    void connect(object_host* objects, block_object_store* block_objects, game_actions* actions);
    // Where the players are, for active blocks.
    void set_player_positions(std::function<std::vector<vec3>()> positions);
    // After the registry is frozen and the all-loaded callbacks ran; again after an edit.
    void refresh_content();
    const content_table& content() const { return content_; }

    // The phases of a step, in the server's order.
    void step_timers(double dtime);
    void step_liquids(double dtime);
    // How many cells the liquids were asked to look at in this run, for tests and benchmarks.
    std::uint64_t liquid_cells_queued() const { return liquid_cells_queued_; }
    void step_blocks(double dtime);
    // While off, reads and writes do not count as uses of their blocks. The objects' step turns
    // it off: what entities do keeps no block loaded, so that a block far from every player
    // unloads 30 s after a player, a command or a package last used it, and stores the
    // entities in it (which is where creatures that nobody tamed are let go).
    void count_uses(bool on) { uses_counted_ = on; }

    // Adds the changed blocks and the map's world values to a save.
    map_changes collect_changes(save_batch& batch);
    void changes_saved(const map_changes& saved);
    // At shutdown every object is stored as its block would store it when unloading: after
    // on_deactivate it is asked for its saved text, and one that removes itself there, or is
    // not to be saved, is left out. The blocks stay loaded for the save that follows.
    void store_all_objects();
    // The objects room marks a block whose objects moved or changed.
    void mark_block_dirty(node_pos block);
    // The block differs from what the world file holds: the next save takes it. Every
    // change that is to be saved goes through here.
    void mark_unsaved(map_block& b);

    size_t loaded_block_count() const { return blocks_.size(); }
    const std::vector<node_pos>& active_blocks() const { return active_list_; }
    // The same blocks themselves, in the same order. Blocks unload only in the blocks phase,
    // so the pointers hold for the rest of a step.
    const std::vector<map_block*>& active_blocks_at_hand();
    // The game time up to which the block's timers and actions have run.
    double timers_time(const map_block& b) const { return b.ticking ? ticked_until_ : b.timestamp; }
    bool is_active(node_pos block) const { return active_.contains(block); }
    // Blocks that turned active in the last blocks phase, with the seconds they were away.
    const std::vector<std::pair<node_pos, double>>& newly_active() const { return newly_active_; }
    map_block* loaded_block(node_pos block) const;
    // Changes whenever a block loads, generates or unloads: pointers to blocks taken before
    // stay good while it stays the same.
    std::uint64_t block_set_version() const { return block_set_version_; }
    // Changes whenever a node or its metadata changes in any loaded block: while it and the set
    // of loaded blocks stay the same, every block holds the same nodes.
    std::uint64_t nodes_version() const { return nodes_version_; }
    // Loads a stored block (never generates); nullptr when ungenerated or damaged.
    map_block* block_for(node_pos block);
    // Runs on each block that loaded from storage (after its objects returned), in the
    // blocks phase of a step, with the seconds it was away.
    void on_block_loaded(std::function<void(map_block&, double dtime_s)> f) { loaded_hooks_.push_back(std::move(f)); }
    std::uint32_t session() const { return session_; }
    // A value that the map keeps in the world, saved with the next save.
    std::optional<std::string> world_value(std::string_view key);
    void set_world_value(std::string key, std::string value);

    // The console's `protect`: the box is protected against everyone but its owner.
    void add_protected_area(node_pos min, node_pos max, std::string owner);

    // Lights an area of nodes given as one flat array (x fastest, then y, then z) over
    // emin..emax: lamps from light sources, and sun from above the area where `sky_above`.
    // Only reads the content table, so terrain may call it from a worker thread.
    void light_voxels(node_pos emin, node_pos emax, std::vector<node>& nodes, bool sky_above) const;
    // Writes nodes into the map without handlers (generation, schematics, voxel buffers).
    void write_voxels(node_pos emin, node_pos emax, const std::vector<node>& nodes, bool keep_light);

    // node_map
    // Neighbouring reads hit the block at hand; the rest look it up.
    node get_node(node_pos p) const override {
        if (map_block* b = at_hand_.find({p.x >> 4, p.y >> 4, p.z >> 4}); b && p.in_world())
            return b->nodes[size_t(cell_index(p))];
        return get_node_slow(p);
    }
    std::optional<node> get_node_or_null(node_pos p) const override;
    node get_node_load(node_pos p) override;
    void peek_nodes(node_pos min, node_pos max, std::vector<node>& out) const override;
    // The nodes of a loaded block (block coordinates), x fastest, then y, then z, for reads in
    // bulk; null when it is not loaded. Like get_node it loads nothing and counts as no use.
    // Valid until a block loads or unloads.
    const node* block_nodes(node_pos block) const {
        const map_block* b = find_block(block);
        return b ? b->nodes.data() : nullptr;
    }
    // A block's cells listed by id, brought up to date when the block changed since they were
    // last listed. Ids past the registry's are left out.
    const cell_index_by_id& cells_by_id(map_block& b);
    // How often the nodes or metadata of a loaded block changed, 0 when it is not loaded: while
    // the set of loaded blocks stays the same, the same count means the same nodes.
    std::uint64_t block_version(node_pos block) const {
        const map_block* b = find_block(block);
        return b ? b->version : 0;
    }
    const std::string& node_name(node_pos p) const override;

    void set_node(node_pos p, node n) override;
    void set_node(node_pos p, std::string_view name, int param2 = 0) override;
    void remove_node(node_pos p) override;
    void swap_node(node_pos p, node n) override;
    void swap_node(node_pos p, std::string_view name, int param2 = 0) override;
    void bulk_set_node(const std::vector<node_pos>& ps, node n) override;

    node_meta_ref meta(node_pos p) override { return {this, p}; }
    node_timer_ref timer(node_pos p) override { return {this, p}; }

    std::optional<int> light(node_pos p, std::optional<double> time_of_day = {}) const override;
    std::optional<int> natural_light(node_pos p, std::optional<double> time_of_day = {}) const override;
    std::optional<int> artificial_light(node_pos p) const override;

    std::optional<node_pos> find_node_near(node_pos center, int radius, const std::vector<std::string>& names,
                                           bool search_center = false) override;
    std::vector<node_pos> find_nodes_in_area(node_pos min, node_pos max,
                                             const std::vector<std::string>& names) override;
    std::vector<node_pos> find_nodes_in_area_under_air(node_pos min, node_pos max,
                                                       const std::vector<std::string>& names) override;
    std::optional<node_pos> find_node_near(node_pos center, int radius, const content_set& ids,
                                           bool search_center = false) override;
    std::vector<node_pos> find_nodes_in_area(node_pos min, node_pos max, const content_set& ids) override;
    std::vector<node_pos> find_nodes_with_meta(node_pos min, node_pos max) override;
    std::vector<node_pos> find_nodes_in_area_under_air(node_pos min, node_pos max, const content_set& ids) override;

    std::vector<pointed_thing> raycast(vec3 from, vec3 to, bool objects, bool liquids) override;
    line_of_sight_result line_of_sight(vec3 a, vec3 b) override;
    std::optional<std::vector<node_pos>> find_path(const path_request& r) override;

    block_state state_of_block(node_pos node_in_block) const override;
    voxel_area read_area(node_pos min, node_pos max) override;
    void emerge_area(node_pos min, node_pos max, std::function<void()> done = {}) override;
    void keep_loaded(node_pos min, node_pos max, double seconds) override;

    void spawn_falling_node(node_pos p) override;
    void check_for_falling(node_pos p) override;

    bool is_protected(node_pos p, std::string_view player_name) const override;
    void register_protection_check(
        std::function<std::optional<bool>(node_pos, std::string_view player)> check) override;
    void record_protection_violation(node_pos p, std::string_view player_name) override;

    const metadata* meta_read(node_pos p) const override;
    metadata* meta_write(node_pos p) override;
    void meta_set_private(node_pos p, std::string_view key, bool hidden) override;
    inventory_ref node_inventory(node_pos p) override;
    void timer_set(node_pos p, double timeout, double elapsed) override;
    // Adds the block's pending time to each of its timers and notes the least time left.
    static void settle_timers(map_block& b);
    void timer_stop(node_pos p) override;
    std::optional<std::pair<double, double>> timer_get(node_pos p) const override;

    // inventory_owner: the lists of node inventories.
    std::vector<inventory_list>* lists(const inventory_location& loc, bool create) override;
    void changed(const inventory_location& loc) override;
    std::vector<inventory_list>* inventory_lists(node_pos p, bool create);
    void inventory_changed(node_pos p) {
        changed(inventory_location{.type = inventory_location::kind::node, .pos = p});
    }
    // Keys marked private at a node (kept, but hidden from the player's view).
    bool is_private(node_pos p, std::string_view key) const;

private:
    struct emerge_request {
        node_pos min, max;  // blocks
        std::function<void()> done;
        long long cursor = 0;      // blocks before this one are there
        bool near_player = false;  // asked for because a player nears it
    };
    struct kept_area {
        node_pos min, max;  // blocks
        double until;
    };
    struct protected_area {
        node_pos min, max;
        std::string owner;
    };
    struct liquid_cell {
        node_pos pos;
        std::uint64_t due_tick;
    };

    node get_node_slow(node_pos p) const;
    map_block* find_block(node_pos block) const;
    map_block* peek_block(node_pos block) const;  // without counting as a use
    // Whether any loaded block that holds part of [lo, hi] has a node whose boxes reach out
    // of its cell.
    bool boxes_reach_out_near(node_pos lo, node_pos hi) const;
    map_block* block_at(node_pos p) const { return p.in_world() ? find_block(block_of(p)) : nullptr; }
    map_block* block_for_write(node_pos p);
    // A new block, dirty, its nodes unset: the caller writes every one of them.
    map_block& create_block(node_pos block);
    // A new block made elsewhere (its position and nodes set) comes into the map, dirty.
    map_block& install_block(std::unique_ptr<map_block> b);
    void unload_block(node_pos block);
    bool is_kept(node_pos block) const;
    void update_active_blocks();
    void activate_block(map_block& b);
    void finish_loads();
    void run_emerges();
    // Generates the block's chunk; with `only_if_ready`, only once a worker has it done.
    // False when it had to wait for that.
    bool generate_block(node_pos block, bool only_if_ready = false);
    using generated_chunk = made_chunk;
    static generated_chunk make_chunk(const terrain_gen& terrain, node_pos chunk_min,
                                      std::vector<std::unique_ptr<map_block>> spares, terrain_gen::workspace& keep);
    std::vector<std::unique_ptr<map_block>> take_spare_blocks();
    void write_chunk(generated_chunk& chunk);
    void write_callback_changes(const chunk_buffer& chunk);
    void write_overhang(node_pos p, node n);
    void apply_pending_overhang(node_pos block);

    content_id id_for(std::string_view name) const;
    // A change of one node, with what follows from it. A chunk's generated-chunk callbacks write
    // theirs without asking the liquids beside each to look again: generation starts no
    // liquid, and a callback that wants its liquids to flow asks for that.
    // With `lit`, the node comes with its light already worked out (a callback relit its chunk).
    void put_node(map_block& b, node_pos p, node n, bool wakes_liquids = true, bool lit = false);
    void clear_node_state(map_block& b, int index);
    void touch(map_block& b) const;
    // A change of the node at `cell` of b, or (`metadata_only`) of the metadata or inventories.
    static constexpr int metadata_only = -1;
    void mark_changed(map_block& b, int cell);
    // A change of metadata or inventories alone, which leaves what the block's nodes are (the
    // timed actions' index of them, their boxes) as it was.
    void mark_meta_changed(map_block& b);
    void mark_timers_changed(map_block& b);
    // The light of a node in b changed: to be saved, and drawn again.
    void mark_relit(map_block& b);

    // Light.
    int sky_sun(node_pos p) const;
    void update_light(node_pos p, node old);
    void relight(std::vector<node_pos> removed_lamp, std::vector<node_pos> removed_sun, std::vector<node_pos> seeds);
    void spread_light(bool sun, std::vector<node_pos> fill);
    void relight_chunk_faces(node_pos chunk_min, node_pos chunk_max);
    double daylight_ratio(double time_of_day) const;

    // Liquids.
    void queue_liquid(node_pos p, int delay_ticks = 0);
    void queue_chunk_liquids(const chunk_buffer& chunk);
    void queue_liquid_around(node_pos p);
    void queue_loaded_liquids(const map_block& b);
    void flow_liquid(node_pos p);

    // Falling and attached nodes.
    bool check_single_for_falling(node_pos p);
    bool attachment_holds(node_pos p, node n) const;
    void drop_attached(node_pos p, node n);

    item_registry& items_;
    bool content_stale_ = false;
    inventory_store& inventories_;
    game_clock& clock_;
    log_service& log_;
    world_db& db_;
    terrain_gen* terrain_;
    std::map<node_pos, std::vector<std::pair<node_pos, node>>> pending_overhang_;  // for ungenerated blocks
    bool overhang_changed_ = false;                                                // since the last save
    void load_pending_overhang();
    std::string encode_pending_overhang() const;
    // Chunks generating on worker threads, by their lowest node; taken in request order.
    chunk_workers chunk_jobs_{chunk_workers_count};
    void start_chunk_jobs();
    void start_chunk_job(node_pos chunk_min);
    bool waits_for_chunks_ = true;
    void finish_chunk_jobs();
    object_host* objects_ = nullptr;
    block_object_store* block_objects_ = nullptr;
    game_actions* actions_ = nullptr;
    std::function<std::vector<vec3>()> player_positions_;
    content_table content_;
    std::uint32_t session_ = 0;
    // Game time as of the last step phase: reads mark blocks used without asking the clock.
    mutable double now_ = 0;
    bool uses_counted_ = true;
    std::vector<node_pos> player_blocks_;  // where the players were when the active blocks were counted
    double active_recount_timer_ = 0;

    std::unordered_map<node_pos, std::unique_ptr<map_block>> blocks_;
    // Blocks that unloaded, to be made new again: new land comes in a chunk of 125 at a time.
    // Beyond that many, the spares are let go a few each step rather than as they unload: a
    // look that unloads thousands of unused blocks at once then does not also free them all.
    static constexpr size_t max_spare_blocks = 250;
    static constexpr size_t spares_freed_per_step = 64;
    // Blocks let go, and blocks of chunks made, since the allocator last gave memory back.
    size_t freed_since_trim_ = 0;
    page_returner page_returner_;
    std::vector<std::unique_ptr<map_block>> spare_blocks_;
    mutable block_cache at_hand_;
    path_scratch path_scratch_;  // find_path's, kept from search to search
    // Scratch of cells_by_id, by content id; all zero and -1 between calls.
    std::vector<std::uint32_t> id_counts_;
    std::vector<int> id_slots_;
    std::vector<content_id> ids_seen_;
    std::uint64_t block_set_version_ = 0;
    std::uint64_t nodes_version_ = 0;
    std::set<node_pos> damaged_;
    std::map<node_pos, std::string> unsaved_;  // unloaded before the save that takes them
    block_compressor unload_compressor_;       // for the blocks written as they unload
    std::uint64_t last_change_stamp_ = 0;      // see map_block::change_stamp
    // Loaded blocks as they turned dirty, so that a save looks at these alone; some may have
    // been saved or unloaded since.
    std::vector<node_pos> unsaved_blocks_;
    // The content names that saves encode by, shared with the saves under way; made again
    // after the registry changed.
    std::shared_ptr<const content_names> save_names_;
    bool save_names_stale_ = true;
    mutable std::unordered_map<node_pos, bool> stored_;  // has_block answers
    std::vector<node_pos> loaded_queue_;
    std::map<std::string, std::string, std::less<>> world_values_, world_values_changed_;

    std::vector<node_pos> active_list_;
    std::unordered_set<node_pos> active_;
    // The last count of the active blocks: when, around which player blocks, as of which set
    // of loaded blocks, and whether every block it counted was loaded.
    double active_counted_at_ = 0;
    std::vector<node_pos> active_counted_blocks_;
    std::uint64_t active_counted_version_ = ~std::uint64_t(0);
    bool active_counted_whole_ = false;
    std::vector<std::pair<node_pos, double>> newly_active_;
    // The active blocks themselves, good while no block loads or unloads.
    std::vector<map_block*> active_blocks_at_hand_;
    std::uint64_t active_at_hand_version_ = ~std::uint64_t(0);
    std::uint64_t active_at_hand_made_ = 0;  // how often the list above was made
    // The blocks that the node timers' step ticks (those at hand as of the making
    // `ticking_made_`), by position; those among them that have timers, in the same order;
    // and the game time up to which it ticked them.
    std::vector<node_pos> ticking_;
    std::vector<map_block*> ticking_with_timers_;
    std::uint64_t ticking_made_ = ~std::uint64_t(0);
    double ticked_until_ = 0;
    void tick_blocks_at_hand(const std::vector<map_block*>& at_hand);
    void stop_ticking(map_block& b);
    std::vector<kept_area> kept_;
    // The offsets of "find near", shell by shell (index: the shell's distance), made once.
    std::vector<std::vector<node_pos>> near_shells_;
    std::deque<emerge_request> emerges_;
    double unload_check_timer_ = 0;

    std::vector<std::function<void(map_block&, double)>> loaded_hooks_;
    std::vector<std::function<std::optional<bool>(node_pos, std::string_view)>> protection_checks_;
    std::vector<protected_area> protected_areas_;

    std::deque<liquid_cell> liquid_queue_;
    std::unordered_set<node_pos> liquid_queued_;
    std::uint64_t liquid_tick_ = 0;
    std::uint64_t liquid_cells_queued_ = 0;
    double liquid_timer_ = 0;

    int falling_depth_ = 0;
    std::vector<node_pos> falling_pending_;
};

}  // namespace wh::engine
