#pragma once
// What goes in and around a window: framed windows, blinds, curtains that open and close in
// any colour of the wall-mounted palette, curtain rods, a flowerbox, stained glass and wooden
// shutters, plain or coloured. The one-colour curtains and shutters of older worlds become
// coloured ones once, when their block is first loaded.

#include <string>
#include <string_view>
#include <vector>

#include "platform/platform.h"

namespace wh::mods {

class hearthware;
class tintwheel;

class hearthware_windows_and_treatments final : public package {
public:
    static constexpr std::string_view package_name = "hearthware_windows_and_treatments";
    hearthware_windows_and_treatments(platform& p, const package_set& loaded);

    std::vector<std::string> old_shutter_nodes, old_static_curtain_nodes;

private:
    void register_pieces();
    void register_curtains();
    void register_shutters();
    void convert_old_nodes();

    platform& p_;
    hearthware& hw_;
    tintwheel* tw_;
    translator S_;
};

}  // namespace wh::mods
