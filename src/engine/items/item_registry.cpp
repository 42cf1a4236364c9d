/*
 * Keeps one world's item definitions, aliases, entity types and recipes in two phases split by
 * freeze(). While loading, definitions sit in a map by name and no loaded item has an id; freeze()
 * deals out ids in name order, moves the definitions into the table by id, and look-ups go through
 * the name index from then on. Each later change to a definition ends in edited(), which takes a
 * new version, marks the group sets stale, invalidates the recipe book and then calls the
 * listeners. Look-ups by name follow aliases through resolved() or id_entry(), where a registered
 * name wins over an alias of the same name. Recipe work is handed to the craft book.
 */
#include "engine/items/item_registry.h"

#include <algorithm>
#include <atomic>
#include <set>

#include "engine/items/craft_book.h"

namespace wh::engine {

namespace {

// Aliases that lead into a loop stop after this many hops, at the name reached.
constexpr int max_alias_hops = 32;
// Also the answer of stack_max() for a name that leads to no item.
constexpr int default_stack_max = 99;
constexpr std::string_view group_prefix = "group:";

// One count for every registry of the process, so that no two share a version.
std::uint64_t next_definitions_version() {
    // Relaxed order is enough: the number only has to be unique, and it publishes no other data.
    // The first version handed out is 1.
    static std::atomic<std::uint64_t> last{0};
    return last.fetch_add(1, std::memory_order_relaxed) + 1;
}

// Takes off one leading colon at most, so ":a" gives "a" and "::a" gives ":a". The result is a
// view into the argument and lives no longer than it.
std::string_view strip_colon(std::string_view name) {
    if (!name.empty() && name.front() == ':') name.remove_prefix(1);
    return name;
}

// These names can't be registered, overridden or unregistered. They are never in loading_, so
// look-ups made before freeze() have to ask for them separately.
bool is_builtin(std::string_view name) { return name == "air" || name == "ignore" || name == "unknown"; }

// Order for the binary searches in lists sorted by name. It must agree with the string order of
// loading_, since freeze() appends in that order and searches afterwards.
bool name_before(const item_def* d, std::string_view name) { return d->name < name; }

item_def air_def() {
    return {.name = "air",
            .type = item_type::node,
            .description = "Air",
            .groups = {{"not_in_creative_inventory", 1}},
            .drawtype = drawtype::airlike,
            .paramtype_light = true,
            .sunlight_propagates = true,
            .walkable = false,
            .pointable = false,
            .diggable = false,
            .buildable_to = true,
            .floodable = true,
            .is_ground_content = false,
            .drop = std::string()};
}

item_def ignore_def() {
    return {.name = "ignore",
            .type = item_type::node,
            .description = "Ignore",
            .groups = {{"not_in_creative_inventory", 1}},
            .drawtype = drawtype::airlike,
            .sunlight_propagates = false,
            .walkable = false,
            .pointable = false,
            .diggable = false,
            .buildable_to = false,
            .is_ground_content = false,
            .drop = std::string()};
}

// Besides being the built-in itself, this fills each id below the built-ins that freeze() gives to
// nobody, and the id of an item unregistered after freeze.
item_def unknown_def() {
    return {.name = "unknown",
            .type = item_type::node,
            .description = "Unknown Node",
            .groups = {{"not_in_creative_inventory", 1}},
            .inventory_image = "unknown_node.png",
            .tiles = {"unknown_node.png"},
            .is_ground_content = false};
}

}  // namespace

// Slots up to content_ignore exist from the start, so def() can fall back to content_unknown even
// before freeze().
item_registry::item_registry() : version_(next_definitions_version()), crafts_(std::make_unique<craft_book>()) {
    by_id_.reserve(content_ignore + 1);
    for (content_id id = 0; id <= content_ignore; ++id) by_id_.push_back(std::make_unique<item_def>(unknown_def()));
    *by_id_[content_air] = air_def();
    *by_id_[content_ignore] = ignore_def();
    ids_.emplace("air", content_air);
    ids_.emplace("ignore", content_ignore);
    ids_.emplace("unknown", content_unknown);
}

item_registry::~item_registry() = default;

// --- registration -----------------------------------------------------------------------

void item_registry::add_item(std::string_view raw_name, item_def&& def, item_type type) {
    // The empty name is the hand: what digs and punches when nothing is wielded.
    std::string name(strip_colon(raw_name));
    // Dropped silently: the built-ins keep the definitions the constructor gave them.
    if (is_builtin(name)) return;
    // The registered name and kind replace whatever the caller left in the definition. The local
    // name is a copy, so it stays usable after def is moved away.
    def.name = name;
    def.type = type;
    if (!frozen_) {
        // Registering a name again while loading assigns into the existing allocation, so the last
        // definition wins and pointers to it stay good.
        if (auto [it, fresh] = loading_.try_emplace(name); fresh) {
            it->second = std::make_unique<item_def>(std::move(def));
        } else {
            *it->second = std::move(def);
        }
        return;
    }
    // Once frozen a name keeps its id; a new name takes the next free one.
    if (auto it = ids_.find(name); it != ids_.end()) {
        *by_id_[it->second] = std::move(def);
        edited(it->second);
        return;
    }
    // The id is the index the definition is about to get, so it must be taken before the
    // push_back.
    content_id id = content_id(by_id_.size());
    by_id_.push_back(std::make_unique<item_def>(std::move(def)));
    ids_.emplace(name, id);
    sorted_.insert(std::lower_bound(sorted_.begin(), sorted_.end(), name, name_before), by_id_.back().get());
    // Comes last, so that listeners find the new item by id, by name and in the sorted list.
    edited(id);
}

void item_registry::register_node(std::string_view name, item_def def) {
    add_item(name, std::move(def), item_type::node);
}

void item_registry::register_craftitem(std::string_view name, item_def def) {
    add_item(name, std::move(def), item_type::craft);
}

void item_registry::register_tool(std::string_view name, item_def def) {
    // A tool does not stack unless its definition says otherwise.
    if (def.stack_max == default_stack_max) def.stack_max = 1;
    add_item(name, std::move(def), item_type::tool);
}

// A later registration of the same name replaces the earlier one. Entities have no content id, so
// this works the same before and after freeze and calls no listener.
void item_registry::register_entity(std::string_view name, entity_type type) {
    auto n = strip_colon(name);
    if (n.empty()) return;
    entities_.insert_or_assign(std::string(n), std::move(type));
}

// Follows aliases, so an edit through an old name reaches the item it leads to. Built-ins give
// null in both phases: while loading because loading_ lacks them, afterwards by the explicit
// check.
item_def* item_registry::find_mut(std::string_view name) {
    std::string_view n = resolved(strip_colon(name));
    if (!frozen_) {
        auto it = loading_.find(n);
        return it == loading_.end() ? nullptr : it->second.get();
    }
    auto it = ids_.find(n);
    if (it == ids_.end() || is_builtin(n)) return nullptr;
    return by_id_[it->second].get();
}

bool item_registry::override_item(std::string_view name, const std::function<void(item_def&)>& edit) {
    item_def* def = find_mut(name);
    if (!def || !edit) return false;
    // Copied before the edit, which gets the whole definition and may overwrite both fields.
    std::string keep_name = def->name;
    item_type keep_type = def->type;
    edit(*def);
    // An override changes what it names; who the item is stays.
    def->name = keep_name;
    def->type = keep_type;
    // Uses the definition's own name, not the argument, which may be an alias or carry a colon.
    // While loading there is no id to announce.
    if (frozen_) edited(ids_.find(keep_name)->second);
    return true;
}

// Does not follow aliases: taking away an alias's name leaves its target registered.
void item_registry::unregister_item(std::string_view raw_name) {
    std::string name(strip_colon(raw_name));
    if (is_builtin(name)) return;
    if (!frozen_) {
        loading_.erase(name);
        return;
    }
    auto it = ids_.find(name);
    if (it == ids_.end()) return;
    // The id stays taken (nodes of it may be on the map) and now reads as unknown.
    content_id id = it->second;
    // With the name gone from the index, registering it again gives a new id at the end of the
    // table instead of reviving this one.
    ids_.erase(it);
    // Has to happen before the slot is overwritten: sorted_ points at that very definition, and
    // once it was named "unknown" the search by its old name would miss it and the list would be
    // out of order.
    if (auto at = std::lower_bound(sorted_.begin(), sorted_.end(), name, name_before);
        at != sorted_.end() && (*at)->name == name)
        sorted_.erase(at);
    *by_id_[id] = unknown_def();
    edited(id);
}

void item_registry::register_alias(std::string_view from, std::string_view to) {
    auto f = strip_colon(from);
    // An alias to itself could never lead anywhere, and ":a" to "a" counts as one.
    if (f.empty() || f == strip_colon(to)) return;
    aliases_.insert_or_assign(std::string(f), std::string(strip_colon(to)));
}

void item_registry::register_alias_force(std::string_view from, std::string_view to) {
    // A registered name hides an alias, so the item has to go for the alias to take effect. A
    // built-in stays, and goes on hiding it.
    unregister_item(from);
    register_alias(from, to);
}

void item_registry::register_craft(shaped_recipe r) { crafts_->add(std::move(r)); }
void item_registry::register_craft(shapeless_recipe r) { crafts_->add(std::move(r)); }
void item_registry::register_craft(cooking_recipe r) { crafts_->add(std::move(r)); }
void item_registry::register_craft(fuel_recipe r) { crafts_->add(std::move(r)); }
int item_registry::clear_craft_output(std::string_view output) { return crafts_->clear_output(*this, output); }
int item_registry::clear_craft_input(craft_method method, std::string_view input) {
    return crafts_->clear_input(*this, method, input);
}

void item_registry::abort_loading(std::string_view why) {
    // The first reason is kept; later calls change nothing.
    if (!abort_reason_) abort_reason_ = std::string(why);
}

// --- loading ends -----------------------------------------------------------------------

void item_registry::freeze() {
    if (frozen_) return;
    // Set directly and not through edited(): ids are only now being given out, so no single id
    // changed and no listener runs.
    version_ = next_definitions_version();
    // Ids go by name, so the same packages give the same ids; the built-ins keep theirs.
    ids_.reserve(ids_.size() + loading_.size());
    sorted_.clear();
    sorted_.reserve(ids_.size() + loading_.size());
    content_id next = 0;
    // Walks the map in name order. The built-ins' ids are jumped over: after the name that gets
    // content_unknown - 1, the next one gets content_ignore + 1.
    for (auto& [name, def] : loading_) {
        while (next >= content_unknown && next <= content_ignore) ++next;
        // The first few take the places made for them; the others keep the allocation they
        // were loaded in.
        if (next < by_id_.size()) {
            *by_id_[next] = std::move(*def);
        } else {
            // Here next equals by_id_.size(): the jump lands just past the slots made by the
            // constructor, and from then on both grow by one per name. That keeps index and id the
            // same.
            by_id_.push_back(std::move(def));
        }
        ids_.emplace(name, next);
        sorted_.push_back(by_id_[next].get());
        ++next;
    }
    // For names that took a place made in advance, this frees the definition they were loaded in,
    // so a pointer from find() taken while loading does not outlast freeze() for them.
    loading_.clear();
    // The loaded names came in their order; the built-ins go in between.
    for (content_id b : {content_unknown, content_air, content_ignore}) {
        const item_def* d = by_id_[b].get();
        sorted_.insert(std::lower_bound(sorted_.begin(), sorted_.end(), d->name, name_before), d);
    }
    frozen_ = true;
    // A group look-up made while loading cached sets with the built-ins alone; this has them built
    // again with all items.
    groups_dirty_ = true;
    // The recipe index is built at the first look-up: the all-loaded callbacks still edit
    // items and recipes, and each edit would throw an index built here away.
}

void item_registry::run_mods_loaded() {
    if (loaded_callbacks_ran_) return;
    // Set before the loop, so a callback that calls this again returns at once instead of starting
    // over.
    loaded_callbacks_ran_ = true;
    // A callback may register more callbacks; they run too, after the others.
    for (size_t i = 0; i < loaded_callbacks_.size(); ++i) {
        // A copy, because a callback that registers another may make the vector reallocate and
        // move the function that is running. The index and the size read afresh at each step also
        // allow for growth.
        auto f = loaded_callbacks_[i];
        if (f) f();
    }
}

void item_registry::edited(content_id id) {
    // Version, groups and recipes are brought up to date before any listener runs, so a listener
    // that asks the registry gets answers that include the edit.
    version_ = next_definitions_version();
    groups_dirty_ = true;
    crafts_->invalidate();
    for (size_t i = 0; i < edit_listeners_.size(); ++i) {
        // Copied for the same reason as the loaded callbacks: a listener may add another one.
        auto f = edit_listeners_[i];
        f(id);
    }
}

// Const look-ups come through here, which is why the cache and its flag are mutable.
void item_registry::ensure_groups() const {
    if (!groups_dirty_) return;
    groups_dirty_ = false;
    group_members_.clear();
    for (size_t id = 0; id < by_id_.size(); ++id) {
        const item_def& d = *by_id_[id];
        // Leaves out slots whose name does not lead back to them. An item unregistered at id 300
        // is now named "unknown", which the index gives as content_unknown, not 300, so the slot
        // joins no group.
        if (auto it = ids_.find(d.name); it == ids_.end() || it->second != id) continue;
        for (const auto& [group, rating] : d.groups) {
            // A rating of 0 means not in the group, as in the checks by group() elsewhere; a
            // negative one counts as membership.
            if (rating != 0) group_members_[group].add(content_id(id));
        }
    }
}

// --- look-ups ---------------------------------------------------------------------------

std::string_view item_registry::resolved(std::string_view name) const {
    // The view returned points into the argument or into aliases_, so the argument must outlive
    // it. With a leading to b and b to a, 32 hops end at a again.
    for (int hop = 0; hop < max_alias_hops; ++hop) {
        // While loading, ids_ holds just the built-ins, so the loaded names are looked for in
        // loading_.
        if (frozen_ ? ids_.contains(name) : (loading_.contains(name) || is_builtin(name))) return name;
        auto it = aliases_.find(name);
        if (it == aliases_.end()) return name;
        name = it->second;
    }
    return name;
}

// A leading colon is not taken off here, nor in find(), id() and find_id(); callers that may have
// one strip it first.
std::string item_registry::resolve(std::string_view name) const { return std::string(resolved(name)); }

item_registry::name_index::const_iterator item_registry::id_entry(std::string_view name) const {
    // Only built-ins can be found at this stage. A loaded item gives the end, because its id comes
    // with freeze().
    if (!frozen_) return ids_.find(resolved(name));
    // As resolved() goes, each name looked up once.
    for (int hop = 0; hop < max_alias_hops; ++hop) {
        if (auto it = ids_.find(name); it != ids_.end()) return it;
        auto alias = aliases_.find(name);
        if (alias == aliases_.end()) return ids_.end();
        name = alias->second;
    }
    // The name reached after the last hop still gets its look-up, which keeps this in step with
    // resolved() followed by a find.
    return ids_.find(name);
}

const item_def* item_registry::find(std::string_view name) const {
    // Loaded definitions come first; a name not among them falls through to the index, which at
    // this stage can yield a built-in.
    if (!frozen_) {
        auto it = loading_.find(resolved(name));
        if (it != loading_.end()) return it->second.get();
    }
    auto it = id_entry(name);
    return it == ids_.end() ? nullptr : by_id_[it->second].get();
}

std::optional<content_id> item_registry::find_id(std::string_view name) const {
    // Before freeze a loaded item has no id, so it answers content_unknown, while a name that
    // nobody registered answers nothing.
    if (!frozen_) {
        const item_def* d = find(name);
        return d ? std::optional(id(d->name)) : std::nullopt;
    }
    auto it = id_entry(name);
    return it == ids_.end() ? std::nullopt : std::optional(it->second);
}

content_id item_registry::id(std::string_view name) const {
    auto it = id_entry(name);
    return it == ids_.end() ? content_unknown : it->second;
}

int item_registry::stack_max(std::string_view item_name) const {
    const item_def* d = find(item_name);
    // A definition with a stack size of 0 or less still counts as 1, so callers can divide by the
    // result.
    return d ? std::max(1, d->stack_max) : default_stack_max;
}

std::vector<const item_def*> item_registry::all_items() const {
    // The caller gets a copy and may register or unregister items while walking it. The pointers
    // stay good, though an item unregistered meanwhile reads as unknown.
    if (frozen_) return sorted_;
    // The definitions being loaded are in name order already; the built-ins go in between.
    std::vector<const item_def*> out;
    out.reserve(loading_.size() + 3);
    for (const auto& [name, def] : loading_) out.push_back(def.get());
    for (content_id b : {content_unknown, content_air, content_ignore}) {
        const item_def* d = by_id_[b].get();
        out.insert(std::lower_bound(out.begin(), out.end(), d->name, name_before), d);
    }
    return out;
}

// In order of the alias name, each with its direct target; chains are not followed.
std::vector<std::pair<std::string, std::string>> item_registry::aliases() const {
    return {aliases_.begin(), aliases_.end()};
}

std::vector<std::string> item_registry::entity_names() const {
    std::vector<std::string> out;
    for (const auto& [name, type] : entities_) out.push_back(name);
    return out;
}

// Takes off a colon but does not follow aliases, which serve items only.
const entity_type* item_registry::entity(std::string_view name) const {
    auto it = entities_.find(strip_colon(name));
    return it == entities_.end() ? nullptr : &it->second;
}

void item_registry::add_group_ids(content_set& out, std::string_view groups) const {
    // "a,b": members of every group named.
    std::vector<std::string_view> names;
    // "a,b" gives a and b, and a trailing comma adds nothing. An empty part in front or in the
    // middle, as in "a,,b", stays as a group with an empty name.
    while (!groups.empty()) {
        size_t comma = groups.find(',');
        names.push_back(groups.substr(0, comma));
        groups = comma == std::string_view::npos ? std::string_view{} : groups.substr(comma + 1);
    }
    if (names.empty()) return;
    ensure_groups();
    // Starts from the members of the first group and checks the others on each definition: for
    // "a,b,c", every id in a is tested for b and c. A group without members has no entry, so the
    // result is then empty.
    auto first = group_members_.find(names.front());
    if (first == group_members_.end()) return;
    if (names.size() == 1) {
        out.add_all(first->second);
        return;
    }
    for (content_id id : first->second.ids()) {
        const item_def& d = *by_id_[id];
        if (std::all_of(names.begin() + 1, names.end(), [&](std::string_view g) { return d.group(g) != 0; }))
            out.add(id);
    }
}

content_set item_registry::group_ids(std::string_view groups) const {
    content_set out;
    add_group_ids(out, groups);
    return out;
}

content_set item_registry::ids(const std::vector<std::string>& names_and_groups) const {
    content_set out;
    for (const auto& entry : names_and_groups) {
        std::string_view e = entry;
        if (e.starts_with(group_prefix)) {
            add_group_ids(out, e.substr(group_prefix.size()));
            continue;
        }
        auto it = id_entry(strip_colon(e));
        // Names that lead to no item are skipped. Going through id() would put content_unknown
        // into the set for them.
        if (it != ids_.end()) out.add(it->second);
    }
    return out;
}

bool item_registry::matches(std::string_view item, const std::vector<std::string>& names_and_groups) const {
    // Both sides are resolved before comparing: with an alias from old to new, the entry "old"
    // matches the item "new", and the other way round.
    std::string_view name = resolved(item);
    const item_def* d = find(name);
    for (const auto& entry : names_and_groups) {
        std::string_view e = entry;
        if (e.starts_with(group_prefix)) {
            // An item that nobody registered matches no entry, not even one with its own name.
            if (!d) continue;
            std::string_view gs = e.substr(group_prefix.size());
            // A bare "group:" matches nothing, in line with add_group_ids(). The groups are read
            // from the definition and not from the id sets, so this also works before freeze.
            bool all = !gs.empty();
            while (!gs.empty() && all) {
                size_t comma = gs.find(',');
                all = d->group(gs.substr(0, comma)) != 0;
                gs = comma == std::string_view::npos ? std::string_view{} : gs.substr(comma + 1);
            }
            if (all) return true;
        } else if (d && resolved(strip_colon(e)) == name) {
            return true;
        }
    }
    return false;
}

craft_result item_registry::craft(craft_method method, int width, const std::vector<item_stack>& grid) const {
    return crafts_->craft(*this, method, width, grid);
}

std::optional<shaped_recipe> item_registry::recipe_for(std::string_view output) const {
    return crafts_->recipe_for(*this, output);
}

// --- listings ---------------------------------------------------------------------------

std::vector<std::string> item_registry::item_names() const {
    std::vector<std::string> out;
    for (const item_def* d : all_items()) {
        // The hand has an empty name and is left out.
        if (!d->name.empty()) out.push_back(d->name);
    }
    return out;
}

std::vector<std::string> item_registry::alias_names() const {
    std::vector<std::string> out;
    for (const auto& [from, to] : aliases_) out.push_back(from);
    return out;
}

// Collects every name in use first and looks them up at the end, so it gives a full answer only
// after all registrations are in.
std::vector<std::string> item_registry::unresolved_names() const {
    std::vector<std::string> mentioned = references_;
    for (const auto& [from, to] : aliases_) mentioned.push_back(to);
    crafts_->referenced_names(mentioned);
    auto add_text = [&](const std::string& text) {
        // Drops are written as item stacks, so only the name part is kept; text that does not
        // parse or gives an empty stack is passed over.
        if (auto s = item_stack::parse(text); s && !s->empty()) mentioned.push_back(s->name);
    };
    for (const item_def* d : all_items()) {
        if (const auto* t = std::get_if<std::string>(&d->drop)) add_text(*t);
        if (const auto* table = std::get_if<drop_table>(&d->drop)) {
            for (const auto& e : table->items) {
                for (const auto& text : e.items) add_text(text);
            }
        }
        for (const auto* n : {&d->liquid_alternative_flowing, &d->liquid_alternative_source}) {
            if (!n->empty()) mentioned.push_back(*n);
        }
        for (const auto& c : d->connects_to) mentioned.push_back(c);
    }
    // Sorts the result and drops duplicates.
    std::set<std::string> out;
    for (auto& n : mentioned) {
        std::string_view v = strip_colon(n);
        // Group entries may stand where a name can, and an empty name refers to nothing worth
        // reporting.
        if (v.empty() || v.starts_with(group_prefix)) continue;
        // Reports the end of the alias chain: with a leading to b, b to c and no item c, both
        // mentions come out as one c.
        if (!find(v)) out.insert(resolve(v));
    }
    return {out.begin(), out.end()};
}

}  // namespace wh::engine
