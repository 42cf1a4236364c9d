#pragma once
// The wardrobe: two cells high, ten slots of storage, and ten sets of clothes. A choice
// dresses the player through the skins package when it is loaded, else through an armour
// package or the player model, and then the choice is kept with the player and put on again
// after each join.

#include <optional>
#include <string>
#include <string_view>

#include "platform/platform.h"

namespace wh {
class armour_api;
}

namespace wh::mods {

class hearthware;
class player_api;
class skins;

class hearthware_wardrobe final : public package {
public:
    static constexpr std::string_view package_name = "hearthware_wardrobe";
    hearthware_wardrobe(platform& p, const package_set& loaded);

    static screen wardrobe_form(node_pos pos, const translator& S);

private:
    void register_skins();
    void register_wardrobe();
    // Dresses the player in the clothes, or in the default look; `save` keeps the choice.
    void change_appearance(player_ref player, const std::optional<std::string>& clothes, bool save);

    platform& p_;
    translator S_;
    hearthware* hw_ = nullptr;
    player_api* model_ = nullptr;
    skins* skins_ = nullptr;
    armour_api* armour_ = nullptr;
};

}  // namespace wh::mods
