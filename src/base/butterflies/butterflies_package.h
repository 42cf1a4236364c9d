#pragma once
// The base game's `butterflies`: butterflies of three colours that flutter over flowers by
// day and hide at night.

#include "platform/package.h"
#include "platform/platform.h"

namespace wh::base {

class butterflies_package : public package {
public:
    butterflies_package(platform& p, const package_set& loaded);
};

}  // namespace wh::base
