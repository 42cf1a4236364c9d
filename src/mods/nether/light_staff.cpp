// The staves of light and transmogrification: a bolt turns netherrack and nether brick into
// glowstone, for a while with the staff of light and for good with the staff of eternal light.
// A transmogrified node remembers what it was in its metadata, and turns back rather than be dug.
#include <algorithm>
#include <cmath>

#include "mods/nether/nether_context.h"

namespace wh::mods {

namespace {

constexpr double eye_height = 1.5;
constexpr double server_lag_s = 0.05;  // taken off the flight time of the bolt
constexpr double debris_hearing = 50;
constexpr const char* bolt_texture = "nether_particle_anim3.png";
const vertical_frames bolt_frames{.frame_w = 7, .frame_h = 7, .length = 0.8};

// The staff's tip, ahead of the eye and a little right and down, turned with the look.
vec3 wield_point(vec3 eye, double yaw, double pitch) {
    // The offset is in the player's own frame: x right, y up, z ahead. Pitch must be applied
    // before yaw, or the tilt would be about a fixed world axis. With both angles 0 the tip is eye
    // + (0.5, -0.2, 0.8); with a yaw of 90 degrees it is eye + (-0.8, -0.2, 0.5).
    const vec3 offset{0.5, -0.2, 0.8};
    const double cp = std::cos(pitch), sp = std::sin(pitch);
    const vec3 pitched{offset.x, offset.y * cp - offset.z * sp, offset.y * sp + offset.z * cp};
    const double cy = std::cos(yaw), sy = std::sin(yaw);
    return eye + vec3{pitched.x * cy - pitched.z * sy, pitched.y, pitched.x * sy + pitched.z * cy};
}

// The node that was hit, and the neighbour on the side the ray came from. Their midpoint is the
// centre of the face that was struck.
struct ray_hit {
    node_pos under, above;
};

// Shared by both staves. on_use draws the bolt and schedules light_node for its arrival;
// light_node changes the node and, for a limited duration, schedules its return. The scheduled
// calls hold a bare this, so the object must outlive them; the tools' callbacks keep it alive
// through a shared_ptr.
class light_staves {
public:
    explicit light_staves(const nether_context& c) : p_(c.p), pkg_(c.pkg) {}

    // The first node on the ray that stops a bolt: liquids, plants and flames let it pass.
    std::optional<ray_hit> first_solid(vec3 from, vec3 to) {
        for (const pointed_thing& hit : p_.map.raycast(from, to, false, true)) {
            if (!hit.is_node()) continue;
            const item_def* def = p_.registry.find(p_.map.node_name(hit.under));
            // A node without a definition stops the bolt too, since nothing says that it may be
            // replaced.
            if (!def || !def->buildable_to) return ray_hit{hit.under, hit.above};
        }
        return std::nullopt;
    }

    // Runs when the bolt arrives, so protection and the node's name are judged at that moment and
    // not at firing. Protection comes first, so a hit on a protected node is recorded even if no
    // recipe fits it. Returns true only if the node changed.
    bool light_node(node_pos pos, const std::string& player, double duration) {
        if (p_.map.is_protected(pos, player)) {
            p_.map.record_protection_violation(pos, player);
            return false;
        }
        const auto& recipes = pkg_.lightstaff().recipes;
        // A recipe's result should not itself be a key. With A to B and B to C, a second temporary
        // hit would store B over A, and the node would turn back to B. The default recipes keep to
        // this, so a bolt on their glowstone does nothing.
        const auto it = recipes.find(p_.map.node_name(pos));
        if (it == recipes.end()) return false;
        const bool changed = pkg_.magically_transmogrify_node(pos, player, node{.id = p_.registry.id(it->second)},
                                                              {"nether_rack_destroy", 0.8}, duration == 0);
        // Held in memory only: after a shutdown the glowstone stays until someone digs it.
        if (changed && duration > 0)
            p_.clock.after(duration,
                           [this, pos, player] { pkg_.magically_transmogrify_node(pos, player, {}, {}, false); });
        return changed;
    }

