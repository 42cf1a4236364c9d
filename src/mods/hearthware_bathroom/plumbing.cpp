// The plumbing: a sink, two taps, a shower tray and a shower head. Water runs from a fitting
// only over its basin, and stops when the fitting or the basin goes.
#include "mods/hearthware_bathroom/bathroom.h"
#include "mods/hearthware_common/hearthware.h"

namespace wh::mods {

namespace {

const std::string marble = "building_blocks_marble.png", metal = "hearthware_generic_metal.png";
const std::string bright = "hearthware_generic_metal_bright.png", brass = "hearthware_generic_metal_brass.png";
// clang-format off
const particledef taps_stream{.outlet = {0, -0.44, 0.28}, .velocity_x = {-0.1, 0.1}, .velocity_y = -0.3,
                              .velocity_z = {-0.1, 0}, .spread = 0, .die_on_collision = true};
// The shower's drops rest on what they hit.
const particledef shower_stream{.outlet = {0, -0.42, 0.1}, .velocity_x = {-0.15, 0.15}, .velocity_y = -2,
                                .velocity_z = {-0.3, 0.1}, .spread = 0.12};
// clang-format on

}  // namespace

void hearthware_bathroom::register_plumbing() {
    p_.registry.on_mods_loaded([this] {
        for (const item_def* d : p_.registry.all_items())
            if (d->is_node() && names_a_sink(d->name)) basins_.add(p_.registry.id(d->name));
        basins_.add(p_.registry.id("hearthware:shower_tray"));
        shower_floors_ = p_.registry.ids({"hearthware:shower_tray", "hearthware:bathtub_clawfoot_brass_taps",
                                          "hearthware:bathtub_clawfoot_chrome_taps"});
    });
    // A right-click runs the water over a basin `depth` cells down, or stops it. Only a tub's
    // own cell counts, not the cell its body reaches into.
    auto water = [this](int depth, const content_set& basins, const particledef& stream, const char* sound) {
        return [this, depth, &basins, &stream, sound](node_pos pos, node n, player_ref) {
            const std::optional<node> basin = p_.map.get_node_or_null({pos.x, pos.y - depth, pos.z});
            if (basin && basins.contains(basin->id)) hw_.start_particle_spawner(pos, n, stream, sound);
        };
    };
    // Water stops with its fitting, and with the basin under it.
    auto stop_above = [this](int cells) {
        return [this, cells](node_pos pos) { hw_.stop_particle_spawner({pos.x, pos.y + cells, pos.z}); };
    };
    const auto taps = water(1, basins_, taps_stream, "hearthware_faucet");
    const auto stone = decor_material::stone;
    const std::vector<sixteenths> on_basin{{-4, -7, 4, 4, -4, 8}};
    // clang-format off
    const decor_row rows[] = {
        {.name = "sink", .label = "Bathroom Sink", .material = stone, .tiles = {marble, marble, "water"},
         .mesh = "hearthware_bathroom_sink.obj", .select = {{-5, -8, 1, 5, 8, 8}},
         .collide = {{-5, 5, 1, -4, 8, 8}, {4, 5, 1, 5, 8, 8}, {-5, 5, 1, 5, 8, 2}, {-5, 5, 6, 5, 8, 8},
                     {-4, -8, 1, 4, 5, 6}},
         .image = "hearthware_bathroom_sink_inv.png", .alpha = texture_alpha::blend,
         .recipes = {{"group:marble,empty_bucket,group:marble/,group:marble,"}}, .destruct = stop_above(1)},
        {.name = "taps", .label = "Bathroom taps/faucet", .material = stone,
         .tiles = {tinted(metal, color_med_grey), bright, metal, bright}, .mesh = "hearthware_bathroom_faucet.obj",
         .select = on_basin, .image = "3radarerezo_taps_inv.png", .wield = true, .walkable = false, .fixed = true,
         .recipes = {{"steel_ingot,water_bucket,steel_ingot"}}, .click = taps, .destruct = stop_above(0)},
        {.name = "taps_brass", .label = "Bathroom taps/faucet (brass)", .material = stone,
         .tiles = {brass, brass, metal, brass}, .mesh = "hearthware_bathroom_faucet.obj", .select = on_basin,
         .image = "3radarerezo_taps_brass_inv.png", .wield = true, .walkable = false, .fixed = true,
         .recipes = {{"brass_ingot,water_bucket,brass_ingot"}}, .click = taps, .destruct = stop_above(0)},
        {.name = "shower_tray", .label = "Shower Tray", .material = stone, .groups = {{"cracky", 2}},
         .tiles = {"roomcraft_marble_base_ducha_top.png", marble},
         .box = {{-8, -8, -8, 8, -7.2, 8}, {-8, -8, -8, 8, -6.4, -7.2}, {-8, -8, 7.2, 8, -6.4, 8},
                 {-8, -8, -7.2, -7.2, -6.4, 7.2}, {7.2, -8, -7.2, 8, -6.4, 7.2}},
         .select = {{-8, -8, -8, 8, -6.4, 8}}, .recipes = {{"group:marble,empty_bucket,group:marble"}},
         // The shower head two cells up, then the taps just above.
         .destruct = [head = stop_above(2), taps = stop_above(1)](node_pos pos) { head(pos); taps(pos); }},
        {.name = "shower_head", .label = "Shower Head", .groups = {{"snappy", 3}, {"dig_stone", 2}},
         .tiles = {metal, "hearthware_shower_head.png"}, .mesh = "hearthware_shower_head.obj",
         .select = {{-3.2, -6.4, -0.8, 3.2, 1.6, 8}}, .image = "hearthware_shower_head_inv.png", .walkable = false,
         .fixed = true, .recipes = {{"steel_ingot,water_bucket"}},
         .click = water(2, shower_floors_, shower_stream, "hearthware_shower"), .destruct = stop_above(0)},
    };
    // clang-format on
    hw_.register_pieces(rows, S_);
}

}  // namespace wh::mods
