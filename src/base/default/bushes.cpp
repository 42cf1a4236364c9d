// Bushes: a stem, leaves and a sapling of each kind; the blueberry bush bears berries.
#include <string>
#include <vector>

#include "base/default/default_package.h"
#include "base/default/families.h"
#include "base/default/node_sounds.h"
#include "base/default/plantlike_node.h"

namespace wh::base {

namespace {

// One bush. The builders use `kind` only to form the sapling's name; stem and leaves are named by
// their own fields, which is how the pine bush can have "pine_bush_needles".
struct bush_row {
    const char* kind;    // <kind>_stem, <kind>_leaves, <kind>_sapling
    const char* label;   // "Bush", "Acacia Bush" ...
    const char* leaves;  // own name of the leaves
    const char* leaves_label;
    // Test this for null before building a name or image from it: both helpers make a std::string,
    // which must not be given a null pointer.
    const char* stem;    // nullptr: a bush without a stem of its own
    // Read only when `stem` is set, so it may be null along with it.
    const char* planks;  // what its stem saws into
    const char* schematic;
    // At most one row may set this, because register_blueberries writes the names of the fruiting
    // leaves and the berries out in full and a second such row would register them again.
    bool berries = false;  // its leaves bear blueberries
};

// clang-format off
const std::vector<bush_row> bush_rows = {
    {"bush", "Bush", "bush_leaves", "Bush Leaves", "bush_stem", "default:wood", "default_bush.mts"},
    {"blueberry_bush", "Blueberry Bush", "blueberry_bush_leaves", "Blueberry Bush Leaves", nullptr, nullptr,
     "default_blueberry_bush.mts", true},
    {"acacia_bush", "Acacia Bush", "acacia_bush_leaves", "Acacia Bush Leaves", "acacia_bush_stem",
     "default:acacia_wood", "default_acacia_bush.mts"},
    {"pine_bush", "Pine Bush", "pine_bush_needles", "Pine Bush Needles", "pine_bush_stem", "default:pine_wood",
     "default_pine_bush.mts"},
};
// clang-format on

constexpr int sapling_rarity = 5;
// Seconds, so a picked bush bears again after 5 to 25 minutes if the light allows.
constexpr int berry_regrow_min_s = 300, berry_regrow_max_s = 1500;
constexpr int berry_hp = 2;
constexpr int clearance_interval = 2;

// "bush_stem" becomes the node name "default:bush_stem" here and the texture
// "default_bush_stem.png" in image().
std::string named(const std::string& own) { return "default:" + own; }
std::string image(const std::string& own) { return "default_" + own + ".png"; }

// Needs a row whose stem is not null; register_bush tests that before calling.
item_def stem_node(const family_context& c, const bush_row& row) {
    return plantlike_node({.description = c.S(std::string(row.label) + " Stem"),
                           .picture = image(row.stem),
                           .groups = {{"choppy", 2}, {"oddly_breakable_by_hand", 1}, {"flammable", 2}},
                           .selection = box6(-7.0 / 16, -0.5, -7.0 / 16, 7.0 / 16, 0.5, 7.0 / 16),
                           .visual_scale = 1.41,
                           .walkable = true,
                           .sounds = sounds::wood()});
}

// `own` picks the texture and `drops` what digging yields, apart from the row, so that the
// blueberry bush can build two kinds of leaves from one row. The after-place handler marks leaves
// set by a player, which then never decay.
item_def leaves_node(const family_context& c, const bush_row& row, const std::string& own, drop_table drops) {
    return {
        .description = c.S(row.leaves_label),
        .groups = {{"snappy", 3}, {"flammable", 2}, {"leaves", 1}},
        .drawtype = drawtype::allfaces_optional,
        .tiles = {image(own)},
        .paramtype_light = true,
        .drop = std::move(drops),
        .sounds = sounds::leaves(),
        .after_place_node = c.pkg.after_place_leaves(),
    };
}

// The clearance box runs from -1 to 1 sideways and 0 to 1 upward, 3 x 2 x 3 nodes about the
// sapling. The schematic's name is passed as a std::string, so the growth handler has text of its
// own.
item_def sapling_node(const family_context& c, const bush_row& row) {
    const std::string own = std::string(row.kind) + "_sapling";
    return c.pkg.sapling_node({.description = c.S(std::string(row.label) + " Sapling"),
                               .name = named(own),
                               .picture = image(own),
                               .box_top = 2.0 / 16,
                               .clearance_min = {-1, 0, -1},
                               .clearance_max = {1, 1, 1},
                               .clearance_interval = clearance_interval},
                              c.pkg.sapling_growth(std::string(row.schematic)));
}

// With max_items at 1 a dig gives the sapling or the leaves, not both. Only the sapling has a
// rarity; the leaves entry has none and is what remains when the sapling is not drawn.
drop_table leaf_drops(const std::string& sapling, const std::string& leaves) {
    return {.max_items = 1, .items = {{.items = {sapling}, .rarity = sapling_rarity}, {.items = {leaves}}}};
}

// The berries: picked leaves regrow their fruit after a while.
void register_blueberries(const family_context& c, const bush_row& row) {
    // The handlers below capture the platform and not `c`, which is a local of the package's
    // constructor and is gone by the time they run.
    platform& p = c.p;
    registry& r = p.registry;
    const std::string bare = named(row.leaves);
    const std::string sapling = named(std::string(row.kind) + "_sapling");
    // Fruiting and bare leaves form a cycle: digging the fruiting node leaves the bare one with a
    // timer, and that timer brings the fruit back.
    item_def fruiting =
        leaves_node(c, row, "blueberry_bush_leaves_with_berries", {.items = {{.items = {"default:blueberries"}}}});
    fruiting.description = c.S("Blueberry Bush Leaves with Berries");
    fruiting.groups["dig_immediate"] = 3;
    fruiting.tiles = {"default_blueberry_bush_leaves.png^default_blueberry_overlay.png"};
    // Digging takes the berries but not the bush. The bare leaves are set before the timer starts,
    // as it is their on_timer that must answer it.
    fruiting.after_dig_node = [&p](node_pos pos, node, const metadata&, player_ref) {
        p.map.set_node(pos, "default:blueberry_bush_leaves");
        p.map.timer(pos).start(p.random.range(berry_regrow_min_s, berry_regrow_max_s));
    };
    r.register_node("default:blueberry_bush_leaves_with_berries", std::move(fruiting));

    item_def leaves = leaves_node(c, row, row.leaves, leaf_drops(sapling, bare));
    // True keeps the timer running for another wait, false ends it. Unknown light counts as too
    // dark; a level of 10 waits again, 11 bears fruit.
    leaves.on_timer = [&p](node_pos pos, double) {
        const std::optional<int> light = p.map.light(pos);
        if (!light || *light < 11) return true;
        p.map.set_node(pos, "default:blueberry_bush_leaves_with_berries");
        return false;
    };
    r.register_node(bare, std::move(leaves));
    r.register_craftitem("default:blueberries", {
                                                    .description = c.S("Blueberries"),
                                                    .groups = {{"food_blueberries", 1}, {"food_berry", 1}},
                                                    .inventory_image = "default_blueberries.png",
                                                    .on_use = p.actions.eats(berry_hp),
                                                });
}

void register_bush(const family_context& c, const bush_row& row) {
    registry& r = c.p.registry;
    const std::string sapling = named(std::string(row.kind) + "_sapling");
    // The blueberry bush has no stem, so it skips this and, further down, the leaf decay and the
    // planks.
    if (row.stem) r.register_node(named(row.stem), stem_node(c, row));
    // Either branch registers a node under named(row.leaves), the name the leaf decay below relies
    // on.
    if (row.berries)
        register_blueberries(c, row);
    else
        r.register_node(named(row.leaves), leaves_node(c, row, row.leaves, leaf_drops(sapling, named(row.leaves))));
    r.register_node(sapling, sapling_node(c, row));
    if (row.stem) {
        // The crown stands two nodes above the stem's foot.
        c.pkg.register_leafdecay({.trunks = {named(row.stem)}, .leaves = {named(row.leaves)}, .radius = 2});
        // The output has no count, so one stem saws into one plank.
        r.register_craft(shaped_recipe{.output = row.planks, .recipe = {{named(row.stem)}}});
    }
}

}  // namespace

void register_bushes(const family_context& c) {
    for (const bush_row& row : bush_rows) register_bush(c, row);
}

}  // namespace wh::base
