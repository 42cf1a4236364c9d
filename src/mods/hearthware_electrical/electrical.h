#pragma once
// Wall-mounted electrical decor: a power outlet, a light switch in an on and an off form, and
// a doorbell that rings. The switch only switches where a circuit package gives it a signal
// to drive (circuit_api); this game has none, so both forms stand as they were placed.

#include <string_view>

#include "platform/optional_packages.h"
#include "platform/package.h"
#include "platform/platform.h"

namespace wh::mods {

class hearthware_electrical final : public package {
public:
    static constexpr std::string_view package_name = "hearthware_electrical";
    hearthware_electrical(platform& p, const package_set& loaded);

    // Flips the node between its "_on" and "_off" forms, keeping param2 and metadata. False,
    // changing nothing, without a clicker or where the clicker may not build.
    bool toggle_switch(node_pos pos, node n, player_ref clicker);

private:
    platform& p_;
    circuit_api* circuits_ = nullptr;
};

}  // namespace wh::mods
