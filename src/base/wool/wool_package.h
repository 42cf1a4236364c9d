#pragma once
// The base game's `wool`: a block of wool in each of the fifteen dye colours, dyed from any wool.

#include "platform/package.h"
#include "platform/platform.h"

namespace wh::base {

class wool_package : public package {
public:
    wool_package(platform& p, const package_set& loaded);
};

}  // namespace wh::base
