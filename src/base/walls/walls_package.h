#pragma once
// The base game's `walls`: low walls of rubble that join each other, stone and fences.

#include <string_view>

#include "platform/package.h"
#include "platform/platform.h"

namespace wh::base {

class walls_package : public package {
public:
    walls_package(platform& p, const package_set& loaded);
    // name: "walls:<sub>" or ":other:name_wall"; crafts six from two rows of three of the
    // material, unless the material is the wall itself.
    void register_wall(std::string_view name, std::string_view description, std::string_view texture,
                       std::string_view material, node_sounds sounds);

private:
    platform& p_;
};

}  // namespace wh::base
