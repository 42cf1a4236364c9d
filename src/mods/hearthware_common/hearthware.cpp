// The decor core's load: the tables first, then the shared recipes, and a line in the log
// when asked for.
#include "mods/hearthware_common/hearthware.h"

#include "base/default/default_package.h"
#include "mods/tintwheel/tintwheel.h"
#include "platform/optional_packages.h"

namespace wh::mods {

namespace {

constexpr int first_wall = 2, last_wall = 5;

// Wall directions 2 to 5: +x, -x, +z, -z. Ahead is away from the wall the piece hangs on.
constexpr std::array<cell_step, 4> wall_right{{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};
constexpr std::array<cell_step, 4> wall_left{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};
constexpr std::array<cell_step, 4> wall_fwd{{{0, -1}, {0, 1}, {1, 0}, {-1, 0}}};

std::optional<cell_step> on_wall(const std::array<cell_step, 4>& table, int wall) {
    if (wall < first_wall || wall > last_wall) return std::nullopt;
    return table[std::size_t(wall - first_wall)];
}

}  // namespace

std::optional<cell_step> wall_fdir_to_right(int wall) { return on_wall(wall_right, wall); }
std::optional<cell_step> wall_fdir_to_left(int wall) { return on_wall(wall_left, wall); }
std::optional<cell_step> wall_fdir_to_fwd(int wall) { return on_wall(wall_fwd, wall); }

hearthware::hearthware(platform& p, const package_set& loaded) : p_(p), S_(p.translator_for("hearthware_common")) {
    default_ = loaded.find_as<base::default_package>();
    conveyor_ = find_optional<conveyor_api>(loaded);
    tintwheel_ = loaded.find_as<tintwheel>();
    has_screwdriver_ = loaded.has("screwdriver");
    load_textures(loaded);
    load_materials(loaded);
    register_shared_crafts();
    // Worlds of older two-cell pieces may still hold the reserved second cell.
    p_.registry.register_alias("hearthware:expansion_placeholder", "air");
    if (p_.settings.get_bool("log_mod", false)) p_.log.action("[Hearthware API] Loaded!");
}

std::optional<std::string> hearthware::material(std::string_view key) const {
    auto it = materials_.find(key);
    if (it == materials_.end()) return std::nullopt;
    return it->second;
}

bool hearthware::can_interact_with_node(player_ref player, node_pos pos) const {
    if (default_) return default_->can_interact_with_node(player, pos);
    // Without the base game only the owner, or a node without one, lets a player in.
    const std::string owner = p_.map.meta(pos).get_string("owner");
    return player.is_player() && (owner.empty() || owner == player.name());
}

std::optional<ceiling_spot> hearthware::find_ceiling(item_stack stack, player_ref placer,
                                                     const pointed_thing& pointed) {
    if (!pointed.is_node()) return std::nullopt;
    const std::optional<node> under = p_.map.get_node_or_null(pointed.under);
    if (!under) return std::nullopt;
    const item_def& under_def = p_.registry.def(under->id);
    // Whatever the pointed node does on a right-click comes first, sneaking or not.
    if (under_def.on_rightclick) {
        under_def.on_rightclick(pointed.under, *under, placer, std::move(stack), pointed);
        return std::nullopt;
    }
    const bool wall = pointed.above.y == pointed.under.y;
    const bool ceiling = !wall && pointed.above.y < pointed.under.y;
    if (!p_.map.get_node_or_null(pointed.above)) return std::nullopt;
    const node_pos cell = under_def.buildable_to ? pointed.under : pointed.above;
    const std::string who = placer.valid() ? placer.name() : std::string{};
    if (p_.map.is_protected(cell, who)) {
        p_.map.record_protection_violation(cell, who);
        return std::nullopt;
    }
    if (!buildable(cell)) return std::nullopt;
    return ceiling_spot{.is_ceiling = ceiling, .pos = cell};
}

bool hearthware::buildable(node_pos p) const {
    const std::optional<node> n = p_.map.get_node_or_null(p);
    if (!n || n->id == content_ignore || n->id == content_unknown) return false;
    return p_.registry.def(n->id).buildable_to;
}

}  // namespace wh::mods
