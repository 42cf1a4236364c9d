#pragma once
// A map over the real registry, with the world file, clock and log of a test: a world
// that starts empty, time that moves only when the test says so, and a log it can read.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/items/item_registry.h"
#include "engine/map/node_action_runner.h"
#include "engine/map/world_map.h"

namespace wh::engine::test {

struct memory_storage : map_storage {
    std::map<node_pos, std::string> blocks;
    std::map<std::string, std::string, std::less<>> values;
    std::optional<std::string> load_block(node_pos b) override {
        auto it = blocks.find(b);
        return it == blocks.end() ? std::nullopt : std::optional(it->second);
    }
    bool has_block(node_pos b) override { return blocks.contains(b); }
    std::optional<std::string> world_value(std::string_view key) override {
        auto it = values.find(key);
        return it == values.end() ? std::nullopt : std::optional(it->second);
    }
    void save(const map_changes& c) {
        for (const auto& [b, bytes] : c.blocks) blocks[b] = bytes;
        for (const auto& [k, v] : c.world_values) values[k] = v;
    }
};

struct test_clock : game_clock {
    double time = 0, tod = 0.5;
    void on_step(std::function<void(double)>) override {}
    job_id after(double, std::function<void()>) override { return {}; }
    void cancel(job_id) override {}
    void on_shutdown(std::function<void()>) override {}
    double time_of_day() const override { return tod; }
    void set_time_of_day(double t) override { tod = t; }
    double game_time() const override { return time; }
    int day_count() const override { return 0; }
    double time_speed() const override { return 72; }
    std::int64_t wall_seconds() const override { return 0; }
    std::uint64_t micros() const override { return 0; }
    double process_seconds() const override { return time; }
    calendar_date date() const override { return {}; }
};

struct test_log : log_service {
    std::vector<std::string> lines;
    void log(log_level, std::string_view text) override { lines.emplace_back(text); }
    void print(std::string_view text) override { lines.emplace_back(text); }
    bool mentions(std::string_view word) const {
        for (const auto& l : lines)
            if (l.find(word) != std::string::npos) return true;
        return false;
    }
};

struct test_random : random_source {
    std::mt19937_64 gen{42};
    std::uint64_t next_u64() override { return gen(); }
};

// Node inventories, kept by the map.
struct node_inventories : inventory_host {
    world_map* map = nullptr;
    std::vector<inventory_list>* lists(const inventory_location& loc, bool create) override {
        return loc.type == inventory_location::kind::node && map ? map->inventory_lists(loc.pos, create) : nullptr;
    }
    void changed(const inventory_location& loc) override {
        if (map) map->inventory_changed(loc.pos);
    }
    int stack_max(std::string_view) const override { return 99; }
    inventory_ref create_detached(std::string_view, detached_inventory_callbacks, std::string_view) override { return {}; }
    bool remove_detached(std::string_view) override { return false; }
    inventory_ref detached(std::string_view) override { return {}; }
};

// The nodes most tests use; a test may register more before start().
inline void register_test_nodes(item_registry& items) {
    items.register_node("test:stone", {.description = "Stone"});
    items.register_node("test:dirt", {.description = "Dirt"});
    items.register_node("test:glass", {.drawtype = drawtype::glasslike, .paramtype_light = true, .sunlight_propagates = true});
    items.register_node("test:lamp", {.light_source = 14});
    items.register_node("test:torch", {.groups = {{"attached_node", 1}},
                                       .drawtype = drawtype::torchlike,
                                       .paramtype_light = true,
                                       .paramtype2 = paramtype2::wallmounted,
                                       .light_source = 12,
                                       .sunlight_propagates = true,
                                       .walkable = false});
    items.register_node("test:sand", {.groups = {{"falling_node", 1}}});
    items.register_node("test:plant", {.drawtype = drawtype::plantlike, .paramtype_light = true,
                                       .sunlight_propagates = true, .walkable = false, .buildable_to = true,
                                       .floodable = true});
    items.register_node("test:water_source", {.drawtype = drawtype::liquid,
                                              .paramtype_light = true,
                                              .walkable = false,
                                              .pointable = false,
                                              .buildable_to = true,
                                              .liquidtype = liquid_kind::source,
                                              .liquid_alternative_flowing = "test:water_flowing",
                                              .liquid_alternative_source = "test:water_source"});
    items.register_node("test:water_flowing", {.drawtype = drawtype::flowingliquid,
                                               .paramtype_light = true,
                                               .paramtype2 = paramtype2::flowingliquid,
                                               .walkable = false,
                                               .pointable = false,
                                               .buildable_to = true,
                                               .liquidtype = liquid_kind::flowing,
                                               .liquid_alternative_flowing = "test:water_flowing",
                                               .liquid_alternative_source = "test:water_source"});
    items.register_alias("test:old_stone", "test:stone");
}

class map_world : public ::testing::Test {
protected:
    item_registry items;
    memory_storage storage;
    test_clock clock;
    test_log log;
    test_random random;
    node_inventories inventories;
    std::unique_ptr<world_map> map;
    std::unique_ptr<node_action_runner> actions;
    std::vector<vec3> players;

    map_world() { register_test_nodes(items); }

    // Loading ends: ids are given and the map builds its tables.
    void start() {
        items.freeze();
        items.run_mods_loaded();
        open();
    }
    // Opens the world (again) over what storage holds.
    void open() {
        actions.reset();
        map = std::make_unique<world_map>(items, inventories, clock, log, storage);
        inventories.map = map.get();
        actions = std::make_unique<node_action_runner>(*map, items, random, log);
        map->set_player_positions([this] { return players; });
        map->refresh_content();
    }
    void reopen(const std::function<void(node_action_runner&)>& register_actions = {}) {
        save();
        open();
        if (register_actions) register_actions(*actions);
        actions->start();
    }
    // Generates the blocks of an area as air, lit from above.
    void emerge(node_pos min, node_pos max) {
        bool done = false;
        map->emerge_area(min, max, [&] { done = true; });
        for (int i = 0; i < 1000 && !done; ++i) map->step_blocks(0.05);
        ASSERT_TRUE(done);
    }
    void save() {
        auto changes = map->collect_changes();
        storage.save(changes);
        map->changes_saved(changes);
    }
    // One step of the world, in the server's order.
    void step(double dtime = 0.05) {
        clock.time += dtime;
        map->step_timers(dtime);
        actions->step(dtime);
        map->step_liquids(dtime);
        map->step_blocks(dtime);
    }
    void run(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 0.05) step();
    }
    content_id id(std::string_view name) const { return items.id(name); }
    node n(std::string_view name, int param2 = 0) const {
        return node{.id = items.id(name), .param2 = std::uint8_t(param2)};
    }
    std::string name_at(node_pos p) const { return map->node_name(p); }
    // Fills a box with a node, without handlers.
    void fill(node_pos a, node_pos b, std::string_view name) {
        for (int z = a.z; z <= b.z; ++z)
            for (int y = a.y; y <= b.y; ++y)
                for (int x = a.x; x <= b.x; ++x) map->swap_node({x, y, z}, name);
    }
};

}  // namespace wh::engine::test
