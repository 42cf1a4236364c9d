#include "mods/packages.h"

namespace wh::mods {

std::vector<package_entry> load_order() {
    std::vector<package_entry> order;
    return order;
}

}  // namespace wh::mods
