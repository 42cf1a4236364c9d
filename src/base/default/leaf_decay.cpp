// Leaf decay: felling a trunk sets a short timer on the leaves around it that no other trunk
// holds up; when it runs out, a leaf that is still unsupported falls as its drops.
#include <algorithm>
#include <memory>

#include "base/default/default_package.h"

namespace wh::base {

namespace {

// A leaf placed by a player carries this in param2 and never decays.
constexpr std::uint8_t placed_by_player = 1;
// Seconds until an unsupported leaf falls, drawn for each leaf so they go one by one.
constexpr int decay_delay_min_s = 2;
constexpr int decay_delay_max_s = 10;

struct decay_entry {
    leafdecay_def def;
    // Ids, resolved on first use once loading has ended.
    mutable std::optional<content_set> trunk_ids;

    const content_set& trunks(const registry& r) const {
        if (!trunk_ids) trunk_ids = r.ids(def.trunks);
        return *trunk_ids;
    }
};

// Looks in boxes that double in size up to the radius, and stops at the first trunk: most
// leaves that stay have one close by.
bool held_by_trunk(platform& p, const decay_entry& e, node_pos leaf) {
    const content_set& trunks = e.trunks(p.registry);
    for (int r = std::min(1, e.def.radius);; r = std::min(2 * r, e.def.radius)) {
        const voxel_area area = p.map.read_area(leaf - node_pos{r, r, r}, leaf + node_pos{r, r, r});
        for (const node& n : area.nodes)
            if (trunks.contains(n.id) || n.id == content_ignore) return true;  // unloaded land may hold a trunk
        if (r >= e.def.radius) return false;
    }
}

void start_decay_around(platform& p, const decay_entry& e, node_pos trunk) {
    const int r = e.def.radius;
    for (node_pos leaf : p.map.find_nodes_in_area(trunk - node_pos{r, r, r}, trunk + node_pos{r, r, r}, e.def.leaves)) {
        const node_timer_ref timer = p.map.timer(leaf);
        if (p.map.get_node(leaf).param2 == placed_by_player || timer.is_started()) continue;
        timer.start(p.random.range(decay_delay_min_s, decay_delay_max_s));
    }
}

// Falls as what it would drop, leaving out the leaf itself (its saplings and fruit stay);
// a node in group `leafdecay_drop`, a fruit, falls as itself too.
bool decay_leaf(platform& p, const decay_entry& e, node_pos leaf) {
    if (held_by_trunk(p, e, leaf)) return false;
    const node n = p.map.get_node(leaf);
    const std::string& own = p.registry.name(n.id);
    const bool drops_itself = p.registry.def(n.id).group("leafdecay_drop") > 0;
    for (const item_stack& drop : p.actions.node_drops(n, "", nullptr, leaf)) {
        if (drop.name == own && !drops_itself) continue;
        const vec3 scatter{p.random.uniform() - 0.5, p.random.uniform() - 0.5, p.random.uniform() - 0.5};
        p.objects.add_item(leaf.center() + scatter, drop);
    }
    p.map.remove_node(leaf);
    p.map.check_for_falling(leaf);
    return false;
}

}  // namespace

decltype(item_def::after_place_node) default_package::after_place_leaves() const {
    return [&map = p_.map](node_pos pos, player_ref placer, item_stack&, const pointed_thing&) {
        if (!placer.is_player()) return false;
        node n = map.get_node(pos);
        n.param2 = placed_by_player;
        map.swap_node(pos, n);
        return false;
    };
}

void default_package::register_leafdecay(const leafdecay_def& def) {
    auto entry = std::make_shared<const decay_entry>(decay_entry{.def = def});
    platform& p = p_;
    for (const std::string& trunk : def.trunks) {
        p.registry.override_item(trunk, [&p, entry](item_def& d) {
            d.after_destruct = [&p, entry, before = d.after_destruct](node_pos pos, node old) {
                if (before) before(pos, old);
                start_decay_around(p, *entry, pos);
            };
        });
    }
    for (const std::string& leaf : def.leaves) {
        p.registry.override_item(leaf, [&p, entry](item_def& d) {
            d.on_timer = [&p, entry](node_pos pos, double) { return decay_leaf(p, *entry, pos); };
        });
    }
}

}  // namespace wh::base
