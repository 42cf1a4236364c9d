#pragma once
// Sounds and particles. Sound and spawner ids are never 0 and never repeat in a world's
// life, since packages store them; stopping a stale one does nothing.

#include <cstdint>
#include <optional>
#include <string>

#include "platform/math.h"
#include "platform/object_ref.h"
#include "platform/sound.h"

namespace wh {

struct sound_params {
    std::optional<vec3> pos;
    object_ref object;
    std::string to_player;  // empty: everyone in range
    double gain = 1.0, pitch = 1.0, fade = 0;
    double max_hear_distance = 32;
    bool loop = false;
};

// A texture of frames stacked from top to bottom, shown in turn: each frame w by h pixels,
// the whole cycle taking `length` seconds.
struct vertical_frames {
    int frame_w = 16, frame_h = 16;
    double length = 1.0;
};

struct particle_def {
    vec3 pos, velocity, acceleration;
    double expirationtime = 1;
    double size = 1;
    bool collisiondetection = false;
    bool vertical = false;
    std::string texture;
    std::optional<vertical_frames> animation;
    std::string playername;
    int glow = 0;
};

struct particlespawner_def {
    int amount = 1;
    double time = 1;  // 0: until deleted
    vec3 minpos, maxpos, minvel, maxvel, minacc, maxacc;
    double minexptime = 1, maxexptime = 1, minsize = 1, maxsize = 1;
    bool collisiondetection = false;
    bool collision_removal = false;  // a particle that hits a node disappears
    bool vertical = false;
    std::string texture;
    std::optional<vertical_frames> animation;
    std::string playername;
    object_ref attached;
    int glow = 0;
};

class effects {
public:
    virtual ~effects() = default;
    // A sound whose own gain or whose call's gain is negative, or not a number, plays as silence; it
    // still gets an id.
    virtual std::uint64_t sound_play(const sound_spec& sound, const sound_params& params, bool ephemeral = false) = 0;
    virtual void sound_stop(std::uint64_t id) = 0;
    virtual void sound_fade(std::uint64_t id, double step, double gain) = 0;
    virtual void add_particle(const particle_def& p) = 0;
    virtual std::uint64_t add_particlespawner(const particlespawner_def& p) = 0;
    virtual void delete_particlespawner(std::uint64_t id) = 0;
};

}  // namespace wh
