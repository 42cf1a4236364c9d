// Roof pieces collide as staircases of quarter steps, so a player walks up a roof as up
// stairs; the outer corner is where two slopes meet over a ridge, the inner where they meet
// in a valley.
#include "mods/hearthware_roofing/roofing.h"

#include "base/default/default_package.h"
#include "mods/hearthware_common/hearthware.h"

namespace wh::mods {

namespace {

// Builds roof nodes from a few shared step boxes and sends each sloped or cornered piece through
// register_shape, which adds groups, tiles and placement before registering it. The constructor
// registers flat pieces first, then corners, then slopes, and ends with the chimney and the
// recipes that belong to no single registrar. A full roof needs both register_roof and
// register_slope with the same modname and subname: the slope's recipes name the corners but do
// not register them. The registrars write to the caller's group map as they go.
constexpr double hardness = 1.6;

// The slope rising towards the back (+z), in quarter steps.
const std::vector<sixteenths> slope_steps = {
    {-8, -8, -8, 8, -4, 8}, {-8, -4, -4, 8, 0, 8}, {-8, 0, 0, 8, 4, 8}, {-8, 4, 4, 8, 8, 8}};
// Each step loses a quarter on the right as well as in front, so the top one is only 4 by 4
// sixteenths, in the back left corner. At any point the height is the lower of two slopes, one
// rising to the back and one to the left.
const std::vector<sixteenths> outer_steps = {
    {-8, -8, -8, 8, -4, 8}, {-8, -4, -4, 4, 0, 8}, {-8, 0, 0, 0, 4, 8}, {-8, 4, 4, -4, 8, 8}};
// The four slope steps and then three more that rise to the left; the bottom slab serves both. The
// height is the higher of the two slopes: at x -6, z -6 the back slope gives -4 but the left one
// gives 8, so the top is 8. At x 6, z -6 both are low and it stays at -4.
const std::vector<sixteenths> inner_steps = {{-8, -8, -8, 8, -4, 8}, {-8, -4, -4, 8, 0, 8}, {-8, 0, 0, 8, 4, 8},
                                             {-8, 4, 4, 8, 8, 8},    {-8, -8, -8, 4, 0, 8}, {-8, 0, -8, 0, 4, 8},
                                             {-8, 4, -8, -4, 8, 8}};

// A word gives a single tile named after the outer corner, whichever shape asks for it, so slopes
// and inner corners given a word share that picture.
std::vector<tile> tiles_of(const hearthware_roofing::slope_image& image) {
    if (const auto* list = std::get_if<std::vector<tile>>(&image)) return *list;
    return {tile("hearthware_slope_outer_corner_" + std::get<std::string>(image) + ".png")};
}

// Nodes and recipes both take their names from here, which is what makes them match: "hearthware",
// "side" and "wood" give hearthware:shingle_side_wood. The colon that registering needs in front
// is left to register_shape, so the result can go into a recipe as it is.
std::string shape_name(std::string_view modname, std::string_view shape, std::string_view subname) {
    return std::string(modname) + ":shingle_" + std::string(shape) + "_" + std::string(subname);
}

// What all the shaped pieces share. Facedir turns the collision steps along with the mesh, so one
// set of boxes serves each way a piece can face. The selection box is left to the caller, and
// register_shape fills in groups and tiles.
item_def roof_piece(std::string description, std::string mesh, const std::vector<sixteenths>& steps) {
    return {.description = std::move(description),
            .drawtype = drawtype::mesh,
            .mesh = std::move(mesh),
            .paramtype_light = true,
            .paramtype2 = paramtype2::facedir,
            .collision_box = boxes(steps)};
}

}  // namespace

void hearthware_roofing::register_shape(std::string name, item_def def, group_map& groups, const slope_image& image) {
    // Written to the caller's own map before it is copied into the node, so the caller finds the
    // value there afterwards. A map used for several shapes simply gets the same 5 again.
    groups["axey"] = 5;
    def.groups = groups;
    def.fields["_dig_hardness"] = hardness;
    def.tiles = tiles_of(image);
    // default_ is read when a piece is placed, not when it is registered. It is null if the
    // default package is not loaded, and the platform's ordinary placement is used then.
    def.on_place = [this](item_stack stack, player_ref placer, const pointed_thing& pointed) {
        if (!default_) return p_.actions.item_place(std::move(stack), placer, pointed);
        return default_->rotate_and_place(std::move(stack), placer, pointed);
    };
    // The leading colon lets this package register a name under another's prefix; without it a
    // foreign modname would be refused.
    p_.registry.register_node(":" + name, std::move(def));
}

void hearthware_roofing::register_outer_corner(std::string_view modname, std::string_view subname, group_map& groups,
                                               const slope_image& image, std::string_view description) {
    item_def def = roof_piece(S_("@1 (outer corner)", {description}), "hearthware_slope_outer_corner.obj", outer_steps);
    def.selection_box = def.collision_box;
    register_shape(shape_name(modname, "outer_corner", subname), std::move(def), groups, image);
}

void hearthware_roofing::register_inner_corner(std::string_view modname, std::string_view subname, group_map& groups,
                                               const slope_image& image, std::string_view description) {
    // Selected as a whole cell.
    item_def def = roof_piece(S_("@1 (inner corner)", {description}), "hearthware_slope_inner_corner.obj", inner_steps);
    register_shape(shape_name(modname, "inner_corner", subname), std::move(def), groups, image);
}

// Corners only. The slope is registered apart, because it alone takes the flat shingle and carries
// the recipes for all three shapes.
void hearthware_roofing::register_roof(std::string_view modname, std::string_view subname, group_map& groups,
                                       const slope_image& image, std::string_view description) {
    register_outer_corner(modname, subname, groups, image, description);
    register_inner_corner(modname, subname, groups, image, description);
}

void hearthware_roofing::register_slope(std::string_view modname, std::string_view subname, std::string_view recipeitem,
                                        group_map& groups, const slope_image& image, std::string_view description) {
    item_def def = roof_piece(std::string(description), "hearthware_slope.obj", slope_steps);
    def.selection_box = def.collision_box;
    // Set for each slope, not just the glass one; the corners keep the default.
    def.use_texture_alpha = texture_alpha::blend;
    const std::string slope = shape_name(modname, "side", subname);
    // The name is passed as a copy, since the recipes below still need it.
    register_shape(slope, std::move(def), groups, image);
    // The glass slope has no flat shingle to come from or go back into.
    if (recipeitem.empty()) return;
    const std::string a(recipeitem), outer = shape_name(modname, "outer_corner", subname),
                                     inner = shape_name(modname, "inner_corner", subname);
    registry& r = p_.registry;
    // Three shingles make three slopes and the next recipe turns them back, so nothing is gained
    // or lost on the way.
    r.register_craft(shaped_recipe{.output = slope + " 3", .recipe = {{a, a, a}}});
    r.register_craft(shaped_recipe{.output = a + " 3", .recipe = {{slope, slope, slope}}});
    // Each corner can be made from three shingles or from three slopes in the same layout, three
    // for three.
    r.register_craft(shaped_recipe{.output = outer + " 3", .recipe = {{"", a, ""}, {a, "", a}}});
    r.register_craft(shaped_recipe{.output = outer + " 3", .recipe = {{"", slope, ""}, {slope, "", slope}}});
    r.register_craft(shaped_recipe{.output = inner + " 3", .recipe = {{a, a}, {"", a}}});
    r.register_craft(shaped_recipe{.output = inner + " 3", .recipe = {{slope, slope}, {"", slope}}});
    // One corner gives back one shingle. Three shingles made into three outer corners come back as
    // three, so the round trip is even.
    r.register_craft(shapeless_recipe{.output = a, .recipe = {outer}});
    r.register_craft(shapeless_recipe{.output = a, .recipe = {inner}});
}

void hearthware_roofing::register_flat_pieces(const hearthware& hw) {
    // One row for each flat node. A null name marks a shingle, whose name is put together in the
    // registering loop because no string literal holds it.
    struct flat {
        const char* name;
        std::string description, texture, image;
        bool walkable;
        texture_alpha alpha = texture_alpha::opaque;
    };
    std::vector<flat> flats = {
        {"skylight", S_("Glass Skylight"), hw.textures().glass, "hearthware_skylight_inv.png", true},
        {"skylight_frosted", S_("Glass Skylight Frosted"), "hearthware_skylight_frosted.png",
         "hearthware_skylight_frosted_inv.png", true, texture_alpha::blend}};
    for (const char* kind : {"asphalt", "terracotta", "wood"})
        flats.push_back({nullptr, S_("Shingles (@1)", {S_(kind)}), std::string("hearthware_shingles_") + kind + ".png",
                         std::string("hearthware_shingles_") + kind + "_inv.png", false});
    // Has to list the kinds in the same order as the loop that filled the rows: the two are
    // matched by position alone.
    const char* kinds[] = {"asphalt", "terracotta", "wood"};
    int k = 0;
    for (const flat& f : flats) {
        // k moves on only for rows without a name, as the other branch is not evaluated. The two
        // skylights leave it at 0, and the three shingles then take kinds 0, 1 and 2. Another
        // unnamed row would need another kind, or the index would run past the end.
        const std::string name =
            f.name ? std::string("hearthware:") + f.name : std::string("hearthware:shingles_") + kinds[k++];
        item_def def{.description = f.description,
                     .groups = {{"snappy", 3}, {"dig_tree", 2}, {"axey", 5}},
                     .inventory_image = f.image,
                     .wield_image = f.texture,
                     .drawtype = drawtype::raillike,
                     .tiles = {f.texture},
                     .use_texture_alpha = f.alpha,
                     .paramtype_light = true,
                     .walkable = f.walkable,
                     .selection_box = nodebox::slab_y(0.1),
                     .fields = {{"_dig_hardness", hardness}}};
        // Skylights can be stood on, so they collide as the thin slab they are selected by;
        // shingles have no collision at all.
        def.collision_box = f.walkable ? nodebox::slab_y(0.1) : nodebox::null();
        p_.registry.register_node(":" + name, std::move(def));
    }
}

hearthware_roofing::hearthware_roofing(platform& p, const package_set& loaded)
    : p_(p), S_(p.translator_for("hearthware_roofing")) {
    hearthware& hw = *loaded.find_as<hearthware>();
    // May be null, unlike hearthware above; the placement handler tests for it.
    default_ = loaded.find_as<base::default_package>();
    register_flat_pieces(hw);
    const std::pair<const char*, const char*> roofs[] = {
        {"wood", "Wood Shingles"}, {"asphalt", "Asphalt Shingles"}, {"terracotta", "Terracotta Shingles"}};
    for (const auto& [sub, label] : roofs) {
        // A fresh map for each roof, since the registrars write to it.
        group_map groups{{"snappy", 3}, {"dig_tree", 2}};
        register_roof("hearthware", sub, groups,
                      std::vector<tile>{tile(std::string("hearthware_shingles_") + sub + ".png")}, S_(label));
    }
    for (const auto& [sub, label] : roofs) {
        group_map groups{{"snappy", 3}, {"dig_tree", 2}};
        // The flat item is plural, hearthware:shingles_wood, and the shaped ones are singular,
        // hearthware:shingle_side_wood. A slip between them would name a different item.
        register_slope("hearthware", sub, std::string("hearthware:shingles_") + sub, groups,
                       std::vector<tile>{tile(std::string("hearthware_shingles_") + sub + ".png")}, S_(label));
    }
    group_map glass{{"snappy", 3}, {"dig_tree", 2}};
    // The empty recipe item makes register_slope return before its recipes. Glass gets no corners
    // either, as register_roof is not called for it.
    register_slope("hearthware", "glass", "", glass,
                   std::vector<tile>{tile("hearthware_shingles_glass.png"), tile("hearthware_shingles_wood.png")},
                   S_("Glass Shingles"));

    // Without the default package the sides are a plain square of 16 by 16 pixels in one opaque
    // colour, made by texture modifiers, so no image file is needed.
    const std::string brick = loaded.has("default") ? "default_brick.png" : "[combine:16x16^[noalpha^[colorize:#AA4A44";
    const decor_row chimney{
        .name = "chimney",
        .label = "Chimney",
        .groups = {{"cracky", 3}, {"dig_tree", 2}},
        .tiles = {"hearthware_chimney_tb.png", brick},
        .mesh = "hearthware_chimney.obj",
        .select = {{-4, -8, -4, 4, 8, 4}},
        .recipes = {{"default:clay_brick,,default:clay_brick/default:clay_brick,,default:clay_brick/"
                     "default:clay_brick,,default:clay_brick",
                     2}}};
    hw.register_pieces({&chimney, 1}, S_);

    registry& r = p_.registry;
    const std::string skylight = "hearthware:skylight", table = "hearthware:glass_table_large";
    // Stands in for the recipe that register_slope skipped, but three skylights give one slope
    // here, not three.
    r.register_craft(
        shaped_recipe{.output = "hearthware:shingle_side_glass", .recipe = {{skylight, skylight, skylight}}});
    for (const char* shape : {"outer_corner", "inner_corner", "side"}) {
        // Both pieces must be of the same shape: two slopes or two matching corners give eight
        // tiles, and a mixed pair fits none of these recipes.
        const std::string piece = std::string("hearthware:shingle_") + shape + "_terracotta";
        r.register_craft(shaped_recipe{.output = "hearthware:roof_tile_terracotta 8", .recipe = {{piece, piece}}});
    }
    for (const char* shape : {"inner_corner", "outer_corner", "side"})
        r.register_craft(fuel_recipe{.recipe = std::string("hearthware:shingle_") + shape + "_wood", .burntime = 30});
    r.register_craft(shaped_recipe{.output = skylight + " 4", .recipe = {{table, table}, {table, table}}});
    r.register_craft(shapeless_recipe{.output = "hearthware:skylight_frosted", .recipe = {"dye:white", skylight}});
    // Undoes the frosting above and gives the clear skylight back; the dye is not returned.
    r.register_craft(cooking_recipe{.output = skylight, .recipe = "hearthware:skylight_frosted"});
    r.register_craft(shapeless_recipe{.output = "vessels:glass_fragments 2",
                                      .recipe = {skylight, skylight, skylight, skylight, skylight, skylight}});
}

}  // namespace wh::mods
