// Physical entities walking on a floor, colliding with the floor and with each other: 10,000
// at most 2.5 ms a step, and ten times as many at the same density at most twelve times that
// (each alone, and both in turn in one run).

#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/core/clock_impl.h"
#include "engine/core/event_log.h"
#include "engine/core/log_sink.h"
#include "engine/core/rng.h"
#include "engine/items/inventory_store.h"
#include "engine/items/item_registry.h"
#include "engine/map/world_map.h"
#include "engine/objects/object_world.h"
#include "engine/storage/settings_file.h"
#include "engine/storage/world_db.h"
#include "paired_steps.h"

namespace wh::engine {

namespace {

constexpr double step_s = 0.05;
constexpr double area_per_entity = 4.0;  // square nodes of floor for each walker
constexpr double walk_speed = 1.5;

// Walks straight on, and turns somewhere else when it bumps into something.
class walker : public entity {
public:
    explicit walker(random_source& r) : random_(r) {}
    void on_activate(std::string_view, double) override {
        turn();
        self.set_acceleration({0, -9.81, 0});
    }
    void on_step(double, const move_result* r) override {
        if (r && r->collides)
            for (const auto& c : r->collisions)
                if (c.axis != 1) {
                    turn();
                    break;
                }
    }

private:
    void turn() {
        double yaw = random_.uniform() * 2 * pi;
        vec3 v = self.velocity();
        self.set_velocity({std::cos(yaw) * walk_speed, v.y, std::sin(yaw) * walk_speed});
    }
    random_source& random_;
};

// A world file in a folder of its own, removed again afterwards.
struct scratch_folder {
    inline static int made = 0;
    std::filesystem::path path =
        std::filesystem::temp_directory_path() /
        ("wildhearth-objects-bench-" + std::to_string(::getpid()) + "-" + std::to_string(made++));
    scratch_folder() { std::filesystem::create_directories(path); }
    ~scratch_folder() { std::filesystem::remove_all(path); }
};

struct walking_world {
    scratch_folder dir;
    std::string error;
    std::unique_ptr<world_db> db = world_db::open(dir.path / "world", error);
    event_log events;
    log_sink log{&events, log_level::none};
    settings_file config{dir.path / "wildhearth.conf"};
    clock_impl clock{72, true};
    rng random{11};
    item_registry items;
    inventory_store inventories{items};
    world_map map{items, inventories, clock, log, *db, nullptr};
    object_world objects{items, map, random, log, config};

    explicit walking_world(int count) {
        items.register_node("bench:stone", {});
        items.register_entity("bench:walker",
                              {.initial_properties = {.physical = true,
                                                      .collisionbox = box6(-0.3, 0, -0.3, 0.3, 0.8, 0.3),
                                                      .stepheight = 0.6},
                               .make = [this] { return std::make_unique<walker>(random); }});
        objects.register_builtin_entities();
        items.freeze();
        map.refresh_content();
        objects.refresh_content();
        map.connect(&objects, &objects, nullptr);

        int half = int(std::ceil(std::sqrt(count * area_per_entity) / 2));
        node_pos min{-half, -1, -half}, max{half, 1, half};
        bool done = false;
        map.emerge_area(min, max, [&] { done = true; });
        while (!done) map.step_blocks(step_s);
        map.keep_loaded(min, max, 1e9);
        int side = 2 * half + 1;
        std::vector<node> floor(size_t(side) * side, node{items.id("bench:stone")});
        map.write_voxels({-half, -1, -half}, {half, -1, half}, floor, false);

        for (int i = 0; i < count; ++i) {
            vec3 p{(random.uniform() * 2 - 1) * (half - 1), -0.5, (random.uniform() * 2 - 1) * (half - 1)};
            objects.add_entity(p, "bench:walker");
        }
        for (int i = 0; i < 20; ++i) step();  // settle onto the floor
    }
    void step() {
        objects.step(step_s);
        objects.destroy_removed();
    }
};

void walking_entities(benchmark::State& state) {
    walking_world world(int(state.range(0)));
    for (auto _ : state) world.step();
    state.counters["entities"] = double(world.objects.loaded_count());
}
BENCHMARK(walking_entities)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// 10,000 walkers and 100,000 at the same density, stepped in turn: what a step of the large
// crowd costs against one of the small, pair by pair (the counter `ratio`).
void walking_entities_ten_times(benchmark::State& state) {
    walking_world small(10000), large(100000);
    bench::step_in_pairs(
        state, {.small_steps = 400, .large_steps = 80, .pairs = 6}, [&] { small.step(); }, [&] { large.step(); });
}
BENCHMARK(walking_entities_ten_times)->Iterations(1)->Unit(benchmark::kMillisecond);

// Counting one type among many over a radius of a hundred nodes and more.
void count_by_type(benchmark::State& state) {
    static walking_world world(100000);
    for (auto _ : state)
        benchmark::DoNotOptimize(world.objects.count_inside_radius({0, 0, 0}, double(state.range(0)), "bench:walker"));
}
BENCHMARK(count_by_type)->Arg(100)->Arg(300)->Unit(benchmark::kMicrosecond);

}  // namespace

}  // namespace wh::engine
