// The click steps and hooks that creature packs share, each on a small creature of the test
// pack, and what a creature keeps across saving and a reload.
#include <algorithm>

#include "mobs_fixture.h"
#include "mods/mobs/mount.h"
#include "mods/mobs/shared_goods.h"

namespace wh::mods {
namespace {

using test::mobs_fixture;

class Steps : public mobs_fixture {
protected:
    void click(mob& m, std::string_view held) {
        me().set_wielded_item(item_stack::parse(held).value_or(item_stack{}));
        m.on_rightclick(me());
    }
    // The dropped stacks near a position, by name, and whether each was laid or thrown.
    struct dropped {
        std::string name;
        vec3 velocity;
        vec3 pos;
    };
    std::vector<dropped> drops_near(vec3 at) {
        std::vector<dropped> out;
        for (const object_ref& o : api().objects.objects_inside_radius(at, 3))
            if (auto s = o.item()) out.push_back({s->name, o.velocity(), o.pos_or({})});
        return out;
    }
    void clear_drops(vec3 at) {
        for (const object_ref& o : api().objects.objects_inside_radius(at, 3))
            if (o.item()) o.remove();
    }
    // What a 3 by 3 grid crafts, its cells by rows ("" for an empty one).
    std::string craft(const std::vector<std::string>& cells) {
        std::vector<item_stack> grid;
        for (const std::string& c : cells) grid.push_back(c.empty() ? item_stack{} : item_stack(c));
        grid.resize(9);
        return api().registry.craft(craft_method::normal, 3, grid).output.to_string();
    }
};

TEST_F(Steps, OrderToggleFollowsTheOwnerWhateverHeHolds) {
    types["test:dog"] = {
        .type = mob_kind::npc, .walk_chance = 0, .randomly_turn = false, .click = {order_step{.role = "Dog"}}};
    types["test:sled"] = {.type = mob_kind::npc,
                          .walk_chance = 0,
                          .randomly_turn = false,
                          .click = {order_step{.stands_message = "Halt.", .follows_message = "Onward."}}};
    start();
    mob& dog = add("test:dog");
    click(dog, "default:dirt");  // no owner: nothing happens
    EXPECT_EQ(dog.order, "");
    dog.owner = "singleplayer";
    click(dog, "default:dirt 5");
    EXPECT_EQ(dog.order, "follow");
    dog.state = mob_state::walk;
    click(dog, "");
    EXPECT_EQ(dog.order, "stand");
    EXPECT_EQ(dog.state, mob_state::stand);
    EXPECT_EQ(chat_lines(), (std::vector<std::string>{"Dog will follow you.", "Dog stands still."}));

    mob& sled = add("test:sled", -3);
    sled.owner = "singleplayer";
    click(sled, "");
    click(sled, "");
    const auto lines = chat_lines();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(std::vector<std::string>(lines.end() - 2, lines.end()), (std::vector<std::string>{"Onward.", "Halt."}));
}

TEST_F(Steps, PaidDropTakesNamesAndGroupsAndPrefersTheCreaturesOwnList) {
    // The step after the trade shows whether the click went on.
    int went_on = 0;
    const custom_step next{.run = [&went_on](mob&, player_ref) { return ++went_on > 0; }};
    types["test:trader"] = {.type = mob_kind::npc,
                            .walk_chance = 0,
                            .randomly_turn = false,
                            .click = {paid_drop_step{.payment = {"default:gold_lump", "group:wood"},
                                                     .own_list = "npc_drops",
                                                     .table_list = "test_trader_drops",
                                                     .message = "Thanks!"},
                                      next}};
    types["test:pedlar"] = {
        .type = mob_kind::npc,
        .walk_chance = 0,
        .randomly_turn = false,
        .click = {
            paid_drop_step{.payment = {"default:gold_lump"}, .drops = {{"default:ladder"}}, .toss_to_player = true},
            next}};
    start();
    mob& trader = add("test:trader");
    const vec3 at = *trader.pos();

    // No list anywhere: nothing is taken and the click goes on.
    click(trader, "default:gold_lump 3");
    EXPECT_EQ(me().wielded_item().count, 3);
    EXPECT_EQ(went_on, 1);
    EXPECT_TRUE(drops_near(at).empty());

    // The table's list, paid with wood by its group: laid 0.5 above the trader, untossed.
    fw().fields["test_trader_drops"] = value_list{"default:dirt"};
    click(trader, "default:wood 2");
    EXPECT_EQ(me().wielded_item().count, 1);
    EXPECT_EQ(went_on, 1);
    auto got = drops_near(at);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].name, "default:dirt");
    EXPECT_DOUBLE_EQ(got[0].pos.y, at.y + 0.5);
    EXPECT_DOUBLE_EQ(got[0].velocity.x, 0);
    EXPECT_DOUBLE_EQ(got[0].velocity.z, 0);
    EXPECT_EQ(chat_lines().back(), "Thanks!");
    clear_drops(at);

