#include "mods/mobs_animal/animal_pack.h"

#include "mods/mobs/mobs.h"

namespace wh::mods {

// The creature files, each registering its creature and what it gives.
void register_chicken(animal_pack& pack);
void register_cow(animal_pack& pack);
void register_rat(animal_pack& pack);
void register_sheep(animal_pack& pack);
void register_warthog(animal_pack& pack);
void register_bee(animal_pack& pack);
void register_beehive(animal_pack& pack);
void register_bunny(animal_pack& pack);
void register_kitten(animal_pack& pack);
void register_penguin(animal_pack& pack);
void register_panda(animal_pack& pack);

namespace {

// In load order, which is the order of the spawn rules and so of the world's draws.
constexpr void (*creature_files[])(animal_pack&) = {
    register_chicken, register_cow,   register_rat,    register_sheep,   register_warthog, register_bee,
    register_beehive, register_bunny, register_kitten, register_penguin, register_panda,
};

}  // namespace

animal_pack::animal_pack(platform& p, const package_set& loaded)
    : creature_pack(p, loaded,
                    {.name = std::string(package_name),
                     .probe = {"ethereal", "farming", "wool", "lucky_block", "wooden_bucket", "bucket_wooden"}}) {
    for (auto* file : creature_files) file(*this);
    finish_loading();
    p.log.print("[MOD] Mobs Lumo Animals loaded");
}

}  // namespace wh::mods
