#pragma once
// A position as log lines write it: "(1,2,3)".

#include <string>

#include "platform/math.h"

namespace wh::base {

std::string pos_text(node_pos p);

}  // namespace wh::base
