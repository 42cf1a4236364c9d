#pragma once
// Two worlds, a small one and one ten times as large, stepped in turn in long blocks, so that
// the cost of a large step against a small one is taken pair by pair, each pair under the same
// load of the machine, rather than from two runs minutes apart. A block holds whole periods of
// the worlds' own work that comes every so many steps; its first few steps, which find the
// caches full of the other world, are stepped but not timed.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace wh::engine::bench {

struct paired_blocks {
    int small_steps;     // a block of the small world
    int large_steps;     // a block of the large one
    int pairs;           // blocks of each, in turn
    int unmeasured = 2;  // steps at the start of each block
    // The counters' names for the two worlds.
    const char* small_name = "small";
    const char* large_name = "large";
    // Every other pair steps the large world first, so that neither world always follows
    // the other.
    bool alternate = false;
    // Runs before each block of either world, outside its time.
    std::function<void()> before_block = {};
};

// Mean step time in ms of each world, and the large one's against the small one's, as medians
// of the pairs, with the pair least in favour as `ratio_worst`.
inline void step_in_pairs(benchmark::State& state, const paired_blocks& b, const std::function<void()>& step_small,
                          const std::function<void()>& step_large) {
    auto block = [&](const std::function<void()>& step, int steps) {
        if (b.before_block) b.before_block();
        double total = 0;
        for (int i = 0; i < steps; ++i) {
            const auto t0 = std::chrono::steady_clock::now();
            step();
            const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
            if (i >= b.unmeasured) total += ms;
        }
        return total / (steps - b.unmeasured);
    };
    std::vector<double> small, large, ratios;
    for (auto _ : state) {
        for (int p = 0; p < b.pairs; ++p) {
            if (b.alternate && p % 2) {
                large.push_back(block(step_large, b.large_steps));
                small.push_back(block(step_small, b.small_steps));
            } else {
                small.push_back(block(step_small, b.small_steps));
                large.push_back(block(step_large, b.large_steps));
            }
            ratios.push_back(large.back() / small.back());
        }
    }
    auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        const std::size_t n = v.size();
        return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
    };
    state.counters[std::string(b.small_name) + "_ms"] = median(small);
    state.counters[std::string(b.large_name) + "_ms"] = median(large);
    state.counters["ratio"] = median(ratios);
    state.counters["ratio_worst"] = *std::max_element(ratios.begin(), ratios.end());
}

}  // namespace wh::engine::bench
