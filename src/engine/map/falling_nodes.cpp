// Falling nodes (group falling_node) become falling entities when nothing holds them up;
// attached nodes (group attached_node) drop as items when their mounting goes.
#include "engine/map/world_map.h"
#include "platform/actions.h"
#include "platform/value.h"

namespace wh::engine {

namespace {
// A column of sand falls one node at a time, each fall checking the one above it; this
// bounds how many cells one check may visit.
constexpr int max_falling_checks = 1024;
constexpr std::string_view falling_entity = "__builtin:falling_node";

// The cell a wallmounted node hangs from.
node_pos wallmounted_step(int w) { return round_node(wallmounted_to_dir(w)); }

// The back of a facedir node: the direction it faces away from.
node_pos facedir_back(int f) {
    switch ((f % 32) % 4) {
        case 0:
            return {0, 0, -1};
        case 1:
            return {-1, 0, 0};
        case 2:
            return {0, 0, 1};
        default:
            return {1, 0, 0};
    }
}
}  // namespace

// Attached nodes: rating 1 follows the wall for wallmounted nodes and the floor otherwise;
// 2 the back of a facedir node; 3 the ceiling; 4 always the floor.
bool world_map::attachment_holds(node_pos p, node n) const {
    const auto& props = content_[n.id];
    node_pos step{0, -1, 0};
    switch (props.attached) {
        case 1:
            if (props.turn == box_turn::wallmounted) {
                const item_def& def = items_.def(n.id);
                int w = def.paramtype2 == paramtype2::colorwallmounted ? n.param2 % 8 : n.param2;
                // A wallmounted param2 says which way the mounting lies.
                step = wallmounted_step(w);
            }
            break;
        case 2:
            step = facedir_back(n.param2);
            break;
        case 3:
            step = {0, 1, 0};
            break;
        default:
            break;
    }
    node support = get_node(p + step);
    if (support.id == content_ignore) return true;  // unknown ground holds until it loads
    return content_[support.id].walkable;
}

void world_map::drop_attached(node_pos p, node n) {
    std::vector<item_stack> drops;
    if (actions_) drops = actions_->node_drops(n, "", nullptr, p);
    remove_node(p);
    if (objects_) {
        for (const auto& s : drops) objects_->add_item(p.center(), s);
    }
}

bool world_map::check_single_for_falling(node_pos p) {
    node n = get_node(p);
    if (n.id == content_ignore || n.id == content_air) return false;
    const auto& props = content_[n.id];
    if (props.falling) {
        node below = get_node(p.below());
        if (below.id == content_ignore) return false;
        const auto& under = content_[below.id];
        bool open = !under.known || under.buildable_to;
        // A floating node rests on liquid.
        if (props.floats && under.liquid != liquid_kind::none) open = false;
        if (open) {
            spawn_falling_node(p);
            return true;
        }
    }
    if (props.attached && !attachment_holds(p, n)) {
        drop_attached(p, n);
        return true;
    }
    return false;
}

void world_map::check_for_falling(node_pos p) {
    if (!content_.built()) return;
    falling_pending_.push_back(p);
    // A check started from inside another one (a removal by a fall) joins its work list.
    if (falling_depth_ > 0) return;
    ++falling_depth_;
    int budget = max_falling_checks;
    while (!falling_pending_.empty() && budget-- > 0) {
        node_pos q = falling_pending_.back();
        falling_pending_.pop_back();
        static constexpr node_pos around[] = {{0, 0, 0},  {0, 1, 0}, {0, -1, 0}, {1, 0, 0},
                                              {-1, 0, 0}, {0, 0, 1}, {0, 0, -1}};
        for (node_pos d : around) {
            node_pos r = q + d;
            // What fell or dropped leaves a gap: its neighbours are looked at again.
            if (check_single_for_falling(r) && r != q) falling_pending_.push_back(r);
        }
    }
    falling_pending_.clear();
    --falling_depth_;
}

void world_map::spawn_falling_node(node_pos p) {
    node n = get_node(p);
    if (n.id == content_ignore || n.id == content_air) return;
    metadata meta;
    if (const metadata* m = meta_read(p)) meta = *m;
    value_map fields;
    for (const auto& [k, v] : meta.fields()) fields[k] = v;
    value data = value_map{
        {"node", value_map{{"name", node_name(p)}, {"param1", int(n.param1)}, {"param2", int(n.param2)}}},
        {"meta", value(std::move(fields))},
    };
    // Removing the node runs its handlers; the entity carries the old metadata with it.
    remove_node(p);
    if (objects_ && objects_->type(falling_entity)) {
        objects_->add_entity(p.center(), falling_entity, serialize(data));
        return;
    }
    // Without falling entities the node drops straight onto the first support below.
    node_pos land = p;
    for (;;) {
        node below = get_node(land.below());
        if (below.id == content_ignore) break;
        const auto& under = content_[below.id];
        if (under.known && !under.buildable_to) break;
        land = land.below();
    }
    set_node(land, n);
    if (!meta.empty()) {
        if (metadata* m = meta_write(land)) *m = meta;
    }
}

}  // namespace wh::engine
