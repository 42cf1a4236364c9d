// Each change names only the fields it sets; an item that is not registered is passed over.
#include "mods/hearthware_3d_extras/extras.h"

namespace wh::mods {

namespace {

const std::string inside_back = "default_wood.png^hearthware_3d_bookshelf_inside_back.png";
const std::string bottle_glass = "hearthware_3d_vessels_shelf_glass.png";
constexpr double door_hardness = 0.6;

node_box small_bottle() { return node_box::boxes({box6(-0.15, -0.5, -0.15, 0.15, -0.1, 0.15)}); }

struct vessel_row {
    const char* name;
    const char* mesh;
    std::string tile;
    const char* image;
    bool see_through;
};

struct door_row {
    const char* name;
    const char* mesh;
    std::vector<tile> tiles;  // trapdoors only
};

}  // namespace

hearthware_3d_extras::hearthware_3d_extras(platform& p, const package_set& loaded) {
    registry& r = p.registry;
    if (loaded.has("default"))
        r.override_item("default:bookshelf", [](item_def& d) {
            d.drawtype = drawtype::mesh;
            d.mesh = "hearthware_3d_bookshelf.obj";
            d.tiles = {"default_wood.png", inside_back, "hearthware_3d_bookshelf_books.png"};
            d.paramtype_light = true;
            d.paramtype2 = paramtype2::facedir;
        });
    if (loaded.has("vessels")) {
        r.override_item("vessels:shelf", [](item_def& d) {
            d.drawtype = drawtype::mesh;
            d.mesh = "hearthware_3d_vessels_shelf.obj";
            d.tiles = {"default_wood.png", inside_back, bottle_glass};
            d.paramtype_light = true;
            d.paramtype2 = paramtype2::facedir;
            d.use_texture_alpha = texture_alpha::blend;
        });
        const vessel_row vessels[] = {
            {"vessels:glass_bottle", "hearthware_3d_vessels_bottle.obj", bottle_glass,
             "hearthware_3d_vessels_glass_bottle_inv.png", true},
            {"vessels:steel_bottle", "hearthware_3d_vessels_bottle_steel.obj", "hearthware_3d_bottle_metal_bright.png",
             "hearthware_3d_vessels_steel_bottle_inv.png", false},
            {"vessels:drinking_glass", "hearthware_3d_vessels_drink.obj", bottle_glass,
             "hearthware_3d_vessels_drinking_glass_inv.png", true}};
        for (const vessel_row& v : vessels)
            r.override_item(v.name, [&v](item_def& d) {
                d.drawtype = drawtype::mesh;
                d.mesh = v.mesh;
                d.tiles = {v.tile};
                d.inventory_image = d.wield_image = v.image;
                if (v.see_through) d.use_texture_alpha = texture_alpha::blend;
                d.selection_box = small_bottle();
            });
    }
    if (loaded.has("moreblocks"))
        r.override_item("moreblocks:empty_bookshelf", [](item_def& d) {
            d.drawtype = drawtype::nodebox;
            d.tiles = {"default_wood.png^[transformR180", "default_wood.png", "default_wood.png^[transformR90",
                       "default_wood.png^[transformR270", inside_back,        inside_back};
            d.paramtype_light = true;
            d.paramtype2 = paramtype2::facedir;
            d.node_box = node_box::boxes(
                {box6(-0.5, -0.5, -0.0625, 0.5, 0.5, 0.0625), box6(-0.5, -0.5, -0.5, -0.4375, 0.5, 0.5),
                 box6(0.4375, -0.5, -0.5, 0.5, 0.5, 0.5), box6(-0.5, 0.4375, -0.5, 0.5, 0.5, 0.5),
                 box6(-0.5, -0.5, -0.5, 0.5, -0.4375, 0.5), box6(-0.5, -0.0625, -0.5, 0.5, 0.0625, 0.5)});
        });
    if (!loaded.has("doors")) return;
    const std::vector<tile> wooden = {"doors_trapdoor.png", "doors_trapdoor_side.png"};
    const std::vector<tile> steel = {"doors_trapdoor_steel.png", "doors_trapdoor_steel_side.png"};
    const door_row doors[] = {
        {"doors:door_wood_a", "hearthware_3d_door_wood_a.obj", {}},
        {"doors:door_wood_b", "hearthware_3d_door_wood_b.obj", {}},
        {"doors:door_steel_a", "hearthware_3d_door_steel_a.obj", {}},
        {"doors:door_steel_b", "hearthware_3d_door_steel_b.obj", {}},
        {"doors:trapdoor", "hearthware_3d_trapdoor.obj", wooden},
        {"doors:trapdoor_open", "hearthware_3d_trapdoor_open.obj", wooden},
        {"doors:trapdoor_steel", "hearthware_3d_trapdoor_steel.obj", steel},
        {"doors:trapdoor_steel_open", "hearthware_3d_trapdoor_steel_open.obj", steel},
    };
    for (const door_row& door : doors)
        r.override_item(door.name, [&door](item_def& d) {
            d.groups["handy"] = 1;
            d.fields["_dig_hardness"] = door_hardness;
            d.mesh = door.mesh;
            if (door.tiles.empty()) return;
            d.drawtype = drawtype::mesh;
            d.tiles = door.tiles;
        });
}

}  // namespace wh::mods
