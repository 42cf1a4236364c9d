/*
 * Turns the rows of the village tables into registered creatures, and holds the click, spawn,
 * flight and shot helpers that the groups share. register_trader stores a row's goods as a named
 * list in the framework's fields, has trader_def build the definition, adds a spawn rule if the
 * row has an anchor, and hands the result to the pack. The trade step finds its goods by that list
 * name alone, so both places must build the name alike.
 */
#include "mods/settlerkin/dwellers.h"

#include "mods/mobs/mobs.h"

namespace wh::mods::settlers {

// Each inner list is one look made of one texture. For "desertvillagermale" and 3 the result is
// texturedesertvillagermale.png, then the same ending in 2 and in 3; a count of 1 or less still
// gives the plain one.
std::vector<std::vector<std::string>> skins(std::string_view name, int count) {
    std::vector<std::vector<std::string>> out = {{"texture" + std::string(name) + ".png"}};
    for (int i = 2; i <= count; ++i) out.push_back({"texture" + std::string(name) + std::to_string(i) + ".png"});
    return out;
}

// The floors become the nodes it spawns on and the anchor the one neighbour required. The interval
// is fixed at 60, so a row can tune how often its dweller comes only through chance.
spawn_def anchored_spawn(std::string_view name, std::string_view anchor, const anchored_rule& rule) {
    spawn_def out{.name = name_of(name),
                  .nodes = rule.floors,
                  .neighbors = {std::string(anchor)},
                  .min_light = rule.min_light,
                  .interval = 60,
                  .chance = double(rule.chance),
                  .active_object_count = rule.count,
                  .min_height = rule.min_height,
                  .max_height = rule.max_height};
    out.day_toggle = rule.by_day;
    return out;
}

// Protection comes before capture here, while trader_def puts capture first for the kinds that do
// not take this chain.
std::vector<click_step> animal_click(int feeds, bool breed, int hand, int net, int lasso) {
    return {feed_step{.count = feeds, .breed = breed, .tame = true}, protect_step{},
            capture_step{.hand = hand, .net = net, .lasso = lasso, .force = false}};
}

// The list is built on the first call and lives until the program ends, so callers may keep the
// reference.
const std::vector<std::string>& predators() {
    static const std::vector<std::string> list = {
        "faunaverse:bear",       "faunaverse:crocodile",    "faunaverse:tiger",     "faunaverse:spider",
        "faunaverse:spidermale", "faunaverse:shark",        "faunaverse:hyena",     "faunaverse:kobra",
        "faunaverse:monitor",    "faunaverse:snowleopard",  "faunaverse:volverine", "skyreach:deinotherium",
        "skyreach:carnotaurus",  "skyreach:lycaenops",      "skyreach:smilodon",    "skyreach:tyrannosaurus",
        "skyreach:velociraptor", "faunaverse:divingbeetle", "faunaverse:scorpion",
    };
    return list;
}

void register_shot(settlerkin& pack, std::string_view name, std::string texture) {
    // One handler serves players and creatures alike. The 1.0 passed as the time since the last
    // punch equals the full punch interval, so the blow counts as a full one.
    auto strike = [](mob_arrow& a, object_ref target) {
        tool_capabilities caps{.full_punch_interval = 1.0, .damage_groups = {{"fleshy", 13}}};
        target.punch(a.self, 1.0, &caps);
    };
    // Where it strikes a node it would leave an item of its own name, and none is registered.
    pack.framework().register_arrow(name, {.visual = visual_kind::sprite,
                                           .visual_size = vec3{0.5, 0.5, 0.5},
                                           .textures = {std::move(texture)},
                                           .velocity = 12,
                                           .hit_player = strike,
                                           .hit_mob = strike,
                                           .hit_node = [](mob_arrow&, node_pos, std::string_view) {},
                                           .drop = true});
}

namespace {

// Expects a lowercase ASCII first letter, as in "desertranger" to "Desertranger"; any other first
// character would be shifted into a different one. An empty word comes back unchanged.
std::string capitalised(std::string_view word) {
    std::string out(word);
    if (!out.empty()) out[0] = char(out[0] - 'a' + 'A');
    return out;
}

// Works in layers: the shared template, then the row's own fields, then the click chain, and
// adjust last so that a group's changes win.
mob_def trader_def(const trader_row& r) {
    const bool hostile = r.kind == trader_kind::hostile_trader || r.kind == trader_kind::monster;
    const std::string voice = "settlerkin_" + r.voice;
    mob_def def{
        .type = hostile ? mob_kind::monster : mob_kind::npc,
        .hp_min = r.hp_min,
        .hp_max = r.hp_max,
        .armor = 100,
        .visual = visual_kind::mesh,
        .mesh = capitalised(r.name) + ".b3d",
        .textures = skins(r.name, r.skins),
        .collisionbox = box6(-0.35, -1.0, -0.35, 0.35, 0.8, 0.35),
        .makes_footstep_sound = true,
        .animation = {.speed_normal = 50,
                      .ranges = {{"stand", frames(0, 100)},
                                 {"walk", frames(100, 200)},
                                 {"punch", frames(200, 300, 100)}}},
        .sounds = {.random = voice, .attack = voice + "2", .damage = voice + "4", .death = voice + "3", .distance = 10},
        .walk_velocity = 1,
        .run_velocity = 3,
        .jump = true,
        .walk_chance = 15,
        .view_range = 15,
        .fear_height = 3,
        .order = "follow",
        .passive = false,
        .attack_type = attack_kind::dogfight,
        .damage = r.damage,
        .attack_npcs = hostile,
        .attacks_monsters = !hostile,
        .owner_loyal = true,
        .pathfinding = 1,
        .water_damage = 0,
        .lava_damage = 2,
        .light_damage = 0,
    };
    // Replaces the whole set, including the distance of 10, so a row with its own sounds must
    // state all it needs.
    if (r.sounds) def.sounds = *r.sounds;
    def.follow = r.follow;
    def.owner = r.owner;
    if (!r.baby.empty()) def.child_texture = {{r.baby}};
    if (!r.anchor.empty()) def.stay_near = stay_near_rule{.nodes = {r.anchor}};
    // Monsters leave early with the animals' chain and no trade or order step. adjust has to be
    // called here as well, because the call at the end is not reached.
    if (r.kind == trader_kind::monster) {
        def.click = animal_click(8, true, 0, 5, 50);
        if (r.adjust) r.adjust(def);
        return def;
    }
    def.click = {feed_step{.count = 8, .breed = true, .tame = true},
                 capture_step{.net = 5, .lasso = 80, .force = false}, protect_step{}};
    if (r.kind != trader_kind::companion) {
        // The fallback must match the key written by register_trader, for example
        // desertslavetrader_drops. A row that names its own list reads that field instead, while
        // its goods would still be stored under its name.
        const std::string list = r.list.empty() ? std::string(r.name) + "_drops" : r.list;
        def.click.push_back(
            paid_drop_step{.payment = r.payment, .own_list = "npc_drops", .table_list = list, .message = r.message});
    }
    // Traders and companions take orders; hostile traders do not. With the role "Slavetrader" and
    // no stands text, the messages are "Slavetrader stands still." and "Slavetrader will follow
    // you."
    if (!hostile)
        def.click.push_back(order_step{.stands_message = r.stands.empty() ? r.role + " stands still." : r.stands,
                                       .follows_message = r.role + " will follow you."});
    if (r.adjust) r.adjust(def);
    return def;
}

}  // namespace

void register_trader(settlerkin& pack, const trader_row& r) {
    // With no goods no field is written, so companions and monsters leave no empty list behind.
    if (!r.goods.empty()) {
        value_list goods;
        for (const std::string& item : r.goods) goods.emplace_back(item);
        pack.framework().fields[std::string(r.name) + "_drops"] = std::move(goods);
    }
    creature_row row{.name = name_of(r.name),
                     .def = trader_def(r),
                     .egg = {.label = r.egg, .image = "a" + std::string(r.name) + ".png"}};
    // Without an anchor the dweller gets no spawn rule here but keeps its egg. spawns_beside
    // changes only where it spawns; the node it stays near is still the anchor.
    if (!r.anchor.empty())
        row.spawns = {anchored_spawn(r.name, r.spawns_beside.empty() ? r.anchor : r.spawns_beside, r.spawn)};
    pack.register_creature(std::move(row));
}

}  // namespace wh::mods::settlers
