#pragma once
// Sounds and particles. Every sound and spawner id comes from one counter that the world
// keeps in its values, so an id is never 0 and never handed out twice in a world's life;
// stopping or deleting an id that is no longer live does nothing. The host holds what plays
// now (looped sounds, spawners, particles) for the window, and names every sound and
// particle texture in the event log.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/effects.h"

namespace wh::engine {

class event_log;

class effect_host final : public effects {
public:
    // A sound that is not looped counts as playing for this long (nothing here knows its length).
    static constexpr double one_shot_seconds = 2.0;
    // Single particles kept for drawing; past this the oldest go first.
    static constexpr std::size_t most_particles = 10000;

    explicit effect_host(event_log* events);

    std::uint64_t sound_play(const sound_spec& sound, const sound_params& params, bool ephemeral = false) override;
    void sound_stop(std::uint64_t id) override;
    void sound_fade(std::uint64_t id, double step, double gain) override;
    void add_particle(const particle_def& p) override;
    std::uint64_t add_particlespawner(const particlespawner_def& p) override;
    void delete_particlespawner(std::uint64_t id) override;

    // The server's side: time passes for fades, one-shot sounds, spawners and particles.
    void step(double dtime);
    // The event log names sounds and particles meant for everyone or for this player.
    void watch(std::string_view player) { watched_ = player; }

    // The next id to hand out; the world saves it and gives it back when it opens.
    std::uint64_t next_id() const { return next_id_; }
    void restore_next_id(std::uint64_t next) { next_id_ = next > next_id_ ? next : next_id_; }

    struct playing_sound {
        sound_spec sound;
        sound_params params;
        double gain = 1, fade_step = 0, fade_to = 0, left_s = one_shot_seconds;
        bool ephemeral = false;  // heard like any other, but its id stops and fades nothing
    };
    struct live_particle {
        particle_def def;
        double left_s = 0;
    };
    struct live_spawner {
        particlespawner_def def;
        double left_s = 0;  // for a spawner of time 0: until deleted
    };
    const std::map<std::uint64_t, playing_sound>& sounds() const { return sounds_; }
    const std::map<std::uint64_t, live_spawner>& spawners() const { return spawners_; }
    const std::vector<live_particle>& particles() const { return particles_; }

private:
    bool heard_here(std::string_view to_player) const { return to_player.empty() || to_player == watched_; }

    event_log* events_;
    std::string watched_ = "singleplayer";
    std::uint64_t next_id_ = 1;
    std::map<std::uint64_t, playing_sound> sounds_;
    std::map<std::uint64_t, live_spawner> spawners_;
    std::vector<live_particle> particles_;
};

}  // namespace wh::engine
