#include "engine/core/server.h"

#include <random>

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

namespace wh::engine {

namespace {

constexpr double default_time_speed = 72;  // game days a real day

std::uint64_t fresh_seed() {
    std::random_device rd;
    return (std::uint64_t(rd()) << 32) ^ rd();
}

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
    log_ = std::make_unique<log_sink>(events_);
    if (auto level = log_sink::parse_level(settings_.get_or("debug_log_level", "action"))) log_->show_up_to(*level);

    const std::uint64_t seed = opts_.seed.value_or(fresh_seed());
    rng_ = std::make_unique<rng>(seed);
    clock_ = std::make_unique<clock_impl>(settings_.get_number("time_speed", default_time_speed), opts_.console);
    effects_ = std::make_unique<effect_host>(events_);
    http_ = std::make_unique<http_client>();
    native_ = std::make_unique<native_stub>(opts_.console);
    native_->set_local_player(opts_.first_player);
    events_->watch(opts_.first_player);
    effects_->watch(opts_.first_player);
    translations_ = std::make_unique<translation_table>();
    translations_->load(opts_.source_dir / "assets", package_names(opts_.packages), settings_.get_or("language", ""),
                        *log_);
    packages_ = std::make_unique<package_loader>();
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
    if (since_autosave_s_ >= autosave_interval_s - 1e-9) {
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
    const double end = clock_->game_time() + seconds;
    while (ok() && !shut_down_ && clock_->game_time() + game_clock::step_seconds / 2 < end) step();
}

bool server::save() {
    if (!ok()) return false;
    return true;
}

bool server::shutdown() {
    if (shut_down_) return true;
    bool saved = true;
    if (ok()) {
        clock_->run_shutdown_callbacks();
        saved = save();
    }
    shut_down_ = true;
    packages_->unload();
    return saved;
}

}  // namespace wh::engine
