// The trader: he stands still and opens a shop when clicked, selling a stock drawn once from
// his race, or fixed by the trader list of the node he stands on. He comes from his egg or
// from the trader block, which puts one in front of itself when punched.
#include <string>

#include "base/screwdriver/screwdriver_package.h"
#include "mods/mobs/mobs.h"
#include "mods/mobs_npc/npc_pack.h"

namespace wh::mods {

namespace {

constexpr int feeds = 8;
constexpr std::uint32_t new_tag_colour = 0xFFFFFFFF;
// Measured from the centre of the spot where the trader would appear, not from the block.
constexpr double spot_clear_radius = 1;
constexpr double sound_reach = 5;

// One trade of a race. Goods and price are item texts, a name and a count, which stay text in the
// stock until a press on the shop screen parses them.
struct race_item {
    std::string_view goods, price;
    int rarity;  // offered when a draw of 0..100 beats it
};

// With nineteen rows, more than the ten a shop shows, each human trader draws his own ten
// candidates from here. The two rows for the mese fragment count as separate candidates, so one
// stock can hold both prices.
constexpr race_item human_items[] = {
    {"default:apple 10", "default:gold_ingot 2", 10},
    {"farming:bread 10", "default:gold_ingot 4", 5},
    {"default:clay 10", "default:gold_ingot 2", 12},
    {"default:brick 10", "default:gold_ingot 4", 17},
    {"default:glass 10", "default:gold_ingot 4", 17},
    {"default:obsidian 10", "default:gold_ingot 15", 50},
    {"default:diamond 1", "default:gold_ingot 5", 40},
    {"farming:wheat 10", "default:gold_ingot 2", 17},
    {"default:tree 5", "default:gold_ingot 4", 20},
    {"default:stone 10", "default:gold_ingot 8", 17},
    {"default:desert_stone 10", "default:gold_ingot 8", 27},
    {"default:sapling 1", "default:gold_ingot 1", 7},
    {"default:pick_steel 1", "default:gold_ingot 2", 7},
    {"default:sword_steel 1", "default:gold_ingot 2", 17},
    {"default:shovel_steel 1", "default:gold_ingot 1", 17},
    {"default:cactus 2", "default:gold_ingot 2", 40},
    {"default:papyrus 2", "default:gold_ingot 2", 40},
    {"default:mese_crystal_fragment 1", "default:dirt_with_grass 10", 90},
    {"default:mese_crystal_fragment 1", "default:gold_ingot 5", 90},
};
constexpr std::string_view human_names[] = {"Bob", "Duncan", "Bill",  "Tom",   "James",
                                            "Ian", "Lenny",  "Dylan", "Ethan", "Sam"};

// The race as the framework table keeps it, where other packs may read or extend it.
value human_race() {
    // The keys are a contract with the shop: shop_trade reads "names", and add_goods reads "items"
    // with "goods", "price" and "rarity" in each. A key renamed here must be renamed there too.
    value_list names, items;
    for (auto n : human_names) names.emplace_back(n);
    for (const auto& i : human_items)
        items.push_back(value_map{{"goods", i.goods}, {"price", i.price}, {"rarity", i.rarity}});
    return value_map{{"names", std::move(names)}, {"items", std::move(items)}};
}

// The spot in front of a block, by its facing; nothing for facings above 3.
std::optional<node_pos> spot_in_front(node_pos block, int facing) {
    // A block at (5, 1, 5) with facing 1 gives (4, 1, 5). These directions must agree with the
    // side that carries the shop sign, or the trader would appear behind or beside the block.
    switch (facing) {
        case 0:
            return block + node_pos{0, 0, -1};
        case 1:
            return block + node_pos{-1, 0, 0};
        case 2:
            return block + node_pos{0, 0, 1};
        case 3:
            return block + node_pos{1, 0, 0};
        default:
            return std::nullopt;
    }
}

// Puts a trader before the block and, if the ground under him matches a trader list, gives him
// that list's stock, name and look. The block stays, so it can be punched again once the spot is
// clear.
void place_trader(npc_pack& pack, node_pos pos, node n) {
    platform& p = pack.api();
    const auto spot = spot_in_front(pos, n.param2);
    if (!spot) return;
    // Whatever object is near the spot blocks it, including a trader placed by an earlier punch
    // who still stands there.
    if (!p.objects.objects_inside_radius(spot->center(), spot_clear_radius).empty()) return;
    // This is the node the trader will stand on, below the spot in front, and not the one under
    // the block itself.
    const std::string below = p.registry.name(p.map.get_node(spot->below()).id);

    // The trader's box reaches 1.0 below his position, so half a node above the centre puts his
    // feet at -0.5, the floor of the spot.
    auto added = p.objects.add_entity(spot->center() + vec3{0, 0.5, 0}, "mobs_npc:trader");
    mob* trader = added ? as_mob(*added) : nullptr;
    if (!trader) return;
    // The first list for the node wins. With no match the trader stays without name or stock, and
    // shop_trade draws both from his race at the first click.
    for (const trader_list& list : pack.trader_lists()) {
        if (list.block != below) continue;
        value_list trades;
        for (const auto& [goods, price] : list.item_list) trades.push_back(value_list{goods, price});
        // shop_trade draws only for a trader who has no stock or name yet, so setting both here is
        // what keeps the fixed ones.
        trader->fields["trades"] = std::move(trades);
        trader->fields["game_name"] = list.nametag;
        trader->nametag = list.nametag;
        trader->base_texture = list.textures;
        trader->textures = list.textures;
        trader->show_look();
        break;
    }
    // Reached only when a trader was really placed; a punch that places none makes no sound.
    p.effects.sound_play({.name = "default_place_node_hard", .gain = 1.0, .pitch = 2.0},
                         {.pos = pos.center(), .max_hear_distance = sound_reach});
}

void register_trader_block(npc_pack& pack) {
    platform& p = pack.api();
    // The leading colon lets this package register a name under another package's prefix. It is no
    // part of the name, which the recipe below writes without it. The empty blast handler makes an
    // explosion that calls it leave the block as it is.
    p.registry.register_node(
        ":mobs:trader_block",
        item_def{
            .description = pack.S()("Place this and punch to spawn Trader"),
            .groups = {{"cracky", 3}},
            // The shop sign faces minus z at facing 0.
            .tiles = {"default_stone.png", "default_stone.png", "default_stone.png", "default_stone.png",
                      "default_stone.png", "default_stone.png^mobs_npc_shop_icon.png"},
            .paramtype_light = true,
            .paramtype2 = paramtype2::facedir,
            .on_punch = [&pack](node_pos pos, node n, player_ref, const pointed_thing&) { place_trader(pack, pos, n); },
            .on_blast = [](node_pos, double) {},
            .on_rotate = base::screwdriver_package::rotate_simple,
        });
    p.registry.register_craft(shaped_recipe{
        .output = "mobs:trader_block",
        .recipe = {{"group:stone", "group:stone", "group:stone"},
                   {"group:stone", "default:diamondblock", "group:stone"},
                   {"group:stone", "default:tinblock", "group:stone"}},
    });
}

void register_trader(npc_pack& pack) {
    mobs& fw = pack.framework();
    // The race lives in the framework's table, and the shop step looks it up at each click. A
    // change made there later therefore reaches traders who have not drawn their stock yet, but
    // not those who have.
    fw.fields["human"] = human_race();
    const translator& S = pack.S();

    mob_def def{
        .type = mob_kind::npc,
        .hp_min = 10,
        .hp_max = 20,
        .armor = 100,
        .visual = visual_kind::mesh,
        .mesh = "mobs_character.b3d",
        .textures = {{"mobs_trader.png"}, {"mobs_trader2.png"}, {"mobs_trader3.png"}, {"mobs_trader4.png"}},
        .collisionbox = box6(-0.35, -1.0, -0.35, 0.35, 0.8, 0.35),
        .makes_footstep_sound = true,
        .animation =
            {.speed_normal = 30,
             .ranges = {{"stand", {0, 79}}, {"walk", {168, 187}}, {"run", {168, 187, 30}}, {"punch", {189, 198}}}},
        .walk_velocity = 2,
        .run_velocity = 3,
        .jump = false,
        .view_range = 7,
        .fear_height = 3,
        .owner = "",
        .order = "stand",
        .passive = false,
        .attack_type = attack_kind::dogfight,
        .damage = 3,
        .attack_npcs = false,
        .attack_animals = false,
        .attacks_monsters = true,
        .pathfinding = 0,
        .water_damage = 0,
        .lava_damage = 4,
        .light_damage = 0,
        .follow = {"farming:bread", "mobs:meat", "default:diamond"},
        // No capture step: a trader cannot be caught.
        .click = {feed_step{.count = feeds, .breed = false, .tame = false}, protect_step{},
                  custom_step{.run =
                                  [&pack](mob& m, player_ref player) {
                                      // Comes before the tests, so the trader also stops for a
                                      // click that goes on to the shop.
                                      halt(m);
                                      // Returning false hands the click to the next step. Without
                                      // the stick, or for a player who may not give orders, the
                                      // shop opens instead of the order screen.
                                      if (player.wielded_item().name != "default:stick") return false;
                                      // A trader starts with an empty owner, which matches no
                                      // player's name, so until he has one only holders of the
                                      // privilege get the order screen.
                                      if (m.owner != player.name() &&
                                          !pack.api().players.has_privilege(player.name(), "protection_bypass"))
                                          return false;
                                      pack.show_controls(player, m);
                                      return true;
                                  }},
                  custom_step{.run =
                                  [&pack](mob& m, player_ref player) {
                                      // The last step takes every click that the ones before it
                                      // let through, so a step added after it would not be
                                      // reached.
                                      pack.shop_trade(m, player, pack.framework().fields["human"]);
                                      return true;
                                  }}},
        .on_spawn =
            [&pack](mob& m) {
                // Returning true marks this as done for good. Were it run at every activation, the
                // plain "Trader" would overwrite the name that a shop click or a trader list has
                // set.
                m.nametag = pack.S()("Trader");
                m.self.set_nametag(m.nametag, new_tag_colour);
                return true;
            },
    };
    // No natural spawn: a trader comes from his egg or his block.
    pack.register_creature({.name = "mobs_npc:trader",
                            .def = std::move(def),
                            .egg = {.label = S("Trader"), .image = "default_sandstone.png", .overlay = 1},
                            .old_name = "mobs:trader"});

    // The block is compared with the node under the new trader's feet, so Castro appears when the
    // tin block lies below the spot in front of the trader block. He offers all four trades,
    // because a fixed list skips the rarity draw.
    pack.add_trader_list({
        .block = "default:tinblock",
        .nametag = "Castro",
        .textures = {"mobs_trader2.png"},
        .item_list = {{"default:gold_lump 2", "default:gold_ingot 3"},
                      {"default:iron_lump 2", "default:steel_ingot 2"},
                      {"default:copper_lump 2", "default:copper_ingot 3"},
                      {"default:tin_lump 2", "default:tin_ingot 3"}},
    });
    register_trader_block(pack);
}

}  // namespace

// A const object at namespace scope is private to its source file unless declared extern, and the
// pack's list of creature files has to refer to this one from outside.
extern const creature_file<npc_pack> trader_file{.order = 20, .load = register_trader};

}  // namespace wh::mods
