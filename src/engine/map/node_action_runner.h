#pragma once
// Timed node actions on the nodes of active blocks, and load-time actions on blocks as they
// load. Names resolve to id sets once loading ends; per step only ids are compared.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/items/item_registry.h"
#include "engine/map/world_map.h"
#include "platform/log.h"
#include "platform/node_actions.h"
#include "platform/objects.h"
#include "platform/random.h"

namespace wh::engine {

class node_action_runner final : public node_actions {
public:
    node_action_runner(world_map& map, item_registry& items, random_source& random, log_service& log);
    ~node_action_runner() override;
    node_action_runner(const node_action_runner&) = delete;
    node_action_runner& operator=(const node_action_runner&) = delete;

    void connect(object_host* objects) { objects_ = objects; }
    // After the registry is frozen and the all-loaded callbacks ran.
    void start();
    void step(double dtime);
    // What the map runs on each block that loaded from storage: every load-time action due on
    // it, with the seconds it was away.
    void run_load_actions(map_block& b, double dtime_s);

    void register_abm(abm_def def) override;
    void register_lbm(lbm_def def) override;
    std::vector<abm_def>& abms() override { return abm_defs_; }
    std::vector<lbm_def>& lbms() override { return lbm_defs_; }

private:
    // A set of ids as one byte an id: tested for every node a timed action looks at.
    struct id_table {
        std::vector<std::uint8_t> has;
        bool any = false;
        explicit id_table(const content_set& ids = {});
        bool contains(content_id id) const { return id < has.size() && has[id]; }
    };
    struct timed_action {
        const abm_def* def;
        id_table nodes, neighbors;
        double timer = 0;
        int steps_per_round = 1;
        int phase = 0;  // steps into the current round
        // log(1 - 1/chance) for the last chance it ran with, which is nearly always its own.
        double chance_of_log = 0, log_miss = 0;
    };
    struct load_action {
        const lbm_def* def;
        content_set nodes;
        std::set<std::string, std::less<>> names;  // for stored names nobody registered
        std::uint32_t introduced = 0;              // the session it first ran in
    };
    struct object_counts {
        int block = -1, wider = -1;
    };

    void build();
    const cell_index_by_id* index_of(map_block& b);
    const std::vector<content_id>& ids_near(map_block& b);
    void gather_around(node_pos block, std::array<map_block*, 27>& around) const;
    const std::array<map_block*, 27>& around(map_block& b);
    bool neighbor_at(const std::array<map_block*, 27>& around, int cell, const id_table& ids) const;
    void run_on_block(timed_action& a, map_block& block, double chance);
    object_counts& counts_for(node_pos block);
    // The distinct ids of a block's cells, in `block_ids_`; `id_stamp_` marks those seen in
    // the pass of stamp `stamp_`, so that nothing needs clearing between blocks.
    void collect_block_ids(const map_block& b);
    bool block_may_hold(const load_action& l, const map_block& b) const;
    std::vector<content_id> block_ids_;
    std::vector<std::uint32_t> id_stamp_;
    std::uint32_t stamp_ = 0;
    void catch_up();

    world_map& map_;
    item_registry& items_;
    random_source& random_;
    log_service& log_;
    object_host* objects_ = nullptr;
    std::vector<abm_def> abm_defs_;
    std::vector<lbm_def> lbm_defs_;
    std::vector<timed_action> timed_;
    std::vector<load_action> load_;
    bool started_ = false;
    bool stale_ = false;
    double now_ = 0;
    // Reused from block to block, so that a step allocates nothing.
    std::vector<map_block*> active_;
    std::vector<std::uint16_t> hits_;
    std::vector<std::size_t> picks_;
    // Which ids the block at hand has listed near it already: an id is listed when its entry
    // holds the current stamp, so that no list needs sorting.
    std::vector<std::uint32_t> near_seen_;
    std::uint32_t near_stamp_ = 0;
    std::unordered_map<node_pos, object_counts> counts_;
};

}  // namespace wh::engine
