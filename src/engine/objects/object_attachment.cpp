// Attachment: riders, carried objects and players on mounts, optionally at a bone.
#include <algorithm>
#include <cmath>

#include "engine/objects/object_world.h"

namespace wh::engine {

namespace {
// Attachment offsets are given in the parent's model units, ten to a node.
constexpr double model_units_per_node = 10.0;
}  // namespace

void object_world::set_attach(object_id child, object_ref parent, std::string_view bone, vec3 position, vec3 rotation,
                              bool forced_visible) {
    if (!valid(child) || !parent.valid() || parent.host() != this || parent.id() == child) return;
    if (!position.finite() || !rotation.finite()) return;
    // Refuse a loop: the parent may not ride, however indirectly, on the child.
    for (object_id up = parent.id(); up;) {
        if (up == child) return;
        const slot* s = live_slot(up);
        up = s && s->attached ? s->attached->parent : object_id{};
    }
    if (slots_[child.index].attached) set_detach(child);
    if (!valid(child) || !parent.valid()) return;
    slot& s = slots_[child.index];
    s.attached =
        std::make_unique<attachment>(attachment{parent.id(), std::string(bone), position, rotation, forced_visible});
    ++attachments_;
    s.velocity = {};
    s.acceleration = {};
    slots_[parent.id().index].tail->children.push_back(child);
    follow_parent(child.index);
    refresh_obstacle(child.index);
    if (entity* e = slots_[parent.id().index].script.get()) e->on_attach_child(ref(child));
}

void object_world::set_detach(object_id child) {
    slot* s = live_slot(child);
    if (!s || !s->attached) return;
    object_id parent = s->attached->parent;
    s->attached.reset();
    --attachments_;
    refresh_obstacle(child.index);
    auto& siblings = slots_[parent.index].tail->children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), child), siblings.end());
    if (entity* e = entity_of(child)) e->on_detach(ref(parent));
    if (entity* e = entity_of(parent)) e->on_detach_child(ref(child));
}

void object_world::detach_children(object_id parent) {
    if (parent.index >= slots_.size()) return;
    std::vector<object_id> riders = slots_[parent.index].tail->children;
    for (object_id c : riders) {
        slot& s = slots_[c.index];
        if (s.generation != c.generation || !s.attached) continue;
        s.attached.reset();
        --attachments_;
        refresh_obstacle(c.index);
        if (entity* e = s.live && !s.removed ? s.script.get() : nullptr) e->on_detach(ref(parent));
    }
    slots_[parent.index].tail->children.clear();
}

object_ref object_world::attached_to(object_id id) const {
    auto* s = live_slot(id);
    if (!s || !s->attached) return {};
    return ref(s->attached->parent);
}

std::vector<object_ref> object_world::children(object_id id) const {
    auto* s = live_slot(id);
    std::vector<object_ref> out;
    if (!s) return out;
    for (object_id c : s->tail->children)
        if (valid(c)) out.push_back(ref(c));
    return out;
}

const object_world::attachment* object_world::attachment_of(object_id id) const {
    auto* s = live_slot(id);
    return s && s->attached ? &*s->attached : nullptr;
}

// An attached object sits at its offset, turned with the parent's yaw.
void object_world::follow_parent(std::uint32_t index) {
    slot& s = slots_[index];
    if (!s.attached) return;
    const slot* p = live_slot(s.attached->parent);
    if (!p) return;
    vec3 o = s.attached->position / model_units_per_node;
    double yaw = p->rotation.y;
    double c = std::cos(yaw), sn = std::sin(yaw);
    vec3 turned{o.x * c - o.z * sn, o.y, o.x * sn + o.z * c};
    // A rider offset far beyond the parent stays where it was rather than leave the world.
    if (round_node(p->pos + turned).in_world()) s.pos = p->pos + turned;
    moved(index);
}

}  // namespace wh::engine
