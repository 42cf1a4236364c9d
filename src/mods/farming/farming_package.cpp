// The load entry of crop farming: settings, crop toggles and their configuration files, and
// the fixed order in which the package's parts and crop modules load.
#include "mods/farming/farming_package.h"

#include "base/default/node_sounds.h"
#include "mods/farming/crop_growth.h"
#include "mods/farming/tilled_soil.h"

namespace wh::mods {

farming_package::farming_package(platform& p, const package_set& loaded)
    : p_(p), loaded_(loaded), S_(p.translator_for(std::string(package_name))), mapgen_(p.terrain.mg_name()) {
    creative_at_load_ = p_.settings.get_bool("creative_mode", false);
    has_mithril_ = loaded.has("moreores");
    growth_ = std::make_unique<growth>(*this);
    soil_ = std::make_unique<soil>(*this);
    read_toggles(loaded);
    load_modules();
    p_.log.print("[MOD] Farming Lumo loaded");
}

farming_package::~farming_package() = default;

bool farming_package::is_creative(std::string_view player) const {
    return creative_at_load_ || p_.players.has_privilege(player, "creative");
}

node_sounds farming_package::leaves_sounds() const { return base::sounds::leaves(); }

void farming_package::set_growth_check(std::string_view stage_name, growth_check_fn check) {
    auto& stored = growth_checks_.insert_or_assign(std::string(stage_name), std::move(check)).first->second;
    // A check set once the stages are known reaches the stage's timer at once.
    if (p_.registry.frozen())
        if (auto* rt = growth_->runtime(p_.registry.id(stage_name))) rt->check = &stored;
}

void farming_package::load_modules() {
    register_soil();
    register_hoes();
    register_grass_seeds();
    register_utensils();
    for (const crop_module& m : crop_modules())
        if (m.toggle.name.empty() || toggle(m.toggle.name).on) m.load(*this);
    register_foods();
    for (const crop_module& m : late_modules()) m.load(*this);
}

}  // namespace wh::mods
