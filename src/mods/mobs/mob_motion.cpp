// A creature's primitive actions: moving along its heading, turning, animations, sounds, sight,
// keeping to its medium, staying near its nodes, and the name tag over it.
#include <cmath>
#include <cstdio>

#include "mods/mobs/mobs.h"

namespace wh::mods {

namespace {

constexpr double child_pitch = 1.5;
constexpr double pitch_step = 0.005;
constexpr int max_viscosity = 7;
constexpr double missing_speed = 0.01;
constexpr double two_pi = 2 * pi;

// Indexed by anim_id, so the order must match that enumeration and there must be a name for each
// value below anim_id::count.
const char* const anim_names[] = {"stand", "walk", "run", "punch", "shoot", "fly", "jump", "die"};

bool contains(std::string_view haystack, std::string_view needle) {
    return haystack.find(needle) != std::string_view::npos;
}

}  // namespace

// Copies the type's values that a single creature may change later. The type itself is kept by
// address and must outlive the creature. The base_ fields hold the adult measures, which breed()
// restores when a child has grown.
mob::mob(mobs& fw, const mob_type& type) : fw_(fw), type_(&type) {
    visual_size = type.visual_size;
    base_size = visual_size;
    lifetimer = type.lifetimer;
    owner = type.def.owner;
    order = type.def.order;
    texture_mods = type.def.texture_mods;
    collisionbox = type.collisionbox;
    selectionbox = type.selectionbox;
    // A saved text that brings its own texture but not its boxes keeps the type's boxes.
    base_colbox = collisionbox;
    base_selbox = selectionbox;
}

void mob::mob_sound(std::string_view sound) {
    if (sound.empty() || !self.valid()) return;
    // The random part is at most 10 times 0.005, so an adult sounds between 0.95 and 1.05 and a
    // child between 1.45 and 1.55.
    double pitch = (child ? child_pitch : 1.0) + fw_.api().random.range(-10, 10) * pitch_step;
    fw_.api().effects.sound_play(
        {.name = std::string(sound)},
        {.object = self, .gain = 1.0, .pitch = pitch, .max_hear_distance = type().sound_distance}, true);
}

// Adds up the horizontal offsets that lead away from each player nearby; other creatures do not
// push. A player 0.5 further along x adds -0.5 to the push. The result is used as a velocity by
// set_velocity.
vec3 mob::collision() const {
    auto p = pos();
    if (!p) return {};
    const double width = collisionbox.max.x - collisionbox.min.x + 0.5;
    vec3 push;
    for (const object_ref& o : fw_.api().objects.players_inside_radius(*p, width)) {
        vec3 q = o.pos_or(*p);
        push.x += p->x - q.x;
        push.z += p->z - q.z;
    }
    return push;
}

// Sets the speed along the present heading and keeps the vertical part, so falling and jumping go
// on undisturbed. Because the heading is read here, a turn has to be made before this call to
// count.
void mob::set_velocity(double speed) {
    const vec3 v = self.velocity();
    // A creature told to do what it already does is left alone, so that one standing still
    // stays at rest for the engine's physics.
    auto apply = [&](vec3 to) {
        if (to != v) self.set_velocity(to);
    };
    // The order overrides whatever speed was asked for, and pushing by players as well.
    if (order == "stand") {
        apply({0, v.y, 0});
        return;
    }
    vec3 push = def().pushable ? collision() : vec3{};
    const auto [sin_yaw, cos_yaw] = facing_of(self.yaw() + rotate());
    if (!std::isfinite(speed)) speed = missing_speed;
    const int visc = std::min(max_viscosity, fw_.traits(standing_in).viscosity);
    // Liquids slow the creature by their viscosity plus one: a speed of 2 becomes 1 at viscosity
    // 1, and the cap of 7 limits the division to 8. The medium it flies or swims in does not slow
    // it.
    if (speed > 0 && visc > 0 && !type().ids.fly_in.contains(standing_in)) speed /= visc + 1;
    apply({-sin_yaw * speed + push.x, v.y, cos_yaw * speed + push.z});
}

// Horizontal speed only; a creature falling straight down counts as standing still.
double mob::get_velocity() const {
    vec3 v = self.velocity();
    return std::sqrt(v.x * v.x + v.z * v.z);
}

// Turns at once when there is no delay, which also cancels a turn in progress. Otherwise it only
// stores the goal, and advance_turn carries it out over that many calls. The returned angle is the
// goal, not the heading the creature has at that moment.
double mob::set_yaw(double yaw, int turn_delay) {
    if (!std::isfinite(yaw)) yaw = 0;
    if (!fw_.settings().smooth_rotate) turn_delay = 0;
    if (turn_delay <= 0) {
        delay = 0;
        self.set_yaw(yaw);
        return yaw;
    }
    target_yaw = yaw;
    delay = turn_delay;
    return yaw;
}

// Each call covers the remaining angle divided by the remaining steps, which makes the steps even:
// from 0 to 1.2 in 4 calls goes by 0.3 each time. The last step takes the goal itself, so rounding
// leaves no remainder.
void mob::advance_turn() {
    if (delay <= 0) return;
    double yaw = self.yaw();
    if (delay == 1) {
        yaw = target_yaw;
    } else {
        double dif = std::abs(yaw - target_yaw);
        if (yaw > target_yaw) {
            // A difference above pi is turned the other way round, across zero. From 6 to 0.5 the
            // difference of 5.5 becomes about 0.78, and the yaw grows; with 2 steps left it
            // reaches 6.39, which is wrapped to about 0.11 below.
            if (dif > pi) {
                dif = two_pi - dif;
                yaw += dif / delay;
            } else {
                yaw -= dif / delay;
            }
        } else {
            if (dif > pi) {
                dif = two_pi - dif;
                yaw -= dif / delay;
            } else {
                yaw += dif / delay;
            }
        }
        if (yaw > two_pi) yaw -= two_pi;
        if (yaw < 0) yaw += two_pi;
    }
    --delay;
    self.set_yaw(yaw);
}

double mob::yaw_to_pos(vec3 target, double rot) {
    // Without a position the target stands in for it, so both differences are 0 and the
    // arctangent's invalid result is caught below.
    vec3 p = self.pos_or(target);
    const double dx = target.x - p.x, dz = target.z - p.z;
    double yaw;
    if (dx == 0 && dz != 0) {
        // Straight along z: face the target (the general formula would face away).
        yaw = (dz > 0 ? 0 : pi) + rot - rotate();
    } else {
        double a = std::atan(dz / dx);
        if (!std::isfinite(a)) a = 0;  // straight above or below
        yaw = a + rot + pi / 2 - rotate();
        // The arctangent covers only half a circle, so targets on the greater x side need the
        // other half. For one straight along +x the slope is 0 and the yaw becomes pi / 2 + pi,
        // which is the heading toward +x under facing_of. The callers here pass a rot of 0, so the
        // turn is immediate.
        if (target.x > p.x) yaw += pi;
    }
    return set_yaw(yaw, int(rot));
}

void mob::set_animation(anim_id anim, bool force) {
    const anim_set& set = type().anims[size_t(anim)];
    if (def().animation.empty()) return;
    const char* base = anim_names[size_t(anim)];
    // An unforced call leaves a running variant alone: while "walk2" plays, asking for "walk" does
    // nothing, so repeated calls don't restart it. Punch and shoot skip this test and may pick
    // another variant each time.
    if (!force && anim != anim_id::punch && anim != anim_id::shoot && contains(current_animation, base)) return;
    int pick = 0;
    if (set.highest_variant > 0) pick = fw_.api().random.range(0, set.highest_variant);
    const anim_choice& c = set.variants[size_t(pick)];
    // The pick runs from 0 to the highest variant, so a gap in the numbering can be hit; the
    // current animation then goes on.
    if (!c.present) return;
    if (c.name == current_animation) return;
    current_animation = c.name;
    self.set_animation(c.frames, 0);
}

void mob::set_animation(std::string_view name, bool force) {
    if (def().animation.empty() || name.empty()) return;
    // The built-in names are passed to the version above, which uses the choices prepared in the
    // type. Only a pack's own names are looked up in the ranges below.
    for (size_t i = 0; i < size_t(anim_id::count); ++i)
        if (name == anim_names[i]) return set_animation(anim_id(i), force);
    if (!force && contains(current_animation, name)) return;
    const auto& ranges = def().animation.ranges;
    int highest = 0;
    for (int n = 1; n <= 4; ++n)
        if (ranges.contains(std::string(name) + std::to_string(n))) highest = n;
    std::string chosen(name);
    if (highest > 0) {
        int pick = fw_.api().random.range(0, highest);
        if (pick > 0) chosen += std::to_string(pick);
    }
    if (chosen == current_animation) return;
    auto it = ranges.find(chosen);
    if (it == ranges.end()) return;
    const anim_range& r = it->second;
    current_animation = chosen;
    self.set_animation({.from = r.start,
                        .to = r.end,
                        .speed = r.speed.value_or(def().animation.speed_normal.value_or(15)),
                        .loop = r.loop},
                       0);
}

// Only walkable nodes block the view; objects and nodes one can walk through, such as plants, are
// ignored.
bool mob::line_of_sight(vec3 from, vec3 to) {
    const registry& r = fw_.api().registry;
    for (const pointed_thing& hit : fw_.api().map.raycast(from, to, false, false)) {
        if (!hit.is_node()) continue;
        if (r.def(fw_.api().map.get_node(hit.under).id).walkable) return false;
    }
    return true;
}

// A node outside fly_in still passes if it is neither air-like nor liquid. A flier of the air is
// thus at home in a plant's node but not in water.
bool mob::flight_check() const {
    if (standing_in == content_unknown || standing_in == content_ignore) return false;
    if (type().ids.fly_in.contains(standing_in)) return true;
    const drawtype d = fw_.api().registry.def(standing_in).drawtype;
    return d != drawtype::airlike && d != drawtype::liquid && d != drawtype::flowingliquid;
}

// False means only that no suitable node was found around. Otherwise the creature is fine where it
// is, has no position, or has been sent off at speed 1 toward a random suitable node. The search
// covers its own level and the one below, never above.
bool mob::attempt_flight_correction(bool override) {
    if (flight_check() && !override) return true;
    auto p = pos();
    if (!p) return true;
    node_pos c = round_node(*p);
    auto found =
        fw_.api().map.find_nodes_in_area({c.x - 1, c.y - 1, c.z - 1}, {c.x + 1, c.y, c.z + 1}, type().ids.fly_in);
    if (found.empty()) return false;
    node_pos to = found[size_t(fw_.api().random.range(0, int(found.size()) - 1))];
    self.set_velocity((to.center() - *p).normalized());
    return true;
}

// With the default chance it acts in one call of ten. The search reaches view_range sideways but
// only one node up and down: a range of 5 covers 11 by 11 by 3 nodes.
bool mob::do_stay_near() {
    const auto& rule = def().stay_near;
    if (!rule) return false;
    if (fw_.api().random.range(1, rule->chance.value_or(10)) != 1) return false;
    auto p = pos();
    if (!p) return false;
    node_pos c = round_node(*p);
    const int r = int(view_range());
    auto found = fw_.api().map.find_nodes_in_area({c.x - r, c.y - 1, c.z - r}, {c.x + r, c.y + 1, c.z + r},
                                                  type().ids.stay_near);
    if (found.empty()) return false;
    // Has to precede set_velocity, which walks along the heading set here; a turn delay of 0 makes
    // it valid at once.
    yaw_to_pos(found[size_t(fw_.api().random.range(0, int(found.size()) - 1))].center(), 0);
    set_animation(anim_id::walk);
    set_velocity(walk_velocity());
    return true;
}

void mobs::effect(vec3 pos, int amount, std::string_view texture, std::optional<double> min_size,
                  std::optional<double> max_size, std::optional<double> radius, std::optional<double> gravity,
                  std::optional<int> glow, std::optional<bool> fall) {
    const double r = radius.value_or(2);
    // The optional flag has three meanings: absent, particles fly in all directions; true, none
    // starts downward; false, all start upward at full speed. The radius is a speed in each
    // direction, not a distance.
    const double lowest = !fall ? -r : (*fall ? 0 : r);
    const double g = gravity.value_or(-10);
    p_.effects.add_particlespawner({.amount = amount,
                                    .time = 0.25,
                                    .minpos = pos,
                                    .maxpos = pos,
                                    .minvel = {-r, lowest, -r},
                                    .maxvel = {r, r, r},
                                    .minacc = {0, g, 0},
                                    .maxacc = {0, g, 0},
                                    .minexptime = 0.1,
                                    .maxexptime = 1,
                                    .minsize = min_size.value_or(0.5),
                                    .maxsize = max_size.value_or(1),
                                    .texture = std::string(texture),
                                    .glow = glow.value_or(0)});
}

// Rebuilds the text over the creature in two stages: first the inputs are compared, then the
// finished text, colour and name, so that the object's properties are written only when something
// visible differs.
void mob::update_tag() {
    if (!self.valid()) return;
    // The text is made again only when something it shows has changed: it is asked for at
    // every decision, and nearly always reads as before.
    const double timer_shown = horny   ? hornytimer - (horny_time + horny_again_time)
                               : child ? hornytimer - child_grow_time
                                       : 0;
    const tag_inputs now{health,     hp_max(), timer_shown, breed_countdown.value_or(0),
                         protection, horny,    child,       breed_countdown.has_value()};
    if (tag_shown_ && now == tag_inputs_ && shown_owner_ == owner && shown_tag_ == nametag) return;
    tag_shown_ = true;
    tag_inputs_ = now;
    shown_owner_ = owner;
    // The steps are quarters of full health, rounded down: with a maximum of 10, red reaches up to
    // 2, orange to 5, yellow to 7, and green lies above.
    const double q = hp_max() / 4;
    std::uint32_t colour = 0xFF00FF00;
    if (health <= std::floor(q))
        colour = 0xFFFF0000;
    else if (health <= std::floor(q * 2))
        colour = 0xFFFF6600;
    else if (health <= std::floor(q * 3))
        colour = 0xFFFFFF00;

    char text[256];
    int n = std::snprintf(text, sizeof text, "Health: %.14g / %.14g", health, hp_max());
    auto add = [&](const char* fmt, auto... args) {
        // snprintf returns the length the text would have had, so n can pass the buffer's size.
        // The test then skips further lines, and the size subtraction cannot wrap around; a long
        // owner name is simply cut off.
        if (n >= 0 && size_t(n) < sizeof text) n += std::snprintf(text + n, sizeof text - size_t(n), fmt, args...);
    };
    if (!owner.empty()) add("\nOwner: %s", owner.c_str());
    if (horny)
        add("\nLoving: %.14g", hornytimer - (horny_time + horny_again_time));
    else if (child)
        add("\nGrowing: %.14g", hornytimer - child_grow_time);
    else if (breed_countdown)
        add("\nBreeding: %d", *breed_countdown);
    if (protection == 2)
        add("\nProtection: Level 2");
    else if (protection != 0)
        add("\nProtection: Level 1");

    if (infotext_ != text || tag_colour_ != colour || shown_tag_ != nametag) {
        infotext_ = text;
        tag_colour_ = colour;
        shown_tag_ = nametag;
        object_properties props = self.properties();
        props.infotext = infotext_;
        props.nametag = nametag;
        props.nametag_color = colour;
        self.set_properties(props);
    }
}

}  // namespace wh::mods
