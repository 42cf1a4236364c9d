#pragma once
// The mailbox: anyone posts a stack through its slot, and only its owner sees, takes and digs
// the mail. An administrator with "protection_bypass" who holds aux1 gets the owner's view.

#include <string_view>

#include "platform/platform.h"

namespace wh::mods {

class hearthware;

class hearthware_inbox final : public package {
public:
    static constexpr std::string_view package_name = "hearthware_inbox";
    hearthware_inbox(platform& p, const package_set& loaded);

    // The owner's form, with the stored mail, and the visitor's, with the one posting slot.
    static screen owner_form(node_pos pos);
    static screen visitor_form(node_pos pos);

private:
    bool is_owner(node_pos pos, std::string_view player) const;
    bool may_take(node_pos pos, player_ref player) const;

    platform& p_;
    translator S_;
};

}  // namespace wh::mods
