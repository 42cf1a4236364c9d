/*
 * Turns the registry's node definitions into per-id properties that the liquid and falling code
 * reads without touching names or definitions. The build runs in two passes: the first gathers
 * nodes and the highest id, the second fills one entry per node, with box extents and turn kinds
 * worked out by the helpers. Entries for the built-in ids are written last, and one of them
 * becomes the fallback for ids beyond the array. A rebuild overwrites the entries in place, so
 * references taken earlier must not be kept across it.
 */
#include "engine/map/content_table.h"

#include <algorithm>
#include <cmath>

#include "engine/map/node_shape.h"

namespace wh::engine {

namespace {

// How far a set of boxes pokes out of the cell [-0.5, 0.5]^3, in whole cells (0 to 2).
int reach_of(const std::vector<aabb>& boxes) {
    double out = 0;
    for (const auto& b : boxes) {
        for (double v : {b.min.x, b.min.y, b.min.z}) out = std::max(out, -0.5 - v);
        for (double v : {b.max.x, b.max.y, b.max.z}) out = std::max(out, v - 0.5);
    }
    // The small subtraction keeps rounding error from costing a whole cell: a box ending at 1.5
    // pokes out by 1.0 and gives 1, not 2. No boxes give 0.
    return std::clamp(int(std::ceil(out - 1e-9)), 0, 2);
}

// The widest a node can reach over all the turns and connections it may take.
int widest_reach(const item_def& def) {
    // A selection box wins over the node box; a node with neither counts as staying inside its
    // cell.
    const node_box* box = def.selection_box                   ? &*def.selection_box
                          : def.drawtype == drawtype::nodebox ? &def.node_box
                                                              : nullptr;
    if (!box) return 0;
    int reach = 0;
    std::vector<aabb> all;
    for (const auto* list : {&box->fixed, &box->wall_top, &box->wall_bottom, &box->wall_side, &box->connect_top,
                             &box->connect_bottom, &box->connect_front, &box->connect_left, &box->connect_back,
                             &box->connect_right, &box->disconnected, &box->disconnected_sides})
        all.insert(all.end(), list->begin(), list->end());
    // Turning swaps axes, so the largest extent on any axis counts on every axis.
    reach = reach_of(all);
    if (box->type == node_box::kind::leveled) reach = std::max(reach, 1);
    return reach;
}

box_turn turn_of(paramtype2 t) {
    // Coloured variants fold into the plain ones, so code that must strip colour from param2 has
    // to go back to the definition, as attachment_holds does.
    switch (t) {
        case paramtype2::facedir:
        case paramtype2::colorfacedir:
            return box_turn::facedir;
        case paramtype2::four_dir:
        case paramtype2::colorfour_dir:
            return box_turn::four_dir;
        case paramtype2::wallmounted:
        case paramtype2::colorwallmounted:
            return box_turn::wallmounted;
        default:
            return box_turn::none;
    }
}

}  // namespace

void content_table::build(const registry& items) {
    std::vector<std::pair<content_id, const item_def*>> nodes;
    // Starting here keeps the array long enough for content_ignore even when no node is
    // registered.
    content_id top = content_ignore;
    for (const item_def* def : items.all_items()) {
        if (!def->is_node()) continue;
        content_id id = items.id(def->name);
        if (id == content_unknown || id == content_ignore) continue;
        nodes.emplace_back(id, def);
        top = std::max(top, id);
    }
    props_.assign(size_t(top) + 1, content_props{});
    connects_to_.assign(size_t(top) + 1, content_set{});
    max_box_reach_ = 0;
    for (auto [id, def] : nodes) {
        auto& p = props_[id];
        p.known = true;
        p.walkable = def->walkable;
        p.pointable = def->pointable;
        p.buildable_to = def->buildable_to;
        p.floodable = def->floodable;
        p.climbable = def->climbable;
        p.sunlight_propagates = def->sunlight_propagates;
        p.light_propagates = def->paramtype_light || def->sunlight_propagates;
        // Clamped before narrowing, since -1 would otherwise wrap to 255.
        p.light_source = std::uint8_t(std::clamp(def->light_source, 0, 14));
        p.liquid = def->liquidtype;
        // flow_liquid keeps levels from 8 minus this upward: a range of 3 allows 7, 6 and 5, and 0
        // allows none.
        p.liquid_range = std::uint8_t(std::clamp(def->liquid_range, 0, 8));
        p.liquid_viscosity = std::uint8_t(std::clamp(def->liquid_viscosity, 0, 7));
        p.liquid_renewable = def->liquid_renewable;
        p.falling = def->group("falling_node") != 0;
        p.floats = def->group("float") != 0;
        p.attached = std::uint8_t(std::clamp(def->group("attached_node"), 0, 4));
        p.has_timer_handler = bool(def->on_timer);
        p.turn = turn_of(def->paramtype2);
        p.box_reach = std::uint8_t(widest_reach(*def));
        // Capped so that 256 cannot wrap to 0.
        p.collision_reach = std::uint8_t(std::min(collision_reach(*def), 0xFF));
        max_box_reach_ = std::max<int>(max_box_reach_, p.box_reach);
        if (!def->connects_to.empty()) connects_to_[id] = items.ids(def->connects_to);
        if (p.liquid != liquid_kind::none) {
            p.liquid_source = items.id(def->liquid_alternative_source);
            p.liquid_flowing = items.id(def->liquid_alternative_flowing);
            // flow_liquid tests for content_ignore alone: without a flowing id nothing spreads,
            // and without a source id nothing renews.
            if (p.liquid_source == content_unknown) p.liquid_source = content_ignore;
            if (p.liquid_flowing == content_unknown) p.liquid_flowing = content_ignore;
        }
    }
    // The built-ins behave the same whatever their definitions say.
    props_[content_air] = content_props{
        .known = true, .buildable_to = true, .floodable = true, .light_propagates = true, .sunlight_propagates = true};
    // A node nobody registered still stands in the way and can be pointed at.
    props_[content_unknown] = content_props{.walkable = true, .pointable = true};
    props_[content_ignore] = content_props{.walkable = true};
    // Copied only once the unknown entry is set, so an id past the end also reads as solid and
    // pointable.
    fallback_ = props_[content_unknown];
}

}  // namespace wh::engine
