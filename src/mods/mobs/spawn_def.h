#pragma once
// Spawn rules: where, when and how often a creature type appears by itself. A pack passes a
// `spawn_def` to `spawn`; a pack's `spawn` data file holds rules of the same shape, read by
// `read_spawn_file` (docs/spawn-files.md tells the format).

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math.h"

namespace wh::mods {

class mob;

struct spawn_def {
    std::string name;  // the creature type
    std::vector<std::string> nodes = {"group:soil", "group:stone"};
    std::vector<std::string> neighbors = {"air"};
    int min_light = 0, max_light = 15;
    double interval = 30;  // seconds
    double chance = 5000;  // one in this many matching nodes a run
    int active_object_count = 1;
    int min_height = -31000, max_height = 31000;
    std::optional<bool> day_toggle;  // true: day only; false: night only; absent: any time
    std::function<void(mob&, vec3 pos)> on_spawn;
    bool on_map_load = false;  // a load-time action instead of the timed one
};

// A pack's spawn file read into rules; what could not be read is in `problems` as
// "file:line: message", and those lines are skipped.
struct spawn_file {
    std::vector<spawn_def> rules;
    std::vector<std::string> problems;
};
spawn_file read_spawn_file(std::string_view text, std::string_view file_name);

}  // namespace wh::mods
