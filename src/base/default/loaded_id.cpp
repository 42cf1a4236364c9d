/*
 * Looks names up when loading ends and writes the result through a shared pointer, so copies taken
 * earlier see it too; until then an id reads content_unknown.
 */
#include "base/default/loaded_id.h"

namespace wh::base {

loaded_id::loaded_id(registry& r, std::string name) : id_(std::make_shared<content_id>(content_unknown)) {
    r.on_mods_loaded([&r, id = id_, name = std::move(name)] { *id = r.id(name); });
}

loaded_set::loaded_set(registry& r, std::vector<std::string> names) : set_(std::make_shared<content_set>()) {
    r.on_mods_loaded([&r, set = set_, names = std::move(names)] { *set = r.ids(names); });
}

}  // namespace wh::base
