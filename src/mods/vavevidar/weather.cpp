/*
 * Gives each connected player rain or snow according to the climate and the light where they
 * stand. A step callback gathers time and runs a cycle about every half second, which takes a
 * reading per player and from it sets the sky, the particles and the rain sound. Particles are
 * short-lived and sent anew in each cycle, whereas the sound is one loop per player, whose handle
 * is kept until the rain ends for them or they leave.
 */
#include "mods/vavevidar/weather.h"

#include <algorithm>
#include <cmath>

namespace wh::mods {
namespace {

constexpr int water_level_y = 1;                // the water level: particles vanish there
// The noise is sampled with time in minutes as its coordinate, so this spread is a duration and
// not a distance.
constexpr double precipitation_spread_min = 6;  // time scale of the precipitation noise, minutes
constexpr double precipitation_offset = -0.4;   // higher makes rain more frequent
constexpr double cycle_s = 0.5;                 // seconds between cycles
constexpr int flakes_a_cycle = 32;              // snowflakes per player and cycle
constexpr int drops_a_cycle = 128;              // raindrops per player and cycle
constexpr double rain_gain = 0.2;
constexpr bool particles_collide = false;
constexpr int night_grey = 39;  // overcast grey at night
constexpr int day_grey = 175;   // overcast grey by day
constexpr double sky_change_chance = 0.1;
constexpr double freezing_below = 35;
constexpr double particle_size = 2.8;
// Ten steps of 0.05 s add up to a hair under 0.5 s: without this the cycle would wait for an
// eleventh step and come every 0.55 s.
constexpr double time_epsilon_s = 1e-9;

const noise_params precipitation_noise{
    .offset = 0,
    .scale = 1,
    .spread = {precipitation_spread_min, precipitation_spread_min, precipitation_spread_min},
    .seed = 813,
    .octaves = 1,
    .persistence = 0,
    .lacunarity = 2.0};

}  // namespace

weather::weather(platform& p, const package_set&) : p_(p) {
    p_.clock.on_step([this](double dtime) {
        timer_ += dtime;
        if (timer_ + time_epsilon_s < cycle_s) return;
        // One long step therefore runs a single cycle: 1.3 s gives one, not two.
        timer_ = 0;  // a surplus is dropped
        cycle();
    });
    // Dropping the entry matters as well as the silence: rain starts a sound only for a name
    // without one, so a returning player would otherwise hear nothing.
    p_.players.on_leaveplayer([this](player_ref player, bool) { stop_rain_sound(player.name()); });
}

// Takes the time of day from 0 to 1 and mirrors the second half onto the first, so dusk repeats
// dawn backwards. For 0.8, t becomes 0.2 and the grey is 39 + floor(0.0125 / 0.0521 x 136) = 39 +
// 32 = 71.
int weather::overcast_level(double t) {
    if (t >= 0.5) t = 1 - t;
    if (t <= 0.1875) return night_grey;
    if (t >= 0.2396) return day_grey;
    return night_grey + int(std::floor((t - 0.1875) / 0.0521 * (day_grey - night_grey)));
}

weather::reading weather::read(player_ref player) {
    reading r;
    vec3 pos = player.pos_or({});
    int x = int(std::floor(pos.x)), y = int(std::floor(pos.y)) + 2, z = int(std::floor(pos.z));
    // y is already two above the player's floored height, so the limit is met from a floored
    // height of -4 downwards. The other fields then keep their defaults, and handle leaves before
    // using them.
    if (y < water_level_y - 2) {
        r.below_limit = true;
        return r;
    }
    // The terrain's own climate, so that snow falls over the frozen biomes and no rain over deserts.
    double t = p_.terrain.heat({x, 0, z});
    double h = p_.terrain.humidity({x, 0, z});
    if (!precipitation_) precipitation_ = p_.terrain.make_noise(precipitation_noise);
    // The sample depends on time alone, so players share one value and differ through heat and
    // humidity.
    double precip = precipitation_->at(p_.clock.process_seconds() / 60.0, 0.0);
    r.freezing = t < freezing_below;
    // With humidity 80 the first test passes while the noise is below 30 / 50 - 0.4 = 0.2. The
    // second rules out dry, hot places: heat 50 and humidity 20 give 20 - 7.4 = 12.6, under the
    // 15.7 needed.
    r.precipitating = precip < (h - 50) / 50 + precipitation_offset && h - (14.0 / 95.0) * t > 1496.0 / 95.0;
    // Light is asked for at midday, so night does not count as a roof. An unknown value becomes 0
    // and counts as indoors.
    r.outside = p_.map.natural_light({x, y, z}, 0.5).value_or(0) == 15;
    return r;
}

void weather::cycle() {
    for (player_ref player : p_.players.connected()) handle(player);
}

void weather::handle(player_ref player) {
    const std::string name = player.name();
    reading r = read(player);
    if (r.below_limit) {
        stop_rain_sound(name);
        return;
    }
    // At two cycles a second this comes to about one sky update per player every five seconds. It
    // follows precipitation alone, so the sky also turns grey for players under a roof.
    if (p_.random.uniform() < sky_change_chance) {
        if (r.precipitating) {
            auto s = std::uint32_t(overcast_level(p_.clock.time_of_day()));
            std::uint32_t blue = std::min<std::uint32_t>(255, s + 16);
            player.set_sky(
                {.type = sky_type::plain, .base_color = 0xFF000000u | (s << 16) | (s << 8) | blue, .clouds = true});
        } else {
            player.set_sky(sky_params{});
        }
    }
    // Snow has no sound, so frost ends the loop too. This must come before the return below, or
    // the sound would go on indoors.
    if (!r.precipitating || !r.outside || r.freezing) stop_rain_sound(name);
    if (!r.precipitating || !r.outside) return;

    vec3 pos = player.pos_or({});
    int x = int(std::floor(pos.x)), y = int(std::floor(pos.y)) + 2, z = int(std::floor(pos.z));
    if (r.freezing)
        snow(player, x, y, z);
    else
        rain(player, x, y, z);
}

void weather::snow(player_ref player, int x, int y, int z) {
    // Flakes fall 2 a second from y + 12, so this is the time to reach the water level, at most 9
    // s: y = 3 gives 14 / 2 = 7 s.
    const double life = std::min(9.0, (y + 12 - water_level_y) / 2.0);
    for (int i = 0; i < flakes_a_cycle; ++i) {
        p_.effects.add_particle({
            .pos = {double(x - 24 + p_.random.range(0, 48)), double(y + 12), double(z - 24 + p_.random.range(0, 48))},
            .velocity = {(-20 + p_.random.range(0, 40)) / 100.0, -2.0, (-20 + p_.random.range(0, 40)) / 100.0},
            .expirationtime = life,
            .size = particle_size,
            .collisiondetection = particles_collide,
            .vertical = false,
            .texture = "vavevidar_snowflake" + std::to_string(p_.random.range(1, 12)) + ".png",
            .playername = player.name(),
        });
    }
}

void weather::rain(player_ref player, int x, int y, int z) {
    const std::string name = player.name();
    for (int i = 0; i < drops_a_cycle; ++i) {
        // Starts 10 to 14 above y in steps of 0.1. At speed 10 a drop from height 13 lives (13 -
        // 1) / 10 = 1.2 s.
        double spawn_y = y + 10 + p_.random.range(0, 40) / 10.0;
        p_.effects.add_particle({
            .pos = {double(x - 12 + p_.random.range(0, 24)), spawn_y, double(z - 12 + p_.random.range(0, 24))},
            .velocity = {0, -10.0, 0},
            .expirationtime = std::min(1.8, (spawn_y - water_level_y) / 10.0),
            .size = particle_size,
            .collisiondetection = particles_collide,
            .vertical = true,
            .texture = "vavevidar_raindrop.png",
            .playername = name,
        });
    }
    // Runs in each rainy cycle, so the lookup keeps loops from piling up. A start that gives no
    // handle is not stored and is tried again next cycle.
    if (!rain_sounds_.contains(name)) {
        auto id =
            p_.effects.sound_play({.name = "vavevidar_rain"}, {.to_player = name, .gain = rain_gain, .loop = true});
        if (id) rain_sounds_[name] = id;
    }
}

// Does nothing for a player without a running sound, so callers need not check first.
void weather::stop_rain_sound(const std::string& player) {
    auto it = rain_sounds_.find(player);
    if (it == rain_sounds_.end()) return;
    p_.effects.sound_stop(it->second);
    rain_sounds_.erase(it);
}

}  // namespace wh::mods
