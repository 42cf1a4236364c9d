// The plasma TV: the playing and the dark screen as a pair that a right-click exchanges, the
// wall-space check when one is placed, the stand, and the names of the earlier TV package.
#include "mods/hearthware_vidirirovudi/vidirirovudi.h"

#include "mods/hearthware_common/hearthware.h"

namespace wh::mods {

namespace {
// clang-format off

// The dark screen shines as brightly as the playing one.
constexpr int screen_light = 10;
constexpr int video_frames = 8;
constexpr double video_cycle_s = 44;
const group_map tv_groups{{"snappy", 1}, {"choppy", 2}, {"oddly_breakable_by_hand", 2}};
// The whole screen: the TV's own cell, those beside it and the three above, near the wall.
const std::vector<sixteenths> screen_box{{-24.08, -5, 5.92, 24.08, 24.08, 8.08}};
const std::string tv_image = "hearthware_vidirirovudi_tv_inv.png";

const decor_row stand{.name = "tv_stand", .label = "Plasma Screen TV Stand", .groups = tv_groups,
    .tiles = {"hearthware_vidirirovudi_back.png"},
    .box = {{-8, -8, -2, 8, -6, 2}, {-1, -6, -1, 1, 6, 1}, {-6, 6, -1, 6, 8, 1}, {-4, -8, -4, 4, -7, 4}},
    .recipes = {{",,/,steel_ingot,/group:stick,coal_lump,group:stick"}}};
const decor_row tv_on{.name = "tv", .label = "Plasma TV", .groups = tv_groups,
    .tiles = {"hearthware_vidirirovudi_case.png", animated("hearthware_vidirirovudi_video.png", video_frames, video_cycle_s)},
    .mesh = "hearthware_vidirirovudi_tv.obj", .select = screen_box, .collide = screen_box, .image = tv_image,
    .wield = true, .fixed = true, .light = screen_light,
    .recipes = {{"glass_block,coal_lump,glass_block/steel_ingot,copper_ingot,steel_ingot/glass_block,glass_block,glass_block"},
                {"hearthware:television,hearthware:television", 1, "", true}}};
const decor_row tv_off{.name = "tv_off", .label = "Plasma TV (off)",
    .groups = {{"snappy", 1}, {"choppy", 2}, {"oddly_breakable_by_hand", 2}, {"not_in_creative_inventory", 1}},
    .tiles = {"hearthware_vidirirovudi_case_off.png", "hearthware_vidirirovudi_screen_off.png"},
    .mesh = "hearthware_vidirirovudi_tv.obj", .select = screen_box, .collide = screen_box, .image = tv_image,
    .wield = true, .fixed = true, .light = screen_light, .drop = "hearthware:tv"};

const std::pair<const char*, const char*> old_names[] = {
    {"vidirirovudi:screen1", "air"}, {"vidirirovudi:screen2", "air"}, {"vidirirovudi:screen3", "air"},
    {"vidirirovudi:screen4", "air"}, {"vidirirovudi:screen6", "air"}, {"vidirirovudi:screen5", "hearthware:tv"},
    {"vidirirovudi:stand", "hearthware:tv_stand"}, {"vidirirovudi:tv", "hearthware:tv"},
    {"vidirirovudi:tv_off", "hearthware:tv_off"}};
// clang-format on

}  // namespace

hearthware_vidirirovudi::hearthware_vidirirovudi(platform& p, const package_set& loaded)
    : p_(p), hw_(*loaded.find_as<hearthware>()), S_(p.translator_for("vidirirovudi")) {
    hw_.register_pieces({&stand, 1}, S_);
    decor_def on = hw_.piece(tv_on, S_), off = hw_.piece(tv_off, S_);
    for (decor_def* tv : {&on, &off})
        tv->node.after_place_node = [this](node_pos pos, player_ref, item_stack&, const pointed_thing&) {
            return check_wall(pos);
        };
    // Switching sets the other form anew and checks the wall no more.
    hw_.register_pair("tv", std::move(on), "tv_off", std::move(off), {});
    for (const auto& [old, now] : old_names) p_.registry.register_alias(old, now);
}

// Beside the TV, then the three cells above: each must hold a registered node that may be
// built into. Protection counts for nothing here, and nothing is written into those cells.
bool hearthware_vidirirovudi::check_wall(node_pos pos) {
    const int facing = p_.map.get_node(pos).param2 & 3;
    const node_pos left = fdir_to_left[std::size_t(facing)].from(pos);
    const node_pos right = fdir_to_right[std::size_t(facing)].from(pos);
    for (const node_pos cell : {left, right, left.above(), pos.above(), right.above()}) {
        const std::optional<node> n = p_.map.get_node_or_null(cell);
        if (n && n->id != content_ignore && n->id != content_unknown && p_.registry.def(n->id).buildable_to) continue;
        p_.map.set_node(pos, "air");
        return true;
    }
    return false;
}

}  // namespace wh::mods
