/*
 * Lets players carry liquids in cave buckets: an empty bucket scoops up a source, and a filled one
 * pours it out again. Liquids are first recorded by node name, then indexed by content id once the
 * packages have loaded, so that scooping needs just a table lookup. Scooping and pouring both ask
 * for protection before they change the map. The table near the end supplies the liquids and their
 * bucket items.
 */
#include "mods/grottoreach/cave_bucket.h"

#include "mods/grottoreach/cave_families.h"
#include "platform/pos_text.h"

namespace wh::mods {

namespace {

// Must stay at 1: pour returns a single empty bucket in place of the whole stack, so larger stacks
// would lose the rest.
constexpr int filled_stack_max = 1;
constexpr int empty_stack_max = 99;

// The 26 cells around a position.
bool source_beside(const node_map& map, node_pos pos, content_id source) {
    // The centre is skipped because the scan runs while the scooped source still stands there;
    // counting it would make each source its own neighbour. Diagonal cells count.
    for (int dz = -1; dz <= 1; ++dz)
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if ((dx || dy || dz) && map.get_node(pos + node_pos{dx, dy, dz}).id == source) return true;
    return false;
}

}  // namespace

// Ids are looked up late because the liquids may belong to packages that load after this one. The
// callback holds this, so the object must stay at its address until it has run.
bucket_cave::bucket_cave(platform& p) : p_(p) {
    p.registry.on_mods_loaded([this] { index_liquids(); });
}

// Files one record under both the source and the flowing name. With an empty itemname the liquid
// is known but gets no bucket, and scoop will refuse it. Call this before loading ends, as later
// entries miss the index.
void bucket_cave::register_liquid(std::string source, std::string flowing, std::string itemname,
                                  std::string inventory_image, std::string description, group_map groups,
                                  bool force_renew) {
    auto record = std::make_shared<const cave_liquid>(
        cave_liquid{.source = source, .flowing = flowing, .itemname = itemname, .force_renew = force_renew});
    by_name_[source] = record;
    by_name_[flowing] = record;
    if (itemname.empty()) return;
    p_.registry.register_craftitem(
        itemname, {
                      .description = std::move(description),
                      .groups = std::move(groups),
                      .inventory_image = std::move(inventory_image),
                      .stack_max = filled_stack_max,
                      .liquids_pointable = true,
                      .on_place =
                          [this, record](item_stack held, player_ref user, const pointed_thing& pointed) {
                              return pour(*record, std::move(held), user, pointed);
                          },
                  });
}

void bucket_cave::register_empty_bucket() {
    p_.registry.register_craftitem(
        empty_bucket,
        {
            .description = "Empty Cave Bucket",
            .inventory_image = "bucket_cave.png",
            .stack_max = empty_stack_max,
            .liquids_pointable = true,
            .on_use = [this](item_stack held, player_ref user,
                             const pointed_thing& pointed) { return scoop(std::move(held), user, pointed); },
        });
}

// Accepts the source or the flowing name and gives null for others. Don't keep the pointer across
// a new registration of that name, which replaces the record.
const cave_liquid* bucket_cave::liquid(std::string_view node_name) const {
    auto it = by_name_.find(node_name);
    return it == by_name_.end() ? nullptr : it->second.get();
}

// Names without a registered node are skipped. Both tables grow together and share their indices:
// with a source at id 40 and its flow at 41, they reach size 42 and sources_ holds 40 in both
// places.
void bucket_cave::index_liquids() {
    by_id_.clear();
    sources_.clear();
    for (const auto& [name, record] : by_name_) {
        const content_id id = p_.registry.id(name);
        if (id == content_unknown || id == content_ignore) continue;
        if (id >= by_id_.size()) {
            by_id_.resize(size_t(id) + 1);
            sources_.resize(size_t(id) + 1, content_ignore);
        }
        by_id_[id] = record;
        sources_[id] = p_.registry.id(record->source);
    }
}

const cave_liquid* bucket_cave::liquid_of(content_id id) const {
    return id < by_id_.size() ? by_id_[id].get() : nullptr;
}

// Returns true when the action must stop, and has then already logged and recorded the attempt. An
// empty name is logged as "A mod".
bool bucket_cave::check_protection(node_pos pos, std::string_view name, std::string_view action) {
    if (!p_.map.is_protected(pos, name)) return false;
    p_.log.action(std::string(name.empty() ? "A mod" : name) + " tried to " + std::string(action) +
                  " at protected position " + pos_text(pos) + " with a cave bucket");
    p_.map.record_protection_violation(pos, name);
    return true;
}

std::optional<item_stack> bucket_cave::scoop(item_stack held, player_ref user, const pointed_thing& pointed) {
    if (pointed.is_object()) {
        // A bucket swung at a creature or a player is a bare punch.
        const tool_capabilities punch_only{.full_punch_interval = 1.0};
        pointed.object.punch(user, 1.0, &punch_only);
        return std::nullopt;
    }
    if (!pointed.is_node()) return std::nullopt;
    const node_pos pos = pointed.under;
    const node n = p_.map.get_node(pos);
    const cave_liquid* liquid = liquid_of(n.id);
    // Only a source maps to itself in sources_, so flowing liquid is refused. The null test comes
    // first because it also proves that the id lies within the table.
    const bool takeable = liquid && !liquid->itemname.empty() && sources_[n.id] == n.id;
    if (!takeable) {
        if (n.id != content_unknown && n.id != content_ignore) {
            // Passes the punch on, so nodes that react to punching still do so when hit with a
            // bucket.
            const item_def& def = p_.registry.def(n.id);
            if (def.on_punch) def.on_punch(pos, n, user, pointed);
        }
        return std::nullopt;
    }
    if (check_protection(pos, user.name(), "take " + p_.registry.name(n.id))) return std::nullopt;

    const item_stack filled(liquid->itemname);
    // Filled buckets don't stack with empty ones, so one is split off: from five empties, four
    // stay in hand and the filled one goes to the inventory, or to the ground if that is full.
    if (held.count > 1) {
        const inventory_ref inv = user.inventory();
        if (inv.room_for_item("main", filled)) {
            inv.add_item("main", filled);
        } else if (const std::optional<vec3> at = user.pos()) {
            p_.objects.add_item({at->x, double(round_coord(at->y)), at->z}, filled);
        }
        held.count -= 1;
    } else {
        held = filled;
    }
    // Ordinary sources are removed. A renewing one stays if another source touches it, and the
    // neighbours are scanned only in that case.
    if (!liquid->force_renew || !source_beside(p_.map, pos, n.id)) p_.map.set_node(pos, node{.id = content_air});
    return held;
}

std::optional<item_stack> bucket_cave::pour(const cave_liquid& liquid, item_stack held, player_ref user,
                                            const pointed_thing& pointed) {
    if (!pointed.is_node()) return std::nullopt;
    const std::optional<node> under = p_.map.get_node_or_null(pointed.under);
    // Gives null for cells that are not loaded or not known, so a non-null result also means that
    // the node itself may be read.
    auto registered = [this](std::optional<node> n) -> const item_def* {
        if (!n || n->id == content_ignore || n->id == content_unknown) return nullptr;
        return &p_.registry.def(n->id);
    };
    const item_def* under_def = registered(under);
    // The pointed node's own right-click goes first, so a chest opens instead of being flooded. A
    // sneaking player skips this; a user who is not a player can't.
    if (under_def && under_def->on_rightclick && !(user.is_player() && user.controls().sneak))
        return under_def->on_rightclick(pointed.under, *under, user, std::move(held), pointed);

    // Replaces the pointed node if it gives way to building, otherwise tries the cell in front of
    // it. If neither gives way, the bucket comes back still full.
    node_pos target = pointed.under;
    if (!under_def || !under_def->buildable_to) {
        target = pointed.above;
        const item_def* above_def = registered(p_.map.get_node_or_null(target));
        if (!above_def || !above_def->buildable_to) return held;
    }
    if (check_protection(target, user.valid() ? user.name() : "", "place " + liquid.source)) return std::nullopt;
    p_.map.set_node(target, liquid.source);
    return item_stack(empty_bucket);
}

}  // namespace wh::mods

