#pragma once
// The non-player characters of the creature framework: the NPC and Igor, who fight monsters,
// can be tamed and pay out a random find for a gold lump, and the trader with his shop and
// the trader block that puts one in front of itself.
//
// Their shared ways live here: chatter, the paid drop lists, the NPC id that screens carry,
// the order screen "mobs_npc:controls" and the shop "mobs_npc:trade".

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "mods/mobs/mob_def.h"
#include "platform/package.h"
#include "platform/platform.h"
#include "platform/translate.h"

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

class npc_pack final : public package {
public:
    static constexpr std::string_view package_name = "mobs_npc";

    npc_pack(platform& p, const package_set& loaded);

    platform& api() const { return p_; }
    mobs& framework() const { return fw_; }
    const translator& S() const { return S_; }
    bool custom_spawn() const;

    // "N": the dialog package `simple_dialogs`, which this game lacks, is absent.
    std::string_view useDialogs = "N";
    // What a gold lump buys from an NPC and from Igor.
    std::vector<paid_drop_entry> npc_drops, igor_drops;

    // One chatter line of the creature to the player: the given list, else its own messages.
    void npc_talk(const mob& m, player_ref player, const std::vector<std::string>* messages = nullptr) const;
    // The paid drop: a player wielding `item` pays one (unless creative) for one random entry
    // of the list, thrown toward them; an unknown item or a lost roll pays a clay lump. False
    // when the player held something else, so the click goes on.
    bool drop_trade(mob& m, player_ref player, std::string_view item, const std::vector<paid_drop_entry>& item_list);
    // The creature's own `npc_drops` where it has them, else the given list.
    std::vector<paid_drop_entry> drops_of(const mob& m, const std::vector<paid_drop_entry>& fallback) const;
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

    platform& p_;
    mobs& fw_;
    translator S_;
    std::vector<trader_list> trader_lists_;
    // The NPC id of the creature whose order screen each player was shown last.
    std::map<std::string, std::string, std::less<>> controls_of_;
};

// The creature files, in load order.
void register_npc(npc_pack& pack);
void register_trader(npc_pack& pack);
void register_igor(npc_pack& pack);

// Pressing "stand" on the order screen, and the trader's halt at every click.
void halt(mob& m);

}  // namespace wh::mods
