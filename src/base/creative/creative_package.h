#pragma once
// The base game's creative page: every item a creative player may take, endlessly, with a
// search and pages, and a bin that swallows what is dropped into it.

#include <string>
#include <string_view>
#include <vector>

#include "platform/package.h"
#include "platform/platform.h"

namespace wh::base {

class tabbed_inventory_package;
struct page_context;

class creative_package : public package {
public:
    static constexpr std::string_view page = "creative:all";

    creative_package(platform& p, const package_set& loaded);

    // The items shown for a search text, sorted by name: a name or description holding the
    // text, letter case aside. Items in `not_in_creative_inventory` are never shown.
    std::vector<std::string> matching(std::string_view filter) const;

private:
    std::vector<screen_element> page_elements(player_ref player, page_context& ctx);
    bool receive(player_ref player, page_context& ctx, const screen_fields& fields);
    inventory_ref shelf_of(player_ref player);

    platform& p_;
    translator S_;
    tabbed_inventory_package* tabs_;
};

}  // namespace wh::base
