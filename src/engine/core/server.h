#pragma once
// The server: one running world. It owns every engine room, builds the platform that the
// packages see, loads the packages in order, and runs the world in steps of 0.05 s on one
// thread. Two servers can run in one process; nothing here is process-wide.
//
// One step, in this order (see docs/architecture.md):
//   - game time and time of day advance;
//   - delayed calls that are due run, then the step callbacks;
//   - players move by their controls, then every active entity steps and moves;
//   - node timers, then timed node actions (spread over steps), then liquids and falling nodes;
//   - blocks load, generate (results taken in a fixed order) and unload; load-time actions run;
//   - removed objects are destroyed;
//   - web replies arrive, effects and the advert card age;
//   - every 5 s of game time, an autosave: one transaction.
//
// A signal (SIGINT, SIGTERM) or a package's shutdown request makes the next step save and
// mark the world as stopping: quit_requested() tells the caller to leave.

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/platform.h"

namespace wh::assets {
class schematic_maker;
}

namespace wh::engine {

class item_registry;
class inventory_store;
class inventory_owner_fns;
class interaction;
class world_map;
class node_action_runner;
class world_db;
class package_store;
class object_world;
class player_world;
class terrain_gen;
class clock_impl;
class screen_host;
class chat_host;
class client_stub;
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
class package_loader;
struct save_batch;
struct pending_save;
class save_worker;

struct server_options {
    std::filesystem::path world_dir;     // the world's folder; its world.sqlite holds the world
    std::filesystem::path home;          // settings, worlds and the packages' writable folders
    std::filesystem::path source_dir;    // shipped assets and package folders
    std::filesystem::path packages_dir;  // the packages' writable folders (empty: home/packages)
    std::string world_name;
    std::optional<std::uint64_t> seed;    // for a new world; on the console also every random draw
    std::vector<package_entry> packages;  // the load order
    // The console: clocks follow game time, time moves only when asked, adverts wait.
    bool console = false;
    // An event log that outlives the world (the console's, which also holds the menu's events);
    // absent: the server keeps its own.
    event_log* events = nullptr;
    // Joined once the world has started.
    std::string first_player = "singleplayer";
};

class server {
public:
    static constexpr double autosave_interval_s = 5.0;

    // Opens or creates the world and loads every package. On failure, error() says why
    // (naming the world) and nothing was written.
    server(server_options opts, wh::settings& user_settings);
    // Saves (as shutdown() does) unless that has happened already.
    ~server();
    server(const server&) = delete;
    server& operator=(const server&) = delete;

    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }

    // Joins a player (from what the world kept of them), or gives the one already here;
    // nothing for a name that cannot be a player's.
    // The client environment is in place: a local player who left the world dead is shown the
    // death screen, the only way on from there.
    void client_started();
    std::optional<player_ref> join(std::string_view name);
    // Saves the player and lets them go; their screen closes.
    void leave(std::string_view name);
    // The player at this screen (the console's `as`): whose chat, sounds and particles the
    // event log keeps, and who the client and the native layer act for. Joins them if absent.
    std::optional<player_ref> act_as(std::string_view name);

    void step();  // one step of 0.05 s
    void run_for(double seconds);
    // Saves everything and returns once it is written; false when the save failed (and it was
    // not reported as done). An autosave still being written ends first.
    bool save();
    // Returns once an autosave being written has ended, taking its outcome as the next
    // autosave would (false when it failed); true at once when none is being written.
    bool finish_autosave();
    // The world stops: shutdown callbacks run, players leave, everything is saved. False when
    // the last save failed.
    bool shutdown();
    // A signal or a package asked the world to stop; the caller should shut it down and leave.
    bool quit_requested() const { return quit_requested_; }
    const std::string& quit_message() const { return quit_message_; }

    double game_seconds() const;
    std::uint64_t seed() const { return seed_; }
    const server_options& options() const { return opts_; }

    // The platform that the packages see.
    wh::platform& api() { return *api_; }

    // Rooms, for the console, the window and each other (once ok()).
    wh::settings& settings() { return settings_; }
    world_db& db() { return *db_; }
    item_registry& items() { return *items_; }
    inventory_store& inventories() { return *inventories_; }
    interaction& actions() { return *actions_; }
    world_map& map() { return *map_; }
    node_action_runner& node_actions() { return *node_actions_; }
    object_world& objects() { return *objects_; }
    player_world& players() { return *players_; }
    terrain_gen& terrain() { return *terrain_; }
    screen_host& screens() { return *screens_; }
    chat_host& chat() { return *chat_; }
    client_stub& client() { return *client_; }
    package_store& package_data() { return *package_store_; }
    clock_impl& clock() { return *clock_; }
    log_sink& log() { return *log_; }
    effect_host& effects() { return *effects_; }
    http_client& http() { return *http_; }
    native_stub& native() { return *native_; }
    const translation_table& translations() const { return *translations_; }
    rng& random() { return *rng_; }
    event_log& events() { return *events_; }
    const package_set& packages() const;

private:
    void show_death_if_dead(std::string_view name);
    void fail(std::string why);
    bool open_world();
    void build_rooms();
    void wire_rooms();
    void load_packages();
    void start_world();
    void check_quit();
    // Everything that changed, as of this step, into one save batch.
    std::unique_ptr<pending_save> take_changes(save_batch& batch);
    // Takes the changes and hands them to the save worker.
    void hand_over_save();
    // The outcome of the save handed over, waiting for it or not: false when it failed (it is
    // logged, and its changes stay for the next save); true when it committed or none ended.
    bool take_save_outcome(bool wait);
    void saved(const pending_save& saved);

    server_options opts_;
    std::string error_;
    wh::settings& settings_;
    std::unique_ptr<event_log> own_events_;
    event_log* events_ = nullptr;
    std::unique_ptr<log_sink> log_;
    std::unique_ptr<rng> rng_;
    std::unique_ptr<clock_impl> clock_;
    std::unique_ptr<world_db> db_;
    // Writes saves off the game thread; it goes before the world file does.
    std::unique_ptr<save_worker> saver_;
    std::unique_ptr<pending_save> handed_over_;
    std::unique_ptr<item_registry> items_;
    std::unique_ptr<inventory_store> inventories_;
    std::unique_ptr<assets::schematic_maker> schematics_;  // the asset rows that terrain draws from
    std::unique_ptr<terrain_gen> terrain_;
    std::unique_ptr<world_map> map_;
    std::unique_ptr<node_action_runner> node_actions_;
    std::unique_ptr<object_world> objects_;
    std::unique_ptr<player_world> players_;
    std::unique_ptr<interaction> actions_;
    std::unique_ptr<inventory_owner_fns> node_lists_, player_lists_;
    std::unique_ptr<screen_host> screens_;
    std::unique_ptr<chat_host> chat_;
    std::unique_ptr<effect_host> effects_;
    std::unique_ptr<http_client> http_;
    std::unique_ptr<native_stub> native_;
    std::unique_ptr<client_stub> client_;
    std::unique_ptr<translation_table> translations_;
    std::unique_ptr<package_store> package_store_;
    std::unique_ptr<wh::platform> api_;
    std::unique_ptr<package_loader> packages_;
    // Saved with the next save: players who left, privileges that changed.
    std::map<std::string, std::string, std::less<>> leaving_players_;
    std::map<std::string, std::vector<std::string>, std::less<>> changed_privileges_;
    std::uint64_t seed_ = 0;
    double since_autosave_s_ = 0;
    bool quit_requested_ = false;
    bool shut_down_ = false;
    std::string quit_message_;
};

}  // namespace wh::engine
