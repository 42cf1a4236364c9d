// The small ground animals: the rat, a pest that bites crops back and raids chests, and the
// frog of the water's edge, which catches butterflies and runs for the water.

#include <cmath>
#include <string>

#include "mods/wildmoot/animal_row.h"

namespace wh::wildmoot {

namespace {

using beastcore::score;
using beastcore::utility_args;

// Registers two small mobs from static data rows and attaches their behaviour as lists of scored
// utilities. A scorer returns a number with the arguments for its utility, or an empty score when
// it doesn't apply, and the utilities themselves are registered by name elsewhere in the pack. The
// frog's scorers share state on the mob: the flee scorer stores the target that the run-to-water
// scorer reads, and the trust map is loaded on activation, lowered by punches and weighed in the
// fear score. Definition runs twice, since node ids can be looked up only after loading.
constexpr std::string_view rat = "wildmoot:rat", frog = "wildmoot:frog";
constexpr double tadpole_growth = 0.6;  // a frog this small is a tadpole
constexpr std::string_view tadpole_mesh = "wildmoot_tadpole.b3d";
// Fifteen frames at a tenth of a node each make 1.5 nodes, the same as reach along one axis, so
// the two values belong together.
constexpr int tongue_frames = 15;
constexpr double reach = 1.5;  // how far a frog notices a butterfly, or water, in each axis

// Fields left out of a row keep the defaults of animal_row, and those given must stay in the order
// in which that struct declares them.
const animal_row rat_row{
    .name = rat,
    .max_health = 5,
    .armor = 100,
    .damage = 0,
    .speed = 3,
    .tracking_range = 12,
    .despawn_after = 2500,
    .width = 0.15,
    .height = 0.3,
    .max_fall = 0,
    .turn_rate = 12,
    .bouyancy = 0.5,
    .mesh = "wildmoot_rat.b3d",
    .visual_size = 10,
    .textures = {{"wildmoot_rat_1.png"}, {"wildmoot_rat_2.png"}, {"wildmoot_rat_3.png"}},
    .drops = {{"wildmoot:rat_raw", 1, 1, 1}},
    .animations = {{"stand", 1, 39, 20}, {"walk", 51, 69, 20}, {"run", 81, 99, 45}, {"eat", 111, 119, 20, 0.1, false}},
    .footsteps = false,
    .flee_puncher = true,
    .catch_with_lasso = false,
    .egg_col1 = "605a55",
    .egg_col2 = "ff936f",
};

// Builds the animation list when frog_row is initialised. The five ordinary animations come first,
// then one single-frame animation for each tongue length.
std::vector<frames> frog_frames() {
    std::vector<frames> f = {
        {"stand", 1, 40, 10}, {"float", 90, 90, 1}, {"swim", 90, 110, 50}, {"walk", 50, 80, 50}, {"run", 50, 80, 60}};
    // The tongue reaches as far as the butterfly: one frame a tenth of a node.
    static const std::vector<std::string> names = [] {
        // The names sit in a static vector, so they outlive this call and the returned frames may
        // refer to them without a copy of their own.
        std::vector<std::string> n;
        for (int i = 1; i <= tongue_frames; ++i) n.push_back("tongue_" + std::to_string(i));
        return n;
    }();
    // Name index and frame number run together: i = 1 gives tongue_1 at model frame 121, and i =
    // 15 gives tongue_15 at frame 135.
    for (int i = 1; i <= tongue_frames; ++i)
        f.push_back({names[std::size_t(i - 1)], 120.0 + i, 120.0 + i, 1, 0.3, false});
    return f;
}

const animal_row frog_row{
    .name = frog,
    .max_health = 5,
    .armor = 200,
    .damage = 0,
    .speed = 4,
    .tracking_range = 16,
    .despawn_after = 2500,
    .width = 0.15,
    .height = 0.3,
    .max_fall = 0,
    .turn_rate = 10,
    .bouyancy = 0,
    .hydrodynamics = 0.3,
    .mesh = "wildmoot_frog.b3d",
    .visual_size = 7,
    .textures = {{"wildmoot_frog_1.png"}, {"wildmoot_frog_2.png"}},
    .child_textures = {{"wildmoot_tadpole.png"}},
    .head = head_data{.offset = {0, 0.43, 0}, .pitch_correction = -15, .pivot_h = 0.3, .pivot_v = 0.3},
    .animations = frog_frames(),
    .sounds = {{"random", "wildmoot_frog", 0.5, 32, 3}},
    .flee_puncher = true,
    .egg_col1 = "67942e",
    .egg_col2 = "294811",
};

// Shifts all three axes by the same amount, so a negative d gives the low corner of a box and a
// positive d the high one.
node_pos box_corner(vec3 c, double d) { return round_node(c + vec3{d, d, d}); }

// Bundles what the scorers need. The lambdas below capture a copy of it (k = *this), because the
// instance is a local of the registering lambda and is gone by the time a mob runs them. The
// references inside the copy still need the pack, platform and library to stay alive.
struct small_kind {
    wildmoot& pack;
    platform& p;
    beastcore::library& lib;
    content_set butterfly_ids, water_ids;

