// The carnivores: the cat, a pet that trusts each player apart; the fox, a shy hunter that
// flees whoever does not sneak; the wolf, a pet that obeys its owner and holds a grudge. The cat
// and the wolf share their orders, their follow rule and their owner's list of pets.

#include <algorithm>
#include <string>

#include "mods/wildmoot/animal_row.h"

namespace wh::wildmoot {

namespace {

using beastcore::score;
using beastcore::utility_args;

// Each name is both the name in its row and the name the mob is registered under; the cat's also
// stands in for a missing nametag when its orders are announced.
constexpr std::string_view cat = "wildmoot:cat", fox = "wildmoot:fox", wolf = "wildmoot:wolf";
constexpr std::size_t most_enemies = 15;
constexpr double interact_sound_rest = 3;  // seconds between a cat's purrs or mews
// The rest belongs to the cat, not to a player: once one player's food has earned trust, nobody
// else's earns any until it has run out.
constexpr double trust_rest = 60;
// Tested before the gain, so trust 9 can still become 10 while 10 stays as it is.
constexpr double most_fed_trust = 10;
constexpr double obeys_above = 5;    // the cat's trust for its owner before it takes orders
// Lower than the mark for taking orders, so a cat told to follow at trust 6 keeps following after
// one punch from its owner (5) and stops after a second (4).
constexpr double follows_above = 4;  // before it keeps following him
constexpr double flee_range = 24;    // the fox's
constexpr std::string_view cat_toy = "wildmoot:cat_toy";

// A cat's mews and purrs wait for each other.
struct cat_state final : animal_state {
    // Lives only in the state and is not memorized; a freshly made cat can purr at once.
    double interact_sound_cooldown = 0;
};
// Valid for cats alone: the cast is unchecked and relies on the cat's make_state building a
// cat_state. With another animal the behaviour is undefined.
cat_state& cat_of(mob& m) { return static_cast<cat_state&>(state_of(m)); }

// Must stand above the fox's row, which copies it: globals of one file are initialised from top to
// bottom, and a row placed higher would copy a vector not yet built. Walk and run share frames 41
// to 59 and differ in their last number.
const std::vector<frames> hunter_frames = {{"stand", 1, 39, 10}, {"walk", 41, 59, 30}, {"run", 41, 59, 45}};
const head_data hunter_head{.offset = {0, 0.18, 0}, .pitch_correction = -67, .pivot_h = 0.65, .pivot_v = 0.65};

// click_cat looks up "purr" with at() and plays "random" by name, so neither sound may be renamed
// here alone.
const animal_row cat_row{
    .name = cat,
    .max_health = 10,
    .armor = 200,
    .damage = 1,
    .speed = 5,
    .tracking_range = 24,
    .despawn_after = 2000,
    .width = 0.2,
    .height = 0.4,
    .turn_rate = 9,
    .mesh = "wildmoot_cat.b3d",
    .visual_size = 10,
    .textures = {{"wildmoot_cat_1.png"},
                 {"wildmoot_cat_2.png"},
                 {"wildmoot_cat_3.png"},
                 {"wildmoot_cat_4.png"},
                 {"wildmoot_cat_5.png"},
                 {"wildmoot_cat_6.png"},
                 {"wildmoot_cat_7.png"},
                 {"wildmoot_cat_8.png"},
                 {"wildmoot_cat_9.png"},
                 {"wildmoot_cat_ash.png"},
                 {"wildmoot_cat_birch.png"}},
    .head = head_data{.offset = {0, 0.18, 0}, .pitch_correction = -20, .pivot_h = 0.65, .pivot_v = 0.65},
    .animations = {{"stand", 1, 39, 10},
                   {"walk", 41, 59, 20},
                   {"run", 42, 59, 30},
                   {"play", 61, 79, 30, 0.3, false},
                   {"sit", 81, 99, 10},
                   {"smack", 101, 119, 40, 0.1}},
    .sounds = {{"random", "wildmoot_cat_idle", 0.25},
               {"purr", "wildmoot_cat_purr", 0.6},
               {"hurt", "wildmoot_cat_hurt", 0.25},
               {"death", "wildmoot_cat_hurt", 0.25}},
    .flee_puncher = true,
    .egg_col1 = "db9764",
    .egg_col2 = "cf8d5a",
};

const animal_row fox_row{
    .name = fox,
    .max_health = 15,
    .armor = 100,
    .damage = 4,
    .speed = 5,
    .tracking_range = 24,
    .despawn_after = 2000,
    .width = 0.35,
    .height = 0.7,
    .mesh = "wildmoot_fox.b3d",
    .visual_size = 10,
    .textures = {{"wildmoot_fox_1.png"}},
    .head = hunter_head,
    .animations = hunter_frames,
    .flee_puncher = true,
    .egg_col1 = "d0602d",
    .egg_col2 = "c9c9c9",
};

// Does not set flee_puncher as the other two rows do: a punched wolf turns on its puncher, through
// the target that punch_wolf sets.
const animal_row wolf_row{
    .name = wolf,
    .max_health = 25,
    .armor = 100,
    .damage = 4,
    .speed = 5,
    .tracking_range = 24,
    .despawn_after = 2000,
    .width = 0.35,
    .height = 0.7,
    .mesh = "wildmoot_wolf.b3d",
    .visual_size = 10,
    .textures = {{"wildmoot_wolf_1.png"}, {"wildmoot_wolf_2.png"}, {"wildmoot_wolf_3.png"}, {"wildmoot_wolf_4.png"}},
    .head = head_data{.offset = {0, 0.33, 0}, .pitch_correction = -67, .pivot_h = 0.65, .pivot_v = 0.65},
    .animations = {{"stand", 1, 39, 10}, {"walk", 41, 59, 30}, {"run", 41, 59, 45}, {"sit", 61, 79, 20}},
    .assist_owner = true,
    .egg_col1 = "a19678",
    .egg_col2 = "231b13",
};

// Food for both hunters: the fox's list appends it to rat meat, the wolf's starts as a copy. The
// wolf's list with bones spells the same meats out again, so a new meat has to be added there too.
const std::vector<std::string> meats = {"wildmoot:mutton_raw", "wildmoot:beef_raw", "wildmoot:porkchop_raw",
                                        "wildmoot:poultry_raw"};

// A missing map, an unknown player and a value that is no number all read as 0. A stranger thus
// looks like a known player at 0; code that must tell them apart asks the map with contains().
double trust_for(const animal_state& st, std::string_view player) {
    if (!st.trust) return 0;
    auto it = st.trust->find(player);
    return it == st.trust->end() ? 0 : it->second.as_number(0);
}

// Lets an animal whose order was never set count as wandering, so callers need not test for an
// empty order.
std::string order_of(const animal_state& st) { return st.order.empty() ? "wander" : st.order; }

// Hands out a copy. A caller that changes the list has to memorize it again, as punch_wolf and the
// wolf's deactivate_func do.
value_list enemies_of(const mob& m) {
    const value v = m.recall("enemies");
    return v.is_list() ? v.list() : value_list{};
}
bool is_enemy(const mob& m, std::string_view player) {
    for (const value& v : enemies_of(m))
        if (v.as_string_or("") == player) return true;
    return false;
}

// The pets' and hunters' side of the pack: one value of references, copied into their hooks.
struct pet_kind {
    // The hooks copy this struct, so the local one in register_pets may go away, but what the
    // references name must outlive each hook.
    wildmoot& pack;
    platform& p;
    beastcore::library& lib;

