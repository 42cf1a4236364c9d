// The kitchen cabinets: a row of top material and front makes each kind in its two forms, the
// colourable one that players craft and the coloured one that only the airbrush makes. Both
// hold their colour and their facing in param2 by the wall-mounted palette.
#include <map>
#include <memory>

#include "mods/hearthware_common/hearthware.h"
#include "mods/hearthware_kitchen/kitchen.h"
#include "mods/tintwheel/tintwheel.h"

namespace wh::mods {

namespace {

constexpr std::uint32_t opaque_white = 0xffffffff;

// A cabinet kind: which counter top and front it wears, what it holds and what it says.
struct cabinet_kind {
    std::string suffix;  // after "hearthware:kitchen_cabinet_colorable" and "_colored"
    std::string label;   // the description; with a top material "... (@1 top)"
    std::string material;
    std::string top;  // the counter, or the sink
    std::string front;
    std::string mesh;
    std::string infotext;
    int slots = 24;
    bool neutral_placing = true;  // the colourable form is set facing nowhere; fix_rotation turns it
    bool half = false;
    bool sink = false;
};

const char* const counter_materials[] = {"", "granite", "marble", "steel"};

std::vector<cabinet_kind> cabinet_kinds() {
    std::vector<cabinet_kind> kinds;
    for (std::string m : counter_materials) {
        const std::string s = m.empty() ? "" : "_" + m;
        const std::string top = "hearthware_kitchen_cabinet_top" + s + ".png";
        const std::string with_top = m.empty() ? "" : " (@1 top)";
        kinds.push_back({.suffix = s,
                         .label = "Kitchen Cabinet" + with_top,
                         .material = m,
                         .top = top,
                         .front = "front",
                         .mesh = "hearthware_kitchen_cabinet.obj",
                         .infotext = "Kitchen Cabinet"});
        kinds.push_back({.suffix = "_with_drawers" + s,
                         .label = "Kitchen Cabinet with drawers" + with_top,
                         .material = m,
                         .top = top,
                         .front = "front_with_drawers",
                         .mesh = "hearthware_kitchen_cabinet.obj",
                         .infotext = "Kitchen Cabinet with drawers",
                         .neutral_placing = false});
    }
    kinds.push_back({.suffix = "_half",
                     .label = "Half-height Kitchen Cabinet (on ceiling)",
                     .top = "hearthware_kitchen_cabinet_top.png",
                     .front = "front_half",
                     .mesh = "hearthware_kitchen_cabinet_half.obj",
                     .infotext = "Kitchen Cabinet",
                     .slots = 12,
                     .half = true});
    kinds.push_back({.suffix = "_with_sink",
                     .label = "Kitchen Cabinet with sink",
                     .top = "hearthware_kitchen_sink_top.png",
                     .front = "front",
                     .mesh = "hearthware_kitchen_sink.obj",
                     .infotext = "Under-sink cabinet",
                     .slots = 16,
                     .sink = true});
    return kinds;
}

// The faces of a mesh cabinet: top, bottom, sides, front (models.rows lays them on the box).
// Painting tints every face without a colour of its own: a coloured cabinet keeps its counter
// white, and its bottom too unless it hangs from the ceiling.
std::vector<tile> cabinet_tiles(const cabinet_kind& k, bool coloured, const std::string& wood) {
    const std::string bevel =
        k.half ? "^hearthware_kitchen_cabinet_half_bevel.png" : "^hearthware_kitchen_cabinet_bevel.png";
    const std::string plain_bevel = "^hearthware_kitchen_cabinet_bevel.png";
    const std::string front =
        std::string(coloured ? "hearthware_kitchen_cabinet_colored_" : "hearthware_kitchen_cabinet_") + k.front +
        ".png";
    if (!coloured)
        return {k.top, "(" + wood + "^[colorize:#000000:64)" + plain_bevel,
                "(" + wood + "^[transformR90)" + plain_bevel, front + bevel};
    const std::string plain = "hearthware_generic_wood_plain.png" + plain_bevel;
    return {tinted(k.top, opaque_white), k.half ? tile(plain) : tinted(plain, opaque_white), plain, front + bevel};
}

}  // namespace

void hearthware_kitchen::register_cabinets() {
    const std::string wood = hw_.textures().default_wood;
    for (const cabinet_kind& k : cabinet_kinds()) {
        const std::string colorable = "kitchen_cabinet_colorable" + k.suffix;
        const std::string colored = "kitchen_cabinet_colored" + k.suffix;
        for (const bool coloured : {false, true}) {
            decor_row row{.name = coloured ? colored : colorable,
                          .groups = {{"snappy", 3}, {std::string(colorable_group), 1}, {"dig_tree", 1}},
                          .tiles = cabinet_tiles(k, coloured, wood),
                          .palette = palette_type::wallmounted,
                          .mesh = k.mesh,
                          .select = whole_cell,
                          .image = "[inventorycube{" + k.top + "{hearthware_kitchen_cabinet_" + k.front + ".png{" +
                                   (coloured ? "hearthware_generic_wood_plain.png" : wood),
                          .storage = k.slots,
                          .lockable = true,
                          .infotext = k.infotext};
            if (coloured) row.groups["not_in_creative_inventory"] = 1;
            if (k.sink) row.destruct = hw_.stop_spray_above(1);
            decor_def def = hw_.piece(row, S_);
            item_def& d = def.node;
            d.description = k.material.empty() ? S_(k.label) : S_(k.label, {S_(k.material)});
            if (k.half) d.selection_box = nodebox::slab_z(0.5, 0.5);
            if (tw_) d.after_place_node = tw_->fix_rotation_nsew_handler();
            if (!coloured) {
                if (k.neutral_placing) d.place_param2 = 0;
                // The core points the locked twin's repaint at the locked coloured form.
                d.fields[std::string(palette_keys::airbrush_replacement_node)] = "hearthware:" + colored;
            }
            hw_.register_decor(row.name, std::move(def));
        }
    }
    // clang-format off
    const std::string cabinet = "hearthware:kitchen_cabinet_colorable";
    const decor_recipe recipes[] = {
        {.grid = "group:wood,group:stick,group:wood/group:wood,group:stick,group:wood/group:wood,group:stick,group:wood", .output = cabinet},
        {.grid = "steel_ingot,steel_ingot,steel_ingot/," + cabinet + ",", .output = cabinet + "_steel"},
        {.grid = "moreblocks:slab_steelblock_1/" + cabinet, .output = cabinet + "_steel"},
        {.grid = "building_blocks:slab_marble/" + cabinet, .output = cabinet + "_marble"},
        {.grid = "technic:slab_marble_1/" + cabinet, .output = cabinet + "_marble"},
        {.grid = "technic:slab_granite_1/" + cabinet, .output = cabinet + "_granite"},
        {.grid = cabinet, .makes = 2, .output = cabinet + "_half", .shapeless = true},
        {.grid = "group:wood,steel_ingot,group:wood/group:wood,steel_ingot,group:wood/group:wood,group:stick,group:wood", .output = cabinet + "_with_sink"},
    };
    // clang-format on
    hw_.register_recipes(recipes);
}

std::span<const std::string_view> hearthware_kitchen::old_cabinets() {
    static constexpr std::string_view names[] = {
        "hearthware:kitchen_cabinet",           "hearthware:kitchen_cabinet_locked",
        "hearthware:kitchen_cabinet_granite",   "hearthware:kitchen_cabinet_granite_locked",
        "hearthware:kitchen_cabinet_marble",    "hearthware:kitchen_cabinet_marble_locked",
        "hearthware:kitchen_cabinet_steel",     "hearthware:kitchen_cabinet_steel_locked",
        "hearthware:kitchen_cabinet_half",      "hearthware:kitchen_cabinet_half_locked",
        "hearthware:kitchen_cabinet_with_sink", "hearthware:kitchen_cabinet_with_sink_locked"};
    return names;
}

// An old cabinet faced by facedir; the new one hangs on the wall it faced away from, white.
void hearthware_kitchen::convert_old_cabinets() {
    std::vector<std::string> names(old_cabinets().begin(), old_cabinets().end());
    // The new name for each old one, made once; a stored block only brings the old name.
    auto renamed = std::make_shared<std::map<std::string, std::string, std::less<>>>();
    for (const std::string& old : names) {
        std::string now = old;
        now.replace(now.find("_cabinet"), 8, "_cabinet_colorable");
        (*renamed)[old] = now;
    }
    p_.node_actions.register_lbm({
        .label = "Convert hearthware kitchen cabinets to use [color]wallmounted",
        .name = "hearthware:convert_kitchen_cabinets",
        .nodenames = std::move(names),
        .action =
            [this, renamed](node_pos pos, node n, double) {
                const auto it = renamed->find(p_.map.node_name(pos));
                if (it == renamed->end()) return;
                constexpr int wall_of_facedir[] = {3, 4, 2, 5};
                const int facing = n.param2 % 32;
                p_.map.swap_node(pos, it->second, facing < 4 ? wall_of_facedir[facing] : 3);
            },
    });
}

}  // namespace wh::mods
