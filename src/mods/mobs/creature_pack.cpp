/*
 * Feeds one pack's rows to the framework. The constructor settles whether built-in spawn rules
 * count, register_creature acts on that for each row, and finish_loading reads the spawn file
 * last.
 */
#include "mods/mobs/creature_pack.h"

#include "mods/mobs/mobs.h"

namespace wh::mods {

namespace {

mobs& framework_of(const package_set& loaded) { return *loaded.find_as<mobs>(); }

}  // namespace

creature_pack::creature_pack(platform& p, const package_set& loaded, creature_pack_def def)
    : p_(p), fw_(framework_of(loaded)), name_(std::move(def.name)), S_(p.translator_for(name_)) {
    for (std::string_view probed : def.probe)
        if (loaded.has(probed)) present_.emplace(probed);
    // The folder may ship `spawn_example`, a template of a spawn file that nothing reads.
    own_spawn_file_ = def.reads_spawn_file && p.packages.files(name_).exists({}, "spawn");
    custom_spawn_ = own_spawn_file_;
    if (!def.spawn_flag.empty()) {
        if (own_spawn_file_) fw_.fields[def.spawn_flag] = true;
        // Looked up even when this pack has no file, so that a flag set by a pack built earlier
        // counts here too. One set later changes nothing, because the result is kept in
        // custom_spawn_.
        auto flag = fw_.fields.find(def.spawn_flag);
        custom_spawn_ = flag != fw_.fields.end() && flag->second.as_bool(false);
    }
}

void creature_pack::register_creature(creature_row row) {
    fw_.register_mob(row.name, std::move(row.def));
    if (!custom_spawn_)
        for (spawn_def& rule : row.spawns) fw_.spawn(std::move(rule));
    if (!row.egg.label.empty())
        fw_.register_egg(row.name, row.egg.label, row.egg.image, row.egg.overlay, row.egg.no_creative);
    // The alias comes last, when the type it points to is registered.
    if (!row.old_name.empty()) fw_.alias_mob(row.old_name, row.name);
}

void creature_pack::finish_loading() {
    if (own_spawn_file_) fw_.spawn_from_file(name_);
}

}  // namespace wh::mods
