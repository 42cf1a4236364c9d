// The small creatures and insects: ant, cockroach, crab, golden mole, hermit crab, locust,
// notoptera, rat, scorpion, snail, spider, male spider, termite, tree lobster and wasp, with the
// arthropod meat, the snacks made of the insects that drop themselves, the spider's silk, and
// the nests of the ants, termites and wasps.
#include "base/default/node_sounds.h"
#include "mods/faunaverse/fauna.h"
#include "mods/mobs/mobs.h"

namespace wh::mods::fauna {

namespace {

// Six rows below drop faunaverse:raw_athropod: the crab, hermit crab, scorpion, spider, male
// spider and tree lobster. This function hangs on the crab's row alone, as its goods. If the crab
// goes, the function has to move to another row, or the other five would drop an item that nothing
// in this file registers.
void arthropod_meat(faunaverse& pack) {
    // The drop tables find this item by its exact id, so the spelling has to be the same here, in
    // the cooking recipe and in every row that drops it.
    food(pack, "faunaverse:raw_athropod", "Raw Athropod", 3, "food_meat_raw");
    food(pack, "faunaverse:cooked_athropod", "Cooked Athropod", 5, "food_meat");
    // An output string without a count yields a single item, so one raw piece becomes one cooked
    // piece. The coloured concrete further down shows the other form, where " 6" is added to the
    // name.
    pack.api().registry.register_craft(
        cooking_recipe{.output = "faunaverse:cooked_athropod", .recipe = "faunaverse:raw_athropod", .cooktime = 5});
}

// Silk hits players and creatures other than its spider with a 2-damage punch.
void silk(faunaverse& pack) { projectile(pack, "faunaverse:silk_arrow", "faunaverse_silk_arrow.png", 6, 2); }

// A nest that map generation scatters over its own ground, at y 0 to 50: anthills and termite
// mounds share one noise, so both thin out and thicken at the same places.
struct nest {
    // register_nest uses the name three times: as the node's id, as the decoration's name and as
    // the node that the decoration places. The ant and termite rows look for their nest by the
    // same string, in their spawn neighbors and their stay_near rule, so a rename has to reach
    // those rows too.
    std::string name, description, mesh, texture, image;
    // Goes to the mesh's visual_scale only. The box is handed over as given, so a change of scale
    // usually needs a new box as well: the anthill is drawn at 0.5 with a box 0.6 high, the
    // termite mound at 1 with a full cube.
    double scale;
    // One box serves both for pointing at the nest and for bumping into it, so the two can't drift
    // apart. Coordinates are relative to the centre of the node, which makes -0.5 the level of the
    // ground it stands on.
    node_box box;
    // Decides which tools dig the nest: crumbly suits a shovel, as for the anthill, and cracky a
    // pickaxe, as for the termite mound.
    group_map groups;
    // What digging gives in place of the nest itself: raw eggs from an anthill, concrete from a
    // termite mound. It is an item id, and the function that describes the nest also registers
    // that item.
    std::string drop;
    // The surface node that the nest is scattered over. The creature's spawn rule names the same
    // node, with the nest as a neighbour, so moving a nest to other ground without changing that
    // rule leaves the nest without inhabitants.
    std::string ground;
};

// Registers the node, then the map decoration that places it. What differs between nests comes in
// through n; the light and facing settings, the dirt sounds, the noise and the height range are
// fixed here and shared by both callers. The wasps' nest needs another box position, height range
// and noise, so it does its own registration instead.
void register_nest(faunaverse& pack, const nest& n) {
    platform& p = pack.api();
    // The mesh doesn't fill its cell the way a plain cube does. paramtype_light lets light into
    // the node, without which the model would be drawn dark, and facedir stores the way it is
    // turned.
    p.registry.register_node(n.name, {.description = n.description,
                                      .groups = n.groups,
                                      .inventory_image = n.image,
                                      .drawtype = drawtype::mesh,
                                      .visual_scale = n.scale,
                                      .tiles = {tile{n.texture}},
                                      .mesh = n.mesh,
                                      .paramtype_light = true,
                                      .paramtype2 = paramtype2::facedir,
                                      .selection_box = n.box,
                                      .collision_box = n.box,
                                      .drop = n.drop,
                                      .sounds = base::sounds::dirt()});
    // The noise gives the density per surface node, taken for squares of 16 by 16. Around the
    // offset of 0.0012 a square of 256 nodes gets 256 * 0.0012, about 0.3 nests, or roughly one
    // nest in three squares. Three octaves at persistence 0.66 add up to at most 1 + 0.66 + 0.44 =
    // 2.1, so the density stays below 0.0012 + 2.1 * 0.0007 = 0.0027 and can fall to zero or
    // under, where no nest appears. The y range matches the 0 to 50 in the ant and termite spawn
    // rules.
    p.terrain.register_decoration({.name = n.name,
                                   .place_on = {n.ground},
                                   .sidelen = 16,
                                   .noise = noise_params{.offset = 0.0012,
                                                         .scale = 0.0007,
                                                         .spread = {250, 250, 250},
                                                         .seed = 2,
                                                         .octaves = 3,
                                                         .persistence = 0.66},
                                   .y_min = 0,
                                   .y_max = 50,
                                   .decoration = {n.name}});
}

// The goods of the ant's row. The nest, its eggs and the recipes belong together: the eggs are
// what the nest drops, and the ants spawn only next to the nest, so without this function the
// ant's own spawn rule would find no place to work.
void anthill(faunaverse& pack) {
    // The box reaches from -0.5 to 0.1, so the hill is 0.6 of a node high while covering the whole
    // width and depth of its cell. The ground is the same coniferous litter that the ant's spawn
    // rule asks for.
    register_nest(pack, {.name = "faunaverse:anthill",
                         .description = "Anthill",
                         .mesh = "Anthil.b3d",
                         .texture = "textureanthil.png",
                         .image = "aanthil.png",
                         .scale = 0.5,
                         .box = node_box::boxes({box6(-0.5, -0.5, -0.5, 0.5, 0.1, 0.5)}),
                         .groups = {{"crumbly", 3}, {"sand", 2}},
                         .drop = "faunaverse:anteggs_raw",
                         .ground = "default:dirt_with_coniferous_litter"});
    // This id is the anthill's drop, so the two strings have to change together. The cooked eggs
    // come from the recipe below and are dropped by nothing here.
    food(pack, "faunaverse:anteggs_raw", "Raw Ant Eggs", 2, "food_meat_raw");
    food(pack, "faunaverse:anteggs_cooked", "Cooked Ant Eggs", 6, "food_meat");
    platform& p = pack.api();
    // One raw portion gives one cooked portion, in the same cooktime of 5 as the arthropod meat
    // and the rat.
    p.registry.register_craft(
        cooking_recipe{.output = "faunaverse:anteggs_cooked", .recipe = "faunaverse:anteggs_raw", .cooktime = 5});
    p.registry.register_craft(fuel_recipe{.recipe = "faunaverse:anthill", .burntime = 1});
}

// The mound, the concrete it is made of, the queen cooked from that, and six flower colours
// of the concrete: one block and one flower make six.
void termite_mound(faunaverse& pack) {
    // The drop names the plain concrete, which the first turn of the loop below registers. The box
    // is the full cube of the node, so the mound blocks its cell as a solid block would. Its
    // ground is the dry grass that the termite's spawn rule also names.
    register_nest(pack, {.name = "faunaverse:termitemould",
                         .description = "Termite Mound",
                         .mesh = "Termitemould.b3d",
                         .texture = "texturetermitemould.png",
                         .image = "atermitemould.png",
                         .scale = 1,
                         .box = node_box::boxes({box6(-0.5, -0.5, -0.5, 0.5, 0.5, 0.5)}),
                         .groups = {{"cracky", 3}, {"stone", 2}},
                         .drop = "faunaverse:termiteconcrete",
                         .ground = "default:dry_dirt_with_dry_grass"});
    platform& p = pack.api();
    // One row for each block. The rows hold only what differs; ids, descriptions and texture names
    // are put together from them in the loop, so a new colour needs one more row and a texture
    // file whose name fits the pattern.
    struct colour {
        // Added straight to the end of both the node id and the texture name, with no separator:
        // blue gives faunaverse:termiteconcreteblue and termiteconcreteblue.png.
        const char* word;
        // Carries its own leading space, so that the plain block, whose title is empty, gets the
        // description "Termite Concrete" without a trailing blank.
        const char* title;
        // The flower that dyes the block, or null for the plain concrete, which comes from digging
        // a mound and not from a recipe.
        const char* flower;
    };
    // The plain block followed by seven colours. Keeping the plain row first means that the block
    // each dye recipe consumes is already registered when the first of those recipes is.
    static constexpr colour colours[] = {
        {"", "", nullptr},
        {"blue", " Blue", "flowers:geranium"},
        {"green", " Green", "flowers:chrysanthemum_green"},
        {"yellow", " Yellow", "flowers:dandelion_yellow"},
        {"red", " Red", "flowers:rose"},
        {"orange", " Orange", "flowers:tulip"},
        {"violet", " Violet", "flowers:viola"},
        {"white", " White", "flowers:dandelion_white"},
    };
    // Each turn registers one node and, for a coloured row, the recipe that leads to it. All eight
    // blocks share the same groups and sounds, so they dig and sound alike and differ only in
    // look.
    for (const colour& c : colours) {
        // The explicit std::string matters: the literal and c.word are both C strings, and two
        // pointers can't be joined with +.
        const std::string name = std::string("faunaverse:termiteconcrete") + c.word;
        // is_ground_content = false keeps cave generation from carving through blocks that were
        // built with. The groups repeat the mound's, so the block takes the same tool as the mound
        // it came from.
        p.registry.register_node(name, {.description = std::string("Termite Concrete") + c.title,
                                        .groups = {{"cracky", 3}, {"stone", 2}},
                                        .tiles = {tile{std::string("termiteconcrete") + c.word + ".png"}},
                                        .is_ground_content = false,
                                        .sounds = base::sounds::stone()});
        // The null test keeps a null pointer from being turned into a recipe string, and it keeps
        // the plain block from getting a recipe at all. For the blue row, one plain block and one
        // geranium give "faunaverse:termiteconcreteblue 6". The input is the plain block in each
        // case, so these recipes can't turn one colour into another, nor multiply a coloured
        // block.
        if (c.flower)
            p.registry.register_craft(
                shapeless_recipe{.output = name + " 6", .recipe = {"faunaverse:termiteconcrete", c.flower}});
    }
    // No creature row drops the queen; in this file the one way to her is the cooking recipe that
    // follows.
    food(pack, "faunaverse:termitequeen", "Termite Queen", 2, "food_meat_raw");
    // Takes the plain concrete only, so a block that has been dyed can no longer be cooked into a
    // queen. No cooktime is given, unlike in the other cooking recipes here, so the recipe type's
    // own default applies.
    p.registry.register_craft(
        cooking_recipe{.output = "faunaverse:termitequeen", .recipe = "faunaverse:termiteconcrete"});
}

// The wasps' nest hangs under aspen tops. Its box, and so its look, lies two nodes below the
// node itself: the node stands on a leaf, and the nest shows in the space under that leaf.
void wasp_nest(faunaverse& pack) {
    // The goods of the wasp's row. The wasps spawn on the nest node itself and stay near it, so
    // this registration is what gives them a place in the world. The node's id appears in the
    // wasp's spawn nodes and its stay_near rule, in the decoration and in the fuel recipe, and has
    // to match in all of them.
    platform& p = pack.api();
    // A cube of one node whose centre is 2 below the node's own. With a leaf at y 20 the node
    // stands at y 21, and the box runs from 18.5 to 19.5, which is exactly the cell at y 19 under
    // the leaf. A change in this offset has to go with the mesh, or players would point at and
    // bump into a place other than where the nest is drawn.
    const aabb hangs_below = box6(-0.5, -2.5, -0.5, 0.5, -1.5, 0.5);
    // Both boxes use the lowered cube, so the cell that holds the node, above the leaf, has
    // nothing to point at or to stand on. Digging the nest yields paper and not the nest.
    p.registry.register_node("faunaverse:waspnest", {.description = "Wasp Nest",
                                                     .groups = {{"choppy", 3}},
                                                     .inventory_image = "awaspnest.png",
                                                     .drawtype = drawtype::mesh,
                                                     .visual_scale = 0.5,
                                                     .tiles = {tile{"texturewaspnest.png"}},
                                                     .mesh = "Waspnest.b3d",
                                                     .paramtype_light = true,
                                                     .paramtype2 = paramtype2::facedir,
                                                     .selection_box = node_box::boxes({hangs_below}),
                                                     .collision_box = node_box::boxes({hangs_below}),
                                                     .drop = "default:paper",
                                                     .sounds = base::sounds::dirt()});
    // Here the density centres on 1 per surface node, some 800 times the 0.0012 of the ground
    // nests, so it is the place_on list that limits the nests: they can appear only where aspen
    // leaves form the surface. Nests reach up to y 75 while the wasp's spawn rule ends at 50, so a
    // nest above that height gets no wasps from it.
    p.terrain.register_decoration(
        {.place_on = {"default:aspen_leaves"},
         .sidelen = 16,
         .noise =
             noise_params{
                 .offset = 1, .scale = 1, .spread = {250, 250, 250}, .seed = 2, .octaves = 3, .persistence = 0.66},
         .y_min = 0,
         .y_max = 75,
         .decoration = {"faunaverse:waspnest"}});
    p.registry.register_craft(fuel_recipe{.recipe = "faunaverse:waspnest", .burntime = 1});
}

}  // namespace

// Builds fifteen rows of plain data and registers nothing itself. A row's goods is a function that
// takes the pack and does the registering when it is called later; the inline ones capture
// nothing, so they don't depend on anything local to this call. Five rows have no goods: the
// golden mole, hermit crab, scorpion, male spider and tree lobster. The fields are named
// initialisers, which C++ accepts only in the order in which the struct declares them, so a field
// added to a row has to go in its declared place.
std::vector<row> small_creatures() {
    // clang-format off
    std::vector<row> rows;
    // The ant is bound to its anthill in three ways: it spawns only on litter with an anthill
    // beside it, only between y 0 and 50 where the hills are placed, and its stay_near rule holds
    // it to them. With a spawn chance of 1 the rule does not thin out by luck, so the cap of 7
    // active objects is what keeps a hill from flooding its surroundings. It drops an item under
    // its own id, which the golden mole follows.
    rows.push_back({.creature = {
        .name = "faunaverse:ant",
        .def = {
            .type = mob_kind::monster, .hp_min = 1, .hp_max = 10,
            .mesh = "Ant.b3d", .textures = {{"textureant.png"}},
            .visual_size = scale2{1, 1}, .collisionbox = box6(-0.1, -0.01, -0.1, 0.1, 0.1, 0.1),
            .makes_footstep_sound = true, .animation = poses(200, {{"stand"}, {"walk"}, {"punch"}}, true),
            .sounds = {.random = "faunaverse_ant", .attack = "faunaverse_ant"},
            .stepheight = 3, .walk_velocity = 0.5, .run_velocity = 0.7, .jump = false, .jump_height = 0,
            .walk_chance = 70, .view_range = 3, .reach = 1, .fear_height = 3,
            .stay_near = stay_near_rule{.nodes = {"faunaverse:anthill"}, .chance = 5},
            .passive = false, .attack_type = attack_kind::dogfight, .damage = 1,
            .water_damage = 1, .lava_damage = 4,
            .drops = {{.name = "faunaverse:ant", .chance = 1, .min = 1, .max = 1}},
        },
        .spawns = {{.nodes = {"default:dirt_with_coniferous_litter"}, .neighbors = {"faunaverse:anthill"},
                    .min_light = 0, .interval = 30, .chance = 1, .active_object_count = 7,
                    .min_height = 0, .max_height = 50, .day_toggle = true}},
        .egg = {.label = "Ant"},
        .old_name = "faunaverse:ant"},
        .goods = anthill});
    // The only row with a child_texture, so the young have a skin of their own. It drops one item
    // with the creature's own id, and three other places rely on that id: the roasting recipe
    // below, and the follow lists of the golden mole and the rat.
    rows.push_back({.creature = {
        .name = "faunaverse:cockroach",
        .def = {
            .type = mob_kind::animal, .hp_min = 5, .hp_max = 10,
            .mesh = "Cockroach.b3d", .textures = {{"texturecockroach.png"}},
            .child_texture = {{"texturecockroachbaby.png"}},
            .collisionbox = box6(-0.3, -0.01, -0.2, 0.3, 0.3, 0.2),
            .makes_footstep_sound = true, .animation = poses(100, {{"stand"}, {"walk"}, {"jump"}, {"die"}}),
            .sounds = {.random = "faunaverse_ant", .damage = "faunaverse_ant"},
            .stepheight = 3, .walk_velocity = 1, .run_velocity = 2, .jump = true, .jump_height = 8,
            .view_range = 2, .reach = 2, .fear_height = 4, .pushable = true,
            .passive = true, .attack_type = attack_kind::dogfight, .damage = 1,
            .owner_loyal = true, .runaway = true, .runaway_from = predator_list,
            .water_damage = 2, .lava_damage = 5,
            .drops = {{.name = "faunaverse:cockroach", .chance = 1, .min = 1, .max = 1}},
            .follow = {"farming:melon_slice", "farming:pineapple", "ethereal:banana", "ethereal:orange",
                       "farming:grapes", "default:apple", "farming:potato", "ethereal:banana_bread",
                       "farming:carrot", "farming:seed_rice", "farming:corn", "farming:wheat", "farming:beans",
                       "farming:barley", "farming:oat", "farming:rye", "mobs:cheese", "farming:bread",
                       "farming:cabbage", "farming:lettuce", "terrabloom:coconut", "terrabloom:banana"},
            .click = herd_handling(),
        },
        // Both grounds belong to a jungle package absent here: cockroaches come from eggs.
        .spawns = {{.nodes = {"vinereach:jungleground", "vinereach:leafyjungleground"},
                    .min_light = 0, .interval = 30, .chance = 100, .active_object_count = 3,
                    .min_height = 5, .max_height = 31000, .day_toggle = false}},
        .egg = {.label = "Cockroach"},
        .old_name = "faunaverse:cockroach"},
        .goods = [](faunaverse& pack) {
            // A shapeless recipe, so the roach is roasted in the crafting grid and needs no
            // furnace; the torch is an ingredient and is used up with it.
            food(pack, "faunaverse:roastroach", "Roasted Cockroach", 2, "food_meat_raw");
            pack.api().registry.register_craft(shapeless_recipe{
                .output = "faunaverse:roastroach", .recipe = {"faunaverse:cockroach", "default:torch"}});
        }});
    // Water doesn't hurt the crab, and floats = 0 lets it sink and walk on the bottom. Spawning is
    // held to sand at y 0 to 2, which keeps crabs at the shoreline. A chance of 8000 every 60
    // seconds means that 8000 fitting sand nodes give about one attempt a minute, and the cap of 2
    // limits it further. The drop has a minimum of 0, so a dead crab may leave nothing.
    rows.push_back({.creature = {
        .name = "faunaverse:crab",
        .def = {
            .type = mob_kind::animal, .hp_min = 10, .hp_max = 40,
            .mesh = "Crab.b3d", .textures = {{"texturecrab.png"}},
            .collisionbox = box6(-0.4, -0.01, -0.4, 0.4, 0.4, 0.4),
            .animation = poses(75, {{"stand"}, {"walk"}, {"punch"}}),
            .sounds = {.random = "faunaverse_crab", .attack = "faunaverse_crab"},
            .stepheight = 1, .walk_velocity = 0.7, .run_velocity = 1, .jump = false, .jump_height = 6,
            .view_range = 5, .reach = 2, .fly_in = {"default:water_source", "default:water_flowing"},
            .floats = 0, .fear_height = 2,
            .passive = true, .attack_npcs = false, .runaway = true, .runaway_from = predator_list,
            .water_damage = 0, .lava_damage = 4,
            .drops = {{.name = "faunaverse:raw_athropod", .chance = 1, .min = 0, .max = 2}},
            .follow = {"faunaverse:rawfish", "default:marram_grass_2"},
            // Only the beach grass is a node here; the rest name fish of absent packages.
            .replace_rate = 10,
            .replace_what = {{.what = {"default:marram_grass_2", "ethereal:fish_raw", "fishing:fish_raw",
                                       "xocean:fish_edible", "water_life:meat_raw", "mobs:clownfish_raw"}}},
            .replace_with = "air",
            .click = herd_handling(),
        },
        .spawns = {{.nodes = {"default:sand"}, .min_light = 0, .interval = 60, .chance = 8000,
                    .active_object_count = 2, .min_height = 0, .max_height = 2}},
        .egg = {.label = "Crab"},
        .old_name = "faunaverse:crab"},
        .goods = arthropod_meat});
    // The empty first argument of poses gives no common speed; stand and walk carry their own, 100
    // and 300. A min_light of 14 is close to full sunlight, so the moles appear on open desert
    // sand by day although no day_toggle is set. The follow list takes the items that the ant,
    // termite and cockroach rows drop, so those ids have to stay in step.
    rows.push_back({.creature = {
        .name = "faunaverse:goldenmole",
        .def = {
            .type = mob_kind::animal, .hp_min = 35, .hp_max = 135,
            .mesh = "Goldenmole.b3d", .textures = {{"texturegoldenmole.png"}},
            .collisionbox = box6(-0.3, -0.01, -0.3, 0.3, 0.3, 0.3),
            .makes_footstep_sound = true,
            .animation = poses({}, {{"stand", 100}, {"walk", 300}, {"die"}}),
            .sounds = {.random = "faunaverse_goldenmole"},
            .stepheight = 1, .walk_velocity = 1, .run_velocity = 3, .jump = false, .jump_height = 6,
            .view_range = 10, .reach = 1, .fear_height = 2, .pushable = true,
            .passive = true, .attack_type = attack_kind::dogfight, .damage = 0, .attack_npcs = false,
            .group_attack = true, .runaway_from = predators_without_player(),
            .water_damage = 5, .lava_damage = 5,
            .drops = {{.name = "mobs:meat_raw", .chance = 1, .min = 1, .max = 3}},
            .follow = {"fishing:bait_worm", "bees:frame_full", "ethereal:worm", "faunaverse:ant",
                       "faunaverse:termite", "faunaverse:cockroach"},
        },
        .spawns = {{.nodes = {"default:desert_sand"}, .min_light = 14, .interval = 60, .chance = 8000,
                    .active_object_count = 2, .min_height = 10, .max_height = 55}},
        .egg = {.label = "Golden Mole"},
        .old_name = "faunaverse:goldenmole"}});
    // Each texture sits in a list of its own, which makes them four alternative skins for the crab
    // and not four layers of a single one. The spawn ground comes from another package,
    // terrabloom, so without that sand this rule has nowhere to act. With a chance of 1, the cap
    // of 4 and the narrow range of y 2 to 6 do the limiting. Its meat is registered by the crab's
    // goods.
    rows.push_back({.creature = {
        .name = "faunaverse:hermitcrab",
        .def = {
            .type = mob_kind::animal, .hp_min = 60, .hp_max = 120,
            .mesh = "Hermitcrab.b3d",
            .textures = {{"texturehermitcrab.png"}, {"texturehermitcrab2.png"}, {"texturehermitcrab3.png"},
                         {"texturehermitcrab4.png"}},
            .collisionbox = box6(-0.2, -0.01, -0.2, 0.2, 0.3, 0.2),
            .makes_footstep_sound = true, .animation = poses(50, {{"stand"}, {"walk"}, {"stand1"}, {"stand2"}, {"die"}}),
            .sounds = {.random = "faunaverse_crab", .attack = "faunaverse_crab"},
            .stepheight = 3, .walk_velocity = 0.4, .run_velocity = 0.6, .jump = false, .jump_height = 3,
            .view_range = 5, .reach = 2, .floats = 0, .fear_height = 3, .pushable = true,
            .passive = true, .attack_type = attack_kind::dogfight, .damage = 0, .attack_npcs = false,
            .group_attack = true, .owner_loyal = true, .runaway = true,
            .water_damage = 0, .lava_damage = 5,
            .drops = {{.name = "faunaverse:raw_athropod", .chance = 1, .min = 0, .max = 1}},
            .follow = {"default:apple", "default:dry_dirt_with_dry_grass", "farming:seed_wheat",
                       "default:junglegrass", "farming:seed_oat", "default:kelp", "seaweed", "xocean:kelp",
                       "default:grass", "farming:cucumber", "farming:cabbage", "xocean:seagrass",
                       "farming:lettuce", "faunaverse:rawfish", "mobs_fish:tropical", "mobs:clownfish_raw",
                       "mobs:bluefish_raw", "fishing:bait_worm", "fishing:clownfish_raw", "fishing:bluewhite_raw",
                       "fishing:exoticfish_raw", "fishing:fish_raw", "fishing:carp_raw", "fishing:perch_raw",
                       "water_life:meat_raw", "fishing:shark_raw", "fishing:pike_raw", "terrabloom:coconut",
                       "terrabloom:banana"},
            .click = small_pet_handling(),
        },
        .spawns = {{.nodes = {"terrabloom:palmbeach_sand"}, .min_light = 0, .interval = 30, .chance = 1,
                    .active_object_count = 4, .min_height = 2, .max_height = 6}},
        .egg = {.label = "Hermit Crab"},
        .old_name = "faunaverse:hermitcrab"}});
    // Spawns by day on the same dry grass that carries the termite mounds, but from y 10 to 75 and
    // with no mound needed nearby. At a chance of 8000 it is far rarer there than termites are
    // around a mound. The locust always drops exactly one item under its own id, which is the
    // input of the roasting recipe.
    rows.push_back({.creature = {
        .name = "faunaverse:locust",
        .def = {
            .type = mob_kind::animal, .hp_min = 5, .hp_max = 20,
            .mesh = "Locust.b3d", .textures = {{"texturelocust.png"}},
            .visual_size = scale2{1, 1}, .collisionbox = box6(-0.1, -0.01, -0.1, 0.1, 0.2, 0.1),
            .animation = poses(100, {{"stand"}, {"walk"}, {"stand2"}, {"fly"}}),
            .sounds = {.random = "faunaverse_locust", .distance = 16},
            .stepheight = 3, .walk_velocity = 3, .run_velocity = 4, .jump = true, .jump_height = 6,
            .walk_chance = 15, .view_range = 4, .reach = 2, .fly_in = {"air"}, .floats = 0, .fear_height = 10,
            .passive = true, .attack_type = attack_kind::dogfight, .damage = 0,
            .runaway = true, .runaway_from = predator_list,
            .water_damage = 1, .lava_damage = 4,
            .drops = {{.name = "faunaverse:locust", .chance = 1, .min = 1, .max = 1}},
            .follow = {"default:dry_shrub", "default:grass_1", "ethereal:dry_shrub", "farming:seed_wheat",
                       "farming:seed_rye", "default:junglegrass", "ethereal:banana_single", "farming:corn_cob",
                       "farming:cabbage", "default:apple", "farming:carrot", "farming:cucumber", "farming:grapes",
                       "farming:pineapple", "ethereal:orange", "ethereal:coconut", "ethereal:coconut_slice"},
            .click = wild_handling(),
        },
        .spawns = {{.nodes = {"default:dry_dirt_with_dry_grass", "ethereal:prairie_dirt"}, .min_light = 0,
                    .interval = 60, .chance = 8000, .active_object_count = 2, .min_height = 10, .max_height = 75,
                    .day_toggle = true}},
        .egg = {.label = "Locust"}},
        .goods = [](faunaverse& pack) {
            // Unlike the roasted cockroach this one needs a furnace, for a cooktime of 2, the
            // shortest of the cooking recipes here that set one. One dropped locust gives one
            // roasted locust.
            food(pack, "faunaverse:locust_roasted", "Roasted Locust", 8, "food_meat");
            pack.api().registry.register_craft(
                cooking_recipe{.output = "faunaverse:locust_roasted", .recipe = "faunaverse:locust", .cooktime = 2});
        }});
    // A cold-ground insect: it spawns by day on permafrost, bare or mossy, from y 5 to 60. The
    // chance of 100 lies between the 1 of the nest dwellers and the 8000 of the roaming animals,
    // with a cap of 4. It leaves exactly one item under its own id for the snack below.
    rows.push_back({.creature = {
        .name = "faunaverse:notoptera",
        .def = {
            .type = mob_kind::animal, .hp_min = 20, .hp_max = 35,
            .mesh = "Notoptera.b3d", .textures = {{"texturenotoptera.png"}},
            .collisionbox = box6(-0.3, -0.01, -0.2, 0.3, 0.3, 0.2),
            .makes_footstep_sound = true, .animation = poses(100, {{"stand"}, {"walk"}, {"stand2"}, {"die"}}),
            .stepheight = 2, .walk_velocity = 0.5, .run_velocity = 1, .jump = true, .jump_height = 6,
            .view_range = 5, .reach = 2, .floats = 0, .fear_height = 3, .pushable = true,
            .passive = true, .attack_type = attack_kind::dogfight, .damage = 1,
            .group_attack = true, .owner_loyal = true, .runaway = true, .runaway_from = predator_list,
            .water_damage = 2, .lava_damage = 5,
            .drops = {{.name = "faunaverse:notoptera", .chance = 1, .min = 1, .max = 1}},
            .follow = {"default:junglegrass", "default:dry_shrub", "default:blueberry_bush_leaves", "default:grass",
                       "farming:cabbage_6", "farming:lettuce_5", "farming:beetroot_5", "flowers:dandelion_yellow"},
            .click = herd_handling(),
        },
        .spawns = {{.nodes = {"default:permafrost", "default:permafrost_with_moss"}, .min_light = 0,
                    .interval = 30, .chance = 100, .active_object_count = 4, .min_height = 5, .max_height = 60,
                    .day_toggle = true}},
        .egg = {.label = "Notoptera"},
        .old_name = "faunaverse:notoptera"},
        .goods = [](faunaverse& pack) {
            // Made in the crafting grid from the dropped insect and one piece of snow; no step of
            // it involves cooking.
            food(pack, "faunaverse:bugice", "Bug on Ice", 2, "food_meat_raw");
            pack.api().registry.register_craft(
                shapeless_recipe{.output = "faunaverse:bugice", .recipe = {"faunaverse:notoptera", "default:snow"}});
        }});
    // The spawn range of y -100 to 0 makes this an underground animal, found on stone, mossy
    // cobble and dirt. Unlike the other animals that eat from a follow list here, apart from the
    // tree lobster, it is not passive, and it hits for 3. Its poses have speeds of their own, as
    // with the golden mole, so there is no common one to adjust.
    rows.push_back({.creature = {
        .name = "faunaverse:rat",
        .def = {
            .type = mob_kind::animal, .hp_min = 5, .hp_max = 35,
            .mesh = "Rat.b3d", .textures = {{"texturerat.png"}},
            .collisionbox = box6(-0.4, -0.01, -0.4, 0.4, 0.6, 0.4),
            .makes_footstep_sound = true,
            .animation = poses({}, {{"stand", 50}, {"walk", 130}, {"punch", 125}, {"die"}}),
            .sounds = {.random = "faunaverse_rat", .attack = "faunaverse_rat"},
            .stepheight = 3, .walk_velocity = 2, .run_velocity = 3, .jump = true, .jump_height = 6,
            .view_range = 10, .reach = 2, .fear_height = 6, .pushable = true,
            .passive = false, .attack_type = attack_kind::dogfight, .damage = 3, .attack_npcs = false,
            .group_attack = true,
            .water_damage = 0, .lava_damage = 5,
            .drops = {{.name = "mobs:meat_raw", .chance = 1, .min = 1, .max = 3}},
            .follow = {"farming:wheat", "farming:beans", "farming:barley", "farming:oat", "farming:rye",
                       "mobs:cheese", "farming:bread", "ethereal:banana_bread", "faunaverse:cockroach"},
        },
        .spawns = {{.nodes = {"default:stone", "default:mossycobble", "default:dirt"}, .min_light = 0,
                    .interval = 60, .chance = 2000, .active_object_count = 2, .min_height = -100, .max_height = 0}},
        .egg = {.label = "Rat"},
        .old_name = "faunaverse:rat"},
        // Cooked from the rat's egg item: the rat itself drops raw meat.
        .goods = [](faunaverse& pack) {
            // The one food here that is given an image of its own as a last argument; the other
            // calls leave that argument out.
            food(pack, "faunaverse:rat_cooked", "Cooked Rodent Meat", 3, "food_rat", "faunaverse_cooked_rat.png");
            pack.api().registry.register_craft(
                cooking_recipe{.output = "faunaverse:rat_cooked", .recipe = "faunaverse:rat", .cooktime = 5});
        }});
    // The hardest hitter of the file: at 10 damage, two hits use up the usual 20 health points of
    // a player without armour. It also attacks animals. day_toggle = false limits spawning to the
    // night, and the list of grounds mixes default nodes with those of other packages, so the
    // scorpion still has desert and sandstone to spawn on when the others are not installed.
    rows.push_back({.creature = {
        .name = "faunaverse:scorpion",
        .def = {
            .type = mob_kind::monster, .hp_min = 5, .hp_max = 30,
            .mesh = "Scorpion.b3d", .textures = {{"texturescorpion.png"}},
            .visual_size = scale2{1, 1}, .collisionbox = box6(-0.4, -0.01, -0.4, 0.4, 0.5, 0.4),
            .makes_footstep_sound = true,
            .animation = poses(75, {{"stand", 50}, {"walk"}, {"punch", 100}}),
            .stepheight = 3, .walk_velocity = 0.5, .run_velocity = 2, .jump = true, .jump_height = 0,
            .view_range = 5, .reach = 2, .fear_height = 3,
            .passive = false, .attack_type = attack_kind::dogfight, .damage = 10, .attack_animals = true,
            .water_damage = 1, .lava_damage = 4,
            .drops = {{.name = "faunaverse:raw_athropod", .chance = 1, .min = 0, .max = 2}},
        },
        .spawns = {{.nodes = {"default:desert_sand", "default:desert_sandstone", "default:sandstone",
                              "ethereal:dry_dirt", "ethereal:fiery_dirt", "terrabloom:bambooforest_litter",
                              "dunereach:coldsteppe_ground"},
                    .min_light = 0, .interval = 60, .chance = 8000, .active_object_count = 2,
                    .min_height = -20, .max_height = 50, .day_toggle = false}},
        .egg = {.label = "Scorpion"}}});
    // The drop chance of 3 means that about one snail in three leaves its item, so escargots cost
    // around three snails a portion. Spawning needs grass with one of the listed crops or a
    // dandelion next to it: with a chance of 1, that neighbour and the cap of 3 are what keep
    // snails to gardens and flower patches instead of every meadow.
    rows.push_back({.creature = {
        .name = "faunaverse:snail",
        .def = {
            .type = mob_kind::animal, .hp_min = 10, .hp_max = 20,
            .mesh = "Snail.b3d", .textures = {{"texturesnail.png"}},
            .collisionbox = box6(-0.2, -0.01, -0.2, 0.2, 0.3, 0.2),
            .makes_footstep_sound = true, .animation = poses(25, {{"stand"}, {"walk"}, {"die"}}),
            .stepheight = 3, .walk_velocity = 0.2, .run_velocity = 0.4, .jump = false, .jump_height = 3,
            .view_range = 5, .reach = 2, .fear_height = 3, .pushable = true,
            .passive = true, .attack_type = attack_kind::dogfight, .damage = 0, .attack_npcs = false,
            .group_attack = true, .owner_loyal = true,
            .water_damage = 1, .lava_damage = 5,
            .drops = {{.name = "faunaverse:snail", .chance = 3, .min = 1, .max = 1}},
            .follow = {"default:apple", "default:dry_dirt_with_dry_grass", "farming:seed_wheat",
                       "default:junglegrass", "farming:seed_oat", "default:kelp", "seaweed", "xocean:kelp",
                       "default:grass", "farming:cucumber", "farming:cabbage", "xocean:seagrass", "farming:lettuce"},
            .click = small_pet_handling(),
        },
        .spawns = {{.nodes = {"default:dirt_with_grass"},
                    .neighbors = {"farming:cucumber", "farming:cabbage_6", "farming:lettuce_5", "farming:beetroot_5",
                                  "flowers:dandelion_yellow"},
                    .min_light = 0, .interval = 30, .chance = 1, .active_object_count = 3,
                    .min_height = 6, .max_height = 40}},
        .egg = {.label = "Snail"},
        .old_name = "faunaverse:snail"},
        // The butter is the yak's.
        .goods = [](faunaverse& pack) {
            // The recipe needs all four ingredients at once, and only the snail comes from this
            // file. The garlic and bread belong to farming.
            food(pack, "faunaverse:escargots", "Escargots", 2, "food_meat_raw");
            pack.api().registry.register_craft(shapeless_recipe{
                .output = "faunaverse:escargots",
                .recipe = {"faunaverse:snail", "farming:garlic_clove", "faunaverse:butter", "farming:bread"}});
        }});
    // The spider only shoots: its own damage and reach play no part.
    rows.push_back({.creature = {
        .name = "faunaverse:spider",
        .def = {
            .type = mob_kind::monster, .hp_min = 10, .hp_max = 35,
            .mesh = "Spider.b3d", .textures = {{"texturespider.png"}},
            .visual_size = scale2{0.3, 0.3}, .collisionbox = box6(-0.5, -0.01, -0.5, 0.5, 0.5, 0.5),
            .makes_footstep_sound = true, .animation = poses(100, {{"stand"}, {"walk"}, {"punch"}, {"shoot"}}),
            .sounds = {.random = "faunaverse_spider", .attack = "faunaverse_spider"},
            .stepheight = 4, .walk_velocity = 1, .run_velocity = 3, .jump = true, .jump_height = 0,
            .view_range = 6, .reach = 6, .fear_height = 8,
            .passive = false, .attack_type = attack_kind::shoot, .damage = 6, .attack_animals = true,
            .arrow = "faunaverse:silk_arrow", .shoot_interval = 0.5, .shoot_offset = 2,
            .water_damage = 1, .lava_damage = 4,
            .drops = {{.name = "faunaverse:raw_athropod", .chance = 1, .min = 0, .max = 2},
                      {.name = "wool:white", .chance = 1, .min = 0, .max = 2}},
        },
        .spawns = {{.nodes = {"default:stone", "default:desert_stone", "default:sandstone"}, .min_light = 0,
                    .interval = 60, .chance = 8000, .active_object_count = 2, .min_height = -30, .max_height = 1}},
        .egg = {.label = "Spider"},
        .old_name = "faunaverse:spider"},
        .goods = silk});
    // The spider's model and skin at a third of its size.
    rows.push_back({.creature = {
        .name = "faunaverse:spidermale",
        .def = {
            .type = mob_kind::monster, .hp_min = 5, .hp_max = 30,
            .mesh = "Spider.b3d", .textures = {{"texturespider.png"}},
            .visual_size = scale2{0.1, 0.1}, .collisionbox = box6(-0.3, -0.01, -0.3, 0.3, 0.3, 0.3),
            .makes_footstep_sound = true, .animation = poses(125, {{"stand"}, {"walk"}, {"punch"}}),
            .sounds = {.random = "faunaverse_spider", .attack = "faunaverse_spider"},
            .stepheight = 4, .walk_velocity = 0.5, .run_velocity = 2, .jump = true, .jump_height = 0,
            .view_range = 5, .reach = 1, .fear_height = 8,
            .passive = false, .attack_type = attack_kind::dogfight, .damage = 2, .attack_animals = true,
            .water_damage = 1, .lava_damage = 4,
            .drops = {{.name = "faunaverse:raw_athropod", .chance = 1, .min = 0, .max = 2}},
        },
        .spawns = {{.nodes = {"default:dry_dirt_with_dry_grass", "default:dirt_with_rainforest_litter",
                              "terrabloom:savannalitter", "vinereach:jungleground", "vinereach:leafyjungleground"},
                    .min_light = 0, .interval = 60, .chance = 8000, .active_object_count = 2,
                    .min_height = -10, .max_height = 20, .day_toggle = false}},
        .egg = {.label = "Spider Male"}}});
    // The termite has the ant's body size, health, speeds and damage, so a change of balance to
    // one probably belongs in the other as well. It differs in its home, the mound on dry grass,
    // and in having no day_toggle, so it spawns at any hour. As with the ant, the spawn ground,
    // the neighbour and the range of y 0 to 50 have to agree with what termite_mound registers.
    rows.push_back({.creature = {
        .name = "faunaverse:termite",
        .def = {
            .type = mob_kind::monster, .hp_min = 1, .hp_max = 10,
            .mesh = "Termite.b3d", .textures = {{"texturetermite.png"}},
            .visual_size = scale2{1, 1}, .collisionbox = box6(-0.1, -0.01, -0.1, 0.1, 0.1, 0.1),
            .makes_footstep_sound = true, .animation = poses(200, {{"stand"}, {"walk"}, {"punch"}}, true),
            .sounds = {.random = "faunaverse_termite", .attack = "faunaverse_termite"},
            .stepheight = 3, .walk_velocity = 0.5, .run_velocity = 0.7, .jump = false, .jump_height = 0,
            .walk_chance = 70, .view_range = 3, .reach = 1, .fear_height = 3,
            .stay_near = stay_near_rule{.nodes = {"faunaverse:termitemould"}, .chance = 5},
            .passive = false, .attack_type = attack_kind::dogfight, .damage = 1,
            .water_damage = 1, .lava_damage = 4,
            .drops = {{.name = "faunaverse:termite", .chance = 1, .min = 1, .max = 1}},
        },
        .spawns = {{.nodes = {"default:dry_dirt_with_dry_grass"}, .neighbors = {"faunaverse:termitemould"},
                    .min_light = 0, .interval = 30, .chance = 1, .active_object_count = 7,
                    .min_height = 0, .max_height = 50}},
        .egg = {.label = "Termite"},
        .old_name = "faunaverse:termite"},
        .goods = termite_mound});
    // It has neither passive behaviour nor a runaway setting, so it stands its ground where the
    // other leaf-eating insects flee. It spawns at night on rainforest litter, and only beside
    // jungle grass, which is also on its follow list. The chance of 1 leaves the limiting to that
    // neighbour and the cap of 4. Its meat is registered by the crab's goods.
    rows.push_back({.creature = {
        .name = "faunaverse:treelobster",
        .def = {
            .type = mob_kind::animal, .hp_min = 20, .hp_max = 35,
            .mesh = "Treelobster.b3d", .textures = {{"texturetreelobster.png"}},
            .collisionbox = box6(-0.3, -0.01, -0.2, 0.3, 0.3, 0.2),
            .makes_footstep_sound = true, .animation = poses(100, {{"stand"}, {"walk"}, {"punch"}, {"die"}}),
            .stepheight = 2, .walk_velocity = 0.5, .run_velocity = 1, .jump = false, .jump_height = 3,
            .walk_chance = 20, .view_range = 10, .reach = 2, .floats = 0, .fear_height = 2, .pushable = true,
            .passive = false, .attack_type = attack_kind::dogfight, .damage = 1,
            .group_attack = true, .owner_loyal = true,
            .water_damage = 2, .lava_damage = 5,
            .drops = {{.name = "faunaverse:raw_athropod", .chance = 1, .min = 0, .max = 2}},
            .follow = {"default:junglegrass", "default:jungleleaves", "default:blueberry_bush_leaves",
                       "default:blueberry_bush_leaves_with_berries"},
            .click = herd_handling(),
        },
        .spawns = {{.nodes = {"default:dirt_with_rainforest_litter"}, .neighbors = {"default:junglegrass"},
                    .min_light = 0, .interval = 30, .chance = 1, .active_object_count = 4,
                    .min_height = 5, .max_height = 40, .day_toggle = false}},
        .egg = {.label = "Tree Lobster"},
        .old_name = "faunaverse:treelobster"}});
    // Wasps live by their nests, spawning on them by day; a right-click does nothing.
    rows.push_back({.creature = {
        .name = "faunaverse:wasp",
        .def = {
            .type = mob_kind::monster, .hp_min = 1, .hp_max = 10,
            .mesh = "Wasp.b3d", .textures = {{"texturewasp.png"}}, .visual_size = scale2{1, 1},
            .collisionbox = box6(-0.1, -0.01, -0.1, 0.1, 0.1, 0.1),
            .animation = {.speed_normal = 400, .ranges = {{"stand", {0, 100}}, {"walk", {0, 100}},
                                                          {"punch", {100, 200}}}},
            .sounds = {.random = "faunaverse_wasp", .attack = "faunaverse_wasp2", .damage = "faunaverse_wasp4",
                       .death = "faunaverse_wasp3"},
            .stepheight = 3, .walk_velocity = 1, .run_velocity = 2, .jump = true, .jump_height = 6,
            .walk_chance = 70, .view_range = 7, .reach = 1, .fly = true, .fly_in = {"air"}, .fear_height = 0,
            .stay_near = stay_near_rule{.nodes = {"faunaverse:waspnest"}, .chance = 5},
            .passive = false, .attack_type = attack_kind::dogfight, .damage = 2,
            .water_damage = 1, .lava_damage = 4,
        },
        .spawns = {{.nodes = {"faunaverse:waspnest"}, .neighbors = {"air"}, .min_light = 0, .interval = 30,
                    .chance = 1, .active_object_count = 7, .min_height = 0, .max_height = 50, .day_toggle = true}},
        .egg = {.label = "Wasp"}},
        .goods = wasp_nest});
    // clang-format on
    return rows;
}

}  // namespace wh::mods::fauna
