// A fence panel stands against the back of its cell; its corner adds a second panel along
// the left side. Nothing turns a panel into a corner by itself: a corner is crafted.
#include "mods/hearthware_fences/fences.h"

#include "mods/hearthware_common/hearthware.h"
#include "platform/optional_packages.h"

namespace wh::mods {

namespace {

// A full-height sheet `d` sixteenths thick against the back face, and one against the left.
sixteenths back(double d) { return {-8, -8, 8 - d, 8, 8, 8}; }
sixteenths left(double d) { return {-8, -8, -8, -8 + d, 8, 8}; }
// A box against the back face turned a quarter to lie against the left one.
sixteenths to_left(const sixteenths& b) { return {-b[5], b[1], b[0], -b[2], b[4], b[3]}; }

// One kind of panel: its straight form, its corner, and what they are drawn and crafted with.
struct panel_row {
    std::string kind;  // "picket", "picket_white" ...: the corner adds "_corner" before a colour
    std::string label, corner_label;
    decor_material material;
    std::vector<tile> tiles, corner_tiles;
    std::string mesh, corner_mesh;
    std::vector<sixteenths> box, corner_box;  // the node boxes; empty for a mesh
    double select;                            // selection depth in sixteenths
    bool collide_with_select = false;         // a mesh panel collides with its selection box
    decor_recipe recipe;
};

std::string corner_of(std::string_view kind) {
    const std::string k(kind);
    if (k == "picket_white") return "picket_corner_white";
    return k + "_corner";
}

// In the engine's face order: top, bottom, right, left, back, front. Boards show their front face
// under an image of its own; the other panels show their one image in front too.
std::vector<tile> faces(const std::string& stem, bool backside, bool own_front = false) {
    const std::string side = stem + ".png";
    return {"hearthware_blanktile.png",
            "hearthware_blanktile.png",
            side,
            side,
            backside ? stem + "_backside.png" : side,
            own_front ? stem + "_front.png" : side};
}

// clang-format off
std::vector<panel_row> panel_rows() {
    const std::string picket = "hearthware_fence_picket", white = "hearthware_fence_picket_white";
    const std::string privacy = "hearthware_fence_privacy";
    const std::vector<sixteenths> boards = {{-7, -8, 5, -3, 8, 7}, {-2, -8, 5, 2, 8, 7}, {3, -8, 5, 7, 8, 7},
                                            {-8, -2, 7, 8, 2, 8}};
    std::vector<sixteenths> corner_boards = boards;
    for (const sixteenths& b : boards) corner_boards.push_back(to_left(b));
    const std::vector<sixteenths> iron = {{-8, -8, 7.4, -7, 8, 8}, {7, -8, 7.4, 8, 8, 8}, {-8, -8, 7.4, 8, -7, 8},
                                          {-8, 7, 7.4, 8, 8, 8}, {-8, -0.5, 7.6, 8, 0.5, 7.8},
                                          {-0.5, -8, 7.6, 0.5, 8, 7.8}, {-8, -8, 7.9, 8, 8, 7.95}};
    std::vector<sixteenths> iron_corner = iron;
    for (const sixteenths& b : iron) iron_corner.push_back(to_left(b));
    return {
        {"picket", "Unpainted Picket Fence", "Unpainted Picket Fence Corner", decor_material::wood,
         faces(picket, true), faces(picket, true), "", "", {back(0.032)}, {back(0.032), left(0.032)}, 1.6, false,
         {"group:stick,group:stick,group:stick/group:stick,,group:stick/group:stick,group:stick,group:stick", 6}},
        {"picket_white", "White Picket Fence", "White Picket Fence Corner", decor_material::wood,
         faces(white, true), faces(white, true), "", "", {back(0.032)}, {back(0.032), left(0.032)}, 1.6, false,
         {"group:stick,group:stick,group:stick/group:stick,dye_white,group:stick/group:stick,group:stick,group:stick", 6}},
        {"privacy", "Wooden Privacy Fence", "Wooden Privacy Fence Corner", decor_material::wood,
         faces(privacy, true, true), faces(privacy, true, true), "", "", boards, corner_boards, 3, false,
         {"group:wood,group:stick,group:wood/group:wood,,group:wood/group:wood,group:stick,group:wood", 6}},
        {"barbed_wire", "Barbed Wire Fence", "Barbed Wire Fence Corner", decor_material::wood,
         {"hearthware_fence_barbed_wire.png"}, {"hearthware_fence_barbed_wire.png"},
         "hearthware_fence_barbed_wire.obj", "hearthware_fence_barbed_wire_corner.obj", {}, {}, 2, true,
         {"group:stick,steel_wire,group:stick/group:stick,,group:stick/group:stick,steel_wire,group:stick", 6}},
        {"chainlink", "Chainlink Fence", "Chainlink Fence Corner", decor_material::metal,
         {"hearthware_fence_chainlink_top.png", "hearthware_fence_chainlink_top.png", "hearthware_fence_chainlink.png"},
         {"hearthware_fence_chainlink_corner_top.png", "hearthware_fence_chainlink_corner_top.png",
          "hearthware_fence_chainlink.png"},
         "hearthware_fence_chainlink.obj", "hearthware_fence_chainlink_corner.obj", {}, {}, 2, true,
         {"steel_ingot,steel_ingot,steel_ingot/steel_wire,steel_wire,steel_ingot/steel_wire,steel_wire,steel_ingot", 9}},
        {"wrought_iron_2", "Wrought Iron fence (type 2)", "Wrought Iron fence (type 2) Corner", decor_material::metal,
         {"hearthware_fence_wrought_iron_2.png"}, {"hearthware_fence_wrought_iron_2.png"}, "", "", iron, iron_corner,
         1.28, false, {"hearthware:pole_wrought_iron,iron_lump/hearthware:pole_wrought_iron,iron_lump", 4}},
    };
}
// clang-format on

decor_row straight(const panel_row& r) {
    decor_row row{.name = "fence_" + r.kind,
                  .label = r.label,
                  .material = r.material,
                  .tiles = r.tiles,
                  .mesh = r.mesh,
                  .box = r.box,
                  .select = {back(r.select)},
                  .alpha = texture_alpha::clip,
                  .recipes = {r.recipe, {"hearthware:fence_" + corner_of(r.kind), 2, "", true}}};
    if (r.collide_with_select) row.collide = row.select;
    return row;
}

decor_row corner(const panel_row& r) {
    const std::string panel = "hearthware:fence_" + r.kind;
    decor_row row{.name = "fence_" + corner_of(r.kind),
                  .label = r.corner_label,
                  .material = r.material,
                  .tiles = r.corner_tiles,
                  .mesh = r.corner_mesh,
                  .box = r.corner_box,
                  .select = {back(r.select), left(r.select)},
                  .alpha = texture_alpha::clip,
                  .recipes = {{panel + "," + panel, 1, "", true}}};
    if (r.collide_with_select) row.collide = row.select;
    return row;
}

}  // namespace

hearthware_fences::hearthware_fences(platform& p, const package_set& loaded) {
    hearthware& hw = *loaded.find_as<hearthware>();
    const translator S = p.translator_for("hearthware_fences");
    std::vector<decor_row> rows;
    for (const auto& [key, word, recipe] :
         {std::tuple{"brass", "brass", "brass_ingot,brass_ingot,brass_ingot/brass_ingot,brass_ingot,brass_ingot"},
          std::tuple{"wrought_iron", "wrought iron", "iron_lump,iron_lump,iron_lump/iron_lump,iron_lump,iron_lump"}}) {
        rows.push_back({.name = std::string("fence_") + key,
                        .label = S("Fence/railing (@1)", {S(word)}),
                        .material = decor_material::metal,
                        .tiles = {std::string("hearthware_generic_metal_") + key + ".png"},
                        .drawn = drawtype::fencelike,
                        .select = {{-1.14, -8, -1.14, 1.14, 8, 1.14}},
                        .image = std::string("hearthware_fence_") + key + ".png",
                        .recipes = {{recipe, 6}}});
    }
    for (const panel_row& r : panel_rows()) {
        rows.push_back(straight(r));
        rows.push_back(corner(r));
    }
    // The railings' labels are translated already; the translator leaves them as they are.
    hw.register_pieces(rows, S);

    // Railings that once carried a sign are a sign package's to turn into a railing and its sign.
    if (sign_api* signs = find_optional<sign_api>(loaded); signs && loaded.has("default"))
        for (const char* metal : {"brass", "wrought_iron"}) {
            const std::string railing = std::string("hearthware:fence_") + metal;
            signs->convert_old_fence_post(railing + "_with_sign", railing, "default:sign_wall_wood_onpole");
        }
}

}  // namespace wh::mods
