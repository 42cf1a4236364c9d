// Seating: the sofa's seat cells, placement refused over a cell that is not plain air or that
// someone else owns, chairs that stand upright facing the player, and the old one-colour seats
// turned into coloured ones.
#include "mods/hearthware_seating/seating.h"
#include "engine/map/node_shape.h"
#include "mods/hearthware_seating/room_fixture.h"
#include "mods/tintwheel/tintwheel.h"

namespace wh::mods::test {
namespace {

using seating = room;

TEST_F(seating, a_sofa_seats_a_second_player_beside_the_first_and_then_is_full) {
    look(0, me());
    const node_pos at{0, 1, 3};
    EXPECT_TRUE(place(me(), item_stack("loungekit:sofa"), at).empty());
    ASSERT_EQ(name_at(at), "loungekit:sofa");
    EXPECT_EQ(param2_at(at) % 8, 4);  // seats toward +x, over the cell that was tested
    click(me(), at);
    EXPECT_EQ(me().pos(), vec3(0, 0.5, 3));
    const player_ref bob = *world->join("bob");
    click(bob, at);
    EXPECT_EQ(bob.pos(), vec3(1, 0.5, 3));
    // Both cells taken, the sitter himself counting: the occupied message, and nobody moves.
    chat();
    click(me(), at);
    EXPECT_EQ(me().pos(), vec3(0, 0.5, 3));
    const std::vector<std::string> said = chat();
    ASSERT_FALSE(said.empty());
    EXPECT_EQ(said.back(), "sorry, this seat is currently occupied");
}

TEST_F(seating, a_sofa_without_room_goes_again_and_stays_in_hand) {
    look(0, me());
    p().map.set_node({1, 1, 0}, "default:grass_1");
    world->map().add_protected_area({11, 1, 3}, {11, 1, 3}, "someone");
    world->map().add_protected_area({22, 1, 6}, {22, 1, 6}, "someone");
    const struct {
        const char* sofa;
        node_pos at;
        std::vector<std::string> said;
    } rows[] = {
        {"loungekit:sofa", {0, 1, 0}, {"No room to place the sofa!"}},
        {"loungekit:longsofa",
         {10, 1, 3},
         {"Someone else owns the spot where the middle or far end goes!", "No room to place the sofa!"}},
        {"loungekit:longsofa",
         {20, 1, 6},
         {"Someone else owns the spot where the other end goes!", "No room to place the sofa!"}},
    };
    for (const auto& r : rows) {
        chat();
        EXPECT_EQ(place(me(), item_stack(r.sofa), r.at).count, 1) << r.sofa;
        EXPECT_EQ(name_at(r.at), "air") << r.sofa;
        EXPECT_EQ(chat(), r.said) << r.sofa;
    }
}

// A chair placed facing any way has its back away from the player who placed it and room to
// sit in front of it: neither a whole block nor a chair lying on its back.
TEST_F(seating, chairs_and_armchairs_stand_upright_with_their_back_away_from_the_placer) {
    const vec3 ahead[] = {{0, 0, 1}, {1, 0, 0}, {0, 0, -1}, {-1, 0, 0}};
    int placed = 0;
    for (const char* chair : {"hearthware:kitchen_chair_wood", "hearthware:kitchen_chair_padded", "hearthware:armchair",
                              "loungekit:armchair"})
        for (int facedir = 0; facedir < 4; ++facedir) {
            look(facedir, me());
            const node_pos at{placed % 8 * 2, 1, 5 + placed / 8 * 2};
            ++placed;
            place(me(), item_stack(chair), at);
            const node n = p().map.get_node(at);
            ASSERT_EQ(name_at(at), chair);
            const std::vector<aabb> boxes = engine::collision_boxes(p().registry.def(n.id), n);
            ASSERT_EQ(boxes, engine::selection_boxes(p().registry.def(n.id), n)) << chair;
            auto solid = [&](vec3 v) {
                return std::ranges::any_of(boxes, [&](const aabb& b) {
                    return v.x > b.min.x && v.x < b.max.x && v.y > b.min.y && v.y < b.max.y && v.z > b.min.z &&
                           v.z < b.max.z;
                });
            };
            const vec3 back = ahead[facedir] * 0.3 + vec3{0, 0.3, 0};
            const vec3 seat_space = -ahead[facedir] * 0.3 + vec3{0, 0.3, 0};
            EXPECT_TRUE(solid(back)) << chair << " facing " << facedir;
            EXPECT_FALSE(solid(seat_space)) << chair << " facing " << facedir;
        }
}

TEST_F(seating, old_seats_become_coloured_once_with_their_dye) {
    const int medium_red = tintwheel::getpaletteidx("tintwheel:medium_red", palette_type::wallmounted)->index;
    const int dark_grey = tintwheel::getpaletteidx("tintwheel:dark_grey", palette_type::wallmounted)->index;
    std::vector<std::pair<std::string, int>> olds{
        {"loungekit:sofa_red", 1}, {"loungekit:armchair_dark_grey", 0}, {"loungekit:longsofa_white", 4}};
    for (const char* kind : {"sofa", "longsofa", "armchair"})
        for (std::string_view colour : loungekit::colors)
            olds.emplace_back("loungekit:" + std::string(kind) + "_" + std::string(colour), 2);
    load_old("hearthware_seating", olds);
    EXPECT_EQ(name_at(old_at(0)), "loungekit:sofa");
    EXPECT_EQ(param2_at(old_at(0)), medium_red + 4);
    EXPECT_EQ(p().map.meta(old_at(0)).get_string("dye"), "tintwheel:medium_red");
    EXPECT_EQ(name_at(old_at(1)), "loungekit:armchair");
    EXPECT_EQ(param2_at(old_at(1)), dark_grey + 3);
    EXPECT_EQ(p().map.meta(old_at(1)).get_string("dye"), "tintwheel:dark_grey");
    EXPECT_EQ(name_at(old_at(2)), "loungekit:longsofa");
    EXPECT_EQ(param2_at(old_at(2)), 3);
    // Every old seat, of every colour, becomes the seat of its kind facing the same way.
    for (int i = 3; i < int(olds.size()); ++i) {
        const std::string& old = olds[std::size_t(i)].first;
        EXPECT_EQ(name_at(old_at(i)), old.substr(0, old.find('_'))) << old;
        EXPECT_EQ(param2_at(old_at(i)) % 8, 2) << old;
        EXPECT_TRUE(p().map.meta(old_at(i)).get_string("dye").starts_with("tintwheel:")) << old;
    }
}

}  // namespace
}  // namespace wh::mods::test
