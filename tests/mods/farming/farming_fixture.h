#pragma once
// A flat world with the real packages and one small crop package after farming, which
// defines its crops through farming's own register_plant as any crop package would.

#include <string>

#include "engine/core/event_log.h"
#include "engine/items/interaction.h"
#include "mods/farming/farming_package.h"
#include "support/world_fixture.h"

namespace wh::mods::test {

// "farmtest:rye" (8 stages) and "farmtest:onestep" (a single, ripe stage).
class farmtest_package final : public package {
public:
    farmtest_package(platform&, const package_set& loaded) {
        auto* farming = loaded.find_as<farming_package>();
        rye = plant_def{.steps = 8, .description = "Test rye seed", .inventory_image = "farming_wheat_seed.png"};
        rye_names = farming->register_plant("farmtest:rye", rye);
        plant_def one{.steps = 1};
        farming->register_plant("farmtest:onestep", one);
        plant_def none{};
        nothing = farming->register_plant("farmtest:none", none);
    }
    plant_def rye;
    std::optional<plant_names> rye_names, nothing;
};

class farming_world : public engine::test::world_fixture {
protected:
    void SetUp() override {
        settings.set("mg_name", "flat");
        settings.set("mobs_spawn", "false");  // no wild creature wanders into a field by itself
        before_start();
        start_with_crops();
    }
    // Settings and files a test wants in place before the world starts.
    virtual void before_start() {}
    void start_with_crops() {
        engine::server_options o = options();
        o.packages.push_back({.name = "farmtest", .load = [](platform& p, const package_set& loaded) {
                                  return std::unique_ptr<package>(std::make_unique<farmtest_package>(p, loaded));
                              }});
        world = std::make_unique<engine::server>(o, settings);
        ASSERT_TRUE(world->ok()) << world->error();
        world->step();  // the stage registry fills at the first step
    }
    void reopen_with_crops() {
        world.reset();
        start_with_crops();
    }

    farming_package& farming() { return *world->packages().find_as<farming_package>(); }
    farmtest_package& farmtest() { return *world->packages().find_as<farmtest_package>(); }
    node_map& map() { return world->api().map; }
    std::string at(node_pos p) { return map().node_name(p); }
    // Seeds lie on the floor, as planting leaves them.
    void set(node_pos p, std::string_view name) { map().set_node(p, name, name.find(":seed_") != name.npos ? 1 : 0); }
    // Tilled soil that went back to dirt (which grass may have covered again since).
    bool reverted(node_pos p) { return at(p) == "default:dirt" || at(p) == "default:dirt_with_grass"; }
    // One interval of a timed action is not always enough: chance 1 in 4 at a time.
    void run(double seconds) { world->run_for(seconds); }
};

}  // namespace wh::mods::test
