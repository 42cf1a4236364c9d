#pragma once
#include <string>

namespace wh {

struct sound_spec {
    std::string name;  // empty: no sound
    double gain = 1.0;
    double pitch = 1.0;
    bool empty() const { return name.empty(); }
};

// The sounds a node makes; the base game's tables fill these.
struct node_sounds {
    sound_spec footstep, dig, dug, place, place_failed, fall;
};

}  // namespace wh
