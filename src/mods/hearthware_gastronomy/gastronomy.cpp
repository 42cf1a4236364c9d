// The table decor's rows, the toaster's two forms and the coffee maker's steam.
#include "mods/hearthware_gastronomy/gastronomy.h"

#include "mods/hearthware_common/hearthware.h"

namespace wh::mods {

namespace {
// clang-format off

constexpr double steam_interval_s = 2;
constexpr double toaster_hearing_distance = 5;
// Digging groups for the small table pieces. The loaded toaster spells out the same two groups
// because it adds a third, so change both together.
const group_map small{{"snappy", 3}, {"dig_stone", 3}};
// One mesh with two texture slots serves all three sets of four: brown twice, green twice, or one
// of each for the mixed set.
const std::string bottles4 = "hearthware_4_bottles.obj";
const std::string brown = "hearthware_bottle_brown.png", green = "hearthware_bottle_green.png";
const std::vector<sixteenths> four_bottles{{-6, -8, -6, 6, 2, 6}};
// The rack stands against the wall behind it, three quarters of a cell deep.
const std::vector<sixteenths> rack_box{{-8, -8, -4, 8, 8, 8}};
// One row of the wine rack's crafting grid. The rack's recipe joins three of them with "/", so it
// costs six sets of four, 24 brown bottles in all, and three wood.
const std::string rack_row = "hearthware:4_bottles_brown,group:wood,hearthware:4_bottles_brown";

// These rows copy the constants above while the program starts. Such objects are initialised from
// top to bottom within a source file, so the constants must stay defined before this array. The
// sets of four are shapeless recipes, so the bottles may lie anywhere in the grid.
const decor_row pieces[] = {
    {.name = "cutlery_set", .label = "Cutlery set", .groups = small, .tiles = {"hearthware_cutlery_set.png"},
     .mesh = "hearthware_cutlery_set.obj", .select = {{-8, -8, -8, 8, -6, 8}}, .walkable = false},
    {.name = "bottle_brown", .label = "Brown bottle", .groups = small, .tiles = {brown}, .mesh = "hearthware_bottle.obj",
     .select = {{-2, -8, -2, 2, 3, 2}}, .walkable = false, .recipes = {{"glass_bottle,dye_brown"}}},
    {.name = "bottle_green", .label = "Green bottle", .groups = small, .tiles = {green}, .mesh = "hearthware_bottle.obj",
     .select = {{-2, -8, -2, 2, 3, 2}}, .walkable = false, .recipes = {{"glass_bottle,dye_green"}}},
    {.name = "4_bottles_brown", .label = "Four brown bottles", .groups = small, .tiles = {brown, brown}, .mesh = bottles4,
     .select = four_bottles, .walkable = false,
     .recipes = {{"hearthware:bottle_brown,hearthware:bottle_brown,hearthware:bottle_brown,hearthware:bottle_brown", 1, "", true}}},
    {.name = "4_bottles_green", .label = "Four green bottles", .groups = small, .tiles = {green, green}, .mesh = bottles4,
     .select = four_bottles, .walkable = false,
     .recipes = {{"hearthware:bottle_green,hearthware:bottle_green,hearthware:bottle_green,hearthware:bottle_green", 1, "", true}}},
    {.name = "4_bottles_multi", .label = "Four misc brown/green bottles", .groups = small, .tiles = {brown, green},
     .mesh = bottles4, .select = four_bottles, .walkable = false,
     .recipes = {{"hearthware:bottle_brown,hearthware:bottle_brown,hearthware:bottle_green,hearthware:bottle_green", 1, "", true}}},
    {.name = "wine_rack", .label = "Wine rack", .groups = {{"choppy", 2}, {"dig_tree", 2}},
     .tiles = {"hearthware_generic_wood_red.png", brown, brown, brown, brown}, .mesh = "hearthware_wine_rack.obj",
     .select = rack_box, .collide = rack_box, .recipes = {{rack_row + "/" + rack_row + "/" + rack_row}}},
    {.name = "coffee_maker", .label = "Coffee Maker", .groups = small,
     .tiles = {"hearthware_coffeemaker_decanter.png", "hearthware_coffeemaker_cup.png", "hearthware_coffeemaker_case.png"},
     .mesh = "hearthware_coffeemaker.obj", .select = {{-5, -8, -6, 5, 5, 6}}, .walkable = false, .fixed = true,
     .recipes = {{"plastic_sheet,bucket:bucket_water,plastic_sheet/plastic_sheet,glass_block,plastic_sheet/"
                  "plastic_sheet,heating_element,plastic_sheet"}}},
};

// Used as the empty toaster's box and as the selection box of both forms, so the outline doesn't
// jump when the bread goes in.
const std::vector<sixteenths> toaster_body{{-4, -8, -2, 4, -3, 2}};
const decor_row toaster{.name = "toaster", .label = "Toaster", .groups = small,
    .tiles = {"hearthware_toaster_top.png", "hearthware_toaster_sides.png"}, .box = toaster_body,
    .alpha = texture_alpha::clip, .walkable = false,
    .recipes = {{"steel_ingot,heating_element,steel_ingot/steel_ingot,heating_element,steel_ingot"}}};
// The body plus two slices, each 6 sixteenths wide and half a sixteenth thick, standing 2 above
// the top at -3. This form has no recipe, is kept out of the creative inventory and drops the
// plain toaster, so players don't end up carrying a loaded one.
const decor_row toaster_loaf{.name = "toaster_loaf", .groups = {{"snappy", 3}, {"dig_stone", 3}, {"not_in_creative_inventory", 1}},
    .tiles = {"hearthware_toaster_toploaf.png", "hearthware_toaster_sides.png"},
    .box = {{-4, -8, -2, 4, -3, 2}, {-3, -3, -1, 3, -1, -0.5}, {-3, -3, 0.5, 3, -1, 1}}, .select = toaster_body,
    .alpha = texture_alpha::clip, .walkable = false, .drop = "hearthware:toaster"};

// Over the cup, by facing: x and z from the node's centre.
constexpr std::pair<double, double> cup_offset[] = {{-0.15, -0.275}, {-0.275, 0.15}, {0.15, 0.275}, {0.275, -0.15}};
constexpr double cup_height = -0.35;
// clang-format on

}  // namespace

// The callbacks registered here capture this, so the package must stay alive, at the same address,
// for as long as the platform can call them.
hearthware_gastronomy::hearthware_gastronomy(platform& p, const package_set& loaded)
    : p_(p), hw_(*loaded.find_as<hearthware>()), S_(p.translator_for("hearthware_gastronomy")) {
    hw_.register_pieces(pieces, S_);
    // A loaf goes in with a sound and comes out without one; the toaster is set anew each time.
    hw_.register_pair("toaster", hw_.piece(toaster, S_), "toaster_loaf", hw_.piece(toaster_loaf, S_),
                      {.then = [this](node_pos pos, bool loaf_in) {
                          if (loaf_in) hw_.sound_at(pos, "toaster", toaster_hearing_distance);
                      }});
    // With a chance of 1 no run is skipped, so a coffee maker steams every two seconds while its
    // area is active. A wisp lives two to five seconds, so one can still be in the air when the
    // next appears. The node name must match the "coffee_maker" row.
    p_.node_actions.register_abm({.label = "sfx",
                                  .nodenames = {"hearthware:coffee_maker"},
                                  .interval = steam_interval_s,
                                  .chance = 1,
                                  .action = [this](node_pos pos, node n, int, int) { steam(pos, n); }});
}

// One wisp of steam a run, rising from over the cup.
void hearthware_gastronomy::steam(node_pos pos, node n) {
    // The offset table covers the four upright facings only. A node tipped on its side or upside
    // down has a higher param2 and gives no steam; without this check the lookup would run past
    // the table's end. A param2 of 2, for instance, gives x 0.15 and z 0.275.
    if (n.param2 > 3) return;
    const auto [dx, dz] = cup_offset[n.param2];
    const vec3 c = pos.center();
    const vec3 at{c.x + dx, c.y + cup_height, c.z + dz};
    // Equal minimum and maximum positions pin the start to one point over the cup. The rise is
    // slight: at 0.01 a second, with the strongest upward pull of 0.003 over five seconds, a wisp
    // climbs about 0.05 + 0.04 = 0.09 of a cell before it fades.
    p_.effects.add_particlespawner({.amount = 1,
                                    .time = 1,
                                    .minpos = at,
                                    .maxpos = at,
                                    .minvel = {-0.003, 0.01, -0.003},
                                    .maxvel = {0.003, 0.01, -0.003},
                                    .minacc = {0, 0, 0},
                                    .maxacc = {0, 0.003, 0},
                                    .minexptime = 2,
                                    .maxexptime = 5,
                                    .minsize = 1,
                                    .maxsize = 1.2,
                                    .texture = "hearthware_steam.png"});
}

}  // namespace wh::mods
