#pragma once
// The non-player characters of the creature framework: the NPC and Igor, who fight monsters,
// can be tamed and pay out a random find for a gold lump, and the trader with his shop and
// the trader block that puts one in front of itself.
//
// Their shared ways live here: chatter, the NPC id that screens carry,
// the order screen "mobs_npc:controls" and the shop "mobs_npc:trade".

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "mods/mobs/creature_pack.h"

namespace wh::mods {

class mob;
class mobs;

// A fixed stock for traders that stand on a given node ("Castro" on a tin block).
struct trader_list {
    std::string block;
    std::string nametag;
    std::vector<std::string> textures;
    std::vector<std::pair<std::string, std::string>> item_list;  // goods, price
};

class npc_pack final : public creature_pack {
public:
    static constexpr std::string_view package_name = "mobs_npc";

    npc_pack(platform& p, const package_set& loaded);

    // Every creature file of the pack, listed by the build from its sources, in no order.
    static std::span<const creature_file<npc_pack>* const> creature_files();

    // "N": the dialog package `simple_dialogs`, which this game lacks, is absent.
    std::string_view useDialogs = "N";

    // One chatter line of the creature to the player: the given list, else its own messages.
    void npc_talk(const mob& m, player_ref player, const std::vector<std::string>* messages = nullptr) const;
    // The creature's NPC id, made once: a product, its type name and a square.
    std::string set_npc_id(mob& m);
    // The loaded creature with that NPC id, or nullptr.
    mob* get_npcself_from_id(std::string_view id) const;
    // The order screen for a player, who is remembered as looking at this creature.
    screen get_controls_formspec(std::string_view player, mob& m);
    void show_controls(player_ref player, mob& m);
    // Names and stocks the trader if need be, greets the player and opens the shop.
    void shop_trade(mob& trader, player_ref clicker, const value& race);

    void add_trader_list(trader_list list) { trader_lists_.push_back(std::move(list)); }
    const std::vector<trader_list>& trader_lists() const { return trader_lists_; }

private:
    void on_controls_fields(player_ref player, std::string_view screen_name, const screen_fields& fields);
    void on_trade_fields(player_ref player, std::string_view screen_name, const screen_fields& fields);
    void add_goods(mob& trader, const value& race);

    std::vector<trader_list> trader_lists_;
    // The NPC id of the creature whose order screen each player was shown last.
    std::map<std::string, std::string, std::less<>> controls_of_;
};

// Pressing "stand" on the order screen, and the trader's halt at every click.
void halt(mob& m);

}  // namespace wh::mods
