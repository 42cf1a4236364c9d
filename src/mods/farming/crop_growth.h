#pragma once
// The growth engine inside the package: the stage registry's ids, the wrapped handlers of
// every growing stage, the growth timer and the action that starts missing timers.

#include <cstdint>
#include <vector>

#include "mods/farming/farming_package.h"

namespace wh::mods {

// Seconds of day (count_day) or of night within the last `dt` seconds of game time, assuming
// the time speed stayed the same; `now` is the time of day (0 midnight, 0.5 noon) and a cycle
// lasts `secs_per_cycle` seconds. With the time standing still (no cycle), the whole time
// counts for the half that it is now.
double day_or_night_time(double dt, bool count_day, double now, double secs_per_cycle);

// The draws of the growth engine.
// One sample of a normal distribution.
double normal_draw(random_source& random, double mean, double deviation);
// One sample of a Poisson distribution of mean lambda, capped at max: 0 to max.
int poisson_draw(random_source& random, double lambda, int max);

// A stage's name split into the plant and its number ("farming:wheat_3": "farming:wheat", 3);
// a name whose tail is no number is its own plant at stage 0.
// A field that a package added to a definition, or nothing.
inline const value& field_of(const item_def& def, std::string_view key) {
    static const value none;
    const auto it = def.fields.find(key);
    return it == def.fields.end() ? none : it->second;
}

struct plant_and_stage {
    std::string plant;
    int stage = 0;
};
plant_and_stage split_stage_name(std::string_view name);

struct farming_package::growth {
    explicit growth(farming_package& farming);

    // What the timer reads of a stage, by its content id.
    struct stage_runtime {
        const plant_stage* entry = nullptr;
        int minlight = min_light, maxlight = max_light;
        const growth_check_fn* check = nullptr;
    };

    // Registers every stage (first mode); runs once, at the first step after loading.
    void register_all_stages();
    // Registers the stage of a name; the number of stages left, or nothing for a non-plant.
    std::optional<int> register_plant_node(std::string_view name);
    void set_growing(node_pos pos, std::optional<int> stages_left);
    bool grow(node_pos pos, double elapsed, content_id stage);
    void start_crop_timers(node_pos pos, node n);
    stage_runtime* runtime(content_id id) { return id < by_id.size() && by_id[id].entry ? &by_id[id] : nullptr; }

    farming_package& f;
    double stage_length_avg = 200;  // seconds
    double stage_length_dev = 200.0 / 6;
    double secs_per_cycle = 1200;  // 0: the time of day stands still
    std::vector<stage_runtime> by_id;
    // Group ratings by content id, filled at the first step: `soil` of the node under a crop.
    std::vector<std::int8_t> soil_rating;

private:
    const plant_stage* register_stage(const std::string& plant, int number, bool successor);
    void wrap(const plant_stage& entry);
    void fill_runtime(const plant_stage& entry);
};

}  // namespace wh::mods
