/*
 * Sorts the members by where they start and merges neighbours into runs, so that copy() makes one
 * memcpy a run while at() still answers in the caller's order.
 */
#include "mods/mobs/byte_runs.h"

#include <algorithm>
#include <numeric>

namespace wh::mods {

byte_runs::byte_runs(std::span<const place> places) : at_(places.size()) {
    std::vector<std::size_t> by_from(places.size());
    std::iota(by_from.begin(), by_from.end(), std::size_t(0));
    std::ranges::sort(by_from, {}, [&](std::size_t i) { return places[i].from; });
    for (const std::size_t i : by_from) {
        const place& p = places[i];
        // Places {0, 8}, {16, 8}, {200, 1}: the first two share a run of 24 bytes; 200 > 24 + 64
        // opens another.
        if (runs_.empty() || p.from > runs_.back().from + runs_.back().bytes + joined_gap)
            runs_.push_back({std::uint32_t(p.from), 0, std::uint32_t(bytes_)});
        run& r = runs_.back();
        // A member may lie inside the run already (one member within another).
        const std::size_t end = std::max<std::size_t>(r.from + r.bytes, p.from + p.bytes);
        bytes_ += end - (r.from + r.bytes);
        r.bytes = std::uint32_t(end - r.from);
        at_[i] = std::uint32_t(r.to + (p.from - r.from));
    }
}

}  // namespace wh::mods
