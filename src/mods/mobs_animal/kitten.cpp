// The kitten: a small pet that hunts rats, eats fish and rats, and coughs up a hairball now
// and then; a hairball, used, throws out a small random find. Its owner makes it stay or
// roam with a click (the shared pet toggle). A kitten that first wakes by a lit jack-o'-lantern is black.
#include <algorithm>
#include <array>

#include "mods/mobs/mobs.h"
#include "mods/mobs_animal/animal_pack.h"

namespace wh::mods {

namespace {

constexpr int feeds_to_tame = 4;
constexpr double hairball_interval_s = 10;
constexpr int hairball_one_in = 250;  // an adult coughs one about every 2500 s
constexpr double drop_raise = 1.5;
// Shared by the cough and by the sound of using a hairball, so changing it alters how far both
// carry.
constexpr double sound_reach = 5;

// A kitten that first wakes by one of these nodes wears that coat.
struct kitten_coat {
    std::string_view node;
    std::string_view texture;
};
// Rows are tried from the top and the first match ends the search, so a new row's place decides
// which coat wins when two of the nodes are near.
constexpr kitten_coat kitten_coats[] = {{"farming:jackolantern_on", "mobs_kitten_black.png"}};

// What a hairball may hold; an empty entry holds nothing.
constexpr std::array<std::string_view, 32> hairball_items = {
    "default:stick",
    "default:coal_lump",
    "default:dry_shrub",
    "flowers:rose",
    "mobs_animal:rat",
    "default:grass_1",
    "farming:seed_wheat",
    "dye:green",
    "",
    "farming:seed_cotton",
    "default:flint",
    "default:sapling",
    "dye:white",
    "",
    "default:clay_lump",
    "default:paper",
    "default:dry_grass_1",
    "dye:red",
    "",
    "farming:string",
    "mobs:chicken_feather",
    "default:acacia_bush_sapling",
    "",
    "default:bush_sapling",
    "default:copper_lump",
    "default:iron_lump",
    "",
    "dye:black",
    "dye:brown",
    "default:obsidian_shard",
    "default:tin_lump",
    "ethereal:fish_tetra",
};

// Runs as the kitten's on_spawn hook. With no listed node nearby it changes nothing, so the kitten
// keeps the look it already has. Every path returns true, including the one where the kitten has
// no position.
bool choose_coat(animal_pack& pack, mob& kitten) {
    auto pos = kitten.pos();
    if (!pos) return true;
    // The search is centred one node below the kitten and reaches one node each way. A kitten at
    // (10.2, 5, 7.9) rounds to (10, 5, 8), so the centre is (10, 4, 8) and heights 3 to 5 are
    // covered: the floor, the layer under it and the kitten's own level.
    const node_pos below = round_node(*pos).below();
    for (const kitten_coat& coat : kitten_coats) {
        if (!pack.api().map.find_node_near(below, 1, {std::string(coat.node)}, true)) continue;
        kitten.base_texture = {std::string(coat.texture)};
        // Both texture fields get the coat before show_look, so the look it applies agrees with
        // the stored base.
        kitten.textures = kitten.base_texture;
        kitten.show_look();
        break;
    }
    return true;
}

// Runs as the kitten's do_custom hook with the seconds since the last step. It adds them up in the
// step clock and rolls for a hairball once per full interval. Every path returns true, whether or
// not anything was dropped.
bool cough_hairball(animal_pack& pack, mob& kitten, double dtime) {
    // The "hairball_timer" field, counted every step where the step reads (mob::step_clock).
    double& timer = kitten.step_clock();
    const double elapsed = timer + dtime;
    // With the clock at 9.9, a step of 0.05 stores 9.95 and leaves; a step of 0.2 makes 10.1 and
    // goes on to the roll.
    if (elapsed < hairball_interval_s) {
        timer = elapsed;
        return true;
    }
    // Cleared before the roll, so a kitten that fails it, or is still a child, also waits a full
    // interval. The excess is discarded, and one long step of 35 s gives a single roll, not three.
    timer = 0;
    if (kitten.child || pack.api().random.range(1, hairball_one_in) != 1) return true;
    auto pos = kitten.pos();
    if (!pos) return true;
    pack.api().objects.add_item(*pos, item_stack("mobs:hairball"));
    pack.api().effects.sound_play({.name = "default_dig_snappy"}, {.pos = pos, .max_hear_distance = sound_reach});
    return true;
}

// Returns what is left of the stack after one use. A user without a position gets the stack back
// whole, with no find and no sound.
std::optional<item_stack> use_hairball(animal_pack& pack, item_stack stack, player_ref user) {
    platform& p = pack.api();
    auto at = user.pos();
    if (!at) return stack;
    // A user at (0, 10, 0) looking straight along x drops the find at (1, 11.5, 0), one node ahead
    // and above the feet.
    const vec3 drop_at = *at + user.look_dir() + vec3{0, drop_raise, 0};
    // Both ends of the range can come up, hence the minus one: 32 entries give indices 0 to 31,
    // each equally likely. Repeating an entry in the table raises its odds.
    const std::string_view find = hairball_items[size_t(p.random.range(0, int(hairball_items.size()) - 1))];
    // Some finds belong to other packages, so an unregistered name is skipped. The sound still
    // plays and the hairball is still used up.
    if (!find.empty() && p.registry.is_registered(find)) p.objects.add_item(drop_at, item_stack(find));
    p.effects.sound_play({.name = "default_place_node_hard"}, {.pos = drop_at, .max_hear_distance = sound_reach});
    stack.take(1);  // in creative mode too
    return stack;
}

// The hairball setting decides just whether the kitten gets its do_custom hook. The hairball item
// is registered either way, so hairballs already in the world stay usable. The hooks hold the pack
// by reference, so it must outlive them.
void register_kitten(animal_pack& pack) {
    const translator& S = pack.S();
    // Hairballs are off only for exactly "false".
    const bool hairballs = pack.api().settings.get("mobs_hairball").value_or("") != "false";
    // clang-format off
    pack.register_creature({
        .name = "mobs_animal:kitten",
        .def = {
            .type = mob_kind::animal,
            .hp_min = 5, .hp_max = 10, .armor = 200,
            .visual = visual_kind::mesh, .mesh = "mobs_kitten.b3d",
            .textures = {{"mobs_kitten_striped.png"}, {"mobs_kitten_splotchy.png"}, {"mobs_kitten_ginger.png"},
                         {"mobs_kitten_sandy.png"}},
            .visual_size = scale2{0.5, 0.5},
            .collisionbox = box6(-0.3, -0.3, -0.3, 0.3, 0.1, 0.3),
            .animation = {.speed_normal = 42, .ranges = {{"stand", {97, 192}}, {"walk", {0, 96}}, {"stoodup", {0, 0}}}},
            .sounds = {.random = "mobs_kitten"},
            .stepheight = 1.1, .walk_velocity = 0.6, .run_velocity = 2, .jump = false,
            .walk_chance = 15, .view_range = 8, .reach = 1, .fear_height = 3,
            .passive = false, .attack_type = attack_kind::dogfight, .damage = 1,
            .attack_players = false, .attack_animals = true,
            .specific_attack = std::vector<std::string>{"mobs_animal:rat"},
            .runaway = true,
            .water_damage = 0.01, .lava_damage = 5,
            .drops = {{.name = "farming:string", .chance = 1, .min = 0, .max = 1}},
            .follow = {"mobs_animal:rat", "group:food_fish_raw", "mobs_fish:tropical", "mobs_fish:clownfish",
                       "xocean:fish_edible"},
            .click = {feed_step{.count = feeds_to_tame, .breed = true, .tame = true},
                      protect_step{},
                      capture_step{.hand = 50, .net = 50, .lasso = 90, .force = false},
                      pet_toggle_step{.stood_up_animation = "stoodup"}},
            .do_custom = hairballs ? std::function<bool(mob&, double)>(
                                         [&pack](mob& m, double dtime) { return cough_hairball(pack, m, dtime); })
                                   : nullptr,
            .step_clock = "hairball_timer",
            .on_spawn = [&pack](mob& m) { return choose_coat(pack, m); },
        },
        .spawns = {{.name = "mobs_animal:kitten",
                    .nodes = {pack.has("ethereal") ? "ethereal:grove_dirt" : "default:dirt_with_grass"},
                    .neighbors = {"group:grass"}, .min_light = 14, .interval = 60, .chance = 10000,
                    .min_height = 5, .max_height = 50, .day_toggle = true}},
        .egg = {.label = S("Kitten"), .image = "mobs_kitten_inv.png"},
        .old_name = "mobs:kitten",
    });
    // clang-format on

    pack.api().registry.register_craftitem(
        ":mobs:hairball",
        item_def{
            .description = S("Hairball"),
            .inventory_image = "mobs_hairball.png",
            .on_use = [&pack](item_stack stack, player_ref user,
                              const pointed_thing&) { return use_hairball(pack, std::move(stack), user); },
        });
}

}  // namespace

// A const object at namespace scope is private to its source file by default; extern makes this
// one linkable from elsewhere.
extern const creature_file<animal_pack> kitten_file{.order = 90, .load = register_kitten};

}  // namespace wh::mods
