// The nodes that people come to: the six professions' anchor nodes, the plunderers' booty and
// the graves of the dead, beside which zombies rise. None of them is crafted; plunderers drop
// the professions' six, and the world generator scatters booty on cobble.
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "base/default/node_sounds.h"
#include "mods/people/people_content.h"

namespace wh::mods::folk {

namespace {

// The six faces of a cube node, top, bottom, right, left, back, front: "people_" + the word +
// "_top.png" and so on.
std::vector<tile> six_faces(std::string_view word) {
    std::vector<tile> out;
    for (std::string_view face : {"top", "bottom", "right", "left", "back", "front"})
        out.emplace_back("people_" + std::string(word) + "_" + std::string(face) + ".png");
    return out;
}

enum class anchor_sounds { wood, dirt, none };

struct anchor_row {
    std::string_view word;
    std::string description;  // shown as written
    std::string mesh;         // empty: a cube of six faces
    double scale = 1;
    std::optional<aabb> box;  // absent: the whole node
    int choppy = 3;
    anchor_sounds sounds = anchor_sounds::wood;
    std::string drop;        // empty: itself
    double burns = 0;        // seconds as fuel
    std::string cooks_into;  // what a furnace makes of it
};

const anchor_row anchors[] = {
    // Drawn at half size, with a small box that lets people stand close to it.
    {.word = "forge",
     .description = "Anvil",
     .mesh = "Forge.b3d",
     .scale = 0.5,
     .box = box6(-0.3, -0.3, -0.3, 0.3, 0.3, 0.3),
     .cooks_into = "default:steel_ingot"},
    {.word = "feeder", .description = "Feeder", .mesh = "Feeder.b3d", .burns = 4},
    {.word = "weaponstand",
     .description = "Weaponstand",
     .mesh = "Weaponstand.b3d",
     .cooks_into = "default:steel_ingot"},
    // Longer than its node on both ends, and turning with the bed.
    {.word = "villagerbed",
     .description = "Villager Bed",
     .mesh = "Villagerbed.b3d",
     .box = box6(-1, -0.5, -0.5, 0.9, 0.5, 0.5),
     .burns = 6},
    // A flat slab two nodes wide each way.
    {.word = "mineshaft",
     .description = "Mineshaft",
     .mesh = "Mineshaft.b3d",
     .box = box6(-1, -0.5, -1, 1, -0.2, 1),
     .burns = 8},
    {.word = "firstaidnode", .description = "First Aid Node", .choppy = 2, .sounds = anchor_sounds::none, .burns = 4},
    {.word = "bootynode",
     .description = "Booty",
     .choppy = 2,
     .sounds = anchor_sounds::dirt,
     .drop = "default:gold_lump",
     .burns = 4},
};

void register_anchor(platform& p, const anchor_row& a) {
    const std::string name = name_of(a.word);
    item_def def{.description = a.description, .groups = {{"choppy", a.choppy}}};
    if (a.mesh.empty()) {
        def.tiles = six_faces(a.word);
    } else {
        const std::string w(a.word);
        def.drawtype = drawtype::mesh;
        def.mesh = a.mesh;
        def.tiles = {"texture" + w + ".png"};
        def.inventory_image = "a" + w + ".png";
        def.visual_scale = a.scale;
        def.paramtype_light = true;
        def.sunlight_propagates = true;
        def.paramtype2 = paramtype2::facedir;
    }
    if (a.box) {
        def.selection_box = node_box::boxes({*a.box});
        def.collision_box = node_box::boxes({*a.box});
    }
    if (a.sounds == anchor_sounds::wood) def.sounds = base::sounds::wood();
    if (a.sounds == anchor_sounds::dirt) def.sounds = base::sounds::dirt();
    if (!a.drop.empty()) def.drop = a.drop;
    p.registry.register_node(name, std::move(def));
    if (a.burns > 0) p.registry.register_craft(fuel_recipe{.recipe = name, .burntime = a.burns});
    if (!a.cooks_into.empty()) p.registry.register_craft(cooking_recipe{.output = a.cooks_into, .recipe = name});
}

}  // namespace

void register_anchor_nodes(people& pack) {
    for (const anchor_row& a : anchors) register_anchor(pack.api(), a);
}

void register_grave(people& pack, std::string_view profession) {
    platform& p = pack.api();
    const std::string name = "people:" + std::string(profession) + "grave";
    p.registry.register_node(name, {.description = "Grave",
                                    .groups = {{"choppy", 3}},
                                    .inventory_image = "agrave.png",
                                    .drawtype = drawtype::mesh,
                                    .visual_scale = 1,
                                    .tiles = {"texturegrave.png"},
                                    .mesh = "Grave.b3d",
                                    .paramtype_light = true,
                                    .paramtype2 = paramtype2::facedir,
                                    .sunlight_propagates = true,
                                    .sounds = base::sounds::wood()});
    p.registry.register_craft(fuel_recipe{.recipe = name, .burntime = 6});
}

// Booty on cobble and mossy cobble, such as the floors of ruins, from just below the sea to the
// hills. It is placed whatever a spawn file says: only the plunderers' rules are the file's.
void register_booty(people& pack) {
    pack.api().terrain.register_decoration(
        {.deco_type = decoration_def::kind::simple,
         .place_on = {"default:cobble", "default:mossycobble"},
         .sidelen = 16,
         .fill_ratio = 0,
         .noise =
             noise_params{
                 .offset = 0, .scale = 0.1, .spread = {50, 50, 50}, .seed = 50, .octaves = 3, .persistence = 1},
         .y_min = -25,
         .y_max = 1000,
         .decoration = {"people:bootynode"}});
}

}  // namespace wh::mods::folk
