// The horse, the pack's one mount: each draws its own speed, jump and health, foals take theirs
// between their parents', a wild one is tamed by riding it, and its owner saddles and rides it.

#include <algorithm>
#include <string>

#include "mods/wildmoot/animal_row.h"

namespace wh::wildmoot {

namespace {

using beastcore::score;
using beastcore::utility_args;

// Builds one mob definition from the constant row and hooks that share a small copyable bundle of
// references. On activation the hooks read owner, saddle, stats and pattern from the mob's memory,
// draw what is absent and store it, so memory outlives the in-memory state. Clicks pass through
// feeding, then naming, then saddling or mounting. Mounting sets the rider, and the utility scores
// read rider and owner to choose between taming and riding. The definition is registered twice: at
// once, and again when the other mods have loaded.
constexpr std::string_view horse = "wildmoot:horse";
constexpr std::string_view saddle_item = "wildmoot:saddle";
constexpr std::string_view saddle_overlay = "wildmoot_horse_saddle.png";
// Used for the first ride on a wild horse and for the owner's rides alike.
const mount_params seat{.pos = {0, 0.6, 0.5}, .rot = {-75, 180, 0}};

// Drawn once a horse, whole numbers.
struct stat_range {
    // Doubles as the memory key under which the drawn value is kept, so a changed key makes
    // existing horses draw that stat again.
    std::string_view key;
    int min, max;
};
constexpr stat_range max_health_range{"max_health", 30, 45}, speed_range{"speed", 5, 10},
    jump_range{"jump_power", 2, 5};

const std::vector<beastcore::drop_def> plain_drops = {{"wildmoot:leather", 1, 4, 2}};
// Assigned over the mob's whole drop list, not added to it, so the leather entry has to be
// repeated here.
const std::vector<beastcore::drop_def> saddled_drops = {{"wildmoot:leather", 1, 4, 2}, {"wildmoot:saddle", 1, 1, 1}};

// Remembered pattern numbers count from 1, so pattern 1 is element 0; 0 stands for no pattern.
const std::string_view patterns[] = {"wildmoot_horse_pattern_1.png", "wildmoot_horse_pattern_2.png",
                                     "wildmoot_horse_pattern_3.png"};
// The coats a pattern may be tinted with, by the horse's own coat.
const std::vector<std::string_view> pattern_colours[] = {
    {"wildmoot_horse_2.png", "wildmoot_horse_3.png", "wildmoot_horse_6.png"},
    {"wildmoot_horse_1.png", "wildmoot_horse_6.png"},
    {"wildmoot_horse_2.png", "wildmoot_horse_1.png"},
};
// Takes the coat number counted from 1. Coats 1 and 2 have lists of their own; any other number, 3
// to 6 included, shares the third list.
const std::vector<std::string_view>& colours_for(int coat) {
    return coat == 1 ? pattern_colours[0] : coat == 2 ? pattern_colours[1] : pattern_colours[2];
}

// Created by make_state in define(). horse_of() casts without a check, so it may be given only
// mobs registered with that hook.
struct horse_state final : animal_state {
    bool saddled = false;
};
horse_state& horse_of(mob& m) { return static_cast<horse_state&>(state_of(m)); }

// Copies plain_drops while it is being initialised, so it must stay below that list: objects at
// namespace scope in one file are built in the order they are written.
const animal_row horse_row{
    .name = horse,
    .max_health = 40,  // each horse draws its own; a new one starts at this
    .armor = 100,
    .damage = 0,
    .speed = 10,
    .tracking_range = 24,
    .despawn_after = 2000,
    .width = 0.65,
    .height = 1.95,
    .turn_rate = 8,
    .boid_seperation = 1.5,
    .mesh = "wildmoot_horse.b3d",
    .visual_size = 10,
    .textures = {{"wildmoot_horse_1.png"},
                 {"wildmoot_horse_2.png"},
                 {"wildmoot_horse_3.png"},
                 {"wildmoot_horse_4.png"},
                 {"wildmoot_horse_5.png"},
                 {"wildmoot_horse_6.png"}},
    .drops = plain_drops,
    .head =
        head_data{.bone = "Neck.CTRL", .offset = {0, 1.05, 0}, .pitch_correction = 35, .pivot_h = 1, .pivot_v = 1.75},
    .animations = {{"stand", 1, 59, 10},
                   {"walk", 71, 89, 25},
                   {"run", 101, 119, 40},
                   {"punch_aoe", 161, 180, 30, 0.2, false},
                   {"rear", 131, 150, 20, 0.2, false},
                   {"eat", 191, 220, 30, 0.3, false}},
    .sounds = {{"random", "wildmoot_horse_idle"}, {"hurt", "wildmoot_horse_hurt"}, {"death", "wildmoot_horse_death"}},
    .flee_puncher = true,
    .egg_col1 = "ebdfd8",
    .egg_col2 = "653818",
};

// The horse's side of the pack: one value of references, copied into its hooks.
struct horse_kind {
    // Hooks keep copies of this struct, but the copies still refer to the same pack, platform and
    // library, which must outlive them.
    wildmoot& pack;
    platform& p;
    beastcore::library& lib;

