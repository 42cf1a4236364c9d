#pragma once
// The base game's `fire`: a flame that spreads over what burns and dies out without fuel, a
// permanent flame, and flint and steel to light them. A node that handles lighting itself
// (`on_ignite`) is asked first.

#include "platform/package.h"
#include "platform/platform.h"

namespace wh::base {

class fire_package : public package {
public:
    fire_package(platform& p, const package_set& loaded);
    // Whether flames spread and burn (the setting `enable_fire`).
    bool fire_enabled() const { return enabled_; }

private:
    bool enabled_;
};

}  // namespace wh::base