    // Within reach in each axis: the first node of the set, in the search's order.
    std::optional<node_pos> first_near(vec3 pos, const content_set& ids) const {
        // Rounding the corners can widen the box past reach, hence the second test on real
        // distances. With pos.x at 0.4 the box spans nodes -1 to 2, and a node centred on 2 is 1.6
        // away, so it is dropped.
        auto found = p.map.find_nodes_in_area(box_corner(pos, -reach), box_corner(pos, reach), ids);
        for (const node_pos& n : found) {
            const vec3 c = n.center();
            if (std::abs(c.x - pos.x) <= reach && std::abs(c.y - pos.y) <= reach && std::abs(c.z - pos.z) <= reach)
                return n;
        }
        return std::nullopt;
    }
    // The frog flees a threat the nearer it is and the less it trusts him.
    std::optional<double> frog_fear(mob& m, const object_ref& target) const {
        // Gives an empty result, not zero, when either position is missing, so callers can tell
        // "no threat" from "no fear".
        auto pos = m.self.pos();
        auto tpos = target.valid() ? target.pos() : std::nullopt;
        if (!pos || !tpos) return std::nullopt;
        double t = 0;
        // Only players can hold trust. Anyone not in the map counts as 0 and is judged by distance
        // alone.
        if (target.is_player())
            if (const auto& trust = state_of(m).trust)
                if (auto it = trust->find(target.player_name()); it != trust->end()) t = it->second.as_number(0);
        // At distance 4 with trust 3 this is (10 - 7) * 0.1 = 0.3, above the wander score of 0.1.
        // A stranger at 9 nodes scores 0.1, and beyond 10 the result turns negative.
        return (10 - (distance(*pos, *tpos) + t)) * 0.1;
    }
    void define_rat() const;
    void define_frog() const;
};

void small_kind::define_rat() const {
    auto [d, keys] = animal_definition(pack, rat_row);
    const entity_kinds hunters = p.objects.kinds_of({"wildmoot:fox", "wildmoot:cat"}, false);
    constexpr double delay = 0.25;
    // A raid holds its score while it runs, so that the draw need not come again.
    auto raid = [k = *this](std::string_view utility, int odds) {
        // The view is captured as it is, so the utility name must outlive the mob definition; the
        // string literals passed below do. The score of 0.2 beats wandering at 0.1 but gives way
        // to swimming ashore at 0.3 and fleeing at 0.6.
        return [k, utility, odds](mob& m) {
            return self_score(m, one_in(k.p, odds) || m.get_utility() == utility ? 0.2 : 0);
        };
    };
    d.utility_stack = {
        {"wildmoot:wander", [](mob& m) { return self_score(m, 0.1); }, delay},
        {"wildmoot:swim_to_land", [](mob& m) { return self_score(m, m.in_liquid.empty() ? 0 : 0.3); }, delay},
        {"wildmoot:eat_crop", raid("wildmoot:eat_crop", 6)},
        {"wildmoot:steal_from_chest", raid("wildmoot:steal_from_chest", 12)},
        {"wildmoot:flee_from_target",
         [k = *this, hunters](mob& m) -> score {
             // A fox or cat nearby is taken before a player, who is looked for only when neither
             // is found.
             std::optional<object_ref> threat = k.lib.get_nearby_object(m, hunters);
             if (!threat)
                 if (auto player = k.lib.get_nearby_player(m)) threat = *player;
             if (!m.self.pos() || !threat || !threat->pos()) return {};
             // The threat goes in as argument 1, the place where flee_from_target looks for it.
             return {0.6, utility_args{m.self, *threat}};
         }},
    };
    lib.register_mob(rat, std::move(d));
}

void small_kind::define_frog() const {
    auto [d, keys] = animal_definition(pack, frog_row);
    d.follow = butterflies;
    d.activate_func = [k = *this](mob& m, std::string_view, double) {
        k.pack.initialize_api(m);
        k.pack.initialize_lasso(m);
        // The remembered value may be absent or of another type, so anything but a map starts an
        // empty one. After this the trust map is always set, which the punch handler checks for.
        const value trust = m.recall("trust");
        state_of(m).trust = trust.is_map() ? trust.map() : value_map{};
    };
    d.step_func = [k = *this](mob& m, double, const move_result*) {
        k.pack.step_timers(m);
        k.pack.head_tracking(m);
        k.pack.do_growth(m, 60);
        k.pack.update_lasso_effects(m);
        // A croak now and then: every n-th whole second, n drawn anew each second.
        if (m.timer(1)) {
            // In second 30 the draws 5, 6, 10 and 15 divide evenly, so 4 of the 11 possible values
            // croak. In second 31 none does.
            const int n = k.p.random.range(5, 15);
            if (std::fmod(std::floor(m.active_time + m.dtime), n) == 0) m.play_sound("random");
        }
        // An unset growth scale counts as 1, that is, fully grown.
        if (state_of(m).growth_scale.value_or(1) <= tadpole_growth) {
            object_properties props = m.self.properties();
            // Properties are written only when the mesh differs, so a tadpole doesn't have them
            // set again on each step.
            if (props.mesh != tadpole_mesh) {
                props.mesh = std::string(tadpole_mesh);
                m.self.set_properties(props);
            }
        }
    };
    d.on_rightclick = feed_then_name(pack, false, true, fed_trust::raised);
    // A punch resets the puncher's trust, and nothing more is remembered of him.
    d.on_punch = [k = *this](mob& m, object_ref puncher, const wh::punch& pt) {
        k.lib.basic_punch_func(m, puncher, pt.time_from_last, pt.caps, pt.dir);
        animal_state& st = state_of(m);
        if (!puncher.is_player() || !st.trust) return;
        // The entry is written as 0 even for a player not yet in the map. The whole map is then
        // memorized under the key that activation recalls.
        st.trust->insert_or_assign(puncher.player_name(), value(0));
        m.memorize("trust", *st.trust);
    };
    constexpr double delay = 0.25;
    // Shared by the flee row to pick and store a target. A frog in liquid doesn't flee. The stored
    // target is kept as long as it is valid, and only then is a nearby player looked up.
    const auto flee = [k = *this](mob& m) -> std::optional<std::pair<double, object_ref>> {
        if (!m.in_liquid.empty() || !m.self.pos()) return std::nullopt;
        animal_state& st = state_of(m);
        object_ref target = st.target;
        if (!target.valid())
            if (auto player = k.lib.get_nearby_player(m)) target = *player;
        auto fear = k.frog_fear(m, target);
        if (!fear) return std::nullopt;
        // Stored only once a fear could be worked out, and left for the run_to_pos row to read.
        st.target = target;
        return std::pair{*fear, target};
    };
    d.utility_stack = {
        {"wildmoot:wander", [](mob& m) { return self_score(m, 0.1); }, delay},
        {"wildmoot:aquatic_wander", [](mob& m) { return self_score(m, m.in_liquid.empty() ? 0 : 0.2); }, delay},
        {"wildmoot:eat_bug",
         [k = *this](mob& m) -> score {
             auto pos = m.self.pos();
             // The draw comes before the map search, so most evaluations skip the search
             // altogether.
             if (!pos || !one_in(k.p, 12)) return {};
             auto bug = k.first_near(*pos, k.butterfly_ids);
             if (!bug) return {};
             return {0.3, utility_args{m.self, beastcore::found(bug->center())}};
         }},
        {"wildmoot:breed",
         [k = *this](mob& m) {
             // Breeding happens only in liquid and with a mate near. At score 1 it outranks the
             // fixed scores in this list.
             return self_score(m, state_of(m).breeding && !m.in_liquid.empty() && k.pack.get_nearby_mate(m) ? 1 : 0);
         },
         delay},
        {"wildmoot:flop",
         [](mob& m) {
             // The same limit that picks the tadpole mesh: a frog that small can't walk, so out of
             // liquid it flops instead of wandering.
             return self_score(m,
                               m.in_liquid.empty() && state_of(m).growth_scale.value_or(1) <= tadpole_growth ? 1 : 0);
         },
         delay},
        {"wildmoot:flee_from_target",
         [flee](mob& m) -> score {
             auto f = flee(m);
             if (!f) return {};
             return {f->first, utility_args{m.self, f->second}};
         }},
        // Close to the water it runs in, rather than away.
        {"wildmoot:run_to_pos",
         [k = *this](mob& m) -> score {
             auto pos = m.self.pos();
             // Reads the target without choosing one, so this row stays empty until the flee row
             // has stored a player.
             const object_ref target = state_of(m).target;
             if (!pos || !m.in_liquid.empty() || !target.valid() || !target.is_player()) return {};
             auto water = k.first_near(*pos, k.water_ids);
             // Fear is worked out only if there is water within reach. It equals the flee row's
             // score for the same target.
             auto fear = water ? k.frog_fear(m, target) : std::nullopt;
             if (!fear) return {};
             return {*fear, utility_args{m.self, beastcore::found(water->center())}};
         }},
    };
    lib.register_mob(frog, std::move(d));
}

}  // namespace

void register_small_animals(wildmoot& pack) {
    for (const animal_row* row : {&rat_row, &frog_row})
        pack.lib.register_spawn_egg(row->name, row->egg_col1, row->egg_col2);
    // Copied into the load callback below, with the pack held by reference, so the pack must
    // outlive loading.
    auto define = [&pack](bool loaded) {
        // Ids are given out once loading is over.
        const small_kind kind{pack, pack.p, pack.lib, loaded ? pack.p.registry.ids(butterflies) : content_set{},
                              loaded ? pack.p.registry.ids({"group:water"}) : content_set{}};
        kind.define_rat();
        kind.define_frog();
    };
    // The first pass defines both mobs with empty id sets, and the second defines them again with
    // the real butterfly and water ids. The spawn eggs above are registered just once.
    define(false);
    pack.p.registry.on_mods_loaded([define] { define(true); });
}

}  // namespace wh::wildmoot
