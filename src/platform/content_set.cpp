#include <algorithm>

#include "platform/registry.h"

namespace wh {

bool content_set::empty() const {
    return std::none_of(bits_.begin(), bits_.end(), [](bool b) { return b; });
}

std::vector<content_id> content_set::ids() const {
    std::vector<content_id> out;
    for (size_t i = 0; i < bits_.size(); ++i) {
        if (bits_[i]) out.push_back(content_id(i));
    }
    return out;
}

}  // namespace wh
