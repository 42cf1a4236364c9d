/*
 * Sets up the animal pack by handing its name, probed packages and spawn flag to creature_pack,
 * then loading the creature files and calling finish_loading() last.
 */
#include "mods/mobs_animal/animal_pack.h"

#include "mods/mobs/mobs.h"

namespace wh::mods {

animal_pack::animal_pack(platform& p, const package_set& loaded)
    : creature_pack(p, loaded,
                    {.name = std::string(package_name),
                     .probe = {"ethereal", "farming", "wool", "lucky_block", "wooden_bucket", "bucket_wooden"},
                     .spawn_flag = "custom_spawn_animal"}) {
    load_creature_files(*this, creature_files());
    finish_loading();
    p.log.print("[MOD] Mobs Lumo Animals loaded");
}

}  // namespace wh::mods
