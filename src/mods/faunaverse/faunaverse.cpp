/*
 * Registers the pack's creatures and goods in one fixed order and supplies the helpers their rows
 * are built from. The constructor gathers the rows of the nine group tables into a map keyed by
 * creature word, then walks load_order. For each word it fills in the pack's conventions,
 * registers the creature and then runs its goods; three words call goods functions instead.
 * finish_loading follows once the walk is done. The shared lists, drops, poses and handling sets
 * are plain data or builders with no state between calls.
 */
#include "mods/faunaverse/faunaverse.h"

#include <map>

#include "mods/faunaverse/fauna.h"
#include "mods/mobs/mobs.h"

namespace wh::mods {

namespace fauna {

// A word must equal the creature's name without "faunaverse:". A creature missing from this list
// is never registered, and a word without a row is passed over, both without a message, so a new
// creature needs an entry here as well as a row.
const std::vector<std::string_view> load_order = {
    "seal",       "hare",     "moose",       "crocodile",    "manatee",      "tiger",         "camel",
    "elephant",   "carp",     "trout",       "blackbird",    "bear",         "boar",          "kangaroo",
    "tortoise",   "hippo",    "shark",       "nandu",        "yak",          "spider",        "spidermale",
    "crab",       "reindeer", "volverine",   "owl",          "frog",         "monitor",       "gnu",
    "puffin",     "anteater", "hyena",       "rat",          "vulture",      "toucan",        "snowleopard",
    "lobster",    "squid",    "kobra",       "bat",          "ant",          "termite",       "wasp",
    "snail",      "locust",   "dragonfly",   "nymph",        "divingbeetle", "olm",           "goldenmole",
    "scorpion",   "goby",     "treelobster", "notoptera",    "seahorse",     "trophies",      "tundravegetation",
    "polarbear",  "muskox",   "fox",         "beluga",       "leopardseal",  "stellerseagle", "otter",
    "monkey",     "zebra",    "indianrhino", "giraffe",      "koala",        "clamydosaurus", "echidna",
    "mosquito",   "beaver",   "goose",       "ibex",         "marmot",       "wolf",          "panda",
    "hermitcrab", "cockatoo", "parrot",      "parrotflying", "stingray",     "blackgrouse",   "viper",
    "wildboar",   "tapir",    "iguana",      "oryx",         "roadrunner",   "cockroach",     "hunger",
};

// The shared lists are globals built at program start. Code in another source file should read
// them from functions, not from its own global initialisers, which may run before these lists
// exist.
const std::vector<std::string> predator_list = {
    "faunaverse:bear",
    "faunaverse:crocodile",
    "faunaverse:tiger",
    "faunaverse:spider",
    "faunaverse:spidermale",
    "faunaverse:shark",
    "faunaverse:hyena",
    "faunaverse:kobra",
    "faunaverse:monitor",
    "faunaverse:snowleopard",
    "faunaverse:volverine",
    "skyreach:deinotherium",
    "skyreach:carnotaurus",
    "skyreach:lycaenops",
    "skyreach:smilodon",
    "skyreach:tyrannosaurus",
    "skyreach:velociraptor",
    "faunaverse:divingbeetle",
    "faunaverse:scorpion",
    "faunaverse:polarbear",
    "faunaverse:leopardseal",
    "faunaverse:stellerseagle",
    "player",
    "faunaverse:wolf",
    "faunaverse:panda",
    "faunaverse:stingray",
};

// Builds a new vector on each call in the order of predator_list, so a caller may change its copy
// freely.
std::vector<std::string> predators_without_player() {
    std::vector<std::string> out;
    for (const std::string& name : predator_list)
        if (name != "player") out.push_back(name);
    return out;
}

const std::vector<std::string> four_waters = {"default:water_source", "default:river_water_source",
                                              "default:water_flowing", "default:river_water_flowing"};
const std::vector<std::string> three_waters = {"default:water_source", "default:river_water_source",
                                               "default:water_flowing"};
const std::vector<std::string> sea_bait = {
    "mobs:meat_raw",          "xocean:fish_edible", "ethereal:fish_raw",     "mobs:clownfish_raw",
    "mobs:bluefish_raw",      "fishing:bait_worm",  "fishing:clownfish_raw", "fishing:bluewhite_raw",
    "fishing:exoticfish_raw", "fishing:fish_raw",   "fishing:carp_raw",      "fishing:perch_raw",
    "water_life:meat_raw",    "fishing:shark_raw",  "fishing:pike_raw",
};
const std::vector<std::string> small_bait = {
    "ethereal:worm", "seaweed", "fishing:bait_worm", "faunaverse:ant", "faunaverse:termite", "faunaverse:fishfood"};

drop_row meat(int max) { return {.name = "mobs:meat_raw", .chance = 1, .min = 1, .max = max}; }
drop_row leather() { return {.name = "mobs:leather", .chance = 1, .min = 0, .max = 2}; }
// The word is joined to "corpse" without a separator: "bear" gives "faunaverse:bearcorpse", and
// the item must be registered under that spelling.
drop_row corpse(std::string_view word) {
    return {.name = "faunaverse:" + std::string(word) + "corpse", .chance = 7, .min = 1, .max = 1};
}
// The maximum follows from the minimum: 0 gives a range of 0 to 2, and 1 gives exactly one
// feather. Pass only 0 or 1, since a minimum of 2 would lie above the maximum of 1.
std::vector<drop_row> bird_drops(int feathers_min) {
    return {{.name = "faunaverse:chicken_raw", .chance = 1, .min = 1, .max = 1},
            {.name = "faunaverse:chicken_feather", .chance = 1, .min = feathers_min, .max = feathers_min == 0 ? 2 : 1}};
}
const std::vector<replace_rule> tramples_soil = {{.what = {"farming:soil", "farming:soil_wet"}}};

// The list is taken by value, so the shared constants stay unchanged when passed in. Names already
// present are added again, not merged.
std::vector<std::string> plus(std::vector<std::string> list, std::initializer_list<std::string_view> more) {
    for (std::string_view name : more) list.emplace_back(name);
    return list;
}

void food(faunaverse& pack, std::string_view name, std::string description, int eat, std::string_view kind,
          std::string image) {
    platform& p = pack.api();
    // For "faunaverse:chicken_raw" the part after the colon gives "faunaverse_chicken_raw.png".
    // Without a colon, find returns npos and adding 1 wraps to 0, so the whole name is used.
    if (image.empty()) image = "faunaverse_" + std::string(name.substr(name.find(':') + 1)) + ".png";
    p.registry.register_craftitem(name, {.description = std::move(description),
                                         .groups = {{std::string(kind), 1}, {"flammable", 2}},
                                         .inventory_image = std::move(image),
                                         .on_use = p.actions.eats(eat)});
}

void projectile(faunaverse& pack, std::string_view name, std::string texture, double velocity, int fleshy) {
    // One handler serves both players and creatures. It captures fleshy by value because the
    // framework keeps it long after this call has returned.
    auto hit = [fleshy](mob_arrow& a, object_ref target) {
        tool_capabilities caps{.full_punch_interval = 1.0, .damage_groups = {{"fleshy", fleshy}}};
        // The arrow itself is the puncher, not whoever shot it. The 1.0 equals the
        // full_punch_interval above, so the hit counts as fully charged.
        target.punch(a.self, 1.0, &caps);
    };
    pack.framework().register_arrow(name,
                                    {.visual = visual_kind::sprite,
                                     .visual_size = vec3{0.5, 0.5, 0.5},
                                     .textures = {std::move(texture)},
                                     .velocity = velocity,
                                     .hit_player = hit,
                                     .hit_mob = hit,
                                     .hit_node = [](mob_arrow& a, node_pos, std::string_view) { a.self.remove(); }});
}

mob_animation with_quick_die(mob_animation a) {
    // Overwrites a "die" range that is already there, unlike the emplace in poses. die_rotate is
    // not touched here, so the animation passed in must already carry it for the body to turn.
    a.ranges["die"] = die(1, 2);
    return a;
}

mob_animation poses(std::optional<double> speed_normal, std::initializer_list<pose> names, bool one_frame_stand) {
    mob_animation a{.speed_normal = speed_normal, .die_rotate = true};
    int i = 0;
    for (const pose& p : names) {
        // Each pose takes up a slot of twenty frames even when it plays fewer: after a one-frame
        // stand at 0 the next pose still starts at 21. A "die" in third place starts at 20 * 2 + 1
        // = 41 and plays 41 to 42.
        const double start = i == 0 ? 0 : 20 * i + 1, end = one_frame_stand && p.name == "stand" ? start : 20 * (i + 1);
        // A dying creature spins for one second: one frame's length at one frame a second.
        anim_range r = p.name == "die" ? die(start, start + 1) : anim_range{start, end};
        // A speed given with the pose also replaces the one frame a second of "die", and the death
        // then no longer lasts one second.
        if (p.speed) r.speed = p.speed;
        // emplace keeps the first range of a repeated name, while the counter still moves on by a
        // slot.
        a.ranges.emplace(std::string(p.name), r);
        ++i;
    }
    return a;
}

namespace {

// The three numbers are the capture values for hand, net and lasso, in that order. Taming is part
// of each set; only the number of feeds and breeding vary.
std::vector<click_step> handling(int feeds, bool breed, int hand, int net, int lasso) {
    return {feed_step{.count = feeds, .breed = breed, .tame = true}, protect_step{},
            capture_step{.hand = hand, .net = net, .lasso = lasso, .force = false}};
}

}  // namespace

std::vector<click_step> wild_handling() { return handling(4, false, 5, 50, 80); }
std::vector<click_step> herd_handling() { return handling(8, true, 0, 5, 50); }
std::vector<click_step> small_pet_handling() { return handling(8, true, 30, 50, 80); }

}  // namespace fauna

namespace {

constexpr std::string_view prefix = "faunaverse:";

// Returns a view into the name it is given, so the name must outlive the result. A name without
// the prefix comes back whole.
std::string_view word_of(std::string_view name) { return name.starts_with(prefix) ? name.substr(prefix.size()) : name; }

// What every creature of the pack has unless its row says otherwise.
void fill_conventions(creature_row& c) {
    // A row that sets armor_groups keeps them alone; a default of 100 is added only when neither
    // form of armor is given.
    if (!c.def.armor && c.def.armor_groups.empty()) c.def.armor = 100;
    if (!c.def.light_damage) c.def.light_damage = 0;
    if (!c.def.visual) c.def.visual = visual_kind::mesh;
    // "faunaverse:bear" gives the egg image "abear.png".
    if (c.egg.image.empty()) c.egg.image = "a" + std::string(word_of(c.name)) + ".png";
    for (spawn_def& rule : c.spawns)
        if (rule.name.empty()) rule.name = c.name;
}

}  // namespace

faunaverse::faunaverse(platform& p, const package_set& loaded)
    : creature_pack(p, loaded, {.name = std::string(package_name), .probe = {"farming"}}) {
    // The pack's translator stands in the framework table for whoever reads it later.
    framework().lexikit = S();
    if (custom_spawn()) framework().fields["custom_spawn_faunaverse"] = true;

    // std::less<> lets find take the string_view words of load_order without building a string for
    // each lookup.
    std::map<std::string, fauna::row, std::less<>> files;
    for (auto* table : {fauna::small_creatures, fauna::swimmers, fauna::shore_animals, fauna::ground_birds,
                        fauna::fliers, fauna::grazers, fauna::foragers, fauna::predators, fauna::reptiles})
        for (fauna::row& r : table()) {
            // The word is copied out before the row is moved into the map, as a view into the
            // row's name could dangle after the move. If two rows share a word, the first stays.
            std::string word(word_of(r.creature.name));
            files.emplace(std::move(word), std::move(r));
        }
    for (std::string_view file : fauna::load_order) {
        if (file == "hunger") {
            fauna::register_hunger(find_optional<hunger_ng>(loaded));
            continue;
        }
        if (file == "trophies") {
            fauna::register_trophies(*this);
            continue;
        }
        if (file == "tundravegetation") {
            fauna::register_tundra_shrubs(*this);
            continue;
        }
        auto it = files.find(file);
        if (it == files.end()) continue;
        fauna::row& r = it->second;
        // The gaps must be filled before registering, because register_creature takes the creature
        // by move. Its goods are a separate member and can still be run afterwards.
        fill_conventions(r.creature);
        register_creature(std::move(r.creature));
        if (r.goods) r.goods(*this);
        // r refers into this entry and is invalid from here on. Erasing it also means that a word
        // listed twice registers its creature once.
        files.erase(it);
    }
    finish_loading();
    p.log.print(S()("[MOD] Mobs Lumo Animals loaded"));
}

}  // namespace wh::mods
