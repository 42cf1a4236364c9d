// Table decor: the coffee maker's steam by its facing, the toaster's two forms, and the
// bottles' two colours in the window.
#include <set>

#include "assets/models/model_maker.h"
#include "engine/core/event_log.h"
#include "engine/items/interaction.h"
#include "support/world_fixture.h"

namespace wh::mods::test {
namespace {

class gastronomy : public engine::test::world_fixture {
protected:
    platform& p() { return api(); }
    std::string name_at(node_pos pos) { return p().map.node_name(pos); }
    void click(node_pos pos) {
        const node n = p().map.get_node(pos);
        p().registry.def(n.id).on_rightclick(pos, n, me(), item_stack{}, pointed_thing::at_node(pos, pos.above()));
    }
    engine::event_log::batch events() { return world->events().take(); }
};

TEST_F(gastronomy, a_coffee_maker_steams_over_its_cup_only_when_standing_upright) {
    const node_pos at{0, 1, 0};
    for (const int facing : {0, 3, 4, 20}) {
        p().map.set_node(at, "hearthware:coffee_maker", facing);
        events();
        world->run_for(4.1);
        const std::vector<std::string> particles = events().particles;
        EXPECT_EQ(std::ranges::count(particles, "hearthware_steam.png") > 0, facing <= 3) << facing;
    }
}

TEST_F(gastronomy, a_toaster_takes_a_loaf_with_a_sound_and_gives_it_back_in_silence) {
    const node_pos at{0, 1, 0};
    p().map.set_node(at, "hearthware:toaster", 2);
    events();
    click(at);
    EXPECT_EQ(name_at(at), "hearthware:toaster_loaf");
    EXPECT_EQ(p().map.get_node(at).param2, 2);
    EXPECT_EQ(std::ranges::count(events().sounds, "toaster"), 1);
    click(at);
    EXPECT_EQ(name_at(at), "hearthware:toaster");
    EXPECT_EQ(std::ranges::count(events().sounds, "toaster"), 0);

    click(at);
    ASSERT_TRUE(p().actions.node_dig(at, p().map.get_node(at), me()));
    EXPECT_EQ(me().inventory().stack("main", 0).to_string(), "hearthware:toaster");
}

// A mesh is drawn as its boxes, its faces wearing the tiles its model row names (the first
// all round without one): a piece of two materials shows both.
TEST_F(gastronomy, the_mixed_bottles_and_the_ironing_board_show_both_their_materials) {
    const assets::model_maker models(wh::test::source_dir() / "assets");
    for (const char* name : {"hearthware:4_bottles_multi", "hearthware:ironing_board"}) {
        const item_def* d = p().registry.find(name);
        ASSERT_TRUE(d && d->drawtype == drawtype::mesh) << name;
        const assets::model_row* row = models.find(d->mesh);
        std::set<std::string> shown;
        for (const int t : row ? row->tiles : std::vector<int>{1}) shown.insert(d->tiles.at(std::size_t(t - 1)).name);
        std::set<std::string> all;
        for (const tile& t : d->tiles) all.insert(t.name);
        EXPECT_EQ(shown, all) << name;
    }
}

}  // namespace
}  // namespace wh::mods::test
