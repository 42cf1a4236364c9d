#pragma once
// A set of content ids, built once from names and "group:" entries (the registry's `ids`),
// for tests on a per-step or per-node path that compare no names.

#include <vector>

#include "platform/node.h"

namespace wh {

class content_set {
public:
    bool contains(content_id id) const { return id < bits_.size() && bits_[id]; }
    void add(content_id id) {
        if (id >= bits_.size()) bits_.resize(size_t(id) + 1, false);
        bits_[id] = true;
        any_ = true;
    }
    bool empty() const { return !any_; }
    std::vector<content_id> ids() const;

private:
    std::vector<bool> bits_;
    bool any_ = false;
};

}  // namespace wh
