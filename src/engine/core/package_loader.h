#pragma once
// The packages of a running world: loaded one by one in the load order, each handed the
// platform and the packages loaded before it, and destroyed in reverse order.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/package.h"

namespace wh::engine {

class package_loader final : public package_set {
public:
    package_loader() = default;
    ~package_loader() override;
    package_loader(const package_loader&) = delete;
    package_loader& operator=(const package_loader&) = delete;

    package* find(std::string_view name) const override;
    std::vector<std::string> names() const override;
    std::vector<package*> all() const override;

    // Loads one package, after every package before it in the load order.
    void load(platform& api, const package_entry& entry);
    // Destroys every package, last loaded first.
    void unload();
    std::size_t size() const { return loaded_.size(); }

private:
    std::vector<std::pair<std::string, std::unique_ptr<package>>> loaded_;
};

}  // namespace wh::engine
