#pragma once
// The lava lamp in any colour of the extended palette, lit or dark, and the lamps of older
// worlds, one node a colour, turned into it once.

#include <span>
#include <string>
#include <string_view>

#include "platform/platform.h"

namespace wh::mods {

class daveredo final : public package {
public:
    static constexpr std::string_view package_name = "daveredo";
    daveredo(platform& p, const package_set& loaded);

    // The old lamps, each colour's lit one followed by its dark one: names that live only in
    // stored blocks.
    static std::span<const std::string> old_static_nodes();

private:
    platform& p_;
    translator S_;
};

}  // namespace wh::mods
