// The pack's items: recipes, the net and the crate, the name tag's rename screen, guano and
// thrown eggs, through the player's clicks.

#include "wildmoot_fixture.h"

#include "engine/core/screen_host.h"

namespace wh::wildmoot::test {
namespace {

// Plays the pack's items through the player's actions: clicking a mob, placing on a node, punching
// or digging one, and using what is in hand. An animal caught in a net or crate travels as
// metadata, from the mob to the held stack, for the crate on to the placed node and back, and at
// last into a new mob. The tests therefore check the stack's fields as well as how many mobs
// exist. References to a caught mob are not used again; what must be compared later is copied
// first.
class items : public wildmoot_fixture {
protected:
    mob& cow(vec3 at = {3, 0.5, 0}) {
        mob& m = add("wildmoot:cow", at);
        steps(2);
        return m;
    }
    // Asks the registry directly, without a player or a grid in the world. Cells run row by row
    // and an empty string stands for an empty cell.
    craft_result craft(int width, std::vector<std::string> cells) {
        std::vector<item_stack> grid;
        for (const std::string& c : cells) grid.push_back(c.empty() ? item_stack{} : item_stack(c));
        return api().registry.craft(craft_method::normal, width, grid);
    }
    std::vector<item_stack> dropped() {
        std::vector<item_stack> out;
        for (const object_ref& o : api().objects.all_entities())
            if (auto s = o.item()) out.push_back(*s);
        return out;
    }
};

TEST_F(items, thread_recipes_have_string_twins_and_meats_and_eggs_cook) {
    start();
    const std::string s = "farming:string";
    struct grid_case {
        std::vector<std::string> cells;
        std::string output;
    };
    const grid_case cases[] = {
        {{"", s, s, "", "wildmoot:leather", s, s, "", ""}, "wildmoot:lasso"},
        {{s, "", s, s, "", s, "default:stick", s, ""}, "wildmoot:net"},
        {{"", "", s, "", "default:stick", s, "default:stick", "", "wildmoot:feather"}, "wildmoot:cat_toy"},
        {{"wildmoot:leather", "wildmoot:leather", "wildmoot:leather", "wildmoot:leather", "default:steel_ingot",
          "wildmoot:leather", s, "", s},
         "wildmoot:saddle"},
        {{"", "default:steel_ingot", "", "", "wildmoot:leather", "default:steel_ingot", "", "", ""}, "wildmoot:shears"},
        {{"default:wood", "default:wood", "default:wood", "default:wood", "wildmoot:net", "default:wood",
          "default:wood", "default:wood", "default:wood"},
         "wildmoot:crate"},
        {{"", "", "", "wildmoot:feather", "", "", "default:book", "dye:green", ""}, "wildmoot:tomelet_wildmoot"},
    };
    for (const grid_case& c : cases) EXPECT_EQ(craft(3, c.cells).output.name, c.output) << c.output;
    const std::pair<std::string, std::string> cooked[] = {
        {"wildmoot:venison_raw", "wildmoot:venison_raw_cooked"},
        {"wildmoot:beef_raw", "wildmoot:beef_cooked"},
        {"wildmoot:song_bird_egg", "wildmoot:song_bird_egg_fried"},
    };
    for (const auto& [raw, done] : cooked)
        EXPECT_EQ(api().registry.craft(craft_method::cooking, 1, {item_stack(raw)}).output.name, done);
    // The id still contains "raw", while the name shown to players does not.
    EXPECT_EQ(api().registry.find("wildmoot:venison_raw_cooked")->description, "Venison Steak");
}

TEST_F(items, a_netted_cow_comes_back_the_same_cow_and_a_full_net_says_so) {
    start();
    mob& m = cow();
    // The owner is set twice: in the live state, and in the memory that has to come back with the
    // released cow.
    state_of(m).owner = "singleplayer";
    m.memorize("owner", "singleplayer");
    m.memorize("nametag", "Daisy");
    // A copy, because the cow is gone once the net has taken it.
    const std::string gender = state_of(m).gender;
    hold("wildmoot:net");
    click(m.self);
    steps(1);
    EXPECT_EQ(count("wildmoot:cow"), 0);
    const item_stack net = me().wielded_item();
    EXPECT_EQ(net.meta.get_string("mob"), "wildmoot:cow");
    // The kind's name stands in the description inside a colour sequence, so only that part is
    // searched for.
    EXPECT_NE(net.meta.get_string("description").find("\x1b(c@#a9a9a9)Cow"), std::string::npos);
    mob& other = cow({-3, 0.5, 0});
    click(other.self);
    // The one cow counted is the second: the first is in the net, which has no room for another.
    EXPECT_EQ(count("wildmoot:cow"), 1);
    EXPECT_EQ(me().wielded_item().meta.get_string("mob"), "wildmoot:cow");

    place_on({5, 0, 5});
    steps(1);
    mob* back = nullptr;
    // The cow is placed on the floor node at height 0, so the search is centred one node above it.
    for (const object_ref& o : api().objects.objects_inside_radius({5, 1, 5}, 1))
        if (mob* c = beastcore::as_mob(o)) back = c;
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->recall("nametag"), value("Daisy"));
    EXPECT_EQ(back->recall("owner"), value("singleplayer"));
    EXPECT_EQ(state_of(*back).gender, gender);
    // An emptied net loses the animal's data and gets its plain description back, ready for
    // another catch.
    EXPECT_EQ(me().wielded_item().meta.get_string("mob"), "");
    EXPECT_EQ(me().wielded_item().meta.get_string("description"), "Animal Net");
}

TEST_F(items, only_the_owner_nets_a_tamed_animal_and_nothing_but_an_animal_is_taken) {
    start();
    mob& m = cow();
    // Only the live owner is set here, and that alone has to stop the net.
    state_of(m).owner = "someone_else";
    hold("wildmoot:net");
    click(m.self);
    EXPECT_EQ(me().wielded_item().meta.get_string("mob"), "");
    EXPECT_TRUE(m.self.valid());
    // A flying egg is the pack's entity but no animal.
    auto egg = api().objects.add_entity({0, 5, 0}, "wildmoot:chicken_egg_entity");
    ASSERT_TRUE(egg);
    click(*egg);
    EXPECT_EQ(me().wielded_item().meta.get_string("mob"), "");
}

TEST_F(items, a_net_keeps_an_animal_whose_kind_no_longer_exists) {
    start();
    item_stack net("wildmoot:net");
    net.meta.set_string("mob", "wildmoot:mammoth");
    net.meta.set_string("staticdata", "{}");
    me().set_wielded_item(net);
    place_on({5, 0, 5});
    // The net must hold on to the data when nothing can be spawned from it, or the animal would be
    // lost.
    EXPECT_EQ(me().wielded_item().meta.get_string("mob"), "wildmoot:mammoth");
}

TEST_F(items, a_crate_keeps_its_animal_through_placing_and_digging_and_lets_it_out_above) {
    start();
    mob& m = cow();
    hold("wildmoot:crate");
    click(m.self);
    steps(1);
    place_on({5, 0, 5});
    const node_pos crate{5, 1, 5};
    EXPECT_EQ(api().registry.name(api().map.get_node(crate).id), "wildmoot:crate");
    // The animal's data has moved from the held crate to the node, and the crate has left the
    // hand.
    EXPECT_EQ(api().map.meta(crate).get_string("infotext"), "Contains a Cow");
    EXPECT_TRUE(me().wielded_item().empty());
    hold("default:axe_steel");
    world->actions().dig(crate, me());
    item_stack dug;
    // The dug crate may land in any slot, so the whole main list is searched.
    for (const item_stack& s : me().inventory().list("main"))
        if (s.name == "wildmoot:crate") dug = s;
    EXPECT_EQ(dug.meta.get_string("mob"), "wildmoot:cow");
    me().set_wielded_item(dug);
    place_on({5, 0, 5});
    // Stone in the node above leaves no space to come out, so the click below must release
    // nothing.
    api().map.set_node(crate.above(), "default:stone");
    world->actions().place_wielded(me(), pointed_thing::at_node(crate, crate.above()));
    EXPECT_EQ(count("wildmoot:cow"), 0);  // no room above
    api().map.remove_node(crate.above());
    world->actions().place_wielded(me(), pointed_thing::at_node(crate, crate.above()));
    EXPECT_EQ(count("wildmoot:cow"), 1);
    // Letting the cow out clears the node's data, so the same crate cannot give a second one.
    EXPECT_EQ(api().map.meta(crate).get_string("mob"), "");
    EXPECT_EQ(api().map.meta(crate).get_string("description"), "Animal Crate");
}

TEST_F(items, a_name_goes_onto_the_tags_in_hand_cut_to_whole_characters) {
    start();
    auto& screens = world->screens();
    // A submission with no screen open is refused, which shows as a returned value.
    EXPECT_EQ(screens.submit("singleplayer", {{"name", "Nobody"}}).has_value(), true);  // no screen open
    hold("wildmoot:nametag 3");
    use();
    ASSERT_EQ(screens.open_screen("singleplayer"), std::string("wildmoot:set_name"));
    // 63 bytes and a character of two make 65. Keeping 64 would leave half a character, so the
    // name ends after the 63 letters.
    std::string name(63, 'a');
    name += "\xc3\xa9";  // the 64th byte would cut this character in two
    // The stack in hand changed since the screen opened: the name goes onto what is held.
    hold("wildmoot:nametag 2");
    EXPECT_FALSE(screens.submit("singleplayer", {{"name", name}, {"set_name"}}));
    const item_stack tags = me().wielded_item();
    // The whole stack takes the name, without using up a tag; a tag is spent only on the cow, 2 -
    // 1 = 1.
    EXPECT_EQ(tags.count, 2);
    EXPECT_EQ(tags.meta.get_string("name"), std::string(63, 'a'));
    EXPECT_EQ(tags.meta.get_string("description"), std::string(63, 'a'));
    mob& m = cow();
    click(m.self);
    EXPECT_EQ(m.recall("nametag"), value(std::string(63, 'a')));
    EXPECT_EQ(me().wielded_item().count, 1);
}

TEST_F(items, a_guano_bucket_lays_guano_only_where_nothing_stands) {
    start();
    hold("wildmoot:bucket_guano");
    api().map.set_node({2, 1, 2}, "default:torch", 1);  // standing on the floor
    world->actions().place_wielded(me(), pointed_thing::at_node({2, 0, 2}, {2, 1, 2}));
    EXPECT_EQ(api().registry.name(api().map.get_node({2, 1, 2}).id), "default:torch");
    // Nothing was laid, so the bucket must still be full.
    EXPECT_EQ(me().wielded_item().name, "wildmoot:bucket_guano");
    place_on({4, 0, 4});
    EXPECT_EQ(api().registry.name(api().map.get_node({4, 1, 4}).id), "wildmoot:guano");
    EXPECT_EQ(me().wielded_item().name, "bucket:bucket_empty");
    // Scooped up with one of three empty buckets: the other two stay in hand.
    hold("bucket:bucket_empty 3");
    // Punching with an empty bucket takes up the guano, while above, placing the full bucket laid
    // it.
    world->actions().punch_node({4, 1, 4}, me());
    EXPECT_EQ(api().map.get_node({4, 1, 4}).id, content_air);
    EXPECT_EQ(me().wielded_item().to_string(), "bucket:bucket_empty 2");
    EXPECT_TRUE(me().inventory().contains_item("main", item_stack("wildmoot:bucket_guano")));
}

TEST_F(items, fertilising_guano_brings_plants_on_a_stage_and_stays_full_without_any) {
    // Set before start(), so that the bucket fertilises instead of laying guano.
    settings.set("guano_fertilization", "true");
    start();
    hold("wildmoot:bucket_guano");
    place_on({4, 0, 4});
    // No plant is near yet, so nothing is used up.
    EXPECT_EQ(me().wielded_item().name, "wildmoot:bucket_guano");
    api().map.set_node({6, 1, 4}, "farming:wheat_5");
    // Already at the last stage, so it stays as it is, while the wheat two nodes away goes from 5
    // to 6.
    api().map.set_node({3, 1, 3}, "farming:wheat_8");
    place_on({4, 0, 4});
    EXPECT_EQ(api().registry.name(api().map.get_node({6, 1, 4}).id), "farming:wheat_6");
    EXPECT_EQ(api().registry.name(api().map.get_node({3, 1, 3}).id), "farming:wheat_8");
    EXPECT_EQ(me().wielded_item().name, "bucket:bucket_empty");
}

TEST_F(items, a_thrown_egg_breaks_on_what_it_hits_and_punches_a_cow) {
    start();
    // Straight ahead of the player, who looks along z at yaw 0. The wall built later stands on the
    // same side.
    mob& m = cow({0, 0.5, 4});
    const double hp = *m.hp;
    hold("wildmoot:chicken_egg 5");
    me().set_look_horizontal(0);
    me().set_look_vertical(0.3);
    use();
    EXPECT_EQ(me().wielded_item().count, 4);
    // Waits until the egg has broken, but for no more than 40 steps, so an egg that never lands
    // fails the check below instead of hanging the test.
    for (int i = 0; i < 40 && count("wildmoot:chicken_egg_entity") > 0; ++i) steps(1);
    EXPECT_EQ(count("wildmoot:chicken_egg_entity"), 0);
    EXPECT_LT(*m.hp, hp);
    // At a wall, many throws hatch about one chick in three.
    m.self.remove();
    wall({-3, 1, 3}, {3, 4, 3});
    int thrown = 0;
    for (int i = 0; i < 30; ++i) {
        // Each round puts one fresh egg in hand and waits for it to break before the next throw.
        hold("wildmoot:chicken_egg");
        use();
        ++thrown;
        for (int k = 0; k < 40 && count("wildmoot:chicken_egg_entity") > 0; ++k) steps(1);
    }
    const int chicks = count("wildmoot:chicken");
    // One in three of 30 throws would be about 10. Any count from 3 to 19 passes, so chance should
    // rarely fail the test.
    EXPECT_GT(chicks, 2);
    EXPECT_LT(chicks, 20);
    // The checks above do not stop the test, so there may be no chick to look at here.
    if (mob* chick = find("wildmoot:chicken")) { EXPECT_EQ(state_of(*chick).growth_scale, 0.7); }
}

}  // namespace
}  // namespace wh::wildmoot::test
