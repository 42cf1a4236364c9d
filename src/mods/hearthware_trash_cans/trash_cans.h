#pragma once
// Trash cans: a green one that a punch opens and closes, whose open form has nine slots and
// an "Empty Trash" button, and a small one that only stands there. Closing a can throws its
// contents away.

#include <string_view>

#include "platform/platform.h"

namespace wh::mods {

class hearthware_trash_cans final : public package {
public:
    static constexpr std::string_view package_name = "hearthware_trash_cans";
    hearthware_trash_cans(platform& p, const package_set& loaded);

    static screen open_form(node_pos pos);
};

}  // namespace wh::mods