    void dress(mob& m) const;
    void set_pattern(mob& m) const;
    void restore_stats(mob& m) const;
    void add_foal(mob& parent, mob& mate) const;
    void click(mob& m, player_ref player) const;
    void define() const;
};

// The coat, then the pattern masked by a coat colour, then the saddle.
void horse_kind::dress(mob& m) const {
    // With coat 2, pattern 1 and colour 2, the look is
    // wildmoot_horse_2.png^(wildmoot_horse_pattern_1.png^[mask:wildmoot_horse_6.png). The brackets
    // confine the mask to the pattern; without them it would cut the coat as well.
    object_properties props = m.self.properties();
    const int coat = m.texture_no.value_or(1);
    // A coat number outside the mob's texture list falls back to the row's first coat rather than
    // indexing past the end.
    std::string look = coat >= 1 && coat <= int(m.textures.size()) ? m.textures[std::size_t(coat - 1)].front()
                                                                   : std::string(horse_row.textures.front().front());
    const int pattern = m.recall("pattern_no").as_int(0);
    const auto& colours = colours_for(coat);
    const int colour = m.recall("color_no").as_int(0);
    // Both numbers come from memory and are range-checked before indexing. A colour beyond the
    // list for this coat leaves the pattern off.
    if (pattern >= 1 && pattern <= 3 && colour >= 1 && colour <= int(colours.size()))
        look +=
            "^(" + std::string(patterns[pattern - 1]) + "^[mask:" + std::string(colours[std::size_t(colour - 1)]) + ")";
    if (horse_of(m).saddled) look += "^" + std::string(saddle_overlay);
    props.textures = {look};
    m.self.set_properties(props);
}

// A pattern is drawn once in three, and a colour for it once; both are remembered.
void horse_kind::set_pattern(mob& m) const {
    value pattern = m.recall("pattern_no");
    if (pattern.is_nil()) {
        // The 0 of a plain horse is stored too; otherwise it would count as undrawn and get
        // another chance at a pattern on each activation.
        pattern = one_in(p, 3) ? p.random.range(1, 3) : 0;
        m.memorize("pattern_no", pattern);
    }
    // The size of the coat's own list bounds the draw: coat 1 has three colours to choose from,
    // the other coats two.
    if (pattern.as_int(0) >= 1 && m.recall("color_no").is_nil())
        m.memorize("color_no", p.random.range(1, int(colours_for(m.texture_no.value_or(1)).size())));
    dress(m);
}

// Draws only what memory lacks or holds as something other than a number, then writes it back. A
// horse that once drew 37 health gets 37 again at its next activation.
void horse_kind::restore_stats(mob& m) const {
    for (const stat_range& s : {max_health_range, speed_range, jump_range}) {
        value v = m.recall(s.key);
        if (!v.is_number()) v = p.random.range(s.min, s.max);
        m.memorize(s.key, v);
    }
    m.max_health = m.recall("max_health").as_number();
    m.speed = m.recall("speed").as_number();
    state_of(m).jump_power = m.recall("jump_power").as_number();
}

void horse_kind::add_foal(mob& parent, mob& mate) const {
    auto pos = parent.self.pos();
    if (!pos) return;
    auto added = p.objects.add_entity(*pos, horse);
    mob* foal = added ? beastcore::as_mob(*added) : nullptr;
    if (!foal || !is_animal(*foal)) return;
    // Set before the mate is checked, so a foal whose mate has vanished is still small; it just
    // takes no coat or stats from its parents.
    state_of(*foal).growth_scale = 0.7;
    if (!mate.self.valid()) return;
    foal->texture_no = one_in(p, 2) ? mate.texture_no : parent.texture_no;
    // Sorts the two values first, so it doesn't matter which parent is the faster: speeds 9 and 6
    // both ways give a whole number drawn from 6 to 9.
    auto between = [&](double a, double b) { return double(p.random.range(int(std::min(a, b)), int(std::max(a, b)))); };
    foal->speed = between(parent.speed, mate.speed);
    foal->max_health = between(parent.max_health, mate.max_health);
    state_of(*foal).jump_power = between(state_of(parent).jump_power, state_of(mate).jump_power);
    // The inherited stats must reach memory, or restore_stats() would not find them at the next
    // activation and the foal would lose its parents' values.
    foal->memorize("speed", foal->speed);
    foal->memorize("max_health", foal->max_health);
    foal->memorize("jump_power", state_of(*foal).jump_power);
    pack.initialize_api(*foal);
    // Comes after the coat is chosen, because the colour list and the final texture both depend on
    // texture_no.
    set_pattern(*foal);
    pack.protect_from_despawn(*foal);
}

// The owner's click: bare-handed on a saddled horse he rides; with a saddle he saddles an
// unsaddled one. A wild horse seats whoever clicks it bare-handed, which starts the taming.
void horse_kind::click(mob& m, player_ref player) const {
    animal_state& st = state_of(m);
    const item_stack held = player.wielded_item();
    if (!st.owner.empty()) {
        // Once a horse is owned, clicks by other players end here, whatever they hold.
        if (st.owner != player.name()) return;
        if (held.empty() && horse_of(m).saddled) {
            pack.mount(m, player, seat);
            // Checks that the player really became the rider before starting the riding utility,
            // since the call to mount() alone does not prove it.
            if (st.rider == player)
                m.initiate_utility("wildmoot:mount_horse", utility_args{m.self, object_ref(player)});
        } else if (held.name == saddle_item && !horse_of(m).saddled) {
            // The flag is set before dress(), which reads it to add the overlay. The memorised
            // copy lets activate_func restore the saddle and its drop later.
            horse_of(m).saddled = true;
            m.memorize("saddled", true);
            dress(m);
            m.drops = saddled_drops;
            // The saddle is used up in creative mode too.
            item_stack rest = held;
            rest.take(1);
            player.set_wielded_item(rest);
        }
        return;
    }
    // Seating the player is all that happens here; the tame_horse score then sees a rider on a
    // horse without an owner.
    if (held.empty()) pack.mount(m, player, seat);
}

// Hooks capture a copy of this object, not its address, because the horse_kind in register_horse()
// is a local that is gone before they run.
void horse_kind::define() const {
    auto [d, keys] = animal_definition(pack, horse_row);
    // The seed test applies to both ways of matching, so a seed is refused even if it belongs to
    // the food_wheat group.
    d.follow = items_where(p, [](const item_def& i) {
        return (i.name.find(":wheat") != std::string::npos || in_group(i, "food_wheat")) &&
               i.name.find("seed") == std::string::npos;
    });
    keys->consumable_nodes = {{"default:dirt_with_grass", "default:dirt"},
                              {"default:dry_dirt_with_dry_grass", "default:dry_dirt"}};
    keys->catch_with_lasso = true;
    keys->add_child = [k = *this](mob& self, mob& mate) { k.add_foal(self, mate); };
    d.make_state = [] { return std::make_unique<horse_state>(); };
    d.activate_func = [k = *this](mob& m, std::string_view, double) {
        k.pack.initialize_api(m);
        k.pack.initialize_lasso(m);
        horse_state& st = horse_of(m);
        st.owner = std::string(m.recall("owner").as_string_or(""));
        // Must be read before set_pattern(), which ends in dress() and draws the saddle from this
        // flag.
        st.saddled = m.recall("saddled").as_bool(false);
        st.rider = {};
        k.restore_stats(m);
        k.set_pattern(m);
        if (st.saddled) m.drops = saddled_drops;
    };
    d.step_func = [k = *this](mob& m, double, const move_result*) {
        k.pack.step_timers(m);
        k.pack.head_tracking(m);
        k.pack.do_growth(m, 60);
        k.pack.update_lasso_effects(m);
        k.pack.random_sound(m);
    };
    d.on_rightclick = [k = *this](mob& m, object_ref clicker) {
        if (!clicker.is_player()) return;
        player_ref player(clicker, &k.p.players);
        // Feeding and naming each consume the click when they succeed, so one click never both
        // feeds and mounts.
        if (ate(k.pack.feed(m, player, false, true))) return;
        if (k.pack.set_nametag(m, player)) return;
        k.click(m, player);
    };
    d.on_punch = [k = *this](mob& m, object_ref puncher, const wh::punch& pt) {
        // A rider's own punches are ignored. The validity test comes first so that a horse with no
        // rider does not compare an empty reference with the puncher.
        if (state_of(m).rider.valid() && state_of(m).rider == puncher) return;
        k.pack.punch(m, puncher, pt);
    };

    constexpr double delay = 0.25;
    // The fixed scores rise from 0.1 for wandering to 0.8 for carrying the owner. Taming, at 0.7,
    // stands above fleeing, at 0.6, so a punch does not outrank a taming ride.
    d.utility_stack = {
        {"wildmoot:wander_group", [](mob& m) { return self_score(m, 0.1); }, delay},
        {"wildmoot:eat_turf", [k = *this](mob& m) { return self_score(m, one_in(k.p, 64) ? 0.2 : 0); }, delay},
        {"wildmoot:swim_to_land", [](mob& m) { return self_score(m, m.in_liquid.empty() ? 0 : 0.3); }, delay},
        pack.basic_follow,
        {"wildmoot:breed",
         [k = *this](mob& m) { return self_score(m, state_of(m).breeding && k.pack.get_nearby_mate(m) ? 0.5 : 0); },
         delay},
        {"wildmoot:flee_from_target_defend",
         [](mob& m) -> score {
             animal_state& st = state_of(m);
             if (st.puncher.valid() && st.puncher.pos()) return {0.6, utility_args{m.self, st.puncher}};
             // A puncher who no longer has a position is forgotten, so later scorings don't keep
             // testing a stale reference.
             st.puncher = {};
             return {};
         }},
        {"wildmoot:tame_horse",
         [](mob& m) {
             const animal_state& st = state_of(m);
             return self_score(m, st.owner.empty() && st.rider.valid() && st.rider.pos() ? 0.7 : 0);
         }},
        {"wildmoot:mount_horse",
         [k = *this](mob& m) -> score {
             const animal_state& st = state_of(m);
             if (st.owner.empty() || !st.rider.valid() || !st.rider.pos()) return {};
             // The owner is looked up by name and compared with the rider, so anyone else in the
             // seat scores nothing here.
             auto owner = k.p.players.by_name(st.owner);
             if (!owner || object_ref(*owner) != st.rider) return {};
             return {0.8, utility_args{m.self, st.rider}};
         }},
    };
    lib.register_mob(horse, std::move(d));
}

}  // namespace

void register_horse(wildmoot& pack) {
    const horse_kind kind{pack, pack.p, pack.lib};
    kind.define();
    pack.lib.register_spawn_egg(horse, horse_row.egg_col1, horse_row.egg_col2);
    // Its food is what is registered once every package is in.
    pack.p.registry.on_mods_loaded([kind] { kind.define(); });
}

}  // namespace wh::wildmoot
