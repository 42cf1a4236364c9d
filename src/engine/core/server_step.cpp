// The running world: steps, saves and stopping.
#include "engine/core/clock_impl.h"
#include "engine/core/effect_host.h"
#include "engine/core/http_client.h"
#include "engine/core/log_sink.h"
#include "engine/core/native_stub.h"
#include "engine/core/package_loader.h"
#include "engine/core/pending_save.h"
#include "engine/core/quit_signals.h"
#include "engine/core/rng.h"
#include "engine/core/server.h"
#include "engine/core/world_values.h"
#include "engine/map/block_codec.h"
#include "engine/map/node_action_runner.h"
#include "engine/map/world_map.h"
#include "engine/objects/object_world.h"
#include "engine/players/player_world.h"
#include "engine/storage/package_store.h"
#include "engine/storage/save_batch.h"
#include "engine/storage/save_worker.h"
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
    // A definition edited since the last step (by a callback just run, or a handler) is what
    // players and entities meet from now on.
    objects_->refresh_content_if_edited();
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
    // The game thread only takes the changes; the worker compresses and writes them.
    // Autosaves keep to game time, so that nothing the world does hangs on the disk: one that
    // comes due while the one before is still being written waits for it. The outcome of the
    // one before is taken only here, not as soon as it ends, since it decides which blocks
    // count as saved when they unload, and with that the time they keep.
    if (since_autosave_s_ >= autosave_interval_s - time_epsilon_s) {
        since_autosave_s_ = 0;
        take_save_outcome(true);
        hand_over_save();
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

std::unique_ptr<pending_save> server::take_changes(save_batch& batch) {
    auto taken = std::make_unique<pending_save>();
    taken->map = map_->collect_changes(batch);
    for (const auto& p : players_->connected()) {
        std::string name = p.name();
        if (auto bytes = players_->encode(name)) batch.players[name] = std::move(*bytes);
    }
    taken->leaving_players = leaving_players_;
    for (const auto& [name, bytes] : leaving_players_) batch.players.try_emplace(name, bytes);
    for (auto& [name, privs] : players_->take_changed_privileges()) changed_privileges_[name] = std::move(privs);
    taken->privileges = changed_privileges_;
    for (const auto& [name, privs] : changed_privileges_) batch.privileges[name] = privs;
    package_store_->add_changes(batch);
    taken->package_storage = batch.package_storage;
    add_world_values(batch, seed_, *clock_, *rng_, *effects_);
    return taken;
}

void server::hand_over_save() {
    auto batch = std::make_shared<save_batch>();
    handed_over_ = take_changes(*batch);
    auto blocks = std::make_shared<blocks_to_encode>(std::move(handed_over_->map.to_encode));
    world_db* db = db_.get();
    saver_->start([db, batch, blocks] {
        block_compressor compressor;
        finish_block_encoding(*blocks, *batch, compressor);
        return db->save(*batch);
    });
}

bool server::take_save_outcome(bool wait) {
    const std::optional<bool> outcome = wait ? saver_->wait_outcome() : saver_->take_outcome();
    if (!outcome) return true;
    const auto taken = std::move(handed_over_);
    if (!*outcome) {
        log_->error("Saving the world \"" + db_->world_name() + "\" failed: " + db_->last_error());
        return false;
    }
    saved(*taken);
    return true;
}

void server::saved(const pending_save& taken) {
    map_->changes_saved(taken.map);
    package_store_->mark_saved(taken.package_storage);
    // A player who left or whose privileges changed again since stays for the next save.
    for (const auto& [name, bytes] : taken.leaving_players)
        if (auto it = leaving_players_.find(name); it != leaving_players_.end() && it->second == bytes)
            leaving_players_.erase(it);
    for (const auto& [name, privs] : taken.privileges)
        if (auto it = changed_privileges_.find(name); it != changed_privileges_.end() && it->second == privs)
            changed_privileges_.erase(it);
}

bool server::finish_autosave() {
    if (!ok() || shut_down_) return true;
    return take_save_outcome(true);
}

bool server::save() {
    if (!ok() || shut_down_) return false;
    // What an autosave still being written missed goes into this one.
    take_save_outcome(true);
    hand_over_save();
    return take_save_outcome(true);
}

bool server::shutdown() {
    if (shut_down_) return true;
    bool saved = true;
    if (ok()) {
        clock_->run_shutdown_callbacks();
        for (const auto& name : players_->names()) leave(name);
        map_->store_all_objects();
        saved = save();
    }
    if (packages_) packages_->unload();
    shut_down_ = true;
    return saved;
}

}  // namespace wh::engine
