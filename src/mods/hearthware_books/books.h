#pragma once
// Writable books: a book lies on a surface, opens and closes when punched, and holds a title
// and a text. The first player to save it owns it; everyone else can only read it. Dug, it
// carries its content in the item and gives it back when placed again.

#include <map>
#include <string>
#include <string_view>

#include "platform/platform.h"

namespace wh::mods {

class hearthware;

class hearthware_books final : public package {
public:
    static constexpr std::string_view package_name = "hearthware_books";
    hearthware_books(platform& p, const package_set& loaded);

private:
    void show_book(node_pos pos, player_ref clicker);
    bool receive(player_ref player, std::string_view screen_name, const screen_fields& fields);
    bool dig_book(node_pos pos, std::string_view colour, player_ref digger);
    std::optional<item_stack> place_book(std::string_view colour, item_stack stack, player_ref placer,
                                         const pointed_thing& pointed);

    platform& p_;
    hearthware& hw_;
    translator S_;
    // The book each player was last shown, until they submit its form.
    std::map<std::string, node_pos, std::less<>> reading_;
};

}  // namespace wh::mods
