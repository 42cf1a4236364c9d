#pragma once
// The base game's `flowers`: eight flowers, two mushrooms and the water lily, with flowers
// and mushrooms that spread where they like the ground and the light.

#include "platform/package.h"
#include "platform/platform.h"

namespace wh::base {

class flowers_package : public package {
public:
    flowers_package(platform& p, const package_set& loaded);
};

}  // namespace wh::base
