#include "mods/people/people.h"

#include "mods/mobs/mobs.h"
#include "mods/people/people_content.h"

namespace wh::mods {

people::people(platform& p, const package_set& loaded)
    : creature_pack(p, loaded, {.name = std::string(package_name), .spawn_flag = "custom_spawn_animal"}) {
    using namespace folk;
    // The package's translator stands in the framework table before anything reads it there.
    framework().lexikit = S();

    // The order is that of the spawn rules and so of the world's random draws. Within each
    // profession the med culture comes first and registers the profession's grave and goods;
    // the warriors come before the instructors who sell their eggs, and the graves before the
    // zombies who rise beside them.
    register_goat(*this);
    register_dog(*this);
    register_hunger(find_optional<hunger_ng>(loaded));
    register_anchor_nodes(*this);
    for (std::string_view kind : {"plunderercrossbow", "pirate", "plundererstick", "plundererflask"})
        register_plunderer(*this, kind);
    register_booty(*this);
    register_traders(*this, "smith", {"med", "afr", "nor", "chin", "sam"});
    register_traders(*this, "farmer", {"med", "nor", "sam", "afr", "chin"});
    register_villagers(*this, {"med", "ara", "pap", "ewe", "nor"});
    register_traders(*this, "miner", {"med", "ara", "abo", "ewe", "nor"});
    for (std::string_view kind : {"jealousminer", "hatefulminer", "evilminer"}) register_hostile_miner(*this, kind);
    register_traders(*this, "doctor", {"med", "ara", "chin", "nor", "pap"});
    register_warriors(*this, {"med", "nor", "sam", "ewe", "afr"});
    register_traders(*this, "instructor", {"med", "nor", "chin", "afr", "abo"});
    register_zombies(*this);
    register_mounts(*this);

    finish_loading();
    p.log.print(S()("[MOD] Mobs Lumo Animals loaded"));
}

}  // namespace wh::mods
