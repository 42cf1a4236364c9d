#pragma once
// Flowing cave water is heard near each player: every 3.5 s a search around the player's
// eyes finds the water that sounds, and a water sound plays to that player alone at the
// middle of it, louder the more water there is.

#include <string>
#include <vector>

#include "platform/platform.h"

namespace wh::mods {

struct ambient_sound_rule {
    std::string sound;
    std::vector<std::string> trigger;  // node names that make the sound
    double base_volume = 0;            // gain for a single node
    double per_node = 0;               // gain added for each node found
    double max_volume = 0;
    content_set trigger_ids;  // the same, once loading has ended
};

class cave_water_sound {
public:
    static constexpr int radius = 8;  // nodes from the centre on each axis
    static constexpr double cycle_seconds = 3.5;

    explicit cave_water_sound(platform& p);

    // What one player would hear now: a sound of each rule that found water, at the middle
    // of that water.
    struct heard {
        std::string sound;
        vec3 pos;
        double gain;
    };
    std::vector<heard> listen(player_ref player) const;
    // One sound update for one player: plays what listen() finds, to that player alone.
    void update_sound(player_ref player);
    const std::vector<ambient_sound_rule>& rules() const { return allsounds_; }

private:
    void cyclic_update();

    platform& p_;
    std::vector<ambient_sound_rule> allsounds_;
    std::vector<std::string> cache_triggers_;  // every rule's triggers, gathered once
};

}  // namespace wh::mods
