// The crop modules of this folder, as the frame loads them (see farming_package.h): wheat and
// cotton always, in this order, then each toggled crop when its toggle is on, in the order of
// the toggle table. Add a row a crop module: `{.toggle = "carrot", .load = load_carrot}`.
#include "mods/farming/farming_package.h"

namespace wh::mods {

const std::vector<crop_module>& crop_modules() {
    static const std::vector<crop_module> modules = {};
    return modules;
}

const std::vector<crop_module>& late_modules() {
    static const std::vector<crop_module> modules = {};
    return modules;
}

}  // namespace wh::mods
