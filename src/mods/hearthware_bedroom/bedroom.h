#pragma once
// The bedroom: beds in any colour of the wall-mounted palette, which keep the cell ahead of
// them for the headboard, join a bed beside them into a king-size bed and stack into bunks,
// and nightstands with drawers, each with a padlocked twin. The one-colour beds of older
// worlds become the coloured ones once, when their block is first loaded.

#include <string_view>

#include "platform/platform.h"

namespace wh::mods {

class hearthware;
class tintwheel;

class hearthware_bedroom final : public package {
public:
    static constexpr std::string_view package_name = "hearthware_bedroom";
    hearthware_bedroom(platform& p, const package_set& loaded);

private:
    void register_beds();
    void register_nightstands();
    void convert_old_beds();
    void lie_down(node_pos pos, node n, player_ref clicker, const pointed_thing& pointed);
    void trade_kingsize(player_ref digger);

    platform& p_;
    hearthware& hw_;
    tintwheel* tw_;
    translator S_;
    // The base game's bed: lying down and sleeping, when it is there.
    decltype(item_def::on_rightclick) base_bed_;
};

}  // namespace wh::mods
