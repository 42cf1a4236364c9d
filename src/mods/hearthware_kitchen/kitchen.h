#pragma once
// The kitchen: two refrigerators that stand two cells high, two ovens and a microwave that
// cook with fuel, dishwashers, a faucet that runs water into a sink below it, copper pans, a
// paper-towel holder, and cabinets that the airbrush paints. Every storage piece has a
// padlocked twin. The cabinets of older worlds, plain facing nodes, become the paintable
// cabinets once, when their block is first loaded.

#include <span>
#include <string_view>

#include "platform/platform.h"

namespace wh::base {
class default_package;
}

namespace wh::mods {

class hearthware;
class tintwheel;

class hearthware_kitchen final : public package {
public:
    static constexpr std::string_view package_name = "hearthware_kitchen";
    hearthware_kitchen(platform& p, const package_set& loaded);

    // The cabinets of older worlds, each followed by its locked form: names that no package
    // registers and that live only in stored blocks.
    static std::span<const std::string_view> old_cabinets();

private:
    void register_fridges();
    void register_cookers();
    void register_dishwashers();
    void register_cabinets();
    void register_small_pieces();
    void register_recipes();
    void convert_old_cabinets();

    platform& p_;
    hearthware& hw_;
    translator S_;
    tintwheel* tw_ = nullptr;
    base::default_package* default_ = nullptr;
    // Where the faucet runs, known once loading is over.
    content_set basins_;
};

}  // namespace wh::mods
