#pragma once
// The base game's tabbed inventory: the screen the inventory key opens, a row of tabs over
// pages that packages register, and the crafting page every player starts on.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/package.h"
#include "platform/platform.h"

namespace wh::base {

// What the inventory remembers of one player while they are here.
struct page_context {
    std::string page;              // the open page
    std::vector<std::string> nav;  // the pages in the tab row, in order
    value_map fields;              // anything a page keeps (a search text, a page number)
};

struct inventory_page {
    std::string title;
    // Absent: always in the tab row.
    std::function<bool(player_ref)> is_in_nav;
    // The page's own elements, placed above the player's lists.
    std::function<std::vector<screen_element>(player_ref, page_context&)> get;
    // True when the page handled the fields.
    std::function<bool(player_ref, page_context&, const screen_fields&)> on_player_receive_fields;
    std::function<void(player_ref, page_context&)> on_enter, on_leave;
    bool show_inventory = true;  // the player's main list under the page
};

class tabbed_inventory_package : public package {
public:
    static constexpr std::string_view crafting_page = "tabbed_inventory:crafting";

    tabbed_inventory_package(platform& p, const package_set& loaded);

    void register_page(std::string_view name, inventory_page page);
    bool override_page(std::string_view name, const std::function<void(inventory_page&)>& edit);
    // Builds the player's screen anew and makes it what the inventory key opens.
    void set_player_inventory_formspec(player_ref player);
    // The standard frame: the tab row, the page's elements and (when asked) the player's lists.
    screen make_formspec(player_ref player, const page_context& context, std::vector<screen_element> content,
                         bool show_inventory, vec2 size = {8, 8.6}) const;
    void set_page(player_ref player, std::string_view page);
    page_context& context(player_ref player);
    // False turns the tabbed screen off; players then keep the screen they had.
    bool enabled = true;

private:
    bool receive(player_ref player, const screen_fields& fields);

    platform& p_;
    translator S_;
    std::map<std::string, inventory_page, std::less<>> pages_;
    std::vector<std::string> order_;  // pages in registration order
    std::map<std::string, page_context, std::less<>> contexts_;
};

}  // namespace wh::base
