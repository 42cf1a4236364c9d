#pragma once
// Everything one save writes, as one transaction: the world on disk always equals one of
// its saves, so an item moved between a chest and a player is never in both or in neither.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/math.h"

namespace wh::engine {

struct package_storage_change {
    std::string package;
    std::string key;
    std::optional<std::string> value;  // nothing: the key was removed
};

struct save_batch {
    // Changed blocks by block coordinates, encoded and compressed as the world file holds them.
    std::map<node_pos, std::string> blocks;
    // Players by name, as the players room encodes them.
    std::map<std::string, std::string> players;
    // Privileges by player name: the whole set, replacing the stored one.
    std::map<std::string, std::vector<std::string>> privileges;
    std::vector<package_storage_change> package_storage;
    // World values (the clock, the seed and the like) by key.
    std::map<std::string, std::string> world_values;

    bool empty() const {
        return blocks.empty() && players.empty() && privileges.empty() && package_storage.empty() &&
               world_values.empty();
    }
};

}  // namespace wh::engine
