// The plumbing: a sink, two taps, a shower tray and a shower head. Water runs from a fitting
// only over its basin, and stops when the fitting or the basin goes.
#include "base/screwdriver/screwdriver_package.h"
#include "mods/hearthware_bathroom/bathroom.h"
#include "mods/hearthware_common/hearthware.h"

namespace wh::mods {

namespace {

constexpr double sixteenth = 1.0 / 16;

const std::string marble = "building_blocks_marble.png";
const std::string marble_group = "group:marble";
const std::string metal = "hearthware_generic_metal.png";
const std::string bright = "hearthware_generic_metal_bright.png";
const std::string brass = "hearthware_generic_metal_brass.png";

aabb in_sixteenths(double x1, double y1, double z1, double x2, double y2, double z2) {
    return box6(x1 * sixteenth, y1 * sixteenth, z1 * sixteenth, x2 * sixteenth, y2 * sixteenth, z2 * sixteenth);
}

const particledef taps_stream{.outlet = {0, -0.44, 0.28},
                              .velocity_x = {-0.1, 0.1},
                              .velocity_y = -0.3,
                              .velocity_z = {-0.1, 0},
                              .spread = 0,
                              .die_on_collision = true};
// The shower's drops rest on what they hit.
const particledef shower_stream{.outlet = {0, -0.42, 0.1},
                                .velocity_x = {-0.15, 0.15},
                                .velocity_y = -2,
                                .velocity_z = {-0.3, 0.1},
                                .spread = 0.12};

// Any node named "hearthware:" with "sink" somewhere after it: the bathroom's sink and the
// kitchen's sink cabinets, coloured and locked ones too.
bool names_a_sink(std::string_view name) {
    constexpr std::string_view prefix = "hearthware:";
    const auto at = name.find(prefix);
    return at != std::string_view::npos && name.find("sink", at + prefix.size()) != std::string_view::npos;
}

struct taps_row {
    const char* name;
    const char* description;
    std::vector<std::string> textures;
    const char* inventory_image;
    const char* metal_item;
};

}  // namespace

void hearthware_bathroom::run_taps(node_pos pos, node n) {
    const std::optional<node> below = p_.map.get_node_or_null(pos.below());
    if (!below || !basins_.contains(below->id)) return;
    hw_.start_particle_spawner(pos, n, taps_stream, "hearthware_faucet");
}

void hearthware_bathroom::run_shower(node_pos pos, node n) {
    // Only the tub's own cell counts, not the cell its body reaches into.
    const std::optional<node> floor = p_.map.get_node_or_null(pos.below().below());
    if (!floor || !shower_floors_.contains(floor->id)) return;
    hw_.start_particle_spawner(pos, n, shower_stream, "hearthware_shower");
}

void hearthware_bathroom::register_plumbing() {
    hearthware& hw = hw_;
    const decor_textures& tx = hw.textures();
    const group_map stone{{"cracky", 3}, {"dig_stone", 2}};
    tile grey_metal(metal);
    grey_metal.color = color_med_grey;
    p_.registry.on_mods_loaded([this] {
        for (const item_def* d : p_.registry.all_items())
            if (d->is_node() && names_a_sink(d->name)) basins_.add(p_.registry.id(d->name));
        basins_.add(p_.registry.id("hearthware:shower_tray"));
        shower_floors_ = p_.registry.ids({"hearthware:shower_tray", "hearthware:bathtub_clawfoot_brass_taps",
                                          "hearthware:bathtub_clawfoot_chrome_taps"});
    });
    auto stop_above = [this](int cells) {
        return [this, cells](node_pos pos) { hw_.stop_particle_spawner({pos.x, pos.y + cells, pos.z}); };
    };
    // Fittings cannot be turned once they hang.
    const decltype(item_def::on_rotate) fixed =
        hw.has_screwdriver() ? decltype(item_def::on_rotate)(&base::screwdriver_package::disallow) : nullptr;

    hw.register_decor(
        "sink",
        {.node = {.description = S_("Bathroom Sink"),
                  .groups = stone,
                  .inventory_image = "hearthware_bathroom_sink_inv.png",
                  .tiles = {marble, marble, tx.water},
                  .use_texture_alpha = "blend",
                  .mesh = "hearthware_bathroom_sink.obj",
                  .selection_box = node_box::boxes({in_sixteenths(-5, -8, 1, 5, 8, 8)}),
                  .collision_box = node_box::boxes({in_sixteenths(-5, 5, 1, -4, 8, 8), in_sixteenths(4, 5, 1, 5, 8, 8),
                                                    in_sixteenths(-5, 5, 1, 5, 8, 2), in_sixteenths(-5, 5, 6, 5, 8, 8),
                                                    in_sixteenths(-4, -8, 1, 4, 5, 6)}),
                  .on_destruct = stop_above(1)},
         .crafts = {shaped_recipe{.recipe = {{marble_group, "empty_bucket", marble_group}, {"", marble_group, ""}}}},
         .sound_def = "node_sound_stone_defaults"});

    const taps_row taps[] = {
        {"taps", "Bathroom taps/faucet", {"", bright, metal, bright}, "3radarerezo_taps_inv.png", "steel_ingot"},
        {"taps_brass",
         "Bathroom taps/faucet (brass)",
         {brass, brass, metal, brass},
         "3radarerezo_taps_brass_inv.png",
         "basic_materials:brass_ingot"},
    };
    for (const taps_row& r : taps) {
        std::vector<tile> tiles(r.textures.begin(), r.textures.end());
        if (r.textures.front().empty()) tiles.front() = grey_metal;
        hw.register_decor(r.name, {.node = {.description = S_(r.description),
                                            .groups = stone,
                                            .inventory_image = r.inventory_image,
                                            .wield_image = r.inventory_image,
                                            .tiles = std::move(tiles),
                                            .mesh = "hearthware_bathroom_faucet.obj",
                                            .walkable = false,
                                            .selection_box = node_box::boxes({in_sixteenths(-4, -7, 4, 4, -4, 8)}),
                                            .on_destruct = stop_above(0),
                                            .on_rightclick = [this](node_pos pos, node n, player_ref, item_stack s,
                                                                    const pointed_thing&) -> std::optional<item_stack> {
                                                run_taps(pos, n);
                                                return s;
                                            },
                                            .on_rotate = fixed},
                                   .crafts = {shaped_recipe{.recipe = {{r.metal_item, "water_bucket", r.metal_item}}}},
                                   .sound_def = "node_sound_stone_defaults"});
    }

    const std::vector<aabb> tray{box6(-0.5, -0.5, -0.5, 0.5, -0.45, 0.5), box6(-0.5, -0.5, -0.5, 0.5, -0.4, -0.45),
                                 box6(-0.5, -0.5, 0.45, 0.5, -0.4, 0.5), box6(-0.5, -0.5, -0.45, -0.45, -0.4, 0.45),
                                 box6(0.45, -0.5, -0.45, 0.5, -0.4, 0.45)};
    hw.register_decor("shower_tray",
                      {.node = {.description = S_("Shower Tray"),
                                .groups = {{"cracky", 2}, {"dig_stone", 2}},
                                .tiles = {"roomcraft_marble_base_ducha_top.png", marble},
                                .node_box = node_box::boxes(tray),
                                .selection_box = nodebox::slab_y(0.1),
                                // The shower head two cells up, then the taps just above.
                                .on_destruct =
                                    [stop_head = stop_above(2), stop_taps = stop_above(1)](node_pos pos) {
                                        stop_head(pos);
                                        stop_taps(pos);
                                    }},
                       .crafts = {shaped_recipe{.recipe = {{marble_group, "empty_bucket", marble_group}}}},
                       .sound_def = "node_sound_stone_defaults"});

    hw.register_decor("shower_head",
                      {.node = {.description = S_("Shower Head"),
                                .groups = {{"snappy", 3}, {"dig_stone", 2}},
                                .inventory_image = "hearthware_shower_head_inv.png",
                                .tiles = {metal, "hearthware_shower_head.png"},
                                .mesh = "hearthware_shower_head.obj",
                                .walkable = false,
                                .selection_box = node_box::boxes({box6(-0.2, -0.4, -0.05, 0.2, 0.1, 0.5)}),
                                .on_destruct = stop_above(0),
                                .on_rightclick = [this](node_pos pos, node n, player_ref, item_stack s,
                                                        const pointed_thing&) -> std::optional<item_stack> {
                                    run_shower(pos, n);
                                    return s;
                                },
                                .on_rotate = fixed},
                       .crafts = {shaped_recipe{.recipe = {{"steel_ingot", "water_bucket"}}}}});
}

}  // namespace wh::mods
