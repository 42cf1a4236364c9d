/*
 * Checks two lookups that need no window: where a shift-click sends a stack, and which palette
 * entry a node's param2 selects. The ring tests build screens from lists and ring entries, then
 * ask for the place that follows a given one, with "sam" as the player. The answer is a location
 * and list name, or nothing when there is nowhere to go.
 */
#include <gtest/gtest.h>

#include "app/window/mesher.h"
#include "app/window/screen_view.h"

namespace wh::window {
namespace {

// A default location stands for the player who has the screen open. Lookups accept it as a
// starting place, but answers are expected to carry the player's name, as in the third constant.
const inventory_location mine{};
const inventory_location chest{.type = inventory_location::kind::node, .pos = {3, 4, 5}};
const inventory_location me_by_name{.type = inventory_location::kind::player, .name = "sam"};

// The ring runs dst, main, src, main and then wraps. Having main twice lets both chest lists lead
// to the player, while a search from main stops at its first place and so goes on to src.
screen furnace_like() {
    screen s;
    s.add(ui::list{.location = chest, .list_name = "src"})
        .add(ui::list{.location = chest, .list_name = "dst"})
        .add(ui::list{.list_name = "main"})
        .add(ui::list_ring{.location = chest, .list_name = "dst"})
        .add(ui::list_ring{.list_name = "main"})
        .add(ui::list_ring{.location = chest, .list_name = "src"})
        .add(ui::list_ring{.list_name = "main"});
    return s;
}

TEST(ScreenRing, ShiftClickGoesToTheListAfterTheFirstPlaceInTheRing) {
    struct row {
        list_place from;
        std::optional<list_place> to;
    };
    const row rows[] = {
        {{chest, "dst"}, list_place{me_by_name, "main"}},
        {{mine, "main"}, list_place{chest, "src"}},        // the first place of main decides
        {{me_by_name, "main"}, list_place{chest, "src"}},  // the player's own list, however named
        {{chest, "src"}, list_place{me_by_name, "main"}},
        {{chest, "fuel"}, std::nullopt},  // not in the ring
        {{inventory_location{.type = inventory_location::kind::player, .name = "kim"}, "main"}, std::nullopt},
    };
    const screen s = furnace_like();
    for (const row& r : rows) {
        SCOPED_TRACE(r.from.list);
        auto got = next_in_ring(s, r.from, "sam");
        ASSERT_EQ(got.has_value(), r.to.has_value());
        // The assertion above has already shown that both sides agree, so an empty result here is
        // an expected one.
        if (!got) continue;
        EXPECT_EQ(got->location, r.to->location);
        EXPECT_EQ(got->list, r.to->list);
    }
}

TEST(ScreenRing, AnEmptyEntryRingsTheListsShownAndALoneListGoesNowhere) {
    screen s;
    // Both lists are called "main", so just their locations tell them apart. With two lists in the
    // ring, the step from the second wraps back to the chest.
    s.add(ui::list{.location = chest, .list_name = "main"}).add(ui::list{.list_name = "main"}).add(ui::list_ring{});
    auto to = next_in_ring(s, {chest, "main"}, "sam");
    ASSERT_TRUE(to);
    EXPECT_EQ(to->location, me_by_name);
    to = next_in_ring(s, {mine, "main"}, "sam");
    ASSERT_TRUE(to);
    EXPECT_EQ(to->location, chest);

    // The place after a lone list is that list itself, which must count as no destination.
    screen alone;
    alone.add(ui::list{.list_name = "main"}).add(ui::list_ring{.list_name = "main"});
    EXPECT_FALSE(next_in_ring(alone, {mine, "main"}, "sam"));
    EXPECT_FALSE(next_in_ring(screen{}, {mine, "main"}, "sam"));  // no ring: shift-click moves nothing
}

TEST(Palette, TheColourBitsOfParam2PickTheEntry) {
    struct row {
        paramtype2 kind;
        int param2, index;
    };
    const row rows[] = {
        {paramtype2::color, 200, 200},
        {paramtype2::colorfacedir, (5 << 5) | 23, 5},
        {paramtype2::colorfour_dir, (9 << 2) | 3, 9},
        {paramtype2::colorwallmounted, (17 << 3) | 5, 17},
        {paramtype2::colordegrotate, (3 << 5) | 20, 3},
    };
    // The low bits are set on purpose in the packed rows, so an index that kept them would be
    // wrong: (5 << 5) | 23 is 183, and dropping five bits gives 5. Plain color uses the whole
    // byte, so 200 stays 200.
    for (const row& r : rows) EXPECT_EQ(palette_index(r.kind, std::uint8_t(r.param2)), r.index) << r.param2;
}

}  // namespace
}  // namespace wh::window
