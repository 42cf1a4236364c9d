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
        lo_ = std::numeric_limits<int>::min();
        hi_ = std::numeric_limits<int>::max();
        for (const auto& b : c_.biomes)
            for (int edge : {b.y_min, b.y_max + 1}) {
                if (edge <= y)
                    lo_ = std::max(lo_, edge);
                else
                    hi_ = std::min(hi_, edge - 1);
            }
    }
    const terrain_content& c_;
    double heat_, humidity_;
    biome_id current_ = no_biome;
    int lo_ = 1, hi_ = 0;
};

}  // namespace wh::engine