    bool shared_owner(const object_ref& a, const object_ref& b) const;
    score pet_follow_score(mob& m, bool needs_trust) const;
    void next_order(mob& m, player_ref owner, std::string_view who) const;
    void join_pets(mob& m) const;
    void leave_pets(mob& m) const;
    void click_cat(mob& m, player_ref c) const;
    void punch_cat(mob& m, object_ref puncher, const wh::punch& pt) const;
    void punch_wolf(mob& m, object_ref puncher, const wh::punch& pt) const;
    void define() const;
};

// Two creatures with one owner; never a player.
bool pet_kind::shared_owner(const object_ref& a, const object_ref& b) const {
    mob* x = lib.is_valid(a) ? beastcore::as_mob(a) : nullptr;
    mob* y = lib.is_valid(b) ? beastcore::as_mob(b) : nullptr;
    // as_mob may yield null and a mob may belong to no animal of this pack; both must be ruled out
    // before state_of is asked for an owner.
    if (!x || !y || !is_animal(*x) || !is_animal(*y)) return false;
    const std::string &ox = state_of(*x).owner, &oy = state_of(*y).owner;
    // Two wild animals both have an empty owner and would compare equal. Without the empty tests a
    // wild wolf would spare every wild sheep as if they shared a master.
    return !ox.empty() && !oy.empty() && ox == oy;
}

// Whom a pet follows: its owner when told to (a cat that trusts him enough), else whoever
// leads it on a lasso, else the first player near who holds its food.
score pet_kind::pet_follow_score(mob& m, bool needs_trust) const {
    if (!m.self.pos()) return {};
    const animal_state& st = state_of(m);
    std::optional<player_ref> leader, ordered;
    // Only a lasso tied to a name can give a leader; whatever else the variant holds is passed
    // over.
    if (const auto* name = std::get_if<std::string>(&st.lassod_to)) leader = p.players.by_name(*name);
    // The trust test is strict: at 4 the order is ignored, at 5 it holds. The order itself is left
    // in place, so the cat follows again once trust is regained.
    if (order_of(st) == "follow" && !st.owner.empty() && (!needs_trust || trust_for(st, st.owner) > follows_above))
        ordered = p.players.by_name(st.owner);
    // Whoever is forced on the pet needs no food in hand. The flag also travels in the arguments,
    // so the utility can tell such a leader from one who merely tempts.
    const bool forced = leader || ordered;
    // An order outranks the lasso. If the owner cannot be found by name, the choice falls to the
    // lasso's holder and then to the nearest candidate, who must pass the food test below.
    std::optional<player_ref> player = ordered ? ordered : leader ? leader : lib.get_nearby_player(m);
    if (!player || !(forced || m.follow_wielded_item(*player))) return {};
    return {0.6, utility_args{m.self, object_ref(*player), forced}};
}

// Wander, follow, sit, wander: the owner's sneaking click moves the order on.
void pet_kind::next_order(mob& m, player_ref owner, std::string_view who) const {
    animal_state& st = state_of(m);
    const std::string now = order_of(st);
    // Any word other than wander or follow leads back to wander, so an odd stored order mends
    // itself at the next click.
    st.order = now == "wander" ? "follow" : now == "follow" ? "sit" : "wander";
    // The state is what the scores read; the memorized copy is what join_pets restores when the
    // pet is next activated.
    m.memorize("order", st.order);
    const std::string_view said = st.order == "follow" ? "following" : st.order == "sit" ? "sitting" : "wandering";
    p.chat.send_player(owner.name(), std::string(who) + " is " + std::string(said));
    if (st.order == "follow") {
        // Started at once instead of waiting for the next scoring. The arguments have the same
        // shape as those of pet_follow_score with its flag set.
        m.initiate_utility("wildmoot:follow_player", utility_args{m.self, object_ref(owner), true});
        m.set_utility_score(0.7);
    } else if (st.order == "sit") {
        m.initiate_utility("wildmoot:stay", utility_args{m.self});
        m.set_utility_score(0.5);
    } else {
        // Wandering starts no utility. The one at hand merely drops to 0, below the 0.1 that
        // wander_skittish scores.
        m.set_utility_score(0);
    }
}

// An active pet is on its online owner's list.
void pet_kind::join_pets(mob& m) const {
    animal_state& st = state_of(m);
    // Owner and order both come from memory, and the owner has to be restored before the lookup,
    // which goes by the name in the state.
    st.order = std::string(m.recall("order").as_string_or("wander"));
    st.owner = std::string(m.recall("owner").as_string_or(""));
    auto it = pack.pets.find(st.owner);
    if (it == pack.pets.end()) return;
    // The search keeps a pet from standing twice on the list when it is already there.
    if (std::find(it->second.begin(), it->second.end(), m.self) == it->second.end()) it->second.push_back(m.self);
}

// Finds the list by the owner in the state and drops every reference equal to this pet. If there
// is no such list, nothing happens.
void pet_kind::leave_pets(mob& m) const {
    auto it = pack.pets.find(state_of(m).owner);
    if (it != pack.pets.end()) std::erase(it->second, m.self);
}

// The first use that fits ends the click: net, food, nametag, then the purr and the owner's
// orders. A sneaking owner who feeds the cat therefore neither hears a purr nor changes its order.
void pet_kind::click_cat(mob& m, player_ref c) const {
    if (c.wielded_item().name == "wildmoot:net") return;
    cat_state& st = cat_of(m);
    // Read before feeding. It stays right further down because a successful feeding returns, and
    // entering a stranger at 0 does not alter it.
    const double t = trust_for(st, c.name());
    if (ate(pack.feed(m, c, true, true))) {
        // Food is eaten either way; only the gain depends on the rest and the ceiling. With the
        // rest over, trust 4 becomes 5 and the next gain must wait for the full rest again.
        if (st.trust_cooldown.value_or(0) <= 0 && t < most_fed_trust) {
            st.trust->insert_or_assign(c.name(), value(t + 1));
            st.trust_cooldown = trust_rest;
            // State and memory change together: the scores read the state, while activate_func
            // rebuilds it from memory. Leaving this out would lose the gain when the cat is put
            // away.
            m.memorize("trust", *st.trust);
            m.memorize("trust_cooldown", trust_rest);
            if (auto pos = m.self.pos()) {
                const vec3 middle = *pos + vec3{0, m.height / 2, 0};
                pack.particle_spawner(middle, "beastcore_particle_green.png", particle_kind::float_up,
                                      middle - vec3{1, 1, 1}, middle + vec3{1, 1, 1});
            }
        }
        return;
    }
    if (pack.set_nametag(m, c)) return;
    // Being entered matters even at 0: punch_cat takes a point from a known player but starts an
    // unknown one at 0. Someone who clicks first and then punches ends at -1, someone who only
    // punches at 0.
    if (!st.trust->contains(c.name())) {
        st.trust->insert_or_assign(c.name(), value(0));
        m.memorize("trust", *st.trust);
    }
    const bool sneaking = c.controls().sneak;
    if (sneaking && st.interact_sound_cooldown <= 0) {
        // A purr as loud as the trust: none at all below none.
        const beastcore::sound_entry& purr = m.def().sounds.at("purr");
        // Trust 2 gives a gain of 0.3, trust 10 gives 1.5. Any sneaking player gets the purr, not
        // just the owner, and the rest begins even when the gain is 0.
        p.effects.sound_play({.name = purr.name},
                             {.object = m.self, .gain = 0.15 * t, .max_hear_distance = purr.distance});
        st.interact_sound_cooldown = interact_sound_rest;
    }
    if (st.owner.empty() || st.owner != c.name()) return;
    // An owner at 5 or below gets a mew instead of obedience. If he was sneaking, the purr above
    // has just set the shared cooldown, so the mew does not follow on the same click.
    if (t <= obeys_above) {
        if (st.interact_sound_cooldown <= 0) {
            st.interact_sound_cooldown = interact_sound_rest;
            m.play_sound("random");
        }
        return;
    }
    // A plain click from a trusted owner ends here without effect. The announcement uses the
    // nametag if there is one, else the registered name, and plain "Cat" if correct_name yields
    // nothing.
    if (sneaking)
        next_order(m, c, pack.correct_name(st.nametag.empty() ? std::string(cat) : st.nametag).value_or("Cat"));
}

void pet_kind::punch_cat(mob& m, object_ref puncher, const wh::punch& pt) const {
    lib.basic_punch_func(m, puncher, pt.time_from_last, pt.caps, pt.dir);
    // The punch may have removed the cat, so the object is checked before its state is touched.
    if (!m.self.valid()) return;
    // A cat the punch killed dies rather than runs.
    if (m.hp.value_or(0) > 0) {
        // The cat's utility stack has no entry for fleeing, so no score would ever start it; the
        // punch has to do so itself.
        m.initiate_utility("wildmoot:flee_from_target", utility_args{m.self, puncher});
        m.set_utility_score(1);
    }
    animal_state& st = state_of(m);
    if (puncher.is_player()) {
        const std::string who = puncher.player_name();
        const bool known = st.trust->contains(who);
        // A known player drops by one, from 3 to 2, and there is no floor: 0 becomes -1, and each
        // point below 0 must be fed back one rest at a time.
        st.trust->insert_or_assign(who, value(known ? trust_for(st, who) - 1 : 0));
        m.memorize("trust", *st.trust);
    }
    if (auto pos = m.self.pos()) {
        const vec3 c = *pos + vec3{0, 0.5, 0};
        pack.particle_spawner(c, "beastcore_particle_red.png", particle_kind::float_up, c - vec3{1, 1, 1},
                              c + vec3{1, 1, 1});
    }
}

// A wolf remembers its last fifteen punchers but its owner, and turns on any of them.
void pet_kind::punch_wolf(mob& m, object_ref puncher, const wh::punch& pt) const {
    lib.basic_punch_func(m, puncher, pt.time_from_last, pt.caps, pt.dir);
    animal_state& st = state_of(m);
    if (puncher.is_player()) {
        const std::string who = puncher.player_name();
        // Returns before the target is set as well as before the list is touched, so an owner's
        // blow leaves an earlier target standing.
        if (who == st.owner) return;
        value_list enemies = enemies_of(m);
        // One name goes and one comes, so the length stays the same and needs no check against the
        // limit. With a, b, c stored, a punch by b leaves b, c, b.
        if (is_enemy(m, who)) {
            // The oldest goes and the name comes again at the end: a name can stand twice.
            enemies.erase(enemies.begin());
            enemies.emplace_back(who);
        } else {
            enemies.emplace_back(who);
            // The limit is applied after adding: a sixteenth name pushes out the first and fifteen
            // remain.
            if (enemies.size() > most_enemies) enemies.erase(enemies.begin());
        }
        m.memorize("enemies", enemies);
    }
    // Set for creatures as well as players, though only players' names are memorized. The attack
    // score checks that the target is still alive before using it.
    st.target = puncher;
}

// Runs twice, so it builds everything from scratch and must hold nothing that may happen only
// once; the spawn eggs are registered outside it for that reason.
void pet_kind::define() const {
    const entity_kinds rats = p.objects.kinds_of({"wildmoot:rat"}, false);
    const entity_kinds fox_prey = p.objects.kinds_of({"wildmoot:rat", "wildmoot:chicken"}, false);
    const entity_kinds sheep = p.objects.kinds_of({"wildmoot:sheep"}, false);
    constexpr double delay = 0.25;
    // The outer call fixes the score and returns the function the stack keeps. The number is
    // captured by value because that function runs long after define() has returned.
    auto in_liquid = [](double s) { return [s](mob& m) { return self_score(m, m.in_liquid.empty() ? 0 : s); }; };
    auto breeding = [k = *this](double s) {
        // The breeding flag is tested first, so the search for a mate is spared for animals that
        // are not breeding.
        return [k, s](mob& m) { return self_score(m, state_of(m).breeding && k.pack.get_nearby_mate(m) ? s : 0); };
    };
    // Prey that stands where the hunter may safely go.
    auto hunt = [k = *this](const entity_kinds& kinds, double s) {
        // Copies the kinds, since the sets built above are locals of define().
        return [k, kinds, s](mob& m) -> score {
            auto prey = k.lib.get_nearby_object(m, kinds);
            // When safety cannot be told, the empty optional counts as unsafe and the prey is left
            // alone.
            if (!prey || !m.is_pos_safe(prey->pos()).value_or(false)) return {};
            return {s, utility_args{m.self, *prey}};
        };
    };
    // The part of a step common to all three animals. The fox and the wolf do nothing more; the
    // cat adds its sounds and its own cooldown.
    auto step = [k = *this](mob& m) {
        k.pack.step_timers(m);
        k.pack.head_tracking(m);
        k.pack.do_growth(m, 60);
        k.pack.update_lasso_effects(m);
    };

    {
        auto [d, keys] = animal_definition(pack, cat_row);
        d.follow = {"wildmoot:poultry_raw"};
        // The fish belongs to another package and may not be registered on the first run, in which
        // case the second run picks it up. The list is replaced, not extended, so poultry is named
        // again.
        if (p.registry.is_registered("ethereal:fish_raw")) d.follow = {"ethereal:fish_raw", "wildmoot:poultry_raw"};
        d.make_state = [] { return std::make_unique<cat_state>(); };
        d.activate_func = [k = *this](mob& m, std::string_view, double) {
            k.pack.initialize_api(m);
            k.pack.initialize_lasso(m);
            animal_state& st = state_of(m);
            st.trust_cooldown = m.recall("trust_cooldown").as_number(0);
            const value trust = m.recall("trust");
            // Filled even when nothing was remembered: click_cat and punch_cat dereference the map
            // without a test, so a cat must not go without one.
            st.trust = trust.is_map() ? trust.map() : value_map{};
            k.join_pets(m);
        };
        d.step_func = [k = *this, step](mob& m, double, const move_result*) {
            step(m);
            k.pack.random_sound(m);
            cat_state& st = cat_of(m);
            // One tick takes off 1, so a rest of 3 is over after three ticks and stops at exactly
            // 0.
            if (m.timer(1) && st.interact_sound_cooldown > 0) st.interact_sound_cooldown -= 1;
        };
        d.deactivate_func = [k = *this](mob& m) { k.leave_pets(m); };
        d.on_rightclick = [k = *this](mob& m, object_ref clicker) {
            // Clicks from anything but a player are dropped here, because click_cat works with a
            // player's name, controls and wielded item.
            if (clicker.is_player()) k.click_cat(m, player_ref(clicker, &k.p.players));
        };
        d.on_punch = [k = *this](mob& m, object_ref puncher, const wh::punch& pt) { k.punch_cat(m, puncher, pt); };
        auto owner_near = [k = *this](mob& m) -> std::optional<player_ref> {
            // Looks the owner up by name alone and measures no distance. Callers add their own
            // limits: bother_player wants him closer than 24, play_with_player sets no range.
            const std::string& owner = state_of(m).owner;
            return owner.empty() ? std::nullopt : k.p.players.by_name(owner);
        };
        d.utility_stack = {
            {"wildmoot:wander_skittish", [](mob& m) { return self_score(m, 0.1); }, delay},
            {"wildmoot:swim_to_land", in_liquid(0.3), delay},
            {"wildmoot:destroy_nearby_vessel", [k = *this](mob& m) { return self_score(m, one_in(k.p, 24) ? 0.2 : 0); },
             delay},
            {"wildmoot:bother_player",
             [k = *this, owner_near](mob& m) -> score {
                 // The roll comes first, so the owner lookup and the distance are worked out only
                 // on the few scorings that pass it.
                 if (!one_in(k.p, 24)) return {};
                 auto owner = owner_near(m);
                 auto pos = m.self.pos();
                 auto opos = owner ? owner->pos() : std::nullopt;
                 // Trust must be above 3: at 4 the cat may bother its owner, at 3 it leaves him
                 // alone.
                 if (!pos || !opos || trust_for(state_of(m), owner->name()) <= 3 || distance(*pos, *opos) >= 24)
                     return {};
                 return {0.2, utility_args{m.self, object_ref(*owner)}};
             },
             delay},
            {"wildmoot:stay",
             [](mob& m) {
                 const animal_state& st = state_of(m);
                 // Sitting holds at 5, though giving the order took more than 5. A cat seated at 6
                 // stays put after one punch from its owner and gets up after the second, at 4.
                 return self_score(m, trust_for(st, st.owner) >= 5 && st.order == "sit" ? 0.5 : 0);
             },
             delay},
            {"wildmoot:play_with_player",
             [owner_near](mob& m) -> score {
                 auto owner = owner_near(m);
                 // While the rest after a trust gain runs, the toy has no effect. No level of
                 // trust is asked for, only that the player is the owner.
                 if (!m.self.pos() || !owner || state_of(m).trust_cooldown.value_or(0) > 0 ||
                     owner->wielded_item().name != cat_toy)
                     return {};
                 return {0.6, utility_args{m.self, object_ref(*owner)}};
             },
             delay},
            {"wildmoot:follow_player", [k = *this](mob& m) { return k.pet_follow_score(m, true); }},
            {"wildmoot:attack_target", hunt(rats, 0.7)},
            {"wildmoot:breed", breeding(0.8), delay},
        };
        lib.register_mob(cat, std::move(d));
    }

    {
        auto [d, keys] = animal_definition(pack, fox_row);
        d.follow = {"wildmoot:rat_raw"};
        d.follow.insert(d.follow.end(), meats.begin(), meats.end());
        keys->on_eat_drop = [k = *this](mob& m) { k.pack.protect_from_despawn(m); };
        d.step_func = [step](mob& m, double, const move_result*) { step(m); };
        d.on_rightclick = feed_then_name(pack, true, true);
        d.utility_stack = {
            {"wildmoot:wander_skittish", [](mob& m) { return self_score(m, 0.1); }, delay},
            {"wildmoot:swim_to_land", in_liquid(0.3), delay},
            {"wildmoot:attack_target", hunt(fox_prey, 0.4)},
            // It flees the one that punched it, else the first player near, unless he sneaks.
            {"wildmoot:flee_from_target",
             [k = *this](mob& m) -> score {
                 auto pos = m.self.pos();
                 if (!pos) return {};
                 animal_state& st = state_of(m);
                 object_ref target = st.puncher;
                 // A puncher that is gone gives way to the nearest player, so the fox is wary
                 // without having been hit.
                 if (!target.valid())
                     if (auto player = k.lib.get_nearby_player(m)) target = *player;
                 auto tpos = target.valid() ? target.pos() : std::nullopt;
                 // Sneaking clears the stored puncher too, so even the player who struck the fox
                 // is forgiven once he sneaks.
                 if (!tpos || (target.is_player() && player_ref(target, &k.p.players).controls().sneak)) {
                     st.puncher = {};
                     return {};
                 }
                 // Storing the target makes a player who merely came near count as the puncher. He
                 // stays the target on later scorings, even if another comes closer, until he
                 // sneaks or can no longer be found.
                 st.puncher = target;
                 // The score grows as the target nears: 0 at distance 24, 0.25 at 12 and close to
                 // 0.5 at touching range. Beyond 24 it turns negative.
                 return {(flee_range - distance(*pos, *tpos)) / flee_range * 0.5, utility_args{m.self, target}};
             }},
            {"wildmoot:walk_to_food",
             [k = *this](mob& m) -> score {
                 animal_state& st = state_of(m);
                 // Counts scorings, not seconds: a cooldown of 5 refuses the next five calls and
                 // lets the sixth look for food.
                 if (st.eat_cooldown > 0) {
                     --st.eat_cooldown;
                     return {};
                 }
                 auto food = k.pack.get_dropped_food(m);
                 if (!food) return {};
                 return {0.7, utility_args{m.self, food->item}};
             }},
            {"wildmoot:follow_player",
             [k = *this](mob& m) -> score {
                 // Unlike the pets, the fox follows nobody for the food in his hand; only the
                 // holder of its lasso leads it.
                 const auto* name = std::get_if<std::string>(&state_of(m).lassod_to);
                 auto leader = name ? k.p.players.by_name(*name) : std::nullopt;
                 if (!m.self.pos() || !leader || !leader->pos()) return {};
                 return {0.6, utility_args{m.self, object_ref(*leader), true}};
             }},
            {"wildmoot:breed", breeding(0.7), delay},
        };
        lib.register_mob(fox, std::move(d));
    }

    {
        auto [d, keys] = animal_definition(pack, wolf_row);
        d.follow = meats;
        if (p.registry.is_registered("bonemeal:bone")) {
            d.follow = {"bonemeal:bone", "wildmoot:beef_raw", "wildmoot:porkchop_raw", "wildmoot:mutton_raw",
                        "wildmoot:poultry_raw"};
        }
        d.activate_func = [k = *this](mob& m, std::string_view, double) {
            k.pack.initialize_api(m);
            k.pack.initialize_lasso(m);
            k.join_pets(m);
        };
        d.step_func = [step](mob& m, double, const move_result*) { step(m); };
        d.deactivate_func = [k = *this](mob& m) {
            k.leave_pets(m);
            // The oldest grudge is forgotten whenever the wolf is put away.
            value_list enemies = enemies_of(m);
            // The guard matters because erasing from an empty list is undefined. With a, b stored
            // only b is left, and a name that stands twice needs both entries to go before it is
            // forgiven.
            if (!enemies.empty()) enemies.erase(enemies.begin());
            m.memorize("enemies", enemies);
        };
        d.on_rightclick = [k = *this](mob& m, object_ref clicker) {
            if (!clicker.is_player()) return;
            player_ref player(clicker, &k.p.players);
            // A remembered puncher turns both of feed's flags off. The click itself takes no name
            // off the list.
            const bool enemy = is_enemy(m, player.name());
            if (ate(k.pack.feed(m, player, !enemy, !enemy))) return;
            if (k.pack.set_nametag(m, player)) return;
            // Reached only if the click neither fed nor named the wolf, so a sneaking owner with
            // suitable food in hand feeds it rather than changing its order.
            if (player.name() == state_of(m).owner && player.controls().sneak) k.next_order(m, player, "Wolf");
        };
        d.on_punch = [k = *this](mob& m, object_ref puncher, const wh::punch& pt) { k.punch_wolf(m, puncher, pt); };
        d.utility_stack = {
            {"wildmoot:wander_skittish", [](mob& m) { return self_score(m, 0.1); }, delay},
            {"wildmoot:swim_to_land", in_liquid(0.3), delay},
            // Its last puncher, else the first sheep near; never one of its own owner's.
            {"wildmoot:attack_target",
             [k = *this, sheep](mob& m) -> score {
                 const animal_state& st = state_of(m);
                 // A wolf told to follow or sit attacks nobody, not even its puncher. The target
                 // stays in the state, so it counts again once the wolf is back to wandering, if
                 // still alive.
                 if (!m.self.pos() || order_of(st) != "wander") return {};
                 std::optional<object_ref> target;
                 if (k.lib.is_alive(st.target)) target = st.target;
                 if (!target) target = k.lib.get_nearby_object(m, sheep);
                 // When the chosen target belongs to the same owner the score is empty; no second
                 // sheep is sought in its place.
                 if (!target || k.shared_owner(m.self, *target)) return {};
                 return {0.4, utility_args{m.self, *target}};
             }},
            {"wildmoot:stay", [](mob& m) { return self_score(m, state_of(m).order == "sit" ? 0.5 : 0); }, delay},
            {"wildmoot:follow_player", [k = *this](mob& m) { return k.pet_follow_score(m, false); }},
            {"wildmoot:breed", breeding(0.7), delay},
        };
        lib.register_mob(wolf, std::move(d));
    }
}

}  // namespace

void register_pets(wildmoot& pack) {
    for (const animal_row* row : {&cat_row, &fox_row, &wolf_row})
        pack.lib.register_spawn_egg(row->name, row->egg_col1, row->egg_col2);
    const pet_kind kind{pack, pack.p, pack.lib};
    kind.define();
    // Foods of other packages count when they are registered by the time all are loaded.
    pack.p.registry.on_mods_loaded([kind] { kind.define(); });
}

}  // namespace wh::wildmoot
