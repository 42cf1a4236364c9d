#pragma once
// One stream of randomness a world (xoshiro256**, seeded through splitmix64). Every draw of
// the game comes from here, so the same seed and the same input give the same world.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/random.h"

namespace wh::engine {

class rng final : public random_source {
public:
    explicit rng(std::uint64_t seed);
    std::uint64_t next_u64() override;

    // The stream's position as text, so a world can carry on where it stopped.
    std::string state_text() const;
    // False (and nothing changed) when the text is not a state written by state_text.
    bool restore(std::string_view text);

private:
    std::array<std::uint64_t, 4> s_{};
};

// A seed from a text: a whole number stands for itself, any other text is hashed.
std::uint64_t seed_from_text(std::string_view text);

}  // namespace wh::engine
