// The lasso: a player leads an animal on a rope and ties it to a fence post. The animal's
// memory is the only record of a lead or a tie; the rope and the knot are drawn anew from it
// whenever the animal activates, and keep nothing of their own.

#include <cmath>

#include "mods/wildmoot/wildmoot.h"

namespace wh::wildmoot {

namespace {

// Each animal's lassod_to is empty, a player's name or a post's position, mirrored in its memory
// under _lassod_to. Using the lasso on an animal sets or clears a name, and placing it on a fence
// swaps the name for a position and adds a knot. Each step, update_lasso_effects() brings the rope
// into line with that value and pulls the animal. using_lasso is only an index from player to led
// animal, and is refilled from the animals themselves.
constexpr std::string_view lasso_item = "wildmoot:lasso";
constexpr double pull_free_distance = 8;  // nodes: nearer than this, an animal on the ground is not pulled
// An animal already moving this fast gets no further pull.
constexpr double pull_top_speed = 8;
constexpr double rope_jump = 0.5;  // a rope further than this from its holder jumps there
// A length change no larger than this is not sent, which spares a property update on nearly every
// step.
constexpr double rescale_step = 0.1;

// Asked when an animal is tied and again when it activates, so a post replaced in the meantime is
// noticed.
bool in_fence_group(platform& p, node_pos at) { return p.registry.def(p.map.get_node(at).id).group("fence") > 0; }

// Pitch and yaw of a rope's mesh, which lies along its z axis, pointing from `from` to `to`.
vec3 pointing(vec3 from, vec3 to) {
    // Angles are in radians. A target 3 along x and 4 up gives a pitch of atan2(4, 3), about 0.93,
    // and a yaw of about -1.57; a target straight along z gives 0 for both.
    const vec3 d = to - from;
    return {std::atan2(d.y, std::hypot(d.x, d.z)), -std::atan2(d.x, d.z), 0};
}

// The inverse of anchor_of(): a name is stored as a string, a post as a position, and an empty
// anchor as nil.
value anchor_value(const lasso_anchor& a) {
    if (const auto* name = std::get_if<std::string>(&a)) return value(*name);
    if (const auto* pos = std::get_if<vec3>(&a)) return value(*pos);
    return {};
}

// Anything that is neither text nor a position becomes an empty anchor, which initialize_lasso()
// treats as no lead at all.
lasso_anchor anchor_of(const value& v) {
    if (v.is_string()) return v.as_string();
    if (auto pos = v.as_vec3()) return *pos;
    return {};
}

// The rope between the holder (a player or a post) and the animal.
class rope final : public entity {
public:
    explicit rope(wildmoot& pack) : pack_(pack) {}
    // Starts empty, and on_step() removes a rope whose anchor is empty, so whoever creates a rope
    // must fill this and point_to before its first step.
    lasso_anchor attached;
    object_ref point_to;
    // The length last applied to the mesh, not the current distance.
    double scale = 1;

    void on_activate(std::string_view, double) override { self.set_armor_groups({{"immortal", 1}}); }

