#include "engine/core/server.h"

#include "engine/core/clock_impl.h"
#include "engine/core/effect_host.h"
#include "engine/core/event_log.h"
#include "engine/core/http_client.h"
#include "engine/core/log_sink.h"
#include "engine/core/native_stub.h"
#include "engine/core/package_loader.h"
#include "engine/core/quit_signals.h"
#include "engine/core/rng.h"
#include "engine/core/translation_table.h"
#include "engine/core/world_values.h"
#include "engine/items/item_registry.h"
#include "engine/storage/package_store.h"
#include "engine/storage/save_batch.h"
#include "engine/storage/world_db.h"
#include "engine/terrain/terrain_gen.h"

namespace wh::engine {

namespace {

constexpr double default_time_speed = 72;  // game days a real day
// A step that would end within this of the target time still runs (steps do not add up exactly).
constexpr double time_epsilon_s = 1e-9;

std::vector<std::string> package_names(const std::vector<package_entry>& entries) {
    std::vector<std::string> out;
    for (const auto& e : entries) out.push_back(e.name);
    return out;
}

}  // namespace

server::server(server_options opts, wh::settings& user_settings) : opts_(std::move(opts)), settings_(user_settings) {
    if (opts_.events) {
        events_ = opts_.events;
    } else {
        own_events_ = std::make_unique<event_log>();
        events_ = own_events_.get();
    }
    events_->watch(opts_.first_player);
    log_ = std::make_unique<log_sink>(events_);
    if (auto level = log_sink::parse_level(settings_.get_or("debug_log_level", "action"))) log_->show_up_to(*level);
    rng_ = std::make_unique<rng>(opts_.seed.value_or(0));
    clock_ = std::make_unique<clock_impl>(settings_.get_number("time_speed", default_time_speed), opts_.console);
    effects_ = std::make_unique<effect_host>(events_);
    effects_->watch(opts_.first_player);
    if (!open_world()) return;

    items_ = std::make_unique<item_registry>();
    terrain_ = std::make_unique<terrain_gen>(*items_, settings_, seed_, log_.get());
    http_ = std::make_unique<http_client>();
    native_ = std::make_unique<native_stub>(opts_.console);
    native_->set_local_player(opts_.first_player);
    translations_ = std::make_unique<translation_table>();
    translations_->load(opts_.source_dir / "assets", package_names(opts_.packages), settings_.get_or("language", ""),
                        *log_);
    auto writable = opts_.packages_dir.empty() ? opts_.home / "packages" : opts_.packages_dir;
    package_store_ = std::make_unique<package_store>(*db_, opts_.source_dir / "assets", writable);
    packages_ = std::make_unique<package_loader>();
}

bool server::open_world() {
    std::string why;
    db_ = world_db::open(opts_.world_dir, why);
    if (!db_) {
        fail(why.empty() ? "The world \"" + opts_.world_name + "\" could not be opened." : why);
        return false;
    }
    seed_ = world_seed(*db_, opts_.seed);
    *rng_ = rng(opts_.seed.value_or(seed_));
    // A new world starts at noon.
    if (db_->created()) clock_->set_time_of_day(settings_.get_number("world_start_time", 0.5));
    restore_world_values(*db_, *clock_, *rng_, *effects_, opts_.seed.has_value());
    return true;
}

server::~server() {
    if (!shut_down_) shutdown();
}

void server::fail(std::string why) {
    if (error_.empty()) error_ = std::move(why);
    log_->error(error_);
}

const package_set& server::packages() const { return *packages_; }

double server::game_seconds() const { return clock_->game_time(); }

void server::step() {
    if (!ok() || shut_down_) return;
    const double dt = game_clock::step_seconds;
    clock_->advance(dt);
    clock_->run_due_jobs();
    clock_->run_step_callbacks(dt);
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
    while (ok() && !shut_down_ && clock_->game_time() + game_clock::step_seconds <= end + time_epsilon_s) step();
}

bool server::save() {
    if (!ok() || shut_down_) return false;
    save_batch batch;
    package_store_->add_changes(batch);
    add_world_values(batch, seed_, *clock_, *rng_, *effects_);
    if (!db_->save(batch)) {
        log_->error("Saving the world \"" + db_->world_name() + "\" failed: " + db_->last_error());
        return false;
    }
    package_store_->mark_saved();
    return true;
}

bool server::shutdown() {
    if (shut_down_) return true;
    bool saved = true;
    if (ok()) {
        clock_->run_shutdown_callbacks();
        saved = save();
    }
    if (packages_) packages_->unload();
    shut_down_ = true;
    return saved;
}

}  // namespace wh::engine
