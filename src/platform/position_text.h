#pragma once
// Positions as text, the form node metadata and package storage keep them in: "(x,y,z)",
// without spaces, whole numbers without a fraction.

#include <optional>
#include <string>
#include <string_view>

#include "platform/math.h"

namespace wh {

std::string position_text(node_pos p);
std::string position_text(vec3 p);
// Reads "(x,y,z)" back; blanks around the numbers and fractions are allowed, the parentheses
// are not optional. Nothing when the text is no position (empty, a name, a number too many).
std::optional<vec3> parse_position(std::string_view text);

}  // namespace wh
