#pragma once
// An entity as a stored block keeps it: its type, where it was, and its saved text.

#include <memory>
#include <string>

#include "platform/math.h"
#include "platform/objects.h"

namespace wh::engine {

struct stored_object {
    std::string name;
    vec3 pos;
    std::string staticdata;
    // An autosave's copy may hold, instead of the text, the entity's copy that the save worker
    // writes it from (entity::peek_staticdata_copy); write_staticdata() puts the text in place.
    std::shared_ptr<const saved_text_copy> text_copy;
    double yaw = 0;  // radians: an object comes back facing the way it faced

    void write_staticdata() {
        if (!text_copy) return;
        staticdata = text_copy->text();
        text_copy.reset();
    }
    bool operator==(const stored_object&) const = default;
};

}  // namespace wh::engine
