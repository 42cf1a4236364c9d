/*
 * Keeps one package's values as text in a sorted map and converts to and from numbers at the
 * edges. The setters all go through set_string(), which notes the key in changed_ when the text
 * really differs. A save reads those notes through add_changes() and, once committed, passes its
 * changes to mark_saved(), which clears the notes. The table may change again between those two
 * calls without losing anything.
 */
#include "engine/storage/package_storage_table.h"

#include <charconv>
#include <climits>
#include <cmath>

namespace wh::engine {
namespace {

// Leading and trailing blanks are forgiven, as a hand-edited number would have them.
std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

std::optional<double> parse_number(std::string_view text) {
    text = trim(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    double n = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    // from_chars() takes no leading plus, hence the strip above, and stops at the first character
    // it cannot use, so "12abc" fails the end check; "inf" and "nan" do parse and are refused by
    // isfinite().
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || !std::isfinite(n)) return std::nullopt;
    return n;
}

}  // namespace

package_storage_table::package_storage_table(std::string package, std::map<std::string, std::string> stored)
    : package_(std::move(package)), values_(stored.begin(), stored.end()) {}

std::string package_storage_table::get_string(std::string_view key) const {
    auto it = values_.find(key);
    return it == values_.end() ? std::string() : it->second;
}

int package_storage_table::get_int(std::string_view key) const {
    auto n = parse_number(get_string(key));
    if (!n) return 0;
    // A stored fraction reads as its whole part; a number beyond int reads as the nearest int.
    double whole = std::trunc(*n);
    // Clamped before the cast, since converting an out-of-range double to int is undefined: "-3.9"
    // gives -3, "1e12" gives INT_MAX.
    if (whole > INT_MAX) return INT_MAX;
    if (whole < INT_MIN) return INT_MIN;
    return int(whole);
}

double package_storage_table::get_float(std::string_view key) const {
    return parse_number(get_string(key)).value_or(0.0);
}

bool package_storage_table::contains(std::string_view key) const { return values_.find(key) != values_.end(); }

void package_storage_table::set_string(std::string_view key, std::string_view text) {
    auto it = values_.find(key);
    if (text.empty()) {
        if (it == values_.end()) return;
        values_.erase(it);
    } else if (it != values_.end()) {
        if (it->second == text) return;
        it->second = std::string(text);
    } else {
        values_.emplace(std::string(key), std::string(text));
    }
    // Just the key is noted, so ten writes between saves become one change carrying the last
    // value.
    changed_.insert(std::string(key));
}

void package_storage_table::set_int(std::string_view key, long long n) { set_string(key, std::to_string(n)); }

void package_storage_table::set_float(std::string_view key, double n) {
    if (!std::isfinite(n)) n = 0;  // no text would read back as it
    char text[32];
    // Gives the shortest text that reads back as the same double, at most 24 characters, so it
    // fits.
    auto [end, ec] = std::to_chars(text, text + sizeof text, n);
    set_string(key, std::string_view(text, std::size_t(end - text)));
}

std::vector<std::string> package_storage_table::keys() const {
    std::vector<std::string> out;
    out.reserve(values_.size());
    for (const auto& [k, v] : values_) out.push_back(k);
    return out;
}

// Leaves changed_ alone, so the changes of a failed save are offered again.
void package_storage_table::add_changes(save_batch& batch) const {
    for (const auto& key : changed_) {
        auto it = values_.find(key);
        batch.package_storage.push_back(
            {.package = package_, .key = key, .value = it == values_.end() ? std::nullopt : std::optional(it->second)});
    }
}

}  // namespace wh::engine

namespace wh::engine {

void package_storage_table::mark_saved(const package_storage_change& saved) {
    auto changed = changed_.find(saved.key);
    if (changed == changed_.end()) return;
    auto now = values_.find(saved.key);
    // Values are compared: if "5" was taken and the key now holds "6", it stays pending; changed
    // to "6" and back to "5", it is done.
    const bool same = saved.value ? now != values_.end() && now->second == *saved.value : now == values_.end();
    if (same) changed_.erase(changed);
}

}  // namespace wh::engine
