#pragma once
// A small seeded generator for the passes: each pass of each chunk draws from its own
// stream, so the same seed gives the same chunk whatever else ran before it.
#include <cstdint>

namespace wh::engine {

class chunk_random {
public:
    explicit chunk_random(std::uint64_t seed, std::uint64_t stream = 0)
        : state_(seed ^ (stream * 0x9E3779B97F4A7C15ull)) {
        next();
    }
    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // A whole number from lo to hi, both included.
    int range(int lo, int hi) {
        if (hi <= lo) return lo;
        const std::uint64_t n = std::uint64_t(std::int64_t(hi) - lo + 1), r = next();
        // Squares of a power-of-two side are the common case; the mask gives what % would.
        return lo + int((n & (n - 1)) == 0 ? r & (n - 1) : r % n);
    }
    double uniform() { return double(next() >> 11) * (1.0 / 9007199254740992.0); }
    // True with a chance of p out of 255 (255: always, 0: never).
    bool chance255(int p) { return p >= 255 || (p > 0 && int(next() % 255) < p); }

private:
    std::uint64_t state_;
};

}  // namespace wh::engine
