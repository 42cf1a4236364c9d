/*
 * Joins the coordinates with commas and no spaces, signs included: "(1,-2,3)".
 */
#include "base/default/pos_text.h"

namespace wh::base {

std::string pos_text(node_pos p) {
    return "(" + std::to_string(p.x) + "," + std::to_string(p.y) + "," + std::to_string(p.z) + ")";
}

}  // namespace wh::base
