// The creature class: registration, activation and the saved text, despawning, the interval
// test, health, targets, safe positions and deferred motion.

#include <cmath>

#include "beastcore_fixture.h"

namespace wh::beastcore::test {
namespace {

// These tests follow a creature from its type's registration through activation, saving and
// removal, and then check single methods on a live one. A test edits the type table first, because
// start() registers the types while the packs load. Where time matters, it either steps the world,
// at 0.05 s a step, or sets dtime and active_time by hand. Saved text is checked by passing it to
// a new creature or by reopening the world.
class creature : public beastcore_fixture {};

TEST_F(creature, registration_completes_the_definition) {
    types["test:plain"] = {.properties = {.physical = false, .collisionbox = box6(-2, -2, -2, 2, 2, 2)}};
    types["test:loud"] = {.sounds = {{"hit", {.name = "my_hit"}}}};
    types["test:unsaved"] = {.properties = {.static_save = false}};
    start();
    const entity_type* plain = api().registry.entity("test:plain");
    ASSERT_NE(plain, nullptr);
    // The collision box given above is replaced by one built from the hitbox. The width counts to
    // each side of the centre and the box starts at the feet, so 0.5 by 1 spans -0.5 to 0.5 across
    // and 0 to 1 in height.
    EXPECT_EQ(plain->initial_properties.collisionbox, box6(-0.5, 0, -0.5, 0.5, 1, 0.5));
    // Registration turns physical on even though the definition says false, while static_save
    // below keeps the value it was given.
    EXPECT_TRUE(plain->initial_properties.physical);
    EXPECT_EQ(api().registry.entity("test:walker")->initial_properties.collisionbox,
              box6(-0.3, 0, -0.3, 0.3, 0.6, 0.3));
    // The definition names no sounds, so registration fills in the stock "hit"; an entry of the
    // pack's own is kept.
    const sound_entry& hit = lib().mob_definition("test:plain")->sounds.at("hit");
    EXPECT_EQ(hit.name, "beastcore_hit");
    EXPECT_DOUBLE_EQ(hit.gain, 0.5);
    EXPECT_DOUBLE_EQ(hit.distance, 16);
    EXPECT_EQ(hit.variations, 3);
    EXPECT_EQ(lib().mob_definition("test:loud")->sounds.at("hit").name, "my_hit");
    EXPECT_FALSE(api().registry.entity("test:unsaved")->initial_properties.static_save);
}

// A pack's own keys on the definition and its state on each creature.
struct herd_keys : pack_keys {
    // Read-only by custom of use: the record is reached through the definition, so a change would
    // show on each creature of the type.
    int move_chance = 3;
};
struct herd_state : pack_state {
    int feed_no = 0;
};

TEST_F(creature, a_pack_reaches_its_keys_and_each_creature_s_state_without_names) {
    types["test:walker"].pack = std::make_shared<herd_keys>();
    // A factory and not a ready object, so that each creature gets a state of its own.
    types["test:walker"].make_state = [] { return std::make_unique<herd_state>(); };
    start();
    mob& a = add("test:walker");
    mob& b = add("test:walker", {5, 0.5, 0});
    EXPECT_EQ(a.def().pack_as<herd_keys>()->move_chance, 3);
    EXPECT_EQ(a.def().pack_as<herd_keys>(), b.def().pack_as<herd_keys>());  // one record a type
    a.state_as<herd_state>()->feed_no = 4;
    EXPECT_EQ(b.state_as<herd_state>()->feed_no, 0);  // one state a creature
}

TEST_F(creature, a_new_creature_starts_whole) {
    types["test:walker"].textures = {{"a.png"}, {"b.png"}, {"c.png"}};
    start();
    mob& m = add("test:walker");
    EXPECT_EQ(m.hp, 20);
    EXPECT_TRUE(m.perm_data.empty());
    EXPECT_EQ(m.active_time, 0);
    EXPECT_EQ(m._breath, 30);
    ASSERT_TRUE(m.texture_no);
    // The texture is drawn at random, so only its range can be checked. Numbers start at 1, hence
    // the minus one when the list is indexed below.
    EXPECT_GE(*m.texture_no, 1);
    EXPECT_LE(*m.texture_no, 3);
    EXPECT_EQ(m.self.properties().textures, m.textures[std::size_t(*m.texture_no - 1)]);
    EXPECT_DOUBLE_EQ(m.width, 0.3);
    EXPECT_DOUBLE_EQ(m.height, 0.6);
    // The engine deals no damage of its own.
    bool immortal = false;
    for (const armor_group& g : m.self.armor_groups()) immortal |= g.name == "immortal";
    EXPECT_TRUE(immortal);
}

TEST_F(creature, a_saved_creature_comes_back_whole_with_its_nested_memory) {
    types["test:walker"].textures = {{"a.png"}, {"b.png"}, {"c.png"}};
    start();
    mob& m = add("test:walker", {5, 0.5, 5});
    // A fraction shows that saving does not round the hit points.
    m.hp = 7.5;
    m.texture_no = 2;
    m.memorize("trust", value_map{{"singleplayer", 3}, {"nested", value_map{{"deep", value_list{1, "two", true}}}}});
    m.memorize("owner", "singleplayer");
    steps(40);
    // Copied now, because the creature and references to it belong to the world that reopen()
    // closes.
    const double active = m.active_time;
    EXPECT_GT(active, 1.9);
    reopen();
    std::vector<object_ref> found;
    // The reloaded creature is a new object, so it has to be found by its type name.
    for (const object_ref& o : api().objects.all_entities())
        if (o.entity_name() == "test:walker") found.push_back(o);
    ASSERT_EQ(found.size(), 1u);
    mob& back = *as_mob(found.front());
    EXPECT_EQ(back.hp, 7.5);
    EXPECT_EQ(back.texture_no, 2);
    EXPECT_EQ(back.recall("owner"), value("singleplayer"));
    EXPECT_EQ(back.recall("trust")["nested"]["deep"], (value(value_list{1, "two", true})));
    // The margin is a little over one step of 0.05 s.
    EXPECT_NEAR(back.active_time, active, 0.06);

    // The text holds exactly the memory, the hit points and the texture number.
    const std::optional<value> text = deserialize(back.peek_staticdata());
    ASSERT_TRUE(text && text->is_map());
    // The exact count makes a further saved key fail the test, not just a lost one.
    EXPECT_EQ(text->map().size(), 3u);
    EXPECT_TRUE((*text)["perm_data"].is_map());
}

// A number written at every step reads and saves exactly as one memorized plainly.
TEST_F(creature, a_number_written_each_step_reads_and_saves_as_a_plain_memory) {
    start();
    mob& each = add("test:walker", {5, 0.5, 5});
    mob& plain = add("test:walker", {8, 0.5, 5});
    // Both get the same hit points, texture number, active time and owner, so the two saved texts
    // can differ only through the cooldown.
    for (mob* m : {&each, &plain}) {
        m->hp = 12;
        m->texture_no = 1;
        m->active_time = 3;
        m->memorize("owner", "singleplayer");
    }
    each.memorize("cooldown", "old");  // a plain entry gives way to the number
    // Each write replaces the one before, so only 29.9 is left to read and save.
    for (double left : {30.0, 29.95, 29.9}) each.memorize_each_step("cooldown", left);
    plain.memorize("cooldown", 29.9);
    EXPECT_EQ(each.recall("cooldown"), value(29.9));
    EXPECT_EQ(each.peek_staticdata(), plain.peek_staticdata());
    EXPECT_EQ(each.memory(), plain.memory());

    // A plain write or forgetting it takes over from the number.
    each.memorize("cooldown", 5);
    EXPECT_EQ(each.memory().at("cooldown"), value(5));
    each.memorize_each_step("cooldown", 4);
    // Forgetting must clear the number written each step as well as a plain entry, or the old
    // cooldown would come back on the next read.
    each.forget("cooldown");
    EXPECT_TRUE(each.recall("cooldown").is_nil());
    EXPECT_FALSE(each.memory().contains("cooldown"));
}

TEST_F(creature, an_older_record_keeps_its_memory_and_draws_a_texture) {
    types["test:walker"].textures = {{"a.png"}, {"b.png"}};
    start();
    // This record keeps its memory under "memory" where current text uses "perm_data", and it has
    // no texture number, so one is drawn on activation.
    const std::string old = serialize(value_map{{"memory", value_map{{"gender", "female"}}}, {"hp", 4}});
    mob& m = add("test:walker", {3, 0.5, 0}, old);
    EXPECT_EQ(m.recall("gender"), value("female"));
    EXPECT_EQ(m.hp, 4);
    ASSERT_TRUE(m.texture_no);
    // Text that cannot be read gives a fresh creature with full hit points and no memory, and
    // adding it still succeeds.
    mob& junk = add("test:walker", {4, 0.5, 0}, "not a record at all");
    EXPECT_EQ(junk.hp, 20);
    EXPECT_TRUE(junk.perm_data.empty());
}

TEST_F(creature, despawning_flags_then_removes_and_a_stored_false_protects) {
    types["test:walker"].despawn_after = 2;
    start();
    mob& m = add("test:walker", {3, 0.5, 0});
    // A separate reference, because m itself must not be used once the creature has been removed.
    const object_ref o = m.self;
    // 41 steps make 2.05 s, which sets the flag but leaves the creature in place; 40 more make
    // 4.05 s, past the second period of 2 s.
    steps(41);  // a little over 2 s
    EXPECT_TRUE(o.valid());
    EXPECT_EQ(m.recall("_despawn"), value(true));
    steps(40);  // past 4 s: gone
    EXPECT_FALSE(o.valid());

    // Flagged, then stored: gone at its next activation.
    mob& flagged = add("test:walker", {4, 0.5, 0});
    // 2.25 s is long enough to be flagged and too short to be removed, so the text is taken with
    // the flag in it.
    steps(45);
    const std::string text = flagged.staticdata();
    flagged.self.remove();
    // Activation finds the stored flag and removes the creature, so the call has no object to
    // return.
    EXPECT_FALSE(api().objects.add_entity({4, 0.5, 0}, "test:walker", text).has_value());

    // A pack that stores false in both never despawns, reloads included.
    mob& kept = add("test:walker", {5, 0.5, 0});
    // A stored false is not the same as nothing stored: it overrides the 2 s of the definition.
    kept.memorize("despawn_after", false);
    kept.memorize("_despawn", false);
    const std::string kept_text = kept.staticdata();
    kept.self.remove();
    auto again = api().objects.add_entity({5, 0.5, 0}, "test:walker", kept_text);
    ASSERT_TRUE(again);
    // 6 s, well past the 4 s after which an unprotected creature is gone.
    steps(120);
    EXPECT_TRUE(again->valid());
    EXPECT_TRUE(as_mob(*again)->despawn_after.is_bool());
}

TEST_F(creature, the_interval_test_passes_on_the_step_that_crosses_a_multiple) {
    start();
    mob& m = add("test:walker");
    int tens = 0, ones = 0, halves = 0, fractions = 0;
    for (int i = 0; i < 420; ++i) {  // 21 s
        // The world is not stepped here, so the test drives both dtime and the creature's clock.
        m.dtime = 0.05;
        tens += m.timer(10);
        ones += m.timer(1);
        halves += m.timer(0.5);
        fractions += m.timer(2.5);  // counts in whole seconds: every second
        // Advanced after the calls, as the interval test looks ahead by dtime. The last call sees
        // 20.95 s and already counts second 21, which gives 21 whole seconds and, for ten, the
        // marks 10 and 20.
        m.active_time += 0.05;
    }
    EXPECT_EQ(tens, 2);
    EXPECT_EQ(ones, 21);
    // An interval below one second still passes only once a second.
    EXPECT_EQ(halves, 21);
    EXPECT_EQ(fractions, 21);
}

TEST_F(creature, hurt_and_heal_round_up_and_respect_the_bounds) {
    types["test:guarded"] = {.protected_ = true};
    start();
    mob& m = add("test:walker");
    m.hurt(0.2);
    // Damage of 0.2 is rounded up to 1 before it is taken off.
    EXPECT_EQ(m.hp, 19);
    m.heal(100);
    EXPECT_EQ(m.hp, 20);
    m.hurt(50);
    EXPECT_EQ(m.hp, 0);
    mob& g = add("test:guarded", {5, 0.5, 0});
    g.hurt(5);
    // A protected creature loses nothing.
    EXPECT_EQ(g.hp, 20);
}

TEST_F(creature, targets_see_through_open_ground_but_not_walls) {
    start();
    mob& m = add("test:walker", {0, 0.5, 5});
    mob& other = add("test:walker", {0, 0.5, 10});
    target_info open = m.get_target(other.self);
    EXPECT_TRUE(open.alive);
    EXPECT_TRUE(open.line_of_sight);
    wall({-1, 1, 7}, {1, 2, 7});
    target_info walled = m.get_target(other.self);
    EXPECT_TRUE(walled.alive);
    EXPECT_FALSE(walled.line_of_sight);
    // The position is still reported behind a wall; only the line of sight is lost.
    ASSERT_TRUE(walled.pos);
    // A creature without hit points is no target, and its position is withheld although its object
    // still exists.
    other.hp = 0;
    EXPECT_FALSE(m.get_target(other.self).alive);
    EXPECT_FALSE(m.get_target(other.self).pos);
}

TEST_F(creature, safe_positions_look_for_fire_liquid_and_drops) {
    types["test:fearless"] = {.max_fall = 0};
    start();
    mob& m = add("test:walker");
    mob& f = add("test:fearless", {5, 0.5, 0});
    wall({10, 1, 0}, {10, 1, 0}, "default:water_source");
    wall({12, -3, 0}, {12, 0, 0}, "air");  // a hole four deep
    api().map.set_node({14, 1, 0}, "test:embers");
    EXPECT_EQ(m.is_pos_safe(vec3{8, 1, 0}), true);
    // A max_fall of 0 means that no drop is too deep, as the hole below shows, and not that no
    // drop is allowed.
    EXPECT_EQ(f.is_pos_safe(vec3{8, 1, 0}), true);
    EXPECT_EQ(f.is_pos_safe(vec3{10, 1, 0}), false);
    // The extra argument accepts liquid, which is refused by default.
    EXPECT_EQ(f.is_pos_safe(vec3{10, 1, 0}, true), true);
    EXPECT_EQ(m.is_pos_safe(vec3{12, 1, 0}), false);
    EXPECT_EQ(f.is_pos_safe(vec3{12, 1, 0}), true);
    // Having no fear of falling does not help against a node that burns.
    EXPECT_EQ(f.is_pos_safe(vec3{14, 1, 0}), false);
    EXPECT_FALSE(m.is_pos_safe(std::nullopt));
}

TEST_F(creature, turning_takes_a_weighted_step_toward_the_target) {
    start();
    mob& m = add("test:walker");
    m.self.set_yaw(0);
    m.dtime = 0.1;
    m.turn_to(1, 5);
    // 0.1 s at a rate of 5 gives a step of 0.5, half of the way from 0 to 1.
    EXPECT_NEAR(m.self.yaw(), 0.5, 1e-9);
}

TEST_F(creature, deferred_speeds_reach_the_object_on_every_following_step) {
    start();
    mob& m = add("test:walker");
    steps(2);
    // With a step delay set, a new speed is only stored on the creature, and the object keeps its
    // old velocity until do_velocity() applies it.
    m.step_delay = 0.25;
    m.self.set_yaw(0);
    m.set_forward_velocity(3);
    EXPECT_NEAR(m.self.velocity().z, 0, 1e-9);
    m.do_velocity();
    // At yaw 0 forward is +z, so the whole speed of 3 appears there.
    EXPECT_NEAR(m.self.velocity().z, 3, 1e-9);
    EXPECT_NEAR(m.self.velocity().x, 0, 1e-9);
}

TEST_F(creature, sounds_play_only_what_the_definition_names) {
    types["test:walker"].sounds = {{"random", {.name = "test_moo", .gain = 0.8}}};
    start();
    mob& m = add("test:walker");
    world->events().take();
    // There is no "hurt" entry, so the call returns 0 and adds nothing to the log.
    EXPECT_EQ(m.play_sound("hurt"), 0u);
    EXPECT_NE(m.play_sound("random"), 0u);
    // This type names only "random"; "hit" plays because registration added the stock entry.
    EXPECT_NE(m.play_sound("hit"), 0u);
    const auto heard = world->events().take().sounds;
    EXPECT_EQ(heard, (std::vector<std::string>{"test_moo", "beastcore_hit"}));
}

}  // namespace
}  // namespace wh::beastcore::test
