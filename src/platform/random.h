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

}  // namespace wh
