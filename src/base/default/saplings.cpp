// Saplings: where one may be planted, when it may grow, and growing it from a schematic.
#include <algorithm>

#include "base/default/default_package.h"
#include "base/default/plantlike_node.h"
#include "platform/pos_text.h"

namespace wh::base {

namespace {

// A sapling needs nearly full daylight.
constexpr int light_to_grow = 13;
// Seconds a sapling waits before each try at growing.
constexpr int sapling_wait_min_s = 300, sapling_wait_max_s = 1500;

}  // namespace

// Picks a new wait of 5 to 25 minutes each time. It is used when a sapling is constructed and
// again after a try at which it could not grow.
void default_package::start_sapling_timer(node_pos sapling) {
    p_.map.timer(sapling).start(p_.random.range(sapling_wait_min_s, sapling_wait_max_s));
}

// Returns the timer callback for one kind of tree. It holds the schematic's name, not the loaded
// schematic, and captures this, so the package must outlive the definitions that use it.
decltype(item_def::on_timer) default_package::sapling_growth(std::string schematic_asset) {
    return [this, schematic = std::move(schematic_asset)](node_pos pos, double) {
        if (!can_grow(pos))
            start_sapling_timer(pos);
        else
            grow_from_schematic(pos, schematic);
        // A retry has already been armed above with a fresh random wait, so the callback does not
        // ask for the old one to be repeated.
        return false;
    };
}

item_def default_package::sapling_node(const sapling_row& row, decltype(item_def::on_timer) grow) {
    item_def def = plantlike_node({
        .description = row.description,
        .picture = row.picture,
        .groups = {{"snappy", 2}, {"dig_immediate", 3}, {"flammable", 2}, {"attached_node", 1}, {"sapling", 1}},
        .selection = box6(-4.0 / 16, -0.5, -4.0 / 16, 4.0 / 16, row.box_top, 4.0 / 16),
    });
    // The row is copied because the parameter is a reference and placing happens long after this
    // function returns.
    def.on_place = [this, row](item_stack stack, player_ref placer, const pointed_thing& pointed) {
        return sapling_on_place(std::move(stack), placer, pointed, row.name, row.clearance_min, row.clearance_max,
                                row.clearance_interval);
    };
    def.on_construct = [this](node_pos pos) { start_sapling_timer(pos); };
    def.on_timer = std::move(grow);
    return def;
}

bool default_package::can_grow(node_pos sapling) const {
    const std::optional<node> below = p_.map.get_node_or_null(sapling.below());
    // Ground that cannot be read counts as unfit, as does unknown light below. The sapling then
    // waits for another try instead of growing on a guess.
    if (!below) return false;
    const item_def* ground = p_.registry.find(p_.registry.name(below->id));
    if (!ground || ground->group("soil") == 0) return false;
    const std::optional<int> light = p_.map.light(sapling);
    return light && *light >= light_to_grow;
}

// Samples the box between two corners, both included, and stops at the first protected position. A
// larger interval costs fewer lookups but can step over a small protected area inside the box.
bool default_package::is_area_protected(node_pos min, node_pos max, std::string_view player, int interval) const {
    // A step of 0 or less would keep the loop below from ever reaching its end.
    const int step = std::max(1, interval);
    // Walks the box at the interval and always takes its far faces, so a small box is
    // examined whole.
    auto axis = [step](int lo, int hi) {
        // From 0 to 10 with a step of 4 this gives 0, 4, 8 and 10. When lo equals hi the loop adds
        // nothing and the single value comes from the last push, so no value appears twice.
        std::vector<int> at;
        for (int v = lo; v < hi; v += step) at.push_back(v);
        at.push_back(hi);
        return at;
    };
    for (int x : axis(min.x, max.x))
        for (int y : axis(min.y, max.y))
            for (int z : axis(min.z, max.z))
                if (p_.map.is_protected({x, y, z}, player)) return true;
    return false;
}

// Runs the checks in order: the clicked node's own right click, protection of the spot itself,
// then protection of the space the grown tree may fill. A refusal returns the stack unchanged.
std::optional<item_stack> default_package::sapling_on_place(item_stack stack, player_ref placer,
                                                            const pointed_thing& pointed, std::string_view sapling,
                                                            node_pos min_offset, node_pos max_offset, int interval) {
    if (!pointed.is_node()) return stack;
    const node under = p_.map.get_node(pointed.under);
    const item_def& under_def = p_.registry.def(under.id);
    // A clicked node that reacts to right clicks goes first; sneaking skips that and plants.
    if (under_def.on_rightclick && !placer.controls().sneak)
        return under_def.on_rightclick(pointed.under, under, placer, std::move(stack), pointed);

    node_pos pos = pointed.above;
    // A node that gives way is replaced, so the sapling will stand in it and not in front of it.
    // The protection checks need that final position.
    if (under_def.buildable_to) pos = pointed.under;

    const std::string player = placer.name();
    if (p_.map.is_protected(pos, player)) {
        p_.map.record_protection_violation(pos, player);
        return stack;
    }
    // The offsets are relative to the sapling, so they become world corners here. Checking now
    // matters because growth itself, run from a timer, does no protection check.
    if (is_area_protected(pos + min_offset, pos + max_offset, player, interval)) {
        const item_def* def = p_.registry.find(stack.name);
        p_.chat.send_player(player,
                            S_("@1 will intersect protection on growth.", {def ? def->description : stack.name}));
        return stack;
    }
    p_.log.action(player + " places node " + std::string(sapling) + " at " + pos_text(pos));
    return p_.actions.item_place_node(std::move(stack), placer, pointed).first;
}

bool default_package::grow_from_schematic(node_pos sapling, std::string_view schematic_asset) {
    const std::shared_ptr<const schematic> tree = p_.terrain.load_schematic(schematic_asset);
    // Checked before the sapling is removed, so a missing schematic leaves it standing.
    if (!tree) {
        p_.log.warning("[default] no schematic " + std::string(schematic_asset) + " to grow " + pos_text(sapling));
        return false;
    }
    p_.log.action("A sapling grows into a tree at " + pos_text(sapling));
    // The sapling makes way, since a schematic placed without force fills only air.
    p_.map.remove_node(sapling);
    // Centred on x and z but not on y, so the height passed in stays the sapling's.
    constexpr unsigned centred = unsigned(schematic_flag::place_center_x) | unsigned(schematic_flag::place_center_z);
    return p_.terrain.place_schematic(sapling, *tree, "random", {}, false, centred);
}

}  // namespace wh::base