    // The creature's own list wins over the table's.
    trader.fields["npc_drops"] = value_list{"default:sand"};
    click(trader, "default:gold_lump");
    got = drops_near(at);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].name, "default:sand");
    EXPECT_TRUE(me().wielded_item().empty());

    // Anything else held is no payment.
    click(trader, "default:stone");
    EXPECT_EQ(went_on, 2);

    // A tossed find flies up toward the buyer, and a find named by an alias drops as the item
    // that the alias stands for.
    mob& pedlar = add("test:pedlar", -4);
    click(pedlar, "default:gold_lump");
    got = drops_near(*pedlar.pos());
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].name, "default:ladder_wood");
    EXPECT_GT(got[0].velocity.y, 0);
}

// Every field a creature assigned is saved: a follower that stopped by its leader says so, in
// its saved text and after a reload, and the node underfoot comes back as it was.
TEST_F(Steps, AssignedRunTimeFieldsAndTheNodeUnderfootAreKept) {
    settings.set("mobs_spawn", "false");
    start();
    mob& cow = add("test:cow", 1.5);
    EXPECT_FALSE(cow.saved_fields().contains("follow_stop"));  // never followed anyone
    me().set_wielded_item(item_stack("default:grass_1"));
    cow.follow_flop();
    ASSERT_TRUE(cow.follow_stop);
    EXPECT_TRUE(cow.saved_fields()["follow_stop"].as_bool(false));
    EXPECT_NE(cow.peek_staticdata().find("[\"follow_stop\"] = true"), std::string::npos);

    cow.tame("singleplayer");
    steps(10);  // it has looked at the ground by now
    ASSERT_EQ(api().registry.name(cow.standing_on), "default:dirt_with_grass");
    reopen();
    mob* back = nullptr;
    for (const object_ref& o : api().objects.all_entities())
        if (mob* m = as_mob(o)) back = m;
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(api().registry.name(back->standing_on), "default:dirt_with_grass");
    EXPECT_TRUE(back->follow_stop);
}

// A spawn rule hands its heights to its timed action: the floor node's, one under the creature's.
TEST_F(Steps, ASpawnRuleLimitsItsTimedActionToItsHeights) {
    extra = [](mobs& fw) {
        fw.spawn({.name = "test:cow", .nodes = {"default:dirt"}, .min_height = 5, .max_height = 20});
    };
    start();
    const auto& abms = api().node_actions.abms();
    auto rule = std::find_if(abms.begin(), abms.end(), [](const abm_def& a) { return a.label == "test:cow spawning"; });
    ASSERT_NE(rule, abms.end());
    EXPECT_EQ(rule->min_y, 4);
    EXPECT_EQ(rule->max_y, 19);
}

TEST_F(Steps, PetToggleAndLavaOrb) {
    types["test:cat"] = {.type = mob_kind::animal,
                         .walk_chance = 0,
                         .randomly_turn = false,
                         .click = {pet_toggle_step{.stood_up_animation = "stand"}}};
    types["test:hare"] = {.type = mob_kind::animal,
                          .hp_min = 4,
                          .hp_max = 4,
                          .passive = true,
                          .runaway = true,
                          .click = {lava_orb_step{.texture = {"evil.png"}, .health = 20}}};
    start();
    mob& cat = add("test:cat");
    click(cat, "");
    EXPECT_EQ(cat.order, "");  // only its owner
    cat.owner = "singleplayer";
    cat.state = mob_state::walk;
    click(cat, "default:dirt");
    EXPECT_EQ(cat.order, "stand");
    EXPECT_EQ(cat.state, mob_state::stand);
    click(cat, "");
    EXPECT_EQ(cat.order, "");

    mob& hare = add("test:hare", -3);
    click(hare, "default:dirt");
    EXPECT_FALSE(hare.own.type.has_value());
    click(hare, "mobs:lava_orb 2");
    EXPECT_EQ(hare.kind(), mob_kind::monster);
    EXPECT_DOUBLE_EQ(hare.health, 20);
    EXPECT_FALSE(hare.passive());
    EXPECT_FALSE(hare.runaway());
    EXPECT_EQ(hare.base_texture, std::vector<std::string>{"evil.png"});
    EXPECT_EQ(me().wielded_item().count, 1);
}

