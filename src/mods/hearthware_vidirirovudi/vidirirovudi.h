#pragma once
// A plasma TV hung on a wall, its screen three cells wide and two high, that a right-click
// switches off and on, and a small stand. The TV is one node: when placed it needs the five
// other cells of its screen free, and takes itself away again when they are not.

#include <string_view>

#include "platform/platform.h"

namespace wh::mods {

class hearthware;

class hearthware_vidirirovudi final : public package {
public:
    static constexpr std::string_view package_name = "hearthware_vidirirovudi";
    hearthware_vidirirovudi(platform& p, const package_set& loaded);

private:
    // True when it took the TV just placed away again.
    bool check_wall(node_pos pos);

    platform& p_;
    hearthware& hw_;
    translator S_;
};

}  // namespace wh::mods
