#include "mods/settlerkin/settlerkin.h"

#include "mods/mobs/mobs.h"
#include "mods/settlerkin/dwellers.h"
#include "mods/settlerkin/settlerkin_content.h"
#include "platform/optional_packages.h"

namespace wh::mods {

namespace {

// Only the satiating value: the hunger package keeps its own healing.
void register_hunger(hunger_ng* hunger) {
    if (!hunger) return;
    struct row {
        const char* item;
        double satiates;
    };
    const row rows[] = {
        {"settlerkin:bucket_milk", 1.0},       {"settlerkin:cheese", 1.0},      {"settlerkin:catfish_raw", 1.0},
        {"settlerkin:catfish_cooked", 2.0},    {"settlerkin:chicken_raw", 1.0}, {"settlerkin:chicken_cooked", 2.0},
        {"settlerkin:chicken_egg_fried", 1.0}, {"settlerkin:butter", 1.0},      {"settlerkin:driedhumanmeat", 2.0},
    };
    for (const row& r : rows) hunger->add_hunger_data(r.item, {.satiates = r.satiates});
}

}  // namespace

settlerkin::settlerkin(platform& p, const package_set& loaded)
    : creature_pack(
          p, loaded,
          {.name = std::string(package_name), .probe = {"farming"}, .spawn_flag = "custom_spawn_settlerkin"}) {
    using namespace settlers;
    // The package's translator stands in the framework table before anything reads it there.
    framework().lexikit = S();

    // Decor before the buildings and dwellers that name it; the dwellers' order is that of the
    // spawn rules and so of the world's random draws.
    for (std::string_view kind : {"cannibal", "savanna", "arctic", "grassland", "lake", "desert"})
        register_decor(*this, kind);
    for (std::string_view kind : {"jungle", "ice", "grassland", "lake", "desert", "savanna"})
        register_buildings(*this, kind);
    register_grassland(*this);
    register_jungle(*this);
    register_arctic(*this);
    register_savanna(*this);
    register_lake(*this);
    register_desert(*this);
    register_workers(*this);
    register_bought(*this);
    register_toads(*this);
    register_hunger(find_optional<hunger_ng>(loaded));

    finish_loading();
    p.log.print(S()("[MOD] Buildings loaded"));
}

}  // namespace wh::mods
