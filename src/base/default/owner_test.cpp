/*
 * Decides whether a player may use a node that can have an owner: a bypass privilege, no owner,
 * being the owner, or a matching key in hand each suffice.
 */
#include "base/default/default_package.h"

namespace wh::base {

bool default_package::can_interact_with_node(player_ref player, node_pos pos) const {
    if (!player.is_player()) return false;
    const std::string name = player.name();
    if (p_.players.has_privilege(name, "protection_bypass")) return true;

    const node_meta_ref meta = p_.map.meta(pos);
    const std::string owner = meta.get_string("owner");
    if (owner.empty() || owner == name) return true;

    // A key cut for this node opens it for whoever holds it.
    const item_stack held = player.wielded_item();
    const item_def* def = p_.registry.find(held.name);
    if (!def || def->group("key") == 0) return false;
    // Without the emptiness test, a blank key would match a node whose own secret is blank.
    const std::string secret = held.meta.get_string("secret");
    return !secret.empty() && secret == meta.get_string("key_lock_secret");
}

}  // namespace wh::base
