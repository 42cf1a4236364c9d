/*
 * Lays out a storage node's list above the hotbar and the three remaining inventory rows, working
 * downward so that the screen's height follows the store's.
 */
#include "base/default/storage_screen.h"

#include <string>

namespace wh::base {

namespace {

constexpr int player_columns = 8;
constexpr double row_height = 1.0;
constexpr double gap_below_store = 0.85;  // between the node's rows and the hotbar
constexpr double gap_below_hotbar = 0.23;

}  // namespace

screen storage_screen(node_pos pos, std::string_view list, int width, int height) {
    const inventory_location here{.type = inventory_location::kind::node, .pos = pos};
    // With four rows of storage the hotbar sits at 0.3 + 4 + 0.85 = 5.15, the main rows at 6.38,
    // and the screen is 9.38 high.
    const double hotbar_y = 0.3 + height * row_height + gap_below_store;
    const double main_y = hotbar_y + row_height + gap_below_hotbar;
    screen s{.size = {double(player_columns), main_y + 3 * row_height}};
    // Centres the store over the eight columns: a width of 4 starts at 2. A width above 8 would
    // start left of the screen.
    const double left = (player_columns - width) / 2.0;
    s.add(ui::list{
              .location = here, .list_name = std::string(list), .pos = {left, 0.3}, .width = width, .height = height})
        .add(ui::list{.list_name = "main", .pos = {0, hotbar_y}, .width = player_columns, .height = 1})
        .add(ui::list{
            .list_name = "main", .pos = {0, main_y}, .width = player_columns, .height = 3, .start = player_columns})
        .add(ui::list_ring{.location = here, .list_name = std::string(list)})
        .add(ui::list_ring{.list_name = "main"});
    return s;
}

}  // namespace wh::base
