#pragma once
// A flat world with the game's packages and a small test pack on the creature library: a
// walker, a tall walker, a flyer and a swimmer, and a few nodes to build courses of. Tests
// change the rows or add utilities before start().

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/event_log.h"
#include "engine/map/world_map.h"
#include "mods/beastcore/beastcore.h"
#include "support/world_fixture.h"

namespace wh::beastcore::test {

inline mob_def walker_def() { return {.hitbox = {.width = 0.3, .height = 0.6}}; }
inline mob_def tall_def() { return {.stepheight = 1.1, .hitbox = {.width = 0.65, .height = 1.95}}; }
inline mob_def flyer_def() {
    return {.max_fall = 0,
            .hitbox = {.width = 0.3, .height = 0.5},
            .activate_func = [](mob& m, std::string_view, double) { m.set_gravity(0); }};
}
inline mob_def swimmer_def() {
    return {.max_breath = 0,
            .max_fall = 0,
            .hitbox = {.width = 0.3, .height = 0.4},
            .activate_func = [](mob& m, std::string_view, double) { m.set_gravity(0); }};
}

class beastcore_fixture : public engine::test::world_fixture {
protected:
    std::map<std::string, mob_def> types = {
        {"test:walker", walker_def()},
        {"test:tall", tall_def()},
        {"test:flyer", flyer_def()},
        {"test:swimmer", swimmer_def()},
    };
    // Runs while the test pack loads, after its types are registered.
    std::function<void(library&)> extra;
    std::string mg_name = "flat";

    // The world starts when a test has set up its types.
    void SetUp() override { settings.set("enable_damage", "true"); }
    engine::server_options options() override {
        engine::server_options o = world_fixture::options();
        o.packages.push_back({.name = "test", .load = [this](platform& p, const package_set& loaded) {
                                  auto* lib = loaded.find_as<library>();
                                  register_nodes(p);
                                  for (auto& [name, def] : types) lib->register_mob(name, def);
                                  if (extra) extra(*lib);
                                  return std::make_unique<package>();
                              }});
        return o;
    }
    void start() {
        settings.set("mg_name", mg_name);
        world_fixture::start();
    }
    library& lib() { return *world->packages().find_as<library>(); }
    mob& add(std::string_view name, vec3 at = {3, 0.5, 0}, std::string_view data = {}) {
        auto o = api().objects.add_entity(at, name, data);
        EXPECT_TRUE(o.has_value());
        mob* m = o ? as_mob(*o) : nullptr;
        EXPECT_NE(m, nullptr);
        return *m;
    }
    void wall(node_pos from, node_pos to, std::string_view node = "default:stone") {
        for (int x = from.x; x <= to.x; ++x)
            for (int y = from.y; y <= to.y; ++y)
                for (int z = from.z; z <= to.z; ++z) api().map.set_node({x, y, z}, node);
    }

    static void register_nodes(platform& p) {
        // A carpet: walkable, a quarter of a node thin.
        p.registry.register_node("test:carpet",
                                 {.description = "Carpet",
                                  .drawtype = drawtype::nodebox,
                                  .tiles = {"default_dirt.png"},
                                  .node_box = node_box::boxes({box6(-0.5, -0.5, -0.5, 0.5, -0.25, 0.5)})});
        p.registry.register_node("test:slab", {.description = "Slab",
                                               .drawtype = drawtype::nodebox,
                                               .tiles = {"default_dirt.png"},
                                               .node_box = node_box::boxes({box6(-0.5, -0.5, -0.5, 0.5, 0, 0.5)})});
        // Several boxes: the first, thin one decides.
        p.registry.register_node(
            "test:thin_first", {.description = "Thin first",
                                .drawtype = drawtype::nodebox,
                                .tiles = {"default_dirt.png"},
                                .node_box = node_box::boxes(
                                    {box6(-0.5, -0.5, -0.5, 0.5, -0.3, 0.5), box6(-0.1, -0.5, -0.1, 0.1, 0.5, 0.1)})});
        p.registry.register_node("test:embers", {.description = "Embers",
                                                 .groups = {{"igniter", 1}},
                                                 .drawtype = drawtype::plantlike,
                                                 .tiles = {"default_dirt.png"},
                                                 .walkable = false,
                                                 .damage_per_second = 4});
    }
};

// A utility that never ends and does nothing, counting its runs.
struct counting_utility {
    std::shared_ptr<int> starts = std::make_shared<int>(0);
    std::shared_ptr<int> runs = std::make_shared<int>(0);
    utility_ctor ctor() const {
        return [starts = starts, runs = runs](mob& m, const utility_args&) {
            ++*starts;
            m.set_utility([runs](mob&) {
                ++*runs;
                return false;
            });
        };
    }
};

}  // namespace wh::beastcore::test
