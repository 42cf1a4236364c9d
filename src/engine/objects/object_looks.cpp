// How objects look: properties, animation, textures, sprites and bones.
#include <algorithm>
#include <cmath>

#include "engine/objects/object_world.h"

namespace wh::engine {

object_properties object_world::properties(object_id id) const {
    auto* s = live_slot(id);
    return s ? s->tail->props : object_properties{};
}

// The new box is in place before the obstacle is refreshed from the slot. A player's health is
// only ever lowered here: 20 with an hp_max of 10 becomes 10, 5 stays 5, and a negative hp_max
// counts as 0. It is written directly, without going through change_player_hp.
void object_world::set_properties(object_id id, const object_properties& p) {
    slot* s = live_slot(id);
    if (!s) return;
    set_props(*s, p);
    note_box(p.collisionbox);
    refresh_obstacle(id.index);
    if (s->player) s->tail->hp = std::min(s->tail->hp, std::max(p.hp_max, 0));
}

void object_world::set_animation(object_id id, animation a, double blend) {
    if (slot* s = live_slot(id)) {
        s->tail->anim = a;
        s->tail->anim_blend = blend;
    }
}

// Empty for an object that is gone as well as for one that never had an animation; the blend is
// not part of the answer.
std::optional<animation> object_world::get_animation(object_id id) const {
    auto* s = live_slot(id);
    return s ? s->tail->anim : std::nullopt;
}

void object_world::set_animation_frame_speed(object_id id, double speed) {
    slot* s = live_slot(id);
    if (!s || !std::isfinite(speed)) return;
    // A speed set before any animation is kept in a default one, so get_animation is no longer
    // empty afterwards. A later set_animation replaces it, speed included.
    if (!s->tail->anim) s->tail->anim = animation{};
    s->tail->anim->speed = speed;
}

void object_world::set_texture_mod(object_id id, std::string_view mod) {
    if (slot* s = live_slot(id)) s->tail->texture_mod = std::string(mod);
}

std::string object_world::texture_mod(object_id id) const {
    auto* s = live_slot(id);
    return s ? s->tail->texture_mod : std::string{};
}

void object_world::set_sprite(object_id id, double x, double y, int frames, double frame_length, bool select_by_angle) {
    if (slot* s = live_slot(id)) s->tail->sprite = {x, y, frames, frame_length, select_by_angle};
}

// If either vector is not finite, neither is stored and the bone keeps its earlier pose.
void object_world::set_bone_position(object_id id, std::string_view bone, vec3 position, vec3 rotation) {
    slot* s = live_slot(id);
    if (!s || !position.finite() || !rotation.finite()) return;
    s->tail->bones[std::string(bone)] = {position, rotation};
}

// A bone that was never set reads as no offset and no rotation.
std::pair<vec3, vec3> object_world::bone_position(object_id id, std::string_view bone) const {
    auto* s = live_slot(id);
    if (!s) return {};
    auto it = s->tail->bones.find(bone);
    return it == s->tail->bones.end() ? std::pair<vec3, vec3>{} : it->second;
}

}  // namespace wh::engine
