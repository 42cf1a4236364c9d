#include "base/default/default_package.h"

namespace wh::base {

// Digging the one above digs the one above that, so a whole stalk comes down in order.
void default_package::dig_up(node_pos pos, node n, player_ref digger) {
    if (!digger.valid()) return;
    const node_pos up = pos.above();
    if (p_.map.get_node(up).id != n.id) return;
    p_.actions.node_dig(up, p_.map.get_node(up), digger);
}

}  // namespace wh::base
