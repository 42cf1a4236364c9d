#pragma once
// Reading the words of a command: positions `x,y,z`, objects `#ID`, numbers, faces and
// inventory slots. A reader gives nothing and says why in `error` for a malformed word;
// nothing is ever taken from a word half-read.

#include <optional>
#include <string>
#include <string_view>

#include "platform/inventory.h"
#include "platform/math.h"

namespace wh::app {

// A finite number; NaN, infinities and trailing rubbish are errors.
std::optional<double> parse_number(std::string_view word, std::string& error);
// A whole number within [lo, hi].
std::optional<long long> parse_whole(std::string_view word, long long lo, long long hi, std::string& error);

// `x,y,z` of finite numbers, each within the world.
std::optional<vec3> parse_position(std::string_view word, std::string& error);
// The node at `x,y,z` (nodes are centred on whole numbers).
std::optional<node_pos> parse_node_position(std::string_view word, std::string& error);

// `#ID`: the number the console gave an object.
std::optional<std::uint64_t> parse_object_number(std::string_view word, std::string& error);
inline bool names_object(std::string_view word) { return !word.empty() && word[0] == '#'; }

// A face of a node for `place`: the direction from the node to the cell in front of it.
std::optional<node_pos> parse_face(std::string_view word, std::string& error);

// A slot of an inventory, counted from 1: `main:1`, or a node's `3,1,0/fuel:1`.
struct slot_ref {
    std::optional<node_pos> node;  // absent: the acting player's inventory
    std::string list;
    int index = 0;  // from 0
};
std::optional<slot_ref> parse_slot(std::string_view word, std::string& error);

}  // namespace wh::app
