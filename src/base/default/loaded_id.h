#pragma once
// The id of a name, known once loading has ended. Handlers that run in the world compare
// ids rather than names; a copy shares the one look-up.

#include <memory>
#include <string>

#include "platform/registry.h"

namespace wh::base {

class loaded_id {
public:
    loaded_id(registry& r, std::string name);
    content_id operator*() const { return *id_; }
    bool is(node n) const { return n.id == *id_; }

private:
    std::shared_ptr<content_id> id_;
};

}  // namespace wh::base
