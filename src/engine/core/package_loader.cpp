/*
 * Keeps the loaded packages with their names in load order, which all() follows and unload()
 * reverses, while names() gives a sorted list without duplicates.
 */
#include "engine/core/package_loader.h"

#include <algorithm>

namespace wh::engine {

package_loader::~package_loader() { unload(); }

package* package_loader::find(std::string_view name) const {
    for (const auto& [n, p] : loaded_)
        if (n == name && p) return p.get();
    return nullptr;
}

std::vector<std::string> package_loader::names() const {
    std::vector<std::string> out;
    for (const auto& [n, p] : loaded_) out.push_back(n);
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

std::vector<package*> package_loader::all() const {
    std::vector<package*> out;
    for (const auto& [n, p] : loaded_)
        if (p) out.push_back(p.get());
    return out;
}

void package_loader::load(platform& api, const package_entry& entry) {
    if (!entry.load) return;
    // The entry is added only after its load function returns, so a package being loaded cannot
    // find itself in the set.
    auto p = entry.load(api, *this);
    // A package that gives no object still counts as loaded: it may only register things.
    loaded_.emplace_back(entry.name, std::move(p));
}

// Popping from the back fixes the order of destruction, which clear() does not promise.
void package_loader::unload() {
    while (!loaded_.empty()) loaded_.pop_back();
}

}  // namespace wh::engine
