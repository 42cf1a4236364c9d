// The animals that fly or swim: the bat that hangs under its roost by day and leaves guano
// below, the song bird that flocks and nests, the owl that swoops on rats and birds, and the
// tropical fish that school in warm water and die on land.

#include <cmath>
#include <string>

#include "mods/wildmoot/animal_row.h"

namespace wh::wildmoot {

namespace {

using beastcore::score;
using beastcore::utility_args;

// Builds four creature definitions from constant rows and registers them, each with hooks and a
// list of scored behaviours. For the bat, bird and owl a home position ties the parts together:
// activation recalls it or searches for one, and the roost scorers compare the distance to it with
// the time of day. The bird and owl may also be marked, when put away, to wake at that home. The
// fish has no home and only swims or flops. Registration runs twice, because the roost nodes and
// the seed list are complete only after every package has loaded.
constexpr std::string_view bat = "wildmoot:bat", bird = "wildmoot:bird", owl = "wildmoot:owl",
                           fish = "wildmoot:tropical_fish";
constexpr std::string_view nest = "wildmoot:nest_song_bird", guano = "wildmoot:guano";
constexpr int roost_reach = 16;  // how far a bat or an owl looks for its roost
constexpr int nest_reach = 4;    // a bird without a home takes a nest this near
constexpr int nest_column = 12;  // a bird whose nest went looks this far up and down
constexpr double home_range = 8;
constexpr double shy_distance = 3;  // a player this near keeps birds and owls from roosting

// The animation name cling is also what drop_guano compares with the mob's current animation, so
// the two spellings have to stay the same.
const animal_row bat_row{
    .name = bat,
    .max_health = 5,
    .armor = 100,
    .damage = 0,
    .speed = 6,
    .tracking_range = 8,
    .despawn_after = 500,
    .width = 0.15,
    .height = 0.3,
    .max_fall = 0,
    .max_boids = 2,
    .mesh = "wildmoot_bat.b3d",
    .visual_size = 10,
    .textures = {{"wildmoot_bat_1.png"}, {"wildmoot_bat_2.png"}, {"wildmoot_bat_3.png"}},
    .animations = {{"stand", 1, 40, 10}, {"walk", 51, 69, 30}, {"fly", 81, 99, 80}, {"cling", 110, 110, 1, 0, false}},
    .footsteps = false,
    .catch_with_lasso = false,
    .egg_col1 = "392517",
    .egg_col2 = "321b0b",
};

// The order of the textures counts: bird_step picks the call by texture number, 1 for cardinal, 2
// for eastern_blue and any other for goldfinch. A texture put in front, or a fourth one added,
// needs that choice changed too.
const animal_row bird_row{
    .name = bird,
    .max_health = 5,
    .armor = 200,
    .damage = 0,
    .speed = 4,
    .tracking_range = 16,
    .despawn_after = 750,
    .width = 0.15,
    .height = 0.3,
    .max_fall = 0,
    .turn_rate = 6,
    .max_boids = 12,
    .boid_seperation = 0.4,
    .mesh = "wildmoot_bird.b3d",
    .visual_size = 7,
    .textures = {{"wildmoot_bird_cardinal.png"}, {"wildmoot_bird_eastern_blue.png"}, {"wildmoot_bird_goldfinch.png"}},
    .animations = {{"stand", 1, 40, 10}, {"walk", 50, 70, 30}, {"fly", 120, 140, 80}},
    .sounds = {{"cardinal", "wildmoot_cardinal", 0.5, 63, 3},
               {"eastern_blue", "wildmoot_eastern_blue", 0.5, 63, 3},
               {"goldfinch", "wildmoot_goldfinch", 0.5, 63, 3}},
    .catch_with_lasso = false,
    .egg_col1 = "ae2f2f",
    .egg_col2 = "f3ac1c",
};

const animal_row owl_row{
    .name = owl,
    .max_health = 10,
    .armor = 100,
    .damage = 2,
    .speed = 5,
    .tracking_range = 32,
    .despawn_after = 1000,
    .width = 0.15,
    .height = 0.3,
    .max_fall = 0,
    .turn_rate = 4,
    .mesh = "wildmoot_owl.b3d",
    .visual_size = 10,
    .textures = {{"wildmoot_owl.png"}},
    .animations = {{"stand", 1, 60, 20},
                   {"fly", 71, 89, 30},
                   {"glide", 101, 119, 20, 0.2},
                   {"fly_punch", 131, 149, 20, 0.1, false},
                   {"eat", 161, 179, 20, 0.1, false}},
    .catch_with_lasso = false,
    .egg_col1 = "412918",
    .egg_col2 = "735b46",
};

const animal_row fish_row{
    .name = fish,
    .max_health = 5,
    .armor = 150,
    .damage = 0,
    .speed = 2,
    .tracking_range = 6,
    .despawn_after = 2500,
    .width = 0.15,
    .height = 0.3,
    .stepheight = 0.1,
    .max_fall = 0,
    .turn_rate = 8,
    .max_breath = 0,  // no breath to lose in water; the flop on land hurts instead
    .bouyancy = 0,
    .boid_seperation = 0.3,
    .mesh = "wildmoot_clownfish.b3d",
    .visual_size = 7,
    .textures = {{"wildmoot_clownfish.png"}, {"wildmoot_blue_tang.png"}, {"wildmoot_angelfish.png"}},
    .animations = {{"swim", 1, 20, 20}, {"flop", 30, 40, 20}},
    .footsteps = false,
    .catch_with_lasso = false,
    .egg_col1 = "e28821",
    .egg_col2 = "f6e5d2",
};
constexpr int angelfish = 3;
constexpr std::string_view angelfish_mesh = "wildmoot_angelfish.b3d";
constexpr std::string_view old_fish_names[] = {"wildmoot:clownfish", "wildmoot:blue_tang", "wildmoot:angelfish"};

// The landed flag is flipped at random by bird_step, read by the bird's scorers and set back to
// flying on each activation, so it is not carried over from one activation to the next.
struct bird_state final : animal_state {
    bool is_landed = false;
};
// The cast is unchecked, so this may be called only for birds, whose definition creates a
// bird_state in make_state. On another animal's state it would be undefined behaviour.
bird_state& bird_of(mob& m) { return static_cast<bird_state&>(state_of(m)); }

// Writes both copies of the home: the state that the scorers read, and the memory that recall_home
// reads at the next activation. Setting only one would lose the home on waking or leave it unused
// until then.
void set_home(mob& m, vec3 home) {
    state_of(m).home_position = home;
    m.memorize("home_position", home);
}
// Overwrites the state's home with the remembered one, or with nothing if no vector was
// remembered, so it belongs at activation, before any search for a new home.
std::optional<vec3> recall_home(mob& m) {
    auto home = m.recall("home_position").as_vec3();
    state_of(m).home_position = home;
    return home;
}
// A bird or owl saved while it roosted wakes at its roost, wherever it was put away.
void wake_at_home(mob& m) {
    // The home goes into the state even when the mob is not moved, so the activation hooks look at
    // home_position only after this call.
    auto home = recall_home(m);
    if (home && m.recall("_tp2home").as_bool(false)) m.self.set_pos(*home);
}

// Carries what the hooks need. The lambdas keep a copy (k = *this), because the object made in
// register_fliers_and_swimmers is gone once registration returns. The copies still refer to the
// same pack, platform and library, which have to outlive them, but hold their own node sets as
// these were when the mob was defined.
struct flier_kind {
    wildmoot& pack;
    platform& p;
    beastcore::library& lib;
    content_set roosts, leaves;  // a bat's ceilings, an owl's perches

