// The one builder of product rows: craft items, and the bottles, cups, blocks and fruit that
// stand as nodes.
#include <utility>

#include "base/default/node_sounds.h"
#include "base/stairs/stairs_package.h"
#include "mods/farming/farming_package.h"
#include "mods/farming/product_row.h"

namespace wh::mods::crops {

namespace {

// A feel of none leaves the switch and yields an empty node_sounds. There is no default case, so a
// compiler that warns about unhandled enum values can point at a feel added without one.
node_sounds sounds_of(product_row::feel feel) {
    switch (feel) {
        case product_row::feel::glass:
            return base::sounds::glass();
        case product_row::feel::leaves:
            return base::sounds::leaves();
        case product_row::feel::stone:
            return base::sounds::stone();
        case product_row::feel::wood:
            return base::sounds::wood();
        case product_row::feel::plain:
            return base::sounds::general();
        case product_row::feel::none:
            break;
    }
    return {};
}

// Finishes, as a node, the definition that product_def has begun; its description, groups and
// on_use are left as they were. A cube returns early, so the row's visual_scale and walkable have
// no effect on it and the item_def defaults stand.
void shape_node(item_def& def, const product_row& row, const std::string& image) {
    def.tiles = {image};
    def.wield_image = image;
    def.sounds = sounds_of(row.sounds);
    def.is_ground_content = row.ground_content;
    if (row.box) def.selection_box = node_box::boxes({*row.box});
    switch (row.form) {
        case product_form::cube:
            def.paramtype_light = true;
            def.inventory_image.clear();  // drawn as the cube it is
            def.wield_image.clear();
            return;
        case product_form::cup:
            def.drawtype = drawtype::torchlike;
            break;
        case product_form::fruit:
            def.drawtype = drawtype::plantlike;
            def.sunlight_propagates = true;
            break;
        case product_form::bottle:
        case product_form::craft:
            def.drawtype = drawtype::plantlike;
            break;
    }
    def.paramtype_light = true;
    def.visual_scale = row.visual_scale;
    def.walkable = row.walkable;
}

}  // namespace

// Replaces the first colon alone, so "farming:bread" becomes "farming_bread.png"; a name without a
// colon just gains the extension.
std::string image_of(std::string_view item_name) {
    std::string image(item_name);
    if (auto colon = image.find(':'); colon != std::string::npos) image[colon] = '_';
    return image + ".png";
}

item_def product_def(farming_package& f, const product_row& row) {
    const std::string image = row.image.empty() ? image_of(row.name) : row.image;
    // A null label gives an empty description and never reaches the translator.
    item_def def{
        .description = row.label ? f.S()(row.label) : std::string(),
        .groups = row.groups,
        .inventory_image = image,
    };
    // This tests whether a value is present, not whether it is nonzero: an eat of 0 still sets
    // on_use, while nullopt leaves it unset.
    if (row.eat) def.on_use = f.api().actions.eats(*row.eat, row.returns);
    if (row.form != product_form::craft) shape_node(def, row, image);
    return def;
}

void register_block_stairs(farming_package& f, const std::string& subname, group_map groups, const std::string& label) {
    auto* stairs = f.loaded().find_as<base::stairs_package>();
    // Without the stairs package nothing is registered, so a crop file can call this without
    // checking first.
    if (!stairs) return;
    const base::stair_def def{.recipeitem = "farming:" + subname,
                              .groups = std::move(groups),
                              .images = {"farming_" + subname + ".png"},
                              .desc_stair = label + " Stair",
                              .desc_slab = label + " Slab",
                              .sounds = f.leaves_sounds()};
    stairs->register_stair(subname, def);
    stairs->register_slab(subname, def);
}

void register_products(farming_package& f, const std::vector<product_row>& rows) {
    registry& r = f.api().registry;
    for (const product_row& row : rows) {
        item_def def = product_def(f, row);
        // Craft is the one form kept as a plain item. The other forms went through shape_node and
        // need the node registry for their tiles, box and drawtype to count.
        if (row.form == product_form::craft)
            r.register_craftitem(row.name, std::move(def));
        else
            r.register_node(row.name, std::move(def));
    }
}

}  // namespace wh::mods::crops
