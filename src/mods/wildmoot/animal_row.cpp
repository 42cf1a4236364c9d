// The one builder of the wild animals' rows.

#include "mods/wildmoot/animal_row.h"

namespace wh::wildmoot {

// Turns an animal's row into a definition and supplies small helpers for the files that register
// animals. The builder copies numbers, looks and sounds, then installs basic hooks that call back
// into the pack; a caller may replace these before registering. The definition and the returned
// keys share one object, so keys filled in afterwards reach the definition too. The hooks hold the
// pack by reference, so it must outlive them.
bool in_group(const item_def& d, std::string_view group) {
    auto it = d.groups.find(group);
    return it != d.groups.end() && it->second != 0;
}

// A snapshot in the registry's order: items registered after the call are not in it, so it has to
// run once the wanted items exist.
std::vector<std::string> items_where(platform& p, const std::function<bool(const item_def&)>& test) {
    std::vector<std::string> out;
    for (const item_def* item : p.registry.all_items())
        if (test(*item)) out.push_back(item->name);
    return out;
}

// Draws from 1 to n and wins on 1: n = 4 gives a quarter, n = 1 succeeds every time. n must be at
// least 1.
bool one_in(platform& p, int n) { return p.random.range(1, n) == 1; }

// Feeding is tried first, and the name tag gets its turn when feed reports nothing or false. Trust
// goes up after a successful feed alone. The pack is captured by reference, the flags by value.
std::function<void(mob&, object_ref)> feed_then_name(wildmoot& pack, bool tame, bool breed, fed_trust trust) {
    return [&pack, tame, breed, trust](mob& m, object_ref clicker) {
        if (!clicker.is_player()) return;
        player_ref player(clicker, &pack.p.players);
        if (ate(pack.feed(m, player, tame, breed))) {
            if (trust == fed_trust::raised) pack.add_trust(m, player, 1);
            return;
        }
        pack.set_nametag(m, player);
    };
}

animal_parts animal_definition(wildmoot& pack, const animal_row& row) {
    beastcore::mob_def d{.max_health = row.max_health,
                         .max_breath = row.max_breath,
                         .armor_groups = {{"fleshy", row.armor}},
                         .damage = row.damage,
                         .speed = row.speed,
                         .tracking_range = row.tracking_range,
                         .despawn_after = row.despawn_after,
                         .max_fall = row.max_fall,
                         .stepheight = row.stepheight,
                         .hitbox = {.width = row.width, .height = row.height},
                         .bouyancy_multiplier = row.bouyancy,
                         .hydrodynamics_multiplier = row.hydrodynamics,
                         .textures = row.textures,
                         .drops = row.drops,
                         .turn_rate = row.turn_rate,
                         .max_boids = row.max_boids,
                         .boid_seperation = row.boid_seperation};
    // Keyed by name, so a second row of the same name would replace the first.
    for (const frames& f : row.animations)
        d.animations[std::string(f.name)] = {
            beastcore::anim_def{.from = f.from, .to = f.to, .speed = f.speed, .frame_blend = f.blend, .loop = f.loop}};
    for (const sound_row& s : row.sounds)
        d.sounds[std::string(s.kind)] = {
            .name = std::string(s.file), .gain = s.gain, .distance = s.distance, .variations = s.variations};
    d.properties.mesh = std::string(row.mesh);
    d.properties.visual_size = {row.visual_size, row.visual_size, row.visual_size};
    d.properties.makes_footstep_sound = row.footsteps;

    auto keys = std::make_shared<animal_keys>();
    // Left unset when the row has none, so that a reader can tell "no child textures" from an
    // empty list.
    if (!row.child_textures.empty()) keys->child_textures = row.child_textures;
    keys->head = row.head;
    keys->flee_puncher = row.flee_puncher;
    keys->catch_with_lasso = row.catch_with_lasso;
    keys->catch_with_net = true;
    keys->assist_owner = row.assist_owner;
    d.pack = keys;
    d.make_state = [] { return std::make_unique<animal_state>(); };
    d.death_func = [](mob& m) {
        // Starting the utility again while it is running would begin the death anew whenever this
        // hook is called, hence the test for the current one.
        if (m.get_utility() != "wildmoot:die") m.initiate_utility("wildmoot:die", beastcore::utility_args{m.self});
    };
    // A rider must not stay attached to an animal that is leaving the active world.
    d.deactivate_func = [&pack](mob& m) { pack.unseat_rider(m); };
    // What an animal with nothing of its own does: set up, count down and grow, follow a lasso,
    // answer a name tag.
    d.activate_func = [&pack](mob& m, std::string_view, double) {
        pack.initialize_api(m);
        pack.initialize_lasso(m);
    };
    d.step_func = [&pack](mob& m, double, const move_result*) {
        pack.step_timers(m);
        pack.do_growth(m, 60);
        pack.update_lasso_effects(m);
    };
    d.on_rightclick = [&pack](mob& m, object_ref clicker) {
        if (clicker.is_player()) pack.set_nametag(m, player_ref(clicker, &pack.p.players));
    };
    d.on_punch = [&pack](mob& m, object_ref puncher, const wh::punch& pt) { pack.punch(m, puncher, pt); };
    // Moving keys here hands over one reference; d.pack keeps the other.
    return {std::move(d), std::move(keys)};
}

}  // namespace wh::wildmoot
