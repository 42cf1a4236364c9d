// Planting: seeds and crops go on the top face of tilled soil, and the hand is refilled after
// the last seed of a stack; and whole crops defined from a short definition.
#include <cctype>

#include "base/default/node_sounds.h"
#include "mods/farming/crop_growth.h"
#include "mods/farming/farming_package.h"

namespace wh::mods {
namespace {

// Seconds after planting the last seed before the hand is refilled, so the emptied slot
// is seen as empty.
constexpr double refill_delay_s = 0.2;
// A hoe takes only soil of value 1, so land is either ready for a hoe or ready for seed, not both.
constexpr int tilled = 2;  // group `soil`: dry tilled soil and better

// The rarity of a stage's drops: 8 on the first stage, falling evenly to 1 on the last.
double stage_rarity(int stage, int steps) {
    // A crop with a single stage is ripe at once; without this the division below would be by
    // zero.
    if (steps <= 1) return 1;
    // With 8 steps the value falls by 1 a stage: 8, 7, 6 and so on to 1. With 4 steps it is 8,
    // about 5.67, about 3.33 and 1.
    return 8.0 - double(stage - 1) * 7.0 / double(steps - 1);
}

}  // namespace

std::optional<item_stack> farming_package::place_seed(item_stack stack, player_ref placer, const pointed_thing& pointed,
                                                      std::string_view plantname) {
    if (!pointed.is_node()) return std::nullopt;
    node_map& map = p_.map;
    const node under = map.get_node(pointed.under);
    const item_def* under_def = p_.registry.find(p_.registry.name(under.id));
    // The pointed node's own right-click comes before planting.
    if (placer && !stack.empty() && under_def && under_def->on_rightclick)
        return under_def->on_rightclick(pointed.under, under, placer, std::move(stack), pointed);

    // Tested after the right-click above, so a node with a handler of its own answers from any
    // side, while planting needs the top face.
    if (pointed.above != pointed.under.above()) return std::nullopt;
    const node above = map.get_node(pointed.above);
    const item_def* above_def = p_.registry.find(p_.registry.name(above.id));
    if (!under_def || !above_def) return std::nullopt;
    // The plant test is needed besides buildable_to: the crop stages made by register_plant are
    // buildable_to themselves, and a seed would otherwise replace a growing crop.
    if (!above_def->buildable_to || under_def->group("soil") < tilled || above_def->group("plant") > 0)
        return std::nullopt;

    const std::string player = placer ? placer.name() : std::string();
    if (map.is_protected(pointed.above, player)) return std::nullopt;

    const item_def* plant = p_.registry.find(plantname);
    if (!plant || !plant->is_node()) return std::nullopt;
    // plantname is the node to set and need not be the name of the item in the hand.
    map.set_node(pointed.above, plant->name, plant->place_param2.value_or(1));
    p_.effects.sound_play({"default_place_node", 1.0}, {.pos = pointed.above.center()});

    if (placer && !stack.empty() && !is_creative(player)) {
        // The name is saved before the take, because the refill needs it once the stack has run
        // out.
        const std::string item = stack.name;
        stack.take(1);
        if (stack.empty()) {
            // The slot is noted now, since the player may select another one during the delay.
            const int slot = placer.wield_index();
            p_.clock.after(refill_delay_s, [this, placer, item, slot] { refill_plant(placer, item, slot); });
        }
    }
    return stack;
}

// The returned handler owns its copy of the name, so the caller's string need not live on; it does
// hold this, so the package must outlive it.
item_place_fn farming_package::plants(std::string plantname) {
    return [this, plantname = std::move(plantname)](item_stack stack, player_ref placer, const pointed_thing& pt) {
        return place_seed(std::move(stack), placer, pt, plantname);
    };
}

// Runs after a delay, so everything is checked again: the player may be gone, and the slot may
// have been filled by hand. The first matching stack moves over whole; stacks are not merged.
void farming_package::refill_plant(player_ref player, std::string_view plantname, int wield_index) {
    if (!player) return;
    const inventory_ref inv = player.inventory();
    // The wield index counts from 1 and the inventory slots from 0, so index 1 is slot 0.
    const int slot = wield_index - 1;
    if (!inv.valid() || slot < 0 || slot >= inv.size("main")) return;
    if (!inv.stack("main", slot).empty()) return;
    for (int i = 0; i < inv.size("main"); ++i) {
        if (i == slot) continue;
        const item_stack s = inv.stack("main", i);
        if (s.name != plantname) continue;
        inv.set_stack("main", slot, s);
        inv.set_stack("main", i, item_stack{});
        return;
    }
}

// Turns a short definition into a seed node, a harvest item and one node for each stage, and
// writes the defaults it used back into def. Without at least one step it registers nothing and
// returns nothing.
std::optional<plant_names> farming_package::register_plant(std::string_view name, plant_def& def) {
    if (!def.steps || *def.steps < 1) return std::nullopt;
    const auto colon = name.find(':');
    const std::string pkg(name.substr(0, colon == std::string_view::npos ? 0 : colon));
    const std::string crop(colon == std::string_view::npos ? name : name.substr(colon + 1));
    if (def.description.empty()) def.description = S_("Seed");
    if (def.inventory_image.empty()) def.inventory_image = "unknown_item.png";
    if (!def.groups) def.groups = group_map{{"flammable", 2}};
    const int steps = *def.steps;

    // For farming:wheat the seed is farming:seed_wheat, the harvest farming:wheat, and the stages
    // run from farming:wheat_1.
    const std::string seed = pkg + ":seed_" + crop;
    const std::string harvest = pkg + ":" + crop;
    const std::string stage_prefix = harvest + "_";
    registry& r = p_.registry;

    item_def seed_def{
        .description = def.description,
        .groups = {{"seed", 1}, {"snappy", 3}, {"attached_node", 1}, {"flammable", 2}, {"growing", 1}},
        .inventory_image = def.inventory_image,
        .wield_image = def.inventory_image,
        .drawtype = drawtype::signlike,
        .tiles = {def.inventory_image},
        .paramtype_light = true,
        .paramtype2 = paramtype2::wallmounted,
        .place_param2 = wallmounted::floor,
        .sunlight_propagates = true,
        .walkable = false,
        .selection_box = node_box::boxes({select}),
        .sounds = base::sounds::dirt(),
        .fields = {{std::string(farming_fields::next_plant), stage_prefix + "1"}},
    };
    seed_def.on_place = plants(seed);
    r.register_node(":" + seed, std::move(seed_def));

    std::string label = crop;
    // The cast matters: toupper is undefined for a negative char, which a byte outside ASCII may
    // be.
    if (!label.empty()) label[0] = char(std::toupper(static_cast<unsigned char>(label[0])));
    r.register_craftitem(":" + harvest, {
                                            .description = label,
                                            .groups = *def.groups,
                                            .inventory_image = pkg + "_" + crop + ".png",
                                        });

    for (int i = 1; i <= steps; ++i) {
        const bool ripe = i == steps;
        // A higher rarity means a rarer drop. With 8 stages the first gives a harvest item at 8
        // and another at 16; the last gives one at 1, which is certain, and another at 2, one time
        // in two. Seeds follow the same odds.
        const double rarity = stage_rarity(i, steps);
        item_def stage{
            .groups = {{"snappy", 3},
                       {"flammable", 2},
                       {"plant", 1},
                       {"growing", ripe ? 0 : 1},
                       {"attached_node", 1},
                       {"not_in_creative_inventory", 1}},
            .drawtype = drawtype::plantlike,
            .tiles = {pkg + "_" + crop + "_" + std::to_string(i) + ".png"},
            .paramtype_light = true,
            .paramtype2 = def.paramtype2,
            .place_param2 = def.place_param2,
            .sunlight_propagates = true,
            .walkable = false,
            .buildable_to = true,
            .waving = 1,
            .selection_box = node_box::boxes({ripe ? select_final : select}),
            .drop = drop_table{.items = {{.items = {harvest}, .rarity = rarity},
                                         {.items = {harvest}, .rarity = 2 * rarity},
                                         {.items = {seed}, .rarity = rarity},
                                         {.items = {seed}, .rarity = 2 * rarity}}},
            .sounds = leaves_sounds(),
            .fields = {{std::string(farming_fields::minlight), def.minlight},
                       {std::string(farming_fields::maxlight), def.maxlight}},
        };
        // These links make the chain from seed to ripe crop. The last stage gets none and has
        // growing 0, so the chain ends there.
        if (!ripe) stage.fields[std::string(farming_fields::next_plant)] = stage_prefix + std::to_string(i + 1);
        r.register_node(stage_prefix + std::to_string(i), std::move(stage));
    }

    // Keyed by the harvest name; registering the same crop again replaces its entry.
    plants_.insert_or_assign(
        harvest,
        plant_entry{.crop = harvest, .seed = seed, .steps = steps, .minlight = def.minlight, .maxlight = def.maxlight});
    return plant_names{.seed = seed, .harvest = harvest};
}

}  // namespace wh::mods
