// The trader's shop: a stock drawn once from the trader's race (or fixed by a trader list),
// and an exchange at every press of a price or goods button.
#include <algorithm>
#include <string>

#include "mods/mobs/mobs.h"
#include "mods/mobs_npc/npc_pack.h"

namespace wh::mods {

namespace {

constexpr std::string_view trade_screen = "mobs_npc:trade";
constexpr int shown_trades = 10;  // two columns of five
constexpr int trades_per_column = 5;
constexpr int rarity_draw_max = 100;                    // a trade is offered when a draw of 0..100 beats its rarity
constexpr std::uint32_t named_tag_colour = 0xFF00FF00;  // "#00FF00"

// Cuts at each '#' and keeps empty parts, so the result has one part more than the text has marks:
// "goods#3#abc" gives "goods", "3" and "abc", and an empty text gives one empty part.
std::vector<std::string> split_at_hash(std::string_view text) {
    std::vector<std::string> parts;
    while (true) {
        const size_t at = text.find('#');
        parts.emplace_back(text.substr(0, at));
        if (at == std::string_view::npos) break;
        text.remove_prefix(at + 1);
    }
    return parts;
}

// Accepts plain digits only: "12" gives 12, while "-1", "+1", "1.5" and an empty text give
// nothing. The limit of six characters keeps the largest result at 999999, so the sum cannot
// overflow an int.
std::optional<int> whole_number(std::string_view text) {
    if (text.empty() || text.size() > 6) return std::nullopt;
    int n = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        n = n * 10 + (c - '0');
    }
    return n;
}

// The name drawn for the trader or given by a trader list, or an empty string while he has none.
// It searches with find because the trader is const here and the lookup must not add the key.
std::string game_name_of(const mob& trader) {
    auto it = trader.fields.find("game_name");
    return it != trader.fields.end() && it->second.is_string() ? it->second.as_string() : std::string();
}

// Each button name has the form kind#number#id, which on_trade_fields takes apart again. The
// number is the trade's position in the stock counted from 1, so both places must count alike.
screen shop_screen(const translator& S, const std::string& trader_name, const std::string& id, const value& trades) {
    screen s{.size = {8, 10}};
    s.add(ui::label{.pos = {0.5, 0.3}, .text = S("Trader @1's stock:", {trader_name})});
    const value_list& list = trades.list();
    for (int i = 1; i <= std::min<int>(shown_trades, int(list.size())); ++i) {
        const value& trade = list[size_t(i - 1)];
        // A malformed or half-empty trade leaves a gap on the screen; the trades after it keep
        // their own numbers and places.
        if (!trade.is_list() || trade.list().size() < 2) continue;
        const std::string goods = std::string(trade.list()[0].as_string_or(""));
        const std::string price = std::string(trade.list()[1].as_string_or(""));
        if (goods.empty() || price.empty()) continue;
        const double x = i <= trades_per_column ? 0.5 : 4.5;
        // The row starts again at the sixth trade: trade 7 stands at x 4.5 and y 1.0 + (6 % 5) *
        // 1.1 = 2.1.
        const double y = 1.0 + ((i - 1) % trades_per_column) * 1.1;
        const std::string n = std::to_string(i);
        s.add(ui::button{.pos = {x, y},
                         .size = {1, 1},
                         .name = "prices#" + n + "#" + id,
                         .text = price,
                         .type = ui::button::kind::item,
                         .image = price})
            .add(ui::image{.pos = {x + 1.1, y + 0.1}, .size = {0.8, 0.8}, .texture = "gui_arrow_blank.png"})
            .add(ui::button{.pos = {x + 2, y},
                            .size = {1, 1},
                            .name = "goods#" + n + "#" + id,
                            .text = goods,
                            .type = ui::button::kind::item,
                            .image = goods});
    }
    s.add(ui::list{.list_name = "main", .pos = {0, 6.6}, .width = 8, .height = 4});
    return s;
}

}  // namespace

