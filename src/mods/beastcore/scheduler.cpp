// The utility scheduler, and the two other per-step methods of the class: physics and vitals.

#include <algorithm>
#include <cmath>

#include "mods/beastcore/beastcore.h"

namespace wh::beastcore {

// ---- Actions and the running utility ------------------------------------------------------

void mob::set_action(step_fn f) { action = std::make_shared<step_fn>(std::move(f)); }

// The movement goal and movement function go together with the action, so the next move_to builds
// a fresh function instead of carrying on with the old course.
void mob::clear_action() {
    action.reset();
    _movement_data.goal.reset();
    _movement_data.func.reset();
}

// Stores the function that the scheduler runs as the utility's step. A function may replace itself
// while it runs, because _execute_utilities holds its own reference until the call returns.
// Without a utility record the call does nothing.
void mob::set_utility(step_fn f) {
    if (_utility_data) _utility_data->func = std::make_shared<step_fn>(std::move(f));
}

// No record and a record with an empty name both read as nullopt, so callers need not tell the two
// apart.
std::optional<std::string> mob::get_utility() const {
    if (!_utility_data || _utility_data->utility.empty()) return std::nullopt;
    return _utility_data->utility;
}

// Without a record, or with a name that is not registered, nothing changes. Otherwise the name is
// stored and the old action dropped before the constructor runs, so the constructor starts from a
// clear movement state. If it leaves no step function in the record, the scheduler calls it again
// at its next run, unless scoring has replaced the record by then.
void mob::initiate_utility(std::string_view utility, const utility_args& args) {
    if (!_utility_data) return;
    auto it = lib.registered_utilities.find(utility);
    if (it == lib.registered_utilities.end()) return;
    _utility_data->utility = std::string(utility);
    clear_action();
    // A copy: the constructor may register utilities or otherwise change the registry.
    const utility_ctor ctor = it->second;
    ctor(*this, args);
}

void mob::set_utility_score(double s) {
    if (_utility_data) _utility_data->score = s;
}

double mob::get_utility_score() const { return _utility_data ? _utility_data->score : 0; }

// An equal score is enough to take over; a lower one changes nothing. The score is written after
// the constructor has run, so it replaces a score the constructor set.
void mob::try_initiate_utility(std::string_view utility, double s, const utility_args& args) {
    if (!_utility_data || s < _utility_data->score) return;
    initiate_utility(utility, args);
    set_utility_score(s);
}

// The record is emptied, not removed, and the action is left alone: a caller that also wants the
// movement to end needs clear_action.
void mob::clear_utility() {
    if (_utility_data) *_utility_data = utility_record{};
}

// Returns true once the movement function reports that it is done, and nullopt in all other cases,
// never false. The function is built at the first call and then kept, so a different method name
// has no effect until clear_action drops it, while goal and speed_factor are passed on anew at
// each call.
std::optional<bool> mob::move_to(std::optional<vec3> goal, std::string_view method, double speed_factor) {
    if (!_movement_data.func) {
        auto it = lib.registered_movement_methods.find(method);
        if (it == lib.registered_movement_methods.end()) return std::nullopt;
        const movement_method ctor = it->second;
        _movement_data.func = std::make_shared<movement_fn>(ctor(*this, goal, speed_factor));
    }
    // Held here until it returns: the step may halt the creature, which drops the instance.
    const std::shared_ptr<movement_fn> f = _movement_data.func;
    if (!*f) return std::nullopt;
    if ((*f)(*this, goal, speed_factor)) return true;
    return std::nullopt;
}

// ---- The scheduler ------------------------------------------------------------------------

void mob::_execute_utilities() {
    // A creature without hp counts as dead. The dead are not scored for new utilities, but a
    // utility they already have keeps running, so one that plays out a death can finish.
    const bool alive = hp.value_or(0) > 0;
    if (!_utility_data) _utility_data = utility_record{};

    struct candidate {
        const utility_entry* entry = nullptr;
        double score = 0;
        utility_args args;
        bool has_args = false;
    } best;
    // With no step function running, scoring does not wait for the timer, so an idle creature
    // looks for something to do at each step.
    if (alive && (timer(def().util_timer) || !_utility_data->func)) {
        for (const utility_entry& entry : def().utility_stack) {
            // Scores have side effects (cooldowns, damage, a remembered puncher): each runs
            // once a pass, in order, whatever the ones before it did.
            score s = entry.get_score ? entry.get_score(*this) : score{};
            // A score function gets the whole creature and may drop the record, so it is put back
            // before it is read.
            if (!_utility_data) _utility_data = utility_record{};
            // The running utility has just scored zero or less, so it ends here. That also sets
            // the bar back to 0 for the entries that follow in the stack.
            if (!_utility_data->utility.empty() && _utility_data->utility == entry.utility &&
                _utility_data->score > 0 && s.value <= 0)
                *_utility_data = utility_record{};
            // The bar is the score the running utility was adopted at; it never falls while
            // that utility runs, so weaker entries wait until it ends or scores nothing.
            if (s.value > 0 && s.value >= _utility_data->score && s.value >= best.score) {
                // Ties go to the later entry: with scores 0.5, 0.3 and 0.5 and an idle creature,
                // the third one wins.
                best.entry = &entry;
                best.score = s.value;
                best.has_args = s.args.has_value();
                best.args = s.args ? std::move(*s.args) : utility_args{};
            }
        }
    }
    // A winner whose score came without arguments is not adopted.
    if (best.entry && best.has_args) {
        // The same utility with the same arguments is left running, with its progress and its
        // adoption score. Changed arguments, such as another target, restart it.
        const bool adopt = !_utility_data->args || _utility_data->utility != best.entry->utility ||
                           !same_args(*_utility_data->args, best.args);
        if (adopt)
            *_utility_data = utility_record{.utility = best.entry->utility,
                                            .score = best.score,
                                            .step_delay = best.entry->step_delay,
                                            .args = std::move(best.args)};
    }
    if (_utility_data->utility.empty()) return;

    // A newly adopted record has no step function yet, so the constructor runs here. Name and
    // arguments are copied first because the constructor may replace the record they live in.
    if (!_utility_data->func) {
        const std::string utility = _utility_data->utility;
        const utility_args args = _utility_data->args.value_or(utility_args{});
        initiate_utility(utility, args);
    }
    // A dead creature ignores the delay and runs its utility at each step.
    if (_utility_data->step_delay && alive) {
        step_delay = _utility_data->step_delay;
    } else {
        step_delay.reset();
        _step_delay = 0;
    }
    if (!_utility_data->func) return;
    if (step_delay) {
        // While the delay runs down, neither the utility nor the action is run.
        if (_step_delay > 0) {
            _step_delay -= dtime;
            return;
        }
        _step_delay = *step_delay;
    }
    const double step_dtime = dtime;
    // The utility is told about the time it waited as well. With a delay of 0.5 and steps of
    // 0.125, four steps are skipped and the fifth runs with a dtime of 0.625, which is the time
    // since the last run.
    dtime += step_delay.value_or(0);
    const std::shared_ptr<step_fn> f = _utility_data->func;
    if ((*f)(*this)) {
        *_utility_data = utility_record{};
        // A finished utility takes its action with it, so the block below finds nothing to run.
        clear_action();
    }
    if (action) {
        const std::shared_ptr<step_fn> a = action;
        if ((*a)(*this)) clear_action();
    }
    // Later code in the same step must see the real step time again.
    dtime = step_dtime;
}

// ---- Physics ------------------------------------------------------------------------------

void mob::_physics() {
    if (!stand_pos || !stand_node) return;
    platform& a = api();
    const double g = _movement_data.gravity;
    const node_info& stand = lib.node_def(stand_node->id);
    if (!stand.liquid) {
        self.set_acceleration({0, g, 0});
        in_liquid.clear();
    } else {
        // The name of the liquid doubles as a flag: an empty string means dry, and _vitals reads
        // it that way too.
        in_liquid = a.registry.name(stand_node->id);
        self.set_acceleration({0, g * 0.5, 0});
        // Feet in liquid halve gravity, but lift and drag need the middle of the body to be under
        // as well, so a wading creature still stands on the bottom.
        const node_pos mid = round_node(*stand_pos + vec3{0, height / 2, 0});
        if (lib.get_node_def(mid).liquid) {
            vec3 v = self.velocity();
            // Taller creatures rise more slowly: with gravity -9.8 and a multiplier of 1, a height
            // of 2 gives a target speed of 2.45. A dtime of 0.1 closes 5% of the gap, so from rest
            // v.y becomes 0.1225.
            double b = std::abs(g * 0.5) / height * def().bouyancy_multiplier;
            if (b > 0) {
                b = std::min(b, 4.9);
                self.set_acceleration({});
                v.y = v.y + (b - v.y) * (dtime * 0.5);
            }
            const double h = def().hydrodynamics_multiplier;
            v.x *= h;
            v.z *= h;
            // Without lift, sinking is slowed by the same factor as sideways movement; with lift,
            // v.y is already steered above.
            if (b == 0) v.y *= h;
            self.set_velocity(v);
        }
    }
    if (def().fancy_collide && hp.value_or(0) > 0) {
        const double r = width + 0.25;
        const vec3 pos = self.pos_or(*stand_pos);
        int pushed = 0;
        for (const object_ref& o : a.objects.objects_in_area(pos - vec3{r, r, r}, pos + vec3{r, r, r})) {
            if (o == self) continue;
            // At most four neighbours are looked at, counting those skipped below, which bounds
            // the work in a crowd.
            if (++pushed > 4) break;
            if (!lib.is_alive(o) || o.attached_to().valid() || self.attached_to().valid()) continue;
            vec3 d = o.pos_or(pos) - pos;
            d = d.normalized();
            // Flattened after normalizing, so an object mostly above or below gets a weaker push
            // than one beside the creature.
            d.y = 0;
            if (d.x == 0 && d.z == 0)
                d = {a.random.range(-1, 1) * a.random.uniform(), 0, a.random.range(-1, 1) * a.random.uniform()};
            const vec3 v = d * 1.1;
            // The creature moves away at twice the speed it gives the other: 2.2 against 1.1 for a
            // neighbour at the same height.
            self.add_velocity(v * -2);
            o.add_velocity(v);
        }
    }
    is_falling = in_liquid.empty() && !touching_ground;
    if (in_liquid.empty() && g != 0) {
        // On the ground the loss grows with the step time up to one half: a dtime of 0.02 takes
        // 20%, and 0.05 or more takes 50%. In the air it is a fixed 25%. Creatures without gravity
        // are not braked here.
        double f = std::min(dtime * 10, 0.5);
        if (!touching_ground) f = 0.25;
        const vec3 before = self.velocity();
        vec3 v = before;
        v.x *= 1 - f;
        v.z *= 1 - f;
        // A creature that stops, stops: a speed cut by a share at every step would never reach
        // zero, and the engine lets an object rest only while nothing about it changes.
        constexpr double still = 1e-4;
        if (std::abs(v.x) < still) v.x = 0;
        if (std::abs(v.z) < still) v.z = 0;
        if (!(v == before)) self.set_velocity(v);
    }
}

// ---- Vitals -------------------------------------------------------------------------------

void mob::_vitals() {
    if (!stand_pos || !stand_node) return;
    double damage = 0;
    const double max_fall = def().max_fall;
    // In liquid the fall's start is kept, not cleared: a creature that falls into water is
    // hurt by the whole height once it stands on the ground again.
    if (max_fall > 0 && in_liquid.empty()) {
        std::optional<double> start = _fall_start;
        // The height is taken at the first step off the ground and not raised later, so climbing
        // further in the air adds nothing to the fall.
        if (!start && !touching_ground) start = stand_pos->y;
        if (start && touching_ground) {
            const double h = *start - stand_pos->y;
            // The whole height counts, not just the part above max_fall: with max_fall 3, a drop
            // from 10 to 5 and a resistance of 0.5 give 2.5 damage.
            if (h >= max_fall) damage = h * (1 - def().fall_resistance);
            start.reset();
        }
        _fall_start = start;
    }
    if (timer(1)) {
        if (def().max_breath > 0) {
            // Sampled just under the top of the body. A solid node there uses up breath as liquid
            // does, so a buried creature suffocates.
            const node_info& head = lib.get_node_def(round_node(*stand_pos + vec3{0, height - 0.01, 0}));
            if (head.liquid || head.walkable) {
                if (_breath <= 0)
                    damage += 1;
                else
                    _breath -= 1;
            } else {
                // No cap: a creature long on land stays under water longer.
                _breath += 1;
            }
            breath_memorized_ = true;
        }
        const double resistance = def().fire_resistance;
        if (resistance < 1) {
            const node_info& stand = lib.node_def(stand_node->id);
            if (stand.igniter && stand.damage_per_second) damage += stand.damage_per_second * (1 - resistance);
        }
    }
    // Fall, breath and fire damage are summed first, so one step causes a single hurt call and one
    // visual sign.
    if (damage > 0) {
        hurt(damage);
        indicate_damage();
        if (api().random.range(1, 4) == 1) play_sound("hurt");
    }
    // More than ten objects within 0.2 of the feet kill the creature, which keeps crammed
    // creatures from piling up without end. Setting hp here bypasses hurt, so the death function
    // is called directly.
    if (timer(5) && int(api().objects.objects_inside_radius(*stand_pos, 0.2).size()) > 10) {
        indicate_damage();
        hp = -1;
        if (def().death_func) def().death_func(*this);
    }
}

}  // namespace wh::beastcore
