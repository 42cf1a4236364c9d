#pragma once
// The base game's `carts`, as far as this game needs it: three kinds of rail to lay and a
// cart to carry. Carts do not drive here.

#include <string_view>

#include "platform/package.h"
#include "platform/platform.h"

namespace wh::base {

struct rail_def {
    std::string description;
    std::vector<std::string> tiles;  // straight, curved, t-junction, crossing
    group_map groups;
};

class carts_package : public package {
public:
    carts_package(platform& p, const package_set& loaded);
    void register_rail(std::string_view name, rail_def def);

private:
    platform& p_;
};

}  // namespace wh::base
