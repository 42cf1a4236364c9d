#pragma once
// The cobweb: one placeable web that takes its shape, once, from the walls beside it, and
// that slows whoever moves through it like a thick liquid that never flows.

#include <string_view>

#include "platform/platform.h"

namespace wh::mods {

class hearthware_cobweb final : public package {
public:
    static constexpr std::string_view package_name = "hearthware_cobweb";
    hearthware_cobweb(platform& p, const package_set& loaded);

    // Reshapes the web at pos from its four horizontal neighbours.
    void rotate(node_pos pos);

private:
    platform& p_;
    translator S_;
};

}  // namespace wh::mods