    bool walkable(node_pos n) const { return lib.node_def(p.map.get_node(n).id).walkable; }
    // A mob without a position or a home is never near it. The comparison is strict: 7.9 nodes
    // counts, 8 does not.
    bool near_home(mob& m) const {
        auto pos = m.self.pos();
        const auto& home = state_of(m).home_position;
        return pos && home && distance(*pos, *home) < home_range;
    }
    // With no player about, or a position that cannot be read, this is false and roosting is not
    // held back.
    bool player_too_close(mob& m) const {
        auto pos = m.self.pos();
        auto player = lib.get_nearby_player(m);
        auto ppos = player ? player->pos() : std::nullopt;
        return pos && ppos && distance(*pos, *ppos) < shy_distance;
    }
    // The nearest node of the set within reach with air below (a bat) or above (an owl).
    std::optional<node_pos> nearest_roost(vec3 pos, const content_set& ids, bool under) const {
        const node_pos c = round_node(pos);
        // The search box is a cube of 33 nodes a side, so a roost in a corner can lie about 27.7
        // nodes off in a straight line, further than roost_reach itself.
        const node_pos r{roost_reach, roost_reach, roost_reach};
        std::optional<node_pos> best;
        double best_d = 0;
        for (const node_pos& n : p.map.find_nodes_in_area(c - r, c + r, ids)) {
            // The free side is where the animal will be, under a ceiling or on top of a leaf, so
            // nodes without air there are passed over before distances are compared.
            if (p.map.get_node(under ? n.below() : n.above()).id != content_air) continue;
            const double d = distance(pos, n.center());
            // Only a strictly nearer node replaces the best, so of two at equal distance the first
            // one found stays. If nothing matches, the result is empty.
            if (!best || d < best_d) best = n, best_d = d;
        }
        return best;
    }
    void bat_roost(mob& m) const {
        auto pos = m.self.pos();
        if (!pos) return;
        // Home is the air node under the ceiling, not the ceiling itself. The old home stays when
        // nothing is found.
        if (auto r = nearest_roost(*pos, roosts, true)) set_home(m, r->below().center());
    }
    void owl_roost(mob& m) const {
        auto pos = m.self.pos();
        if (!pos) return;
        // Home is the air node on top of the leaf, so the owl itself fits into it.
        if (auto r = nearest_roost(*pos, leaves, false)) set_home(m, r->above().center());
    }
    // A clinging colony lets guano fall where the ground below the middle of it takes it.
    void drop_guano(mob& m) const {
        auto pos = m.self.pos();
        if (!pos || m._anim != "cling") return;
        // The bat itself goes in first, so the average is never taken over an empty list. Other
        // bats nearby count whether they cling or not.
        std::vector<vec3> colony{*pos};
        for (const object_ref& o : lib.get_nearby_objects(m, std::vector<std::string>{std::string(bat)}))
            if (auto at = o.pos()) colony.push_back(*at);
        const vec3 ground = lib.get_ground_level(wildmoot::get_average_pos(colony), 8);
        const node_pos g = round_node(ground);
        // Nothing falls unless the ground lies below the bat, something walkable carries the spot
        // and nobody protects it. Guano is not walkable, so one layer is never laid on top of
        // another.
        if (ground.y >= pos->y || !walkable(g.below()) || p.map.is_protected(g, "")) return;
        // Only into air or what gives way; a torch, a rail or a crop stays.
        const content_id here = p.map.get_node(g).id;
        if (here != content_air && !p.registry.def(here).buildable_to) return;
        if (p.registry.is_registered(guano)) p.map.set_node(g, guano);
    }
    void bird_step(mob& m) const {
        bird_state& st = bird_of(m);
        if (m.timer(1)) {
            // A fresh n from 6 to 12 is drawn each time, and the block below runs when the whole
            // seconds of active time divide by it. At second 24 the draws 6, 8 and 12 pass while
            // 7, 9, 10 and 11 do not, so calls and landings come at irregular times.
            const int n = p.random.range(6, 12);
            if (std::fmod(std::floor(m.active_time + m.dtime), n) == 0) {
                if (pack.is_day) {
                    const int t = m.texture_no.value_or(1);
                    m.play_sound(t == 1 ? "cardinal" : t == 2 ? "eastern_blue" : "goldfinch");
                }
                if (one_in(p, 4)) st.is_landed = !st.is_landed;
                // A nest that was broken or replaced leaves the home pointing at some other node.
                // The first nest under air in the column 12 nodes up and down becomes the new
                // home. If there is none, the old position stays and a later pass searches again.
                if (st.home_position && p.map.get_node(round_node(*st.home_position)).id != p.registry.id(nest)) {
                    const node_pos h = round_node(*st.home_position);
                    for (const node_pos& n : p.map.find_nodes_in_area_under_air(
                             h - node_pos{0, nest_column, 0}, h + node_pos{0, nest_column, 0},
                             std::vector<std::string>{std::string(nest)})) {
                        set_home(m, n.center());
                        break;
                    }
                }
            }
        }
        // Slow only once the bird is both set to land and on the ground; one still coming down
        // keeps the flying speed of 4.
        m.speed = st.is_landed && m.touching_ground ? 1 : 4;
    }
    // Saved while roosting at a lit home: it wakes there next time.
    void remember_roost(mob& m, bool at_nest) const {
        const auto& home = state_of(m).home_position;
        // Only a mob whose current utility is fly_to_roost can get the mark that wake_at_home
        // reads.
        if (!home || m.get_utility() != "wildmoot:fly_to_roost") return;
        const node_pos h = round_node(*home);
        const content_id id = p.map.get_node(h).id;
        // An ignore node means the map there is not loaded, so nothing can be told about the home
        // and no mark is made.
        if (id == content_ignore) return;
        // A bird's home must still be the nest node. An owl's home is the free node above its
        // perch, so a walkable block there rules it out.
        if (at_nest ? id != p.registry.id(nest) : walkable(h)) return;
        // A missing light reading counts as 0, that is, as unlit.
        if (p.map.natural_light(h).value_or(0) > 0) m.memorize("_tp2home", true);
    }
    void define_bat() const;
    void define_bird() const;
    void define_owl() const;
    void define_fish() const;
};

void flier_kind::define_bat() const {
    auto [d, keys] = animal_definition(pack, bat_row);
    d.follow = butterflies;
    keys->roost_action = [k = *this](mob& m, double time, std::string) { k.pack.action_cling(m, time); };
    // Within 4 nodes of home any spot with a ceiling right above will do; without one the bat has
    // to be less than 1 node from home. So 3 nodes off under stone it has arrived, and 3 nodes off
    // under open sky it has not.
    keys->is_home = [k = *this](vec3 pos, vec3 home) {
        const double dist = distance(pos, home);
        return dist < 4 && (k.walkable(round_node(pos).above()) || dist < 1);
    };
    d.activate_func = [k = *this](mob& m, std::string_view, double) {
        k.pack.initialize_api(m);
        auto home = recall_home(m);
        const value trust = m.recall("trust");
        // Trust that was never stored, or is not a map, starts as an empty map.
        state_of(m).trust = trust.is_map() ? trust.map() : value_map{};
        if (!home || !k.walkable(round_node(*home))) k.bat_roost(m);
    };
    d.step_func = [k = *this](mob& m, double, const move_result*) {
        k.pack.step_timers(m);
        k.pack.do_growth(m, 60);
        k.pack.rotate_to_pitch(m);
        k.pack.random_sound(m);
        // Set on each step, so a speed given by the row or changed by an action lasts no longer
        // than until here.
        m.speed = 4;
        // One chance in ten at each ten second timer makes about one try in 100 seconds on
        // average, and drop_guano's own checks can still refuse it.
        if (m.timer(10) && one_in(k.p, 10)) k.drop_guano(m);
    };
    d.on_rightclick = feed_then_name(pack, false, false, fed_trust::raised);
    constexpr double delay = 0.25;
    d.utility_stack = {
        // A player near who does not sneak sends it off its roost, the nearer the surer.
        {"wildmoot:aerial_wander",
         [k = *this](mob& m) -> score {
             auto pos = m.self.pos();
             if (!pos) return {};
             auto player = k.lib.get_nearby_player(m);
             auto ppos = player ? player->pos() : std::nullopt;
             // At 2 nodes this gives (8 - 2) / 8 = 0.75, over the 0.6 of roosting below; at 4
             // nodes it gives 0.5, under it. The two meet at 3.2 nodes. Beyond 8 nodes the value
             // is negative, and a sneaking player leaves the plain 0.1.
             if (ppos && !player->controls().sneak) return self_score(m, (8 - distance(*pos, *ppos)) / 8);
             return self_score(m, 0.1);
         },
         delay},
        {"wildmoot:swim_to_land", [](mob& m) { return self_score(m, m.in_liquid.empty() ? 0 : 0.3); }, delay},
        {"wildmoot:fly_to_roost",
         [k = *this](mob& m) { return self_score(m, k.pack.is_day && k.near_home(m) ? 0.6 : 0); }},
    };
    lib.register_mob(bat, std::move(d));
}

void flier_kind::define_bird() const {
    auto [d, keys] = animal_definition(pack, bird_row);
    // Seeds are matched by name, either with seed_ right after the package prefix, as in
    // farming:seed_wheat, or with _seed anywhere. The list is built when this runs, so seeds
    // registered later enter it only with the second registration.
    d.follow = items_where(p, [](const item_def& i) {
        return i.name.find(":seed_") != std::string::npos || i.name.find("_seed") != std::string::npos;
    });
    keys->wander_action = [k = *this](mob& m, vec3 goal, double timeout, std::string method, double factor,
                                      std::string anim, bool liquids) {
        k.pack.action_move_boid(m, goal, timeout, std::move(method), factor, std::move(anim), liquids);
    };
    d.make_state = [] { return std::make_unique<bird_state>(); };
    d.activate_func = [k = *this](mob& m, std::string_view, double) {
        k.pack.initialize_api(m);
        k.pack.initialize_lasso(m);
        // This has to come before the search below: it fills home_position, which decides whether
        // a nest is looked for, and it may move the bird, whose position is read afterwards.
        wake_at_home(m);
        bird_of(m).is_landed = false;
        auto pos = m.self.pos();
        if (state_of(m).home_position || !pos) return;
        const node_pos c = round_node(*pos), r{nest_reach, nest_reach, nest_reach};
        for (const node_pos& n :
             k.p.map.find_nodes_in_area_under_air(c - r, c + r, std::vector<std::string>{std::string(nest)})) {
            // Only the first nest found is considered. If it has no natural light the bird gets no
            // home here, for the loop ends either way.
            if (k.p.map.natural_light(n).value_or(0) > 0) set_home(m, n.center());
            break;
        }
    };
    d.step_func = [k = *this](mob& m, double, const move_result*) {
        k.pack.step_timers(m);
        k.pack.do_growth(m, 60);
        k.pack.update_lasso_effects(m);
        k.pack.rotate_to_pitch(m);
        k.bird_step(m);
    };
    d.deactivate_func = [k = *this](mob& m) {
        k.remember_roost(m, true);
        k.pack.unseat_rider(m);
    };
    d.on_rightclick = feed_then_name(pack, false, false);
    constexpr double delay = 0.25;
    // The scores are graded: 0.1 for wandering in a group, 0.2 for flight while not landed or
    // while in liquid, 0.3 for a bird set to land but left in the air, and 0.6 for the roost at
    // night.
    d.utility_stack = {
        {"wildmoot:wander_group", [](mob& m) { return self_score(m, 0.1); }, delay},
        {"wildmoot:aerial_wander",
         [](mob& m) { return self_score(m, !bird_of(m).is_landed || !m.in_liquid.empty() ? 0.2 : 0); }, delay},
        {"wildmoot:fly_to_land",
         [k = *this](mob& m) {
             const bool hanging =
                 bird_of(m).is_landed && !m.touching_ground && m.in_liquid.empty() && k.lib.sensor_floor(m, 3) > 2;
             return self_score(m, hanging ? 0.3 : 0);
         }},
        {"wildmoot:fly_to_roost",
         [k = *this](mob& m) {
             return self_score(m, !k.player_too_close(m) && !k.pack.is_day && k.near_home(m) ? 0.6 : 0);
         }},
    };
    lib.register_mob(bird, std::move(d));
}

void flier_kind::define_owl() const {
    auto [d, keys] = animal_definition(pack, owl_row);
    d.follow = {"wildmoot:rat_raw"};
    // The flag for liquids is dropped, as action_move is called without it.
    keys->wander_action = [k = *this](mob& m, vec3 goal, double timeout, std::string method, double factor,
                                      std::string anim, bool) {
        k.lib.action_move(m, goal, timeout, std::move(method), factor, std::move(anim));
    };
    // Sideways the owl has to be within half a node. In height 0.75 is enough, and if leaves have
    // filled the home node the height is not checked at all.
    keys->is_home = [k = *this](vec3 pos, vec3 home) {
        const node_pos h = round_node(home);
        return std::abs(pos.x - home.x) < 0.5 && std::abs(pos.z - home.z) < 0.5 &&
               (std::abs(pos.y - home.y) < 0.75 || k.leaves.contains(k.p.map.get_node(h).id));
    };
    // A meal makes it stay, and it looks for a roost again from where it ate.
    keys->on_eat_drop = [k = *this](mob& m) {
        k.pack.protect_from_despawn(m);
        k.owl_roost(m);
    };
    d.activate_func = [k = *this](mob& m, std::string_view, double) {
        k.pack.initialize_api(m);
        k.pack.initialize_lasso(m);
        wake_at_home(m);
        const auto& home = state_of(m).home_position;
        // A walkable node at home means the perch has been built over, since owl_roost puts homes
        // in air. The owl then looks for another and keeps the old one if none is in reach.
        if (!home || k.walkable(round_node(*home))) k.owl_roost(m);
    };
    d.step_func = [k = *this](mob& m, double, const move_result*) {
        k.pack.step_timers(m);
        k.pack.do_growth(m, 60);
        k.pack.update_lasso_effects(m);
        k.pack.rotate_to_pitch(m);
        m.speed = 5;
    };
    d.deactivate_func = [k = *this](mob& m) {
        k.remember_roost(m, false);
        k.pack.unseat_rider(m);
    };
    d.on_rightclick = feed_then_name(pack, false, false);
    // Looked up once per registration and captured, so the attack scorer need not look up the
    // names each time.
    const entity_kinds prey = p.objects.kinds_of({"wildmoot:rat", "wildmoot:bird"}, false);
    constexpr double delay = 0.25;
    d.utility_stack = {
        {"wildmoot:aerial_wander", [](mob& m) { return self_score(m, 0.1); }, delay},
        {"wildmoot:fly_to_roost",
         [k = *this](mob& m) {
             return self_score(m, !k.player_too_close(m) && k.pack.is_day && k.near_home(m) ? 0.6 : 0);
         }},
        {"wildmoot:fly_to_food",
         [k = *this](mob& m) -> score {
             animal_state& st = state_of(m);
             // The cooldown counts scorings, not seconds: each call with some left takes one off
             // and returns no score.
             if (st.eat_cooldown > 0) {
                 --st.eat_cooldown;
                 return {};
             }
             auto food = m.self.pos() ? k.pack.get_dropped_food(m, "wildmoot:rat_raw") : std::nullopt;
             if (!food) return {};
             // Food at 0.7 stands above roosting at 0.6, so raw rat on the ground can outweigh the
             // roost by day. The item is passed along as the behaviour's argument.
             return {0.7, utility_args{m.self, food->item}};
         }},
        {"wildmoot:glide_attack_target",
         [k = *this, prey](mob& m) -> score {
             auto target = k.lib.get_nearby_object(m, prey);
             if (!m.self.pos() || !target || !target->pos()) return {};
             // Hunting at 0.4 lies under roosting at 0.6 and over wandering at 0.1, so near home
             // by day the roost outweighs prey, while at night the roost scores 0 and prey comes
             // first.
             return {0.4, utility_args{m.self, *target}};
         }},
    };
    lib.register_mob(owl, std::move(d));
}

void flier_kind::define_fish() const {
    auto [d, keys] = animal_definition(pack, fish_row);
    d.activate_func = [k = *this](mob& m, std::string_view, double) {
        k.pack.initialize_api(m);
        k.pack.initialize_lasso(m);
        // The row holds one mesh for the whole kind, but the angelfish has its own, so it is
        // swapped in on each activation. The mob's mesh field is changed along with the object's
        // properties to keep the two in agreement.
        if (m.texture_no == angelfish) {
            object_properties props = m.self.properties();
            props.mesh = std::string(angelfish_mesh);
            m.mesh = props.mesh;
            m.self.set_properties(props);
        }
    };
    constexpr double delay = 0.25;
    d.utility_stack = {
        {"wildmoot:aquatic_wander_school", [](mob& m) { return self_score(m, 0.1); }, delay},
        // Out of water it loses a hit point at every scoring.
        {"wildmoot:flop",
         [](mob& m) {
             if (!m.in_liquid.empty() || !m.self.pos()) return self_score(m, 0);
             // The damage sits in the scorer, so the delay of this entry also sets how fast a
             // stranded fish dies.
             m.hurt(1);
             return self_score(m, 1);
         },
         delay},
    };
    lib.register_mob(fish, std::move(d));
}

}  // namespace

void register_fliers_and_swimmers(wildmoot& pack) {
    // The eggs depend only on the rows, so they are registered once, outside the lambda that runs
    // twice.
    for (const animal_row* row : {&bat_row, &bird_row, &owl_row, &fish_row})
        pack.lib.register_spawn_egg(row->name, row->egg_col1, row->egg_col2);
    auto define = [&pack](bool loaded) {
        // Ids are given out once loading is over.
        const flier_kind kind{pack, pack.p, pack.lib,
                              loaded ? pack.p.registry.ids({"group:leaves", "group:stone"}) : content_set{},
                              loaded ? pack.p.registry.ids({"group:leaves"}) : content_set{}};
        kind.define_bat();
        kind.define_bird();
        kind.define_owl();
        kind.define_fish();
    };
    // This first pass makes the four names exist while other packages still load, though with
    // empty roost sets, so no bat or owl could find a roost from it. The second pass registers the
    // same names again with the full sets. Its callback keeps a copy of the lambda, which refers
    // to the pack, so the pack has to be alive when loading ends.
    define(false);
    // The bird's seeds and the roosts' nodes are what is registered once every package is in.
    pack.p.registry.on_mods_loaded([define] { define(true); });
    for (std::string_view old_name : old_fish_names) pack.alias_mob(old_name, fish);
}

}  // namespace wh::wildmoot