// Draws the stock in two stages: first up to ten different candidates from the race's items, then
// one rarity draw for each. The result can be shorter than ten or even empty, and it replaces
// whatever stock the trader had.
void npc_pack::add_goods(mob& trader, const value& race) {
    const value& items = race["items"];
    const value_list empty;
    const value_list& all = items.is_list() ? items.list() : empty;
    const int pool = std::min<int>(shown_trades, int(all.size()));

    std::vector<int> candidates;
    if (int(all.size()) <= shown_trades) {
        for (int i = 0; i < int(all.size()); ++i) candidates.push_back(i);
    } else {
        // Repeated picks are thrown away until ten differ. The loop can end because this branch
        // runs only with more than ten items to pick from.
        while (int(candidates.size()) < pool) {
            const int pick = api().random.range(0, int(all.size()) - 1);
            if (std::find(candidates.begin(), candidates.end(), pick) == candidates.end()) candidates.push_back(pick);
        }
    }

    value_list trades;
    for (int i : candidates) {
        // The draw has 101 outcomes: with rarity 90 only 91 to 100 pass, which is 10 of 101, while
        // rarity 5 passes for 96 of them.
        const value& item = all[size_t(i)];
        // A candidate that loses its draw is not replaced.
        if (api().random.range(0, rarity_draw_max) > item["rarity"].as_number())
            trades.push_back(value_list{item["goods"], item["price"]});
    }
    trader.fields["trades"] = std::move(trades);
}

void npc_pack::shop_trade(mob& trader, player_ref clicker, const value& race) {
    // The id has to exist before the screen is built, since its buttons carry it and a press finds
    // the trader by it.
    const std::string id = set_npc_id(trader);
    // A trader named earlier, by a click or by a trader list, keeps his name and tag. A race
    // without names leaves the name empty, so the next click comes through here again.
    if (game_name_of(trader).empty()) {
        const value& names = race["names"];
        std::string name;
        if (names.is_list() && !names.list().empty())
            name =
                std::string(names.list()[size_t(api().random.range(0, int(names.list().size()) - 1))].as_string_or(""));
        trader.fields["game_name"] = name;
        trader.nametag = S()("Trader @1", {name});
        trader.self.set_nametag(trader.nametag, named_tag_colour);
    }
    // A stock is any table: an empty one reads back from the saved text as an empty map, and it
    // is still the stock this trader drew, never to be drawn again.
    const value& stock = trader.fields["trades"];
    if (!stock.is_list() && !stock.is_map()) add_goods(trader, race);

    const std::string name = game_name_of(trader);
    api().chat.send_player(clicker.name(),
                           S()("[NPC] <Trader @1> Hello, @2, have a look at my wares.", {name, clicker.name()}));
    api().screens.show(clicker.name(), trade_screen, shop_screen(S(), name, id, trader.fields["trades"]));
}

// Carries out one exchange for the first field whose name has three parts. Price and goods buttons
// do the same, as the first part is not looked at.
void npc_pack::on_trade_fields(player_ref player, std::string_view screen_name, const screen_fields& fields) {
    if (screen_name != trade_screen) return;
    for (const auto& [field, text] : fields) {
        const std::vector<std::string> parts = split_at_hash(field);
        // Closing the screen sends a name without an id, which does nothing.
        if (parts.size() < 3) continue;
        // The trader may be gone or unloaded while his screen is still open; then the press has no
        // effect.
        mob* trader = get_npcself_from_id(parts[2]);
        if (!trader) return;
        auto stock = trader->fields.find("trades");
        if (stock == trader->fields.end()) return;
        const value& trades = stock->second;
        const auto n = whole_number(parts[1]);
        // The number comes from the field name, so it is checked against the stock as it is now
        // before it serves as an index.
        if (!trades.is_list() || !n || *n < 1 || *n > int(trades.list().size())) return;
        const value& trade = trades.list()[size_t(*n - 1)];
        if (!trade.is_list() || trade.list().size() < 2) return;
        const auto goods = item_stack::parse(trade.list()[0].as_string_or(""));
        const auto price = item_stack::parse(trade.list()[1].as_string_or(""));
        if (!goods || !price || price->empty()) return;

        inventory_ref inv = player.inventory();
        if (!inv.contains_item("main", *price)) return;  // no message; nothing changes
        // The price leaves first, so a slot it empties can take the goods.
        inv.remove_item("main", *price);
        const item_stack left = inv.add_item("main", *goods);
        if (!left.empty()) {
            // What does not fit is dropped beside the player on the side he looks to; the height
            // of the look is left out, so it does not fly up or down.
            const vec3 look = player.look_dir();
            api().objects.add_item(player.pos_or({}) + vec3{look.x, 0, look.z}, left);
        }
        // Ends after one exchange, even if more fields came with the press.
        return;
    }
}

}  // namespace wh::mods
