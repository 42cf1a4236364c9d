// What the player builds from the zones: woven roots and a root set, brick sets for the ice,
// dripstone and moss zones, the root mushroom lamp and the healing soup. Stairs, slabs,
// fences, rails, gates, walls, doors and trapdoors come from the base game's registrars.
#include <string>
#include <vector>

#include "base/default/default_package.h"
#include "base/default/node_sounds.h"
#include "base/doors/doors_package.h"
#include "base/stairs/stairs_package.h"
#include "base/walls/walls_package.h"
#include "mods/grottoreach/cave_families.h"

namespace wh::mods {

namespace {

constexpr int lamp_light = 9;
constexpr int soup_heals = 5;  // health points
constexpr int soup_frames = 4;
constexpr double soup_loop_seconds = 2;
// Trapdoors pass a gain with both their wooden and their steel sounds, and closing gets about
// twice the gain of opening. The doors below name a sound without a gain.
constexpr double trapdoor_open_gain = 0.06;
constexpr double trapdoor_close_gain = 0.13;

// The rows below hold one of these instead of a finished node_sounds, so the base game's sound
// functions are called during registration and not while the static tables are being initialised.
enum class set_sounds { none, wood, stone, ice, metal };

// Turns a row's choice into the real sounds at the moment a node is registered. The value none
// gives an empty node_sounds, which the root door and root trapdoor hand to the doors' registrar.
node_sounds sounds_of(set_sounds s) {
    switch (s) {
        case set_sounds::none:
            return {};
        case set_sounds::wood:
            return base::sounds::wood();
        case set_sounds::stone:
            return base::sounds::stone();
        case set_sounds::ice:
            return base::sounds::ice();
        case set_sounds::metal:
            return base::sounds::metal();
    }
    // Reached only by a value outside the enum. The switch has no default on purpose of coverage:
    // a compiler can then warn when a new enumerator lacks its case, which would otherwise end
    // here in silence.
    return {};
}

// Bricks differ only in these four fields; their groups are fixed in register_own_nodes. The
// stair, fence, door and recipe rows refer to a brick by its name as plain text, so a renamed
// brick must be changed in those rows by hand.
struct brick_row {
    const char* name;
    const char* label;
    const char* image;
    set_sounds sounds;
};

// clang-format off
const std::vector<brick_row> bricks = {
    {"grottoreach:icebrick", "Ice Brick", "grottoreach_icecbricks.png", set_sounds::ice},
    {"grottoreach:dripstonebrick", "Dripstone Bricks", "grottoreach_dripstonecave_bricks.png", set_sounds::stone},
    {"grottoreach:mushcave_mossybricks", "Mushcave Mossy Bricks", "grottoreach_mushcave_mossybricks.png",
     set_sounds::stone},
};

// One row yields both a stair and a slab. The sub is the name part handed to the stairs'
// registrar, while material is the full item name of the block they are made from; the two need
// not match, as "grottoreach_icecbricks" and "grottoreach:icebrick" show.
struct stair_row {
    const char* sub;
    const char* material;
    group_map groups;
    std::vector<tile> images;
    const char* stair_label;
    const char* slab_label;
    set_sounds sounds;
};

// Must stay above stair_rows, which copies it. Static objects in one source file are initialised
// from top to bottom, so a table placed earlier would copy a map that is not yet built. The same
// holds for the other group maps here and the tables that use them.
const group_map root_stairs = {{"choppy", 2}, {"oddly_breakable_by_hand", 1}, {"flammable", 3}};
const group_map brick_stairs = {{"cracky", 1}, {"oddly_breakable_by_hand", 0}, {"flammable", 0}};

// The root sets sound like wood, the root dirt's too.
const std::vector<stair_row> stair_rows = {
    {"grottoreach_rootdirt_woven", "grottoreach:root_wood", root_stairs, {"grottoreach_rootdirt_woven.png"},
     "Root Stair", "Root Slab", set_sounds::wood},
    {"grottoreach_root_dirt", "grottoreach:rootdirt", root_stairs,
     {"grottoreach_rootdirt.png", "grottoreach_rootdirt.png", "grottoreach_rootdirt.png"},
     "Root Dirt Stair", "Root Dirt Slab", set_sounds::wood},
    {"grottoreach_icecbricks", "grottoreach:icebrick", brick_stairs, {"grottoreach_icecbricks.png"},
     "Ice Brick Stair", "Ice Brick Slab", set_sounds::ice},
    {"grottoreach_dripstonecave_bricks", "grottoreach:dripstonebrick", brick_stairs,
     {"grottoreach_dripstonecave_bricks.png"}, "Dripstone Brick Stair", "Dripstone Brick Slab", set_sounds::stone},
    {"grottoreach_mushcave_mossybricks", "grottoreach:mushcave_mossybricks", brick_stairs,
     {"grottoreach_mushcave_mossybricks.png"}, "Mossy Stone Brick Stair", "Mossy Stone Brick Slab",
     set_sounds::stone},
};

// Each wall is handed to the registrar as its own material, so the registrar adds no recipe;
// bricks become walls by the package's own recipe of six bricks for one wall.
struct wall_row {
    // The leading colon belongs to the registration call. Recipes leave it out:
    // ":grottoreach:icebrick_wall" here is "grottoreach:icebrick_wall" in shapeless_rows, and the
    // two must otherwise stay equal.
    const char* name;
    const char* label;
    const char* image;
};

const std::vector<wall_row> wall_rows = {
    {":grottoreach:icebrick_wall", "Ice Brick Wall", "grottoreach_icecbricks.png"},
    {":grottoreach:dripstonebrick_wall", "Dripstone Brick Wall", "grottoreach_dripstonecave_bricks.png"},
    {":grottoreach:mossybrick_wall", "Mossy Brick Brick Wall", "grottoreach_mushcave_mossybricks.png"},
};

// The root door and the root trapdoor copy this map as well, so a change here reaches further than
// the fence and its rail. The root fence gate has groups of its own.
const group_map root_fence = {{"choppy", 2}, {"oddly_breakable_by_hand", 2}, {"flammable", 2}};
// Shared by the ice fence and rail and by the ice and dripstone doors and trapdoors, so a new
// rating here affects dripstone too.
const group_map ice_fence = {{"cracky", 3}, {"stone", 2}};

struct fence_row {
    const char* name;
    const char* label;
    const char* texture;
    // An item name, handed to the fence registrar beside the texture. The texture is a separate
    // plank image and not the image of this material's own node.
    const char* material;
    group_map groups;
    set_sounds sounds;
    // Chooses both the overlay of the inventory image and the registrar that is called, so a fence
    // and its rail can share texture, material and groups.
    bool rail;
};

const std::vector<fence_row> fence_rows = {
    {"grottoreach:fence_root_wood", "Root Fence", "grottoreach_rootdirt_fencewood.png", "grottoreach:root_wood",
     root_fence, set_sounds::wood, false},
    {"grottoreach:fence_rail_root_wood", "Root Fence Rail", "grottoreach_rootdirt_fencewood.png",
     "grottoreach:root_wood", root_fence, set_sounds::wood, true},
    {"grottoreach:fence_ice", "Ice Fence", "grottoreach_ice_fencewood.png", "grottoreach:icebrick", ice_fence,
     set_sounds::ice, false},
    {"grottoreach:fence_rail_ice", "Ice Fence Rail", "grottoreach_ice_fencewood.png", "grottoreach:icebrick",
     ice_fence, set_sounds::ice, true},
};

using grid = std::vector<std::vector<std::string>>;
// Builds a full grid of nine cells from one item for each row. The root door's call gives three
// woven roots, three sticks and three woven roots: six roots and three sticks in all.
grid three_rows(const char* top, const char* middle, const char* bottom) {
    return {{top, top, top}, {middle, middle, middle}, {bottom, bottom, bottom}};
}

struct door_row {
    const char* name;  // in the doors' namespace
    const char* label;
    // A stem without its ending, as two images come from it: "grottoreach_door_ice" becomes
    // "grottoreach_door_ice.png" for the door itself and "grottoreach_door_ice_inv.png" for the
    // item. A trapdoor row, by contrast, gives whole file names.
    const char* image;
    group_map groups;
    set_sounds sounds;
    // Independent of the sounds field: this one replaces the opening and closing sounds, while
    // sounds covers the node's own. When false, the definition's default opening and closing
    // sounds stay untouched.
    bool steel_sounds;
    grid recipe;
};

const std::vector<door_row> door_rows = {
    {"door_grottoreach_root", "Root Door", "grottoreach_door_rootdirt", root_fence, set_sounds::none, false,
     three_rows("grottoreach:root_wood", "default:stick", "grottoreach:root_wood")},
    {"door_grottoreach_ice", "Ice Door", "grottoreach_door_ice", ice_fence, set_sounds::metal, true,
     three_rows("grottoreach:icebrick", "grottoreach:icestalagmite", "grottoreach:icestalagmitelarge")},
    {"door_grottoreach_dripstone", "Dripstone Door", "grottoreach_door_dripstone", ice_fence, set_sounds::metal,
     true, three_rows("grottoreach:dripstonebrick", "grottoreach:stalagmite", "grottoreach:stalagmitelarge")},
};

struct trapdoor_row {
    const char* name;
    const char* label;
    // Serves as the inventory image too, so a trapdoor has no separate item picture.
    const char* front;
    const char* side;
    group_map groups;
    set_sounds sounds;
    bool steel_sounds;
    const char* made_of;  // two rows of three
};

const std::vector<trapdoor_row> trapdoor_rows = {
    {"grottoreach:root_trapdoor", "Root Trapdoor", "grottoreach_roottrapdoor.png",
     "grottoreach_root_trapdoor_side.png", root_fence, set_sounds::none, false, "grottoreach:root_wood"},
    {"grottoreach:ice_trapdoor", "Ice Trapdoor", "grottoreach_icetrapdoor.png", "grottoreach_icetrapdoor_side.png",
     ice_fence, set_sounds::metal, true, "grottoreach:icestalagmite"},
    {"grottoreach:dripstone_trapdoor", "Dripstone Trapdoor", "grottoreach_dripstonetrapdoor.png",
     "grottoreach_dripstonetrapdoor_side.png", ice_fence, set_sounds::metal, true, "grottoreach:stalagmite"},
};

// An output may appear in several rows, each a recipe of its own: either kind of ice zone stone,
// four at a time, makes an ice brick. The kinds can't be mixed within one recipe, because each row
// names a single kind.
struct shapeless_row {
    const char* output;
    std::vector<std::string> recipe;
};

// Repeats one item name, so times(4, x) is a list of four equal ingredients. The count must not be
// negative: the cast to size_t would turn -1 into an enormous length.
std::vector<std::string> times(int n, const char* item) { return std::vector<std::string>(size_t(n), item); }

// Four zone stones of one kind make a brick, six bricks a wall. The moss zone's ceiling
// stone makes no brick.
const std::vector<shapeless_row> shapeless_rows = {
    {"grottoreach:icebrick", times(4, "grottoreach:icecave_ice")},
    {"grottoreach:icebrick", times(4, "grottoreach:icecave_ice2")},
    {"grottoreach:icebrick_wall", times(6, "grottoreach:icebrick")},
    {"grottoreach:dripstonebrick", times(4, "grottoreach:dripstonecave_bottom")},
    {"grottoreach:dripstonebrick", times(4, "grottoreach:dripstonecave_bottom2")},
    {"grottoreach:dripstonebrick_wall", times(6, "grottoreach:dripstonebrick")},
    {"grottoreach:mushcave_mossybricks", times(4, "grottoreach:mushcave_bottom")},
    {"grottoreach:mossybrick_wall", times(6, "grottoreach:mushcave_mossybricks")},
    // The cave water bucket goes into the soup whole; no empty bucket comes back.
    {"grottoreach:healingsoup", {"grottoreach:lichen", "grottoreach:glowshroom_top", "grottoreach:mushroom_edible",
                                 "grottoreach:bucket_cavewater"}},
};

// The number after an output name is the amount made: one block of root dirt gives four woven
// roots. Where two variants of an ingredient exist, as with the hanging roots of the lamp, each
// has its own row with the same output.
const std::vector<shaped_recipe> shaped_rows = {
    {.output = "grottoreach:bucket_empty",
     .recipe = {{"grottoreach:stalagmitelarge", "", "grottoreach:stalagmitelarge"}, {"", "default:stick", ""}}},
    {.output = "grottoreach:root_wood 4", .recipe = {{"grottoreach:rootdirt"}}},
    {.output = "grottoreach:root_wood 4", .recipe = {{"grottoreach:rootdirt2"}}},
    {.output = "grottoreach:root_lamp",
     .recipe = {{"grottoreach:rootcave_hangingroot", "grottoreach:glowshroom_top", "grottoreach:glowshroom"}}},
    {.output = "grottoreach:root_lamp",
     .recipe = {{"grottoreach:rootcave_hangingroot2", "grottoreach:glowshroom_top", "grottoreach:glowshroom"}}},
};
// clang-format on

void register_own_nodes(const cave_context& c) {
    registry& r = c.p.registry;
    r.register_node("grottoreach:root_wood", {
                                                 .description = "Root Woven",
                                                 .groups = {{"wood", 1}, {"snappy", 3}, {"flammable", 2}},
                                                 .drawtype = drawtype::allfaces_optional,
                                                 .tiles = {"grottoreach_rootdirt_woven.png"},
                                                 .paramtype_light = true,
                                                 .is_ground_content = false,
                                                 .sounds = base::sounds::wood(),
                                             });
    // Each selection box touches the surface that holds the lamp: wall_top reaches up to y 0.5,
    // wall_bottom starts at y -0.5 and wall_side starts at x -0.5. Keep those edges when resizing
    // a box, or the outline will float free of its support.
    r.register_node("grottoreach:root_lamp",
                    {
                        .description = "Root Mushroom Lamp",
                        .groups = {{"dig_immediate", 3}, {"attached_node", 1}},
                        .inventory_image = "grottoreach_rootlamp.png",
                        .wield_image = "grottoreach_rootlamp.png",
                        .drawtype = drawtype::torchlike,
                        // Standing, hanging, on a wall.
                        .tiles = {"grottoreach_rootlamp2.png", "grottoreach_rootlamp3.png", "grottoreach_rootlamp.png"},
                        .paramtype2 = paramtype2::wallmounted,
                        .light_source = lamp_light,
                        .walkable = false,
                        .selection_box = node_box{.type = node_box::kind::wallmounted,
                                                  .wall_top = {box6(-0.25, -0.3, -0.25, 0.25, 0.5, 0.25)},
                                                  .wall_bottom = {box6(-0.25, -0.5, -0.25, 0.25, 0.1, 0.25)},
                                                  .wall_side = {box6(-0.5, -0.35, -0.15, -0.15, 0.4, 0.15)}},
                    });
    for (const brick_row& b : bricks)
        r.register_node(b.name, {
                                    .description = b.label,
                                    .groups = {{"cracky", 3}, {"stone", 2}},
                                    .tiles = {b.image},
                                    .is_ground_content = false,
                                    .sounds = sounds_of(b.sounds),
                                });
    // The animation has to be set before the node is registered, because the definition takes a
    // copy of this tile. Four frames in a loop of two seconds show each frame for half a second.
    tile soup("grottoreach_healingsoup.png");
    soup.animation_frames = soup_frames;
    soup.animation_length = soup_loop_seconds;
    r.register_node("grottoreach:healingsoup",
                    {
                        .description = "Healing Soup",
                        .groups = {{"drink", 1}, {"food", 1}, {"snappy", 3}, {"flammable", 2}},
                        .inventory_image = "grottoreach_healingsoup_inv.png",
                        .wield_image = "grottoreach_healingsoup_inv.png",
                        .drawtype = drawtype::plantlike,
                        .tiles = {soup},
                        .paramtype_light = true,
                        .sunlight_propagates = true,
                        .walkable = false,
                        .selection_box = node_box::boxes({box6(-4.0 / 16, -0.5, -4.0 / 16, 4.0 / 16, 0, 4.0 / 16)}),
                        .sounds = base::sounds::metal(),
                        .on_use = c.p.actions.eats(soup_heals),
                    });
}

// Hands the tables to the base game's registrars, which build the nodes. Where a definition can
// carry a material or recipe it goes in there; the trapdoors' recipes are registered here
// directly, and those for walls come from shapeless_rows.
void register_sets(const cave_context& c, const building_registrars& r) {
    for (const stair_row& s : stair_rows)
        r.stairs.register_stair_and_slab(s.sub, {.recipeitem = s.material,
                                                 .groups = s.groups,
                                                 .images = s.images,
                                                 .desc_stair = s.stair_label,
                                                 .desc_slab = s.slab_label,
                                                 .sounds = sounds_of(s.sounds)});
    r.doors.register_fencegate("grottoreach:gate_root_wood",
                               {.description = "Root Fence Gate",
                                .texture = "grottoreach_rootdirt_fencewood.png",
                                .material = "grottoreach:root_wood",
                                .groups = {{"choppy", 3}, {"oddly_breakable_by_hand", 2}, {"flammable", 3}},
                                .sounds = base::sounds::wood()});
    for (const fence_row& f : fence_rows) {
        const char* overlay = f.rail ? "default_fence_rail_overlay.png" : "default_fence_overlay.png";
        // The overlay is laid on twice: first as the base, then over the wood as a mask, whose
        // marker colour 255,126,126 the last step makes transparent. What remains is wood in the
        // shape of a fence or rail. The overlay's name and the colour therefore belong together.
        const std::string image = std::string(overlay) + "^" + f.texture + "^" + overlay + "^[makealpha:255,126,126";
        base::fence_def def{.description = f.label,
                            .texture = f.texture,
                            .inventory_image = image,
                            .wield_image = image,
                            .material = f.material,
                            .groups = f.groups,
                            .sounds = sounds_of(f.sounds)};
        if (f.rail)
            c.base.register_fence_rail(f.name, std::move(def));
        else
            c.base.register_fence(f.name, std::move(def));
    }
    for (const door_row& d : door_rows) {
        base::door_def def{.description = d.label,
                           .tiles = {tile(std::string(d.image) + ".png", true)},
                           .inventory_image = std::string(d.image) + "_inv.png",
                           .groups = d.groups,
                           .sounds = sounds_of(d.sounds),
                           .recipe = d.recipe};
        // Only the file names are replaced here; the root door skips this block and keeps what
        // door_def starts with.
        if (d.steel_sounds) {
            def.sound_open = {"doors_steel_door_open"};
            def.sound_close = {"doors_steel_door_close"};
        }
        r.doors.register_door(d.name, std::move(def));
    }
    for (const trapdoor_row& t : trapdoor_rows) {
        base::trapdoor_def def{
            .description = t.label,
            .tile_front = t.front,
            .tile_side = t.side,
            .inventory_image = t.front,
            .groups = t.groups,
            .sounds = sounds_of(t.sounds),
            .sound_open = {t.steel_sounds ? "doors_steel_door_open" : "doors_door_open", trapdoor_open_gain},
            .sound_close = {t.steel_sounds ? "doors_steel_door_close" : "doors_door_close", trapdoor_close_gain}};
        // Added to the definition's own copy of the groups, so the shared root_fence and ice_fence
        // maps, and the fences and doors that use them, do not gain the door group.
        def.groups["door"] = 1;
        r.doors.register_trapdoor(t.name, std::move(def));
        // Six of the same item in two rows of three, so an ice trapdoor costs six ice stalagmites.
        // The recipe reads from the row and not from def, which has been moved from by now.
        const std::string m = t.made_of;
        c.p.registry.register_craft(shaped_recipe{.output = t.name, .recipe = {{m, m, m}, {m, m, m}}});
    }
    // The name is passed a second time as the material. One sound set serves the three walls,
    // since wall_row has no field for it.
    for (const wall_row& w : wall_rows) r.walls.register_wall(w.name, w.label, w.image, w.name, base::sounds::stone());
}

}  // namespace

// Runs through the blocks first, then the shapes made from them, then the recipes that tie both
// together. Adding a row to a table is enough for a new item of a known kind; nothing here needs
// to change.
void register_building_sets(const cave_context& c, const building_registrars& r) {
    register_own_nodes(c);
    register_sets(c, r);
    for (const shaped_recipe& s : shaped_rows) c.p.registry.register_craft(s);
    for (const shapeless_row& s : shapeless_rows)
        c.p.registry.register_craft(shapeless_recipe{.output = s.output, .recipe = s.recipe});
}

// Needs only the registry, not the cave context or the registrars. Each row becomes a recipe with
// a single ingredient that yields two dyes, and several plants may lead to one colour: three
// different molds give grey.
void register_cave_dyes(registry& r) {
    struct dye_row {
        const char* dye;
        const char* from;
    };
    // clang-format off
    static const dye_row dyes[] = {
        {"dye:orange 2", "grottoreach:bacteriacave_mold3"},
        {"dye:violet 2", "grottoreach:bacteriacave_mold"},
        {"dye:brown 2", "grottoreach:rootcave_smallroot"},
        {"dye:brown 2", "grottoreach:rootcave_smallroot2"},
        {"dye:green 2", "grottoreach:hangingmoss"},
        {"dye:green 2", "grottoreach:hangingmossend"},
        {"dye:grey 2", "grottoreach:bacteriacave_mold2"},
        {"dye:grey 2", "grottoreach:hangingmold"},
        {"dye:grey 2", "grottoreach:hangingmoldend"},
        {"dye:dark_green 2", "grottoreach:moss"},
        {"dye:cyan 2", "grottoreach:lichen"},
    };
    // clang-format on
    for (const dye_row& d : dyes) r.register_craft(shaped_recipe{.output = d.dye, .recipe = {{d.from}}});
}

}  // namespace wh::mods
