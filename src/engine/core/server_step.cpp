// The running world: steps, saves and stopping.
#include "engine/core/clock_impl.h"
#include "engine/core/effect_host.h"
#include "engine/core/http_client.h"
#include "engine/core/log_sink.h"
#include "engine/core/native_stub.h"
#include "engine/core/package_loader.h"
#include "engine/core/quit_signals.h"
#include "engine/core/rng.h"
#include "engine/core/server.h"
#include "engine/core/world_values.h"
#include "engine/map/node_action_runner.h"
#include "engine/map/world_map.h"
#include "engine/objects/object_world.h"
#include "engine/players/player_world.h"
#include "engine/storage/package_store.h"
#include "engine/storage/save_batch.h"
#include "engine/storage/world_db.h"

namespace wh::engine {

namespace {
// Steps of 0.05 s do not add up exactly; within this a time counts as reached.
constexpr double time_epsilon_s = 1e-9;
}  // namespace

void server::step() {
    if (!ok() || shut_down_) return;
    const double dt = game_clock::step_seconds;
    clock_->advance(dt);
    clock_->run_due_jobs();
    clock_->run_step_callbacks(dt);
    players_->step(dt);
    objects_->step(dt);
    map_->step_timers(dt);
    node_actions_->step(dt);
    map_->step_liquids(dt);
    map_->step_blocks(dt);
    objects_->destroy_removed();
    http_->poll();
    effects_->step(dt);
    native_->step(dt);
    since_autosave_s_ += dt;
    if (since_autosave_s_ >= autosave_interval_s - time_epsilon_s) {
        since_autosave_s_ = 0;
        save();
    }
    check_quit();
}

void server::check_quit() {
    if (quit_requested_) return;
    if (quit_signal_received()) {
        quit_requested_ = true;
        quit_message_ = "Stopped by a signal.";
    } else if (const auto& due = clock_->shutdown_due()) {
        quit_requested_ = true;
        quit_message_ = due->message;
    }
    if (quit_requested_) save();
}

void server::run_for(double seconds) {
    if (!ok() || !(seconds > 0)) return;
    const double end = clock_->game_time() + seconds;
    // A request to stop ends the run early, so that a signal during a long run is heard.
    while (ok() && !shut_down_ && !quit_requested_ &&
           clock_->game_time() + game_clock::step_seconds <= end + time_epsilon_s)
        step();
}

void server::collect(save_batch& batch, map_changes& changes) {
    changes = map_->collect_changes(batch);
    for (const auto& p : players_->connected()) {
        std::string name = p.name();
        if (auto bytes = players_->encode(name)) batch.players[name] = std::move(*bytes);
    }
    for (const auto& [name, bytes] : leaving_players_) batch.players.try_emplace(name, bytes);
    for (auto& [name, privs] : players_->take_changed_privileges()) changed_privileges_[name] = std::move(privs);
    for (const auto& [name, privs] : changed_privileges_) batch.privileges[name] = privs;
    package_store_->add_changes(batch);
    add_world_values(batch, seed_, *clock_, *rng_, *effects_);
}

bool server::save() {
    if (!ok() || shut_down_) return false;
    save_batch batch;
    map_changes changes;
    collect(batch, changes);
    if (!db_->save(batch)) {
        log_->error("Saving the world \"" + db_->world_name() + "\" failed: " + db_->last_error());
        return false;
    }
    map_->changes_saved(changes);
    package_store_->mark_saved();
    leaving_players_.clear();
    changed_privileges_.clear();
    return true;
}

bool server::shutdown() {
    if (shut_down_) return true;
    bool saved = true;
    if (ok()) {
        clock_->run_shutdown_callbacks();
        for (const auto& name : players_->names()) leave(name);
        saved = save();
    }
    if (packages_) packages_->unload();
    shut_down_ = true;
    return saved;
}

}  // namespace wh::engine
