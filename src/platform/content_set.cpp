/*
 * Merges sets a word at a time and lists ids by walking the set bits from the lowest up.
 */
#include "platform/content_set.h"

#include <bit>
#include <cstddef>

namespace wh {

void content_set::add_all(const content_set& other) {
    if (other.words_.size() > words_.size()) words_.resize(other.words_.size(), 0);
    for (std::size_t w = 0; w < other.words_.size(); ++w) words_[w] |= other.words_[w];
}

std::vector<content_id> content_set::ids() const {
    std::vector<content_id> out;
    for (std::size_t w = 0; w < words_.size(); ++w) {
        // Each round clears the lowest set bit: 0b1010 in word 1 gives 65, then 67.
        for (std::uint64_t bits = words_[w]; bits != 0; bits &= bits - 1)
            out.push_back(content_id(w * 64 + std::size_t(std::countr_zero(bits))));
    }
    return out;
}

}  // namespace wh
