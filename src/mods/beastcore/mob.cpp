/*
 * Carries one creature through its life: activate rebuilds it from a saved record, step advances
 * it, and saved_record turns it back into data. With step_delay set, the velocity and turn setters
 * only record wishes, which do_velocity and do_turn apply during a step; without it they act on
 * the object at once. Memory lives in perm_data, with step_numbers_, active_time and _breath kept
 * beside it and laid over it on reading and saving. The properties cache has to be dropped
 * whenever the object's properties are changed, as the setters here do.
 */
#include "mods/beastcore/mob.h"

#include <algorithm>
#include <cmath>

#include "mods/beastcore/beastcore.h"

namespace wh::beastcore {

bool same_arg(const utility_arg& a, const utility_arg& b) {
    // The alternatives must match before std::get below, which would throw on a different one.
    if (a.index() != b.index()) return false;
    return std::visit(
        [&](const auto& x) {
            using T = std::decay_t<decltype(x)>;
            const T& y = std::get<T>(b);
            if constexpr (std::is_same_v<T, std::monostate>)
                return true;
            else if constexpr (std::is_same_v<T, found_pos> || std::is_same_v<T, std::shared_ptr<const value>>)
                return x.get() == y.get();
            else
                return x == y;
        },
        a);
}

// Arguments are compared by position, so the same values in another order differ. The size test
// comes first and keeps b[i] in range.
bool same_args(const utility_args& a, const utility_args& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (!same_arg(a[i], b[i])) return false;
    return true;
}

// Members are initialised in the order of their declaration, so def_ must stay declared after
// every member that reads d; once d has been moved from, it is null.
mob::mob(library& l, std::string type_name, std::shared_ptr<const mob_def> d)
    : lib(l),
      name(std::move(type_name)),
      speed(d->speed),
      max_health(d->max_health),
      drops(d->drops),
      textures(d->textures),
      mesh(d->properties.mesh),
      def_(std::move(d)) {
    if (def_->despawn_after) despawn_after = *def_->despawn_after;
    if (def_->make_state) pack = def_->make_state();
}

platform& mob::api() const { return lib.p; }

// ---- Memory -------------------------------------------------------------------------------

const value& mob::memorize(std::string_view key, value v) {
    // Found by the view: a key written every step costs no string of its own.
    std::erase_if(step_numbers_, [key](const step_number& n) { return n.key == key; });
    // A plain write takes the key over from step_numbers_, where recall would otherwise find the
    // older number first. The returned reference is to the stored entry and dies with it.
    auto it = perm_data.find(key);
    if (it == perm_data.end()) it = perm_data.emplace(std::string(key), value{}).first;
    it->second = std::move(v);
    return it->second;
}

// The pointer goes into a vector, so it holds only until the next number is added or erased.
mob::step_number* mob::step_number_of(std::string_view key) {
    for (step_number& n : step_numbers_)
        if (n.key.size() == key.size() && n.key == key) return &n;
    return nullptr;
}

void mob::memorize_each_step(std::string_view key, double v) {
    if (step_number* n = step_number_of(key)) {
        n->value = v;
        return;
    }
    // The plain entry gives way, rather than stand stale until the memory is read.
    if (auto it = perm_data.find(key); it != perm_data.end()) perm_data.erase(it);
    // Later writes of this key find the entry and change it in place, without touching the map.
    step_numbers_.push_back({std::string(key), v});
}

// Overwrites entries of the same key, since the step number is the newer of the two.
void mob::lay_step_numbers(value_map& into) const {
    for (const step_number& n : step_numbers_) into.insert_or_assign(n.key, value(n.value));
}

void mob::forget(std::string_view key) {
    // The key may be in both places after memory() has run, so both are cleared.
    std::erase_if(step_numbers_, [key](const step_number& n) { return n.key == key; });
    if (auto it = perm_data.find(key); it != perm_data.end()) perm_data.erase(it);
}

value mob::recall(std::string_view key) const {
    // Looks at the live sources before the map, whose copies may be out of date. active_time is
    // answered from the member whatever the map holds. An unknown key gives a nil value.
    if (key == "active_time") return active_time;
    if (key == "_breath" && breath_memorized_) return _breath;
    for (const step_number& n : step_numbers_)
        if (n.key == key) return n.value;
    auto it = perm_data.find(key);
    return it == perm_data.end() ? value{} : it->second;
}

const value_map& mob::memory() {
    // Without hp the creature has not been set up, and its active_time would overwrite a stored
    // one.
    if (hp) perm_data["active_time"] = active_time;
    if (breath_memorized_) perm_data["_breath"] = _breath;
    // The numbers stay in step_numbers_ as well. A later memorize_each_step changes only that one,
    // so the map holds its older copy until memory() is called again.
    lay_step_numbers(perm_data);
    return perm_data;
}

// ---- Activation and the saved text ----------------------------------------------------------

void mob::activate(std::string_view staticdata, double dtime_s) {
    platform& a = api();
    // Fills the cache first, because get_height reads the box through get_props.
    properties = self.properties();
    // The half-width of a centred box: one from -0.4 to 0.4 gives 0.4. The probes and pos_in_box
    // count on it being half.
    width = properties->collisionbox.max.x;
    height = get_height();
    // The wanted yaw starts at the present one, so that do_turn has nothing to turn until someone
    // asks.
    _tyaw = last_yaw = self.yaw();
    in_liquid.clear();
    is_falling = touching_ground = false;
    _movement_data = movement_data{};
    _path_data.reset();
    action.reset();
    if (const node_info& here = lib.get_node_def(round_node(self.pos_or({}))); here.liquid)
        in_liquid = a.registry.name(a.map.get_node(round_node(self.pos_or({}))).id);

    std::optional<value> record = deserialize(staticdata);
    // Text that does not hold a map is treated like no record at all, and the creature starts
    // fresh.
    if (record && !record->is_map()) record.reset();
    step_numbers_.clear();
    std::optional<double> saved_hp;
    bool has_memory = false;
    if (record) {
        const value& r = *record;
        if (r["hp"].is_number()) saved_hp = r["hp"].as_number();
        if (r["texture_no"].is_number()) texture_no = r["texture_no"].as_int();
        if (r["perm_data"].is_map()) {
            perm_data = r["perm_data"].map();
            has_memory = true;
        } else if (r["memory"].is_map()) {
            // Records written before the memory took its present name.
            perm_data = r["memory"].map();
            has_memory = true;
            // The old texture number is discarded here, so the choice is drawn anew below.
            texture_no.reset();
        }
    }
    if (!has_memory) texture_no.reset();
    // A type without a texture list gets the object's present textures as its single choice, so
    // index 1 is valid for it.
    if (textures.empty()) {
        const auto& current = properties->textures;
        if (!current.empty()) textures.push_back(current);
    }
    // Texture numbers count from 1, as set_texture expects.
    if (!texture_no && !textures.empty()) texture_no = a.random.range(1, int(textures.size()));

    // The test with contains keeps operator[] from adding an empty entry to the memory.
    active_time = perm_data.contains("active_time") ? perm_data["active_time"].as_number(0) : 0;
    if (auto it = perm_data.find("despawn_after"); it != perm_data.end()) despawn_after = it->second;
    _despawn = bool(recall("_despawn"));
    // A creature that step marked with _despawn is removed as soon as it is activated again. This
    // returns before hp is set and before activate_func is called.
    if (_despawn && bool(despawn_after)) {
        self.remove();
        return;
    }
    // A stored breath is remembered as such, so that it will be saved again; the default from the
    // definition is not marked.
    if (value b = recall("_breath"); b.is_number()) {
        _breath = b.as_number();
        breath_memorized_ = true;
    } else {
        _breath = def().max_breath;
    }
    if (texture_no && !textures.empty()) set_texture(*texture_no);
    // Falls back to full health when the record holds no number.
    hp = saved_hp.value_or(max_health);

    std::vector<armor_group> armor = def().armor_groups;
    // The group is added only when the definition does not name one itself, so a value set there
    // is kept.
    if (std::none_of(armor.begin(), armor.end(), [](const armor_group& g) { return g.name == "immortal"; }))
        armor.push_back({"immortal", 1});
    self.set_armor_groups(armor);
    // set_texture may have changed the object, so the cache is dropped before the hook, which runs
    // last and finds the creature fully set up.
    properties.reset();
    if (def().activate_func) def().activate_func(*this, staticdata, dtime_s);
}

value mob::saved_record(bool draw_texture) const {
    // Works on a copy, so saving leaves the live memory as it is and can be done from a const
    // method.
    value_map memory_now = perm_data;
    lay_step_numbers(memory_now);
    memory_now["active_time"] = active_time;
    if (breath_memorized_) memory_now["_breath"] = _breath;
    value_map r;
    r["perm_data"] = std::move(memory_now);
    // A creature that was not activated is recorded with full health.
    r["hp"] = hp.value_or(max_health);
    if (texture_no)
        r["texture_no"] = *texture_no;
    else if (draw_texture && !textures.empty())
        r["texture_no"] = api().random.range(1, int(textures.size()));
    return r;
}

std::string mob::staticdata() { return serialize(saved_record(true)); }

// Draws no random number, unlike staticdata, which picks a texture when none is set. Looking at
// the record this way does not shift the random sequence.
std::string mob::peek_staticdata() const { return serialize(saved_record(false)); }

std::string mob::fields_json() const {
    value_map f = saved_record(false).map();
    // The despawn time in force: absent (never) differs from a stored false.
    if (!despawn_after.is_nil()) f["despawn_after"] = despawn_after;
    return to_json(value(std::move(f)));
}

void mob::deactivate() {
    // The action is dropped first, so the hook sees a creature with nothing left to do.
    action.reset();
    if (def().deactivate_func) def().deactivate_func(*this);
}

bool mob::on_punch(object_ref puncher, const punch& pu) {
    // No hit points are taken here; that is left to the definition's on_punch.
    if (def().on_punch) def().on_punch(*this, puncher, pu);
    return true;
}

void mob::on_rightclick(object_ref clicker) {
    if (def().on_rightclick) def().on_rightclick(*this, clicker);
}

// ---- The step -----------------------------------------------------------------------------

bool mob::timer(double n) const {
    // True in the step that crosses a whole second. At 4.95 with a dtime of 0.1 the second 5 is
    // reached: timer(1) and timer(5) pass, timer(2) does not. active_time moves on at the end of
    // step, so every call within one step agrees.
    const double t1 = std::floor(active_time), t2 = std::floor(active_time + dtime);
    if (!(t2 > t1)) return false;
    // n counts whole seconds: one below a second, or with a fraction, passes at every second.
    if (n <= 1 || n != std::floor(n)) return true;
    return std::fmod(t2, n) == 0;
}

void mob::step(double step_dtime, const move_result* mr) {
    // hp is set late in activate; without it there is nothing to advance.
    if (!hp) return;
    last_yaw = self.yaw();
    auto pos = self.pos();
    if (!pos) return;
    stand_pos = *pos + vec3{0, 0.01, 0};
    platform& a = api();
    if (!stand_node) stand_node = a.map.get_node(round_node(*stand_pos));
    // A step without duration is given a small one, so that timers and turning still move on.
    // step_func receives the value as it came in.
    dtime = step_dtime > 0 ? step_dtime : 0.09;
    moveresult = mr ? *mr : move_result{};
    touching_ground = mr && mr->touching_ground;
    // The node underfoot is looked up every sixth step, which spares a map read on the others. It
    // may therefore lag a moving creature by a few steps.
    if (--_prop_tick <= 0) {
        stand_node = a.map.get_node(round_node(*stand_pos));
        _prop_tick = 6;
    }
    // Picks up changes of the collision box, such as those by set_scale, about once a second.
    if (timer(1)) {
        width = get_props().collisionbox.max.x;
        height = get_height();
    }
    _vitals();
    _physics();
    // Applied before the utilities run, so wishes they record under step_delay take effect in the
    // next step.
    do_velocity();
    do_turn();
    if (!def().utility_stack.empty()) _execute_utilities();
    // Without a death_func a creature at 0 hit points goes on stepping: its pack decides.
    if (*hp <= 0 && def().death_func) {
        // A dead creature returns here before active_time moves on, so its timers and its despawn
        // clock stand still.
        def().death_func(*this);
        halt();
        return;
    }
    if (def().step_func) def().step_func(*this, step_dtime, mr);
    // Dropped so that the next step reads properties that others may have changed in the meantime.
    properties.reset();
    active_time += dtime;
    // Despawning drops nothing and calls nothing: the creature simply leaves.
    if (despawn_after.is_number()) {
        // Counts elapsed despawn periods. With despawn_after 100 the creature is marked at 100 and
        // removed at 200 if still active. The mark is also memorised, so a reload in between
        // removes it at once.
        const double n = std::floor(active_time / despawn_after.as_number());
        if (n > 1) {
            self.remove();
        } else if (n > 0 && !_despawn) {
            _despawn = true;
            memorize("_despawn", true);
        }
    }
}

// ---- Motion -------------------------------------------------------------------------------

void mob::move(vec3 goal, std::string_view method, double speed_factor, std::string_view anim_name) {
    _movement_data.goal = goal;
    _movement_data.method = std::string(method);
    _movement_data.speed = speed * speed_factor;
    // An empty name leaves the animation already chosen in place.
    if (!anim_name.empty()) _movement_data.anim = std::string(anim_name);
}

void mob::halt() {
    if (!_movement_data.fresh()) {
        // Gravity survives the reset: a creature that stops moving should go on falling as before.
        const double gravity = _movement_data.gravity;
        _movement_data = movement_data{};
        _movement_data.gravity = gravity;
    }
    _path_data.reset();
    // Cancels a turn still under way by making the present yaw the wanted one.
    _tyaw = self.valid() ? self.yaw() : 0;
}

int mob::turn_step(double target, double rate) {
    if (!self.valid()) return 0;
    const vec3 rot = self.rotation();
    const double y = rot.y;
    // The signed shortest way round, so crossing ±π does not cause a turn the long way.
    const double d = std::atan2(std::sin(target - y), std::cos(target - y));
    if (d == 0) return 1;  // facing it already
    // w is a blend weight and not an angle. With dtime 0.05 and rate 5 it is 0.25, and a quarter
    // turn then moves about 18 degrees in the first step. Near the target |d| takes over and the
    // turn slows down.
    const double w = std::min(dtime * rate, std::abs(d));
    const double yaw =
        std::atan2((1 - w) * std::sin(y) + w * std::sin(target), (1 - w) * std::cos(y) + w * std::cos(target));
    self.set_rotation({rot.x, yaw, rot.z});
    return 1;
}

void mob::turn_to(double yaw, double rate) {
    // With step_delay set the wish is stored and do_turn carries it on each step, so one call can
    // last for several steps.
    if (step_delay) {
        _tyaw = yaw;
        _movement_data.turn_rate = rate;
        return;
    }
    turn_step(yaw, rate);
}

void mob::do_turn() {
    if (!step_delay) return;
    // Until a rate has been asked for, 5 is used.
    turn_step(_tyaw, _movement_data.turn_rate.value_or(5));
}

void mob::set_gravity(double gravity) { _movement_data.gravity = gravity; }

void mob::set_forward_velocity(double v) {
    if (step_delay) {
        _movement_data.horz_vel = v;
        return;
    }
    const double yaw = self.yaw();
    const vec3 old = self.velocity();
    // The old vertical speed is kept, so that walking does not interrupt a fall or a jump.
    self.set_velocity({-std::sin(yaw) * v, old.y, std::cos(yaw) * v});
}

void mob::set_vertical_velocity(double v) {
    if (step_delay) {
        _movement_data.vert_vel = v;
        return;
    }
    vec3 vel = self.velocity();
    vel.y = v;
    self.set_velocity(vel);
}

void mob::do_velocity() {
    if (!step_delay) return;
    vec3 vel = self.velocity();
    // Only components that were asked for are replaced. The wishes are not cleared here, so they
    // are applied again with the yaw of each following step.
    if (_movement_data.horz_vel) {
        const double yaw = self.yaw();
        vel.x = -std::sin(yaw) * *_movement_data.horz_vel;
        vel.z = std::cos(yaw) * *_movement_data.horz_vel;
    }
    if (_movement_data.vert_vel) vel.y = *_movement_data.vert_vel;
    self.set_velocity(vel);
}

void mob::apply_knockback(std::optional<vec3> dir, double power) {
    if (!dir) return;
    // dir is not normalised, so its length scales the push along with power.
    self.add_velocity(*dir * power);
}

void mob::punch_target(object_ref target) {
    tool_capabilities caps{.full_punch_interval = 1.0};
    // Damage is cut to a whole number: 2.5 gives 2.
    caps.damage_groups["fleshy"] = int(def().damage);
    target.punch(self, 1.0, &caps);
}

void mob::hurt(double amount) {
    if (def().protected_ || !hp) return;
    // Rounded up, so any damage above 0 costs at least one point: 0.2 takes 1. The result stops at
    // 0, and death is left for step to notice. heal rounds the same way and stops at max_health.
    hp = std::max(0.0, *hp - std::ceil(amount));
}

void mob::heal(double amount) {
    if (def().protected_ || !hp) return;
    hp = std::min(max_health, *hp + std::ceil(amount));
}

std::optional<vec3> mob::get_center_pos() const {
    auto pos = self.pos();
    if (!pos) return std::nullopt;
    // This is the middle of the body when the collision box begins at the object's position.
    return *pos + vec3{0, height / 2, 0};
}

bool mob::pos_in_box(std::optional<vec3> pos, std::optional<double> size) const {
    auto c = get_center_pos();
    if (!pos || !c) return false;
    // size is a half-extent and replaces both defaults. Without it a narrow creature still reaches
    // 0.5 to each side. Points exactly on the border are inside.
    const double across = size.value_or(std::max(width, 0.5));
    const double up = size.value_or(height / 2);
    return std::abs(pos->x - c->x) <= across && std::abs(pos->z - c->z) <= across && std::abs(pos->y - c->y) <= up;
}

// ---- Wander positions ------------------------------------------------------------------------

namespace {

// Gives -1.0 to 1.0 in steps of 0.1.
double tenth(random_source& r) { return r.range(-10, 10) / 10.0; }

}  // namespace

// On the ground each step is put back onto standable ground; in the air or water (3-d) only a
// step into a solid node is, and turns keep the vertical part.
vec3 mob::wander_pos(int min, int max, std::optional<vec3> dir, bool three_d, std::optional<double> vertical_bias) {
    platform& a = api();
    const vec3 here = self.pos_or({});
    vec3 p = round_node(here).center();
    // A small creature touching a fence stands in a walkable node: start beside it.
    if (lib.get_node_def(round_node(p)).walkable) {
        // Moves 1.5 nodes from the node's centre toward the side the creature is on, then settles
        // that column on the ground.
        const vec3 q = p + (here - p).normalized() * 1.5;
        p = lib.get_ground_level({std::floor(q.x + 0.5), p.y, std::floor(q.z + 0.5)}, 1);
    }
    const double s = std::max(width, 0.6);
    const int n = a.random.range(min, max);
    const double x = tenth(a.random), z = tenth(a.random);
    const double y = three_d ? (vertical_bias ? *vertical_bias : tenth(a.random)) : 0;
    vec3 d = vec3{x, y, z}.normalized();
    vec3 c = p + d * s;
    if (!dir) {
        // Tries up to three quarter turns when the first spot is solid: {1, 0, 0} becomes {0, 0,
        // -1}. The vertical part is untouched.
        for (int i = 0; i < 3 && lib.get_node_def(round_node(c)).walkable; ++i) {
            d = {d.z, d.y, -d.x};
            c = p + d * s;
        }
    } else {
        // A given direction is taken as it is, neither normalised nor turned away from walls, so
        // its length scales each stride.
        d = *dir;
    }
    const int range = stepheight_range();
    for (int i = 1; i <= n; ++i) {
        // Each stride starts at the last accepted point and is i times d long: 1, 2 and 3 for n =
        // 3, which ends 6 lengths on.
        vec3 at = c + d * double(i);
        const bool solid = lib.get_node_def(round_node(at)).walkable;
        if (solid || (!three_d && !lib.get_node_def(round_node(at).below()).walkable))
            at = lib.get_ground_level(at, range);
        // If the spot is still solid after the correction, the walk ends and the last accepted
        // point is returned.
        if (lib.get_node_def(round_node(at)).walkable) break;
        c = at;
    }
    return c;
}

vec3 mob::get_wander_pos(int min, int max, std::optional<vec3> dir) { return wander_pos(min, max, dir, false, {}); }

vec3 mob::get_wander_pos_3d(int min, int max, std::optional<vec3> dir, std::optional<double> vertical_bias) {
    return wander_pos(min, max, dir, true, vertical_bias);
}

// Whole nodes the creature can step up: 1.1 gives 1 and 0.6 gives 0.
int mob::stepheight_range() const { return std::max(0, int(std::floor(def().stepheight))); }

std::optional<bool> mob::is_pos_safe(std::optional<vec3> pos, bool ignore_liquid) const {
    // Empty means there was no position to judge, which callers must tell apart from an unsafe
    // one; action_move treats both as unsafe.
    if (!pos) return std::nullopt;
    const node_pos at = round_node(*pos);
    const node_info& here = lib.get_node_def(at);
    if (here.igniter) return false;
    if (!ignore_liquid && (here.drawtype_liquid || lib.get_node_def(at.below()).drawtype_liquid)) return false;
    const double fall = def().max_fall;
    // A max_fall of 0 turns the drop check off, while igniters and liquids have been ruled out
    // above.
    if (fall == 0) return true;
    const int base = int(std::floor(pos->y + 0.5));
    // Looks for ground within the allowed fall: at height 10 with max_fall 3 it tests 9, 8 and 7.
    for (int i = 1; i <= int(fall); ++i)
        if (lib.get_node_def(node_pos{at.x, base - i, at.z}).walkable) return true;
    return false;
}

// ---- Looks and sounds ---------------------------------------------------------------------

void mob::animate(std::string_view anim_name) {
    // An animation already playing is not restarted, so callers may ask for it on every step.
    if (anim_name.empty() || _anim == anim_name) return;
    auto it = def().animations.find(anim_name);
    if (it == def().animations.end() || it->second.empty()) return;
    const auto& variants = it->second;
    // One of the variants is drawn at random and plays until another name is asked for.
    const anim_def& a = variants[std::size_t(api().random.range(0, int(variants.size()) - 1))];
    self.set_animation({.from = a.from, .to = a.to, .speed = a.speed, .loop = a.loop}, a.frame_blend);
    _anim = std::string(anim_name);
}

const std::vector<std::string>* mob::set_texture(int index, const std::vector<std::vector<std::string>>* list) {
    const auto& l = list ? *list : textures;
    // The index counts from 1. Outside the list nothing changes and null is returned; otherwise
    // the pointer is into the list itself and lives as long as that does.
    if (index < 1 || index > int(l.size())) return nullptr;
    const std::vector<std::string>& entry = l[std::size_t(index - 1)];
    object_properties props = self.properties();
    props.textures = entry;
    self.set_properties(props);
    properties.reset();
    return &entry;
}

void mob::set_scale(double factor) {
    const object_properties& reg = def().properties;
    object_properties props = self.properties();
    // Scaled from the registered sizes and not the present ones, so calling twice with 2 gives 2
    // and not 4.
    props.visual_size = reg.visual_size * factor;
    props.collisionbox = {reg.collisionbox.min * factor, reg.collisionbox.max * factor};
    self.set_properties(props);
    properties.reset();
}

void mob::fix_attached_scale(object_ref parent) {
    const vec3 ps = parent.properties().visual_size;
    object_properties props = self.properties();
    // Divides the present size, so a second call for the same parent would shrink it again. A zero
    // component of the parent is passed over to avoid a division by zero.
    if (ps.x != 0) props.visual_size.x /= ps.x;
    if (ps.y != 0) props.visual_size.y /= ps.y;
    self.set_properties(props);
    properties.reset();
}

void mob::indicate_damage() {
    // Saved once, so that a second hit during the flash does not take the tinted look for the
    // original.
    if (!_original_texture_mod) _original_texture_mod = self.texture_mod();
    self.set_texture_mod(*_original_texture_mod + "^[colorize:#FF000040");
    // The mob itself may be gone when the timer fires, so the closure holds the object reference
    // and the library, and looks the creature up again.
    object_ref me = self;
    library* l = &lib;
    api().clock.after(0.2, [me, l] {
        if (!l->is_alive(me)) return;
        if (mob* m = as_mob(me); m && m->_original_texture_mod) me.set_texture_mod(*m->_original_texture_mod);
    });
}

std::uint64_t mob::play_sound(std::string_view sound) {
    auto it = def().sounds.find(sound);
    if (it == def().sounds.end()) return 0;
    const sound_entry& s = it->second;
    sound_params params{.object = self};
    // A plain entry is just a name and plays with the default parameters.
    if (!s.plain) {
        params.gain = s.gain;
        params.max_hear_distance = s.distance;
        params.fade = s.fade;
        // The pitch varies from 0.95 to 1.05, so repeated sounds do not come out identical.
        params.pitch = 1 - api().random.range(-10, 10) * 0.005;
    }
    return api().effects.sound_play({.name = s.name}, params);
}

const object_properties& mob::get_props() {
    // Read from the object once and then reused. The reference goes stale when properties is
    // reset, so it should not be kept across a setter.
    if (!properties) properties = self.properties();
    return *properties;
}

aabb mob::get_hitbox() {
    // Once the object is gone, the registered box stands in, so that height can still be computed.
    if (!self.valid()) return def().properties.collisionbox;
    return get_props().collisionbox;
}

double mob::get_height() {
    const aabb box = get_hitbox();
    return box.max.y - box.min.y;
}

std::optional<vec3> mob::get_visual_size() {
    if (!self.valid()) return std::nullopt;
    return get_props().visual_size;
}

// ---- Following, targets, neighbours ---------------------------------------------------------

std::optional<std::string> mob::follow_item(const item_stack& stack) const {
    const auto& follow = def().follow;
    if (follow.empty() || stack.name.empty()) return std::nullopt;
    const item_def* d = api().registry.find(stack.name);
    for (const std::string& entry : follow) {
        // An exact name wins before any group is tried, and works even for an item that is not
        // registered.
        if (entry == stack.name) return stack.name;
        const auto colon = entry.find(':');
        if (colon == std::string::npos || !d) continue;
        // Takes the part between the first colon and the next: "group:meat:2" asks for the group
        // "meat".
        std::string_view group = std::string_view(entry).substr(colon + 1);
        if (auto next = group.find(':'); next != std::string_view::npos) group = group.substr(0, next);
        if (d->group(group) > 0) return stack.name;
    }
    return std::nullopt;
}

std::optional<std::string> mob::follow_wielded_item(player_ref player) const {
    if (!player.valid()) return std::nullopt;
    return follow_item(player.wielded_item());
}

target_info mob::get_target(object_ref target) const {
    if (!lib.is_alive(target)) return {};
    auto c = get_center_pos();
    auto tp = target.pos();
    if (!c || !tp) return {};
    // The height is rounded to the nearest whole number, so 10.4 becomes 10; this point is both
    // the end of the sight line and the position returned.
    const vec3 t{tp->x, std::floor(tp->y + 0.5), tp->z};
    const vec3 u = (t - *c).normalized();
    const double dist = distance(*c, t);
    bool sight = true;
    // Samples once per node length from the creature's centre, and the first walkable node ends
    // the search. At a distance of 4.3 it tests 0 to 4.
    for (double k = 0; k <= dist; k += 1)
        if (lib.get_node_def(round_node(*c + u * k)).walkable) {
            sight = false;
            break;
        }
    // A blocked view still returns the target and its position; only the second value turns false.
    return {true, sight, t};
}

std::vector<object_ref> mob::store_nearby_objects(std::optional<double> radius) const {
    std::vector<object_ref> out;
    auto pos = self.pos();
    if (!pos) return out;
    const double r = nearby_radius(radius);
    for (const object_ref& o : api().objects.objects_inside_radius(*pos, r)) {
        if (o == self || !lib.is_alive(o)) continue;
        if (!o.is_player()) {
            const mob* m = as_mob(o);
            // Players and objects that are not mobs are kept; among mobs, those with _ignore set
            // are left out.
            if (m && m->_ignore) continue;
        }
        out.push_back(o);
    }
    return out;
}

}  // namespace wh::beastcore
