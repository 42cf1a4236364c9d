// The village decor nodes, beside which each kind's dwellers spawn, and the two goods that
// belong with them. Sixteen are one mesh definition differing in name, word and box; the dried
// human remains are a cube that breaks into the meat it is crafted from.
#include <string>
#include <vector>

#include "base/default/node_sounds.h"
#include "mods/settlerkin/settlerkin_content.h"

namespace wh::mods::settlers {

namespace {

struct decor_row {
    std::string_view kind;  // the village kind whose file registers it
    std::string_view name;  // its registered name, misspellings kept: worlds hold it
    std::string description;
    std::string_view word;  // of its mesh, texture and inventory image
    aabb box;
    std::string cooks_into;  // empty: no cooking recipe
    double burns = 0;        // seconds as fuel
};

const decor_row rows[] = {
    {"cannibal", "cannibalshrine", "Cannibal Shrine", "cannibalshrine", box6(-0.5, -0.5, -0.5, 0.5, 0.5, 0.5),
     "default:bronzeblock"},
    {"savanna", "savannathrone", "Savanna Throne", "savannathrone", box6(-0.5, -0.5, -0.5, 0.5, 0.5, 0.5),
     "default:bronzeblock"},
    {"savanna", "savannavessels", "Savanna Vessels", "savannavessels", box6(-0.5, -0.5, -0.5, 0.5, 0.5, 0.5),
     "default:bronzeblock"},
    {"savanna", "savannavshrine", "Savanna Shrine", "savannashrine", box6(-0.5, -0.5, -0.5, 0.5, 0.5, 0.5),
     "default:bronzeblock"},
    {"savanna", "savannacorpse", "Savanna Corpse", "savannacorpse", box6(-1, -0.5, -0.5, 0.5, 0.1, 1.3), "mobs:meat"},
    // Reaches 0.8 beyond its cell both ways along z.
    {"arctic", "sledge", "Sledge", "sledge", box6(-0.5, -0.5, -1.3, 0.5, 0.5, 1.3), "default:bronzeblock"},
    {"arctic", "blanket", "Blanket", "blanket", box6(-0.5, -0.5, -0.5, 0.5, -0.45, 0.5), "mobs:leather"},
    {"grassland", "grasslandaltar", "Altar", "grasslandaltar", box6(-0.5, -0.5, -0.5, 0.5, 0.5, 0.5), "default:cobble"},
    // Half a cell into the cell above.
    {"grassland", "grasslandbarrel", "Barrel", "grasslandbarrel", box6(-0.5, -0.5, -0.5, 0.5, 1, 0.5),
     "default:cobble"},
    {"grassland", "cowdropping", "Cow Dropping", "cowdropping", box6(-0.5, -0.5, -0.5, 0.5, -0.45, 0.5),
     "default:coal_lump"},
    {"lake", "fishtrap", "Fish Trap", "fishtrap", box6(-0.25, -0.5, -0.5, 0.25, 0.12, 0.5), "", 3},
    {"lake", "hangingfish", "Hangning Fish", "hangingfish", box6(-1, -0.5, -0.2, 1, 0.9, 0.2), "", 3},
    {"desert", "hookah", "Hookah", "hookah", box6(-0.2, -0.5, -0.2, 0.2, 0.5, 0.2), "default:bronzeblock"},
    {"desert", "desertcrpet", "Desert Carpet", "desertcarpet", box6(-0.5, -0.5, -0.5, 0.5, -0.45, 0.5), "wool:red"},
    {"desert", "desertcage", "Slave Bracelet", "desertcage", box6(-0.5, -0.5, -0.5, 0.5, 0.5, 0.5),
     "default:steelblock"},
    {"desert", "desertseeds", "Desert Seeds", "desertseeds", box6(-0.5, -0.5, -0.5, 0.5, -0.45, 0.5), "farming:bread"},
};

std::string capitalised(std::string_view word) {
    std::string out(word);
    if (!out.empty()) out[0] = char(out[0] - 'a' + 'A');
    return out;
}

// Dug, it gives itself; placed, it keeps the facing it was placed with.
void register_mesh_decor(platform& p, const decor_row& r) {
    const std::string name = name_of(r.name), word(r.word);
    p.registry.register_node(name, {.description = r.description,
                                    .groups = {{"choppy", 3}},
                                    .inventory_image = "a" + word + ".png",
                                    .drawtype = drawtype::mesh,
                                    .visual_scale = 1,
                                    .tiles = {"texture" + word + ".png"},
                                    .mesh = capitalised(word) + ".b3d",
                                    .paramtype_light = true,
                                    .paramtype2 = paramtype2::facedir,
                                    .selection_box = node_box::boxes({r.box}),
                                    .collision_box = node_box::boxes({r.box}),
                                    .sounds = base::sounds::wood()});
    if (!r.cooks_into.empty()) p.registry.register_craft(cooking_recipe{.output = r.cooks_into, .recipe = name});
    if (r.burns > 0) p.registry.register_craft(fuel_recipe{.recipe = name, .burntime = r.burns});
}

std::vector<tile> six_faces(std::string_view name) {
    std::vector<tile> out;
    for (std::string_view face : {"top", "bottom", "right", "left", "back", "front"})
        out.emplace_back("settlerkin_" + std::string(name) + "_" + std::string(face) + ".png");
    return out;
}

// Nine dried meat make the remains and the remains break into nine: the exchange loses nothing.
void register_dried_people(platform& p) {
    p.registry.register_node("settlerkin:driedpeople", {.description = "Dried Human Remains",
                                                        .groups = {{"crumbly", 3}},
                                                        .tiles = six_faces("driedpeople"),
                                                        .drop = std::string("settlerkin:driedhumanmeat 9"),
                                                        .sounds = base::sounds::dirt()});
    p.registry.register_craftitem("settlerkin:driedhumanmeat",
                                  {.description = "Dried Human Meat",
                                   .groups = {{"mushroom", 1}, {"snappy", 3}, {"attached_node", 1}, {"flammable", 1}},
                                   .inventory_image = "settlerkin_driedhumanmeat.png",
                                   .on_use = p.actions.eats(2)});
    const std::string m = "settlerkin:driedhumanmeat";
    p.registry.register_craft(
        shaped_recipe{.output = "settlerkin:driedpeople", .recipe = {{m, m, m}, {m, m, m}, {m, m, m}}});
}

}  // namespace

void register_decor(settlerkin& pack, std::string_view kind) {
    platform& p = pack.api();
    for (const decor_row& r : rows)
        if (r.kind == kind) register_mesh_decor(p, r);
    if (kind == "cannibal") register_dried_people(p);
    // Only a currency: the lake people hand it out and the savanna people take it.
    if (kind == "lake")
        p.registry.register_craftitem("settlerkin:pearl",
                                      {.description = "Pearl", .inventory_image = "settlerkin_pearl.png"});
}

}  // namespace wh::mods::settlers
