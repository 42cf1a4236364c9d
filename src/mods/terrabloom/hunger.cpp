// Food values for the optional hunger package.
#include "mods/terrabloom/terrabloom_package.h"

namespace wh::mods {

// Without the hunger package nothing is registered.
void register_hunger(terrabloom_package&, hunger_ng* hunger) {
    if (!hunger) return;
    struct food {
        const char* item;
        double satiates;
    };
    static constexpr food foods[] = {
        {"terrabloom:alpine_mushroom", 1.0}, {"terrabloom:olives", 1.0}, {"terrabloom:coconut", 3.0},
        {"terrabloom:coconut_slice", 1.0},   {"terrabloom:banana", 1.0}, {"terrabloom:banana_bunch", 5.0},
        {"terrabloom:cowberry", 1.0},
    };
    for (const food& f : foods) hunger->add_hunger_data(f.item, {.satiates = f.satiates});
}

}  // namespace wh::mods
