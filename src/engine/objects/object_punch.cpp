// Punches and right-clicks on objects.
#include <algorithm>
#include <cmath>

#include "engine/objects/object_world.h"
#include "platform/item.h"

namespace wh::engine {

namespace {

int rating(const std::vector<armor_group>& groups, std::string_view name) {
    for (const armor_group& g : groups)
        if (g.name == name) return g.rating;
    return 0;
}

}  // namespace

const tool_capabilities& object_world::hand_caps() const {
    const item_def* hand = items_.find("");
    return hand && hand->tool_capabilities ? *hand->tool_capabilities : fallback_hand_;
}

// Each damage group hits as hard as the target's armour in that group lets it, scaled by how
// much of the full punch interval has passed. `immortal` takes no damage from the engine.
int object_world::damage_of(const slot& target, const tool_capabilities& caps, double time_from_last) const {
    if (rating(target.tail->armor, "immortal") > 0) return 0;
    double interval = caps.full_punch_interval;
    double factor = interval > 0 ? std::clamp(time_from_last / interval, 0.0, 1.0) : 1.0;
    if (!std::isfinite(factor)) factor = 1.0;
    double damage = 0;
    for (const auto& [group, value] : caps.damage_groups)
        damage += double(value) * factor * double(rating(target.tail->armor, group)) / 100.0;
    return int(std::clamp(damage, -65535.0, 65535.0));
}

void object_world::punch(object_id target, object_ref puncher, double time_from_last, const tool_capabilities* caps,
                         std::optional<vec3> dir) {
    const slot* t = live_slot(target);
    if (!t) return;
    const tool_capabilities& c = caps ? *caps : hand_caps();
    if (!std::isfinite(time_from_last)) time_from_last = 1e9;
    wh::punch p;
    p.time_from_last = time_from_last;
    p.caps = &c;
    if (dir && dir->finite())
        p.dir = dir->normalized();
    else if (auto from = puncher.pos())
        p.dir = (t->pos - *from).normalized();
    p.damage = damage_of(*t, c, time_from_last);

    if (t->player) {
        if (p.damage != 0 && players_) players_->change_player_hp(target, t->tail->hp - p.damage, "punch");
        if (players_ && valid(target)) players_->player_punched(target, puncher, p);
        return;
    }
    entity* e = t->script.get();
    if (e && e->on_punch(puncher, p)) return;
    slot* s = live_slot(target);
    if (!s || p.damage <= 0) return;
    s->tail->hp = std::max(0, s->tail->hp - p.damage);
    if (s->tail->hp == 0) kill_entity(target, puncher);
}

void object_world::kill_entity(object_id id, object_ref killer) {
    if (entity* e = entity_of(id)) e->on_death(killer);
    remove(id);
}

// The held item's secondary use comes first; the object's own handler runs only if the object
// is still there afterwards.
void object_world::right_click(object_id target, object_ref clicker) {
    if (!valid(target)) return;
    if (players_ && clicker.is_player()) {
        player_ref player = players_->player_handle(clicker.id());
        item_stack held = player.wielded_item();
        const item_def* def = held.empty() ? nullptr : items_.find(held.name);
        if (def && def->on_secondary_use) {
            // From a copy: the handler may replace its own definition.
            const auto use = def->on_secondary_use;
            if (auto left = use(held, player, pointed_thing::at_object(ref(target)))) player.set_wielded_item(*left);
        }
    }
    if (entity* e = entity_of(target)) e->on_rightclick(clicker);
}

}  // namespace wh::engine