// Grazed nodes count mouthfuls on the feed count; the last one brings the milk or wool back.
TEST_F(Steps, GrazingRefillsAfterItsMouthfuls) {
    start();
    mob& cow = add("test:cow");
    int regrown = 0;
    for (const bool own_refill : {false, true}) {
        auto eat = graze(
            {.mouthfuls = 3,
             .refill = own_refill ? std::function<void(mob&)>([&](mob&) { ++regrown; }) : std::function<void(mob&)>()});
        cow.gotten = true;
        cow.food = 1;
        EXPECT_TRUE(eat(cow, {0, 0, 0}, "default:grass_1", "air"));
        EXPECT_TRUE(cow.gotten);
        eat(cow, {0, 0, 0}, "default:grass_1", "air");
        EXPECT_EQ(cow.food, 0);
        EXPECT_EQ(cow.gotten, own_refill);  // an own refill decides for itself
    }
    EXPECT_EQ(regrown, 1);
}

TEST_F(Steps, DairyGoodsTakeTheirLabelsShapeAndOwnCheese) {
    extra = [](mobs& fw) {
        register_dairy_goods(fw, {.bucket_milk = "test:bucket_milk",
                                  .butter = "test:butter",
                                  .cheese = "test:cheese",
                                  .cheeseblock = "test:cheeseblock",
                                  .salt = "default:sapling",
                                  .shapeless = true,
                                  .labels = {.cheese = "Yak Cheese"},
                                  .translated = false});
    };
    start();
    const item_def* cheese = api().registry.find("test:cheese");
    ASSERT_NE(cheese, nullptr);
    EXPECT_EQ(cheese->description, "Yak Cheese");
    // Shapeless: the salt above the milk makes butter as well as beside it.
    EXPECT_EQ(craft({"default:sapling", "", "", "test:bucket_milk"}), "test:butter");
    EXPECT_EQ(craft({"test:bucket_milk", "default:sapling"}), "test:butter");
    const std::vector<std::string> nine(9, "test:cheese");
    EXPECT_EQ(craft(nine), "test:cheeseblock");
    EXPECT_EQ(craft({"test:cheeseblock"}), "test:cheese 9");
    // Another pack's cheese makes another block.
    EXPECT_NE(craft(std::vector<std::string>(9, "mobs:cheese")), "test:cheeseblock");
}

TEST_F(Steps, ThrownEggOptions) {
    item_use_fn plain, other;
    extra = [&](mobs& fw) {
        plain = register_thrown_egg(fw, {.projectile = "test:egg", .hatches = "test:cow", .hatch_one_in = 1});
        other = register_thrown_egg(fw, {.projectile = "test:egg2",
                                         .hatches = "test:cow",
                                         .hatch_one_in = 1,
                                         .blames_thrower_for_creatures = true,
                                         .hatches_above_egg = true,
                                         .spares_thrower = false,
                                         .is_arrow = false});
    };
    start();
    auto throw_egg = [&](const item_use_fn& use, std::string_view name) -> mob_arrow& {
        const item_stack left = use(item_stack("default:dirt", 2), me(), pointed_thing{}).value_or(item_stack{});
        EXPECT_EQ(left.count, 1);
        mob_arrow* egg = nullptr;
        for (const object_ref& o : api().objects.all_entities())
            if (auto* a = o.as<mob_arrow>(); a && a->name() == name) egg = a;
        EXPECT_NE(egg, nullptr);
        return *egg;
    };
    auto cow_at = [&](vec3 at) -> mob* {
        for (const object_ref& o : api().objects.objects_inside_radius(at, 0.01))
            if (mob* m = as_mob(o); m && m->name() == "test:cow") return m;
        return nullptr;
    };

    mob_arrow& egg = throw_egg(plain, "test:egg");
    EXPECT_TRUE(egg.is_arrow);
    EXPECT_EQ(egg.owner_id, object_identity(me()));
    egg.def().hit_node(egg, {5, 0, 5}, "default:dirt_with_grass");
    mob* chick = cow_at({5, 1, 5});  // the middle of the node above the one hit
    ASSERT_NE(chick, nullptr);
    EXPECT_TRUE(chick->child);
    EXPECT_EQ(chick->owner, "singleplayer");
    mob& zombie = add("test:zombie", 8);
    egg.def().hit_mob(egg, zombie.self);
    EXPECT_NE(zombie.attack, me());  // the egg's own punch, not its thrower's

    mob_arrow& egg2 = throw_egg(other, "test:egg2");
    EXPECT_FALSE(egg2.is_arrow);
    EXPECT_EQ(egg2.owner_id, 0u);
    egg2.self.set_pos({-5, 0.3, 5});
    egg2.def().hit_node(egg2, {-5, 0, 5}, "default:dirt_with_grass");
    EXPECT_NE(cow_at({-5, 1.3, 5}), nullptr);  // one node above the egg
    mob& other_zombie = add("test:zombie", -8);
    egg2.def().hit_mob(egg2, other_zombie.self);
    EXPECT_EQ(other_zombie.attack, me());
}

