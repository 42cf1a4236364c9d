// The crop modules in the order the frame loads them: wheat and cotton, then every toggled crop
// in the order its toggle gives. A family file adds a crop by giving its module a toggle.
#include "mods/farming/crop_modules.h"

#include <algorithm>

namespace wh::mods {

const std::vector<crop_module>& crop_modules() {
    static const std::vector<crop_module> modules = [] {
        std::vector<crop_module> all;
        for (auto family : {crops::grain_modules, crops::fibre_modules, crops::climber_modules, crops::cocoa_modules,
                            crops::gourd_modules, crops::field_crop_modules})
            for (crop_module& m : family()) all.push_back(std::move(m));
        std::ranges::sort(all, [](const crop_module& a, const crop_module& b) {
            return std::pair(!a.toggle.name.empty(), a.toggle.order) <
                   std::pair(!b.toggle.name.empty(), b.toggle.order);
        });
        return all;
    }();
    return modules;
}

std::span<const std::string_view> crop_toggle_order() {
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> out;
        for (const crop_module& m : crop_modules())
            if (!m.toggle.name.empty()) out.push_back(m.toggle.name);
        return out;
    }();
    return names;
}

const std::vector<crop_module>& late_modules() {
    static const std::vector<crop_module> modules = {
        {.toggle = {}, .load = crops::load_compatibility},
    };
    return modules;
}

}  // namespace wh::mods
