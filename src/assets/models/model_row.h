#pragma once
// A row that stands in for a model file: which body plan draws it, fitted to the object's
// collision box, and which frame ranges of its animations are which pose. Rows live in any
// *.rows file of a package folder, beside the image rows:
//
//   [mobs_cow.b3d]
//   plan = four_legged
//   stand = 0 30
//   walk = 35 75
//   strike = 80 110
//
//   [mobs_cow.b3d]
//   plan = four_legged
//   legs = 0.3 0.36   # leg thickness, of the box's narrower side, and leg height, of its height
//   horns = true      # two horns on the head, in the colour of the image's top-left pixel
//
//   [mobs_panda.b3d]
//   plan = four_legged
//   eyes = 1a1614          # features in colours of their own, whatever the hide's colour:
//   eye_patches = 26221e   # eyes (a pale eye, a pupil of this colour), patches round them,
//   ears = 26221e          # ears, a face (the front of the head), a snout, tusks, a mane
//   leg_color = 26221e     # along the back, legs of one colour; a bird's beak and comb
//
//   [hearthware_desk_fan.b3d]
//   plan = rotor
//   box = -0.3 -0.35 -0.2 0.3 0.45 0.15   # the model's own extent, where the object's box is empty
//   stand = 0 0
//   walk = 0 96                           # turning
//
//   [settlerkin_sledge.b3d]
//   plan = sledge
//   box = -0.45 -0.01 -2.3 0.45 1 0.6   # the dog over the object's own box, the sled behind it
//   eyes = 1a1614                       # the dog wears the image and takes the features
//
//   [hearthware_bathroom_sink.obj]
//   tiles = 3 1          # a node drawn as its boxes: its third tile on top, its first below and around
//
//   [hearthware:*_legs]  # a node's own row, over its mesh's: nodes that share one mesh may list
//   tiles = 3 5 5 5 5 5  # its materials in different orders
//
//   [character.b3d]
//   plan = two_legged
//   skin = true              # textures use the player skin layout
//   stand = 0 79
//   sit = 81 160
//   lie = 162 166
//   walk = 168 187
//   strike = 189 198
//   walk_strike = 200 219

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wh::assets {

// rotor: blades about a hub on a stem, turning about the axis the model faces along.
// sledge: a dog in harness at the front of the box drawing a sled that fills the rest.
enum class body_plan { four_legged, two_legged, bird, fish, insect, serpent, rotor, sledge };
enum class pose { stand, walk, strike, walk_strike, sit, lie };

// A box in node units about the object's position.
struct box3 {
    float x0 = 0, y0 = 0, z0 = 0, x1 = 0, y1 = 0, z1 = 0;
    float width() const { return x1 - x0; }
    float height() const { return y1 - y0; }
    float length() const { return z1 - z0; }
};

// Features drawn in a colour of their own (0xRRGGBB), so that they show on a hide of any
// colour; an absent one is not drawn.
struct body_features {
    std::optional<std::uint32_t> eyes, eye_patches, ears, face, snout, tusks, mane, legs, beak, comb;
};

// How a four-legged plan is built within its box; birds take its features too.
struct body_build {
    float leg_thickness = 0.2f;  // of the box's narrower side
    float leg_height = 0.42f;    // of the box's height
    bool horns = false;
    body_features features;
};

struct frame_range {
    pose what = pose::stand;
    double from = 0, to = 0;
};

struct model_row {
    std::string match;  // a name, or a name with one '*'
    body_plan plan = body_plan::four_legged;
    bool skin_layout = false;
    body_build build;
    std::vector<frame_range> ranges;
    // The model's own extent, as its type draws it (a horse longer than its collision box, a
    // fan whose box is empty); an object resized since then scales it by its visual size over
    // its type's. Absent: the object's collision box.
    std::optional<box3> box;
    // A node mesh is drawn as its boxes, and its tiles are the mesh's materials: which of them
    // each face wears, counted from 1, top, bottom, then the sides (the last repeats). Empty:
    // the first on every face.
    std::vector<int> tiles;
    // The layers of an object's textures that its body wears, counted from 1, each laid over
    // the one before (a weapon or a saddle in another layer is not the hide). Empty: the first
    // layer that is not blank.
    std::vector<int> wears;

    bool matches(std::string_view name) const;
    // The pose of an animation over frames `from` to `to`: the narrowest range that holds
    // both, else the first range that holds `from`, else none.
    std::optional<pose> pose_at(double from, std::optional<double> to = {}) const;
};

// Model files are named by these endings; image rows leave such names to the model rows, and
// node names (a package, a colon, a name) too.
bool is_model_name(std::string_view name);
bool is_node_name(std::string_view name);

std::optional<body_plan> plan_named(std::string_view name);

// Rows of model names from one rows file; other sections are skipped, and a bad line is
// reported as "file:line: what" and left out.
std::vector<model_row> parse_model_rows(std::string_view text, std::string_view file_name,
                                        std::vector<std::string>& problems);

}  // namespace wh::assets
