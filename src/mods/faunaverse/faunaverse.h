#pragma once
// The wild animals: creatures of every climate on the creature framework, with their foods,
// nests and mounds. Every creature is one row of a table of its group; the pack registers
// them in its fixed load order, each followed by the goods of its own.
//
// Names are "faunaverse:" and the creature word ("faunaverse:treelobster"): the creature type,
// its plain spawn egg and its spawn setting. Egg titles and descriptions are plain English;
// the pack's translator shows only its load line (and stands in the framework's `lexikit`).

#include <string_view>

#include "mods/mobs/creature_pack.h"

namespace wh::mods {

class faunaverse final : public creature_pack {
public:
    static constexpr std::string_view package_name = "faunaverse";

    faunaverse(platform& p, const package_set& loaded);
};

}  // namespace wh::mods
