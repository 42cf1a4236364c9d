#include "base/default/loaded_id.h"

namespace wh::base {

loaded_id::loaded_id(registry& r, std::string name) : id_(std::make_shared<content_id>(content_unknown)) {
    r.on_mods_loaded([&r, id = id_, name = std::move(name)] { *id = r.id(name); });
}

}  // namespace wh::base
