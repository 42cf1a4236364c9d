#pragma once
// The base game's `vessels`: bottles and glasses that stand on a table, glass fragments,
// and a shelf that holds vessels.

#include "platform/package.h"
#include "platform/platform.h"

namespace wh::base {

class vessels_package : public package {
public:
    vessels_package(platform& p, const package_set& loaded);
};

}  // namespace wh::base
