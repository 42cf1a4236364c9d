// Switches, outlets and the doorbell. This game has no circuit package, so a right-click
// flips no switch; with a package of that name the switch flips and drives its signal.
#include "mods/hearthware_electrical/electrical.h"

#include <algorithm>
#include <map>

#include "engine/core/effect_host.h"
#include "engine/core/event_log.h"
#include "engine/items/interaction.h"
#include "engine/map/world_map.h"
#include "platform/optional_packages.h"
#include "support/world_fixture.h"

namespace wh::mods::test {
namespace {

class electrical : public engine::test::world_fixture {
protected:
    const node_pos at{0, 1, 0};
    platform& p() { return world->api(); }
    // The package must be loaded, as the pointer is dereferenced without a check.
    hearthware_electrical& pkg() { return *world->packages().find_as<hearthware_electrical>(); }
};

// The handler has to be absent from both forms, not merely do nothing when called. The bare name
// light_switch resolves to the form that is on.
TEST_F(electrical, without_a_circuit_package_the_switches_stand_as_placed) {
    for (const char* form : {"hearthware:light_switch_off", "hearthware:light_switch_on"})
        EXPECT_FALSE(p().registry.find(form)->on_rightclick) << form;
    EXPECT_EQ(p().registry.resolve("hearthware:light_switch"), "hearthware:light_switch_on");
}

// With no right-click handler here, the test calls toggle_switch itself; it returns true when the
// switch flipped and false when it was refused.
TEST_F(electrical, a_flip_keeps_the_facing_and_a_protected_switch_stays) {
    p().map.set_node(at, "hearthware:light_switch_off", 3);
    // The note shows whether the flip keeps the node's metadata: placing the other form as a new
    // node would lose it along with the facing.
    p().map.meta(at).set_string("note", "kept");
    EXPECT_TRUE(pkg().toggle_switch(at, p().map.get_node(at), me()));
    EXPECT_EQ(p().map.node_name(at), "hearthware:light_switch_on");
    EXPECT_EQ(p().map.get_node(at).param2, 3);
    EXPECT_TRUE(pkg().toggle_switch(at, p().map.get_node(at), me()));
    EXPECT_EQ(p().map.node_name(at), "hearthware:light_switch_off");
    EXPECT_EQ(p().map.meta(at).get_string("note"), "kept");

    // The area covers this one cell and belongs to another name, so the same player who could flip
    // the switch before is now refused.
    world->map().add_protected_area(at, at, "someone");
    EXPECT_FALSE(pkg().toggle_switch(at, p().map.get_node(at), me()));
    EXPECT_FALSE(pkg().toggle_switch(at, p().map.get_node(at), player_ref{}));
    EXPECT_EQ(p().map.node_name(at), "hearthware:light_switch_off");
}

// The drop must be the off form, and the second check makes sure that the on form is not handed
// out beside it.
TEST_F(electrical, an_on_switch_digs_into_the_off_switch) {
    p().map.set_node(at, "hearthware:light_switch_on");
    EXPECT_TRUE(p().actions.node_dig(at, p().map.get_node(at), me()));
    EXPECT_TRUE(me().inventory().contains_item("main", item_stack("hearthware:light_switch_off")));
    EXPECT_FALSE(me().inventory().contains_item("main", item_stack("hearthware:light_switch_on")));
}

TEST_F(electrical, the_doorbell_rings_once_a_click_for_fifteen_nodes) {
    p().map.set_node(at, "hearthware:doorbell");
    // Taking the events empties the log, so what is read after the click comes from the bell
    // alone.
    world->events().take();
    const item_def& bell = *p().registry.find("hearthware:doorbell");
    bell.on_rightclick(at, p().map.get_node(at), me(), item_stack{}, pointed_thing::at_node(at, at.above()));
    EXPECT_EQ(world->events().take().sounds, (std::vector<std::string>{"hearthware_doorbell"}));
    // This must stop the test on failure, because the next line dereferences the first sound.
    ASSERT_EQ(world->effects().sounds().size(), 1u);
    const auto& rung = world->effects().sounds().begin()->second;
    EXPECT_EQ(rung.params.max_hear_distance, 15);
    EXPECT_FALSE(rung.params.loop);
}

// A circuit package of the probed name, keeping what the switches declare and send.
struct fake_circuits final : package, circuit_api {
    std::map<std::string, bool, std::less<>> sources;  // node name: stands on
    struct signal {
        node_pos pos;
        bool on;
        std::vector<node_pos> along;
        // Comparing signals field by field lets a test check the whole list at once, with order,
        // state and cells.
        bool operator==(const signal&) const = default;
    };
    std::vector<signal> sent;

