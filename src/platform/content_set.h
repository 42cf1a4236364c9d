#pragma once
// A set of content ids, built once from names and "group:" entries (the registry's `ids`),
// for tests on a per-step or per-node path that compare no names.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/node.h"

namespace wh {

class content_set {
public:
    bool contains(content_id id) const {
        return std::size_t(id >> 6) < words_.size() && (words_[id >> 6] >> (id & 63) & 1);
    }
    void add(content_id id) {
        if (std::size_t(id >> 6) >= words_.size()) words_.resize(std::size_t(id >> 6) + 1, 0);
        words_[id >> 6] |= std::uint64_t(1) << (id & 63);
    }
    // Adds every id of the other set.
    void add_all(const content_set& other);
    bool empty() const { return words_.empty(); }
    // In increasing order.
    std::vector<content_id> ids() const;

private:
    // One bit an id; a word exists only up to the highest id added, so the set is empty
    // exactly when there are none.
    std::vector<std::uint64_t> words_;
};

}  // namespace wh
