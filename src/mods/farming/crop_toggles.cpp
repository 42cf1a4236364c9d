// Crop toggles: one a crop module, with the default its crop table gives, overridden by farming.conf in the
// package folder and then by the one in the world folder. A line of those files sets one
// toggle: `carrot = false`, `hemp = 0.005` (on, growing wild at that noise scale), `cocoa =
// true`. A line that names no toggle or gives no such value is reported with its file and
// line, and skipped.
#include <charconv>
#include <cmath>

#include "mods/farming/farming_package.h"
#include "platform/keyvalue.h"

namespace wh::mods {
namespace {

std::optional<crop_toggle> parse_toggle(std::string_view text) {
    if (text == "true") return crop_toggle{.on = true};
    if (text == "false") return crop_toggle{.on = false};
    double scale = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), scale);
    if (ec != std::errc{} || end != text.data() + text.size() || !std::isfinite(scale)) return std::nullopt;
    return crop_toggle{.on = true, .wild_scale = scale};
}

}  // namespace

crop_toggle farming_package::toggle(std::string_view crop) const {
    const auto it = toggles_.find(crop);
    return it == toggles_.end() ? crop_toggle{.on = false} : it->second;
}

void farming_package::read_toggles(const package_set& loaded) {
    for (const crop_module& m : crop_modules())
        if (!m.toggle.name.empty()) toggles_.insert_or_assign(std::string(m.toggle.name), m.toggle.initial);
    // The biome package brings strawberries of its own.
    if (loaded.has("ethereal")) toggles_["strawberry"] = crop_toggle{.on = false};

    if (auto text = p_.packages.files(package_name).read("", "farming.conf"))
        apply_config(*text, "farming/farming.conf");
    if (auto text = p_.packages.files(package_name).read_world_file("farming.conf"))
        apply_config(*text, "world/farming.conf");
}

void farming_package::apply_config(std::string_view text, std::string_view file) {
    const keyvalue_file conf = parse_keyvalue(text, file);
    std::vector<std::string> problems = conf.problem_lines();
    auto report = [&](const keyvalue_entry& e, const std::string& why) {
        problems.push_back(std::string(file) + ":" + std::to_string(e.line) + ": " + why);
    };
    for (const keyvalue_entry& e : conf.entries) {
        const auto it = toggles_.find(e.key);
        if (!e.section.empty() || it == toggles_.end()) {
            report(e, "'" + e.key.substr(0, 64) + "' is no crop toggle");
            continue;
        }
        const std::optional<crop_toggle> value = parse_toggle(e.value);
        if (!value) {
            report(e, "'" + e.key + "' takes a number, true or false");
            continue;
        }
        it->second = *value;
    }
    for (const std::string& line : problems) p_.log.warning("[farming] " + line);
}

}  // namespace wh::mods
