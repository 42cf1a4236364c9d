// The NPC, a friendly villager who fights monsters, can be tamed and bred, and throws a find
// to whoever gives him a gold lump; and Igor, his grumpier, stronger companion who spawns on
// meat blocks and is tamed but never bred. One row each, one builder.
#include <string>

#include "mods/mobs/mobs.h"
#include "mods/mobs_npc/npc_pack.h"

namespace wh::mods {

namespace {

// Builds both characters from one recipe: each register function fills a traits row, character()
// turns it into a full creature row, and add_own_steps() appends the click steps the two share.
// Clicks run down a list in which a step returning false passes the click on and one returning
// true ends it, so the order of the pushes decides what a click does. The order screen opened from
// here belongs to the pack, which remembers the creature each player is commanding. This count is
// shared by both characters.
constexpr int feeds_to_tame = 8;

// How the two differ; the rest of their row is shared.
struct character_traits {
    // Both rows are written with designated initializers, which must follow declaration order, so
    // moving a field here means moving it in both rows. The defaults below are the villager's
    // values; Igor's row overrides those that differ.
    std::string name, old_name;
    creature_egg egg;
    double damage = 3;
    // Left empty by the villager, and then handed on empty, so no reach is chosen here.
    std::optional<double> reach;
    double hp_min = 10, hp_max = 20;
    std::vector<std::string> skins;
    // Only the villager sets it; Igor never breeds and leaves it empty.
    std::vector<std::vector<std::string>> child_texture;
    // The villager says false outright, while Igor leaves it unset, which is not the same as
    // false.
    std::optional<bool> attack_npcs;
    double walk_velocity = 2, run_velocity = 3;
    std::optional<double> stepheight;
    double fear_height = 3;
    double water_damage = 0, lava_damage = 2;
    std::vector<std::string> follow;
    std::vector<drop_row> drops;
    std::vector<paid_drop_entry> finds;  // what a gold lump buys
    bool breeds = true;
    // Whichever of the two steps comes first sees the click first. The villager tries capture
    // before protection, Igor the reverse.
    bool capture_before_protect = true;
    bool bypass_opens_orders = true;  // `protection_bypass` opens the order screen too
    std::vector<std::string> busy_chatter, calm_chatter;
    spawn_def spawn;
};

// Running reuses the walking frames 168 to 187 and differs only in its third number, which walking
// leaves out.
mob_animation character_animation() {
    return {.speed_normal = 30,
            .ranges = {{"stand", {0, 79}}, {"walk", {168, 187}}, {"run", {168, 187, 30}}, {"punch", {189, 198}}}};
}

// The click after feeding, capture and runes: a gold lump buys a find thrown to the payer
// (a creature's own `npc_drops` first), the owner's stick opens the order screen, else chatter.
void add_own_steps(npc_pack& pack, const character_traits& c, std::vector<click_step>& click) {
    // Pushed before the stick and chatter steps, because the chatter takes every click that
    // reaches it and a lump would otherwise buy nothing. The finds are copied, as the traits are
    // only borrowed here.
    click.push_back(paid_drop_step{.payment = {"default:gold_lump"},
                                   .own_list = "npc_drops",
                                   .drops = c.finds,
                                   .consolation = "default:clay_lump",
                                   .raise = 0,
                                   .toss_to_player = true});
    // Copied into a local so that the step below holds its own bool; a reference to the traits
    // would dangle once character() returns.
    const bool bypass = c.bypass_opens_orders;
    // The pack is held by reference, so it must outlive every creature type registered with it.
    click.push_back(custom_step{.run = [&pack, bypass](mob& m, player_ref player) {
        if (player.wielded_item().name != "default:stick") return false;
        const bool owner = m.owner == player.name();
        // The privilege is looked up only for someone other than the owner, and only where bypass
        // is on. A privileged stranger with a stick thus gets the villager's order screen, but
        // from Igor just chatter, since false passes the click on.
        if (!owner && !(bypass && pack.api().players.has_privilege(player.name(), "protection_bypass"))) return false;
        pack.show_controls(player, m);
        return true;
    }});
    // Both lists are copied into the step, because it runs long after the traits are gone.
    click.push_back(
        custom_step{.run = [&pack, busy = c.busy_chatter, calm = c.calm_chatter](mob& m, player_ref player) {
            // A character in the middle of an attack answers from the busy list, in any other
            // state from the calm one. This step always returns true, so a step pushed after it
            // would never run.
            pack.npc_talk(m, player, m.state == mob_state::attack ? &busy : &calm);
            return true;
        }});
}

// Takes the traits by value, so the spawn rule can be moved out at the end without touching the
// caller's row.
creature_row character(npc_pack& pack, character_traits c) {
    mob_def def{
        .type = mob_kind::npc,
        .hp_min = c.hp_min,
        .hp_max = c.hp_max,
        .armor = 100,
        .visual = visual_kind::mesh,
        .mesh = "mobs_character.b3d",
        .child_texture = c.child_texture,
        .collisionbox = box6(-0.35, -1.0, -0.35, 0.35, 0.8, 0.35),
        .makes_footstep_sound = true,
        .animation = character_animation(),
        .stepheight = c.stepheight,
        .walk_velocity = c.walk_velocity,
        .run_velocity = c.run_velocity,
        .jump = true,
        .view_range = 15,
        .reach = c.reach,
        .fear_height = c.fear_height,
        .owner = "",
        .order = "wander",
        .passive = false,
        .attack_type = attack_kind::dogfight,
        .damage = c.damage,
        .attack_npcs = c.attack_npcs,
        .attacks_monsters = true,
        .owner_loyal = true,
        .pathfinding = 1,
        .water_damage = c.water_damage,
        .lava_damage = c.lava_damage,
        .light_damage = 0,
        .drops = c.drops,
        .follow = c.follow,
    };
    // Each skin becomes a list of its own, making the villager's six files six alternative looks;
    // a single list of six would mean one look made of six textures.
    for (const auto& skin : c.skins) def.textures.push_back({skin});

    // Comes first so that food in hand feeds the character before any later step sees the click.
    // Igor passes breed = false and can still be tamed.
    def.click.push_back(feed_step{.count = feeds_to_tame, .breed = c.breeds, .tame = true});
    // No chance by hand at all: a bare-handed click of the owner goes on to the chatter.
    const capture_step capture{.net = 5, .lasso = 80, .force = false};
    if (c.capture_before_protect) {
        def.click.push_back(capture);
        def.click.push_back(protect_step{});
    } else {
        def.click.push_back(protect_step{});
        def.click.push_back(capture);
    }
    // Must follow the steps above, since its last one swallows every click, and must precede the
    // return, which moves def away.
    add_own_steps(pack, c, def.click);
    return {
        .name = c.name, .def = std::move(def), .spawns = {std::move(c.spawn)}, .egg = c.egg, .old_name = c.old_name};
}

// Sets no damage, hit points, speeds or hazard values: the villager takes those from the defaults
// in character_traits, so changing a default there changes him.
void register_npc(npc_pack& pack) {
    std::vector<paid_drop_entry> finds = {
        {"default:pick_steel", 2},
        {"mobs:meat"},
        {"default:sword_steel", 2},
        {"default:shovel_steel", 2},
        {"farming:bread"},
        {"bucket:bucket_water"},
        {"default:sapling"},
        {"default:tree"},
        {"mobs:leather"},
        {"default:coral_orange"},
        {"default:mese_crystal_fragment", 3},
        {"default:clay"},
        {"default:sign_wall", 2},
        {"default:ladder"},
        {"default:copper_lump"},
        {"default:blueberries"},
        {"default:aspen_sapling"},
        {"default:permafrost_with_moss"},
    };
    const translator& S = pack.S();
    pack.register_creature(
        character(pack, {
                            .name = "mobs_npc:npc",
                            .old_name = "mobs:npc",
                            .egg = {.label = S("Npc"), .image = "default_brick.png", .overlay = 1},
                            .skins = {"mobs_npc.png", "mobs_npc2.png", "mobs_npc3.png", "mobs_npc4.png",
                                      "mobs_npc5.png", "mobs_npc6.png"},
                            .child_texture = {{"mobs_npc_baby.png"}},
                            .attack_npcs = false,
                            .follow = {"farming:bread", "mobs:meat", "default:diamond"},
                            .drops = {{.name = "default:wood", .chance = 1, .min = 1, .max = 3},
                                      {.name = "default:apple", .chance = 2, .min = 1, .max = 2},
                                      {.name = "default:axe_stone", .chance = 5, .min = 1, .max = 1}},
                            .finds = std::move(finds),
                            .busy_chatter = {"Grr!", "I'm kinda busy!"},
                            .calm_chatter = {"Hello", "Hi there", "What a lovely day"},
                            .spawn = {.name = "mobs_npc:npc",
                                      .nodes = {"default:brick"},
                                      .neighbors = {"default:grass_3"},
                                      .min_light = 10,
                                      .chance = 10000,
                                      .active_object_count = 1,
                                      .min_height = 0,
                                      .day_toggle = true},
                        }));
}

// Overrides most defaults: Igor hits for 5 instead of 3 and has 20 to 30 hit points instead of 10
// to 20, but walks at 1 instead of 2 and is hurt by water.
void register_igor(npc_pack& pack) {
    std::vector<paid_drop_entry> finds = {
        {"vessels:glass_bottle"},
        {"mobs:meat_raw"},
        {"default:sword_steel", 2},
        {"farming:bread"},
        {"bucket:bucket_water", 2},
        {"flowers:mushroom_red"},
        {"default:jungletree"},
        {"fire:flint_and_steel", 3},
        {"mobs:leather"},
        {"default:acacia_sapling"},
        {"fireflies:bug_net", 3},
        {"default:clay_lump"},
        {"default:ice"},
        {"default:coral_brown"},
        {"default:iron_lump"},
        {"default:obsidian_shard"},
        {"default:mossycobble"},
        {"default:obsidian", 2},
    };
    const translator& S = pack.S();
    pack.register_creature(
        character(pack, {
                            .name = "mobs_npc:igor",
                            .old_name = "mobs:igor",
                            .egg = {.label = S("Igor"), .image = "mobs_meat_raw.png", .overlay = 1},
                            .damage = 5,
                            .reach = 2,
                            .hp_min = 20,
                            .hp_max = 30,
                            .skins = {"mobs_igor.png", "mobs_igor2.png", "mobs_igor3.png", "mobs_igor4.png",
                                      "mobs_igor5.png", "mobs_igor6.png", "mobs_igor7.png", "mobs_igor8.png"},
                            .walk_velocity = 1,
                            .run_velocity = 2,
                            .stepheight = 1.1,
                            .fear_height = 2,
                            .water_damage = 1,
                            .lava_damage = 3,
                            .follow = {"mobs:meat_raw", "default:diamond"},
                            .drops = {{.name = "mobs:meat_raw", .chance = 1, .min = 1, .max = 2},
                                      {.name = "default:gold_lump", .chance = 3, .min = 1, .max = 1}},
                            .finds = std::move(finds),
                            .breeds = false,
                            .capture_before_protect = false,
                            .bypass_opens_orders = false,
                            .busy_chatter = {"Grr!", "Must Kill!"},
                            .calm_chatter = {"Hey!", "What do you want?", "Go away!", "Go bother someone else!"},
                            .spawn = {.name = "mobs_npc:igor",
                                      .nodes = {"mobs:meatblock"},
                                      .neighbors = {"default:brick"},
                                      .min_light = 10,
                                      .chance = 10000,
                                      .active_object_count = 1,
                                      .min_height = 0,
                                      .day_toggle = true},
                        }));
}

}  // namespace

// As const objects these two rows need extern to be visible to other source files; the register
// functions themselves stay private and are reached through .load.
extern const creature_file<npc_pack> npc_file{.order = 10, .load = register_npc};
extern const creature_file<npc_pack> igor_file{.order = 30, .load = register_igor};

}  // namespace wh::mods