    void on_step(double, const move_result*) override {
        const auto here = self.pos();
        const auto animal_pos = point_to.pos();
        // The rope ends itself when its animal is gone, so no other code has to clean up after an
        // animal that unloads or dies.
        if (!here || !animal_pos || std::holds_alternative<std::monostate>(attached)) {
            self.remove();
            return;
        }
        const mob* m = beastcore::as_mob(point_to);
        // Aims at the middle of the body: an animal 2 high is met 1 above its position.
        const vec3 animal_point = *animal_pos + vec3{0, m ? m->height / 2 : 0, 0};
        if (const auto* name = std::get_if<std::string>(&attached)) {
            // A holder who is away leaves the rope where it is until he is back.
            if (auto holder = pack_.p.players.by_name(*name))
                if (auto hpos = holder->pos()) {
                    const vec3 holder_point = *hpos + vec3{0, 1, 0};
                    if (distance(*here, holder_point) > rope_jump) {
                        // set_pos() jumps at once, while move_to() glides there. Gliding suits
                        // small steps but would trail behind a holder who has moved far.
                        self.set_pos(holder_point);
                    } else {
                        self.move_to(holder_point);
                    }
                    self.set_rotation(pointing(holder_point, animal_point));
                }
        } else {
            // A rope on a post stays where it is and only turns after the animal.
            self.set_rotation(pointing(*here, animal_point));
        }
        const double length = distance(*here, animal_point);
        // With 4 applied, a length of 4.05 changes nothing, while 4.2 rescales. Only z is
        // stretched, since the mesh lies along that axis.
        if (std::abs(length - scale) > rescale_step) {
            object_properties props = self.properties();
            props.visual_size = {1, 1, length};
            self.set_properties(props);
            scale = length;
        }
    }

private:
    wildmoot& pack_;
};

// The knot on a fence post. Clicking or punching it frees the animal.
class knot final : public entity {
public:
    explicit knot(wildmoot& pack) : pack_(pack) {}
    // Must be set right after the knot is created; without a valid animal the knot removes itself
    // on its next step.
    object_ref animal;
    object_ref lasso_obj;

