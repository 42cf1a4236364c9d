#pragma once
// Schematics by asset name. A row of shapes matches names (a trailing '*' matches any
// ending) and draws the schematic from a shape and its nodes: the trees of the base game,
// bushes, logs, rocks. A name no row matches gets an empty schematic that places nothing.

#include <memory>
#include <string_view>

#include "platform/terrain.h"

namespace wh::assets {

std::shared_ptr<const schematic> make_schematic(std::string_view name);

}  // namespace wh::assets
