/*
 * Turns liquid sources into bucket items and back, driven by a table that maps node names to
 * liquids. The constructor fills the table and registers the items, whose handlers lead to scoop
 * for the empty bucket and to pour for a filled one. Both ask refused about protection before they
 * change the map, and both return the stack that the user should hold afterwards.
 */
#include "base/bucket/bucket_package.h"

#include "platform/pos_text.h"

namespace wh::base {

namespace {

constexpr double lava_bucket_burn_s = 60;

}  // namespace

bucket_package::bucket_package(platform& p, const package_set&) : p_(p), S_(p.translator_for("bucket")) {
    p.registry.register_craftitem(
        "bucket:bucket_empty",
        {
            .description = S_("Empty Bucket"),
            .groups = {{"tool", 1}},
            .inventory_image = "bucket.png",
            .liquids_pointable = true,
            .on_use = [this](item_stack s, player_ref user,
                             const pointed_thing& pointed) { return scoop(std::move(s), user, pointed); },
        });
    const std::string steel = "default:steel_ingot";
    p.registry.register_craft(
        shaped_recipe{.output = "bucket:bucket_empty", .recipe = {{steel, "", steel}, {"", steel, ""}}});

    // The braces fill bucket_liquid in order: source, flowing, itemname, then force_renew, which
    // of these three only river water sets.
    register_liquid({"default:water_source", "default:water_flowing", "bucket:bucket_water"}, "bucket_water.png",
                    S_("Water Bucket"), {{"tool", 1}, {"water_bucket", 1}});
    register_liquid({"default:river_water_source", "default:river_water_flowing", "bucket:bucket_river_water", true},
                    "bucket_river_water.png", S_("River Water Bucket"), {{"tool", 1}, {"water_bucket", 1}});
    register_liquid({"default:lava_source", "default:lava_flowing", "bucket:bucket_lava"}, "bucket_lava.png",
                    S_("Lava Bucket"), {{"tool", 1}});
    // The replacement hands the empty bucket back when a lava bucket is burnt as fuel.
    p.registry.register_craft(fuel_recipe{.recipe = "bucket:bucket_lava",
                                          .burntime = lava_bucket_burn_s,
                                          .replacements = {{"bucket:bucket_lava", "bucket:bucket_empty"}}});
}

void bucket_package::register_liquid(bucket_liquid liquid, std::string_view image, std::string_view description,
                                     group_map groups) {
    // Each name gets its own copy of the record, so a later edit must change both entries.
    // Registering a name again replaces its entry.
    liquids_[liquid.source] = liquid;
    liquids_[liquid.flowing] = liquid;
    // Such a liquid stays in the table, where scoop finds it and declines to take it, but it gets
    // no bucket item.
    if (liquid.itemname.empty()) return;
    // The source is captured by value at registration: editing the table later alters what scoop
    // does, not what this bucket pours. A stack_max of 1 also matters to pour, which gives back a
    // single empty bucket for the whole stack.
    p_.registry.register_craftitem(
        liquid.itemname,
        {
            .description = std::string(description),
            .groups = std::move(groups),
            .inventory_image = std::string(image),
            .stack_max = 1,
            .liquids_pointable = true,
            .on_place = [this, source = liquid.source](
                            item_stack s, player_ref user,
                            const pointed_thing& pointed) { return pour(source, std::move(s), user, pointed); },
        });
}

// Has side effects when it returns true: the attempt is logged and reported as a violation. An
// invalid user is checked under an empty name and logged as "A mod".
bool bucket_package::refused(node_pos pos, player_ref user, const std::string& action) const {
    const std::string who = user.valid() ? user.name() : "";
    if (!p_.map.is_protected(pos, who)) return false;
    p_.log.action((who.empty() ? std::string("A mod") : who) + " tried to " + action + " at protected position " +
                  pos_text(pos) + " with a bucket");
    p_.map.record_protection_violation(pos, who);
    return true;
}

std::optional<item_stack> bucket_package::scoop(item_stack stack, player_ref user, const pointed_thing& pointed) {
    if (pointed.is_object()) {
        // The object is hit with plain capabilities, so the bucket adds nothing to the punch.
        const tool_capabilities bare{.full_punch_interval = 1.0};
        pointed.object.punch(user, 1.0, &bare);
        return std::nullopt;
    }
    if (!pointed.is_node()) return std::nullopt;
    const node n = p_.map.get_node(pointed.under);
    const std::string& name = p_.registry.name(n.id);
    const auto found = liquids_.find(name);
    // The table also holds flowing names, so a hit is not enough. "default:water_flowing" finds
    // the water entry, but its source is "default:water_source", so the node is punched and not
    // scooped.
    if (found == liquids_.end() || found->second.itemname.empty() || found->second.source != name) {
        // Anything else is punched, as a bare hand would.
        const item_def& def = p_.registry.def(n.id);
        if (def.on_punch) def.on_punch(pointed.under, n, user, pointed);
        return std::nullopt;
    }
    // A copy, so the record stays usable even if a handler called below edits the table.
    const bucket_liquid liquid = found->second;
    if (refused(pointed.under, user, "take " + name)) return std::nullopt;

    item_stack filled(liquid.itemname);
    // With 5 empty buckets, 4 stay in the hand and the filled one goes to the main inventory; what
    // does not fit is dropped at the user's position, or at the node if there is none. A lone
    // bucket is simply exchanged.
    if (stack.count > 1) {
        stack.take(1);
        const item_stack rest = user.inventory().add_item("main", filled);
        if (!rest.empty()) {
            const vec3 at = user.pos_or(pointed.under.center());
            p_.objects.add_item({at.x, std::floor(at.y + 0.5), at.z}, rest);
        }
    } else {
        stack = filled;
    }
    bool renewed = false;
    if (liquid.force_renew) {
        // Looked up before the node is cleared; when another source is found within one node, the
        // scooped one is left standing.
        const std::optional<node_pos> twin = p_.map.find_node_near(pointed.under, 1, {liquid.source});
        renewed = twin.has_value();
    }
    if (!renewed) p_.map.set_node(pointed.under, "air");
    return stack;
}

std::optional<item_stack> bucket_package::pour(const std::string& source, item_stack stack, player_ref user,
                                               const pointed_thing& pointed) {
    if (!pointed.is_node()) return std::nullopt;
    const std::optional<node> under = p_.map.get_node_or_null(pointed.under);
    if (!under) return stack;
    const item_def& under_def = p_.registry.def(under->id);
    // A node's own right-click wins over pouring unless a player is sneaking. is_player is tested
    // first, so controls are read only for a real player.
    if (under_def.on_rightclick && !(user.is_player() && user.controls().sneak))
        return under_def.on_rightclick(pointed.under, *under, user, std::move(stack), pointed);

    node_pos target = pointed.under;
    // A replaceable node is overwritten by the liquid itself; otherwise the liquid goes to the
    // cell in front of the pointed face, which must be known, registered and replaceable. If not,
    // the full bucket is returned.
    if (!under_def.buildable_to) {
        target = pointed.above;
        const std::optional<node> there = p_.map.get_node_or_null(target);
        if (!there || !p_.registry.find(p_.registry.name(there->id)) || !p_.registry.def(there->id).buildable_to)
            return stack;
    }
    // Comes after the target is settled, because the pointed cell and the one in front of it may
    // differ in protection.
    if (refused(target, user, "place " + source)) return stack;
    p_.map.set_node(target, source);
    return item_stack("bucket:bucket_empty");
}

}  // namespace wh::base