    // True when the use costs the staff wear.
    bool on_use(player_ref user, const char* bolt_colour, double duration) {
        if (!user.valid()) return false;
        const lightstaff_config& cfg = pkg_.lightstaff();
        const vec3 eye = user.pos_or({}) + vec3{0, eye_height, 0};
        // The ray ends at the configured range. With nothing solid before that, the bolt is still
        // drawn toward this point.
        const vec3 far = eye + user.look_dir() * cfg.range;
        const auto hit = first_solid(eye, far);
        vec3 aim = far;
        if (hit) {
            const vec3 a{double(hit->under.x), double(hit->under.y), double(hit->under.z)};
            const vec3 b{double(hit->above.x), double(hit->above.y), double(hit->above.z)};
            // For under (10, 5, 3) and above (10, 6, 3) this gives (10, 5.5, 3), the middle of the
            // top face.
            aim = (a + b) * 0.5;
        }
        const vec3 tip = wield_point(eye, user.look_horizontal(), user.look_vertical());
        const double dist = (aim - tip).length();
        const double flight = dist / cfg.velocity;
        // Raises the aim by the distance the bolt will fall on its way, so that the falling
        // particles end near the face. A flight of 0.5 s under a gravity of 10 gives 0.5 * 10 *
        // 0.25 = 1.25. The flight time comes from the straight distance, so it must be taken
        // before the aim is raised, and the velocity must not be 0.
        aim.y += cfg.gravity * 0.5 * flight * flight;
        const vec3 dir = (aim - tip).normalized();
        const std::string name = user.name();
        p_.effects.sound_play({"nether_lightstaff", 0.8}, {.to_player = name}, true);
        bolt(tip, dir, 20, 0.4, 0.13, 4, bolt_texture);
        bolt(tip, dir, 12, 0.2, 0.35, 6, std::string(bolt_texture) + "^[colorize:" + bolt_colour + ":alpha");
        // The particles are for show; the ray alone decides the hit. A miss has already made its
        // sound and light by now, but costs no wear.
        if (!hit) return false;
        const node_pos target = hit->under;
        // A target so near that the flight is shorter than the lag gets a delay of 0, not a
        // negative one. The player's name is captured instead of the reference, because the player
        // may leave before the bolt lands.
        p_.clock.after(std::max(0.0, flight - server_lag_s),
                       [this, target, name, duration] { light_node(target, name, duration); });
        if (duration != 0) return true;
        // The eternal staff pays at firing for what it aims at now.
        return cfg.recipes.contains(p_.map.node_name(target));
    }

private:
    // Uses the same velocity and gravity as the aim in on_use; if they differed, the particles
    // would miss the node that changes. The 0.3 either way stretches the burst along its path.
    void bolt(vec3 tip, vec3 dir, int amount, double time, double spread, double size, std::string texture) {
        const double v = pkg_.lightstaff().velocity;
        const double g = pkg_.lightstaff().gravity;
        p_.effects.add_particlespawner({.amount = amount,
                                        .time = time,
                                        .minpos = tip - vec3{spread, spread, spread},
                                        .maxpos = tip + vec3{spread, spread, spread},
                                        .minvel = dir * (v - 0.3),
                                        .maxvel = dir * (v + 0.3),
                                        .minacc = {0, -g, 0},
                                        .maxacc = {0, -g, 0},
                                        .minexptime = 1,
                                        .maxexptime = 2,
                                        .minsize = size,
                                        .maxsize = size + 1,
                                        .collisiondetection = true,
                                        .collision_removal = true,
                                        .texture = std::move(texture),
                                        .animation = bolt_frames,
                                        .glow = 15});
    }

