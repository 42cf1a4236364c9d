#pragma once
// The base game's `dye`: fifteen dyes, each in the group `dye` and its `color_<name>` group,
// made from flowers and a few other things. Mixing dyes is the palette package's business.

#include <string_view>
#include <vector>

#include "platform/package.h"
#include "platform/platform.h"

namespace wh::base {

struct dye_colour {
    const char* name;  // "dye:<name>", group color_<name>
    const char* label;
};

class dye_package : public package {
public:
    dye_package(platform& p, const package_set& loaded);
    // The fifteen colours, in the order the wool and the dyes are listed.
    static const std::vector<dye_colour>& colours();
};

}  // namespace wh::base
