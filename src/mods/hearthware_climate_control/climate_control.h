#pragma once
// Fans, heaters and an air conditioner as decor. Only the desk fan does anything: its switch
// spins the blades, which are an entity of their own standing at the fan.

#include <optional>
#include <string_view>

#include "platform/platform.h"

namespace wh::mods {

class hearthware_climate_control final : public package {
public:
    static constexpr std::string_view package_name = "hearthware_climate_control";
    static constexpr std::string_view blades_entity = "hearthware:mesh_desk_fan";

    hearthware_climate_control(platform& p, const package_set& loaded);

    // The blades standing at the fan at pos, if any; nothing else near it counts.
    std::optional<object_ref> blades_at(node_pos pos) const;

private:
    platform& p_;
};

}  // namespace wh::mods
