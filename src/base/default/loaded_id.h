#pragma once
// Ids of names, known once loading has ended. Handlers that run in the world compare ids
// rather than names; a copy shares the one look-up.

#include <memory>
#include <string>
#include <vector>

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

// Names and "group:" entries, as a set of ids.
class loaded_set {
public:
    loaded_set(registry& r, std::vector<std::string> names_and_groups);
    bool contains(content_id id) const { return set_->contains(id); }
    bool has(node n) const { return set_->contains(n.id); }

private:
    std::shared_ptr<content_set> set_;
};

}  // namespace wh::base
