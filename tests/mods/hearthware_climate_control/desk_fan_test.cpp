// The desk fan: its blades are an entity of their own, turned with the fan, spun by its
// switch, and gone with it; nothing else near the fan is taken for them.
#include "engine/items/interaction.h"
#include "mods/hearthware_climate_control/climate_control.h"
#include "support/world_fixture.h"

namespace wh::mods::test {
namespace {

// Places a fan in one cell and follows its blades through turning, switching, loss and removal.
// The node's "active" metadata holds the switch state, while the blades are found through the
// package by the fan's position, so the tests compare both sides after a click. Where blades are
// counted in the world, a step runs first to let added or removed objects settle.
class desk_fan : public engine::test::world_fixture {
protected:
    const node_pos at{0, 1, 0};
    platform& p() { return world->api(); }
    hearthware_climate_control& fans() { return *world->packages().find_as<hearthware_climate_control>(); }
    int blades_near() {
        // Counting by entity name leaves out other objects within the radius, such as a dropped
        // stack.
        return p().objects.count_inside_radius(at.center(), 1, hearthware_climate_control::blades_entity);
    }
    void click() {
        const item_def& fan = *p().registry.find("hearthware:desk_fan");
        fan.on_rightclick(at, p().map.get_node(at), me(), item_stack{}, pointed_thing::at_node(at, at.above()));
    }
    std::string state() { return p().map.meta(at).get_string("active"); }
};

TEST_F(desk_fan, a_new_fan_stands_still_with_its_blades_turned_its_way) {
    struct row {
        int facedir;
        double yaw;
    };
    // The yaw is 3.142 - facedir * 1.571, so facedir 3 gives 3.142 - 4.713 = -1.571. The tolerance
    // of 1e-9 demands these rounded constants: an exact half pi would be about 0.0002 off and
    // fail.
    for (const row r : {row{0, 3.142}, row{1, 1.571}, row{2, 0}, row{3, -1.571}}) {
        p().map.set_node(at, "hearthware:desk_fan", r.facedir);
        const std::optional<object_ref> blades = fans().blades_at(at);
        ASSERT_TRUE(blades) << r.facedir;
        EXPECT_NEAR(blades->yaw(), r.yaw, 1e-9) << r.facedir;
        EXPECT_EQ(state(), "no");
        p().map.remove_node(at);
        EXPECT_FALSE(fans().blades_at(at)) << r.facedir;
    }
}

TEST_F(desk_fan, the_switch_spins_the_blades_and_stops_them_again) {
    p().map.set_node(at, "hearthware:desk_fan");
    click();
    EXPECT_EQ(state(), "yes");
    EXPECT_EQ(fans().blades_at(at)->get_animation(), (animation{.from = 0, .to = 96, .speed = 24}));
    click();
    EXPECT_EQ(state(), "no");
    EXPECT_EQ(fans().blades_at(at)->get_animation(), (animation{.from = 0, .to = 0, .speed = 1}));
    // Any other state counts as spinning.
    p().map.meta(at).set_string("active", "");
    click();
    EXPECT_EQ(state(), "no");
}

TEST_F(desk_fan, lost_blades_come_back_once_and_nothing_else_is_taken_for_them) {
    p().map.set_node(at, "hearthware:desk_fan", 1);
    // A stack dropped right at the fan is neither spun nor removed.
    const std::optional<object_ref> dropped = p().objects.add_item(at.center(), item_stack("default:dirt"));
    ASSERT_TRUE(dropped);
    // Only the blades are removed; the fan's node stays with its state at "no". The click then has
    // to make new blades, turn them to the fan's facing and start them.
    fans().blades_at(at)->remove();
    world->step();
    click();
    // Exactly one set is expected, so a click that added blades without checking for existing ones
    // nearby would show up here.
    EXPECT_EQ(blades_near(), 1);
    EXPECT_NEAR(fans().blades_at(at)->yaw(), 1.571, 1e-9);
    EXPECT_EQ(state(), "yes");
    EXPECT_FALSE(dropped->get_animation());

    EXPECT_TRUE(p().actions.node_dig(at, p().map.get_node(at), me()));
    world->step();
    EXPECT_EQ(blades_near(), 0);
    EXPECT_TRUE(dropped->valid());
}

TEST_F(desk_fan, blades_go_with_a_fan_replaced_by_another_node) {
    p().map.set_node(at, "hearthware:desk_fan");
    world->step();
    // Makes sure there are blades to lose, or the final count of zero would prove nothing.
    ASSERT_EQ(blades_near(), 1);
    p().map.set_node(at, "default:stone");
    world->step();
    EXPECT_EQ(blades_near(), 0);
}

}  // namespace
}  // namespace wh::mods::test
