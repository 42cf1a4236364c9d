#pragma once
// Doors and gates: hinged doors made by the base game's door registrar, gates and half doors
// that open together with the gate of their kind above and below, and a Japanese sliding door
// two cells high. The decor doors of older worlds become the registrar's doors once, when
// their block is first loaded.

#include <string_view>

#include "platform/optional_packages.h"
#include "platform/platform.h"

namespace wh::base {
class doors_package;
}

namespace wh::mods {

class hearthware;

class hearthware_doors_and_gates final : public package {
public:
    static constexpr std::string_view package_name = "hearthware_doors_and_gates";
    hearthware_doors_and_gates(platform& p, const package_set& loaded);

    // Turns the gate at pos to the other form, and the gates of its kind right above and
    // below to that same form and facing.
    void flip_gate(node_pos pos, node n, std::string_view kind, std::string_view state);

private:
    void register_doors();
    void register_gates();
    void register_sliding_door();
    void register_aliases();
    void convert_old_doors();

    platform& p_;
    hearthware* hw_;
    base::doors_package* doors_;
    circuit_api* circuits_;
    translator S_;
    std::vector<std::string> old_doors_;
};

}  // namespace wh::mods
