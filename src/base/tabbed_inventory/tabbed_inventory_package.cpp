/*
 * Keeps the registered inventory pages and, for each player, which page is open, and turns the two
 * into the screen behind the inventory key. Joining builds the first screen. After that a tab
 * press arrives in receive, passes through set_page and ends in set_player_inventory_formspec,
 * which rebuilds the tab row, asks the page for its elements and installs the result. The row
 * stored in the player's context is what ties a pressed button back to a page, so row and screen
 * are made together.
 */
#include "base/tabbed_inventory/tabbed_inventory_package.h"

namespace wh::base {

namespace {

constexpr std::string_view tab_prefix = "tab_";
constexpr double tab_width = 1.9;  // units a tab

}  // namespace

tabbed_inventory_package::tabbed_inventory_package(platform& p, const package_set&)
    : p_(p), S_(p.translator_for("tabbed_inventory")) {
    const inventory_location own{.type = inventory_location::kind::none};
    register_page(
        crafting_page,
        {
            .title = S_("Crafting"),
            .get =
                [own](player_ref, page_context&) {
                    return std::vector<screen_element>{
                        ui::list{.location = own, .list_name = "craft", .pos = {1.75, 0.5}, .width = 3, .height = 3},
                        ui::image{
                            .pos = {4.75, 1.5}, .size = {1, 1}, .texture = "gui_furnace_arrow_bg.png^[transformR270"},
                        ui::list{
                            .location = own, .list_name = "craftpreview", .pos = {5.75, 1.5}, .width = 1, .height = 1},
                        ui::list_ring{.location = own, .list_name = "main"},
                        ui::list_ring{.location = own, .list_name = "craft"},
                    };
                },
        });
    p.players.on_joinplayer([this](player_ref player, bool) {
        if (enabled) set_player_inventory_formspec(player);
    });
    // Forgetting the context here means a player who comes back starts on the crafting page again,
    // with an empty value map.
    p.players.on_leaveplayer([this](player_ref player, bool) { contexts_.erase(player.name()); });
    p.screens.on_receive_fields([this](player_ref player, std::string_view screen_name, const screen_fields& fields) {
        // The inventory key's screen has no name.
        return enabled && screen_name.empty() && receive(player, fields);
    });
}

// Registering a name again replaces the page but keeps its place in the tab row. Every key in
// order_ therefore has an entry in pages_, which the rebuild relies on when it calls at().
void tabbed_inventory_package::register_page(std::string_view name, inventory_page page) {
    const std::string key(name);
    if (!pages_.contains(key)) order_.push_back(key);
    pages_.insert_or_assign(key, std::move(page));
}

bool tabbed_inventory_package::override_page(std::string_view name, const std::function<void(inventory_page&)>& edit) {
    const auto it = pages_.find(name);
    if (it == pages_.end()) return false;
    edit(it->second);
    return true;
}

page_context& tabbed_inventory_package::context(player_ref player) {
    auto [it, fresh] = contexts_.try_emplace(player.name());
    if (fresh) it->second.page = std::string(crafting_page);
    return it->second;
}

screen tabbed_inventory_package::make_formspec(player_ref, const page_context& context,
                                               std::vector<screen_element> content, bool show_inventory,
                                               vec2 size) const {
    screen s{.size = size};
    // Buttons are numbered from 1 by their place in nav, not by page name: the third tab sits at x
    // = 2 * 1.9 = 3.8 and is called tab_3. receive must count the same way.
    for (size_t i = 0; i < context.nav.size(); ++i) {
        const auto page = pages_.find(context.nav[i]);
        s.add(ui::button{.pos = {double(i) * tab_width, -0.9},
                         .size = {tab_width, 0.8},
                         .name = std::string(tab_prefix) + std::to_string(i + 1),
                         .text = page == pages_.end() ? context.nav[i] : page->second.title});
    }
    for (screen_element& e : content) s.elements.push_back(std::move(e));
    if (show_inventory) {
        // The first row shows slots 0 to 7; the block below starts at slot 8 and shows the next
        // 24.
        s.add(ui::list{.list_name = "main", .pos = {0, 4.7}, .width = 8, .height = 1})
            .add(ui::list{.list_name = "main", .pos = {0, 5.85}, .width = 8, .height = 3, .start = 8});
    }
    return s;
}

void tabbed_inventory_package::set_player_inventory_formspec(player_ref player) {
    page_context& ctx = context(player);
    ctx.nav.clear();
    for (const std::string& name : order_) {
        const inventory_page& page = pages_.at(name);
        if (!page.is_in_nav || page.is_in_nav(player)) ctx.nav.push_back(name);
    }
    // The open page may have been hidden from this player since the last build. The crafting page
    // is the fallback because the constructor registers it, so the second find succeeds.
    auto page = pages_.find(ctx.page);
    if (page == pages_.end() || (page->second.is_in_nav && !page->second.is_in_nav(player))) {
        ctx.page = std::string(crafting_page);
        page = pages_.find(ctx.page);
    }
    std::vector<screen_element> content =
        page->second.get ? page->second.get(player, ctx) : std::vector<screen_element>{};
    const screen s = make_formspec(player, ctx, std::move(content), page->second.show_inventory);
    player.set_inventory_screen(s);
    // An open inventory shows the change at once.
    const std::optional<std::string> open = p_.screens.open_screen(player.name());
    if (open && open->empty()) p_.screens.show(player.name(), "", s);
}

// An unknown name changes nothing. Otherwise on_leave runs while ctx.page still names the old
// page, and on_enter runs before the rebuild, so whatever it stores in the context is there when
// get draws the page.
void tabbed_inventory_package::set_page(player_ref player, std::string_view name) {
    page_context& ctx = context(player);
    const auto next = pages_.find(name);
    if (next == pages_.end()) return;
    if (const auto old = pages_.find(ctx.page); old != pages_.end() && old->second.on_leave)
        old->second.on_leave(player, ctx);
    ctx.page = std::string(name);
    if (next->second.on_enter) next->second.on_enter(player, ctx);
    set_player_inventory_formspec(player);
}

bool tabbed_inventory_package::receive(player_ref player, const screen_fields& fields) {
    page_context& ctx = context(player);
    for (size_t i = 0; i < ctx.nav.size(); ++i) {
        if (fields.contains(std::string(tab_prefix) + std::to_string(i + 1))) {
            // A copy, because the rebuild inside set_page clears ctx.nav, and a view into it would
            // dangle.
            const std::string target = ctx.nav[i];
            set_page(player, target);
            return true;
        }
    }
    const auto page = pages_.find(ctx.page);
    if (page == pages_.end() || !page->second.on_player_receive_fields) return false;
    return page->second.on_player_receive_fields(player, ctx, fields);
}

}  // namespace wh::base
