#include "mods/mobs_animal/animal_pack.h"

#include "mods/mobs/mobs.h"

namespace wh::mods {

namespace {

// The optional packages the creature files ask about.
constexpr std::string_view probed[] = {"ethereal", "farming", "wool", "lucky_block", "wooden_bucket", "bucket_wooden"};

mobs& framework_of(const package_set& loaded) { return *loaded.find_as<mobs>(); }

}  // namespace

animal_pack::animal_pack(platform& p, const package_set& loaded) : p_(p), fw_(framework_of(loaded)) {
    // The pack's own field of the framework table; the framework's `lexikit` stays as it is.
    fw_.lexikit_animal = p.translator_for(std::string(package_name));

    for (std::string_view name : probed)
        if (loaded.has(name)) present_.emplace(name);

    // A spawn file in the pack's folder replaces every built-in rule; it runs once all the
    // creatures it names are registered. The folder ships `spawn_example`, a template of one
    // that nothing reads.
    const bool own_spawn_file = p.packages.files(package_name).exists({}, "spawn");
    if (own_spawn_file) fw_.fields["custom_spawn_animal"] = true;

    register_chicken(*this);
    register_cow(*this);
    register_rat(*this);
    register_sheep(*this);
    register_warthog(*this);
    register_bee(*this);
    register_beehive(*this);
    register_bunny(*this);
    register_kitten(*this);
    register_penguin(*this);
    register_panda(*this);

    if (own_spawn_file) fw_.spawn_from_file(package_name);
    p.log.print("[MOD] Mobs Lumo Animals loaded");
}

const translator& animal_pack::S() const { return fw_.lexikit_animal; }

bool animal_pack::custom_spawn() const {
    auto it = fw_.fields.find("custom_spawn_animal");
    return it != fw_.fields.end() && bool(it->second);
}

void register_animal(animal_pack& pack, animal_row row) {
    mobs& fw = pack.framework();
    fw.register_mob(row.name, std::move(row.def));
    if (!pack.custom_spawn())
        for (auto& rule : row.spawns) fw.spawn(std::move(rule));
    fw.register_egg(row.name, row.egg_label, row.egg_image, row.egg_overlay);
    if (!row.old_name.empty()) fw.alias_mob(row.old_name, row.name);
}

}  // namespace wh::mods
