// The bathroom package's load: the tiles, the fittings, the plumbing, then the old names.
#include "mods/hearthware_bathroom/bathroom.h"

#include "mods/hearthware_common/hearthware.h"
#include "mods/tintwheel/tintwheel.h"

namespace wh::mods {

hearthware_bathroom::hearthware_bathroom(platform& p, const package_set& loaded)
    : p_(p),
      hw_(*loaded.find_as<hearthware>()),
      tw_(loaded.find_as<tintwheel>()),
      S_(p.translator_for("hearthware_bathroom")) {
    register_tiles();
    register_fittings();
    register_plumbing();
    register_aliases_and_conversion();
}

}  // namespace wh::mods
