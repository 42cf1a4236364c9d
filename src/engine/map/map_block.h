#pragma once
// A block: 16 nodes a side, with the metadata, inventories and timers of its nodes, and
// the objects it holds while they wait to be activated.

#include <array>
#include <atomic>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/objects/stored_object.h"
#include "platform/inventory.h"
#include "platform/math.h"
#include "platform/metadata.h"
#include "platform/node.h"

namespace wh::engine {

inline constexpr int block_size = 16;
inline constexpr int block_volume = block_size * block_size * block_size;

// Floor division by 16 (an arithmetic shift), so that -1 lies in block -1.
constexpr int block_coord(int v) { return v >> 4; }
static_assert(block_coord(-1) == -1 && block_coord(-16) == -1 && block_coord(-17) == -2 && block_coord(15) == 0);
constexpr node_pos block_of(node_pos p) { return {block_coord(p.x), block_coord(p.y), block_coord(p.z)}; }
constexpr node_pos block_origin(node_pos block) {
    return {block.x * block_size, block.y * block_size, block.z * block_size};
}
// x fastest, then y, then z.
constexpr int cell_index(node_pos p) {
    return (p.x & (block_size - 1)) + (p.y & (block_size - 1)) * block_size +
           (p.z & (block_size - 1)) * block_size * block_size;
}
constexpr node_pos cell_offset(int index) {
    return {index % block_size, (index / block_size) % block_size, index / (block_size * block_size)};
}

// Light is kept in param1: sunlight in the high four bits, lamps in the low four.
constexpr int sun_of(node n) { return n.param1 >> 4; }
constexpr int lamp_of(node n) { return n.param1 & 0x0F; }
constexpr std::uint8_t pack_light(int sun, int lamp) { return std::uint8_t((sun << 4) | lamp); }

struct node_extra {
    metadata meta;
    std::set<std::string, std::less<>> private_keys;
    std::vector<inventory_list> inventory;
    bool empty() const { return meta.empty() && inventory.empty(); }
};

struct node_timer {
    double timeout = 0;
    double elapsed = 0;
    bool operator==(const node_timer&) const = default;
};

struct map_block;

// The cells of one id in a block, in order: every cell of it, as in the many blocks that
// are all air or all stone, without a list of all 4,096; or those of the list.
struct id_cells {
    bool every = false;
    std::vector<std::uint16_t> listed;

    std::size_t size() const { return every ? std::size_t(block_volume) : listed.size(); }
    std::uint16_t operator[](std::size_t k) const { return every ? std::uint16_t(k) : listed[k]; }
    // The list, to change: made whole first where it stood for every cell.
    std::vector<std::uint16_t>& edit() {
        if (every) {
            listed.resize(block_volume);
            for (std::size_t k = 0; k < listed.size(); ++k) listed[k] = std::uint16_t(k);
            every = false;
        }
        return listed;
    }
};

// The cells of a block by content id, for the timed node actions: which ids a block holds
// and where. Rebuilt when the block changed since.
struct cell_index_by_id {
    std::uint64_t version = ~std::uint64_t(0);
    std::vector<std::pair<content_id, id_cells>> cells;
    // The ids in this block and the 26 around it, as of `near_time`.
    std::vector<content_id> near_ids;
    double near_time = -1e300;
    // The loaded blocks around (this one in the middle, x fastest), as of the map's set of
    // loaded blocks `around_version`: they hold while no block loads or unloads.
    std::array<map_block*, 27> around{};
    std::uint64_t around_version = ~std::uint64_t(0);
};

// Which nodes of a block are full cubes and which have other collision boxes (the rest have
// none), a bit a node: by layer (y), a row of 16 bits (x, lowest bit first) for each z. One
// layer of both lies in one line, so that a body on a floor reads a line or two of each block.
struct alignas(64) collision_layer {
    std::array<std::uint16_t, block_size> cube;   // by z
    std::array<std::uint16_t, block_size> other;  // by z
};
static_assert(sizeof(collision_layer) == 64);
using collision_shapes = std::array<collision_layer, block_size>;  // by y

// All that a block holds besides its nodes.
struct block_header {
    // What the step reads and writes of each active block that has timers, at the front.
    std::map<int, node_timer> timers;
    // Game time up to which timers and actions have run; while the node timers' step ticks
    // the block (`ticking`), the map holds that time for all the blocks it ticks, so that the
    // step reads nothing of a block without timers (world_map::timers_time).
    double timestamp = 0;
    // Time that every timer of the block has run and that is not yet in its `elapsed`, and
    // the least time any timer had left when they were last brought up to date: a step
    // looks at each timer only once one may be due, not every step.
    double timers_pending = 0;
    double timers_least_left = 0;
    bool ticking = false;
    bool ticking_with_timers = false;          // among the ticked blocks that the step looks at
    std::uint32_t ticking_index = 0;           // where among the ticked blocks, which tick in that order
    std::map<int, node_extra> extras;          // by cell index, so that encoding is in a stable order
    std::map<int, std::string> unknown_names;  // stored names nobody registered, kept for the disk
    std::vector<stored_object> objects;        // loaded from disk, not yet handed to the objects room

