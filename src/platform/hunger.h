#pragma once
// The optional hunger package, "hunger_ng": absent from this game, and probed by that name.
//
// Packages with foods hand it how much each one satiates (and heals, where they say so)
// once, while they load. What it does with the values is its own business. Where no
// package of that name is loaded, or one of that name does not offer this interface,
// find_hunger gives nothing and the foods go nowhere.

#include <optional>
#include <string_view>

#include "platform/package.h"

namespace wh {

struct hunger_food {
    double satiates = 0;
    std::optional<double> heals;  // absent: the hunger package's own default
};

class hunger_ng {
public:
    static constexpr std::string_view package_name = "hunger_ng";
    virtual ~hunger_ng() = default;
    virtual void add_hunger_data(std::string_view item, const hunger_food& food) = 0;
};

inline hunger_ng* find_hunger(const package_set& loaded) {
    return dynamic_cast<hunger_ng*>(loaded.find(hunger_ng::package_name));
}

}  // namespace wh
