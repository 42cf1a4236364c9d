#pragma once
// A portal type: a frame of one shape and material that a player builds and lights, and that
// then carries players between the type's realm and the world outside it.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "mods/nether/portals/portal_shape.h"
#include "platform/effects.h"
#include "platform/node.h"
#include "platform/players.h"

namespace wh::mods {

struct portal_colour {
    int r, g, b;
    const char* as_string;
};
// The eight wormhole colours, by the index that a wormhole's param2 holds; the palette image
// "nether_portals_palette.png" has them at the same indexes.
inline constexpr std::array<portal_colour, 8> portals_palette{{{128, 0, 128, "#800080"},      // magenta
                                                               {0, 0, 0, "#000000"},          // black
                                                               {19, 19, 255, "#1313FF"},      // blue
                                                               {55, 168, 0, "#37A800"},       // green
                                                               {141, 237, 255, "#8DEDFF"},    // cyan
                                                               {221, 0, 0, "#DD0000"},        // red
                                                               {255, 240, 0, "#FFF000"},      // yellow
                                                               {255, 255, 255, "#FFFFFF"}}};  // white

struct portal_sound {
    std::string name;
    double gain = 1;
    std::optional<double> length;  // seconds, of the ambient sound: 3 when absent
};
// Entries left absent take the framework's own.
struct portal_sounds {
    std::optional<portal_sound> ambient, ignite, extinguish, teleport;
};

// A particle texture of vertical frames.
struct animated_texture {
    std::string name;
    vertical_frames animation;
    std::optional<double> scale;  // 1 when absent
};

// Where a finder puts the far portal. Without a y there is no destination; without an
// orientation the far portal takes the lit one's.
struct portal_anchor {
    int x = 0;
    std::optional<int> y;
    int z = 0;
    std::optional<orientation> turn;
};

struct portaldef;
using portal_hook = std::function<void(const portaldef&, node_pos anchor, orientation)>;
using portal_finder = std::function<std::optional<portal_anchor>(node_pos anchor, std::string_view player)>;

struct portaldef {
    // Set by registration.
    std::string name;
    std::string mod_name;

    std::optional<std::string> title;                     // "Untitled portal", translated
    std::optional<std::string> book_of_portals_pagetext;  // "We know almost nothing about this portal"
    const portal_shape* shape = &traditional_shape();
    std::string wormhole_node_name = "nether:portal";
    int wormhole_node_color = 0;  // an index of portals_palette
    std::string frame_node_name = "default:obsidian";
    // Colour bits of the frame nodes a build places, for a material whose param2 holds a facing.
    std::optional<int> frame_node_color;
    std::variant<std::string, animated_texture> particle_texture = std::string("nether_particle.png");
    std::optional<vertical_frames> particle_texture_animation;
    std::optional<double> particle_texture_scale;
    std::string particle_color;            // empty: the palette's text of the wormhole colour
    std::string particle_texture_colored;  // empty: the texture tinted by particle_color
    portal_sounds sounds;

    // Required: whether a position lies in the type's realm, and where a portal lit outside it
    // leads.
    std::function<bool(node_pos)> is_within_realm;
    portal_finder find_realm_anchorPos;
    // Where a portal lit inside the realm leads; registration installs the surface search.
    portal_finder find_surface_anchorPos;
    portal_hook on_ignite, on_extinguish, on_created, on_run_wormhole;
    std::function<void(const portaldef&, player_ref, vec3 before, vec3 after)> on_player_teleported;

    // Resolved once every package is loaded.
    content_id frame_id = content_unknown, wormhole_id = content_unknown;

    double texture_scale() const { return particle_texture_scale.value_or(1); }
    const std::string& texture_name() const {
        if (const auto* a = std::get_if<animated_texture>(&particle_texture)) return a->name;
        return std::get<std::string>(particle_texture);
    }
};

}  // namespace wh::mods
