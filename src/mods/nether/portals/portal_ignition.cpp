// Finding a frame, lighting it and putting it out.
#include <algorithm>

#include "mods/nether/portals/portal_framework.h"

namespace wh::mods {

namespace {

// Tests whether a portal of a given type stands at a place, lights it and puts it out, reading the
// world each time. Lighting goes through the types made of the struck material, finds the frame by
// trying anchors round the node, asks the type's finder for the far end and has the link written
// to the portal's nodes. Putting out starts from the keys on one node, clears them over the whole
// box and then follows the link to the twin. Both compare content ids, so the types' ids must be
// resolved first.
constexpr double ignite_hearing = 20;  // nodes

}  // namespace

// The callbacks return true for a node that does not fit, and a walk that comes back true met
// none. A frame with a blocked opening counts as no portal at all, the same answer as a missing
// frame.
std::pair<bool, bool> portal_framework::is_portal_at_anchorPos(const portaldef& def, node_pos anchor, orientation turn,
                                                               bool force_load) {
    const portal_shape& shape = *def.shape;
    const bool framed = shape.apply_func_to_frame_nodes(anchor, turn, [&](node_pos pos) {
        node n = p_.map.get_node(pos);
        // Only frame nodes are loaded on demand. The opening is read as it stands even with
        // force_load, so a portal whose opening is not loaded is not found.
        if (n.id == content_ignore && force_load) n = p_.map.get_node_load(pos);
        return n.id != def.frame_id;
    });
    if (!framed) return {false, false};
    bool lit = true;
    // The opening holds air or wormhole; anything else blocks it, unloaded map too.
    const bool open = shape.apply_func_to_wormhole_nodes(anchor, turn, [&](node_pos pos) {
        const content_id id = p_.map.get_node(pos).id;
        // One air node is enough to make the portal unlit, so a half-filled opening can be lit
        // again.
        if (id == content_air) lit = false;
        return id != def.wormhole_id && id != content_air;
    });
    if (!open) return {false, false};
    return {true, lit};
}

// The anchor is unknown, so offsets to both sides of pos are tried. For a size of 4 x 5 x 1, w
// runs from -3 to 3, y from -4 to 4 and d stays 0: 63 anchors, each in two orientations. The first
// match wins, and it may be a portal that stands near pos without containing it.
std::optional<portal_framework::found_portal> portal_framework::is_within_portal_frame(const portaldef& def,
                                                                                       node_pos pos) {
    const node_pos size = def.shape->size;
    for (int d = -(size.z - 1); d <= size.z - 1; ++d)
        for (int w = -(size.x - 1); w <= size.x - 1; ++w)
            for (int y = -(size.y - 1); y <= size.y - 1; ++y) {
                const node_pos along_x{pos.x + w, pos.y + y, pos.z + d};
                if (const auto [found, lit] = is_portal_at_anchorPos(def, along_x, orientation::deg0, true); found)
                    return found_portal{along_x, orientation::deg0, lit};
                // The quarter turn swaps the roles of x and z, so the width offset w now goes
                // along z and the depth offset d along x.
                const node_pos along_z{pos.x + d, pos.y + y, pos.z + w};
                if (const auto [found, lit] = is_portal_at_anchorPos(def, along_z, orientation::deg90, true); found)
                    return found_portal{along_z, orientation::deg90, lit};
            }
    return std::nullopt;
}

// Returns true only when a link was newly written. Restarting the timer of a lit portal gives
// false, which the ignition item takes as a failure: it keeps the item and plays its failure
// sound.
bool portal_framework::ignite_portal(node_pos pos, std::string_view player, std::optional<std::string> material) {
    const std::string name = material ? *material : p_.map.node_name(pos);
    for (portaldef* def_ptr : list_portal_definitions_for_frame_node(name)) {
        const portaldef& def = *def_ptr;
        const auto found = is_within_portal_frame(def, pos);
        // Only a type with no frame here passes the turn to the next one. Once a frame is found,
        // its outcome is final, even when its finder gives no destination.
        if (!found) continue;
        const portal_shape& shape = *def.shape;
        if (found->lit) {
            // A lit portal is relit only to mend a frame node that lost its keys; else a stopped
            // timer runs again and that is all. A frame node near the portal that is no part of
            // it (a wall round the doorway) holds no keys, and must not make it look broken.
            const std::vector<node_pos> frame = shape.frame_nodes(found->anchor, found->turn);
            // These computed corners serve when pos is not a frame node of this portal; otherwise
            // the corners stored on the node replace them below.
            auto [p1, p2] = shape.get_p1_and_p2_from_anchorPos(found->anchor, found->turn);
            bool broken = false;
            if (std::find(frame.begin(), frame.end(), pos) != frame.end()) {
                const node_meta_ref meta = p_.map.meta(pos);
                const auto k1 = pos_from_text(meta.get_string("p1")), k2 = pos_from_text(meta.get_string("p2"));
                // A missing target counts as broken too. The code then falls through to a new
                // search for the far end and writes all the keys again, as for an unlit portal.
                broken = !k1 || !k2 || !pos_from_text(meta.get_string("target"));
                if (!broken) {
                    p1 = round_node(*k1);
                    p2 = round_node(*k2);
                }
            }
            if (!broken) {
                if (const node_timer_ref timer = p_.map.timer(get_timerPos_from_p1_and_p2(p1, p2)); !timer.is_started())
                    timer.start(1);
                return false;
            }
        }
        // The side is judged by the struck node, while the search starts from the anchor. Both
        // finders can be called without a test: registration requires the realm finder and
        // installs a surface finder when there is none.
        const std::optional<portal_anchor> far = def.is_within_realm(pos)
                                                     ? def.find_surface_anchorPos(found->anchor, player)
                                                     : def.find_realm_anchorPos(found->anchor, player);
        if (!far || !far->y) {
            // A circuit's signal has an empty player and nobody to tell, so it fails silently.
            if (!player.empty()) p_.chat.send_player(player, not_found_message_);
            return false;
        }
        const orientation far_turn = far->turn.value_or(found->turn);
        // The link names a wormhole position of the far portal, not its anchor, so the far
        // orientation has to be settled first. When the finder leaves it out, the far portal faces
        // as this one does.
        const node_pos destination = shape.get_wormholePos_from_anchorPos({far->x, *far->y, far->z}, far_turn);
        set_portal_metadata_and_ignite(def, found->anchor, found->turn, destination);
        const node_pos here = shape.get_wormholePos_from_anchorPos(found->anchor, found->turn);
        p_.effects.sound_play({def.sounds.ignite->name, def.sounds.ignite->gain},
                              {.pos = here.center(), .max_hear_distance = ignite_hearing});
        // The hook runs last, when the link is already written.
        if (def.on_ignite) def.on_ignite(def, found->anchor, found->turn);
        return true;
    }
    return false;
}

// Any node that holds the keys will do as pos, frame or wormhole. Frame_was_destroyed decides only
// what becomes of the index entry.
bool portal_framework::extinguish_portal(node_pos pos, std::string_view node_name, bool frame_was_destroyed) {
    const node_meta_ref meta = p_.map.meta(pos);
    const auto k1 = pos_from_text(meta.get_string("p1")), k2 = pos_from_text(meta.get_string("p2"));
    // The target is read before the loop below clears it, since the twin is put out only after
    // that.
    const auto target = pos_from_text(meta.get_string("target"));
    // A node without both corners belongs to no linked portal. This is the usual way out when a
    // plain building block of a frame material is dug, and it also stops the recursion between
    // twins.
    if (!k1 || !k2) return false;
    const node_pos p1 = round_node(*k1), p2 = round_node(*k2);
    // The type comes from the material and the size of the box, not from the "portal_type" key.
    // When none fits, the nodes and their keys stay as they were.
    const portaldef* def = get_portal_definition(node_name, p1, p2);
    if (!def) {
        p_.log.error("extinguish_portal() invoked on " + std::string(node_name) +
                     " but no registered portal is constructed from " + std::string(node_name));
        return false;
    }
    p_.effects.sound_play({def->sounds.extinguish->name, def->sounds.extinguish->gain}, {.pos = p1.center()});
    const node_pos timer = get_timerPos_from_p1_and_p2(p1, p2);
    p_.map.timer(timer).stop();
    ambient_sound_stop(timer);
    const auto placed = def->shape->get_anchorPos_and_orientation_from_p1_and_p2(p1, p2, &p_.log);
    if (placed) {
        // A destroyed frame loses its index entry. One that still stands keeps it, marked
        // inactive.
        if (frame_was_destroyed)
            remove_portal_location_info(def->name, placed->anchor);
        else
            store_portal_location_info(def->name, placed->anchor, placed->turn, false);
    }
    // Both corners belong to the box, and p1 must hold the lower value on each axis or the loops
    // do nothing.
    for (int x = p1.x; x <= p2.x; ++x)
        for (int y = p1.y; y <= p2.y; ++y)
            for (int z = p1.z; z <= p2.z; ++z) {
                const node_pos at{x, y, z};
                const content_id id = p_.map.get_node(at).id;
                if (id == def->wormhole_id) p_.map.remove_node(at);
                // Wormhole nodes are removed and frame nodes stay, but both lose their keys. Other
                // nodes inside the box are left alone, with their metadata.
                if (id != def->wormhole_id && id != def->frame_id) continue;
                const node_meta_ref m = p_.map.meta(at);
                for (const char* key : {"p1", "p2", "target", "portal_type"}) m.set_string(key, "");
            }
    // The twin's own link names this portal, whose keys are clear now, so the chain ends there.
    if (target) extinguish_portal(round_node(*target), node_name, false);
    // The hook needs the anchor and orientation, so it is left out when these could not be worked
    // out from the corners. It runs after the twin is out.
    if (def->on_extinguish && placed) def->on_extinguish(*def, placed->anchor, placed->turn);
    return true;
}

// The name is read once and passed on as the material. Putting out by signal leaves the frame
// standing, so the index entry stays as inactive.
void portal_framework::circuit_signal(node_pos pos, bool on) {
    const std::string name = p_.map.node_name(pos);
    if (on)
        ignite_portal(pos, "", name);
    else
        extinguish_portal(pos, name, false);
}

}  // namespace wh::mods