// A projectile's punch reaches its hook whole, and one whose name is no item's drops nothing.
TEST_F(Steps, ProjectilePunchesAndDrops) {
    std::optional<punch> heard;
    extra = [&](mobs& fw) {
        const auto hit_node = [](mob_arrow&, node_pos, std::string_view) {};
        fw.register_arrow("test:dart", {.hit_node = hit_node,
                                        .drop = true,
                                        .on_punch = [&](mob_arrow&, object_ref, const punch& p) { heard = p; }});
        fw.api().registry.register_craftitem("test:bolt", {.description = "Bolt"});
        fw.register_arrow("test:bolt", {.hit_node = hit_node, .drop = true});
    };
    start();
    auto launch = [&](std::string_view name, double x) {
        auto o = api().objects.add_entity({x, 3, 0}, name);
        EXPECT_TRUE(o.has_value());
        auto* a = o->as<mob_arrow>();
        a->switch_on = true;
        o->set_velocity({0, -10, 0});
        return *o;
    };
    object_ref dart = launch("test:dart", 2);
    const tool_capabilities caps{.full_punch_interval = 1.0};
    dart.punch(me(), 0.25, &caps, vec3{0, 0, 1});
    ASSERT_TRUE(heard.has_value());
    EXPECT_DOUBLE_EQ(heard->time_from_last, 0.25);
    EXPECT_NE(heard->caps, nullptr);
    EXPECT_DOUBLE_EQ(heard->dir.z, 1);
    launch("test:bolt", -2);
    steps(20);
    std::vector<std::string> left;
    for (const object_ref& o : api().objects.all_entities())
        if (auto s = o.item()) left.push_back(s->name);
    EXPECT_EQ(left, std::vector<std::string>{"test:bolt"});
}

TEST_F(Steps, AMountIsSaddledRiddenShodAndLeavesItsSaddle) {
    extra = [](mobs& fw) {
        mob_def pony{.type = mob_kind::animal, .hp_min = 10, .hp_max = 10, .walk_chance = 0, .randomly_turn = false};
        pony.click = {make_mount(
            fw, pony,
            {.max_speed_forward = 5,
             .driver_attach_at = {0, 10, 0},
             .shoes = {{.item = "test:shoe", .speed = 9, .jump_height = 5, .reverse = 3, .overlay = "shoe.png"}}})};
        fw.register_mob("test:pony", pony);
    };
    start();
    mob& pony = add("test:pony");
    pony.tame("singleplayer");
    steps(1);
    EXPECT_DOUBLE_EQ(pony.rider.max_speed_forward, 5);
    ASSERT_TRUE(pony.rider.v2.has_value());

    // On with a saddle in hand, which the pony keeps; the rider's punch does nothing.
    click(pony, "mobs:saddle");
    EXPECT_TRUE(me().attached_to() == pony.self);
    EXPECT_TRUE(me().wielded_item().empty());
    EXPECT_TRUE(pony.fields["saddle"].as_bool(false));
    const tool_capabilities sword{.full_punch_interval = 1.0, .damage_groups = {{"fleshy", 5}}};
    pony.self.punch(me(), 1.0, &sword, vec3{1, 0, 0});
    EXPECT_DOUBLE_EQ(pony.health, 10);
    // Off again: the saddle comes back.
    click(pony, "");
    EXPECT_FALSE(me().attached_to().valid());
    EXPECT_TRUE(me().inventory().contains_item("main", item_stack("mobs:saddle")));
    EXPECT_FALSE(pony.fields.contains("saddle"));

    click(pony, "test:shoe 2");
    EXPECT_DOUBLE_EQ(pony.rider.max_speed_forward, 9);
    EXPECT_DOUBLE_EQ(pony.rider.max_speed_reverse, 3);
    EXPECT_DOUBLE_EQ(pony.jump_height(), 5);
    EXPECT_EQ(pony.texture_mods, "^shoe.png");
    EXPECT_EQ(me().wielded_item().count, 1);
    EXPECT_EQ(chat_lines().back(), "Horse shoes fitted - speed: 9 , jump height: 5 , stop speed: 3");

    // Dying ridden, it sets its rider down and leaves its saddle and shoes.
    click(pony, "mobs:saddle");
    ASSERT_TRUE(me().attached_to() == pony.self);
    const vec3 at = *pony.pos();
    pony.health = 0;
    pony.check_for_death({});
    steps(2);
    EXPECT_FALSE(me().attached_to().valid());
    std::vector<std::string> left;
    for (const object_ref& o : api().objects.objects_inside_radius(at, 2))
        if (auto s = o.item()) left.push_back(s->name);
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"mobs:saddle", "test:shoe"}));
}

}  // namespace
}  // namespace wh::mods
