#pragma once
// The base game's `beds`: beds two nodes long that a player lies down in at night. When
// every player lies in a bed the night is skipped, and a player respawns at the last bed
// slept in.

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/package.h"
#include "platform/platform.h"

namespace wh::base {

struct bed_def {
    std::string description;
    std::string inventory_image;
    std::vector<tile> tiles_bottom, tiles_top;
    std::vector<std::vector<std::string>> recipe;
};

class beds_package : public package {
public:
    beds_package(platform& p, const package_set& loaded);

    // Registers "<name>_bottom" (the item players carry) and "<name>_top".
    void register_bed(std::string_view name, bed_def def);
    // The bed's right-click: lie down at night, get up again.
    void on_rightclick(node_pos pos, player_ref clicker);
    bool is_in_bed(std::string_view player) const { return in_bed_.contains(std::string(player)); }

private:
    void lie_down(node_pos pos, player_ref player);
    void get_up(player_ref player);
    void skip_night_if_all_asleep();

    platform& p_;
    translator S_;
    std::set<std::string, std::less<>> in_bed_;
};

}  // namespace wh::base
