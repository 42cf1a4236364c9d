#pragma once
// The base game's `fireflies`: fireflies that glow at night and hide by day, the bug net that
// catches them and the butterflies, and a bottle to keep a firefly in.

#include "platform/package.h"
#include "platform/platform.h"

namespace wh::base {

class fireflies_package : public package {
public:
    fireflies_package(platform& p, const package_set& loaded);
};

}  // namespace wh::base
