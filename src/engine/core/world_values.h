#pragma once
// The values a world keeps beside its blocks and players: its seed, the clock, where the
// random stream stands and the next sound and spawner id. They go into every save, in the
// same transaction as everything else.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace wh::engine {

class world_db;
class clock_impl;
class rng;
class effect_host;
struct save_batch;

namespace world_keys {
inline constexpr std::string_view seed = "seed";
inline constexpr std::string_view game_time_us = "game_time_us";
inline constexpr std::string_view time_of_day = "time_of_day";
inline constexpr std::string_view day_count = "day_count";
inline constexpr std::string_view random_state = "random_state";
inline constexpr std::string_view next_effect_id = "next_effect_id";
}  // namespace world_keys

// The world's seed: the stored one, else the one asked for, else a fresh one.
std::uint64_t world_seed(world_db& db, std::optional<std::uint64_t> asked);

// Puts the clock and the effect counter back as the world last saved them; the random stream
// too, unless `fresh_stream` (a seed given on the command line fixes every draw from the start).
// A counter out of its range (hand-edited, say) would wrap: then nothing is restored, and the
// error, which names the world, comes back.
[[nodiscard]] std::string restore_world_values(world_db& db, clock_impl& clock, rng& random, effect_host& effects,
                                               bool fresh_stream);
void add_world_values(save_batch& batch, std::uint64_t seed, const clock_impl& clock, const rng& random,
                      const effect_host& effects);

}  // namespace wh::engine
