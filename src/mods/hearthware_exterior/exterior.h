#pragma once
// Garden and yard pieces: a barbecue, a doghouse, a stone path, lattices, shrubbery in three
// colours, a swing that hangs on ropes from a ceiling, and a well that fills empty buckets.

#include <map>
#include <string>
#include <string_view>

#include "platform/platform.h"

namespace wh::mods {

class hearthware;

class hearthware_exterior final : public package {
public:
    static constexpr std::string_view package_name = "hearthware_exterior";
    hearthware_exterior(platform& p, const package_set& loaded);

    // Colour key to its translated name: the shrubbery comes in each.
    const std::map<std::string, std::string, std::less<>>& shrub_colors() const { return shrub_colors_; }

private:
    void register_swing();
    void fill_buckets_at_the_well();
    std::optional<item_stack> hang_swing(item_stack stack, player_ref placer, const pointed_thing& pointed);
    bool free_below(node_pos cell, std::string_view player) const;

    platform& p_;
    hearthware& hw_;
    translator S_;
    std::map<std::string, std::string, std::less<>> shrub_colors_;
};

}  // namespace wh::mods
