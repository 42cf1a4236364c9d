// The trading people: doctors, farmers, instructors, miners and smiths. Each trader is a culture
// row and a profession row: the culture gives the floor it comes to and the wood word of its
// egg, the profession everything else. One builder makes all twenty-five.
#include <algorithm>
#include <string>
#include <vector>

#include "base/default/node_sounds.h"
#include "mods/mobs/mobs.h"
#include "mods/people/people_content.h"

namespace wh::mods::folk {

namespace {

// Looked up by prefix, which also begins the creature's name: "nor" with "farmer" makes
// "people:norfarmer". floor_of() and wood_of() read the same rows for the other professions, so a
// changed floor moves those people as well.
struct culture_row {
    std::string_view prefix;
    std::string floor;  // the only node its people spawn on
    std::string wood;   // the second word of its egg labels
};

// Nine cultures share five floors. Two cultures on one floor must not serve the same profession:
// afr and ara smiths would both spawn on acacia beside the forge, and both eggs would be labelled
// "Blacksmith Acacia". The lists in the load entry keep to this.
const culture_row cultures[] = {
    {.prefix = "med", .floor = "default:wood", .wood = "Apple"},
    {.prefix = "afr", .floor = "default:acacia_wood", .wood = "Acacia"},
    {.prefix = "ara", .floor = "default:acacia_wood", .wood = "Acacia"},
    {.prefix = "chin", .floor = "default:aspen_wood", .wood = "Aspen"},
    {.prefix = "ewe", .floor = "default:aspen_wood", .wood = "Aspen"},
    {.prefix = "nor", .floor = "default:pine_wood", .wood = "Pine"},
    {.prefix = "abo", .floor = "default:junglewood", .wood = "Jungle"},
    {.prefix = "pap", .floor = "default:junglewood", .wood = "Jungle"},
    {.prefix = "sam", .floor = "default:junglewood", .wood = "Jungle"},
};

// Where one culture's traders of a profession differ from the profession's own values.
struct culture_variant {
    // Each culture that the load entry names for a profession needs an entry here, even one with
    // nothing else set, because register_traders() looks it up and reads it at once.
    std::string_view culture;
    // Empty means "use the profession's value", for the mesh, each sound and the follow list
    // separately. The sam smith has its own mesh and food but keeps the shared sounds. A variant
    // therefore cannot ask for an empty follow list.
    std::string mesh;
    std::string random_sound, damage_sound, death_sound;
    std::vector<std::string> follow;
    // Added to the shared goods rather than replacing them, so pick() is not used for this list.
    std::vector<std::string> more_goods;  // after the profession's shared list
};

// As with the mount rows, the initialisers must keep the order of these fields.
struct profession_row {
    // Goes into the creature's name, its "_drops" key and the name of the grave it drops, so it
    // must match the word given to register_grave().
    std::string_view word;
    // Separate from `word`: the smith is "people:norsmith" by name but "Blacksmith Pine" on its
    // egg.
    std::string role;  // the first word of the egg label, and who stands still or follows
    std::string mesh;
    std::string random_sound, damage_sound, death_sound;
    // Speed of the walk animation. Movement is the same for all traders, with walk_velocity 1,
    // even where this is 100.
    double walk_speed = 50;
    // The ranges depend on the model: doctors and farmers walk in 300 to 400 and punch in 200 to
    // 300, while the other three professions have them the other way round. A swapped mesh needs
    // these checked.
    anim_range walk, punch;
    std::vector<std::string> follow;  // its taming food
    std::vector<std::string> trade;   // what pays
    std::string anchor;
    std::string message;             // to the buyer after a trade
    // The instructor leaves this empty, so each of its cultures sells just the one warrior egg
    // from its variant.
    std::vector<std::string> goods;  // the trade drop list of every culture
    std::vector<culture_variant> variants;
    // A plain function pointer, so a lambda given here cannot capture anything. It puts off
    // registration until a pack is at hand, since the table itself is built without one.
    void (*med_goods)(people&) = nullptr;  // what the first file of the profession registers
};

// Two copies of each of these smithed tools, and two more steel axes.
std::vector<std::string> smith_goods() {
    // These two come on top of the pair from the loop, so the steel axe fills 4 of the 32 entries
    // and each other tool fills 2.
    std::vector<std::string> out = {"default:axe_steel", "default:axe_steel"};
    // The insert below uses the overload with a count and a value: 15 tools twice make 30 entries.
    for (std::string_view tool :
         {"default:axe_steel", "default:axe_mese", "default:axe_diamond", "default:pick_bronze", "default:pick_steel",
          "default:pick_mese", "default:pick_diamond", "default:shovel_bronze", "default:shovel_steel",
          "default:shovel_mese", "default:shovel_diamond", "default:sword_bronze", "default:sword_steel",
          "default:sword_mese", "default:sword_diamond"})
        out.insert(out.end(), 2, std::string(tool));
    return out;
}

// Nine bandages make a kit and a dug kit drops nine bandages, so packing and unpacking loses
// nothing. If one count changes, the other must follow, or players could gain or lose bandages by
// repeating the cycle.
void doctor_goods(people& pack) {
    platform& p = pack.api();
    // The item's name is written out again in the recipe and in the doctor's goods, and all three
    // must match.
    p.registry.register_node(
        "people:firsaidkit",
        {.description = "First Aid Kit",
         .groups = {{"crumbly", 3}},
         .tiles = {"people_firsaidkit_top.png", "people_firsaidkit_bottom.png", "people_firsaidkit_right.png",
                   "people_firsaidkit_left.png", "people_firsaidkit_back.png", "people_firsaidkit_front.png"},
         .drop = std::string("people:bandage 9"),
         .sounds = base::sounds::dirt()});
    // Counted as raw meat by every follow list and recipe that asks for that group.
    p.registry.register_craftitem("people:bandage", {.description = "Healing Bandage",
                                                     .groups = {{"food_meat_raw", 1}, {"fleshy", 3}, {"flammable", 2}},
                                                     .inventory_image = "people_bandage.png",
                                                     .on_use = p.actions.eats(2)});
    const std::string b = "people:bandage";
    p.registry.register_craft(
        shaped_recipe{.output = "people:firsaidkit", .recipe = {{b, b, b}, {b, b, b}, {b, b, b}}});
    // Doctors of every culture drop "people:doctorgrave", so it is registered once here and not
    // once for each culture.
    register_grave(pack, "doctor");
}

// The emblem is what every instructor takes as payment. The instructor's row names it as a string,
// so the two spellings must agree.
void instructor_goods(people& pack) {
    pack.api().registry.register_craftitem("people:emblemoftriumph", {.description = pack.S()("Emblem of Triumph"),
                                                                      .inventory_image = "people_emblemoftriumph.png"});
    register_grave(pack, "instructor");
}

// Read by index as random, damage and death sound, so the order matters. The chin, nor and sam
// farmers copy from it while the table below is initialised, so it must be defined first.
const std::vector<std::string> female_farmer = {"people_farmerf", "people_female5", "people_femaledeath"};

// Built during static initialisation, when dishes() and smith_goods() are also called. dishes()
// lives in another file, so it must not rely on a namespace-scope object there having been built
// already.
const profession_row professions[] = {
    {.word = "doctor",
     .role = "Doctor",
     .mesh = "Doctor.b3d",
     .random_sound = "people_female",
     .damage_sound = "people_female5",
     .death_sound = "people_femaledeath",
     .walk = frames(300, 400),
     .punch = frames(200, 300),
     .follow = {"farming:mint_tea"},
     .trade = {"default:gold_lump"},
     .anchor = "people:firstaidnode",
     .message = "Doctor dropped you an item for gold!",
     .goods = {"farming:hemp_leaf", "farming:hemp_oil", "farming:carrot_gold", "people:firsaidkit"},
     .variants = {{.culture = "med"}, {.culture = "ara"}, {.culture = "chin"}, {.culture = "nor"}, {.culture = "pap"}},
     .med_goods = doctor_goods},
    {.word = "farmer",
     .role = "Farmer",
     .mesh = "Medfarmer.b3d",
     .random_sound = "people_farmerm",
     .damage_sound = "people_male5",
     .death_sound = "people_maledeath",
     .walk = frames(300, 400),
     .punch = frames(200, 300),
     .follow = {"default:coal_lump"},
     .trade = {"default:gold_ingot"},
     .anchor = "people:feeder",
     .message = "Farmer dropped you an item for gold!",
     .goods = {"people:dog", "people:goat", "people:dogfoodsack", "people:ridepig"},
     // The women farmers of three cultures wear the second farmer's mesh; each culture sells
     // its own mount.
     .variants = {{.culture = "med", .more_goods = {"people:rideox"}},
                  {.culture = "afr", .more_goods = {"people:rideostrich"}},
                  {.culture = "chin",
                   .mesh = "Medfarmer2.b3d",
                   .random_sound = female_farmer[0],
                   .damage_sound = female_farmer[1],
                   .death_sound = female_farmer[2],
                   .more_goods = {"people:ridereindeer"}},
                  {.culture = "nor",
                   .mesh = "Medfarmer2.b3d",
                   .random_sound = female_farmer[0],
                   .damage_sound = female_farmer[1],
                   .death_sound = female_farmer[2],
                   .more_goods = {"people:ridehorse"}},
                  {.culture = "sam",
                   .mesh = "Medfarmer2.b3d",
                   .random_sound = female_farmer[0],
                   .damage_sound = female_farmer[1],
                   .death_sound = female_farmer[2],
                   .more_goods = {"people:rideelephant"}}},
     .med_goods = [](people& pack) { register_grave(pack, "farmer"); }},
    {.word = "instructor",
     .role = "Instructor",
     .mesh = "Instructor.b3d",
     .random_sound = "people_instructor",
     .damage_sound = "people_male5",
     .death_sound = "people_maledeath",
     .walk = frames(200, 300),
     .punch = frames(300, 400),
     .follow = {"default:gold_ingot"},
     .trade = {"people:emblemoftriumph"},
     .anchor = "people:weaponstand",
     .message = "NPC dropped you an item for honor!",
     // A warrior's egg, of the culture on the same floor wood: there are no abo or chin warriors.
     .variants = {{.culture = "med", .more_goods = {"people:medwarrior"}},
                  {.culture = "afr", .more_goods = {"people:afrwarrior"}},
                  {.culture = "chin", .more_goods = {"people:ewewarrior"}},
                  {.culture = "nor", .more_goods = {"people:norwarrior"}},
                  {.culture = "abo", .more_goods = {"people:samwarrior"}}},
     .med_goods = instructor_goods},
    {.word = "miner",
     .role = "Miner",
     .mesh = "Miner.b3d",
     .random_sound = "people_miner",
     .damage_sound = "people_male5",
     .death_sound = "people_maledeath",
     .walk_speed = 100,
     .walk = frames(200, 300),
     .punch = frames(300, 400),
     .follow = {"farming:hemp_oil", "farming:hemp_leaf"},
     .trade = dishes(),
     .anchor = "people:mineshaft",
     .message = "NPC dropped you an item for food!",
     // Repeated entries weigh: a quarter each of copper, tin and iron, a sixth gold, a twelfth diamond.
     .goods = {"default:copper_lump", "default:tin_lump", "default:iron_lump", "default:gold_lump", "default:diamond",
               "default:copper_lump", "default:iron_lump", "default:tin_lump", "default:copper_lump",
               "default:tin_lump", "default:iron_lump", "default:gold_lump"},
     .variants = {{.culture = "med"}, {.culture = "ara"}, {.culture = "abo"}, {.culture = "ewe"}, {.culture = "nor"}},
     .med_goods = [](people& pack) { register_grave(pack, "miner"); }},
    {.word = "smith",
     .role = "Blacksmith",
     .mesh = "Medsmith.b3d",
     .random_sound = "people_smith",
     .damage_sound = "people_male5",
     .death_sound = "people_maledeath",
     .walk_speed = 100,
     .walk = frames(200, 300),
     .punch = frames(300, 400),
     .follow = dishes(),
     .trade = {"default:gold_ingot"},
     .anchor = "people:forge",
     // As the smiths have always said it.
     .message = "Blackmith dropped you an item for gold!",
     .goods = smith_goods(),
     .variants = {{.culture = "med", .damage_sound = "people_female5", .death_sound = "people_femaledeath"},
                  {.culture = "afr", .damage_sound = "people_female5", .death_sound = "people_femaledeath"},
                  {.culture = "chin"},
                  {.culture = "nor", .mesh = "Medsmith2.b3d"},
                  {.culture = "sam", .mesh = "Medsmith2.b3d", .follow = {"default:diamond"}}},
     .med_goods = [](people& pack) { register_grave(pack, "smith"); }},
};

// Works for strings and vectors alike, as both have empty(). It returns a reference to one of its
// arguments, so both must outlive the use of the result; here both sit in the static tables. For
// the nor smith the mesh is its own "Medsmith2.b3d", while the empty follow list falls back to
// dishes().
template <class T>
const T& pick(const T& own, const T& fallback) {
    return own.empty() ? fallback : own;
}

// Builds a creature from the three rows and registers nothing itself. For the nor farmer it gives
// "people:norfarmer" with the egg label "Farmer Pine", spawning on "default:pine_wood" beside
// "people:feeder".
creature_row trader(people& pack, const culture_row& c, const profession_row& p, const culture_variant& v) {
    const std::string w = word(c.prefix, p.word);
    // Must be spelled exactly as the key that register_traders() fills, since the paid drop step
    // is given the list by this name and not its contents.
    const std::string list = w + "_drops";
    const translator& S = pack.S();
    // The skin follows the culture and profession even where cultures share a mesh, so each trader
    // needs its own texture file. The payment message is passed as written, with the translator
    // beside it, while the two order messages go through S here as whole sentences. A changed role
    // therefore changes the text that the translator is asked for.
    mob_def def{
        .type = mob_kind::npc,
        .hp_min = 25,
        .hp_max = 35,
        .armor = 100,
        .visual = visual_kind::mesh,
        .mesh = pick(v.mesh, p.mesh),
        .textures = {{"texture" + w + ".png"}},
        .collisionbox = box6(-0.35, -1.0, -0.35, 0.35, 0.8, 0.35),
        .makes_footstep_sound = true,
        .animation = {.speed_normal = 50,
                      .ranges = {{"stand", frames(0, 100)},
                                 {"stand2", frames(100, 200)},
                                 {"walk", frames(p.walk.start, p.walk.end, p.walk_speed)},
                                 {"punch", frames(p.punch.start, p.punch.end, 100)}}},
        .sounds = {.random = pick(v.random_sound, p.random_sound),
                   .damage = pick(v.damage_sound, p.damage_sound),
                   .death = pick(v.death_sound, p.death_sound),
                   .distance = 10},
        .stepheight = 1,
        .walk_velocity = 1,
        .run_velocity = 2,
        .jump = true,
        .jump_height = 3,
        .view_range = 15,
        .reach = 2,
        .fear_height = 2,
        .order = "follow",
        .passive = true,
        .attack_type = attack_kind::dogfight,
        .damage = 5,
        .owner_loyal = true,
        .pathfinding = 1,
        .water_damage = 1,
        .lava_damage = 3,
        .light_damage = 0,
        .drops = {{.name = "people:" + std::string(p.word) + "grave", .chance = 1, .min = 1, .max = 1}},
        .follow = pick(v.follow, p.follow),
        .click = {feed_step{.count = 8, .breed = false, .tame = true}, protect_step{},
                  capture_step{.net = 5, .lasso = 80, .force = false},
                  paid_drop_step{.payment = p.trade,
                                 .own_list = list,
                                 .table_list = list,
                                 .message = p.message,
                                 .translate = [S](std::string_view text) { return S(text); }},
                  order_step{.stands_message = S(p.role + " stands still."),
                             .follows_message = S(p.role + " will follow you.")}},
    };
    // The spawn rule must carry the same name as the creature, so both come from name_of(w).
    return {.name = name_of(w),
            .def = std::move(def),
            .spawns = {anchored_spawn(name_of(w), c.floor, p.anchor)},
            .egg = {.label = S(p.role + " " + c.wood), .image = "a" + w + ".png"}};
}

}  // namespace

// Registers one trader for each culture, in the caller's order and not that of the tables. A new
// culture needs a row in cultures, a variant in the profession and a place in the load entry's
// list.
void register_traders(people& pack, std::string_view profession, std::initializer_list<std::string_view> order) {
    // The word must be in the table: the search result is dereferenced without a test for the end.
    // The same holds for the two culture lookups below.
    const profession_row& p = *std::ranges::find(professions, profession, &profession_row::word);
    for (std::string_view culture : order) {
        const culture_row& c = *std::ranges::find(cultures, culture, &culture_row::prefix);
        const culture_variant& v = *std::ranges::find(p.variants, culture, &culture_variant::culture);
        // The list stands in the framework table before the trader is registered.
        value_list goods;
        // Looping over pointers avoids copying the two lists. The nor farmer ends up with dog,
        // goat, dogfoodsack, ridepig and ridehorse, so its own mount is one entry in five.
        for (const std::vector<std::string>* part : {&p.goods, &v.more_goods})
            for (const std::string& item : *part) goods.emplace_back(item);
        // Assignment replaces any list already stored under this key, so registering the same
        // trader again would not double its goods.
        pack.framework().fields[word(culture, p.word) + "_drops"] = std::move(goods);
        pack.register_creature(trader(pack, c, p, v));
        // Runs once for each profession, as "med" appears once in each list. A list without "med"
        // would leave out the grave that its traders drop, and for doctors and instructors their
        // items too.
        if (culture == "med" && p.med_goods) p.med_goods(pack);
    }
}

// The floor node of a culture, for the villagers and warriors.
std::string floor_of(std::string_view culture) {
    // The culture must be one of the nine prefixes, as the row found is read at once. The caller
    // gets its own copy of the string.
    return std::ranges::find(cultures, culture, &culture_row::prefix)->floor;
}
std::string wood_of(std::string_view culture) {
    // Follows the same rule as floor_of(). For "ewe" it gives "Aspen", the same word as for
    // "chin".
    return std::ranges::find(cultures, culture, &culture_row::prefix)->wood;
}

}  // namespace wh::mods::folk
