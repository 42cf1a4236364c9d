/*
 * Registers a visible and a hidden node for each butterfly colour, which replace each other as day
 * and night change. Each node carries a timer that checks the time of day, swaps the node if
 * needed and starts itself again. The handlers keep a reference to the platform, so it must
 * outlive them.
 */
#include "base/butterflies/butterflies_package.h"

#include <string>
#include <vector>

#include "base/default/node_sounds.h"
#include "base/default/plantlike_node.h"

namespace wh::base {

namespace {

// One row yields both nodes of a colour; colour also goes into the node and texture names, so a
// new row needs matching images.
struct butterfly_row {
    const char* colour;
    const char* label;
};

const std::vector<butterfly_row> butterfly_rows = {
    {"white", "White Butterfly"},
    {"red", "Red Butterfly"},
    {"violet", "Violet Butterfly"},
};

// Butterflies are out between these times of day.
constexpr double morning = 0.25, evening = 0.8;
// Each wait is drawn at random from this range, so butterflies do not all change at the same
// moment and may lag behind the time of day by up to about a minute.
constexpr int check_min_s = 30, check_max_s = 60;

// Both bounds are exclusive: 0.5 is day, while 0.25 and 0.8 themselves count as night.
bool daytime(platform& p) {
    const double t = p.clock.time_of_day();
    return t > morning && t < evening;
}

}  // namespace

butterflies_package::butterflies_package(platform& p, const package_set&) {
    const translator S = p.translator_for("butterflies");
    for (const butterfly_row& row : butterfly_rows) {
        const std::string colour = row.colour;
        const std::string shown = "butterflies:butterfly_" + colour, hidden = "butterflies:hidden_butterfly_" + colour;
        tile wings("butterflies_butterfly_" + colour + "_animated.png", false);
        wings.animation_frames = 3;
        wings.animation_length = 3;
        item_def out{
            .description = S(row.label),
            .groups = {{"catchable", 1}},
            .inventory_image = "butterflies_butterfly_" + colour + ".png",
            .wield_image = "butterflies_butterfly_" + colour + ".png",
            .drawtype = drawtype::plantlike,
            .tiles = {wings},
            .use_texture_alpha = texture_alpha::clip,
            .paramtype_light = true,
            .sunlight_propagates = true,
            .walkable = false,
            .buildable_to = true,
            .floodable = true,
            .waving = 1,
            .selection_box = node_box::boxes({box6(-0.1, -0.1, -0.1, 0.1, 0.1, 0.1)}),
            .sounds = sounds::general(),
            .on_construct = [&p](node_pos pos) { p.map.timer(pos).start(p.random.range(check_min_s, check_max_s)); },
            .on_timer =
                [&p, hidden](node_pos pos, double) {
                    // At 0.9 the visible node becomes the hidden one; at 0.5 it stays as it is.
                    if (!daytime(p)) p.map.swap_node(pos, hidden);
                    // Started after the possible swap and in either case, so the checks go on in
                    // whichever node now stands at pos. Without it the butterfly would stay in its
                    // present state.
                    p.map.timer(pos).start(p.random.range(check_min_s, check_max_s));
                    return false;
                },
        };
        item_def away = hidden_marker_node(S("Hidden Butterfly"), "butterflies_butterfly_" + colour + ".png");
        away.floodable = true;
        // A hidden node placed directly needs its first timer too, or it would not come out by
        // day.
        away.on_construct = [&p](node_pos pos) { p.map.timer(pos).start(p.random.range(check_min_s, check_max_s)); };
        // The mirror of the visible node's timer. The name is captured by value because shown is
        // local to this turn of the loop.
        away.on_timer = [&p, shown](node_pos pos, double) {
            if (daytime(p)) p.map.swap_node(pos, shown);
            p.map.timer(pos).start(p.random.range(check_min_s, check_max_s));
            return false;
        };
        p.registry.register_node(shown, std::move(out));
        p.registry.register_node(hidden, std::move(away));
    }
}

}  // namespace wh::base
