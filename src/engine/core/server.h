#pragma once
// The server: one running world. It owns every engine room, builds the platform that the
// packages see, loads the packages in order, and runs the world in steps of 0.05 s on one
// thread. Two servers can run in one process; nothing here is process-wide.
//
// The life of one step (see docs/architecture.md):
//   1. game time and time of day advance;
//   2. delayed calls that are due run, then the step callbacks;
//   3. players move by their controls, then every active entity steps and moves;
//   4. node timers, then timed node actions (spread over steps), then liquids and falling nodes;
//   5. blocks load, generate (results taken in a fixed order) and unload; load-time actions run;
//   6. removed objects are destroyed;
//   7. every 5 s of game time, an autosave: one transaction.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace wh::engine {

class item_registry;
class inventory_store;
class interaction;
class world_map;
class node_action_runner;
class world_db;
class settings_file;
class package_store;
class object_world;
class player_world;
class terrain_gen;
class clock_impl;
class log_sink;
class screen_host;
class chat_host;
class effect_host;
class http_client;
class native_stub;
class client_stub;
class translation_table;
class rng;
class event_log;

struct server_options {
    std::filesystem::path world_dir;   // the world's folder; its world.sqlite holds the world
    std::filesystem::path home;        // settings, worlds and the packages' writable folders
    std::filesystem::path source_dir;  // shipped assets and package folders
    std::string world_name;
    std::optional<std::uint64_t> seed;    // for a new world
    std::vector<package_entry> packages;  // the load order
    // The console: clocks follow game time, and time moves only when asked.
    bool console = false;
};

class server {
public:
    // Opens or creates the world and loads every package. On failure, error() says why
    // (naming the world) and nothing was written.
    explicit server(server_options opts, settings_file& user_settings);
    ~server();
    server(const server&) = delete;
    server& operator=(const server&) = delete;

    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }

    void step();  // one step of 0.05 s
    void run_for(double seconds);
    // Saves everything; false when the save failed (and it was not reported as done).
    bool save();

    platform& api() { return *api_; }
    const server_options& options() const { return opts_; }

    // Rooms, for the console, the window and each other.
    item_registry& items() { return *items_; }
    inventory_store& inventories() { return *inventories_; }
    interaction& actions() { return *actions_; }
    world_map& map() { return *map_; }
    node_action_runner& node_actions() { return *node_actions_; }
    world_db& db() { return *db_; }
    settings_file& settings() { return *settings_; }
    package_store& package_data() { return *package_store_; }
    object_world& objects() { return *objects_; }
    player_world& players() { return *players_; }
    terrain_gen& terrain() { return *terrain_; }
    clock_impl& clock() { return *clock_; }
    log_sink& log() { return *log_; }
    screen_host& screens() { return *screens_; }
    chat_host& chat() { return *chat_; }
    effect_host& effects() { return *effects_; }
    http_client& http() { return *http_; }
    native_stub& native() { return *native_; }
    client_stub& client() { return *client_; }
    rng& random() { return *rng_; }
    event_log& events() { return *events_; }
    const package_set& packages() const;

private:
    server_options opts_;
    std::string error_;
    std::unique_ptr<event_log> events_;
    std::unique_ptr<log_sink> log_;
    settings_file* settings_;
    std::unique_ptr<rng> rng_;
    std::unique_ptr<clock_impl> clock_;
    std::unique_ptr<world_db> db_;
    std::unique_ptr<item_registry> items_;
    std::unique_ptr<inventory_store> inventories_;
    std::unique_ptr<terrain_gen> terrain_;
    std::unique_ptr<world_map> map_;
    std::unique_ptr<node_action_runner> node_actions_;
    std::unique_ptr<object_world> objects_;
    std::unique_ptr<player_world> players_;
    std::unique_ptr<interaction> actions_;
    std::unique_ptr<screen_host> screens_;
    std::unique_ptr<chat_host> chat_;
    std::unique_ptr<effect_host> effects_;
    std::unique_ptr<http_client> http_;
    std::unique_ptr<native_stub> native_;
    std::unique_ptr<client_stub> client_;
    std::unique_ptr<translation_table> translations_;
    std::unique_ptr<package_store> package_store_;
    std::unique_ptr<platform> api_;
    struct loaded_packages;
    std::unique_ptr<loaded_packages> packages_;
};

}  // namespace wh::engine
