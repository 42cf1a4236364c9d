// The farmers' animals: the goat, shorn for wool that grows back as it grazes, and the dog,
// a monster hunter that its owner sets to stand, roam or follow with an empty hand. Neither
// comes by itself; farmers sell their eggs.
#include <string>

#include "base/default/node_sounds.h"
#include "mods/mobs/mobs.h"
#include "mods/mobs/products.h"
#include "mods/mobs/shared_goods.h"
#include "mods/people/people_content.h"
#include "mods/people/village_gear.h"

namespace wh::mods::folk {

namespace {

// Defines the goat and the dog with their meats, and gives the hunger package the food values.
// Each animal is one creature definition passed to the pack, followed by a call to register_meats.
// The goat's wool is held in two places that must agree, the gotten flag and the texture on show;
// shearing, grazing and feeding change them. The dog's orders live in its order, state and own
// speeds, which owner_order_toggle rewrites when its owner clicks.
constexpr int goat_feeds = 8, dog_feeds = 6;
constexpr int mouthfuls_for_wool = 8;
// The count must exceed 6, so the seventh feeding is the first to regrow the wool, one before the
// eight in goat_feeds.
constexpr int feeds_for_wool = 6;  // a feeding that brings the count above this regrows it

// The definition and the wool callbacks share these two lists, so a goat shorn just now and one
// loaded shorn look the same.
const std::vector<std::string> woolly = {"texturegoat.png"}, shorn = {"texturegoat2.png"};

// Changes only the skin; the caller must see that the gotten flag agrees with it.
void show_textures(mob& m, const std::vector<std::string>& textures) {
    // The whole property set is read, altered and written back, so that the size, the mesh and the
    // rest are kept.
    object_properties props = m.self.properties();
    props.textures = textures;
    m.self.set_properties(props);
}

// The refill handed to graze. Clearing the flag without the texture would leave a goat that counts
// as woolly but looks shorn, and the other way round.
void grow_wool(mob& m) {
    m.gotten = false;
    show_textures(m, woolly);
}

// The meat of the goat and the dog's food, raw and cooked.
void register_meats(people& pack, std::string_view raw, std::string raw_label, std::string_view cooked,
                    std::string cooked_label, std::string_view flesh) {
    // The flesh word makes the group names: "mutton" gives "food_mutton_raw" for the raw item and
    // "food_mutton" for the cooked one.
    const std::string f(flesh);
    register_products(pack.api(), {},
                      {{.name = name_of(raw),
                        .label = std::move(raw_label),
                        .image = "people_" + std::string(raw) + ".png",
                        .eat = 2,
                        .groups = {{"food_meat_raw", 1}, {"food_" + f + "_raw", 1}, {"flammable", 2}}},
                       {.name = name_of(cooked),
                        .label = std::move(cooked_label),
                        .image = "people_" + std::string(cooked) + ".png",
                        .eat = 6,
                        .groups = {{"food_meat", 1}, {"food_" + f, 1}, {"flammable", 2}}}});
    // The cooked item comes first and the raw one second, the reverse of this function's own
    // parameters.
    register_cooking(pack.api(), name_of(cooked), name_of(raw), 5);
}

}  // namespace

// Switches the dog between its orders and returns whether it did. From roaming, the first click
// gives "follow", the next "stand", the next "follow" again; a click while sneaking clears the
// order from either of them.
bool owner_order_toggle(mob& m, player_ref player) {
    // Nothing is changed unless the hand is empty and the player is the owner. The test for an
    // empty owner keeps a dog that belongs to nobody from matching a player without a name.
    if (!player.wielded_item().empty() || m.owner.empty() || m.owner != player.name()) return false;
    // Tested first, so that sneaking sets the dog free whatever its present order is.
    if (player.controls().sneak) {
        m.order = "";
        m.state = mob_state::walk;
        m.own.walk_velocity = 2;
    } else if (m.order == "follow") {
        m.order = "stand";
        m.state = mob_state::stand;
        m.own.walk_velocity = 2;
    } else {
        // Reached from "stand" and from no order alike.
        m.order = "follow";
        m.state = mob_state::walk;
        // Following is faster than the 2 of the other two orders. The definition walks at 1, and
        // no branch here goes back to that.
        m.own.walk_velocity = 3;
    }
    // Set on each accepted order, because the dog's definition gives no stepheight of its own.
    m.own.stepheight = 2;
    return true;
}

// The wool goes round through several callbacks. The shear step takes it and shows the shorn skin;
// grazing, set up with eight mouthfuls, calls grow_wool; and feeding past six clears the flag
// through refills_gotten_above, after which after_fed changes the skin. Grass and turf each have
// their own replacement, with an offset that fits an origin at the feet. The raw mutton among the
// drops is registered by the register_meats call at the end, so the two names must stay alike.
void register_goat(people& pack) {
    pack.register_creature(
        {.name = "people:goat",
         .def = {.type = mob_kind::animal,
                 .hp_min = 25,
                 .hp_max = 45,
                 .armor = 100,
                 .visual = visual_kind::mesh,
                 .mesh = "Goat.b3d",
                 .textures = {woolly},
                 // Shown for a goat loaded while shorn, so that it stays shorn.
                 .gotten_texture = shorn,
                 .collisionbox = box6(-0.4, -0.01, -0.4, 0.4, 0.5, 0.4),
                 .makes_footstep_sound = true,
                 .animation = {.speed_normal = 50,
                               .ranges = {{"stand", frames(0, 100)},
                                          {"walk", frames(100, 200)},
                                          {"punch", frames(200, 300)},
                                          {"die", {.start = 1, .end = 2, .speed = 1, .loop = false}}},
                               .die_rotate = true},
                 .sounds = {.random = "people_goat", .damage = "people_goat2", .distance = 5},
                 .stepheight = 3,
                 .walk_velocity = 1,
                 .run_velocity = 2,
                 .jump = true,
                 .jump_height = 3,
                 .walk_chance = 10,
                 .view_range = 8,
                 .fear_height = 4,
                 .pushable = true,
                 .stay_near = stay_near_rule{.nodes = {"farming:straw", "people:feeder"}, .chance = 10},
                 // It butts nobody, having no way to fight, and runs when struck.
                 .passive = false,
                 .damage = 4,
                 .runaway = true,
                 .water_damage = 0,
                 .lava_damage = 5,
                 .light_damage = 0,
                 .drops = {{.name = "people:mutton_raw", .chance = 1, .min = 1, .max = 2},
                           {.name = "wool:white", .chance = 1, .min = 1, .max = 2}},
                 .follow = {"farming:wheat", "default:grass_1", "farming:barley", "farming:oat", "farming:rye"},
                 .replace_rate = 10,
                 // Its origin is at its feet: grass stands where it stands, turf one node below.
                 .replace_what = {{.what = {"group:grass"}, .with = "air", .y_offset = 0},
                                  {.what = {"default:dirt_with_grass"}, .with = "default:dirt", .y_offset = -1}},
                 .on_replace = graze({.mouthfuls = mouthfuls_for_wool, .refill = grow_wool}),
                 .click = {feed_step{.count = goat_feeds,
                                     .breed = true,
                                     .tame = true,
                                     .refills_gotten_above = feeds_for_wool,
                                     .after_fed =
                                         [](mob& m, player_ref) {
                                             // A goat that was never fed has no count, which is
                                             // read as 0. With the flag clear, a count of 7 puts
                                             // the woolly skin on and a count of 6 leaves the skin
                                             // alone; a goat still marked as shorn keeps the shorn
                                             // one.
                                             if (!m.gotten && m.food.value_or(0) > feeds_for_wool)
                                                 show_textures(m, woolly);
                                         }},
                           shear_step{.wool = "wool:white", .shorn_texture = shorn}, protect_step{},
                           capture_step{.hand = 30, .net = 50, .lasso = 100, .force = false}}},
         .egg = {.label = "Goat", .image = "agoat.png"}});
    register_meats(pack, "mutton_raw", "Raw Mutton", "mutton_cooked", "Cooked Mutton", "mutton");
}

// The dog fights monsters but neither people nor animals, and does not run when hurt. Its click
// steps end with owner_order_toggle, after feeding, protecting and capturing. The sack it likes to
// stay near is the node registered further down, so its name has to match the stay_near rule.
void register_dog(people& pack) {
    pack.register_creature(
        {.name = "people:dog",
         .def = {.type = mob_kind::animal,
                 .hp_min = 35,
                 .hp_max = 100,
                 .armor = 100,
                 .visual = visual_kind::mesh,
                 .mesh = "Dog.b3d",
                 .textures = {{"texturedog.png"}},
                 .collisionbox = box6(-0.4, -0.01, -0.4, 0.4, 0.5, 0.4),
                 .makes_footstep_sound = true,
                 .animation = {.speed_normal = 100,
                               .ranges = {{"stand", frames(400, 500, 50)},
                                          {"stand2", frames(250, 350, 50)},
                                          {"stand3", frames(400, 500, 50)},
                                          {"stand4", frames(500, 600, 50)},
                                          {"walk", frames(0, 100, 100)},
                                          {"punch", frames(100, 200, 100)},
                                          {"punch2", frames(100, 200, 100)},
                                          {"die", {.start = 1, .end = 2, .speed = 1, .loop = false}}},
                               .die_rotate = true},
                 .sounds = {.random = "people_dog2",
                            .attack = "people_dog4",
                            .damage = "people_dog3",
                            .death = "people_dog5",
                            .distance = 10},
                 .walk_velocity = 1,
                 .run_velocity = 4,
                 .jump = true,
                 .jump_height = 6,
                 .view_range = 10,
                 .reach = 2,
                 .fly = false,
                 .fall_damage = 1,
                 .fear_height = 3,
                 .stay_near = stay_near_rule{.nodes = {"people:dogfoodsack"}, .chance = 10},
                 .passive = false,
                 .attack_type = attack_kind::dogfight,
                 .damage = 9,
                 .attack_npcs = false,
                 .attack_animals = false,
                 .attack_monsters = true,
                 .group_attack = true,
                 .runaway = false,
                 .pathfinding = 1,
                 .water_damage = 0,
                 .lava_damage = 5,
                 .follow = {"mobs:meat_raw", "people:dogfood", "people:dogfood_cooked"},
                 .click = {feed_step{.count = dog_feeds, .breed = true, .tame = true}, protect_step{},
                           capture_step{.hand = 30, .net = 50, .lasso = 100, .force = false},
                           custom_step{.run = owner_order_toggle}}},
         .egg = {.label = "Dog", .image = "adog.png"}});
    // Dog food is filed under mutton, so it carries the same food groups as the goat's meat.
    register_meats(pack, "dogfood", "Dog Food", "dogfood_cooked", "Cooked Dog Food", "mutton");
    platform& p = pack.api();
    p.registry.register_node(
        "people:dogfoodsack",
        {.description = "Sack of Dog Food",
         .groups = {{"crumbly", 3}},
         .tiles = {"people_dogfoodsack_top.png", "people_dogfoodsack_bottom.png", "people_dogfoodsack_right.png",
                   "people_dogfoodsack_left.png", "people_dogfoodsack_back.png", "people_dogfoodsack_front.png"},
         .drop = std::string("people:dogfood 9"),
         .sounds = base::sounds::dirt()});
    const std::string f = "people:dogfood";
    // Nine portions go in and the sack drops nine when dug, so packing and unpacking loses
    // nothing.
    p.registry.register_craft(
        shaped_recipe{.output = "people:dogfoodsack", .recipe = {{f, f, f}, {f, f, f}, {f, f, f}}});
}

// Gives each food its value, with cooked meat at three times the raw, the same ratio as the eat
// values 2 and 6 in register_meats.
void register_hunger(hunger_ng* hunger) {
    // A null pointer means there is nothing to tell, and the foods keep what register_meats gave
    // them.
    if (!hunger) return;
    struct row {
        const char* item;
        hunger_food food;
    };
    // The bandage heals and leaves satiating to the hunger package.
    const row rows[] = {
        {"people:mutton_raw", {.satiates = 1.0}}, {"people:mutton_cooked", {.satiates = 3.0}},
        {"people:dogfood", {.satiates = 1.0}},    {"people:dogfood_cooked", {.satiates = 3.0}},
        {"people:bandage", {.heals = 20.0}},
    };
    for (const row& r : rows) hunger->add_hunger_data(r.item, r.food);
}

}  // namespace wh::mods::folk
