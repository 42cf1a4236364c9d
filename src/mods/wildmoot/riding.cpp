// Taming a horse by riding it, and riding a tamed one.

#include <cmath>
#include <numbers>

#include "mods/wildmoot/utility_args.h"
#include "mods/wildmoot/wildmoot.h"

namespace wh::wildmoot {

namespace {

constexpr double pi = std::numbers::pi;
// Trust rises by one a second while the rider faces the horse's way and falls by half a point
// otherwise. Five seconds of good riding tame it from the start, ten bad ones lose it.
constexpr double start_trust = 5, tamed_trust = 10;

// The shortest signed turn from a to b, in radians. Going through sine and cosine removes full
// turns: from 3.1 to -3.1 gives about 0.08 rather than -6.2.
double angle_diff(double a, double b) { return std::atan2(std::sin(b - a), std::cos(b - a)); }

// A rider is drawn at the horse's scale: he is seated at his own size before seating over the
// horse's, whatever size he shows now, so starting a utility again never shrinks him further.
class size_fix {
public:
    // False means nothing was changed and the utility must not start. The check on scale guards
    // the divisions: a rider of size 1 on a horse of scale 10 is set to 0.1.
    bool start(mob& horse, player_ref rider) {
        const vec3 own = state_of(horse).rider_size;
        const vec3 scale = horse.def().properties.visual_size;
        if (scale.x == 0 || scale.y == 0) return false;
        size_ = {own.x / scale.x, own.y / scale.y, own.x / scale.x};
        apply(rider);
        return true;
    }
    // Puts the size back if something else has changed it during the ride; apply() writes nothing
    // when it already fits.
    void each_second(mob& horse, player_ref rider) const {
        if (horse.timer(1)) apply(rider);
    }

private:
    void apply(player_ref rider) const {
        object_properties props = rider.properties();
        if (props.visual_size == size_) return;
        props.visual_size = size_;
        rider.set_properties(props);
    }
    vec3 size_;
};

}  // namespace

void wildmoot::register_riding_utilities() {
    lib.register_utility("wildmoot:tame_horse", [this](mob& m, const beastcore::utility_args&) {
        auto centre = m.self.pos();
        const object_ref rider_obj = state_of(m).rider;
        if (!centre || !rider_obj.valid() || !rider_obj.is_player()) return;
        size_fix fix;
        if (!fix.start(m, player_ref(rider_obj, &p.players))) return;
        // The trust lives in this closure, not in the horse's state, so each new attempt starts
        // from 5 again. The lambda is mutable for that reason.
        m.set_utility([this, centre = *centre, trust = start_trust, fix](mob& self) mutable {
            const object_ref r = state_of(self).rider;
            if (!r.valid() || !lib.is_alive(r)) {
                unseat_rider(self);
                return true;
            }
            player_ref rider(r, &p.players);
            auto pos = self.self.pos();
            // Without a position the step is skipped: the ride goes on and trust stays as it is.
            if (!pos) return false;
            fix.each_second(self, rider);
            if (!self.get_action()) {
                if (p.random.range(1, 6) == 1) {
                    lib.action_idle(self, 0.5, "punch_aoe");
                } else {
                    std::optional<vec3> dir;
                    // Farther than 8 from where the ride began, the horse is steered back, so the
                    // taming stays around one spot.
                    if (distance(*pos, centre) > 8) dir = (centre - *pos).normalized();
                    lib.action_move(self, self.get_wander_pos(2, 4, dir), 3, "beastcore:obstacle_avoidance", 1, "run");
                }
            }
            // Within 45 degrees to either side counts as facing the same way.
            if (std::abs(angle_diff(self.self.yaw(), rider.look_horizontal())) < pi / 4) {
                trust += self.dtime;
            } else {
                trust -= self.dtime * 0.5;
            }
            const vec3 above = *pos + vec3{0, 2, 0};
            if (trust <= 0) {
                mount(self, rider);
                particle_spawner(above, "beastcore_particle_red.png", particle_kind::float_up, above, above);
                return true;
            }
            if (trust >= tamed_trust) {
                animal_state& st = state_of(self);
                // The state serves at once, the memorized name after the horse is loaded again.
                st.owner = rider.name();
                self.memorize("owner", st.owner);
                protect_from_despawn(self);
                mount(self, rider);
                particle_spawner(above, "beastcore_particle_green.png", particle_kind::float_up, above, above);
                return true;
            }
            // Looked at after both trust limits, so sneaking on the very step that completes the
            // taming does not undo it.
            if (rider.controls().sneak) {
                mount(self, rider);
                return true;
            }
            return false;
        });
    });

    lib.register_utility("wildmoot:mount_horse", [this](mob& m, const beastcore::utility_args& a) {
        const object_ref player_obj = object_arg(a, 1);
        if (!player_obj.valid() || !player_obj.is_player()) return;
        size_fix fix;
        if (!fix.start(m, player_ref(player_obj, &p.players))) return;
        m.set_utility([this, player_obj, fix](mob& self) {
            if (!lib.is_alive(player_obj)) {
                unseat_rider(self);
                return true;
            }
            player_ref player(player_obj, &p.players);
            fix.each_second(self, player);
            const player_controls c = player.controls();
            double factor = 0;
            std::string anim = "stand";
            if (c.up) {
                factor = c.aux1 ? 1.5 : 1;
                anim = c.aux1 ? "run" : "walk";
            }
            const double vy = self.self.velocity().y;
            // The limit on upward speed keeps a held jump key from adding the jump again while the
            // horse still touches the ground.
            if (c.jump && self.touching_ground && vy < 1) {
                self.self.add_velocity({0, state_of(self).jump_power, 0});
            } else if (!self.touching_ground) {
                // Steering stays possible in the air at three quarters: a run at 1.5 becomes
                // 1.125.
                factor *= 0.75;
            }
            if (!self.touching_ground && self.in_liquid.empty() && vy > 0) anim = "rear";
            self.turn_to(player.look_horizontal(), self.def().turn_rate);
            self.set_forward_velocity(self.speed * factor);
            self.animate(anim);
            // The ride also ends when the state no longer holds a valid rider, even though this
            // player is still alive.
            if (c.sneak || !state_of(self).rider.valid()) {
                mount(self, player);
                return true;
            }
            return false;
        });
    });
}

}  // namespace wh::wildmoot
