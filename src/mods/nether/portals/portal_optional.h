#pragma once
// The help and loot packages that the Book of Portals is offered to where they are loaded.
// This game has none of them.

#include <string>
#include <string_view>
#include <vector>

#include "platform/optional_packages.h"

namespace wh::mods {

// A help package with its basics category ("doc" together with "doc_basics").
class portal_help {
public:
    static constexpr std::string_view package_name = "doc";
    virtual ~portal_help() = default;
    struct entry {
        std::string name, text;
        std::vector<std::string> images;
        double aspect_ratio = 0.5;
    };
    // True when the entry was added.
    virtual bool add_entry(std::string_view category, std::string_view id, const entry& e) = 0;
};

// A loot package: entries drawn by weight into treasure.
class portal_loot {
public:
    static constexpr std::string_view package_name = "loot";
    virtual ~portal_loot() = default;
    virtual void register_loot(double generic_weight, double books_weight, std::string_view payload) = 0;
};

// The base game's dungeon chests.
class dungeon_loot {
public:
    static constexpr std::string_view package_name = "dungeon_loot";
    virtual ~dungeon_loot() = default;
    virtual void register_item(std::string_view name, double chance) = 0;
};

}  // namespace wh::mods
