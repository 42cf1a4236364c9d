/*
 * Adds a page to the tabbed inventory where creative players search all listed items and take full
 * stacks. The page's state is the filter and page number in its context: receive changes them from
 * button presses and asks for a redraw, and page_elements reads them, refills the player's
 * detached shelf and lays out the screen. The shelf is named "creative_" plus the player's name,
 * and that name must agree wherever it is built. One bin is shared by all players.
 */
#include "base/creative/creative_package.h"

#include <algorithm>
#include <cctype>

#include "base/tabbed_inventory/tabbed_inventory_package.h"

namespace wh::base {

namespace {

constexpr int columns = 8, rows = 3;
// 8 by 3 gives 24 slots, which is also the step between the start slots of two pages.
constexpr int per_page = columns * rows;
constexpr const char* trash = "creative_trash";

// Works byte by byte. The cast is needed because tolower is undefined for negative values, which a
// plain char can hold.
std::string lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = char(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

creative_package::creative_package(platform& p, const package_set& loaded)
    : p_(p), S_(p.translator_for("creative")), tabs_(loaded.find_as<tabbed_inventory_package>()) {
    // Without the tabbed inventory there is no page to hang this on, so nothing is registered. The
    // other methods may then use tabs_ untested, as they are reached through the page.
    if (!tabs_) return;
    // What goes into the bin is gone.
    p.inventories.create_detached(
        trash, {.allow_put = [](inventory_ref, std::string_view, int, const item_stack&, player_ref) { return -1; }});
    tabs_->register_page(
        page,
        {
            .title = S_("All"),
            .is_in_nav = [&p](player_ref player) { return p.actions.is_creative_enabled(player.name()); },
            .get = [this](player_ref player, page_context& ctx) { return page_elements(player, ctx); },
            .on_player_receive_fields = [this](player_ref player, page_context& ctx,
                                               const screen_fields& fields) { return receive(player, ctx, fields); },
        });
    // Drops the player's shelf, which would otherwise remain after they leave; shelf_of makes a
    // new one when it is next needed.
    p.players.on_leaveplayer(
        [this](player_ref player, bool) { p_.inventories.remove_detached("creative_" + player.name()); });
}

// Returns names in sorted order, so the pages keep the same order from one redraw to the next. An
// empty filter lets all listed items through.
std::vector<std::string> creative_package::matching(std::string_view filter) const {
    const std::string wanted = lower(filter);
    std::vector<std::string> names;
    for (const item_def* def : p_.registry.all_items()) {
        // Leaves out unnamed and undescribed items and those marked as not for this list, such as
        // the head half of a bed.
        if (def->name.empty() || def->description.empty() || def->group("not_in_creative_inventory") > 0) continue;
        // An item is skipped only if both its name and its description lack the text. All sides
        // are in lower case, so case does not matter.
        if (!wanted.empty() && lower(def->name).find(wanted) == std::string::npos &&
            lower(def->description).find(wanted) == std::string::npos)
            continue;
        names.push_back(def->name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

// The player's own endless shelf: taking leaves the stack where it was.
inventory_ref creative_package::shelf_of(player_ref player) {
    const std::string name = "creative_" + player.name();
    // An existing shelf is used again; the rules below are set only when it is first made.
    if (inventory_ref shelf = p_.inventories.detached(name); shelf.valid()) return shelf;
    platform& p = p_;
    // Moving and putting are refused with 0. Taking asks for the creative right each time, so a
    // player who loses it can take nothing more even from a page still open.
    return p_.inventories.create_detached(
        name,
        {.allow_move = [](inventory_ref, std::string_view, int, std::string_view, int, int, player_ref) { return 0; },
         .allow_put = [](inventory_ref, std::string_view, int, const item_stack&, player_ref) { return 0; },
         .allow_take = [&p](inventory_ref, std::string_view, int, const item_stack& s,
                            player_ref who) { return p.actions.is_creative_enabled(who.name()) ? s.count : 0; },
         .on_take = [](inventory_ref inv, std::string_view list, int index, const item_stack& s,
                       player_ref) { inv.set_stack(list, index, s); }},
        player.name());
}

std::vector<screen_element> creative_package::page_elements(player_ref player, page_context& ctx) {
    const std::string filter(ctx.fields["filter"].as_string_or(""));
    const std::vector<std::string> items = matching(filter);
    // Rounds up: 50 items give (50 + 23) / 24 = 3 pages. No matches still give one page, which
    // keeps the clamp below valid.
    const int pages = std::max(1, (int(items.size()) + per_page - 1) / per_page);
    // receive steps the page without checking its range, so the limits are applied here: -1
    // becomes 0, and 3 of 3 pages becomes 2. The result is written back so that the next step
    // starts from a real page.
    const int at = std::clamp(ctx.fields["page"].as_int(0), 0, pages - 1);
    ctx.fields["page"] = at;

    const inventory_ref shelf = shelf_of(player);
    std::vector<item_stack> stacks;
    for (const std::string& name : items) {
        const item_def* def = p_.registry.find(name);
        // Each item is offered as a full stack.
        stacks.emplace_back(name, def ? def->stack_max : 1);
    }
    // The shelf holds all matches, not just one page; the list element shows a window of 24
    // starting at at * per_page, so page index 2 starts at slot 48.
    shelf.set_size("main", int(stacks.size()));
    shelf.set_list("main", stacks);
    const inventory_location shelf_at{.type = inventory_location::kind::detached, .name = "creative_" + player.name()};
    const inventory_location bin{.type = inventory_location::kind::detached, .name = trash};
    return {
        ui::list{.location = shelf_at,
                 .list_name = "main",
                 .pos = {0, 0.3},
                 .width = columns,
                 .height = rows,
                 .start = at * per_page},
        // The buttons stand apart, and the page counter between "<" and ">" has room for
        // "99 / 99" at any window size, since text grows with the screen.
        ui::field{
            .pos = {0.3, 3.6}, .size = {2.5, 0.8}, .name = "creative_filter", .text = filter, .close_on_enter = false},
        ui::button{.pos = {2.85, 3.4}, .size = {0.7, 0.8}, .name = "creative_search", .text = "?"},
        ui::button{.pos = {3.6, 3.4}, .size = {0.7, 0.8}, .name = "creative_clear", .text = "X"},
        ui::button{.pos = {4.35, 3.4}, .size = {0.7, 0.8}, .name = "creative_prev", .text = "<"},
        ui::label{.pos = {5.12, 3.6}, .text = std::to_string(at + 1) + " / " + std::to_string(pages)},
        ui::button{.pos = {6.25, 3.4}, .size = {0.7, 0.8}, .name = "creative_next", .text = ">"},
        ui::list{.location = bin, .list_name = "main", .pos = {7, 3.4}, .width = 1, .height = 1},
        ui::list_ring{.location = shelf_at, .list_name = "main"},
        ui::list_ring{.list_name = "main"},
    };
}

// Returns false, with nothing redrawn, when none of this page's controls was used. The branches
// are tried in order, so clearing wins over a search sent in the same form.
bool creative_package::receive(player_ref player, page_context& ctx, const screen_fields& fields) {
    const int at = ctx.fields["page"].as_int(0);
    if (fields.contains("creative_clear")) {
        ctx.fields["filter"] = "";
        ctx.fields["page"] = 0;
    } else if (fields.contains("creative_search") || fields.contains("key_enter_field")) {
        // A missing field counts as an empty search. A new filter goes back to the first page,
        // since the old number may lie beyond the new results.
        const auto text = fields.find("creative_filter");
        ctx.fields["filter"] = text == fields.end() ? std::string() : lower(text->second);
        ctx.fields["page"] = 0;
    } else if (fields.contains("creative_prev")) {
        ctx.fields["page"] = at - 1;
    } else if (fields.contains("creative_next")) {
        ctx.fields["page"] = at + 1;
    } else {
        return false;
    }
    // The changed context shows only once the inventory screen is set again.
    tabs_->set_player_inventory_formspec(player);
    return true;
}

}  // namespace wh::base
