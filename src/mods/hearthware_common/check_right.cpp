// The second and third cells of a one-node piece that reaches to its right (a sofa, a coffee
// table): tested once, when it is placed, and left free afterwards.
#include "mods/hearthware_common/hearthware.h"

namespace wh::mods {

bool hearthware::check_right(node_pos pos, int fdir, bool long_piece, player_ref placer, const translator& S) const {
    if (fdir < 0 || fdir > 3) fdir = 0;
    const cell_step right = fdir_to_right[std::size_t(fdir)];
    const node_pos near = right.from(pos), far = right.from(near);
    const std::string who = placer.valid() ? placer.name() : std::string{};
    // Only plain air will do: grass or water there would stand inside the piece.
    if (p_.map.node_name(near) != "air") return false;
    if (p_.map.is_protected(near, who)) {
        p_.map.record_protection_violation(near, who);
        p_.chat.send_player(who, long_piece ? S("Someone else owns the spot where the middle or far end goes!")
                                            : S("Someone else owns the spot where the other end goes!"));
        return false;
    }
    if (!long_piece) return true;
    if (p_.map.node_name(far) != "air") return false;
    if (p_.map.is_protected(far, who)) {
        p_.map.record_protection_violation(far, who);
        p_.chat.send_player(who, S("Someone else owns the spot where the other end goes!"));
        return false;
    }
    return true;
}

}  // namespace wh::mods
