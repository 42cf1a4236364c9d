// The beehive: three bee eggs make one; a placed hive may let a bee out, stings whoever
// punches it, and fills with honey by day when enough flowers grow around it.
#include <string>

#include "base/default/node_sounds.h"
#include "base/default/storage_screen.h"
#include "mods/mobs_animal/animal_pack.h"

namespace wh::mods {

namespace {

constexpr std::string_view hive = "mobs:beehive";
constexpr std::string_view honey_list = "beehive";
constexpr int hive_slots = 1;
constexpr int placed_by_player = 1;  // param2 of a hive a player placed
constexpr int bee_one_in = 4;        // a placed hive lets a bee out one time in this many
constexpr int sting_hp = 4;

constexpr double honey_interval_s = 12;
constexpr int honey_chance = 6;
// Honey is made between these times, in thousandths of an hour.
constexpr double honey_day_start = 5500, honey_day_end = 18500;
constexpr double day_thousandths = 24000;
constexpr int hive_full_above = 11;  // holding more than this, a hive makes no more
constexpr int flowers_needed_above = 3;
constexpr node_pos flower_reach{4, 3, 4};

screen beehive_screen(node_pos pos) {
    screen s = base::storage_screen(pos, honey_list, hive_slots, 1);
    s.add(ui::image{.pos = {2.5, 0.3}, .size = {1, 1}, .texture = "mobs_bee_inv.png"});
    return s;
}

void make_honey(platform& p, node_pos pos) {
    const double t = p.clock.time_of_day() * day_thousandths;
    if (t < honey_day_start || t > honey_day_end) return;
    const inventory_ref inv = p.map.meta(pos).inventory();
    if (inv.stack(honey_list, 0).count > hive_full_above) return;
    const auto flowers = p.map.find_nodes_in_area_under_air(pos - flower_reach, pos + flower_reach, {"group:flower"});
    if (int(flowers.size()) > flowers_needed_above) inv.add_item(honey_list, item_stack("mobs:honey"));
}

void register_beehive(animal_pack& pack) {
    platform& p = pack.api();
    const std::string name(hive);
    p.screens.register_node_screen(name, [](node_pos pos, player_ref) { return beehive_screen(pos); });

    p.registry.register_node(
        ":" + name,
        item_def{
            .description = pack.S()("Beehive"),
            .groups = {{"oddly_breakable_by_hand", 3}, {"flammable", 1}, {"disable_suffocation", 1}},
            .inventory_image = "mobs_beehive.png",
            .drawtype = drawtype::plantlike,
            .tiles = {"mobs_beehive.png"},
            .paramtype_light = true,
            .sunlight_propagates = true,
            .sounds = base::sounds::general(),
            .on_construct =
                [&p, name](node_pos pos) {
                    const node_meta_ref meta = p.map.meta(pos);
                    meta.set_string("formspec", name);
                    meta.inventory().set_size(honey_list, hive_slots);
                },
            .after_place_node =
                [&p, name](node_pos pos, player_ref placer, item_stack&, const pointed_thing&) {
                    if (!placer.is_player()) return false;
                    p.map.set_node(pos, name, placed_by_player);
                    if (p.random.range(1, bee_one_in) == 1) p.objects.add_entity(pos.center(), "mobs_animal:bee");
                    return false;
                },
            .can_dig = [&p](node_pos pos, player_ref) { return p.map.meta(pos).inventory().is_empty(honey_list); },
            .on_punch =
                [](node_pos, node, player_ref puncher, const pointed_thing&) {
                    if (puncher.is_player()) puncher.set_hp(puncher.hp() - sting_hp);
                },
            .allow_metadata_inventory_put = [](node_pos, std::string_view list, int, const item_stack& s,
                                               player_ref) { return list == honey_list ? 0 : s.count; },
        });

    p.node_actions.register_abm({
        .label = "beehive honey",
        .nodenames = {name},
        .interval = honey_interval_s,
        .chance = honey_chance,
        .catch_up = false,
        .action = [&p](node_pos pos, node, int, int) { make_honey(p, pos); },
    });

    // The bee spawn eggs keep their old name in the recipe; it is an alias of the bee's egg.
    p.registry.register_craft(shaped_recipe{.output = name, .recipe = {{"mobs:bee", "mobs:bee", "mobs:bee"}}});
}

}  // namespace

extern const creature_file<animal_pack> beehive_file{.order = 70, .load = register_beehive};

}  // namespace wh::mods
