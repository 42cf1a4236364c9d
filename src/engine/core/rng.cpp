/*
 * Spreads one 64-bit seed over four state words, steps them for each draw, and writes or reads
 * them as text so that a stream can continue. A restored state gives the same draws as the one
 * that was saved.
 */
#include "engine/core/rng.h"

#include <charconv>

namespace wh::engine {

namespace {

std::uint64_t splitmix64(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

}  // namespace

rng::rng(std::uint64_t seed) {
    for (auto& word : s_) word = splitmix64(seed);
}

std::uint64_t rng::next_u64() {
    const std::uint64_t result = rotl(s_[1] * 5, 7) * 9;
    // Taken before s_[1] is mixed below; the order of these steps is part of the sequence.
    const std::uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = rotl(s_[3], 45);
    return result;
}

std::string rng::state_text() const {
    std::string out;
    for (auto word : s_) {
        // A 64-bit word takes at most 16 hex digits, and to_chars adds no terminator.
        char buf[17];
        auto [end, ec] = std::to_chars(buf, buf + 16, word, 16);
        if (!out.empty()) out += ' ';
        out.append(buf, end);
    }
    return out;
}

bool rng::restore(std::string_view text) {
    // Parsed into a local array, so a text that fails halfway leaves the stream as it was.
    std::array<std::uint64_t, 4> words{};
    const char* p = text.data();
    const char* end = text.data() + text.size();
    for (auto& word : words) {
        while (p < end && *p == ' ') ++p;
        auto [next, ec] = std::from_chars(p, end, word, 16);
        if (ec != std::errc{}) return false;
        p = next;
    }
    if (p != end || (words[0] | words[1] | words[2] | words[3]) == 0) return false;  // all zero never moves
    s_ = words;
    return true;
}

std::uint64_t seed_from_text(std::string_view text) {
    std::uint64_t n = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    // "42" gives 42, while "42a", "-1" and numbers beyond 64 bits fall through to the hash.
    if (ec == std::errc{} && end == text.data() + text.size() && !text.empty()) return n;
    std::uint64_t h = 0xCBF29CE484222325ull;  // FNV-1a
    for (unsigned char c : text) h = (h ^ c) * 0x100000001B3ull;
    return h;
}

}  // namespace wh::engine
