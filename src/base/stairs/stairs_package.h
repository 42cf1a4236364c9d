#pragma once
// The base game's `stairs`: the stair, slab and inner and outer corner stair of a material,
// named from a sub-name ("stairs:stair_<sub>", "stairs:slab_<sub>", "stairs:stair_inner_<sub>",
// "stairs:stair_outer_<sub>") and crafted from the material.

#include <string>
#include <string_view>
#include <vector>

#include "platform/package.h"
#include "platform/platform.h"

namespace wh::base {

class default_package;

struct stair_def {
    std::string recipeitem;  // the material; empty: no recipes
    group_map groups;
    std::vector<tile> images;
    std::string desc_stair;
    std::string desc_slab;
    node_sounds sounds;
    bool worldaligntex = false;
    // Absent: "Inner " / "Outer " before the stair's description.
    std::string desc_stair_inner;
    std::string desc_stair_outer;
};

enum class stair_shape { stair, slab, inner, outer };

class stairs_package : public package {
public:
    stairs_package(platform& p, const package_set& loaded);

    void register_stair(std::string_view subname, const stair_def& def);
    void register_slab(std::string_view subname, const stair_def& def);
    void register_stair_inner(std::string_view subname, const stair_def& def);
    void register_stair_outer(std::string_view subname, const stair_def& def);
    // All four.
    void register_stair_and_slab(std::string_view subname, const stair_def& def);

private:
    using shape = stair_shape;
    void register_shape(shape s, std::string_view subname, const stair_def& def);
    std::optional<item_stack> place(shape s, item_stack stack, player_ref placer, const pointed_thing& pointed);

    platform& p_;
    translator S_;
};

}  // namespace wh::base
