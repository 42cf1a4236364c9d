#pragma once
// The base game's node-sound tables. Each takes a table of its own (a node that wants a
// different dig sound, say) and fills the entries it leaves empty, first from the kind's
// sounds and then from the general ones, so `sounds::wood({.dig = ...})` keeps its dig.

#include "platform/sound.h"

namespace wh::base::sounds {

node_sounds general(node_sounds own = {});
node_sounds stone(node_sounds own = {});
node_sounds dirt(node_sounds own = {});
node_sounds sand(node_sounds own = {});
node_sounds gravel(node_sounds own = {});
node_sounds wood(node_sounds own = {});
node_sounds leaves(node_sounds own = {});
node_sounds glass(node_sounds own = {});
node_sounds ice(node_sounds own = {});
node_sounds metal(node_sounds own = {});
node_sounds water(node_sounds own = {});
node_sounds snow(node_sounds own = {});
// Dirt under grass: dirt, with the grass footstep.
node_sounds grass(node_sounds own = {});

}  // namespace wh::base::sounds
