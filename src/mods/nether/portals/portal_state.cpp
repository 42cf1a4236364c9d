// A portal's state in the world: the wormhole param2, the keys on its nodes, its index entry
// and the ambient sound whose bookkeeping sits on its timer node.
#include <charconv>
#include <cmath>

#include "mods/nether/portals/portal_framework.h"

namespace wh::mods {

namespace {

// Rounds down, not towards zero, so that a portal keeps the same middle node on both sides of the
// origin: -4 and -1 give -3, just as 10 and 13 give 11, each the second node of four.
int floor_half(int a, int b) { return int(std::floor((double(a) + double(b)) / 2)); }

// list_closest_portals() takes this text apart again, so the position, the " is " and the type
// name have to keep their form in both places. The orientation is not part of the key.
std::string location_key(std::string_view type, node_pos anchor) {
    return pos_text(anchor) + " is " + std::string(type);
}

}  // namespace

// The timer node is in the middle of the bottom row. For the built-in shapes it is a frame node:
// the anchor for the ring and the platform, and the node beside the anchor for the doorway.
node_pos portal_framework::get_timerPos_from_p1_and_p2(node_pos p1, node_pos p2) {
    return {floor_half(p1.x, p2.x), p1.y, floor_half(p1.z, p2.z)};
}

// Colour in bits 7 to 5, the axis in 4 to 2, the turn about it in 1 and 0.
int portal_framework::get_colorfacedir_from_color_and_orientation(int colour, orientation turn, bool horizontal) {
    // The second modulo brings negative turns into range: -90 becomes 270 and so direction 3.
    const int dir = (degrees(turn) % 360 + 360) % 360 / 90;
    int axis = 0, rotation = dir;
    if (horizontal) {
        // A horizontal portal spends the axis on its turn, and the rotation then follows from the
        // axis. At 90 degrees with colour 2 that is axis 3 and rotation 1, so param2 is 1 + 12 +
        // 64 = 77; an upright portal gets 1 + 0 + 64 = 65.
        const int axes[4] = {1, 3, 2, 4};
        axis = axes[dir];
        rotation = axis / 2;
    }
    return rotation + 4 * axis + 32 * colour;
}

// Undoes the packing above, with the colour masked off. Upright nodes carry the turn in the
// rotation, while lying ones carry it in the axis: 77 gives axis 3 and so 90 degrees. Axes 6 and 7
// give nothing.
std::optional<orientation> portal_framework::get_orientation_from_colorfacedir(int param2) {
    const int axis = (param2 >> 2) & 7, rotation = param2 & 3;
    switch (axis) {
        case 0:
        case 5:
            return orientation(rotation * 90);
        case 1:
            return orientation::deg0;
        case 3:
            return orientation::deg90;
        case 2:
            return orientation::deg180;
        case 4:
            return orientation::deg270;
        default:
            return std::nullopt;
    }
}

// Power crosses a lit wormhole's surface and never reaches its own frame.
std::vector<node_pos> portal_framework::get_mesecon_emission_rules_from_colorfacedir(int param2) {
    const int axis = (param2 >> 2) & 7, rotation = param2 & 3;
    if (axis == 0 || axis == 5) {
        // An even rotation means the wormhole spans x, so its two faces look along z; an odd one
        // is the reverse.
        if (rotation % 2 == 0) return {{0, 0, 1}, {0, 0, -1}};
        return {{-1, 0, 0}, {1, 0, 0}};
    }
    return {{0, 1, 0}};
}

// Writes the same keys to each node of the frame and the opening, then starts the timer and
// records the portal in the index. Only with ignite set does it fill air with wormhole nodes and
// put out other portals that hold one of the nodes.
void portal_framework::set_portal_metadata(const portaldef& def, node_pos anchor, orientation turn,
                                           node_pos destination, bool ignite) {
    const portal_shape& shape = *def.shape;
    const auto [p1, p2] = shape.get_p1_and_p2_from_anchorPos(anchor, turn);
    // Ownership is decided by comparing these texts, so both corners must be written in the same
    // form each time.
    const std::string p1_text = pos_text(p1), p2_text = pos_text(p2);
    const std::string target = pos_text(destination);
    const node wormhole{.id = def.wormhole_id,
                        .param2 = std::uint8_t(get_colorfacedir_from_color_and_orientation(def.wormhole_node_color,
                                                                                           turn, shape.is_horizontal))};
    const std::vector<node_pos> frame = shape.frame_nodes(anchor, turn), opening = shape.wormhole_nodes(anchor, turn);
    const auto write = [&](node_pos pos) {
        // True where another portal held the node: its keys went, and this walk stops there.
        if (ignite) {
            // This copy keeps the node as it was before the wormhole went in, and it is that
            // node's name which extinguish_portal() receives.
            const node here = p_.map.get_node_load(pos);
            if (here.id == content_air) p_.map.set_node(pos, wormhole);
            const node_meta_ref meta = p_.map.meta(pos);
            const std::string other = meta.get_string("p1");
            // A node belongs to another portal if either corner differs. Matching keys are no
            // conflict, which lets a portal be lit again over its own data.
            if (!other.empty() && (other != p1_text || meta.get_string("p2") != p2_text)) {
                extinguish_portal(pos, p_.registry.name(here.id), false);
                // Clearing the keys here guarantees progress: the next round finds this node
                // without an owner and does not stop at it again.
                for (const char* key : {"p1", "p2", "target", "portal_type"}) meta.set_string(key, "");
                return true;
            }
        }
        const node_meta_ref meta = p_.map.meta(pos);
        meta.set_string("p1", p1_text);
        meta.set_string("p2", p2_text);
        meta.set_string("target", target);
        // The type nether_portal is marked by the missing key, so readers have to treat a node
        // without portal_type as that type.
        if (def.name != "nether_portal") meta.set_string("portal_type", def.name);
        return false;
    };
    // A conflict cuts one walk short and leaves its later nodes unwritten, so both walks are
    // repeated until a round meets none. Nodes already written just receive the same values again.
    for (bool conflict = true; conflict;) {
        conflict = false;
        for (const std::vector<node_pos>* walk : {&frame, &opening})
            for (node_pos pos : *walk)
                if (write(pos)) {
                    conflict = true;
                    break;
                }
    }
    p_.map.timer(get_timerPos_from_p1_and_p2(p1, p2)).start(1);
    store_portal_location_info(def.name, anchor, turn, true);
}

// The key is made of type and anchor, so storing a portal again replaces its entry and adds no
// second one.
void portal_framework::store_portal_location_info(std::string_view type, node_pos anchor, orientation turn,
                                                  bool active) {
    storage_.set_string(location_key(type, anchor),
                        serialize(value_map{{"orientation", degrees(turn)}, {"active", active}}));
}

void portal_framework::remove_portal_location_info(std::string_view type, node_pos anchor) {
    storage_.set_string(location_key(type, anchor), "");
}

// The result is in storage order, not sorted by distance. A negative limit switches the limit off,
// and a portal exactly at the limit is kept.
std::vector<portal_location_info> portal_framework::list_closest_portals(const portaldef& def, node_pos anchor,
                                                                         double distance_limit, double y_factor) const {
    std::vector<portal_location_info> out;
    const bool in_realm = def.is_within_realm(anchor);
    for (const std::string& key : storage_.keys()) {
        const size_t close = key.find(')', 5);
        // Keys that do not start with a readable position are passed over, as is anything else
        // that is not an index entry.
        if (close == std::string::npos) continue;
        const auto pos = pos_from_text(std::string_view(key).substr(0, close + 1));
        if (!pos) continue;
        const node_pos at = round_node(*pos);
        if (def.is_within_realm(at) != in_realm) continue;
        // The whole remainder must match, so a type whose name merely begins with this one is not
        // taken for it.
        if (key.compare(close + 1, std::string::npos, " is " + def.name) != 0) continue;
        // With y_factor 0, a portal 6 away in x, 8 in z and 100 in height counts as 10 away.
        const double dx = at.x - anchor.x, dy = (at.y - anchor.y) * y_factor, dz = at.z - anchor.z;
        const double distance = std::sqrt(dy * dy + dx * dx + dz * dz);
        if (distance_limit >= 0 && distance > distance_limit) continue;
        portal_location_info info{.anchor = at, .distance = distance};
        // An entry with unreadable data is still listed, without a turn;
        // find_nearest_working_portal() then tries orientation 0.
        if (const auto v = deserialize(storage_.get_string(key)); v && v->is_map()) {
            const int o = (*v)["orientation"].as_int(-1);
            if (o == 0 || o == 90 || o == 180 || o == 270) info.turn = orientation(o);
            info.active = (*v)["active"].as_bool();
        }
        out.push_back(info);
    }
    return out;
}

// Meant to be called repeatedly: it starts the sound again only once its length has passed. Played
// at second 100 with the default length of 3, it stays quiet until 103.
void portal_framework::ambient_sound_play(const portaldef& def, node_pos where, node_pos timer) {
    if (!def.sounds.ambient || def.sounds.ambient->name.empty()) return;
    const node_meta_ref meta = p_.map.meta(timer);
    const double length = def.sounds.ambient->length.value_or(3);
    const double last = meta.get_float("ambient_sound_last_played");
    const std::int64_t now = p_.clock.wall_seconds();
    if (double(now) < last + length) return;
    const std::uint64_t id = p_.effects.sound_play({def.sounds.ambient->name, def.sounds.ambient->gain},
                                                   {.pos = where.center(), .max_hear_distance = 8});
    // Only the latest handle is kept, and that is the one ambient_sound_stop() fades.
    meta.set_int("ambient_sound_handle", (long long)id);
    meta.set_int("ambient_sound_last_played", now);
}

// A handle kept from an earlier run fades nothing: sound ids never repeat in a world.
void portal_framework::ambient_sound_stop(node_pos timer) {
    const node_meta_ref meta = p_.map.meta(timer);
    const std::string handle = meta.get_string("ambient_sound_handle");
    // from_chars leaves id at 0 when the text holds no number, and then no fade is sent.
    std::uint64_t id = 0;
    std::from_chars(handle.data(), handle.data() + handle.size(), id);
    if (id != 0) p_.effects.sound_fade(id, -3, 0);
    meta.set_string("ambient_sound_handle", "");
    meta.set_string("ambient_sound_last_played", "");
}

}  // namespace wh::mods
