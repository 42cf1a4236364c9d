// What predators, pests and pets do beside roaming: attacks on the ground and from the air,
// eating dropped food, a frog's tongue, a rat's raids on crops and chests, smashed glass, and
// a cat's play.

#include <cctype>
#include <cmath>

#include "mods/wildmoot/utility_args.h"
#include "mods/wildmoot/wildmoot.h"

namespace wh::wildmoot {

namespace {

using beastcore::utility_args;

// Seconds a raid on crops, chests or vessels may take before it is given up, whatever stage it has
// reached.
constexpr double raid_timeout = 8;
// Nodes searched in each direction from the animal's own, which makes a cube 13 nodes on a side.
constexpr int raid_reach = 6;
constexpr double punch_rest = 1.5;
constexpr int eat_rounds = 60;  // scoring rounds an animal leaves food alone after eating

void reset_attack(mob& m) {
    state_of(m).punch_cooldown = 0;
    state_of(m).target = {};
}
node_pos box_min(vec3 c) { return round_node(c) - node_pos{raid_reach, raid_reach, raid_reach}; }
node_pos box_max(vec3 c) { return round_node(c) + node_pos{raid_reach, raid_reach, raid_reach}; }

}  // namespace

// Takes one item from the first stack that counts as food and reports whether it did. A node
// without a main inventory, or with no food in it, is left unchanged.
bool wildmoot::take_food_from_chest(mob& self, node_pos at) {
    inventory_ref inv = p.map.node_inventory(at);
    if (!inv.valid() || inv.size("main") == 0) return false;
    const int n = inv.size("main");
    // Slots are numbered from 1.
    for (int i = 1; i <= n; ++i) {
        item_stack s = inv.stack("main", i);
        if (s.empty()) continue;
        const item_def* def = p.registry.find(s.name);
        if (!def) continue;
        bool food = false;
        // Any group whose name contains food_ qualifies, whatever its rating.
        for (const auto& [group, rating] : def->groups) food = food || group.find("food_") != std::string::npos;
        if (!food) continue;
        // The name is copied before the take, since the crumbs still need it if that was the last
        // item. The stack is a local value, so the chest changes only through set_stack.
        const std::string name = s.name;
        s.take(1);
        inv.set_stack("main", i, s);
        add_eat_particle(self, name);
        return true;
    }
    return false;
}

// Each utility installs a step function that returns true when it is finished. Actions do the
// moving, so most steps wait for the current action and start another when none is left. Flags
// such as punched or eaten let the closing action play out before the utility ends.
void wildmoot::register_pest_utilities() {
    auto reg = [this](std::string_view name, beastcore::utility_ctor f) {
        lib.register_utility(std::string("wildmoot:") + std::string(name), std::move(f));
    };

    reg("attack_target", [this](mob& m, const utility_args& a) {
        m.set_utility([this, target = object_arg(a, 1), punched = false](mob& self) mutable {
            auto pos = self.self.pos();
            auto tpos = target.pos();
            // Gives up when the target is dead, has no position or is beyond tracking_range. The
            // range is not tested while the mob's own position is unknown.
            if (!lib.is_alive(target) || !tpos || (pos && distance(*pos, *tpos) > self.def().tracking_range)) {
                reset_attack(self);
                return true;
            }
            if (!pos) return false;
            animal_state& st = state_of(self);
            if (st.punch_cooldown > 0) st.punch_cooldown -= self.dtime;
            // Does not wait for the pursuit to end: coming within width + 1 starts the punch at
            // once. The flag allows one punch per run, and the utility finishes when that action
            // does.
            if (st.punch_cooldown <= 0 && distance(*pos, *tpos) < self.width + 1 && !punched) {
                punched = true;
                action_punch(self, target);
                st.punch_cooldown = punch_rest;
            }
            if (!self.get_action()) {
                if (punched) {
                    reset_attack(self);
                    return true;
                }
                action_pursue(self, target, 3, "beastcore:pathfind", 0.75);
            }
            return false;
        });
    });

    reg("glide_attack_target", [this](mob& m, const utility_args& a) {
        m.set_utility([this, target = object_arg(a, 1), attacking = false](mob& self) mutable {
            if (!lib.is_alive(target)) {
                state_of(self).target = {};
                return true;
            }
            auto pos = self.self.pos();
            auto tpos = target.pos();
            if (!pos || !tpos || self.get_action()) return false;
            // The flight attack has run its course, so the utility ends whether or not a punch
            // landed.
            if (attacking) return true;
            // Beyond 14 nodes it closes in with moves of up to 3 seconds, aimed anew at the target
            // each time. Within 14 it starts a single attack of 12 seconds, which rests 4 seconds
            // after each punch.
            if (distance(*pos, *tpos) > 14) {
                lib.action_move(self, *tpos, 3, "wildmoot:fly_obstacle_avoidance", 0.5, "fly");
            } else {
                action_flight_attack(self, target, 12);
                attacking = true;
            }
            return false;
        });
    });

    for (const bool flying : {true, false}) {
        reg(flying ? "fly_to_food" : "walk_to_food", [this, flying](mob& m, const utility_args& a) {
            m.set_utility([this, flying, item = object_arg(a, 1), eaten = false](mob& self) mutable {
                auto ipos = item.valid() ? item.pos() : std::nullopt;
                // A vanished item ends the utility only before the meal. Afterwards the item may
                // be gone because it was eaten, and the animation still has to finish.
                if (!ipos && !eaten) return true;
                auto pos = self.self.pos();
                if (!pos) return false;
                if (!eaten && distance(*pos, ipos.value_or(vec3{})) < 1) {
                    eaten = true;
                    // Eats one: a stack of 3 is put back as 2, while a single item is removed as
                    // an object.
                    if (auto stack = item.item(); stack && stack->count > 1) {
                        stack->take(1);
                        item.set_item(*stack);
                    } else {
                        item.remove();
                    }
                    self.turn_to(yaw_of(*ipos - *pos));
                    add_eat_particle(self, "wildmoot:rat_raw");
                    // A walker without an eat animation stands instead. The idle is started before
                    // the check below, so the utility lasts until it is over.
                    lib.action_idle(self, 1, flying || self.def().animations.contains("eat") ? "eat" : "stand");
                    state_of(self).eat_cooldown = eat_rounds;
                    if (const auto& hook = keys_of(self).on_eat_drop) hook(self);
                }
                if (self.get_action()) return false;
                if (eaten) return true;
                if (flying) {
                    // Reached only while nothing has been eaten, so ipos holds a value here and in
                    // the other branch.
                    lib.action_move(self, *ipos, 3, "wildmoot:fly_simple", 1, "fly");
                } else {
                    lib.action_move(self, *ipos, 3, "beastcore:context_based_steering", 0.5, "walk");
                }
                return false;
            });
        });
    }

    reg("eat_bug", [this](mob& m, const utility_args& a) {
        const auto bug = pos_arg(a, 1);
        // Remembers what stood at the spot when the utility began. The node is removed at the end
        // only if it is still of that kind, so something placed there meanwhile stays.
        const content_id noted = bug ? p.map.get_node(round_node(*bug)).id : content_air;
        m.set_utility([this, bug, noted, shown = false, timer = 0.2](mob& self) mutable {
            if (!bug) return true;
            auto pos = self.self.pos();
            if (!pos) return false;
            const double d = distance(*pos, *bug);
            const vec3 dir = (*bug - *pos).normalized();
            if (!self.get_action()) {
                if (d > 1) {
                    // Aims a quarter node short of the bug, on the frog's side.
                    lib.action_move(self, *bug - dir * 0.25, 1);
                } else {
                    move_head(self, yaw_of(dir), dir.y);
                    // The tongue animation is chosen by distance in tenths of a node, rounded
                    // down: 0.57 plays tongue_5, and 1 plays tongue_10.
                    lib.action_idle(self, 0.1, "tongue_" + std::to_string(int(std::floor(d * 10))));
                    shown = true;
                }
            }
            if (!shown) return false;
            timer -= self.dtime;
            if (timer > 0) return false;
            const node_pos n = round_node(*bug);
            if (p.map.get_node(n).id == noted) p.map.remove_node(n);
            return true;
        });
    });

    reg("eat_crop", [this](mob& m, const utility_args&) {
        auto centre = m.self.pos();
        if (!centre) return;
        // The crops are listed once, when the utility is installed, and one is picked at random
        // and kept. Its node is read again on arrival, so the bite works on what stands there by
        // then.
        m.set_utility([this, crops = p.map.find_nodes_in_area(box_min(*centre), box_max(*centre), node_ids().crop),
                       left = raid_timeout, target = std::optional<node_pos>{}, bitten = false](mob& self) mutable {
            if (crops.empty()) return true;
            auto pos = self.self.pos();
            if (!pos) return false;
            if (!self.get_action()) {
                if (bitten) return true;
                if (!target) target = crops[std::size_t(p.random.range(0, int(crops.size()) - 1))];
                const std::string n = p.registry.name(p.map.get_node(*target).id);
                if (distance(*pos, target->center()) < self.width + 0.5) {
                    if (n.empty()) return true;
                    const char last = n.back();
                    // A bite sets the crop back one stage: farming:wheat_5 becomes
                    // farming:wheat_4. From wheat_1 the name would be wheat_0, and where no such
                    // item is registered the raid ends with the crop unchanged.
                    const int stage = std::isdigit(static_cast<unsigned char>(last)) ? last - '0' - 1 : 1;
                    const std::string lower = n.substr(0, n.size() - 1) + std::to_string(stage);
                    const item_def* def = p.registry.find(lower);
                    if (!def) return true;
                    p.map.set_node(*target,
                                   {.id = p.registry.id(lower), .param2 = std::uint8_t(def->place_param2.value_or(1))});
                    add_eat_particle(self, lower);
                    bitten = true;
                    lib.action_idle(self, 0.5, "eat");
                } else {
                    lib.action_move(self, target->center(), 4, "beastcore:context_based_steering");
                }
            }
            left -= self.dtime;
            return left <= 0;
        });
    });

    reg("steal_from_chest", [this](mob& m, const utility_args&) {
        auto centre = m.self.pos();
        if (!centre) return;
        std::optional<node_pos> target;
        for (const node_pos& at : p.map.find_nodes_with_meta(box_min(*centre), box_max(*centre))) {
            const metadata* meta = p.map.meta_read(at);
            // Picks chests with no owner and a main inventory. Later matches overwrite earlier
            // ones, so the last one found is the target.
            if (meta && meta->get_string("owner").empty() && p.map.node_inventory(at).size("main") > 0) target = at;
        }
        m.set_utility([this, target, left = raid_timeout, tried = false](mob& self) mutable {
            if (!target) return true;
            auto pos = self.self.pos();
            if (!pos) return false;
            if (!self.get_action()) {
                if (tried) return true;
                if (distance(*pos, target->center()) < self.width + 1.1) {
                    // Set before the theft is tried, so a chest without food is opened once and
                    // the utility then ends.
                    tried = true;
                    if (take_food_from_chest(self, *target)) lib.action_idle(self, 0.5, "eat");
                } else {
                    lib.action_move(self, target->center(), 2, "beastcore:context_based_steering");
                }
            }
            left -= self.dtime;
            return left <= 0;
        });
    });

    reg("destroy_nearby_vessel", [this](mob& m, const utility_args&) {
        m.set_utility([this, searched = false, vessels = std::vector<node_pos>{}, target = std::optional<node_pos>{},
                       left = raid_timeout, smashed = false](mob& self) mutable {
            auto pos = self.self.pos();
            if (!pos) return false;
            if (!searched) {
                // The search is made on the first step that has a position and not repeated, so an
                // empty result ends the utility for good.
                searched = true;
                vessels = p.map.find_nodes_in_area(box_min(*pos), box_max(*pos), node_ids().vessels);
            }
            if (vessels.empty()) return true;
            if (!self.get_action()) {
                if (smashed) return true;
                if (!target) target = vessels[std::size_t(p.random.range(0, int(vessels.size()) - 1))];
                if (distance(*pos, target->center()) < self.width + 0.5) {
                    // The vessel may have been taken since the search. Then nothing is removed or
                    // dropped, but the smack still plays and the raid ends.
                    if (node_ids().vessels.contains(p.map.get_node(*target).id)) {
                        p.map.remove_node(*target);
                        p.objects.add_item(target->center(), item_stack("vessels:glass_fragments"));
                    }
                    lib.action_idle(self, 0.7, "smack");
                    smashed = true;
                } else {
                    lib.action_move(self, target->center(), 4, "beastcore:pathfind");
                }
            }
            left -= self.dtime;
            return left <= 0;
        });
    });

    reg("play_with_player", [this](mob& m, const utility_args& a) {
        m.set_utility([this, player = object_arg(a, 1), played = false](mob& self) mutable {
            if (!lib.is_alive(player)) return true;
            // Checked only before playing, so a cooldown that starts with the play cannot cut the
            // animation short.
            if (!played && state_of(self).trust_cooldown.value_or(0) > 0) return true;
            auto pos = self.self.pos();
            auto ppos = player.pos();
            if (!pos || !ppos) return false;
            if (distance(*pos, *ppos) < self.width + 0.5 && !played) {
                lib.action_idle(self, 0.5, "play");
                self.self.add_velocity({0, 2, 0});
                particle_spawner(*pos, "heart.png");
                add_trust(self, player_ref(player, &p.players), 1);
                played = true;
            }
            if (self.get_action()) return false;
            if (played) return true;
            // Short chases of one second, renewed until the player is in reach. There is no
            // overall time limit here, unlike in bother_player.
            action_pursue(self, player, 1, "beastcore:obstacle_avoidance");
            return false;
        });
    });

    reg("bother_player", [this](mob& m, const utility_args& a) {
        m.set_utility([this, player = object_arg(a, 1), played = false, left = 5.0](mob& self) mutable {
            if (!lib.is_alive(player)) return true;
            auto pos = self.self.pos();
            auto ppos = player.pos();
            if (!pos || !ppos) return false;
            if (!self.get_action()) {
                if (played) return true;
                if (distance(*pos, *ppos) > self.width) {
                    action_pursue(self, player, 3, "beastcore:pathfind", 0.75);
                } else {
                    lib.action_idle(self, 0.5, "play");
                    played = true;
                }
            }
            // Counts down during the chase and the play alike, so the whole visit lasts about 5
            // seconds at most while both positions are known.
            left -= self.dtime;
            return left <= 0;
        });
    });
}

}  // namespace wh::wildmoot
