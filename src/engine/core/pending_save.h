#pragma once
// A save handed to the save worker: what it took from the rooms, to be marked as saved once
// the worker says it committed. What changed after it was taken stays for the next save.

#include <map>
#include <string>
#include <vector>

#include "engine/map/world_map.h"
#include "engine/storage/save_batch.h"

namespace wh::engine {

struct pending_save {
    map_changes map;
    std::vector<package_storage_change> package_storage;
    std::map<std::string, std::string, std::less<>> leaving_players;
    std::map<std::string, std::vector<std::string>, std::less<>> privileges;
};

}  // namespace wh::engine
