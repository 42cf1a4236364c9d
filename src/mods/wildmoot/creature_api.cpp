// The pack's layer on the library's creature: gender, growth, breeding mode, feeding, trust,
// names and what a punch interrupts.

#include <algorithm>
#include <cmath>

#include "mods/wildmoot/wildmoot.h"

namespace wh::wildmoot {

namespace {

constexpr int feeds_per_series = 5;
constexpr double breeding_start = 60;  // the cooldown breeding mode begins with
// The mode runs while the cooldown falls from 60 to 30. The remaining 30 are a rest, since feed
// starts the mode again only at 0 or below.
constexpr double breeding_end = 30;    // breeding mode ends when the cooldown falls to this
constexpr double trust_cooldown_time = 60;
constexpr double max_trust = 4;  // trust above this takes no more

// Growth goes by tenths and is kept at exactly those values.
double next_growth(double g) { return std::round(g * 10 + 1) / 10; }

}  // namespace

bool wildmoot::creative(std::string_view player) const { return lib.creative_for(player); }

// The stack is a local copy, so the smaller count must be written back to the hand. Creative
// players keep the item.
void wildmoot::take_one(player_ref clicker) {
    if (creative(clicker.name())) return;
    item_stack s = clicker.wielded_item();
    s.take(1);
    clicker.set_wielded_item(s);
}

// Picks the texture list by growth first, then by gender. Below scale 0.8 the child list wins if
// there is one; otherwise a gender list replaces the mob's own textures. An animal with no scale
// counts as grown.
void wildmoot::apply_texture(mob& self) {
    animal_state& st = state_of(self);
    const animal_keys& k = keys_of(self);
    const double g = st.growth_scale.value_or(1);
    if (g < 0.8 && k.child_textures) {
        const auto& list = *k.child_textures;
        if (!self.texture_no || *self.texture_no > int(list.size()))
            self.texture_no = p.random.range(1, int(list.size()));
        self.set_texture(*self.texture_no, &list);
        return;
    }
    const animal_keys::texture_list* adult = &self.textures;
    if (st.gender == "male" && k.male_textures) adult = &*k.male_textures;
    if (st.gender == "female" && k.female_textures) adult = &*k.female_textures;
    if (adult->empty()) return;
    if (!self.texture_no) self.texture_no = p.random.range(1, int(adult->size()));
    self.set_texture(*self.texture_no, adult);
}

// Restores the animal from its memorized values and draws a gender if none is stored. It ends with
// apply_texture, so any special look, such as a sheep's fleece, has to be put on after this call.
void wildmoot::initialize_api(mob& self) {
    animal_state& st = state_of(self);
    st.gender = std::string(self.recall("gender").as_string_or(""));
    if (st.gender.empty()) {
        st.gender = p.random.range(1, 2) == 1 ? "male" : "female";
        self.memorize("gender", st.gender);
        // The gender decides the texture list, so the old number is dropped and apply_texture
        // draws a new one.
        self.texture_no.reset();
    }
    // The mode is not memorized but its cooldown is: an animal loaded at 45 is out of breeding
    // mode and still has to count down to 0.
    st.breeding = false;
    st.breeding_cooldown = self.recall("breeding_cooldown").as_number(0);
    st.nametag = std::string(self.recall("nametag").as_string_or(""));
    if (!st.nametag.empty()) self.self.set_nametag(st.nametag, 0xFFFFFFFF);
    if (st.growth_scale) self.memorize("growth_scale", *st.growth_scale);
    st.growth_scale = self.recall("growth_scale").as_number(1);
    self.set_scale(*st.growth_scale);
    apply_texture(self);
}

void wildmoot::step_timers(mob& self) {
    animal_state& st = state_of(self);
    // The last step can land just under zero: 0.05 less a step of 0.1 gives -0.05, and the next
    // call makes it 0. Tests on a cooldown therefore need <= 0, as in feed.
    auto count_down = [&](double v) { return v > 0 ? v - self.dtime : 0; };
    st.breeding_cooldown = count_down(st.breeding_cooldown);
    st.trust_cooldown = count_down(st.trust_cooldown.value_or(0));
    if (st.breeding && st.breeding_cooldown <= breeding_end) st.breeding = false;
    self.memorize_each_step("breeding_cooldown", st.breeding_cooldown);
    self.memorize_each_step("trust_cooldown", *st.trust_cooldown);
}

void wildmoot::do_growth(mob& self, double interval) {
    animal_state& st = state_of(self);
    if (!st.growth_scale || *st.growth_scale >= 1) return;
    if (!self.timer(interval)) return;
    // Exact tenths make the == 0.8 test below work: 0.7 gives round(8) / 10, the same double as
    // the literal. Adding 0.1 to 0.7 gives slightly less, and the adult texture would never be put
    // on.
    const double g = next_growth(*st.growth_scale);
    st.growth_scale = g;
    self.set_scale(g);
    const animal_keys& k = keys_of(self);
    if (k.child_textures) {
        if (g < 0.8) {
            const auto& list = *k.child_textures;
            const int i = self.texture_no && *self.texture_no <= int(list.size()) ? *self.texture_no : 1;
            self.set_texture(i, &list);
        } else if (g == 0.8) {
            const animal_keys::texture_list* adult = &self.textures;
            if (k.male_textures && k.female_textures)
                adult = st.gender == "male" ? &*k.male_textures : &*k.female_textures;
            // With a single child texture the number is 1 for all young, so the adult number is
            // drawn here. With several, as for the cow's five, the number stays and the calf keeps
            // its coat.
            if (k.child_textures->size() == 1 && !adult->empty())
                self.texture_no = p.random.range(1, int(adult->size()));
            if (self.texture_no) self.set_texture(*self.texture_no, adult);
        }
    }
    self.memorize("growth_scale", g);
}

// Returns nullopt when there is no position or no food in hand, false when a fifth feed meets
// breeding mode, and true when the feed counted. The flags tame and breed choose what a full
// series of five brings.
std::optional<bool> wildmoot::feed(mob& self, player_ref clicker, bool tame, bool breed) {
    auto pos = self.self.pos();
    if (!pos) return std::nullopt;
    auto food = self.follow_wielded_item(clicker);
    if (!food) return std::nullopt;
    animal_state& st = state_of(self);
    const animal_keys& k = keys_of(self);
    const double yaw = self.self.yaw();
    const double h = k.head ? k.head->pivot_h : 0.5, v = k.head ? k.head->pivot_v : 0.5;
    // The particles start at the head, which turns with the yaw. For a chicken at yaw 0 that is
    // 0.25 along z and 0.55 up; without head data both distances are 0.5.
    const vec3 head = *pos + vec3{-std::sin(yaw) * h, v, std::cos(yaw) * h};
    if (const item_def* def = p.registry.find(*food))
        p.effects.add_particlespawner({.amount = 3,
                                       .time = 0.1,
                                       .minpos = head,
                                       .maxpos = head,
                                       .minvel = {-1, 3, -1},
                                       .maxvel = {1, 4, 1},
                                       .minacc = {0, -9.8, 0},
                                       .maxacc = {0, -9.8, 0},
                                       .minsize = 2,
                                       .maxsize = 4,
                                       .collisiondetection = true,
                                       .collision_removal = true,
                                       .texture = def->inventory_image});
    int feeds = st.feed_no + 1;
    self.hp = std::min(self.hp.value_or(0) + self.max_health / 5, self.max_health);
    if (feeds >= feeds_per_series) {
        feeds = 0;
        if (tame) {
            st.owner = clicker.name();
            self.memorize("owner", st.owner);
            const double w = self.def().hitbox.width;
            p.effects.add_particlespawner({.amount = 12,
                                           .time = 0.1,
                                           .minpos = *pos - vec3{w, w, w},
                                           .maxpos = *pos + vec3{w, w, w},
                                           .minvel = {0, 3, 0},
                                           .maxvel = {0, 4, 0},
                                           .minsize = 4,
                                           .maxsize = 6,
                                           .texture = "beastcore_particle_green.png",
                                           .glow = 16});
        }
        if (breed) {
            // This leaves before feed_no is stored and the food is taken, so the count stays at 4
            // and the next feed is again a fifth one.
            if (st.breeding) return false;
            if (st.breeding_cooldown <= 0) {
                st.breeding = true;
                st.breeding_cooldown = breeding_start;
                particle_spawner(*pos, "heart.png");
            }
        }
        protect_from_despawn(self);
    }
    st.feed_no = feeds;
    take_one(clicker);
    return true;
}

// The cooldown restarts even when trust is full. The limit is tested against the old value, so
// adding 1 to 4 still stores 5, and after that nothing more is added.
void wildmoot::add_trust(mob& self, const player_ref& player, double amount) {
    animal_state& st = state_of(self);
    st.trust_cooldown = trust_cooldown_time;
    if (!st.trust) st.trust.emplace();
    const double t = (*st.trust)[player.name()].as_number(0);
    if (t > max_trust) return;
    st.trust->insert_or_assign(player.name(), value(t + amount));
    self.memorize("trust", *st.trust);
}

// Returns true only when a tag carrying a name was used; before that nothing changes on the animal
// or in the hand. The name is memorized for initialize_api to put back.
bool wildmoot::set_nametag(mob& self, player_ref clicker) {
    if (clicker.name().empty()) return false;
    const item_stack held = clicker.wielded_item();
    if (held.name != "wildmoot:nametag") return false;
    const std::string name = held.meta.get_string("name");
    if (name.empty()) return false;
    animal_state& st = state_of(self);
    st.nametag = name;
    self.memorize("nametag", name);
    self.despawn_after = false;
    self.memorize("despawn_after", false);
    self.self.set_nametag(name, 0xFFFFFFFF);
    take_one(clicker);
    return true;
}

void wildmoot::protect_from_despawn(mob& self) {
    self._despawn = false;
    self.despawn_after = false;
    self.memorize("_despawn", false);
    self.memorize("despawn_after", false);
}

void wildmoot::punch(mob& self, object_ref puncher, const wh::punch& pt) {
    lib.basic_punch_func(self, puncher, pt.time_from_last, pt.caps, pt.dir);
    state_of(self).puncher = puncher;
    // Ends the current behaviour so that a new one can be chosen with the puncher already stored.
    // An animal that is fleeing keeps its flight, which each further hit would otherwise break
    // off.
    if (keys_of(self).flee_puncher && self.get_utility() != "wildmoot:flee_from_target") self.clear_utility();
}

// Takes the first animal of the same name that has the other gender and is in breeding mode,
// without comparing distances. The caller checks the animal's own breeding mode.
std::optional<object_ref> wildmoot::get_nearby_mate(mob& self) {
    if (!self.self.pos()) return std::nullopt;
    const std::string& gender = state_of(self).gender;
    for (const object_ref& o : lib.get_nearby_objects(self, std::vector<std::string>{self.name})) {
        mob* m = beastcore::as_mob(o);
        if (!m || !o.pos() || !is_animal(*m)) continue;
        const animal_state& other = state_of(*m);
        if (other.gender != gender && other.breeding) return o;
    }
    return std::nullopt;
}

}  // namespace wh::wildmoot
