/*
 * Turns a node's slot count into a screen that holds the node's list and the player's.
 * storage_form takes a grid from storage_grid_for and works downward from its row count, so a
 * taller store pushes the player's rows and the bottom edge down with it. No state is kept between
 * calls.
 */
#include "mods/hearthware_common/storage_forms.h"

#include <algorithm>
#include <string>

namespace wh::mods {

namespace {

struct sized_grid {
    int size;
    storage_grid grid;
};
const sized_grid default_grids[] = {
    {4, {4, 1}}, {6, {6, 1}}, {8, {8, 1}}, {12, {6, 2}}, {16, {8, 2}}, {24, {8, 3}}, {32, {8, 4}}, {50, {10, 5}},
};

constexpr int player_columns = 8;
constexpr int player_rows = 4;
constexpr double top_margin = 0.3;
constexpr double gap_below_store = 0.85;
constexpr double gap_below_hotbar = 0.25;  // only the largest form sets the hotbar apart
constexpr int size_with_hotbar_apart = 32;

}  // namespace

std::optional<storage_grid> storage_grid_for(int size) {
    for (const sized_grid& g : default_grids)
        if (g.size == size) return g.grid;
    // An unlisted size is left to the caller; storage_form then rounds up to whole rows, so 10
    // slots give (10 + 7) / 8 = 2 rows.
    return std::nullopt;
}

screen storage_form(node_pos pos, int size) {
    // A size without a form of its own shows its slots in rows of eight.
    const storage_grid grid =
        storage_grid_for(size).value_or(storage_grid{player_columns, (size + player_columns - 1) / player_columns});
    const double width = std::max(player_columns, grid.columns);
    const inventory_location here{.type = inventory_location::kind::node, .pos = pos};
    // With 32 slots in four rows this is 0.3 + 4 + 0.85 = 5.15; the other player rows start at
    // 5.15 + 1 + 0.25 = 6.4 and the form ends at 9.4.
    const double player_y = top_margin + grid.rows + gap_below_store;
    const bool hotbar_apart = size == size_with_hotbar_apart;
    const double rest_y = player_y + 1 + (hotbar_apart ? gap_below_hotbar : 0);
    screen s{.size = {width, rest_y + player_rows - 1}};
    s.add(ui::list{.location = here,
                   .list_name = "main",
                   .pos = {(width - grid.columns) / 2, top_margin},
                   .width = grid.columns,
                   .height = grid.rows})
        .add(ui::list{.list_name = "main", .pos = {(width - player_columns) / 2, player_y}, .width = player_columns})
        .add(ui::list{.list_name = "main",
                      .pos = {(width - player_columns) / 2, rest_y},
                      .width = player_columns,
                      .height = player_rows - 1,
                      .start = player_columns})
        .add(ui::list_ring{.location = here, .list_name = "main"})
        .add(ui::list_ring{.list_name = "main"});
    return s;
}

}  // namespace wh::mods
