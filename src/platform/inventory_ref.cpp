/*
 * Reads and writes the stacks of one location through its host, asking the host for the lists
 * afresh on every call, so that no pointer into them outlives a call. Reads look up the named list
 * and fall back to an empty answer when the host, the location or the list is missing. Writes that
 * store stacks resolve item names through as_item first, so that later comparisons by name match,
 * and then tell the host through changed. Adding and the test for room share add_to, which works
 * on a bare vector and knows nothing of hosts.
 */
#include <algorithm>

#include "platform/inventory.h"

namespace wh {

namespace {

// A list larger than this is a package's mistake; capping it keeps one bad call from
// taking all memory.
constexpr int max_list_size = 65535;

// Gives the first list of that name, or null, also when the location has no lists at all. The
// pointer goes into the vector, so adding or removing a list makes it stale.
inventory_list* find_list(std::vector<inventory_list>* lists, std::string_view name) {
    if (!lists) return nullptr;
    for (auto& l : *lists) {
        if (l.name == name) return &l;
    }
    return nullptr;
}

// The stack as the list holds it: named by the item that an alias stands for.
item_stack as_item(const inventory_host& host, item_stack s) {
    if (!s.empty()) s.name = host.item_name(s.name);
    return s;
}

}  // namespace

bool inventory_ref::valid() const { return host_ && host_->lists(loc_, false) != nullptr; }

int inventory_ref::size(std::string_view list) const {
    auto* l = host_ ? find_list(host_->lists(loc_, false), list) : nullptr;
    return l ? int(l->stacks.size()) : 0;
}

// Growing adds empty slots at the end, and shrinking drops the stacks in the slots cut off. A
// negative size is ignored, and one of 70000 becomes 65535.
void inventory_ref::set_size(std::string_view list, int n) const {
    if (!host_ || n < 0) return;
    // Only here is create true: sizing a list may give a location its first lists, while the other
    // methods look without making anything.
    auto* lists = host_->lists(loc_, true);
    if (!lists) return;
    n = std::min(n, max_list_size);
    auto* l = find_list(lists, list);
    if (n == 0) {
        // Size 0 removes the list.
        if (l) std::erase_if(*lists, [&](const inventory_list& e) { return e.name == list; });
    } else if (l) {
        l->stacks.resize(size_t(n));
    } else {
        lists->push_back({.name = std::string(list), .width = 0, .stacks = std::vector<item_stack>(size_t(n))});
    }
    host_->changed(loc_);
}

int inventory_ref::width(std::string_view list) const {
    auto* l = host_ ? find_list(host_->lists(loc_, false), list) : nullptr;
    return l ? l->width : 0;
}

// The width is just a number kept with the list: the slots stay as they are, and a missing list is
// not made.
void inventory_ref::set_width(std::string_view list, int w) const {
    auto* l = host_ ? find_list(host_->lists(loc_, false), list) : nullptr;
    if (!l || w < 0) return;
    l->width = w;
    host_->changed(loc_);
}

std::vector<std::string> inventory_ref::lists() const {
    std::vector<std::string> out;
    if (auto* ls = host_ ? host_->lists(loc_, false) : nullptr) {
        for (const auto& l : *ls) out.push_back(l.name);
    }
    return out;
}

item_stack inventory_ref::stack(std::string_view list, int i) const {
    auto* l = host_ ? find_list(host_->lists(loc_, false), list) : nullptr;
    if (!l || i < 0 || i >= int(l->stacks.size())) return {};
    return l->stacks[size_t(i)];
}

void inventory_ref::set_stack(std::string_view list, int i, const item_stack& s) const {
    auto* l = host_ ? find_list(host_->lists(loc_, false), list) : nullptr;
    if (!l || i < 0 || i >= int(l->stacks.size())) return;
    // An empty stack is stored as a fresh item_stack, so no leftover name or metadata stays in the
    // slot.
    l->stacks[size_t(i)] = s.empty() ? item_stack{} : as_item(*host_, s);
    host_->changed(loc_);
}

std::vector<item_stack> inventory_ref::list(std::string_view list) const {
    auto* l = host_ ? find_list(host_->lists(loc_, false), list) : nullptr;
    return l ? l->stacks : std::vector<item_stack>{};
}

void inventory_ref::set_list(std::string_view list, const std::vector<item_stack>& stacks) const {
    if (!host_) return;
    auto* l = find_list(host_->lists(loc_, false), list);
    if (!l) {
        // A missing list is made as long as the given vector. Given no stacks, set_size makes
        // nothing, the second lookup fails and the call ends there.
        set_size(list, int(stacks.size()));
        l = find_list(host_->lists(loc_, false), list);
        if (!l) return;
    }
    // The list keeps its size; stacks beyond it are left out, missing ones are empty.
    for (size_t i = 0; i < l->stacks.size(); ++i) {
        l->stacks[i] = i < stacks.size() && !stacks[i].empty() ? as_item(*host_, stacks[i]) : item_stack{};
    }
    host_->changed(loc_);
}

bool inventory_ref::is_empty(std::string_view list) const {
    auto* l = host_ ? find_list(host_->lists(loc_, false), list) : nullptr;
    // A missing list counts as empty too, so true here does not promise room.
    return !l || std::all_of(l->stacks.begin(), l->stacks.end(), [](const item_stack& s) { return s.empty(); });
}

namespace {

// Adds as much of `s` as fits into `stacks`: onto matching stacks first, then into empty slots.
item_stack add_to(std::vector<item_stack>& stacks, item_stack s, int max) {
    // With a max of 99, a matching slot of 90 and 20 to add, 9 go onto that slot and the other 11
    // into the first empty one.
    for (auto& slot : stacks) {
        if (s.empty()) break;
        if (slot.empty() || !slot.same_kind(s) || slot.count >= max) continue;
        int n = std::min(max - slot.count, s.count);
        slot.count += n;
        s.count -= n;
    }
    for (auto& slot : stacks) {
        if (s.count <= 0) break;
        if (!slot.empty()) continue;
        // The copy brings name and metadata along, and the count is then cut to what one slot may
        // hold: 250 items at a max of 99 fill empty slots with 99, 99 and 52.
        slot = s;
        slot.count = std::min(max, s.count);
        s.count -= slot.count;
    }
    // room_for_item relies on this: a leftover of nothing must test as empty.
    if (s.count <= 0) s.clear();
    return s;
}

}  // namespace

item_stack inventory_ref::add_item(std::string_view list, const item_stack& s) const {
    auto* l = host_ ? find_list(host_->lists(loc_, false), list) : nullptr;
    // Without a list the whole stack comes back as what did not fit, so the caller still has it.
    if (!l || s.empty()) return s;
    item_stack in = as_item(*host_, s);
    // A max below 1 is raised to 1, so that an empty slot can take at least one item.
    item_stack left = add_to(l->stacks, in, std::max(1, host_->stack_max(in.name)));
    if (left.count != in.count) host_->changed(loc_);
    return left;
}

bool inventory_ref::room_for_item(std::string_view list, const item_stack& s) const {
    auto* l = host_ ? find_list(host_->lists(loc_, false), list) : nullptr;
    if (!l) return false;
    if (s.empty()) return true;
    // This is a trial run of add_item's own step on a copy, so the two agree. A stack that fits
    // only in part has no room.
    auto copy = l->stacks;
    item_stack in = as_item(*host_, s);
    return add_to(copy, in, std::max(1, host_->stack_max(in.name))).empty();
}

bool inventory_ref::contains_item(std::string_view list, const item_stack& s, bool match_meta) const {
    auto* l = host_ ? find_list(host_->lists(loc_, false), list) : nullptr;
    if (!l) return false;
    // An empty stack is contained in a list that exists, but not in a missing one.
    if (s.empty()) return true;
    const std::string name = host_->item_name(s.name);
    // Counts add up across slots: 60 in one and 50 in another satisfy a request for 99.
    int have = 0;
    for (const auto& slot : l->stacks) {
        if (slot.name == name && (!match_meta || slot.meta == s.meta)) have += slot.count;
    }
    return have >= s.count;
}

item_stack inventory_ref::remove_item(std::string_view list, const item_stack& s) const {
    auto* l = host_ ? find_list(host_->lists(loc_, false), list) : nullptr;
    if (!l || s.empty()) return {};
    item_stack removed;
    int want = s.count;
    const std::string name = host_->item_name(s.name);
    // From the last slot backwards, so the hotbar at the front is spent last.
    for (auto it = l->stacks.rbegin(); it != l->stacks.rend() && want > 0; ++it) {
        if (it->empty() || it->name != name) continue;
        // Wanting 10 with 4 in the last matching slot takes those 4, then up to 6 from the
        // matching slot before it.
        item_stack got = it->take(want);
        if (removed.empty()) {
            // The first slot taken from gives the result its metadata. Later slots add only their
            // count, so the result can hold more than one slot's max.
            removed = got;
        } else {
            removed.count += got.count;
        }
        want -= got.count;
    }
    if (!removed.empty()) host_->changed(loc_);
    return removed;
}

}  // namespace wh
