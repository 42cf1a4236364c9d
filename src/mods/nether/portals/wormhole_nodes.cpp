/*
 * Registers the two node types that can fill a portal's opening, handing the framework a callback
 * for each that sets its description, tint and, for the second, its tiles.
 */
#include "mods/nether/portals/portal_types.h"

namespace wh::mods {

void register_wormhole_nodes(portal_framework& portals, const translator& S) {
    portals.register_wormhole_node("nether:portal", [&S](item_def& d) {
        d.description = S("Nether Portal");
        d.post_effect_color = 0xA0800050;
    });
    // The surface portal's: another look, and another tint seen from inside.
    portals.register_wormhole_node("nether:portal_alt", [&S](item_def& d) {
        d.description = S("Portal");
        tile face{"nether_portal_alt.png", false};
        face.animation_length = 0.5;
        // Tiles go top, bottom, right, left, back, front, so the animated picture shows only on
        // the last two faces.
        d.tiles = {"nether_transparent.png",
                   "nether_transparent.png",
                   "nether_transparent.png",
                   "nether_transparent.png",
                   face,
                   face};
        d.post_effect_color = 0x780080BC;
    });
}

}  // namespace wh::mods
