/*
 * Registers gunpowder and TNT and carries out explosions. Lighting a block swaps in its burning
 * form and starts a node timer; when that runs out, the node removes itself and calls boom. boom
 * clears the centre, has break_nodes clear the ball around it, drops the joined stacks at the
 * centre and then lets hurt_objects deal with players, entities and loose objects. By default
 * another TNT block in the ball is only lit with a short fuse, so a chain runs from timer to timer
 * and not through nested calls of boom.
 */
#include "base/tnt/tnt_package.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_map>

#include "base/default/node_sounds.h"
#include "platform/pos_text.h"

namespace wh::base {

namespace {

constexpr double fuse_s = 4;
constexpr int default_radius = 3;
constexpr int gunpowder_a_craft = 5;
constexpr double blast_hearing = 128;  // nodes
constexpr double throw_speed = 2;      // nodes a second for each point of damage

// The drops joined into as few stacks as their stack size allows, in the order they first came:
// a large ball of stone leaves a pile of full stacks, not an item for every node it broke.
std::vector<item_stack> in_stacks(std::vector<item_stack> drops, const registry& items) {
    std::vector<item_stack> stacks;
    // Indices and not pointers, because stacks grows while they are held and may move its
    // elements.
    std::unordered_map<std::string, std::vector<std::size_t>> open;  // stacks with room, by item name
    for (item_stack& d : drops) {
        if (d.empty()) continue;
        const item_def* def = items.find(d.name);
        // At least 1, or the loop below would take nothing from the drop and never end. An item
        // the registry doesn't know is stacked to 99.
        const int max = std::max(1, def ? def->stack_max : 99);
        std::vector<std::size_t>& room = open[d.name];
        // Tops up open stacks first. Stacks of one name can still differ in kind, so those are
        // stepped over. After an erase the next index has slid into place i, which is why i stays
        // put there.
        for (std::size_t i = 0; i < room.size() && d.count > 0;) {
            item_stack& s = stacks[room[i]];
            if (!s.same_kind(d)) {
                ++i;
                continue;
            }
            const int moved = std::min(d.count, max - s.count);
            s.count += moved;
            d.count -= moved;
            if (s.count >= max)
                room.erase(room.begin() + std::ptrdiff_t(i));
            else
                ++i;
        }
        // What is left opens new stacks: 250 of an item that stacks to 99 become 99, 99 and 52,
        // and only the 52 is remembered as having room.
        while (d.count > 0) {
            stacks.push_back(d.take(max));
            if (stacks.back().count < max) room.push_back(stacks.size() - 1);
        }
    }
    return stacks;
}

}  // namespace

tnt_package::tnt_package(platform& p, const package_set&)
    : p_(p), S_(p.translator_for("tnt")), radius_(int(p.settings.get_number("tnt_radius", default_radius))) {
    p.registry.register_craftitem("tnt:gunpowder", {.description = S_("Gun Powder"),
                                                    .groups = {{"flammable", 1}},
                                                    .inventory_image = "tnt_gunpowder_inventory.png"});
    p.registry.register_craft(shapeless_recipe{.output = "tnt:gunpowder " + std::to_string(gunpowder_a_craft),
                                               .recipe = {"default:coal_lump", "default:gravel"}});

    // TNT lit by fire or a blast burns for a moment, then blows up.
    auto light = [this](node_pos pos) {
        p_.map.swap_node(pos, "tnt:tnt_burning");
        p_.map.timer(pos).start(fuse_s);
        p_.effects.sound_play({"tnt_ignite"}, {.pos = pos.center()}, true);
    };
    p.registry.register_node("tnt:tnt",
                             {
                                 .description = S_("TNT"),
                                 .groups = {{"dig_immediate", 2}, {"tnt", 1}, {"flammable", 5}},
                                 .tiles = {"tnt_top.png", "tnt_bottom.png", "tnt_side.png"},
                                 .is_ground_content = false,
                                 .sounds = sounds::wood(),
                                 .on_punch =
                                     [this, light](node_pos pos, node, player_ref puncher, const pointed_thing&) {
                                         if (puncher.wielded_item().name == "default:torch") light(pos);
                                     },
                                 .on_blast =
                                     [this](node_pos pos, double) {
                                         // Half a second in place of the full fuse. Going through
                                         // the timer lets the current blast finish before this
                                         // block explodes.
                                         p_.map.swap_node(pos, "tnt:tnt_burning");
                                         p_.map.timer(pos).start(0.5);
                                     },
                                 .on_ignite = [light](node_pos pos, player_ref) { light(pos); },
                             });
    p.registry.register_node("tnt:tnt_burning", {
                                                    .description = S_("TNT"),
                                                    .groups = {{"falling_node", 1}, {"not_in_creative_inventory", 1}},
                                                    .tiles = {"tnt_top_burning.png", "tnt_bottom.png", "tnt_side.png"},
                                                    .light_source = 5,
                                                    .drop = "",
                                                    .sounds = sounds::wood(),
                                                    .on_timer =
                                                        [this](node_pos pos, double) {
                                                            // The node has to go before boom runs. Its own
                                                            // on_blast does nothing, so boom would leave it
                                                            // standing at the centre, and break_nodes would hand
                                                            // it the blast without effect.
                                                            p_.map.remove_node(pos);
                                                            boom(pos.center(),
                                                                 {.radius = radius_, .damage_radius = radius_ * 2});
                                                            return false;
                                                        },
                                                    // Already lit: another blast changes nothing.
                                                    .on_blast = [](node_pos, double) {},
                                                });
    const std::string wd = "group:wood", gp = "tnt:gunpowder";
    // The pattern takes five gunpowder, just what one gunpowder craft gives, and four wood.
    p.registry.register_craft(shaped_recipe{.output = "tnt:tnt", .recipe = {{wd, gp, wd}, {gp, gp, gp}, {wd, gp, wd}}});
}

// Clears the ball and returns the raw drops, not yet joined. Nodes with their own blast handler
// add nothing to them, and protected nodes stay unless the blast ignores protection. A negative
// radius counts as 0, which leaves the centre alone to be tested.
std::vector<item_stack> tnt_package::break_nodes(node_pos center, const blast_def& def) {
    std::vector<item_stack> drops;
    const int r = std::max(0, def.radius);
    const node_pos reach{r, r, r};
    // A cube of half-side r is wide enough in spite of the ragged rim: one step further out would
    // be (r + 1)² = r² + 2r + 1, more than the largest limit r² + r.
    const voxel_area area = p_.map.read_area(center - reach, center + reach);
    for (int z = -r; z <= r; ++z)
        for (int y = -r; y <= r; ++y)
            for (int x = -r; x <= r; ++x) {
                // The ball's edge is ragged: each cell at the rim is drawn for.
                if (x * x + y * y + z * z > r * r + p_.random.range(0, r)) continue;
                // With r = 3 the limit lies between 9 and 12. Offset (3, 0, 0) gives 9 and always
                // passes, (2, 2, 2) gives 12 and needs a draw of 3, and (3, 2, 0) gives 13 and
                // never passes.
                const node_pos at = center + node_pos{x, y, z};
                const node n = area.nodes[size_t(area.index(at))];
                if (n.id == content_air || n.id == content_ignore) continue;
                if (!def.ignore_protection && p_.map.is_protected(at, def.owner)) continue;
                const item_def& nd = p_.registry.def(n.id);
                const bool centre = x == 0 && y == 0 && z == 0;
                // With explode_center the centre node skips its handler and is broken like a plain
                // node. ignore_on_blast does the same for the whole ball.
                if (nd.on_blast && !def.ignore_on_blast && !(centre && def.explode_center)) {
                    nd.on_blast(at, 1.0);
                    continue;
                }
                for (item_stack& d : p_.actions.node_drops(n, "", nullptr, at)) drops.push_back(std::move(d));
                p_.map.remove_node(at);
            }
    return drops;
}

void tnt_package::hurt_objects(vec3 center, const blast_def& def) {
    for (const object_ref& obj : p_.objects.objects_inside_radius(center, def.damage_radius)) {
        const vec3 at = obj.pos_or(center);
        // Distances under one node count as one, which avoids dividing by zero and caps the damage
        // at four times damage_radius. With damage_radius 6 that is 24 close up, while an object 4
        // nodes away takes 6.
        const double dist = std::max(1.0, distance(center, at));
        const int damage = int((4.0 / dist) * def.damage_radius);
        if (obj.is_player()) {
            obj.add_velocity((at - center).normalized() * (throw_speed * damage));
            const tool_capabilities blast{.full_punch_interval = 1.0, .damage_groups = {{"fleshy", damage}}};
            // The damage goes in as a punch with the fleshy damage group, and the player stands in
            // as their own puncher.
            obj.punch(obj, 1.0, &blast, (at - center).normalized());
        } else if (entity* e = obj.entity()) {
            // An entity gets only the damage figure; no push is given here, so any movement is up
            // to its own handler.
            e->on_blast(damage);
        } else {
            // Dropped items and falling nodes are thrown, not hurt.
            obj.add_velocity((at - center).normalized() * (throw_speed * damage));
        }
    }
}

std::vector<item_stack> tnt_package::boom(vec3 pos, const blast_def& def) {
    // Everything below works from the middle of this node, not from the exact position passed in.
    const node_pos center = round_node(pos);
    // The centre goes first, unless it handles blasts itself or is someone else's.
    if (!def.explode_center && (def.ignore_protection || !p_.map.is_protected(center, def.owner))) {
        // A node removed here gives no drops, since break_nodes later finds the cell empty. With
        // explode_center this step is skipped, so the centre stays for break_nodes and its drops
        // join the rest.
        const item_def& here = p_.registry.def(p_.map.get_node(center).id);
        if (!here.on_blast) p_.map.remove_node(center);
    }
    std::vector<item_stack> drops = in_stacks(break_nodes(center, def), p_.registry);
    // The stacks enter the world here. The returned list tells the caller what was dropped; adding
    // it again would double the items.
    for (const item_stack& d : drops) p_.objects.add_item(center.center(), d);
    hurt_objects(center.center(), def);
    if (!def.sound.empty())
        p_.effects.sound_play(def.sound, {.pos = center.center(), .max_hear_distance = blast_hearing}, true);
    for (const std::string& texture : def.textures)
        p_.effects.add_particlespawner({.amount = 64,
                                        .time = 0.5,
                                        .minpos = center.center() - vec3{2, 2, 2},
                                        .maxpos = center.center() + vec3{2, 2, 2},
                                        .minvel = {-10, -10, -10},
                                        .maxvel = {10, 10, 10},
                                        .minacc = {0, 0, 0},
                                        .maxacc = {0, 0, 0},
                                        .minexptime = 0.1,
                                        .maxexptime = 1.0,
                                        .minsize = 8,
                                        .maxsize = 16,
                                        .texture = texture});
    p_.log.action("A TNT explosion occurred at " + pos_text(center) + " with radius " + std::to_string(def.radius));
    return drops;
}

}  // namespace wh::base
