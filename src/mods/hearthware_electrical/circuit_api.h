#pragma once
// What the light switch asks of an optional circuit package, probed by the name "mesecons".
// This game has none, so both switch forms stand as they were placed; with one, each form is
// a signal source in its own state, and a right-click flips the switch and its signal.

#include <functional>
#include <string_view>
#include <vector>

#include "platform/node.h"

namespace wh::mods {

class circuit_api {
public:
    // The cells a source sends its signal to, as offsets from its own cell, for a node as it
    // stands (they turn with its facing).
    using rules = std::function<std::vector<node_pos>(node)>;

    virtual ~circuit_api() = default;
    // The package's rule set of a button on a wall.
    virtual rules button_rules() const = 0;
    // Nodes of that name are signal sources standing on or off, sending along those rules.
    virtual void declare_receptor(std::string_view node_name, bool on, rules along) = 0;
    // Turns the signal of the source at pos on or off in those cells.
    virtual void receptor_on(node_pos pos, const std::vector<node_pos>& along) = 0;
    virtual void receptor_off(node_pos pos, const std::vector<node_pos>& along) = 0;
};

}  // namespace wh::mods
