// The clocks, one record each; the analog ones are one row apiece by material.
#include "mods/hearthware_clocks/clocks.h"

#include "mods/hearthware_common/hearthware.h"

namespace wh::mods {

namespace {

const std::string sheet = "basic_materials:plastic_sheet";
const std::string ic = "basic_materials:ic";
const std::string crystal = "basic_materials:energy_crystal_simple";
const std::string hardwood = "building_blocks:slab_hardwood";
const std::string brass = "basic_materials:brass_ingot";

struct analog_row {
    const char* material;
    const char* description;
    const char* rim;  // the ring of the recipe around the circuit
};
const analog_row analog_clocks[] = {
    {"plastic", "Plastic analog clock", "basic_materials:plastic_sheet"},
    {"wood", "Wooden analog clock", "group:stick"},
};

}  // namespace

hearthware_clocks::hearthware_clocks(platform& p, const package_set& loaded) {
    hearthware& hw = *loaded.find_as<hearthware>();
    const translator S = p.translator_for("hearthware_clocks");
    const group_map groups{{"snappy", 3}, {"dig_tree", 2}};
    const char* const sounds = "node_sound_wood_defaults";

    // Without the base game the wooden clock's wood is a plain square of its colour.
    const std::string wood = loaded.has("default") ? "default_wood.png" : "[combine:16x16^[noalpha^[colorize:#563d2d";
    const node_box on_wall = node_box::boxes({box6(-8.0 / 32, -8.0 / 32, 14.0 / 32, 8.0 / 32, 8.0 / 32, 16.0 / 32)});
    for (const analog_row& r : analog_clocks) {
        const std::string rim = r.rim;
        hw.register_decor(
            std::string("analog_clock_") + r.material,
            {.node = {.description = S(r.description),
                      .groups = groups,
                      .inventory_image = std::string("hearthware_analog_clock_") + r.material + "_inv.png",
                      .tiles = {"hearthware_analog_clock_face.png",
                                std::string(r.material) == "wood" ? wood : "hearthware_generic_plastic.png",
                                "hearthware_analog_clock_back.png"},
                      .mesh = "hearthware_analog_clock.obj",
                      .walkable = false,
                      .selection_box = on_wall},
             .crafts = {shaped_recipe{.output = "hearthware:analog_clock_" + std::string(r.material) + " 2",
                                      .recipe = {{rim, "dye_black", rim}, {rim, ic, rim}, {rim, "dye_black", rim}}}},
             .sound_def = sounds});
    }

    const node_box digital = node_box::boxes({box6(-0.28125, -0.25, 0.4375, 0.3125, 0.25, 0.5)});
    const std::string edges = "hearthware_digital_clock_edges.png";
    hw.register_decor(
        "digital_clock",
        {.node = {.description = S("Digital clock"),
                  .groups = groups,
                  .inventory_image = "hearthware_digital_clock_inv.png",
                  .tiles = {edges, edges, edges, edges, "hearthware_digital_clock_back.png",
                            "hearthware_digital_clock_front.png"},
                  .walkable = false,
                  .node_box = digital,
                  .selection_box = digital},
         .crafts = {shaped_recipe{.output = "hearthware:digital_clock 2",
                                  .recipe = {{sheet, "paper", sheet}, {sheet, ic, sheet}, {sheet, crystal, sheet}}}},
         .sound_def = sounds});

    const node_box alarm = node_box::boxes({box6(-9.0 / 32, -16.0 / 32, 7.0 / 32, 10.0 / 32, -5.0 / 32, 16.0 / 32)});
    hw.register_decor(
        "alarm_clock",
        {.node = {.description = S("Alarm clock"),
                  .groups = groups,
                  .inventory_image = "hearthware_alarm_clock_inv.png",
                  .tiles = {"hearthware_alarm_clock_top.png", "hearthware_alarm_clock_bottom.png",
                            "hearthware_alarm_clock_sides.png", "hearthware_alarm_clock_sides.png^[transformFX",
                            "hearthware_alarm_clock_back.png", "hearthware_alarm_clock_front.png"},
                  .walkable = false,
                  .node_box = alarm,
                  .selection_box = alarm},
         .crafts = {shaped_recipe{.recipe = {{sheet, "hearthware:speaker_driver", sheet},
                                             {sheet, "hearthware:digital_clock", sheet},
                                             {sheet, crystal, sheet}}}},
         .sound_def = sounds});

    // Two cells high; the upper cell stays plain air that anyone may build into.
    const node_box tall = node_box::boxes({box6(-7.0 / 16, -8.0 / 16, -7.0 / 16, 7.0 / 16, 24.0 / 16, 7.0 / 16)});
    hw.register_decor(
        "grandfather_clock",
        {.node = {.description = S("Grandfather Clock"),
                  .groups = groups,
                  .inventory_image = "hearthware_grandfather_clock_inv.png",
                  .tiles = {hw.textures().glass, "hearthware_grandfather_clock_face.png", hw.lux_wood,
                            "hearthware_grandfather_clock_face_edge.png", "hearthware_generic_metal_brass.png"},
                  .use_texture_alpha = "clip",
                  .mesh = "hearthware_grandfather_clock.obj",
                  .selection_box = tall,
                  .collision_box = tall},
         .expand = decor_expand{.top = "placeholder"},
         .crafts = {shaped_recipe{.recipe = {{hardwood, "hearthware:analog_clock_wood", hardwood},
                                             {hardwood, brass, hardwood},
                                             {hardwood, brass, hardwood}}}},
         .sound_def = sounds});

    // The two halves of an older two-node clock.
    p.registry.register_alias("hearthware:grandfather_clock_bottom", "hearthware:grandfather_clock");
    p.registry.register_alias("hearthware:grandfather_clock_top", "air");
}

}  // namespace wh::mods
