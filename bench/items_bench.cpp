// Recipe look-ups among 10,000 recipes of every kind: at most 5 us each.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/items/item_registry.h"

namespace wh::engine {

namespace {

// Times craft look-ups against one registry that the benchmarks share. The benchmarks that expect
// a match take a recipe index i and rebuild its materials with the formulas the constructor uses,
// so both must change together. The index must stay below recipe_count, and i % 4 picks the kind
// of recipe being timed.
constexpr int recipe_count = 10000;
constexpr int material_count = 400;

std::string material(int i) { return "bench:material_" + std::to_string(i % material_count); }

// A registry with materials in a few groups and 10,000 recipes: a quarter each of shaped
// with names, shaped with groups, shapeless with names and shapeless with groups, all
// in the full 3 by 3 grid or close to it, so buckets are as crowded as they get.
struct bench_world {
    item_registry items;
    bench_world() {
        for (int i = 0; i < material_count; ++i) {
            items.register_craftitem(material(i), {.groups = {{"group_" + std::to_string(i % 20), 1}}});
        }
        for (int i = 0; i < recipe_count; ++i) items.register_craftitem("bench:out_" + std::to_string(i), {});
        for (int i = 0; i < recipe_count; ++i) {
            std::string out = "bench:out_" + std::to_string(i);
            // Recipes 400 apart share a, and the integer divisions make b and c drift apart: i =
            // 4000 gives materials 0, 174 and 318, while i = 4400 gives 0 again but 231 for b.
            std::string a = material(i), b = material(i / 7 + 3), c = material(i / 13 + 11);
            // As 400 is a multiple of 20, this is the group that a itself belongs to.
            std::string g = "group:group_" + std::to_string(i % 20);
            switch (i % 4) {
                case 0:
                    items.register_craft(shaped_recipe{.output = out, .recipe = {{a, b, a}, {c, a, c}, {a, b, a}}});
                    break;
                case 1:
                    items.register_craft(shaped_recipe{.output = out, .recipe = {{a, g, a}, {g, c, g}, {a, g, a}}});
                    break;
                case 2:
                    items.register_craft(shapeless_recipe{.output = out, .recipe = {a, b, c, a, b}});
                    break;
                default:
                    items.register_craft(shapeless_recipe{.output = out, .recipe = {a, g, g, c, g}});
                    break;
            }
        }
        items.freeze();
    }
    std::vector<item_stack> grid(std::vector<std::string> cells) {
        std::vector<item_stack> g;
        for (auto& c : cells) g.emplace_back(c);
        return g;
    }
};

// Built on the first call, which comes while a benchmark prepares its grid, so registration stays
// out of the timed loop.
bench_world& world() {
    static bench_world w;
    return w;
}

void run(benchmark::State& state, std::vector<item_stack> grid, bool expect_match) {
    auto& items = world().items;
    // Fails both ways: no output where a match is due, or an output where none is.
    if (items.craft(craft_method::normal, 3, grid).output.empty() == expect_match) {
        state.SkipWithError("the grid did not craft as expected");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(items.craft(craft_method::normal, 3, grid));
}

}  // namespace

static void shaped_exact(benchmark::State& state) {
    int i = 4000;
    auto a = material(i), b = material(i / 7 + 3), c = material(i / 13 + 11);
    run(state, world().grid({a, b, a, c, a, c, a, b, a}), true);
}
BENCHMARK(shaped_exact);

static void shaped_groups(benchmark::State& state) {
    int i = 4001;
    // Material 21 is in group_1 like a, which is material 1, but is a different item, so only the
    // group can match it.
    auto a = material(i), c = material(i / 13 + 11), g = material(i % 20 + 20);
    run(state, world().grid({a, g, a, g, c, g, a, g, a}), true);
}
BENCHMARK(shaped_groups);

static void shapeless_groups(benchmark::State& state) {
    int i = 4003;
    // Here g is material 43 of group_3, and its three cells, a and c stand in another order than
    // the recipe lists them.
    auto a = material(i), c = material(i / 13 + 11), g = material(i % 20 + 40);
    run(state, world().grid({g, c, "", g, a, "", g, "", ""}), true);
}
BENCHMARK(shapeless_groups);

static void no_match(benchmark::State& state) {
    // Nine different materials fit no recipe: the shaped ones repeat a in all four corners, and
    // the shapeless ones list five inputs.
    run(state,
        world().grid({material(1), material(2), material(3), material(5), material(8), material(13), material(21),
                      material(34), material(55)}),
        false);
}
BENCHMARK(no_match);

}  // namespace wh::engine
