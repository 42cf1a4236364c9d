// Beds: a bed reserves the cell ahead of it for its headboard, joins a bed beside it into a
// king-size bed, and a bed put onto a bed makes a bunk.
#include "mods/hearthware_common/hearthware.h"

namespace wh::mods {

namespace {

constexpr std::string_view regular = "hearthware:bed_regular";
constexpr std::string_view extended = "hearthware:bed_extended";

// The bed's name with "_regular" turned into another form.
std::string bed_form(const std::string& name, std::string_view form) {
    std::string out = name;
    if (auto at = out.find("_regular"); at != std::string::npos) out.replace(at, 8, form);
    return out;
}

}  // namespace

bool hearthware::bed_expansion(node_pos pos, player_ref placer, item_stack& stack, const pointed_thing&,
                               bool trybunks) {
    const node bed = p_.map.get_node(pos);
    const int wall = bed.param2 % 8;
    const std::optional<cell_step> fwd = wall_fdir_to_fwd(wall);
    // A bed lying on the floor or the ceiling has no headboard side: nothing is changed.
    if (!fwd) return false;
    const std::string who = placer.valid() ? placer.name() : std::string{};
    const node_pos headboard = fwd->from(pos);
    const char* refusal = nullptr;
    if (!buildable(headboard)) {
        refusal = "Not enough room - the space for the headboard is occupied!";
    } else if (p_.map.is_protected(headboard, who)) {
        refusal = "Someone already owns the spot where the headboard goes.";
        p_.map.record_protection_violation(headboard, who);
    }
    if (refusal) {
        p_.chat.send_player(who, S_(refusal));
        // A bed just placed goes again; a bed that was right-clicked stays where it stands.
        if (!trybunks) p_.map.set_node(pos, "air");
        return true;
    }
    p_.map.set_node(headboard, "air");  // the bed's mesh reaches into it

    const std::string name = p_.registry.name(bed.id);
    if (trybunks) {
        // A bunk request only stacks: merging here as well would make or lose a bed.
        if (!is_buildable_to(who, {pos.above(), headboard.above()})) return false;
        p_.map.swap_node(pos.above(), name, bed.param2);
        p_.map.swap_node(pos, bed_form(name, "_extended"), bed.param2);
        stack.take(1);
        return false;
    }
    const node_pos left = wall_fdir_to_left(wall)->from(pos);
    const node_pos right = wall_fdir_to_right(wall)->from(pos);
    if (p_.map.node_name(left) == regular) {
        p_.map.set_node(pos, "air");
        p_.map.swap_node(left, bed_form(name, "_kingsize"), bed.param2);
    } else if (p_.map.node_name(right) == regular) {
        p_.map.set_node(right, "air");
        p_.map.swap_node(pos, bed_form(name, "_kingsize"), bed.param2);
    }
    return false;
}

void hearthware::unextend_bed(node_pos pos) {
    const node below = p_.map.get_node(pos.below());
    if (p_.map.node_name(pos.below()) == extended) p_.map.swap_node(pos.below(), regular, below.param2);
}

}  // namespace wh::mods