namespace wh::mods {

namespace {

struct takeable_liquid {
    const char* source;
    const char* flowing;
    const char* bucket;
    const char* image;
    const char* label;
    // Left out in a row, it is false and scooping takes the source away.
    bool force_renew = false;
};

// clang-format off
const takeable_liquid takeable_liquids[] = {
    {"grottoreach:water_source", "grottoreach:water_flowing", "grottoreach:bucket_cavewater",
     "bucket_cave_cavewater.png", "Cave Water Bucket"},
    {"default:water_source", "default:water_flowing", "grottoreach:bucket_water", "bucket_cave_water.png",
     "Water Bucket"},
    // River water stays where another source of it stands beside.
    {"default:river_water_source", "default:river_water_flowing", "grottoreach:bucket_river_water",
     "bucket_cave_river_water.png", "River Water Bucket", true},
};
// clang-format on

}  // namespace

// Registers the empty bucket and its recipe, then one filled bucket for each row of the table. The
// shared group lets recipes accept any of these buckets.
void register_cave_buckets(bucket_cave& buckets, registry& r) {
    r.register_craft(shaped_recipe{
        .output = std::string(bucket_cave::empty_bucket),
        .recipe = {{"default:steel_ingot", "", "grottoreach:dripstonecave_bottom"}, {"", "group:wood", ""}}});
    buckets.register_empty_bucket();
    for (const takeable_liquid& l : takeable_liquids)
        buckets.register_liquid(l.source, l.flowing, l.bucket, l.image, l.label, {{"water_bucket_cave", 1}},
                                l.force_renew);
}

}  // namespace wh::mods
