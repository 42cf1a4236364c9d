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
//   [character.b3d]
//   plan = two_legged
//   skin = true              # textures use the player skin layout
//   stand = 0 79
//   sit = 81 160
//   lie = 162 166
//   walk = 168 187
//   strike = 189 198
//   walk_strike = 200 219

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wh::assets {

enum class body_plan { four_legged, two_legged, bird, fish, insect, serpent };
enum class pose { stand, walk, strike, walk_strike, sit, lie };

struct frame_range {
    pose what = pose::stand;
    double from = 0, to = 0;
};

struct model_row {
    std::string match;  // a name, or a name with one '*'
    body_plan plan = body_plan::four_legged;
    bool skin_layout = false;
    std::vector<frame_range> ranges;

    bool matches(std::string_view name) const;
    // The pose of an animation that starts at `from`: the range that holds it, else none.
    std::optional<pose> pose_at(double from) const;
};

// Model files are named by these endings; image rows leave such names to the model rows.
bool is_model_name(std::string_view name);

std::optional<body_plan> plan_named(std::string_view name);

// Rows of model names from one rows file; other sections are skipped, and a bad line is
// reported as "file:line: what" and left out.
std::vector<model_row> parse_model_rows(std::string_view text, std::string_view file_name,
                                        std::vector<std::string>& problems);

}  // namespace wh::assets
