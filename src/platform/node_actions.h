#pragma once
// Timed node actions (run on matching nodes of active blocks) and load-time node actions.
//
// Rules the packages count on:
// - Blocks within active_block_range (4) of a player are active.
// - A timed action has an interval and a chance, may ask for any of the 26 neighbours, has
//   height bounds, and gets the object count of its block and of the 27 blocks around.
//   Some 200 run on the commonest nodes, one on air: the engine keeps each block's set of
//   node ids, skips blocks that lack the node or the neighbour, draws the gap to the next
//   hit rather than one roll a node, and spreads the work over steps.
// - Load-time actions run at every load, or once for each block stored before the action
//   existed; they match unregistered names too.

#include <functional>
#include <string>
#include <vector>

#include "platform/math.h"
#include "platform/node.h"

namespace wh {

struct abm_def {
    std::string label;
    std::vector<std::string> nodenames;  // names and "group:" entries
    std::vector<std::string> neighbors;  // empty: any
    double interval = 10;                // seconds
    int chance = 50;                     // one in chance of the matching nodes, each interval
    std::optional<int> min_y, max_y;
    bool catch_up = true;
    std::function<void(node_pos, node, int active_object_count, int active_object_count_wider)> action;
};

struct lbm_def {
    std::string label;
    std::string name;  // unique; remembered in the world for run_at_every_load false
    std::vector<std::string> nodenames;
    bool run_at_every_load = false;
    std::function<void(node_pos, node, double dtime_s)> action;
};

class node_actions {
public:
    virtual ~node_actions() = default;
    virtual void register_abm(abm_def def) = 0;
    virtual void register_lbm(lbm_def def) = 0;
    // Listable and editable until loading ends (an all-loaded callback may still add a name
    // to a list or wrap an action).
    virtual std::vector<abm_def>& abms() = 0;
    virtual std::vector<lbm_def>& lbms() = 0;
};

}  // namespace wh
