// The spiral staircase: one node that fills two by two cells three high. What a player builds
// on its base goes above its top instead, where the stairs lead.
#include "base/screwdriver/screwdriver_package.h"
#include "mods/hearthware_common/hearthware.h"
#include "mods/hearthware_misc/misc.h"

namespace wh::mods {

namespace {

constexpr std::string_view staircase = "hearthware:spiral_staircase";
constexpr int staircase_height = 3;
constexpr int staircase_cells = 12;

// Its own cell, the one to its left, the one behind and the one behind-left, three high,
// toward -x and -z before it is turned.
const std::vector<sixteenths> footprint{{-24, -8, -24, 8, 40, 8}};
// What a player walks on: eight steps, each 6/16 above the last, from the right-hand side of
// its own cell through the cell to its left, round toward the back and across the cell behind
// it to the top. Each stands on the floor, so no step is walked under.
const std::vector<sixteenths> steps{
    {0, -8, -8, 8, -2, 8},      {-8, -8, -8, 0, 4, 8},        // its own cell
    {-16, -8, -8, -8, 10, 8},   {-24, -8, -8, -16, 16, 8},    // the one to its left
    {-24, -8, -16, -8, 22, -8}, {-24, -8, -24, -8, 28, -16},  // behind-left
    {-8, -8, -24, 0, 34, -8},   {0, -8, -24, 8, 40, -8},      // behind, up to the top
};

}  // namespace

void hearthware_misc::register_staircase() {
    decor_def def = hw_.piece({.name = "spiral_staircase",
                               .groups = {{"cracky", 1}},
                               .tiles = {"hearthware_generic_metal_wrought_iron.png"},
                               .mesh = "hearthware_spiral_staircase.obj",
                               .select = footprint,
                               .collide = steps,
                               .recipes = {{"default:steelblock,hearthware:pole_wrought_iron,/"
                                            ",hearthware:pole_wrought_iron,default:steelblock/"
                                            "default:steelblock,hearthware:pole_wrought_iron,"}}},
                              S_);
    // A plain text, as the piece has always been called.
    def.node.description = "Spiral Staircase";
    def.node.wield_scale = {0.4, 0.4, 0.4};
    if (hw_.has_screwdriver()) def.node.on_rotate = &base::screwdriver_package::rotate_simple;
    def.node.after_place_node = [this](node_pos pos, player_ref placer, item_stack&, const pointed_thing&) {
        return place_staircase(pos, placer);
    };
    hw_.register_decor("spiral_staircase", std::move(def));
    p_.registry.on_mods_loaded([this] { staircase_ = p_.registry.id(staircase); });
    p_.actions.on_placenode([this](node_pos pos, node placed, player_ref placer, node, const item_stack&,
                                   const pointed_thing&) { return lift_onto_staircase(pos, placed, placer); });
}

bool hearthware_misc::place_staircase(node_pos pos, player_ref placer) {
    const int facing = placer.valid() ? dir_to_facedir(placer.look_dir()) & 3 : 0;
    const cell_step left = fdir_to_left[std::size_t(facing)], ahead = fdir_to_fwd[std::size_t(facing)];
    const node_pos corner{pos.x + left.dx - ahead.dx, pos.y, pos.z + left.dz - ahead.dz};
    int air = 0;
    for (int x = std::min(corner.x, pos.x); x <= std::max(corner.x, pos.x); ++x)
        for (int z = std::min(corner.z, pos.z); z <= std::max(corner.z, pos.z); ++z)
            for (int y = pos.y; y < pos.y + staircase_height; ++y) air += p_.map.node_name({x, y, z}) == "air";
    // The base holds the staircase itself: every other cell must be air.
    if (air < staircase_cells - 1) {
        p_.map.set_node(pos, "air");
        if (placer.valid()) p_.chat.send_player(placer.name(), S_("not enough space"));
        return true;
    }
    const node below = p_.map.get_node(pos.below());
    if (p_.map.node_name(pos.below()) == staircase) {
        // Stacked, it goes on from the top of the one below, facing its way.
        p_.map.set_node(pos, "air");
        p_.map.set_node({pos.x, pos.y + staircase_height - 1, pos.z}, staircase, below.param2);
    }
    return false;
}

placenode_answer hearthware_misc::lift_onto_staircase(node_pos pos, node placed, player_ref placer) {
    if (p_.map.get_node(pos.below()).id != staircase_ || placed.id == staircase_) return placenode_answer::take;
    // The node's own after-place step may have moved or replaced it, and kept the item: then
    // there is nothing here to lift.
    const node now = p_.map.get_node(pos);
    if (now.id != placed.id) return placenode_answer::take;
    const node_pos top{pos.x, pos.y + staircase_height - 1, pos.z};
    if (p_.map.node_name(top) != "air") {
        p_.map.set_node(pos, "air");
        return placenode_answer::keep;
    }
    // It goes up as it was placed: what its after-place step wrote, its lists and its colour.
    const item_def& def = p_.registry.def(now.id);
    int param2 = now.param2;
    const int look = placer.valid() ? dir_to_facedir(placer.look_dir()) & 3 : 0;
    if (def.paramtype2 == paramtype2::facedir) param2 = look;
    if (def.paramtype2 == paramtype2::colorfacedir) param2 = param2 - param2 % 32 + look;
    const metadata meta = p_.map.meta(pos).to_metadata();
    const inventory_ref below = p_.map.meta(pos).inventory();
    std::vector<std::pair<std::string, std::vector<item_stack>>> lists;
    for (const std::string& list : below.lists()) lists.emplace_back(list, below.list(list));
    p_.map.set_node(top, node{.id = now.id, .param2 = std::uint8_t(param2)});
    p_.map.meta(top).from_metadata(meta);
    const inventory_ref above = p_.map.meta(top).inventory();
    for (const auto& [list, stacks] : lists) {
        above.set_size(list, int(stacks.size()));
        above.set_list(list, stacks);
    }
    // Emptied first, so that nothing it held is given up with it.
    for (const auto& [list, stacks] : lists) below.set_list(list, std::vector<item_stack>(stacks.size()));
    p_.map.set_node(pos, "air");
    return placenode_answer::take;
}

}  // namespace wh::mods
