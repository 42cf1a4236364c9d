#pragma once
#include "platform/math.h"
#include "platform/object_ref.h"

namespace wh {

// What a click or a ray points at.
struct pointed_thing {
    enum class kind { nothing, node, object } type = kind::nothing;
    node_pos under;  // the node pointed at
    node_pos above;  // the cell in front of the face pointed at
    object_ref object;
    vec3 intersection_point;
    node_pos intersection_normal;

    static pointed_thing at_node(node_pos under, node_pos above) {
        pointed_thing p;
        p.type = kind::node;
        p.under = under;
        p.above = above;
        return p;
    }
    static pointed_thing at_object(object_ref o) {
        pointed_thing p;
        p.type = kind::object;
        p.object = o;
        return p;
    }
    bool is_node() const { return type == kind::node; }
    bool is_object() const { return type == kind::object; }
    bool is_nothing() const { return type == kind::nothing; }
};

}  // namespace wh
