#include "engine/core/effect_host.h"

#include <algorithm>
#include <cmath>

#include "engine/core/event_log.h"

namespace wh::engine {

namespace {
// A particle or spawner time that is not a sensible number of seconds lasts one second.
double sane_seconds(double s) { return std::isfinite(s) && s >= 0 ? std::min(s, 3600.0) : 1.0; }
}  // namespace

effect_host::effect_host(event_log* events) : events_(events) {}

std::uint64_t effect_host::sound_play(const sound_spec& sound, const sound_params& params, bool ephemeral) {
    std::uint64_t id = next_id_++;
    if (sound.empty()) return id;
    // A gain below zero (or no number at all), the sound's or the call's, is silence: such a
    // sound is heard by nobody, also where two of them would multiply to a loud one.
    if (!(sound.gain >= 0) || !(params.gain >= 0)) return id;
    const double gain = sound.gain * params.gain;
    if (events_ && heard_here(params.to_player)) events_->sound(sound.name);
    // An ephemeral sound (a footstep, a dig) is kept for its time too, so that the window plays
    // it; only a looped one is always given a handle, since nothing else could end it.
    sounds_[id] = {.sound = sound, .params = params, .gain = gain, .ephemeral = ephemeral && !params.loop};
    return id;
}

void effect_host::sound_stop(std::uint64_t id) {
    if (auto it = sounds_.find(id); it != sounds_.end() && !it->second.ephemeral) sounds_.erase(it);
}

void effect_host::sound_fade(std::uint64_t id, double step, double gain) {
    auto it = sounds_.find(id);
    if (it == sounds_.end() || it->second.ephemeral || !std::isfinite(step) || !std::isfinite(gain)) return;
    it->second.fade_step = std::abs(step);
    it->second.fade_to = std::max(0.0, gain);
}

void effect_host::add_particle(const particle_def& p) {
    if (events_ && heard_here(p.playername)) events_->particle(p.texture);
    if (particles_.size() >= effect_host::most_particles) particles_.erase(particles_.begin());
    particles_.push_back({p, sane_seconds(p.expirationtime)});
}

std::uint64_t effect_host::add_particlespawner(const particlespawner_def& p) {
    std::uint64_t id = next_id_++;
    if (events_ && heard_here(p.playername)) events_->particle(p.texture);
    spawners_[id] = {p, sane_seconds(p.time)};
    return id;
}

void effect_host::delete_particlespawner(std::uint64_t id) { spawners_.erase(id); }

void effect_host::step(double dtime) {
    for (auto it = sounds_.begin(); it != sounds_.end();) {
        auto& s = it->second;
        if (s.fade_step > 0) {
            double d = s.fade_step * dtime;
            s.gain = s.gain > s.fade_to ? std::max(s.fade_to, s.gain - d) : std::min(s.fade_to, s.gain + d);
        }
        if (!s.params.loop) s.left_s -= dtime;
        bool faded_out = s.fade_step > 0 && s.gain <= 0;
        it = (faded_out || (!s.params.loop && s.left_s <= 0)) ? sounds_.erase(it) : std::next(it);
    }
    for (auto it = spawners_.begin(); it != spawners_.end();) {
        bool forever = it->second.def.time <= 0;
        if (!forever) it->second.left_s -= dtime;
        it = (!forever && it->second.left_s <= 0) ? spawners_.erase(it) : std::next(it);
    }
    for (auto& p : particles_) p.left_s -= dtime;
    std::erase_if(particles_, [](const live_particle& p) { return p.left_s <= 0; });
}

}  // namespace wh::engine
