#pragma once
// Tables: tabletops that join the legs they are used on into a finished table, plain wooden
// tables, an end table and a coffee table that reaches over the cell to its right.

#include <string_view>

#include "platform/platform.h"

namespace wh::base {
class default_package;
}

namespace wh::mods {

class hearthware;

class hearthware_tables final : public package {
public:
    static constexpr std::string_view package_name = "hearthware_tables";
    hearthware_tables(platform& p, const package_set& loaded);

private:
    void register_legs_and_tops();
    void register_plain_tables();
    void register_small_tables();
    std::optional<item_stack> place_tabletop(std::string_view top, item_stack stack, player_ref placer,
                                             const pointed_thing& pointed);
    bool place_coffee_table(node_pos pos, player_ref placer);

    platform& p_;
    hearthware& hw_;
    translator S_;
    base::default_package* default_ = nullptr;
    bool log_mods_ = false;
};

}  // namespace wh::mods
