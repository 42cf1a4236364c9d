#include "engine/objects/falling_node.h"

#include <algorithm>

#include "engine/objects/object_world.h"
#include "platform/value.h"

namespace wh::engine {

namespace {

constexpr double gravity = 9.81;

object_properties falling_properties() {
    object_properties p;
    p.physical = true;
    p.collide_with_objects = false;
    p.collisionbox = box6(-0.5, -0.5, -0.5, 0.5, 0.5, 0.5);
    p.visual = visual_kind::wielditem;
    p.visual_size = {0.667, 0.667, 0.667};
    p.pointable = false;
    return p;
}

value meta_value(const metadata& m) {
    value_map fields;
    for (const auto& [k, v] : m.fields()) fields.emplace(k, value(v));
    return value(std::move(fields));
}

}  // namespace

entity_type falling_node::type(object_world& world) {
    return {.initial_properties = falling_properties(),
            .make = [&world] { return std::make_unique<falling_node>(world); }};
}

// The saved text: {node = {name, param1, param2}, meta = {key = text}}, as the map writes it
// when it sets a node loose.
std::string falling_node::staticdata_for(std::string_view node_name, int param2, const metadata& meta) {
    value_map n;
    n.emplace("name", value(node_name));
    n.emplace("param1", value(0));
    n.emplace("param2", value(param2));
    value_map m;
    m.emplace("node", value(std::move(n)));
    m.emplace("meta", meta_value(meta));
    return serialize(value(std::move(m)));
}

void falling_node::on_activate(std::string_view staticdata, double) {
    auto v = deserialize(staticdata);
    if (v && v->is_map()) {
        const value& n = (*v)["node"];
        name_ = world_.items().resolve(n["name"].as_string_or(""));
        param2_ = std::clamp(n["param2"].as_int(0), 0, 255);
        if ((*v)["meta"].is_map())
            for (const auto& [k, val] : (*v)["meta"].map()) meta_.set_string(k, val.as_string_or(""));
    }
    const item_def* def = name_.empty() ? nullptr : world_.items().find(name_);
    if (!def || !def->is_node() || name_ == "air") {
        self.remove();
        return;
    }
    auto p = self.properties();
    p.wield_item = name_;
    self.set_properties(p);
    self.set_acceleration({0, -gravity, 0});
}

void falling_node::on_step(double, const move_result* moveresult) {
    if (moveresult && moveresult->touching_ground) land();
}

// Where the node came to rest it is set again, over air or anything buildable; a cell taken by
// something else gets the node as a dropped item instead, so nothing is lost.
void falling_node::land() {
    auto pos = self.pos();
    if (!pos) return;
    node_pos p = round_node(*pos);
    node_map& map = world_.map();
    node here = map.get_node(p);
    if (here.id == content_ignore) return;  // wait for the block to load
    const item_def& def = world_.items().def(here.id);
    self.remove();
    if (here.id == content_air || def.buildable_to) {
        map.set_node(p, name_, param2_);
        if (!meta_.empty()) map.meta(p).from_metadata(meta_);
        return;
    }
    world_.add_item(*pos, item_stack(name_));
}

std::string falling_node::peek_staticdata() const { return staticdata_for(name_, param2_, meta_); }

std::string falling_node::fields_json() const {
    auto v = deserialize(peek_staticdata());
    return v ? to_json(*v) : "{}";
}

}  // namespace wh::engine
