#pragma once
// The package's own wormhole nodes and portal types.

#include "mods/nether/portals/portal_framework.h"

namespace wh::mods {

class nether;

// "nether:portal" and "nether:portal_alt".
void register_wormhole_nodes(portal_framework& portals, const translator& S);
// The ice platform to the floating lands and the tin ring along the surface, each only where
// its setting is on.
void register_example_portals(platform& p, portal_framework& portals, const translator& S);
// The obsidian doorway between the surface and the realm.
void register_nether_portal(platform& p, portal_framework& portals, nether& pkg, const translator& S);

}  // namespace wh::mods
