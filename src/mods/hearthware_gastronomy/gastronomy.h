#pragma once
// Table and counter decor: a cutlery set, bottles alone and in fours, a wine rack, a coffee
// maker that steams over its cup, and a toaster that takes a loaf at a right-click.

#include <string_view>

#include "platform/platform.h"

namespace wh::mods {

class hearthware;

class hearthware_gastronomy final : public package {
public:
    static constexpr std::string_view package_name = "hearthware_gastronomy";
    hearthware_gastronomy(platform& p, const package_set& loaded);

private:
    void steam(node_pos pos, node n);

    platform& p_;
    hearthware& hw_;
    translator S_;
};

}  // namespace wh::mods
