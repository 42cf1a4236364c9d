// Two-cell pieces, beds and banisters, placed as a right-click places them.
#include "decor_fixture.h"

namespace wh::mods::test {
namespace {

using placement = decor_world;

const node_pos spot{0, 1, 0};

TEST_F(placement, a_two_high_piece_needs_both_cells_and_leaves_the_upper_one_free) {
    look(0);
    // Under a ceiling one cell up: nothing happens and the item stays.
    p().map.set_node(spot.above(), "default:stone");
    std::optional<item_stack> left = place("hearthware:test_fridge", spot);
    ASSERT_TRUE(left);
    EXPECT_EQ(left->count, 1);
    EXPECT_EQ(name_at(spot), "air");

    // Over grass the grass cell itself is the first cell; the cell above ends as plain air.
    p().map.set_node(spot.above(), "air");
    p().map.set_node(spot, "default:grass_1");
    left = place("hearthware:test_fridge", spot.above());  // pointing at the grass from above
    EXPECT_EQ(name_at(spot), "hearthware:test_fridge");
    EXPECT_EQ(p().map.get_node(spot).param2, 0);
    EXPECT_EQ(name_at(spot.above()), "air");
    EXPECT_EQ(left->count, 0);
    // Nothing reserves the upper cell.
    p().map.set_node(spot.above(), "default:dirt");
    EXPECT_EQ(name_at(spot.above()), "default:dirt");

    // An expansion without a second cell places nothing, and the hand keeps what it holds.
    EXPECT_EQ(place("hearthware:test_stub", {4, 1, 0}), std::nullopt);
    EXPECT_EQ(name_at({4, 1, 0}), "air");
}

TEST_F(placement, a_right_click_action_of_the_pointed_node_comes_first_even_while_sneaking) {
    p().map.set_node(spot, "hearthware:test_chair");
    sneak(true);
    const std::optional<item_stack> left = place("hearthware:test_fridge", spot.above());
    EXPECT_EQ(calls.chair_clicks, 1);
    EXPECT_EQ(left->count, 1);
    EXPECT_EQ(name_at(spot.above()), "air");
}

TEST_F(placement, a_wide_piece_takes_the_placers_right_and_creative_takes_nothing) {
    grant("creative");
    look(1);  // along +x: the right is -z
    p().map.set_node({0, 1, -1}, "default:grass_1");
    const std::optional<item_stack> left = place("hearthware:test_desk", spot);
    EXPECT_EQ(name_at(spot), "hearthware:test_desk");
    EXPECT_EQ(p().map.get_node(spot).param2, 1);
    EXPECT_EQ(name_at({0, 1, -1}), "air");
    EXPECT_EQ(left->count, 1);
}

// Every refusal for a cell someone else owns is recorded, whichever piece asked for it.
TEST_F(placement, a_cell_someone_owns_refuses_each_piece_and_is_recorded) {
    look(2);
    const node_pos bed{0, 1, 10};
    const node_pos headboard = wall_fdir_to_fwd(dir_to_wallmounted(-me().look_dir()))->from(bed);
    look(0);  // right +x, ahead +z
    const struct {
        const char* what;
        node_pos owned;
        std::function<void()> attempt;
    } rows[] = {
        {"the second cell of a wide piece", {1, 1, 0}, [&] { place("hearthware:test_desk", spot); }},
        {"the headboard of a bed", headboard,
         [&] {
             look(2);
             place("hearthware:bed_regular", bed);
             look(0);
         }},
        {"the cell a banister goes into",
         {20, 1, 0},
         [&] {
             decor().place_banister(item_stack("hearthware:banister_wood_horizontal"), me(),
                                    pointed_thing::at_node({20, 0, 0}, {20, 1, 0}));
         }},
        {"the far end of a long piece",
         {32, 1, 0},
         [&] {
             EXPECT_FALSE(decor().check_right({30, 1, 0}, 0, true, me(), translator{}));
         }},
    };
    for (const auto& r : rows) {
        world->map().add_protected_area(r.owned, r.owned, "someone");
        log_lines();
        r.attempt();
        const std::vector<std::string> log = log_lines();
        const std::string recorded = "singleplayer tried to change protected node at (" + std::to_string(r.owned.x) +
                                     "," + std::to_string(r.owned.y) + "," + std::to_string(r.owned.z) + ")";
        EXPECT_EQ(std::ranges::count(log, recorded), 1) << r.what;
    }
    EXPECT_EQ(name_at(spot), "air");
    EXPECT_EQ(name_at(bed), "air");
    EXPECT_EQ(name_at({20, 1, 0}), "air");
}

class beds : public decor_world {
protected:
    // A bed placed looking along -z lies with its headboard towards -z: wall direction 5.
    std::optional<item_stack> place_bed(node_pos at) {
        look(2);
        return place("hearthware:bed_regular", at);
    }
};

TEST_F(beds, a_bed_claims_its_headboard_cell_and_joins_the_bed_on_its_left_only) {
    place_bed({0, 1, 0});
    EXPECT_EQ(name_at({0, 1, 0}), "hearthware:bed_regular");
    const int wall = p().map.get_node({0, 1, 0}).param2 % 8;
    const cell_step left = *wall_fdir_to_left(wall), right = *wall_fdir_to_right(wall);
    const node_pos between = right.from({0, 1, 0});
    const node_pos far_right = right.from(between);
    place_bed(far_right);
    // The middle bed has a bed on each side: it merges with its left neighbour alone.
    place_bed(between);
    EXPECT_EQ(name_at(between), "air");
    EXPECT_EQ(name_at(left.from(between)), "hearthware:bed_kingsize");
    EXPECT_EQ(name_at(right.from(between)), "hearthware:bed_regular");
}

TEST_F(beds, a_bed_without_room_for_its_headboard_vanishes_and_stays_in_the_hand) {
    look(2);
    const node_pos headboard = wall_fdir_to_fwd(dir_to_wallmounted(-me().look_dir()))->from(spot);
    p().map.set_node(headboard, "default:stone");
    const std::optional<item_stack> blocked = place("hearthware:bed_regular", spot);
    EXPECT_EQ(name_at(spot), "air");
    EXPECT_EQ(blocked->count, 1);
    EXPECT_EQ(chat_lines().back(), "Not enough room - the space for the headboard is occupied!");

    p().map.set_node(headboard, "air");
    world->map().add_protected_area(headboard, headboard, "someone");
    const std::optional<item_stack> owned = place("hearthware:bed_regular", spot);
    EXPECT_EQ(name_at(spot), "air");
    EXPECT_EQ(owned->count, 1);
    EXPECT_EQ(chat_lines().back(), "Someone already owns the spot where the headboard goes.");

    // A bed right-clicked with another bed is refused the same way, and stays where it stands.
    p().map.set_node(spot, "hearthware:bed_regular", dir_to_wallmounted(-me().look_dir()));
    item_stack held("hearthware:bed_regular");
    EXPECT_TRUE(decor().bed_expansion(spot, me(), held, pointed_thing::at_node(spot, spot.above()), true));
    EXPECT_EQ(name_at(spot), "hearthware:bed_regular");
    EXPECT_EQ(held.count, 1);
}

TEST_F(beds, a_bed_put_onto_a_bed_makes_a_bunk_and_never_a_king_size_bed) {
    place_bed(spot);
    const node lower = p().map.get_node(spot);
    // A bed beside it would be merged by a placement; a bunk request leaves it be.
    const cell_step right = *wall_fdir_to_right(lower.param2 % 8);
    p().map.set_node(right.from(spot), "hearthware:bed_regular", lower.param2);
    grant("creative");
    item_stack held("hearthware:bed_regular", 2);
    const item_def& bed = def("hearthware:bed_regular");
    held = *bed.on_rightclick(spot, lower, me(), held, pointed_thing::at_node(spot, spot.above()));
    EXPECT_EQ(name_at(spot), "hearthware:bed_extended");
    EXPECT_EQ(name_at(spot.above()), "hearthware:bed_regular");
    EXPECT_EQ(p().map.get_node(spot.above()).param2, lower.param2);
    EXPECT_EQ(name_at(right.from(spot)), "hearthware:bed_regular");
    EXPECT_EQ(held.count, 1);  // a bunk is paid for also in creative mode

    // The upper bed takes a third; digging the top one turns the one below back.
    held = *bed.on_rightclick(spot.above(), p().map.get_node(spot.above()), me(), held,
                              pointed_thing::at_node(spot.above(), spot.above().above()));
    EXPECT_EQ(name_at(spot.above()), "hearthware:bed_extended");
    EXPECT_EQ(name_at(spot.above().above()), "hearthware:bed_regular");
    decor().unextend_bed(spot.above().above());
    EXPECT_EQ(name_at(spot.above()), "hearthware:bed_regular");
}

TEST_F(beds, a_bed_lying_on_the_floor_is_left_as_it_is) {
    p().map.set_node(spot, "hearthware:bed_regular", 1);
    item_stack held("hearthware:bed_regular");
    EXPECT_FALSE(decor().bed_expansion(spot, me(), held, pointed_thing::at_node(spot, spot.above()), true));
    EXPECT_FALSE(decor().bed_expansion(spot, me(), held, pointed_thing::at_node(spot, spot.above()), false));
    EXPECT_EQ(name_at(spot), "hearthware:bed_regular");
    EXPECT_EQ(name_at(spot.above()), "air");
    EXPECT_EQ(held.count, 1);
}

class banisters : public decor_world {
protected:
    std::optional<item_stack> place_banister(std::string item, node_pos at, int palette_index = 0) {
        item_stack stack(item);
        if (palette_index) stack.meta.set_int("palette_index", palette_index);
        return decor().place_banister(stack, me(), pointed_thing::at_node(at.below(), at));
    }
};

TEST_F(banisters, a_rising_step_turns_a_banister_diagonal_and_sneaking_flips_its_side) {
    look(0);                          // forward +z, right +x
    const node_pos step_up{1, 2, 1};  // ahead, to the right, one level up
    p().map.set_node(step_up, "default:stone");
    place_banister("hearthware:banister_wood_horizontal", spot);
    EXPECT_EQ(name_at(spot), "hearthware:banister_wood_diagonal_right");
    p().map.remove_node(spot);
    sneak(true);
    place_banister("hearthware:banister_wood_horizontal", spot);
    EXPECT_EQ(name_at(spot), "hearthware:banister_wood_diagonal_left");
}

TEST_F(banisters, a_banister_beside_a_diagonal_continues_it_in_its_material_and_facing) {
    look(0);
    p().map.set_node({-1, 1, 0}, "hearthware:banister_brass_diagonal_left", 3);  // on the left
    const std::optional<item_stack> left = place_banister("hearthware:banister_wood_horizontal", spot, 3 * 32);
    EXPECT_EQ(name_at(spot), "hearthware:banister_brass_horizontal");
    EXPECT_EQ(p().map.get_node(spot).param2, 3 + 3 * 32);
    EXPECT_EQ(left->count, 0);
}

TEST_F(banisters, a_banister_without_room_is_refused_with_a_reason_and_replaces_nothing) {
    look(0);
    p().map.set_node(spot.above(), "default:stone");
    std::optional<item_stack> left = place_banister("hearthware:banister_wood_horizontal", spot);
    EXPECT_EQ(left->count, 1);
    EXPECT_EQ(chat_lines().back(), "Not enough room - the upper space is occupied!");
    EXPECT_EQ(name_at(spot), "air");

    // Pointed at the side of a chest that stands in the cell in front: the chest stays.
    p().map.set_node(spot.above(), "air");
    p().map.set_node({0, 1, 1}, "default:stone");
    p().map.set_node(spot, "default:chest");
    p().map.meta(spot).inventory().add_item("main", item_stack("default:gold_ingot"));
    left = decor().place_banister(item_stack("hearthware:banister_wood_horizontal"), me(),
                                  pointed_thing::at_node({0, 1, 1}, spot));
    EXPECT_EQ(name_at(spot), "default:chest");
    EXPECT_EQ(left->count, 1);
    EXPECT_FALSE(p().map.meta(spot).inventory().is_empty("main"));
}

TEST_F(banisters, a_banister_on_a_cell_someone_owns_goes_nowhere_else) {
    look(0);
    // A diagonal ahead-left would move the banister into the free cell ahead of the one pointed at.
    p().map.set_node({-1, 1, 1}, "hearthware:banister_brass_diagonal_left", 0);
    world->map().add_protected_area(spot, spot, "someone");
    const std::optional<item_stack> left = place_banister("hearthware:banister_wood_horizontal", spot);
    EXPECT_EQ(left->count, 1);
    EXPECT_EQ(chat_lines().back(), "Someone already owns that spot.");
    EXPECT_EQ(name_at({0, 1, 1}), "air");
}

}  // namespace
}  // namespace wh::mods::test
