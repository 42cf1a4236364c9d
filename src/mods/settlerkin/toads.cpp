// Toads that blow themselves up: the wild toad, a monster of grassy ground at night that
// explodes beside players, and the tamed toad, which follows its owner and explodes beside
// monsters. Nine tamed toads come from the bag that the grassland witch sells.
#include "base/default/node_sounds.h"
#include "mods/settlerkin/dwellers.h"

namespace wh::mods::settlers {

namespace {

// Makes a wild and a tamed toad from one shared definition, then registers the bag that holds
// tamed ones. toad() fills in what both have in common, including the exploding attack, and then
// splits on the tamed flag for the type, targets, click steps and spawning. The wild toad gets a
// spawn rule, while the tamed one has none and enters the world through its egg or the bag.
struct toad_row {
    // The short name. The bag's drop spells out "settlerkin:toadtamed" by hand, so renaming that
    // row means changing the drop too.
    std::string_view name;
    std::string egg;
    // Chooses the branch in toad(), and so the toad's side: an npc that attacks monsters, or a
    // monster.
    bool tamed;
    double hp_min, hp_max;
    // Three doubles filled by position, so their order matters and a swap would compile. They
    // become the explosion's radius, its damage radius and its timer.
    double radius, damage_radius, fuse;
};

// The tamed toad's blast is twice the wild one's, 4 against 2, and its damage reaches 12 against
// 6, but its fuse is also twice as long.
const toad_row toads[] = {
    {"toad", "Toad", false, 15, 30, 2, 6, 2},
    {"toadtamed", "Tamed Exploding Toad", true, 25, 50, 4, 12, 4},
};

// They sink and walk under water, unslowed, swimming as they go.
creature_row toad(const toad_row& t) {
    // Leaves the type and the running away unset, since both branches below must supply them. A
    // field placed here applies to both toads, such as the predators they flee and the single
    // piece of raw meat they drop.
    mob_def def{.hp_min = t.hp_min,
                .hp_max = t.hp_max,
                .armor = 100,
                .visual = visual_kind::mesh,
                .mesh = "Toad.b3d",
                .textures = {{"texturetoad.png"}},
                .collisionbox = box6(-0.268, -0.01, -0.268, 0.268, 0.25, 0.268),
                .makes_footstep_sound = true,
                .animation = {.speed_normal = 50,
                              .ranges = {{"stand", frames(1, 100)},
                                         {"walk", frames(100, 200, 100)},
                                         {"fly", frames(300, 400)}}},
                .stepheight = 3,
                .walk_velocity = 1.5,
                .run_velocity = 2,
                .jump = true,
                .jump_height = 6,
                .view_range = 13,
                .reach = 3,
                .fly_in = {"default:water_source", "default:river_water_source", "default:water_flowing",
                           "default:river_water_flowing"},
                .floats = 0,
                .fear_height = 6,
                .passive = false,
                .attack_type = attack_kind::explode,
                .attack_npcs = false,
                .attack_animals = false,
                .runaway_from = std::vector<std::string>(predators()),
                .explosion_radius = t.radius,
                .explosion_damage_radius = t.damage_radius,
                .explosion_timer = t.fuse,
                .water_damage = 0,
                .lava_damage = 4,
                .light_damage = 0,
                .drops = {{.name = "mobs:meat_raw", .chance = 1, .min = 1, .max = 1}},
                .follow = {"fishing:bait:worm", "ethereal:worm", "faunaverse:ant", "faunaverse:termite"}};
    // This branch returns early, so nothing below it touches the tamed toad. It therefore gets no
    // sounds here and no spawn rule.
    if (t.tamed) {
        def.type = mob_kind::npc;
        def.attack_monsters = true;
        def.runaway = false;
        def.owner_loyal = true;
        def.pathfinding = 1;
        // The toad starts out following its owner. The order step in the click list is what lets
        // the owner tell it to stand still or to follow again.
        def.order = "follow";
        def.click = {feed_step{.count = 8, .breed = true, .tame = true},
                     capture_step{.net = 5, .lasso = 80, .force = false}, protect_step{},
                     order_step{.stands_message = "Exploding Toad stands still.",
                                .follows_message = "Exploding Toad will follow you."}};
        // Both toads use the same egg image, given outright because the usual "a" plus name would
        // ask for "atoadtamed.png".
        return {.name = name_of(t.name), .def = std::move(def), .egg = {.label = t.egg, .image = "atoad.png"}};
    }
    def.type = mob_kind::monster;
    def.runaway = true;
    // One sound serves for attack, hurt and death, and a second one for the idle call.
    def.sounds = {.random = "settlerkin_toad2",
                  .attack = "settlerkin_toad",
                  .damage = "settlerkin_toad",
                  .death = "settlerkin_toad",
                  .distance = 10};
    // Has no order step, unlike the tamed list, because a wild toad takes no orders. The lasso
    // figure is also lower, 50 against 80.
    def.click = {feed_step{.count = 8, .breed = true, .tame = true}, protect_step{},
                 capture_step{.hand = 0, .net = 5, .lasso = 50, .force = false}};
    // Only at night, on grassy ground near the sea.
    return {.name = name_of(t.name),
            .def = std::move(def),
            .spawns = {{.name = name_of(t.name),
                        .nodes = {"default:dirt_with_grass", "default:dirt_with_rainforest_litter",
                                  "default:dry_dirt_with_dry_grass"},
                        .min_light = 0,
                        .interval = 60,
                        .chance = 8000,
                        .active_object_count = 1,
                        .min_height = 1,
                        .max_height = 15,
                        .day_toggle = false}},
            .egg = {.label = t.egg, .image = "atoad.png"}};
}

// Names one texture for each face, such as "settlerkin_toadbag_top.png". The order top, bottom,
// right, left, back, front is the one in which the platform reads a node's tiles, so reordering
// the words would put pictures on the wrong sides.
std::vector<tile> six_faces(std::string_view name) {
    std::vector<tile> out;
    for (std::string_view face : {"top", "bottom", "right", "left", "back", "front"})
        out.emplace_back("settlerkin_" + std::string(name) + "_" + std::string(face) + ".png");
    return out;
}

}  // namespace

// The drop string holds an item name and a count, so digging up a placed bag gives nine tamed
// toads in place of the bag, which is used up.
void register_toads(settlerkin& pack) {
    for (const toad_row& t : toads) pack.register_creature(toad(t));
    // No recipe makes it: the grassland witch sells it.
    pack.api().registry.register_node("settlerkin:toadbag", {.description = "Bag full of toads!",
                                                             .groups = {{"crumbly", 3}},
                                                             .tiles = six_faces("toadbag"),
                                                             .drop = std::string("settlerkin:toadtamed 9"),
                                                             .sounds = base::sounds::dirt()});
}

}  // namespace wh::mods::settlers
