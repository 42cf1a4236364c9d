/*
 * Runs a stack that lies in the world, from its saved text to its removal. The stack itself lives
 * in the object behind self, so methods read a copy, change it and write it back with set_item;
 * only age and lifetime are kept here. Activation must come first, since it restores both from
 * static data and config. Each step then ages the stack, and once it touches the ground it stops
 * sliding and tries to merge.
 */
#include "engine/objects/dropped_item.h"

#include <algorithm>
#include <cmath>

#include "engine/objects/object_world.h"
#include "platform/value.h"

namespace wh::engine {

namespace {

constexpr double default_ttl_s = 900;
constexpr double gravity = 9.81;
constexpr double merge_radius = 1.0;
constexpr double item_half_size = 0.3;

object_properties item_properties() {
    object_properties p;
    p.hp_max = 1;
    p.physical = true;
    p.collide_with_objects = false;
    p.collisionbox =
        box6(-item_half_size, -item_half_size, -item_half_size, item_half_size, item_half_size, item_half_size);
    p.visual = visual_kind::wielditem;
    p.visual_size = {0.4, 0.4, 0.4};
    p.automatic_rotate = pi * 0.5;
    return p;
}

}  // namespace

// The factory holds the world by reference, so the world must outlive the returned entity_type and
// the items it makes.
entity_type dropped_item::type(object_world& world) {
    return {.initial_properties = item_properties(),
            .make = [&world] { return std::make_unique<dropped_item>(world); }};
}

std::string dropped_item::staticdata_for(const item_stack& stack) {
    value_map m;
    m.emplace("itemstring", value(stack.to_string()));
    return serialize(value(std::move(m)));
}

void dropped_item::on_activate(std::string_view staticdata, double dtime_s) {
    ttl_ = world_.config().get_number("item_entity_ttl", default_ttl_s);
    std::string text;
    // Text from staticdata_for has no age, so a new item starts at 0; text from peek_staticdata
    // brings its age back.
    if (auto v = deserialize(staticdata); v && v->is_map()) {
        text = std::string((*v)["itemstring"].as_string_or(""));
        age_ = (*v)["age"].as_number(0);
    } else {
        text = std::string(staticdata);  // a bare item text
    }
    auto stack = item_stack::parse(text);
    if (!stack || stack->empty()) {
        self.remove();
        return;
    }
    // Time spent inactive counts too: saved at age 600 and activated with dtime_s 400, an item is
    // 1000 old and goes at its first step under the default 900. A negative dtime_s adds nothing.
    age_ += std::max(0.0, dtime_s);
    self.set_item(*stack);
    self.set_acceleration({0, -gravity, 0});
}

void dropped_item::on_step(double dtime, const move_result* moveresult) {
    age_ += dtime;
    auto stack = self.item();
    if (!stack || stack->empty() || (ttl_ > 0 && age_ >= ttl_)) {
        self.remove();
        return;
    }
    if (moveresult && moveresult->touching_ground) {
        vec3 v = self.velocity();
        if (v.x != 0 || v.z != 0) self.set_velocity({0, v.y, 0});
        merge_with_neighbours();
    }
}

// Like stacks that touch join into this one, as far as the stack limit allows. A stack takes
// only from stacks no larger than itself, so that stacks only grow: a full one never splits
// again, and a pile of thousands settles into full stacks in a few steps instead of passing
// items to and fro for ever. A full stack takes nothing, and looks for nothing.
void dropped_item::merge_with_neighbours() {
    auto pos = self.pos();
    auto mine = self.item();
    if (!pos || !mine) return;
    const item_def* def = world_.items().find(mine->name);
    // An item without a definition stacks to 99, and a limit below 1 counts as 1.
    const int max = std::max(1, def ? def->stack_max : 99);
    if (mine->count >= max) return;
    bool merged = false;
    for (const object_ref& other : world_.objects_inside_radius(*pos, merge_radius)) {
        if (mine->count >= max) break;
        if (other == self || other.entity_name() != entity_name) continue;
        auto theirs = other.item();
        if (!theirs || !theirs->same_kind(*mine) || theirs->count > mine->count) continue;
        // With a limit of 99, 60 beside 50 takes 39: this stack becomes 99 and the other keeps 11.
        int moved = std::min(theirs->count, max - mine->count);
        mine->count += moved;
        theirs->count -= moved;
        merged = true;
        // The younger age wins, even when only part of the other stack moves, so fresh items don't
        // vanish early.
        if (auto* o = dynamic_cast<dropped_item*>(other.entity())) age_ = std::min(age_, o->age_);
        if (theirs->count <= 0)
            other.remove();
        else
            other.set_item(*theirs);
    }
    if (merged) self.set_item(*mine);
}

bool dropped_item::on_punch(object_ref puncher, const punch&) {
    player_side* players = world_.players();
    if (!players || !puncher.is_player()) return true;
    auto stack = self.item();
    if (!stack || stack->empty()) return true;
    // What doesn't fit in the inventory stays on the ground with its age unchanged.
    item_stack left = players->player_handle(puncher.id()).inventory().add_item("main", *stack);
    if (left.empty())
        self.remove();
    else
        self.set_item(left);
    return true;
}

std::string dropped_item::peek_staticdata() const {
    value_map m;
    auto stack = self.item();
    m.emplace("itemstring", value(stack ? stack->to_string() : std::string{}));
    // The lifetime isn't saved, as on_activate reads it from config again.
    m.emplace("age", value(age_));
    return serialize(value(std::move(m)));
}

std::string dropped_item::fields_json() const {
    value_map m;
    auto stack = self.item();
    m.emplace("itemstring", value(stack ? stack->to_string() : std::string{}));
    m.emplace("age", value(age_));
    return to_json(value(std::move(m)));
}

}  // namespace wh::engine
