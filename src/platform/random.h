#pragma once
// Seeded randomness: the same seed and the same input give the same world.
#include <cstdint>

namespace wh {

class random_source {
public:
    virtual ~random_source() = default;
    virtual std::uint64_t next_u64() = 0;
    // A whole number from lo to hi, both included.
    int range(int lo, int hi) {
        if (hi <= lo) return lo;
        const std::uint64_t span = std::uint64_t(std::int64_t(hi) - lo + 1);
        return int(std::int64_t(lo) + std::int64_t(next_u64() % span));
    }
    // A number in [0, 1).
    double uniform() { return double(next_u64() >> 11) * (1.0 / 9007199254740992.0); }
    bool one_in(double n) { return n <= 1 || uniform() * n < 1.0; }
};

// A small generator of one's own, for what must come out the same from the same seed
// whatever else drew numbers meanwhile (a tunnel seeded by its position in the map).
class seeded_random final : public random_source {
public:
    explicit seeded_random(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next_u64() override {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Near-normal: the sum of a few uniform draws, from lo to hi and most often near their
    // middle; more draws give a narrower bell.
    double near_normal(double lo, double hi, int draws = 6) {
        if (draws < 1) draws = 1;
        double sum = 0;
        for (int i = 0; i < draws; ++i) sum += uniform();
        return lo + (hi - lo) * (sum / draws);
    }

private:
    std::uint64_t state_;
};

}  // namespace wh
