// The electronics: one record a piece, and the large speaker's front that a right-click
// opens and closes.
#include "mods/hearthware_electronics/electronics.h"

#include "mods/hearthware_common/hearthware.h"

namespace wh::mods {

namespace {

constexpr int screen_light = 13;  // one below the brightest a lamp gives
constexpr double screen_cycle_s = 80.0;
constexpr double projection_screen_burn_s = 30;

const std::string sides = "hearthware_speaker_sides.png";
const std::string front = "hearthware_speaker_front.png";
const std::string sheet = "basic_materials:plastic_sheet";
const std::string ic = "basic_materials:ic";
const std::string crystal = "basic_materials:energy_crystal_simple";
const std::string driver = "hearthware:speaker_driver";
const std::string wood = "group:wood";
const std::string steel = "steel_ingot";

constexpr int screen_frames = 8;

tile animated(std::string name, int frames, double cycle_s) {
    tile t(std::move(name));
    t.animation_frames = frames;
    t.animation_length = cycle_s;
    return t;
}

tile tinted(std::string name, std::uint32_t color) {
    tile t(std::move(name));
    t.color = color;
    return t;
}

// Thin against whichever face the screen hangs on.
node_box hanging_flat() {
    constexpr double thin = 1.0 / 16;
    node_box b{.type = node_box::kind::wallmounted};
    b.wall_top = {box6(-0.5, 0.5 - thin, -0.5, 0.5, 0.5, 0.5)};
    b.wall_bottom = {box6(-0.5, -0.5, -0.5, 0.5, -0.5 + thin, 0.5)};
    b.wall_side = {box6(-0.5, -0.5, -0.5, -0.5 + thin, 0.5, 0.5)};
    return b;
}

node_box whole() { return node_box::boxes({box6(-0.5, -0.5, -0.5, 0.5, 0.5, 0.5)}); }

}  // namespace

hearthware_electronics::hearthware_electronics(platform& p, const package_set& loaded) {
    hearthware& hw = *loaded.find_as<hearthware>();
    const translator S = p.translator_for("hearthware_electronics");
    const group_map plain{{"snappy", 3}, {"dig_tree", 2}};

    // A right-click opens the large speaker's front, and closes it again.
    auto turn_to = [&p](std::string other) {
        return [&p, other](node_pos pos, node n, player_ref, item_stack stack,
                           const pointed_thing&) -> std::optional<item_stack> {
            p.map.set_node(pos, other, n.param2);
            return stack;
        };
    };

    hw.register_decor("speaker", {.node = {.description = S("Large Stereo Speaker"),
                                           .groups = plain,
                                           .tiles = {sides, front},
                                           .mesh = "hearthware_speaker_large.obj",
                                           .selection_box = whole(),
                                           .collision_box = whole(),
                                           .on_rightclick = turn_to("hearthware:speaker_open")},
                                  .crafts = {shaped_recipe{.recipe = {{"wool_black", driver, wood},
                                                                      {"wool_black", driver, wood},
                                                                      {"wool_black", wood, wood}}},
                                             shaped_recipe{.recipe = {{"cotton:black", driver, wood},
                                                                      {"cotton:black", driver, wood},
                                                                      {"cotton:black", wood, wood}}}},
                                  .sound_def = "node_sound_wood_defaults"});
    // Dug open, it stays open: it has no drop of its own.
    hw.register_decor("speaker_open",
                      {.node = {.description = S("Large Stereo Speaker, open front"),
                                .groups = {{"snappy", 3}, {"not_in_creative_inventory", 1}, {"dig_tree", 2}},
                                .tiles = {sides, "hearthware_speaker_driver.png", "hearthware_speaker_open_front.png",
                                          tinted("hearthware_generic_metal.png", color_black)},
                                .mesh = "hearthware_speaker_large_open.obj",
                                .selection_box = whole(),
                                .collision_box = whole(),
                                .on_rightclick = turn_to("hearthware:speaker")},
                       .sound_def = "node_sound_wood_defaults"});
    const node_box small = node_box::boxes({box6(-3.0 / 16, -8.0 / 16, 1.0 / 16, 3.0 / 16, -2.0 / 16, 7.0 / 16)});
    hw.register_decor("speaker_small", {.node = {.description = S("Small Surround Speaker"),
                                                 .groups = plain,
                                                 .tiles = {sides, front},
                                                 .mesh = "hearthware_speaker_small.obj",
                                                 .walkable = false,
                                                 .selection_box = small},
                                        .crafts = {shaped_recipe{.recipe = {{"wool_black", driver, wood}}},
                                                   shaped_recipe{.recipe = {{"cotton:black", driver, wood}}}},
                                        .sound_def = "node_sound_wood_defaults"});
    hw.register_decor(
        "stereo", {.node = {.description = S("Stereo Receiver"),
                            .groups = plain,
                            .tiles = {"hearthware_stereo_top.png", "hearthware_stereo_bottom.png",
                                      "hearthware_stereo_left.png^[transformFX", "hearthware_stereo_left.png",
                                      "hearthware_stereo_back.png", "hearthware_stereo_front.png"}},
                   .crafts = {shaped_recipe{.recipe = {{sheet, sheet, sheet}, {sheet, ic, sheet}, {steel, ic, steel}}}},
                   .sound_def = "node_sound_wood_defaults"});
    hw.register_decor(
        "projection_screen",
        {.node = {.description = S("Projection Screen Material"),
                  .groups = plain,
                  .inventory_image = "hearthware_projection_screen_inv.png",
                  .wield_image = "hearthware_projection_screen_inv.png",
                  .drawtype = drawtype::signlike,
                  .tiles = {"hearthware_projection_screen.png"},
                  .paramtype2 = paramtype2::wallmounted,
                  .walkable = false,
                  .selection_box = hanging_flat()},
         .crafts = {shaped_recipe{.output = "hearthware:projection_screen 3",
                                  .recipe = {{"", "glass_block", ""}, {sheet, sheet, sheet}, {sheet, sheet, sheet}}},
                    fuel_recipe{.burntime = projection_screen_burn_s}},
         .sound_def = "node_sound_leaves_defaults"});
    hw.register_decor(
        "television",
        {.node = {.description = S("Small CRT Television"),
                  .groups = plain,
                  .tiles = {"hearthware_television_top.png", "hearthware_television_bottom.png",
                            "hearthware_television_left.png^[transformFX", "hearthware_television_left.png",
                            "hearthware_television_back.png",
                            animated("hearthware_television_front_animated.png", screen_frames, screen_cycle_s)},
                  .light_source = screen_light},
         .crafts = {shaped_recipe{.recipe = {{sheet, sheet, sheet}, {sheet, "glass_block", sheet}, {ic, crystal, ic}}},
                    shaped_recipe{
                        .recipe = {{sheet, sheet, sheet}, {sheet, "moreblocks:glow_glass", sheet}, {ic, ic, ic}}}},
         .sound_def = "node_sound_wood_defaults"});
    const node_box player_boxes = node_box::boxes(
        {box6(-0.3125, -0.5, -0.25, 0.3125, -0.375, 0.1875), box6(-0.25, -0.5, -0.25, 0.25, -0.1875, 0.125)});
    hw.register_decor(
        "dvd_vcr",
        {.node = {.description = S("DVD and VCR"),
                  .groups = plain,
                  .inventory_image = "hearthware_dvdvcr_inv.png",
                  .tiles = {"hearthware_dvdvcr_top.png", "hearthware_dvdvcr_bottom.png", "hearthware_dvdvcr_sides.png",
                            "hearthware_dvdvcr_sides.png^[transformFX", "hearthware_dvdvcr_back.png",
                            "hearthware_dvdvcr_front.png"},
                  .node_box = player_boxes,
                  .selection_box = player_boxes},
         .crafts = {shaped_recipe{.output = "hearthware:dvd_player 2",
                                  .recipe = {{"", sheet, ""},
                                             {"obsidian_glass", "basic_materials:motor", "basic_materials:motor"},
                                             {"mese_crystal_fragment", ic, crystal}}},
                    shapeless_recipe{.recipe = {"hearthware:vcr", "hearthware:dvd_player"}}},
         .sound_def = "node_sound_wood_defaults"});
    hw.register_decor("telephone",
                      {.node = {.description = S("Telephone"),
                                .groups = plain,
                                .inventory_image = "hearthware_telephone_inv.png",
                                .tiles = {"hearthware_telephone_dial.png", "hearthware_telephone_base.png",
                                          "hearthware_telephone_handset.png", "hearthware_telephone_cord.png"},
                                .mesh = "hearthware_telephone.obj",
                                .walkable = false,
                                .selection_box = node_box::boxes({box6(-0.25, -0.5, -0.1875, 0.25, -0.21, 0.15)})},
                       .crafts = {shaped_recipe{.recipe = {{driver, "basic_materials:copper_wire", driver},
                                                           {sheet, steel, sheet},
                                                           {steel, steel, steel}}}},
                       .sound_def = "node_sound_wood_defaults"});

    p.registry.register_craftitem(
        driver, {.description = S("Speaker driver"), .inventory_image = "hearthware_speaker_driver_inv.png"});
    p.registry.register_craftitem("hearthware:vcr", {.description = S("VCR"), .inventory_image = "hearthware_vcr.png"});
    p.registry.register_craftitem("hearthware:dvd_player",
                                  {.description = S("DVD Player"), .inventory_image = "hearthware_dvd_player.png"});

    // Recipes of items that are no decor node: their material words are looked up here.
    auto m = [&hw](const char* key) { return hw.material(key).value_or(key); };
    const std::string silicon = "basic_materials:silicon";
    p.registry.register_craft(shaped_recipe{.output = "basic_materials:ic 4",
                                            .recipe = {{silicon, silicon}, {silicon, "default:copper_ingot"}}});
    p.registry.register_craft(shaped_recipe{.output = driver + " 2",
                                            .recipe = {{"", m("steel_ingot"), ""},
                                                       {m("paper"), "basic_materials:copper_wire", m("iron_lump")},
                                                       {"", m("steel_ingot"), ""}}});
    p.registry.register_craft(shaped_recipe{
        .output = "hearthware:vcr 2",
        .recipe = {
            {ic, m("steel_ingot"), sheet}, {m("iron_lump"), m("iron_lump"), m("iron_lump")}, {sheet, "", sheet}}});
}

}  // namespace wh::mods