    bool dirty = false;         // changed since the last save
    node_pos pos;               // in block coordinates
    std::uint64_t version = 0;  // bumped on every change of a node or its metadata
    // What the physics keeps of the nodes, beside the change count it reads with it:
    // whether a node of the block has collision boxes that reach out of its cell, as of
    // `collision_reach_version` and the physics' table of node boxes `collision_reach_content`
    // (collision and selection boxes may differ), kept by the map across single node changes
    // (a moving box looks around the cells it sweeps only near such nodes); and the collision
    // shapes below, as of `shapes_version` and the table `shapes_content`, but for the layers
    // `changed_layers` (bit y): the map notes there the layers in which nodes change, and keeps
    // `shapes_version` equal to `version` while it does, so that the physics looks again only
    // at those layers.
    std::uint64_t collision_reach_version = ~std::uint64_t(0);
    std::uint64_t collision_reach_content = ~std::uint64_t(0);
    bool collision_boxes_reach_out = false;
    std::uint16_t changed_layers = 0;
    std::uint64_t shapes_version = ~std::uint64_t(0);
    std::uint64_t shapes_content = ~std::uint64_t(0);
    std::uint64_t light_version = 0;  // bumped whenever the light of one of its nodes changes
    // Of the map's changes, the last one made to this block (nodes, light, metadata, timers,
    // objects), or its load. Unlike `version` it never starts again when the block loads
    // again, so a save that commits late knows whether the block it took is still the same.
    std::uint64_t change_stamp = 0;
    double last_used = 0;       // game time
    std::uint32_t session = 0;  // the world session in which it was last written
    // The session it had been written in when it loaded, whatever writes it since: the
    // load-time actions that run once go by this.
    std::uint32_t session_when_loaded = 0;
    bool had_objects = false;  // objects were activated from it since it loaded
    cell_index_by_id by_id;    // kept by the timed node actions and the searches
    // The version at which a search last read the block's cells one by one: a search that
    // finds it unchanged since has its cells listed by id, for the searches after it.
    std::uint64_t searched_version = ~std::uint64_t(0);
    // Whether a node of the block has boxes that reach out of its cell, as of `reach_version`
    // (rays look around the cells they pass only near such nodes).
    std::uint64_t reach_version = ~std::uint64_t(0);
    bool boxes_reach_out = false;
    collision_shapes shapes;

    node_pos origin() const { return block_origin(pos); }
};

// A block's nodes. A copy shares them (a save takes a block's nodes as they stand without
// copying 16 KB), and the first write through either side gives it an array of its own, so
// what a save worker reads never changes under it. Reads go straight to the array; every
// write goes through edit() (or overwrite(), for a writer that sets every node).
class block_nodes {
public:
    block_nodes() : shared_(new shared) {}
    block_nodes(const block_nodes& o) noexcept : shared_(o.shared_) {
        shared_->refs.fetch_add(1, std::memory_order_relaxed);
    }
    block_nodes& operator=(const block_nodes& o) noexcept {
        block_nodes keep(o);
        std::swap(shared_, keep.shared_);
        return *this;
    }
    ~block_nodes() { release(shared_); }

    const node& operator[](size_t i) const { return shared_->nodes[i]; }
    const node* data() const { return shared_->nodes.data(); }
    const node* begin() const { return data(); }
    const node* end() const { return data() + block_volume; }
    static constexpr size_t size() { return block_volume; }

    // The nodes to write, copied first where another holder still reads them.
    node* edit() {
        if (!alone()) replace(true);
        return shared_->nodes.data();
    }
    node& edit(size_t i) { return edit()[i]; }
    // The same for a writer that sets every node: nothing is copied.
    node* overwrite() {
        if (!alone()) replace(false);
        return shared_->nodes.data();
    }
    bool operator==(const block_nodes& o) const { return shared_ == o.shared_ || shared_->nodes == o.shared_->nodes; }

private:
    struct shared {
        std::atomic<std::uint32_t> refs{1};
        std::array<node, block_volume> nodes{};
    };
    // The holder that sees itself alone after another let go writes only after that one's reads
    // (acquire here, release in release()).
    bool alone() const { return shared_->refs.load(std::memory_order_acquire) == 1; }
    static void release(shared* s) {
        if (s->refs.fetch_sub(1, std::memory_order_acq_rel) == 1) delete s;
    }
    void replace(bool keep_nodes) {
        auto* fresh = keep_nodes ? new shared{{1}, shared_->nodes} : new shared;
        release(std::exchange(shared_, fresh));
    }

    shared* shared_;
};

struct map_block : block_header {
    block_nodes nodes;

    // A block that unloaded, made new for `at` with its nodes left as they were, for a
    // caller that writes them all: that spares allocating it and setting 4,096 nodes twice.
    void reuse_for(node_pos at) {
        static_cast<block_header&>(*this) = block_header{};
        pos = at;
    }
};

}  // namespace wh::engine
