// The garden: the swing hung on as many ropes as the room below its ceiling allows and taken
// down with them, the well that fills empty buckets, two-cell pieces, and the shrubs that
// craft into each other.
#include "engine/core/event_log.h"
#include "engine/items/interaction.h"
#include "engine/map/world_map.h"
#include "support/world_fixture.h"

namespace wh::mods::test {
namespace {

class exterior : public engine::test::world_fixture {
protected:
    platform& p() { return world->api(); }
    std::string name_at(node_pos pos) { return p().map.node_name(pos); }
    // Taking the events empties the log, so each call returns the messages since the last one and
    // drops the other events along with them.
    std::vector<std::string> chat() { return world->events().take().chat; }
    // Hangs a swing from the underside of a stone at `ceiling`.
    std::optional<item_stack> hang(node_pos ceiling, int count = 2) {
        // The stone is placed first, then pointed at from the cell beneath it, which makes its
        // underside the pointed face. The result is what remains in hand: one fewer after a
        // success, the full count after a refusal.
        p().map.set_node(ceiling, "default:stone");
        const item_stack swing("hearthware:swing", count);
        return p()
            .registry.find("hearthware:swing")
            ->on_place(swing, me(), pointed_thing::at_node(ceiling, ceiling.below()));
    }
    // The grid is listed row by row and cut by the width, so nine stacks with width 3 make three
    // rows.
    item_stack craft(std::vector<item_stack> grid, int width = 3) {
        return p().registry.craft(craft_method::normal, width, grid).output;
    }
};

TEST_F(exterior, a_swing_hangs_on_up_to_four_ropes_right_above_what_stops_it) {
    struct row {
        int free_below_top;  // cells free under the top cell before an obstacle
        int ropes;
    };
    // The swing needs one cell for its seat, and ropes fill what is left up to four. Two free
    // cells under the top make three in all, so two ropes and the seat; seven would allow more,
    // but the ropes end at four.
    const row rows[] = {{7, 4}, {2, 2}, {1, 1}};
    int x = 0;
    for (const row& r : rows) {
        // The column moves on by three inside the initialiser, so the rows hang at x = 3, 6 and 9
        // with the ceiling at y = 10.
        const node_pos top{x += 3, 9, 0}, ceiling = top.above();
        // The obstacle lies just below the free cells: at y = 1 for seven, 6 for two and 7 for
        // one.
        p().map.set_node(top + node_pos{0, -(r.free_below_top + 1), 0}, "default:stone");
        const std::optional<item_stack> left = hang(ceiling);
        EXPECT_EQ(left->count, 1) << r.free_below_top;
        for (int i = 0; i < r.ropes; ++i) EXPECT_EQ(name_at(top + node_pos{0, -i, 0}), "hearthware:swing_rope") << i;
        EXPECT_EQ(name_at(top + node_pos{0, -r.ropes, 0}), "hearthware:swing") << r.free_below_top;
        // With four ropes the seat hangs at y = 5, well above its obstacle, so air is below it. In
        // the shorter cases the seat rests right on the stone.
        EXPECT_EQ(name_at(top + node_pos{0, -r.ropes - 1, 0}), r.ropes == 4 ? "air" : "default:stone");
    }
    // Digging the four-rope swing takes its ropes and stops at the ceiling.
    const node_pos seat{3, 5, 0};
    ASSERT_TRUE(p().actions.node_dig(seat, p().map.get_node(seat), me()));
    // The seat and its four ropes fill y = 5 to 9, so these cells must all be empty, while the
    // ceiling at 10 stays.
    for (int y = 5; y <= 9; ++y) EXPECT_EQ(name_at({3, y, 0}), "air") << y;
    EXPECT_EQ(name_at({3, 10, 0}), "default:stone");
    EXPECT_EQ(me().inventory().stack("main", 0).name, "hearthware:swing");
}

TEST_F(exterior, a_swing_wants_the_underside_of_a_ceiling_and_a_free_cell_below_it) {
    const node_pos ceiling{0, 9, 0};
    // Stone two below the ceiling leaves a single free cell, which is too little for one rope and
    // the seat, so the whole stack of two comes back.
    p().map.set_node(ceiling.below(2), "default:stone");
    EXPECT_EQ(hang(ceiling)->count, 2);
    EXPECT_EQ(chat().back(), "No room under there to hang a swing.");
    // The top of a node is no ceiling.
    const item_stack swing("hearthware:swing", 2);
    // Here the pointed face is the top of the ground, so the placement is refused with its own
    // message and the cell above stays empty.
    const node_pos ground{4, 0, 0};
    EXPECT_EQ(p().registry.find("hearthware:swing")
                  ->on_place(swing, me(), pointed_thing::at_node(ground, ground.above()))
                  ->count,
              2);
    EXPECT_EQ(chat().back(), "You have to point at the bottom side of an overhanging object to place a swing.");
    EXPECT_EQ(name_at(ground.above()), "air");
}

TEST_F(exterior, the_well_fills_an_empty_bucket_while_main_has_a_slot_for_the_water) {
    const node_pos well{0, 1, 2};
    p().map.set_node(well, "hearthware:well");
    const item_def& bucket = *p().registry.find("bucket:bucket_empty");
    // With three buckets in hand one is used up and two come back, so the filled one has to go
    // into the main list.
    const std::optional<item_stack> left =
        bucket.on_use(item_stack("bucket:bucket_empty", 3), me(), pointed_thing::at_node(well, well.above()));
    EXPECT_EQ(left->count, 2);
    EXPECT_EQ(me().inventory().stack("main", 0).name, "bucket:bucket_water");
    EXPECT_EQ(name_at(well), "hearthware:well");

    inventory_ref inv = me().inventory();
    // Each slot gets a full stack of another item, leaving no place for a filled bucket. The empty
    // one must then be kept and not lost.
    for (int i = 0; i < inv.size("main"); ++i) inv.set_stack("main", i, item_stack("default:dirt", 99));
    const std::optional<item_stack> kept =
        bucket.on_use(item_stack("bucket:bucket_empty"), me(), pointed_thing::at_node(well, well.above()));
    EXPECT_EQ(kept->count, 1);
    EXPECT_EQ(chat().back(), "No room in your inventory to add a filled bucket!");
    // Anywhere else the bucket does what it did before: it scoops a water source.
    inv.set_list("main", {});
    const node_pos water{0, 1, 6};
    p().map.set_node(water, "default:water_source");
    // The single empty bucket is used up here, so the returned stack is the filled bucket itself,
    // unlike at the well above.
    EXPECT_EQ(
        bucket.on_use(item_stack("bucket:bucket_empty"), me(), pointed_thing::at_node(water, water.above()))->name,
        "bucket:bucket_water");
}

// Grass above gives way to the tall piece, while stone above stops it before anything is placed:
// the lower cell stays air too.
TEST_F(exterior, two_cell_pieces_clear_the_cell_above_and_refuse_under_a_solid_one) {
    const node_pos grassy{0, 1, 4}, roofed{3, 1, 4};
    p().map.set_node(grassy.above(), "default:grass_1");
    p().map.set_node(roofed.above(), "default:stone");
    for (const node_pos at : {grassy, roofed})
        p().registry.find("hearthware:barbecue")
            ->on_place(item_stack("hearthware:barbecue"), me(), pointed_thing::at_node(at.below(), at));
    EXPECT_EQ(name_at(grassy), "hearthware:barbecue");
    EXPECT_EQ(name_at(grassy.above()), "air");
    EXPECT_EQ(name_at(roofed), "air");
    EXPECT_EQ(p().registry.find("hearthware:barbecue")->light_source, 9);
}

TEST_F(exterior, shrubs_turn_large_and_small_and_take_a_dye_and_old_names_load) {
    const item_stack leaves("default:leaves"), stick("default:stick");
    // Six leaves over three sticks fill the grid: two rows of leaves and one of sticks, for three
    // green shrubs.
    EXPECT_EQ(craft({leaves, leaves, leaves, leaves, leaves, leaves, stick, stick, stick}).to_string(),
              "hearthware:shrubbery_green 3");
    // Large to small and small to large are two separate recipes, so both directions are crafted.
    EXPECT_EQ(craft({item_stack("hearthware:shrubbery_large_red")}, 1).name, "hearthware:shrubbery_red");
    EXPECT_EQ(craft({item_stack("hearthware:shrubbery_red")}, 1).name, "hearthware:shrubbery_large_red");
    EXPECT_EQ(craft({item_stack("hearthware:shrubbery_large_green"), item_stack("dye:yellow")}, 2).name,
              "hearthware:shrubbery_large_yellow");
    EXPECT_EQ(p().registry.find("hearthware:shrubbery_large_yellow")->description, "Shrubbery (large, yellow)");
    for (const auto& [old, now] :
         {std::pair{"gloopblocks:shrubbery_large", "hearthware:shrubbery_large_green"},
          std::pair{"hearthware:well_base", "hearthware:well"}, std::pair{"hearthware:doghouse_roof", "air"}}) {
        // The old name is resolved as the node is placed, so reading the cell gives the present
        // name. A retired piece may map to air and leave nothing behind.
        p().map.set_node({0, 1, 0}, old);
        EXPECT_EQ(name_at({0, 1, 0}), now);
    }
}

}  // namespace
}  // namespace wh::mods::test
