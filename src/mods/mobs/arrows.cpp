// Projectiles and blasts: the default flight of a projectile and its hits, the blast that
// breaks nodes where griefing is allowed, and the one that only hurts and pushes.
#include <cmath>

#include "base/tnt/tnt_package.h"
#include "mods/mobs/mobs.h"

namespace wh::mods {

namespace {

constexpr double hit_radius = 1;
constexpr double longest_flight = 8;  // nodes a step: 160 a second
constexpr double safe_hearing = 32;

}  // namespace

std::uint64_t object_identity(const object_ref& o) { return (std::uint64_t(o.id().generation) << 32) | o.id().index; }

void mobs::register_arrow(std::string_view raw_name, arrow_def def) {
    if (raw_name.empty()) return;
    std::string name(raw_name.starts_with(':') ? raw_name.substr(1) : raw_name);
    auto& slot = arrows_[name];
    if (slot) retired_arrows_.push_back(std::move(slot));
    slot = std::make_unique<arrow_def>(std::move(def));
    const arrow_def* d = slot.get();
    object_properties props;
    props.physical = d->physical;
    props.collide_with_objects = d->collide_with_objects;
    props.visual = d->visual.value_or(visual_kind::sprite);
    if (d->visual_size) props.visual_size = *d->visual_size;
    props.textures = d->textures;
    props.collisionbox = d->collisionbox;
    props.static_save = false;
    if (d->rotate) props.automatic_face_movement_dir = *d->rotate - pi / 180;
    p_.registry.register_entity(name, {.initial_properties = props, .make = [this, d, name] {
                                           return std::make_unique<mob_arrow>(*this, *d, name);
                                       }});
}

void mob_arrow::on_activate(std::string_view staticdata, double dtime_s) {
    velocity = def_.velocity;
    if (def_.on_activate) def_.on_activate(*this, staticdata, dtime_s);
}

std::string mob_arrow::fields_json() const {
    value_map m{{"timer", timer}, {"switch", switch_on ? 1 : 0}};
    if (owner_id) m["owner_id"] = std::to_string(owner_id);
    return to_json(value(m));
}

bool mob_arrow::on_punch(object_ref hitter, const punch& p) {
    if (def_.on_punch) def_.on_punch(*this, hitter, p);
    return true;
}

void mob_arrow::on_step(double dtime, const move_result*) {
    if (def_.on_step) {
        def_.on_step(*this, dtime);
        return;
    }
    fly(dtime);
}

void mob_arrow::fly(double dtime) {
    timer += dtime;
    auto p = self.pos();
    if (!p || !switch_on || timer > def_.lifetime) {
        self.remove();
        return;
    }
    platform& api = fw_.api();
    if (def_.tail && !def_.tail_texture.empty()) {
        api.effects.add_particle({.pos = *p,
                                  .expirationtime = def_.expire,
                                  .size = def_.tail_size,
                                  .collisiondetection = false,
                                  .texture = def_.tail_texture,
                                  .glow = def_.glow});
    }
    // Looked at every node's length of the way since the last step, so that an arrow faster
    // than a node a step neither passes through a player nor through a wall one node thick.
    // One put somewhere far away in the meantime is looked at where it is.
    const vec3 from = lastpos.value_or(*p);
    const double way = distance(from, *p);
    const int pieces = way > longest_flight ? 1 : std::max(1, int(std::ceil(way / hit_radius)));
    std::optional<vec3> before = lastpos;
    for (int i = 1; i <= pieces; ++i) {
        const vec3 at = i == pieces ? *p : from + (*p - from) * (double(i) / pieces);
        if (hit_at(at, before)) return;
        before = at;
    }
    lastpos = *p;
}

bool mob_arrow::hit_at(vec3 p, std::optional<vec3> before) {
    platform& api = fw_.api();
    if (def_.hit_node) {
        const node_pos at = round_node(p);
        const item_def& n = fw_.node_ok(at);
        if (n.walkable) {
            def_.hit_node(*this, at, n.name);
            // An entity's name need not be an item's: then the hit leaves nothing.
            if (def_.drop && api.registry.is_registered(name_))
                api.objects.add_item(before.value_or(at.above().center()), item_stack(name_, 1));
            self.remove();
            return true;
        }
    }
    if (def_.hit_player || def_.hit_mob || def_.hit_object) {
        for (const object_ref& o : api.objects.objects_inside_radius(p, hit_radius)) {
            if (o == self) continue;
            if (o.is_player()) {
                // A player who threw it is its owner too: an egg aimed at the feet
                // would otherwise hit the thrower as it leaves the hand.
                if (!def_.hit_player || (owner_id && object_identity(o) == owner_id)) continue;
                def_.hit_player(*this, o);
                self.remove();
                return true;
            }
            entity* e = o.entity();
            if (!e) continue;
            if (object_identity(o) == owner_id || o.entity_name() == name_) continue;
            if (as_mob(o)) {
                if (!def_.hit_mob) continue;
                def_.hit_mob(*this, o);
            } else {
                if (!def_.hit_object) continue;
                def_.hit_object(*this, o);
            }
            self.remove();
            return true;
        }
    }
    return false;
}

void mobs::safe_boom(const blast_source& src, vec3 pos, double radius, std::string_view texture) {
    p_.effects.sound_play({.name = src.explode.empty() ? "tnt_explode" : src.explode},
                          {.pos = pos, .gain = 1.0, .max_hear_distance = src.distance.value_or(safe_hearing)}, true);
    for (const object_ref& o : p_.objects.objects_inside_radius(pos, radius * 2)) {
        const vec3 at = o.pos_or(pos);
        const double d = std::max(1.0, distance(at, pos));
        tool_capabilities caps{.full_punch_interval = 1.0};
        caps.damage_groups["fleshy"] = int(std::floor(4 / d * 2 * radius));
        o.punch(o, 1.0, &caps, (at - pos).normalized());
    }
    effect(pos, 32, texture.empty() ? "tnt_smoke.png" : texture, 3 * radius, 5 * radius, radius, 1, 0);
}

void mobs::boom(const blast_source& src, vec3 pos, double radius, std::optional<double> damage_radius,
                std::string_view texture) {
    if (settings_.griefing && tnt_ && !p_.map.is_protected(round_node(pos), "")) {
        base::blast_def b;
        b.radius = int(radius);
        b.damage_radius = int(damage_radius.value_or(radius * 2));
        b.sound = sound_spec{src.explode};
        b.explode_center = true;
        b.textures = {texture.empty() ? std::string("tnt_smoke.png") : std::string(texture)};
        tnt_->boom(pos, b);
        return;
    }
    safe_boom(src, pos, radius, texture);
}

void mobs::explosion(vec3 pos, double radius) {
    boom({.explode = "tnt_explode"}, pos, radius, radius, "tnt_smoke.png");
}

}  // namespace wh::mods
