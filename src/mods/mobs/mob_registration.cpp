// Creature types: a definition becomes the type that every creature of it falls back on, and
// its names become ids once loading ends.
#include <algorithm>
#include <cmath>

#include "mods/mobs/mobs.h"

namespace wh::mods {

namespace {

// Heights are compared in doubles: a box exactly 1.0 high is raised (to 0.99), one 1.01 high is not.
constexpr double lowest_box_height = 1.01;
constexpr double raised_box_height = 0.99;
constexpr double default_speed = 15;  // frames a second

// Paired by position with the anim_id values when a type is registered, so the order and number of
// names must match that enum.
const char* const framework_anims[] = {"stand", "walk", "run", "punch", "shoot", "fly", "jump", "die"};

// Only the top moves, so the feet stay where they were: a box from -0.25 to 0.25 is 0.5 high and
// ends at 0.74.
aabb raised_box(aabb box) {
    if (box.max.y - box.min.y < lowest_box_height) box.max.y = box.min.y + raised_box_height;
    return box;
}

std::optional<anim_choice> anim_of(const mob_animation& a, const std::string& name) {
    auto it = a.ranges.find(name);
    if (it == a.ranges.end()) return std::nullopt;
    const anim_range& r = it->second;
    // The range's own speed wins, then the animation's normal speed, then the default of 15.
    double speed = r.speed.value_or(a.speed_normal.value_or(default_speed));
    return anim_choice{
        .name = name, .frames = {.from = r.start, .to = r.end, .speed = speed, .loop = r.loop}, .present = true};
}

// Slot 0 holds the plain name and slots 1 to 4 the numbered ones. Gaps are allowed: with "walk1"
// and "walk3", highest_variant is 3 and slot 2 stays unfilled, so a reader has to check that a
// variant is present.
anim_set resolve_anim(const mob_animation& a, const std::string& base) {
    anim_set set;
    if (auto plain = anim_of(a, base)) set.variants[0] = *plain;
    for (int n = 1; n <= 4; ++n) {
        if (auto v = anim_of(a, base + std::to_string(n))) {
            set.variants[size_t(n)] = *v;
            set.highest_variant = n;
        }
    }
    return set;
}

}  // namespace

// Fills a mob_type from the definition, stores it under its name and registers an entity that
// makes creatures from it. Names of nodes and other types are left as text until resolve_type, as
// they may not be registered yet.
void mobs::register_mob(std::string_view raw_name, mob_def def) {
    // A leading colon is dropped, so ":a" and "a" name the same type.
    std::string name(raw_name.starts_with(':') ? raw_name.substr(1) : raw_name);
    spawning_mobs[name] = spawning_entry{};

    // Raised before it is copied, so the selection box that defaults to it and the entity's
    // properties get the raised height too.
    def.collisionbox = raised_box(def.collisionbox.value_or(box6(-0.25, -0.25, -0.25, 0.25, 0.25, 0.25)));
    auto type = std::make_unique<mob_type>();
    mob_type& t = *type;
    t.name = name;
    const double difficulty = settings_.difficulty;
    // Difficulty scales the defaults as well as given values. Health never goes below 1: a minimum
    // of 5 at difficulty 0.1 gives 0.5 and is lifted to 1. Damage may fall to 0.
    t.hp_min = std::max(1.0, def.hp_min.value_or(5) * difficulty);
    t.hp_max = std::max(1.0, def.hp_max.value_or(10) * difficulty);
    t.damage = std::max(0.0, def.damage.value_or(0) * difficulty);
    t.rotate = radians(def.rotate);
    t.collisionbox = *def.collisionbox;
    t.selectionbox = def.selectionbox.value_or(t.collisionbox);
    // From here on, value_or(t.x) mostly keeps the default that mob_type itself declares when the
    // definition is silent.
    t.stepheight = def.stepheight.value_or(t.stepheight);
    t.walk_velocity = def.walk_velocity.value_or(t.walk_velocity);
    t.run_velocity = def.run_velocity.value_or(t.run_velocity);
    t.jump = def.jump.value_or(t.jump);
    t.jump_height = def.jump_height.value_or(t.jump_height);
    t.randomly_turn = def.randomly_turn.value_or(true);
    t.walk_chance = def.walk_chance.value_or(t.walk_chance);
    t.stand_chance = def.stand_chance.value_or(t.stand_chance);
    t.view_range = def.view_range.value_or(t.view_range);
    t.reach = def.reach.value_or(t.reach);
    t.floats = def.floats.value_or(t.floats);
    t.fall_damage = def.fall_damage.value_or(t.fall_damage);
    t.fall_speed = def.fall_speed.value_or(t.fall_speed);
    t.fear_height = def.fear_height.value_or(t.fear_height);
    t.lifetimer = def.lifetimer.value_or(t.lifetimer);
    t.passive = def.passive.value_or(t.passive);
    t.attack_chance = def.attack_chance.value_or(t.attack_chance);
    t.attack_players = def.attack_players.value_or(t.attack_players);
    t.attack_npcs = def.attack_npcs.value_or(t.attack_npcs);
    t.attack_animals = def.attack_animals.value_or(t.attack_animals);
    // Two spellings are accepted. attacks_monsters wins whenever it is given, even as false.
    t.attack_monsters = def.attacks_monsters ? *def.attacks_monsters : def.attack_monsters.value_or(false);
    t.docile_by_day = def.docile_by_day.value_or(t.docile_by_day);
    t.group_attack = def.group_attack.value_or(t.group_attack);
    t.runaway = def.runaway.value_or(t.runaway);
    t.shoot_offset = def.shoot_offset.value_or(t.shoot_offset);
    t.dogshoot_count_max = def.dogshoot_count_max.value_or(t.dogshoot_count_max);
    // Falls back to the first count as just resolved, so this line has to stay below the one
    // above.
    t.dogshoot_count2_max = def.dogshoot_count2_max.value_or(t.dogshoot_count_max);
    t.explosion_timer = def.explosion_timer.value_or(t.explosion_timer);
    t.allow_fuse_reset = def.allow_fuse_reset.value_or(t.allow_fuse_reset);
    t.stop_to_explode = def.stop_to_explode.value_or(t.stop_to_explode);
    t.knock_back = def.knock_back.value_or(t.knock_back);
    t.blood_amount = def.blood_amount.value_or(t.blood_amount);
    if (!def.blood_texture.empty()) t.blood_texture = def.blood_texture;
    t.water_damage = def.water_damage.value_or(t.water_damage);
    t.lava_damage = def.lava_damage.value_or(t.lava_damage);
    t.fire_damage = def.fire_damage.value_or(t.fire_damage);
    t.air_damage = def.air_damage.value_or(t.air_damage);
    t.light_damage = def.light_damage.value_or(t.light_damage);
    t.light_damage_min = def.light_damage_min.value_or(t.light_damage_min);
    t.light_damage_max = def.light_damage_max.value_or(t.light_damage_max);
    t.suffocation = def.suffocation.value_or(t.suffocation);
    t.sound_distance = def.sounds.distance.value_or(10);
    t.visual_size = def.visual_size.value_or(scale2{});
    // Must happen before the definition is moved into the type, because resolve_type reads fly_in
    // from there.
    if (def.fly_in.empty()) def.fly_in = {"air"};
    for (size_t i = 0; i < size_t(anim_id::count); ++i) t.anims[i] = resolve_anim(def.animation, framework_anims[i]);
    // def is moved from here on, so everything below reads the definition through the type.
    t.def = std::move(def);

    // A type registered again replaces the old one for creatures made from now on; the old
    // record stays, since creatures still loaded point at it.
    type->own_kinds = p_.objects.kinds_of({name}, false);
    // The lookup inserts an empty slot for a new name, so the size taken below already counts it:
    // the first type gets index 1. A replacement keeps the old index, so lists in other types that
    // hold that index still mean the same name.
    auto& slot = types_[name];
    if (slot) {
        type->index = slot->index;
        retired_types_.push_back(std::move(slot));
    } else {
        type->index = std::uint16_t(types_.size());
    }
    slot = std::move(type);
    // Moving the unique_ptr does not move the type, so this address stays good. The factory below
    // captures it, and each creature made gets a reference to the same record, which is why a
    // replaced type is retired and not destroyed.
    const mob_type* shared = slot.get();

    object_properties props;
    props.physical = true;
    props.collisionbox = shared->collisionbox;
    props.selectionbox = shared->selectionbox;
    props.visual = shared->def.visual.value_or(visual_kind::cube);
    // The type stores only two sizes, so the width serves for depth as well.
    props.visual_size = {shared->visual_size.x, shared->visual_size.y, shared->visual_size.x};
    props.mesh = shared->def.mesh;
    props.stepheight = shared->stepheight;
    props.glow = shared->def.glow.value_or(0);
    props.makes_footstep_sound = shared->def.makes_footstep_sound;
    if (shared->def.damage_texture_modifier) props.damage_texture_modifier = *shared->def.damage_texture_modifier;
    // The fraction is cut off here: a maximum of 7.5 becomes 7 in the properties, while the type
    // keeps 7.5.
    props.hp_max = int(shared->hp_max);
    p_.registry.register_entity(
        name, {.initial_properties = props, .make = [this, shared] { return std::make_unique<mob>(*this, *shared); }});
    // Once the registry is frozen, a type is resolved on the spot. Earlier ones wait for
    // resolve_types.
    if (p_.registry.frozen()) resolve_type(*slot);
}

static_assert(sizeof(mob) <= entity::largest_side_by_side, "creatures live side by side");

// Runs over the types together once they are registered, so a type can refer to another that was
// registered after it.
void mobs::resolve_types() {
    build_node_traits();
    for (auto& [name, t] : types_) resolve_type(*t);
}

// Can run again on the same type: the lists it appends to are cleared and the flags and helper
// reset first, so nothing is doubled or left over.
void mobs::resolve_type(mob_type& t) {
    const registry& r = p_.registry;
    const mob_def& d = t.def;
    t.ids.follow = r.ids(d.follow);
    t.ids.fly_in = r.ids(d.fly_in);
    t.ids.fly_in_air = std::find(d.fly_in.begin(), d.fly_in.end(), "air") != d.fly_in.end();
    t.ids.replace_what.clear();
    t.ids.replace_with.clear();
    // replace_what and replace_with are parallel lists, so each rule must add one entry to both. A
    // rule without its own replacement takes the definition's, and if that is empty too,
    // content_unknown keeps the place.
    for (const replace_rule& rule : d.replace_what) {
        t.ids.replace_what.push_back(r.ids(rule.what));
        const std::string& with = rule.with.empty() ? d.replace_with : rule.with;
        t.ids.replace_with.push_back(with.empty() ? content_unknown : r.id(with));
    }
    if (d.stay_near) t.ids.stay_near = r.ids(d.stay_near->nodes);

    t.runaway_types.clear();
    t.runaway_other.clear();
    t.runaway_from_player = false;
    std::vector<std::string> feared;
    // Splits the feared names three ways: the player becomes a flag, known creature types become
    // indexes, and other names stay as text. The player is left out of feared because kinds_of
    // takes it as a separate argument.
    for (const std::string& n : d.runaway_from) {
        if (n == "player") {
            t.runaway_from_player = true;
        } else if (const mob_type* other = type_of(n)) {
            t.runaway_types.push_back(other->index);
            feared.push_back(other->name);
        } else {
            t.runaway_other.push_back(n);
            feared.push_back(n);
        }
    }
    t.runaway_kinds = p_.objects.kinds_of(feared, t.runaway_from_player);
    t.specific_types.clear();
    t.specific_player = false;
    if (d.specific_attack) {
        // Unlike the feared names, a name here that is neither the player nor a known type is
        // dropped.
        for (const std::string& n : *d.specific_attack) {
            if (n == "player")
                t.specific_player = true;
            else if (const mob_type* other = type_of(n))
                t.specific_types.push_back(other->index);
        }
    }
    t.helper.reset();
    // An empty helper name, or one that matches no type, leaves the helper unset.
    if (const mob_type* h = d.group_helper.empty() ? nullptr : type_of(d.group_helper)) t.helper = h->index;
    t.resolved = true;
}

}  // namespace wh::mods
