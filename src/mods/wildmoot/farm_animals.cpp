// The farm and herd animals: chicken, cow, pig, reindeer, sheep and turkey. Each is one row
// read by one builder; they differ in numbers, lists and their product.

#include <algorithm>
#include <string>
#include <vector>

#include "mods/wildmoot/wildmoot.h"

namespace wh::wildmoot {

namespace {

using beastcore::anim_def;
using beastcore::drop_def;
using beastcore::mob_def;
using beastcore::score;
using beastcore::utility_args;
using texture_list = animal_keys::texture_list;

// Names a test in follows, not a list of items. The builder runs the test over the registered
// items, so food from other packages is found without being named here.
enum class follow_rule { seeds, wheat, cow_wheat, carrots };
enum class product { none, milk, wool, eggs };

struct frames {
    std::string_view name;
    double from, to, speed;
};

// One animal as plain data. register_farm_animal turns it into a mob_def and animal_keys, and the
// callbacks look the row up again by index. Fields left out of a row take the defaults below, so
// changing a default changes each animal that does not set the field itself.
struct farm_row {
    std::string_view name;
    double max_health;
    int armor;
    double speed, tracking_range, despawn_after;
    double width, height;
    double max_fall = 3, turn_rate = 5;
    std::optional<int> move_chance, idle_time;
    int birth_count = 1;
    std::optional<double> boid_seperation;
    double visual_size;
    // A row fills either textures or the male and female pair. Empty lists leave the matching key
    // unset, and apply_texture then falls back to the mob's own textures.
    texture_list textures, male, female, child;
    std::vector<drop_def> drops;
    follow_rule follow;
    bool grazes = false;
    bool crop_list = false;  // every crop node paired with air, read by nothing of the pig's yet
    // Without it, as for the pig, the step does no head tracking and feed places its particles by
    // fixed distances.
    std::optional<head_data> head;
    std::vector<frames> animations;
    std::string_view sound_prefix;  // empty: no sounds of its own
    double sound_gain = 1;
    std::string_view egg_col1, egg_col2;
    bool flocks = false;     // wanders with its group
    bool flock_move = true;  // the group wanderer moves with the flocking move
    bool own_step_delay = true;
    double swim_score = 0.3, breed_score = 0.5;
    bool sounds_at_random = true;
    bool footsteps = true;
    product makes = product::none;
    std::string_view egg_item;
};

// Numbers run from 1 to n, with the overlay laid on each texture by "^". The cow's first female
// entry becomes "wildmoot_cow_1.png^wildmoot_cow_udder.png", so bulls and cows with the same
// number share a coat.
texture_list numbered(std::string_view base, int n, std::string_view overlay = {}) {
    texture_list out;
    for (int i = 1; i <= n; ++i) {
        std::string t = std::string(base) + std::to_string(i) + ".png";
        if (!overlay.empty()) t += "^" + std::string(overlay);
        out.push_back({t});
    }
    return out;
}

// Shared by the reindeer and the sheep. It must stay above farm_rows: both are initialized in
// order of definition, and the rows copy this vector while they are built. Walk and run use the
// same frames at different speeds.
const std::vector<frames> deer_frames = {{"stand", 1, 60, 10}, {"walk", 70, 110, 40}, {"run", 70, 110, 50}};

// The position of a row is its identity in the callbacks, which keep the index. The table is const
// and lives as long as the program, so references into it stay valid.
const farm_row farm_rows[] = {
    {.name = "wildmoot:chicken",
     .max_health = 5,
     .armor = 150,
     .speed = 4,
     .tracking_range = 4,
     .despawn_after = 1500,
     .width = 0.15,
     .height = 0.3,
     .max_fall = 8,
     .turn_rate = 7,
     .move_chance = 2,
     .idle_time = 1,
     .visual_size = 7,
     .male = {{"wildmoot_rooster_1.png"}, {"wildmoot_rooster_2.png"}, {"wildmoot_rooster_3.png"}},
     .female = {{"wildmoot_chicken_1.png"}, {"wildmoot_chicken_2.png"}, {"wildmoot_chicken_3.png"}},
     .child = {{"wildmoot_chicken_child.png"}},
     .drops = {{"wildmoot:poultry_raw", 1, 3, 1}, {"wildmoot:feather", 1, 3, 2}},
     .follow = follow_rule::seeds,
     .head = head_data{.offset = {0, 0.45, 0}, .pitch_correction = 40, .pivot_h = 0.25, .pivot_v = 0.55},
     .animations =
         {{"stand", 1, 39, 20}, {"walk", 41, 59, 30}, {"run", 41, 59, 45}, {"eat", 61, 89, 45}, {"fall", 91, 99, 70}},
     .sound_prefix = "wildmoot_chicken",
     .sound_gain = 0.5,
     .egg_col1 = "c6c6c6",
     .egg_col2 = "d22222",
     .flocks = true,
     .swim_score = 0.5,
     .breed_score = 0.4,
     .makes = product::eggs,
     .egg_item = "wildmoot:chicken_egg"},
    {.name = "wildmoot:cow",
     .max_health = 20,
     .armor = 100,
     .speed = 4,
     .tracking_range = 16,
     .despawn_after = 1000,
     .width = 0.5,
     .height = 1,
     .visual_size = 10,
     .male = numbered("wildmoot_cow_", 5),
     .female = numbered("wildmoot_cow_", 5, "wildmoot_cow_udder.png"),
     .child = numbered("wildmoot_cow_", 5),
     .drops = {{"wildmoot:beef_raw", 1, 3, 1}, {"wildmoot:leather", 1, 3, 2}},
     .follow = follow_rule::cow_wheat,
     .grazes = true,
     .head = head_data{.offset = {0, 0.8, 0}, .pitch_correction = -65, .pivot_h = 0.75, .pivot_v = 1},
     .animations = {{"stand", 1, 59, 10}, {"walk", 71, 89, 20}, {"run", 71, 89, 30}},
     .egg_col1 = "cac3a1",
     .egg_col2 = "464438",
     .footsteps = false,
     .makes = product::milk},
    {.name = "wildmoot:pig",
     .max_health = 10,
     .armor = 100,
     .speed = 3,
     .tracking_range = 16,
     .despawn_after = 1500,
     .width = 0.35,
     .height = 0.7,
     .turn_rate = 6,
     .birth_count = 2,
     .visual_size = 10,
     .male = numbered("wildmoot_pig_", 3, "wildmoot_pig_tusks.png"),
     .female = numbered("wildmoot_pig_", 3),
     .child = numbered("wildmoot_pig_", 3),
     .drops = {{"wildmoot:porkchop_raw", 1, 3, 1}},
     .follow = follow_rule::carrots,
     .crop_list = true,
     .animations = {{"stand", 30, 50, 10}, {"walk", 1, 20, 30}, {"run", 1, 20, 45}},
     .sound_prefix = "wildmoot_pig",
     .egg_col1 = "e0b1a7",
     .egg_col2 = "cc9485"},
    {.name = "wildmoot:reindeer",
     .max_health = 20,
     .armor = 125,
     .speed = 3,
     .tracking_range = 16,
     .despawn_after = 1500,
     .width = 0.45,
     .height = 0.9,
     .turn_rate = 4,
     .move_chance = 2,
     .idle_time = 1,
     .boid_seperation = 1,
     .visual_size = 10,
     .textures = {{"wildmoot_reindeer.png"}},
     .child = {{"wildmoot_reindeer_calf.png"}},
     .drops = {{"wildmoot:venison_raw", 1, 3, 1}, {"wildmoot:leather", 1, 3, 2}},
     .follow = follow_rule::wheat,
     .grazes = true,
     .head = head_data{.offset = {0, 0.7, 0}, .pitch_correction = -45, .pivot_h = 1, .pivot_v = 1},
     .animations = deer_frames,
     .egg_col1 = "413022",
     .egg_col2 = "d5c0a3",
     .flocks = true,
     .sounds_at_random = false},
    {.name = "wildmoot:sheep",
     .max_health = 15,
     .armor = 125,
     .speed = 3,
     .tracking_range = 16,
     .despawn_after = 1500,
     .width = 0.4,
     .height = 0.8,
     .visual_size = 10,
     .textures = {{"wildmoot_sheep.png^wildmoot_sheep_wool.png"}},
     .child = {{"wildmoot_sheep.png"}},
     .drops = {{"wildmoot:mutton_raw", 1, 3, 1}, {"wool:white", 1, 3, 2}},
     .follow = follow_rule::wheat,
     .grazes = true,
     .head = head_data{.offset = {0, 0.41, 0}, .pitch_correction = -45, .pivot_h = 0.75, .pivot_v = 0.85},
     .animations = deer_frames,
     .sound_prefix = "wildmoot_sheep",
     .egg_col1 = "f4e6cf",
     .egg_col2 = "e1ca9b",
     .flocks = true,
     .makes = product::wool},
    {.name = "wildmoot:turkey",
     .max_health = 10,
     .armor = 150,
     .speed = 4,
     .tracking_range = 16,
     .despawn_after = 1500,
     .width = 0.3,
     .height = 0.6,
     .max_fall = 8,
     .move_chance = 2,
     .idle_time = 1,
     .visual_size = 7,
     .male = {{"wildmoot_turkey_tom.png"}},
     .female = {{"wildmoot_turkey_hen.png"}},
     .child = {{"wildmoot_turkey_chick.png"}},
     .drops = {{"wildmoot:poultry_raw", 2, 4, 1}, {"wildmoot:feather", 2, 4, 2}},
     .follow = follow_rule::seeds,
     .head = head_data{.offset = {0, 0.15, 0}, .pitch_correction = 45, .pivot_h = 0.45, .pivot_v = 0.65},
     .animations = {{"stand", 0, 0, 1}, {"walk", 10, 30, 30}, {"run", 40, 60, 45}, {"fall", 70, 90, 30}},
     .sound_prefix = "wildmoot_turkey",
     .egg_col1 = "352b22",
     .egg_col2 = "2f2721",
     .flocks = true,
     .flock_move = false,
     .own_step_delay = false,
     .swim_score = 0.5,
     .breed_score = 0.4,
     .makes = product::eggs,
     .egg_item = "wildmoot:turkey_egg"},
};

// How often a hen gets a chance to lay; random_drop_item is then called with egg_chance.
constexpr double egg_interval = 60;
constexpr int egg_chance = 10;

// Matches by parts of the item name and by groups, where a group set to 0 counts as absent.
// "farming:seed_wheat" passes the seeds rule but fails both wheat rules, which exclude names
// containing "seed".
bool follows(follow_rule rule, const item_def& d) {
    const std::string& n = d.name;
    auto has = [&](std::string_view s) { return n.find(s) != std::string::npos; };
    auto in = [&](std::string_view g) {
        auto it = d.groups.find(g);
        return it != d.groups.end() && it->second != 0;
    };
    switch (rule) {
        case follow_rule::seeds:
            return has(":seed_") || has("_seed");
        case follow_rule::wheat:
            return (has(":wheat") || in("food_wheat")) && !has("seed");
        case follow_rule::cow_wheat:
            // The cow's rule is narrower than plain wheat: craft items only, and no name ending in
            // a digit. "farming:wheat" passes while "farming:wheat_3" does not. The empty test
            // must precede back(), because an item can get this far by its group alone.
            return d.type == item_type::craft && (has(":wheat") || in("food_wheat")) && !has("seed") && !n.empty() &&
                   !std::isdigit(static_cast<unsigned char>(n.back()));
        case follow_rule::carrots:
            return has(":carrot") && (in("food") || in("food_carrot"));
    }
    return false;
}

}  // namespace

// Each animal is registered twice. The first pass makes it exist at once, with what the registry
// holds so far. The second builds the whole definition again, so that the follow lists, the pig's
// crop nodes and the wool drop take in items registered later. The spawn eggs are registered just
// once.
void wildmoot::register_farm_animals() {
    for (const farm_row& row : farm_rows) {
        register_farm_animal(row_index(row.name));
        lib.register_spawn_egg(row.name, row.egg_col1, row.egg_col2);
    }
    // The follow lists hold what is registered once every package is in.
    p.registry.on_mods_loaded([this] {
        for (std::size_t i = 0; i < std::size(farm_rows); ++i) register_farm_animal(i);
    });
}

// A name that is not in the table gives 0, the same as the chicken's row. The call in
// register_farm_animals passes names taken from the table itself, so it gets the true position.
std::size_t wildmoot::row_index(std::string_view name) {
    for (std::size_t i = 0; i < std::size(farm_rows); ++i)
        if (farm_rows[i].name == name) return i;
    return 0;
}

// Builds the full definition from one row and hands it to the library. It has to be repeatable,
// since it runs twice for each row: it starts from fresh objects and leaves the table untouched.
void wildmoot::register_farm_animal(std::size_t index) {
    const farm_row& row = farm_rows[index];
    mob_def d{.max_health = row.max_health,
              .armor_groups = {{"fleshy", row.armor}},
              .damage = 0,
              .speed = row.speed,
              .tracking_range = row.tracking_range,
              .despawn_after = row.despawn_after,
              .max_fall = row.max_fall,
              .stepheight = 1.1,
              .hitbox = {.width = row.width, .height = row.height},
              .turn_rate = row.turn_rate,
              .boid_seperation = row.boid_seperation};
    for (const item_def* item : p.registry.all_items())
        if (follows(row.follow, *item)) d.follow.push_back(item->name);
    for (const frames& f : row.animations)
        d.animations[std::string(f.name)] = {
            anim_def{.from = f.from, .to = f.to, .speed = f.speed, .frame_blend = 0.3}};
    // Animals with separate male and female lists have no common one, so the female list stands in
    // as the mob's own textures. The chicken thus has the three hens here, and apply_texture picks
    // the rooster list by gender.
    d.textures = !row.textures.empty() ? row.textures : row.female;
    // The wool drop depends on another package. Without "wool:white" registered, a sheep drops
    // just mutton; shear makes the same test.
    for (const drop_def& drop : row.drops)
        if (!drop.name.starts_with("wool:") || p.registry.is_registered("wool:white")) d.drops.push_back(drop);
    if (!row.sound_prefix.empty())
        for (std::string_view kind : {"random", "hurt", "death"}) {
            // The "random" sound has "_idle" in its file name, while the others use their own
            // kind: "wildmoot_chicken_idle" and "wildmoot_chicken_hurt". The pig is the exception,
            // with "wildmoot_pig_random" set below.
            const std::string file =
                std::string(row.sound_prefix) + (kind == "random" ? "_idle" : "_" + std::string(kind));
            d.sounds[std::string(kind)] = {
                .name = row.name == "wildmoot:pig" && kind == "random" ? "wildmoot_pig_random" : file,
                .gain = row.sound_gain,
                .distance = 8};
        }
    // The mesh file follows from the name: "wildmoot:cow" is cut to "cow" and becomes
    // "wildmoot_cow.b3d". Renaming an animal therefore needs a mesh of the new name too.
    d.properties.mesh = std::string(row.name.substr(row.name.find(':') + 1));
    d.properties.mesh = "wildmoot_" + d.properties.mesh + ".b3d";
    d.properties.visual_size = {row.visual_size, row.visual_size, row.visual_size};
    d.properties.makes_footstep_sound = row.footsteps;

    auto keys = std::make_shared<animal_keys>();
    // The keys are set only for lists with entries, because apply_texture and do_growth test
    // whether a list is present before using it.
    if (!row.male.empty()) keys->male_textures = row.male;
    if (!row.female.empty()) keys->female_textures = row.female;
    if (!row.child.empty()) keys->child_textures = row.child;
    keys->head = row.head;
    if (row.grazes)
        keys->consumable_nodes = {{"default:dirt_with_grass", "default:dirt"},
                                  {"default:dry_dirt_with_dry_grass", "default:dry_dirt"}};
    if (row.crop_list)
        for (const item_def* item : p.registry.all_items())
            if (item->type == item_type::node &&
                (item->name.starts_with("crops:") || item->name.starts_with("farming:")))
                keys->consumable_nodes[item->name] = "air";
    keys->move_chance = row.move_chance;
    keys->idle_time = row.idle_time;
    // Used by the turkey, which wanders with the group but moves by the plain action_move. The
    // last argument of the hook has no use there and is dropped.
    if (!row.flock_move)
        keys->wander_action = [this](mob& m, vec3 goal, double timeout, std::string method, double factor,
                                     std::string anim, bool) {
            lib.action_move(m, goal, timeout, std::move(method), factor, std::move(anim));
        };
    keys->birth_count = row.birth_count;
    keys->flee_puncher = keys->catch_with_lasso = keys->catch_with_net = true;
    // For the chicken and the turkey the hook replaces the birth with hatch, which shows egg
    // fragments and adds the child at the parent's position. The mate is not needed.
    if (row.makes == product::eggs) keys->add_child = [this](mob& self, mob&) { hatch(self); };
    // The keys are one shared object for the definition, while make_state builds a new
    // animal_state on each call. Anything that differs between two animals of a kind belongs in
    // the state.
    d.pack = keys;
    d.make_state = [] { return std::make_unique<animal_state>(); };

    // The order matters for sheep. restore_fleece reads collected, so that is recalled first, and
    // it has to follow initialize_api, whose apply_texture would otherwise cover the bare or dyed
    // look.
    d.activate_func = [this, index](mob& m, std::string_view, double) {
        const farm_row& r = farm_rows[index];
        animal_state& st = state_of(m);
        st.collected = m.recall("collected").as_bool(false);
        initialize_api(m);
        initialize_lasso(m);
        if (r.makes == product::wool) restore_fleece(m);
    };
    d.step_func = [this, index](mob& m, double, const move_result*) {
        const farm_row& r = farm_rows[index];
        step_timers(m);
        if (r.head) head_tracking(m);
        // One tenth of growth per 60 on the timer: a young animal at 0.5 needs five such steps to
        // reach 1.
        do_growth(m, 60);
        update_lasso_effects(m);
        if (r.sounds_at_random) random_sound(m);
        if (r.makes == product::eggs) {
            // Chicken and turkey fall slowly, and theirs are the rows with a "fall" animation. In
            // liquid this is skipped, so it does not interfere with swimming.
            if (m.is_falling && m.in_liquid.empty()) {
                m.set_gravity(-4.9);
                m.animate("fall");
            }
            animal_state& st = state_of(m);
            // Scales move in tenths, so laying begins at 0.9. The timer stands last in the
            // condition and is asked only for females that are old enough.
            if (st.growth_scale.value_or(1) > 0.8 && st.gender == "female" && m.timer(egg_interval))
                random_drop_item(m, r.egg_item, egg_chance);
        }
    };
    d.deactivate_func = [this](mob& m) { unseat_rider(m); };
    d.death_func = [](mob& m) {
        // The test keeps a death that is already under way from being started again.
        if (m.get_utility() != "wildmoot:die") m.initiate_utility("wildmoot:die", utility_args{m.self});
    };
    // The click goes down a chain until something takes it: food, then a name tag, then the
    // animal's product. Feeding here never tames, as tame is false, but a full series can start
    // breeding mode.
    d.on_rightclick = [this, index](mob& m, object_ref clicker) {
        if (!clicker.is_player()) return;
        player_ref player(clicker, &p.players);
        // A fifth feed refused in breeding mode goes on down the chain.
        if (feed(m, player, false, true).value_or(false)) return;
        if (set_nametag(m, player)) return;
        switch (farm_rows[index].makes) {
            case product::milk:
                milk(m, player);
                break;
            case product::wool:
                // Shearing comes first and returns false when it does not apply, for example when
                // the player holds no shears. Dyeing then makes its own check of the held item.
                if (!shear(m, player)) dye(m, player);
                break;
            default:
                break;
        }
    };
    d.on_punch = [this](mob& m, object_ref puncher, const wh::punch& pt) { punch(m, puncher, pt); };

    const std::optional<double> delay = row.own_step_delay ? std::optional<double>(0.25) : std::nullopt;
    auto self_only = [](double s) { return [s](mob& m) { return score{s, utility_args{m.self}}; }; };
    // Wandering scores a constant 0.1, while the entries built below score 0 unless their
    // condition holds. Keep their active scores above 0.1 if they are to outrank it.
    d.utility_stack.push_back({row.flocks ? "wildmoot:wander_group" : "wildmoot:wander", self_only(0.1), delay});
    if (row.grazes)
        d.utility_stack.push_back({"wildmoot:eat_turf",
                                   [this](mob& m) {
                                       // One evaluation in 64 scores 0.2, above wandering; the
                                       // rest score 0. Grazing thus starts at random moments, and
                                       // evaluating more often means grazing more often.
                                       return score{p.random.range(1, 64) == 1 ? 0.2 : 0, utility_args{m.self}};
                                   },
                                   delay});
    if (row.name == "wildmoot:pig")
        d.utility_stack.push_back({"wildmoot:eat_from_turf",
                                   [this](mob& m) {
                                       return score{p.random.range(1, 25) == 1 ? 0.2 : 0, utility_args{m.self}};
                                   },
                                   0.25});
    d.utility_stack.push_back({"wildmoot:swim_to_land",
                               [s = row.swim_score](mob& m) {
                                   return score{m.in_liquid.empty() ? 0 : s, utility_args{m.self}};
                               },
                               delay});
    d.utility_stack.push_back(basic_follow);
    d.utility_stack.push_back({"wildmoot:breed",
                               [this, s = row.breed_score](mob& m) {
                                   // The animal's own mode is tested first, so the search through
                                   // nearby objects runs only for animals that are ready to breed.
                                   const bool ready = state_of(m).breeding && get_nearby_mate(m);
                                   return score{ready ? s : 0, utility_args{m.self}};
                               },
                               delay});
    d.utility_stack.push_back(basic_flee);
    lib.register_mob(row.name, std::move(d));
}

}  // namespace wh::wildmoot
