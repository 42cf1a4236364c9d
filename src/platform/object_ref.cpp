/*
 * Passes calls on an object or player handle, with its id, to the service that owns the state.
 * General object calls go through host_, player calls through players_. Each method tests its
 * pointer first, so a handle without a service reads as a default value and ignores writes. A set
 * pointer does not prove that the object still exists, which is what valid() asks the host.
 * Partial changes, such as yaw or the nametag, read the whole value, alter it and write it back.
 */
#include "platform/object_ref.h"

#include "platform/objects.h"
#include "platform/players.h"
#include "platform/screens.h"

namespace wh {

bool object_ref::valid() const { return host_ && host_->valid(id_); }
bool object_ref::is_player() const { return host_ && host_->is_player(id_); }
std::string object_ref::player_name() const { return host_ ? host_->player_name(id_) : std::string{}; }
std::string object_ref::entity_name() const { return host_ ? host_->entity_name(id_) : std::string{}; }
std::optional<vec3> object_ref::pos() const { return host_ ? host_->pos(id_) : std::nullopt; }
void object_ref::set_pos(vec3 p) const {
    if (host_) host_->set_pos(id_, p, false);
}
// Shares the host call of set_pos; the two differ only in the last flag, false there and true
// here.
void object_ref::move_to(vec3 p) const {
    if (host_) host_->set_pos(id_, p, true);
}
vec3 object_ref::velocity() const { return host_ ? host_->velocity(id_) : vec3{}; }
void object_ref::set_velocity(vec3 v) const {
    if (host_) host_->set_velocity(id_, v);
}
void object_ref::add_velocity(vec3 v) const {
    // Adds to the velocity the host reports now: (1, 0, 0) plus (0, 5, 0) is stored as (1, 5, 0).
    // Repeated calls therefore add up, while set_velocity replaces.
    if (host_) host_->set_velocity(id_, host_->velocity(id_) + v);
}
vec3 object_ref::acceleration() const { return host_ ? host_->acceleration(id_) : vec3{}; }
std::optional<object_motion> object_ref::motion() const { return host_ ? host_->motion(id_) : std::nullopt; }
void object_ref::set_acceleration(vec3 a) const {
    if (host_) host_->set_acceleration(id_, a);
}
// Yaw is the y component of the rotation, the turn about the upright axis.
double object_ref::yaw() const { return host_ ? host_->rotation(id_).y : 0.0; }
void object_ref::set_yaw(double r) const {
    if (!host_) return;
    // The full rotation is read first so that x and z survive: (0.1, 0, 0.2) with a yaw of 1.5
    // becomes (0.1, 1.5, 0.2).
    vec3 rot = host_->rotation(id_);
    rot.y = r;
    host_->set_rotation(id_, rot);
}
vec3 object_ref::rotation() const { return host_ ? host_->rotation(id_) : vec3{}; }
void object_ref::set_rotation(vec3 r) const {
    if (host_) host_->set_rotation(id_, r);
}
// Without a host this gives 0, the same number as an object with no hit points left, so valid() is
// needed to tell the cases apart.
int object_ref::hp() const { return host_ ? host_->hp(id_) : 0; }
void object_ref::set_hp(int hp, std::string_view reason) const {
    if (host_) host_->set_hp(id_, hp, reason);
}
std::vector<armor_group> object_ref::armor_groups() const {
    return host_ ? host_->armor_groups(id_) : std::vector<armor_group>{};
}
void object_ref::set_armor_groups(std::vector<armor_group> g) const {
    if (host_) host_->set_armor_groups(id_, std::move(g));
}
// This handle is the target and puncher the one who strikes. caps goes on as a raw pointer with no
// test here, null included.
void object_ref::punch(object_ref puncher, double t, const tool_capabilities* caps, std::optional<vec3> dir) const {
    if (host_) host_->punch(id_, puncher, t, caps, dir);
}
void object_ref::right_click(object_ref clicker) const {
    if (host_) host_->right_click(id_, clicker);
}
void object_ref::remove() const {
    if (host_) host_->remove(id_);
}
void object_ref::set_attach(object_ref parent, std::string_view bone, vec3 position, vec3 rotation,
                            bool forced_visible) const {
    if (host_) host_->set_attach(id_, parent, bone, position, rotation, forced_visible);
}
void object_ref::set_detach() const {
    if (host_) host_->set_detach(id_);
}
// The empty handle returned without a host can itself be called, so attached_to().pos() needs no
// test in between and gives nothing.
object_ref object_ref::attached_to() const { return host_ ? host_->attached_to(id_) : object_ref{}; }
std::vector<object_ref> object_ref::children() const {
    return host_ ? host_->children(id_) : std::vector<object_ref>{};
}
void object_ref::set_bone_position(std::string_view bone, vec3 p, vec3 r) const {
    if (host_) host_->set_bone_position(id_, bone, p, r);
}
std::pair<vec3, vec3> object_ref::bone_position(std::string_view bone) const {
    return host_ ? host_->bone_position(id_, bone) : std::pair<vec3, vec3>{};
}
void object_ref::set_animation(animation a, double blend) const {
    if (host_) host_->set_animation(id_, a, blend);
}
std::optional<animation> object_ref::get_animation() const { return host_ ? host_->get_animation(id_) : std::nullopt; }
void object_ref::set_animation_frame_speed(double s) const {
    if (host_) host_->set_animation_frame_speed(id_, s);
}
void object_ref::set_texture_mod(std::string_view m) const {
    if (host_) host_->set_texture_mod(id_, m);
}
std::string object_ref::texture_mod() const { return host_ ? host_->texture_mod(id_) : std::string{}; }
void object_ref::set_sprite(double x, double y, int frames, double frame_length, bool by_angle) const {
    if (host_) host_->set_sprite(id_, x, y, frames, frame_length, by_angle);
}
object_properties object_ref::properties() const { return host_ ? host_->properties(id_) : object_properties{}; }
void object_ref::set_properties(const object_properties& p) const {
    if (host_) host_->set_properties(id_, p);
}
void object_ref::set_nametag(std::string_view text, std::optional<std::uint32_t> color) const {
    if (!host_) return;
    // The nametag lives among the object's properties, so the whole set is fetched and written
    // back to keep the rest. Without a color the present one stays.
    auto p = host_->properties(id_);
    p.nametag = std::string(text);
    if (color) p.nametag_color = *color;
    host_->set_properties(id_, p);
}
// Null when there is no host, so the result needs a test before use.
class entity* object_ref::entity() const {
    return host_ ? host_->entity_of(id_) : nullptr;
}
std::optional<item_stack> object_ref::item() const { return host_ ? host_->item(id_) : std::nullopt; }
void object_ref::set_item(const item_stack& s) const {
    if (host_) host_->set_item(id_, s);
}

// Players.
inventory_ref player_ref::inventory() const { return players_ ? players_->inventory(id()) : inventory_ref{}; }
// Wield indexes count from 1, so the answer without a service is the first slot and not 0.
int player_ref::wield_index() const { return players_ ? players_->wield_index(id()) : 1; }
void player_ref::set_wield_index(int i) const {
    if (players_) players_->set_wield_index(id(), i);
}
item_stack player_ref::wielded_item() const {
    // The index counts from 1 and inventory slots from 0, so wield index 1 reads slot 0 of "main".
    return players_ ? inventory().stack("main", players_->wield_index(id()) - 1) : item_stack{};
}
// Writes to the slot selected at the time of this call. A stack taken earlier from wielded_item()
// lands in another slot if the selection changed in between.
void player_ref::set_wielded_item(const item_stack& s) const {
    if (players_) inventory().set_stack("main", players_->wield_index(id()) - 1, s);
}
player_controls player_ref::controls() const { return players_ ? players_->controls(id()) : player_controls{}; }
// Without a service the direction is +z and not the zero vector, so callers still get a unit
// length.
vec3 player_ref::look_dir() const { return players_ ? players_->look_dir(id()) : vec3{0, 0, 1}; }
double player_ref::look_horizontal() const { return players_ ? players_->look_horizontal(id()) : 0.0; }
double player_ref::look_vertical() const { return players_ ? players_->look_vertical(id()) : 0.0; }
void player_ref::set_look_horizontal(double r) const {
    if (players_) players_->set_look_horizontal(id(), r);
}
void player_ref::set_look_vertical(double r) const {
    if (players_) players_->set_look_vertical(id(), r);
}
int player_ref::breath() const { return players_ ? players_->breath(id()) : 0; }
void player_ref::set_breath(int b) const {
    if (players_) players_->set_breath(id(), b);
}
// The return type is a reference, so some object must exist even when the player does not. The
// spare one is shared by such calls on the same thread and emptied by each of them, so stray
// writes are not read back by a later call, and a reference kept from an earlier one loses its
// fields.
metadata& player_ref::meta() const {
    static thread_local metadata detached;  // a gone player's writes land nowhere
    // Testing the pointer alone would not do: a handle can keep its service after its player is
    // gone, and the service would then be asked for that player's metadata.
    if (!players_ || !valid()) {
        detached.clear();
        return detached;
    }
    return players_->meta(id());
}
void player_ref::set_physics_override(physics_override p) const {
    if (players_) players_->set_physics_override(id(), p);
}
physics_override player_ref::get_physics_override() const {
    return players_ ? players_->get_physics_override(id()) : physics_override{};
}
void player_ref::set_eye_offset(vec3 first, vec3 third) const {
    if (players_) players_->set_eye_offset(id(), first, third);
}
std::pair<vec3, vec3> player_ref::eye_offset() const {
    return players_ ? players_->eye_offset(id()) : std::pair<vec3, vec3>{};
}
// The settings go over as one whole. To change a single field, read sky(), edit the copy and pass
// it back.
void player_ref::set_sky(const sky_params& s) const {
    if (players_) players_->set_sky(id(), s);
}
sky_params player_ref::sky() const { return players_ ? players_->sky(id()) : sky_params{}; }
void player_ref::hud_set_hotbar_image(std::string_view i) const {
    if (players_) players_->set_hotbar_image(id(), i);
}
void player_ref::hud_set_hotbar_selected_image(std::string_view i) const {
    if (players_) players_->set_hotbar_selected_image(id(), i);
}
void player_ref::hud_set_hotbar_itemcount(int n) const {
    if (players_) players_->set_hotbar_itemcount(id(), n);
}
void player_ref::set_inventory_screen(const screen& s) const {
    if (players_) players_->set_inventory_screen(id(), s);
}
// The four animations share one type and are told apart by position alone, so a swapped pair would
// compile without complaint.
void player_ref::set_local_animation(animation a, animation b, animation c, animation d, double speed) const {
    if (players_) players_->set_local_animation(id(), a, b, c, d, speed);
}
void player_ref::respawn() const {
    if (players_) players_->respawn(id());
}

}  // namespace wh
