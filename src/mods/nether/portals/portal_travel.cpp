// A lit portal's run once a second, the journey of a player who stays in its opening, and the
// far portal that the journey finds, relights or builds.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "mods/nether/portals/portal_framework.h"

namespace wh::mods {

namespace {

constexpr double retry_unloaded_s = 1;  // the far side is not loaded yet
constexpr double retry_linked_s = 0.1;  // the far portal was just made sure of
constexpr double first_checkup_s = 2;   // after building; then 6 and 18
constexpr double last_checkup_before = 10;
constexpr double arrival_raise = 0.1;  // the position a journey measures from, above the feet
constexpr double far_load_reach = 4;   // nodes round the far side asked to generate
constexpr double player_reach = 1;     // how near a wormhole node a player stands to travel

}  // namespace

// The timer node's metadata gives the corners and the type. Journeys are only planned here: a
// player near several opening nodes gets one for each, and more on later runs while staying. Once
// one of them has moved the player, the others end at the checks in
// ensure_remote_portal_then_teleport.
void portal_framework::run_wormhole(node_pos timer) {
    const node_meta_ref meta = p_.map.meta(timer);
    const auto k1 = pos_from_text(meta.get_string("p1")), k2 = pos_from_text(meta.get_string("p2"));
    if (!k1 || !k2) return;
    const node_pos p1 = round_node(*k1), p2 = round_node(*k2);
    const portaldef* def = registered(meta.get_string("portal_type"));
    const std::string& frame_name = p_.map.node_name(timer);
    // A stored type name that is empty or not registered falls back to a type that fits the frame
    // node and the two corners.
    if (!def) def = get_portal_definition(frame_name, p1, p2);
    if (!def) {
        p_.log.error("No portal with a \"" + frame_name + "\" frame is registered. run_wormhole" + pos_text(timer) +
                     " was invoked but that location contains \"" + frame_name + "\"");
        return;
    }
    const portal_shape& shape = *def->shape;
    const auto placed = shape.get_anchorPos_and_orientation_from_p1_and_p2(p1, p2, &p_.log);
    if (!placed) return;
    const std::vector<node_pos> opening = shape.wormhole_nodes(placed->anchor, placed->turn);
    // One query round the whole opening finds everyone within a node of any of its nodes.
    vec3 lo = opening.front().center(), hi = lo;
    for (node_pos pos : opening) {
        lo = {std::min(lo.x, double(pos.x)), std::min(lo.y, double(pos.y)), std::min(lo.z, double(pos.z))};
        hi = {std::max(hi.x, double(pos.x)), std::max(hi.y, double(pos.y)), std::max(hi.z, double(pos.z))};
    }
    // No node centre lies further from the box's middle than half its diagonal, so adding the
    // reach misses nobody. An opening 2 wide and 3 high spans 1 by 2 between centres: half the
    // diagonal is about 1.12, the radius about 2.12. The exact test for each node follows below.
    const std::vector<object_ref> near =
        p_.objects.players_inside_radius((lo + hi) / 2, distance(lo, hi) / 2 + player_reach);
    for (node_pos pos : opening) {
        // Each node has an even chance to start a spawner that lasts 2 s. With a run each second
        // that averages one active spawner a node, without all of them starting in step.
        if (p_.random.range(1, 2) == 1) {
            const vec3 c = pos.center();
            const double scale = def->texture_scale();
            p_.effects.add_particlespawner({.amount = 16,
                                            .time = 2,
                                            .minpos = c - vec3{0.25, 0.25, 0.25},
                                            .maxpos = c + vec3{0.25, 0.25, 0.25},
                                            .minvel = {-0.8, -0.8, -0.8},
                                            .maxvel = {0.8, 0.8, 0.8},
                                            .minexptime = 0.5,
                                            .maxexptime = 1.7,
                                            .minsize = 0.5 * scale,
                                            .maxsize = 1.5 * scale,
                                            .texture = def->particle_texture_colored,
                                            .animation = def->particle_texture_animation,
                                            .glow = 5});
        }
        for (const object_ref& player : near) {
            if (distance(player.pos_or({}), pos.center()) > player_reach) continue;
            const node_meta_ref m = p_.map.meta(pos);
            const auto target = pos_from_text(m.get_string("target"));
            const auto w1 = pos_from_text(m.get_string("p1")), w2 = pos_from_text(m.get_string("p2"));
            if (!target || !w1 || !w2) continue;
            const node_pos far = round_node(*target);
            p_.map.read_area(far, far);
            // Still ignore after the read means the far side is not available yet. Asking now for
            // the cube of 9 nodes a side lets it load during the travel delay; the journey itself
            // only looks and waits.
            if (p_.map.get_node(far).id == content_ignore) {
                const node_pos reach{int(far_load_reach), int(far_load_reach), int(far_load_reach)};
                p_.map.emerge_area(far - reach, far + reach);
            }
            const auto local =
                shape.get_anchorPos_and_orientation_from_p1_and_p2(round_node(*w1), round_node(*w2), &p_.log);
            if (!local) continue;
            schedule_travel(travel_delay_s, player.player_name(), def->name, local->anchor, local->turn, far);
        }
    }
    if (def->on_run_wormhole) def->on_run_wormhole(*def, placed->anchor, placed->turn);
    ambient_sound_play(*def, shape.get_wormholePos_from_anchorPos(placed->anchor, placed->turn), timer);
}

void portal_framework::schedule_travel(double delay, std::string player, std::string type, node_pos anchor,
                                       orientation turn, node_pos destination) {
    // The callback outlives this call, so it owns its strings and holds names instead of a player
    // or type pointer; both are looked up again when it fires.
    p_.clock.after(delay, [this, player = std::move(player), type = std::move(type), anchor, turn, destination] {
        ensure_remote_portal_then_teleport(player, type, anchor, turn, destination);
    });
}

// One step of a journey, run again until it ends. A far side not loaded means waiting, one without
// a wormhole is relit or built and then looked at again, and a lit one takes the player through.
// The checks at the top are repeated at each step, so a player who leaves the opening in between
// cancels the journey.
void portal_framework::ensure_remote_portal_then_teleport(const std::string& player_name, const std::string& type,
                                                          node_pos anchor, orientation turn, node_pos destination) {
    const player_ref player = p_.player(player_name);
    const portaldef* def = registered(type);
    const auto feet = player.valid() ? player.pos() : std::nullopt;
    if (!def || !feet) return;
    const portal_shape& shape = *def->shape;
    const vec3 raised = *feet + vec3{0, arrival_raise, 0};
    // Nodes are centred on whole coordinates, so feet on the floor of a node at y = 8 are at 7.5,
    // right on the boundary. Raised to 7.6 they round clearly to 8.
    const node_pos standing = round_node(raised);
    if (p_.map.get_node(standing).id != def->wormhole_id) return;  // stepped out
    const auto p1 = pos_from_text(p_.map.meta(standing).get_string("p1"));
    // Travelled already, or standing in another portal.
    if (!p1 || round_node(*p1) != shape.get_p1_and_p2_from_anchorPos(anchor, turn).first) return;
    const node far = p_.map.get_node(destination);
    // Nothing can be told about a node that is not loaded, so building must wait; otherwise a
    // portal already there could be missed.
    if (far.id == content_ignore) {
        schedule_travel(retry_unloaded_s, player_name, type, anchor, turn, destination);
        return;
    }
    const node_pos local_wormhole = shape.get_wormholePos_from_anchorPos(anchor, turn);
    if (far.id != def->wormhole_id) {
        // The local turn is only a suggestion for a new portal; a frame that is found keeps its
        // own.
        const portal_shape::placement built = locate_or_build_portal(*def, destination, turn, local_wormhole);
        const node_pos far_wormhole = shape.get_wormholePos_from_anchorPos(built.anchor, built.turn);
        if (far_wormhole != destination) {
            // A standing portal near the destination was taken: the link moves to it.
            if (p_.map.meta(anchor).get_string("target").empty()) {
                // Writing the link now would put metadata back on a portal that has lost it. The
                // old destination stays, and the next step's checks decide whether the journey
                // goes on.
                p_.log.error("Local portal at " + pos_text(anchor) +
                             " was extinguished while linking to existing portal at " + pos_text(built.anchor));
            } else {
                destination = far_wormhole;
                set_portal_metadata(*def, anchor, turn, destination, false);
            }
        }
        // The player is not moved in this step: the next one must first read a lit wormhole at the
        // destination, whose param2 gives the far orientation.
        schedule_travel(retry_linked_s, player_name, type, anchor, turn, destination);
        return;
    }
    // A lit far portal: the player goes through, and it links back.
    const orientation far_turn = get_orientation_from_colorfacedir(far.param2).value_or(turn);
    const node_pos far_anchor = shape.get_anchorPos_from_wormholePos(destination, far_turn);
    shape.disable_portal_trap(far_anchor, far_turn);
    if (const auto back = pos_from_text(p_.map.meta(destination).get_string("target"));
        back && round_node(*back) != local_wormhole) {
        // Links are kept in pairs. If A leads to B while B leads to C, C is put out and B is
        // linked to A. Lighting B comes last, so it ends lit and linked here even if putting out C
        // affects it too.
        extinguish_portal(round_node(*back), def->frame_node_name, false);
        set_portal_metadata_and_ignite(*def, far_anchor, far_turn, local_wormhole);
    }
    p_.effects.sound_play({def->sounds.teleport->name, def->sounds.teleport->gain}, {.to_player = player_name});
    // The turn between the two portals, in radians. From 0 to 90 degrees, an offset of x = 0.3, z
    // = 0 becomes x = 0, z = 0.3, so the player keeps the same place relative to the opening.
    const double angle = (degrees(far_turn) - degrees(turn)) * std::numbers::pi / 180;
    // Measured from the raised position, so the player arrives 0.1 above the matching height and
    // not exactly on the floor's boundary.
    const vec3 offset = raised - local_wormhole.center();
    const vec3 arrival = destination.center() + vec3{offset.x * std::cos(angle) - offset.z * std::sin(angle), offset.y,
                                                     offset.x * std::sin(angle) + offset.z * std::cos(angle)};
    player.set_pos(arrival);
    // The view turns by the same angle as the offset, so a player who walked in facing the opening
    // comes out facing the same way relative to it.
    player.set_look_horizontal(player.look_horizontal() + angle);
    if (def->on_player_teleported) def->on_player_teleported(*def, player, raised, arrival);
}

// Returns where the portal really is, which need not be at the suggested wormhole: the caller has
// to compare and move its own link.
portal_shape::placement portal_framework::locate_or_build_portal(const portaldef& def, node_pos suggested_wormhole,
                                                                 orientation suggested, node_pos link) {
    if (const auto found = is_within_portal_frame(def, suggested_wormhole)) {
        if (found->lit) {
            const auto target = pos_from_text(p_.map.meta(found->anchor).get_string("target"));
            // A lit portal that already leads to this link stays lit; one that leads elsewhere is
            // put out before it is lit again with the new link.
            if (!target || round_node(*target) != link) extinguish_portal(found->anchor, def.frame_node_name, false);
        }
        set_portal_metadata_and_ignite(def, found->anchor, found->turn, link);
        return {found->anchor, found->turn};
    }
    // Works back from the wormhole to the anchor, so that the new portal's wormhole position falls
    // on the suggested node.
    const node_pos anchor = def.shape->get_anchorPos_from_wormholePos(suggested_wormhole, suggested);
    build_portal(def, anchor, suggested, link);
    // Only a newly built portal gets checkups; one found standing returned above.
    p_.clock.after(first_checkup_s, [this, type = def.name, anchor, suggested, link] {
        remote_portal_checkup(first_checkup_s, type, anchor, suggested, link);
    });
    return {anchor, suggested};
}

// Building looks neither at protection nor at what it overwrites: choosing the destination did.
void portal_framework::build_portal(const portaldef& def, node_pos anchor, orientation turn, node_pos link) {
    const portal_shape& shape = *def.shape;
    const paramtype2 kind = p_.registry.def(def.frame_id).paramtype2;
    const bool faces = kind == paramtype2::facedir || kind == paramtype2::colorfacedir;
    // Each build takes its own copy of the shape's schematic, coloured for this type alone.
    const schematic built = shape.make_schematic(faces, def.frame_node_color.value_or(0));
    // The schematic's frame is default:obsidian, which is replaced by this type's frame node as it
    // is placed.
    p_.terrain.place_schematic(shape.get_schematicPos_from_anchorPos(anchor, turn), built,
                               std::to_string(degrees(turn)), {{"default:obsidian", def.frame_node_name}}, false, 0);
    // Colour and orientation share param2; a later journey reads the orientation back from it.
    const node wormhole{.id = def.wormhole_id,
                        .param2 = std::uint8_t(get_colorfacedir_from_color_and_orientation(def.wormhole_node_color,
                                                                                           turn, shape.is_horizontal))};
    // The opening is filled after the schematic, which could otherwise write over the wormhole
    // nodes, and before the metadata that links them.
    for (node_pos pos : shape.wormhole_nodes(anchor, turn)) p_.map.swap_node(pos, wormhole);
    set_portal_metadata(def, anchor, turn, link, false);
    if (def.on_created) def.on_created(def, anchor, turn);
}

void portal_framework::remote_portal_checkup(double elapsed, const std::string& type, node_pos anchor, orientation turn,
                                             node_pos link) {
    const portaldef* def = registered(type);
    if (!def) return;
    // A portal put out on purpose since (dug, or its twin broken) is no overwrite: the
    // checkups end and nothing is rebuilt.
    const auto entry = deserialize(storage_.get_string(pos_text(anchor) + " is " + type));
    if (!entry || !(*entry)["active"].as_bool()) return;
    const node_pos wormhole = def->shape->get_wormholePos_from_anchorPos(anchor, turn);
    bool standing = false;
    // The single node is the cheap test; the whole frame is examined only when that node is still
    // a wormhole.
    if (p_.map.get_node(wormhole).id == def->wormhole_id)
        standing = is_portal_at_anchorPos(*def, anchor, turn, false).second;
    if (!standing) {
        p_.log.warning("Newly created portal at " + pos_text(anchor) +
                       " was overwritten. Attempting to recreate. Issue spotted after " + std::to_string(int(elapsed)) +
                       " seconds");
        // Calls build_portal directly, so no second series of checkups starts beside this one. The
        // type's on_created hook runs again.
        build_portal(*def, anchor, turn, link);
    }
    // Waiting twice the age makes the next age three times this one: at 2 it waits 4 and passes 6,
    // at 6 it waits 12 and passes 18, and 18 is past the limit, so the series ends.
    if (elapsed < last_checkup_before)
        p_.clock.after(elapsed * 2, [this, elapsed, type, anchor, turn, link] {
            remote_portal_checkup(elapsed * 3, type, anchor, turn, link);
        });
}

}  // namespace wh::mods
