#pragma once
// What the package asks of an optional hunger package, probed by the name "hunger_ng".
// This game has none, so the food values go nowhere; a package of that name that offers
// this interface receives them once, while this package loads.

#include <optional>
#include <string_view>

namespace wh::mods {

struct hunger_food {
    std::optional<double> heals;  // absent: the hunger package's own default
    double satiates = 0;
};

class hunger_api {
public:
    virtual ~hunger_api() = default;
    virtual void add_hunger_data(std::string_view item, const hunger_food& food) = 0;
};

}  // namespace wh::mods
