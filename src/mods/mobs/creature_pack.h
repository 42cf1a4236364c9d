#pragma once
// What a creature pack is written against: a table of `creature_row`s and one base class.
//
//     class wild_pack final : public creature_pack {
//     public:
//         wild_pack(platform& p, const package_set& loaded) : creature_pack(p, loaded, {.name = "wild"}) {
//             load_creature_files(*this, creature_files());
//             finish_loading();
//         }
//         static std::span<const creature_file<wild_pack>* const> creature_files();  // made by the build
//     };
//
//     // boar.cpp, the only place that names the boar:
//     void register_boar(wild_pack& pack) { pack.register_creature({.name = "wild:boar", ...}); }
//     extern const creature_file<wild_pack> boar_file{.order = 30, .load = register_boar};
//
// A row names the creature, its definition, its built-in spawn rules, its spawn egg and the
// older name aliased to it; `register_creature` does the rest. The base holds what every pack
// needs: its translator, whether a `spawn` data file in its folder replaces the built-in rules,
// and which optional packages of another game are present.

#include <algorithm>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "mods/mobs/mob_def.h"
#include "mods/mobs/spawn_def.h"
#include "platform/package.h"
#include "platform/platform.h"
#include "platform/translate.h"

namespace wh::mods {

class mobs;

// A creature's spawn egg: its label (already translated) and image. An empty label: no egg.
struct creature_egg {
    std::string label;
    std::string image;
    int overlay = 0;  // 1: the image is drawn inside the framework's egg shape
    bool no_creative = false;
};

// One creature kind of a pack.
struct creature_row {
    std::string name;  // "mobs_animal:cow"
    mob_def def;
    std::vector<spawn_def> spawns;  // left out when the pack's spawn file replaces them
    creature_egg egg;
    std::string old_name;  // "mobs:cow"; empty: none
};

// One creature file of a pack: its place in the pack's load order and what it registers. A
// pack's sources define each as `extern const creature_file<the_pack> NAME{...}` at namespace
// scope, on one line of its own; the build (`wh_creature_files`) lists every such definition in
// the pack's `creature_files()`. The order is that of the spawn rules and so of the world's
// random draws: a new file takes a key after those already there, and keys never move.
template <class Pack>
struct creature_file {
    int order = 0;
    void (*load)(Pack&) = nullptr;
};

// Loads a pack's creature files by their order. Two files with one key have no order, and stop
// loading.
template <class Pack>
void load_creature_files(Pack& pack, std::span<const creature_file<Pack>* const> files) {
    std::vector<const creature_file<Pack>*> ordered(files.begin(), files.end());
    std::ranges::sort(ordered, {}, &creature_file<Pack>::order);
    const auto same = std::ranges::adjacent_find(ordered, {}, &creature_file<Pack>::order);
    if (same != ordered.end()) {
        pack.api().registry.abort_loading("two creature files have the load order " + std::to_string((*same)->order));
        return;
    }
    for (const creature_file<Pack>* file : ordered) file->load(pack);
}

// How a pack differs from another at load.
struct creature_pack_def {
    std::string name;                     // the package's name, its translator's domain
    std::vector<std::string_view> probe;  // optional packages its rows ask about
    bool reads_spawn_file = true;         // a `spawn` file in its folder replaces the built-in rules
    // A flag in the framework's `fields` that packs share: a pack that finds its spawn file
    // sets it, and every pack of the flag skips its built-in rules once it is set. Only a
    // pack whose own folder holds the file reads it. Empty: the pack's file counts alone.
    std::string spawn_flag;
};

class creature_pack : public package {
public:
    creature_pack(platform& p, const package_set& loaded, creature_pack_def def);

    platform& api() const { return p_; }
    mobs& framework() const { return fw_; }
    const std::string& name() const { return name_; }
    // The pack's translator; every text of its rows passes through it.
    const translator& S() const { return S_; }
    // An optional package of another game is present ("ethereal", "lucky_block").
    bool has(std::string_view package) const { return present_.contains(package); }
    // The pack's built-in spawn rules are skipped: its spawn file replaces them, or another
    // pack's file set the shared flag.
    bool custom_spawn() const { return custom_spawn_; }

    // The creature type, its spawn rules (unless a spawn file replaces them), its egg and its
    // alias, in that order.
    void register_creature(creature_row row);
    // Reads the spawn file, once every creature it may name is registered: the last call of a
    // pack's constructor.
    void finish_loading();

private:
    platform& p_;
    mobs& fw_;
    std::string name_;
    translator S_;
    std::set<std::string, std::less<>> present_;
    bool custom_spawn_ = false;
    bool own_spawn_file_ = false;
};

}  // namespace wh::mods
