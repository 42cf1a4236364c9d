#include "engine/core/world_values.h"

#include <charconv>
#include <random>

#include "engine/core/clock_impl.h"
#include "engine/core/effect_host.h"
#include "engine/core/rng.h"
#include "engine/storage/save_batch.h"
#include "engine/storage/world_db.h"

namespace wh::engine {

namespace {

// The counters a world keeps and their bounds: packages hold ids and times as numbers, which
// are exact up to 2^53, and a counter that starts at its bound runs for centuries of play
// before it could wrap (a game day adds one to the day count).
struct counter_bound {
    std::string_view key;
    std::int64_t most;
};
constexpr counter_bound game_time_bound{world_keys::game_time_us, std::int64_t(1) << 53};
constexpr counter_bound day_count_bound{world_keys::day_count, std::int64_t(1) << 30};
constexpr counter_bound effect_id_bound{world_keys::next_effect_id, std::int64_t(1) << 53};

template <class T>
std::optional<T> number_value(world_db& db, std::string_view key) {
    auto text = db.load_value(key);
    if (!text) return std::nullopt;
    T n{};
    auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), n);
    if (ec != std::errc{} || end != text->data() + text->size()) return std::nullopt;
    return n;
}

std::uint64_t fresh_seed() {
    std::random_device rd;
    return (std::uint64_t(rd()) << 32) ^ rd();
}

template <class T>
std::string text_of(T n) {
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, n);
    return std::string(buf, end);
}

}  // namespace

std::uint64_t world_seed(world_db& db, std::optional<std::uint64_t> asked) {
    if (auto stored = number_value<std::uint64_t>(db, world_keys::seed)) return *stored;
    return asked.value_or(fresh_seed());
}

std::string restore_world_values(world_db& db, clock_impl& clock, rng& random, effect_host& effects,
                                 bool fresh_stream) {
    // A counter that is no whole number from 0 to its bound would wrap or start again, and
    // times and ids would repeat: such a world is refused, as it stands.
    const counter_bound bounds[3] = {game_time_bound, day_count_bound, effect_id_bound};
    std::int64_t counters[3] = {clock.state().game_us, clock.state().day_count, std::int64_t(effects.next_id())};
    for (int i = 0; i < 3; ++i) {
        auto text = db.load_value(bounds[i].key);
        if (!text) continue;
        auto n = number_value<std::int64_t>(db, bounds[i].key);
        if (!n || *n < 0 || *n > bounds[i].most)
            return "World '" + db.world_name() + "': its value " + std::string(bounds[i].key) + " = \"" +
                   text->substr(0, 40) + "\" is not a whole number from 0 to " + std::to_string(bounds[i].most) +
                   "; the world was not opened, and nothing of it was changed";
        counters[i] = *n;
    }
    clock_impl::saved_state s = clock.state();
    s.game_us = counters[0];
    s.day_count = int(counters[1]);
    if (auto t = number_value<double>(db, world_keys::time_of_day)) s.time_of_day = *t;
    clock.restore(s);
    if (!fresh_stream)
        if (auto state = db.load_value(world_keys::random_state)) random.restore(*state);
    effects.restore_next_id(std::uint64_t(counters[2]));
    return {};
}

void add_world_values(save_batch& batch, std::uint64_t seed, const clock_impl& clock, const rng& random,
                      const effect_host& effects) {
    auto s = clock.state();
    batch.world_values[std::string(world_keys::seed)] = text_of(seed);
    batch.world_values[std::string(world_keys::game_time_us)] = text_of(s.game_us);
    batch.world_values[std::string(world_keys::time_of_day)] = text_of(s.time_of_day);
    batch.world_values[std::string(world_keys::day_count)] = text_of(s.day_count);
    batch.world_values[std::string(world_keys::random_state)] = random.state_text();
    batch.world_values[std::string(world_keys::next_effect_id)] = text_of(effects.next_id());
}

}  // namespace wh::engine
