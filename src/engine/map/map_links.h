#pragma once
// What the map needs from the rooms beside it, kept to the few calls it makes, so that
// the map can be built and tested without them.

#include <vector>

#include "engine/objects/stored_object.h"
#include "platform/math.h"

namespace wh::engine {

// The objects room's side of a block: the objects in it, as the block stores them.
class block_object_store {
public:
    virtual ~block_object_store() = default;
    // Unloading: the objects leave the world (after on_deactivate). Otherwise a snapshot.
    virtual std::vector<stored_object> store_block_objects(node_pos block, bool unloading) = 0;
    // A save's snapshot of the objects of many blocks at once, without side effects: for each
    // block, in the same order, what store_block_objects(block, false) gives.
    virtual std::vector<std::vector<stored_object>> snapshot_block_objects(const std::vector<node_pos>& blocks) = 0;
    virtual void activate_block_objects(node_pos block, std::vector<stored_object> objects, double dtime_s) = 0;
    // Blocks whose objects changed since the last call; the map encodes them at the next save.
    virtual std::vector<node_pos> take_changed_blocks() = 0;
    // Whether an object left the block, or was removed from it, since the last call of
    // take_changed_blocks(): what the world file holds of the block may still have it.
    virtual bool objects_left(node_pos block) const = 0;
};

}  // namespace wh::engine
