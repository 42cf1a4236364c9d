/*
 * Moves one run back and forth between the main menu and a world. A start request taken from the
 * menu becomes a server, which a world_session then owns; leaving shuts that server down and shows
 * the main page again. Settings, the event log and the protected boxes belong to the session and
 * outlive each world.
 */
#include "app/console/console_session.h"

#include <iostream>

#include "app/console/world_session.h"
#include "engine/core/server.h"
#include "engine/map/world_map.h"
#include "mods/packages.h"

namespace wh::app {

// The members are built in the order the header declares them, and later ones use earlier ones:
// the settings need the paths, the menu needs settings and events, the tab needs its texts.
// Reordering the declarations would break this.
console_session::console_session(const launch_options& opts, engine::paths paths)
    : opts_(opts),
      paths_(std::move(paths)),
      settings_(paths_.settings_file()),
      menu_(paths_.worlds_dir(), settings_, events_),
      tab_(builtin::tab_simple_main(menu_texts_)) {
    for (const auto& problem : settings_.problems()) {
        std::cerr << problem << '\n';
        events_.log(problem);
    }
    for (const auto& [key, value] : opts_.set) settings_.override_for_run(key, value);
    // Read after the overrides, so that a generator given with --set counts as the chosen one, and
    // before a world can put its own in its place.
    chosen_mg_name_ = settings_.get("mg_name");
    show_main_page();
}

// Defined here because the header just forward-declares world_session, and the unique_ptr needs
// the full type to delete it.
console_session::~console_session() = default;

void console_session::show_main_page() {
    menu_.show_named(tab_.name, tab_.build_page());
    tab_.on_change(menu_, builtin::tab_change::entered);
}

reply console_session::start_requested_world() {
    auto name = menu_.take_start_request();
    if (!name) return {};
    auto dir = paths_.world_dir(*name);
    auto conf = dir ? read_world_conf(*dir) : std::nullopt;
    if (!conf) return reply::fail("the world '" + *name + "' is not in the worlds folder");
    // The world's own generator wins; a world that names none takes the one chosen for this run.
    settings_.override_for_run("mg_name", conf->mg_name.empty() ? chosen_mg_name_.value_or("") : conf->mg_name);
    engine::server_options o{.world_dir = *dir,
                             .home = paths_.data_dir(),
                             .source_dir = opts_.source_dir,
                             .world_name = *name,
                             .seed = opts_.seed,
                             .packages = mods::load_order(),
                             .console = !opts_.window,
                             .events = &events_};
    auto server = std::make_unique<engine::server>(std::move(o), settings_);
    if (!server->ok()) return reply::fail(server->error());
    // The boxes are not saved with the world, so each start has to put them back into the new map.
    for (const auto& b : protected_boxes_[*name]) server->map().add_protected_area(b.min, b.max, b.owner);
    world_ = std::make_unique<world_session>(*name, std::move(server));
    menu_.close_screen();
    return {};
}

void console_session::protect(node_pos min, node_pos max, std::string owner) {
    if (!world_) return;
    world_->server().map().add_protected_area(min, max, owner);
    // `owner` is moved from here, so the map must be given it first.
    protected_boxes_[world_->name()].push_back({min, max, std::move(owner)});
}

void console_session::forget_deleted_worlds() {
    std::erase_if(protected_boxes_, [this](const auto& entry) {
        auto dir = paths_.world_dir(entry.first);
        std::error_code ec;
        return !dir || !std::filesystem::exists(*dir, ec);
    });
}

bool console_session::leave_world() {
    if (!world_) return true;
    // The server goes away with `world_`, so the shutdown and its result must come before the
    // reset.
    bool saved = world_->server().shutdown();
    world_.reset();
    show_main_page();
    return saved;
}

}  // namespace wh::app
