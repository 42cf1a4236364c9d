// Parts of the package still being written.
#include "mods/farming/farming_package.h"

namespace wh::mods {

// Bodies that register nothing: hoe_on_use returns no stack whatever it is given, register_hoe
// leaves its def untouched, and only add_to_scythe_not_drops has an effect, appending the name to
// scythe_not_drops_.
void farming_package::register_hoes() {}
void farming_package::register_grass_seeds() {}
void farming_package::register_utensils() {}
void farming_package::register_foods() {}
void farming_package::register_salt_crystals() {}
void farming_package::register_hoe(std::string_view, hoe_def&) {}
std::optional<item_stack> farming_package::hoe_on_use(item_stack, player_ref, const pointed_thing&, int) {
    return std::nullopt;
}
void farming_package::add_to_scythe_not_drops(std::string_view item) { scythe_not_drops_.emplace_back(item); }

}  // namespace wh::mods
