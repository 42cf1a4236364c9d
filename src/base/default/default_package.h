#pragma once
// The base game's `default`: the ground, the trees, the ores and tools, the liquids and the
// household nodes every other package builds on, and the services that go with them.
//
// The terrain of the base game (biomes, ores, decorations) is registered from this package's
// mapgen_*.cpp files.

#include <string>
#include <string_view>

#include "platform/package.h"
#include "platform/platform.h"
#include "platform/translate.h"

namespace wh::base {

class default_package : public package {
public:
    static constexpr std::string_view name = "default";

    default_package(platform& p, const package_set& loaded);

    platform& api() const { return p_; }
    const translator& S() const { return S_; }

private:
    platform& p_;
    translator S_;
};

}  // namespace wh::base
