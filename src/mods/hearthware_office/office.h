#pragma once
// Office furniture: a lockable filing cabinet, a lockable desk two cells wide, a desk globe
// and a wall calendar that shows the date it was last looked at.

#include <string>
#include <string_view>

#include "platform/platform.h"

namespace wh::mods {

class hearthware_office final : public package {
public:
    static constexpr std::string_view package_name = "hearthware_office";
    hearthware_office(platform& p, const package_set& loaded);

private:
    std::string date_text() const;

    platform& p_;
    translator S_;
};

}  // namespace wh::mods
