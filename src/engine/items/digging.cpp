// Digging and punching nodes, what they drop, and what it costs the tool.

#include <algorithm>
#include <cmath>

#include "engine/items/interaction.h"
#include "engine/items/palette.h"
#include "engine/players/player_world.h"

namespace wh::engine {

namespace {

// Wear is counted out of this; a tool whose wear would pass max_wear breaks.
constexpr int wear_per_life = 65536;
// Each level a tool has above the node's multiplies its uses by this.
constexpr int uses_per_surplus_level = 3;
// `dig_immediate` nodes: seconds by rating, for any tool or the hand.
constexpr double dig_immediate_2_seconds = 0.5;
// A group time of 0 or more can't beat this in get_dig_params(), so rating 3 digs at once and no
// group's wear is charged.
constexpr double dig_immediate_3_seconds = 0.0;
// Dropped items scatter this far around the centre of the cell.
constexpr double drop_scatter = 0.3;

// The hand when no package defined one: it digs soft things slowly.
tool_capabilities default_hand() {
    // Times map a node's rating to seconds: crumbly 2 takes 3.0, crumbly 3 takes 0.7. Zero uses
    // means no wear, see wear_for_uses().
    return {
        .full_punch_interval = 0.9,
        .max_drop_level = 0,
        .groupcaps = {{"crumbly", {.times = {{2, 3.0}, {3, 0.7}}, .uses = 0, .maxlevel = 1}},
                      {"snappy", {.times = {{3, 0.4}}, .uses = 0, .maxlevel = 1}},
                      {"oddly_breakable_by_hand", {.times = {{1, 3.5}, {2, 2.0}, {3, 0.7}}, .uses = 0, .maxlevel = 1}}},
        .damage_groups = {{"fleshy", 1}}};
}

// Wear for one use of something with that many uses: the last use breaks it.
int wear_for_uses(long long uses) {
    if (uses <= 0) return 0;
    if (uses >= wear_per_life) return 1;
    // Rounded up, so the stated number of uses fills a life: 20 uses cost 65555 / 20 = 3277 each,
    // 65540 in all. Rounded down, 20 * 3276 = 65520 would fall short of it.
    return int((wear_per_life + uses - 1) / uses);
}

long long uses_with_levels(int uses, int surplus_levels) {
    // Multiplying stops at wear_per_life, from where wear_for_uses() gives 1 anyway, so a large
    // surplus can't overflow. 10 uses with 2 surplus levels become 10 * 3 * 3 = 90.
    long long n = uses;
    for (int i = 0; i < surplus_levels && n < wear_per_life; ++i) n *= uses_per_surplus_level;
    return n;
}

bool tool_listed(const std::vector<std::string>& tools, std::string_view tool) {
    // An entry that starts with ~ matches any tool name containing the rest, so ~axe also takes a
    // pickaxe; other entries must equal the whole name.
    for (const auto& t : tools) {
        if (t.starts_with("~") ? tool.find(std::string_view(t).substr(1)) != std::string_view::npos : t == tool)
            return true;
    }
    return false;
}

}  // namespace

bool interaction::tool_in_groups(const std::vector<std::string>& groups, std::string_view tool_name) const {
    // The bare hand has an empty name and passes no group test. A tool must have a rating above 0
    // in all the groups listed.
    if (tool_name.empty()) return false;
    const item_def* tool = items_.find(tool_name);
    if (!tool) return false;
    for (const auto& g : groups)
        if (tool->group(g) <= 0) return false;
    return true;
}

// --- tools --------------------------------------------------------------------------------

double interaction::punch_knockback(object_ref, object_ref, double, const tool_capabilities&, vec3, double,
                                    int damage) const {
    return knockback_strength(damage);
}

const tool_capabilities& interaction::hand_capabilities() const {
    // The hand is the item registered under the empty name. The fallback is static because a
    // reference to it is returned.
    static const tool_capabilities fallback = default_hand();
    const item_def* hand = items_.find("");
    return hand && hand->tool_capabilities ? *hand->tool_capabilities : fallback;
}

const tool_capabilities& interaction::capabilities_of(const item_stack& s) const {
    const item_def* def = s.empty() ? nullptr : items_.find(s.name);
    return def && def->tool_capabilities ? *def->tool_capabilities : hand_capabilities();
}

dig_params interaction::dig_params_for(const group_map& groups, const item_stack& tool) const {
    // The tool is tried first. If it can't dig the node, the hand's abilities decide, so holding
    // the wrong tool is no worse than holding none.
    dig_params params = get_dig_params(groups, capabilities_of(tool), tool.wear);
    if (params.diggable) return params;
    return get_dig_params(groups, hand_capabilities(), 0);
}

dig_params interaction::get_dig_params(const group_map& groups, const tool_capabilities& caps, int wear) const {
    dig_params best;
    if (int immediate = group_rating(groups, "dig_immediate"); immediate == 2 || immediate == 3) {
        best = {.diggable = true, .time = immediate == 2 ? dig_immediate_2_seconds : dig_immediate_3_seconds};
    }
    int level = group_rating(groups, "level");
    for (const auto& [group, cap] : caps.groupcaps) {
        int rating = group_rating(groups, group);
        // A rating of 0 means that the node isn't in this group, and a cap below the node's level
        // can't dig it at all. Past this check, maxlevel - level is 0 or more.
        if (rating == 0 || cap.maxlevel < level) continue;
        auto t = cap.times.find(rating);
        if (t == cap.times.end()) continue;
        // The fastest way wins, and on a tie the earlier one stays. A dig_immediate time of 0.5
        // gives way only to a faster group, whose wear then counts.
        if (best.diggable && best.time <= t->second) continue;
        // With uses 10, maxlevel 3 and a node of level 1, the 2 surplus levels give 90 uses, so
        // one dig costs 65625 / 90 = 729 wear.
        best = {.diggable = true,
                .time = t->second,
                .wear = wear_for_uses(uses_with_levels(cap.uses, cap.maxlevel - level))};
    }
    return best;
}

hit_params interaction::get_hit_params(const group_map& armor, const tool_capabilities& caps,
                                       double time_from_last) const {
    // What a punch deals (see the objects' punch): whole points, and nothing to the immortal.
    if (group_rating(armor, "immortal") > 0) return {};
    double interval = caps.full_punch_interval > 0 ? caps.full_punch_interval : 1.0;
    double strength = std::clamp(time_from_last / interval, 0.0, 1.0);
    // A time that is not a number passes through the clamp unchanged; it counts as a full punch.
    if (!std::isfinite(strength)) strength = 1.0;
    double damage = 0;
    for (const auto& [group, amount] : caps.damage_groups) {
        // The armour rating is a percentage: 6 points at half strength against a rating of 80 add
        // 6 * 0.5 * 80 / 100 = 2.4.
        damage += amount * strength * group_rating(armor, group) / 100.0;
    }
    // Clamped before the conversion, since a double outside the range of int has no defined
    // result. The fraction is cut off, so 2.4 becomes 2.
    hit_params out{.hp = int(std::clamp(damage, -65535.0, 65535.0))};
    // A punch that comes to 0 points costs no wear; otherwise wear shrinks with strength, as
    // damage does.
    if (out.hp != 0 && caps.punch_attack_uses > 0) out.wear = int(wear_for_uses(caps.punch_attack_uses) * strength);
    return out;
}

void interaction::add_wear(item_stack& s, int amount) const {
    if (s.empty() || amount <= 0) return;
    // Added in a wider type so that a large amount can't overflow before the comparison. Wear of
    // exactly max_wear still leaves the tool whole.
    long long w = (long long)s.wear + amount;
    if (w > max_wear) {
        s.clear();  // broken
    } else {
        s.wear = int(w);
    }
}

void interaction::wear_out_tool(player_ref digger, node dug, const dig_params& params) {
    if (!digger.valid() || is_creative_enabled(digger.name())) return;
    item_stack tool = digger.wielded_item();
    const item_def* def = tool.empty() ? nullptr : items_.find(tool.name);
    if (!def) return;
    // An after_use hook replaces the default wear entirely.
    if (def->after_use) {
        // When the hook returns nothing, the wielded item stays as it is.
        if (auto left = handler(def->after_use)(tool, digger, dug, params)) digger.set_wielded_item(*left);
        return;
    }
    if (!def->tool_capabilities || params.wear == 0) return;
    add_wear(tool, params.wear);
    // def was looked up before the wear was added, so the sound can still be found after the stack
    // was cleared.
    if (tool.empty()) play_to(def->sound_breaks, digger);
    digger.set_wielded_item(tool);
}

// --- drops --------------------------------------------------------------------------------

std::vector<item_stack> interaction::node_drops(node n, std::string_view tool_name, const item_stack*, node_pos) {
    const item_def& def = items_.def(n.id);
    int color_bits = def.palette.empty() ? 0 : palette_color_bits(def.paramtype2);
    int palette_index = n.param2 & color_bits;
    auto stack_of = [&](std::string_view text, bool with_color) {
        auto s = item_stack::parse(text);
        if (!s || s->empty()) return item_stack{};
        s->name = items_.resolve(s->name);
        // Colour 0 is a colour of the palette too, not the lack of one: a plain stack would
        // place as the package's neutral colour.
        if (with_color) s->meta.set_int("palette_index", palette_index);
        return *s;
    };
    std::vector<item_stack> out;
    if (std::holds_alternative<drops_itself>(def.drop)) {
        if (n.id != content_air && n.id != content_ignore) out.push_back(stack_of(def.name, color_bits != 0));
    } else if (const auto* text = std::get_if<std::string>(&def.drop)) {
        out.push_back(stack_of(*text, false));
    } else if (const auto* table = std::get_if<drop_table>(&def.drop)) {
        // Counts the entries taken, not the stacks: an entry with three items uses up one of
        // max_items. Entries that fail a tool test or the rarity draw don't count.
        int dropped = 0;
        for (const auto& entry : table->items) {
            if (table->max_items > 0 && dropped >= table->max_items) break;
            if (!entry.tools.empty() && !tool_listed(entry.tools, tool_name)) continue;
            if (!entry.tool_groups.empty() && !tool_in_groups(entry.tool_groups, tool_name)) continue;
            // One in `rarity`, which may be fractional; 1 or less always drops.
            if (entry.rarity > 1 && random_.uniform() * entry.rarity >= 1.0) continue;
            for (const auto& text : entry.items) out.push_back(stack_of(text, entry.inherit_color));
            ++dropped;
        }
    }
    // stack_of() returns an empty stack for text it can't read; those go here, so callers get only
    // real items.
    std::erase_if(out, [](const item_stack& s) { return s.empty(); });
    return out;
}

vec3 interaction::drop_spot(node_pos p) {
    // Maps a draw from 0 to 1 onto -0.3 to 0.3: 0.75 gives 0.5 * 0.3 = 0.15. Each axis takes its
    // own draw.
    auto scatter = [&] { return (random_.uniform() * 2 - 1) * drop_scatter; };
    return p.center() + vec3{scatter(), scatter(), scatter()};
}

void interaction::handle_node_drops(node_pos p, const std::vector<item_stack>& drops, player_ref digger) {
    inventory_ref inv = digger.valid() ? digger.inventory() : inventory_ref{};
    for (const auto& d : drops) {
        // What doesn't fit into the main list falls to the ground, as does everything when there
        // is no valid digger.
        item_stack left = inv.valid() ? inv.add_item("main", d) : d;
        if (!left.empty()) objects_.add_item(drop_spot(p), left);
    }
}

// --- digging and punching -----------------------------------------------------------------

bool interaction::node_dig(node_pos p, node n, player_ref digger) {
    // The refusals come first, before anything changes. Protection is asked after can_dig, so a
    // node that refuses by itself records no violation.
    const item_def& def = items_.def(n.id);
    if (n.id == content_ignore || !def.diggable) return false;
    if (def.can_dig && !handler(def.can_dig)(p, digger)) return false;
    std::string who = digger.valid() ? digger.name() : std::string{};
    if (map_.is_protected(p, who)) {
        map_.record_protection_violation(p, who);
        return false;
    }
    item_stack tool = digger.valid() ? digger.wielded_item() : item_stack{};
    dig_params params = dig_params_for(def.groups, tool);
    if (!params.diggable) return false;

    // Drops and metadata are taken while the node is still on the map and before wear can break
    // the tool. The hook gets both before the drops are handed out.
    std::vector<item_stack> drops = node_drops(n, tool.name, &tool, p);
    metadata old_meta = map_.meta(p).to_metadata();
    if (def.preserve_metadata) handler(def.preserve_metadata)(p, n, old_meta, drops);
    wear_out_tool(digger, n, params);
    handle_node_drops(p, drops, digger);
    sound_spec dug = def.sounds.dug;
    map_.remove_node(p);
    play(dug, p.center());
    // Must follow remove_node(), since the check is about the gap it leaves. The hooks after it
    // get the old node and metadata as arguments, because the map no longer holds them.
    map_.check_for_falling(p);
    if (def.after_dig_node) handler(def.after_dig_node)(p, n, old_meta, digger);
    run_dignode_hooks(p, n, digger);
    return true;
}

void interaction::run_dignode_hooks(node_pos p, node oldnode, player_ref digger) {
    // By index: a hook may register another.
    for (size_t i = 0; i < dignode_hooks_.size(); ++i) handler(dignode_hooks_[i])(p, oldnode, digger);
}

void interaction::punch_node(node_pos p, player_ref puncher) {
    // Read once, so on_punch and the later hooks all get the node as it was when hit, even if one
    // of them changes the map.
    node n = map_.get_node(p);
    if (n.id == content_ignore) return;
    pointed_thing pointed = pointed_thing::at_node(p, p.above());
    const item_def& def = items_.def(n.id);
    if (def.on_punch) handler(def.on_punch)(p, n, puncher, pointed);
    for (size_t i = 0; i < punchnode_hooks_.size(); ++i) handler(punchnode_hooks_[i])(p, n, puncher, pointed);
}

void interaction::hit_node(node_pos p, player_ref player) {
    if (hand_is_dead(player)) return;
    item_stack wielded = player.valid() ? player.wielded_item() : item_stack{};
    const item_def* def = wielded.empty() ? nullptr : items_.find(wielded.name);
    // An item with on_use takes over the hit, and the node isn't punched. finish_dig() makes the
    // same test, so such an item doesn't dig either.
    if (def && def->on_use) {
        if (auto left = handler(def->on_use)(wielded, player, pointed_thing::at_node(p, p.above())))
            player.set_wielded_item(*left);
        return;
    }
    punch_node(p, player);
}

bool interaction::finish_dig(node_pos p, player_ref digger) {
    if (hand_is_dead(digger)) return false;
    item_stack wielded = digger.valid() ? digger.wielded_item() : item_stack{};
    const item_def* tool = wielded.empty() ? nullptr : items_.find(wielded.name);
    if (tool && tool->on_use) return false;
    node n = map_.get_node(p);
    if (n.id == content_ignore) return false;
    const item_def& def = items_.def(n.id);
    // on_dig replaces node_dig() altogether: its checks, wear, drops and hooks run only if the
    // handler brings them about.
    if (def.on_dig) return handler(def.on_dig)(p, n, digger);
    return node_dig(p, n, digger);
}

bool interaction::dig(node_pos p, player_ref digger) {
    // The first hit of a dig is a punch (or the item's on_use); the punch may change the node.
    hit_node(p, digger);
    // Reads the node afresh, so the dig applies to whatever the punch left there. The punch has
    // happened even when this returns false.
    return finish_dig(p, digger);
}

}  // namespace wh::engine
