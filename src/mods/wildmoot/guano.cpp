// Guano: a thin layer that bats leave, scooped up into an empty bucket and laid out again, or,
// where the server chooses so, spread to bring the plants around on by a stage.

#include "mods/wildmoot/wildmoot.h"

namespace wh::wildmoot {

namespace {

// Defines the guano layer and the bucket that carries it, with a helper that moves a plant on by
// one stage. Punching the layer with an empty bucket yields a filled one that notes in its
// metadata which bucket it was, and placing reads that note to hand the same kind back. A setting
// read once at registration decides whether placing lays the node or advances the plants around.
// Where placing is refused, the stack comes back as it was.
constexpr std::string_view guano_node = "wildmoot:guano";
constexpr std::string_view guano_bucket = "wildmoot:bucket_guano";
// Counted from the placed position this makes a cube 11 nodes a side.
constexpr int fertilized_reach = 5;  // nodes each way

}  // namespace

// Works on names alone, taking the last character as the stage. A node farming:wheat_3 gives the
// base farming:wheat_, whose stages 1 and 2 must be registered and the second drawn plantlike; it
// then becomes farming:wheat_4. Without a next stage the map is left untouched and the result is
// false.
bool wildmoot::advance_plant_stage(node_pos pos) {
    const std::string& name = p.registry.name(p.map.get_node(pos).id);
    // The call to back below is not allowed on an empty string.
    if (name.empty()) return false;
    const std::string base = name.substr(0, name.size() - 1);
    const item_def* second = p.registry.find(base + "2");
    // Asking for stages 1 and 2 keeps out nodes whose names merely end in a digit, and the
    // plantlike test keeps out solid blocks that come in numbered variants.
    if (!p.registry.is_registered(base + "1") || !second || second->drawtype != drawtype::plantlike) return false;
    const char last = name.back();
    // A name without a digit at its end counts as stage 0, so only the base plus 1 can follow it.
    const int stage = last >= '0' && last <= '9' ? last - '0' : 0;
    const item_def* next = p.registry.find(base + std::to_string(stage + 1));
    if (!next) return false;
    p.map.set_node(pos, next->name, next->place_param2.value_or(0));
    const vec3 c = pos.center();
    p.effects.add_particlespawner({.amount = 6,
                                   .time = 0.1,
                                   .minpos = c - vec3{0.5, 0.5, 0.5},
                                   .maxpos = c + vec3{0.5, 0.5, 0.5},
                                   .minvel = {-0.5, 0.5, -0.5},
                                   .maxvel = {0.5, 1, 0.5},
                                   .minacc = {0, 2, 0},
                                   .maxacc = {0, 4, 0},
                                   .minexptime = 0.5,
                                   .maxexptime = 1,
                                   .minsize = 1,
                                   .maxsize = 2,
                                   .texture = "beastcore_particle_green.png",
                                   .glow = 6});
    return true;
}

void wildmoot::register_guano() {
    guano_fertilization_ = p.settings.get_bool("guano_fertilization", false);
    // Used by both ways of placing. A bucket with no stored origin comes back as the plain empty
    // bucket.
    auto emptied = [](const item_stack& bucket) {
        const std::string from = bucket.meta.get_string("original_item");
        return item_stack(from.empty() ? "bucket:bucket_empty" : from);
    };

    p.registry.register_craftitem(guano_bucket,
                                  {.description = "Bucket of Guano",
                                   .groups = {{"flammable", 3}},
                                   .inventory_image = "wildmoot_guano_bucket.png",
                                   .stack_max = 1,
                                   .on_place = [this, emptied](item_stack stack, player_ref placer,
                                                               const pointed_thing& pt) -> std::optional<item_stack> {
                                       if (!pt.is_node()) return stack;
                                       const node under = p.map.get_node(pt.under);
                                       const item_def& under_def = p.registry.def(under.id);
                                       // A node that handles right clicks itself gets the click
                                       // first, and its result is returned in place of placing.
                                       if (under_def.on_rightclick)
                                           return under_def.on_rightclick(pt.under, under, placer, stack, pt);
                                       const node_pos at = pt.above;
                                       if (p.map.is_protected(at, placer.name())) return stack;
                                       if (guano_fertilization_) {
                                           const node_pos reach{fertilized_reach, fertilized_reach, fertilized_reach};
                                           const auto plants = p.map.find_nodes_in_area_under_air(
                                               at - reach, at + reach,
                                               p.registry.ids({"group:grass", "group:plant", "group:flora"}));
                                           // Only plants with air above them are listed; when
                                           // there are none in reach the bucket stays full.
                                           if (plants.empty()) return stack;
                                           // The check above covered only the clicked spot, while
                                           // the reach can cross into protected ground, so each
                                           // plant is checked for this player as well.
                                           for (const node_pos& plant : plants)
                                               if (!p.map.is_protected(plant, placer.name()))
                                                   advance_plant_stage(plant);
                                           return emptied(stack);
                                       }
                                       // Laid only where nothing stands that a layer of guano would wipe out.
                                       const node here = p.map.get_node(at);
                                       if (here.id != content_air && !p.registry.def(here.id).buildable_to)
                                           return stack;
                                       p.map.set_node(at, guano_node);
                                       return emptied(stack);
                                   }});

    // Players and animals pass through the layer, building replaces it, liquid washes it away, and
    // as a falling node it drops when its support goes. The box runs from -0.5 to -0.25, a quarter
    // of a node high.
    item_def guano{
        .description = "Guano",
        .groups = {{"crumbly", 3}, {"falling_node", 1}, {"not_in_creative_inventory", 1}},
        .inventory_image = "wildmoot_guano.png",
        .drawtype = drawtype::nodebox,
        .tiles = {"wildmoot_guano.png"},
        .paramtype_light = true,
        .walkable = false,
        .buildable_to = true,
        .floodable = true,
        .node_box = node_box::boxes({box6(-0.5, -0.5, -0.5, 0.5, -0.25, 0.5)}),
        .on_punch = [this](node_pos pos, node, player_ref puncher, const pointed_thing&) {
            // Any held item with both bucket and empty in its name will do, so buckets of other
            // packages work if they are named that way. Anything else leaves the layer alone.
            item_stack held = puncher.wielded_item();
            if (held.name.find("bucket") == std::string::npos || held.name.find("empty") == std::string::npos) return;
            item_stack filled{std::string(guano_bucket)};
            // The emptied lambda reads this same key, so the two have to change together.
            filled.meta.set_string("original_item", held.name);
            // One bucket is filled; the others stay in hand and the filled one goes beside them.
            if (held.count > 1) {
                // With 3 buckets held, 2 go back into the hand and the filled one is handed over
                // separately, since filled buckets do not stack.
                held.take(1);
                puncher.set_wielded_item(held);
                p.actions.give_or_drop(puncher, filled);
            } else {
                puncher.set_wielded_item(filled);
            }
            p.map.remove_node(pos);
        }};
    p.registry.register_node(guano_node, std::move(guano));
}

}  // namespace wh::wildmoot
