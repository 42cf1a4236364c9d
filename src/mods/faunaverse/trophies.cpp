// Trophies and corpses: one grown creature in seven leaves its corpse, and a corpse worked on the
// grid with a stone tool (and, for most kinds, a few common materials) becomes a furnishing for
// the player's house: a wall trophy, a pelt on the floor or the wall, pillows, a stool, a
// curtain, the crocodile's skin or the elephant's ivory. Every furnishing burns.
//
// A furnishing is a kind (its boxes, its recipe, its burn time) worked from an animal of the
// roster; trophies take their mesh and box from the animal, pelts their meshes from its pelt.
#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/default/node_sounds.h"
#include "mods/faunaverse/fauna.h"

namespace wh::mods::fauna {

namespace {

enum class trophy_kind {
    trophy,
    pelt,
    pelthanging,
    skin,
    skinhanging,
    pillow,
    pillowleft,
    pillowright,
    stool,
    curtain,
    ivorytable,
    ivorychair,
    ivoryvase
};

// What a kind of furnishing is, whatever the animal. Boxes run from the node's centre before
// turning, z towards the back: the face turned away from whoever placed it, where wall pieces
// and pillows lean.
struct kind_row {
    trophy_kind k;
    std::string_view suffix;  // of the node name, after the stem
    std::string_view ending;  // of the description, after the animal's word; or the whole of it
    std::string_view look;    // the word of its texture and image
    std::string_view mesh;    // empty: the animal's trophy or pelt mesh
    std::optional<aabb> box;  // collision and selection; absent: the animal's trophy or pelt box
    std::optional<aabb> selection;
    std::vector<std::string> recipe;  // beside the corpse; empty: no recipe
    double burns = 2;
    bool ivory = false;  // named and described without the animal
};

const aabb hanging = box6(-0.8, -0.9, 0.4, 0.8, 0.8, 0.5);
const aabb pillow = box6(-0.5, -0.5, 0, 0.5, 0.2, 0.5);
const aabb floor_skin = box6(-1, -0.5, -1.2, 1, -0.5, 1.2);
// The one box the ivory table names serves as both of its boxes.
const aabb ivory_table = box6(-0.4, -0.01, -0.4, 0.4, 0.4, 0.4);

const std::vector<kind_row>& kinds() {
    static const std::vector<kind_row> rows = {
        {.k = trophy_kind::trophy,
         .suffix = "trophy",
         .ending = "Trophy",
         .look = "trophy",
         .recipe = {"default:axe_stone", "group:wood"}},
        {.k = trophy_kind::pelt, .suffix = "pelt", .ending = "Pelt", .look = "pelt", .recipe = {"default:sword_stone"}},
        {.k = trophy_kind::pelthanging,
         .suffix = "pelthanging",
         .ending = "Pelt hanging",
         .look = "pelt",
         .box = hanging,
         .recipe = {"default:sword_stone", "default:sign_wall_wood"}},
        {.k = trophy_kind::skin,
         .suffix = "skin",
         .ending = "Skin",
         .look = "skin",
         .mesh = "Reptileskin.b3d",
         .box = floor_skin},
        {.k = trophy_kind::skinhanging,
         .suffix = "skinhanging",
         .ending = "Skin hanging",
         .look = "skin",
         .mesh = "Reptileskinhanging.b3d",
         .box = hanging},
        {.k = trophy_kind::pillow,
         .suffix = "pillow",
         .ending = "Pillow",
         .look = "pillow",
         .mesh = "Pillow.b3d",
         .box = pillow,
         .recipe = {"default:sword_stone", "group:wool"}},
        {.k = trophy_kind::pillowleft,
         .suffix = "pillowleft",
         .ending = "Pillow Left",
         .look = "pillow",
         .mesh = "Pillowleft.b3d",
         .box = pillow,
         .selection = box6(-0.5, -0.5, 0, 0.5, 0.2, 0.4),
         .recipe = {"default:axe_stone", "group:wool"}},
        {.k = trophy_kind::pillowright,
         .suffix = "pillowright",
         .ending = "Pillow Right",
         .look = "pillow",
         .mesh = "Pillowright.b3d",
         .box = pillow,
         .recipe = {"default:pick_stone", "group:wool"}},
        {.k = trophy_kind::stool,
         .suffix = "stool",
         .ending = "Stool",
         .look = "stool",
         .mesh = "Stool.b3d",
         .box = box6(-0.5, -0.5, -0.5, 0.5, 0.5, 0.5),
         .recipe = {"default:axe_stone", "group:wood", "default:stick"}},
        {.k = trophy_kind::curtain,
         .suffix = "curtain",
         .ending = "Curtain",
         .look = "curtain",
         .mesh = "Curtain.b3d",
         .box = box6(-0.7, -0.6, -0.1, 0.7, 0.6, 0.5),
         .recipe = {"default:sword_stone", "group:wood", "group:wool", "farming:string", "default:stick"}},
        {.k = trophy_kind::ivorytable,
         .suffix = "ivorytable",
         .ending = "Ivory Table",
         .look = "ivorytable",
         .mesh = "Ivorytable.b3d",
         .box = ivory_table,
         .recipe = {"default:axe_stone"},
         .burns = 3,
         .ivory = true},
        {.k = trophy_kind::ivorychair,
         .suffix = "ivorychair",
         .ending = "Ivory Chair",
         .look = "ivorychair",
         .mesh = "Ivorychair.b3d",
         .box = box6(-0.5, -0.5, -0.5, 0.5, 0.35, 0.5),
         .recipe = {"default:sword_stone"},
         .burns = 3,
         .ivory = true},
        {.k = trophy_kind::ivoryvase,
         .suffix = "ivoryvase",
         .ending = "Ivory Vase",
         .look = "ivoryvase",
         .mesh = "Ivoryvase.b3d",
         .box = box6(-0.1, -0.5, -0.1, 0.1, 0.1, 0.1),
         .recipe = {"default:shovel_stone"},
         .burns = 1,
         .ivory = true},
    };
    return rows;
}

// The three pelts: a floor mesh, its hanging mesh ("...pelthanging.b3d") and the floor box.
enum class pelt { none, bear, boar, tiger };
struct pelt_row {
    std::string_view mesh_word;
    aabb floor;
};
pelt_row pelt_of(pelt p) {
    if (p == pelt::boar) return {"Boar", box6(-0.8, -0.5, -0.9, 0.8, -0.5, 0.9)};
    return {p == pelt::tiger ? "Tiger" : "Bear", floor_skin};
}

// An animal whose corpse is worked: its stem in names, its corpse's description, the word that
// opens its furnishings' descriptions, and what it gives.
struct animal {
    std::string_view stem;
    std::string_view corpse;
    std::string_view word;
    std::vector<trophy_kind> gives;
    std::optional<aabb> trophy_box;  // its trophy's mesh is the capitalised stem + "trophy.b3d"
    pelt pelt_meshes = pelt::none;
    std::vector<std::pair<trophy_kind, std::string_view>> misnamed = {};  // descriptions that stand apart
    std::vector<trophy_kind> no_recipe = {};
};

// The roster, in the order of registration.
const std::vector<animal>& roster() {
    using enum trophy_kind;
    static const std::vector<animal> rows = {
        {.stem = "anteater",
         .corpse = "Anteater Corpse",
         .word = "Anteater",
         .gives = {pillow, pillowleft, pillowright}},
        {.stem = "bear",
         .corpse = "Bear Corpse",
         .word = "Bear",
         .gives = {trophy, pelt, pelthanging, stool},
         .trophy_box = box6(-0.5, -0.5, -0.5, 0.5, 0.5, 0.5),
         .pelt_meshes = pelt::bear},
        {.stem = "blackbird",
         .corpse = "Blackbird Corpse",
         .word = "Blackbird",
         .gives = {pillow, pillowleft, pillowright, curtain}},
        {.stem = "boar",
         .corpse = "Boar Corpse",
         .word = "Boar",
         .gives = {trophy, pelt, pelthanging},
         .trophy_box = box6(-0.3, -0.3, -0.3, 0.3, 0.3, 0.5),
         .pelt_meshes = pelt::boar},
        {.stem = "camel",
         .corpse = "Camel Corpse",
         .word = "Camel",
         .gives = {pillow, pillowleft, pillowright, pelt, pelthanging, curtain},
         .pelt_meshes = pelt::bear},
        {.stem = "crocodile",
         .corpse = "Crocodile Corpse",
         .word = "Crocodile",
         .gives = {trophy, stool, curtain, skin, skinhanging},
         .trophy_box = box6(-0.35, -0.3, -0.6, 0.35, 0.3, 0.5),
         .no_recipe = {skin, skinhanging}},
        {.stem = "elephant",
         .corpse = "Elephant Corpse",
         .word = "Elephant",
         .gives = {trophy, ivorytable, ivorychair, ivoryvase, stool},
         .trophy_box = box6(-0.8, -0.5, -1.6, 0.8, 0.9, 0.5)},
        {.stem = "gnu",
         .corpse = "Gnu Corpse",
         .word = "Gnu",
         .gives = {pelt, pelthanging, trophy, stool, curtain},
         .trophy_box = box6(-0.4, -0.4, -0.4, 0.4, 0.4, 0.5),
         .pelt_meshes = pelt::bear},
        {.stem = "hippo", .corpse = "Hippo Corpse", .word = "Hippo", .gives = {stool, curtain}},
        {.stem = "hyena",
         .corpse = "Hyena Corpse",
         .word = "Hyena",
         .gives = {trophy, pillow, pillowleft, pillowright},
         .trophy_box = box6(-0.25, -0.25, -0.35, 0.25, 0.25, 0.5),
         .misnamed = {{pillowleft, "Hyea Pillow Left"}}},
        {.stem = "kangaroo",
         .corpse = "Kangaroo Corpse",
         .word = "Kangaroo",
         .gives = {pillow, pillowleft, pillowright, curtain}},
        {.stem = "monitor",
         .corpse = "Monitor Lizard Corpse",
         .word = "Monitor Lizard",
         .gives = {trophy, stool, curtain},
         .trophy_box = box6(-0.25, -0.25, -0.5, 0.25, 0.25, 0.5),
         .misnamed = {{curtain, "Monitor Curtain"}}},
        {.stem = "moose",
         .corpse = "Moose Corpse",
         .word = "Moose",
         .gives = {trophy, pelt, pelthanging},
         .trophy_box = box6(-0.5, -0.5, -0.7, 0.5, 0.5, 0.5),
         .pelt_meshes = pelt::bear},
        {.stem = "owl",
         .corpse = "Owl Corpse",
         .word = "Owl",
         .gives = {trophy},
         .trophy_box = box6(-0.5, -0.5, -0.3, 0.5, 0.4, 0.5)},
        {.stem = "reindeer",
         .corpse = "Reindeer Corpse",
         .word = "Reindeer",
         .gives = {trophy, pelt, pelthanging},
         .trophy_box = box6(-0.3, -0.3, -0.3, 0.3, 0.3, 0.5),
         .pelt_meshes = pelt::boar},
        {.stem = "seal",
         .corpse = "Seal Corpse",
         .word = "Seal",
         .gives = {pillow, pillowleft, pillowright, stool, curtain}},
        {.stem = "shark",
         .corpse = "Shark Corpse",
         .word = "Shark",
         .gives = {trophy},
         .trophy_box = box6(-0.5, -0.5, -0.5, 0.5, 0.5, 0.5)},
        // Its left and right pillows have no recipe: only creative play hands them out.
        {.stem = "vulture",
         .corpse = "Vulture Corpse",
         .word = "Vulture",
         .gives = {pillow, pillowleft, pillowright},
         .no_recipe = {pillowleft, pillowright}},
        {.stem = "yak",
         .corpse = "Yak Corpse",
         .word = "Yak",
         .gives = {trophy, pelt, pelthanging, stool, curtain},
         .trophy_box = box6(-0.5, -0.5, -0.5, 0.5, 0.5, 0.5),
         .pelt_meshes = pelt::bear},
        {.stem = "snowleopard",
         .corpse = "Snowleopard Corpse",
         .word = "Snow Leopard",
         .gives = {trophy, pillow, pillowleft, pillowright},
         .trophy_box = box6(-0.2, -0.15, -0.2, 0.2, 0.4, 0.5)},
        {.stem = "tiger",
         .corpse = "Tiger Corpse",
         .word = "Tiger",
         .gives = {trophy, pillow, pillowleft, pillowright, stool, curtain, pelt, pelthanging},
         .trophy_box = box6(-0.5, -0.4, -0.2, 0.5, 0.45, 0.5),
         .pelt_meshes = pelt::tiger},
        {.stem = "wolverine",
         .corpse = "Wolverine Corpse",
         .word = "Wolverine",
         .gives = {trophy},
         .trophy_box = box6(-0.25, -0.25, -0.2, 0.25, 0.25, 0.5)},
        {.stem = "polarbear",
         .corpse = "Polar Bear Corpse",
         .word = "Polar Bear",
         .gives = {trophy, pelt, pelthanging},
         .trophy_box = box6(-0.4, -0.5, -0.8, 0.4, 0.4, 0.5),
         .pelt_meshes = pelt::bear},
        {.stem = "muskox",
         .corpse = "Muskox Corpse",
         .word = "Muskox",
         .gives = {trophy, pelt, pelthanging, stool},
         .trophy_box = box6(-0.5, -0.5, -0.7, 0.5, 0.8, 0.5),
         .pelt_meshes = pelt::bear},
    };
    return rows;
}

const kind_row& row_of(trophy_kind k) {
    for (const kind_row& r : kinds())
        if (r.k == k) return r;
    return kinds().front();
}

std::string capitalised(std::string_view word) {
    std::string out(word);
    if (!out.empty() && out[0] >= 'a' && out[0] <= 'z') out[0] = char(out[0] - 'a' + 'A');
    return out;
}

void register_furnishing(platform& p, const animal& a, const kind_row& k) {
    const std::string stem = k.ivory ? "" : std::string(a.stem);
    const std::string name = "faunaverse:" + stem + std::string(k.suffix);
    std::string description = k.ivory ? std::string(k.ending) : std::string(a.word) + " " + std::string(k.ending);
    for (const auto& [which, text] : a.misnamed)
        if (which == k.k) description = text;

    std::string mesh(k.mesh);
    aabb box = k.box.value_or(aabb{});
    if (k.k == trophy_kind::trophy) {
        mesh = capitalised(a.stem) + "trophy.b3d";
        box = a.trophy_box.value_or(box);
    } else if (k.k == trophy_kind::pelt || k.k == trophy_kind::pelthanging) {
        const pelt_row pr = pelt_of(a.pelt_meshes);
        mesh = std::string(pr.mesh_word) + std::string(k.suffix) + ".b3d";
        if (k.k == trophy_kind::pelt) box = pr.floor;
    }
    const std::string look = stem + std::string(k.look) + ".png";
    p.registry.register_node(name, {.description = std::move(description),
                                    .groups = {{"choppy", 3}},
                                    .inventory_image = "a" + look,
                                    .drawtype = drawtype::mesh,
                                    .tiles = {tile{"texture" + look}},
                                    .mesh = std::move(mesh),
                                    .paramtype_light = true,
                                    .paramtype2 = paramtype2::facedir,
                                    .selection_box = node_box::boxes({k.selection.value_or(box)}),
                                    .collision_box = node_box::boxes({box}),
                                    .sounds = base::sounds::wood()});
    if (!k.recipe.empty() && std::ranges::find(a.no_recipe, k.k) == a.no_recipe.end()) {
        std::vector<std::string> grid = {"faunaverse:" + std::string(a.stem) + "corpse"};
        grid.insert(grid.end(), k.recipe.begin(), k.recipe.end());
        p.registry.register_craft(shapeless_recipe{.output = name, .recipe = std::move(grid)});
    }
    p.registry.register_craft(fuel_recipe{.recipe = name, .burntime = k.burns});
}

}  // namespace

void register_trophies(faunaverse& pack) {
    platform& p = pack.api();
    for (const animal& a : roster()) {
        const std::string word(a.stem);
        p.registry.register_craftitem(
            "faunaverse:" + word + "corpse",
            {.description = std::string(a.corpse), .inventory_image = "faunaverse_" + word + "corpse.png"});
        for (trophy_kind k : a.gives) register_furnishing(p, a, row_of(k));
    }
}

}  // namespace wh::mods::fauna
