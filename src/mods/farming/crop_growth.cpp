// Crop growth: each growing stage runs a node timer, and each firing draws how many stages the
// crop grew since the timer last started, from the time that passed, the light it gets by day
// and by night and the stages still ahead. So a crop in an area that was away for a long
// time catches up in one firing when it comes back.
#include "mods/farming/crop_growth.h"

#include <algorithm>
#include <charconv>

namespace wh::mods {
namespace {

// The constructor's warning spells this value out as 200 seconds, so the two change together.
constexpr double default_stage_length_s = 200;
constexpr double default_time_speed = 72;
// At the default speed a game day lasts 86400 / 72 = 1200 seconds.
constexpr double seconds_per_real_day = 86400;
// The timer length of a crop lies between these shares of the average stage.
constexpr double shortest_stage = 0.5, longest_stage = 3.0;
// A newly started timer waits up to this share of an average stage more, which spreads the
// firings of crops planted together.
constexpr double spread_share = 0.5;
// Below this many expected stages nothing grows; below the second, at most one stage does,
// judged by the light of the moment.
constexpr double too_little_growth = 0.1, single_stage_growth = 2.0;
constexpr double midnight = 0.0, noon = 0.5;
constexpr double timer_start_interval_s = 300;

bool within(int light, int lo, int hi) { return light >= lo && light <= hi; }

}  // namespace

// Measures in cycles: both ends of the span are shifted so that the latest counted half lies at 0
// to 0.5, the overlap with it is taken, and older halves are added. At noon, with a 1200 second
// cycle and dt 1800, counting day gives c1 = -1.25 and c2 = 0.25, so 0.25 + 0.5 = 0.75 cycles, or
// 900 seconds.
double day_or_night_time(double dt, bool count_day, double now, double secs_per_cycle) {
    const bool day_now = now >= 0.25 && now < 0.75;
    if (secs_per_cycle <= 0) return count_day == day_now ? dt : 0;
    const double t = now;
    // Falls below 0 when the span began before the last midnight.
    const double t1 = t - dt / secs_per_cycle;
    // Shifted so that the counted half of every cycle runs from 0 up to 0.5.
    double c1 = 0, c2 = 0;
    if (count_day) {
        // Before dawn the latest daylight is yesterday's, from -0.75 to -0.25; after dawn it is
        // today's, which starts at 0.25.
        const double shift = t < 0.25 ? 0.75 : -0.25;
        c1 = t1 + shift;
        c2 = t + shift;
    } else {
        const double shift = t < 0.75 ? 0.25 : -0.75;
        c1 = t1 + shift;
        c2 = t + shift;
    }
    double d = std::clamp(c2, 0.0, 0.5) - std::clamp(c1, 0.0, 0.5);
    // The counted half before the latest one ends at -0.5, so a later start has nothing older to
    // add.
    if (c1 < -0.5) {
        // Half a cycle for each whole earlier cycle, and the counted part of the oldest one.
        const double k = std::floor(-c1);
        c1 += k;
        // For c1 = -1.65, k is 1 and c1 becomes -0.65: one whole half of 0.5, and 0.15 of the
        // oldest.
        d += 0.5 * k + std::clamp(-c1 - 0.5, 0.0, 0.5);
    }
    return d * secs_per_cycle;
}

plant_and_stage split_stage_name(std::string_view name) {
    const auto us = name.rfind('_');
    if (us == std::string_view::npos || us == 0 || us + 1 >= name.size()) return {std::string(name), 0};
    const std::string_view tail = name.substr(us + 1);
    int number = 0;
    const auto [end, ec] = std::from_chars(tail.data(), tail.data() + tail.size(), number);
    // The whole tail must be a number that fits an int; from_chars takes a minus sign, so
    // negatives are refused here.
    if (ec != std::errc{} || end != tail.data() + tail.size() || number < 0) return {std::string(name), 0};
    return {std::string(name.substr(0, us)), number};
}

farming_package::growth::growth(farming_package& farming) : f(farming) {
    platform& p = f.p_;
    const std::optional<std::string> length = p.settings.get("farming_stage_length");
    stage_length_avg = p.settings.get_number("farming_stage_length", default_stage_length_s);
    // A stage length of nothing or less would give timers that never wait and divide by zero.
    if (!(stage_length_avg > 0)) {
        if (length) p.log.warning("[farming] farming_stage_length must be above 0; using 200 seconds");
        stage_length_avg = default_stage_length_s;
    }
    // With 200 seconds this is 33.3, which puts the lower bound of 100 seconds three deviations
    // below the average.
    stage_length_dev = stage_length_avg / 6;
    const double time_speed = p.settings.get_number("time_speed", default_time_speed);
    // 0 marks a time of day that stands still; day_or_night_time tests for it before it divides.
    secs_per_cycle = time_speed > 0 ? seconds_per_real_day / time_speed : 0;

    // At the first step, after the all-loaded callbacks: other packages have edited the
    // stages by then (the group `crop`), and the wrapping keeps their edits.
    p.registry.on_mods_loaded([this] { f.p_.clock.after(0, [this] { register_all_stages(); }); });

    p.node_actions.register_abm({
        .label = "Start crop timer",
        .nodenames = {"group:growing"},
        .interval = timer_start_interval_s,
        .chance = 1,
        .catch_up = false,
        .action = [this](node_pos pos, node n, int, int) { start_crop_timers(pos, n); },
    });
}

void farming_package::growth::register_all_stages() {
    registry& r = f.p_.registry;
    const std::vector<const item_def*> all = r.all_items();
    soil_rating.assign(all.size() + 256, 0);
    for (const item_def* def : all) {
        const content_id id = r.id(def->name);
        if (id >= soil_rating.size()) soil_rating.resize(size_t(id) + 1, 0);
        // The clamp keeps the rating within what an int8 holds.
        soil_rating[id] = std::int8_t(std::clamp(def->group("soil"), 0, 127));
    }
    for (const item_def* def : all)
        if (def->is_node()) register_plant_node(def->name);
}

std::optional<int> farming_package::growth::register_plant_node(std::string_view name) {
    if (name.empty() || name == "ignore") return std::nullopt;
    // A name without a numbered tail is looked up as stage 0, so "default:stone" asks for
    // "default:stone_0".
    const plant_and_stage ps = split_stage_name(name);
    const plant_stage* entry = register_stage(ps.plant, ps.stage, false);
    if (!entry) return std::nullopt;
    return int(entry->stages_left.size());
}

// Registers the later stages first, by recursion, and builds this stage's list from the next
// one's. If a plant's stages end at 8, stage 6 gets stages 7 and 8. An entry already stored is
// returned as it is, so no stage is wrapped twice.
const plant_stage* farming_package::growth::register_stage(const std::string& plant, int number, bool successor) {
    const std::string name = plant + "_" + std::to_string(number);
    registry& r = f.p_.registry;
    const item_def* def = r.find(name);
    // A definition found under a name other than its own does not count as this stage.
    if (!def || !def->is_node() || def->name != name) return nullptr;
    if (auto it = f.stages_.find(name); it != f.stages_.end()) return &it->second;
    if (def->group("growing") > 0) {
        plant_stage entry{.plant_name = plant, .name = name, .stage = number};
        if (const plant_stage* next = register_stage(plant, number + 1, true)) {
            entry.stages_left.push_back(next->name);
            entry.stages_left.insert(entry.stages_left.end(), next->stages_left.begin(), next->stages_left.end());
        }
        for (const std::string& s : entry.stages_left) entry.stages_left_ids.push_back(r.id(s));
        const plant_stage& stored = f.stages_.emplace(name, std::move(entry)).first->second;
        if (!stored.stages_left.empty()) wrap(stored);
        fill_runtime(stored);
        return &stored;
    }
    // A node that does not grow is a stage only as the end of a plant, reached from the stage
    // before it. Asked for directly, it is no plant unless it is already stored.
    if (!successor) return nullptr;
    const plant_stage& stored =
        f.stages_.emplace(name, plant_stage{.plant_name = plant, .name = name, .stage = number}).first->second;
    fill_runtime(stored);
    return &stored;
}

void farming_package::growth::wrap(const plant_stage& entry) {
    registry& r = f.p_.registry;
    const content_id id = r.id(entry.name);
    // The construct and destruct handlers call the ones they replace, but the timer handler takes
    // the place of any earlier one. The last stage never comes here, as it has nothing left to
    // grow.
    r.override_item(entry.name, [this, id](item_def& def) {
        def.on_construct = [this, old = def.on_construct](node_pos pos) {
            if (old) old(pos);
            f.handle_growth(pos);
        };
        def.on_destruct = [this, old = def.on_destruct](node_pos pos) {
            f.p_.map.timer(pos).stop();
            if (old) old(pos);
        };
        def.on_timer = [this, id](node_pos pos, double elapsed) { return grow(pos, elapsed, id); };
    });
}

void farming_package::growth::fill_runtime(const plant_stage& entry) {
    registry& r = f.p_.registry;
    const content_id id = r.id(entry.name);
    if (id >= by_id.size()) by_id.resize(size_t(id) + 1);
    stage_runtime& rt = by_id[id];
    // Points into stages_, so a stored entry must stay where it is for as long as by_id is used.
    rt.entry = &entry;
    const item_def& def = r.def(id);
    rt.minlight = field_of(def, farming_fields::minlight).as_int(min_light);
    rt.maxlight = field_of(def, farming_fields::maxlight).as_int(max_light);
    auto check = f.growth_checks_.find(entry.name);
    rt.check = check == f.growth_checks_.end() ? nullptr : &check->second;
}

// No value means the node is no plant and its timer is left alone; 0 stops a running timer; more
// than 0 starts one, unless it already runs, so repeated calls do not restart the wait.
void farming_package::growth::set_growing(node_pos pos, std::optional<int> stages_left) {
    if (!stages_left) return;
    const node_timer_ref timer = f.p_.map.timer(pos);
    if (*stages_left > 0) {
        if (timer.is_started()) return;
        random_source& random = f.p_.random;
        const double length = std::clamp(normal_draw(random, stage_length_avg, stage_length_dev),
                                         shortest_stage * stage_length_avg, longest_stage * stage_length_avg);
        // The negative start delays the first firing: with a 200 second average, by up to 100
        // seconds on top of a length between 100 and 600.
        timer.set(length, -spread_share * random.uniform() * stage_length_avg);
    } else if (timer.is_started()) {
        timer.stop();
    }
}

// Returns true while the crop has stages ahead, also when light, soil or time let nothing grow at
// this firing; false once it is ripe or the stage is not registered.
bool farming_package::growth::grow(node_pos pos, double elapsed, content_id stage) {
    const stage_runtime* rt = runtime(stage);
    if (!rt) return false;
    const int left = int(rt->entry->stages_left.size());
    if (left == 0) return false;
    node_map& map = f.p_.map;

    // A stage's own check replaces the soil test; without one, the node below needs a soil rating
    // of 3 or more.
    if (rt->check) {
        if ((*rt->check)(pos, rt->entry->name)) return true;
    } else {
        const content_id below = map.get_node(pos.below()).id;
        if (below >= soil_rating.size() || soil_rating[below] < 3) return true;
    }

    double lambda = elapsed / stage_length_avg;
    if (lambda < too_little_growth) return true;

    int growth_stages = 1;
    if (left == 1 || lambda < single_stage_growth) {
        if (!within(map.light(pos).value_or(0), rt->minlight, rt->maxlight)) return true;
    } else {
        const bool night = within(map.light(pos, midnight).value_or(0), rt->minlight, rt->maxlight);
        const bool day = within(map.light(pos, noon).value_or(0), rt->minlight, rt->maxlight);
        if (!night && !day) return true;
        const double now = f.p_.clock.time_of_day();
        // Only the hours with fitting light count. If both noon and midnight light fit, lambda
        // keeps the whole elapsed time.
        if (day && !night) lambda = day_or_night_time(elapsed, true, now, secs_per_cycle) / stage_length_avg;
        if (night && !day) lambda = day_or_night_time(elapsed, false, now, secs_per_cycle) / stage_length_avg;
        growth_stages = poisson_draw(f.p_.random, lambda, left);
        if (growth_stages < 1) return true;
    }

    // The list starts with the next stage, so growing by 2 takes index 1.
    const content_id target = rt->entry->stages_left_ids[size_t(growth_stages) - 1];
    if (target == content_unknown) return true;
    const item_def& target_def = f.p_.registry.def(target);
    map.swap_node(pos, node{.id = target, .param2 = std::uint8_t(target_def.place_param2.value_or(1))});
    return growth_stages < left;
}

void farming_package::growth::start_crop_timers(node_pos pos, node n) {
    registry& r = f.p_.registry;
    const item_def& def = r.def(n.id);
    // A seed becomes the plant its definition names, provided that is a registered node; otherwise
    // it stays as it is.
    if (def.group("seed") > 0) {
        const std::string& next = field_of(def, farming_fields::next_plant).as_string();
        if (const item_def* next_def = next.empty() ? nullptr : r.find(next); next_def && next_def->is_node())
            f.p_.map.set_node(pos, next_def->name, next_def->place_param2.value_or(1));
        return;
    }
    f.handle_growth(pos, n);
}

void farming_package::handle_growth(node_pos pos, std::optional<node> n) {
    const node here = n ? *n : p_.map.get_node(pos);
    if (here.id == content_ignore) return;
    // A node not seen before is registered on the spot, so growth also starts for stages that the
    // first step did not cover.
    const std::optional<int> left = growth_->runtime(here.id)
                                        ? std::optional<int>(int(growth_->runtime(here.id)->entry->stages_left.size()))
                                        : growth_->register_plant_node(p_.registry.name(here.id));
    growth_->set_growing(pos, left);
}

bool farming_package::plant_growth_timer(node_pos pos, double elapsed, std::string_view stage_name) {
    const auto it = stages_.find(stage_name);
    if (it == stages_.end()) return false;
    return growth_->grow(pos, elapsed, p_.registry.id(stage_name));
}

}  // namespace wh::mods
