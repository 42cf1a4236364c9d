#pragma once
// A position as text, the way log lines write it and node metadata keeps it: "(1,-5000,7)",
// with no spaces and whole numbers without a decimal point. Reading takes that form back, and
// the same with spaces around the parts, real coordinates or without the parentheses; any
// other text (the empty one, a name) is no position.

#include <optional>
#include <string>
#include <string_view>

#include "platform/math.h"

namespace wh {

std::string pos_text(node_pos p);
// Real coordinates in their shortest exact form: "(1.5,0,-2)".
std::string pos_text(vec3 p);
std::optional<vec3> pos_from_text(std::string_view text);

}  // namespace wh
