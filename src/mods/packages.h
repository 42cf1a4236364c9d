#pragma once
// The load order of every package, base game first: a package comes after those it builds on.
#include <vector>

#include "platform/package.h"

namespace wh::mods {

std::vector<package_entry> load_order();

}  // namespace wh::mods
