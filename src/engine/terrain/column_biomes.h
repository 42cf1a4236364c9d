#pragma once
// The biome of one column at any height, looked up again only where some biome's y range
// starts or ends, so that walking a column costs a few look-ups rather than one a node.

#include <algorithm>
#include <limits>

#include "engine/terrain/chunk_passes.h"

namespace wh::engine {

// The biome of one column between two heights, looked up again only where some biome's
// y range starts or ends.
class column_biomes {
public:
    column_biomes(const terrain_content& c, double heat, double humidity) : c_(c), heat_(heat), humidity_(humidity) {}
    biome_id at(int y) {
        if (y < lo_ || y > hi_) refresh(y);
        return current_;
    }

private:
    void refresh(int y) {
        current_ = pick_biome(c_, heat_, humidity_, y);
        size_t band = size_t(c_.band_of(y));
        lo_ = band > 0 ? c_.biome_edges[band - 1] : std::numeric_limits<int>::min();
        hi_ = band < c_.biome_edges.size() ? c_.biome_edges[band] - 1 : std::numeric_limits<int>::max();
    }
    const terrain_content& c_;
    double heat_, humidity_;
    biome_id current_ = no_biome;
    int lo_ = 1, hi_ = 0;
};

}  // namespace wh::engine
