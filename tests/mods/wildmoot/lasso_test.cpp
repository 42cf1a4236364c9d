// The lasso: leading an animal, pulling it along, tying it to a post and freeing it, and what
// a lead or a tie keeps through unloading.

#include "wildmoot_fixture.h"

namespace wh::wildmoot::test {
namespace {

// Walks an animal through being led, tied to a post and freed, by clicks, punches and world steps.
// The animal's memory under "_lassod_to" carries the link: a player's name while it is led, the
// centre of the post while it is tied, nil once it is free. Beside it stand the pack's using_lasso
// map, from player name to led animal, and the rope and knot entities, which the tests count. A
// tie starts from a lead, so tie() calls lead() first, and each test calls start() before it adds
// an animal.
class lasso : public wildmoot_fixture {
protected:
    // Nodes are centred on whole numbers and the ground's top is at 0.5, where the animals stand,
    // so a post at y 1 rests on the ground.
    const node_pos post{0, 1, 5};
    mob& cow(vec3 at = {3, 0.5, 0}) {
        mob& m = add("wildmoot:cow", at);
        steps(2);
        return m;
    }
    // Two lassos are put in hand, so that a tie, which uses one, still leaves one to count. The
    // step after the click gives the animal its turn to draw the rope; a count taken before it
    // would find none.
    void lead(mob& m) {
        hold("wildmoot:lasso 2");
        click(m.self);
        steps(1);
    }
    void tie(mob& m) {
        api().map.set_node(post, "default:fence_wood");
        lead(m);
        // Places the lasso that lead() left in hand; the animal to tie is the one this player
        // leads at that moment.
        world->actions().place_wielded(me(), pointed_thing::at_node(post, post.above()));
    }
};

TEST_F(lasso, a_click_leads_the_animal_a_second_frees_it_and_another_hand_lets_it_go) {
    start();
    mob& m = cow();
    lead(m);
    EXPECT_EQ(m.recall("_lassod_to"), value("singleplayer"));
    EXPECT_EQ(pack().using_lasso.at("singleplayer"), m.self);
    EXPECT_EQ(count("wildmoot:lasso_entity"), 1);
    click(m.self);
    steps(2);
    EXPECT_TRUE(m.recall("_lassod_to").is_nil());
    EXPECT_EQ(count("wildmoot:lasso_entity"), 0);
    EXPECT_EQ(me().wielded_item().count, 2);  // leading uses no lasso

    lead(m);
    // No click here: changing the wielded item is enough, and the next step ends the lead.
    hold("default:dirt");
    steps(1);
    EXPECT_TRUE(m.recall("_lassod_to").is_nil());
    EXPECT_EQ(count("wildmoot:lasso_entity"), 0);
}

TEST_F(lasso, only_the_animals_that_walk_on_the_ground_may_be_led) {
    start();
    struct row {
        const char* animal;
        bool led;
    };
    const row rows[] = {
        {"wildmoot:cat", true},   {"wildmoot:fox", true},
        {"wildmoot:frog", true},  {"wildmoot:horse", true},
        {"wildmoot:wolf", true},  {"wildmoot:bat", false},
        {"wildmoot:bird", false}, {"wildmoot:owl", false},
        {"wildmoot:rat", false},  {"wildmoot:tropical_fish", false},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.animal);
        mob& m = add(r.animal, {3, 0.5, 0});
        steps(2);
        lead(m);
        EXPECT_EQ(!m.recall("_lassod_to").is_nil(), r.led);
        EXPECT_EQ(count("wildmoot:lasso_entity"), r.led ? 1 : 0);
        if (r.led) {  // and pulled along once the leader is far
            me().set_pos({3, 0.5, 12});
            // The speed is cleared so that the one read after the step is the pull of that step
            // and not left over from earlier.
            m.self.set_velocity({});
            steps(1);
            EXPECT_GT(m.self.velocity().z, 5);
            // Back to the origin, since the next animal is added three nodes from there.
            me().set_pos({0, 0.5, 0});
        }
        // Let go and removed before the next one comes.
        hold("");
        steps(2);
        m.self.remove();
        steps(1);
    }
}

TEST_F(lasso, one_player_leads_one_animal_and_nobody_else_takes_it_over) {
    start();
    mob& first = cow();
    mob& second = cow({-3, 0.5, 0});
    lead(first);
    // The player's entry in using_lasso still names the first animal, so this click must leave the
    // second one alone.
    click(second.self);
    steps(1);
    EXPECT_TRUE(second.recall("_lassod_to").is_nil());
    // Once the led animal is gone, its entry leads nothing.
    first.self.remove();
    steps(1);
    click(second.self);
    EXPECT_EQ(second.recall("_lassod_to"), value("singleplayer"));
}

TEST_F(lasso, a_led_animal_is_pulled_only_when_far_or_off_the_ground) {
    start();
    mob& m = cow();
    lead(m);
    me().set_pos({3, 0.5, 6});  // 6 away: no pull on the ground
    steps(1);
    // The bound is below 1 rather than exactly 0, so a slow walk of the animal's own does not
    // count as a pull.
    EXPECT_LT(m.self.velocity().z, 1);
    me().set_pos({3, 0.5, 12});
    m.self.set_velocity({});
    steps(1);
    EXPECT_GT(m.self.velocity().z, 5);
}

TEST_F(lasso, tying_uses_a_lasso_and_the_knot_frees_the_animal_and_drops_one_back) {
    start();
    mob& m = cow();
    tie(m);
    EXPECT_EQ(me().wielded_item().count, 1);
    EXPECT_EQ(m.recall("_lassod_to").as_vec3(), post.center());
    // The tie ends the lead: the player's entry goes, while the animal keeps its link to the post.
    EXPECT_FALSE(pack().using_lasso.contains("singleplayer"));
    ASSERT_EQ(count("wildmoot:tied_lasso_entity"), 1);
    // The rope is drawn in the animal's own step, so it is counted only after the world has moved
    // on.
    steps(2);
    EXPECT_EQ(count("wildmoot:lasso_entity"), 1);
    object_ref knot;
    for (const object_ref& o : api().objects.all_entities())
        if (o.entity_name() == "wildmoot:tied_lasso_entity") knot = o;
    knot.punch(me(), 1, nullptr);
    steps(1);
    EXPECT_TRUE(m.recall("_lassod_to").is_nil());
    EXPECT_EQ(count("wildmoot:tied_lasso_entity"), 0);
    EXPECT_EQ(count("wildmoot:lasso_entity"), 0);
    int lassos = 0;
    // Counts stacks lying in the world; the lasso still in hand is no entity and does not enter
    // the sum.
    for (const object_ref& o : api().objects.all_entities())
        if (auto s = o.item(); s && s->name == "wildmoot:lasso") ++lassos;
    EXPECT_EQ(lassos, 1);
}

TEST_F(lasso, tied_right_after_leading_the_tie_holds_and_the_rope_comes_from_the_post) {
    start();
    mob& m = cow();
    api().map.set_node(post, "default:fence_wood");
    hold("wildmoot:lasso");
    click(m.self);  // no step between: the cow has drawn no rope yet
    // The tie uses up the only lasso, so the hand is empty when the cow takes its first step. A
    // lead would end there; a tie has to outlast it.
    world->actions().place_wielded(me(), pointed_thing::at_node(post, post.above()));
    EXPECT_EQ(m.recall("_lassod_to").as_vec3(), post.center());
    steps(1);
    ASSERT_TRUE(state_of(m).lasso_ent.valid());
    EXPECT_EQ(state_of(m).lasso_ent.pos(), post.center());
}

TEST_F(lasso, a_tie_comes_back_with_the_animal_and_ends_where_the_post_is_gone) {
    start();
    mob& m = cow();
    tie(m);
    steps(1);
    // Taken while the cow is tied, so the saved text carries the post's position. An animal added
    // with it must build its own knot and rope again.
    const std::string saved = m.staticdata();
    m.self.remove();
    steps(2);
    EXPECT_EQ(count("wildmoot:tied_lasso_entity"), 0);  // a knot whose animal went goes too
    mob& back = add("wildmoot:cow", {3, 0.5, 0}, saved);
    steps(2);
    EXPECT_EQ(count("wildmoot:tied_lasso_entity"), 1);
    EXPECT_EQ(count("wildmoot:lasso_entity"), 1);
    const std::string again = back.staticdata();
    back.self.remove();
    steps(2);
    // The post goes while no animal is there to notice, so the next one has to find out on its
    // return that its saved tie points at nothing.
    api().map.remove_node(post);
    mob& freed = add("wildmoot:cow", {3, 0.5, 0}, again);
    steps(2);
    EXPECT_TRUE(freed.recall("_lassod_to").is_nil());
    EXPECT_EQ(count("wildmoot:lasso_entity"), 0);
    EXPECT_EQ(count("wildmoot:tied_lasso_entity"), 0);
}

TEST_F(lasso, an_old_lead_under_the_legacy_key_is_kept_under_the_new_one) {
    start();
    mob& m = cow();
    m.memorize("lasso_origin", "singleplayer");
    // Without a lasso in hand the restored lead would be dropped at the first step, and the
    // carried-over key could not be seen.
    hold("wildmoot:lasso");
    mob& back = add("wildmoot:cow", {3, 0.5, 0}, m.staticdata());
    m.self.remove();
    steps(1);
    EXPECT_EQ(back.recall("_lassod_to"), value("singleplayer"));
    // The old key is copied, not moved: both hold the name afterwards.
    EXPECT_EQ(back.recall("lasso_origin"), value("singleplayer"));
}

}  // namespace
}  // namespace wh::wildmoot::test
