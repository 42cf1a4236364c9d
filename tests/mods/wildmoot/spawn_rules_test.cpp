// The pack's natural spawning rules, and the song bird's nest.

#include "wildmoot_fixture.h"

namespace wh::wildmoot::test {
namespace {

// Checks which spawning rules the pack registers, by the labels of the node actions, and how song
// birds come to share one nest. The rules are fixed when the world opens, so a changed setting
// shows only after reopen().
class spawn_rules : public wildmoot_fixture {
protected:
    std::vector<std::string> pack_rules() {
        std::vector<std::string> out;
        for (const abm_def& a : api().node_actions.abms())
            if (a.label.starts_with("wildmoot:") && a.label.ends_with(" spawning")) out.push_back(a.label);
        return out;
    }
};

TEST_F(spawn_rules, fifteen_animals_spawn_by_themselves_and_none_when_switched_off) {
    start();
    const auto rules = pack_rules();
    EXPECT_EQ(rules.size(), 15u);
    EXPECT_EQ(rules.front(), "wildmoot:chicken spawning");
    EXPECT_EQ(std::count(rules.begin(), rules.end(), "wildmoot:cat spawning"), 0);
    settings.set("spawn_mobs", "false");
    reopen();
    EXPECT_TRUE(pack_rules().empty());
    // Switching natural spawning off leaves the spawn item registered.
    EXPECT_NE(api().registry.find("wildmoot:spawn_cow"), nullptr);
}

TEST_F(spawn_rules, a_bird_makes_its_home_in_a_nest_that_the_next_one_shares) {
    start_with_animal();
    api().map.set_node({3, 1, 0}, "default:leaves");  // a nest falls unless it rests on something
    mob& first = add("test:animal", {3, 2, 0});
    mob& second = add("test:animal", {4, 2, 0});
    pack().settle_in_nest(first.self, {3, 2, 0});
    ASSERT_TRUE(state_of(first).home_position);
    EXPECT_EQ(*state_of(first).home_position, (vec3{3, 2, 0}));
    // A different place is asked for, but the first bird's nest is near, so the second takes that
    // home instead and remembers it.
    pack().settle_in_nest(second.self, {5, 2, 1});
    EXPECT_EQ(state_of(second).home_position, state_of(first).home_position);
    EXPECT_EQ(second.recall("home_position").as_vec3(), (vec3{3, 2, 0}));
}

}  // namespace
}  // namespace wh::wildmoot::test
