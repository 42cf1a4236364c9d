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

void restore_world_values(world_db& db, clock_impl& clock, rng& random, effect_host& effects, bool fresh_stream) {
    clock_impl::saved_state s = clock.state();
    if (auto us = number_value<std::int64_t>(db, world_keys::game_time_us)) s.game_us = *us;
    if (auto t = number_value<double>(db, world_keys::time_of_day)) s.time_of_day = *t;
    if (auto d = number_value<int>(db, world_keys::day_count)) s.day_count = *d;
    clock.restore(s);
    if (!fresh_stream)
        if (auto state = db.load_value(world_keys::random_state)) random.restore(*state);
    if (auto next = number_value<std::uint64_t>(db, world_keys::next_effect_id)) effects.restore_next_id(*next);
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