    // One cell behind the plate, turned with the switch.
    rules button_rules() const override {
        // The rule is a function of the node, so the cells follow the facing: param2 2 gives z =
        // -1, any other value z = 1. A signal sent with a fixed facing would reach the wrong side.
        return [](node n) { return std::vector<node_pos>{{0, 0, n.param2 == 2 ? -1 : 1}}; };
    }
    // The rules given with the declaration are dropped; only the name and state are kept, and
    // declaring a name again overwrites its state.
    void declare_receptor(std::string_view name, bool on, rules) override { sources[std::string(name)] = on; }
    void receptor_on(node_pos pos, const std::vector<node_pos>& along) override { sent.push_back({pos, true, along}); }
    void receptor_off(node_pos pos, const std::vector<node_pos>& along) override {
        sent.push_back({pos, false, along});
    }
    // All three rule sets are the same here, so these tests do not tell which of them the switches
    // ask for.
    rules wallmounted_rules() const override { return button_rules(); }
    rules pressure_plate_rules() const override { return button_rules(); }
    void declare_effector(std::string_view, effector) override {}
    void declare_conductor(std::string_view, conductor) override {}
};

class electrical_with_circuits : public electrical {
protected:
    fake_circuits* circuits = nullptr;
    // This replaces the base set-up and does not call it, because the extra package must be in the
    // list before the server is built.
    void SetUp() override {
        settings.set("mg_name", "flat");
        engine::server_options o = options();
        // The fake goes in front of the electrical package, so that it is there when that package
        // looks for circuits. Appending it to the list would be too late for that.
        auto before = std::find_if(o.packages.begin(), o.packages.end(),
                                   [](const package_entry& e) { return e.name == "hearthware_electrical"; });
        o.packages.insert(before, {"mesecons", [this](platform&, const package_set&) {
                                       auto c = std::make_unique<fake_circuits>();
                                       // The plain pointer is taken before ownership moves to the
                                       // server. It is valid as long as the world is, and the
                                       // fixture must not delete it.
                                       circuits = c.get();
                                       return std::unique_ptr<package>(std::move(c));
                                   }});
        world = std::make_unique<engine::server>(o, settings);
        ASSERT_TRUE(world->ok()) << world->error();
    }
    void click(player_ref who) {
        // The definition is looked up at each click from the node that stands there now, so a
        // second click runs the handler of the flipped form.
        const item_def& d = *p().registry.find(p().map.node_name(at));
        ASSERT_TRUE(d.on_rightclick);
        d.on_rightclick(at, p().map.get_node(at), who, item_stack{}, pointed_thing::at_node(at, at.above()));
    }
};

TEST_F(electrical_with_circuits, a_click_flips_the_switch_and_its_signal) {
    // The pointer is set when the server runs the factory, so null means that the package was
    // never built.
    ASSERT_NE(circuits, nullptr);
    // Comparing the whole map also fails if any further node is declared as a source.
    EXPECT_EQ(circuits->sources, (std::map<std::string, bool, std::less<>>{{"hearthware:light_switch_off", false},
                                                                           {"hearthware:light_switch_on", true}}));
    p().map.set_node(at, "hearthware:light_switch_off", 2);
    click(me());
    EXPECT_EQ(p().map.node_name(at), "hearthware:light_switch_on");
    click(me());
    EXPECT_EQ(p().map.node_name(at), "hearthware:light_switch_off");
    EXPECT_EQ(p().map.get_node(at).param2, 2);
    // Facing 2 gives z = -1 by the fake's rule, and both signals must carry it: the flip must not
    // lose the facing between on and off.
    const std::vector<node_pos> behind{{0, 0, -1}};
    EXPECT_EQ(circuits->sent, (std::vector<fake_circuits::signal>{{at, true, behind}, {at, false, behind}}));

    // Nobody to click, or a switch someone else owns: no flip and no signal.
    click(player_ref{});
    // The area is added only after the click without a player, so that click was refused for want
    // of a player and the next one for the protection.
    world->map().add_protected_area(at, at, "someone");
    click(me());
    EXPECT_EQ(p().map.node_name(at), "hearthware:light_switch_off");
    // Still the two signals from before: a refused click must not drive the circuit either.
    EXPECT_EQ(circuits->sent.size(), 2u);
}

}  // namespace
}  // namespace wh::mods::test
