#pragma once
// Decorative fire that never spreads nor burns out: ice fire, lit by igniting ice; a small
// campfire that hurts whoever stands in it; glowing embers; and chimney tops that smoke. The
// flames and smoke are particle spawners whose ids the nodes keep in their metadata; they are
// started again whenever their block loads.

#include <string_view>

#include "platform/platform.h"

namespace wh::mods {

class ziri_duvo final : public package {
public:
    static constexpr std::string_view package_name = "ziri_duvo";
    ziri_duvo(platform& p, const package_set& loaded);

private:
    void fire_particles_on(node_pos pos);
    void fire_particles_off(node_pos pos);
    void start_fire_effects(node_pos pos, bool chimney);
    void stop_smoke(node_pos pos);
    void stop_sound_later(long long handle);
    void extinguish_sound(node_pos pos);
    void register_nodes(const package_set& loaded);
    void register_reloads();

    platform& p_;
    translator S_;
};

}  // namespace wh::mods
