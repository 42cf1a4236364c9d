#pragma once
// The bathroom's decor: palette-coloured wall and floor tiles, a medicine cabinet that opens
// and holds six stacks, a toilet that opens and flushes, a sink, taps, a shower tray and
// shower head with running water, clawfoot bathtubs and small fittings. The old single-colour
// tiles of earlier worlds become coloured tiles once, when their block is first loaded.

#include <string_view>

#include "platform/platform.h"

namespace wh::mods {

class hearthware;

class hearthware_bathroom final : public package {
public:
    static constexpr std::string_view package_name = "hearthware_bathroom";
    hearthware_bathroom(platform& p, const package_set& loaded);

private:
    platform& p_;
    hearthware& hw_;
    translator S_;
    // Where the taps and the shower run, known once loading is over.
    content_set basins_, shower_floors_;
};

}  // namespace wh::mods
