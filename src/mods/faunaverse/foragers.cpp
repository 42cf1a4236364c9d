// The foraging mammals: anteater, echidna, kangaroo, koala, marmot, and the hare, which nibbles
// ripe carrots and flowers and turns into a biting monster for a lava orb. The hare brings its
// meat and hide.
#include "mods/faunaverse/fauna.h"
#include "mods/mobs/mobs.h"

namespace wh::mods::fauna {

namespace {

// Hung on the hare's row as its goods, so it runs when the pack registers that row, not when the
// table is built. The row's drops refer to these items by name only; a renamed item must be
// renamed there and in the recipes below as well.
void hare_goods(faunaverse& pack) {
    platform& p = pack.api();
    // Raw and cooked meat sit in different groups, food_meat_raw and food_meat, so a recipe that
    // asks for one group does not accept the other. Eaten raw it is worth 3, which is 2 less than
    // after cooking.
    p.registry.register_craftitem("faunaverse:rabbit_raw",
                                  {.description = "Raw Hare",
                                   .groups = {{"food_meat_raw", 1}, {"food_rabbit_raw", 1}, {"flammable", 2}},
                                   .inventory_image = "faunaverse_rabbit_raw.png",
                                   .on_use = p.actions.eats(3)});
    // Nothing drops this item; in this table it comes only from the cooking recipe below, which
    // names it as output.
    p.registry.register_craftitem("faunaverse:rabbit_cooked",
                                  {.description = "Cooked Hare",
                                   .groups = {{"food_meat", 1}, {"food_rabbit", 1}, {"flammable", 2}},
                                   .inventory_image = "faunaverse_rabbit_cooked.png",
                                   .on_use = p.actions.eats(5)});
    // It has no on_use, so unlike the two meats it cannot be eaten. Its uses here are as fuel and
    // as a source of leather.
    p.registry.register_craftitem(
        "faunaverse:rabbit_hide",
        {.description = "Hare Hide", .groups = {{"flammable", 2}}, .inventory_image = "faunaverse_rabbit_hide.png"});
    // One raw piece gives one cooked piece after 5 seconds in the furnace.
    p.registry.register_craft(
        cooking_recipe{.output = "faunaverse:rabbit_cooked", .recipe = "faunaverse:rabbit_raw", .cooktime = 5});
    // A hide burns for 2 seconds, less than one piece of meat needs: two hides give 4 of the 5
    // seconds, so it takes a third to finish a hare on hides alone.
    p.registry.register_craft(fuel_recipe{.recipe = "faunaverse:rabbit_hide", .burntime = 2});
    // The recipe wants one entry for each item used, so the name is kept once and listed four
    // times.
    const std::string hide = "faunaverse:rabbit_hide";
    // Shapeless, so the four hides may lie anywhere in the grid, and a two by two grid is enough.
    // A hare drops 0 or 1 hide, so one piece of leather takes at least four hares and usually
    // more.
    p.registry.register_craft(shapeless_recipe{.output = "mobs:leather", .recipe = {hide, hide, hide, hide}});
}

// The hare: four feeds tame it and ready it to breed; caught by hand as often as a small pet.
// A lava orb makes it a monster whoever it belongs to, still afraid of what it fled.
std::vector<click_step> hare_handling() {
    // The capture numbers are chances in a hundred: by hand about 3 tries in 10 succeed, with a
    // net 5, with a lasso 8. The orb's texture is the one the hare already wears, so the change
    // does not show on its skin. Its health of 20 lies within the hare's own range of 15 to 40, so
    // the monster is no tougher than a strong hare.
    return {feed_step{.count = 4, .breed = true, .tame = true}, protect_step{},
            capture_step{.hand = 30, .net = 50, .lasso = 80, .force = false},
            lava_orb_step{.texture = {"texturehare.png"}, .health = 20, .keeps_fleeing = true}};
}

// Shared by two rows: the kangaroo follows exactly this list, and the marmot passes it through
// plus with six alpine and steppe plants of its own, so an edit here reaches both. It is filled
// during static initialisation, so foragers() must not be called from the initialiser of a global
// in another source file, where the list could still be empty.
const std::vector<std::string> outback_grass = {"default:grass_3", "default:dry_grass_3", "ethereal:dry_shrub",
                                                "farming:lettuce", "farming:seed_wheat",  "default:junglegrass"};

}  // namespace

// Only the hare's row sets goods. An old_name equal to the row's own name leaves nothing to
// redirect, which is why the anteater's is the one that matters. The anteater and echidna share
// the chance of 8000 with the rest but are tried each second, not each minute: one patch of litter
// comes up about once in 8000 seconds, a little over two hours, against some five and a half days
// at an interval of 60. Their active_object_count of 2 is then what limits them.
std::vector<row> foragers() {
    // clang-format off
    std::vector<row> rows;
    // Its old name is its own spelled wrong, and that one acts.
    rows.push_back({.creature = {
        .name = "faunaverse:anteater",
        .def = {
            .type = mob_kind::animal, .hp_min = 25, .hp_max = 65,
            .mesh = "Anteater.b3d", .textures = {{"textureanteater.png"}},
            .collisionbox = box6(-0.6, -0.01, -0.6, 0.6, 0.95, 0.6),
            .makes_footstep_sound = true, .animation = poses(75, {{"stand"}, {"walk"}, {"punch"}, {"die"}}),
            .stepheight = 1, .walk_velocity = 0.7, .run_velocity = 2, .jump = false, .jump_height = 3,
            .view_range = 10, .reach = 2, .fear_height = 2, .pushable = true,
            .passive = false, .attack_type = attack_kind::dogfight, .damage = 10, .attack_npcs = false,
            .group_attack = true, .owner_loyal = true, .runaway = false, .runaway_from = predators_without_player(),
            .water_damage = 0, .lava_damage = 5,
            .drops = {meat(), leather(), {.name = "faunaverse:anteatercorpse", .chance = 7, .min = 1, .max = 1}},
            .follow = {"fishing:bait_worm", "bees:frame_full", "ethereal:worm", "faunaverse:ant"},
            .click = herd_handling(),
        },
        // Tried every second.
        .spawns = {{.nodes = {"default:dirt_with_rainforest_litter"}, .min_light = 0, .interval = 1,
                    .chance = 8000, .active_object_count = 2, .min_height = 1, .max_height = 50,
                    .day_toggle = true}},
        .egg = {.label = "Anteater"},
        .old_name = "faunaverse:manteater"}});
    // It neither flees nor gives chase: walk and run are both 0.5, and its reach of 3 equals its
    // view range, so whatever it notices is already close enough to hit. A blow of 15 makes up for
    // the slowness; even a hare with the full 40 health falls to the third. It is the one forager
    // here with a separate texture for its young.
    rows.push_back({.creature = {
        .name = "faunaverse:echidna",
        .def = {
            .type = mob_kind::animal, .hp_min = 25, .hp_max = 65,
            .mesh = "Echidna.b3d", .textures = {{"textureechidna.png"}},
            .child_texture = {{"textureechidnababy.png"}},
            .collisionbox = box6(-0.2, -0.01, -0.2, 0.2, 0.95, 0.2),
            .makes_footstep_sound = true,
            .animation = poses(70, {{"stand"}, {"walk"}, {"stand1"}, {"punch"}, {"die"}}),
            .stepheight = 1, .walk_velocity = 0.5, .run_velocity = 0.5, .jump = false, .jump_height = 3,
            .view_range = 3, .reach = 3, .fear_height = 2, .pushable = true,
            .passive = false, .attack_type = attack_kind::dogfight, .damage = 15, .attack_npcs = true,
            .group_attack = true, .owner_loyal = true, .runaway = false,
            .water_damage = 1, .lava_damage = 5,
            .drops = {meat(), leather()},
            .follow = {"fishing:bait_worm", "bees:frame_full", "ethereal:worm", "faunaverse:ant", "faunaverse:termite"},
            .click = herd_handling(),
        },
        // Tried every second.
        .spawns = {{.nodes = {"terrabloom:outback_litter"}, .min_light = 0, .interval = 1, .chance = 8000,
                    .active_object_count = 2, .min_height = 5, .max_height = 50, .day_toggle = true}},
        .egg = {.label = "Echidna"},
        .old_name = "faunaverse:echidna"}});
    // Nibbles what it stands in: ripe carrots, geraniums and roses.
    rows.push_back({.creature = {
        .name = "faunaverse:hare",
        .def = {
            .type = mob_kind::animal, .hp_min = 15, .hp_max = 40,
            .mesh = "Hare.b3d", .textures = {{"texturehare.png"}},
            .collisionbox = box6(-0.268, -0.01, -0.268, 0.268, 0.5, 0.268),
            .animation = poses(100, {{"stand"}, {"walk"}, {"punch"}}),
            .stepheight = 1, .walk_velocity = 3, .run_velocity = 6, .jump = true, .jump_height = 6,
            .view_range = 8, .reach = 1, .fear_height = 2,
            .passive = true, .attack_type = attack_kind::dogfight, .damage = 5,
            .runaway = true, .runaway_from = predator_list,
            .water_damage = 0, .lava_damage = 4,
            .drops = {{.name = "faunaverse:rabbit_raw", .chance = 1, .min = 1, .max = 1},
                      {.name = "faunaverse:rabbit_hide", .chance = 1, .min = 0, .max = 1}},
            .follow = {"farming:carrot", "farming_plus:carrot_item", "default:grass_1", "farming:carrot_7",
                       "farming:carrot_8", "farming_plus:carrot", "farming:lettuce", "farming:cabbage",
                       "ethereal:snowygrass"},
            .replace_rate = 10,
            .replace_what = {{.what = {"farming:carrot_7", "farming:carrot_8", "farming_plus:carrot", "farming:lettuce",
                                       "farming:cabbage", "ethereal:snowygrass", "flowers:geranium", "flowers:rose"}}},
            .replace_with = "air",
            .click = hare_handling(),
        },
        .spawns = {{.nodes = {"default:dirt_with_grass", "terrabloom:mediterran_litter", "terrabloom:heath_litter"},
                    .min_light = 0, .interval = 60, .chance = 8000, .active_object_count = 2,
                    .min_height = 5, .max_height = 100, .day_toggle = true}},
        .egg = {.label = "Hare", .overlay = 0},
        .old_name = "faunaverse:hare"},
        .goods = hare_goods});
    // Both passive false and runaway true: it runs from the names in predator_list yet can still
    // fight, for only 2 a blow. A stepheight of 2 takes it over ledges without a jump, and
    // fear_height 4 lets it go down drops that would stop the anteater or the hare, which set 2.
    // It drops meat and, once in seven, a corpse, but no leather.
    rows.push_back({.creature = {
        .name = "faunaverse:kangaroo",
        .def = {
            .type = mob_kind::animal, .hp_min = 25, .hp_max = 55,
            .mesh = "Kangaroo.b3d", .textures = {{"texturekangaroo.png"}},
            .collisionbox = box6(-0.5, -0.01, -0.5, 0.5, 0.95, 0.5),
            .makes_footstep_sound = true, .animation = poses(100, {{"stand"}, {"walk"}, {"punch"}, {"die"}}),
            .stepheight = 2, .walk_velocity = 5, .run_velocity = 5, .jump = true, .jump_height = 8,
            .view_range = 10, .reach = 2, .fear_height = 4, .pushable = true,
            .passive = false, .attack_type = attack_kind::dogfight, .damage = 2, .attack_npcs = false,
            .group_attack = true, .owner_loyal = true, .runaway = true, .runaway_from = predator_list,
            .water_damage = 0, .lava_damage = 5,
            .drops = {meat(), {.name = "faunaverse:kangaroocorpse", .chance = 7, .min = 1, .max = 1}},
            .follow = outback_grass,
            .click = herd_handling(),
        },
        .spawns = {{.nodes = {"default:desert_sand", "terrabloom:outback_litter"}, .min_light = 0, .interval = 60,
                    .chance = 8000, .active_object_count = 3, .min_height = 5, .max_height = 45,
                    .day_toggle = true}},
        .egg = {.label = "Kangaroo"},
        .old_name = "faunaverse:kangaroo"}});
    // Jumping is off, so the stepheight of 8 does the climbing: it can go straight up a trunk of
    // that height. fear_height 9 belongs with it, since a drop of 8 nodes stays below the limit
    // and the koala can come down again from where it climbed; raise one and the other should
    // follow. It asks for light of at least 14 where the other foragers accept 0, so it spawns
    // only in bright places by day.
    rows.push_back({.creature = {
        .name = "faunaverse:koala",
        .def = {
            .type = mob_kind::animal, .hp_min = 5, .hp_max = 30,
            .mesh = "Koala.b3d", .textures = {{"texturekoala.png"}},
            .collisionbox = box6(-0.3, -0.01, -0.3, 0.3, 0.2, 0.3),
            .makes_footstep_sound = true,
            .animation = poses(50, {{"stand", 25}, {"walk"}, {"stand1"}, {"punch", 100}, {"die"}}),
            .sounds = {.random = "faunaverse_koala", .attack = "faunaverse_koala2", .damage = "faunaverse_koala2"},
            .stepheight = 8, .walk_velocity = 0.5, .run_velocity = 1, .jump = false, .jump_height = 8,
            .walk_chance = 25, .view_range = 6, .reach = 2, .fear_height = 9, .pushable = true,
            .passive = false, .attack_type = attack_kind::dogfight, .damage = 1, .attack_npcs = true,
            .group_attack = true, .owner_loyal = true,
            .water_damage = 1, .lava_damage = 5,
            .drops = {meat()},
            .follow = {"terrabloom:outback_leaves"},
            .click = herd_handling(),
        },
        .spawns = {{.nodes = {"terrabloom:outback_litter"}, .min_light = 14, .interval = 60, .chance = 8000,
                    .active_object_count = 3, .min_height = 1, .max_height = 500, .day_toggle = true}},
        .egg = {.label = "Koala"},
        .old_name = "faunaverse:koala"}});
    // The upper height of 31000 is about the top of the map, so only the lower bound of 30 limits
    // it and it may live on any mountain above that. Its own foods come from the same two packs as
    // the ground it spawns on, so some of them are likely to grow nearby. It flees predators at 3,
    // half the speed of the hare. Its leather drops directly, without the hides and recipe the
    // hare needs.
    rows.push_back({.creature = {
        .name = "faunaverse:marmot",
        .def = {
            .type = mob_kind::animal, .hp_min = 10, .hp_max = 30,
            .mesh = "Marmot.b3d", .textures = {{"texturemarmot.png"}},
            .collisionbox = box6(-0.3, -0.01, -0.3, 0.3, 0.95, 0.3),
            .makes_footstep_sound = true,
            .animation = poses(90, {{"stand"}, {"walk"}, {"stand1"}, {"stand2"}, {"punch"}, {"die"}}),
            .sounds = {.random = "faunaverse_marmot", .damage = "faunaverse_marmot2"},
            .stepheight = 2, .walk_velocity = 2, .run_velocity = 3, .jump = false, .jump_height = 6,
            .view_range = 10, .reach = 2, .fear_height = 4, .pushable = true,
            .passive = false, .attack_type = attack_kind::dogfight, .damage = 1, .attack_npcs = false,
            .group_attack = true, .owner_loyal = true, .runaway = true, .runaway_from = predator_list,
            .water_damage = 0, .lava_damage = 5,
            .drops = {meat(), leather()},
            .follow = plus(outback_grass, {"terrabloom:alpine_grass1", "terrabloom:alpine_grass2",
                                           "terrabloom:alpine_grass3", "terrabloom:alpine_dandelion",
                                           "dunereach:coldsteppe_grass1", "dunereach:coldsteppe_grass2"}),
            .click = herd_handling(),
        },
        .spawns = {{.nodes = {"terrabloom:alpine_litter", "dunereach:coldsteppe_ground2"}, .min_light = 0,
                    .interval = 60, .chance = 8000, .active_object_count = 4, .min_height = 30,
                    .max_height = 31000, .day_toggle = true}},
        .egg = {.label = "Marmot"},
        .old_name = "faunaverse:marmot"}});
    // clang-format on
    return rows;
}

}  // namespace wh::mods::fauna