    platform& p_;
    nether& pkg_;
};

}  // namespace

// Works in three ways: with a new node and permanent set, the change is final; with a new node
// alone, the old one is remembered in metadata; without a new node, the remembered one is
// restored. Returns false, leaving the node as it is, if it is air by now or has nothing to
// restore.
bool nether::magically_transmogrify_node(node_pos pos, std::string_view player, std::optional<node> new_node,
                                         const sound_spec& sound, bool permanent) {
    const player_ref who = p_.player(player);
    const vec3 centre = pos.center();
    const vec3 eye = who.valid() ? who.pos_or(centre) + vec3{0, eye_height, 0} : centre;
    // What is needed from the old node is read before the swap at the end: its name and params for
    // the metadata, its definition for sound and debris.
    const node old = p_.map.get_node(pos);
    const std::string& old_name = p_.map.node_name(pos);
    if (old_name == "air") return false;  // mined or destroyed meanwhile
    const item_def* found = p_.registry.find(old_name);
    // An unknown node borrows the definition of air, so that the sound and tile lookups below have
    // something to read.
    const item_def& old_def = found ? *found : *p_.registry.find("air");
    const bool reverting = !new_node;
    // Turning back is the quieter event: 25 particles at a base speed of 1.5, against 50 at 2 for
    // a new change, and they live half as long.
    const double effect = reverting ? 0.5 : 1;
    node_meta_ref meta = p_.map.meta(pos);
    if (reverting) {
        const std::string stored = meta.get_string("transmogrified_name");
        if (stored.empty()) {
            p_.log.warning("nether.magicallyTransmogrify_node() invoked to restore node which wasn't transmogrified");
            return false;
        }
        new_node = node{.id = p_.registry.id(stored),
                        .param1 = std::uint8_t(meta.get_int("transmogrified_param1")),
                        .param2 = std::uint8_t(meta.get_int("transmogrified_param2"))};
    }
    sound_spec s = sound;
    // The caller's sound comes first, then the old node's dug sound, then its dig sound. A dig
    // sound may be the placeholder "__group", which is no playable name and is replaced on the
    // next line.
    if (s.empty()) s = old_def.sounds.dug.empty() ? old_def.sounds.dig : old_def.sounds.dug;
    if (s.name == "__group") s.name = "default_dig_cracky";
    if (!s.empty()) p_.effects.sound_play(s, {.pos = centre, .max_hear_distance = debris_hearing});

    // Debris thrown toward the player, so that the old node seems to break away.
    const vec3 impact = centre + (eye - centre).normalized() * 0.5;
    const double v = 1 + effect;
    p_.effects.add_particlespawner({.amount = int(50 * effect),
                                    .time = 0.1,
                                    .minpos = impact - vec3{0.3, 0.3, 0.3},
                                    .maxpos = impact + vec3{0.3, 0.3, 0.3},
                                    .minvel = {-v, -v, -v},
                                    .maxvel = {v, 3 * v, v},
                                    .minacc = {0, -10, 0},
                                    .maxacc = {0, -10, 0},
                                    .minexptime = 1.5 * effect,
                                    .maxexptime = 3 * effect,
                                    .minsize = 0.5,
                                    .maxsize = 5,
                                    .texture = old_def.tiles.empty() ? std::string() : old_def.tiles.front().name,
                                    .glow = old_def.light_source});
    // An empty name marks an ordinary node. transmogrified_can_dig tests for it, so without this
    // clearing a restored or permanent node could not be dug.
    if (reverting || permanent) {
        meta.set_string("transmogrified_name", "");
        meta.set_int("transmogrified_param1", 0);
        meta.set_int("transmogrified_param2", 0);
    } else {
        meta.set_string("transmogrified_name", old_name);
        meta.set_int("transmogrified_param1", old.param1);
        meta.set_int("transmogrified_param2", old.param2);
    }
    // A swap, because the metadata just written must survive the change; the way back depends on
    // it.
    p_.map.swap_node(pos, *new_node);
    return true;
}

// The question has a side effect: asking it of a transmogrified node turns that node back. Call it
// only for a real attempt to dig. The stored name is cleared in the process, so the next attempt
// is allowed.
bool nether::transmogrified_can_dig(node_pos pos, player_ref digger) {
    if (p_.map.meta(pos).get_string("transmogrified_name").empty()) return true;
    // Digging it early only turns it back, and yields nothing.
    magically_transmogrify_node(pos, digger.valid() ? digger.name() : std::string(), {}, {}, false);
    return false;
}

void register_light_staves(const nether_context& c) {
    auto staves = std::make_shared<light_staves>(c);
    nether& pkg = c.pkg;
    const std::string image = "nether_lightstaff.png";
    c.p.registry.register_tool("nether:lightstaff",
                               {.description = c.S("Nether staff of Light") + "\n" +
                                               c.S("Temporarily transforms the netherrack into glowstone"),
                                .inventory_image = image,
                                .wield_image = image,
                                .stack_max = 1,
                                .light_source = 11,
                                .on_use = [staves, &pkg](item_stack stack, player_ref user,
                                                         const pointed_thing&) -> std::optional<item_stack> {
                                    // The result is ignored, so this staff does not wear out. The
                                    // duration is read from the package at each use, so a later
                                    // change to the configuration takes effect.
                                    staves->on_use(user, "#F70", pkg.lightstaff().duration);
                                    return stack;
                                }});
    const std::string eternal = image + "^[colorize:#55F:90";
    const translator S = c.S;
    c.p.registry.register_tool(
        "nether:lightstaff_eternal",
        {.description = c.S("Nether staff of Eternal Light") + "\n" + c.S("Creates glowstone from netherrack"),
         .inventory_image = eternal,
         .wield_image = eternal,
         .stack_max = 1,
         .sound_breaks = {"default_tool_breaks"},
         .light_source = 11,
         .on_use = [staves, &pkg, &p = c.p](item_stack stack, player_ref user,
                                            const pointed_thing&) -> std::optional<item_stack> {
             if (staves->on_use(user, "#23F", 0)) {
                 // A staff given a single use (or none) by another package breaks on it.
                 const int uses = pkg.lightstaff().uses;
                 // The engine breaks a tool when its wear would pass 65535. With 21 uses each
                 // costs 65535 / 20 = 3276: twenty of them add up to 65520 and the next one breaks
                 // the staff. With one use the division would be by zero, so 65536 is added and
                 // breaks it at once.
                 p.actions.add_wear(stack, uses > 1 ? 65535 / (uses - 1) : 65536);
                 if (stack.empty()) p.effects.sound_play({"default_tool_breaks"}, {.to_player = user.name()});
             }
             return stack;
         }});
}

}  // namespace wh::mods
