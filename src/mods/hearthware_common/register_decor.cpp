// The registration wrapper: a decor definition becomes an engine node with the decor
// defaults, its storage and lock, its two-cell placement and its recipes.
#include <utility>

#include "base/screwdriver/screwdriver_package.h"
#include "mods/hearthware_common/hearthware.h"

namespace wh::mods {

namespace {

// Another game digs by these groups and a hardness of its own; the first rule that matches
// applies. A group counts whatever its rating.
struct other_game_digging {
    // The rule matches when the node has at least one of these groups; `group` and `rating` are
    // then added to the node's groups, and `hardness` goes into its "_dig_hardness" field.
    std::initializer_list<const char*> when_any;
    const char* group;
    int rating;
    double hardness;
};
const other_game_digging other_game_rules[] = {
    {{"crumbly", "oddly_breakable_by_hand"}, "handy", 1, 0.6},
    {{"snappy", "choppy"}, "axey", 5, 1.6},
    {{"cracky"}, "pickaxey", 5, 1.6},
};

// Drawtypes that fill_defaults leaves without a facedir, so that param2 is not taken for a facing
// the caller never asked for.
bool keeps_own_paramtype2(drawtype d) {
    return d == drawtype::glasslike_framed || d == drawtype::raillike || d == drawtype::plantlike ||
           d == drawtype::firelike;
}

void fill_defaults(item_def& def) {
    // A normal drawtype is read as "not chosen". A mesh wins over a node box: a definition with
    // both becomes a mesh, and one with neither stays a plain cube.
    if (def.drawtype == drawtype::normal) {
        if (!def.mesh.empty())
            def.drawtype = drawtype::mesh;
        else if (def.node_box.type == node_box::kind::fixed && !def.node_box.fixed.empty())
            def.drawtype = drawtype::nodebox;
    }
    def.paramtype_light = true;
    // Must follow the drawtype guess above, since the test reads its result. A paramtype2 the
    // caller did set is kept.
    if (!keeps_own_paramtype2(def.drawtype) && def.paramtype2 == paramtype2::none) def.paramtype2 = paramtype2::facedir;
}

}  // namespace

// Order in the table decides for mixed groups: a node that is both choppy and cracky gets axey 5
// and hardness 1.6, and no pickaxey. Without a matching group the definition is left as it was.
void add_other_game_groups(item_def& def) {
    if (def.groups.empty()) return;
    for (const other_game_digging& rule : other_game_rules) {
        for (const char* g : rule.when_any) {
            if (!def.groups.contains(g)) continue;
            def.groups[rule.group] = rule.rating;
            def.fields["_dig_hardness"] = rule.hardness;
            return;
        }
    }
}

// The steps wrap each other's callbacks, so their order matters. On construction the infotext is
// written first, then the list and form are set up, then the caller's own on_construct runs and
// has the last word.
void hearthware::register_decor(std::string_view name, decor_def def) {
    const std::string full = "hearthware:" + std::string(name);
    // The locked twin starts from what the caller wrote, before anything below touches it.
    decor_def original;
    // The copy is made only for a lockable piece. The twin comes back through here with lockable
    // off, which ends the recursion.
    const bool twin = def.inventory && def.inventory->lockable;
    if (twin) original = def;

    item_def& node = def.node;
    add_other_game_groups(node);
    fill_defaults(node);
    if (def.inventory) handle_inventory(name, def, twin ? original : def);
    // Cleared only after handle_inventory: without a twin `original` is `def` itself, and the
    // conveyor offer still reads this flag from it.
    def.is_furnace = false;
    if (!def.infotext.empty()) {
        node.on_construct = [&p = p_, text = def.infotext, then = std::move(node.on_construct)](node_pos pos) {
            p.map.meta(pos).set_string("infotext", text);
            if (then) then(pos);
        };
    }
    if (def.expand) install_expand(def);
    std::vector<decor_craft> crafts = std::move(def.crafts);
    // The leading colon lets a package register a name outside its own prefix.
    p_.registry.register_node(":" + full, std::move(node));
    for (decor_craft& craft : crafts) {
        resolve_recipe(craft, name);
        std::visit([this](auto& recipe) { p_.registry.register_craft(std::move(recipe)); }, craft);
    }
}

void hearthware::install_expand(decor_def& def) {
    // Copied by value because the callbacks below outlive `def`, whose expansion is reset at the
    // end.
    const decor_expand expand = *def.expand;
    item_def& piece = def.node;
    if (!piece.on_rotate && has_screwdriver_) {
        // Only a mesh with a cell above may turn. After a turn, a second cell beside the piece
        // would no longer lie where after_dig_node looks for it by param2.
        piece.on_rotate = !piece.mesh.empty() && expand.top ? &base::screwdriver_package::rotate_simple
                                                            : &base::screwdriver_package::disallow;
    }
    if (!piece.on_place) {
        // An expansion that names no second cell places nothing at all.
        piece.on_place = [this, expand](item_stack stack, player_ref placer,
                                        const pointed_thing& pointed) -> std::optional<item_stack> {
            // The name is taken before the stack is moved from. Of several named cells only the
            // first in the order top, right, forward is placed.
            const std::string item = stack.name;
            if (expand.top) return stack_vertically(std::move(stack), placer, pointed, item, *expand.top);
            if (expand.right) return stack_sideways(std::move(stack), placer, pointed, item, *expand.right, true);
            if (expand.forward) return stack_sideways(std::move(stack), placer, pointed, item, *expand.forward, false);
            return std::nullopt;
        };
    }
    if (!piece.after_dig_node) {
        piece.after_dig_node = [this, expand, after = std::move(def.after_unexpand)](node_pos pos, wh::node old,
                                                                                     const metadata&, player_ref) {
            // A forward cell of plain air switches off the clearing of the top and right cells
            // too, not just its own.
            const bool forward_is_air = expand.forward && *expand.forward == "air";
            // Only a second cell that holds the named node goes with the first.
            auto clear = [this](node_pos cell, const std::string& named) {
                const std::string& there = p_.map.node_name(cell);
                if (there == named || there == "hearthware:expansion_placeholder") p_.map.remove_node(cell);
            };
            if (expand.top && !forward_is_air) clear(pos.above(), *expand.top);
            // Also keeps the index inside the four-entry step tables. With param2 1, for example,
            // right is one cell towards -z and forward one towards +x. The return skips `after` as
            // well.
            if (old.param2 > 3) return;  // turned onto a side: nothing beside it is its own
            if (expand.right && !forward_is_air) clear(fdir_to_right[old.param2].from(pos), *expand.right);
            if (expand.forward && !forward_is_air) clear(fdir_to_fwd[old.param2].from(pos), *expand.forward);
            if (after) after(pos);
        };
    }
    def.expand.reset();
}

// Replaces material words in place: steel_ingot becomes default:steel_ingot, while group:wood
// matches no key and stays. The whole string is looked up, so a word with a count behind it is not
// translated.
void hearthware::resolve_recipe(decor_craft& craft, std::string_view name) const {
    auto word = [this](std::string& w) {
        if (auto it = materials_.find(w); it != materials_.end()) w = it->second;
    };
    const std::string self = "hearthware:" + std::string(name);
    std::visit(
        [&](auto& r) {
            using recipe_type = std::decay_t<decltype(r)>;
            if constexpr (std::is_same_v<recipe_type, shaped_recipe>) {
                for (auto& row : r.recipe)
                    for (auto& cell : row) word(cell);
            } else if constexpr (std::is_same_v<recipe_type, shapeless_recipe>) {
                for (auto& cell : r.recipe) word(cell);
            } else if constexpr (std::is_same_v<recipe_type, fuel_recipe>) {
                // A fuel recipe without an item means that the piece itself burns.
                if (r.recipe.empty()) r.recipe = self;
                word(r.recipe);
            } else {
                word(r.recipe);
            }
            // What a craft leaves behind is named in material words too (the empty bucket).
            for (auto& [used, left] : r.replacements) {
                word(used);
                word(left);
            }
            // A fuel recipe is left out because it yields no item. An output is not translated, so
            // one given by the caller must already be a full item name.
            if constexpr (!std::is_same_v<recipe_type, fuel_recipe>) {
                if (r.output.empty()) r.output = self;
            }
        },
        craft);
}

}  // namespace wh::mods
