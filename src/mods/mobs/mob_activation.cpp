// Activation and saving: a creature comes back from its saved text with its looks, health and
// hooks, and is saved (or, far from players, removed) when the engine stores it.
#include <algorithm>
#include <cmath>
#include <typeinfo>

#include "mods/mobs/mobs.h"

namespace wh::mods {

namespace {

// Creatures that live at least this long are never far-removed and never expire.
constexpr double immortal_lifetimer = 20000;
constexpr int activation_turn_steps = 6;

aabb halved(aabb b) { return {b.min * 0.5, b.max * 0.5}; }

}  // namespace

std::string_view state_name(mob_state s) {
    switch (s) {
        case mob_state::stand:
            return "stand";
        case mob_state::walk:
            return "walk";
        case mob_state::runaway:
            return "runaway";
        case mob_state::attack:
            return "attack";
        case mob_state::flop:
            return "flop";
        case mob_state::die:
            return "die";
        case mob_state::none:
            break;
    }
    return "";
}

std::optional<mob_state> state_from_name(std::string_view s) {
    for (mob_state m : {mob_state::none, mob_state::stand, mob_state::walk, mob_state::runaway, mob_state::attack,
                        mob_state::flop, mob_state::die})
        if (state_name(m) == s) return m;
    return std::nullopt;
}

mob* as_mob(const object_ref& o) {
    entity* e = o.entity();
    // The class is final, so the exact type answers the common case without a cast search.
    if (e && typeid(*e) == typeid(mob)) return static_cast<mob*>(e);
    for (int depth = 0; e && depth < 8; ++depth) {
        if (auto* m = dynamic_cast<mob*>(e)) return m;
        auto* w = dynamic_cast<entity_wrapper*>(e);
        if (!w) return nullptr;
        e = &w->inner();
    }
    return nullptr;
}

std::string mob::mob_staticdata() {
    const mobs_settings& s = fw_.settings();
    // The request that follows an activation is no storing: far removal waits for the next one,
    // so that a creature added from its own saved text is there when the add returns.
    const bool storing = !just_activated_;
    just_activated_ = false;
    if (storing && s.remove_far && remove_ok && kind() != mob_kind::npc && state != mob_state::attack && !tamed &&
        lifetimer < immortal_lifetimer) {
        fw_.remove(*this, true);
        return serialize(value(value_map{{"remove_ok", true}, {"static_save", true}}));
    }
    remove_ok = true;
    attack = {};
    following = {};
    state = mob_state::stand;
    if (def().drawtype == "side") own.rotate = radians(90);
    return peek_staticdata();
}

void mob::on_deactivate(bool) { fw_.count_out(*this); }

void mob::mob_activate(std::string_view staticdata, double dtime_s) {
    const mobs_settings& s = fw_.settings();
    std::optional<value> saved = deserialize(staticdata);
    const bool was_tamed = saved && saved->is_map() && (*saved)["tamed"].as_bool(false);

    // The active limit counts the loaded creatures; this one does not count against itself.
    if (s.active_limit > 0 && fw_.active_mobs() >= s.active_limit && !was_tamed) {
        self.remove();
        return;
    }
    if (def().type == mob_kind::monster && s.only_peaceful) {
        self.remove();
        return;
    }
    fw_.count_in(*this);
    just_activated_ = true;
    if (dtime_s == 0 && s.active_limit > 0) active_toggle = 1;
    if (saved && saved->is_map()) restore_fields(saved->map());

    const mob_type& t = type();
    const mob_def& d = def();
    mesh = d.mesh;
    base_mesh = d.mesh;
    collisionbox = *d.collisionbox;
    selectionbox = d.selectionbox.value_or(t.selectionbox);

    if (base_texture.empty()) {
        if (!d.textures.empty())
            base_texture = d.textures[size_t(fw_.api().random.range(0, int(d.textures.size()) - 1))];
        base_mesh = d.mesh;
        base_size = visual_size;
        base_colbox = collisionbox;
        base_selbox = selectionbox;
    }

    // The look: adult, milked or shorn, or a child at half size.
    std::vector<std::string> look_textures = base_texture;
    std::string look_mesh = base_mesh;
    scale2 look_size = base_size;
    aabb look_col = base_colbox, look_sel = base_selbox;
    if (gotten) {
        if (!d.gotten_texture.empty()) look_textures = d.gotten_texture;
        if (!d.gotten_mesh.empty()) look_mesh = d.gotten_mesh;
    }
    if (child) {
        look_size = {base_size.x / 2, base_size.y / 2};
        if (!d.child_texture.empty()) look_textures = d.child_texture.front();
        look_col = halved(base_colbox);
        look_sel = halved(base_selbox);
    }

    if (health == 0) {
        // A whole number within the bounds; difficulty may have made them fractional.
        const int lo = int(std::ceil(t.hp_min));
        health = fw_.api().random.range(lo, std::max(lo, int(std::floor(t.hp_max))));
    }
    path = mob_path{};

    if (!d.armor_groups.empty()) {
        self.set_armor_groups(d.armor_groups);
    } else {
        self.set_armor_groups({{"fleshy", int(d.armor.value_or(100))}, {"immortal", 1}});
    }

    vec3 p = self.pos_or({});
    old_y = p.y;
    old_health = health;
    textures = look_textures;
    mesh = look_mesh;
    collisionbox = look_col;
    selectionbox = look_sel;
    visual_size = look_size;
    // The node underfoot comes back as saved, so that a reload changes nothing; the node it is
    // in is looked at again by its next check.
    standing_in = content_air;
    if (!saved || !saved->is_map() || !saved->map().contains("standing_on")) standing_on = content_air;
    if (nametag.empty()) nametag = d.nametag;
    show_look();
    // The object's health shows the creature's from the start, not only after its first hurt.
    self.set_hp(std::max(1, int(std::ceil(health))));

    set_yaw(radians(fw_.api().random.range(-180, 180)), activation_turn_steps);
    update_tag();
    current_animation.clear();
    set_animation(anim_id::stand);
    self.set_texture_mod(texture_mods);

    // Untamed monsters are not kept when their area unloads: the object takes the mark with
    // the other fields at the next activation. Taming keeps them again, at once.
    if (s.remove_far && kind() == mob_kind::monster && !tamed) static_save = false;
    if (d.on_spawn && !on_spawn_run) {
        if (d.on_spawn(*this)) on_spawn_run = true;
    }
    if (d.after_activate && self.valid()) d.after_activate(*this, staticdata, d, dtime_s);
    // Its saved text or the pack's hooks may have made it another kind than its type's.
    fw_.kinds_stale_ = true;
}

void mob::show_gotten_look() {
    const mob_def& d = def();
    if (d.gotten_texture.empty() && d.gotten_mesh.empty()) return;
    object_properties props = self.properties();
    if (!d.gotten_texture.empty()) props.textures = d.gotten_texture;
    if (!d.gotten_mesh.empty()) props.mesh = d.gotten_mesh;
    self.set_properties(props);
}

void mob::show_look() {
    object_properties props = self.properties();
    props.physical = true;
    props.collisionbox = collisionbox;
    props.selectionbox = selectionbox;
    props.visual = def().visual.value_or(visual_kind::cube);
    props.visual_size = {visual_size.x, visual_size.y, visual_size.x};
    props.mesh = mesh;
    props.textures = textures;
    props.stepheight = stepheight();
    props.glow = def().glow.value_or(0);
    props.makes_footstep_sound = def().makes_footstep_sound;
    if (def().damage_texture_modifier) props.damage_texture_modifier = *def().damage_texture_modifier;
    props.hp_max = int(hp_max());
    props.nametag = nametag;
    if (static_save) props.static_save = *static_save;
    self.set_properties(props);
}

}  // namespace wh::mods
