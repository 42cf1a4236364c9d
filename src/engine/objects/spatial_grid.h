#pragma once
// A uniform grid over object origins, so that radius queries and counts by type cost what the
// occupied cells near the query cost, not what every loaded object costs.

#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include "platform/math.h"

namespace wh::engine {

class spatial_grid {
public:
    // Cells are this many nodes a side: one map block, so a query of the 27 blocks around a
    // node touches 27 to 64 cells.
    static constexpr double cell_size = 16.0;
    static constexpr std::uint32_t no_slot = 0xFFFFFFFF;
    // Type numbers with a meaning of their own: players, and "every entity" in a count.
    static constexpr std::uint16_t player_type = 0xFFFF;
    static constexpr std::uint16_t any_entity = 0xFFFE;

    // Where a member sits, kept by the caller beside the object so removal is O(1).
    struct place {
        std::int64_t cell = 0;
        std::uint32_t index = no_slot;  // index in the cell's member list; no_slot when not placed
    };

    void insert(std::uint32_t slot, std::uint16_t type, vec3 pos, place& where);
    void erase(std::uint32_t slot, std::uint16_t type, place& where);
    // Moves a member when it crossed into another cell; cheap when it did not.
    void update(std::uint32_t slot, std::uint16_t type, vec3 pos, place& where);

    // Calls f(slot) for every member whose cell touches the box around the sphere; the caller
    // checks the exact distance. Visits cells in no particular order.
    void for_each_near(vec3 center, double radius, const std::function<void(std::uint32_t)>& f) const;
    // Members of a type in cells that lie wholly inside the sphere are counted without looking
    // at them; the rest go to `check`, which answers whether that one counts.
    int count_near(vec3 center, double radius, std::uint16_t type,
                   const std::function<bool(std::uint32_t)>& check) const;

    // The members' slots must be told where they moved when another member leaves a cell.
    std::function<place&(std::uint32_t slot)> place_of;

private:
    struct cell {
        std::vector<std::uint32_t> members;
        std::vector<std::pair<std::uint16_t, int>> type_counts;  // few types a cell: a short list
    };
    static std::int64_t key(int cx, int cy, int cz);
    static int cell_coord(double v);
    void add_type(cell& c, std::uint16_t type, int n);
    template <class F>
    void visit_cells(vec3 center, double radius, F&& f) const;

    std::unordered_map<std::int64_t, cell> cells_;
};

}  // namespace wh::engine