    void on_activate(std::string_view, double) override { self.set_armor_groups({{"immortal", 1}}); }
    void on_step(double, const move_result*) override {
        if (!animal.valid()) self.remove();
    }
    void on_rightclick(object_ref) override { pack_.release_from_post(self, animal); }
    // Returning true marks the punch as handled, so no ordinary damage follows.
    bool on_punch(object_ref, const punch&) override {
        pack_.release_from_post(self, animal);
        return true;
    }

private:
    wildmoot& pack_;
};

// Gives null for a reference that holds no rope, so callers have to test the result.
rope* rope_of(const object_ref& o) { return o.as<rope>(); }

}  // namespace

// Neither entity is saved with the map. That keeps leftovers from piling up beside the ones
// initialize_lasso() creates when the animal comes back.
void wildmoot::register_lasso() {
    p.registry.register_entity("wildmoot:lasso_entity",
                               {.initial_properties = {.physical = false,
                                                       .collide_with_objects = false,
                                                       .pointable = false,
                                                       .visual = visual_kind::mesh,
                                                       .mesh = "wildmoot_lasso_entity.b3d",
                                                       .textures = {"wildmoot_lasso_entity.png"},
                                                       .static_save = false},
                                .make = [this] { return std::make_unique<rope>(*this); }});
    p.registry.register_entity(
        "wildmoot:tied_lasso_entity",
        {.initial_properties = {.physical = false,
                                .collisionbox = box6(-0.25, -0.25, -0.25, 0.25, 0.25, 0.25),
                                .visual = visual_kind::cube,
                                .visual_size = {0.3, 0.3, 0.3},
                                .textures = std::vector<std::string>(6, "wildmoot_tied_lasso_entity.png"),
                                .static_save = false},
         .make = [this] { return std::make_unique<knot>(*this); }});

    p.registry.register_craftitem(
        lasso_item,
        {.description = "Lasso",
         .inventory_image = "wildmoot_lasso.png",
         .on_place = [this](item_stack stack, player_ref placer, const pointed_thing& pt) -> std::optional<item_stack> {
             if (!pt.is_node() || !in_fence_group(p, pt.under)) return stack;
             auto it = using_lasso.find(placer.name());
             mob* animal = it == using_lasso.end() ? nullptr : beastcore::as_mob(it->second);
             if (!animal || !is_animal(*animal)) return stack;
             // The index alone is not enough: the animal's own state must still name this player,
             // because the lead may have ended since the entry was made.
             const auto* leader = std::get_if<std::string>(&state_of(*animal).lassod_to);
             if (!leader || *leader != placer.name()) return stack;
             tie_to_post(*animal, placer, pt.under);
             // The lasso is spent only on tying, and comes back as a dropped item when the knot is
             // undone. Leading an animal costs nothing.
             stack.take(1);
             return stack;
         },
         .on_secondary_use = [this](item_stack stack, player_ref user,
                                    const pointed_thing& pt) -> std::optional<item_stack> {
             if (!pt.is_object()) return stack;
             const std::string type = pt.object.entity_name();
             if (!type.starts_with("wildmoot:") && !type.starts_with("gloomkin:")) return stack;
             mob* m = beastcore::as_mob(pt.object);
             if (!m || !is_animal(*m) || !keys_of(*m).catch_with_lasso) return stack;
             animal_state& st = state_of(*m);
             auto held = using_lasso.find(user.name());
             // An entry whose animal is gone leads nothing.
             const bool leading = held != using_lasso.end() && held->second.valid();
             // Acts as a toggle. A free animal is taken if the player leads no other, and his own
             // is let go. One that is tied, or led by someone else, is left as it is.
             if (std::holds_alternative<std::monostate>(st.lassod_to) && !leading) {
                 using_lasso[user.name()] = m->self;
                 st.lassod_to = user.name();
                 m->memorize("_lassod_to", user.name());
             } else if (const auto* leader = std::get_if<std::string>(&st.lassod_to);
                        leader && *leader == user.name()) {
                 using_lasso.erase(user.name());
                 // The rope is not removed here; update_lasso_effects() sees the empty state at
                 // the animal's next step and clears it.
                 st.lassod_to = {};
                 m->forget("_lassod_to");
             }
             return stack;
         }});
}

void wildmoot::tie_to_post(mob& animal, player_ref player, node_pos post) {
    animal_state& st = state_of(animal);
    // Frees the player to lead another animal straight away.
    using_lasso.erase(player.name());
    const vec3 at = post.center();
    // Led a moment ago, the animal may not have drawn its rope yet: the tie holds all the
    // same, and the rope comes from the post at the animal's next step.
    if (rope* r = rope_of(st.lasso_ent)) {
        // The existing rope is reused: detached, moved to the post and given a position as its
        // anchor, so its on_step() stops following the player.
        st.lasso_ent.set_detach();
        st.lasso_ent.set_pos(at);
        r->attached = at;
    }
    st.lassod_to = at;
    // Replaces the stored player name, so after a reload the animal is tied to the post, not led.
    animal.memorize("_lassod_to", at);
    if (auto k = p.objects.add_entity(at, "wildmoot:tied_lasso_entity"))
        if (knot* kn = k->as<knot>()) {
            kn->animal = animal.self;
            kn->lasso_obj = st.lasso_ent;
        }
}

void wildmoot::release_from_post(object_ref knot_obj, object_ref animal) {
    mob* m = beastcore::as_mob(animal);
    // With no animal left to free, the knot just goes and no lasso is dropped.
    if (!m || !is_animal(*m)) {
        knot_obj.remove();
        return;
    }
    free_from_lasso(*m);
    if (auto at = knot_obj.pos()) {
        static constexpr vec3 sides[] = {{0.5, 0, 0},  {-0.5, 0, 0}, {0, 0.5, 0},
                                         {0, -0.5, 0}, {0, 0, 0.5},  {0, 0, -0.5}};
        // The lasso drops on the first side that is not solid, so it doesn't land inside a block.
        // If all six sides are solid, nothing is dropped.
        for (const vec3& side : sides) {
            if (lib.get_node_def(round_node(*at + side)).walkable) continue;
            p.objects.add_item(*at + side, item_stack(std::string(lasso_item)));
            break;
        }
    }
    // Comes last because the drop position is read from the knot.
    knot_obj.remove();
}

// Clears state, memory and rope together; if memory kept its entry, the next activation would
// bring the lead back. The using_lasso entry is left to the caller.
void wildmoot::free_from_lasso(mob& self) {
    animal_state& st = state_of(self);
    st.lassod_to = {};
    self.forget("_lassod_to");
    st.lasso_ent.remove();
    st.lasso_ent = {};
}

void wildmoot::add_rope(mob& self, const lasso_anchor& origin) {
    auto pos = self.self.pos();
    if (!pos) return;
    auto added = p.objects.add_entity(*pos, "wildmoot:lasso_entity");
    rope* r = added ? added->as<rope>() : nullptr;
    // Leaving early keeps lasso_ent invalid, so update_lasso_effects() tries again on the next
    // step.
    if (!r) return;
    r->attached = origin;
    // A rope to a post has to be placed here, since its own step never moves it. One held by a
    // player goes to him in on_step().
    if (const auto* post = std::get_if<vec3>(&origin)) added->set_pos(*post);
    animal_state& st = state_of(self);
    st.lassod_to = origin;
    r->point_to = self.self;
    self.memorize("_lassod_to", anchor_value(origin));
    st.lasso_ent = *added;
}

void wildmoot::initialize_lasso(mob& self) {
    value saved = self.recall("_lassod_to");
    // A second key, read only when the first is absent. add_rope() then stores the anchor under
    // _lassod_to, which takes precedence from then on.
    if (saved.is_nil()) saved = self.recall("lasso_origin");
    if (saved.is_nil()) return;
    const lasso_anchor origin = anchor_of(saved);
    animal_state& st = state_of(self);
    st.lassod_to = origin;
    if (const auto* post = std::get_if<vec3>(&origin); post && in_fence_group(p, round_node(*post))) {
        if (auto k = p.objects.add_entity(*post, "wildmoot:tied_lasso_entity"))
            if (knot* kn = k->as<knot>()) kn->animal = self.self;
        add_rope(self, origin);
    } else if (std::holds_alternative<std::string>(origin)) {
        // The leader need not be online: the rope and the name are kept until he returns.
        add_rope(self, origin);
    } else {
        // A post that is no fence any more, or a value of no use.
        free_from_lasso(self);
    }
}

void wildmoot::update_lasso_effects(mob& self) {
    if (!lib.is_alive(self)) return;
    animal_state& st = state_of(self);
    if (std::holds_alternative<std::monostate>(st.lassod_to)) {
        // A rope still present without a lead is what remains after the player lets go by using
        // the lasso again.
        if (st.lasso_ent.valid()) free_from_lasso(self);
        return;
    }
    // Draws the rope for an animal just caught or tied, and replaces one that has been lost.
    if (!st.lasso_ent.valid()) add_rope(self, st.lassod_to);
    std::optional<vec3> target;
    if (const auto* name = std::get_if<std::string>(&st.lassod_to)) {
        // A leader who is away is waited for, unpulled.
        auto leader = p.players.by_name(*name);
        if (!leader) return;
        // Rebuilds the index for an animal restored from memory, so its leader can tie it without
        // catching it again.
        using_lasso[*name] = self.self;
        // Leading lasts only while the lasso is in hand; switching to another item lets the animal
        // go.
        if (leader->wielded_item().name != lasso_item) {
            using_lasso.erase(*name);
            free_from_lasso(self);
            return;
        }
        target = leader->pos();
    } else {
        target = std::get<vec3>(st.lassod_to);
    }
    const auto pos = self.self.pos();
    if (!target || !pos) return;
    const double d = distance(*pos, *target);
    // Both conditions are needed: an animal in the air is pulled even when close, one on the
    // ground only from 8 nodes on.
    if (d < pull_free_distance && self.touching_ground) return;
    const vec3 v = self.self.velocity();
    if (v.length() >= pull_top_speed) return;
    const vec3 delta = *target - *pos;
    // The sideways pull grows with the square of the distance, and the lift stays slight. For a
    // target 6 along x and 8 up, d is 10: x gains 6 * 10 / 10 = 6 and y gains 8 / 34, about 0.24.
    // The speed was tested before this addition, so a single pull may end above the limit.
    self.self.set_velocity(v + vec3{delta.x * d / 10, delta.y / (24 + d), delta.z * d / 10});
}

}  // namespace wh::wildmoot
