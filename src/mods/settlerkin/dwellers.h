#pragma once
// The village dweller template: what the traders, hostile traders and companions share, the
// right-click chain of the wild animals and monsters, and the anchored spawn rule. A group's
// table says only how each of its dwellers differs.

#include <string>
#include <string_view>
#include <vector>

#include "mods/mobs/creature_pack.h"
#include "mods/settlerkin/settlerkin_content.h"

namespace wh::mods::settlers {

// A frame range of an animation.
inline anim_range frames(double start, double end, std::optional<double> speed = {}) { return {start, end, speed}; }

// "texture" + the name + ".png", then the same numbered 2 up to `count`.
std::vector<std::vector<std::string>> skins(std::string_view name, int count);

// Where a dweller spawns: on one of its floors beside its anchor node.
struct anchored_rule {
    std::vector<std::string> floors;
    int count = 1;  // at most this many of its kind around
    int min_height = 0, max_height = 120;
    int chance = 1;
    int min_light = 0;
    std::optional<bool> by_day;
};
spawn_def anchored_spawn(std::string_view name, std::string_view anchor, const anchored_rule& rule);

// Feeding, protection and capture in the order of the wild animals and monsters.
std::vector<click_step> animal_click(int feeds, bool breed, int hand, int net, int lasso);

enum class trader_kind {
    trader,          // an npc that trades, follows its owner and fights monsters
    hostile_trader,  // a monster that trades, and fights players and npcs
    companion,       // an npc that follows and fights, and does not trade
    monster,         // a monster in a villager's shape: fed, protected and caught as animals are
};

// One trader, hostile trader or companion: how it differs from the template.
struct trader_row {
    std::string_view name;  // short: "icevillagerfemale"
    trader_kind kind = trader_kind::trader;
    std::string egg;  // its label, shown as written
    double damage = 3;
    double hp_min = 30, hp_max = 60;
    int skins = 1;
    std::string baby;   // the child's texture; empty: none
    std::string voice;  // "settlerkin_" + voice is its random sound; 2 attack, 3 death, 4 damage
    std::string anchor;
    std::string spawns_beside;  // the anchor of its spawn rule, where it is not the one kept near
    // The trade: what pays, the list under the name + "_drops", the message, and the word of
    // the order messages.
    std::vector<std::string> payment;
    std::vector<std::string> goods;
    std::string list;  // the list's field, where it is not the name + "_drops"
    std::string message;
    std::string role;
    std::string stands;  // the whole stand message, where it is not the role's
    // The workers' food and first owner, and a voice not of the template's shape.
    std::vector<std::string> follow;
    std::string owner;
    std::optional<mob_sounds> sounds;
    anchored_rule spawn;
    // The rare keys a group sets beyond these.
    void (*adjust)(mob_def&) = nullptr;
};

// Stores the trade list, then registers the dweller, its rule and its egg.
void register_trader(settlerkin& pack, const trader_row& row);

// The 19 creatures that the birds, the fish and the toads flee.
const std::vector<std::string>& predators();

// A thrown shot that strikes the first player or creature but its shooter for 13.
void register_shot(settlerkin& pack, std::string_view name, std::string texture);

void register_grassland(settlerkin& pack);
void register_jungle(settlerkin& pack);
void register_arctic(settlerkin& pack);
void register_savanna(settlerkin& pack);
void register_lake(settlerkin& pack);
void register_desert(settlerkin& pack);
void register_workers(settlerkin& pack);
void register_bought(settlerkin& pack);
void register_toads(settlerkin& pack);

}  // namespace wh::mods::settlers
