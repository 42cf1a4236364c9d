// The electronics, one row a piece; a right-click opens and closes the large speaker's front.
#include "mods/hearthware_electronics/electronics.h"

#include "mods/hearthware_common/hearthware.h"

namespace wh::mods {

namespace {

constexpr int screen_light = 13;  // one below the brightest a lamp gives
// Goes to animated() together with the cycle below, so it has to match the number of frames in the
// television's front image.
constexpr int screen_frames = 8;
// One run through all the frames: 80.0 / 8 shows each for 10 seconds.
constexpr double screen_cycle_s = 80.0;
constexpr double projection_screen_burn_s = 30;

// Short words for the recipe grids: "wool_black,driver,wood" asks for a hearthware:speaker_driver
// and something of group:wood. Words not listed here, such as plastic_sheet, reach hearthware as
// written.
const decor_words words = {{"driver", "hearthware:speaker_driver"}, {"wood", "group:wood"}};
// The strings from here to sheets are built at start-up in the order they are written, and the
// rows below read them while being built themselves, so they have to stay above the rows.
const std::string sides = "hearthware_speaker_sides.png", front = "hearthware_speaker_front.png";
// Stems end in an underscore so that a face can be added directly: tv + "top.png" is
// hearthware_television_top.png.
const std::string tv = "hearthware_television_", dvd = "hearthware_dvdvcr_", stereo = "hearthware_stereo_";
// One full row of a grid, without the slash that parts rows. The projection screen's grid is thus
// one glass block in the middle above six plastic sheets.
const std::string sheets = "plastic_sheet,plastic_sheet,plastic_sheet";
const auto wood = decor_material::wood;

// clang-format off
const decor_row speaker{.name = "speaker", .label = "Large Stereo Speaker", .material = wood, .tiles = {sides, front},
    .mesh = "hearthware_speaker_large.obj", .select = whole_cell, .collide = whole_cell,
    .recipes = {{"wool_black,driver,wood/wool_black,driver,wood/wool_black,wood,wood"},
                {"cotton:black,driver,wood/cotton:black,driver,wood/cotton:black,wood,wood"}}};
// Dug open, it stays open: it has no drop of its own.
const decor_row speaker_open{.name = "speaker_open", .label = "Large Stereo Speaker, open front", .material = wood,
    .groups = {{"not_in_creative_inventory", 1}}, .tiles = {sides, "hearthware_speaker_driver.png",
    "hearthware_speaker_open_front.png", tinted("hearthware_generic_metal.png", color_black)},
    .mesh = "hearthware_speaker_large_open.obj", .select = whole_cell, .collide = whole_cell};
// The two large speakers stay out of this table because they are registered as a pair. The
// dvd_player row has no recipe of its own: the first recipe under dvd_vcr names it as the output
// and makes two, and the second joins a vcr and a dvd_player into the combined unit.
const decor_row pieces[] = {
    {.name = "speaker_small", .label = "Small Surround Speaker", .material = wood, .tiles = {sides, front},
     .mesh = "hearthware_speaker_small.obj", .select = {{-3, -8, 1, 3, -2, 7}}, .walkable = false,
     .recipes = {{"wool_black,driver,wood"}, {"cotton:black,driver,wood"}}},
    {.name = "stereo", .label = "Stereo Receiver", .material = wood, .tiles = {stereo + "top.png",
     stereo + "bottom.png", stereo + "left.png^[transformFX", stereo + "left.png", stereo + "back.png",
     stereo + "front.png"}, .recipes = {{sheets + "/plastic_sheet,ic,plastic_sheet/steel_ingot,ic,steel_ingot"}}},
    {.name = "television", .label = "Small CRT Television", .material = wood, .tiles = {tv + "top.png",
     tv + "bottom.png", tv + "left.png^[transformFX", tv + "left.png", tv + "back.png",
     animated(tv + "front_animated.png", screen_frames, screen_cycle_s)}, .light = screen_light,
     .recipes = {{sheets + "/plastic_sheet,glass_block,plastic_sheet/ic,energy_crystal_simple,ic"},
                 {sheets + "/plastic_sheet,moreblocks:glow_glass,plastic_sheet/ic,ic,ic"}}},
    {.name = "dvd_vcr", .label = "DVD and VCR", .material = wood, .tiles = {dvd + "top.png", dvd + "bottom.png",
     dvd + "sides.png", dvd + "sides.png^[transformFX", dvd + "back.png", dvd + "front.png"},
     .box = {{-5, -8, -4, 5, -6, 3}, {-4, -8, -4, 4, -3, 2}}, .image = "hearthware_dvdvcr_inv.png",
     .recipes = {{",plastic_sheet,/obsidian_glass,motor,motor/mese_crystal_fragment,ic,energy_crystal_simple", 2,
                  "hearthware:dvd_player"}, {.grid = "hearthware:vcr,hearthware:dvd_player", .shapeless = true}}},
    {.name = "telephone", .label = "Telephone", .material = wood, .tiles = {"hearthware_telephone_dial.png",
     "hearthware_telephone_base.png", "hearthware_telephone_handset.png", "hearthware_telephone_cord.png"},
     .mesh = "hearthware_telephone.obj", .select = {{-4, -8, -3, 4, -3.36, 2.4}},
     .image = "hearthware_telephone_inv.png", .walkable = false,
     .recipes = {{"driver,copper_wire,driver/plastic_sheet,steel_ingot,plastic_sheet/steel_ingot,steel_ingot,steel_ingot"}}},
    {.name = "projection_screen", .label = "Projection Screen Material", .material = wood,
     .tiles = {"hearthware_projection_screen.png"}, .drawn = drawtype::signlike, .turns = paramtype2::wallmounted,
     .image = "hearthware_projection_screen_inv.png", .wield = true, .walkable = false,
     .burns_s = projection_screen_burn_s, .recipes = {{",glass_block,/" + sheets + "/" + sheets, 3}}},
    {.name = "speaker_driver", .label = "Speaker driver", .image = "hearthware_speaker_driver_inv.png", .item = true,
     .recipes = {{",steel_ingot,/paper,copper_wire,iron_lump/,steel_ingot,", 2}}},
    {.name = "vcr", .label = "VCR", .image = "hearthware_vcr.png", .item = true,
     .recipes = {{"ic,steel_ingot,plastic_sheet/iron_lump,iron_lump,iron_lump/plastic_sheet,,plastic_sheet", 2}}},
    {.name = "dvd_player", .label = "DVD Player", .image = "hearthware_dvd_player.png", .item = true},
};
// clang-format on

}  // namespace

hearthware_electronics::hearthware_electronics(platform& p, const package_set& loaded) {
    // The result is dereferenced at once, so hearthware must be among the loaded packages.
    hearthware& hw = *loaded.find_as<hearthware>();
    const translator S = p.translator_for("hearthware_electronics");
    // The names given here repeat those in the rows, so a renamed speaker has to be renamed in
    // both places. The open form has no recipes and needs no words.
    hw.register_pair("speaker", hw.piece(speaker, S, words), "speaker_open", hw.piece(speaker_open, S), {});
    hw.register_pieces(pieces, S, words);
    const std::string silicon = "basic_materials:silicon";
    // Three silicon and, at the lower right, one copper ingot give four; the count follows the
    // space in the output.
    p.registry.register_craft(shaped_recipe{.output = "basic_materials:ic 4",
                                            .recipe = {{silicon, silicon}, {silicon, "default:copper_ingot"}}});
}

}  // namespace wh::mods
