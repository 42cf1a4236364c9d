#pragma once
// Some members of an object, copied as the runs of bytes they lie in: a few copies of memory
// where one a member would take many. Members close together go in one run with the few
// bytes between them, which a copy carries along unread.
//
//     const byte_runs runs({{offset_of_health, 8}, {offset_of_timer, 8}, {offset_of_tamed, 1}});
//     unsigned char copy[sizeof(creature)];
//     runs.copy(&some_creature, copy);
//     double health;
//     std::memcpy(&health, copy + runs.at(0), sizeof health);
//
// Only trivially copyable members may be copied so, and only between objects of one type,
// which lay out their members alike. A copy holds at most the object's own size.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <span>
#include <vector>

namespace wh::mods {

class byte_runs {
public:
    // Where a member lies in the object: its first byte and its size.
    struct place {
        std::size_t from = 0, bytes = 0;
    };
    // Bytes between two members that are cheaper to copy with them than to skip.
    static constexpr std::size_t joined_gap = 64;

    byte_runs() = default;
    // The places in any order.
    explicit byte_runs(std::span<const place> places);
    byte_runs(std::initializer_list<place> places) : byte_runs(std::span(places.begin(), places.size())) {}

    // Where the member of the i-th place lies in a copy.
    std::size_t at(std::size_t i) const { return at_[i]; }
    // The bytes a copy takes.
    std::size_t bytes() const { return bytes_; }
    // The number of separate copies that copy() makes.
    std::size_t runs() const { return runs_.size(); }

    // Copies the members of `object` to `to`, which has room for bytes().
    void copy(const void* object, unsigned char* to) const {
        const auto* from = static_cast<const unsigned char*>(object);
        for (const run& r : runs_) std::memcpy(to + r.to, from + r.from, r.bytes);
    }

private:
    struct run {
        std::uint32_t from, bytes, to;
    };
    std::vector<run> runs_;
    std::vector<std::uint32_t> at_;
    std::size_t bytes_ = 0;
};

}  // namespace wh::mods
