/*
 * Registers each bed as two linked nodes, a foot that players place and point at and a head that
 * follows it, and keeps the set of names now lying down. Placing the foot adds the head, and the
 * destruct handler of either half looks for the other through the shared facing. A right-click
 * runs on_rightclick, which leads to get_up or lie_down; lie_down stores the spawn point and then
 * tries to skip the night. The respawn handler reads that point back from the player's metadata.
 * The handlers capture this, so the package must live as long as they can be called.
 */
#include "base/beds/beds_package.h"

#include <cstdio>

#include "base/default/node_sounds.h"

namespace wh::base {

namespace {

// A bed is for the night: from dusk to dawn, as fractions of a day.
constexpr double dusk = 0.805, dawn = 0.2;
// Lies past dawn (0.2), so once the night is skipped a bed refuses sleepers as it does by day.
constexpr double morning = 0.23;
constexpr double fall_asleep_s = 2;
constexpr vec3 lying_eye_offset{0, -13, 0};
constexpr const char* spawn_key = "beds_spawn";

// The cell the bed reaches into from its foot, by facing.
constexpr node_pos head_of[4] = {{0, 0, 1}, {1, 0, 0}, {0, 0, -1}, {-1, 0, 0}};

// The written form must stay readable by parse_vec: three numbers parted by commas, without spaces
// or brackets.
std::string vec_text(vec3 v) { return std::to_string(v.x) + "," + std::to_string(v.y) + "," + std::to_string(v.z); }

// Gives nothing unless all three numbers are read, so empty or cut-off text counts as no spawn
// point. The finite check is needed because %lf also accepts "nan" and "inf".
std::optional<vec3> parse_vec(const std::string& s) {
    vec3 v;
    if (std::sscanf(s.c_str(), "%lf,%lf,%lf", &v.x, &v.y, &v.z) != 3 || !v.finite()) return std::nullopt;
    return v;
}

}  // namespace

beds_package::beds_package(platform& p, const package_set&) : p_(p), S_(p.translator_for("beds")) {
    const std::string wool = "group:wool", wood = "group:wood";
    register_bed("beds:bed", {.description = S_("Simple Bed"),
                              .inventory_image = "beds_bed.png",
                              .tiles_bottom = {"beds_bed_top_bottom.png", "beds_bed_under.png",
                                               "beds_bed_side_bottom_r.png", "beds_bed_side_bottom_r.png^[transformfx",
                                               "beds_transparent.png", "beds_bed_side_bottom.png"},
                              .tiles_top = {"beds_bed_top_top.png", "beds_bed_under.png", "beds_bed_side_top_r.png",
                                            "beds_bed_side_top_r.png^[transformfx", "beds_bed_side_top.png",
                                            "beds_transparent.png"},
                              .recipe = {{wool, wool, wool}, {wood, wood, wood}}});
    register_bed("beds:fancy_bed", {.description = S_("Fancy Bed"),
                                    .inventory_image = "beds_bed_fancy.png",
                                    .tiles_bottom = {"beds_bed_fancy.png"},
                                    .tiles_top = {"beds_bed_fancy.png"},
                                    .recipe = {{"", "", "group:stick"}, {wool, wool, wool}, {wood, wood, wood}}});
    // The old name of the simple bed.
    p.registry.register_alias("beds:bed", "beds:bed_bottom");

    // Names are the key here, so without this a player who left while lying down would still count
    // as in bed on coming back.
    p.players.on_leaveplayer([this](player_ref player, bool) { in_bed_.erase(player.name()); });
    // Returns true only after it has moved the player; with no readable spawn point it changes
    // nothing and returns false.
    p.players.on_respawnplayer([this](player_ref player) {
        const std::optional<vec3> spawn = parse_vec(player.meta().get_string(spawn_key));
        if (!spawn) return false;
        player.set_pos(*spawn);
        return true;
    });
}

// A leading ':' is dropped before the suffixes are added: ":a:bed" gives "a:bed_bottom" and
// "a:bed_top".
void beds_package::register_bed(std::string_view raw_name, bed_def def) {
    const std::string name = raw_name.starts_with(':') ? std::string(raw_name.substr(1)) : std::string(raw_name);
    const std::string bottom = name + "_bottom", top = name + "_top";
    const aabb lower_half = box6(-0.5, -0.5, -0.5, 0.5, 0.0625, 0.5);
    item_def foot{
        .description = def.description,
        .groups = {{"snappy", 1}, {"choppy", 2}, {"oddly_breakable_by_hand", 2}, {"flammable", 3}, {"bed", 1}},
        .inventory_image = def.inventory_image,
        .wield_image = def.inventory_image,
        .stack_max = 1,
        .drawtype = drawtype::nodebox,
        .tiles = def.tiles_bottom,
        .paramtype_light = true,
        .paramtype2 = paramtype2::facedir,
        .is_ground_content = false,
        .node_box = node_box::boxes({lower_half}),
        .selection_box = node_box::boxes({box6(-0.5, -0.5, -0.5, 0.5, 0.0625, 1.5)}),
        .sounds = sounds::wood(),
        .after_destruct =
            [this, top](node_pos pos, node old) {
                // The low two bits of param2 pick the facing: 1 gives {1, 0, 0}, so the head is
                // one cell along +x. The name test matters because this handler and the head's
                // call for each other's removal; it ends the exchange once the partner is gone.
                const node_pos head = pos + head_of[old.param2 & 3];
                if (p_.map.node_name(head) == top) p_.map.remove_node(head);
            },
        // The head goes where the bed reaches, if there is room; else the bed is not placed.
        .after_place_node =
            [this, top](node_pos pos, player_ref placer, item_stack&, const pointed_thing&) {
                const node n = p_.map.get_node(pos);
                const node_pos head = pos + head_of[n.param2 & 3];
                // Both conditions concern the head's cell: what stands there may be replaced, and
                // the placer may build there.
                const bool room =
                    p_.registry.def(p_.map.get_node(head).id).buildable_to && !p_.map.is_protected(head, placer.name());
                if (!room) {
                    p_.map.remove_node(pos);
                    return true;
                }
                // The head gets the foot's param2, since its own destruct handler subtracts the
                // same offset to find the foot.
                p_.map.set_node(head, top, n.param2);
                return false;
            },
        .on_rightclick =
            [this](node_pos pos, node, player_ref clicker, item_stack s, const pointed_thing&) {
                on_rightclick(pos, clicker);
                return std::optional<item_stack>(std::move(s));
            },
    };
    // The copy must be made before foot is moved into the registry below. The head keeps whatever
    // is not overridden here, such as the node box, sounds and right-click handler.
    item_def head = foot;
    head.groups["not_in_creative_inventory"] = 1;
    head.tiles = def.tiles_top;
    // The head cannot be pointed at. The foot's selection box reaches to 1.5 along z and so covers
    // both cells.
    head.selection_box = node_box::boxes({box6(0, 0, 0, 0, 0, 0)});
    head.pointable = false;
    head.drop = bottom;
    // The copied handler would try to place a further head beyond this one.
    head.after_place_node = {};
    head.after_destruct = [this, bottom](node_pos pos, node old) {
        const node_pos foot_pos = pos - head_of[old.param2 & 3];
        if (p_.map.node_name(foot_pos) == bottom) p_.map.remove_node(foot_pos);
    };
    p_.registry.register_node(bottom, std::move(foot));
    p_.registry.register_node(top, std::move(head));
    if (!def.recipe.empty()) p_.registry.register_craft(shaped_recipe{.output = bottom, .recipe = def.recipe});
}

void beds_package::on_rightclick(node_pos pos, player_ref clicker) {
    if (!clicker.is_player()) return;
    // Tested before the time of day, so a player can get up at any hour.
    if (is_in_bed(clicker.name())) {
        get_up(clicker);
        return;
    }
    const double t = p_.clock.time_of_day();
    // Night wraps around midnight, so the test is for day instead: 0.5 is refused, while 0.9 and
    // 0.1 both pass.
    if (t > dawn && t < dusk) {
        p_.chat.send_player(clicker.name(), S_("You can only sleep at night."));
        return;
    }
    lie_down(pos, clicker);
}

// The name goes into in_bed_ first because the skip check at the end counts this player too. The
// spawn point is stored at once, whether or not the night is then skipped.
void beds_package::lie_down(node_pos pos, player_ref player) {
    in_bed_.insert(player.name());
    player.meta().set_string(spawn_key, vec_text(pos.center()));
    // 0.07 sets the player just above the top of the bed's box, which is at 0.0625.
    player.set_pos(pos.center() + vec3{0, 0.07, 0});
    player.set_physics_override({.speed = 0, .jump = 0, .gravity = 1});
    player.set_eye_offset(lying_eye_offset);
    skip_night_if_all_asleep();
}

// Puts physics and eye offset back to default values, not to what they were before lying down, and
// leaves the player's position alone.
void beds_package::get_up(player_ref player) {
    in_bed_.erase(player.name());
    player.set_physics_override({});
    player.set_eye_offset({});
}

void beds_package::skip_night_if_all_asleep() {
    const std::vector<player_ref> everyone = p_.players.connected();
    for (const player_ref& pl : everyone)
        if (!is_in_bed(pl.name())) return;
    // Everyone is checked again when the wait ends, since a player may have got up or joined in
    // those two seconds.
    p_.clock.after(fall_asleep_s, [this] {
        for (const player_ref& pl : p_.players.connected())
            if (!is_in_bed(pl.name())) return;
        p_.clock.set_time_of_day(morning);
        for (player_ref pl : p_.players.connected()) get_up(pl);
    });
}

}  // namespace wh::base
