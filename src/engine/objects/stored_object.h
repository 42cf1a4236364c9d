#pragma once
// An entity as a stored block keeps it: its type, where it was, and its saved text.

#include <string>

#include "platform/math.h"

namespace wh::engine {

struct stored_object {
    std::string name;
    vec3 pos;
    std::string staticdata;
    bool operator==(const stored_object&) const = default;
};

}  // namespace wh::engine
