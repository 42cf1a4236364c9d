/*
 * Builds the three built-in shapes as tables of offsets from an anchor, and turns those tables
 * into placements and schematics. Each maker fills in the frame, the wormhole and the text rows by
 * hand, so these describe the same nodes twice and have to be changed together. The accessors at
 * the end build a shape on first use and hand out the same constant object from then on. From
 * there, a pair of corners leads back to an anchor and a turn, and the text rows are parsed into
 * the cells that a build places.
 */
#include "mods/nether/portals/portal_shape.h"

#include <charconv>

#include "platform/log.h"
#include "platform/pos_text.h"

namespace wh::mods {

namespace {

// The anchor is p1 itself, the low corner of the doorway. The schematic starts at z -2, so its
// layer 2, the one with frame cells, lands on the anchor's plane; adding a layer in front means
// moving schematic_corner too.
portal_shape make_traditional() {
    // The two layers on each side of the doorway are cleared from one node above its bottom row
    // up to its top, so that the ground in front of the threshold stays.
    const std::vector<std::string> doorway_side = {". . . .", "a a a a", "a a a a", "a a a a", "a a a a"};
    portal_shape s{.name = "Traditional",
                   .size = {4, 5, 1},
                   .diagram_image = {"nether_book_diagram_traditional.png", 142, 305},
                   .schematic_corner = {0, 0, -2},
                   .wormhole_pos = {1, 1, 0},
                   .p1 = {0, 0, 0},
                   .p2 = {3, 4, 0},
                   .logs_bad_corners = true,
                   .schematic_size = {4, 5, 5}};
    // Bottom row, top row, near column, far column.
    for (int u = 0; u < 4; ++u) s.frame.push_back({u, 0, 0});
    for (int u = 0; u < 4; ++u) s.frame.push_back({u, 4, 0});
    // The columns run from 1 to 3 because the two rows already hold the corners. That gives 4 + 4
    // + 3 + 3 = 14 nodes, none of them twice.
    for (int v = 1; v < 4; ++v) s.frame.push_back({0, v, 0});
    for (int v = 1; v < 4; ++v) s.frame.push_back({3, v, 0});
    for (int v = 0; v < 3; ++v)
        for (int u = 0; u < 2; ++u) s.wormhole.push_back({1 + u, 1 + v, 0});
    // Within a layer the first text is the bottom row, so the doorway reads upside down here.
    s.schematic_rows = {doorway_side,
                        doorway_side,
                        {"F4 F16 F12 F5", "F0 a a F0", "F0 a a F0", "F0 a a F0", "F7 F12 F16 F6"},
                        doorway_side,
                        doorway_side};
    return s;
}

// The anchor is the lowest node of the ring, in its middle. p1 and p2 are corners of the bounding
// square and lie outside the ring, so neither of them is a frame node.
portal_shape make_circular() {
    portal_shape s{.name = "Circular",
                   .size = {7, 7, 1},
                   .diagram_image = {"nether_book_diagram_circular.png", 149, 243},
                   .schematic_corner = {-3, 0, -3},
                   .wormhole_pos = {0, 1, 0},
                   .p1 = {-3, 0, 0},
                   .p2 = {3, 6, 0},
                   .schematic_size = {7, 7, 7}};
    const int ring[16][2] = {{0, 0},  {1, 0}, {-1, 0}, {2, 1}, {-2, 1}, {3, 2}, {-3, 2}, {3, 3},
                             {-3, 3}, {3, 4}, {-3, 4}, {2, 5}, {-2, 5}, {1, 6}, {-1, 6}, {0, 6}};
    for (const auto& c : ring) s.frame.push_back({c[0], c[1], 0});
    // The 5 by 5 square loses its four corners, which are ring nodes such as {2, 1}, and leaves 21
    // wormhole nodes.
    for (int u = -2; u <= 2; ++u)
        for (int v = 1; v <= 5; ++v)
            if (!((u == -2 || u == 2) && (v == 1 || v == 5))) s.wormhole.push_back({u, v, 0});
    const std::string none = ". . . . . . .";
    const std::string narrow = ". . a a a . .", wide = ". a a a a a .", full = "a a a a a a a";
    // The cleared space shrinks with distance from the ring, down to 3 by 3 in the outermost
    // layers. The layers mirror each other about index 3, which schematic_corner's z of -3 puts on
    // the anchor's plane.
    const std::vector<std::string> outer = {none, none, narrow, narrow, narrow, none, none};
    const std::vector<std::string> middle = {none, wide, wide, wide, wide, wide, none};
    const std::vector<std::string> inner = {none, wide, full, full, full, wide, narrow};
    s.schematic_rows = {outer,
                        middle,
                        inner,
                        {". . F16 F16 F16 . .", ". F4 a a a F5 .", "F0 a a a a a F20", "F0 a a a a a F20",
                         "F0 a a a a a F20", ". F7 a a a F6 .", ". . F12 F12 F12 . ."},
                        inner,
                        middle,
                        outer};
    return s;
}

// The anchor is the middle of the floor. With turns off, any orientation yields these same
// offsets.
portal_shape make_platform() {
    portal_shape s{.name = "Platform",
                   .size = {5, 2, 5},
                   .is_horizontal = true,
                   .diagram_image = {"nether_book_diagram_platform.png", 200, 130},
                   .turns = false,
                   .schematic_corner = {-2, 0, -2},
                   .wormhole_pos = {0, 1, 0},
                   .p1 = {-2, 0, -2},
                   .p2 = {2, 1, 2},
                   .schematic_size = {5, 5, 5}};
    // The wall, then the floor; the wall's corners belong to no frame, though builds fill them.
    s.frame = {{-2, 1, -1}, {2, 1, -1}, {-2, 1, 0}, {2, 1, 0},  {-2, 1, 1}, {2, 1, 1},   {-1, 1, -2},
               {-1, 1, 2},  {0, 1, -2}, {0, 1, 2},  {1, 1, -2}, {1, 1, 2},  {-1, 0, -1}, {-1, 0, 0},
               {-1, 0, 1},  {0, 0, -1}, {0, 0, 0},  {0, 0, 1},  {1, 0, -1}, {1, 0, 0},   {1, 0, 1}};
    // The nine wormhole nodes lie at height 1, directly on the 3 by 3 floor and level with the
    // wall.
    for (int dx = -1; dx <= 1; ++dx)
        for (int dz = -1; dz <= 1; ++dz) s.wormhole.push_back({dx, 1, dz});
    const std::string room = "a a a a a", top = ". a a a .";
    s.schematic_rows = {{". . . . .", "F3 F16 F16 F16 F2", top, top, ". . . . ."},
                        {". F3 F16 F2 .", "F4 a a a F8", room, room, top},
                        {". F4 F20 F8 .", "F4 a a a F8", room, room, top},
                        {". F0 F12 F1 .", "F4 a a a F8", room, room, top},
                        {". . . . .", "F0 F12 F12 F12 F1", top, top, ". . . . ."}};
    return s;
}

}  // namespace

// The anchor follows from a alone, while b only selects the axis, so a must be the p1 corner. For
// the circular shape, a = (10, 5, 17) and b = (10, 11, 23) share x, which means 90 degrees; p1
// turns into (0, 0, -3) and the anchor is (10, 5, 20).
std::optional<portal_shape::placement> portal_shape::get_anchorPos_and_orientation_from_p1_and_p2(
    node_pos a, node_pos b, log_service* log) const {
    if (!turns) return placement{a - p1, orientation::deg0};
    // Corners that share both x and z count as orientation 0, because this test comes first.
    if (a.z == b.z) return placement{a - turned(p1, orientation::deg0), orientation::deg0};
    if (a.x == b.x) return placement{a - turned(p1, orientation::deg90), orientation::deg90};
    if (logs_bad_corners && log)
        log->error("get_anchorPos_and_orientation_from_p1_and_p2 failed on  p1=" + pos_text(a) + " p2=" + pos_text(b));
    return std::nullopt;
}

schematic portal_shape::make_schematic(bool material_faces, int colour) const {
    schematic out{.size = schematic_size};
    out.data.resize(size_t(schematic_size.x * schematic_size.y * schematic_size.z));
    for (int z = 0; z < schematic_size.z; ++z)
        for (int y = 0; y < schematic_size.y; ++y) {
            // The rows are indexed by z, then y, and x counts the cells within the text. The shape
            // has to supply a cell for each position of schematic_size.
            const std::string& row = schematic_rows[size_t(z)][size_t(y)];
            size_t at = 0;
            for (int x = 0; x < schematic_size.x; ++x) {
                while (at < row.size() && row[at] == ' ') ++at;
                size_t end = row.find(' ', at);
                if (end == std::string::npos) end = row.size();
                const std::string_view cell(row.data() + at, end - at);
                at = end;
                schematic::cell& c = out.data[size_t(out.index(x, y, z))];
                if (cell == ".") {
                    // Probability 0 keeps this cell from being placed, so its air is only a
                    // filler.
                    c = {.name = "air", .prob = 0};
                } else if (cell == "a") {
                    // Force makes the air replace whatever solid node stands there.
                    c = {.name = "air", .prob = 255, .force = true};
                } else {
                    int facedir = 0;
                    // The number after the F is the facedir. Facedirs end at 23, below the 32 that
                    // one colour step takes, so the two never mix: F16 with colour 5 gives 16 +
                    // 160 = 176. Colours above 7 do not fit into the eight bits.
                    std::from_chars(cell.data() + 1, cell.data() + cell.size(), facedir);
                    // The schematic names obsidian; the build replaces it by the type's material.
                    c = {.name = "default:obsidian",
                         .prob = 255,
                         .param2 = std::uint8_t(material_faces ? facedir + 32 * colour : 0),
                         .force = true};
                }
            }
        }
    return out;
}

const portal_shape& traditional_shape() {
    // The static is initialised once, on the first call, and lives until the program ends, so
    // references to it may be kept.
    static const portal_shape s = make_traditional();
    return s;
}
const portal_shape& circular_shape() {
    static const portal_shape s = make_circular();
    return s;
}
const portal_shape& platform_shape() {
    static const portal_shape s = make_platform();
    return s;
}

}  // namespace wh::mods
