// What the animals do, chosen by score about once a second: dying, getting out of water,
// wandering on the ground, in the air and in water, flying home or down, running somewhere,
// sitting, flopping, grazing, breeding, following and fleeing.

#include <cmath>
#include <numbers>

#include "mods/wildmoot/utility_args.h"
#include "mods/wildmoot/wildmoot.h"

namespace wh::wildmoot {

namespace {

using beastcore::utility_args;

// Registers the named behaviours that the animals' scorers choose between. Each constructor sets a
// function on the mob that is called again and again until it returns true; its progress lives in
// the function's own captured variables, while facts that others must see, such as breeding or the
// puncher, live in the animal's state. Most behaviours wait while an action is running and start
// the next one when it is done. Two ready-made scorer rows, for following and fleeing, and the
// helper that adds young animals complete the set.
constexpr double pi = std::numbers::pi;
constexpr double death_time = 1.5;
constexpr double group_centre_interval = 30;
// A count of calls, not seconds: at ten calls a second it comes to 50 seconds.
constexpr int skittish_check_calls = 500;
constexpr int aerial_lift_calls = 30;
constexpr double breed_together_time = 2;
constexpr double birth_cooldown = 300;
// Seconds out of sight before a fleeing animal gives up; sighting the target again restores it in
// full.
constexpr double flee_sight_timeout = 3;

bool has_anim(const mob& m, std::string_view name) { return m.def().animations.contains(name); }
// Lets animals without a run animation flee with their walk, rather than ask for one they don't
// have.
std::string run_or_walk(const mob& m) { return has_anim(m, "run") ? "run" : "walk"; }

}  // namespace

// A mover from the animal's own keys wins over everything, and group is then ignored. Otherwise
// group members move as a flock and the rest take the library's plain move.
void wildmoot::wander_move(mob& m, vec3 goal, double timeout, const wander_action_fn& mover, bool group) {
    if (mover) {
        mover(m, goal, timeout, "beastcore:obstacle_avoidance", 0.5, "walk", false);
    } else if (group) {
        action_move_boid(m, goal, timeout);
    } else {
        lib.action_move(m, goal, timeout);
    }
}

void wildmoot::register_utilities() {
    // Adds the pack's prefix, so names are given here without it but must be scored with it.
    auto reg = [this](std::string_view name, beastcore::utility_ctor f) {
        lib.register_utility(std::string("wildmoot:") + std::string(name), std::move(f));
    };

    reg("die", [this](mob& m, const utility_args&) {
        // The four random numbers are drawn once, at the start, and set the drift of the smoke
        // that appears 1.5 seconds later.
        m.set_utility([this, timer = death_time, started = false, a = p.random.range(-1, 1), b = p.random.range(-1, 1),
                       c = p.random.range(-2, 2), d = p.random.range(-2, 2)](mob& self) mutable {
            // The sound and the fall belong to the first call only; later calls just run down the
            // timer.
            if (!started) {
                started = true;
                self.play_sound("death");
                lib.action_fallover(self);
            }
            timer -= self.dtime;
            if (timer > 0) return false;
            auto pos = self.self.pos();
            // Without a position the end is put off to a later call, since the smoke needs a
            // place.
            if (!pos) return false;
            p.effects.add_particlespawner({.amount = 8,
                                           .time = 0.25,
                                           .minpos = *pos - vec3{0.1, 0, 0.1},
                                           .maxpos = *pos + vec3{0.1, 0.1, 0.1},
                                           .minvel = {double(a), -0.25, double(b)},
                                           .maxvel = {double(c), -0.25, double(d)},
                                           .minacc = {0, 2, 0},
                                           .maxacc = {0, 3, 0},
                                           .minexptime = 0.75,
                                           .maxexptime = 1,
                                           .minsize = 4,
                                           .maxsize = 4,
                                           .texture = "beastcore_smoke_particle.png",
                                           .animation = vertical_frames{.frame_w = 4, .frame_h = 4, .length = 1},
                                           .glow = 1});
            // The rider and the drops must be dealt with while the animal still exists, so
            // removing it is the last step.
            unseat_rider(self);
            lib.drop_items(self);
            self.self.remove();
            return true;
        });
    });

    reg("swim_to_land", [this](mob& m, const utility_args&) {
        // The shore is looked for once and then kept, so the animal swims to a fixed point instead
        // of changing its mind.
        m.set_utility([this, searched = false, shore = std::optional<vec3>{}](mob& self) mutable {
            auto pos = self.self.pos();
            if (!pos) return false;
            if (!searched) {
                searched = true;
                // Tries 24 headings, from 1 to 346 degrees in steps of 15, and stops at the first
                // that works. This is the first bank found by angle, not the nearest.
                for (int deg = 1; deg <= 346 && !shore; deg += 15) {
                    const double yaw = deg * pi / 180;
                    auto hit = find_collision(self, {-std::sin(yaw), 0, std::cos(yaw)});
                    // Air above the node that was hit means a bank the animal can climb; a higher
                    // wall doesn't count.
                    if (hit && p.map.get_node(round_node(*hit).above()).id == content_air) shore = hit;
                }
            }
            // With no bank in any direction it ends at once. A later start searches afresh.
            if (!shore) return true;
            self.turn_to(yaw_of(*shore - *pos), 12);
            self.set_gravity(-9.8);
            self.set_forward_velocity(self.speed * 0.66);
            self.animate("walk");
            // Done within one node of the bank, or sooner if it already stands on dry ground.
            return distance(*pos, *shore) < 1 || (self.in_liquid.empty() && self.touching_ground);
        });
    });

    reg("wander", [this](mob& m, const utility_args&) {
        auto centre = m.self.pos();
        // Returning without setting a function means no new behaviour is started.
        if (!centre) return;
        const animal_keys& k = keys_of(m);
        // The centre is fixed at the start, so the animal stays around the place where it began.
        // The function never returns true and ends only when another behaviour replaces it.
        m.set_utility([this, centre = *centre, n = k.move_chance.value_or(5), i = k.idle_time.value_or(4),
                       mover = k.wander_action](mob& self) {
            if (self.get_action()) return false;
            const vec3 goal = self.get_wander_pos(2, 3);
            // A move needs a draw of 1 in n and a goal within half the tracking range of the
            // centre. With range 16 and the default n of 5, that is one time in five at best, and
            // within 8 nodes.
            if (p.random.range(1, n) == 1 && distance(goal, centre) < self.def().tracking_range / 2) {
                wander_move(self, goal, 2, mover, false);
            } else {
                lib.action_idle(self, p.random.range(1, i), "stand");
            }
            return false;
        });
    });

    reg("wander_group", [this](mob& m, const utility_args&) {
        auto centre = m.self.pos();
        if (!centre) return;
        const animal_keys& k = keys_of(m);
        // Unlike plain wander the centre moves with the group, and goals aren't rejected: an
        // animal that strays is steered back instead.
        m.set_utility([this, centre = *centre, clock = 0.0, n = k.move_chance.value_or(3), i = k.idle_time.value_or(3),
                       mover = k.wander_action](mob& self) mutable {
            auto pos = self.self.pos();
            if (!pos) return false;
            // Counted before the check for a running action, so that the time spent moving counts
            // as well.
            clock += self.dtime;
            if (clock >= group_centre_interval) {
                clock = 0;
                auto group = get_group_positions(self);
                // An animal with no group takes its own position, so it isn't drawn back to where
                // the group once was.
                centre = group.empty() ? *pos : get_average_pos(group);
            }
            if (self.get_action()) return false;
            if (p.random.range(1, n) == 1) {
                std::optional<vec3> dir;
                // Beyond a quarter of the tracking range, 4 nodes for a range of 16, the next goal
                // is drawn toward the centre. Closer in, the direction is left free.
                if (distance(*pos, centre) > self.def().tracking_range / 4) dir = (centre - *pos).normalized();
                wander_move(self, self.get_wander_pos(2, 3, dir), 2, mover, true);
            } else {
                lib.action_idle(self, p.random.range(1, i), "stand");
            }
            return false;
        });
    });

    reg("wander_skittish", [this](mob& m, const utility_args&) {
        auto centre = m.self.pos();
        if (!centre) return;
        const animal_keys& k = keys_of(m);
        m.set_utility([this, centre = *centre, calls = 0, flee = std::optional<vec3>{}, n = k.move_chance.value_or(3),
                       i = k.idle_time.value_or(3), mover = k.wander_action](mob& self) mutable {
            // Counts before testing, so the first look comes on call 500 and not at once. It
            // stands ahead of the action check so that calls during a move count too.
            if (++calls % skittish_check_calls == 0) {
                auto pos = self.self.pos();
                if (!pos) return true;
                if (auto player = lib.get_nearby_player(self)) {
                    const auto t = self.get_target(*player);
                    // Only a living player in plain sight sets the direction, which points from
                    // the player to the animal.
                    if (t.alive && t.line_of_sight && t.pos) flee = (*pos - *t.pos).normalized();
                }
            }
            if (self.get_action()) return false;
            const vec3 goal = self.get_wander_pos(2, 3, flee);
            if (p.random.range(1, n) == 1 && distance(goal, centre) < self.def().tracking_range / 2) {
                wander_move(self, goal, 2, mover, false);
                // The direction is spent by one move. A pause leaves it in place, so the next move
                // still leads away from the player.
                flee.reset();
            } else {
                lib.action_idle(self, p.random.range(1, i), "stand");
            }
            return false;
        });
    });

    reg("aerial_wander", [this](mob& m, const utility_args&) {
        auto centre = m.self.pos();
        if (!centre) return;
        m.set_utility([this, centre = *centre, calls = 0, mover = keys_of(m).wander_action](mob& self) mutable {
            auto pos = self.self.pos();
            if (!pos) return false;
            // Counts after testing, so the height is already corrected on the first call and then
            // on every 30th.
            if (calls++ % aerial_lift_calls == 0) {
                const double floor = lib.sensor_floor(self, 2);
                // Keeps the centre about 2 nodes clear of the ground: a reading of 0.5 raises it
                // by 1.5, and a reading of 2 leaves it alone.
                centre.y += 2 - floor;
            }
            if (self.get_action()) return false;
            std::optional<vec3> dir;
            // Farther than 8 nodes from the centre the next goal is drawn back toward it.
            if (distance(*pos, centre) > 8) dir = (centre - *pos).normalized();
            const vec3 goal = self.get_wander_pos_3d(2, 5, dir);
            if (mover) {
                mover(self, goal, 3, "wildmoot:fly_simple", 1, "fly", true);
            } else {
                lib.action_move(self, goal, 3, "wildmoot:fly_simple", 1, "fly");
            }
            return false;
        });
    });

    reg("fly_to_roost", [this](mob& m, const utility_args&) {
        const animal_keys& k = keys_of(m);
        // The home is copied at the start, so a home set later is noticed only when the behaviour
        // starts again.
        m.set_utility([this, home = state_of(m).home_position, roost = k.roost_action, is_home = k.is_home](mob& self) {
            if (!home) return true;
            auto pos = self.self.pos();
            if (!pos) return false;
            if (self.get_action()) return false;
            // An animal's own test replaces the default box, which allows half a node sideways and
            // three quarters up or down.
            const bool at_home = is_home ? is_home(*pos, *home)
                                         : std::abs(pos->x - home->x) <= 0.5 && std::abs(pos->z - home->z) <= 0.5 &&
                                               std::abs(pos->y - home->y) <= 0.75;
            if (!at_home) {
                lib.action_move(self, *home, 3, "wildmoot:fly_obstacle_avoidance", 1, "fly");
            } else if (roost) {
                roost(self, 1, "stand");
            } else {
                lib.action_idle(self, 1, "stand");
            }
            // Being at home doesn't end it: the animal goes on roosting or standing until
            // something else is chosen.
            return false;
        });
    });

    reg("fly_to_land", [this](mob& m, const utility_args&) {
        m.set_utility([this, landed = false](mob& self) mutable {
            // Tested before landed, so the half-second stand after touchdown plays out before the
            // behaviour ends.
            if (self.get_action()) return false;
            if (landed) return true;
            if (self.touching_ground) {
                lib.action_idle(self, 0.5, "stand");
                landed = true;
                return false;
            }
            vec3 goal = self.get_wander_pos_3d(3, 6);
            // Lowers the goal by the measured height over the ground, looking at most 10 nodes
            // down, so each flight leads lower.
            goal.y -= lib.sensor_floor(self, 10);
            lib.action_move(self, goal, 3, "wildmoot:fly_simple", 0.6, "fly");
            return false;
        });
    });

    for (const bool school : {false, true}) {
        reg(school ? "aquatic_wander_school" : "aquatic_wander", [this, school](mob& m, const utility_args&) {
            auto centre = m.self.pos();
            if (!centre) return;
            auto search = [this](vec3 c) {
                const node_pos n = round_node(c);
                // A cube of 9 nodes a side, 729 in all, centred on the given point.
                return p.map.find_nodes_in_area(n - node_pos{4, 4, 4}, n + node_pos{4, 4, 4}, node_ids().water);
            };
            m.set_utility([this, school, search, water = search(*centre)](mob& self) mutable {
                if (water.empty()) return true;
                // A small list is searched anew from where the animal is now. One of 10 or more is
                // kept, which holds the animal to the water around its starting point.
                if (water.size() < 10)
                    if (auto pos = self.self.pos()) water = search(*pos);
                // One line for two cases: it returns true when no water is left, and false when an
                // action is still running.
                if (water.empty() || self.get_action()) return water.empty();
                const vec3 goal = water[std::size_t(p.random.range(0, int(water.size()) - 1))].center();
                if (school) {
                    action_move_boid(self, goal, 3, "wildmoot:swim_simple", 1, "swim", false);
                } else if (p.random.range(1, 3) == 1) {
                    // A lone swimmer moves on one draw in three and otherwise floats for 1 to 3
                    // seconds. Schools don't pause this way.
                    lib.action_move(self, goal, 3, "wildmoot:swim_obstacle_avoidance", 0.5, "swim");
                } else {
                    action_float(self, p.random.range(1, 3), "float");
                }
                return false;
            });
        });
    }

    reg("run_to_pos", [this](mob& m, const utility_args& a) {
        // Argument 1 is the goal and argument 2 the time in seconds, 3 if left out, as the frog
        // does when it runs for water.
        m.set_utility([this, goal = pos_arg(a, 1), left = number_arg(a, 2, 3)](mob& self) mutable {
            if (!goal) return true;
            if (!self.get_action())
                lib.action_move(self, *goal, 2, "beastcore:obstacle_avoidance", 1, run_or_walk(self));
            // Ends by time alone, whether or not the goal was reached; until then a finished move
            // is started again.
            left -= self.dtime;
            return left <= 0;
        });
    });

    reg("stay", [this](mob& m, const utility_args&) {
        m.set_utility([this](mob& self) {
            // The order is read on every call, so changing it elsewhere makes the animal get up.
            if (state_of(self).order != "sit") return true;
            if (!self.get_action()) lib.action_idle(self, 1, "sit");
            return false;
        });
    });

    reg("flop", [this](mob& m, const utility_args&) {
        m.set_utility([this](mob& self) {
            // Back in liquid there's nothing left to do. The flop itself is a string of short
            // 0.1-second idles.
            if (!self.in_liquid.empty()) return true;
            if (!self.get_action()) lib.action_idle(self, 0.1, "flop");
            self.set_vertical_velocity(0);
            self.set_gravity(-9.8);
            return false;
        });
    });

    reg("eat_turf", [this](mob& m, const utility_args&) {
        m.set_utility([this, eaten = false](mob& self) mutable {
            auto pos = self.self.pos();
            if (!pos) return false;
            const double yaw = self.self.yaw();
            // The spot lies one width ahead in the direction of view and half a node down. At yaw
            // 0 that is straight along +z.
            const vec3 turf{pos->x - std::sin(yaw) * self.width, pos->y - 0.5, pos->z + std::cos(yaw) * self.width};
            if (self.get_action()) return false;
            // The node has already changed by now; the end waits only for the eating animation
            // started below.
            if (eaten) return true;
            const node_pos n = round_node(turf);
            const std::string& here = p.registry.name(p.map.get_node(n).id);
            const auto& pairs = keys_of(self).consumable_nodes;
            auto it = pairs.find(here);
            // Only nodes in the animal's own table can be eaten, and the table also says what each
            // turns into. On any other node the behaviour ends and the map isn't touched.
            if (it == pairs.end()) return true;
            add_break_particle(turf);
            p.map.set_node(n, it->second);
            // The flag is cleared in memory and in state alike, so the two don't disagree after a
            // reload.
            self.memorize("collected", false);
            state_of(self).collected = false;
            lib.action_idle(self, 1, "eat");
            eaten = true;
            return false;
        });
    });

    reg("breed", [this](mob& m, const utility_args&) {
        auto mate = get_nearby_mate(m);
        if (!mate) {
            // Drops the wish to breed when no mate is near, so the scorers no longer ask for it.
            state_of(m).breeding = false;
            return;
        }
        m.set_utility([this, mate = *mate, together = 0.0](mob& self) mutable {
            animal_state& st = state_of(self);
            // Both partners may run this at once. The first to finish clears the flag on both, so
            // the other ends here and the pair has one litter, not two.
            if (!st.breeding) return true;
            auto pos = self.self.pos();
            auto mate_pos = mate.pos();
            mob* other = beastcore::as_mob(mate);
            if (!pos || !mate_pos || !other) return false;
            // Adds up the time spent close together. It isn't reset when they drift apart, so two
            // stretches of just over a second are enough.
            if (distance(*pos, *mate_pos) < self.width + 0.5) together += self.dtime;
            if (together > breed_together_time) {
                // Both parents get the cooldown, in state and in memory, before any young are
                // added.
                for (mob* parent : {&self, other}) {
                    state_of(*parent).breeding = false;
                    state_of(*parent).breeding_cooldown = birth_cooldown;
                    parent->memorize("breeding_cooldown", birth_cooldown);
                }
                particle_spawner(*pos, "heart.png", particle_kind::float_up, *pos - vec3{1, 1, 1},
                                 *pos + vec3{1, 1, 1});
                const animal_keys& k = keys_of(self);
                for (int i = 0; i < k.birth_count; ++i) {
                    // An animal's own way of adding young replaces the default, which puts them at
                    // this parent's position. It is called once for each of birth_count.
                    if (k.add_child) {
                        k.add_child(self, *other);
                    } else {
                        add_child_at(self.name, *pos);
                    }
                }
                return true;
            }
            if (!self.get_action()) lib.action_move(self, *mate_pos);
            return false;
        });
    });

    reg("follow_player", [this](mob& m, const utility_args& a) {
        m.set_utility([this, player = object_arg(a, 1), forced = flag_arg(a, 2)](mob& self) {
            if (!lib.is_alive(player)) return true;
            // A forced leader, such as the holder of the lasso, is followed without food. Anyone
            // else must keep holding something the animal follows, or it stops.
            if (!forced && !self.follow_wielded_item(player_ref(player, &p.players))) return true;
            auto pos = self.self.pos();
            auto ppos = player.pos();
            if (!pos || !ppos) return false;
            if (self.get_action()) return false;
            // Past its own width plus one node it pursues; closer than that it stands, so it
            // doesn't push into the player.
            if (distance(*pos, *ppos) > self.width + 1) {
                action_pursue(self, player, 3, "beastcore:context_based_steering", 0.75);
            } else {
                lib.action_idle(self, 1, "stand");
            }
            return false;
        });
    });

    for (const bool defend : {false, true}) {
        reg(defend ? "flee_from_target_defend" : "flee_from_target", [this, defend](mob& m, const utility_args& a) {
            // Argument 1 is the one to flee from. The defending form shares everything but the
            // punch at close range and the way it steers.
            m.set_utility([this, defend, target = object_arg(a, 1), sight = flee_sight_timeout](mob& self) mutable {
                animal_state& st = state_of(self);
                if (!lib.is_alive(target)) {
                    // The puncher is forgotten on each of the three endings, since basic_flee
                    // would otherwise go on scoring and start the flight anew.
                    st.puncher = {};
                    return true;
                }
                const auto t = self.get_target(target);
                // Each sighting resets the clock to 3 seconds, and it runs down only while the
                // target is hidden. It is updated before the action check, so time spent running
                // counts.
                sight = t.line_of_sight ? flee_sight_timeout : sight - self.dtime;
                if (sight <= 0) {
                    st.puncher = {};
                    return true;
                }
                auto pos = self.self.pos();
                if (!pos || !t.pos) return false;
                if (distance(*pos, *t.pos) > self.def().tracking_range) {
                    st.puncher = {};
                    return true;
                }
                if (self.get_action()) return false;
                // A cornered defender strikes instead of running, once the target is within its
                // width plus half a node.
                if (defend && distance(*pos, *t.pos) <= self.width + 0.5) {
                    action_punch_aoe(self, target);
                    return false;
                }
                // The direction from target to animal leads the goal away from the danger.
                const vec3 goal = self.get_wander_pos(2, 3, (*pos - *t.pos).normalized());
                lib.action_move(self, goal, 2,
                                defend ? "beastcore:obstacle_avoidance" : "beastcore:context_based_steering", 1,
                                run_or_walk(self));
                return false;
            });
        });
    }

    register_riding_utilities();
    register_pest_utilities();
}

// Used by breeding and by hatching eggs. The young one is the same mob type as an adult, only with
// a smaller growth scale.
void wildmoot::add_child_at(const std::string& type, vec3 pos) {
    auto child = p.objects.add_entity(pos, type);
    mob* m = child ? beastcore::as_mob(*child) : nullptr;
    // A child not added changes nothing more.
    if (!m || !is_animal(*m)) return;
    // Set before initialize_api runs, so that the setup sees a young animal and not one with no
    // scale.
    state_of(*m).growth_scale = 0.7;
    initialize_api(*m);
    protect_from_despawn(*m);
}

// Fills two rows that animals can share in their utility lists. Fleeing scores 0.6 and following
// 0.4, so a hurt animal runs even from a player with food.
void wildmoot::make_global_utils() {
    basic_follow = {"wildmoot:follow_player", [this](mob& m) -> beastcore::score {
                        // The tie may be something other than a player's name, in which case
                        // there's no leader here and a nearby player is considered.
                        const auto* name = std::get_if<std::string>(&state_of(m).lassod_to);
                        std::optional<player_ref> leader;
                        if (name) leader = p.players.by_name(*name);
                        const std::optional<player_ref> player = leader ? leader : lib.get_nearby_player(m);
                        if (!player) return {};
                        if (leader || m.follow_wielded_item(*player))
                            return {0.4, utility_args{m.self, object_ref(*player), leader.has_value()}};
                        return {};
                    }};
    basic_flee = {"wildmoot:flee_from_target", [](mob& m) -> beastcore::score {
                      animal_state& st = state_of(m);
                      if (st.puncher.valid() && st.puncher.pos()) return {0.6, utility_args{m.self, st.puncher}};
                      // A puncher who has gone is cleared right away, so the state holds no stale
                      // reference.
                      st.puncher = {};
                      return {};
                  }};
}

}  // namespace wh::wildmoot
