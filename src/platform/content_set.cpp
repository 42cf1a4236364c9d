#include <algorithm>

#include "platform/content_set.h"

namespace wh {

std::vector<content_id> content_set::ids() const {
    std::vector<content_id> out;
    for (size_t i = 0; i < bits_.size(); ++i) {
        if (bits_[i]) out.push_back(content_id(i));
    }
    return out;
}

}  // namespace wh
