#pragma once
// The geometry of a portal: which nodes make its frame and its wormhole, how its anchor, its
// corners and its wormhole position follow from one another, and the schematic that builds it.
//
// A shape is one value: offsets from the anchor at orientation 0, which a quarter turn maps by
// exchanging x and z (a shape that does not turn looks the same both ways). The behaviour of
// portals asks the shape and never names a position itself, so a portal type may bring a shape
// of its own.

#include <optional>
#include <string>
#include <vector>

#include "platform/math.h"
#include "platform/terrain.h"

namespace wh {
class log_service;
}

namespace wh::mods {

// A portal's turn about the vertical axis, in degrees. Frames are found at 0 and 90 only; the
// wormhole's param2 also carries 180 and 270.
enum class orientation { deg0 = 0, deg90 = 90, deg180 = 180, deg270 = 270 };

constexpr int degrees(orientation o) { return int(o); }
// 0 for 0, 90 for every other turn: what the built-in shapes do with an orientation.
constexpr bool is_turned(orientation o) { return o != orientation::deg0; }

struct shape_diagram {
    std::string image;
    int width = 0, height = 0;  // pixels
};

struct portal_shape {
    std::string name;
    node_pos size;  // the portal's own extent at orientation 0, p1 to p2 inclusive
    bool is_horizontal = false;
    shape_diagram diagram_image;
    bool turns = true;  // false: every orientation gives the same nodes, found as orientation 0
    // Offsets from the anchor at orientation 0.
    node_pos schematic_corner, wormhole_pos, p1, p2;
    std::vector<node_pos> frame;     // walked in this order
    std::vector<node_pos> wormhole;  // walked in this order
    // The corners that fit neither orientation are logged by the doorway alone.
    bool logs_bad_corners = false;
    // The schematic: one text a layer of z, one a height within it, cells apart by blanks:
    // "." keeps the world's node, "a" clears it, "F" and a facedir places the frame material.
    node_pos schematic_size;
    std::vector<std::vector<std::string>> schematic_rows;  // [z][y]

    node_pos get_schematicPos_from_anchorPos(node_pos anchor, orientation o) const {
        return anchor + turned(schematic_corner, o);
    }
    node_pos get_wormholePos_from_anchorPos(node_pos anchor, orientation o) const {
        return anchor + turned(wormhole_pos, o);
    }
    node_pos get_anchorPos_from_wormholePos(node_pos wormhole, orientation o) const {
        return wormhole - turned(wormhole_pos, o);
    }
    std::pair<node_pos, node_pos> get_p1_and_p2_from_anchorPos(node_pos anchor, orientation o) const {
        return {anchor + turned(p1, o), anchor + turned(p2, o)};
    }
    struct placement {
        node_pos anchor;
        orientation turn;
    };
    // The inverse of get_p1_and_p2_from_anchorPos(); nothing when p1 and p2 fit no orientation of this shape.
    std::optional<placement> get_anchorPos_and_orientation_from_p1_and_p2(node_pos p1, node_pos p2,
                                                                          log_service* log) const;
    std::vector<node_pos> frame_nodes(node_pos anchor, orientation o) const { return placed(frame, anchor, o); }
    // Calls f for each frame node in the walk's order; a call that returns true stops the walk,
    // which then answers false.
    template <class F>
    bool apply_func_to_frame_nodes(node_pos anchor, orientation o, F&& f) const {
        return walk(frame, anchor, o, f);
    }
    template <class F>
    bool apply_func_to_wormhole_nodes(node_pos anchor, orientation o, F&& f) const {
        return walk(wormhole, anchor, o, f);
    }
    std::vector<node_pos> wormhole_nodes(node_pos anchor, orientation o) const { return placed(wormhole, anchor, o); }
    // Meant to open a way out of a walled-in far portal before a player arrives; the built-in
    // shapes leave the portal as it is.
    void disable_portal_trap(node_pos, orientation) const {}

    // The schematic with every frame cell at its facedir plus 32 times the colour, or at 0
    // when the material holds no facing.
    schematic make_schematic(bool material_faces, int colour) const;

    node_pos turned(node_pos offset, orientation o) const {
        return turns && is_turned(o) ? node_pos{offset.z, offset.y, offset.x} : offset;
    }

private:
    template <class F>
    bool walk(const std::vector<node_pos>& offsets, node_pos anchor, orientation o, F& f) const {
        for (node_pos d : offsets)
            if (f(anchor + turned(d, o))) return false;
        return true;
    }
    std::vector<node_pos> placed(const std::vector<node_pos>& offsets, node_pos anchor, orientation o) const {
        std::vector<node_pos> out;
        out.reserve(offsets.size());
        for (node_pos d : offsets) out.push_back(anchor + turned(d, o));
        return out;
    }
};

// The three built-in shapes.
const portal_shape& traditional_shape();  // the realm portal's doorway, 4 by 5
const portal_shape& circular_shape();     // a ring seven nodes across
const portal_shape& platform_shape();     // a bowl of a 3 by 3 floor and a wall

}  // namespace wh::mods
