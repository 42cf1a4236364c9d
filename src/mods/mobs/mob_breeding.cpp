// Growing up, mating and the child it brings, eating or trampling the nodes underfoot, and the
// peaceful hours of creatures that are docile by day.
#include <cmath>

#include "mods/mobs/mobs.h"

namespace wh::mods {

namespace {

constexpr double mate_range = 3;
constexpr double birth_delay = 5;  // seconds after the mates met
constexpr double grown_hop = 2;

aabb halved(aabb b) { return {b.min * 0.5, b.max * 0.5}; }

// "pack:sheep_white" -> "pack:sheep"
std::string_view family_of(std::string_view name) {
    // The underscore is looked for only after the colon, so one in the pack's own name does not
    // cut anything: "my_pack:cow" stays whole. A name without a colon is returned as it is.
    const auto colon = name.find(':');
    if (colon == std::string_view::npos) return name;
    const auto under = name.find('_', colon + 1);
    return under == std::string_view::npos ? name : name.substr(0, under);
}

}  // namespace

// Both bounds are exclusive. The hour is the creature's stored copy, refreshed in do_env_damage,
// so the answer is only as recent as that call.
bool mob::day_docile() const { return type().docile_by_day && time_of_day > 0.2 && time_of_day < 0.8; }

bool mob::may_mate_with(const mob& other) const {
    return other.name() == name() || family_of(other.name()) == family_of(name());
}

void mob::breed() {
    platform& api = fw_.api();
    // One counter serves two lives: for a child hornytimer counts growth, for an adult it counts
    // the mating cycle. It is therefore zeroed on growing up, and the return below keeps a child
    // out of mating altogether.
    if (child) {
        hornytimer += 1;
        if (hornytimer > child_grow_time) {
            child = false;
            hornytimer = 0;
            textures = base_texture;
            mesh = base_mesh;
            visual_size = base_size;
            collisionbox = base_colbox;
            selectionbox = base_selbox;
            show_look();
            if (def().on_grown) {
                def().on_grown(*this);
            } else if (auto p = pos()) {
                // Puts the bottom of the grown box 0.4 below the old position whatever the box's
                // size: with min.y at -1 the creature moves to y + 0.6.
                self.set_pos({p->x, p->y - collisionbox.min.y - 0.4, p->z});
                self.set_velocity({0, grown_hop, 0});
            }
        }
        return;
    }
    // The cycle has two parts while horny stays set: up to horny_time the creature seeks a mate,
    // from there to the sum it rests. Only at the end of the rest is horny cleared, so it can't be
    // used alone to tell whether a creature is ready.
    constexpr int spent = horny_time + horny_again_time;
    if (horny && hornytimer < spent) {
        hornytimer += 1;
        if (hornytimer >= spent) {
            hornytimer = 0;
            horny = false;
        }
        update_tag();
    }
    if (!horny || hornytimer > horny_time) return;
    auto p = pos();
    if (!p) return;
    fw_.effect(*p + vec3{0, 1, 0}, 8, "heart.png", 3, 4, 1, 0.1);
    mob* mate = nullptr;
    // The first suitable creature in the order returned is taken, not the nearest. The mate must
    // pass the same timer test as this one, so a resting creature is passed over.
    for (const object_ref& o : api.objects.objects_inside_radius(*p, mate_range)) {
        if (o == self) continue;
        mob* m = as_mob(o);
        if (!m || !m->alive() || !m->horny || m->hornytimer > horny_time || !may_mate_with(*m)) continue;
        mate = m;
        break;
    }
    if (!mate) return;
    yaw_to_pos(mate->self.pos_or(*p), 0);
    mate->yaw_to_pos(*p, 0);
    // Both timers jump past horny_time before anything can fail. The mate's own breed() then stops
    // at the timer test, which keeps one meeting from giving two children. When the limit below
    // forbids a birth, the pair still goes through its rest.
    hornytimer = horny_time + 1;
    mate->hornytimer = horny_time + 1;
    update_tag();
    const mobs_settings& s = fw_.settings();
    // A limit of 0 or less means no limit. Creatures without an owner are refused silently.
    if (s.active_limit > 0 && fw_.active_mobs() >= s.active_limit) {
        if (!owner.empty())
            api.chat.send_player(owner, fw_.S_("Active Mob Limit Reached!") + "  (" +
                                            std::to_string(fw_.active_mobs()) + " / " + std::to_string(s.active_limit) +
                                            ")");
        return;
    }
    const vec3 where = *p;
    // References are kept instead of mob pointers because either creature may be gone when the
    // delay ends; as_mob looks them up again. The child appears where the parents met, even if
    // they have walked on, and not at all if the parent is gone.
    api.clock.after(birth_delay, [ref = self, mate_ref = mate->self, where] {
        mob* parent = as_mob(ref);
        if (!parent) return;
        if (parent->def().on_breed) {
            // The hook runs whether or not the mate is still there; a mate that has gone is
            // stood in for by the parent, which is of its kind.
            mob* other = as_mob(mate_ref);
            if (!parent->def().on_breed(*parent, other ? *other : *parent)) return;
        } else {
            parent->fw_.effect(where, 15, "tnt_smoke.png", 1, 2, 2, 15, 5);
        }
        parent->make_child_of(where);
    });
}

// A child of this creature's type, shown at half size at once.
void mob::make_child_of(vec3 where) {
    auto added = fw_.api().objects.add_entity(where + vec3{0, 0.5, 0}, name());
    if (!added) return;
    mob* young = as_mob(*added);
    if (!young) return;
    object_properties props = added->properties();
    props.textures = def().child_texture.empty() ? base_texture : def().child_texture.front();
    // The half-size look goes only to the object's properties. The child's own base_ fields are
    // left alone here, and breed() copies them back when it has grown. A scale2 has no third
    // number, so the width also serves as depth.
    props.visual_size = {base_size.x / 2, base_size.y / 2, base_size.x / 2};
    props.collisionbox = halved(base_colbox);
    props.selectionbox = halved(base_selbox);
    added->set_properties(props);
    young->child = true;
    young->owner = owner;
    young->tame(owner);
}

void mob::replace(vec3 p) {
    const mob_type& t = type();
    const mob_def& d = def();
    if (!fw_.settings().griefing || !d.replace_rate || t.ids.replace_what.empty() || child) return;
    // Vertical speed must be exactly 0, so a jumping or falling creature changes no nodes.
    if (!self.valid() || self.velocity().y != 0) return;
    random_source& rnd = fw_.api().random;
    if (rnd.range(1, *d.replace_rate) > 1) return;
    // The same index reads three lists: the resolved ids of what and with, and the rules of the
    // definition. They must keep the same order and length.
    const size_t i = t.ids.replace_what.size() == 1 ? 0 : size_t(rnd.range(0, int(t.ids.replace_what.size()) - 1));
    const replace_rule& rule = d.replace_what[i];
    const double offset = rule.y_offset.value_or(d.replace_offset);
    const node_pos at = round_node(p + vec3{0, offset, 0});
    node_map& map = fw_.api().map;
    const node found = map.get_node(at);
    if (!t.ids.replace_what[i].contains(found.id)) return;
    const content_id with = t.ids.replace_with[i];
    if (with == content_unknown) return;  // a rule without a replacement changes nothing
    const registry& r = fw_.api().registry;
    if (d.on_replace) {
        // The hook is given the rule's own name when that is a single plain name; for a group or
        // several names it gets the registered name of the node found.
        const bool one_name = rule.what.size() == 1 && !rule.what.front().starts_with("group:");
        const std::string old_name = one_name ? rule.what.front() : r.name(found.id);
        if (!d.on_replace(*this, at, old_name, r.name(with))) return;
    }
    map.set_node(at, node{.id = with});
}

}  // namespace wh::mods
